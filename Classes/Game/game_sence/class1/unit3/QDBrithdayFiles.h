// The birthday party's files, named once for the game and its test.
#pragma once

#include "Game/publicClass/GameKit.h"

namespace game::qdBrithday {

inline constexpr GameFiles kFiles{.folder = "qd_brithday/"};
// The unit's game folder itself: the scene names a guest's clips from there.
inline constexpr GameFiles kUnitGame{.pictures = "", .clips = ""};

inline constexpr const char* kSheets[] = {"h15_brithday_cat.plist", "h15brithdayImages1.plist",
                                          "h15_normalimage.plist"};
// The guests, their places and clips, and the sprites of the cake.
inline constexpr const char* kScene = "h15_brithdayScene.plist";
inline constexpr const char* kLitRoom = "h15_lbj_0001.png";
inline constexpr const char* kDarkRoom = "h15_hbj_0001.png";
inline constexpr const char* kGlow = "h15_gg_0001.png";
inline constexpr const char* kConfetti = "zhixie.plist";
// The hand that shows the first party's candles their holes.
inline constexpr const char* kHand = "res/PublicImage/pub_hand.png";
// The popper's burst, as many as the guest is old.
inline std::string popperBurst(int age) {
    return fmt::format("brithday{}.plist", age);
}

// Frames. The holes and the pieces are laid out by the scene.
inline constexpr const char* kHole = "h15_kong.png";
inline constexpr const char* kPiece = "h15_dgk_";
inline constexpr const char* kMascot = "h15_xsz_";
inline constexpr const char* kCandlePlate = "h15_yz_0001.png";
inline std::string candleFrame(int number) {
    return fmt::format("h15_lz_{:04}.png", number);
}
inline constexpr const char* kAnyCandle = "h15_lz_*";
inline constexpr const char* kFlame = "h15_hy_";
inline constexpr const char* kPopper = "h15_ph_0001.png";
// The table and the cake's stand, lit and in the dark.
inline constexpr const char* kTableLit = "h15_lzbA_0001.png";
inline constexpr const char* kTableDark = "h15_lzbL_0001.png";
inline constexpr const char* kStandLit = "h15_dzL_0001.png";
inline constexpr const char* kStandDark = "h15_dzA_0001.png";
// The banner as it hangs down lit, and as it waits above.
inline constexpr const char* kBannerLit = "h15_happy_0001.png";
inline constexpr const char* kBannerWaiting = "h15_happy_0002.png";

inline constexpr const char* kMusic = "h15bg.mp3";
inline constexpr const char* kMascotIn = "h15lionin.mp3";
// The guest's steps, one of three.
inline std::string guestIn(int which) {
    return fmt::format("h15in{}.mp3", which);
}
inline constexpr const char* kCakeUp = "h15cake.mp3";
inline constexpr const char* kAsk = "h15_d_juzi_ask.mp3";
inline constexpr const char* kPlateComesDown = "h15down.mp3";
inline constexpr const char* kHoleShows = "h15shadow.mp3";
inline constexpr const char* kClick = "h15click.wav";
inline constexpr const char* kGoodDrop = "h15dragok.wav";
inline constexpr const char* kLightsOut = "h15change.mp3";
inline constexpr const char* kCandlesLight = "h15candle3.mp3";
inline constexpr const char* kPopperOut = "h15popout.mp3";
inline constexpr const char* kCheer = "h15cheer.mp3";
inline constexpr const char* kHappyBirthday = "h15_d_happy.mp3";
inline constexpr const char* kBlownOut = "h15candle2.mp3";
inline constexpr const char* kDrag = "h15drag.wav";
inline constexpr const char* kEat = "h15eat.mp3";
inline constexpr const char* kPartyEnd = "h15_end.mp3";
// What a guest says, after the beginning that the scene gives ("qd_brithday/audio/h15_dog_").
inline constexpr const char* kGuestWelcome = "welcome.mp3";
inline std::string guestAge(auto age) {
    return fmt::format("juzi_{}.mp3", age);
}

}  // namespace game::qdBrithday
