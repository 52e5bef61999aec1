/*
 * Gives a game its vocabulary and the means to show and say it. `loadWords` keeps just the entries
 * that can be shown and spoken, and the boards, bubbles and clips are all looked up in that
 * filtered dictionary. Boards and bubbles remove themselves after a fixed time, so nobody has to
 * track them. The end goes through `completeOnce`, which holds it back until the layer is on the
 * stage and lets it run a single time.
 */
#include "course/WordGameLayer.h"

#include "course/GameRewardLayer.h"

namespace game {
namespace {

constexpr float kWordSeconds = 1.5f;

struct LogoPlace {
    Vec2 main, second;
};
// Each entry is one place in both designs; `addTivokLogo` takes its index, from 0 to 8.
constexpr LogoPlace kLogoPlaces[] = {
    {{1024, 1470}, {960, 1200}}, {{338, 140}, {260, 140}},    {{1024, 140}, {960, 140}},
    {{1720, 280}, {1630, 280}},  {{1780, 90}, {1700, 90}},    {{400, 1455}, {320, 1200}},
    {{1720, 110}, {1630, 100}},  {{1530, 1300}, {1100, 900}}, {{1780, 130}, {1700, 130}},
};

// The designs are told apart by height alone, so the design size has to be set before anything is
// placed.
bool isMainDesign() {
    return windowSize().height == kMainDesign.height;
}

}  // namespace

Ref<Sprite> showOnBoard(Node& parent, Ref<Sprite> board, Ref<Sprite> picture, const Placement& placement,
                        float seconds) {
    // The picture is the board's child, so removing the board takes both away. The returned board
    // is therefore of use only until `seconds` have passed.
    board->add(picture, {.at = board->middle()});
    board->run(sequence(wait(seconds), removeSelf()));
    return parent.add(board, placement);
}

void WordGameLayer::loadWords(int level, int unit) {
    wordFolder_ = PersonalApi::unitPath(level, unit, "");
    // Level 2, unit 3 gives "images/l2_unit3Info.plist" inside the unit's folder.
    dictionaryFile_ = fmt::format("{}images/l{}_unit{}Info.plist", wordFolder_, level, unit);
    const Value dictionary = Value::load(dictionaryFile_);
    // The sheet has to be loaded before the words are checked: `isUsableWord` looks for their
    // frames in the cache, and would otherwise turn down words whose frames come from this sheet.
    assets_.sheet(fmt::format("{}images/pub_l{}_unit{}.plist", wordFolder_, level, unit));
    // Starting from an empty dictionary, a second call replaces the earlier words and doesn't add
    // to them.
    wordDictionary_ = Value::dictionary();
    for (Word word : dictionary.keys()) {
        if (isUsableWord(word, dictionary[word], wordFolder_, dictionaryFile_))
            wordDictionary_.set(word, dictionary[word]);
    }
    // Goes through the filtered words, so no clip is loaded for one that was left out.
    for (Word word : words()) {
        assets_.sound(clipOf(word, "audio1"));
        assets_.sound(clipOf(word, "audio2"));
    }
}

bool WordGameLayer::isUsableWord(Word word, const Value& entry, const std::string& folder,
                                 const std::string& dictionary) {
    const auto isFrame = [&](const char* key) { return frameCache().contains(entry[key].text()); };
    // Names the first thing lacking, in this order: a word without "word_img" and without "audio1"
    // is logged for "word_img" alone. The second clip isn't required.
    const char* lacking = !isFrame("img")                                   ? "img"
                          : !isFrame("word_img")                            ? "word_img"
                          : !isFrame("word_board_img")                      ? "word_board_img"
                          : !files::exists(folder + entry["audio1"].text()) ? "audio1"
                                                                            : nullptr;
    if (lacking)
        debugLog("{}: the word \"{}\" has no usable \"{}\"; it is left out", dictionary, word, lacking);
    return !lacking;
}

bool WordGameLayer::hasWords(int least) const {
    if (std::ssize(words()) >= least) return true;
    debugLog("{}: the game needs {} words, and the unit has {}", dictionaryFile_, least, words().size());
    return false;
}

Vec2 WordGameLayer::inEitherDesign(Vec2 main, Vec2 second, Pin pin) {
    // The two designs use different fitting functions, so a point has to be passed in the slot of
    // the design it was measured in.
    return isMainDesign() ? oldGetFitPosition(main, pin) : getFitPosition(second, pin);
}

void WordGameLayer::showWord(Word word, Vec2 position, float scale, bool secondAudio) {
    showWordBoard(word, position, scale, secondAudio);
}

void WordGameLayer::showWordInWindow(Word word, Vec2 position, float scale, bool secondAudio) {
    // The shift is worked out once the board has its place and scale. An unknown word gives null,
    // and nothing is moved.
    if (const auto board = showWordBoard(word, position, scale, secondAudio))
        board->setPosition(board->position() + intoWindowBothWays(*board));
}

Ref<Sprite> WordGameLayer::showWordBoard(Word word, Vec2 position, float scale, bool secondAudio) {
    // At 9000 the board covers the game but stays under the buttons at `kButtonZ`, 9900.
    const auto board = showBoard(word, "word_img", {.at = position, .z = 9000, .scale = scale}, secondAudio);
    if (board && secondAudio) debugLog("==========={}", clipOf(word, "audio2"));
    return board;
}

Ref<Sprite> WordGameLayer::showBoard(Word word, std::string_view pictureKey, const Placement& placement,
                                     bool secondAudio) {
    // Checked first, because an unknown word has empty frame names, from which no board could be
    // made.
    if (!wordDictionary_.contains(word)) {
        reportMissing("the word " + word);
        return nullptr;
    }
    const auto board = showOnBoard(*this, Sprite::fromFrame(getWordBoardImgBy(word)),
                                   Sprite::fromFrame(entry(word, pictureKey)), placement, kWordSeconds);
    audio::playEffect(clipOf(word, secondAudio ? "audio2" : "audio1"));
    return board;
}

void WordGameLayer::showTipBubble(Word word, Vec2 position, int z) {
    if (!wordDictionary_.contains(word)) return reportMissing("the word " + word);
    const auto bubble = add(Sprite::fromFrame("pub_Bubble.png"), {.at = position, .z = z});
    // The place is measured within the bubble, so the picture moves and disappears with it.
    bubble->add(Sprite::fromFrame(getObjImgBy(word)), {.at = {261, 164}, .scale = 0.8f});
    bubble->run(sequence(wait(kWordSeconds), removeSelf()));
    audio::playEffect(clipOf(word));
}

void WordGameLayer::addTivokLogo(Node& parent, int index, int z, bool white) {
    // The old logo goes before the index is checked, so an index outside the table, such as -1,
    // just removes it. The member is emptied too, and no longer refers to a removed sprite.
    if (logo) std::exchange(logo, nullptr)->removeFromParent();
    if (index < 0 || index >= std::ssize(kLogoPlaces)) return;
    const auto& [main, second] = kLogoPlaces[index];
    logo = parent.add(
        Sprite::fromFile(white ? "res/PublicImage/logo_white.png" : "res/PublicImage/logo_brown.png"),
        {.at = inEitherDesign(main, second, Pin::Auto), .z = z, .scale = isMainDesign() ? 0.75f : 0.68f});
}

void WordGameLayer::scorePlus(int amount) {
    debugLog("getScore == {}===========_score ====== {}", score, amount);
    score += amount;
    debugLog("getScore+后 === {}", score);
}

Ref<Menu> WordGameLayer::addBackButton(int tag, std::function<void()> pressed) {
    const auto back = MenuItem::fromFiles("res/PublicImage/pub_back_1.png", "res/PublicImage/pub_back_2.png",
                                          std::move(pressed));
    return add(Menu::of(back),
               {.at = inEitherDesign({110, 1455}, {80, 1200}, Pin::TopLeft), .z = kButtonZ, .tag = tag});
}

void WordGameLayer::readRewardAhead() {
    GameRewardLayer::readAhead(assets_);
}

void WordGameLayer::completeOnce(std::function<void()> end) {
    // Before the layer has entered, the request is put on a timer with no delay and made again
    // from there. `completed_` isn't set yet, so `isCompleted` stays false while the end waits.
    if (!isEntered()) return startTimerOnce("gameCompleted", 0, [this, end] { completeOnce(end); });
    // The flag is set before `end` runs, so an `end` that asks for completion again can't start a
    // second one.
    if (!std::exchange(completed_, true)) end();
}

}  // namespace game
