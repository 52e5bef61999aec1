// How the creatures wander the tank, the dashes that a tap sets off, and the fish's chase after its food.
#include "Game/game_sence/class5/unit1/VXCVUI_Nuv_Aquarium.h"

namespace game {

using namespace aquarium;

namespace {

// What a leg is decided on, taken when it starts.
struct Measures {
    float x, w;         // the creature's place and width
    float left, right;  // the water's edges, as drawn
    // From 500 to 999, drawn once per leg, so the tests and the target work with the same length.
    float step;
    float windowWidth;
};

// The six ways a leg can go: a draw to the left that has room and fits, has room but does not fit, has no
// room; a draw to the right that has no room, has room and fits, has room but does not fit.
enum Case { kLeftFits, kLeftGoesRight, kLeftNoRoom, kRightNoRoom, kRightFits, kRightGoesLeft };
// Indexed by Case, so the entries must keep the enum's order. A left draw that lacks room or fit
// goes right, and a right draw that lacks either goes left.
constexpr bool kGoesLeft[] = {true, false, false, true, false, true};

}  // namespace

// One kind of creature's rules for a leg, read by runLeg. A fit test is asked only after its
// side's room test has passed. The Case that comes out indexes flipped and is handed to targetY.
// The tests are plain function pointers, so the lambdas below can capture nothing and take all
// they need from Measures.
struct VXCVUI_Nuv_Aquarium::Leg {
    int z;
    bool (*roomLeft)(const Measures&);
    bool (*fitsLeft)(const Measures&);
    bool (*roomRight)(const Measures&);
    bool (*fitsRight)(const Measures&);
    std::array<bool, 6> flipped;
    float (*targetY)(Case legCase);
    int frameCount;
};

namespace {

using Leg = VXCVUI_Nuv_Aquarium::Leg;

// The second argument is a count, not an upper limit: lowOrHigh(310, 600) gives whole heights from
// 310 to 909.
float lowOrHigh(int base, int spread) {
    return float(base + rng::draw() % spread);
}

// The flips match kGoesLeft entry for entry: the turtle is mirrored whenever it goes left. The
// fish and the snail have the opposite row, so a row can't be copied from one creature to another.
const Leg kTurtleLeg{
    14,
    [](const Measures& m) { return m.x - 0.8f * m.w > m.left; },
    [](const Measures& m) { return m.x - m.w > m.step; },
    [](const Measures& m) { return m.x + 1.1f * m.w < m.right; },
    [](const Measures& m) { return m.right - (m.x + m.w) > m.step; },
    {true, false, false, true, false, true},
    [](Case) { return lowOrHigh(310, 600); },
    3,
};

// The snail keeps to two heights, and inWater raises whichever would put part of it below the
// water.
const Leg kSnailLeg{
    13,
    [](const Measures& m) { return m.x - m.w > m.left; },
    [](const Measures& m) { return m.x - m.w > m.step; },
    [](const Measures& m) { return m.x + m.w < m.right; },
    [](const Measures& m) { return m.right - (m.x + m.w) > m.step; },
    {false, true, true, false, true, false},
    [](Case legCase) { return legCase == kLeftGoesRight ? 280.0f : 180.0f; },
    2,
};

const Leg kCrabLeg{
    13,
    [](const Measures& m) { return m.x - 0.8f * m.w > m.left; },
    [](const Measures& m) { return m.left + m.w < m.x - m.step; },
    [](const Measures& m) { return m.x + 1.2f * m.w < m.right; },
    [](const Measures& m) { return m.x + m.step <= m.windowWidth - m.left; },
    {false, true, true, false, false, true},
    [](Case) { return 202.0f; },
    4,
};

// The fish judges the room as the turtle does.
const Leg kFishLeg{
    14,
    kTurtleLeg.roomLeft,
    kTurtleLeg.fitsLeft,
    kTurtleLeg.roomRight,
    kTurtleLeg.fitsRight,
    {false, true, true, false, true, false},
    [](Case legCase) { return legCase == kLeftGoesRight ? lowOrHigh(400, 800) : lowOrHigh(400, 696); },
    4,
};

// The time is worked out when the action is built, from where the node stands then: 600 units at
// speed 40 take 15 seconds. Build it while the node is at the walk's starting point, or the speed
// comes out wrong.
Action walkTo(Node& node, Vec2 to, float speed) {
    return moveTo(distance(node.position(), to) / speed, to);
}

// Where a dropping falls from, by the fish's kind, the dropping's frame and whether the fish is turned.
constexpr Vec2 kDroppingOffsets[3][2][2] = {
    {{{188, -6}, {-140, -16}}, {{200, -20}, {-140, 0}}},
    {{{124, -12}, {-84, 24}}, {{174, -34}, {-94, -26}}},
    {{{136, -6}, {-132, 0}}, {{166, 0}, {-112, 0}}},
};

}  // namespace

// The glass as the window shows it: the tank is drawn narrower than its picture.
Rect VXCVUI_Nuv_Aquarium::water() const {
    // The glass is a child of the scaled tank, while the creatures are children of the layer, so
    // its bounds in its parent's space could not be compared with their positions.
    return glass_->worldBounds();
}

// The nearest point to `point` where all of the creature is in the water.
Vec2 VXCVUI_Nuv_Aquarium::inWater(const Node& creature, Vec2 point) const {
    const Rect water = this->water();
    const Vec2 half = creature.bounds().size().centre();
    const Vec2 low = water.origin() + half;
    // std::clamp needs low <= high. A creature larger than the water would turn them round, so
    // high is held at low or above. With water from 200 to 1800 and a creature 300 wide, x stays
    // within 350 to 1650.
    const Vec2 high{std::max(low.x, water.right() - half.x), std::max(low.y, water.top() - half.y)};
    return {std::clamp(point.x, low.x, high.x), std::clamp(point.y, low.y, high.y)};
}

// Runs one leg: picks a side and a length, settles the Case, then walks there and calls the
// creature's own move method, which starts the next leg. The wandering is this endless chain, and
// stopping the old actions first keeps the looping frames from piling up leg after leg.
void VXCVUI_Nuv_Aquarium::runLeg(const Leg& leg, MySprite& creature, float speed) {
    creature.stopActions();
    creature.setZ(leg.z);
    const bool drawnLeft = rng::draw() % 20 < 10;
    const float step = float(500 + rng::draw() % 500);
    // Zero asks for a random speed of 150, 200 or 250.
    if (speed <= 0) speed = float((rng::draw() % 3) * 50 + 150);  // the crab's
    const Rect water = this->water();
    const Measures measures{creature.x(), creature.width(), water.x, water.right(), step, width()};
    // A turtle 200 wide at x 1500, with the water ending at 1800 and a step of 600, draws right:
    // 1720 < 1800 leaves room, but 1800 - 1700 is not over 600. That is kRightGoesLeft, so it is
    // mirrored and heads for x 900.
    Case legCase;
    if (drawnLeft)
        legCase = !leg.roomLeft(measures) ? kLeftNoRoom : leg.fitsLeft(measures) ? kLeftFits : kLeftGoesRight;
    else
        legCase = !leg.roomRight(measures)  ? kRightNoRoom
                  : leg.fitsRight(measures) ? kRightFits
                                            : kRightGoesLeft;
    creature.setFlippedX(leg.flipped[legCase]);
    const Vec2 target =
        inWater(creature, {creature.x() + (kGoesLeft[legCase] ? -step : step), leg.targetY(legCase)});

    const std::string frames = creature.tag() == kFishTag     ? fishFrames(fishKind_)
                               : creature.tag() == kTurtleTag ? kTurtle
                               : creature.tag() == kSnailTag  ? kSnail
                                                              : kCrab;
    creature.run(forever(animate(framesNumbered(frames, 1, leg.frameCount), 0.15f)));
    const bool isFish = creature.tag() == kFishTag;
    std::vector<Action> steps{walkTo(creature, target, speed)};
    if (isFish) steps.push_back(wait(0.05f));
    // An ordinary leg sets its flip outright, so this turn lasts only until the next one starts.
    // The crab's dash sets none and starts from whatever side is showing.
    steps.push_back(call([](Node& node) { changeFlipX(*node.as<Sprite>()); }));
    const int tag = creature.tag();
    // Holds the tag rather than the sprite: the move method looks the creature up again and ends
    // the chain if it is gone.
    steps.push_back(call([this, tag] {
        switch (tag) {
            case kCrabTag:
                return pangxieMove();
            case kTurtleTag:
                return wuguiMove();
            case kFishTag:
                return fishMove();
            default:
                return woniuMove();
        }
    }));
    // The looping frames were started without this tag, so stopping the fish's walk leaves them
    // running.
    creature.run(sequence(std::move(steps)), isFish ? kFishWanderTag : kNoTag);
}

void VXCVUI_Nuv_Aquarium::pangxieMove() {
    MySprite* crab = creature(kCrabTag);
    if (!crab) return;
    // Reading the flag also clears it, so one request gives one dash and the call at its end falls
    // back to an ordinary leg.
    if (!std::exchange(crabDash_, false)) return runLeg(kCrabLeg, *crab, 0);
    crab->stopActions();
    crab->setZ(kCrabLeg.z);
    crab->run(forever(animate(framesNumbered(kCrab, 1, 4), 0.15f)));
    const Vec2 start = crab->position();
    const bool right = start.x + 350 <= water().right() - crab->width();
    // The way out is timed by its real length after inWater, but the way back takes 0.35 seconds
    // even if the way out was cut short.
    crab->run(sequence(walkTo(*crab, inWater(*crab, start + Vec2{right ? 350.0f : -350.0f, 0}), 1000),
                       wait(0.05f), call([](Node& node) { changeFlipX(*node.as<Sprite>()); }),
                       moveTo(350.0f / 1000, start), call([this] { pangxieMove(); })));
}

// The turtle's dash is an ordinary leg at a higher speed, not a run out and back: 700 units take 2
// seconds at 350 and 17.5 at 40.
void VXCVUI_Nuv_Aquarium::wuguiMove() {
    if (MySprite* turtle = creature(kTurtleTag))
        runLeg(kTurtleLeg, *turtle, std::exchange(turtleDash_, false) ? 350 : 40);
}

void VXCVUI_Nuv_Aquarium::woniuMove() {
    if (MySprite* snail = creature(kSnailTag)) runLeg(kSnailLeg, *snail, 20);
}

void VXCVUI_Nuv_Aquarium::fishMove() {
    MySprite* fish = creature(kFishTag);
    if (!fish) return;
    if (!std::exchange(fishDash_, false)) return runLeg(kFishLeg, *fish, 100);
    fish->stopActions();
    fish->setZ(kFishLeg.z);
    fish->run(forever(animate(framesNumbered(fishFrames(fishKind_), 1, 4), 0.15f)));
    const Vec2 start = fish->position();
    const bool right = start.x + 400 <= water().right() - fish->width();
    // The fish's picture is mirrored when it swims right, as in kFishLeg.
    fish->setFlippedX(right);
    const Vec2 away = inWater(*fish, {start.x + (right ? 400.0f : -400.0f), lowOrHigh(400, 696)});
    const Vec2 back = inWater(*fish, {start.x, lowOrHigh(400, 696)});
    // The way back is timed between the two targets, because walkTo would measure from where the
    // fish is now. The wander tag lets the chase break off a dash as well as a leg.
    fish->run(sequence(walkTo(*fish, away, 1000), wait(0.05f),
                       call([](Node& node) { changeFlipX(*node.as<Sprite>()); }),
                       moveTo(distance(away, back) / 1000, back), call([this] { fishMove(); })),
              kFishWanderTag);
}

// Stops nothing before it starts a walk, so it must not be called while one is under way, or two
// walks would pull at the octopus. Its own repeat comes as the last step of the walk.
void VXCVUI_Nuv_Aquarium::wuzeiMove() {
    MySprite* octopus = creature(kOctopusTag);
    if (!octopus) return;
    octopus->setZ(14);
    const Vec2 target = inWater(
        *octopus, byTheTank({float(400 + rng::draw() % 1650), octopus->y() >= 430 ? 430.0f : 980.0f}));
    octopus->run(sequence(walkTo(*octopus, target, 250), call([this] { wuzeiMove(); })));
}

// ---- Food ----

void VXCVUI_Nuv_Aquarium::fishFoodDown() {
    ++pellets_;
    audio::stopEffect(pourSound_);
    pourSound_ = kFiles.play(kPellet);
    Node* bottle = child(kBottleTag);
    if (!bottle) return;
    const float scale = float(3 + rng::draw() % 7) / 10;
    const auto pellet = add(Sprite::fromFrame(kFallingPellet),
                            {.at = bottle->position() - Vec2{98, 102}, .z = 15, .scale = scale});
    // From 2 to about 3 seconds, kept in a member because fishStopMoveAction times the fish by it.
    fallTime_ = 2 + float(rng::draw()) / 2147483648.0f;
    const Vec2 landing{pellet->x(), float(230 + rng::draw() % 30)};
    pellet->run(sequence(moveTo(fallTime_, landing), wait(5), fadeOut(0.5f), removeSelf()));
    // Later pellets just fall; the first one alone sets the fish off and becomes chasedPellet_.
    if (std::exchange(chaseStarted_, true)) return;
    chasedPellet_ = pellet;
    if (MySprite* fish = creature(kFishTag)) {
        // True when the pellet lands to the right of the fish. The fish then faces right and aims
        // 70 short of the pellet, so that its front end meets it rather than its middle.
        const bool behind = landing.x > fish->x();
        fish->setFlippedX(behind);
        fishGoal_ = landing + Vec2{behind ? -70.0f : 70.0f, 0};
    }
    runAfter(1, [this] { fishStopMoveAction(); });
}

void VXCVUI_Nuv_Aquarium::fishStopMoveAction() {
    MySprite* fish = creature(kFishTag);
    if (!fish) return;
    fish->stopAction(kFishWanderTag);
    const std::string eating = fishFrames(fishKind_);
    // The fish starts a second after the pellet. With a fall of 2.4 seconds it swims for 0.9,
    // arrives at 1.9 and finishes its four eating frames at 2.5, just after the pellet lands.
    // Another start delay needs another value than 1.5 here.
    fish->run(sequence(moveTo(std::max(0.0f, fallTime_ - 1.5f), inWater(*fish, fishGoal_ + Vec2{0, 200})),
                       animate(framesNumbered(eating, {5, 4, 5, 4}), 0.15f), call([this] { fishEated(); })));
}

void VXCVUI_Nuv_Aquarium::fishEated() {
    // The pellet is let go below, so a repeated call ends here and can't start the digestion
    // twice.
    if (!chasedPellet_) return;
    std::exchange(chasedPellet_, nullptr)->removeFromParent();
    fishMove();
    const float pause = float(2 + rng::draw() % 2);
    // Run on the layer, not on the fish, because fishMove stops the fish's actions at every leg
    // and would cut this off.
    run(sequence(wait(2), call([this] { addYuDaBian(); }), wait(pause), call([this] { beforeBottleBack(); }),
                 call([this] { addYuDaBian(); }), wait(1), call([this] { toBeDirty(); })));
}

void VXCVUI_Nuv_Aquarium::addYuDaBian() {
    MySprite* fish = creature(kFishTag);
    if (!fish) return;
    const int look = 1 + rng::draw() % 2;
    // Kinds and looks count from 1, the table from 0: kind 2 with look 1, mirrored, gives {-84,
    // 24}.
    const Vec2 offset = kDroppingOffsets[fishKind_ - 1][look - 1][fish->isFlippedX() ? 1 : 0];
    const auto dropping = add(Sprite::fromFrame(fmt::format("h32_yudabian0{}.png", look)),
                              {.at = fish->position() + offset, .z = fish->z() - 1});
    const float seconds = 2 + float(rng::draw()) / 2147483648.0f;
    const Vec2 bottom{dropping->x(), float(240 + rng::draw() % 30)};
    dropping->run(sequence(moveTo(seconds, bottom), wait(1.5f), fadeOut(0.5f), removeSelf()));
}

}  // namespace game
