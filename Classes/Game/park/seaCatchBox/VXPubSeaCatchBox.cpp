/*
 * Plays the chest questions as a chain of timed callbacks. onEnter brings the submarine in and
 * calls chooseFruit, which draws a target, deals the chests and asks for it; a tap goes through
 * onTouchBegan to checkBox, and a right chest leads on to gameUpdate, which starts the next
 * question or the ending. A tap on a chest turns touch off, and it comes on again once a question
 * has been asked or a wrong chest has left. stage_ sets how many chests are dealt, chests_ holds
 * those not yet removed, and the scenery drifts at the pace of stepTime_.
 */
#include "Game/park/seaCatchBox/VXPubSeaCatchBox.h"

#include "Game/publicClass/Stagecraft.h"

namespace game {

using namespace seaCatchBox;
using stagecraft::takeAtRandom;

namespace {

// Top, middle and bottom, just beyond the right edge.
constexpr Vec2 kSlots[] = {{2296, 1112}, {2299, 708}, {2296, 322}};

constexpr Vec2 kSubmarineAt{635, 862};
constexpr float kDriftStep = 64;
// At 0.05 seconds a move, steps of 64 units make 1280 units a second instead of 64.
constexpr float kFastStep = 0.05f;
constexpr float kOffRight = 2248;  // where drifting things come back in
constexpr float kGoneLeft = -200;

}  // namespace

bool VXPubSeaCatchBox::init() {
    PersonalApi::initDesignSize();
    if (!parkGameBaseLayer::init()) return false;
    w_ = width();
    h_ = height();
    rng::seedFromClock();
    for (const char* sheet : kSheets) kFiles.sheet(assets_, sheet);
    assets_.particles(kEndBurst);
    // Set before addScenery, whose drifts read the step time and offset for their first move. The
    // sheets are loaded earlier still, because the scenery takes its frames from them.
    stepTime_ = 1;
    driftOffset_ = 0;
    stage_ = 1;
    chests_.clear();

    addScenery();
    submarine_ =
        add(VXShipTivokSprite::CreateSpriteWithFrameName("h3qt0001.png"), {.at = fit({-500, 862}), .z = 10});
    submarine_->rock();

    randCurrentSelectArr();
    rebuildCandidates();
    addProgressBar(fit({680, 1460}), isLongGame() ? 10 : 6);
    kFiles.preload(assets_, {kMusic, kOpen, kRight, kWrong, kBurst, kEngine, kNet});
    addAudioBtn();
    setTouchPriority(kFirstTouchPriority + 1);
    // Stage 2 needs a target and two other words. With fewer than three words onEnter still brings
    // the submarine in, but asks no question.
    playable_ = hasWords(3);
    return true;
}

void VXPubSeaCatchBox::onEnter() {
    kFiles.play(kEngine);
    submarine_->run(sequence(moveTo(4, fit(kSubmarineAt)), call([this] {
                                 if (playable_) chooseFruit();
                             })));
    audio::playMusic(kFiles.clip(kMusic), true);
}

void VXPubSeaCatchBox::addAudioBtn() {
    const Vec2 at = fit({100, 1136});
    add(Sprite::fromFrame("h12_laba_bg.png"), {.at = at, .z = 1000});
    speaker_ = add(Sprite::fromFrame("h16_lb_0001.png"), {.at = at, .z = 1001, .tag = kSpeakerTag});
}

// ---- The scenery ----

void VXPubSeaCatchBox::addScenery() {
    add(Sprite::fromFile(kFiles.picture(kSky)), {.at = fit({1024, 1425}), .z = 1, .scale = 2});
    for (int i = 0; i < 2; ++i) {
        seaBeds_[i] = add(Sprite::fromFile(kFiles.picture(kSeaBed)),
                          {.at = {w_ * (i == 0 ? 0.5f : 1.5f), 695}, .z = 2});
        seaBeds_[i]->setScale(w_ / 1024, 2);
        SeaMove(*seaBeds_[i]);
    }

    const auto grass = add(Sprite::fromFrame("h3sc0001.png"), {.at = fit({419, 151}), .z = 6, .tag = 1});
    PersonalApi::init_Action("h3sc", 3, *grass, 1, false, 0.3f);
    grassMove(*grass);

    const auto bubbles = add(Sprite::fromFrame("h3qp0001.png"), {.at = fit({1167, 166}), .z = 5});
    bubbleAction(*bubbles);

    const auto seaweed =
        add(Sprite::fromFrame("h3sy0001.png"), {.at = fit({kOffRight, 482}), .z = 3, .tag = 2});
    drift(*seaweed, {-kDriftStep, driftOffset_}, [this](Node& node) {
        auto& weed = static_cast<Sprite&>(node);
        weed.setFrame(randomBetween(0, 1) < 0.5f ? "h3sy0001.png" : "h3sy0002.png");
        weed.setPosition({fit({kOffRight, 0}).x, 400 + std::floor(randomBetween(0, 700))});
    });

    const auto fish = add(Sprite::fromFrame("h3fish0001.png"), {.at = fit({2278, 102}), .z = 3, .tag = 5});
    pubAction(*fish->add(Sprite::fromFrame("h3pp0001.png"), {.at = {-46, 204}}));
    const Frames swim = PersonalApi::getArrayOfFrames(3, "h3fish", 4);
    // The frames run forward and then backward, so the loop closes without a jump.
    fish->run(forever(sequence(animate(swim, 0.2f), animate(Frames(swim.rbegin(), swim.rend()), 0.2f))));
    // The fish waits beyond the right edge and sets out only after 30 seconds; the small one below
    // does so after 15, so they don't come in together.
    fish->runAfter(30, [this, fish = fish.get()] {
        drift(*fish, {-kDriftStep, driftOffset_}, [](Node& node) {
            node.setPosition(fit({kOffRight, 102}));
        });
    });

    const auto small = add(Sprite::fromFrame("h3fishg0001.png"), {.at = fit({2298, 668}), .z = 3, .tag = 4});
    pubAction(*small->add(Sprite::fromFrame("h3pp0001.png"), {.at = {-62, 220}, .tag = 11}));
    PersonalApi::init_Action("h3fishg", 2, *small, 1, false, 0.2f);
    small->runAfter(15, [this, small = small.get()] {
        drift(*small, {-kDriftStep, driftOffset_}, [this](Node& node) {
            auto& fish = static_cast<Sprite&>(node);
            const bool red = randomBetween(0, 1) < 0.5f;
            fish.setFrame(red ? "h3fishred0001.png" : "h3fishg0001.png");
            // The bubble sits at a different place on each of the two looks, so it has to move
            // when the look changes.
            if (Node* bubble = fish.child(11)) bubble->setPosition(red ? Vec2{-92, 186} : Vec2{-62, 220});
            PersonalApi::init_Action(red ? "h3fishred" : "h3fishg", 2, fish, 1, false, 0.2f);
            fish.setPosition({fit({kOffRight, 0}).x, 400 + std::floor(randomBetween(0, 700))});
        });
    });
}

// One move of the step time after another, read afresh for each, so that a change shows at the next move.
void VXPubSeaCatchBox::drift(Node& node, Vec2 step, std::function<void(Node&)> wrap) {
    // The node's place is tested only between moves, so it may be up to a step beyond kGoneLeft
    // before wrap puts it back. Without a wrap the node goes on to the left until it is removed.
    node.run(sequence(moveBy(stepTime_, step), call([this, &node, step, wrap = std::move(wrap)] {
                          if (wrap && node.x() < kGoneLeft) wrap(node);
                          drift(node, step, wrap);
                      })));
}

// The two beds lie side by side, each as wide as the window; one that has gone off the left comes back on
// the right of the other.
void VXPubSeaCatchBox::SeaMove(Node& bed) {
    const float step = w_ / 32;
    bed.run(sequence(moveBy(stepTime_, {-step, driftOffset_}), call([this, &bed, step] {
                         // Half a step of tolerance keeps rounding in the summed moves from
                         // delaying the jump by a whole step. With a width of 2048 the step is 64:
                         // a bed at 1024 reaches -1024 after 32 moves, passes the limit of -992
                         // and goes to 3072, just as the other bed arrives at 1024.
                         if (bed.x() <= -w_ / 2 + step / 2) bed.setX(bed.x() + 2 * w_);
                         SeaMove(bed);
                     })));
}

void VXPubSeaCatchBox::grassMove(Node& grass) {
    drift(grass, {-kDriftStep, driftOffset_}, [](Node& node) { node.setPosition(fit({kOffRight, 151})); });
}

void VXPubSeaCatchBox::bubbleAction(Sprite& bubbles) {
    // The place changes between hide and show, so the bubbles are never seen jumping.
    bubbles.run(forever(sequence(animate(PersonalApi::getArrayOfFrames(5, "h3qp", 4), 0.25f), hide(),
                                 call([this](Node& node) { bubbleChangePosition(node); }), wait(2), show())));
}

void VXPubSeaCatchBox::bubbleChangePosition(Node& bubbles) {
    bubbles.setX((400 + std::floor(randomBetween(0, 800))) * w_ / 2048);
}

void VXPubSeaCatchBox::pubAction(Sprite& bubble) {
    PersonalApi::init_Action("h3pp", 2, bubble, 1, false, 0.2f);
}

float VXPubSeaCatchBox::randomBetween(float least, float most) const {
    // Dividing by 2 to the power 31 turns the draw into a fraction, which is stretched over the
    // range: 0.25 between 400 and 800 gives 500.
    return least + float(rng::draw()) / 2147483648.0f * (most - least);
}

// ---- A question ----

// Every word but one, shuffled.
void VXPubSeaCatchBox::rebuildCandidates() {
    randCurrentSelectArr();
    candidates_ = remainingWords();
    // The shuffle comes before the last word is dropped, so that the word left out is a random
    // one.
    PersonalApi::randomlySort(candidates_);
    if (!candidates_.empty()) candidates_.pop_back();
}

void VXPubSeaCatchBox::lionCongratulationEnd() {
    candidates_ = remainingWords();
    runAfter(0.2f, [this] { chooseFruit(); });
}

void VXPubSeaCatchBox::chooseFruit() {
    rng::seedFromClock();
    // chests_ is emptied here in one go, which also clears away the right chest of the last
    // question: checkBox only shrinks it to nothing.
    for (const auto& chest : std::exchange(chests_, {})) chest->removeFromParent();
    if (candidates_.empty()) rebuildCandidates();
    const std::string target = candidates_[rng::drawBelow(int(candidates_.size()))];
    debugLog("targetFruit = {}", target);
    // The submarine keeps the target for the whole question; the speaker button and checkBox read
    // it back from there.
    submarine_->setAudioName(target);
    dealChests(target);
    std::erase(candidates_, target);
    askFor(target);
}

// The target and the other words in chests of different looks: in stage 1 a chest's look and word are drawn
// apart, later together.
void VXPubSeaCatchBox::dealChests(const std::string& target) {
    std::vector<std::string> words = getRadomFruit(stage_, target);
    std::vector<int> styles{0, 1, 2};
    for (int slot = 0; slot <= stage_ && !words.empty(); ++slot) {
        int style = 0;
        std::string word;
        if (stage_ == 1) {
            style = takeAtRandom(styles);
            word = takeAtRandom(words);
        } else {
            // One index serves both lists and is erased from both, so the remaining looks and
            // words stay paired. The smaller size bounds the draw, which keeps the index valid in
            // either list.
            const int drawn = rng::drawBelow(int(std::min(words.size(), styles.size())));
            style = styles[drawn];
            word = words[drawn];
            styles.erase(styles.begin() + drawn);
            words.erase(words.begin() + drawn);
        }
        addChest(slot, style, word, target);
    }
}

void VXPubSeaCatchBox::addChest(int slot, int style, const std::string& word, const std::string& target) {
    const auto chest = VXSeaBoxSprite::CreateSpriteWithFrameName(kClosedChests[style]);
    chest->setOpenImageName(kOpenChests[style]);
    chest->setFruitOn(getObjImgBy(word));
    chest->setfruitImage(word);
    chest->setWordImage(getWordImgBy(word));
    chest->setwordboard(getWordBoardImgBy(word));
    // holdsTarget compares this with the word given above, so both must be set before the chest
    // can be tapped.
    chest->setTargetFruitName(target);
    chest->setAudioName(target);
    chests_.push_back(add(chest, {.at = fit(kSlots[slot]), .z = 4}));
    playBoxIn(*chest);
}

// The question's prompt once the chests are in; in stage 1 the word is heard with the bubble as well.
void VXPubSeaCatchBox::askFor(const std::string& target) {
    // The wait of 0.7 seconds matches the slide in playBoxIn; change the two together. Touch comes
    // on 1.5 seconds after the prompt, 2.2 after the chests set off.
    if (stage_ == 1) {
        run(sequence(wait(0.7f), call([this, target] {
                         showMyTipBubble(target);
                         audioScaleAction();
                         playMyAudio(clipOf(target));
                     }),
                     wait(1.5f), call([this] { setLayerCanTouch(); })));
    } else {
        run(sequence(wait(0.7f), call([this, target] {
                         audioScaleAction();
                         showMyTipBubble(target);
                     }),
                     wait(1.5f), call([this] { setLayerCanTouch(); })));
    }
}

// `count` other words of the unit, and the target last.
std::vector<std::string> VXPubSeaCatchBox::getRadomFruit(int count, const std::string& target) const {
    std::vector<std::string> others = remainingWords();
    // The target is taken out first so that it can't be dealt twice. A count of 1 gives two words
    // and a count of 2 gives three, or fewer when the unit runs out of others.
    std::erase(others, target);
    std::vector<std::string> drawn;
    while (int(drawn.size()) < count && !others.empty()) drawn.push_back(takeAtRandom(others));
    drawn.push_back(target);
    return drawn;
}

void VXPubSeaCatchBox::playBoxIn(VXSeaBoxSprite& chest) {
    kFiles.play(kChestIn);
    chest.run(eased(ease::sineOut, moveBy(0.7f, {-650 * w_ / 2048, 0})));
}

void VXPubSeaCatchBox::showMyTipBubble(Word word) {
    promptSpeaks() ? showMyTipBubbleOnlySound(word) : showMyTipBubbleWithAll(word);
}

void VXPubSeaCatchBox::showMyTipBubbleWithAll(Word word) {
    showTipBubble(word, fit({450, 1266}));
}

bool VXPubSeaCatchBox::onTouchBegan(const Touch& touch) {
    const Vec2 point = toLocal(touch.position);
    if (isOnSpeaker(point) && !isSpeakerPulsing()) {
        audioScaleAction();
        showMyTipBubble(submarine_->target());
    }
    for (const auto& chest : chests_) {
        if (!chest->bounds().contains(point) || submarine_->isCatchSpriteAction()) continue;
        chest->fruitPlayScaleAnim();
        // Touch goes off before the claw moves, so a second tap can't start another check during
        // the 0.6 seconds until checkBox.
        setTouchEnabled(false);
        kFiles.play(kNet);
        // The limits lie between the rows of kSlots: on a height of 1536 the chests at 1112, 708
        // and 322 give rows "1", "2" and "3".
        const char* row = point.y < h_ * 515 / 1536 ? "3" : point.y > h_ * 900 / 1536 ? "1" : "2";
        submarine_->playCatchAnim(row);
        runAfter(0.6f, [this, chest] { checkBox(chest); });
        break;
    }
    return true;
}

void VXPubSeaCatchBox::checkBox(const Ref<VXSeaBoxSprite>& chest) {
    const std::string target = submarine_->target();
    kFiles.play(kOpen);
    if (!chest->holdsTarget()) {
        kFiles.play(kWrong);
        chest->catchWrongBox();
        submarine_->playCryAnim();
        chest->run(sequence(wait(2), eased(ease::exponentialOut, moveBy(1, {650, 0})),
                            call([this, target, wrong = chest.get()] {
                                tivokRestartAction();
                                audioScaleAction();
                                // After a mistake the bubble is shown directly, even where
                                // promptSpeaks would choose sound alone.
                                showMyTipBubbleWithAll(target);
                                setLayerCanTouch();
                                // This comes last because it takes away the chest whose own action
                                // is running.
                                removeSprite(*wrong);
                            })));
        return;
    }
    // Only a question's first tap scores: then all of its chests are still there.
    if (int(chests_.size()) == stage_ + 1) {
        // In stage 1 two chests are dealt; once a wrong one has been removed the count is 1
        // instead of 2, and the right one earns nothing.
        addGameScore();
        scorePlus(1);
    }
    kFiles.play(kRight);
    chest->catchRightBox();
    submarine_->playLaughAnim();
    showWord(chest->word(), fit({1520, 1186}), 1, true);
    chest->run(sequence(wait(2), spawn(scaleTo(0.5f, 0), moveTo(0.5f, fit(kSubmarineAt)))));
    // The 2.5 seconds cover the chest's wait of 2 and its flight of 0.5. The rush then lasts 2
    // seconds, and the normal pace returns before gameUpdate deals new chests.
    run(sequence(wait(2.5f), call([this] { changeMoveSpeed(); }), wait(2), call([this] {
                     backMoveSpeed();
                     gameUpdate();
                 })));
}

void VXPubSeaCatchBox::removeSprite(VXSeaBoxSprite& chest) {
    // This reference keeps the chest alive while it leaves its parent and the list, since the
    // caller passes only a plain reference.
    const Ref<VXSeaBoxSprite> held(&chest);
    chest.removeFromParent();
    std::erase(chests_, held);
}

void VXPubSeaCatchBox::tivokRestartAction() {
    submarine_->stopMyAction();
    submarine_->rock();
}

// The sea rushes by for a moment, taking the chests that are left along: as far across a wider window as
// they slid into it, so that they leave it.
void VXPubSeaCatchBox::changeMoveSpeed() {
    tivokRestartAction();
    // Moves already under way keep their old duration, so scenery may take up to a second to speed
    // up, while the chests start fast at once.
    stepTime_ = kFastStep;
    for (const auto& chest : chests_) drift(*chest, {-kDriftStep * w_ / 2048, driftOffset_}, nullptr);
}

void VXPubSeaCatchBox::gameUpdate() {
    progressPlus();
    if (progressCount >= progressTotal) {
        setTouchEnabled(false);
        // Starts above the top of the 1536-high scene and drops to its middle.
        endChest_ = add(Sprite::fromFrame(kEndChest), {.at = fit({1024, 1636}), .z = 100});
        endChest_->run(sequence(eased(ease::backOut, moveTo(0.6f, fit({1024, 768}))),
                                call([this] { addParticle(); }), wait(2),
                                call([this] { boxRemoveFromParent(); })));
        // Matches the end chest's sequence, 0.6 seconds of falling and 2 of waiting; the layer's
        // own timer ends the game.
        runAfter(2.6f, [this] { gameOver(); });
        return;
    }
    // The short game has ended by its sixth question, so only the long one gets here. The stage
    // rises just once, to 2, and the three places in kSlots suffice.
    if (progressCount == 6) ++stage_;
    rebuildCandidates();
    chooseFruit();
}

void VXPubSeaCatchBox::addParticle() {
    add(Particles::once(kEndBurst), {.at = fit({1024, 768}), .z = 110});
    kFiles.play(kBurst);
}

void VXPubSeaCatchBox::boxRemoveFromParent() {
    if (endChest_) endChest_->removeFromParent();
}

}  // namespace game
