/*
 * Keeps each layer's place in the input dispatcher in step with its state. The setters and the
 * enter and leave hooks all end in syncInput, which works out afresh whether the layer should be
 * listed. Layers and scenes start at the window's size, placed by their lower left corner.
 */
#include "engine/scene/Layer.h"

#include "engine/graphics/DrawList.h"
#include "engine/input/Dispatcher.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

void coverWindow(Node& node) {
    node.setSize(windowSize());
    node.setAnchor({0.5f, 0.5f});
    node.setPositionIgnoresAnchor(true);
}

}  // namespace

Layer::Layer() {
    coverWindow(*this);
    firstSize_ = size();
}

bool Layer::init() {
    // A subclass constructor that set exactly the first size cannot be told from one that set
    // none.
    if (size() == firstSize_) setSize(windowSize());
    return true;
}

void Layer::setTouchEnabled(bool enabled) {
    touchEnabled_ = enabled;
    syncInput();
}

void Layer::setBackKeyEnabled(bool enabled) {
    backKeyEnabled_ = enabled;
    syncInput();
}

void Layer::setTouchOptions(const TouchOptions& options) {
    const bool enabled = touchEnabled_;
    // Off and on again, so that an entered layer is registered anew under the new options.
    setTouchEnabled(false);
    touchOptions_ = options;
    setTouchEnabled(enabled);
}

void Layer::setTouchPriority(int priority) {
    TouchOptions options = touchOptions_;
    options.priority = priority;
    setTouchOptions(options);
}

void Layer::syncInput() {
    auto& listening = dispatcher().backKeyLayers_;
    // Node flips the entered flag before attach and detach, so one test serves both.
    if (!isEntered() || !backKeyEnabled_) {
        std::erase(listening, this);
    } else if (!std::ranges::count(listening, this)) {
        listening.push_back(this);
    }

    if (isEntered() && touchEnabled_) {
        dispatcher().add(*this, touchOptions_);
    } else if (dispatcher().remove(*this)) {
        onTouchesForgotten();
    }
}

ColourLayer::ColourLayer(Colour colour, std::optional<Size> size) : givenSize_(size) {
    setTint(colour);
    setOpacity(colour.alpha);
}

bool ColourLayer::init() {
    setSize(givenSize_.value_or(windowSize()));
    return true;
}

void ColourLayer::paint(DrawList& list, const Transform& world, Colour colour) {
    if (colour.alpha > 0) list.addRect({Vec2{}, size()}, world, colour.premultiplied());
}

Scene::Scene() {
    coverWindow(*this);
}

}  // namespace engine
