/*
 * Saves the wheel's lists as plain game numbers and later puts a wheel's items back in that order,
 * so the saved lists hold no pointer to an item. setAppParkArray writes the four number lists and
 * setParkGameArray reads them. The one visit lives in the application and is made on first use.
 */
#include "Game/park/ParkVisit.h"

namespace game {

ParkVisit& ParkVisit::current() {
    std::unique_ptr<ParkVisitState>& kept = app().parkVisit;
    if (!kept) kept = std::make_unique<ParkVisit>();
    // The cast is unchecked, so whatever fills app().parkVisit must put a ParkVisit there.
    return static_cast<ParkVisit&>(*kept);
}

void ParkVisit::copyMyNumInFanArray(GameNumbers& target, const WheelItems& items) {
    for (const ParkWheelItem* item : items) target.push_back(item->gameNumber());
}

void ParkVisit::toSortFanArray(const GameNumbers& saved, WheelItems& current, const WheelItems& pool) {
    WheelItems sorted;
    // A number with no item in the pool is skipped, and an item whose number was not saved is left
    // out.
    for (int number : saved) {
        if (auto item = std::ranges::find(pool, number, &ParkWheelItem::gameNumber); item != pool.end())
            sorted.push_back(*item);
    }
    current = sorted;
}

void ParkVisit::setAppParkArray(const WheelItems* fan1, const WheelItems* fan2, const WheelItems* tu1,
                                const WheelItems* tu2) {
    for (auto [items, numbers] :
         {std::pair{fan1, &fanNumbers1}, {fan2, &fanNumbers2}, {tu1, &tuNumbers1}, {tu2, &tuNumbers2}}) {
        if (!items) continue;
        numbers->clear();
        copyMyNumInFanArray(*numbers, *items);
    }
    if (tu1) takeFrontCard(*tu1);
}

void ParkVisit::setParkGameArray(WheelItems* fan1, WheelItems* fan2, WheelItems* tu1, WheelItems* tu2) {
    const auto restore = [](WheelItems& first, const GameNumbers& firstOrder, WheelItems& second,
                            const GameNumbers& secondOrder) {
        // Copied before either list is overwritten, since an item may have changed lists: with the
        // orders {3, 1} and {2}, the lists {1, 2} and {3} become {3, 1} and {2}.
        WheelItems pool = first;
        pool.insert(pool.end(), second.begin(), second.end());
        toSortFanArray(firstOrder, first, pool);
        toSortFanArray(secondOrder, second, pool);
    };
    if (fan1 && fan2) restore(*fan1, fanNumbers1, *fan2, fanNumbers2);
    if (tu1 && tu2) {
        restore(*tu1, tuNumbers1, *tu2, tuNumbers2);
        takeFrontCard(*tu1);
    }
}

void ParkVisit::takeFrontCard(const WheelItems& cards) {
    constexpr size_t kFront = 2;
    // A shorter list leaves the application's current game as it was.
    if (cards.size() > kFront) app().setPakeGameCurrentNumber(cards[kFront]->gameNumber());
}

}  // namespace game
