// The juice bar's second step: the ingredients, the juicer and its handle.
#include "Game/game_sence/class2/unit1/VXCIIUI_QelColorfulJuice.h"

namespace game {

using namespace juiceBar;
using namespace stagecraft;
using namespace qelColorfulJuice;

namespace {

constexpr Vec2 kPlankAway{1655, 2204};
constexpr float kJuicerY = 800;
constexpr float kShadowY = 216;
// In the juicer's space.
constexpr Rect kFunnel{94, 1036, 700, 300};

// Also holds back the knob, because touchWhileMaking checks pickAllowed_ before anything else.
constexpr float kSecondsBetweenPicks = 2.5f;
// From 1 percent, where makeCup sets the filling, 33 squirts of 3 reach 100, which takes 165
// counted moves.
constexpr int kMovesPerSquirt = 5;
constexpr int kPercentPerSquirt = 3;

std::string frameOf(Good good) {
    return goodFrame(int(good));
}

bool drawsEven() {
    rng::seedFromClock();
    return rng::drawBelow(2) == 0;
}

// Where the juicer and its shadow wait and go: off the left edge, as far from it on a wide phone as on a
// tablet, where centring them would bring them into sight.
Vec2 offLeftEdge(float x, float y) {
    return fit({x, y}, Pin::Left);
}

}  // namespace

void VXCIIUI_QelColorfulJuice::makeJuicer() {
    // Loaded once and kept, as makeGoodsMenu reads the places again each time it fills the plank.
    goodsSlots_ = Value::load(kFiles.picture(kGoodsSlots))["goodsmenupos"];
    goodsPlank_ = add(Sprite::fromFile(kFiles.picture(kGoodsPlank)), {.at = centred(kPlankAway), .z = 1});

    juicerShadow_ =
        add(Sprite::fromFrame("h36_sdla.png"), {.at = offLeftEdge(-454, kShadowY), .z = 1, .hidden = true});
    juicer_ = add(Sprite::fromFile(kFiles.picture(kJuicer)), {.at = offLeftEdge(-766, kJuicerY), .z = 1});
    // The uneven anchor is the point the handle turns about. The knob and the hint's hand are its
    // children and travel round with it.
    handle_ = juicer_->add(Sprite::fromFrame("h36_Handle.png"),
                           {.at = {33, 576}, .z = 4, .anchor = {0.601f, 0.505f}});
    knob_ = handle_->add(Sprite::fromFrame(kKnob), {.at = {58, 62}, .z = 4});
    handleHand_ = handle_->add(Sprite::fromFrame(kHand), {.at = {120, 62}, .z = 4, .hidden = true});
    // An anchor outside the picture sets the arrow up and to the left of the given point, which
    // lies almost on the handle's pivot.
    arrow_ = juicer_->add(Sprite::fromFrame("h36_Arrow.png"),
                          {.at = {34, 578}, .z = 3, .anchor = {1.872f, -0.26f}, .hidden = true});
    juicer_->add(Sprite::fromFrame(kBlock), {.at = {435, 1018}, .z = 3});
    face_ =
        juicer_->add(Sprite::fromFrame("h36_Expression_Cute1.png"), {.at = {440, 656}, .z = 1, .scale = 2});
    water_ = juicer_->add(Sprite::fromFrame("h36_Water2.png"), {.at = {438, 162}, .z = 1, .hidden = true});
}

// Empties the plank and the counters before filling it, so it can be called anew for every juice.
void VXCIIUI_QelColorfulJuice::makeGoodsMenu() {
    goodsPlank_->removeAllChildren();
    goods_.clear();
    goodsAdded_ = 0;
    colourMask_ = 0;
    for (Good good : drawGoods(juice_)) {
        // The number of goods placed so far is the index of the next slot.
        const Value& slot = goodsSlots_.at(int(goods_.size()));
        const Vec2 at{slot["x"].toInt(), slot["y"].toInt()};
        // A slot without a positive place ends the filling; the goods already placed stay on the
        // plank.
        if (at.x <= 0 || at.y <= 0)
            return debugLog("{}: the plank has room for only {} goods", kGoodsSlots, goods_.size());
        const Placement onPlank{.at = at, .z = 1, .scale = 0.8f};
        Offer& offer = goods_.emplace_back(Offer{.number = good});
        offer.shadow = goodsPlank_->add(Sprite::fromFrame(goodShadowFrame(int(good))), onPlank);
        offer.picture = goodsPlank_->add(Sprite::fromFrame(frameOf(good)), onPlank);
        // Where the recipe has no ticks the pointer stays null, and the same good can be dragged
        // in more than once.
        if (recipe().ticksGoods)
            offer.tick =
                goodsPlank_->add(Sprite::fromFile(kFiles.picture(kTick)), {.at = at, .z = 2, .hidden = true});
    }
}

void VXCIIUI_QelColorfulJuice::GoodsMenuInAnim() {
    goodsPlank_->stopActions();
    kFiles.play(kPlankMoves);
    goodsPlank_->run(eased(ease::backOut, moveTo(0.8f, {goodsPlank_->x(), 1024})));
}

void VXCIIUI_QelColorfulJuice::GoodsMenuOutAnit() {
    goodsPlank_->run(eased(ease::backIn, moveTo(0.5f, centred(kPlankAway))));
    kFiles.play(kPlankMoves);
}

void VXCIIUI_QelColorfulJuice::JuicerInAnim() {
    juicer_->run(jumpTo(1, centred({856, kJuicerY}), 100, 4));
    // The shadow is moved while hidden and appears after 1 second, as the last of the juicer's 4
    // hops lands.
    juicerShadow_->run(sequence(hide(), place(centred({890, kShadowY})), wait(1), show()));
    arrow_->run(sequence(wait(1), show()));
    handle_->setRotation(0);
}

void VXCIIUI_QelColorfulJuice::JuicerOutAnim() {
    juicer_->run(eased(ease::backIn, moveTo(1, offLeftEdge(-856, kJuicerY))));
    // Same time and easing as the juicer, so that the shadow keeps with it.
    juicerShadow_->run(eased(ease::backIn, moveTo(1, offLeftEdge(-754, kShadowY))));
    kFiles.play(kCupIn);
}

void VXCIIUI_QelColorfulJuice::touchWhileMaking(Vec2 point) {
    if (!goodsReady_ || !pickAllowed_) return;
    // Once enough goods are in, only the knob answers, and the goods can no longer be picked up.
    if (isreadyToMakeJuice()) {
        // The point is taken into the handle's space, so the knob is found wherever the handle has
        // been turned to.
        if (!knob_->bounds().contains(handle_->toLocal(point))) return;
        turning_ = true;
        knob_->run(scaleTo(0.1f, 1.2f));
        dueHints_.erase(m_MSG_MAKE_JUICE);
        return postNotifyMSG(m_MSG_UN_MAKE_JUICE);
    }
    for (const Offer& good : goods_) {
        if (!good.picture->worldBounds().contains(point)) continue;
        // A visible tick means that this good is already in the juicer.
        if (good.tick && good.tick->isVisible()) return;
        pickUp(good, frameOf(Good(good.number)));
        dragged_->run(scaleTo(0.1f, 1.1f));
        postNotifyMSG(m_MSG_UN_ADD_GOODS);
        return playEffectGoodsColor(Good(good.number));
    }
}

void VXCIIUI_QelColorfulJuice::playEffectGoodsColor(Good good) {
    pickAllowed_ = false;
    runAfter(kSecondsBetweenPicks, [this] { pickAllowed_ = true; });
    if (good != kWater) kFiles.play(wordClipOf(good));
}

void VXCIIUI_QelColorfulJuice::moveWhileMaking(const Touch& touch) {
    const Vec2 point = juicer_->toLocal(touch.position);
    // Crossing into the funnel is enough to drop the good; the finger need not lift.
    if (dragged_ && kFunnel.contains(point)) {
        letGo();
        addGoodsToJuicer(Good(held_.number), point);
        if (!held_.tick) return;
        held_.tick->setScale(0.1f);
        held_.tick->setVisible(true);
        held_.tick->run(eased(ease::backOut, scaleTo(0.2f, 1)));
    } else if (turning_) {
        // The angle between the last two touch points as seen from the pivot. All three points are
        // in the juicer's space, where the handle's position is given. Without an angle the move
        // is ignored.
        const auto turn = turnAngle(handle_->position(), juicer_->toLocal(touch.previous), point);
        if (!turn) return;
        handle_->setRotation(handle_->rotation() + *turn);
        // Turning backwards moves the handle too but presses no juice: a turn of -5 degrees shows
        // on the handle and is not counted.
        if (*turn >= 0) rotateJuiceHandler();
    }
}

void VXCIIUI_QelColorfulJuice::addGoodsToJuicer(Good good, Vec2 point) {
    const auto sprite = juicer_->add(Sprite::fromFrame(frameOf(good)), {.at = point, .z = 4});
    // The good starts at z 4, in front of the block at 3, and must drop to 2 before it sinks, so
    // that it passes behind.
    const Action behindFunnel = call([](Node& node) { node.setZ(2); });
    if (good == kWater || good == kMilk) {
        sprite->run(sequence(moveTo(0.2f, {490, 1240}), behindFunnel, kFiles.playing(kIntoJuicer),
                             animate(animationCache().get(good == kWater ? "wateranim" : "milkanim")),
                             wait(0.2f), spawn(moveBy(1, {0, 50}), fadeOut(1)), removeSelf()));
    } else {
        sprite->run(sequence(moveTo(0.2f, {460, 1280}), behindFunnel,
                             spawn(moveBy(0.5f, {0, -200}), rotateTo(0.4f, 330)), removeSelf(),
                             kFiles.playing(kDropIn)));
    }
    updateJuicerFace(JUICER_FACE_TYPE::GoodAdded);
    // Bits are joined, so neither the order of the goods nor a repeated colour changes the mask,
    // while goodsAdded_ counts every good.
    colourMask_ |= colourBitOf(good);
    ++goodsAdded_;
    if (!isreadyToMakeJuice()) return;
    // The plank leaves after 2 seconds and the turning hint follows at 4. If the child grips the
    // knob before that, the hint is no longer due and is dropped.
    run(sequence(wait(2), call([this] { GoodsMenuOutAnit(); }), wait(2),
                 call([this] { postNotifyMSG(m_MSG_MAKE_JUICE); })));
}

// One clockwise move of the finger.
void VXCIIUI_QelColorfulJuice::rotateJuiceHandler() {
    // Every fifth counted move gives a squirt. The test of the level matters after the glass is
    // full: another updateCup would announce the juice and start the next step a second time.
    if (++countedMoves_ % kMovesPerSquirt == 0 && fill_->percent() <= 99) {
        updateJuicerWater();
        updateCup();
        updateJuicerFace(JUICER_FACE_TYPE::Working);
    }
    handleSound_.startOrResume(kFiles.clip(kHandleTurns));
    // A timer ends the sound, since a finger that rests on the knob sends no move that could do
    // it.
    startTimerOnce("checkStopJuicerRotate", 0.5f, [this] { handleSound_.pause(); });
}

void VXCIIUI_QelColorfulJuice::updateJuicerWater() {
    // A stream that is still running is left alone, though the caller raises the level for this
    // squirt all the same.
    if (!water_->isIdle()) return;
    waterSound_.startOrResume(kFiles.clip(kJuiceFlows));
    updateColor(*water_, colourMask_);
    water_->run(sequence(show(), wait(1.4f), hide(), call([this] { waterSound_.pause(); })));
}

void VXCIIUI_QelColorfulJuice::updateCup() {
    updateColor(*fill_->sprite(), colourMask_);
    // Cutting the fraction keeps the steps whole after a glass was drunk: 1.6 becomes 1 and then
    // 4, and the steps end at exactly 100.
    fill_->setPercent(std::trunc(fill_->percent()) + kPercentPerSquirt);
    if (fill_->percent() <= 99) return;
    updateJuicerFace(JUICER_FACE_TYPE::GlassFull);
    // Praise comes at 0.1 seconds, the name of the juice a second later, and the drinking step 3
    // seconds after that.
    run(sequence(wait(0.1f), call([this] { playEffectHappyrandom(); }), wait(1),
                 call([this] { playEffectTheJuiceIs(); }), wait(3), call([this] { toStepDrinkJuice(); })));
}

void VXCIIUI_QelColorfulJuice::playEffectHappyrandom() {
    rng::seedFromClock();
    // The draw starts at 0 and the clips are numbered from 1.
    kFiles.play(happy(rng::drawBelow(kHappies) + 1));
    add(Particles::once(kFiles.picture(kHappy)), {.at = glassGroup_->position() + Vec2{0, 200}, .z = 1});
}

void VXCIIUI_QelColorfulJuice::playEffectTheJuiceIs() {
    kFiles.play(theJuiceIs(recipe().colour));
}

void VXCIIUI_QelColorfulJuice::updateJuicerFace(JUICER_FACE_TYPE type) {
    const char* expression = "expresioncute";
    switch (type) {
        case JUICER_FACE_TYPE::GlassFull:
            // Stops whatever the face is doing, so the idle test at the end lets this expression
            // through at once.
            face_->stopActions();
            expression = "lookdown";
            break;
        case JUICER_FACE_TYPE::GoodAdded:
            break;
        case JUICER_FACE_TYPE::Working:
            expression = drawsEven() ? "refuile" : "expresionsigh";
            break;
        case JUICER_FACE_TYPE::Idle:
            if (drawsEven()) {
                juicer_->run(jumpBy(0.2f, {}, 20, 1));
            } else {
                squeezeJuicer();
                expression = "refuile";
            }
            kFiles.play(kJuicerBlinks);
    }
    // Any other expression is dropped while one is playing, so quick squirts do not keep
    // restarting the face.
    if (face_->isIdle()) face_->run(animate(animationCache().get(expression)));
}

void VXCIIUI_QelColorfulJuice::squeezeJuicer() {
    // Only the width is squeezed. Both scales are absolute, so repeated squeezes do not add up.
    juicer_->run(sequence(scaleTo(0.2f, 0.97f, 1), eased(ease::backOut, scaleTo(0.2f, 1))));
}

}  // namespace game
