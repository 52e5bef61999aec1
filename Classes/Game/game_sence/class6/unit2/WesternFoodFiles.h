// The western-food restaurant's and its picnic's files, named once for the game and its test.
#pragma once

#include "Game/publicClass/GameKit.h"
#include "Game/publicClass/StepGameKit.h"

namespace game::westernfood {

inline constexpr GameFiles kFiles{.folder = StepGameKit::kWesternFoodDialect.folder, .pictures = "image/"};

constexpr int kFoods = 16;
constexpr const char* kFoodNames[kFoods] = {"burger", "steak", "pizza", "sandwich", "butter", "cheese",
                                            "cookie", "bread", "grape", "orange",   "peach",  "apple",
                                            "tea",    "juice", "cola",  "milk"};
// The customers' voices, by role; the lion's is "d".
constexpr const char* kVoices[] = {"r", "h", "ms", "c"};
constexpr const char* kLionVoice = "d";
constexpr int kSandwich = 3;

inline const char* foodName(int food) {
    return food >= 0 && food < kFoods ? kFoodNames[food] : "";
}

// ---- Pictures ----
inline constexpr const char* kSheets[] = {"h46_game_ui0.plist", "game_ui1.plist", "role_pz.plist",
                                          "h46_chongzi.plist"};
inline std::string roleSheet(int role) {
    return fmt::format("role{}.plist", role);
}
inline constexpr const char* kRestaurantWall = "westernFood_bg.png";
inline constexpr const char* kFoodInBox = "good_ok.plist";
inline constexpr const char* kSuccess = "success.plist";

// ---- Frames of the restaurant ----
inline constexpr const char* kShelf = "bx0.png";
inline constexpr const char* kShelfClosed = "bx1.png";
inline constexpr const char* kShelfOpen = "bx2.png";
inline constexpr const char* kPageButtonBase = "bx_btn_r_bg.png";
inline constexpr const char* kPageButton = "bx_btn_r.png";
inline constexpr const char* kCounter = "desk.png";
inline constexpr const char* kLunchBox = "box_ui0.png";
inline constexpr const char* kLunchBoxInside = "box_ui0_1.png";
inline constexpr const char* kLunchBoxLid = "box_ui1.png";
inline constexpr const char* kLunchBoxLidInside = "box_ui1_1.png";
inline constexpr const char* kLionBubble = "say_k0.png";
// The customer's bubble, and both picnickers'.
inline constexpr const char* kCustomerBubble = "say_k1.png";
inline constexpr const char* kReplyYes = "reply_yes.png";
inline constexpr const char* kReplyNo = "reply_no.png";
inline constexpr const char* kLionFirst = "pz_start0.png";

inline std::string foodFrame(auto food) {
    return fmt::format("good{}.png", food);
}
// The board over a food, with its word: the sandwich's board is a wider one.
inline std::string wordBoardFrame(int food) {
    return fmt::format("word_k{}.png", food == kSandwich ? 0 : 1);
}
inline std::string wordFrame(int food) {
    return fmt::format("word{}.png", food);
}
// The lion's offer of a food, in its bubble.
inline std::string offerFrame(int food) {
    return fmt::format("dyl{}.png", food);
}
inline std::string compartmentMark(int compartment) {
    return fmt::format("box_rect{}.png", compartment);
}
// The customer's label on the lid.
inline std::string lidLabel(int role) {
    return fmt::format("gai_r{}.png", role);
}
inline std::string customerFirst(int role) {
    return fmt::format("r{}_come00.png", role);
}

// ---- Frames of the picnic ----
inline constexpr const char* kGrass = "caodi.png";
inline constexpr const char* kBasket = "lanzi.png";
inline constexpr const char* kTray = "hand0.png";
inline constexpr const char* kPicnicBox = "can_box.png";
inline constexpr const char* kPicnicBoxLid = "can_box_gai.png";
inline constexpr const char* kBag = "laji_hand.png";
inline constexpr const char* kBagInside = "laji_hand1.png";
inline constexpr const char* kCrumbs = "can_zha.png";
inline constexpr const char* kBee = "mifeng0.png";
inline constexpr const char* kBeeLook = "mifeng";
// Kinds of tableware: 0 and 1 plates, 2 a bowl, 3 a cup.
inline std::string tablewareFrame(int kind) {
    return fmt::format("canju{}.png", kind);
}
inline std::string shadowFrame(int kind) {
    return fmt::format("cj_shadow{}.png", kind);
}
// The insect of a kind (0 flies, 1 crawls): its first frame, and the frames of its coming and its eating.
inline std::string insectFrame(auto kind) {
    return fmt::format("chongzi{}_0.png", kind);
}
inline std::string insectLook(int kind, bool eating) {
    return fmt::format("chongzi{}_{}", kind, eating ? "1" : "");
}
// The insect on its way, of either kind.
inline constexpr const char* kAnyInsectComing = "chongzi?_?.png";
// A picnicker's frames are those of its role + 10.
inline std::string picnickerFirst(int role) {
    return fmt::format("r{}_stand0.png", role + 10);
}
// A drink on the cloth, and in the drinker's hand.
inline std::string drinkFrame(int food) {
    return fmt::format("good{}_bj.png", food);
}
inline std::string sipFrame(int food) {
    return fmt::format("good{}_he.png", food);
}
// The eater's answer in its bubble.
inline std::string answerFrame(bool accepted, int food) {
    return fmt::format("{}{}.png", accepted ? "al" : "anl", food);
}

// ---- Clips ----
inline constexpr const char* kMusic = "game_bg0.mp3";
inline constexpr const char* kPen = "pen.mp3";
inline constexpr const char* kPotato = "pubpotato.mp3";
inline constexpr const char* kCustomerComes = "choose_in.mp3";
inline constexpr const char* kShelfOpens = "bx_open.mp3";
inline constexpr const char* kShelfCloses = "bx_close.mp3";
inline constexpr const char* kPageTurns = "btn_change.mp3";
inline constexpr const char* kLiked = "good_is_yes.mp3";
// A food the customer does not like, in the restaurant and at the picnic.
inline constexpr const char* kDisliked = "good_is_no.mp3";
inline constexpr const char* kLidCloses = "box_gai.mp3";

inline constexpr const char* kAmbience = "huan_jing.mp3";
inline constexpr const char* kPicnickersCome = "role_in.mp3";
inline constexpr const char* kTrayComes = "pan_in.mp3";
inline constexpr const char* kBoxComes = "box_in.wav";
inline constexpr const char* kBoxOpens = "open_box.mp3";
inline constexpr const char* kTablewareLands = "place_pan.wav";
inline constexpr const char* kCupLands = "place_bei.wav";
inline constexpr const char* kFoodLands = "place_good.wav";
inline constexpr const char* kDrinkLands = "place_shui.mp3";
inline constexpr const char* kCrumbsFall = "eat0.mp3";
inline constexpr const char* kEats = "eat1.mp3";
inline constexpr const char* kDrinks = "he_shui.mp3";
inline constexpr const char* kBagComes = "laji_in.mp3";
inline constexpr const char* kBinned = "in_laji.mp3";
inline constexpr const char* kWon = "success.mp3";
inline constexpr const char* kFlies = "cz_fly.mp3";
inline constexpr const char* kCrawls = "cz_pa.mp3";
// The bee's and the insects' sounds.
inline constexpr const char* kAnyBuzz = "cz_*.mp3";
inline const char* insectSound(int kind) {
    return kind == 0 ? kFlies : kCrawls;
}

// A food's word, said by the lion.
inline std::string wordClip(int food) {
    return fmt::format("w/h46_d_{}.mp3", foodName(food));
}
// A line of a voice: "could", "like", "yes", "no", "wow", "let", a food's name, or "n" and a food's name.
inline std::string line(std::string_view voice, std::string_view words) {
    return fmt::format("w/h46_{}_juzi_{}.mp3", voice, words);
}

}  // namespace game::westernfood
