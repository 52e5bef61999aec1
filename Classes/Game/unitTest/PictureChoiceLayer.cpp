/*
 * Builds and runs one question after another for four kinds, whose differences are held in
 * constant Look tables, so the methods branch on table values more than on the kind.
 * gameLayerEnter clears the last cards, randomQuestion draws a question and lays out the board and
 * the cards, and after the slide-in showWordBoard turns touch on. A touch that ends on a card goes
 * to answer, which turns touch off, flips the right card and at last calls gameLayerExit.
 * rightKey_ ties these steps together: askAbout sets it while the cards are built, and answer
 * finds the right card by it.
 */
#include "Game/unitTest/PictureChoiceLayer.h"

#include "Game/unitTest/UnitTestFiles.h"

namespace game {

using namespace unitTest;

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

// Card places in design coordinates, with y growing upwards. The length of a list is also the
// number of cards, and option n of the shuffled options goes to place n.
const std::vector<Vec2> kTwoWords = {{540, 555}, {1380, 555}};
const std::vector<Vec2> kThreeWords = {{350, 555}, {960, 555}, {1570, 555}};
const std::vector<Vec2> kFourWords = {{600, 760}, {1320, 760}, {600, 260}, {1320, 260}};
const std::vector<Vec2> kTwoSentences = {{500, 508}, {1420, 508}};

// Style 1 has two cards and style 2 has three. A style beyond the lists has no places, and the
// layer then gives up.
const Look kWordHearing{.logName = "WordHearingLayer",
                        .boardFrame = kWordBoard,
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
                        .cardFrame = kWordCard,
                        .slots = {kTwoWords, kThreeWords},
                        .sentences = false,
                        .backScale = 0.75f,
                        .exitWait = 2};

// speakerAt is left out, so no speaker is made. Style 2 has two rows of cards, the upper at y 760,
// and the board goes from 1000 to 1091 to clear them.
const Look kWordRecognition{.logName = "WordRecognitionLayer",
                            .boardFrame = kWordBoard,
                            .boardY = 1000,
                            .secondStyleBoardY = 1091,
                            .pictureAt = {388, 70},
                            .pictureScale = 0.85f,
                            .pulse = 0.1f,
                            .says = false,
                            .boardTakes = false,
                            .replays = false,
                            .cardFrame = kWordCard,
                            .slots = {kThreeWords, kFourWords},
                            .sentences = false,
                            .backScale = 0.75f,
                            .exitWait = 2};

// A null logName silences log(). The single list in slots serves every style, so there are two
// cards whatever the style number is.
const Look kSentenceListening{.logName = nullptr,
                              .boardFrame = kSentenceBoard,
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
                              .cardFrame = kSentenceCard,
                              .slots = {kTwoSentences},
                              .sentences = true,
                              .backScale = 1,
                              .exitWait = 3};

// Its sentence is heard only when a touch that began on a card ends on the board.
const Look kSentenceRecognition = [] {
    // This copies the table above at start-up, so it must stay below it in the same file:
    // constants set at run time are initialised in the order they are written.
    Look look = kSentenceListening;
    look.pictureAt = {655, 110};
    look.speakerAt.reset();
    look.says = false;
    look.boardTakes = false;
    return look;
}();

// Returns a reference to a constant that lives as long as the program, which lets the layer keep
// look_ as a reference. Every kind not named here gets the word-hearing table.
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

}  // namespace

PictureChoiceLayer::PictureChoiceLayer(TestQuestionKind kind)
    : TestQuestionLayer(kind), look_(lookOf(kind)) {}

bool PictureChoiceLayer::init() {
    if (!TestQuestionLayer::init()) return false;
    // The board's own frame only fills the picture's place for now; the picture stays hidden until
    // askAbout gives it the frame of a question.
    board_ = container_->add(Sprite::fromFrame(look_.boardFrame), {.at = fitSecond(960, look_.boardY)});
    boardPicture_ = board_->add(Sprite::fromFrame(look_.boardFrame),
                                {.at = look_.pictureAt, .scale = look_.pictureScale, .hidden = true});
    if (look_.speakerAt) {
        speaker_ =
            board_->add(Sprite::fromFrame(kSpeaker), {.at = *look_.speakerAt, .scale = look_.speakerScale});
    }
    return true;
}

void PictureChoiceLayer::log(const char* step) const {
    if (look_.logName) debugLog("{}::{}", look_.logName, step);
}

void PictureChoiceLayer::removeCards() {
    // exchange empties cards_ before the loop starts, so the member never lists a card that is
    // being taken down. A flip hides the card and shows its twin, so both have to be removed.
    for (const Ref<TestSprite>& card : std::exchange(cards_, {})) {
        if (card->backTwin()) card->backTwin()->removeFromParent();
        card->removeFromParent();
    }
}

void PictureChoiceLayer::gameLayerEnter() {
    log("gameLayerEnter-begin");
    kFiles.play(kSlideIn);
    // The old cards must go before randomQuestion adds new ones, as cards_ is searched by key and
    // by position and must hold the cards of one question only.
    removeCards();
    log("gameLayerEnter-end");
    // The container starts one width to the left, out of view. If no question can be built, the
    // slide-in is not started and showWordBoard is not reached.
    container_->setPosition({-width(), 0});
    if (randomQuestion()) slideIn([this] { showWordBoard(); });
}

std::vector<Vec2> PictureChoiceLayer::cardSlots() const {
    const int style = driver().styleNumber();
    if (look_.sentences) return look_.slots.front();
    // An empty list tells the caller that the style is not supported. With two lists, style 2
    // takes slots[1], while 0 and 3 give nothing.
    if (style < 1 || style > std::ssize(look_.slots)) return {};
    return look_.slots[style - 1];
}

bool PictureChoiceLayer::randomQuestion() {
    // The old key is dropped first, so a draw that fails leaves no right answer from the question
    // before.
    rightKey_.clear();
    const std::vector<Vec2> slots = cardSlots();
    if (slots.empty()) {
        giveUp(fmt::format("it has no cards for style {}", driver().styleNumber()));
        return false;
    }
    // The board is moved only for style 2 of the word kinds. For word hearing both heights are
    // 1000, so there it stays where it was.
    if (!look_.sentences && driver().styleNumber() == 2)
        board_->setPosition(fitSecond(960, look_.secondStyleBoardY));
    const std::optional<Drawn> drawn = drawQuestion();
    if (!drawn) {
        giveUp("it has run out of questions");
        return false;
    }
    TestScene& test = driver();
    const Value& question = test.entryOf(drawn->key);
    // The unit is matched to the question before its dictionary is read, because the other cards
    // are taken from that unit.
    test.setMatchUnit(question);
    const Value& matched = test.matchedDictionary();
    const std::vector<std::string> options = drawOptions(drawn->key, matched, int(slots.size()));
    for (size_t place = 0; place < options.size(); ++place) {
        const std::string& key = options[place];
        const bool isQuestion = key == drawn->key;
        // The question may be missing from the matched unit; its card is then dressed from the
        // entry that was drawn. The other keys came out of matched, so they are always found
        // there.
        const Value& entry = isQuestion && !matched.contains(key) ? question : matched[key];
        TestSprite& card = addCard(key, entry, slots[place]);
        if (isQuestion) askAbout(card, entry);
    }
    removeFromPool(*drawn);
    if (look_.sentences) {
        debugLog("{}======================", rightKey_);
    } else if (kind_ == TestQuestionKind::WordHearing) {
        debugLog("{}======================{}", rightKey_, driver().entriesLeft());
    }
    return true;
}

std::vector<std::string> PictureChoiceLayer::drawOptions(const std::string& key, const Value& matched,
                                                         int cards) const {
    std::vector<std::string> others;
    // keys() and at() are read with the same index, so a key is tested against its own entry. For
    // sentences, an entry without "s_img" is not offered as another card.
    for (int index = 0; index < matched.size(); ++index) {
        const std::string& other = matched.keys()[index];
        if (other != key && (!look_.sentences || matched.at(index)["s_img"])) others.push_back(other);
    }
    if (std::ssize(others) < cards - 1) debugLog("the unit has too few other entries for {} cards", cards);
    std::vector<std::string> options = {key};
    // The numbers count from 1, so 1 picks others[0]. For four cards three numbers are asked for,
    // since the question itself already takes one place.
    for (int number : PersonalApi::getNumbersArr(int(others.size()), cards - 1))
        options.push_back(others[number - 1]);
    // The question was put in first; without the shuffle it would always stand in the first place.
    PersonalApi::randomlySort(options);
    return options;
}

TestSprite& PictureChoiceLayer::addCard(const std::string& key, const Value& entry, Vec2 slot) {
    const auto card =
        container_->add(TestSprite::CreateSpriteWithFrameName(look_.cardFrame),
                        {.at = fitSecond(std::trunc(slot.x), std::trunc(slot.y), Pin::Centre), .z = 1});
    // The key on the card is what answer compares with rightKey_.
    card->setTestName(key);
    dressCard(*card, entry, look_.sentences, look_.backScale);
    cards_.push_back(card);
    return *card;
}

void PictureChoiceLayer::askAbout(TestSprite& card, const Value& entry) {
    rightKey_ = card.testName();
    card.setBackMark(kTick);
    boardPicture_->setFrame(writtenForm(entry, look_.sentences));
    // The picture is a child of the board, so making it visible here shows nothing yet. Both
    // appear together when showWordBoard shows the board after the slide-in.
    board_->setVisible(false);
    boardPicture_->setVisible(true);
    questionAudio_ = questionClip(entry, look_.sentences);
}

// Both scales are absolute, so the pulse ends at the resting size. For words it goes from 0.85 to
// 0.95 and back to 0.85, in one second.
Action PictureChoiceLayer::boardPulse() const {
    return sequence(scaleTo(0.5f, look_.pictureScale + look_.pulse), scaleTo(0.5f, look_.pictureScale));
}

void PictureChoiceLayer::showWordBoard() {
    board_->setVisible(true);
    boardPicture_->run(boardPulse());
    if (look_.says) PersonalApi::myPlayEffect(questionAudio_);
    // Touch comes on only here, when the slide-in is over, so a card can't be chosen while it is
    // still moving in.
    setTouchEnabled(true);
}

void PictureChoiceLayer::replayQuestion() {
    // A pulse may still be running. It is stopped and the scale put back, so that two pulses don't
    // pull at the same picture and the new one starts from the resting size.
    boardPicture_->stopActions();
    boardPicture_->setScale(look_.pictureScale);
    boardPicture_->run(boardPulse());
    PersonalApi::myPlayEffect(questionAudio_);
}

bool PictureChoiceLayer::onTouchBegan(const Touch& touch) {
    // The board and the cards are children of the container, so the touch is turned into its
    // coordinates before it is compared with their bounds.
    const Vec2 point = container_->toLocal(touch.position);
    if (look_.boardTakes && board_->bounds().contains(point)) return true;
    return std::ranges::any_of(cards_, [&](const auto& card) { return card->bounds().contains(point); });
}

// The place where the finger lifts decides, not where it came down: a touch may begin on one card
// and end on another, and the second is the answer.
void PictureChoiceLayer::onTouchEnded(const Touch& touch) {
    const Vec2 point = container_->toLocal(touch.position);
    if (look_.replays && board_->bounds().contains(point)) replayQuestion();
    // Only the first card that the finger is on, should two overlap on a narrow window.
    const auto touched =
        std::ranges::find_if(cards_, [&](const auto& card) { return card->bounds().contains(point); });
    if (touched != cards_.end()) answer(**touched);
}

// The card turns its first quarter and is hidden, then the twin turns from 270 by 90 to 360 and so
// ends face on. The twin's part runs inside the card's sequence, so `turned` is called only after
// both halves, 0.5 seconds in all.
Action PictureChoiceLayer::flip(TestSprite& card, std::function<void(TestSprite&)> turned) {
    return sequence(turnOver(0.25f, 0, 90), hide(),
                    onNode(card.backTwin(), sequence(show(), turnOver(0.25f, 270, 90))),
                    call([turned](Node& node) { turned(*node.as<TestSprite>()); }));
}

void PictureChoiceLayer::answer(TestSprite& touched) {
    const auto right = std::ranges::find(cards_, rightKey_, &TestSprite::testName);
    if (right == cards_.end()) return;
    // Touch goes off before anything moves, so a question takes one answer and the tally grows by
    // one at most.
    setTouchEnabled(false);
    TestSprite& card = **right;
    // Both outcomes end with this step. With exitWait 2, a right answer leaves 2.5 seconds after
    // the touch (0.5 for the flip, then 2), and a wrong one after 3, as the flip starts 0.5 later.
    const Action leave = sequence(wait(look_.exitWait), call([this] { gameLayerExit(); }));
    if (&touched == &card) {
        ++driver().tally(kind_).right;
        card.run(sequence(flip(card, [](TestSprite& flipped) { flipped.backAfterRight(); }), leave));
        return;
    }
    touched.selectWrong();
    // The actions run on the right card, not on the one that was touched. The half second leaves
    // the cross alone on view before the right card turns.
    card.run(
        sequence(wait(0.5f), flip(card, [](TestSprite& flipped) { flipped.selectWrongShowRight(); }), leave));
}

void PictureChoiceLayer::doTestSceneEnterOtherKind() {
    const bool recognition = kind_ == TestQuestionKind::WordRecognition;
    log("doTestSceneEnterOtherKind-begin");
    // The cards are taken down before control goes to the driver, so this layer holds none while
    // another kind runs.
    removeCards();
    driver().enterOtherKind();
    log(recognition ? "doTestSceneEnterOtherKind-begin" : "doTestSceneEnterOtherKind-end");
}

}  // namespace game
