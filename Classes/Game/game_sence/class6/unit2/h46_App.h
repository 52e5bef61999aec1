// What the western-food restaurant and its picnic keep for the whole process, and the foods they share.
#pragma once

#include "Game/publicClass/StepGameKit.h"
#include "common/PersonalApi.h"
#include "common/SceneAssets.h"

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

constexpr int kFoods = 16;
constexpr const char* kFoodNames[kFoods] = {"burger", "steak", "pizza", "sandwich", "butter", "cheese",
                                            "cookie", "bread", "grape", "orange",   "peach",  "apple",
                                            "tea",    "juice", "cola",  "milk"};
constexpr const char* kVoices[] = {"r", "h", "ms", "c"};
constexpr int kSandwich = 3;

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

inline const char* foodName(int food) {
    return food >= 0 && food < kFoods ? kFoodNames[food] : "";
}
inline std::string wordClip(int food) {
    return fmt::format("w/h46_d_{}.mp3", foodName(food));
}
inline std::string folder(std::string_view name) {
    return PersonalApi::getSystemPath(fmt::format("JQ_westernfood/{}", name));
}

// The sheets of both scenes: the picnic is built while the restaurant still holds them.
inline void loadSheets(SceneAssets& assets) {
    for (const char* sheet : {"h46_game_ui0", "game_ui1", "role_pz", "h46_chongzi"})
        assets.sheet(folder(fmt::format("image/{}.plist", sheet)));
    for (int role : h46_App::share().role_index)
        assets.sheet(folder(fmt::format("image/role{}.plist", role)));
}

// The word over a food while it is dragged, hidden until then.
inline void addWordBox(Sprite& food, int number) {
    const auto board = food.add(
        Sprite::fromFrame(fmt::format("word_k{}.png", number == kSandwich ? 0 : 1)),
        {.at = {food.width() / 2, food.height()}, .z = 1, .tag = 100, .anchor = {0.5f, 0}, .hidden = true});
    board->add(Sprite::fromFrame(fmt::format("word{}.png", number)), {.at = board->middle(), .scale = 2});
}

inline void showWordBox(Node& food, bool shown) {
    if (Node* board = food.child(100)) board->setVisible(shown);
}

}  // namespace westernfood
}  // namespace game
