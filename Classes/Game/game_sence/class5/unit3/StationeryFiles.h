// The stationery shop's and its checkout's files, named once for the game and its test.
#pragma once

#include "Game/publicClass/GameKit.h"
#include "Game/publicClass/StepGameKit.h"

namespace game::stationery {

inline constexpr GameFiles kFiles{.folder = StepGameKit::kStationeryDialect.folder, .pictures = "image/"};

// A goods number's tens digit is its kind.
constexpr const char* kKindNames[] = {"crayon",     "ruler", "pen",    "pencil",
                                      "pencilcase", "book",  "eraser", "sharpener"};
constexpr const char* kVoices[] = {"r", "ms", "h"};

inline std::string goodsFrame(int goods) {
    return fmt::format("good_ui{:02}.png", goods);
}
inline std::string wordClip(int goods) {
    return fmt::format("w/h43_w_{}.mp3", kKindNames[goods / 10]);
}

// ---- Pictures ----
inline std::string uiSheet(int sheet) {
    return fmt::format("game_ui{}.plist", sheet);
}
inline constexpr const char* kMascotSheet = "role_pz.plist";
// A customer's two sheets, by the customer.
inline std::string roleSheet(int type) {
    return fmt::format("role{}.plist", type);
}
inline std::string roleExtraSheet(int type) {
    return fmt::format("role1{}.plist", type);
}
// The sheets of the shop, which its checkout loads again: the goods and the shelves, the mascot, and the
// customer's two.
inline void loadShopSheets(SceneAssets& assets, int roleType) {
    for (int sheet = 0; sheet <= 3; ++sheet) kFiles.sheet(assets, uiSheet(sheet));
    kFiles.sheet(assets, kMascotSheet);
    kFiles.sheet(assets, roleSheet(roleType));
    kFiles.sheet(assets, roleExtraSheet(roleType));
}
inline constexpr const char* kCheckoutSheet = "stationery_buchong.plist";
inline constexpr const char* kListBackdrop = "h43_bg_gouwudan.png";
inline constexpr const char* kCheckoutBackdrop = "h43_bg_2728.png";
// Particle effects: the goods dropping into the trolley, stars, the customer leaving, a level passed and the
// game won.
inline constexpr const char* kIntoTrolley = "put_in_che.plist";
inline constexpr const char* kStar = "star.plist";
inline constexpr const char* kCustomerLeaves = "rw_back.plist";
inline constexpr const char* kLevelDone = "level_ok.plist";
inline constexpr const char* kSuccess = "success.plist";

// ---- Frames ----
inline constexpr const char* kShelfWall = "game_bg.png";
inline constexpr const char* kListPanel = "buy_ui0.png";
inline constexpr const char* kShopSign = "game_bg1.png";
inline constexpr const char* kBelt = "js_tn0.png";
inline constexpr const char* kTill = "js_ui0.png";
inline constexpr const char* kReceipt = "js_piao.png";
inline constexpr const char* kBoxLid = "good_box1.png";
inline constexpr const char* kAnyCustomerLook = "r?_my_*";

// ---- Clips ----
inline constexpr const char* kWrongGoods = "good_is_wrong.mp3";
inline constexpr const char* kIntoTheTrolley = "good_in_che.mp3";
inline constexpr const char* kLevelPassed = "guo_guan.mp3";
// The customer's thanks at the till, by the customer's voice: "ty" or "tyvm".
inline std::string thanksClip(std::string_view voice, std::string_view thanks) {
    return fmt::format("w/h43_{}_juzi_{}.mp3", voice, thanks);
}

}  // namespace game::stationery
