// What one visit to the park keeps from one wheel to the next: the order in which the child left the wheel,
// and the prompt and the card labels, which are drawn once a visit. A visit begins at the park's start.
#pragma once

#include "app/GameApplication.h"

namespace game {

// A backdrop or a card of the park's wheel.
class ParkWheelItem {
public:
    virtual ~ParkWheelItem() = default;
    virtual int gameNumber() const = 0;
};

class ParkVisit : public ParkVisitState {
public:
    using WheelItems = std::vector<ParkWheelItem*>;
    using GameNumbers = std::vector<int>;

    // The visit under way.
    static ParkVisit& current();

    // Saves, and restores, the order of the wheel's backdrops (fan) and cards (tu). Any list may be null.
    // Both make the front card's game the application's current park game.
    void setAppParkArray(const WheelItems* fan1, const WheelItems* fan2, const WheelItems* tu1,
                         const WheelItems* tu2);
    void setParkGameArray(WheelItems* fan1, WheelItems* fan2, WheelItems* tu1, WheelItems* tu2);
    static void copyMyNumInFanArray(GameNumbers& target, const WheelItems& items);
    static void toSortFanArray(const GameNumbers& saved, WheelItems& current, const WheelItems& pool);
    static constexpr auto copyMyNumInTuArray = &copyMyNumInFanArray;
    static constexpr auto toSortTuArray = &toSortFanArray;

    GameNumbers fanNumbers1, fanNumbers2;
    GameNumbers tuNumbers1, tuNumbers2;
    // The prompt under "TISHI", and each card's labels under "<game>_1" to "<game>_3".
    std::map<std::string, Ref<Node>> parkNodeCache;

private:
    static void takeFrontCard(const WheelItems& cards);
};

}  // namespace game
