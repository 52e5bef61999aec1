// A player knows how one screen is played. Its move looks at the screen (and may remember what it has seen
// or heard), does the next right thing if there is one, and returns. It must cope with whatever state random
// input has left, so it never waits for anything that may not come.
#pragma once

#include "support/Device.h"

namespace test {

class Player {
public:
    // Each play gets a fresh copy, so a mutable lambda or a struct starts with its memory empty.
    using Move = std::function<void(Device&)>;
    using IsDone = std::function<bool(Device&)>;

    // Made at namespace scope, it becomes the player of that row of the table of screens.
    Player(const std::string& screen, Move move, IsDone isDone = &Device::showsReward);
    // Null if the screen has none.
    static const Player* of(const std::string& screen);

    // Each makes a move every fifth of a second, and ends the test if it takes longer than `limit`.
    void playToEnd(Device& device, double limit = 1200) const;
    void playUntil(Device& device, const std::function<bool()>& condition, double limit = 1200) const;

    static constexpr double kPause = 0.2;
    const Move move;
    const IsDone isDone;
};

}  // namespace test
