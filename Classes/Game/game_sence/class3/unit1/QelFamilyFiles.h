// The family photo's files, named once for the game and its test.
#pragma once

#include "Game/publicClass/GameKit.h"

namespace game::qelFamily {

inline constexpr GameFiles kFiles{.folder = "qel_famliy/", .pictures = "image/"};
// The OK button's sound lives in a folder of its own.
inline constexpr GameFiles kButtonFiles{.folder = "h45family/"};

// A picture by its name below the unit's game folder, for the camera and the guider, which find it there.
inline std::string unitPicture(std::string_view name) {
    return fmt::format("{}{}{}", kFiles.folder, kFiles.pictures, name);
}
// An animation pack: the animation's name with ".xml", among the pictures.
inline std::string packFile(std::string_view animation) {
    return kFiles.picture(fmt::format("{}.xml", animation));
}

// ---- Pictures and frames ----

inline constexpr const char* kFloorSheet = "quanjiafu_diban.plist";
inline constexpr const char* kFloor = "quanjiafu_diban.png";
// Sheets loaded as a ".plist" with its ".png".
inline constexpr const char* kSheets[] = {"uiThings", "dialogWords", "uiWord"};
inline constexpr const char* kWalls[] = {"quanjiafu_qiang1.png", "quanjiafu_qiang2.png",
                                         "quanjiafu_qiang3.png", "quanjiafu_qiang4.png"};
// The wall that comes with a sound of its own.
inline constexpr const char* kPyramidWall = kWalls[1];
inline constexpr const char* kStool = "quanjiafu_dengzi1.png";
inline constexpr const char* kRope = "quanjiafu_shengzi.png";
inline constexpr const char* kLens = "quanjiafu_jingtou2.png";
inline constexpr const char* kLensGlass = "quanjiafu_jingtou.png";
inline constexpr const char* kPhotoFrame = "quanjiafu_xiaoxiangkuang.png";
inline constexpr const char* kTick = "quanjiafu_tubiao2.png";
inline constexpr const char* kCross = "quanjiafu_tubiao3.png";
// The mark of an empty place in the photo.
inline constexpr const char* kEmptyPlace = "quanjiafu_tubiao4.png";
inline constexpr const char* kBigBox = "boxBig.png";
inline constexpr const char* kSmallBox = "boxSmall.png";
inline constexpr const char* kOkUp = "anniuUp.png";
inline constexpr const char* kOkDown = "anniuDown.png";
// The guides' pointer.
inline constexpr const char* kPointer = "tip.png";
inline constexpr const char* kAnotherPicture = "another-picture.png";
inline constexpr const char* kWhoIsMissing = "missing.png";
// The bubbles that show a member's picture, and the public frame they stand in.
inline constexpr const char* kFramedBubbles[] = {"grandma.png", "brother.png", "father.png",
                                                 "grandpa.png", "mother.png",  "sister.png"};
inline constexpr const char* kBubbleFrame = "res/PublicImage/h24_kuang02.png";
inline constexpr const char* kFlowers = "flower1.plist";

// ---- Animations ----

inline constexpr const char* kFlash = "shanguang";
// Packs loaded once for the whole game, besides the narrator's.
inline constexpr const char* kGamePacks[] = {"shanguang", "quanjiafu_daoshu", "anniu", "xiaoxiangji"};

// ---- Clips ----

inline constexpr const char* kMusic = "h45backgroud.mp3";
// The narrator's lines: the opening one, another picture, who is missing.
inline constexpr const char* kLook = "h45_bubu_juzi_look.mp3";
inline constexpr const char* kAnother = "h45_bubu_juzi_let.mp3";
inline constexpr const char* kWho = "h45_bubu_juzi_who.mp3";
// What he says after them, and when the OK button comes up.
inline constexpr const char* kPullHint = "l3u1_bubu_background.mp3";
inline constexpr const char* kDragHint = "l3u1_bubu_drag.mp3";
inline constexpr const char* kButtonHint = "l3u1_bubu_button.mp3";
inline constexpr const char* kPraises[] = {"l3u1_bubu_goodjob.mp3", "l3u1_bubu_welldone.mp3"};
inline constexpr const char* kWalk = "h45bubu.mp3";
inline constexpr const char* kPyramid = "h4jinzitabeijing.mp3";
inline constexpr const char* kHop = "h45tiaoruhuamian.mp3";
inline constexpr const char* kRoll = "enter.mp3";
inline constexpr const char* kFlashSound = "h45paizhaoxiaoguo.mp3";
inline constexpr const char* kPhotoOut = "h45photoout.mp3";
inline constexpr const char* kPhotoUp = "h45photo.mp3";
inline constexpr const char* kRopePull = "h45lahuan.mp3";
// A member lands on a place.
inline constexpr const char* kSnap = "h45xizhu.mp3";
inline constexpr const char* kOk = "h45ok.mp3";
inline constexpr const char* kRight = "h45right.mp3";
inline constexpr const char* kWrong = "h45wrong.mp3";
inline constexpr const char* kLaugh = "h45laugh.mp3";

}  // namespace game::qelFamily
