#include "Game/unitTest/PictureChoiceLayer.h"

namespace game {

// What the four kinds differ in.
struct PictureChoiceLayer::Look {
    const char* logName;  // of the layer's steps; the sentence kinds log only their questions
    const char* boardFrame;
    float boardY;
    float secondStyleBoardY;  // the board moves up for the second style's four cards
    Vec2 pictureAt;
    float pictureScale;
    float pulse;  // the board's picture grows by this and comes back
    std::optional<Vec2> speakerAt;
    float speakerScale;
    bool says;        // the question is heard when the board shows and when it is touched
    bool boardTakes;  // a touch that begins on the board is followed
    bool replays;     // a touch that ends on the board says the question again
    const char* cardFrame;
    // By style number from 1; the sentence kinds have the same for every style.
    std::vector<std::vector<Vec2>> slots;
    bool sentences;  // the entries with a sentence, "s_img" on the board, "audio3" heard
    float backScale;
    float exitWait;
};

namespace {

using Look = PictureChoiceLayer::Look;

const std::vector<Vec2> kTwoWords = {{540, 555}, {1380, 555}};
const std::vector<Vec2> kThreeWords = {{350, 555}, {960, 555}, {1570, 555}};
const std::vector<Vec2> kFourWords = {{600, 760}, {1320, 760}, {600, 260}, {1320, 260}};
const std::vector<Vec2> kTwoSentences = {{500, 508}, {1420, 508}};

const Look kWordHearing{.logName = "WordHearingLayer",
                        .boardFrame = "i8_citiaoban.png",
                        .boardY = 1000,
                        .secondStyleBoardY = 1000,
                        .pictureAt = {330, 78},
                        .pictureScale = 0.85f,
                        .pulse = 0.1f,
                        .speakerAt = Vec2{702, 72},
                        .speakerScale = 0.8f,
                        .says = true,
                        .boardTakes = true,
                        .replays = true,
                        .cardFrame = "i8_citiaoban_fang.png",
                        .slots = {kTwoWords, kThreeWords},
                        .sentences = false,
                        .backScale = 0.75f,
                        .exitWait = 2};

const Look kWordRecognition{.logName = "WordRecognitionLayer",
                            .boardFrame = "i8_citiaoban.png",
                            .boardY = 1000,
                            .secondStyleBoardY = 1091,
                            .pictureAt = {388, 70},
                            .pictureScale = 0.85f,
                            .pulse = 0.1f,
                            .says = false,
                            .boardTakes = false,
                            .replays = false,
                            .cardFrame = "i8_citiaoban_fang.png",
                            .slots = {kThreeWords, kFourWords},
                            .sentences = false,
                            .backScale = 0.75f,
                            .exitWait = 2};

const Look kSentenceListening{.logName = nullptr,
                              .boardFrame = "i8_juziban2.png",
                              .boardY = 958,
                              .secondStyleBoardY = 958,
                              .pictureAt = {605, 110},
                              .pictureScale = 1,
                              .pulse = 0.1f,
                              .speakerAt = Vec2{1125, 110},
                              .speakerScale = 1,
                              .says = true,
                              .boardTakes = true,
                              .replays = true,
                              .cardFrame = "i8_juziban3.png",
                              .slots = {kTwoSentences},
                              .sentences = true,
                              .backScale = 1,
                              .exitWait = 3};

// Its sentence is heard only when a touch that began on a card ends on the board.
const Look kSentenceRecognition = [] {
    Look look = kSentenceListening;
    look.pictureAt = {655, 110};
    look.speakerAt.reset();
    look.says = false;
    look.boardTakes = false;
    return look;
}();

const Look& lookOf(TestQuestionKind kind) {
    switch (kind) {
        case TestQuestionKind::WordRecognition:
            return kWordRecognition;
        case TestQuestionKind::SentenceListening:
            return kSentenceListening;
        case TestQuestionKind::SentenceRecognition:
            return kSentenceRecognition;
        default:
            return kWordHearing;
    }
}

void playEffect(std::string_view name) {
    audio::playEffect(PersonalApi::modelGetSystemPath(name));
}

}  // namespace

PictureChoiceLayer::PictureChoiceLayer(TestQuestionKind kind)
    : TestQuestionLayer(kind), look_(lookOf(kind)) {}

bool PictureChoiceLayer::init() {
    if (!TestQuestionLayer::init()) return false;
    board_ = container_->add(Sprite::fromFrame(look_.boardFrame),
                             {.at = getFitPosition(960, look_.boardY, Pin::Auto)});
    boardPicture_ = board_->add(Sprite::fromFrame(look_.boardFrame),
                                {.at = look_.pictureAt, .scale = look_.pictureScale, .hidden = true});
    if (look_.speakerAt) {
        speaker_ = board_->add(Sprite::fromFrame("i8_laba0002.png"),
                               {.at = *look_.speakerAt, .scale = look_.speakerScale});
    }
    return true;
}

void PictureChoiceLayer::log(const char* step) const {
    if (look_.logName) debugLog("{}::{}", look_.logName, step);
}

void PictureChoiceLayer::removeCards() {
    for (const Ref<TestSprite>& card : std::exchange(cards_, {})) {
        if (card->backTwin()) card->backTwin()->removeFromParent();
        card->removeFromParent();
    }
}

void PictureChoiceLayer::gameLayerEnter() {
    log("gameLayerEnter-begin");
    playEffect("TestScene/audio/tanchu2.wav");
    removeCards();
    log("gameLayerEnter-end");
    container_->setPosition({-width(), 0});
    if (randomQuestion()) slideIn([this] { showWordBoard(); });
}

std::vector<Vec2> PictureChoiceLayer::cardSlots() const {
    const int style = driver().styleNumber();
    if (look_.sentences) return look_.slots.front();
    if (style < 1 || style > std::ssize(look_.slots)) return {};
    return look_.slots[style - 1];
}

bool PictureChoiceLayer::randomQuestion() {
    rightKey_.clear();
    const std::vector<Vec2> slots = cardSlots();
    if (slots.empty()) {
        giveUp(fmt::format("it has no cards for style {}", driver().styleNumber()));
        return false;
    }
    if (!look_.sentences && driver().styleNumber() == 2)
        board_->setPosition(getFitPosition(960, look_.secondStyleBoardY, Pin::Auto));
    const std::optional<Drawn> drawn = drawQuestion();
    if (!drawn) {
        giveUp("it has run out of questions");
        return false;
    }
    TestScene& test = driver();
    const Value& question = test.entryOf(drawn->key);
    test.setMatchUnit(question);
    const Value matched = test.matchedDictionary();

    std::vector<std::string> others;
    for (int index = 0; index < matched.size(); ++index) {
        const std::string& key = matched.keys()[index];
        if (key != drawn->key && (!look_.sentences || matched.at(index)["s_img"])) others.push_back(key);
    }
    if (std::ssize(others) < std::ssize(slots) - 1)
        debugLog("the unit has too few other entries for {} cards", slots.size());
    std::vector<std::string> options = {drawn->key};
    for (int number : PersonalApi::getNumbersArr(int(others.size()), int(slots.size()) - 1))
        options.push_back(others[number - 1]);
    PersonalApi::randomlySort(options);

    const char* wordImage = look_.sentences ? "s_img" : "word_img";
    for (size_t place = 0; place < options.size(); ++place) {
        const std::string& key = options[place];
        const bool isQuestion = key == drawn->key;
        const Value& entry = isQuestion && !matched.contains(key) ? question : matched[key];
        const Vec2 slot = slots[place];
        const std::string& picture =
            look_.sentences && entry["pic_img"] ? entry["pic_img"].text() : entry["img"].text();
        const auto card = container_->add(
            TestSprite::CreateSpriteWithFrameName(look_.cardFrame),
            {.at = getFitPosition(std::trunc(slot.x), std::trunc(slot.y), Pin::Centre), .z = 1});
        card->setTestName(key);
        card->setTestSpriteImage(picture);
        test.setMatchUnit(entry);
        card->setAudioRightName(test.getMathPath(entry[look_.sentences ? "audio3" : "audio2"].text()));
        card->setAudioNormalName(test.getMathPath(entry[look_.sentences ? "audio3" : "audio1"].text()));
        card->setWordSpirteImage(entry[wordImage].text());
        card->setTestSpriteBackSprite(*container_, picture, look_.backScale);
        card->setFronrMark("i8_chazi.png");
        cards_.push_back(card);
        if (!isQuestion) continue;
        rightKey_ = key;
        card->setBackMark("i8_duigou.png");
        boardPicture_->setFrame(entry[wordImage].text());
        board_->setVisible(false);
        boardPicture_->setVisible(true);
        questionAudio_ = test.getMathPath(entry[look_.sentences ? "audio3" : "audio1"].text());
    }
    removeFromPool(*drawn);
    if (look_.sentences) {
        debugLog("{}======================", rightKey_);
    } else if (kind_ == TestQuestionKind::WordHearing) {
        debugLog("{}======================{}", rightKey_, driver().entriesLeft());
    }
    return true;
}

Action PictureChoiceLayer::boardPulse() const {
    return sequence(scaleTo(0.5f, look_.pictureScale + look_.pulse), scaleTo(0.5f, look_.pictureScale));
}

void PictureChoiceLayer::showWordBoard() {
    board_->setVisible(true);
    boardPicture_->run(boardPulse());
    if (look_.says) audio::playEffect(questionAudio_);
    setTouchEnabled(true);
}

void PictureChoiceLayer::replayQuestion() {
    boardPicture_->stopActions();
    boardPicture_->setScale(look_.pictureScale);
    boardPicture_->run(boardPulse());
    audio::playEffect(questionAudio_);
}

bool PictureChoiceLayer::onTouchBegan(const Touch& touch) {
    const Vec2 point = container_->toLocal(touch.position);
    if (look_.boardTakes && board_->bounds().contains(point)) return true;
    return std::ranges::any_of(cards_, [&](const auto& card) { return card->bounds().contains(point); });
}

void PictureChoiceLayer::onTouchEnded(const Touch& touch) {
    const Vec2 point = container_->toLocal(touch.position);
    if (look_.replays && board_->bounds().contains(point)) replayQuestion();
    // Only the first card that the finger is on, should two overlap on a narrow window.
    const auto touched =
        std::ranges::find_if(cards_, [&](const auto& card) { return card->bounds().contains(point); });
    if (touched != cards_.end()) answer(**touched);
}

Action PictureChoiceLayer::flip(TestSprite& card, std::function<void(TestSprite&)> turned) {
    return sequence(turnOver(0.25f, 0, 90), hide(),
                    onNode(card.backTwin(), sequence(show(), turnOver(0.25f, 270, 90))),
                    call([turned](Node& node) { turned(*node.as<TestSprite>()); }));
}

void PictureChoiceLayer::answer(TestSprite& touched) {
    const auto right = std::ranges::find(cards_, rightKey_, &TestSprite::testName);
    if (right == cards_.end()) return;
    setTouchEnabled(false);
    TestSprite& card = **right;
    const Action leave = sequence(wait(look_.exitWait), call([this] { gameLayerExit(); }));
    if (&touched == &card) {
        ++driver().tally(kind_).right;
        card.run(sequence(flip(card, [](TestSprite& flipped) { flipped.backAfterRight(); }), leave));
        return;
    }
    touched.selectWrong();
    card.run(
        sequence(wait(0.5f), flip(card, [](TestSprite& flipped) { flipped.selectWrongShowRight(); }), leave));
}

void PictureChoiceLayer::doTestSceneEnterOtherKind() {
    const bool recognition = kind_ == TestQuestionKind::WordRecognition;
    log("doTestSceneEnterOtherKind-begin");
    removeCards();
    driver().enterOtherKind();
    log(recognition ? "doTestSceneEnterOtherKind-begin" : "doTestSceneEnterOtherKind-end");
}

}  // namespace game
