// A circle grows over the cover, the mascot appears in it and explains the book, and the circle shrinks away.
#pragma once

#include "Prelude.h"

namespace game {

class StoryIntroduction : public Sprite {
public:
    // `pause` is how much longer than the speech the circle stays. It removes itself, then calls `over`.
    StoryIntroduction(float fullScale, float pause, std::function<void()> over);

private:
    void delayActionShow();
    void showTivok();
    void tivokSayAction();
    void tivokActionFinished();
    void circleRemoveSelf();

    float pause_;
    std::function<void()> over_;
    Ref<Sprite> mouth_;
};

}  // namespace game
