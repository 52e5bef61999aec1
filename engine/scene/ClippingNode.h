// Shows its children only inside a rectangle or a stencil's shape, or only outside the shape.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class ClippingNode : public Node {
public:
    // The stencil stands in this node's space and is not seen. Its actions run.
    explicit ClippingNode(Ref<Node> stencil = nullptr);
    // The rectangle is in this node's space, and stays upright.
    explicit ClippingNode(const Rect& rect) : rect_(rect) {}

    Node* stencil() const { return stencil_; }
    void setStencil(Ref<Node> stencil);
    void setInverted(bool inverted) { inverted_ = inverted; }
    // Only the stencil's pixels above this alpha (0-1) count. Without one, its whole quads do.
    void setAlphaThreshold(float threshold) { threshold_ = threshold < 1 ? threshold : -1; }

protected:
    void paintTree(DrawList& list, const Transform& world, Colour inherited) override;

private:
    Ref<Node> holder_;  // a hidden child, through which the stencil is part of the tree
    Ref<Node> stencil_;
    std::optional<Rect> rect_;
    float threshold_ = -1;
    bool inverted_ = false;
};

// Limits what is added to a list, for as long as it lives, to a rectangle in the list's space.
class ScissorScope {
public:
    ScissorScope(DrawList& list, const Rect& rect);
    ScissorScope(const ScissorScope&) = delete;
    ~ScissorScope();

private:
    DrawList& list_;
    std::optional<Rect> outer_;
};

}  // namespace engine
