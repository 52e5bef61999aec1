// The accessory show's files, named once for the game and its test.
#pragma once

#include "Game/publicClass/GameKit.h"

namespace game::accessory {

inline constexpr GameFiles kFiles{.folder = "Qel_Accessory/", .pictures = "image/"};

// Each a sheet, by the name before ".plist".
inline constexpr const char* kSheets[] = {"bg_List", "things_0_List", "things_1_List", "things_2_List"};
// The animation packs of every model, by the name before ".xml": lamps, and the lion coming in, speaking,
// leaving and standing.
inline constexpr const char* kSharedPacks[] = {"h48_dingdeng1",     "h48_dingdeng2",     "h48_shiziruchang1",
                                               "h48_shiziruchang2", "h48_shizishuohua1", "h48_shizishuohua2",
                                               "h48_shizituichang", "h48_shizizhanli"};
inline constexpr const char* kStandingLion = "h48_shizizhanli";
// A model's pack of a mood, as "laoshu" and "zhanli".
inline std::string moodPack(std::string_view model, std::string_view mood) {
    return fmt::format("h48_{}{}.xml", model, mood);
}
inline std::string pack(std::string_view name) {
    return fmt::format("{}.xml", name);
}
inline constexpr const char* kThermometerFill = "h48_wenduji2.png";
inline constexpr const char* kRightChoice = "h48_rightChoose.plist";
inline constexpr const char* kHeadShadow = "h48_shadow.plist";
inline constexpr const char* kFlowers = "h48_flower1.plist";
// The hand that points at an item, of the pack's shared pictures.
inline constexpr const char* kHand = "res/PublicImage/pub_hand.png";

// ---- Frames ----
inline constexpr const char* kBackdrop = "h48_changjing.png";
inline constexpr const char* kOk = "h48_ok.png";
inline constexpr const char* kShowStage = "h48_zhantai.png";  // the dressed model's
inline constexpr const char* kClosedCurtain = "h48_shiyijianlianclose.png";
// One of the lion's lines of a worn accessory, which the show lets go of before its reward.
inline constexpr const char* kSheWearsACap = "h48_Shewearingcap.png";

// ---- Clips ----
inline constexpr const char* kMusic = "h48_bgmusic.mp3";
inline constexpr const char* kCountDown = "h48_countdown.wav";
inline constexpr const char* kWearing = "h48_wearing.mp3";
inline constexpr const char* kWearRight = "h48_wearright.mp3";
inline constexpr const char* kWearWrong = "h48_wearwrong.mp3";
inline constexpr const char* kOkClicked = "h48_clickOK.wav";
inline constexpr const char* kMoveIn = "h48_movein.mp3";
inline constexpr const char* kMoveOut = "h48_moveout.mp3";
inline constexpr const char* kMoveInCheer = "h48_moveincheer.mp3";
inline constexpr const char* kCurtainOpens = "h48_opencurtain.mp3";
inline constexpr const char* kItemShines = "h48_shiningweareditem.wav";
inline constexpr const char* kLightOn = "h48_openlight.mp3";
inline constexpr const char* kHeadLit = "h48_lightrolehead.mp3";
inline constexpr const char* kShowRight = "h48_show_right.WAV";
inline constexpr const char* kShowWrong = "h48_show_wrong.wav";
inline constexpr const char* kOkScales = "h48_okbutton_scale.wav";
inline constexpr const char* kGameOver = "h48_gameover.mp3";
inline constexpr const char* kStageOut = "h48_movestageout1.mp3";
inline constexpr const char* kEffects[] = {
    kCountDown,    kWearing,    kWearRight, kWearWrong, kOkClicked, kMoveIn,    kMoveOut,  kMoveInCheer,
    kCurtainOpens, kItemShines, kLightOn,   kHeadLit,   kShowRight, kShowWrong, kOkScales, kGameOver};
inline constexpr const char* kWords[] = {"cap", "hat",  "glasses", "sunglasses", "scarf",
                                         "tie", "belt", "watch",   "gloves"};
// An accessory's word, and the lion's line of him or her wearing it.
inline std::string wordClip(std::string_view word) {
    return fmt::format("h48_{}.mp3", word);
}
inline std::string heWearing(std::string_view word) {
    return fmt::format("h48_hewearing{}.mp3", word);
}
inline std::string sheWearing(std::string_view word) {
    return fmt::format("h48_shewearing{}.mp3", word);
}
// The lion's lines: "again", "gj", "go", "haha", "hwg", "let", "luck", "nb", "nm", "no", "wd".
inline constexpr const char* kLines[] = {"again", "gj", "go", "haha", "hwg", "let",
                                         "luck",  "nb", "nm", "no",   "wd"};
inline std::string line(std::string_view name) {
    return fmt::format("h48_d_juzi_{}.mp3", name);
}

}  // namespace game::accessory
