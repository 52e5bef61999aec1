/*
 * Sets up and closes a park game for the classes built on it. init picks a unit, loads its words
 * and fills remaining_, from which drawTarget takes a word per question. The speaker helpers find
 * the button by its tag, so in a game without one they do nothing or answer false. There are two
 * ways out, backStudyLayer to the wheel and gameCompleted to the stars, and each guards itself
 * against a second call.
 */
#include "Game/park/parkGameBaseLayer.h"

#include "Game/park/ParkGameGameRewardLayer.h"
#include "app/Catalogue.h"
#include "app/GameApplication.h"
#include "bridge/VXInterface.h"

namespace game {
namespace {

constexpr int kSpeakerBackTag = 998;
constexpr int kSpeakerPulseTag = 77;
constexpr Vec2 kSpeakerPoint{100, 1136};
constexpr Vec2 kBubblePoint{450, 1266};

}  // namespace

bool parkGameBaseLayer::init() {
    if (!Layer::init()) return false;
    // The order matters: loadWords needs the level and unit chosen here, and randCurrentSelectArr
    // copies the words it loads.
    chooseUnit();
    loadWords(level, unit);
    randCurrentSelectArr();
    assets_.sheet("res/PublicImage/pub_pics1.plist");
    assets_.sound("res/storybook/s_clickBtn.mp3");
    ParkGameGameRewardLayer::readAhead(assets_);
    backMenu = addBackButton(kBackMenuTag, [this] { backStudyLayer(); });
    logo = nullptr;
    setBackKeyEnabled(true);
    return true;
}

// The units whose words are present, level then unit ("23" is level 2, unit 3); the wheel lists them, and
// the list always holds "11".
void parkGameBaseLayer::chooseUnit() {
    auto& units = app().templateResUnits;
    // A reference, so the shuffle reorders the application's own list.
    PersonalApi::randomlySort(units);
    rng::seedFromClockMilliseconds();
    const int pick = rng::drawBelow(int(units.size()));
    debugLog("allRes========{}", units.size());
    debugLog("curRandElement========{}", pick);
    // The unit has one digit: "112" would be level 11, unit 2.
    const int code = units.empty() ? 11 : std::atoi(units[pick].c_str());
    level = code / 10;
    unit = code % 10;
}

void parkGameBaseLayer::randCurrentSelectArr() {
    // Does nothing in the middle of a pass. With six words the seventh question starts a new pass,
    // and its target may be the word just asked.
    if (remaining_.empty()) remaining_ = words();
}

std::string parkGameBaseLayer::drawTarget() {
    // An empty result means that no word was left, so randCurrentSelectArr has to be called first.
    if (remaining_.empty()) return {};
    rng::seedFromClock();
    const auto chosen = remaining_.begin() + rng::drawBelow(int(remaining_.size()));
    std::string target = std::move(*chosen);
    remaining_.erase(chosen);
    return target;
}

std::vector<std::string> parkGameBaseLayer::wrongWords(Word target, int count) const {
    std::vector<std::string> others;
    // Taken from the whole unit, not from remaining_, so words already asked can come back as
    // wrong choices.
    std::ranges::copy_if(words(), std::back_inserter(others), [&](Word word) { return word != target; });
    std::vector<std::string> drawn;
    // The numbers are used as counting from 1, hence the minus 1.
    for (int number : PersonalApi::getNumbersArr(int(others.size()), count))
        drawn.push_back(others[number - 1]);
    return drawn;
}

void parkGameBaseLayer::addSpeakerButton() {
    const Vec2 at = oldGetFitPosition(kSpeakerPoint, Pin::Auto);
    add(Sprite::fromFrame("h12_niou0001.png"), {.at = at, .z = 9, .tag = kSpeakerBackTag});
    add(Sprite::fromFrame("h12_niou0002.png"), {.at = at, .z = 10, .tag = kSpeakerTag});
}

bool parkGameBaseLayer::isOnSpeaker(Vec2 point) const {
    const Node* speaker = child(kSpeakerTag);
    return speaker && speaker->bounds().contains(point);
}

bool parkGameBaseLayer::isSpeakerPulsing() const {
    const Node* speaker = child(kSpeakerTag);
    return speaker && speaker->hasAction(kSpeakerPulseTag);
}

void parkGameBaseLayer::pulseSpeaker(float scale, float growSeconds, float shrinkSeconds) {
    Node* speaker = child(kSpeakerTag);
    if (!speaker) return;
    // A running pulse is dropped, not stacked, and the new one ends at the absolute scale 1, so
    // quick taps do not leave the speaker enlarged.
    speaker->stopAction(kSpeakerPulseTag);
    speaker->run(sequence(scaleTo(growSeconds, scale), scaleTo(shrinkSeconds, 1)), kSpeakerPulseTag);
}

audio::EffectId parkGameBaseLayer::promptTarget(Word target) {
    if (promptSpeaks()) return audio::playEffect(clipOf(target));
    showTipBubble(target, oldGetFitPosition(kBubblePoint, Pin::Auto));
    return 0;
}

bool parkGameBaseLayer::isLongGame() {
    // Long unless 0 is stored, as a missing value counts as 1.
    return userDefaults::integer("nanducishu", 1) != 0;
}

bool parkGameBaseLayer::promptSpeaks() {
    return userDefaults::integer("nandutishi", 1) != 0;
}

void parkGameBaseLayer::backStudyLayer() {
    // The button's enabled state is the lock, also for the back key, which comes through here too.
    if (!backMenu || !backMenu->isEnabled()) return debugLog("游戏不允许点返回");
    backMenu->setEnabled(false);
    audio::playEffect("res/storybook/s_clickBtn.mp3");
    audio::stopMusic();
    openWheel();
}

void parkGameBaseLayer::openWheel() {
    if (const Ref<Scene> wheel = catalogue().park.on(host().isPadDevice())()) {
        director().runScene(wheel);
    } else {
        debugLog("the park has no wheel to go back to");
    }
}

int parkGameBaseLayer::starsFor(int score, int total) {
    // In single precision throughout: 7 of 10 is exactly 70.
    const float x = total > 0 ? float(score) / float(total) * 100.0f : 0.0f;
    // 9 of 10 gives three stars, 5 of 6 (83.3) two, 4 of 6 (66.7) one. A total of 0 counts as 0
    // percent and still gives one star.
    const int stars = x > 89.0f ? 3 : x >= 70.0f ? 2 : 1;
    debugLog("答对{:f}  总题目{:f}  得分{:f}  星数{}", float(score), float(total), x, stars);
    return stars;
}

void parkGameBaseLayer::gameCompleted() {
    completeOnce([this] {
        GameRewardLayer::layOverRunningScene(ParkGameGameRewardLayer::create(starsFor(score, progressTotal)));
    });
}

}  // namespace game
