// A covered plate of the matching game. Opened, it shows what it hides: a word's picture, its silhouette, its
// written word, or a horn that only says it.
#pragma once

#include "Prelude.h"

namespace game {

class VXFruitPlateSprite : public Sprite {
public:
    using Sprite::Sprite;
    // Null if there is no such frame.
    static Ref<VXFruitPlateSprite> CreateSpriteWithFrameName(const std::string& frame);

    void setFruitName(const std::string& pictureFrame);
    void setAudioName(std::string clip) { secondClip_ = std::move(clip); }
    void setNormalAudioName(std::string clip) { firstClip_ = std::move(clip); }
    void setWordImage(std::string frame) { wordFrame_ = std::move(frame); }
    void setFruitShadowImage(std::string frame) { shadowFrame_ = std::move(frame); }
    void setwordboard(std::string word) { word_ = std::move(word); }
    // What the picture shows instead of the picture.
    void setShadowFrame(const std::string& frame);
    void setHornFrame();
    void setFruitScale(std::string_view scale);

    // Open, with the picture fading in; and closed again, with it fading out.
    void setBackDisPlay(int number);
    void setOriginDisPlay();
    void beginHornAction();

    bool opened = false;
    const std::string& fruitName() const { return fruitName_; }
    const std::string& word() const { return word_; }
    const std::string& firstClip() const { return firstClip_; }
    const std::string& wordFrame() const { return wordFrame_; }
    const std::string& shadowFrame() const { return shadowFrame_; }
    bool isHorn() const { return horn_; }
    bool showsPicture() const { return picture_; }
    Sprite* pictureSprite() const { return pictureSprite_; }

private:
    std::string plateFrame_;
    std::string fruitName_;
    std::string secondClip_;
    std::string wordFrame_;
    Ref<Sprite> pictureSprite_;
    std::string word_;
    std::string shadowFrame_;
    std::string firstClip_;
    bool horn_ = false;
    bool picture_ = true;
};

}  // namespace game
