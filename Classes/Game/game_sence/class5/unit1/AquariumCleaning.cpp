// The food bottle, the dirt on the glass, the cloth that rubs it off, the octopus's ink, and the sentences.
#include "Game/game_sence/class5/unit1/VXCVUI_Nuv_Aquarium.h"

namespace game {

using namespace aquarium;

namespace {

const std::string kPouring = "pouring";
const std::string kInking = "inking";
// By the tank.
constexpr Vec2 kFirstJudgePoints[] = {{223, 371},  {234, 750},  {1221, 500},
                                      {1809, 346}, {181, 1132}, {712, 1132}};
constexpr size_t kInkedJudgePoints = 15;

}  // namespace

// Goes from the layer into the tank and then takes off the canvas's offset: with position 500, 400
// and middle 300, 200, a tank point 250, 260 becomes 50, 60. Whatever is drawn into the canvas
// needs the same shift, as in replaceWithRender.
Vec2 VXCVUI_Nuv_Aquarium::onCanvas(Vec2 point) const {
    return tank_->toLocal(point) - (canvas_->position() - canvas_->middle());
}

// ---- The bottle ----

bool VXCVUI_Nuv_Aquarium::takeBottle(Vec2 point) {
    Node* bottle = child(kBottleTag);
    if (!bottle || pellets_ >= 10 || !bottle->bounds().contains(point)) return false;
    // Taken out of the hand's slide or the way back, or the finger and the move would carry it together.
    bottle->stopAction(kSlideTag);
    bottle->stopAction(kReturnTag);
    bottle->setRotation(-70);
    held_ = bottle;
    startTimer(kPouring, 0.5f, [this] { fishFoodDown(); });
    return true;
}

// Needs a held bottle. The way back is tagged, so takeBottle can cut it short, and held_ is
// emptied at once though the bottle is still moving.
void VXCVUI_Nuv_Aquarium::releaseBottle() {
    stopTimer(kPouring);
    std::exchange(held_, nullptr)->run(spawn(moveTo(0.25f, besideHand()), rotateTo(0.25f, 0)), kReturnTag);
}

void VXCVUI_Nuv_Aquarium::beforeBottleBack() {
    setTouchEnabled(false);
    stopTimer(kPouring);
    held_ = nullptr;
    // Looked up by tag, since the bottle may be beside the hand with held_ empty. Without a bottle
    // bottleBack is still called, because it schedules the setTouchTrue that answers the
    // switch-off above.
    Node* bottle = child(kBottleTag);
    if (!bottle) return bottleBack();
    bottle->stopActions();
    bottle->run(sequence(spawn(moveTo(0.25f, besideHand()), rotateTo(0.25f, 0)), wait(0.25f),
                         call([this] { bottleBack(); })));
}

void VXCVUI_Nuv_Aquarium::bottleBack() {
    runAfter(1, [this] { setTouchTrue(); });
    TivokHandBackWith(kBottleTag);
}

// ---- Dirt ----

void VXCVUI_Nuv_Aquarium::setCleanJudgeArray() {
    for (Vec2 point : kFirstJudgePoints) judgePoints_.push_back(byTheTank(point));
}

void VXCVUI_Nuv_Aquarium::toBeDirty() {
    setCleanJudgeArray();
    const auto algae = tank_->add(
        Sprite::fromFrame(kAlgae),
        {.at = {0.5f * tank_->width(), 0.42f * tank_->height()}, .z = -1, .tag = kDirtTag, .opacity = 0});
    // Guards the divisions below, which stretch the algae to the full width of the glass and 0.85
    // of its height.
    if (algae->width() > 0 && algae->height() > 0)
        algae->setScale(glass_->width() / algae->width(), 0.85f * glass_->height() / algae->height());
    algae->run(fadeIn(5));
    for (const Value& point : dirtSpotPlaces_) {
        const char* frame = kDirtSpotLooks[rng::draw() % 2 == 1 ? 1 : 0];
        const auto spot = tank_->add(Sprite::fromFrame(frame),
                                     {.at = point.toPoint() + Vec2{200, 0}, .z = -1, .opacity = 0});
        // A spot is fully visible after at most 1.5 + 0.4 + 1.5 = 3.4 seconds, just before
        // replaceWithRender draws it at 3.5. The 5-second fade of the algae is then 70 percent
        // through. Changing one of these times means checking the others.
        spot->run(sequence(wait(1.5f), wait(float(rng::draw() % 5) / 10), fadeIn(1.5f)));
        dirtSpots_.push_back(spot);
    }
    dirtCause_ = 1;
    run(sequence(wait(2.5f), call([this] { showIsDirtySentence(); }), wait(1),
                 call([this] { replaceWithRender(); })));
}

// The dirt goes into the canvas, where the cloth can rub it off.
void VXCVUI_Nuv_Aquarium::replaceWithRender() {
    const Transform toCanvas = Transform::shift(-(canvas_->position() - canvas_->middle()));
    std::vector<Ref<Node>> dirt(dirtSpots_.begin(), dirtSpots_.end());
    // Put at the front, so the algae is drawn first and lies under the spots.
    if (Node* algae = tank_->child(kDirtTag)) dirt.insert(dirt.begin(), algae);
    for (const auto& each : dirt) canvas_->draw(*each, toCanvas);
    for (const auto& each : dirt) each->removeFromParent();
    dirtSpots_.clear();
    cleaning_ = true;
    TivokGiveObj();
}

// ---- The cloth ----

bool VXCVUI_Nuv_Aquarium::takeCloth(Vec2 point) {
    Node* cloth = child(kClothTag);
    if (!cloth || !cleaning_ || !cloth->bounds().contains(point)) return false;
    if (stage_ == Stage::Inked) stopTimer(kInking);
    cloth->stopAction(kSlideTag);
    kFiles.play(kHandMoves);
    held_ = cloth;
    return true;
}

void VXCVUI_Nuv_Aquarium::rub(const Touch& touch) {
    clothShadow_->setPosition(onCanvas(touch.position));
    canvas_->draw(*clothShadow_);
    if (touch.position == touch.previous) {
        audio::stopEffect(rubbingSound_);
    } else if (!rubbingOn_) {
        rubbingOn_ = true;
        rubbingSound_ = kFiles.play(kRubbing);
        held_->run(sequence(wait(0.2f), call([this] { setIsPlayingMaBuSoundFalse(); })));
    }
    const Rect cloth = held_->bounds();
    // At most one point is struck out per move, so two points under the cloth take two moves.
    if (const auto wiped =
            std::ranges::find_if(judgePoints_, [&](Vec2 point) { return cloth.contains(point); });
        wiped != judgePoints_.end())
        judgePoints_.erase(wiped);
    // One point may stay unwiped: of the six first ones five have to go, and clearing the canvas
    // then removes what dirt is left.
    if (judgePoints_.size() >= 2) return;

    audio::stopEffect(rubbingSound_);
    // held_ is emptied and cleaning_ goes false before the cloth's way back, so takeCloth refuses
    // it while it moves.
    const Ref<Node> done = std::exchange(held_, nullptr);
    canvas_->clear();
    cleaning_ = false;
    done->run(sequence(moveTo(0.25f, besideHand()), wait(0.25f), call([this] { qingjiebuBack(); })));
    addSentence("clean");
}

void VXCVUI_Nuv_Aquarium::releaseCloth() {
    rubbingOn_ = false;
    audio::stopEffect(rubbingSound_);
    std::exchange(held_, nullptr)->setPosition(besideHand());
    clothShadow_->setPosition(besideHand());
}

void VXCVUI_Nuv_Aquarium::qingjiebuBack() {
    TivokHandBackWith(kClothTag);
    // The stage tells the two cleanings apart: after the ink the game ends 3 seconds later, after
    // the first dirt the octopus comes. Its stage is set before the hand is called, and the hand
    // starts as its half-second way back is over.
    if (stage_ == Stage::Inked) {
        setTouchEnabled(false);
        run(sequence(wait(1), call([this] { addPaoPaoParticle(); }), wait(2),
                     call([this] { gameCompleted(); })));
        return;
    }
    stage_ = Stage::OctopusBag;
    runAfter(0.5f, [this] { TivokGiveObj(); });
}

// ---- The octopus ----

bool VXCVUI_Nuv_Aquarium::tapOctopus(Vec2 point) {
    const auto found = std::ranges::find_if(offered_, [&](const auto& creature) {
        return creature->tag() == kOctopusTag && creature->bounds().contains(point);
    });
    if (found == offered_.end()) return false;
    const Ref<MySprite> octopus = *found;
    offered_.erase(found);
    stage_ = Stage::Inked;
    octopus->stopAction(kSlideTag);
    octopus->setScale(1);
    octopus->setZ(16);
    octopus->run(sequence(moveTo(0.5f, fit(1024, 768)), call([this] { wuzeiMoveEnded(); })));
    TivokHandBackWith(kBagTag);
    // Handed over at once, before the octopus arrives, while pickCreature waits for the arrival.
    // The result is false whether or not the octopus was hit.
    addToInWaterArray(octopus);
    return false;
}

void VXCVUI_Nuv_Aquarium::wuzeiMoveEnded() {
    startTimer(kInking, 0.5f, [this] { scheduleAddMoZhi(); });
    wuzeiMove();
}

// Adds one blot each half second. The picture is placed in canvas coordinates but the judge point
// stays in those of the layer, because rub compares it with the bounds of the cloth. Points
// already in the list count too: with one there, 14 blots reach the 15.
void VXCVUI_Nuv_Aquarium::scheduleAddMoZhi() {
    MySprite* octopus = creature(kOctopusTag);
    if (!octopus) return stopTimer(kInking);
    const auto blot = Sprite::fromFrame(kInkBlot);
    blot->setPosition(onCanvas(octopus->position()));
    // Divides by 2 to the power of 31, so a draw of 1073741824 gives half size.
    blot->setScale(float(rng::draw()) / 2147483648.0f);
    blot->setOpacity(rng::draw() % 255);
    canvas_->draw(*blot);
    judgePoints_.push_back(octopus->position());
    if (judgePoints_.size() < kInkedJudgePoints) return;
    // Both fields are set before the calls that read them: TivokGiveObj looks at cleaning_,
    // addSentence at dirtCause_.
    cleaning_ = true;
    TivokGiveObj();
    dirtCause_ = 2;
    held_ = nullptr;
    addSentence("dirty");
    stopTimer(kInking);
}

// ---- Sentences ----

void VXCVUI_Nuv_Aquarium::showSentence(MySprite& sprite) {
    // A tag with no case, such as that of the octopus, shows and says nothing.
    switch (sprite.tag()) {
        case kBigShellTag:
        case kBigCoralTag:
        case kBigStarTag:
            sprite.setZ(10);
            return addSentence("big");
        case kSmallShellTag:
        case kSmallCoralTag:
        case kSmallStarTag:
            sprite.setZ(10);
            return addSentence("small");
        case kTurtleTag:
        case kSnailTag:
            return addSentence("slow");
        case kCrabTag:
        case kFishTag:
            return addSentence("fast");
    }
}

void VXCVUI_Nuv_Aquarium::addSentence(const std::string& name) {
    // For the ink there is no bubble and no picture, just the two sounds 2 seconds apart.
    // Otherwise "big" gives the frame unit7_big_juzi.png, which goes after 1.5 seconds together
    // with its bubble.
    const bool inked = name == "dirty" && dirtCause_ == 2;
    if (!inked) {
        add(Sprite::fromFile(kSentenceBubble), {.at = fit(1696, 1276), .z = 100})
            ->run(sequence(wait(1.5f), removeSelf()));
        add(Sprite::fromFrame(fmt::format("unit7_{}_juzi.png", name)), {.at = fit(1652, 1276), .z = 100})
            ->run(sequence(wait(1), call([this] { setIsPlaySoundFalse(); }), wait(0.5f), removeSelf()));
    }
    if (inked) {
        playSoundOh();
        return runAfter(2, [this] { playSoundClean(); });
    }
    kFiles.play(narrator(name));
    if (name == "dirty") runAfter(1.5f, [this] { playSoundClean(); });
}

void VXCVUI_Nuv_Aquarium::playSoundClean() {
    kFiles.play(kCleanThanks[rng::draw() % 2 == 1 ? 1 : 0]);
}

}  // namespace game
