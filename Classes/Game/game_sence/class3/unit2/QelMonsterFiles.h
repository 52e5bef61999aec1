// The monster face's files, named once for the game and its test.
#pragma once

#include "Game/publicClass/GameKit.h"

namespace game::qelMonster {

inline constexpr GameFiles kFiles{.folder = "qel_monster/", .pictures = "image/"};

inline constexpr const char* kSheets[] = {"MonsterImage.plist", "HeadImage.plist", "bg_List.plist"};
inline constexpr const char* kSky = "h14_bj_0001.png";
inline constexpr const char* kRoom = "h14_bj_0002.png";
// The shelf's boards behind and in front of its items.
inline constexpr const char* kBackBoard = "h14_db_0001.png";
inline constexpr const char* kFrontCover = "h14_db_0002.png";
// The camera's first picture, and the pattern of its three.
inline constexpr const char* kCamera = "h14_xianj_0001.png";
inline constexpr const char* kCameraFrames = "h14_xianj_{:04}.png";
inline constexpr const char* kWhite = "h_bai.png";
// The photo: its lens, frame and mask, and the burst that follows it.
inline constexpr const char* kLens = "quanjiafu_jingtou2.png";
inline constexpr const char* kPhotoFrame = "TIVOK2.png";
inline constexpr const char* kPhotoMask = "zhezhao.png";
inline constexpr const char* kBurst = "h14_zhaoxiang_list.plist";
// The animations of placed parts, by the number of their picture.
inline constexpr const char* kEyebrowFrames = "h14_mei_{:04}.png";
inline constexpr const char* kEyeFrames = "h14_yanj_{:04}.png";
inline constexpr const char* kMouthFrames = "h14_zui_{:04}.png";
// The wide mouth's talk, whose tenth picture is spelt with one more zero.
inline const std::vector<std::string> kWideMouth = {
    "h14_zui_0007.png",  "h14_zui_0008.png", "h14_zui_0009.png", "h14_zui_00010.png",
    "h14_zui_00010.png", "h14_zui_0009.png", "h14_zui_0008.png", "h14_zui_0007.png"};
// A kind's sentence picture.
inline std::string sentencePicture(std::string_view word) {
    return fmt::format("unit2_{}_juzi.png", word);
}

inline constexpr const char* kMusic = "h14_bg.mp3";
inline constexpr const char* kHello = "h14_monster1.mp3";
// Something is picked from the shelf, lands on the head, or is taken off it.
inline constexpr const char* kPick = "h14_dianjiwuguan.wav";
inline constexpr const char* kLand = "h14_dragok.mp3";
inline constexpr const char* kTakeOff = "h14_fangqiwuguan.mp3";
inline constexpr const char* kWoo = "l3u2_man_woo.mp3";
inline constexpr const char* kMouthLine = "h14_monster6.mp3";
inline constexpr const char* kMouthWord = "l3u2_man_mouth1.mp3";
inline constexpr const char* kCameraOut = "h14_xiangji.wav";
inline constexpr const char* kCheeses[] = {"h14_monster8.mp3", "l3u2_man_cheese.mp3"};
inline constexpr const char* kShutter = "h14_paizhao.mp3";
// Heard before the game starts.
inline constexpr const char* kPreloaded[] = {
    "h14_zhayan.wav",       "l3u2_man_mouth1.mp3",  "h14_monster6.mp3", "h14_paizhao.mp3",
    "h14_monster8.mp3",     "h14_dianjiwuguan.wav", "h14_dragok.mp3",   "h14_monster7.mp3",
    "h14_monster3.mp3",     "h14_monster2.mp3",     "h14_monster5.mp3", "h14_monster4.mp3",
    "h14_fangqiwuguan.mp3", "l3u2_man_woo.mp3",     "h14_xiangji.wav",  "h14_monster1.mp3"};

// ---- The kinds of part ----

// A shelf tag's tens digit is its kind, its units digit its variant.
enum Kind { Head = 1, Eyebrows, Eyes, Nose, Mouth, Ears };

struct KindLook {
    const char* word;
    std::array<const char*, 4> shelfFrames;
    float shelfScale;
    std::array<const char*, 4> faceFrames;
    float startScale, grownScale;
    float pairOffset;  // 0 for a single part
    const char* repeatClip;
};
// By kind 1-6.
inline constexpr KindLook kKinds[] = {
    {"head",
     {"h14_tou_0001.png", "h14_tou_0002.png", "h14_tou_0003.png", "h14_tou_0004.png"},
     0.34f,
     {"h14_tou_0001.png", "h14_tou_0002.png", "h14_tou_0003.png", "h14_tou_0004.png"},
     0.6f,
     2,
     0,
     ""},
    {"eyebrows",
     {"h14_xmei_0001.png", "h14_xmei_0002.png", "h14_xmei_0003.png", "h14_xmei_0004.png"},
     1.6f,
     {"h14_mei_0004.png", "h14_mei_0005.png", "h14_mei_0006.png", "h14_mei_0007.png"},
     1.6f,
     2,
     145,
     "l3u2_man_eyebrows2.mp3"},
    {"eyes",
     {"h14_xyanj_0001.png", "h14_xyanj_0002.png", "h14_xyanj_0003.png", "h14_xyanj_0004.png"},
     1.6f,
     {"h14_yanj_0001.png", "h14_yanj_0005.png", "h14_yanj_0008.png", "h14_yanj_0011.png"},
     1.6f,
     2,
     145,
     "l3u2_man_eyes3.mp3"},
    {"nose",
     {"h14_biz_0001.png", "h14_biz_0002.png", "h14_biz_0003.png", "h14_biz_0004.png"},
     2,
     {"h14_biz_0001.png", "h14_biz_0002.png", "h14_biz_0003.png", "h14_biz_0004.png"},
     1.6f,
     2.4f,
     0,
     "l3u2_man_nose2.mp3"},
    {"mouth",
     {"h14_zui_0001.png", "h14_zui_0004.png", "h14_zui_0007.png", "h14_zui_0011.png"},
     1.4f,
     {"h14_zui_0001.png", "h14_zui_0004.png", "h14_zui_0007.png", "h14_zui_0011.png"},
     1.6f,
     2,
     0,
     "h14_mouth1.mp3"},
    {"ears",
     {"h14_xerd_0001.png", "h14_xerd_0002.png", "h14_xerd_0003.png", "h14_xerd_0004.png"},
     2,
     {"h14_erd_0001.png", "h14_erd_0002.png", "h14_erd_0003.png", "h14_erd_0004.png"},
     1.6f,
     2,
     527.5f,
     "l3u2_man_ears2.mp3"},
};

// What each kind's first landing shows and says.
struct Presentation {
    const char* frameFile;
    Vec2 frameAt;
    Vec2 pictureAt;
    const char* atOnce;      // "" for none
    const char* afterwards;  // 1.5 s later, "" for none
};
inline constexpr Presentation kPresentations[] = {
    {"res/PublicImage/h24_kuang02.png", {448, 700}, {464, 700}, "h14_monster7.mp3", ""},
    {"res/PublicImage/h24_kuang03.png", {464, 700}, {464, 700}, "h14_monster3.mp3", ""},
    {"res/PublicImage/h24_kuang02.png", {448, 700}, {428, 700}, "h14_monster2.mp3", "l3u2_man_eyes1.mp3"},
    {"res/PublicImage/h24_kuang02.png", {448, 700}, {464, 700}, "h14_monster5.mp3", "l3u2_man_nose1.mp3"},
    {"res/PublicImage/h24_kuang02.png", {448, 700}, {434, 700}, "", ""},
    {"res/PublicImage/h24_kuang02.png", {448, 700}, {434, 700}, "h14_monster4.mp3", "l3u2_man_ears1.mp3"},
};

// The head clips by placed tag 115-118.
inline constexpr const char* kHeadClips[] = {"l3u2_man_head3.mp3", "l3u2_man_head4.mp3", "l3u2_man_head1.mp3",
                                             "l3u2_man_head2.mp3"};

}  // namespace game::qelMonster
