// A treasure chest of the sea game: it carries a word's picture on its front, and opens either on that
// picture, glowing, or on nothing.
#pragma once

#include "Prelude.h"

namespace game {

class VXSeaBoxSprite : public Sprite {
public:
    explicit VXSeaBoxSprite(const std::string& closedFrame) { initWithFrameName(closedFrame); }
    static Ref<VXSeaBoxSprite> CreateSpriteWithFrameName(const std::string& closedFrame) {
        return make<VXSeaBoxSprite>(closedFrame);
    }
    void initWithFrameName(const std::string& closedFrame);

    void setOpenImageName(std::string frame) { openFrame_ = std::move(frame); }
    void setWordImage(std::string frame) { wordImage_ = std::move(frame); }
    void setAudioName(std::string target) { targetName_ = std::move(target); }
    void setfruitImage(std::string word) { word_ = std::move(word); }
    void setTargetFruitName(std::string target) { targetWord_ = std::move(target); }
    void setwordboard(std::string frame) { wordBoard_ = std::move(frame); }
    // Puts the picture on the chest's front.
    void setFruitOn(const std::string& pictureFrame);

    const std::string& word() const { return word_; }
    bool holdsTarget() const { return word_ == targetWord_; }
    Sprite* picture() const { return picture_; }

    // The picture bounces when the claw takes the chest.
    void fruitPlayScaleAnim();
    // Opens on the picture, which glows.
    void catchRightBox();
    // Opens empty.
    void catchWrongBox();

private:
    std::string openFrame_;
    std::string wordImage_;
    std::string targetName_;
    std::string word_;
    std::string targetWord_;
    std::string wordBoard_;
    Ref<Sprite> picture_;
};

}  // namespace game
