// The spelling game's files, named once for the game and its test.
#pragma once

#include "Game/publicClass/GameKit.h"

namespace game::potatoSpell {

inline constexpr GameFiles kFiles{.shelf = Shelf::Template, .folder = "potatoSpell/"};

inline constexpr const char* kSheets[] = {"h56PubImages.plist", "h56pubTwo.plist"};
// An object set's file (its potato, paper, limbs and pieces) and its food pictures.
inline std::string objectFile(int set) {
    return fmt::format("h56object{}.plist", set);
}
inline std::string foodSheet(int set) {
    return fmt::format("h56foodImg{}.plist", set);
}
inline std::string foodTexture(int set) {
    return fmt::format("h56foodImg{}.png", set);
}
inline constexpr const char* kKnife = "pinzidaoju";
inline constexpr const char* kKnifeFile = "pinzidaoju.ExportJson";
// The pieces' physics shapes.
inline constexpr const char* kShapes = "h56boxBuilder.plist";
inline constexpr const char* kBackdrop = "h56_bg3.png";

inline constexpr const char* kWholePotato = "h56_potato.png";
// The picture holder on the paper, and the paper before and after the word.
inline constexpr const char* kFace = "h56_face.png";
inline constexpr const char* kPaper = "h56_paper.png";
inline constexpr const char* kPaperAfter = "h56_paper2.png";
inline constexpr const char* kHiddenHole = "h56_potato_grey.png";
inline constexpr const char* kOpenHole = "h56_potato4.png";
// The letter pieces, as the object files name them, and the hints in the holes.
inline constexpr const char* kAnyPiece = "h56_kuai*";
inline constexpr const char* kAnyHint = "h56_x*";
// The letters and hints by their numbers, small, and big for the "T".
inline constexpr const char* kSmallLetter = "h56small{}.png";
inline constexpr const char* kBigLetter = "h56big{}.png";
inline constexpr const char* kSmallHint = "h56_xsmall{}.png";
inline constexpr const char* kBigHint = "h56_xbig{}.png";

inline constexpr const char* kMusic = "h7_bgaudio.mp3";
// A letter's voice by its number.
inline std::string voiceClip(int number) {
    return fmt::format("h26_{}_w.mp3", number);
}
inline constexpr const char* kCut = "h56_cut.mp3";
inline constexpr const char* kDrop = "h56_drop.wav";
inline constexpr const char* kHide = "h56_hide.mp3";
inline constexpr const char* kWalk = "h56_in.mp3";
inline constexpr const char* kRight = "h56_right.mp3";
inline constexpr const char* kSeparate = "h56_seperate.mp3";
inline constexpr const char* kShowLetters = "h56_showletter.mp3";
inline constexpr const char* kWrong = "h56_wrong.mp3";
// A piece landing hard, and one landing softly on the floor.
inline constexpr const char* kHardBump = "h56_wrong1.wav";
inline constexpr const char* kSoftBump = "h56_wrong2.wav";

// The effects by their numbers.
enum class Effect { Cut, Drop, Hide, Walk, Right, Separate, ShowLetters, Wrong, HardBump, SoftBump };
inline constexpr const char* kEffects[] = {kCut,      kDrop,        kHide,  kWalk,     kRight,
                                           kSeparate, kShowLetters, kWrong, kHardBump, kSoftBump};
static_assert(std::size(kEffects) == int(Effect::SoftBump) + 1);

}  // namespace game::potatoSpell
