// The street: a vehicle is announced, drives in and breaks down; repaired, it drives off.
#include "Game/game_sence/class3/unit3/VXCIIIUIII_QDFixVehicle.h"
#include "Game/game_sence/class3/unit3/Vehicles.h"

namespace game {

using namespace qdFixVehicle;

// ---- The street ----

void VXCIIIUIII_QDFixVehicle::randVeihcle() {
    // The last vehicle's drive-off calls this once more with nothing left. Returning here leaves
    // the ending to the timer set in repeatMoveAction.
    if (order_.empty()) return;
    v_ = order_.front();
    order_.erase(order_.begin());
    // Counted from the announcement. The drive starts 2 seconds in, so the breakdown comes about 3
    // seconds into it.
    runAfter(
        5.0f, [this] { showDangerousSymbol(); }, 7001);
    // Ends the previous vehicle's looping engine sound. It must come before showWordBoard, which
    // plays the announcement.
    audio::stopAllEffects();
    showWordBoard();
    runAfter(2, [this] { veihcleAction(); });
}

void VXCIIIUIII_QDFixVehicle::showWordBoard() {
    const bool wide = v_ == 2 || v_ == kSubway;
    boardInner_->setFrame(sentenceFrame(v_));
    boardFrame_->setFrame(wide ? kWideFrame : kSmallFrame);
    boardInner_->setPosition(wide ? Vec2{386, 119} : Vec2{381, 74});
    const float y = vehicle(v_).boardY;
    mascot_->setPosition(fit(186, y, Pin::Left));
    boardFrame_->setPosition(fit(658, y, Pin::Left));
    // The boards take 3.5 seconds in all, so they are gone before the breakdown at 5 seconds.
    for (Sprite* each : {mascot_.get(), boardFrame_.get(), boardInner_.get()})
        each->run(sequence(fadeIn(0.3f), wait(3), fadeOut(0.2f)));
    kFiles.play(announcement(v_));
}

void VXCIIIUIII_QDFixVehicle::turnWheels(Node& wheel, float seconds) {
    // repeatMoveAction starts the same wheels again, and without this stop two endless turns would
    // add up to a faster one.
    wheel.stopActions();
    wheel.run(turning(seconds));
}

Ref<Sprite> VXCIIIUIII_QDFixVehicle::buildVehicle() {
    const Vehicle& table = vehicle(v_);
    // The body hangs on the shop layer even while it is on the street, so the same sprite can be
    // repaired below and driven above. Its street positions therefore lie more than 1536 up in
    // that layer.
    const auto body =
        layerTwo_->add(Sprite::fromFrame(table.body), {.z = table.z, .tag = v_, .scale = table.scale});
    for (const Part& each : table.parts) {
        const auto sprite =
            body->add(Sprite::fromFrame(each.frame), {.at = each.at, .z = each.z, .tag = each.tag});
        sprite->setScale(each.scaleX, each.scaleY);
        // Tags 2 and 3 are wheels except on the subway, where they are other parts and the wheels
        // have tags above 100.
        const bool wheel = each.tag == 2 || each.tag == 3;
        if (v_ == kSubway) {
            if (each.tag > 100) turnWheels(*sprite, 2);
            if (each.tag == 2) sprite->add(Sprite::fromFrame(kSubwayBeam), {.at = {-144.5f, 40}, .tag = 1});
        } else if (wheel) {
            turnWheels(*sprite, table.wheelTurn);
        }
        if (v_ == kBike && each.tag == 4) {
            // Moves the pivot off the centre, so the part swings round that point, which now sits
            // at the table's position.
            sprite->setAnchor({0.151f, 0.111f});
            turnWheels(*sprite, 5);
        }
        if (v_ == kBike && each.tag == 6) PersonalApi::init_Action(kChainFrames, 2, *sprite, 1, false, 0.25f);
    }
    if (v_ == kSubway) {
        // The second car is a child of the body and travels with it. Its wheels are grandchildren,
        // so loops over the body's children miss them and other methods handle them separately.
        const auto second = body->add(Sprite::fromFile(kFiles.picture(kSecondCarBody)),
                                      {.at = {1550.5f, 186.5f}, .tag = kSecondCar});
        for (float x : kSecondCarWheelX)
            turnWheels(*second->add(Sprite::fromFrame(kSecondCarWheels), {.at = {x, 3}, .z = -1}), 2.5f);
    }
    vehicles_[v_] = body;
    return body;
}

void VXCIIIUIII_QDFixVehicle::veihcleAction() {
    const Vehicle& table = vehicle(v_);
    word_ = table.word;
    Ref<Sprite> body = vehicles_.contains(v_) ? vehicles_[v_] : buildVehicle();
    body->setPosition(centred(table.start));
    // showDangerousSymbol stops this sequence on the way, before its last call. The bus has then
    // covered about 3 / 4.27 of its 2560, or 1800. A drive of under 3 seconds would finish first
    // and announce the next vehicle without a repair.
    body->run(
        sequence(moveBy(table.inSeconds, {-scaledX(table.inDistance), 0}), call([this] { randVeihcle(); })));
    drivingSounds_[v_] = kFiles.play(table.sound, true);
}

void VXCIIIUIII_QDFixVehicle::showDangerousSymbol() {
    Sprite* body = vehicles_.contains(v_) ? vehicles_[v_].get() : nullptr;
    if (!body) return;
    body->stopActions();
    for (const auto& child : body->children()) child->stopActions();
    // Kept because the repair happens elsewhere on the layer. repairEndAndShow puts the vehicle
    // back at this place and scale before the street returns.
    breakdownAt_ = body->position();
    breakdownScale_ = body->scale();
    showWord(word_, fit(1520, 1186), 1, true);
    runAfter(1.5f, [this] { playVeihcleVideo(); });
}

void VXCIIIUIII_QDFixVehicle::playVeihcleVideo() {
    rng::seedFromClock();
    sign_->setPosition(breakdownAt_);
    // Paused rather than stopped, so that repeatMoveAction can resume the same loop by its stored
    // id.
    audio::pauseEffect(drivingSounds_[v_]);
    Sprite* body = vehicles_[v_].get();
    if (v_ == kSubway) {
        if (Node* beam = part(2) ? part(2)->child<Node>(1) : nullptr) beam->setVisible(false);
        if (Node* second = body->child<Node>(kSecondCar))
            for (const auto& child : second->children()) child->pauseActions();
    }
    // Showing the sign also opens the vehicle to taps, since breakdownTap ignores touches while it
    // is hidden.
    sign_->setVisible(true);
    sign_->run(forever(sequence(scaleTo(0.5f, 2.4f), scaleTo(0.5f, 2))));
    kFiles.play(kBroke);
    runAfter(0.5f, [this] { showSentenceBoard(); });
}

void VXCIIIUIII_QDFixVehicle::showSentenceBoard() {
    speechPicture_->setFrame(entry(word_, "s_img"));
    speech_->run(sequence(show(), wait(3), hide()));
    kFiles.play(breakdownLine(word_));
}

bool VXCIIIUIII_QDFixVehicle::onTouchBegan(const Touch& touch) {
    if (streetPhase_) {
        breakdownTap(touch.position);
        // The street has no dragging, so the touch is not claimed whether or not the tap hit the
        // vehicle.
        return false;
    }
    return pickUp(touch.position);
}

bool VXCIIIUIII_QDFixVehicle::breakdownTap(Vec2 p) {
    Sprite* body = vehicles_.contains(v_) ? vehicles_[v_].get() : nullptr;
    // The body's bounds are in the shop layer's space, so the window point is converted before the
    // test.
    if (!sign_->isVisible() || !body || !body->bounds().contains(onLayerTwo(p) + Vec2{0, 0})) return false;
    kFiles.play(kTapBroken);
    setTouchEnabled(false);
    sign_->setVisible(false);
    sign_->stopActions();
    // The blinking may stop anywhere between 2 and 2.4, so the scale is reset for the next
    // breakdown.
    sign_->setScale(2);
    streetPhase_ = false;
    // Both layers wait and move by the same amounts, so street and shop slide as one picture. The
    // parts are set out only after the slide has ended.
    layerOne_->run(sequence(wait(1.5f), moveBy(1, {0, kHigh})));
    layerTwo_->run(sequence(wait(1.5f), call([this] { playChangeVideo(); }), moveBy(1, {0, kHigh}),
                            call([this] { replayBlackMusic(); }), call([this] { setVeihclePart(); })));
    pasueAllVeihcleAction();
    PersonalApi::myPlayEffect(clipOf(word_, "audio2"));
    if (v_ <= kBike) {
        // Matches the table's scales, 1.2 for vehicles 1 and 2 and 0.7 for 3 and 4. The pulse
        // lasts 1 second, within the 1.5 seconds before the slide.
        const float s = v_ <= 2 ? 1.2f : 0.7f;
        body->run(pulseOnce(0.5f, s, 0.1f));
    }
    return true;
}

void VXCIIIUIII_QDFixVehicle::pasueAllVeihcleAction() {
    Sprite* body = vehicles_[v_].get();
    body->setTimersPaused(true);
    body->pauseActions();
    if (v_ == kSubway)
        if (Node* second = body->child<Node>(kSecondCar))
            for (const auto& child : second->children()) child->pauseActions();
    audio::pauseEffect(drivingSounds_[v_]);
}

void VXCIIIUIII_QDFixVehicle::playChangeVideo() {
    kFiles.play(kSceneChange);
    for (Menu* menu : {backMenu.get(), nextMenu.get()}) {
        // Either menu may be absent. Both stay disabled in the shop until repeatMoveAction turns
        // them on again.
        if (!menu) continue;
        menu->run(fadeOut(1));
        menu->setTouchEnabled(false);
    }
    resetPosition();
}

void VXCIIIUIII_QDFixVehicle::replayBlackMusic() {
    audio::playMusic(kFiles.clip(kMusic), true);
}

void VXCIIIUIII_QDFixVehicle::playLionCanGoHome() {
    kBirthdayFiles.play(kEnd);
    // Clears the previous vehicle's effect, so that one at most carries this tag. The new one
    // hangs on the scene's own layer and does not slide with the street or shop.
    removeChild(kEndEffectTag);
    const auto effect = Particles::once(kFiles.picture(endEffect(v_)));
    add(effect, {.at = centred({1024, 768}), .z = 1000, .tag = kEndEffectTag});
    vehicles_[v_]->run(sequence(wait(1), wait(3), hide(), call([this] { repairEndAndShow(); })));
}

void VXCIIIUIII_QDFixVehicle::repairEndAndShow() {
    audio::stopMusic();
    Sprite* body = vehicles_[v_].get();
    // The vehicle is hidden at this point, so the jump back to its street place is not seen. The
    // layer then slides down and brings it into view.
    body->setPosition(breakdownAt_);
    body->setScale(breakdownScale_);
    body->setRotation(0);
    body->setVisible(true);
    streetPhase_ = true;
    layerOne_->run(moveBy(1, {0, -kHigh}));
    if (v_ == kSubway)
        if (Node* second = body->child<Node>(kSecondCar)) second->setVisible(true);
    layerTwo_->run(sequence(moveBy(1, {0, -kHigh}), wait(0.5f), call([this] { resumeAllVeihcleAction(); })));
}

void VXCIIIUIII_QDFixVehicle::resumeAllVeihcleAction() {
    // Touches come back before the drive-off, but breakdownTap ignores them until the next
    // vehicle's sign shows.
    setCanTouch();
    repeatMoveAction();
    resetDeferent();
}

void VXCIIIUIII_QDFixVehicle::repeatMoveAction() {
    const Vehicle& table = vehicle(v_);
    Sprite* body = vehicles_[v_].get();
    showWord(word_, fit(1520, 1186), 1, true);
    audio::resumeEffect(drivingSounds_[v_]);
    if (v_ == kBike)
        if (Sprite* pedal = part(4)) turnWheels(*pedal, 5);
    if (v_ == kSubway) {
        if (Node* second = body->child<Node>(kSecondCar))
            for (const auto& child : second->children()) child->resumeActions();
        if (Node* beam = part(2) ? part(2)->child<Node>(1) : nullptr) beam->setVisible(true);
    }
    body->setTimersPaused(false);
    body->resumeActions();
    if (v_ != kSubway) {
        for (int tag : {2, 3})
            if (Sprite* wheel = part(tag)) turnWheels(*wheel, table.wheelTurn);
        // Runs beside the sequence below. It takes 1 second and the drive waits 1.5, so the
        // vehicle settles at its street scale before it moves.
        body->run(pulseOnce(0.5f, breakdownScale_, 0.1f));
    }
    body->run(sequence(wait(1.5f), moveBy(table.offSeconds, {-scaledX(table.offDistance), 0}),
                       call([this] { randVeihcle(); })));
    // The current vehicle left the list when it was announced, so empty means this is the last.
    // The game ends 3.5 seconds from here, 2 seconds into the drive and before the vehicle has
    // finished it.
    if (order_.empty())
        runAfter(3.5f, [this] {
            stopVideo();
            gameCompleted();
        });
    if (backMenu) {
        backMenu->run(fadeIn(0.2f));
        backMenu->setTouchEnabled(true);
    }
    if (nextMenu) {
        nextMenu->run(fadeTo(1, 255));
        nextMenu->setTouchEnabled(true);
    }
}

void VXCIIIUIII_QDFixVehicle::stopVideo() {
    audio::stopAllEffects();
    audio::stopMusic();
}

}  // namespace game
