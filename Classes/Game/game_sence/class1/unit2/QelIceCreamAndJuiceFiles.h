// The ice-cream shop's files, named once for the game and its test.
#pragma once

#include "Game/publicClass/GameKit.h"

namespace game::qelIceCreamAndJuice {

inline constexpr GameFiles kFiles{.folder = "qel_iceCreamAndJuice/", .pictures = "image/"};

inline constexpr const char* kSheets[] = {"newIceimage.plist",       "s186animalImage.plist",
                                          "s186animalImage_1.plist", "s186animalImage2_1.plist",
                                          "bg_List.plist",           "s186juzi.plist"};
inline constexpr const char* kTray = "h21_tp_0001.png";
inline constexpr const char* kWellDone = "dewell.plist";
// The bubble of what the customer likes.
inline constexpr const char* kBubble = "res/PublicImage/h24_kuang03.png";

// What the tray offers, by the first part of its frames: "h21_danjuan_0001.png" to "h21_danjuan_0006.png".
inline constexpr const char* kContainer = "h21_danjuan_";
inline constexpr const char* kFlavour = "h21_kw_";
inline constexpr const char* kOrnament = "h21_ys_";
inline std::string offeredFrame(std::string_view item, int number) {
    return fmt::format("{}{:04}.png", item, number);
}
// A part of the treat, by the number after this: 1 a place, 2-7 a scoop, 8-13 an ornament.
inline constexpr std::string_view kTreatPart = "h21_ss_06";

inline constexpr const char* kMusic = "s186bgmusic.mp3";
// The shopkeeper's welcome and questions.
inline constexpr const char* kWelcome = "l1u2_man_welcome.mp3";
inline constexpr const char* kWhatLike = "l1u2_man_whatlike.mp3";
inline constexpr const char* kWhatElse = "l1u2_man_whatelse.mp3";
inline constexpr const char* kShopkeeperHello = "h21_n1.mp3";
inline constexpr const char* kComingIn = "animalin.wav";
inline constexpr const char* kThingIn = "thingin.wav";
inline constexpr const char* kGoodDrop = "s186dragok.mp3";
inline constexpr const char* kSuccess = "successsound.mp3";
inline constexpr const char* kLicking = "tianjuei.mp3";
inline constexpr const char* kLionPleased = "lionhappy.wav";

// What the lion and the rabbit say: hello, "en" on seeing the container, and thank you.
struct CustomerClips {
    const char* hello;
    const char* looking;
    const char* thanks;
    const char* ends[3];   // on seeing the treat come down
    const char* sentence;  // about a flavour ("d" the lion, "r" the rabbit)
};
inline constexpr CustomerClips kLion{
    "h21_d1.mp3", "en.mp3", "h21_d3.mp3", {"s186lionend1.mp3", "s186lionend2.mp3", "s186lionend3.mp3"}, "d"};
inline constexpr CustomerClips kRabbit{"h21_r1.mp3",
                                       "rabbiten.mp3",
                                       "h21_r3.mp3",
                                       {"s186rabbitend1.mp3", "s186rabbitend2.mp3", "s186rabbitend3.mp3"},
                                       "r"};
// A customer's sentence about a flavour ("watermelon" and so on).
inline std::string sentenceClip(const CustomerClips& customer, auto flavour) {
    return fmt::format("h21_{}_juzi_{}.mp3", customer.sentence, flavour);
}

}  // namespace game::qelIceCreamAndJuice
