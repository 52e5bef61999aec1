// Tap the sign. Signs on poles rise from behind three hedges, each with a picture of one of the unit's words
// (on the upper levels, from the fifth question on, the written word). A word is said and its board shown,
// and the child taps the sign that carries it: a right sign breaks apart, a wrong one gets a wobbling cross.
// From the fifth question on the signs stand anywhere, and if nobody answers within 8 s they sink and come
// up elsewhere. Twelve right answers end the game.
#pragma once

#include "Game/publicClass/SoundButton.h"
#include "Game/templateGame/daBa/DaBaFiles.h"
#include "course/TempGameBaseLayer.h"

namespace game {

class VXM_QelDaBa : public TempGameBaseLayer {
public:
    static Ref<Scene> scene() { return sceneOf<VXM_QelDaBa>(); }

private:
    static constexpr int kPlaces = 8;
    static constexpr int kMostSigns = 5;
    // Four right answers each: three signs in the back row, three anywhere, then more signs anywhere.
    enum class Stage { BackRow, Anywhere, MoreSigns };

    bool init() override;
    void onExit() override { audio::stopAll(); }
    bool onTouchBegan(const Touch& touch) override;

    void preload();
    void addScenery();

    // A question, in its order.
    void startGame();
    void askQuestion();
    void randomPositionIndex();
    void randomChoices();
    Ref<Sprite> makeSign(int word, bool right, int place, int z);
    void moveUpAllChoices();
    void playonTvSound1();
    void openTouch();
    void closeTouch();
    void setCanPlayTrue() { touchOpen_ = true; }

    void answerRight();
    void answerWrong(Sprite& sign);
    void animationOfRight();
    void playSoundBroken();
    void playSoundRightWord();
    void moveDownWrongChoices();
    void moveDownAll();
    void resetAllPosition();

    void beginTimer();
    void qel_Timer();
    void menuSoundCallback();
    void gameOver();

    int signCount() const;
    int wrongCount() const { return signCount() - 1; }
    // Of the right sign (0) and the wrong ones (1 on).
    int placeIndex(int sign) const;
    bool anywhere() const { return stage_ != Stage::BackRow; }
    int zOf(int sign) const;

    bool touchOpen_ = false;
    Ref<Sprite> rightSign_;
    Ref<Sprite> cross_;
    std::optional<SoundButton> sound_;
    std::vector<Ref<Sprite>> wrongSigns_;
    std::array<Vec2, kPlaces> places_{};
    std::array<int, kMostSigns> drawnPlaces_{-1, -1, -1, -1, -1};
    std::array<int, kMostSigns> drawnZ_{};
    std::array<int, 3> backRowOrder_{};
    Stage stage_ = Stage::BackRow;
    int rightWord_ = 0;
    std::array<int, kMostSigns - 1> wrongWords_{-1, -1, -1, -1};
    int wordCount_ = 0;
    int rightAnswers_ = 0;
};

}  // namespace game
