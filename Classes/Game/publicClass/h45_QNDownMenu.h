// A menu for things that are dragged. An item fires when the finger comes down on it and again when the
// finger lifts, wherever that is; in between, the touch is passed on to a layer.
#pragma once

#include "Prelude.h"

namespace game {

class h45_QNDownMenu : public Menu {
public:
    enum class TouchState { None, Began, Ended, Moved };

    // A layer that derives from this too has its own handlers called.
    class TouchLayer {
    public:
        virtual bool onTouchBegan(const Touch& touch) = 0;
        virtual void onTouchMoved(const Touch& touch) = 0;
        virtual void onTouchCancelled(const Touch& touch) = 0;

    protected:
        ~TouchLayer() = default;
    };

    // The menu's parent, unless one is set.
    void setTouchLayer(TouchLayer* layer) { touchLayer_ = layer; }
    TouchState touchState() const { return state_; }
    Vec2 getCurTouchPos() const { return point_; }
    // Whether it is the touch on an item, the last to come down on one and not yet lifted.
    bool holds(const Touch& touch) const { return finger_ == touch.id; }

private:
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;
    void onTouchesForgotten() override;
    void lift(const Touch& touch);

    TouchLayer* touchLayer() const { return touchLayer_ ? touchLayer_ : dynamic_cast<TouchLayer*>(parent()); }

    TouchLayer* touchLayer_ = nullptr;
    TouchState state_ = TouchState::None;
    Vec2 point_;
    std::optional<int> finger_;
};

}  // namespace game
