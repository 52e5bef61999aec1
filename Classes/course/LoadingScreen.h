// What both loading screens show: the word "loading" jumping letter by letter, the rocking mascot, and a
// title in Chinese and English. Making one empties the caches that the screen before has filled.
#pragma once

#include "common/SceneAssets.h"

namespace game {

class LoadingScreen : public Layer {
protected:
    struct Titles {
        const char* chinese;
        const char* english;
        std::string prompt;  // said after a second; may be empty
    };

    // Call it once the design size is set. `inCorner` places a point of the main design's lower right.
    void build(const std::function<Vec2(Vec2)>& inCorner);
    // Starts the animations; null shows no titles.
    void present(const Titles* titles);

private:
    void loadingAction();

    SceneAssets assets_;
    std::vector<Ref<Sprite>> letters_;
    std::vector<Ref<Sprite>> dots_;
    Ref<Sprite> mascot_;
    Ref<Label> chineseTitle_;
    Ref<Label> englishTitle_;
    size_t nextLetter_ = 0;
};

}  // namespace game
