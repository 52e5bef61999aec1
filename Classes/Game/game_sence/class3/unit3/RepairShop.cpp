// The repair shop: a belt brings new parts for each step, and the child drags one onto the broken part.
#include "Game/game_sence/class3/unit3/VXCIIIUIII_QDFixVehicle.h"
#include "Game/game_sence/class3/unit3/Vehicles.h"

namespace game {

using namespace qdFixVehicle;

// ---- The repair shop ----

Vec2 VXCIIIUIII_QDFixVehicle::onLayerTwo(Vec2 window) const {
    // Subtracts layerTwo_'s position and nothing else, so it holds while that layer is neither
    // scaled nor turned; inWindow adds the same position to go the other way.
    return window - layerTwo_->position();
}

Vec2 VXCIIIUIII_QDFixVehicle::inWindow(const Node& piece) const {
    return PersonalApi::newGetJueDuiPoint(*vehicles_.at(v_), piece.position()) + layerTwo_->position();
}

Sprite* VXCIIIUIII_QDFixVehicle::part(int tag) const {
    const auto found = vehicles_.find(v_);
    return found == vehicles_.end() ? nullptr : found->second->child<Sprite>(tag);
}

// Names the part due now from r_, the steps still to do: 0 stands for the wheels, -1 for painting,
// otherwise it is the part's tag. With n_ = 4 on a vehicle that is neither car nor subway, r_ runs
// 4, 3, 2, 1 and gives part 1, the wheels, part 4 and part 5; tags 2 and 3 are skipped because
// they are wheels.
int VXCIIIUIII_QDFixVehicle::currentPartTag() const {
    if (v_ == kSubway) return r_ == 3 ? 0 : r_ == 2 ? 2 : 3;
    if (r_ == n_) return 1;
    if (r_ == n_ - 1) return 0;
    if (v_ == kCar && r_ == 1) return -1;
    return n_ + 2 - r_;
}

void VXCIIIUIII_QDFixVehicle::initLayerTwo() {
    const float stretch = k();
    const auto left = layerTwo_->add(Sprite::fromFrame(kSideWall), {.at = fit(139, 165), .z = 5, .scale = 2});
    left->setFlippedX(true);
    layerTwo_->add(Sprite::fromFrame(kSideWall), {.at = fit(1948, 166), .z = 5, .scale = 2});
    for (auto [tag, x] : {std::pair{kBeltOn, 1100.0f}, std::pair{kBeltOff, 3020.0f}}) {
        const auto piece =
            layerTwo_->add(Sprite::fromFrame(kBelt), {.at = centred({x, 179}), .z = 2, .tag = tag});
        piece->setScale(2 * stretch, 2);
    }
    for (int i = 0; i < 5; ++i)
        layerTwo_->add(Sprite::fromFrame(kRoller),
                       {.at = centred({535 + 270 * float(i) * stretch, 118}), .z = 1, .scale = 2});
    for (int i = 0; i < 4; ++i) {
        const Vec2 at = centred({395 + 1920 + 365 * float(i) * stretch, 0});
        setA_.push_back(layerTwo_->add(Sprite::fromFrame(kBeltSetA), {.at = at, .z = 3, .scale = 2}));
        setB_.push_back(layerTwo_->add(Sprite::fromFrame(kBeltSetB), {.at = at, .z = 3, .scale = 2}));
    }
    // Belongs to this layer and not to layerTwo_, so its position is in window coordinates.
    dragged_ = add(Sprite::fromFrame(kDraggedStart), {.z = 5, .scale = 2, .hidden = true});
    steps_ = Value::load(files::fullPath(kFiles.picture(kSteps)))["kinds"];
}

// Breaks the current vehicle again and works out how many steps it gets. It must run before the
// vehicle's first setVeihclePart, which relies on n_, r_, beltFlag_ and finished_ as set here.
void VXCIIIUIII_QDFixVehicle::resetPosition() {
    const Vehicle& table = vehicle(v_);
    Sprite* body = vehicles_[v_].get();
    body->stopActions();
    body->setPosition(centred(table.stand));
    wheelList_.clear();
    if (v_ == kSubway) {
        body->setScale(1.6f);
        body->setRotation(-2);
        if (Node* second = body->child<Node>(kSecondCar)) second->setVisible(false);
        if (Node* beam = part(2) ? part(2)->child<Node>(1) : nullptr) beam->setVisible(false);
        wheelList_ = {101, 102, 103};
    } else {
        body->setScale(1.8f);
        wheelList_ = {2, 3};
    }
    for (const Part& each : table.parts) {
        Sprite* piece = part(each.tag);
        if (!each.broken || !piece) continue;
        piece->setFrame(each.broken);
        // A sign left from an earlier round is removed first, or two would share the tag: wheel 2
        // has sign 202.
        body->removeChild(each.tag + 200);
        body->add(Sprite::fromFrame(kWarning),
                  {.at = each.at, .z = 999, .tag = each.tag + 200, .hidden = true});
    }
    const int listed = steps_.at(v_ - 1).size(), count = kStepCounts[v_ - 1];
    n_ = listed;
    if (!hasUsableSteps()) {
        n_ = 0;
    } else if (listed < count) {
        debugLog("{}: vehicle {} has {} of its {} repair steps; it goes back unrepaired", kSteps, v_, listed,
                 count);
        n_ = 0;
    } else if (listed > count) {
        // A step beyond the vehicle's own would name a part it lacks, and the shop would never end.
        debugLog("{}: vehicle {} has {} repair steps, {} more than its {}; they are left out", kSteps, v_,
                 listed, listed - count, count);
        n_ = count;
    }
    r_ = n_;
    beltFlag_ = true;
    finished_ = false;
    body->setVisible(true);
}

// The offered parts of the step, which the child picks from the belt.
std::string VXCIIIUIII_QDFixVehicle::offeredFrame(const Value& step, int i) const {
    // A prefix lunzi_000 gives lunzi_0001.png to lunzi_0004.png; the subway is offered picture 4
    // four times.
    return step["spriteframe"].text() + (v_ == kSubway ? "4" : std::to_string(i + 1)) + ".png";
}

// A step whose parts would show nothing, at no size or below the belt, could never be done: the vehicle then
// goes back unrepaired, so that the shop still ends.
bool VXCIIIUIII_QDFixVehicle::hasUsableSteps() const {
    const Value& steps = steps_.at(v_ - 1);
    for (int i = 0; i < std::min(steps.size(), kStepCounts[v_ - 1]); ++i) {
        const Value& step = steps.at(i);
        const char* unusable = !frameCache().contains(offeredFrame(step, 0)) ? "spriteframe"
                               : step["scale"].toFloat() <= 0                ? "scale"
                               : step["y"].toFloat() < 0                     ? "y"
                                                                             : nullptr;
        if (!unusable) continue;
        debugLog("{}: step {} of vehicle {} has no usable \"{}\"; it goes back unrepaired", kSteps, i + 1, v_,
                 unusable);
        return false;
    }
    return true;
}

void VXCIIIUIII_QDFixVehicle::setVeihclePart() {
    // After a real last step r_ is 0 with n_ above 0: nothing more rolls in, and judgeVeihclePart
    // calls finish.
    if (r_ <= 0) {
        // No steps at all: the vehicle goes back as it is, so the game still ends.
        if (n_ == 0 && !finished_) finish();
        return;
    }
    // With four steps, r_ = 4 reads entry 0 and r_ = 1 reads entry 3.
    const Value& step = steps_.at(v_ - 1).at(n_ - r_);
    kFiles.play(kNewParts);
    const float scale = step["scale"].toFloat(), y = step["y"].toFloat();
    const float stretch = k(), roll = scaledX(1920);
    std::vector<Ref<Sprite>>& receiving = beltFlag_ ? setA_ : setB_;
    std::vector<Ref<Sprite>>& other = beltFlag_ ? setB_ : setA_;
    for (int i = 0; i < 4; ++i) {
        Sprite& sprite = *receiving[i];
        sprite.stopActions();
        sprite.setRotation(0);
        sprite.setFrame(offeredFrame(step, i));
        sprite.setPosition(centred({450 + 1920 + 320 * float(i) * stretch, y}));
        sprite.setScale(2 * scale);
        // 101 to 104 tell the offered parts apart: missed finds the one to put back by this tag,
        // and spray takes 100 off it to get the paint can.
        sprite.setTag(101 + i);
        sprite.setVisible(true);
        sprite.run(moveBy(2, {-roll, 0}));
    }
    for (const auto& sprite : other) {
        // Before the first step this set still waits to the right of the window and must stay
        // there; otherwise it has just been used and rolls out to the left.
        if (sprite->x() >= windowSize().width) continue;
        sprite->setTag(0);
        sprite->run(moveBy(2, {-roll, 0}));
    }
    cautionAction();
    boardAction();
}

void VXCIIIUIII_QDFixVehicle::cautionAction() {
    const int tag = currentPartTag();
    std::vector<int> signs;
    if (tag == 0)
        for (int wheel : wheelList_) signs.push_back(wheel + 200);
    else if (tag > 0)
        signs.push_back(tag + 200);
    for (int each : signs)
        if (Sprite* sign = part(each)) {
            sign->setVisible(true);
            sign->run(forever(sequence(blink(1, 2), show(), wait(2))));
        }
}

// The length called on is the one now in view. At first kBeltOn rolls from 1100 to -820 while
// kBeltOff comes from 3020 to 1100, and judgeBoard then sends the first to 3020 for the next
// round.
void VXCIIIUIII_QDFixVehicle::boardAction() {
    const float roll = scaledX(1920);
    Node* on = layerTwo_->child<Node>(beltFlag_ ? kBeltOn : kBeltOff);
    Node* off = layerTwo_->child<Node>(beltFlag_ ? kBeltOff : kBeltOn);
    off->run(moveBy(2, {-roll, 0}));
    on->run(sequence(moveBy(2, {-roll, 0}), call([this, on] { judgeBoard(*on); })));
}

// Ends the roll: touch, switched off by judgeVeihclePart, comes back, and the flip makes the
// length and the set just brought in the ones to leave next time.
void VXCIIIUIII_QDFixVehicle::judgeBoard(Node& piece) {
    setTouchEnabled(true);
    if (piece.x() < 100) piece.setPosition(centred({3020, 179}));
    beltFlag_ = !beltFlag_;
}

// The belt sprite is only hidden, while dragged_ takes its frame, tag and rotation; missed can
// then show the same sprite again in its place.
bool VXCIIIUIII_QDFixVehicle::pickUp(Vec2 p) {
    if (dragging_ || finished_) return false;
    const bool inB = beltFlag_;
    for (const auto& sprite : holdingSet()) {
        if (!sprite->bounds().contains(onLayerTwo(p)) || (inB && !sprite->isVisible())) continue;
        dragged_->setFrame(sprite->frameName());
        dragged_->setTag(sprite->tag());
        dragged_->setRotation(sprite->rotation());
        dragged_->setPosition(sprite->position() + layerTwo_->position());
        dragged_->setVisible(true);
        sprite->setVisible(false);
        kFiles.play(kClick);
        dragging_ = true;
        return true;
    }
    return false;
}

void VXCIIIUIII_QDFixVehicle::onTouchMoved(const Touch& touch) {
    if (!dragging_) return;
    dragged_->setPosition(touch.position);
    if (paintMode_) spray(touch.position);
}

// Counts touch moves over the car, not time: 70 of them finish the paint job. Moves off the car
// add nothing, but the count is kept.
void VXCIIIUIII_QDFixVehicle::spray(Vec2 p) {
    Sprite* car = vehicles_[v_].get();
    const Rect carBox{car->bounds().origin() + layerTwo_->position(), car->bounds().size()};
    if (!dragged_->bounds().intersects(carBox)) {
        foam_->setVisible(false);
        return;
    }
    const int can = dragged_->tag() - 100;
    if (strokes_ == 0) {
        foam_->stopActions();
        foam_->setFrame(foamFrame(can));
        foam_->run(forever(animate(PersonalApi::getArrayOfFramesNew(2, foamFrames(can), true), 0.2f)));
        foam_->setVisible(true);
    }
    foam_->setPosition(onLayerTwo(p + Vec2{-100, 100}));
    strokes_ += 1;
    if (strokes_ % 5 == 0) kFiles.play(kSpray);
    if (strokes_ < 70) return;
    paintMode_ = false;
    foam_->removeFromParent();
    foam_ = nullptr;
    dragged_->setVisible(false);
    // Ends the steps without finishing yet: the child still holds the can, and judgeVeihclePart
    // calls finish when it is let go.
    r_ = 0;
    car->setFrame(paintedCar(can));
    if (Sprite* door = part(1)) door->setVisible(false);
    runAfter(0.2f, [this] { setVeihclePart(); });
}

void VXCIIIUIII_QDFixVehicle::onTouchEnded(const Touch& touch) {
    if (!dragging_) return;
    dragging_ = false;
    judgeVeihclePart(touch.position);
}

void VXCIIIUIII_QDFixVehicle::onTouchCancelled(const Touch&) {
    if (!dragging_) return;
    dragging_ = false;
    // Makes judgeVeihclePart treat the drop as a miss wherever dragged_ is; painting is handled
    // before the flag is looked at, and puts the can back.
    cancelled_ = true;
    judgeVeihclePart({});
    cancelled_ = false;
}

// Judges by the bounds of dragged_, not by the point passed in. Touch goes off at once; a miss, a
// can put back or a wheel mended with others still broken turns it on again, and when a further
// step follows, judgeBoard does so once the belt has rolled.
void VXCIIIUIII_QDFixVehicle::judgeVeihclePart(Vec2) {
    setTouchEnabled(false);
    // The lift that ends the repaint has nothing left to judge.
    if (r_ > 0) {
        const int tag = currentPartTag();
        if (tag == -1 && paintMode_) {
            strokes_ = 0;
            dragged_->setVisible(false);
            for (const auto& can : holdingSet())
                if (can->tag() == dragged_->tag()) can->setVisible(true);
            setTouchEnabled(true);
        } else if (cancelled_) {
            missed();
        } else if (tag == 0) {
            if (!repairWheel()) missed();
        } else {
            Sprite* piece = part(tag);
            const float side = v_ == 1 ? 200 : v_ == kSubway && tag == 3 ? 200 : 400;
            if (!piece || !repairSingle(*piece, side)) missed();
        }
    }
    if (r_ == 0 && !finished_) finish();
}

// Any of the four offered parts will do, as only its place is tested, and its picture is what the
// vehicle then wears.
bool VXCIIIUIII_QDFixVehicle::repairSingle(Sprite& piece, float side) {
    const Vec2 at = inWindow(piece);
    if (!dragged_->bounds().intersects(square(at, side))) return false;
    piece.setFrame(dragged_->frameName());
    vehicles_[v_]->removeChild(piece.tag() + 200);
    dragged_->setVisible(false);
    piece.setVisible(true);
    // How far off the piece starts, along both axes, before sliding home in 0.2 s: 80 starts it at
    // home + (80, 80). It depends on the r_ of the step being done, so it is chosen before r_ goes
    // down.
    float o = 50;
    if (v_ <= 2)
        o = r_ == 2 ? 80 : r_ == 3 ? -50 : 50;
    else if (v_ <= kCar)
        o = r_ == 1 ? -10 : r_ == 2 ? 80 : 50;
    else
        o = piece.tag() == 2 ? 50 : -80;
    const Vec2 home = piece.position();
    piece.stopActions();
    piece.setPosition(home + Vec2{o, o});
    piece.run(sequence(moveBy(0.2f, {-o, -o}), call([this] { setVeihclePart(); })));
    // Two steps left on the car means painting comes next, so the mode and its foam are made ready
    // here, before r_ drops to 1.
    if (v_ == kCar && r_ == 2) {
        paintMode_ = true;
        strokes_ = 0;
        if (foam_) foam_->removeFromParent();
        foam_ = layerTwo_->add(Sprite::fromFrame(kFirstFoam), {.z = 9, .scale = 2, .hidden = true});
    }
    r_ -= 1;
    kFiles.play(kFixIn);
    runAfter(0.2f, [this, at] { addParticleEffect(at); });
    return true;
}

// Mends one wheel for each drag, in any order; the step counts as done only when wheelList_ is
// empty. False means no broken wheel was hit.
bool VXCIIIUIII_QDFixVehicle::repairWheel() {
    const float side = v_ == kSubway ? 300 : 100;
    for (auto each = wheelList_.begin(); each != wheelList_.end(); ++each) {
        Sprite* wheel = part(*each);
        if (!wheel || !dragged_->isVisible()) continue;
        const Vec2 at = inWindow(*wheel);
        if (!dragged_->bounds().intersects(square(at, side))) continue;
        wheel->setFrame(dragged_->frameName());
        vehicles_[v_]->removeChild(*each + 200);
        // Erasing makes the iterator invalid, so its last use is above and all paths below return.
        wheelList_.erase(each);
        dragged_->setVisible(false);
        wheel->setVisible(true);
        wheel->stopActions();
        wheel->setPosition(wheel->position() - Vec2{50, 50});
        kFiles.play(kFixIn);
        runAfter(0.2f, [this, at] { addParticleEffect(at); });
        if (!wheelList_.empty()) {
            wheel->run(moveBy(0.2f, {50, 50}));
            // Wheels remain, so the belt does not roll and judgeBoard will not bring touch back.
            setTouchEnabled(true);
            return true;
        }
        r_ -= 1;
        if (v_ == kSubway) vehicles_[v_]->run(rotateTo(0.2f, 0));
        wheel->run(sequence(moveBy(0.2f, {50, 50}), call([this] { setVeihclePart(); })));
        return true;
    }
    return false;
}

void VXCIIIUIII_QDFixVehicle::missed() {
    dragged_->setVisible(false);
    for (const auto& sprite : holdingSet()) {
        if (sprite->tag() != dragged_->tag()) continue;
        sprite->setVisible(true);
        sprite->run(pulseOnce(0.1f, sprite->scale(), 0.2f));
    }
    setTouchEnabled(true);
    kFiles.play(kClick);
}

// finished_ is set first, so that the checks in setVeihclePart and judgeVeihclePart hold off a
// second call and pickUp refuses further parts.
void VXCIIIUIII_QDFixVehicle::finish() {
    finished_ = true;
    setTouchEnabled(false);
    bubble_->stopActions();
    bubble_->run(sequence(wait(0.5f), fadeIn(0.2f),
                          repeat(3, animate(PersonalApi::getArrayOfFramesNew(2, kSayingFrames, false), 0.3f)),
                          wait(2), fadeOut(0.2f)));
    kFiles.play(repairedSentence(v_));
    runAfter(3, [this] { playLionCanGoHome(); });
}

void VXCIIIUIII_QDFixVehicle::addParticleEffect(Vec2 point) {
    removeChild(kStarsTag);
    add(Particles::once(kFiles.picture(kStars)), {.at = point, .z = 1010, .tag = kStarsTag});
}

// Puts belts and sets back where beltFlag_ = true expects them: after an odd number of rolls
// kBeltOff would be the length in view. The sets go to the right of the window, so setVeihclePart
// leaves the idle one alone.
void VXCIIIUIII_QDFixVehicle::resetDeferent() {
    const float stretch = k();
    if (Node* piece = layerTwo_->child<Node>(kBeltOn)) piece->setPosition(fit(1100, 179));
    if (Node* piece = layerTwo_->child<Node>(kBeltOff)) piece->setPosition(fit(3020, 179));
    for (auto* set : {&setA_, &setB_})
        for (int i = 0; i < 4; ++i) {
            (*set)[i]->stopActions();
            (*set)[i]->setPosition(centred({600 + 1920 + 200 * float(i) * stretch, 0}));
        }
}

}  // namespace game
