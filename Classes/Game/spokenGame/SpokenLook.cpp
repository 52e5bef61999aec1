/*
 * Works out how a design fits the window, and hands control back to the host.
 */
#include "Game/spokenGame/SpokenLook.h"

#include "bridge/JNItools.h"
#include "bridge/VXInterface.h"

namespace game::spokenGame {

Fit Fit::of(float designAspect, float designWidth) {
    const Size visible = windowSize();
    Fit fit;
    fit.w = visible.width;
    fit.h = visible.height;
    fit.r = visible.width / visible.height / designAspect;
    fit.k = std::min(1.0f, fit.r);
    // A 1024 x 768 design in a 960 x 960 window gives r = k = 0.75 and W = 768.
    fit.W = designWidth * fit.k;
    return fit;
}

void leaveToHost() {
    host().AVOSCloud_ViewPageEnd("口语对练");
    JNItools::callJavaPaseKeyBack();
}

}  // namespace game::spokenGame
