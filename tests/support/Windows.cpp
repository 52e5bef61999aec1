/*
 * Makes the displays that a screen is tried in: from a bare size, by choosing those that suit the
 * screen, or by scaling one down.
 */
#include "support/Windows.h"

namespace test {

Display windowOfSize(int width, int height) {
    const int longer = std::max(width, height), shorter = std::min(width, height);
    // Whole numbers keep the limit exact: 1280 by 800 compares 12800 with 12800 and is a tablet,
    // while 1136 by 640 compares 11360 with 10240 and is a phone.
    return {"Window", longer, shorter, longer * 10 <= shorter * 16};
}

std::vector<Display> windowsFor(const Screen& screen, std::span<const Display> windows) {
    std::vector<Display> meant;
    for (const Display& window : windows) {
        const bool wrongDevice = window.tablet ? screen.devices == Screen::Devices::PhoneOnly
                                               : screen.devices == Screen::Devices::TabletOnly;
        if (wrongDevice) continue;
        meant.push_back(screen.isPortrait(window.tablet) ? window.upright() : window);
    }
    return meant;
}

Display reduced(const Display& window, int divisor) {
    // The division drops remainders, so the tablet flag is copied rather than worked out again
    // from the rounded size.
    return {window.name, window.width / divisor, window.height / divisor, window.tablet};
}

}  // namespace test
