// The unit test's answer card: a picture on a card, with a twin that is its back. Flipped, the back shows the
// written word or sentence, and on the right card a tick fades in. A wrong card gets a cross on its front.
#pragma once

#include "Prelude.h"
#include "common/PersonalApi.h"

namespace game {

class TestSprite : public Sprite {
public:
    using Sprite::Sprite;
    static Ref<TestSprite> CreateSpriteWithFrameName(const std::string& frame) {
        return make<TestSprite>(frameCache().get(frame));
    }

    void setTestName(std::string name) { name_ = std::move(name); }
    void setWordSpirteImage(std::string frame) { wordImageName_ = std::move(frame); }
    void setAudioNormalName(std::string clip) { normalAudio_ = std::move(clip); }
    void setAudioRightName(std::string clip) { rightAudio_ = std::move(clip); }
    const std::string& testName() const { return name_; }
    const std::string& wordImageName() const { return wordImageName_; }

    // The picture, and a hidden front mark of the same frame for now.
    void setTestSpriteImage(const std::string& frame);
    // The back twin, in `container` at the card's place, showing the word image at `scale`, with a hidden
    // back mark of `markFrame` for now. The word image must be set first.
    void setTestSpriteBackSprite(Node& container, const std::string& markFrame, float scale);
    void setBackMark(const std::string& frame) { backMark_->setFrame(frame); }
    void setFronrMark(const std::string& frame) { frontMark_->setFrame(frame); }
    Sprite* backTwin() const { return backTwin_; }
    Sprite* picture() const { return picture_; }

    // The right audio, then the tick; the question is counted off when the tick has come.
    void backAfterRight();
    // The same after the normal audio.
    void selectWrongShowRight();
    void showMark();
    // The cross on the front.
    void selectWrong();
    // The tick on the front, said with the right audio.
    void spellGameAnswerRight();
    void contectSpriteAction();
    void playNormalAudio() const { PersonalApi::myPlayEffect(normalAudio_); }
    void playRightAudio() const { PersonalApi::myPlayEffect(rightAudio_); }
    static void updatePlayTimes();

private:
    static Ref<Sprite> addMark(Node& to, const std::string& frame);

    Ref<Sprite> backWordPicture_;
    Ref<Sprite> frontMark_;
    Ref<Sprite> backMark_;
    std::string name_;
    std::string wordImageName_;
    std::string normalAudio_;
    std::string rightAudio_;
    Ref<Sprite> backTwin_;
    Ref<Sprite> picture_;
};

}  // namespace game
