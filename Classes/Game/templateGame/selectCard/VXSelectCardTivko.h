// The mascot's hand in the word-card game: it rises from below the screen with the picture to find.
#pragma once

#include "Prelude.h"

namespace game {

class VXSelectCardTivko : public Sprite {
public:
    using Sprite::Sprite;
    static Ref<VXSelectCardTivko> CreateSpriteWithFrameName(const std::string& file) {
        return make<VXSelectCardTivko>(Frame::fromFile(file));
    }

    void setInSprite(const std::string& pictureFrame);
    void setTargetAudio(std::string clip) { clip_ = std::move(clip); }
    const std::string& pictureName() const { return pictureName_; }

    void showWord();
    void hideWord();

private:
    std::string pictureName_;
    std::string clip_;
};

}  // namespace game
