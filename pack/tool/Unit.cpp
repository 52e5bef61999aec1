/*
 * Expands the short description of a unit into a full manifest with a folder, a dictionary, two
 * sheets and sounds. manifestOfUnit checks the unit, then UnitFiles gathers the frames, clips and
 * dictionary entry of each word in turn. An entry refers to its files by name, so each name is
 * written to the entry and to its section together. The unit's own extra frames are appended after
 * the generated ones.
 */
#include "Unit.h"

#include <fmt/format.h>

#include "PropertyList.h"

namespace pack {
namespace {

// `layout` with one more key.
Item with(const char* layout, const std::string& key, Item value, const Item& origin) {
    Item item = Item::parse(layout, origin);
    // A value built in code has no position of its own, so it takes that of the origin.
    if (value.where.empty()) value.where = origin.where;
    item.set(key, std::move(value));
    return item;
}

struct UnitFiles {
    std::string prefix;  // keeps frame names unique within a level
    int number;
    Item dictionary, wordSheet, sentenceSheet, sounds;

    void add(const Item& word);
};

void UnitFiles::add(const Item& word) {
    word.allowOnly({"emoji", "picture", "written", "spoken", "sentence", "entry"});
    const Item picture = word["picture"] ? word["picture"] : with("{}", "emoji", word.need("emoji"), word);
    // Each text falls back on the one before: the key is what is written, and what is written is
    // what is spoken. A word "cat" with neither setting shows "cat" and says "cat." and "cat!".
    const Item written = scalar(word["written"].textOr(word.key));
    const std::string spoken = word["spoken"].textOr(written.text());
    const Item& sentence = word.need("sentence");

    Item entry = mapOf({{"word_board_img", scalar(prefix + "board.png")},
                        {"oneLabel", sentence},
                        {"match_unit", scalar(number)}});
    const auto file = [&](Item& section, const std::string& key, const std::string& usualName, Item content) {
        // The word's "entry" may rename a file; the dictionary and the section then both use the
        // new name.
        const std::string name = word["entry"][key].textOr(usualName);
        entry.set(key, scalar(name));
        section.set(name, std::move(content));
    };
    // For level 1, unit 2 and the word "cat" this is "l1u2_cat", and the main picture is
    // "l1u2_cat.png".
    const std::string stem = prefix + word.key;
    const Item pictured = with("{size: 300}", "parts", listOf({picture}), word);
    file(wordSheet, "img", stem + ".png", pictured);
    file(wordSheet, "shadow", stem + "_shadow.png",
         with("{size: 300, solid: night 70%}", "parts", listOf({picture}), word));
    // These four keys share one picture of the written word, unless "entry" names another file for
    // one of them.
    for (const char* key : {"word_img", "twoLabel", "threeLabel", "fourLabel"}) {
        file(wordSheet, key, stem + "_word.png",
             with("{size: [460, 130], font: 110}", "text", written, word));
    }
    file(sentenceSheet, "s_img", stem + "_sentence.png",
         with("{size: [760, 110], font: 72}", "text", sentence, word));
    file(sentenceSheet, "pic_img", stem + "_scene.png", pictured);
    file(sounds, "audio1", "audio/" + stem + "_1.mp3",
         with("{seconds: 1}", "say", scalar(spoken + "."), word));
    file(sounds, "audio2", "audio/" + stem + "_2.mp3",
         with("{seconds: 1, voice: child}", "say", scalar(spoken + "!"), word));
    file(sounds, "audio3", "audio/" + stem + "_3.mp3", with("{seconds: 3}", "say", sentence, word));
    // Carries over the keys that `file` never asks for. Those it did use are set again to the
    // value they already have.
    for (const Item& extra : word["entry"].entries()) entry.set(extra.key, extra);
    dictionary.set(word.key, entry);
}

void append(Item& sheet, const Item& frames) {
    // Adds to the children directly rather than by key, so a frame named like a generated one does
    // not replace it here. The two items must be different, as a vector cannot insert a range of
    // itself.
    sheet.children.insert(sheet.children.end(), frames.entries().begin(), frames.entries().end());
}

}  // namespace

Item manifestOfUnit(const Item& unit) {
    unit.allowOnly({"level", "number", "words", "wordSheet", "sentenceSheet"});
    const int level = unit.need("level").number(), number = unit.need("number").number();
    const auto& words = unit.need("words").entries();
    if (words.size() != 6 && words.size() != 8) unit["words"].fail("a unit has 6 or 8 words");

    UnitFiles files{fmt::format("l{}u{}_", level, number), number};
    // These sections are built in code, so they are given the unit's position.
    files.wordSheet.where = files.sentenceSheet.where = files.dictionary.where = unit.where;
    // Every word's entry names this frame as its "word_board_img", built from the same prefix, so
    // the two names must change together.
    files.wordSheet.set(files.prefix + "board.png", Item::parse("{like: word-board}", unit));
    for (const Item& word : words) files.add(word);
    append(files.wordSheet, unit["wordSheet"]);
    append(files.sentenceSheet, unit["sentenceSheet"]);

    // Level 1, unit 2 gives the folder "res/pub_element/L1U2" and the dictionary
    // "images/l1_unit2Info.plist".
    return mapOf(
        {{"folder", scalar(fmt::format("res/pub_element/L{}U{}", level, number))},
         {"data", mapOf({{fmt::format("images/l{}_unit{}Info.plist", level, number), files.dictionary}})},
         {"sheets",
          mapOf({{fmt::format("images/pub_l{}_unit{}.plist", level, number), files.wordSheet},
                 {fmt::format("images/Sentence_L{}U{}.plist", level, number), files.sentenceSheet}})},
         {"sounds", files.sounds}});
}

}  // namespace pack
