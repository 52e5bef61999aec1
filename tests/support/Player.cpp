/*
 * Plays a screen by repeating its move until a condition holds, with players looked up by screen
 * name in a process-wide map.
 */
#include "support/Player.h"

namespace test {
namespace {

using Players = std::map<std::string, const Player*>;

}  // namespace

Player::Player(const std::string& screen, Move nextMove, IsDone done)
    : move(std::move(nextMove)), isDone(std::move(done)) {
    // The map keeps only an address, so the player must outlive every lookup.
    processWide<Players>()[screen] = this;
}

const Player* Player::of(const std::string& screen) {
    const Players& players = processWide<Players>();
    return players.contains(screen) ? players.at(screen) : nullptr;
}

void Player::playToEnd(Device& device, double limit) const {
    playUntil(
        device, [&] { return isDone(device); }, limit);
}

void Player::playUntil(Device& device, const std::function<bool()>& condition, double limit) const {
    // The condition is asked before the move, so that nothing is touched once it holds, and again
    // before the pause.
    const auto reachedAfterMove = [&, makeMove = move] {
        if (condition()) return true;
        makeMove(device);
        if (condition()) return true;
        device.wait(kPause);
        return condition();
    };
    device.waitUntil(reachedAfterMove, "the player to get there", limit);
}

}  // namespace test
