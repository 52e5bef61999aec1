/*
 * Draws its children through a scissor if it was made with a rectangle, otherwise through the
 * stencil buffer. The buffer counts levels, so nested nodes narrow each other. paintTree() marks
 * the region, draws the children, unmarks it and restores the outer clip, in that order.
 */
#include "engine/scene/ClippingNode.h"

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Image.h"

namespace engine {

ClippingNode::ClippingNode(Ref<Node> stencil) {
    setStencil(std::move(stencil));
}

void ClippingNode::setStencil(Ref<Node> stencil) {
    if (holder_) holder_->removeFromParent();
    // Ordinary drawing passes over the hidden holder; paintTree() records the stencil itself.
    holder_ = stencil ? add(make<Node>(), {.hidden = true}) : nullptr;
    stencil_ = holder_ ? holder_->add(stencil) : nullptr;
}

// Where the children may show, the stencil buffer is raised by one for as long as they are drawn.
void ClippingNode::paintTree(DrawList& list, const Transform& world, Colour inherited) {
    if (rect_) {
        const ScissorScope scope(list, world.boundsOf(*rect_));
        return Node::paintTree(list, world, inherited);
    }
    using enum DrawList::StencilUse;
    const DrawList::Clip outer = list.clip();
    const int level = outer.stencilLevel;
    const auto everywhere = [&](DrawList::StencilUse use, int at) {
        list.setClip({outer.scissor, at, use});
        list.addRect({0, 0, kLargestImageSide, kLargestImageSide}, {}, kWhite);
    };

    if (inverted_) everywhere(Raise, level);
    // Inverted at level 0, the whole area is raised to 1, the shape lowers its pixels back to 0,
    // and the children show where 1 is left.
    list.setClip({outer.scissor, inverted_ ? level + 1 : level, inverted_ ? Lower : Raise, threshold_});
    if (stencil_) stencil_->record(list, world);
    list.setClip({outer.scissor, level + 1});
    Node::paintTree(list, world, inherited);
    everywhere(Lower, level + 1);
    list.setClip(outer);
}

ScissorScope::ScissorScope(DrawList& list, const Rect& rect) : list_(list), outer_(list.clip().scissor) {
    DrawList::Clip clip = list.clip();
    clip.scissor = outer_ ? outer_->intersection(rect) : rect;
    list.setClip(clip);
}

ScissorScope::~ScissorScope() {
    DrawList::Clip clip = list_.clip();
    // The scissor alone goes back, not the rest of the clip.
    clip.scissor = outer_;
    list_.setClip(clip);
}

}  // namespace engine
