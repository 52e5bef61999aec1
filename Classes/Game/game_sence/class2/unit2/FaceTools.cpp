// The hand that brings each grooming tool and takes it away again, and the finger that holds the tool.
#include "Game/game_sence/class2/unit2/VXCIIUII_QelMyFace.h"

namespace game {

using namespace stagecraft;
using namespace qelMyFace;

namespace {

// By stage.
struct Tool {
    const char* frame;
    float rotation;
    Vec2 fromFinger;
};
// Indexed by int(stage), so the rows keep the order of Stage. The toothbrush has two rows because
// teeth and tongue are separate stages.
constexpr Tool kTools[] = {
    {kToothpaste, 219.2f, {}},
    {kShampoo, -19.2f, {-100, 100}},
    {kShower, 0, {}},
    {kTowel, -10, {}},
    {kShavingFoam, -10, {0, -50}},
    {kRazor, -10, {-100, -50}},
    {kToothpick, -30, {-100, 100}},
    {kToothbrush, -10, {-100, 100}},
    {kToothbrush, -10, {-100, 100}},
};

constexpr float kToolY = 259.8f;
// How far each comes in, in widths of the hand.
constexpr float kHandReach = 0.9f;
// Measured from toolAway(), past the right edge. In a window 2000 wide with a hand 600 wide, the
// tool goes from x 2400 to 2400 - 780 = 1620.
constexpr float kToolReach = 1.3f;

constexpr float kHighestShower = 1258.1f;
constexpr Vec2 kShowerNozzle{-30, 150};

Vec2 toolAway() {
    return {1.2f * windowSize().width, kToolY};
}

}  // namespace

void VXCIIUII_QelMyFace::yaogaoComeIn() {
    nayaogaoAction();
    toolComeIn(Stage::Ointment);
    // Added after toolComeIn, which clears the tool's children and would remove the cap.
    const auto cap = tool_->add(Sprite::fromFrame("h31_yaogaogai.png"), {.at = {143.6, 524.6}});
    cap->run(sequence(wait(0.5f), moveBy(0.2f, {0, 100}), fadeOut(0.2f)));
}

void VXCIIUII_QelMyFace::shampooComeIn() {
    kanmaojininAction();
    toolComeIn(Stage::Shampoo);
}

void VXCIIUII_QelMyFace::pengTouComIn() {
    kanmaojininAction();
    toolComeIn(Stage::Shower);
    tool_->add(Sprite::fromFrame("h31_guan.png"), {.at = {611, -718}, .z = -1, .scale = 2});
}

void VXCIIUII_QelMyFace::maojinComeIn() {
    kanmaojininAction();
    toolComeIn(Stage::Towel);
}

void VXCIIUII_QelMyFace::guaHuyeComeIn() {
    kanguahupaoAction();
    toolComeIn(Stage::ShavingFoam);
}

void VXCIIUII_QelMyFace::guaHuDaoComeIn() {
    kanguahupaoAction();
    toolComeIn(Stage::Razor);
}

void VXCIIUII_QelMyFace::yaQianComeIn() {
    kanguahupaoAction();
    toolComeIn(Stage::Toothpick);
}

void VXCIIUII_QelMyFace::yaShuaComeIn() {
    kanguahupaoAction();
    toolComeIn(Stage::TeethBrush);
}

Vec2 VXCIIUII_QelMyFace::toolRest() const {
    return toolAway() - Vec2{kToolReach * hand_->width(), 0};
}

// Sets stage_ first, since restingScale() and isMouthTool() read it. The tool can be grabbed while
// it still slides in, as toolOffered_ is set before the move.
void VXCIIUII_QelMyFace::toolComeIn(Stage stage) {
    stage_ = stage;
    toolOffered_ = true;
    tool_->removeAllChildren();
    tool_->setFrame(kTools[int(stage)].frame);
    tool_->setRotation(kTools[int(stage)].rotation);
    tool_->setScale(restingScale());
    tool_->setPosition(toolAway());
    hand_->run(moveBy(0.3f, {-kHandReach * hand_->width(), 0}));
    tool_->run(sequence(moveTo(0.3f, toolRest()),
                        forever(swell(0.2f, isMouthTool() ? 1.2f : 0.72f, restingScale()))));
}

// Dropping toolHeld_ at once makes the later onTouchEnded return early, so its move to rest does
// not compete with this one. Tool and hand both start to leave at 0.5 s (0.25 + 0.2 + 0.05 for the
// tool) and are away at 0.8 s; with a pause of 1, next runs at 1.8 s.
void VXCIIUII_QelMyFace::completeStage(float pause, Method next) {
    toolOffered_ = toolHeld_ = false;
    stopToolEffects();
    const Vec2 away = toolAway() + Vec2{0, stage_ == Stage::Towel ? kToolY : 0};
    tool_->run(sequence(wait(0.25f), moveTo(0.2f, toolRest()), wait(0.05f), moveTo(0.3f, away)));
    // Undoes the relative move of toolComeIn, so the two must come in pairs or the hand drifts.
    hand_->run(
        sequence(wait(0.5f), moveBy(0.3f, {kHandReach * hand_->width(), 0}), wait(pause), calling(next)));
}

void VXCIIUII_QelMyFace::stopToolEffects() {
    toolSound_.stop();
    if (showerWater_) std::exchange(showerWater_, nullptr)->removeFromParent();
}

// Returns true even when the tool is missed; toolHeld_ decides whether the later moves and the
// release do anything.
bool VXCIIUII_QelMyFace::onTouchBegan(const Touch& touch) {
    if (!toolOffered_ || !tool_->bounds().contains(touch.position)) return true;
    toolHeld_ = true;
    // Ends the slide and the endless swelling, which would fight the finger. The scale is reset
    // because a swell may be cut halfway.
    tool_->stopActions();
    tool_->setScale(restingScale());
    tool_->run(scaleTo(0.2f, isMouthTool() ? 1.2f : 0.8f));
    if (isToothbrush()) tool_->run(rotateTo(0.2f, -80));
    if (stage_ == Stage::Shower) {
        toolSound_.start(kFiles.clip(kShowering));
        showerWater_ = add(make<Particles>(kFiles.picture(kShowerSpray)),
                           {.at = tool_->position() + kShowerNozzle, .z = 1000});
    }
    return true;
}

void VXCIIUII_QelMyFace::onTouchMoved(const Touch& touch) {
    if (!toolHeld_) return;
    tool_->setPosition(touch.position + kTools[int(stage_)].fromFinger);
    if (stage_ == Stage::Shower) {
        // Capped before the water is placed, so the spray stays at the nozzle.
        tool_->setY(std::min(tool_->y(), kHighestShower));
        showerWater_->setPosition(tool_->position() + kShowerNozzle);
    }
    constexpr Work kWork[] = {&Face::rubOintment, &Face::shampoo,    &Face::rinse,
                              &Face::dry,         &Face::lather,     &Face::shave,
                              &Face::pickTeeth,   &Face::brushTeeth, &Face::brushTongue};
    // Gets the finger's own point, not the tool's: at y 1300 the shower head stops at 1258.1, but
    // rinse still receives 1300.
    std::invoke(kWork[int(stage_)], this, touch.position);
}

void VXCIIUII_QelMyFace::onTouchEnded(const Touch&) {
    if (!std::exchange(toolHeld_, false)) return;
    tool_->run(spawn(moveTo(0.2f, toolRest()), scaleTo(0.2f, restingScale())));
    if (isToothbrush()) tool_->run(rotateTo(0.2f, -10));
    stopToolEffects();
}

}  // namespace game
