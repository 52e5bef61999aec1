// The playground. A girl asks what someone in a picture at the top is doing; three desks, each with a little
// character behind it, carry three small pictures, and the child taps the desk with the matching one. The
// mascot answers with the sentence, the girl praises, and the activity's word is shown and said. Ten
// questions, all different.
#pragma once

#include "course/TempGameBaseLayer.h"

namespace game {

// The old man, the detective and the lawyer behind the desks, alike but for their frames.
class VXCIVUIV_QelPlaygroundRole : public Sprite {
public:
    explicit VXCIVUIV_QelPlaygroundRole(char letter) : letter_(letter) {}
    void idle();
    void happy();
    void hitten();

private:
    bool init() override;
    std::string frame(std::string_view kind, int number) const;

    char letter_;
    Ref<Sprite> hitEffect_;
    bool raised_ = false;
};

class VXCIVUIV_QelPlayground : public TempGameBaseLayer {
public:
    static Ref<Scene> scene() { return sceneOf<VXCIVUIV_QelPlayground>(); }

private:
    bool init() override;
    bool onTouchBegan(const Touch& touch) override;
    void openTouch() { setTouchEnabled(true); }
    void closeTouch() { setTouchEnabled(false); }
    int question() const { return questions_[index_]; }
    bool she() const { return question() <= 5; }

    void addBackdrop();
    void addDesks();
    void addRoles();
    void addSpeakers();
    void keepLampsInSight();
    void randomQuestion();
    void startGame();
    void askQuestion();
    void right(int desk);
    void addWord();
    void afterRight();
    void gameOver() { gameCompleted(); }

    // The voices, each guarded by its own flag.
    enum class Voice { Right, Wrong, Look, Welcome, WhatsDoing, Ok, IsDoing };
    // A clip that is not played again until its guard time has passed.
    Action voice(Voice guard, std::function<std::string()> clip, float guardSeconds,
                 std::function<void()> along = {});
    Action girlSpeak();
    Action tivokSpeak();
    Action girlIdle();
    Action tivokIdle();
    void showBubble(Node& bubble, Vec2 at, const Node& picture);
    void flashBulbs(bool on);

    std::array<bool, 7> canPlay_{};
    int index_ = 0;
    std::array<int, 10> questions_{};
    std::array<int, 3> roleDesks_{};
    std::vector<Ref<Sprite>> desks_, bulbs_, toRemove_, deskPictures_;
    std::vector<Ref<VXCIVUIV_QelPlaygroundRole>> roles_;
    Ref<Sprite> questionPicture_, answerPicture_, mascot_, girl_, board_, word_, lamps_;
};

}  // namespace game
