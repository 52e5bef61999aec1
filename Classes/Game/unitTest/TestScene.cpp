/*
 * Drives the whole test from the level's plan: kinds are taken in order, each kind gives a queue
 * of styles, and each style gets a fresh question layer. The layer reports an answer through
 * updateSortPlayTimes and a finished style through enterOtherKind, which moves on to the next
 * style, the next kind or the end. Kinds and styles with nothing to ask are passed over. The pool,
 * the match unit and the tallies live here, shared by the layers that come and go.
 */
#include "Game/unitTest/TestScene.h"

#include "Game/unitTest/PictureChoiceLayer.h"
#include "Game/unitTest/ReadAloudLayer.h"
#include "Game/unitTest/UnitTestFiles.h"
#include "Game/unitTest/WordSpellingLayer.h"
#include "app/GameApplication.h"
#include "bridge/VXInterface.h"

namespace game {

using namespace unitTest;

namespace {

struct KindLook {
    Ref<Layer> (*create)();
    Colour background;
    bool sentencesOnly;  // its pool in units 1 to 5 holds only the entries with a sentence
    int z = 0;
};

template <class T>
Ref<Layer> build() {
    return make<T>();
}

// By TestQuestionKind.
const KindLook kKinds[kQuestionKindCount] = {
    {build<WordHearingLayer>, {164, 218, 240}, false},
    {build<WordRecognitionLayer>, {72, 159, 195}, false},
    {build<WordSpellingLayer>, {225, 197, 139}, false},
    {build<SentenceListeningLayer>, {72, 159, 195}, true},
    {build<SentenceRecognitionLayer>, {72, 159, 195}, true},
    {build<ReadWordsLayer>, {184, 227, 198}, false, 1},
    {build<ReadSentenceLayer>, {184, 227, 198}, true},
};

constexpr const char* kProgressTimer = "progressTimerUpdate";
constexpr int kTicksAQuestion = 10;

// One of the five units whose words the review asks about.
std::optional<int> namedUnit(const Value& entry) {
    // A "match_unit" of 3 gives 3; a number outside 1 to 5 gives nothing, and matchUnitOf then
    // picks a fallback.
    const int matched = entry["match_unit"].toInt();
    if (matched >= 1 && matched < kReviewUnit) return matched;
    return std::nullopt;
}

Ref<Label> addCount(Node& parent, const std::string& text, float x) {
    return parent.add(Label::create(text, kFont, 50), {.at = fitSecond(x, 1206, Pin::Centre)});
}

}  // namespace

TestScene::~TestScene() {
    host().sbc_dealloc();
}

bool TestScene::init() {
    PersonalApi::resetDesignSize();
    if (!TempGameBaseLayer::init()) return false;
    host().sbc_initSBC();
    kFiles.sheet(assets_, kSheet);
    background_ = add(make<ColourLayer>(Colour{0, 0, 0, 255}, windowSize()), {.at = {0, 0}});
    addTivokLogo(*this, 4, 0, false);
    kFiles.preload(assets_, {kTakeComing, kYes, kNo, kSlideIn});
    // The order matters: the data gives the total that the progress label shows, and getGameStyle
    // tints the background and may already add the first question layer.
    getGameData();
    createTestGameProgress();
    getGameStyle();
    return true;
}

void TestScene::getGameData() {
    const Value table = Value::load(kFiles.picture(kTable));
    kindNames_ = table["GameKindsDic"];
    letters_ = table["GraphemeList"];
    levelPlan_ = table[fmt::format("level{}", level)];
    for (const Value& name : levelPlan_["gametype"]) kindsLeft_.push_back(name.text());
    total_ = levelPlan_["gamecount"].toInt();
    if (!isReview()) {
        assets_.sheet(PersonalApi::unitPath(level, unit, sentenceSheet(level, unit)));
        readMatchedDictionaries(dictionaryOf(unit));
        return;
    }
    collectReviewPool();
}

const Value& TestScene::dictionaryOf(int matched) {
    // A failed load is kept like any other and not tried again. The map never moves its values, so
    // a reference handed out here stays valid while further units are added, which
    // readMatchedDictionaries relies on as it loops.
    auto [entry, added] = dictionaries_.try_emplace(matched);
    if (added)
        entry->second = Value::load(PersonalApi::unitPath(level, matched, unitDictionary(level, matched)));
    return entry->second;
}

// The questions take their other cards from the dictionary of the unit that an entry names.
void TestScene::readMatchedDictionaries(const Value& words) {
    for (const Value& entry : words) dictionaryOf(matchUnitOf(entry));
}

// Only the entries with a sentence, so that no entry is asked twice in the whole review.
void TestScene::collectReviewPool() {
    reviewDictionary_ = Value::dictionary();
    for (int each = 1; each < kReviewUnit; ++each) {
        // Both sheets are loaded before the entries are sifted, because hasSentencePicture looks
        // for the picture in the frame cache.
        assets_.sheet(PersonalApi::unitPath(level, each, sentenceSheet(level, each)));
        assets_.sheet(PersonalApi::unitPath(level, each, wordSheet(level, each)));
        const std::string file = PersonalApi::unitPath(level, each, unitDictionary(level, each));
        const Value& words = dictionaryOf(each);
        for (int index = 0; index < words.size(); ++index) {
            const std::string& key = words.keys()[index];
            if (!words.at(index)["s_img"] ||
                !isUsableWord(key, words.at(index), PersonalApi::unitPath(level, each, ""), file) ||
                !hasSentencePicture(key, words.at(index), file))
                continue;
            reviewSource_.push_back(key);
            reviewDictionary_.set(key, words.at(index));
        }
    }
    // The review's pool is filled here once and shared by all its kinds, since startKind leaves it
    // alone; questionPool refills it from reviewSource_ when it runs out.
    pool_ = reviewSource_;
    PersonalApi::randomlySort(pool_);
}

void TestScene::createTestGameProgress() {
    const Vec2 bar = fitSecond(960, 1210);
    add(Sprite::fromFrame(kBarBack), {.at = bar});
    progress_ = add(make<Progress>(Sprite::fromFrame(kBarFill), Progress::Shape::Bar), {.at = bar});
    progress_->setMidpoint({0, 0});
    progress_->setBarChangeRate({1, 0});
    answeredLabel_ = addCount(*this, fmt::format("{}", answered_), 1646);
    addCount(*this, "/", 1681);
    addCount(*this, fmt::format("{}", total_), 1714);
}

void TestScene::getGameStyle() {
    // A name is taken off the list before it is tried, so a kind that cannot start is skipped for
    // good and the loop ends, at the latest with gameEnd.
    while (!kindsLeft_.empty()) {
        const std::string name = kindsLeft_.front();
        kindsLeft_.erase(kindsLeft_.begin());
        if (startKind(name)) return getCurSortPlayTimes();
    }
    gameEnd();
}

// Checks the kind's number and its styles before changing kind_, the background or the pool. The
// number indexes kKinds, so it has to lie from 0 to 6.
bool TestScene::startKind(const std::string& name) {
    const Value& number = kindNames_[name];
    if (!number || number.toInt() < 0 || number.toInt() >= kQuestionKindCount) {
        debugLog("the test has no kind of question named {}", name);
        return false;
    }
    styles_ = levelPlan_[name];
    styleQueue_.clear();
    // Styles are numbered from 1 without gaps, up to the size of the table. Counts of 2, 0 and 1
    // for style1 to style3 queue styles 1 and 3.
    for (int style = 1; style <= styles_.size(); ++style) {
        if (styles_[fmt::format("style{}", style)].toInt() >= 1) styleQueue_.push_back(style);
    }
    if (styleQueue_.empty()) {
        debugLog("the test asks no question of the kind {}", name);
        return false;
    }
    kind_ = TestQuestionKind(number.toInt());
    const KindLook& look = kKinds[int(kind_)];
    background_->setTint(look.background);
    if (!isReview()) {
        // Units 1 to 5 start each kind with a full pool again, so a word asked in one kind can
        // return in the next. The sifted list is kept as poolSource_ for refills.
        poolSource_ = words();
        if (look.sentencesOnly)
            std::erase_if(poolSource_, [&](Word word) {
                return !entryOf(word)["s_img"] || !hasSentencePicture(word, entryOf(word), dictionaryFile());
            });
        pool_ = poolSource_;
    }
    return true;
}

void TestScene::getCurSortPlayTimes() {
    // The count is set before the layer exists, as the layer decides by it whether to ask again.
    questionsLeft_ = styles_[fmt::format("style{}", styleQueue_.front())].toInt();
    enterGame();
}

void TestScene::enterGame() {
    // The test can already have ended during init, when no kind could start; onEnter still calls
    // here afterwards.
    if (ended_ || styleQueue_.empty()) return;
    style_ = styleQueue_.front();
    const KindLook& look = kKinds[int(kind_)];
    // Takes away the layer of the style before. It also removes the one that init added, when
    // onEnter calls here a second time, so that only one layer asks questions.
    removeChild(kQuestionLayerTag);
    if (const Ref<Layer> layer = look.create()) add(layer, {.z = look.z, .tag = kQuestionLayerTag});
}

void TestScene::enterOtherKind() {
    if (ended_ || styleQueue_.empty()) return;
    // The front style is the one just finished. With none left in the queue the next kind is
    // sought, otherwise the next style of this kind starts.
    styleQueue_.erase(styleQueue_.begin());
    styleQueue_.empty() ? getGameStyle() : getCurSortPlayTimes();
}

void TestScene::updateSortPlayTimes() {
    // The count falls at once, while the bar and the label catch up over the timer's next ten
    // ticks. The layer's exit therefore sees the new count whatever the bar shows.
    --questionsLeft_;
    startTimer(kProgressTimer, 0, [this] { progressTimerUpdate(); });
}

void TestScene::progressTimerUpdate() {
    // With 20 questions each tick adds 100 / 200, or 0.5 percent, which makes 5 percent for a
    // question. A total of 0 would divide by zero, so the bar then stays put.
    if (total_ > 0) progress_->setPercent(progress_->percent() + 100.0f / float(total_ * kTicksAQuestion));
    if (++ticks_ < kTicksAQuestion) return;
    stopTimer(kProgressTimer);
    ticks_ = 0;
    answeredLabel_->setText(fmt::format("{}", ++answered_));
    // Ends the bar at exactly 100, whatever rounding the small steps have added up.
    if (answered_ == total_) progress_->setPercent(100);
}

std::vector<std::string>& TestScene::questionPool() {
    // Refilling happens on the next request, not on the last removal. The result is empty only
    // when the source is empty too.
    if (pool_.empty()) {
        pool_ = isReview() ? reviewSource_ : poolSource_;
        if (!pool_.empty()) debugLog("the test has asked every entry, and asks them again");
    }
    return pool_;
}

bool TestScene::hasSentencePicture(const std::string& key, const Value& entry, const std::string& file) {
    if (frameCache().contains(entry["s_img"].text())) return true;
    debugLog("{}: the entry \"{}\" has no usable \"s_img\"; its sentence is left out", file, key);
    return false;
}

const Value& TestScene::entryOf(const std::string& key) const {
    return isReview() ? reviewDictionary_[key] : wordDictionary()[key];
}

int TestScene::matchUnitOf(const Value& entry) const {
    // The review is not itself one of the units 1 to 5, so there an entry without a unit counts as
    // unit 1.
    return namedUnit(entry).value_or(isReview() ? 1 : unit);
}

void TestScene::setMatchUnit(const Value& entry) {
    if (!namedUnit(entry)) debugLog("an entry names no unit of its own: {}", entry["match_unit"].text());
    matchUnit_ = matchUnitOf(entry);
}

std::string TestScene::getMathPath(std::string_view relative) const {
    // matchUnit_ starts at 0, which is no unit, so setMatchUnit must have run for the entry first.
    return PersonalApi::unitPath(level, matchUnit_, relative);
}

const Value& TestScene::matchedDictionary() {
    return dictionaryOf(matchUnit_);
}

void TestScene::gameEnd() {
    // From here on report() returns the result, and enterGame and enterOtherKind do nothing.
    ended_ = true;
    styleQueue_.clear();
    report_ = scoreReport(tallies_, level);
    // The names bind by position, so they must follow the order of TestPart.
    const auto& [hearing, recognition, spelling, listening, sentences, reading] = report_.percentages;
    debugLog(
        "model1_score={},model2_score={},model3_score={},model4_score={},model5_score={}.model6_score={}",
        hearing, recognition, spelling, listening, sentences, reading);
    // This comes before the review branch, so the review's percentages are passed on as well.
    app().updatePastResult(hearing, recognition, spelling, listening, sentences, reading);
    if (isReview()) {
        // The review's stars are neither kept nor reported.
        app().stepKind = StepKind(1);
        return gameCompleted();
    }
    // A poorer repeat does not lower the stars: 1 now against 2 held by the host stays 2.
    const int stars = std::max(report_.stars, host().getCurLevelCurUnitStarNumber(level, unit));
    app().lastTestStars = stars;
    completeStep(stars);
}

}  // namespace game
