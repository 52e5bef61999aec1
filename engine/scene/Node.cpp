/*
 * Keeps the scene tree and records it for drawing. A parent owns its children in a list sorted by
 * z, and each child points back without owning. Entering runs the parent's hooks before the
 * children's, then a second pass reports that it has finished; onExit runs after the children have
 * left. Hooks may change the tree, so enter and leave walk a copy of the list and check that a
 * child still belongs. Drawing passes transforms and colours down through record and paintTree.
 */
#include "engine/scene/Node.h"

#include "engine/graphics/TextureCache.h"
#include "engine/scene/Scheduler.h"

namespace engine {
namespace {

int living = 0;

}  // namespace

Node::Node() {
    ++living;
}

Node::~Node() {
    scheduler().forget(*this);
    // A child can outlive its parent through another reference, and its back pointer must not
    // dangle.
    for (const Ref<Node>& child : children_) child->parent_ = nullptr;
    --living;
}

int Node::livingCount() {
    return living;
}

void Node::addChild(Ref<Node> child, const Placement& placement) {
    if (!child) return;
    // The child leaves its old parent first, even if that is this node, and so goes in front of
    // its equals in z. If it was entered, it exits and enters again.
    child->removeFromParent(CleanUp::Keep);
    if (placement.at) child->setPosition(*placement.at);
    // Set directly, since the child has no parent to reorder now, and before insertInOrder, which
    // sorts by it.
    if (placement.z) child->z_ = *placement.z;
    if (placement.tag) child->setTag(*placement.tag);
    if (placement.scale) child->setScale(*placement.scale);
    if (placement.anchor) child->setAnchor(*placement.anchor);
    if (placement.rotation) child->setRotation(*placement.rotation);
    if (placement.opacity) child->setOpacity(*placement.opacity);
    if (placement.hidden) child->setVisible(false);

    child->parent_ = this;
    insertInOrder(child);
    // Otherwise the child waits for this node's own enter().
    if (!entered_) return;
    child->enter();
    child->finishEntering();
}

void Node::insertInOrder(Ref<Node> child) {
    const auto place =
        std::ranges::upper_bound(children_, child->z_, {}, [](const Ref<Node>& node) { return node->z_; });
    children_.insert(place, std::move(child));
}

void Node::removeFromParent(CleanUp clean) {
    if (!parent_) return;
    scheduler().keepToEndOfFrame(this);
    leave();
    if (clean == CleanUp::Stop) cleanUp();
    // The exit hooks may have taken the node out already, hence the second test.
    if (parent_) std::erase(std::exchange(parent_, nullptr)->children_, this);
}

void Node::removeChild(int tag) {
    if (Node* found = findChild(tag)) found->removeFromParent();
}

void Node::removeAllChildren() {
    for (const Ref<Node>& child : children()) {
        if (child->parent_ == this) child->removeFromParent();
    }
}

Node* Node::findChild(int tag) const {
    const auto found =
        std::ranges::find_if(children_, [&](const Ref<Node>& child) { return child->tag_ == tag; });
    return found == children_.end() ? nullptr : found->get();
}

void Node::setZ(int z) {
    z_ = z;
    if (!parent_) return;
    // The parent's list may hold the only reference, and the node must survive the erase.
    const Ref<Node> self = this;
    std::erase(parent_->children_, this);
    parent_->insertInOrder(self);
}

void Node::enter() {
    // Set before the hooks run: a child added in onEnter enters through addChild, and the loop's
    // call on it then returns here.
    if (std::exchange(entered_, true)) return;
    attach();
    onEnter();
    for (const Ref<Node>& child : children()) {
        if (entered_ && child->parent_ == this) child->enter();
    }
}

void Node::finishEntering() {
    if (!entered_) return;
    if (!std::exchange(enterFinished_, true)) onEnterFinished();
    for (const Ref<Node>& child : children()) child->finishEntering();
}

void Node::leave() {
    if (!std::exchange(entered_, false)) return;
    enterFinished_ = false;
    detach();
    for (const Ref<Node>& child : children()) {
        if (child->parent_ == this) child->leave();
    }
    onExit();
}

void Node::cleanUp() {
    stopActions();
    stopTimers();
    // Expires the weak pointers held by loads still under way, so their callbacks are dropped.
    lifeline_.reset();
    for (const Ref<Node>& child : children()) child->cleanUp();
}

void Node::loadInBackground(const std::string& file, std::function<void(Ref<Texture>)> done) {
    if (!lifeline_) lifeline_ = std::make_shared<bool>();
    textureCache().loadInBackground(
        file, [alive = std::weak_ptr(lifeline_), done = std::move(done)](Ref<Texture> texture) {
            if (!alive.expired()) done(std::move(texture));
        });
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    sine_ = std::sin(toRadians(degrees));
    cosine_ = std::cos(toRadians(degrees));
}

Transform Node::transform(Vec2 scale) const {
    const Vec2 pivot = size_.at(anchor_.x, anchor_.y);
    Transform result{Vec2{cosine_, -sine_} * scale.x, Vec2{sine_, cosine_} * scale.y};
    // Puts the pivot at the position. With size 100 by 50, anchor 0.5, 0.5, scale 2 and position
    // (200, 100), the pivot (50, 25) scales to (100, 50), so the origin is (100, 50). If the
    // anchor is ignored, the origin is (150, 75).
    result.origin = (positionIgnoresAnchor_ ? pivot : Vec2{}) - result.direction(pivot) + position_;
    return result;
}

Transform Node::toWorld() const {
    return parent_ ? parent_->toWorld() * toParent() : toParent();
}

bool Node::isShown() const {
    return visible_ && (!parent_ || parent_->isShown());
}

Colour Node::passedOn() const {
    // White at full alpha stands for passing nothing on.
    return (cascadesTint_ ? colour_ : kWhite).withAlpha(cascadesOpacity_ ? colour_.alpha : 255);
}

Colour Node::shownColour() const {
    Colour colour = colour_;
    for (const Node* above = parent_; above; above = above->parent_) colour = colour * above->passedOn();
    return colour;
}

void Node::record(DrawList& list, const Transform& outer, Colour inherited) {
    if (visible_) paintTree(list, outer * transform({scale_.x * facing_, scale_.y}), inherited);
}

void Node::paintTree(DrawList& list, const Transform& world, Colour inherited) {
    const Colour own = inherited == kWhite ? colour_ : colour_ * inherited;
    if (children_.empty()) return paint(list, world, own);

    const Colour below = inherited * passedOn();
    auto child = children_.begin();
    // Negative z is drawn behind the node, the rest in front. This walks the list itself, not a
    // copy, so painting must not change the children.
    for (; child != children_.end() && (*child)->z_ < 0; ++child) (*child)->record(list, world, below);
    paint(list, world, own);
    for (; child != children_.end(); ++child) (*child)->record(list, world, below);
}

}  // namespace engine
