// Shows part of a sprite's picture: a bar, or a sector like a clock's hand sweeps.
#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

class Progress : public Node {
public:
    enum class Shape { Radial, Bar };

    // It starts at 0 %, takes the sprite's size and is anchored at its centre.
    Progress(Ref<Sprite> sprite, Shape shape);

    Sprite* sprite() const { return sprite_; }
    void setSprite(Ref<Sprite> sprite);
    float percent() const { return percent_; }
    void setPercent(float percent) { percent_ = std::clamp(percent, 0.0f, 100.0f); }

    // Where a bar grows from, or a sector's centre, in fractions of the picture. The middle at first.
    void setMidpoint(Vec2 midpoint) { midpoint_ = midpoint; }
    // How much of each axis a bar grows along: (1, 0) is a bar of full height.
    void setBarChangeRate(Vec2 rate) { rate_ = rate; }
    void setAnticlockwise(bool anticlockwise) { anticlockwise_ = anticlockwise; }

protected:
    void paint(DrawList& list, const Transform& world, Colour colour) override;

private:
    Ref<Sprite> sprite_;
    Shape shape_;
    float percent_ = 0;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 rate_{1, 1};
    bool anticlockwise_ = false;
};

}  // namespace engine
