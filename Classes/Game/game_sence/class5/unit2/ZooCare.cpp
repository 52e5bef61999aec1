// Feeding the animal, sweeping up after it, and the end of its turn.
#include "Game/game_sence/class5/unit2/VXCVUII_QDZoo.h"

namespace game {

using namespace zoo;

namespace {

constexpr int kFoods = 3;
constexpr int kDroppings = 6;
constexpr int kCarriedTag = 1;
constexpr int kBucketInsideTag = 1;
constexpr int kBucketDroppingTag = 2;
// Timers are started and stopped by these names, so both sides must use the same constant.
const std::string kFirstFeedPrompt = "feed prompt";
const std::string kFeedPrompt = "feed prompt again";
const std::string kGrumbling = "grumbling";

void playAnimation(Node& node, const std::string& name, int times = 1) {
    // An animation missing from the cache is skipped and the node keeps its frame.
    if (const Ref<Animation> animation = animationCache().get(name))
        node.run(repeat(times, animate(animation)));
}

}  // namespace

// The sentence, then the food board.
void VXCVUII_QDZoo::boardChange() {
    bubble_->setPosition(fit(animal().bubble));
    sentence_->setFrame(fmt::format("unit14_{}_juzi.png", currentAnimal_));
    // The sentence is a child with its own opacity, so it needs the same fade as the bubble. Both
    // are gone after 3.5 s (0.5 + 0.5 + 2 + 0.5).
    for (Sprite* each : {bubble_.get(), sentence_.get()})
        each->run(sequence(wait(0.5f), fadeIn(0.5f), wait(2), fadeOut(0.5f)));
    kFiles.play(sentenceClip(currentAnimal_));
    // The board lands and touch comes on at 3.5 s, just as the sentence has faded. The help loop
    // and the first prompt are timed to the same moment.
    foodBoard_->run(sequence(wait(2.5f), moveTo(1, fit({402, 982})), call([this] { setCanTouch(); })));
    if (helpOn_) {
        run(forever(sequence(wait(1), wait(2.5f), call([this] { helpShowEat(); }), wait(2))), kHelpTag);
    } else {
        startTimerOnce(kFirstFeedPrompt, 3.5f, [this] {
            kFiles.play(feedPrompt(currentAnimal_));
            // Starts the repeating prompt only after the first one, so the prompts come at 3.5 s,
            // 7.5 s and so on until a food is taken.
            runFeedVideo();
        });
    }
    count_ = 0;
    zooAddProgressBar();
}

void VXCVUII_QDZoo::helpShowEat() {
    kFiles.play(feedPrompt(currentAnimal_));
    hand_->stopActions();
    hand_->setPosition(fit({468, 785}));
    hand_->setVisible(true);
    // The hand hides itself after 1.2 s, well before the next round of the loop, which takes 5.5
    // s.
    hand_->run(sequence(moveTo(1, fit(animal().mouth)), wait(0.2f), hide()));
}

void VXCVUII_QDZoo::runFeedVideo() {
    startTimer(kFeedPrompt, 4, [this] { kFiles.play(feedPrompt(currentAnimal_)); });
}

void VXCVUII_QDZoo::zooAddProgressBar() {
    if (!bar_) {
        bar_ = add(Sprite::fromFrame("h8_nlc_0001.png"), {.at = fit({2146, 710}), .z = 10});
        bar_->add(Sprite::fromFrame("h8_nlc_0003.png"), {.at = {57, 497}, .z = -2});
        // Anchored at its lower left corner, so that scaling its height fills the bar from the
        // bottom up.
        fill_ = bar_->add(Sprite::fromFrame("h8_nlc_0002.png"), {.at = {0, 0}, .z = -1, .anchor = {0, 0}});
    }
    total_ = kFoods;
    count_ = 0;
    fill_->stopActions();
    fill_->setScaleY(0);
    // Slides in by 200; repeatBeginGame slides it out by the same amount, so the bar does not
    // creep from turn to turn.
    bar_->run(sequence(wait(2.5f), moveBy(1, {-200, 0})));
}

void VXCVUII_QDZoo::zooProgressPlus() {
    kFiles.play(kHealth);
    // count_ must be raised before this call. The casts matter: one food of three gives 0.33,
    // where whole numbers would give 0 until the last.
    fill_->run(scaleTo(0.2f, 1, float(count_) / float(total_)));
}

// ---- Feeding ----

bool VXCVUII_QDZoo::takeFood(Vec2 point) {
    const Vec2 onBoard = foodBoard_->toLocal(point);
    const auto found = std::ranges::find_if(
        foodSlots_, [&](const auto& slot) { return slot->isVisible() && slot->bounds().contains(onBoard); });
    if (found == foodSlots_.end()) return false;
    Sprite& slot = **found;
    eaten_ = false;
    holdingFood_ = true;
    kFiles.play(kClick);
    foodInHand_->stopActions();
    foodInHand_->setOpacity(255);
    foodInHand_->setFrame(slot.frameName());
    // The slot's position is relative to the food board, but the food in hand is a child of the
    // layer, so it has to be converted.
    foodInHand_->setPosition(PersonalApi::getJueDuiPoint(*foodBoard_, slot.position()));
    // putFoodBack finds the slot to show again by this tag.
    foodInHand_->setTag(slot.tag());
    foodInHand_->setScale(slot.scale());
    foodInHand_->setVisible(true);
    slot.setVisible(false);
    // Taking the first food ends the help for the rest of the game. Later turns have the two
    // timers to stop instead.
    if (helpOn_) {
        helpOn_ = false;
        stopHelp();
    } else {
        stopTimer(kFirstFeedPrompt);
        stopTimer(kFeedPrompt);
    }
    return true;
}

void VXCVUII_QDZoo::moveFood(Vec2 point) {
    foodInHand_->setPosition(point);
    const Vec2 mouth = fit(animal().mouth);
    // The box starts at the mouth and reaches 200 to the right and 150 up and down. For the
    // elephant's mouth at (1112, 543) that is x 1112-1312 and y 393-693 in design units.
    const Rect mouthBox{Vec2{mouth.x, mouth.y - 150 * height() / kMainDesign.height},
                        Size{200 * width() / kMainDesign.width, 300 * height() / kMainDesign.height}};
    if (foodInHand_->bounds().intersects(mouthBox)) eatFood();
}

void VXCVUII_QDZoo::eatFood() {
    rng::seedFromClock();
    const int chance = rng::draw();
    // Cleared at once, so that further moves of the same touch do not feed again and its end does
    // not put the food back.
    holdingFood_ = false;
    setTouchEnabled(false);
    eaten_ = true;
    if (const std::string_view crunch = zoo::eatClip(foodInHand_->frameName()); !crunch.empty())
        kFiles.play(crunch);
    const Vec2 mouth = fit(animal().mouth);
    foodInHand_->setPosition(mouth - Vec2{150, 150});
    foodInHand_->run(sequence(spawn(moveTo(0.25f, mouth + Vec2{20, 0}), scaleTo(0.2f, 0.4f)), fadeOut(0.2f)));
    kFiles.play(kHappy);
    playAnimation(*animal_, animal().key + std::string("Like"));
    // Picks one of two clips: an even draw gives 1, an odd one 2.
    kFiles.play(likes(currentAnimal_, chance % 2 + 1));
    ++count_;
    zooProgressPlus();
    // After the first two foods touch returns in 1 s, when the eaten food has faded. After the
    // third it stays off until the droppings are laid.
    if (count_ < kFoods) return runAfter(1, [this] { setCanTouch(); });

    kFiles.play(fed(currentAnimal_));
    stage_ = Stage::Sweep;
    // The spots of the last turn that stayed clean go; each turn lays all nine afresh.
    for (int tag = 1001; tag <= 1009; ++tag)
        while (Node* old = child(tag)) old->removeFromParent();
    PersonalApi::creatSpriteByPlist(scene_, kFiles.picture(kScene), "dungsprites", *this, false, Pin::Auto);
    kFiles.play(kVictory);
    foodBoard_->run(sequence(wait(0.5f), moveTo(1, fit({402, 2185})), call([this] { beginCleanDung(); })));
}

void VXCVUII_QDZoo::putFoodBack() {
    holdingFood_ = false;
    setTouchEnabled(false);
    foodInHand_->setVisible(false);
    if (Node* slot = foodBoard_->child(foodInHand_->tag())) {
        slot->setVisible(true);
        slot->run(repeat(
            2, sequence(rotateTo(0.05f, 8), rotateTo(0.05f, 0), rotateTo(0.05f, -8), rotateTo(0.05f, 0))));
    }
    // The slot's wobble takes the same 0.4 s (two rounds of four 0.05 s turns) and ends upright
    // before touch returns.
    runAfter(0.4f, [this] { setCanTouch(); });
}

// ---- Sweeping ----

void VXCVUII_QDZoo::beginCleanDung() {
    fill_->run(scaleTo(0.5f, 1, 0));
    count_ = 0;
    total_ = kDroppings;
    droppings_.clear();
    const std::vector<int> spots = PersonalApi::getNumbersArr(9, kDroppings);
    for (int i = 0; i < std::ssize(spots); ++i) {
        // Spot 3 is the sprite with tag 1003.
        Sprite* spot = child<Sprite>(1000 + spots[i]);
        if (!spot) continue;
        spot->setFrame(droppingFrame(currentAnimal_));
        spot->setOpacity(0);
        spot->setY(spot->y() + 150);
        spot->setVisible(true);
        spot->run(sequence(wait(float(i) * 0.2f), fadeIn(0.2f), moveBy(0.3f, scaled({0, -150}))));
        kFiles.play(kPoo);
        droppings_.push_back(spot);
    }
    if (Node* inside = bucket_->child(kBucketInsideTag)) inside->run(fadeIn(0.2f));
    bucket_->run(spawn(wait(1), fadeIn(0.4f), moveBy(0.5f, {500, 0})));
    kFiles.play(kSweepHelp);
    // An endless action cannot be a step in a sequence, so the pulse is started by a run of its
    // own. takeBrush stops it.
    brush_->run(sequence(wait(1.5f), fadeIn(0.1f), wait(0.2f), call([this] {
                             brush_->run(
                                 forever(sequence(scaleTo(0.3f, 1.2f), scaleTo(0.3f, 1), scaleTo(0.3f, 1.2f),
                                                  scaleTo(0.3f, 1), wait(1.2f))));
                         })));
    // By 1.6 s the sixth dropping has landed (1.0 delay, 0.2 fade, 0.3 fall) and the brush has
    // faded in (1.5 + 0.1).
    runAfter(1.6f, [this] { setCanTouch(); });
    startTimer(kGrumbling, 5, [this] { animalHateAction(); });
}

void VXCVUII_QDZoo::animalHateAction() {
    // The id is kept so that cleanedUp can cut the grumble short.
    grumble_ = kFiles.play(kDislike);
    playAnimation(*animal_, animal().key + std::string("HateDung"));
}

bool VXCVUII_QDZoo::takeBrush(Vec2 point) {
    if (!brush_->bounds().contains(point)) return false;
    kFiles.play(kClick);
    brush_->stopActions();
    brush_->setScale(1);
    brush_->setVisible(true);
    brush_->run(eased(ease::elasticIn(0.5f), scaleTo(0.2f, 1.2f)));
    carrying_ = false;
    holdingBrush_ = true;
    return true;
}

void VXCVUII_QDZoo::moveBrush(Vec2 point) {
    brush_->setPosition(point);
    // The brush holds one dropping at a time and passes over the others until it is let go.
    if (carrying_) return;
    const auto found = std::ranges::find_if(droppings_, [&](const auto& dropping) {
        // The finger, not the brush's picture, has to be within 83 to either side of the
        // dropping's position and up to 120 below it. At (500, 300) that is x 417-583 and y
        // 180-300.
        return Rect{dropping->position() - Vec2{83, 120}, Size{166, 120}}.contains(point);
    });
    if (found == droppings_.end()) return;
    Sprite& dropping = **found;
    carrying_ = true;
    carried_ = dropping.tag();
    // Only hidden, not removed, so that dropBrush can show it again after a miss.
    dropping.setVisible(false);
    brush_->setFrame(kSweepingBrush);
    if (Sprite* carried = brush_->child<Sprite>(kCarriedTag)) {
        carried->setFrame(dropping.frameName());
        carried->setVisible(true);
    }
    kFiles.play(kBrushTaken);
}

void VXCVUII_QDZoo::dropBrush(std::optional<Vec2> point) {
    holdingBrush_ = false;
    brush_->stopActions();
    brush_->setScale(1);
    // Clears the flag and tells whether a dropping was carried; an empty brush just stays where it
    // was let go.
    if (!std::exchange(carrying_, false)) return;
    brush_->setFrame(kBrush);
    if (Node* carried = brush_->child(kCarriedTag)) carried->setVisible(false);
    const auto dropping =
        std::ranges::find_if(droppings_, [&](const auto& each) { return each->tag() == carried_; });
    if (dropping == droppings_.end()) return;
    const Rect bucketBox{Vec2{bucket_->x() - 175 * width() / kMainDesign.width, bucket_->y()},
                         Size{350, 165}};
    // The brush's bounds decide the hit. A missing point counts as a miss even over the bucket,
    // and the dropping reappears where it lay.
    if (!point || !brush_->bounds().intersects(bucketBox)) return (*dropping)->setVisible(true);

    // The Ref keeps the sprite alive after it leaves the list and the layer, as its frame name is
    // still needed below.
    const Ref<Sprite> swept = *dropping;
    droppings_.erase(dropping);
    swept->removeFromParent();
    if (Sprite* inside = bucket_->child<Sprite>(kBucketDroppingTag)) {
        // The last dropping left this sprite lowered and squashed, so it is put back at the top
        // before it falls again.
        inside->stopActions();
        inside->setScale(1);
        inside->setFrame(swept->frameName());
        inside->setPosition({153, 393});
        inside->setVisible(true);
        inside->run(spawn(moveBy(0.4f, scaled({0, -250})), scaleTo(0.2f, 0.6f, 0.9f)));
    }
    bucket_->run(sequence(wait(0.1f), scaleTo(0.15f, 1.05f), scaleTo(0.15f, 1)));
    kFiles.play(kIntoTheBucket);
    ++count_;
    zooProgressPlus();
    if (count_ == kDroppings) cleanedUp();
}

// ---- The end of a turn ----

void VXCVUII_QDZoo::cleanedUp() {
    // The timer goes first, so that no new grumble starts; stopping the animal's actions then
    // clears the way for the Happy animation.
    stopTimer(kGrumbling);
    audio::stopEffect(grumble_);
    setTouchEnabled(false);
    animal_->stopActions();
    kFiles.play(kHappy);
    playAnimation(*animal_, fmt::format("{}Happy", animal().key), 2);
    rng::seedFromClock();
    kFiles.play(thanks(currentAnimal_));
    run(sequence(wait(2), call([this] { playAnimalEndVideo(); }), wait(1.5f),
                 call([this] { repeatBeginGame(); })));
}

void VXCVUII_QDZoo::playAnimalEndVideo() {
    // The size is read first so the animal returns to it: from 2 up to 2.3 and back.
    const float scale = animal_->scale();
    animal_->run(sequence(scaleTo(0.5f, scale + 0.3f), scaleTo(0.5f, scale)));
    showWord(animal().word, fit({1520, 1186}), 1, true);
}

void VXCVUII_QDZoo::repeatBeginGame() {
    // pickBox takes one box off the list each turn, so it is empty after the sixth.
    if (boxesLeft_.empty()) return runAfter(0.5f, [this] { backMainScene(); });
    foodInHand_->setScale(1);
    bucket_->run(sequence(moveBy(0.5f, {-500, 0}), fadeOut(0.1f)));
    if (Node* inside = bucket_->child(kBucketInsideTag)) inside->run(fadeOut(0.6f));
    brush_->run(fadeOut(0.2f));
    animal_->run(moveBy(1, scaled({1250, 0})));
    bar_->run(moveBy(1, {200, 0}));
    // The wait covers the longest slides, 1 s each, so the animal and the bar are away before the
    // next board drops.
    runAfter(1, [this] { beginZooGame(); });
}

}  // namespace game
