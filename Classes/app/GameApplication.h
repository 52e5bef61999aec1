// The one application object: the course position, the start of each kind of content, the reports to the
// host, and what the game park keeps between its screens.
#pragma once

#include "Prelude.h"
#include "app/StepKind.h"
#include "engine/platform/Platform.h"

namespace game {

// A backdrop or a card of the park's wheel.
class ParkWheelItem {
public:
    virtual ~ParkWheelItem() = default;
    virtual int gameNumber() const = 0;
};

class GameApplication : public Application {
public:
    using WheelItems = std::vector<ParkWheelItem*>;
    using GameNumbers = std::vector<int>;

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
    // Saves, and restores, the order of the wheel's backdrops (fan) and cards (tu). Any list may be null.
    void setAppParkArray(const WheelItems* fan1, const WheelItems* fan2, const WheelItems* tu1,
                         const WheelItems* tu2);
    void setParkGameArray(WheelItems* fan1, WheelItems* fan2, WheelItems* tu1, WheelItems* tu2);
    static void copyMyNumInFanArray(GameNumbers& target, const WheelItems& items);
    static void toSortFanArray(const GameNumbers& saved, WheelItems& current, const WheelItems& pool);
    static constexpr auto copyMyNumInTuArray = &copyMyNumInFanArray;
    static constexpr auto toSortTuArray = &toSortFanArray;

    bool stepDispatched = false;
    int lastTestStars = 0;
    StepKind stepKind = StepKind::Daily;
    int unit = 0;
    int level = 0;
    int speakingLayerNumber = 0;
    GameNumbers fanNumbers1, fanNumbers2;
    GameNumbers tuNumbers1, tuNumbers2;
    std::map<std::string, Ref<Node>> parkNodeCache;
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
    void takeFrontCard(const WheelItems& cards);
};

// Short for *GameApplication::getInstance().
inline GameApplication& app() {
    return *GameApplication::getInstance();
}

}  // namespace game
