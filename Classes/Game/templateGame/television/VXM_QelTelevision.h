// The television. It says a word, and three remote controls rise from below, each with a picture; the child
// taps the remote that shows what was said. Then come pairs of words, answered by pairs of pictures, and on
// the later levels single words again, answered by written words. A right tap switches the television on to
// show the picture with its word; a wrong one makes that remote shake and fall while the screen crackles,
// and the word is said again.
#pragma once

#include "Game/publicClass/SoundButton.h"
#include "Game/templateGame/television/TelevisionFiles.h"
#include "course/TempGameBaseLayer.h"

namespace game {

class VXM_QelTelevision : public TempGameBaseLayer {
public:
    static Ref<Scene> scene() { return sceneOf<VXM_QelTelevision>(); }

    // What the remotes carry, and how many questions each stage asks.
    static constexpr int kAnswerTag = 101;
    static constexpr int kOtherTag = 999;
    static int stageLength();

    // The second picture on the screen, which only pairs use (null once it has gone).
    Sprite* secondPicture() const { return secondPicture_; }
    const std::array<Ref<Sprite>, 3>& remotes() const { return remotes_; }
    int rightAnswers() const { return count_; }
    bool isOpen() const { return touchOpen_; }

    virtual void lionCongratulationEnd() {}

private:
    enum Side { kLeft, kMiddle, kRight };
    using Pair = std::pair<int, int>;

    bool init() override;
    bool onTouchBegan(const Touch& touch) override;

    // A question, in its order.
    int drawFromPool();
    void onTvSptComeOut();
    void onTvSptComeOut2();
    void controllerComeOut1();
    void controllerComeOut2();
    void dealRemotes(int answerSide, const std::array<std::vector<Ref<Sprite>>, 3>& loads);
    void riseRemotes(const std::array<float, 3>& delays, float openAfter);
    void playonTvSound1(Sprite& picture);
    void menuSoundCallback();
    void openTouchClick() { touchOpen_ = true; }

    // The answer.
    void rightTap(Side side);
    void wrongTap(Sprite& remote);
    void wordOut(Sprite& picture);
    void readOneWord();
    void blackAction();
    void electricWaveAction();
    void stopElectricWave();
    void louxiaSound();
    void lowerRemotes();
    void controllerchuxianSound();

    Ref<Sprite> writtenWordOf(int word) const;
    std::vector<std::string> reTurnstring(int code) const;
    int lastIndexOf(const std::string& picture) const;
    bool isStageThree(int count) const { return lateLevel_ && count >= 2 * stageLength(); }

    int lateLevel_ = 0;
    std::vector<std::string> pictures_;
    std::vector<int> pool_;
    int answer_ = 0;
    int count_ = 0;
    bool firstTry_ = true;
    bool touchOpen_ = false;

    Ref<Sprite> cover_;
    Ref<Sprite> noise_;
    Ref<Sprite> firstPicture_;
    Ref<Sprite> secondPicture_;
    std::array<Ref<Sprite>, 3> remotes_;
    std::optional<SoundButton> soundButton_;
};

}  // namespace game
