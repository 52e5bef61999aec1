// The new home's files, named once for the game and its test.
#pragma once

#include "Game/publicClass/GameKit.h"

namespace game::athome {

inline constexpr GameFiles kFiles{.folder = "Qel_AtHome/", .pictures = "image/"};

inline constexpr const char* kSheets[] = {"boxes_1.plist", "AtHome_tivokAction.plist", "furniture.plist",
                                          "Sentence_L6U5.plist", "bg_List.plist"};
inline constexpr const char* kPublicSheet = "res/PublicImage/pub_pics1.plist";
inline constexpr const char* kBackdrop = "bj.png";
inline constexpr const char* kHand = "res/PublicImage/pub_hand.png";
// A room by its number, 1 the kitchen, 2 the living room, 3 the bedroom, and the labels of their names.
inline std::string roomPicture(auto room) {
    return fmt::format("fangjian_{:04}.png", room);
}
inline constexpr const char* kKitchenLabel = "myhome_myhome_kitchen.png";
inline constexpr const char* kLivingRoomLabel = "myhome_livling_room.png";
inline constexpr const char* kBedroomLabel = "myhome_bedroom.png";
// The pictures of the closet and the lamp that are files rather than frames.
inline constexpr const char* kCloset = "guizi.png";
inline constexpr const char* kLamp = "lamp.png";
// A box of a type (0-5) in its six frames, from closed to open.
inline constexpr const char* kBoxFrames = "hezi_{}.png";
inline constexpr const char* kMascot = "i4_wabri_cuowu0000.png";
inline constexpr const char* kTalkFrames = "i4_wabri_shuohua{:04}.png";
inline constexpr const char* kWhatBubble = "unit10_what_juzi.png";
inline constexpr const char* kBubbleFrame = "res/PublicImage/h24_kuang01a.png";

inline constexpr const char* kMusic = "h32_bgaudio.mp3";
inline constexpr const char* kKitchenClip = "pub_l4u5_kitchen_audio.mp3";
inline constexpr const char* kLivingRoomClip = "pub_l4u5_living_audio.mp3";
inline constexpr const char* kBedroomClip = "pub_l4u5_bed_audio.mp3";
inline constexpr const char* kHello = "l4u5_tivok_hello.mp3";
inline constexpr const char* kBoxIn = "tanchu2.wav";
// The mascot's wonder at a new box, and its question.
inline constexpr const char* kWonders[] = {"l4u5_tivok_look.mp3", "l4u5_tivok_wow.mp3",
                                           "l4u5_tivok_guess.mp3"};
inline constexpr const char* kWhat = "l4u5_tivok_what.mp3";
// A tap on the box, the first, second or third.
inline std::string openClip(auto tap) {
    return fmt::format("l6u5_open_{}.mp3", tap);
}
inline constexpr const char* kRight = "l6u5_yinxiao_right.mp3";
inline constexpr const char* kWrong = "l6u5_yinxiao_wrong.mp3";
// The mascot's thanks at the end, one of the two.
inline constexpr const char* kMoveIn = "l4u5_tivok_movein.mp3";
inline constexpr const char* kThanks = "l4u5_tivok_thanks.mp3";

}  // namespace game::athome
