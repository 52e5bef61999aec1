// The mascot's hand with the bags, the food and the cloth; the creatures let out of the bags; and what
// whatever is in the tank does when it is tapped.
#include "Game/game_sence/class5/unit1/VXCVUI_Nuv_Aquarium.h"

namespace game {

using namespace aquarium;

// Where a creature let out of its bag goes, how long it takes, and the wander it then starts.
struct VXCVUI_Nuv_Aquarium::Release {
    Vec2 to;
    float seconds;
    void (VXCVUI_Nuv_Aquarium::*firstLeg)();
};

// ---- The mascot's hand ----

Vec2 VXCVUI_Nuv_Aquarium::besideHand() const {
    return hand_->position() - Vec2{100, 0};
}

void VXCVUI_Nuv_Aquarium::TivokGiveObj() {
    // The hand and the thing move by the same reach in the same half second; for a hand 400 wide
    // both go 360 to the left. The hand has not moved yet when besideHand is asked, so the two
    // start together.
    const Vec2 reach{-0.9f * hand_->width(), 0};
    hand_->run(moveBy(0.5f, reach));
    const auto bring = [&](Ref<Sprite> thing, int tag, int z) {
        add(thing, {.at = besideHand(), .z = z, .tag = tag});
        thing->run(moveBy(0.5f, reach), kSlideTag);
    };
    // Asked before the stage, because the cloth has no stage of its own. stage_ moves on only when
    // the cloth goes back, in qingjiebuBack, so going by the stage would hand out a thing already
    // given.
    if (cleaning_) {
        bring(Sprite::fromFrame(kCloth), kClothTag, 16);
    } else if (stage_ == Stage::FirstBag || stage_ == Stage::SecondBag) {
        bringBag(stage_ == Stage::FirstBag ? 15 : 16, true);
    } else if (stage_ == Stage::Feeding) {
        runAfter(0.5f, [] { kFiles.play(kFoodGiven); });
        bring(Sprite::fromFrame(kBottle), kBottleTag, 16);
    } else if (stage_ == Stage::OctopusBag) {
        runAfter(0.5f, [] { kFiles.play(kOctopusGiven); });
        bringBag(16, false);
    }
    kFiles.play(kHandMoves);
}

void VXCVUI_Nuv_Aquarium::bringBag(int z, bool announce) {
    const Vec2 reach{-0.9f * hand_->width(), 0};
    const auto bag = add(Sprite::fromFrame(kBag), {.at = besideHand(), .z = z, .tag = kBagTag});
    std::vector<Action> steps{moveBy(0.5f, reach)};
    if (announce) steps.push_back(kFiles.playing(narrator("them")));
    steps.push_back(animate(framesNumbered(kBagOpening, 1, 3), 0.12f));
    bag->run(sequence(std::move(steps)));

    offered_.clear();
    const auto offer = [&](const std::string& frames, int count, float delay, int tag, Vec2 offset,
                           float scale) {
        const auto creature = addToBag(*bag, fmt::format(fmt::runtime(frames), 1), offset, scale);
        creature->setTag(tag);
        creature->run(forever(animate(framesNumbered(frames, 1, count), delay)));
        // The creatures are children of the layer, not of the bag, so each needs the same slide to
        // stay in it.
        creature->run(moveBy(0.5f, reach), kSlideTag);
        return creature;
    };
    if (stage_ == Stage::FirstBag) {
        offer(kCrab, 4, 0.12f, kCrabTag, {-50, 0}, 0.9f);
        offer(kTurtle, 3, 0.2f, kTurtleTag, {50, -100}, 0.7f)->setFlippedX(true);
    } else if (stage_ == Stage::SecondBag) {
        offer(fishFrames(fishKind_), 4, 0.12f, kFishTag, {-50, 0}, 0.6f);
        offer(kSnail, 2, 0.2f, kSnailTag, {50, -100}, 0.8f);
    } else {
        offer(kOctopus, 4, 0.12f, kOctopusTag, {0, 0}, 0.5f);
    }
}

Ref<MySprite> VXCVUI_Nuv_Aquarium::addToBag(Node& bag, const std::string& frame, Vec2 offset, float scale) {
    const auto creature = add(MySprite::createWithSpriteFrameName(frame),
                              {.at = bag.position() + offset, .z = 16, .scale = scale});
    offered_.push_back(creature);
    return creature;
}

void VXCVUI_Nuv_Aquarium::TivokHandBackWith(int tag) {
    const Vec2 back{0.9f * hand_->width(), 0};
    hand_->run(moveBy(0.5f, back));
    if (Node* thing = child(tag)) thing->run(sequence(moveBy(0.5f, back), removeSelf()));
    kFiles.play(kHandMoves);
}

// ---- The bags ----

bool VXCVUI_Nuv_Aquarium::pickCreature(Vec2 point) {
    if (!mayPick_) return false;
    // The order of offering decides where two overlap: the crab is tested before the turtle, the
    // fish before the snail.
    const auto found = std::ranges::find_if(
        offered_, [&](const auto& creature) { return creature->bounds().contains(point); });
    if (found == offered_.end()) return false;
    // Copied before the erase, which leaves the iterator invalid; the copy also keeps the sprite
    // alive for the lambdas below.
    const Ref<MySprite> picked = *found;
    offered_.erase(found);
    mayPick_ = false;
    // A creature can be picked while the bag still slides out, and the slide would add to its move
    // into the tank. Its scale in the bag, such as 0.7 for the turtle, goes back to 1.
    picked->stopAction(kSlideTag);
    picked->setPosition(point);
    picked->setScale(1);
    picked->setZ(16);

    const Release release = releaseOf(picked->tag(), point);
    showSentence(*picked);
    // The leg is copied into the lambda, since release is gone by the time the move ends.
    picked->run(sequence(moveTo(release.seconds, release.to), call([this, picked, leg = release.firstLeg] {
                             addToInWaterArray(picked);
                             (this->*leg)();
                         })));
    // Keeps its own time on the layer: the word comes after 1.5 seconds and setCanTouchTrue after
    // 3, even if a slow creature is still on its way.
    run(sequence(wait(1.5f), call([this, picked] { showWordWomenSound(*picked); }), wait(1.5f),
                 call([this] { setCanTouchTrue(); })));
    if (offered_.empty()) bagEmptied();
    return true;
}

// Draws a random goal and gets the time from distance over speed. The crab and the fish are
// reckoned at 1000 a second, the turtle at 150 and the snail at 100, so a distance of 1000 takes
// 1, 1, 6.7 and 10 seconds. Where byTheTank places the goal, the distance is taken from unfitted
// points. A tag without a case is treated as the snail.
VXCVUI_Nuv_Aquarium::Release VXCVUI_Nuv_Aquarium::releaseOf(int tag, Vec2 point) {
    switch (tag) {
        case kCrabTag: {
            const Vec2 unfitted{float(rng::draw() % 1000 + 400), 210};
            crabDash_ = true;
            return {byTheTank(unfitted), distance(point, unfitted) / 1000, &VXCVUI_Nuv_Aquarium::pangxieMove};
        }
        case kTurtleTag: {
            const float x1 = float(rng::draw() % 650 + 50);
            const Vec2 to = byTheTank({float(rng::draw() % 650 + 250), 768});
            return {to, distance(point, {x1, 768}) / 150, &VXCVUI_Nuv_Aquarium::wuguiMove};
        }
        case kFishTag: {
            const Vec2 to{width() - 0.7f * tank_->width() + float(rng::draw() % 450), 768};
            fishDash_ = true;
            return {to, distance(point, to) / 1000, &VXCVUI_Nuv_Aquarium::fishMove};
        }
        default: {
            const float x1 = float(rng::draw() % 1000 + 200);
            const float x2 = float(rng::draw() % 1000 + 500);
            return {byTheTank({x2, 180}), distance(point, {x1, 180}) / 100, &VXCVUI_Nuv_Aquarium::woniuMove};
        }
    }
}

void VXCVUI_Nuv_Aquarium::bagEmptied() {
    TivokHandBackWith(kBagTag);
    // The stage is changed before the hand comes out again, because TivokGiveObj reads it. The 2
    // seconds leave time for the half-second way back of the empty bag.
    if (stage_ == Stage::FirstBag) {
        stage_ = Stage::SecondBag;
        return runAfter(2, [this] { TivokGiveObj(); });
    }
    stage_ = Stage::Feeding;
    run(sequence(wait(2), call([this] { addPaoPaoParticle(); }), wait(2), call([this] { nextButtonOut(); })));
}

// ---- What is in the tank answers a tap ----

bool VXCVUI_Nuv_Aquarium::reactInTank(Vec2 point) {
    const auto found =
        std::ranges::find_if(inTank_, [&](const auto& member) { return member->bounds().contains(point); });
    if (found == inTank_.end()) return false;
    const Ref<MySprite> member = *found;
    // The octopus alone gives true, and it is left out of the speaking. For the others speaking_
    // lets one answer run at a time, and taps that come while it is set are dropped.
    if (member->tag() == kOctopusTag) return true;
    if (speaking_) return false;
    speaking_ = true;
    if (!creatureAnswers(member->tag())) decorationAnswers(member);
    return false;
}

bool VXCVUI_Nuv_Aquarium::creatureAnswers(int tag) {
    const auto speak = [this](const char* sentence) {
        addSentence(sentence);
        startTimerOnce("speaking", 2.5f, [this] { setIsPlaySoundFalse(); });
    };
    switch (tag) {
        case kCrabTag:
            speak("fast");
            crabDash_ = true;
            pangxieMove();
            return true;
        case kTurtleTag:
            speak("slow");
            turtleDash_ = true;
            wuguiMove();
            return true;
        case kFishTag:
            speak("fast");
            fishDash_ = true;
            return true;
        case kSnailTag:
            speak("slow");
            woniuMove();
            return true;
    }
    return false;
}

void VXCVUI_Nuv_Aquarium::decorationAnswers(const Ref<MySprite>& member) {
    const auto swellAndSay = [&](float peak, float rest, std::function<void()> after) {
        // The lambdas hold their own Ref, so the sprite lives until the sequence ends. The
        // callback comes last, when the rest scale is reached.
        member->run(sequence(scaleTo(0.15f, peak), call([this, member] { showSentence(*member); }), wait(1),
                             scaleTo(0.15f, rest), call([this, after] {
                                 setIsPlaySoundFalse();
                                 if (after) after();
                             })));
    };
    switch (member->tag()) {
        case kBigCoralTag:
        case kSmallCoralTag:
            // From the rest scale of 0.5 the big coral swells to 0.6 and the small one shrinks to
            // 0.4, so each moves towards the size it speaks of.
            return swellAndSay(member->tag() == kBigCoralTag ? 0.6f : 0.4f, 0.5f, {});
        case kBigStarTag:
        case kSmallStarTag:
            // The pulse sets the scale too and would fight the swelling, so it is stopped first;
            // haiXingScaleForeverAction is called once the star is back at 0.24.
            member->stopAction(kPulseTag);
            return swellAndSay(member->tag() == kBigStarTag ? 0.3f : 0.2f, 0.24f,
                               [this, member] { haiXingScaleForeverAction(*member); });
    }
    // The shells
    Frames opening(10, frameCache().get(kOpenShell));
    // Ten open pictures and a shut one: at 0.15 seconds each the shell stands open for 1.5 seconds
    // and ends shut.
    opening.push_back(frameCache().get(kShell));
    member->run(
        sequence(animate(std::move(opening), 0.15f), wait(1), call([this] { setIsPlaySoundFalse(); })));
    showSentence(*member);
}

}  // namespace game
