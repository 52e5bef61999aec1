// A sprite that remembers where it belongs, and carries a few values for its game.
#pragma once

#include "Prelude.h"

namespace game {

class MySprite : public Sprite {
public:
    using Sprite::Sprite;

    static Ref<MySprite> createWithSpriteFrameName(const std::string& frame) {
        return make<MySprite>(frameCache().get(frame));
    }
    static Ref<MySprite> create(const std::string& file) { return make<MySprite>(Frame::fromFile(file)); }

    Vec2 oriPosition() const { return oriPosition_; }
    void setOriPosition(Vec2 position) { oriPosition_ = position; }
    const std::string& objName() const { return objName_; }
    // Only the first name sticks.
    void setObjName(const std::string& name) {
        if (objName_.empty()) objName_ = name;
    }

    int state = 0;
    Rect rectangle;
    Vec2 point;

private:
    Vec2 oriPosition_;
    std::string objName_;
};

}  // namespace game
