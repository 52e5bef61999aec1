// The snack shop's files, named once for the game and its test.
#pragma once

#include "Game/publicClass/GameKit.h"

namespace game::jqLitterFood {

inline constexpr GameFiles kFiles{.folder = "jq_litterFood/", .pictures = "image/"};

inline constexpr const char* kSheets[] = {"litterFoodImage.plist", "litterFoodImage2.plist",
                                          "litterFoodImage3.plist", "litterFoodImage4.plist",
                                          "VendingImage.plist"};
// The shop behind the customer and the counter in front of him.
inline constexpr const char* kBack = "h38_bg1.png";
inline constexpr const char* kCounter = "h38_bg2.png";
inline constexpr const char* kTray = "h38_tray.png";
// A free place on the tray.
inline constexpr const char* kSpot = "h38_shadow.png";
// The big box that packs the tray, open and folded flat.
inline constexpr const char* kBigLid = "h38_box2_lid.png";
inline constexpr const char* kBigLidFlat = "h38_box2_flat.png";
inline constexpr const char* kRegisterClosed = "h38_cashier1.png";
inline constexpr const char* kRegisterOpen = "h38_cashier2.png";
inline constexpr const char* kShelfBoard = "h38_food_0018.png";
inline constexpr const char* kLid = "h38_box1_lid.png";
// What the customer asks for, in the bubble above the tray.
inline constexpr const char* kWantBubble = "pub_Bubble.png";
inline constexpr const char* kCoin = "h38_coin.png";
inline constexpr const char* kSpeechFrame = "res/PublicImage/h24_kuang03.png";
inline constexpr const char* kAnswerFrame = "res/PublicImage/h24_kuang01.png";
// The shopkeeper's "Sure!".
inline constexpr const char* kSure = "unit16_sure_juzi.png";
inline constexpr const char* kWordBoard = "pub_Word_board1.png";
// A snack's picture, by its number 1-17.
inline std::string food(int n) {
    return fmt::format("h38_food_{:04}.png", n);
}
// The price on the register, 4 to 7 coins.
inline std::string priceFrame(int price) {
    return fmt::format("h9_jiaqian{:04}.png", price);
}
inline constexpr const char* kRabbitFrames = "h38_rabbit_{:04}.png";
inline constexpr const char* kDogFrames = "h38_dog_{:04}.png";
// A board of the game's own, for a snack the dictionary lacks: its word picture and clip.
inline std::string ownWord(std::string_view word) {
    return fmt::format("pub_unit16_{}_word.png", word);
}
inline std::string ownWordClip(std::string_view word) {
    return fmt::format("pub_unit16_{}_audio1.mp3", word);
}

inline constexpr const char* kMusic = "h38bg_audio.mp3";
inline constexpr const char* kPreloaded[] = {
    "h38cover.wav",   "h38cover2.mp3",  "h38clickfood.wav", "h38drag.mp3", "h38change.mp3",
    "h38_n2.mp3",     "h38_n4.mp3",     "h38in.mp3",        "h38box.wav",  "h38inbox.wav",
    "h38scaleTo.mp3", "h38machine.mp3", "h38drawer.mp3",    "h38coin.wav", "h38coinin.wav"};
inline constexpr const char* kWelcome = "l3u4_man_welcome.mp3";
inline constexpr const char* kPutPrompt = "l3u4_man_put.mp3";
inline constexpr const char* kLidOff = "h38cover.wav";
inline constexpr const char* kBigLidDown = "h38cover2.mp3";
inline constexpr const char* kPick = "h38clickfood.wav";
inline constexpr const char* kIntoBox = "h38drag.mp3";
inline constexpr const char* kShelfAway = "h38change.mp3";
inline constexpr const char* kShopkeeperReady = "h38_n2.mp3";
inline constexpr const char* kShopkeeperSure = "h38_n4.mp3";
inline constexpr const char* kCustomerIn = "h38in.mp3";
inline constexpr const char* kTrayIn = "h38box.wav";
inline constexpr const char* kOnTray = "h38inbox.wav";
inline constexpr const char* kPacked = "h38scaleTo.mp3";
inline constexpr const char* kRegisterIn = "h38machine.mp3";
inline constexpr const char* kDrawer = "h38drawer.mp3";
inline constexpr const char* kCoinPicked = "h38coin.wav";
inline constexpr const char* kCoinIn = "h38coinin.wav";
// The shopkeeper counts the coins paid.
inline std::string countClip(auto coins) {
    return fmt::format("l3u4_man_{}.mp3", coins);
}
// A customer's request of a snack by its clip stem.
inline std::string rabbitRequest(std::string_view snack) {
    return fmt::format("h38_r_juzi_{}.mp3", snack);
}
inline std::string dogRequest(std::string_view snack) {
    return fmt::format("h38_d_juzi_{}.mp3", snack);
}
inline constexpr const char* kRabbitPleased[] = {"l3u4_rabbit_great.mp3", "l3u4_rabbit_like.mp3"};
inline constexpr const char* kDogPleased[] = {"l3u4_dog_wow.mp3", "l3u4_dog_yeah.mp3"};
inline constexpr const char* kRabbitBye = "l3u4_rabbit_byebye.mp3";
inline constexpr const char* kDogBye = "l3u4_dog_see.mp3";

// The eight kinds of snack, one to a shelf slot. A kind has one to three numbers, and a number is also
// the snack's picture.
struct Kind {
    int first, count;     // numbers first .. first + count - 1
    const char* word;     // dictionary word, or the stem of an own board
    bool ownBoard;        // not in the dictionary: a board of the game's own
    const char* request;  // the picture in the customer's speech bubble
    float requestScale;
    const char* rabbitClip;  // after "h38_r_juzi_"
    const char* dogClip;     // after "h38_d_juzi_"
};
inline constexpr Kind kKinds[] = {
    {1, 1, "chips", false, "unit16_chips1_juzi.png", 1, "chips", "chips"},
    {2, 2, "cake", false, "unit16_cake1_juzi.png", 1, "cake", "cakes"},
    {4, 3, "cookie", false, "unit16_cookies1_juzi.png", 1, "cookies", "cookies"},
    {7, 3, "chocolate", false, "unit16_chocolate1_juzi.png", 1, "chocolate", "chocolate"},
    {10, 2, "tivok", true, "unit16-tivoks.png", 0.76f, "tivoks", "tivoks"},
    {12, 2, "icecream", false, "unit16-icecream.png", 1, "icecream", "icecream"},
    {14, 1, "candy", false, "unit16_candy1_juzi.png", 1, "candy", "candy"},
    {15, 3, "jello", true, "unit16_jello1_juzi0005.png", 1, "jello", "jello"},
};
}  // namespace game::jqLitterFood
