// The face grooming's files, named once for the game and its test.
#pragma once

#include "Game/publicClass/GameKit.h"

namespace game::qelMyFace {

inline constexpr GameFiles kFiles{.folder = "Qel_MyFace/", .pictures = "image/"};

inline constexpr const char* kSheets[] = {"WashImage.plist", "WashImage2.plist", "WashImage3.plist",
                                          "WashImage4.plist", "bg_List.plist"};
inline constexpr const char* kBody = "h31_budongti.png";
inline constexpr const char* kShowerSpray = "h31_pentou_list.plist";
inline constexpr const char* kWholeFaceSparkles = "h31_zhengti_list.plist";
inline constexpr const char* kHairSparkles = "h31_toufa_list.plist";
inline constexpr const char* kSmileSparkles = "h31_xiao_list.plist";
// The bubble of what the face says, and its taller one for the forehead.
inline constexpr const char* kBubble = "res/PublicImage/h24_kuang02.png";
inline constexpr const char* kTallBubble = "res/PublicImage/h24_kuang03.png";

// The tools, in the order of their stages.
inline constexpr const char* kToothpaste = "h31_yaogao.png";
inline constexpr const char* kShampoo = "h31_shampoo.png";
inline constexpr const char* kShower = "h31_pentou.png";
inline constexpr const char* kTowel = "h31_maojin.png";
inline constexpr const char* kShavingFoam = "h31_shenma.png";
inline constexpr const char* kRazor = "h31_guahudao.png";
inline constexpr const char* kToothpick = "h31_yaqian.png";
inline constexpr const char* kToothbrush = "h31_yashua.png";

// What the tools take away.
inline constexpr const char* kPimple = "h31_qingchundou.png";
inline constexpr const char* kHairFoam = "h31_toufapaomo.png";
inline constexpr const char* kWaterDrop = "h31_shuizhu.png";
inline constexpr const char* kBeardFoam = "h31_huxupaomo.png";
// A germ of a kind, and the squeak of one that goes.
inline std::string germFrame(auto kind) {
    return fmt::format("h31_xijun{}.png", kind);
}
inline constexpr const char* kAnyGerm = "h31_xijun*.png";
inline std::string germSqueak(auto which) {
    return fmt::format("h31_xijun{}.wav", which);
}

inline constexpr const char* kMusic = "h31_bgaudio.mp3";
// What the face says, by number.
inline std::string faceSays(auto number) {
    return fmt::format("h31_monster{}.mp3", number);
}
inline constexpr const char* kPleased = "h31_kaixin.mp3";
inline constexpr const char* kTongueOut = "h31_tushetou.mp3";
inline constexpr const char* kPimplesGone = "h31_xiaochudoudou.mp3";
inline constexpr const char* kFoaming = "h31_paomo.mp3";
inline constexpr const char* kShowering = "h31_pentou.mp3";
inline constexpr const char* kRubbingHair = "h31_catoufa.wav";
inline constexpr const char* kBrushing = "h31_shuaya.mp3";

}  // namespace game::qelMyFace
