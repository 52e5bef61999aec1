/*
 * Follows each finger from press to release and offers its touches to the registered layers in
 * order of priority. down_ holds the fingers that are down, and each handler's claims hold the
 * touches its layer accepted on Began, which decide who hears the later phases. Touches that
 * nobody swallows are gathered and go to the wholeEvents layers at the end. Layers may register or
 * leave during any callback, so the loops run over copies.
 */
#include "engine/input/Dispatcher.h"

#include "engine/scene/Layer.h"

namespace engine {

void Dispatcher::touches(TouchPhase phase, std::span<const Finger> fingers) {
    if (phase == TouchPhase::Began) {
        // A finger that comes down twice has lost its release.
        for (const Finger& finger : fingers) {
            // The old touch is cancelled at its last known position, which frees its claims before
            // the new one begins.
            if (down_.contains(finger.id))
                touches(TouchPhase::Cancelled, {{{finger.id, down_[finger.id].position}}});
        }
    }

    // The copy shares the Handler objects, so remove() can clear a layer pointer in it and offer()
    // then skips that handler.
    const Handlers handlers = handlers_;
    std::vector<Touch> unswallowed;
    for (const auto& [id, position] : fingers) {
        // All three points start out equal, so delta() is zero on Began.
        if (phase == TouchPhase::Began) down_[id] = {id, position, position, position};
        const auto known = down_.find(id);
        // A move or release without a known press is ignored.
        if (known == down_.end()) continue;
        // A finger going from (10, 10) to (14, 10) gets previous (10, 10) and a delta() of (4, 0).
        known->second.previous = std::exchange(known->second.position, position);
        const Touch touch = known->second;
        // Erased before the layers hear of it, so a cancelAllTouches() from a callback does not
        // end this touch twice.
        if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) down_.erase(known);

        const auto swallows = [&](const auto& handler) { return offer(phase, touch, *handler); };
        // none_of stops at the first handler that swallows, so those behind it are not offered the
        // touch.
        if (std::ranges::none_of(handlers, swallows)) unswallowed.push_back(touch);
    }

    for (const auto& handler : handlers) {
        const Ref<Layer> layer = handler->layer;
        if (layer && handler->options.wholeEvents && !unswallowed.empty())
            layer->onTouches(phase, unswallowed);
    }
}

bool Dispatcher::offer(TouchPhase phase, const Touch& touch, Handler& handler) {
    const Ref<Layer> layer = handler.layer;
    if (!layer || handler.options.wholeEvents) return false;

    if (phase == TouchPhase::Began) {
        if (handler.options.oneFinger && !handler.claims.empty()) return false;
        if (!layer->onTouchBegan(touch)) return false;
        // Looked up again: the layer may have switched its touch off, or off and on.
        const auto current = std::ranges::find(handlers_, layer.get(), &Handler::layer);
        if (current != handlers_.end()) (*current)->claims.push_back(touch.id);
        return handler.options.swallows;
    }

    if (!std::ranges::count(handler.claims, touch.id)) return false;
    if (phase == TouchPhase::Moved) {
        layer->onTouchMoved(touch);
        return handler.options.swallows;
    }
    // The claim goes first, so a layer that removes itself in the callback is not reported as
    // still holding this touch.
    std::erase(handler.claims, touch.id);
    phase == TouchPhase::Ended ? layer->onTouchEnded(touch) : layer->onTouchCancelled(touch);
    // Whoever claimed a touch hears of its end, even if a swallowing layer has moved ahead since.
    return handler.options.swallows && std::ranges::none_of(handlers_, [&](const auto& other) {
               return std::ranges::count(other->claims, touch.id);
           });
}

void Dispatcher::cancelAllTouches() {
    std::vector<Finger> fingers;
    // Collected first, because touches() erases from down_ as it goes.
    for (const auto& [id, touch] : down_) fingers.push_back({id, touch.position});
    touches(TouchPhase::Cancelled, fingers);
}

void Dispatcher::backKey() {
    const std::vector<Ref<Layer>> layers(backKeyLayers_.begin(), backKeyLayers_.end());
    for (const Ref<Layer>& layer : layers) {
        // An earlier layer's callback may have taken this one off the list.
        if (std::ranges::count(backKeyLayers_, layer.get())) layer->onBackKey();
    }
}

void Dispatcher::add(Layer& layer, const TouchOptions& options) {
    if (std::ranges::count(handlers_, &layer, &Handler::layer)) return;
    // With priorities -128, 0, 0, 5, a new 0 goes in at index 1, ahead of its equals.
    const auto place = std::ranges::find_if(
        handlers_, [&](const auto& other) { return other->options.priority >= options.priority; });
    handlers_.insert(place, std::make_shared<Handler>(Handler{&layer, options}));
}

bool Dispatcher::remove(Layer& layer) {
    const auto found = std::ranges::find(handlers_, &layer, &Handler::layer);
    if (found == handlers_.end()) return false;
    const bool hadClaims = !(*found)->claims.empty();
    (*found)->layer = nullptr;
    handlers_.erase(found);
    return hadClaims;
}

}  // namespace engine
