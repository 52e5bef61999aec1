// What the stationery shop and its checkout keep for the whole process, and how they name the goods.
#pragma once

#include "Game/game_sence/class5/unit3/StationeryFiles.h"

namespace game {

struct h43_App : StepGameKit::App {
    h43_App() : App(StepGameKit::kStationeryDialect) {}
    static h43_App& share() { return processWide<h43_App>(); }

    std::vector<int> cart_list;                    // put in the trolley since the list was shown
    std::array<std::vector<int>, 3> bought_lists;  // for each list of a visit, in the order of buying
    bool music_on = true;
    int gk_index = 0;    // the shop's level, 0 or 1
    int list_index = 0;  // of the three lists of level 1
    std::array<int, 6> buy_list_id{};
    int buy_good_num = 0;
    int role_type = 0;  // which of the three customers
};

namespace stationery {

constexpr float kCheckOffsets[] = {0, -102, -150};

}  // namespace stationery
}  // namespace game
