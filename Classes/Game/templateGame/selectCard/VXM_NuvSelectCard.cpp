/*
 * Runs each round as a chain of timed steps: deal replaces the cards and the hand, the words are
 * read in turn, the cards close and the hand rises. Touches stay off from the deal until that is
 * done, which keeps a tap from cutting into the chain. A tap on a closed card then leads through
 * checkAnswer and clearAway to gameUpdate, which deals the next round or ends the game. If no card
 * is tapped in time, the idle timer deals the round again.
 */
#include "Game/templateGame/selectCard/VXM_NuvSelectCard.h"

namespace game {

using namespace selectCard;

namespace {

// Where the cards stand, as shares of the window's width.
constexpr float kTwoSlots[] = {0.25f, 0.75f};
constexpr float kThreeSlots[] = {0.2f, 0.5f, 0.8f};
constexpr float kCardY = 900;

constexpr float kIdleSeconds = 15;
constexpr const char* kIdleTimer = "reStartGame";

}  // namespace

bool VXM_NuvSelectCard::init() {
    if (!TempGameBaseLayer::init()) return false;
    for (const char* sheet : kSheets) kFiles.sheet(assets_, sheet);
    kFiles.particles(assets_, {kSparkle});
    kFiles.preload(assets_, {kRight, kWrong, kCardsOut});

    const Value looks =
        Value::load(kFiles.file(kLooks))[fmt::format("level{}", level)][fmt::format("unit{}", unit)];
    closedFrame_ = looks.at(0).text();
    openFrame_ = looks.at(1).text();

    add(Sprite::fromFile(kFiles.picture(kBackdrop)), {.at = windowCentre(), .scale = 3});
    addTivokLogo(*this, 4, 0, false);
    setTouchPriority(kFirstTouchPriority + 1);
    // The six-word rules reach up to word 5, so with too few words nothing is dealt, though init
    // still succeeds.
    if (hasWords(kLeastWords)) deal(Dealing::AtSetUp);
    return true;
}

void VXM_NuvSelectCard::deal(Dealing dealing) {
    for (const auto& card : std::exchange(cards_, {})) card->removeFromParent();
    const Round round = CreatAnswer(int(words().size()), round_, dealing);
    addCard(round.cards);
    addTivokLion(words()[round.target]);
}

void VXM_NuvSelectCard::addCard(const std::vector<int>& dealt) {
    setTouchEnabled(false);
    // The slot pointer advances once for each card, so a deal must hold two or three.
    const float* slot = dealt.size() == 2 ? kTwoSlots : kThreeSlots;
    for (int index : dealt) {
        Word word = words()[index];
        const auto card = VXCardSprite::CreateSpriteWithFrameName(closedFrame_, openFrame_);
        card->setinImageName(getObjImgBy(word));
        card->setWordImage(getWordImgBy(word));
        card->setAudioName(clipOf(word, "audio1"));
        card->setAudioNew(clipOf(word, "audio2"));
        card->run(moveBy(0.2f, {width(), 0}));
        // Cards start one width to the left and slide in: at width 1000, slot 0.25 starts at -750
        // and stops at 250.
        cards_.push_back(add(card, {.at = {std::trunc(width() * *slot++) - width(), kCardY}}));
    }
    runAfter(0.1f, [] { kFiles.play(kCardsIn); });
    runAfter(0.5f, [this] { showAndReadCard(); });
}

void VXM_NuvSelectCard::addTivokLion(Word target) {
    if (hand_) hand_->removeFromParent();
    hand_ = VXSelectCardTivko::CreateSpriteWithFrameName(kFiles.picture(kHand));
    hand_->setInSprite(getObjImgBy(target));
    hand_->setTargetAudio(clipOf(target));
    add(hand_, {.at = {width() / 2, -hand_->height()}, .z = 1000});
}

void VXM_NuvSelectCard::showAndReadCard() {
    float elapsed = 0;
    for (const auto& card : cards_) {
        card->readAfter(elapsed);
        // Each word gets at least a second, as long as its board shows. Clips of 0.6 and 1.5
        // seconds start at 0 and 1, and the cards close from 2.5.
        elapsed += std::max(1.0f, card->getAudioTime());
    }
    runAfter(elapsed, [this] { flipAllCard(); });
}

void VXM_NuvSelectCard::flipAllCard() {
    for (VXCardSprite* card : cards_) card->runAfter(0.2f, [card] { card->flipCard(); });
    // Three cards wait 1.2 seconds before the hand rises. The further half second matches its
    // rise, so touches and the idle timer start once it is up.
    run(sequence(wait(0.4f * cards_.size()), call([this] { hand_->showWord(); }), wait(0.5f), call([this] {
                     tivokReschedule();
                     setMyTouchEnable();
                 })));
}

void VXM_NuvSelectCard::tivokReschedule() {
    startTimerOnce(kIdleTimer, kIdleSeconds, [this] { reStartGame(); });
}

bool VXM_NuvSelectCard::onTouchBegan(const Touch& touch) {
    const Vec2 point = toLocal(touch.position);
    add(Particles::once(kFiles.picture(kSparkle)), {.at = point, .z = 3});
    for (VXCardSprite* card : cards_) {
        // A tap that hits no closed card changes nothing in the round and leaves the idle timer
        // running.
        if (!card->isClosed() || !card->bounds().contains(point)) continue;
        setTouchEnabled(false);
        stopTimer(kIdleTimer);
        card->flipCard();
        checkAnswer(*card);
        break;
    }
    return false;
}

void VXM_NuvSelectCard::checkAnswer(VXCardSprite& card) {
    // Comparing pictures rather than cards makes either card right when the target stands on two.
    if (card.pictureName() != hand_->pictureName()) {
        kFiles.play(kWrong);
        runAfter(1, [this] { checkWrongEnd(); });
        return;
    }
    kFiles.play(kRight);
    card.playNewAudio();
    card.playTargetImageScaleAni();
    run(clearAway());
}

void VXM_NuvSelectCard::checkWrongEnd() {
    for (const auto& card : cards_) {
        // The tapped card holds another picture, so the cards that match are still closed and this
        // flip opens them.
        if (card->pictureName() != hand_->pictureName()) continue;
        card->flipCard();
        card->playTargetImageScaleAni();
        card->playAudio();
    }
    run(clearAway());
}

Action VXM_NuvSelectCard::clearAway() {
    // The second wait outlasts the half-second slide, so the cards are out of view before the next
    // deal removes them.
    return sequence(wait(1), call([this] { moveOutTheCard(); }), wait(1), call([this] { gameUpdate(); }));
}

void VXM_NuvSelectCard::moveOutTheCard() {
    for (const auto& card : cards_) card->run(moveBy(0.5f, {width(), 0}));
    kFiles.play(kCardsOut);
    // The hand starts below the bottom edge, so it is lowered only if it stands above it.
    if (hand_->y() > 0) hand_->hideWord();
}

void VXM_NuvSelectCard::gameUpdate() {
    // With six words, round 9 steps to 10, which exceeds 9 and ends the game. A count of 0 ends it
    // after round 1.
    ++round_ > roundCount(int(words().size())) ? gameOver() : deal();
}

void VXM_NuvSelectCard::gameOver() {
    debugLog("=====gameOver=====");
    gameCompleted();
}

// round_ stays as it is, but the cards are drawn anew and may differ.
void VXM_NuvSelectCard::reStartGame() {
    setTouchEnabled(false);
    moveOutTheCard();
    runAfter(1, [this] { MoveOutEnd(); });
}

}  // namespace game
