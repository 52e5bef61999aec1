// The home lights' files, named once for the game and its test.
#pragma once

#include "Game/publicClass/GameKit.h"

namespace game::homeLight {

inline constexpr GameFiles kFiles{.folder = "JQ_HomeLightLayer/"};

inline constexpr const char* kSheets[] = {"pubthings.plist",    "rightImage1.plist", "rightImage2.plist",
                                          "homelightnew.plist", "wabriNew.plist",    "wabriActionList.plist"};
inline constexpr const char* kSentences = "res/pub_element/L4U5/images/Sentence_L4U5.plist";
// The dark patches over the room: their sheet, and the pictures and places of the patches.
inline constexpr const char* kPatchSheet = "rightDark1";
inline constexpr const char* kPatchList = "RightImage.plist";
inline constexpr const char* kAnyPatch = "s49dark*.png";
// The room of each room key, the room's right button and its dark picture, and the room of each button.
inline constexpr const char* kRoomButtons = "LeftImageArray.plist";
inline constexpr const char* kDarkRooms = "rightDarkImage.plist";
inline constexpr const char* kButtonRooms = "btnToRoom.plist";
inline constexpr const char* kBackdrop = "s49bj.png";
inline constexpr const char* kTorchStand = "i4_undertorch.png";
inline constexpr const char* kTorch = "s49buttonflashlinght.png";
inline constexpr const char* kTorchLit = "s49buttonflashlinght2.png";
inline constexpr const char* kRightBurst = "s49clickRight.plist";
inline constexpr const char* kBubble = "res/PublicImage/h24_kuang03.png";
inline constexpr const char* kMascotRest = "i4_wabri_shuohua0001.png";
// The mascot's talking and sorry animations, by their frames' prefix.
inline constexpr const char* kMascotTalk = "i4_wabri_shuohua";
inline constexpr const char* kMascotSorry = "i4_wabri_cuowu";
inline constexpr const char* kButtonFrames[] = {"s49buttonbathroom.png", "s49buttonbedroom.png",
                                                "i4_smallstudy.png",     "i4_smalldiningroom.png",
                                                "s49buttonkitchen.png",  "s49buttonlivingroom.png"};

inline constexpr const char* kMusic = "s49bgmusic.mp3";
inline constexpr const char* kButtonDrop = "s49drop.wav";
inline constexpr const char* kTorchTouched = "s49torch1.wav";
inline constexpr const char* kTorchOn = "s49torchon.wav";
inline constexpr const char* kRoomLit = "s49room.wav";
inline constexpr const char* kHello = "l4u5_tivok_begin.mp3";
inline constexpr const char* kWhere = "l4u5_tivok_where.mp3";
inline constexpr const char* kTryAgain = "l4u5_tivok_try.mp3";
inline constexpr const char* kAnyNotThisRoom = "l4u5_tivok_no*.mp3";

// A room by the name a button gives it: what the mascot says of it, and its word.
struct Room {
    const char* name;
    const char *clip1, *clip2, *sentence, *clip3, *word, *notThis;
};
inline constexpr Room kRooms[] = {
    {"livingroom", "l4u5_tivok_1.mp3", "l4u5_tivok_living.mp3", "l4_u5_livingroom_juzi.png",
     "l4u5_tivok_watch.mp3", "livingroom", "l4u5_tivok_noliving.mp3"},
    {"kidsroom", "l4u5_tivok_2.mp3", "l4u5_tivok_dining.mp3", "l4_u5_diningroom_juzi.png",
     "l4u5_tivok_dinner.mp3", "diningroom", "l4u5_tivok_nodining.mp3"},
    {"bathroom", "l4u5_tivok_3.mp3", "l4u5_tivok_bath.mp3", "l4_u5_bathroom_juzi.png", "l4u5_tivok_take.mp3",
     "bathroom", "l4u5_tivok_nobath.mp3"},
    {"bedroom", "l4u5_tivok_4.mp3", "l4u5_tivok_bed.mp3", "l4_u5_bedroom_juzi.png", "l4u5_tivok_sleep.mp3",
     "bedroom", "l4u5_tivok_nobed.mp3"},
    {"garden", "l4u5_tivok_5.mp3", "l4u5_tivok_study.mp3", "i4_u5_study_juzi.png", "l4u5_tivok_read.mp3",
     "study", "l4u5_tivok_nostudy.mp3"},
    {"kitchen", "l4u5_tivok_6.mp3", "l4u5_tivok_kitchen.mp3", "l4_u5_kitchen_juzi.png", "l4u5_tivok_cook.mp3",
     "kitchen", "l4u5_tivok_nokitchen.mp3"},
};
// A room's word, among the unit's words.
inline std::string wordClip(std::string_view word) {
    return fmt::format("l4u5_{}_2.mp3", word);
}

}  // namespace game::homeLight
