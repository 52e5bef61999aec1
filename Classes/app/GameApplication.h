// The one application object: the course position, the start of each kind of content, the reports to the
// host, and what the game park keeps between its screens.
#pragma once

#include "Prelude.h"
#include "app/StepKind.h"
#include "engine/platform/Platform.h"

namespace game {

// What the game park keeps from one of its screens to the next; the park's folder says what that is.
class ParkVisitState {
public:
    virtual ~ParkVisitState() = default;
};

class GameApplication : public Application {
public:
    GameApplication();
    ~GameApplication() override;
    // Null before the first surface.
    static GameApplication* getInstance();

    void startStep(int newLevel, int newUnit, StepKind kind);
    void inQinZi(int issue, int mode);
    void startAudioTest(int issue, const std::string& title, int);
    void startAudioTestForKestu(int issue, const std::string& title, int);
    void startparkGame();
    // Forgets what the last park visit kept: the wheel opens anew, in its first order.
    void beginParkVisit();
    static void clickBtnBack();
    static void finishedGameBack();

    void updateLearnProgressTable(int score);
    void updatePastResult(int s1, int s2, int s3, int s4, int s5, int s6);
    void updateLearnTime(int /*seconds*/) {}

    void setPakeGameCurrentNumber(int number) { parkGameNumber = number; }
    int getPakeGameCurrentNumber() const { return parkGameNumber; }

    bool stepDispatched = false;
    int lastTestStars = 0;
    StepKind stepKind = StepKind::Daily;
    int unit = 0;
    int level = 0;
    int speakingLayerNumber = 0;
    // Dropped when a park visit begins and when the engine ends.
    std::unique_ptr<ParkVisitState> parkVisit;
    int parkGameNumber = 0;
    bool parkSelectShown = false;
    std::vector<std::string> templateResUnits;  // level then unit: "11", "12", ...
    bool parkFirstEntry = false;

private:
    void launched() override;
    void ended() override;
    void enteredBackground() override;
    void enteredForeground() override;

    void openSpokenDuel(int issue, const std::string& title);
};

// Short for *GameApplication::getInstance().
inline GameApplication& app() {
    return *GameApplication::getInstance();
}

}  // namespace game
