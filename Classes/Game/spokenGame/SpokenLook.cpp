#include "Game/spokenGame/SpokenLook.h"

#include "bridge/JNItools.h"
#include "bridge/VXInterface.h"
#include "common/PersonalApi.h"

namespace game::spoken {

Fit Fit::of(float designAspect, float designWidth) {
    const Size visible = windowSize();
    Fit fit;
    fit.w = visible.width;
    fit.h = visible.height;
    fit.r = visible.width / visible.height / designAspect;
    fit.k = std::min(1.0f, fit.r);
    fit.W = designWidth * fit.k;
    return fit;
}

Rect myWorldBoundingBox(const Node& node) {
    const Vec2 p = node.position();
    const Vec2 a = node.anchor();
    const Size s = node.size();
    const float c = node.scale();
    Vec2 first{p.x - s.width * a.x * c, p.y - s.height * a.y * c};
    Vec2 second{p.x + s.width * (1 - a.x) * c, p.y + s.height * (1 - a.y) * c};
    if (const Node* parent = node.parent()) {
        first = parent->toWorld(first);
        second = parent->toWorld(second);
    }
    return {std::min(first.x, second.x), std::min(first.y, second.y), std::abs(first.x - second.x),
            std::abs(first.y - second.y)};
}

Action callPlayEffect(std::string file) {
    return call([file = std::move(file)] { PersonalApi::myPlayEffect(file); });
}

void leaveToHost() {
    host().AVOSCloud_ViewPageEnd("口语对练");
    JNItools::callJavaPaseKeyBack();
}

}  // namespace game::spoken
