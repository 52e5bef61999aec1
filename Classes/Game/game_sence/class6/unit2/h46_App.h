// What the western-food restaurant and its picnic keep for the whole process, and the foods they share.
#pragma once

#include "Game/game_sence/class6/unit2/WesternFoodFiles.h"

namespace game {

struct h46_App : StepGameKit::App {
    h46_App() : App(StepGameKit::kWesternFoodDialect) {}
    static h46_App& share() { return processWide<h46_App>(); }

    bool music_on = true;
    std::array<int, 2> role_index{};               // the restaurant's two customers, first and second
    std::array<std::vector<int>, 2> chosen_foods;  // what each took away, one food of each shelf page
    int idle_ticks = 0;
    bool teach_can_show = false;
};

namespace westernfood {

// The twelve foods each customer likes, three of every shelf page in page order.
constexpr int kLikes[4][12] = {
    {1, 2, 3, 4, 7, 6, 11, 9, 8, 15, 12, 13},
    {1, 0, 2, 4, 5, 7, 11, 10, 9, 15, 14, 12},
    {0, 2, 3, 5, 7, 6, 10, 9, 8, 14, 12, 13},
    {1, 0, 3, 4, 5, 6, 11, 10, 8, 15, 14, 13},
};

inline bool likesOnPage(int role, int page, int food) {
    const int* likes = kLikes[role] + page * 3;
    return std::find(likes, likes + 3, food) != likes + 3;
}
inline bool accepts(int role, int food) {
    return std::ranges::count(kLikes[role], food) > 0;
}

// The sheets of both scenes: the picnic is built while the restaurant still holds them.
inline void loadSheets(SceneAssets& assets) {
    for (const char* sheet : kSheets) kFiles.sheet(assets, sheet);
    for (int role : h46_App::share().role_index) kFiles.sheet(assets, roleSheet(role));
}

// The word over a food while it is dragged, hidden until then.
inline void addWordBox(Sprite& food, int number) {
    const auto board = food.add(
        Sprite::fromFrame(wordBoardFrame(number)),
        {.at = {food.width() / 2, food.height()}, .z = 1, .tag = 100, .anchor = {0.5f, 0}, .hidden = true});
    board->add(Sprite::fromFrame(wordFrame(number)), {.at = board->middle(), .scale = 2});
}

inline void showWordBox(Node& food, bool shown) {
    if (Node* board = food.child(100)) board->setVisible(shown);
}

}  // namespace westernfood
}  // namespace game
