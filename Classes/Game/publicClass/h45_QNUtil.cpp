/*
 * Finds the middle of a node from its position, anchor and unscaled size, and builds two tests on
 * it. The hit test maps the position through the parent first, while the match compares two
 * positions as they stand. A separate helper stretches a child over a rectangle and moves it to a
 * new parent.
 */
#include "Game/publicClass/h45_QNUtil.h"

namespace game {
namespace {

constexpr int kSuitableTag = 59794;

Vec2 toMiddle(const Node& node) {
    // With the anchor at (0, 0) a 100 by 40 node adds (50, 20); with a centred anchor it adds
    // nothing.
    return {(0.5f - node.anchor().x) * node.width(), (0.5f - node.anchor().y) * node.height()};
}

Vec2 worldMiddle(const Node& node) {
    const Vec2 at = node.parent() ? node.parent()->toWorld(node.position()) : node.position();
    return at + toMiddle(node);
}

float halfDiagonal(const Node& node) {
    return std::hypot(node.width() / 2, node.height() / 2);
}

}  // namespace

h45_QNUtil gTouchUtil;

bool h45_QNUtil::IsTouchSuccessOnTarget(const Node* node, Vec2 point) {
    if (!node) return false;
    const Vec2 middle = worldMiddle(*node);
    return std::abs(point.x - middle.x) <= node->width() / 2 &&
           std::abs(point.y - middle.y) <= node->height() / 2;
}

bool h45_QNUtil::IsMatchSuccessByNode(const Node& a, const Node& b) {
    return _h45getDistance(_h45converet2MiddlePos(a), _h45converet2MiddlePos(b)) <=
           (halfDiagonal(a) + halfDiagonal(b)) / 2;
}

Vec2 _h45converet2MiddlePos(const Node& node) {
    return node.position() + toMiddle(node);
}

float _h45getDistance(float x1, float y1, float x2, float y2) {
    return std::hypot(x2 - x1, y2 - y1);
}

float _h45getDistance(Vec2 a, Vec2 b) {
    return _h45getDistance(a.x, a.y, b.x, b.y);
}

Node& _addChildByScaleSuitableSize(Node& parent, Ref<Node> child, const Rect& rect, int z) {
    // Both sides of the child are divisors, so they must not be zero. A 50 by 50 child over a 100
    // by 25 rectangle gets the scales 2 and 0.5.
    child->setScale(rect.width / child->width(), rect.height / child->height());
    child->removeFromParent();
    const Vec2 anchor = child->anchor();
    parent.add(child, {.at = rect.origin(), .z = z, .tag = kSuitableTag, .anchor = {0, 0}});
    child->setAnchor(anchor);
    return parent;
}

}  // namespace game
