/*
 * Turns a word into the numbers and records its pieces are built from. spelledLetters splits the
 * word and tests every character through backString, whose number also picks the frames and the
 * voice. readChips takes the layout that fits the word's length, tests its pieces and copies them
 * into ChipRecords in the file's order. Both answer with an empty vector when the word cannot be
 * played, so test for that before indexing.
 */
#include "Game/templateGame/potatoSpell/PotatoChips.h"

#include "Game/templateGame/potatoSpell/PotatoSpellFiles.h"

namespace game::potatoSpell {
namespace {

constexpr int kHyphen = 27, kBigT = 28, kBigS = 29;
constexpr int kLongestLayout = 9;  // twelve characters or more

Vec2 pointOf(const Value& chip, const char* x, const char* y) {
    return {chip[x].toFloat(), chip[y].toFloat()};
}

}  // namespace

int backString(std::string_view letter) {
    if (letter.size() != 1) return 0;
    const char c = letter.front();
    if (c >= 'a' && c <= 'z') return c - 'a' + 1;
    return c == '-' ? kHyphen : c == 'T' ? kBigT : c == 'S' ? kBigS : 0;
}

int voiceNumber(int letter) {
    // "T" (28) becomes 20 and "S" (29) becomes 19, the numbers of their small letters; all other
    // numbers pass through, the hyphen's 27 included.
    return letter == kBigT ? backString("t") : letter == kBigS ? backString("s") : letter;
}

std::string letterFrame(int letter) {
    // "T" gives h56big20.png, while "S" keeps its own number and gives h56small29.png.
    return letter == kBigT ? fmt::format(kBigLetter, voiceNumber(letter)) : fmt::format(kSmallLetter, letter);
}

std::string hintFrame(int letter) {
    return letter == kBigT ? fmt::format(kBigHint, voiceNumber(letter)) : fmt::format(kSmallHint, letter);
}

int lettersToPlace(int level, int pieces) {
    if (level <= 4) return 1;
    // Half of the pieces, rounded down, so 7 pieces give 3; a word of 3 would give 1 and is raised
    // to 2.
    if (level <= 8) return pieces == 3 ? 2 : pieces / 2;
    return pieces;
}

int layoutIndex(int characters) {
    // 3 characters give index 0, 12 give 9 and 15 still give 9. Fewer than 3 would give a negative
    // index, so the word has to pass spelledLetters first.
    return std::min(characters - kLeastLetters, kLongestLayout);
}

std::vector<std::string> spelledLetters(const std::string& word) {
    if (word == "TV" || word == "DVDplayer" || std::ssize(word) < kLeastLetters) return {};
    std::vector<std::string> letters;
    for (char c : word) {
        letters.emplace_back(1, c);
        // One character without a number refuses the whole word: a space does, and so does any
        // capital but "T" and "S".
        if (!backString(letters.back())) return {};
    }
    return letters;
}

namespace {

// A piece is cut from its picture into a shape, both named, at places and sizes above 0; its other fields
// are numbers.
bool isWholeChip(const Value& chip) {
    constexpr const char* kAbove0[] = {"chip_x",          "chip_y",         "chip_scalex", "chip_scaley",
                                       "chipOne_x",       "chipOne_y",      "chipTwo_x",   "chipTwo_y",
                                       "chipTwo_scalex",  "chipTwo_scaley", "chipThree_x", "chipThree_y",
                                       "chipThree_scalex"};
    const bool texts = std::ranges::all_of(
        chip, [](const Value& field) { return !field.isArray() && !field.isDictionary(); });
    const std::string& shape = chip["chipTwo_name"].text();
    return texts && frameCache().contains(chip["chip_name"].text()) &&
           std::ranges::any_of(shape, [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }) &&
           std::ranges::all_of(kAbove0, [&](const char* key) { return chip[key].toFloat() > 0; });
}

}  // namespace

std::vector<ChipRecord> readChips(const Value& objectFile, std::string_view name, int characters) {
    const Value& chips = objectFile["juese"].at(layoutIndex(characters))["chip"];
    // Long words share the last layout, so its length is compared too: a word of 13 characters
    // reads entry 9 and is refused unless that entry holds 13 pieces.
    if (chips.size() != characters || !std::ranges::all_of(chips, isWholeChip)) {
        debugLog("{} has {} pieces, not all whole, for a word of {} letters", name, chips.size(), characters);
        return {};
    }
    std::vector<ChipRecord> records;
    for (const Value& chip : chips) {
        records.push_back({
            .jiug = chip["jiug"].toInt(),
            .chip_name = chip["chip_name"].text(),
            .chip = pointOf(chip, "chip_x", "chip_y"),
            .chipScale = pointOf(chip, "chip_scalex", "chip_scaley"),
            .chip_z = chip["chip_z"].toInt(),
            .chipOne = pointOf(chip, "chipOne_x", "chipOne_y"),
            .chipTwo_name = chip["chipTwo_name"].text(),
            .chipTwo = pointOf(chip, "chipTwo_x", "chipTwo_y"),
            .chipTwoScale = pointOf(chip, "chipTwo_scalex", "chipTwo_scaley"),
            .chipTwo_rotation = chip["chipTwo_rotation"].toFloat(),
            .chipTwo_fix = chip["chipTwo_fix"].toInt() != 0,
            .chipThree = pointOf(chip, "chipThree_x", "chipThree_y"),
            .chipThree_scalex = chip["chipThree_scalex"].toFloat(),
        });
    }
    return records;
}

}  // namespace game::potatoSpell
