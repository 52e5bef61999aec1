// A turn: the piece is drawn, its box slides in and opens with three taps; the hints of the first turn.
#include "Game/game_sence/class6/unit5/AtHomeFiles.h"
#include "Game/game_sence/class6/unit5/VXCVIIUV_QelAtHome.h"

namespace game {

using namespace athome;

namespace {

constexpr int kSentenceTag = 8000;
const std::string kHint1 = "handUpdate1";
const std::string kHint2 = "handUpdate2";

}  // namespace

// The piece is drawn before the box, as the later steps read it from current_. Touch comes on
// after 3 seconds, when the box has slid in for 1.5, waited 1 and the mascot has begun to speak.
void VXCVIIUV_QelAtHome::startGame() {
    randomFurnitureQues();
    randomBox();
    runAfter(3, [this] { setTouchEnabled(true); });
}

// Every piece comes once over the eight turns. One reseed before the draws, so they do not repeat.
void VXCVIIUV_QelAtHome::randomFurnitureQues() {
    debugLog("randomFurniture:{}", used_.size());
    // Must stand before the loop below: with all eight tags used, no draw could ever end it. With
    // seven used, it draws until the one left comes up.
    if (used_.size() >= 8) return;
    rng::seedFromClock();
    int i = rng::drawBelow(8);
    while (std::ranges::find(used_, kBoxPieceTag + i) != used_.end()) i = rng::drawBelow(8);
    current_ = initFurnitureSprite(i);
    used_.push_back(kBoxPieceTag + i);
}

Ref<Sprite> VXCVIIUV_QelAtHome::initFurnitureSprite(int i) {
    const auto sprite = pictureOf(kPieces[i].boxPicture);
    // The tag carries the piece's number and is also what used_ stores. The sprite is not on the
    // layer yet; current_ holds it until the first tap on the box.
    sprite->setTag(kBoxPieceTag + i);
    return sprite;
}

void VXCVIIUV_QelAtHome::randomBox() {
    rng::seedFromClock();
    boxType_ = rng::drawBelow(6);
    openTaps_ = 0;
    const Size window = windowSize();
    // Each type owns six frames in a row, so type 2 starts at 13, its closed box, and ends at 18.
    box_ = add(Sprite::fromFrame(fmt::format(kBoxFrames, 6 * boxType_ + 1)),
               {.at = Vec2{1.2f * window.width, 0.01f * window.height},
                .z = 0,
                .scale = 2,
                .anchor = Vec2{0.5f, 0},
                .opacity = 0});
    phase_ = Phase::BoxWaits;
    // Two actions run side by side on the box: it fades in within half a second while it is still
    // sliding.
    box_->run(fadeIn(0.5f));
    box_->run(sequence(
        spawn(eased(ease::backInOut, moveTo(1.5f, {0.5f * window.width, box_->y()})), kFiles.playing(kBoxIn)),
        wait(1), call([this] { tivokActionSpeak(); })));
    if (placed_ == 0) startTimer(kHint1, 4.5f, [this] { handUpdate1(); });
}

void VXCVIIUV_QelAtHome::boxAction() {
    setTouchEnabled(false);
    if (placed_ == 0) hand_->setVisible(false);
    if (openTaps_ > 2) openTaps_ = 0;
    const int t = 6 * boxType_;
    const auto frames = [](std::vector<int> numbers) { return framesNumbered(kBoxFrames, numbers); };
    // The switch sees the count before it goes up, so the taps run as 0, 1 and 2. For type 2, t is
    // 12 and the taps show frames 13-14, 15-17 and 17-18.
    switch (openTaps_++) {
        case 0:
            kFiles.play(openClip(1));
            box_->run(animate(frames({t + 1, t + 2}), 0.2f));
            runAfter(0.4f, [this] { setTouchEnabled(true); });
            // The piece appears as the second frame starts, at 0.2 seconds, while touch stays off
            // until both frames have run.
            runAfter(0.2f, [this] { addFurnitureInBox(); });
            break;
        case 1:
            kFiles.play(openClip(2));
            box_->run(animate(frames({t + 3, t + 4, t + 5}), 0.2f));
            runAfter(0.6f, [this] { setTouchEnabled(true); });
            break;
        default:
            kFiles.play(openClip(3));
            box_->run(animate(frames({t + 5, t + 6}), 0.2f));
            // No timer turns touch on again for this tap; boxOpened does it when the piece has
            // finished its bounce.
            boxOpened();
    }
}

// The box leaves, the mascot names the piece and says where to put it, and the piece can be dragged.
void VXCVIIUV_QelAtHome::boxOpened() {
    // Touch returns after 0.6 seconds, but the box is gone only after 1.4. In this phase a touch
    // neither taps the box nor picks up the piece; removeBox ends it.
    phase_ = Phase::Opening;
    if (placed_ == 0) {
        const Size window = windowSize();
        const float x = piece().room == kKitchen ? 0.2f : piece().room == kLivingRoom ? 0.5f : 0.8f;
        hintTarget_ = {x * window.width, 0.5f * window.height};
        startTimerOnce(kHint2, 0, [this] { handUpdate2(); });
    }
    box_->run(sequence(wait(0.4f), fadeOut(1), call([this] { removeBox(); })));
    tivokActionBeforeStart();
    kFiles.play(piece().named);
    // On the layer: the mascot's own idle would cut it short.
    run(sequence(wait(1.5f), call([this] {
                     kFiles.play(piece().put);
                     tivokActionBeforeStart();
                 })));
    const auto sentence =
        add(Sprite::fromFrame(piece().sentence),
            {.at = Vec2{mascot_->x() + mascot_->width() + 100, mascot_->y() + mascot_->height() - 200},
             .z = 0,
             .tag = kSentenceTag});
    sentence->add(Sprite::fromFile(piece().sentenceFrame),
                  {.at = Vec2{-100, sentence->height() / 2}, .z = -1, .anchor = Vec2{0, 0.5f}});
    sentence->run(sequence(wait(1), removeSelf()));
    current_->run(sequence(scaleTo(0.2f, 1.1f), scaleTo(0.2f, 0.9f), scaleTo(0.2f, 1),
                           call([this] { setTouchEnabled(true); })));
}

void VXCVIIUV_QelAtHome::addFurnitureInBox() {
    current_->setScale(piece().boxScale);
    // The piece is held by its bottom right corner, and onTouchMoved relies on that. For a piece
    // 200 by 100 and a finger at (500, 300) it sets (600, 250), which puts the middle under the
    // finger.
    current_->setAnchor({1, 0});
    current_->setPosition(box_->position() + Vec2{80, 120});
    current_->setOpacity(255);
    add(current_, {.z = 0});
}

void VXCVIIUV_QelAtHome::removeBox() {
    box_->removeFromParent();
    // onTouchBegan tests box_, so it must not keep pointing to a box that has left.
    box_ = nullptr;
    phase_ = Phase::Drag;
}

// ---- Hints of the first turn ----

void VXCVIIUV_QelAtHome::handUpdate1() {
    // Touching the box clears boxHint_, but the timer stops only here, at its next call. Until
    // then the hint comes first after 4.5 seconds and then every 8.
    if (!boxHint_) return stopTimer(kHint1);
    startTimer(kHint1, 8, [this] { handUpdate1(); });
    blinkHand();
}

void VXCVIIUV_QelAtHome::handUpdate2() {
    if (!pieceHint_) return stopTimer(kHint2);
    startTimer(kHint2, 8, [this] { handUpdate2(); });
    blinkHand(actionList(fadeIn(0.3f), moveTo(1, hintTarget_), wait(0.5f), fadeOut(0.3f), hide()));
}

// The hand blinks twice below the box, and then takes the steps that follow.
void VXCVIIUV_QelAtHome::blinkHand(std::vector<Action> then) {
    const Size window = windowSize();
    // Ends a hint still under way, so two never move the hand at once. The place and visibility
    // are set anew because the last hint may have left it hidden over a room.
    hand_->stopActions();
    hand_->setPosition({0.5f * window.width, 0.15f * window.height});
    hand_->setVisible(true);
    Action blinks = repeat(2, sequence(fadeIn(0.3f), fadeOut(0.3f)));
    if (then.empty()) return hand_->run(std::move(blinks));
    then.insert(then.begin(), std::move(blinks));
    hand_->run(sequence(std::move(then)));
}

}  // namespace game
