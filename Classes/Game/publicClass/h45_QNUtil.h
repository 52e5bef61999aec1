// Drag offsets, hit tests and the rule that decides whether a dropped figure has reached its place.
// Sizes are the nodes' own, unscaled.
#pragma once

#include "Prelude.h"

namespace game {

class h45_QNUtil {
public:
    // Remembers where the finger grabbed the node.
    void UpdatePosInfo(Vec2 nodePoint, Vec2 touchPoint) {
        lastNode_ = nodePoint;
        lastTouch_ = touchPoint;
        offset_ = touchPoint - nodePoint;
    }
    // Where the node goes, so that the finger keeps its spot on it.
    Vec2 Convert2TargetPos(Vec2 touchPoint) const { return touchPoint - offset_; }

    // Whether a point of the window lies on the node's box.
    static bool IsTouchSuccessOnTarget(const Node* node, Vec2 worldPoint);
    // Whether the centres lie within the mean of the two half diagonals. Both in one parent's space.
    static bool IsMatchSuccessByNode(const Node& a, const Node& b);

private:
    Vec2 offset_;
    Vec2 lastTouch_;
    Vec2 lastNode_;
};

// Guides share one for their hit tests.
extern h45_QNUtil gTouchUtil;

// The middle of a node's box in its parent's space.
Vec2 _h45converet2MiddlePos(const Node& node);
float _h45getDistance(float x1, float y1, float x2, float y2);
float _h45getDistance(Vec2 a, Vec2 b);

// Stretches the child over the rectangle and adds it there, keeping its own anchor afterwards.
Node& _addChildByScaleSuitableSize(Node& parent, Ref<Node> child, const Rect& rect, int z);

// One speech bubble: its picture and which edge of the screen it is kept inside.
struct QNDialogInfo {
    bool shown = true;
    std::string frameName;
    Vec2 anchor{0.5f, 0};
    Vec2 position;
    int z = 4;
    unsigned rightEdge = 0;  // non-zero: the right edge
};

}  // namespace game
