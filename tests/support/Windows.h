// The windows that children have: tablets of 4:3 and 16:10, phones of 16:9 and 20:9. A screen that stands
// upright is shown on each of them turned.
#pragma once

#include "entry/Screens.h"
#include "support/Device.h"

namespace test {

constexpr Display kWindows[] = {{"Tablet4x3", 1024, 768, true},
                                {"Tablet16x10", 1280, 800, true},
                                {"Phone16x9", 1136, 640, false},
                                {"Phone20x9", 2400, 1080, false}};

// A window of any size: a phone if it is wider than 16:10, turned to lie on its side.
Display windowOfSize(int width, int height);
// Those of the windows that the screen is meant for, turned upright where it stands upright.
std::vector<Display> windowsFor(const Screen& screen, std::span<const Display> windows = kWindows);
// The same window, `divisor` times smaller: the design units it shows stay the same.
Display reduced(const Display& window, int divisor);

}  // namespace test
