// The vegetable faces' files and vegetables, named once for the game and its test.
#pragma once

#include "Game/publicClass/GameKit.h"

namespace game::sensory {

inline constexpr GameFiles kFiles{.folder = "JQ_Sensory/", .pictures = "image/"};

// The tags of the face parts, each a layer child.
enum Part {
    kRightEar = 49,
    kMouth = 50,
    kTongue = 51,
    kNose = 52,
    kLeftEye = 53,
    kLeftEar = 54,
    kLeftHand = 55,
    kRightHand = 56,
    kBody = 57,
    kRightEye = 58,
};

struct Vegetable {
    int senseTag;
    bool bigSet;
    const char* bodyFrame;
    const char* walking;
    const char* standing;
    int rings[2];      // the second is 0 for one ring
    const char* word;  // empty: the hands' own board
    const char* sentence;
    const char* senseClip;
    const char* voice;  // the front of its hello, wow and bye clips
};

inline constexpr Vegetable kVegetables[5] = {
    {kNose,
     true,
     "i9_nangua_zoulu_0001.png",
     "i9_nangua_zoulu_",
     "i9_nangua.png",
     {1001, 0},
     "nose",
     "l6_u4_nose_juzi.png",
     "l6u4_pumpkin_smell.mp3",
     "l6u4_pumpkin"},
    // The potato and the eggplant start on another vegetable's frame, until they stand.
    {kTongue,
     true,
     "i9_nangua_zoulu_0001.png",
     "i9_tudou_zoulu_",
     "i9_tudou.png",
     {1002, 0},
     "tongue",
     "l6_u4_tongue_juzi.png",
     "tudou/l6u4_potato_taste.mp3",
     "tudou/l6u4_potato"},
    {kLeftEye,
     false,
     "i9_huluobo_zoulu_0004.png",
     "i9_qiezi_zoulu_",
     "i9_qiezi_zoulu_0004.png",
     {1003, 1004},
     "eyes",
     "l6_u4_eyes_juzi.png",
     "qiezi/l6u4_ep_see.mp3",
     "qiezi/l6u4_ep"},
    {kRightEar,
     false,
     "i9_huluobo_zoulu_0004.png",
     "i9_huluobo_zoulu_",
     "i9_huluobo_zoulu_0004.png",
     {1005, 1006},
     "ears",
     "l6_u4_ears_juzi.png",
     "huluobo/l6u4_carrot_hear.mp3",
     "huluobo/l6u4_carrot"},
    {kLeftHand,
     true,
     "i9_xihongshi.png",
     "i9_xihongshi_zoulu_",
     "i9_xihongshi.png",
     {1007, 1008},
     "",
     "l6_u4_hands_juzi.png",
     "xihongshi/l6u4_tomato_touch.mp3",
     "xihongshi/l6u4_tomato"},
};

// A vegetable's "hello", "wow" or "bye".
inline std::string greeting(const Vegetable& vegetable, std::string_view words) {
    return fmt::format("{}_{}.mp3", vegetable.voice, words);
}

// ---- Pictures ----
inline constexpr const char* kSheets[] = {
    "jksensory_4.plist",     "jksensory_5.plist",      "jksensory_6.plist",
    "jksensory_nhetu.plist", "jksensory_qianzi.plist", "jksensory_xihongshi_1.plist",
    "jksensory_final.plist", "zhanyan.plist",          "jksensoryShou.plist"};
inline constexpr const char* kSentenceSheet = "res/pub_element/L6U4/images/Sentence_L6U4.plist";
inline constexpr const char* kBackdrop = "i9_bg.png";
// The hands' picture on their word board.
inline constexpr const char* kHandsPicture = "hands.png";
inline constexpr const char* kSentenceBubble = "res/PublicImage/h24_kuang03.png";

// ---- Frames ----
inline constexpr const char* kRing = "i9_guangquan0001.png";
inline constexpr const char* kRingLook = "i9_guangquan";
inline constexpr const char* kAnyRing = "i9_guangquan*";
inline constexpr const char* kMascot = "i9_wabri.png";
inline constexpr const char* kFlower = "i9_hua.png";
inline constexpr const char* kCake = "i9_dangao_0001.png";
inline constexpr const char* kBigNose = "i9_wen_0001.png";
inline constexpr const char* kNotes[] = {"i9_yinfu_0003.png", "i9_yinfu_0002.png", "i9_yinfu_0004.png",
                                         "i9_yinfu_0005.png"};
inline constexpr const char* kWordBoard = "pub_Word_board1.png";
// The big faces' blink.
inline constexpr const char* kBigBlink = "i9_zuoxia_zhayan_";

// ---- Clips ----
inline constexpr const char* kMusic = "h37bg.mp3";
inline constexpr const char* kSteps = "l6u4_yinxiao_vwalk.mp3";
inline constexpr const char* kPartShows = "l6u4_yinxiao_wuguan.mp3";
inline constexpr const char* kLicks[] = {"l6u4_lick1.mp3", "l6u4_lick2.mp3", "l6u4_lick3.mp3"};
inline constexpr const char* kPiano = "piano.mp3";
inline constexpr const char* kHandsWord = "pub_l6u4_hands_audio1.mp3";

}  // namespace game::sensory
