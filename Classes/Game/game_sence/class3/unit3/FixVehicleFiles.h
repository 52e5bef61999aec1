// The vehicle repair game's files, named once for the game and its test.
#pragma once

#include "Game/publicClass/GameKit.h"

namespace game::qdFixVehicle {

inline constexpr GameFiles kFiles{.folder = "qd_fixvehicle/"};
// The birthday party's folder lends its ending.
inline constexpr GameFiles kBirthdayFiles{.folder = "qd_brithday/"};

// The repair steps of every vehicle: "kinds", a list by vehicle of steps, each with its parts' frame prefix,
// scale and height.
inline constexpr const char* kSteps = "veihclePlist.plist";
inline constexpr const char* kSheets[] = {"h35_vehicle_image1.plist", "h35_vehicle_image2.plist",
                                          "tivok.plist"};
inline constexpr const char* kSentences = "Sentence_L3U3.plist";
inline constexpr const char* kStreet = "h35_bg.png";
inline constexpr const char* kShop = "h35_bg01.png";
inline constexpr const char* kLogo = "res/PublicImage/logo_brown.png";
inline constexpr const char* kCloud = "h35_yuncai.png";
inline constexpr const char* kSmallFrame = "h24_kuang02.png";
inline constexpr const char* kWideFrame = "h24_kuang04.png";
inline constexpr const char* kMascot = "h35_wabri.png";
inline constexpr const char* kSaying = "pubtivok_say1.png";
inline constexpr const char* kSayingFrames = "pubtivok_say";
// The blinking warning sign on a broken vehicle and on each broken part, and its smoke.
inline constexpr const char* kWarning = "h35_tanhao.png";
inline constexpr const char* kSmoke = "h35_yan0001.png";
inline constexpr const char* kSmokeFrames = "h35_yan000";
inline constexpr const char* kSideWall = "h35_dangban.png";
inline constexpr const char* kBelt = "h35_guidao.png";
inline constexpr const char* kRoller = "h35_csdgl.png";
inline constexpr const char* kSubwayBeam = "h35_ditiedengguang.png";
inline constexpr const char* kSecondCarBody = "h35_ditie02.png";
// The bike's chain, by the stem of its two frames.
inline constexpr const char* kChainFrames = "lianzi_";
inline constexpr const char* kSecondCarWheels = "h35_ditie_luntai0004.png";
// What the belt's two sets show before the first step.
inline constexpr const char* kBeltSetA = "h35_ditie_luntai0004.png";
inline constexpr const char* kBeltSetB = "h35_ditie_luntai0002.png";
inline constexpr const char* kDraggedStart = "lunzi_0001.png";
inline constexpr const char* kFirstFoam = "h35_mc_xiaohua1_0001.png";
inline constexpr const char* kStars = "h22star.plist";
// A vehicle's sentence board, by its number.
inline std::string sentenceFrame(int vehicle) {
    return fmt::format("unit12_{}_juzi.png", vehicle);
}
inline std::string endEffect(int vehicle) {
    return fmt::format("effect{}.plist", vehicle);
}
// The foam of paint can `can` (1-4), its first frame and the stem of its two.
inline std::string foamFrame(int can) {
    return fmt::format("h35_mc_xiaohua{}_0001.png", can);
}
inline std::string foamFrames(int can) {
    return fmt::format("h35_mc_xiaohua{}_000", can);
}
// The car as it comes, any look of the car, and the frames of the paint cans, as the repair steps name them.
inline constexpr const char* kUnpaintedCar = "xiaojiaoche_0001.png";
inline constexpr const char* kAnyCar = "xiaojiaoche*";
inline constexpr const char* kPaintCans = "h35_youqi";
// The car in the colour of paint can `can`.
inline std::string paintedCar(auto can) {
    return fmt::format("xiaojiaochec_000{}.png", can);
}

inline constexpr const char* kMusic = "h35bg.mp3";
inline constexpr const char* kEnd = "h15_end.mp3";
inline constexpr const char* kBroke = "h35broke.mp3";
inline constexpr const char* kTapBroken = "h35clickdangerous.wav";
inline constexpr const char* kSceneChange = "h35changescene.mp3";
inline constexpr const char* kNewParts = "h35change.mp3";
inline constexpr const char* kClick = "h35click.wav";
inline constexpr const char* kFixIn = "h35fixin.mp3";
inline constexpr const char* kSpray = "h35penqi.wav";
// The announcement of a vehicle, its sentence when repaired, and what the mascot says on its breakdown.
inline std::string announcement(auto vehicle) {
    return fmt::format("h35_d4_{}.mp3", vehicle);
}
inline std::string repairedSentence(auto vehicle) {
    return fmt::format("h35_juzi_{}.mp3", vehicle);
}
inline std::string breakdownLine(std::string_view word) {
    return fmt::format("l3u3_tivok_{}1.mp3", word);
}
inline const std::vector<std::string> kEffects = {"h35_juzi_1.mp3",
                                                  "h35_juzi_2.mp3",
                                                  "h35_juzi_3.mp3",
                                                  "h35_juzi_4.mp3",
                                                  "h35_juzi_5.mp3",
                                                  "h35_juzi_6.mp3",
                                                  "l3u3_yinxiao_car.mp3",
                                                  "l3u3_yinxiao_bus.mp3",
                                                  "l3u3_yinxiao_bike.mp3",
                                                  "h35subway.mp3",
                                                  "h35change.mp3",
                                                  "h35changescene.mp3",
                                                  "h35click.wav",
                                                  "h35fixin.mp3",
                                                  "h35broke.mp3",
                                                  "h35penqi.wav",
                                                  "h35_d4_1.mp3",
                                                  "h35_d4_2.mp3",
                                                  "h35_d4_3.mp3",
                                                  "h35_d4_4.mp3",
                                                  "h35_d4_5.mp3",
                                                  "h35_d4_6.mp3",
                                                  "h35_d1.mp3",
                                                  "h35_d2.mp3",
                                                  "h35_d3.mp3"};

}  // namespace game::qdFixVehicle
