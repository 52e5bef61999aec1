// The clock's face once it is mounted: its numbers and its hands.
#include "Game/game_sence/class2/unit5/VXCIIUV_JQMakeClockLayer.h"

namespace game {

using namespace stagecraft;
using namespace jqMakeClock;

namespace {

// Places for one face, in the coordinates of the layout. The body's x (982.6) and the hands' x
// (997.4) are the same for the four faces, so just their y stands here.
struct Face {
    float bodyY;
    Vec2 ringAt, dialAt;
    float handsY;
};
// Indexed by face_, so the rows must keep the order of kFaceIcons, from whose index face_ is set.
constexpr Face kFaces[] = {
    {857.5f, {1010.4, 823.1}, {967.2, 896}, 838},
    {857.5f, {984.4, 855.1}, {983.2, 856}, 838},
    {757.5f, {988.4, 805.1}, {967.2, 796}, 788},
    {857.5f, {988.4, 893.1}, {983.2, 839}, 858},
};
// Its ring carries decorations, which stay upright as it turns.
constexpr int kFerrisWheel = 2;
constexpr int kDecorations = 12;

// Clockwise from one o'clock: index 0 is the place of number 1, index 11 that of 12 at the top,
// {994, 1230}.
constexpr Vec2 kNumberPlaces[] = {{1185, 1181}, {1328, 1041}, {1375, 846}, {1325, 656},
                                  {1187, 518},  {991, 466},   {800, 518},  {661, 658},
                                  {609, 848},   {662, 1040},  {804, 1177}, {994, 1230}};
// The count of points also decides how many numbers fall off the face.
constexpr Vec2 kScatterPoints[] = {{232.1, 459.3},  {389.2, 102.2}, {865.9, 101.4},
                                   {1541.6, 181.5}, {1748, 518.8},  {1889.6, 287.8}};

// Four pairs of hands use needle frames 1 to 8, two to a style.
constexpr int kHandStyles = 4;
constexpr float kHandTilt = 27.9f;
constexpr float kHandScale = 0.8f;

// Homes lie 450 apart: style 0 at x 210, style 3 at 1560. The minute hand of the same style lies
// 110 further right.
Vec2 hourHandHome(int style) {
    return centred({450 * style + 210, 85});
}

Vec2 minuteHandHome(int style) {
    return centred({450 * style + 320, 28});
}

// Ends at the angle it began with: 30 gives +30, -60, +30 over two seconds.
Action sway(float degrees) {
    return sequence(rotateBy(0.5f, degrees), rotateBy(1, -2 * degrees), rotateBy(0.5f, degrees));
}

// The tilt is drawn afresh at each call, from -45 to 44 degrees, so a number sent back lies
// differently from before.
Action tumbleTo(float seconds, Vec2 point) {
    return spawn(moveTo(seconds, point), rotateTo(seconds, rng::drawBelow(90) - 45), scaleTo(seconds, 1.5f));
}

Action settle(Vec2 point, float rotation, float scale) {
    return spawn(moveTo(0.2f, point), rotateTo(0.2f, rotation), scaleTo(0.2f, scale));
}

}  // namespace

// Runs once the chosen face has slid into the machine. Sets out twelve numbers over their slots,
// picks the six that will fall, and sways the ring before they do.
void VXCIIUV_JQMakeClockLayer::waiweiQuanZhuanxia() {
    mountFace();
    for (int index = 0; Vec2 point : kNumberPlaces) {
        const auto slot = add(Sprite::fromFrame(numberSlotFrame(index + 1)),
                              {.at = centred(point), .z = 400, .scale = 1.2f});
        // Filled in order before the shuffle, so numbers_[hour - 1] is the sprite of that hour for
        // releaseHand.
        numbers_.push_back(
            add(Sprite::fromFrame(numberFrame(index + 1)), {.at = centred(point), .z = 401, .scale = 1.2f}));
        // The index is raised here, after its last use in the loop, so the item keeps it from 0:
        // number 1 has index 0.
        draggables_.push_back({index++, numbers_.back(), slot});
    }
    // After the shuffle the first six items stay draggable. The other six lose just their entry;
    // their sprites remain in place on the face.
    PersonalApi::shuffleBySwaps(draggables_, 100);
    draggables_.resize(std::size(kScatterPoints));

    kFiles.play(kNumbersFall);
    ring_->run(sequence(sway(30), call([this] { shuziDiaoxialai(); })));
    // The decorations are children of the ring and turn with it, so the opposite sway keeps them
    // upright. On the other faces the ring has no children and nothing runs.
    for (const auto& decoration : ring_->children()) decoration->run(sway(-30));
}

// Frames go four to a face: face 2 uses 10 to 12 here, and 9 was its icon on the tray. The dial
// and ring lie at 298 and the body at 300, which leaves 299 for the hands.
void VXCIIUV_JQMakeClockLayer::mountFace() {
    const Face& face = kFaces[face_];
    const auto picture = [this](int number, const char* variant = "") {
        return Sprite::fromFrame(clockFrame(4 * face_ + number, variant));
    };
    body_ = add(picture(4), {.at = fit({982.6, face.bodyY}), .z = 300});
    ring_ = add(picture(3, face_ == kFerrisWheel ? "a" : ""), {.at = fit(face.ringAt), .z = 298, .scale = 2});
    if (face_ == kFerrisWheel) {
        // Twelve decorations stand 30 degrees apart on the rim, the first at the right and index 3
        // a quarter turn on. Places are in the ring's own space, as they are its children.
        for (int index = 0; index < kDecorations; ++index) {
            const float angle = 2 * kPi * index / kDecorations;
            const Vec2 onRim =
                ring_->middle() + Vec2{std::cos(angle), std::sin(angle)} * (ring_->width() / 2);
            ring_->add(picture(3, "c"), {.at = onRim, .z = -1, .scale = 0.5f});
        }
        add(picture(3, "b"), {.at = fit({983.8, 755.9}), .z = 298});
    }
    add(picture(2), {.at = centred(face.dialAt), .z = 298, .scale = 2});
}

void VXCIIUV_JQMakeClockLayer::shuziDiaoxialai() {
    for (int index = 0; const Item& number : draggables_)
        number.sprite->run(tumbleTo(0.5f, fit(kScatterPoints[index++])));
    // The wait equals the fall, so touches open as the numbers come to rest.
    run(sequence(wait(0.5f), openTouchClick(Stage::Numbers)));
}

// The place is noted before any drag moves the sprite, as dropNumber sends a miss back there. It
// is a resting place because isUnderFinger refuses a number that is still moving.
void VXCIIUV_JQMakeClockLayer::pickNumber(const Item& number) {
    pickedFrom_ = number.sprite->position();
    number.sprite->setZ(402);
    number.sprite->run(spawn(rotateTo(0.2f, 1), scaleTo(0.2f, 2)));
}

// A number fits its own slot alone. The test point is lifted by kAboveFinger to match where the
// number is drawn: a finger at y 700 tests y 800. A cancelled touch has no point and misses.
void VXCIIUV_JQMakeClockLayer::dropNumber(const Item& number, std::optional<Vec2> point) {
    const Sprite& slot = *number.companion;
    if (!point || !slot.bounds().contains(*point + kAboveFinger))
        return number.sprite->run(tumbleTo(0.2f, pickedFrom_));
    kFiles.play(kNumberPlaced);
    takeOffTray(number);
    number.sprite->run(settle(slot.position(), 1, 1.2f));
    addSparkle(slot.position());
    showNumberWord(number.index + 1, slot.position() + Vec2{0, 200});
    // The last number closes touch and starts the next stage. The ring turns after 0.5 seconds and
    // the praise follows at 1.5, clear of the number's own word.
    if (!draggables_.empty()) return;
    touchAllowed_ = false;
    runAfter(1.5f, goodSound);
    runAfter(0.5f, [this] { waiweizhuanqi(); });
}

void VXCIIUV_JQMakeClockLayer::showNumberWord(int number, Vec2 at) {
    const std::string word = kNumberWords[number - 1];
    if (number > kLastKnownNumber) return showWord(word, at, 1, true);
    showOnBoard(*this, Sprite::fromFrame("pub_Word_board1.png"),
                Sprite::fromFrame("pub_unit3_" + word + "_word.png"), {.at = at, .z = 900});
    kFiles.play(numberWord(word));
}

// The decorations turn back at the ring's own rate, 180 degrees in 7.5 seconds, and so stay
// upright. The numbers are children of the layer and do not turn.
void VXCIIUV_JQMakeClockLayer::waiweizhuanqi() {
    audio::playMusic(kFiles.clip(kClockMusic), true);
    ring_->run(spin(7.5f));
    for (const auto& decoration : ring_->children()) decoration->run(spin(7.5f, -180));
    runAfter(0.5f, [this] { banThreeComIn(); });
}

void VXCIIUV_JQMakeClockLayer::banThreeComIn() {
    const auto addHand = [this](int number, Vec2 home) {
        // Anchored at the middle of the lower edge, so a hand later turns about its end. It starts
        // kRise below home and comes up together with the tray.
        const auto hand = add(
            Sprite::fromFrame(needleFrame(number)),
            {.at = home - kRise, .z = 401, .scale = kHandScale, .anchor = {0.5f, 0}, .rotation = kHandTilt});
        hand->run(sequence(wait(0.2f), rise()));
        return hand;
    };
    // Style 0 takes frames 1 and 2, style 3 takes 7 and 8; the odd frame is the hour hand.
    for (int style = 0; style < kHandStyles; ++style)
        draggables_.push_back({style, addHand(2 * style + 1, hourHandHome(style)),
                               addHand(2 * style + 2, minuteHandHome(style))});
    tray_->setZ(301);
    tray_->setFrame("h34_square3.png");
    tray_->run(sequence(wait(0.2f), rise(), openTouchClick(Stage::Hands)));
}

void VXCIIUV_JQMakeClockLayer::pickHands(const Item& hands) {
    for (const auto& [hand, rotation] : {std::pair{hands.sprite, -62.1f}, {hands.companion, 1}}) {
        hand->setZ(502);
        hand->run(spawn(rotateTo(0.2f, rotation), scaleTo(0.2f, 1)));
    }
}

void VXCIIUV_JQMakeClockLayer::moveHands(const Item& hands, Vec2 point) {
    hands.sprite->setPosition(point);
    hands.companion->setPosition(point);
    // The spin waits until the short action from pickHands has ended. Once spinning, the hand is
    // no longer idle, so further moves do not stack up more spins.
    if (!hands.companion->isIdle()) return;
    hands.sprite->run(spin(5));
    hands.companion->run(spin(1));
}

void VXCIIUV_JQMakeClockLayer::dropHands(const Item& hands, std::optional<Vec2> point) {
    if (point && Rect::around(body_->position(), {300, 300}).contains(*point)) return mountHands(hands);
    hands.sprite->run(settle(hourHandHome(hands.index), kHandTilt, kHandScale));
    hands.companion->run(settle(minuteHandHome(hands.index), kHandTilt, kHandScale));
}

// Fixes the chosen pair on the clock and clears the rest away.
void VXCIIUV_JQMakeClockLayer::mountHands(const Item& hands) {
    kFiles.play(kHandsOn);
    touchAllowed_ = false;
    hands_ = hands;
    // Must come before the exchange below, or the chosen pair would be removed with the others.
    takeOffTray(hands);
    for (const auto& hand : {hands.sprite, hands.companion}) {
        // Above the dial and the ring at 298, beneath the body at 300.
        hand->setZ(299);
        hand->run(settle(fit({997.4, kFaces[face_].handsY}), 0, 1));
    }
    kFiles.play(kClockPraises[rng::drawBelow(std::size(kClockPraises))]);
    runAfter(1, [this] { fenzhenZhuan(); });

    // Leaves draggables_ empty at once, though the sprites need 0.7 seconds to go. fenzhenZhuan
    // refills it after a second.
    for (const Item& other : std::exchange(draggables_, {})) {
        for (const auto& hand : {other.sprite, other.companion})
            hand->run(sequence(wait(0.2f), eased(ease::backOut, sink()), call(RemoveF)));
    }
    tray_->run(sequence(wait(0.2f), sink()));
}

}  // namespace game
