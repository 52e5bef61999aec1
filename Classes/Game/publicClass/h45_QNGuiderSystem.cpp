/*
 * Keeps one painter for each tag; calling up a tag makes its painter put a lock over the parent,
 * pulse the target and place a pointer. The info record ties these together: drawing stores the
 * lock and the pointer in it, and the system later finds the lock there to tell whether a guide is
 * showing and to remove it. Template copies come through a static pointer, so a system must exist
 * before they are taken, and a target must be added before its tag is called up.
 */
#include "Game/publicClass/h45_QNGuiderSystem.h"

#include "Game/publicClass/h45_QNUtil.h"
#include "common/PersonalApi.h"

namespace game {
namespace {

constexpr int kLockZ = 100;
constexpr int kPulseTag = 45100;
constexpr float kTopBand = 230;
using Info = h45_QNGuider_Info;

Vec2 worldPositionOf(const Node& node) {
    // A position is relative to the parent, so the parent converts it; without one it is used as
    // it is.
    return node.parent() ? node.parent()->toWorld(node.position()) : node.position();
}

// A point of the node's box, by shares of its width and height.
Vec2 boxPoint(const Node& node, Vec2 origin, float sx, float sy) {
    // `origin` is where the anchor lies. For a box of 100 by 60 anchored at its middle, shares (1,
    // 0.5) give origin + (50, 0), the middle of the right edge.
    return origin + Vec2{(sx - node.anchor().x) * node.width(), (sy - node.anchor().y) * node.height()};
}

// A quadratic curve as the engine's cubic one.
Action alongCurve(float seconds, Vec2 from, Vec2 control, Vec2 to) {
    // Each inner control point lies two thirds of the way from its end to the quadratic one: for x
    // values 0, 30 and 90 they are 20 and 50.
    return bezierTo(seconds, from + (control - from) * (2.0f / 3), to + (control - to) * (2.0f / 3), to);
}

}  // namespace

h45_QNGuideLockLayer::h45_QNGuideLockLayer(Ref<Node> target, Ref<Node> secondNode)
    : target_(std::move(target)), secondNode_(std::move(secondNode)) {
    setTouchOptions({.priority = kMenuTouchPriority, .swallows = true});
    setTouchEnabled(true);
}

void h45_QNGuideLockLayer::pulse(Node& node, Action action) {
    node.run(forever(std::move(action)), kPulseTag);
    // The reference keeps the node alive until its pulse is stopped, and the tag lets that happen
    // without stopping the node's other actions.
    pulses_.emplace_back(&node, kPulseTag);
}

void h45_QNGuideLockLayer::stopPulses() {
    for (auto& [node, tag] : pulses_) {
        node->stopAction(tag);
        // A pulse can be stopped at any size, so the node is put back to 1, which is taken as its
        // resting scale.
        node->setScale(1);
    }
    pulses_.clear();
}

bool h45_QNGuideLockLayer::onTouchBegan(const Touch& touch) {
    if (h45_QNUtil::IsTouchSuccessOnTarget(target_.get(), touch.position)) {
        stopPulses();
        // Not claiming the touch lets it go on to the target. The lock itself stays; only the
        // pulses end.
        return false;
    }
    // A claimed touch is swallowed. In a window 768 high, touches below y = 538 are claimed and
    // those from there up pass.
    return toLocal(touch.position).y < windowSize().height - kTopBand;
}

_Painter::~_Painter() {
    // Destroying a painter takes its lock off the scene, which is how Reset clears a guide still
    // on show.
    if (info_->lockLayer) info_->lockLayer->removeFromParent();
}

bool _Painter::DrawBasicLayer() {
    if (!info_->parent || !info_->target) return false;
    auto lock = make<h45_QNGuideLockLayer>(info_->target, info_->secondNode);
    lock->setSize(info_->parent->size());
    info_->parent->add(lock, {.at = {0, 0}, .z = kLockZ, .anchor = {0, 0}});
    auto clip = make<ClippingNode>(make<Node>());
    clip->setInverted(true);
    lock->add(clip, {.z = 1});
    // The lock and pointer are kept in the info because the drawing methods, IsWorking and Clearn
    // all reach them through it.
    info_->lockLayer = lock;
    info_->pointer = lock->add(Sprite::fromFile(PersonalApi::getSystemPath(info_->image)), {.z = 1});
    return true;
}

// Needs the pointer that DrawBasicLayer makes. The anchor goes on the pointer's edge that faces
// the target, so the picture lies outside the box: on the left side, its right edge touches the
// target's left edge. An unset side gives (0, 0) and leaves the anchor alone.
Vec2 _Painter::PosOfStart() const {
    const Node& target = *info_->target;
    const Vec2 at = worldPositionOf(target);
    Sprite& pointer = *info_->pointer;
    switch (info_->startSide) {
        case Info::kLeft:
            pointer.setAnchor({1, 0.5f});
            return boxPoint(target, at, 0, 0.5f);
        case Info::kRight:
            pointer.setAnchor({0, 0.5f});
            return boxPoint(target, at, 1, 0.5f);
        case Info::kBelow:
            pointer.setAnchor({0.5f, 1});
            return boxPoint(target, at, 0.5f, 0);
        case Info::kAbove:
            pointer.setAnchor({0.5f, 0});
            return boxPoint(target, at, 0.5f, 1);
        default:
            return {0, 0};
    }
}

void Painter_Effect_Click::DrawLockLayer() {
    if (!DrawBasicLayer()) return;
    constexpr float small = Configer::m_Default_ScaleCount_Small, big = Configer::m_Default_ScaleCount_Big;
    // The factors cancel in pairs, 0.85 with 1 / 0.85 and 1.4 with 1 / 1.4, so each round ends at
    // the scale it began with and nothing drifts.
    info_->lockLayer->pulse(*info_->target, sequence(scaleBy(0.25f, small), scaleBy(0.25f, 1 / small),
                                                     scaleBy(0.25f, big), scaleBy(0.25f, 1 / big)));
    Sprite& pointer = *info_->pointer;
    pointer.setPosition(PosOfStart());
    // The horizontal bob mirrors the vertical one, by the pointer's width.
    const float down = 0.3f * pointer.height(), across = 0.3f * pointer.width();
    const std::map<int, Vec2> legs = {{Info::kBelow, {0, -down}},
                                      {Info::kAbove, {0, down}},
                                      {Info::kLeft, {-across, 0}},
                                      {Info::kRight, {across, 0}}};
    // For a click, `mode` holds a side rather than a Mode. With any other value, such as the
    // default kCurved, the pointer stands still.
    const auto leg = legs.find(info_->mode);
    if (leg == legs.end()) return;
    // A pointer 100 high bobs by 30, which at speed 50 takes 0.6 s each way.
    const float seconds = leg->second.length() / Configer::m_Default_TipClickSpeed;
    pointer.run(forever(sequence(moveBy(seconds, leg->second), moveBy(seconds, leg->second * -1))));
}

void Painter_Effect_MoveByLine::DrawLockLayer() {
    if (!DrawBasicLayer()) return;
    const Vec2 start = PosOfStart(), end = info_->destination;
    // A control point halfway makes the path straight. From (0, 0) to (600, 800) the curved mode
    // adds (0.8, 0.6) * 65, moving it from (300, 400) to (352, 439). When both ends coincide the
    // length is 0, and the division is skipped.
    Vec2 control = (start + end) * 0.5f;
    if (info_->mode == Info::kCurved) {
        const float dx = std::abs(start.x - end.x) / 2, dy = std::abs(start.y - end.y) / 2;
        if (const float l = std::hypot(dx, dy); l > 0)
            control = control + Vec2{dy / l, dx / l} * Configer::m_Default_SegmentsOffest;
    }
    const Action swelling = sequence(scaleTo(0.75f, 1.3f), scaleTo(0.75f, 0.95f));
    info_->lockLayer->pulse(*info_->target, swelling);
    if (info_->secondNode) info_->lockLayer->pulse(*info_->secondNode, swelling);

    // The pointer travels the curve from the member to its place, again and again.
    Sprite& pointer = *info_->pointer;
    pointer.setPosition(start);
    // The way over the control point is never shorter than the curve, so the average speed does
    // not exceed the configured one.
    const float seconds =
        (distance(start, control) + distance(control, end)) / Configer::m_Default_TipMoveSpeed;
    pointer.run(forever(sequence(place(start), alongCurve(seconds, start, control, end), wait(0.5f))));
}

void Painter_Effect_OnlyMove::DrawLockLayer() {
    if (!DrawBasicLayer()) return;
    const Node& target = *info_->target;
    const Vec2 at = target.position();
    const float w = target.width(), h = target.height(), ax = target.anchor().x, ay = target.anchor().y;
    const bool across = info_->mode == Info::kLeftToRight || info_->mode == Info::kRightToLeft;
    // The stroke covers 0.65 of the side and is centred: on a target 200 wide it is 130 long and
    // begins 35 in from the edge.
    const float a = Configer::m_Default_MoveScope * (across ? w : h);
    Sprite& pointer = *info_->pointer;
    Vec2 start, end;
    switch (info_->mode) {
        case Info::kLeftToRight:
            start = at + Vec2{-ax * w + (w - a) / 2, (0.5f - ay) * h};
            end = start + Vec2{a, 0};
            break;
        case Info::kRightToLeft:
            start = at + Vec2{(1 - ax) * w - (w - a) / 2, (0.5f - ay) * h};
            end = start - Vec2{a, 0};
            break;
        case Info::kTopToBottom:
            start = at + Vec2{(0.5f - ax) * w, (1 - ay) * h - (h - a) / 2};
            end = start - Vec2{0, a};
            break;
        case Info::kBottomToTop:
            start = at + Vec2{(0.5f - ax) * w, -ay * h + (h - a) / 2};
            end = start + Vec2{0, a};
            break;
        default:
            return;
    }
    // A sideways stroke has the pointer hanging below its line; an upright one has it to the left.
    pointer.setAnchor(across ? Vec2{0.5f, 1} : Vec2{1, 0.5f});
    info_->destination = end;
    info_->lockLayer->pulse(*info_->target,
                            sequence(scaleTo(0.75f, 1.4f, 0.95f), scaleTo(0.75f, 0.85f, 0.95f)));
    pointer.setPosition(start);
    pointer.run(forever(sequence(moveTo(a / Configer::m_Default_TipMoveSpeed, end), wait(0.5f),
                                 moveTo(0, start), wait(0.3f))));
}

h45_QNGuiderSystem::h45_QNGuiderSystem(std::unique_ptr<h45_QNGuider_Info> basic) : basic_(std::move(basic)) {
    m_BasicCommonInfo = basic_.get();
}

h45_QNGuiderSystem::~h45_QNGuiderSystem() {
    Reset();
    // The pointer may already belong to a system made later, whose template must stay reachable.
    if (m_BasicCommonInfo == basic_.get()) m_BasicCommonInfo = nullptr;
}

std::unique_ptr<h45_QNGuider_Info> h45_QNGuiderSystem::getCurBasicInfoCopy() {
    auto copy = std::make_unique<h45_QNGuider_Info>();
    // With no live template the copy has no parent, and DrawBasicLayer refuses to draw it.
    if (!m_BasicCommonInfo) return copy;
    const Info& basic = *m_BasicCommonInfo;
    copy->parent = basic.parent;
    copy->layer = basic.layer;
    copy->image = basic.image;
    copy->pointer = basic.pointer;
    copy->target = basic.target;
    copy->lockLayer = basic.lockLayer;
    copy->destination = basic.destination;
    copy->mode = basic.mode;
    copy->effect = basic.effect;
    // The second node and start side are not copied, so each target sets its own.
    return copy;
}

void h45_QNGuiderSystem::AddTarget(int tag, Ref<Node> target, std::unique_ptr<h45_QNGuider_Info> info) {
    // The first painter of a tag wins; the info handed in for a repeated tag is discarded.
    if (!info || painters_.contains(tag)) return;
    info->target = std::move(target);
    std::unique_ptr<_Painter> painter;
    switch (info->effect) {
        case Info::kClick:
            painter = std::make_unique<Painter_Effect_Click>(std::move(info));
            break;
        case Info::kMoveByLine:
            painter = std::make_unique<Painter_Effect_MoveByLine>(std::move(info));
            break;
        case Info::kOnlyMove:
            painter = std::make_unique<Painter_Effect_OnlyMove>(std::move(info));
            break;
        default:
            // An unknown effect registers nothing, so calling up this tag later only logs.
            return;
    }
    painters_[tag] = std::move(painter);
}

void h45_QNGuiderSystem::NextByTag(int tag) {
    _Painter* painter = getPainterByTag(tag);
    if (!painter) return debugLog("invalid tag {} at funtion h45_QNGuiderSystem::NextByTag()", tag);
    current_ = painter;
    current_->DrawLockLayer();
}

_Painter* h45_QNGuiderSystem::getPainterByTag(int tag) const {
    const auto found = painters_.find(tag);
    return found == painters_.end() ? nullptr : found->second.get();
}

bool h45_QNGuiderSystem::IsWorking() const {
    return current_ && current_->info().lockLayer;
}

void h45_QNGuiderSystem::Clearn() {
    if (!IsWorking()) return;
    Info& info = current_->info();
    if (info.lockLayer->parent()) info.lockLayer->removeFromParent();
    // Makes IsWorking false and leaves the painter's destructor nothing to remove.
    info.lockLayer = nullptr;
}

void h45_QNGuiderSystem::Reset() {
    // This points into the map, so it is cleared before the painters are destroyed.
    current_ = nullptr;
    painters_.clear();
}

}  // namespace game
