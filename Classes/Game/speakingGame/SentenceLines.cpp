/*
 * Holds the sentences that the screens show for particular words and picks the one for a word,
 * level and unit. showSet asks for a text each time it fills a screen and passes the word's own
 * label along as the fallback. The choice runs from one exception of the unscored game, through
 * the table in its order, to that fallback. It affects the display only, as the text sent to the
 * scorer is made from the word's label and not from here.
 */
#include "Game/speakingGame/SaySentenceLayer.h"

namespace game {
namespace {

// One row of the table. A level of 0 alone makes the row count everywhere, and the unit is then
// not looked at; any other level needs both numbers to fit. The orange row, with 1 and 2, is used
// in level 1 unit 2 and passed over in level 1 unit 3.
struct Line {
    const char* word;
    int level, unit;  // 0: in every unit
    const char* text;
};
// \r breaks a screen's label into its two lines; the blanks are as they are shown.
constexpr Line kLines[] = {
    {"watermelon", 0, 0, "I like watermelon \r ice cream. "},
    {"apple", 0, 0, "I like apple \r ice cream. "},
    {"peach", 0, 0, "I like peach \r ice cream. "},
    {"orange", 1, 2, "I like orange \r ice cream. "},
    {"pear", 0, 0, "I like pear \r ice cream. "},
    {"grapes", 0, 0, "I like grape \r ice cream. "},
    {"forehead", 0, 0, "Look at my \r forehead. "},
    {"banana", 0, 0, "Here are your \r bananas."},
    {"coconut", 0, 0, "Here are your \r coconuts."},
    {"lemon", 0, 0, "Here are your \r lemons."},
    {"lychee", 0, 0, "Here are your \r lychees."},
    {"mango", 0, 0, "Here are your \r mangoes."},
    {"pineapple", 0, 0, "Here are your \r pineapples."},
    {"motorbike", 0, 0, "I go home by \r motorbike."},
    {"eyebrows", 0, 0, "These are my \r eyebrows."},
    {"double-deckerbus", 0, 0, " The double-decker \r bus is broken. "},
    {"subway", 0, 0, "The subway is \r broken."},
    {"cake", 0, 0, "Can I have some \r cake? "},
    {"candy", 0, 0, "Can I have some \r candies? "},
    {"chips", 0, 0, "Can I have some \r chips? "},
    {"chocolate", 0, 0, "Can I have some \r chocolate? "},
    {"cookie", 0, 0, "Can I have some \r cookies? "},
    {"ball", 4, 2, "The ball is \r in the box."},
    {"blocks", 4, 2, "The blocks are \r in the box."},
    {"car", 4, 2, "The car is \r  in the box."},
    {"doll", 4, 2, "The doll is \r in the box."},
    {"robot", 4, 2, "The robot is \r in the box."},
    {"yo-yo", 4, 2, "The yo-yo is \r in the box."},
    {"bear", 0, 0, "There is a bear \r in the zoo."},
    {"elephant", 0, 0, "There is an elephant \r in the zoo."},
    {"giraffe", 0, 0, "There is a giraffe \r in the zoo."},
    {"monkey", 0, 0, "There is a monkey \r in the zoo. "},
    {"panda", 0, 0, "There is a panda \r in the zoo. "},
    {"zebra", 0, 0, "There is a zebra  \r in the zoo."},
    {"snake", 5, 2, "There is a snake \r in the zoo."},
    {"deer", 0, 0, "There is a deer \r in the zoo."},
    {"notebook", 0, 0, "I've got four \r notebooks."},
    {"eraser", 0, 0, "I've got two \r erasers."},
    {"pencil-case", 0, 0, "I've got three \r pencil-cases."},
    {"crayon", 0, 0, "I've got three \r crayons."},
    {"sandals", 0, 0, "He is wearing \r sandals."},
    {"icecream", 0, 0, "Can I have some \r ice cream? "},
    {"shirt", 5, 4, "He is wearing \r a shirt."},
    {"shoes", 5, 4, "He is wearing \r shoes."},
    {"shorts", 5, 4, "He is wearing \r shorts."},
    {"trousers", 5, 4, "He is wearing \r trousers."},
    {"T-shirt", 5, 4, "He is wearing \r a T-shirt."},
    {"skirt", 5, 4, "She is wearing \r a skirt."},
    {"dress", 5, 4, "She is wearing \r a dress."},
    {"glasses", 0, 0, "She is wearing \r glasses."},
    {"scarf", 0, 0, "She is wearing \r a scarf."},
    {"watch", 0, 0, "She is wearing \r a watch."},
    {"sunglasses", 0, 0, "She is wearing \r sunglasses."},
    {"cabbage", 0, 0, "I'd like the \r cabbage."},
    {"cauliflower", 0, 0, "I'd like the \r cauliflower."},
    {"cucumber", 0, 0, "I'd like the \r cucumber."},
    {"mushroom", 0, 0, "I'd like the \r mushroom."},
    {"bread", 0, 0, "Would you like \r some bread?"},
    {"burger", 0, 0, "Would you like \r some burgers?"},
    {"butter", 0, 0, "Would you like \r some butter?"},
    {"cheese", 0, 0, "Would you like \r some cheese?"},
    {"pizza", 0, 0, "Would you like \r some pizza?"},
    {"steak", 0, 0, "Would you like \r some steak?"},
    {"pasta", 0, 0, "Would you like \r some pasta?"},
    {"sandwich", 0, 0, "Would you like some \r sandwiches?"},
    {"woodpecker", 0, 0, "That's a \r woodpecker."},
    {"hear", 6, 4, "I can hear with \r my ears."},
    {"ears", 6, 4, "I can hear with \r my ears."},
    {"smell", 6, 4, "I can smell with \r my nose."},
    {"nose", 6, 4, "I can smell with \r my nose."},
    {"taste", 6, 4, "I can taste with \r my tongue."},
    {"tongue", 6, 4, "I can taste with \r my tongue."},
    {"see", 6, 4, "I can see with \r my eyes."},
    {"eyes", 6, 4, "I can see with \r my eyes."},
};

}  // namespace

// Keeps no state and depends on its arguments alone, so the same word can show different texts in
// different units.
std::string SaySentenceLayer::getNewLine(const std::string& word, const std::string& written, int level,
                                         int unit, bool scored) {
    // Has to come before the loop, because the table holds a row for this word that would win.
    // That row breaks the line after "double-decker", this text after "bus".
    if (!scored && word == "double-deckerbus") return " The double-decker bus \r is broken. ";
    // The first row that fits is returned. If a word ever gets both a row for one unit and a row
    // for all units, the one for the single unit must stand first or it is never reached.
    for (const Line& line : kLines) {
        // The word must match the key exactly, capitals and hyphens included: "T-shirt" does not
        // find the row of "shirt", and "grape" does not find "grapes".
        if (word == line.word && (line.level == 0 || (line.level == level && line.unit == unit)))
            return line.text;
    }
    // Words without a fitting row show their label unchanged, so it is split into two lines only
    // if it already holds a break.
    return written;
}

}  // namespace game
