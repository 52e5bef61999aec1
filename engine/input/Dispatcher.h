// Hands touches and the back key to the layers that asked for them.
#pragma once

#include <map>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/input/Touch.h"

namespace engine {

class Layer;

struct Finger {
    int id = 0;
    Vec2 position;
};

class Dispatcher {
public:
    void touches(TouchPhase phase, std::span<const Finger> fingers);
    void cancelAllTouches();
    void backKey();

private:
    friend class Layer;

    struct Handler {
        Layer* layer;  // null once it has been removed
        TouchOptions options;
        std::vector<int> claims;
    };
    using Handlers = std::vector<std::shared_ptr<Handler>>;

    void add(Layer& layer, const TouchOptions& options);
    // Returns whether it had claimed a touch.
    bool remove(Layer& layer);
    // Returns whether the touch was swallowed.
    bool offer(TouchPhase phase, const Touch& touch, Handler& handler);

    Handlers handlers_;
    std::vector<Layer*> backKeyLayers_;
    std::map<int, Touch> down_;
};

inline Dispatcher& dispatcher() {
    return processWide<Dispatcher>();
}

}  // namespace engine
