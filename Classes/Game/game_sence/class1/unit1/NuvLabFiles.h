// The colour laboratory's files, named once for the game and its test.
#pragma once

#include "Game/publicClass/GameKit.h"

namespace game::nuvLab {

inline constexpr GameFiles kFiles{.folder = "nuv_lab/"};

// Each colour's tints of the liquid and the foam, and the place of its tick on the board.
inline constexpr const char* kColourInfo = "h17colorInfo.plist";
inline constexpr const char* kSheets[] = {"h17_labpics.plist", "h17_labpics2.plist"};
inline constexpr const char* kBackdrop = "h17_bg.png";
inline constexpr const char* kBeltTile = "h17_csd.png";
inline constexpr const char* kBoard = "h17_ban.png";
// The layers of liquid that the vinegar and the soda raise in the beaker.
inline constexpr const char* kVinegarLiquid = "h17_yeti_0003.png";
inline constexpr const char* kSodaLiquid = "h17_yeti_0001.png";

inline constexpr const char* kStove = "h17_luzi.png";
inline constexpr const char* kBaffle = "h17_dangban.png";
inline constexpr const char* kRack = "h17_jiazi.png";
inline std::string rackTubeFrame(int number) {
    return fmt::format("h17_sg_{:04}.png", number);
}
// A big beaker on the wall: its body, its front and its bubbles.
inline constexpr const char* kBigBeaker = "h17_ydsp_0002.png";
inline constexpr const char* kBigBeakerFront = "h17_ydsp_0001.png";
inline constexpr const char* kBubbleFrames = "h17_bubble_{:04}.png";
inline constexpr const char* kLabBeaker = "h17_zxp_0001.png";
inline constexpr const char* kBeakerOutline = "h17_zxp_0002.png";
inline constexpr const char* kTick = "h17_tick.png";
inline std::string slotFrame(int slot) {
    return fmt::format("h17_color_{:04}.png", slot);
}
// The frames of an item ("red", "yellow", "blue", "vinegar", "soda") or a layer ("yeti" the liquid, "pao"
// the foam): 0 an item standing, 3 a colour's drop in the beaker.
inline std::string labFrame(std::string_view item, int number) {
    return fmt::format("h17_{}_{:04}.png", item, number);
}
inline std::string labFrames(std::string_view item) {
    return fmt::format("h17_{}_{{:04}}.png", item);
}
inline constexpr const char* kMascot = "pubtivok_say1.png";
inline constexpr const char* kMascotTalk = "pubtivok_say{}.png";
inline constexpr const char* kSpeechBubble = "res/PublicImage/h24_kuang02a.png";
inline constexpr const char* kSparkle = "res/PublicImage/pub_par_xiao.plist";
inline std::string sentenceFrame(std::string_view colour) {
    return fmt::format("unit1_{}_juzi.png", colour);
}
// White and black are not the unit's words: the game has their board, words and clips.
inline constexpr const char* kWordBoard = "pub_Word_board1.png";
inline std::string ownWordFrame(std::string_view colour) {
    return fmt::format("pub_unit1_{}_word.png", colour);
}
inline std::string ownWordClip(std::string_view colour) {
    return fmt::format("pub_unit5_{}_audio1.mp3", colour);
}

inline constexpr const char* kMusic = "h17_bg.mp3";
inline constexpr const char* kIntroduction = "h17_d1.mp3";
inline constexpr const char* kBelt = "h17_belt.mp3";
inline constexpr const char* kTip = "h17_tip.mp3";
inline constexpr const char* kClick = "h17_click.wav";
inline constexpr const char* kPlaced = "h17_ok.mp3";
inline constexpr const char* kInk = "h17_ink.mp3";
inline constexpr const char* kPour = "h17_pour.mp3";
inline constexpr const char* kPowder = "h17_powder.mp3";
inline constexpr const char* kPopOut = "h17_popout.mp3";
inline constexpr const char* kBoardIn = "h17_board.mp3";
inline constexpr const char* kRight = "h17_right.mp3";
inline constexpr const char* kBubbling = "h17_bubble.mp3";
// A rack tube's wiggle, 1 or 2.
inline std::string wiggleClip(auto which) {
    return fmt::format("h17_move{}.mp3", which);
}
// The mascot names the round's colour.
inline std::string colourSentence(std::string_view colour) {
    return fmt::format("h17_d_juzi_{}.mp3", colour);
}

}  // namespace game::nuvLab
