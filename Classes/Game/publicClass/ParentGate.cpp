#include "Game/publicClass/ParentGate.h"

#include "bridge/JNItools.h"
#include "bridge/VXInterface.h"
#include "common/PersonalApi.h"

namespace game {
namespace {

// The share of the window that the panel, with the close button on its corner, may take up.
constexpr float kRoomForPanel = 0.9f;

const ParentGateBase::Copy kSpoken{0.6f, false, "FZCuYuan-M03S",
                                   JNItools::callJavaStatic_AudioTestGameActivity_OpenShareAudioTest};
const ParentGateBase::Copy kWordDuel{1, true, "FZCuYuan-M03s",
                                     JNItools::callJavaStatic_GameTestGameActivity_OpenShareGameTest};

}  // namespace

// The first number, the point and the size are the caller's; the gate has no use for them.
ShareParentDoor::ShareParentDoor(int, int second, int third, Vec2, Size)
    : ParentGateBase(kSpoken, second, third) {}
ShareParentDoor_QZ::ShareParentDoor_QZ(int, int second, int third, Vec2, Size)
    : ParentGateBase(kWordDuel, second, third) {}
VXM_XKShareParent::VXM_XKShareParent(int, int second, int third, Vec2, Size)
    : ParentGateBase(kWordDuel, second, third) {}

bool ParentGateBase::turned() const {
    return copy_.turnedOnTablets && host().isPadDevice();
}

bool ParentGateBase::init() {
    if (!Layer::init()) return false;
    // A layer stands on its lower left corner: this one hides the whole screen below.
    add(make<ColourLayer>(Colour{0, 0, 0, 255}, windowSize()), {.at = {0, 0}, .z = 0});
    panel_ = add(Sprite::fromFile("res/spokenGame/alert_board.png"),
                 {.at = windowSize().centre(), .z = 0, .rotation = turned() ? 90.0f : 0.0f});
    // The copy's scale, unless that would put the close button off a narrow screen.
    const Size upright = turned() ? Size{panel_->height(), panel_->width()} : panel_->size();
    const Size room = windowSize() * kRoomForPanel;
    panel_->setScale(std::min({copy_.panelScale, room.width / std::max(upright.width, 1.0f),
                               room.height / std::max(upright.height, 1.0f)}));
    const auto at = [this](float x, float y) {
        return Vec2{panel_->width() * x / 100, panel_->height() * y / 100};
    };
    panel_->add(Sprite::fromFile("parentGat_laoshi.png"), {.at = at(14.1f, 70.5f), .z = 1});
    track_ = panel_->add(Sprite::fromFile("parentGatbg.png"), {.at = at(50, 23), .z = 2});
    close_ = panel_->add(Sprite::fromFile("alert_close.png"), {.at = at(99, 98), .z = 2, .scale = 0.7f});
    panel_->add(Label::create("为确保您是家长,\n请按照下方提示操作.", copy_.font, 50, Colour{120, 48, 0}),
                {.at = at(68.5f, 70), .z = 3});
    track_->add(Label::create("在这里用手指向右滑动", copy_.font, 70, kWhite),
                {.at = track_->middle(), .z = 3});
    setTouchOptions({.priority = kFirstTouchPriority, .swallows = true});
    setTouchEnabled(true);
    return true;
}

void ParentGateBase::onEnter() {
    // The screen below may stand off the window's corner; the gate covers the window.
    if (parent()) setPosition(parent()->toLocal(Vec2{}));
    audio::stopAllEffects();
    audio::stopMusic();
}

bool ParentGateBase::onTouchBegan(const Touch& touch) {
    const Vec2 point = touch.position;
    if (myWorldBoundingBox(*close_).contains(point)) {
        PersonalApi::myPlayEffect("res/PublicAudio/pubclick2.mp3");
        close();
        return false;
    }
    if (!myWorldBoundingBox(*track_).contains(point)) return false;
    moves_ = 0;
    start_ = point;
    return true;
}

void ParentGateBase::onTouchEnded(const Touch& touch) {
    if (moves_ < 2) return;
    const Vec2 end = touch.position;
    bool passes;
    if (turned()) {
        passes = (leftward_ ? end.y > start_.y : end.y < start_.y) && std::abs(end.x - start_.x) < 150;
    } else {
        passes = (leftward_ ? end.x < start_.x : end.x > start_.x) && std::abs(end.y - start_.y) < 150;
    }
    if (!passes) return;
    copy_.share(second_, third_);
    close();
}

void ParentGateBase::close() {
    const Ref<Node> keep(this);
    setFatherAllowTouch1True();
    removeFromParent();
}

void ParentGateBase::setFatherAllowTouch1True(float) {
    if (auto* guarded = parent() ? dynamic_cast<GateParent*>(parent()) : nullptr) guarded->reArmAfterGate();
}

}  // namespace game
