// The juice bar's third step: the glass, the sticks and straws, and the drinking.
#include "Game/game_sence/class2/unit1/VXCIIUI_QelColorfulJuice.h"

namespace game {

using namespace stagecraft;
using namespace qelColorfulJuice;

namespace {

// Scale of the glass while it is filled; CuptoCenterAnim brings it to 1 for drinking.
constexpr float kSmallGlass = 0.35f;
constexpr float kCounterY = 104;
constexpr Vec2 kPlankAway{1676, 2248};
// In the glass's space.
constexpr Rect kAboveGlass{-336, 874, 700, 400};

// Sticks 1 to 3 are for mixing, the rest are straws with a circle at their mouth.
constexpr int kFirstStraw = 4;
constexpr int kLastStraw = 6;
// One place for each straw, found by its number less kFirstStraw: straw 5 takes entry 1, {318,
// 1404}. A further straw needs an entry here and a higher kLastStraw.
constexpr Vec2 kCirclePlaces[] = {{458, 1326}, {318, 1404}, {354, 1440}};

// A glass at 100 percent reaches the stopping mark of 2 after 98 / 20, or 4.9, seconds of holding.
constexpr float kPercentPerSecond = 20;
constexpr const char* kDrinkingTimer = "drinking";

// A stick grows above the glass, behind its front, and from then on turns about its foot.
Action standAbove(Vec2 middle, Vec2 foot) {
    // Sticks are added at z 4, over the glass and its filling at 3, and drop to 2 once they are
    // above the rim. Moving the anchor to the foot would by itself make the picture jump, so the
    // place step follows at once and sets the foot where it already appears.
    return sequence(moveTo(0.2f, middle), call([](Node& stick) { stick.setZ(2); }),
                    eased(ease::backOut, scaleTo(0.5f, 1)), call([](Node& stick) {
                        stick.setAnchor({0.5f, 0});
                    }),
                    place(foot));
}

}  // namespace

// The filling and the glass share one placement inside the group, so moving the group moves both,
// along with the sticks added later.
void VXCIIUI_QelColorfulJuice::makeCup() {
    constexpr Vec2 kAway{-200, kCounterY};
    const Placement standing{.z = 3, .anchor = {0.5f, 0}};
    glassGroup_ = add(make<Node>(), {.at = kAway, .z = 3});
    fill_ = glassGroup_->add(make<Progress>(Sprite::fromFrame("h36_Juice_b8.png"), Progress::Shape::Bar),
                             standing);
    // Midpoint and change rate together make the bar rise from the bottom at its full width.
    fill_->setMidpoint({0, 0});
    fill_->setBarChangeRate({0, 1});
    fill_->setPercent(1);
    glass_ = glassGroup_->add(Sprite::fromFrame("h36_Juice_b1.png"), standing);
    // The shadow belongs to the scene and not to the group, so each animation of the glass has to
    // move it separately.
    glassShadow_ = add(Sprite::fromFrame("h36_sdla.png"), {.at = kAway, .z = 2});
    resetCup();
}

void VXCIIUI_QelColorfulJuice::resetCup() {
    // Scale is set on the filling and the glass, not on the group, which leaves the group's space
    // unscaled for the sticks and for kAboveGlass. The two must be given the same scale, or the
    // juice no longer fits the glass.
    fill_->setScale(kSmallGlass);
    glass_->setScale(kSmallGlass);
    glassShadow_->setScale(kSmallGlass);
    if (mixer_) std::exchange(mixer_, nullptr)->removeFromParent();
    // The member becomes null as the sprite goes. An empty straw_ is what tells isOnCircle and the
    // idle hint that there is nothing to drink through, and circle_ must not be used until a new
    // straw sets it.
    if (straw_) std::exchange(straw_, nullptr)->removeFromParent();
}

void VXCIIUI_QelColorfulJuice::makeStickMenu() {
    stickPlank_ = add(Sprite::fromFile(kFiles.picture(kStickPlank)), {.at = centred(kPlankAway), .z = 1});
    const Value list = Value::load(kFiles.picture(kSticks));
    for (const Value& entry : list["sticks"]) {
        Offer stick{.number = entry["tag"].toInt()};
        const bool whole = frameCache().contains(entry["pic"].text()) &&
                           frameCache().contains(entry["pic_s"].text()) && entry["x"].toInt() > 0 &&
                           entry["y"].toInt() > 0 && entry["s_x"].toInt() > 0 && entry["s_y"].toInt() > 0;
        // An entry with a frame not in the cache, a position that is not positive or a number out
        // of range is logged and skipped, and the others still load. The upper limit also protects
        // kCirclePlaces: stick 7 would read entry 3 of an array that ends at 2.
        if (!whole || stick.number < 1 || stick.number > kLastStraw) {
            debugLog("{}: there is no whole stick {}", kSticks, stick.number);
            continue;
        }
        stick.shadow = stickPlank_->add(Sprite::fromFrame(entry["pic_s"].text()),
                                        {.at = {entry["s_x"].toInt(), entry["s_y"].toInt()}, .z = 2});
        stick.picture = stickPlank_->add(Sprite::fromFrame(entry["pic"].text()),
                                         {.at = {entry["x"].toInt(), entry["y"].toInt()}, .z = 2});
        sticks_.push_back(stick);
    }
    if (sticks_.empty()) debugLog("{}: there are no sticks", kSticks);
    plankShadow_ = stickPlank_->add(Sprite::fromFrame("h36_sdla.png"),
                                    {.at = {304, -132}, .z = 2, .scale = 0.01f, .opacity = 0});
}

void VXCIIUI_QelColorfulJuice::CupInAnim() {
    kFiles.play(kCupIn);
    glassGroup_->run(moveTo(0.5f, centred({862, kCounterY})));
    glassShadow_->run(moveTo(0.5f, centred({868, kCounterY})));
}

void VXCIIUI_QelColorfulJuice::CuptoCenterAnim() {
    const Action move = moveTo(0.5f, centred({742, 20})), grow = scaleTo(0.5f, 1);
    glassGroup_->run(move);
    fill_->run(grow);
    glass_->run(grow);
    glassShadow_->run(spawn(move, grow));
}

void VXCIIUI_QelColorfulJuice::CupOutAnim() {
    const Vec2 away = centred({-1000, kCounterY});
    // Leaves level at its present height, then is put at counter height out of sight, so that the
    // next CupInAnim slides in level too.
    const Action leave = sequence(moveTo(0.5f, {away.x, glassGroup_->y()}), place(away));
    glassGroup_->run(leave);
    glassShadow_->run(leave);
    kFiles.play(kCupIn);
}

void VXCIIUI_QelColorfulJuice::StickMenuInAnim() {
    stickPlank_->stopActions();
    // The shadow starts to show at 0.7 seconds, just before the plank ends its 0.8 second move.
    plankShadow_->run(sequence(wait(0.7f), spawn(scaleTo(0.3f, 0.6f), fadeIn(0.3f))));
    kFiles.play(kPlankMoves);
    stickPlank_->run(eased(ease::backOut, moveTo(0.8f, {stickPlank_->x(), 1036})));
}

void VXCIIUI_QelColorfulJuice::StickMenuOutAnim() {
    plankShadow_->run(spawn(scaleTo(0.15f, 0.01f), fadeOut(0.15f)));
    stickPlank_->run(eased(ease::backIn, moveTo(1, centred(kPlankAway))));
    kFiles.play(kPlankMoves);
}

// Sticks are tried first, and one touch either picks up a stick or starts the drinking, never
// both.
void VXCIIUI_QelColorfulJuice::touchWhileDrinking(Vec2 point) {
    for (const Offer& stick : sticks_) {
        if (!stick.picture->worldBounds().contains(point)) continue;
        pickUp(stick, smallStickFrame(stick.number));
        // Takes back a straw hint that is still to come; the message after it only hides the one
        // on show.
        dueHints_.erase(m_MSG_ADD_STICK);
        return postNotifyMSG(m_MSG_UN_ADD_STICK);
    }
    if (!isOnCircle(point)) return;
    // Stops the blinking, which could otherwise hide the circle again under the finger.
    circle_->stopActions();
    circle_->setVisible(true);
    circle_->run(scaleTo(0.2f, 1.2f));
    kFiles.play(kFirstSip);
    // Drinking goes on by timer while the finger rests, since a still finger sends no moves.
    startTimer(kDrinkingTimer, 0.01f, [this](float seconds) { drinking(seconds); });
}

void VXCIIUI_QelColorfulJuice::moveWhileDrinking(Vec2 point) {
    const Vec2 inGlass = glassGroup_->toLocal(point);
    // The stick drops in as soon as the finger brings it over the glass, without waiting for it to
    // lift.
    if (dragged_ && kAboveGlass.contains(inGlass)) {
        letGo();
        addStickToCup(held_.number, inGlass);
    }
    if (!isOnCircle(point)) pauseDrinking();
}

bool VXCIIUI_QelColorfulJuice::isOnCircle(Vec2 point) const {
    // The straw is tested first, as the circle is its child and means nothing without it.
    // Visibility plays no part, so a touch between two blinks counts as well.
    return straw_ && circle_->bounds().contains(straw_->toLocal(point));
}

// The glass holds one mixing stick and one straw; a second takes the place of the first.
void VXCIIUI_QelColorfulJuice::addStickToCup(int number, Vec2 point) {
    const bool isStraw = number >= kFirstStraw;
    // A reference to the member itself, so the assignment below fills the right one of the two.
    Ref<Sprite>& stick = isStraw ? straw_ : mixer_;
    if (stick) {
        stick->removeFromParent();
    } else if (isStraw) {
        // Spoken for the first straw only; exchanging one straw for another does not repeat it.
        run(sequence(wait(3), kFiles.playing(kEnjoyJuice)));
    }
    stick = glassGroup_->add(Sprite::fromFrame(bigStickFrame(number)), {.at = point, .z = 4, .scale = 0.3f});
    if (isStraw) return addStraw(number);
    mixer_->run(sequence(standAbove({-10, 1050}, {-10, 275}), moveTo(0.2f, {-10, 94}),
                         kFiles.playing(kMixing), rotateTo(0.4f, -16)));
}

void VXCIIUI_QelColorfulJuice::addStraw(int number) {
    // As a child of the straw the circle tilts with it and is removed with it.
    circle_ = straw_->add(Sprite::fromFrame(kCircle),
                          {.at = kCirclePlaces[number - kFirstStraw], .z = 1, .hidden = true});
    straw_->run(sequence(standAbove({10, 1096}, {10, 334}), kFiles.playing(kStrawIn), moveTo(0.2f, {10, 0}),
                         spawn(moveTo(0.4f, {-124, 0}), rotateTo(0.4f, 16)),
                         call([this] { stickCicleAnim(); })));
}

void VXCIIUI_QelColorfulJuice::stickCicleAnim() {
    // An earlier blink has to stop first, because the idle check calls this again while the old
    // one is still running.
    circle_->stopActions();
    circle_->run(forever(sequence(wait(2), show(), blink(2, 3))));
}

void VXCIIUI_QelColorfulJuice::drinking(float seconds) {
    drinkingSound_.startOrResume(kFiles.clip(kDrinking));
    // The level is read before it is lowered, so the end comes on the tick that finds it already
    // below 2.
    const float left = fill_->percent();
    fill_->setPercent(left - kPercentPerSecond * seconds);
    if (left >= 2) return;
    kFiles.play(kDrunk);
    run(sequence(wait(0.8f), kFiles.playing(kAhh)));
    toStepChooseJuice();
}

void VXCIIUI_QelColorfulJuice::pauseDrinking() {
    // Runs for each move off the circle, even when nobody is drinking; without this test every
    // such move would start another shrinking action.
    if (!hasTimer(kDrinkingTimer)) return;
    stopTimer(kDrinkingTimer);
    circle_->run(scaleTo(0.1f, 1));
    drinkingSound_.pause();
}

}  // namespace game
