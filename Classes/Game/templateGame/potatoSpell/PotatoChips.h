// The rules of the spelling game that need no screen: which word can be spelled, the numbers of its letters,
// how many of them the child puts back, and the layout of its pieces in the object file.
#pragma once

#include "Prelude.h"

namespace game::potatoSpell {

constexpr int kWordsPlayed = 6;  // only the first words of a unit
constexpr int kLeastLetters = 3;

// "a" to "z" are 1-26, "-" 27, "T" 28, "S" 29; anything else 0.
int backString(std::string_view letter);
// The letter voice says "t" for "T" and "s" for "S".
int voiceNumber(int letter);
// The letter's picture is small but for "T", which has a big "t"; so is its hint.
std::string letterFrame(int letter);
std::string hintFrame(int letter);

// By level and word length.
int lettersToPlace(int level, int pieces);

// Where one piece of a word goes, and how it looks on the way.
struct ChipRecord {
    int jiug = 0;
    std::string chip_name;  // a slice of the whole potato
    Vec2 chip;              // in the whole potato, from the centre
    Vec2 chipScale;
    int chip_z = 0;
    Vec2 chipOne;              // spread out, from the centre
    std::string chipTwo_name;  // the letter piece, also its physics shape
    Vec2 chipTwo;              // its letter and its hole, from the centre
    Vec2 chipTwoScale;
    float chipTwo_rotation = 0;
    bool chipTwo_fix = false;  // flipped
    Vec2 chipThree;            // on the floor, from the bottom centre
    float chipThree_scalex = 0;
};

// The "juese" entry for a word of so many characters.
int layoutIndex(int characters);
// The word's letters, one text each; empty if the word cannot be spelled: too short, "TV" and "DVDplayer",
// or a character that has no picture.
std::vector<std::string> spelledLetters(const std::string& word);
// The layout of the pieces, one per letter; empty, and logged by the file's name, if the object file has none
// of that length or one of its pieces is not whole.
std::vector<ChipRecord> readChips(const Value& objectFile, std::string_view name, int characters);

}  // namespace game::potatoSpell
