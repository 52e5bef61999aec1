/*
 * Sets up the clock game, routes touches for its five stages, and plays the first two, the
 * machine's parts and the choice of a face. A touch that hits an entry of draggables_ copies it
 * into held_; moves and the release then go to the handler for stage_. A stage fills draggables_,
 * opens touch through openTouchClick when its pieces have arrived, and closes it when it is done.
 * The last part starts the machine and brings the faces, and a face dropped on the machine leads
 * on to waiweiQuanZhuanxia.
 */
#include "Game/game_sence/class2/unit5/VXCIIUV_JQMakeClockLayer.h"

namespace game {

using namespace stagecraft;
using namespace jqMakeClock;

namespace {

// Seconds for half a turn. A gear and its shadow in the machine share the value, so they turn in
// step.
constexpr float kBigGearSeconds = 4.75f;
constexpr float kSmallGearSeconds = 2.75f;
constexpr float kPartScale = 0.7f;
constexpr float kBatteryTilt = -50.5f;

struct Part {
    const char* frame;
    Vec2 start, home, target;
    // Gears go to 1 and 2, behind the columns at 10 and the front of the machine at 11. Batteries
    // go to 12, in front of both.
    int mountedZ;
    const char* clip;
    // Only the gears have these.
    const char* shadow = nullptr;
    Vec2 shadowStart;
    float secondsPerHalfTurn = 0;
};
// An Item's index is its row here, which is how dropPart finds the part again.
constexpr Part kParts[] = {
    {kBigGear,
     {451.3, -323.4},
     {451.3, 176.6},
     {907.6, 833.1},
     1,
     kBigGearIn,
     "h34_gear1_shadow.png",
     {454.6, -323.5},
     kBigGearSeconds},
    {kSmallGear,
     {884.6, -355.9},
     {884.6, 144.1},
     {1152.2, 953},
     2,
     kSmallGearIn,
     "h34_gear2_shadow.png",
     {883.9, -360.1},
     kSmallGearSeconds},
    {kLowerBattery, {1308.6, -329.7}, {1358.6, 170.3}, {1003.9, 705.4}, 12, kBatteryIn},
    {kUpperBattery, {1638.6, -348}, {1638.6, 152}, {1004.7, 589.2}, 12, kBatteryIn},
};

// A face on the tray. It rises from startX and drifts sideways by shift; homeX is where a miss
// sends it, and mountedY its height on the machine.
struct FaceIcon {
    float startX, shift, homeX, mountedY;
    const char* remark;
};
constexpr FaceIcon kFaceIcons[] = {
    {400, 0, 400, 855.5f, "Mm, nice choice!"},
    {910, -80, 820, 855.5f, "What a cute mini farm!"},
    {1170, 80, 1260, 755.5f, "It’s pretty!"},
    {1680, 0, 1680, 855.5f, "A space clock. Cool!"},
};

Vec2 onTray(Vec2 point) {
    return fit(point, Pin::Bottom);
}

}  // namespace

// Fits call() as the last step of a sequence, where it gets the node that runs it.
void VXCIIUV_JQMakeClockLayer::RemoveF(Node& sprite) {
    sprite.removeFromParent(CleanUp::Stop);
}

bool VXCIIUV_JQMakeClockLayer::init() {
    if (!TempGameBaseLayer::init()) return false;
    // Before anything is drawn at random: the praises, the numbers that fall and the hours.
    rng::seedFromClock();
    addTivokLogo(*this, 0, 1, false);
    preLoadEfc();
    for (const char* sheet : kSheets) kFiles.sheet(assets_, sheet);
    // The faces come on the tray in pictures of their own; they are read ahead.
    for (int index = 0; index < std::ssize(kFaceIcons); ++index)
        assets_.picture(kFiles.picture(clockFrame(4 * index + 1)));
    for (const char* bubble : {kQuestionBubble, kAnswerBubble}) assets_.picture(bubble);
    kFiles.particles(assets_, {kPartSparkles});

    add(Sprite::fromFile(kFiles.picture(kBackground)), {.at = windowCentre(), .scale = 2});
    addMachine();
    tray_ = add(Sprite::fromFrame("h34_square1.png"), {.at = fit({1028.8, -391.7})});
    tray_->setScale(2.7f, 2);
    lion_ = add(Sprite::fromFrame("h34_lion_0001.png"), {.at = fit({-404, 1080.5}), .z = 500});
    // Has no picture yet; animalComIn gives it the rabbit or the rat for the round.
    animal_ = add(make<Sprite>(), {.at = fit({2388.9, 200.6}), .z = 500});
    // Needs tray_, which it runs the first sounds on.
    banOneComeIn();
    audio::playMusic(kFiles.clip(kMachineMusic), true);
    setTouchEnabled(true);
    return true;
}

void VXCIIUV_JQMakeClockLayer::preLoadEfc() {
    kFiles.preload(assets_, {kMachineMusic,
                             kClockMusic,
                             kWhat,
                             kDrag,
                             kMake,
                             kNumbersFall,
                             kWhatTime,
                             kBigGearIn,
                             kSmallGearIn,
                             kBatteryIn,
                             kMachineTurns,
                             kFaceMounted,
                             kNumberPlaced,
                             kHandsOn,
                             kTurningHand,
                             kHandOnLine,
                             kClockPraises[0],
                             kClockPraises[1],
                             kClockPraises[2],
                             kClockPraises[3]});
    for (const char* praise : kPraises) kFiles.preload(assets_, {praise});
    // Just "one" to "six", as showNumberWord plays these clips for no higher number.
    for (const char* word : std::span(kNumberWords).first(kLastKnownNumber))
        kFiles.preload(assets_, {numberWord(word)});
    // hoursLeft_ is still full here, since no round has taken an hour from it. That gives two
    // clips for each of ten hours.
    for (int hour : hoursLeft_)
        kFiles.preload(assets_, {timeClipOf("rabbit", hour), timeClipOf("mouse", hour)});
}

// Builds the machine in layers, from the back at 0 to the front at 11, with room between them for
// the gears.
void VXCIIUV_JQMakeClockLayer::addMachine() {
    const auto piece = [this](const char* frame, Vec2 at, int z) {
        return add(Sprite::fromFrame(frame), {.at = fit(at), .z = z});
    };
    piece("h34_machine1.png", {1026.9, 788}, 0);
    piece("h34_column1.png", {907.9, 847.3}, 10);
    piece("h34_column2.png", {999.5, 829.9}, 10);
    piece("h34_column3.png", {1151.8, 970.8}, 10);
    // Things that will turn, at rest until quanZhuanQi. dropPart adds the two gears, which makes
    // five.
    wheels_ = {{piece("h34_gear3.png", {1000.3, 819.9}, 5), 1.25f},
               {piece("h34_machine_shadow1.png", {908.8, 832.8}, 1), kBigGearSeconds},
               {piece("h34_machine_shadow2.png", {1153.3, 955.1}, 1), kSmallGearSeconds}};
    piece("h34_machine2.png", {1025.6, 789.3}, 11);
}

// Claims the touch even when it hits nothing; held_ then stays empty, and the moves and the
// release do nothing.
bool VXCIIUV_JQMakeClockLayer::onTouchBegan(const Touch& touch) {
    const auto item = std::ranges::find_if(
        draggables_, [&](const Item& each) { return isUnderFinger(each, touch.position); });
    if (!touchAllowed_ || item == draggables_.end()) return true;
    held_ = *item;
    // Ends a flight home or a spin before the pick-up action starts, so that the two do not pull
    // at the same sprite.
    stopActionsOf(*item);
    switch (stage_) {
        case Stage::Parts:
            pickPart(*item);
            break;
        case Stage::Face:
            // Above the other faces, which lie at 200.
            item->sprite->setZ(201);
            item->sprite->run(scaleTo(0.2f, 2));
            break;
        case Stage::Numbers:
            pickNumber(*item);
            break;
        case Stage::Hands:
            pickHands(*item);
            break;
        case Stage::Time:
            turningSound_.start(kFiles.clip(kTurningHand));
    }
    return true;
}

// A number must be at rest, so that pickNumber notes a proper place to return to. A pair of hands
// can be taken by either hand, but a gear not by its shadow.
bool VXCIIUV_JQMakeClockLayer::isUnderFinger(const Item& item, Vec2 point) const {
    if (stage_ == Stage::Numbers && !item.sprite->isIdle()) return false;
    if (stage_ == Stage::Hands && item.companion->bounds().contains(point)) return true;
    return item.sprite->bounds().contains(point);
}

void VXCIIUV_JQMakeClockLayer::stopActionsOf(const Item& item) const {
    item.sprite->stopActions();
    // Batteries and faces have no companion.
    if (item.companion) item.companion->stopActions();
}

void VXCIIUV_JQMakeClockLayer::onTouchMoved(const Touch& touch) {
    if (!held_) return;
    if (stage_ == Stage::Time) return turnHand(touch);
    if (stage_ == Stage::Hands) return moveHands(*held_, touch.position);
    // Time and Hands have returned above. A number rides 100 above the finger, while a part or a
    // face is centred on it.
    held_->sprite->setPosition(touch.position + (stage_ == Stage::Numbers ? kAboveFinger : Vec2{}));
}

void VXCIIUV_JQMakeClockLayer::release(std::optional<Vec2> point) {
    if (!held_) return;
    // The copy outlives the entry in draggables_, which the drop handlers may erase while they
    // still use the item. held_ is emptied first, so a release is handled once.
    const Item item = *std::exchange(held_, std::nullopt);
    stopActionsOf(item);
    switch (stage_) {
        case Stage::Parts:
            // A part is judged by where its picture lies, so it needs to know just whether the
            // touch ended properly.
            return dropPart(item, point.has_value());
        case Stage::Face:
            return dropFace(item, point);
        case Stage::Numbers:
            return dropNumber(item, point);
        case Stage::Hands:
            return dropHands(item, point);
        case Stage::Time:
            return releaseHand(point.has_value());
    }
}

void VXCIIUV_JQMakeClockLayer::takeOffTray(const Item& item) {
    std::erase_if(draggables_, [&](const Item& each) { return each.sprite == item.sprite; });
}

// An action, to be put last in a sequence: the stage changes and touch opens together, when the
// pieces are in place and not before.
Action VXCIIUV_JQMakeClockLayer::openTouchClick(Stage stage) {
    return call([this, stage] {
        stage_ = stage;
        touchAllowed_ = true;
    });
}

void VXCIIUV_JQMakeClockLayer::goodSound() {
    kFiles.play(kPraises[rng::drawBelow(std::size(kPraises))]);
}

void VXCIIUV_JQMakeClockLayer::addSparkle(Vec2 at) {
    add(Particles::once(kFiles.picture(kPartSparkles)), {.at = at, .z = 1000});
}

void VXCIIUV_JQMakeClockLayer::banOneComeIn() {
    for (int index = 0; const Part& part : kParts) {
        // The reference holds until the next emplace_back, which may move the items.
        Item& item = draggables_.emplace_back(Item{.index = index++});
        item.sprite = add(Sprite::fromFrame(part.frame), {.at = onTray(part.start),
                                                          .z = 100,
                                                          .scale = kPartScale,
                                                          .rotation = part.shadow ? 0 : kBatteryTilt});
        item.sprite->run(rise());
        // A battery has no shadow, so its companion stays null. It lies tilted on the tray, unlike
        // a gear.
        if (!part.shadow) continue;
        item.companion = add(Sprite::fromFrame(part.shadow),
                             {.at = onTray(part.shadowStart), .z = 99, .scale = kPartScale});
        item.companion->run(rise());
    }
    // Touch opens after the rise, the first clip and a second's wait.
    tray_->run(sequence(rise(), kFiles.playing(kWhat), wait(1), kFiles.playing(kDrag),
                        openTouchClick(Stage::Parts)));
}

void VXCIIUV_JQMakeClockLayer::pickPart(const Item& part) {
    part.sprite->setZ(101);
    part.sprite->run(spawn(scaleTo(0.2f, 1), rotateTo(0.2f, 0)));
    // The shadow belongs to the tray and does not follow the gear; dropPart shows it again after a
    // miss.
    if (part.companion) part.companion->setVisible(false);
}

void VXCIIUV_JQMakeClockLayer::dropPart(const Item& item, bool counts) {
    const Part& part = kParts[item.index];
    const bool isGear = part.shadow;
    // The picture must cover the target point, wherever the finger is.
    if (!counts || !item.sprite->bounds().contains(fit(part.target))) {
        item.sprite->setZ(100);
        item.sprite->run(spawn(scaleTo(0.2f, kPartScale), moveTo(0.2f, onTray(part.home)),
                               rotateTo(0.2f, isGear ? 0 : kBatteryTilt)));
        // The wait lets the gear get home before its shadow shows.
        if (isGear) item.companion->run(sequence(wait(0.2f), show()));
        return;
    }
    kFiles.play(part.clip);
    takeOffTray(item);
    const Action settle =
        spawn(moveTo(0.2f, fit(part.target)), scaleTo(0.2f, 1), rotateTo(isGear ? 0 : 0.2f, 0));
    const Action changeZorde = call([z = part.mountedZ](Node& node) { node.setZ(z); });
    // A gear slides in above the machine and drops behind the columns once it is in place. A
    // battery takes its layer, in front of the machine, before it moves.
    item.sprite->run(isGear ? sequence(settle, changeZorde) : sequence(changeZorde, settle));
    if (isGear) wheels_.emplace_back(item.sprite, part.secondsPerHalfTurn);
    // The parts may go in any order; the last one ends the stage.
    if (!draggables_.empty()) return;
    touchAllowed_ = false;
    quanZhuanQi();
    // The next stage begins when the tray is down, so its picture changes out of sight.
    tray_->run(sequence(sink(), call([this] { banTwoComIn(); })));
}

void VXCIIUV_JQMakeClockLayer::quanZhuanQi() {
    goodSound();
    machineSound_.start(kFiles.clip(kMachineTurns));
    for (const auto& [wheel, seconds] : wheels_) wheel->run(spin(seconds));
    debugLog("the machine runs");
}

// Sets the faces below the tray's place and lifts them with it, after the same 0.2 seconds.
void VXCIIUV_JQMakeClockLayer::banTwoComIn() {
    for (int index = 0; const FaceIcon& face : kFaceIcons) {
        const auto icon = add(Sprite::fromFile(kFiles.picture(clockFrame(4 * index + 1))),
                              {.at = onTray({face.startX, -320}), .z = 200, .scale = 0.5f});
        icon->run(sequence(wait(0.2f), rise(kRise + Vec2{face.shift, 0})));
        draggables_.push_back({index++, icon});
    }
    tray_->setFrame("h34_square2.png");
    tray_->run(sequence(wait(0.2f), rise(), kFiles.playing(kMake), openTouchClick(Stage::Face)));
}

void VXCIIUV_JQMakeClockLayer::dropFace(const Item& face, std::optional<Vec2> point) {
    const FaceIcon& icon = kFaceIcons[face.index];
    debugLog("{}", icon.remark);
    // Closed for a miss as well, until the face has flown back; the sequence below then opens the
    // same stage again.
    touchAllowed_ = false;
    // Judged by the finger, against a box about the middle of the machine.
    if (!point || !Rect(stretched({883.3, 755.5}), {500, 500}).contains(*point)) {
        return face.sprite->run(sequence(spawn(scaleTo(0.2f, 0.5f), moveTo(0.2f, onTray({icon.homeX, 180}))),
                                         openTouchClick(Stage::Face)));
    }
    // Must be set before waiweiQuanZhuanxia runs, as mountFace picks its pictures and places by
    // it.
    face_ = face.index;
    takeOffTray(face);
    kFiles.play(kFaceMounted);
    machineSound_.stop();
    // The full clock is built before the icon goes, so no gap shows between them. Touch stays
    // closed until the numbers have fallen.
    face.sprite->run(sequence(spawn(moveTo(0.2f, fit({983.3, icon.mountedY})), scaleTo(0.2f, 2)),
                              call([this] { waiweiQuanZhuanxia(); }), call(RemoveF)));
    // The chosen face has already been taken off, so it is spared here. The list is empty before
    // the numbers are added to it.
    for (const Item& other : std::exchange(draggables_, {}))
        other.sprite->run(sequence(sink(), call(RemoveF)));
    tray_->run(sink());
}

}  // namespace game
