// The base of every course game: the current unit's words, the back button and key, a hidden next button,
// and the end of the step.
#pragma once

#include "course/WordGameLayer.h"

namespace game {

class TempGameBaseLayer : public WordGameLayer {
public:
    static constexpr int kBackMenuTag = 10001;
    static constexpr int kNextMenuTag = 10009;

    // Lays the reward over the game and reports the step. Only the first call counts.
    void gameCompleted() { completeStep(0); }

    int unit = 0;
    int level = 0;

protected:
    // A game sets its design size, if it has another, and then calls this first.
    bool init() override;
    void onBackKey() override;
    // The back button.
    void backStudyLayer();
    // As gameCompleted, with a score for the report.
    void completeStep(int score);
    // For a game that ends in a show: everything stops and the caches let go of it, then the game completes;
    // the reward starts its own.
    void clearAwayAndComplete();

    Ref<Menu> backMenu;
    Ref<Menu> nextMenu;  // null in the tests

private:
    void addButtons();
};

}  // namespace game
