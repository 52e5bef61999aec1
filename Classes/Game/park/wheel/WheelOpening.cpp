// The wheel's opening: on the first wheel of a park visit the title spins in, the wheel fades up, the flags
// drop and wave and the front card lifts its sign and drops its legs; a wheel reached back from a game is
// there at once.
#include "Game/park/wheel/ParkWheelFiles.h"
#include "Game/park/wheel/selectLayer.h"

namespace game {
namespace {

using namespace wheel;

// A swing about a base scale that dies away: up and down by a quarter, a fifth ... a twentieth.
Action flagWobble(float base) {
    std::vector<Action> steps;
    for (float swing : {0.25f, 0.2f, 0.15f, 0.1f, 0.05f}) {
        for (float y : {base + swing, base, base - swing, base}) steps.push_back(scaleTo(0.15f, base, y));
    }
    return sequence(steps);
}

// The title's squash and stretch as it lands.
Action titleWobble(float base) {
    return sequence(scaleTo(0.1f, base - 0.1f, base + 0.1f), scaleTo(0.2f, base + 0.1f, base - 0.1f),
                    scaleTo(0.2f, base - 0.03f, base + 0.03f), scaleTo(0.2f, base + 0.03f, base - 0.03f),
                    scaleTo(0.1f, base));
}

// One of the front card's hops as it lifts its sign: a tilt there and back while it rises and grows.
Action hop(float seconds, float y, float scale) {
    return sequence(selectBaseLayer::toPlayParkEffect(kParkSounds.clip(kHandsSound)),
                    spawn(sequence(rotateTo(seconds / 2, 20), rotateTo(seconds / 2, 0)),
                          moveTo(seconds, {224, y}), scaleTo(seconds, scale)));
}

}  // namespace

void selectLayer::onEnterFinished() {
    audio::stopAllEffects();
    audio::stopMusic();
    audio::playMusic(kParkSounds.clip(kMusic), true);
    driftClouds();
    app().parkFirstEntry ? playOpening() : showOpened();
}

void selectLayer::driftClouds() {
    const Vec2 drifts[] = {{80, 15}, {50, 11}, {30, 9}};  // how far, and in how many seconds
    for (size_t i = 0; i < clouds_.size(); ++i) {
        const float way = drifts[i].x, seconds = drifts[i].y;
        const Vec2 by = layout_.dragsAlongY ? Vec2{0, way} : Vec2{way, 0};
        clouds_[i]->run(forever(sequence(moveBy(seconds, by), moveBy(10, Vec2{-by.x, -by.y}))));
    }
}

Action selectLayer::titleOpening() {
    const Size window{w_, h_};
    const auto anchorTop = call([this] { youXiLeYuanMaoDian(); });
    if (!phone_) {
        return sequence(spawn(rotateTo(0.8f, 1440), moveTo(0.8f, window.at(0.5f, 0.6f)), scaleTo(0.8f, 0.5f),
                              toPlayParkEffect(kParkSounds.clip(kTitleSound))),
                        anchorTop, spawn(moveTo(0.3f, window.at(0.5f, 1)), scaleTo(0.3f, 1)), titleWobble(1));
    }
    return sequence(spawn(rotateBy(0.8f, 1440), moveTo(0.8f, window.at(0.4f, 0.5f)), scaleTo(0.8f, 0.5f),
                          toPlayParkEffect(kParkSounds.clip(kTitleSound))),
                    anchorTop, spawn(moveTo(0.3f, window.at(0, 0.5f)), scaleTo(0.3f, 1.5f)),
                    call([this] { yanChangShow(); }), moveBy(0.3f, {110, 0}), titleWobble(1.5f));
}

void selectLayer::playOpening() {
    const Size window{w_, h_};
    if (phone_) debugLog("selectLayer_phone opening");
    title_->run(titleOpening());
    run(sequence(wait(1.8f), tintTo(0.5f, colourOf(1))));
    fanLayer_->run(sequence(wait(1.8f), fadeIn(0.5f)));
    for (const auto& cloud : clouds_) cloud->run(sequence(wait(2), fadeIn(0.8f)));
    backMenu_->run(sequence(wait(2), fadeIn(0.8f)));
    leftFlag_->run(
        sequence(wait(2.4f), moveTo(0.2f, layout_.leftFlag.to.in(window)), flagWobble(layout_.flagScale)));
    rightFlag_->run(
        sequence(wait(2.4f), moveTo(0.2f, layout_.rightFlag.to.in(window)), flagWobble(layout_.flagScale)));
    tuLayer_->run(sequence(wait(2.4f), fadeIn(0.1f)));

    tuLayerBase* front = frontCard();
    if (!front) {
        // Nothing to lift: the wheel still opens, and can be left.
        runAfter(5.5f, [this] {
            kaiQiChuMo();
            toOpenTouch();
        });
        return;
    }
    front->hands()->setScale(0.7f);
    front->hands()->run(sequence(wait(3), hop(0.26f, 309.76f, 0.75f), wait(0.2f), hop(0.4f, 330.88f, 0.8f),
                                 wait(0.2f), hop(0.4f, 352, 0.85f), wait(0.2f),
                                 toPlayParkEffect(kParkSounds.clip(kHandsSound)),
                                 spawn(scaleTo(0.2f, 1), eased(ease::backOut, moveTo(0.2f, {224, 394.24f}))),
                                 eased(ease::backOut, moveTo(0.2f, tuLayerBase::kHandsUp))));
    front->legs()->run(sequence(wait(5.2f), toPlayParkEffect(kParkSounds.clip(kLegsSound)),
                                eased(ease::backOut, moveTo(0.3f, tuLayerBase::kLegsOut)), call([this] {
                                    kaiQiChuMo();
                                    toOpenTouch();
                                })));
}

void selectLayer::showOpened() {
    const Size window{w_, h_};
    run(tintTo(0.5f, colourOf(1)));
    fanLayer_->setOpacity(255);
    for (const auto& cloud : clouds_) cloud->setOpacity(255);
    backMenu_->setOpacity(255);
    leftFlag_->setPosition(layout_.leftFlag.to.in(window));
    rightFlag_->setPosition(layout_.rightFlag.to.in(window));
    tuLayer_->setOpacity(255);
    youXiLeYuanMaoDian();
    if (phone_) {
        title_->setScale(1.5f);
        title_->setPosition({110, h_ / 2});
        yanChangShow();
    } else {
        title_->setScale(1);
        title_->setPosition(window.at(0.5f, 1));
    }
    if (tuLayerBase* front = frontCard()) {
        front->hands()->setPosition(tuLayerBase::kHandsUp);
        front->legs()->setPosition(tuLayerBase::kLegsOut);
    }
    toOpenTouch();
    kaiQiChuMo();
}

}  // namespace game
