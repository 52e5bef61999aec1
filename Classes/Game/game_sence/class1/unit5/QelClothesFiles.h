// The clothes shop's files, named once for the game and its test.
#pragma once

#include "Game/publicClass/GameKit.h"

namespace game::qelClothes {

inline constexpr GameFiles kFiles{.folder = "Qel_Clothes/", .pictures = "image/"};

inline constexpr const char* kSheets[] = {"c1u5_RoleTexture_otherThs.plist", "c1u5_Texture_11.plist",
                                          "bg_List.plist"};
inline std::string roleSheet(int type) {
    return fmt::format("c1u5_RoleTexture_{}.plist", type);
}
inline constexpr const char* kWhite = "white.png";
inline constexpr const char* kRightChoice = "h48_rightChoose.plist";

// A garment in the mascot's hand, and the request and the word it goes with ("pants", "jacket" and so on).
// The garment by its number, or by a pattern.
inline std::string garmentFrame(int type, std::string_view garment) {
    return fmt::format("c1u5_clothes_{}_{}.png", type, garment);
}
inline std::string garmentFrame(int type, int garment) {
    return garmentFrame(type, std::to_string(garment));
}
inline constexpr const char* kAnyGarment = "c1u5_clothes_*";
inline std::string requestFrame(std::string_view garment) {
    return fmt::format("i1_u5_{}_juzi.png", garment);
}

inline constexpr const char* kSentences = "Sentence_L1U5.plist";
// A garment's word, among the unit's words.
inline std::string wordClip(std::string_view garment) {
    return fmt::format("pub_l1u5_{}_audio1.mp3", garment);
}

inline constexpr const char* kMusic = "h37bg.mp3";
inline constexpr const char* kWalk = "l1u5_yinxiao_walk.mp3";
inline constexpr const char* kClothesOut = "l1u5_yinxiao_clothes.mp3";
inline constexpr const char* kDrag = "c1u5_dragCloth.wav";
inline constexpr const char* kPutOn = "c1u5_putOn.mp3";
// The mascot's welcome, in five parts, and its praise.
inline constexpr const char* kWelcomes[] = {"l1u5_tivok_welcome1.mp3", "l1u5_tivok_welcome2.mp3",
                                            "l1u5_tivok_welcome3.mp3", "l1u5_tivok_welcome4.mp3",
                                            "l1u5_tivok_welcome5.mp3"};
inline constexpr const char* kPraise = "l1u5_tivok_right.mp3";
// The request of a garment, by its number.
inline std::string requestClip(int garment) {
    return fmt::format("c1u5_{}_juzi.mp3", garment);
}
// What the mascot and a customer of a type say.
inline std::string mascotHello(int type) {
    return fmt::format("l1u5_tivok_hello_{}.mp3", type);
}
inline std::string customerHello(int type) {
    return fmt::format("role_Hello_{}.mp3", type);
}
inline std::string customerPleased(int type, int which) {
    return fmt::format("role_pretty_{}_{}.mp3", type, which);
}
inline std::string customerBye(int type) {
    return fmt::format("role_Bye_{}.mp3", type);
}

}  // namespace game::qelClothes
