// A card of the word-card game: a container (a fridge, a wardrobe, a pot) that opens on a word's picture.
#pragma once

#include "Prelude.h"

namespace game {

class VXCardSprite : public Sprite {
public:
    // It starts open.
    VXCardSprite(std::string closedFrame, std::string openFrame);
    static Ref<VXCardSprite> CreateSpriteWithFrameName(const std::string& closedFrame,
                                                       const std::string& openFrame) {
        return make<VXCardSprite>(closedFrame, openFrame);
    }

    void setinImageName(const std::string& pictureFrame);
    void setWordImage(const std::string& wordFrame);
    void setAudioName(std::string clip) { firstClip_ = std::move(clip); }
    void setAudioNew(std::string clip) { secondClip_ = std::move(clip); }

    const std::string& pictureName() const { return pictureName_; }
    bool isClosed() const { return closed_; }
    float getAudioTime() const;

    void flipCard();
    // Shows the written word for a second, after `delay`.
    void readAfter(float delay);
    void playTargetImageScaleAni();
    void playAudio() const { audio::playEffect(firstClip_); }
    void playNewAudio() const { audio::playEffect(secondClip_); }

private:
    void showAndReadWord();
    float GetItemPosY() const;

    std::string pictureName_;
    std::string firstClip_;
    std::string secondClip_;
    std::string closedFrame_;
    std::string openFrame_;
    bool closed_ = false;
    Ref<Sprite> picture_;
    Ref<Sprite> board_;
};

}  // namespace game
