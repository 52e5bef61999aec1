// The end of the fruit salad: the honey and the four bites.
#include "Game/game_sence/class2/unit3/VXCIIUIII_QDFalafel.h"

namespace game {

using namespace stagecraft;
using namespace qdFalafel;

namespace {

// Fruit numbers count from 1 in the order of kFruitWords, where orange is first and watermelon
// ninth.
constexpr int kOrange = 1;
constexpr int kWatermelon = 9;
constexpr int kBites = 4;

// In the bowl's space.
constexpr Vec2 kStreamTops[kHoneyStreams] = {{546, 869}, {662, 777}, {799, 602}};
constexpr int kStreamWidth = 150;
constexpr int kStreamLength = 620;
constexpr int kHoneyStep = 5;
constexpr const char* kPourTimer = "sauceBrush";

// Orange and watermelon colour the salad, the later of them if it has both.
std::string saladOf(const std::vector<int>& fruits) {
    // For {9, 1} the frame goes from 3 to 1 to 2, so orange wins as the later one. For {3, 4} it
    // stays at 3.
    std::string frame = saladFrame(3);
    for (int fruit : fruits) {
        if (fruit == kOrange) frame = saladFrame(2);
        if (fruit == kWatermelon) frame = saladFrame(1);
    }
    return frame;
}

}  // namespace

// Called by the machine as it leaves, with step_ already at Honey and touch off. Touch returns
// when the bowl has risen into place.
void VXCIIUIII_QDFalafel::beginBrush() {
    addHoneyTray();
    addBowl();
    bowl_->run(sequence(moveBy(1.5f, {0, 1000}), call([this] { setCanTouch(); }), kFiles.playing(kHoney)));
    kFiles.play(kBowlIn);
    // The sprite that carried the fruits now serves as the spoon. Its scale must be reset, since
    // dragScrollViewSprite gave it the scale of the strip's fruits.
    dragged_->setScale(1);
    dragged_->setFrame("h33_spoon_0001.png");
    dragged_->setFlippedX(true);
}

void VXCIIUIII_QDFalafel::addHoneyTray() {
    honeyTray_ = add(Sprite::fromFrame("h33_carpet_0003.png"), {.at = fit({3072, 1038}), .z = 2});
    jar_ = honeyTray_->add(Sprite::fromFrame("h33_bottle_0001.png"), {.at = {375, 310}, .z = 1});
    honeyTray_->add(Sprite::fromFrame("h33_lid.png"), {.at = {714, 200}, .z = 1});
    dipper_ = honeyTray_->add(Sprite::fromFrame(kDipper), {.at = {454, 495}, .z = 2});
    kFiles.play(kHoneyShows);
    honeyTray_->run(eased(ease::elasticOut(1), moveBy(1, {-width(), 0})));
    jar_->run(forever(swell(0.5f, 1.1f)));
    dipper_->run(forever(spawn(swell(0.5f, 1.1f), sequence(moveBy(0.5f, {0, 20}), moveBy(0.5f, {0, -20})))));
}

void VXCIIUIII_QDFalafel::addBowl() {
    bowl_ = add(Sprite::fromFrame(kBowl), {.at = fit({1043, -512}), .z = 3});
    salad_ = bowl_->add(Sprite::fromFrame(saladOf(chosen_)), {.at = {464, 477}, .z = -2, .scale = 2});
    bowl_->add(Sprite::fromFrame("h33_pail_0001.png"), {.at = {457, 462}, .z = -3});
    bowl_->add(Sprite::fromFrame("h33_carpet_0004.png"), {.at = {493, 29}, .z = -999, .scale = 2});
    eaten_ = bowl_->add(make<Sprite>(), {.z = 2});
    // Each stream starts with a texture height of 0 and shows nothing until sauceBrush lengthens
    // it. The anchor at its upper end keeps that end in place as it grows.
    for (Vec2 top : kStreamTops) {
        // The size before the push gives the files the numbers 1, 2 and 3.
        const auto stream = Sprite::fromFile(kFiles.picture(honeyStream(streams_.size() + 1)));
        stream->setTextureRect({0, 0, kStreamWidth, 0});
        streams_.push_back(bowl_->add(stream, {.at = top, .z = 1, .anchor = {0.5f, 1}, .rotation = 45}));
    }
}

bool VXCIIUIII_QDFalafel::takeSpoon(Vec2 point) {
    if (!dipper_->worldBounds().contains(point)) return false;
    dipper_->setVisible(false);
    for (const auto& sprite : {jar_, dipper_}) {
        sprite->stopActions();
        // Stopping a swell midway leaves the sprite at whatever size it had reached, so the scale
        // is set back.
        sprite->setScale(1);
    }
    // The spoon first appears at a fixed place and jumps to the finger with the first move.
    dragged_->setPosition(fit({530, 1405}));
    dragged_->setVisible(true);
    kFiles.play(kSpoon);
    return true;
}

// Runs for each move during Honey. Until the spoon reaches the middle of the bowl it only follows
// the finger, and letting go early makes release() put the dipper back.
void VXCIIUIII_QDFalafel::moveSpoon(Vec2 point) {
    dragged_->setPosition(point);
    if (!dragged_->bounds().intersects(Rect::around(bowl_->position(), {100, 100}))) return;
    setTouchEnabled(false);
    // Leaving Honey here keeps later moves of the same finger from starting the pouring again, and
    // keeps release() from treating the lift as a miss.
    step_ = Step::Eat;
    kFiles.play(kPush);
    startTimer(kPourTimer, 0, [this] { sauceBrush(); });
    dragged_->setVisible(false);
    runAfter(0.2f, [this] { showSpoon(); });
    kFiles.play(kHoneyOn);
    // Touch stays off until the tray has gone, so the first bite can't come before the hand
    // invites it.
    honeyTray_->run(sequence(wait(1.5f), moveBy(1, {width(), 0}), call([this] {
                                 showEatHand();
                                 setCanTouch();
                             }),
                             removeSelf()));
    kFiles.play(kSpoonOut);
}

// The three streams share one length, which grows by 5 for each stream and not for each tick. The
// first tick gives them 5, 10 and 15. On tick 42 the first stream reaches 620 and the timer stops,
// with the others at 610 and 615.
void VXCIIUIII_QDFalafel::sauceBrush() {
    for (const auto& stream : streams_) {
        honeyLength_ += kHoneyStep;
        stream->setTextureRect({0, 0, kStreamWidth, honeyLength_});
        if (honeyLength_ >= kStreamLength) return stopTimer(kPourTimer);
    }
}

void VXCIIUIII_QDFalafel::showEatHand() {
    hand_->setPosition(fit({1045, 565}));
    hand_->setVisible(true);
    hand_->run(forever(sequence(wait(0.2f), swell(0.35f, 1.1f))));
    kFiles.play(kFinished);
}

// Bites 1 to 3 each show their own shadow frame and turn touch back on after half a second. The
// fourth leaves touch off, fades the honey and the salad, and then ends the game.
void VXCIIUIII_QDFalafel::bite() {
    hand_->stopActions();
    hand_->setVisible(false);
    eaten_->setPosition(++bites_ == 2 ? Vec2{451, 603} : Vec2{456, 565});
    setTouchEnabled(false);
    kFiles.play(kEat);
    if (bites_ < kBites) {
        eaten_->setFrame(fmt::format("h33_shadow_{:04}.png", bites_));
        return runAfter(0.5f, [this] { setCanTouch(); });
    }
    for (const auto& stream : streams_) stream->run(fadeOut(0.25f));
    kFiles.play(kDelicious);
    salad_->run(sequence(fadeOut(1.25f), wait(2), call([this] { backMainLayer(); })));
}

}  // namespace game
