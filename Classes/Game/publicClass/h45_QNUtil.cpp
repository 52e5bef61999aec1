#include "Game/publicClass/h45_QNUtil.h"

namespace game {
namespace {

constexpr int kSuitableTag = 59794;

Vec2 toMiddle(const Node& node) {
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

bool h45_QNUtil::IsMatchSuccessByRect(const Node& node, const Rect& rect) {
    const Vec2 middle = _h45converet2MiddlePos(node), centre = rect.centre();
    return std::abs(middle.x - centre.x) <= rect.width / 2 &&
           std::abs(middle.y - centre.y) <= rect.height / 2;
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

Vec2 _h45getBezierControlPos(Vec2 a, Vec2 b) {
    return {b.x + std::abs(a.x - b.x) / 2, a.y};
}

Ref<DrawNode> cch45DrawDottedLineBezier2(Vec2 p0, Vec2 p1, Vec2 p2, int n, std::vector<Vec2>& samples) {
    auto line = make<DrawNode>();
    Vec2 previous;
    for (int i = 0; i < n; ++i) {
        const float t = float(i) / float(n), u = 1 - t;
        const Vec2 sample = p0 * (u * u) + p1 * (2 * t * u) + p2 * (t * t);
        if (i % 2 == 1) line->addSegment(previous, sample, 1.25f, kWhite);
        samples.push_back(sample);
        previous = sample;
    }
    return line;
}

Ref<DrawNode> ccDrawDottedLineBezier(Vec2 p0, Vec2 p1, Vec2 p2, int n) {
    std::vector<Vec2> samples;
    return cch45DrawDottedLineBezier2(p0, p1, p2, n, samples);
}

Node& _addChildByScaleSuitableSize(Node& parent, Ref<Node> child, const Rect& rect, int z) {
    child->setScale(rect.width / child->width(), rect.height / child->height());
    child->removeFromParent();
    const Vec2 anchor = child->anchor();
    parent.add(child, {.at = rect.origin(), .z = z, .tag = kSuitableTag, .anchor = {0, 0}});
    child->setAnchor(anchor);
    return parent;
}

}  // namespace game
