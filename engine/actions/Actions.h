// Every action there is. Times are in seconds, angles in degrees clockwise, opacities 0-255.
#pragma once

#include <functional>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/actions/Easing.h"
#include "engine/graphics/Frame.h"

namespace engine {

// Moves, jumps and curves on one node add up, and keep a position that is set from outside meanwhile.
Action moveTo(float seconds, Vec2 position);
Action moveBy(float seconds, Vec2 offset);
Action jumpTo(float seconds, Vec2 position, float height, int jumps);
Action jumpBy(float seconds, Vec2 offset, float height, int jumps);
Action bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end);

Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, float x, float y);
// Multiplies the scale.
Action scaleBy(float seconds, float factor);
Action scaleBy(float seconds, float x, float y);
// The short way round for ordinary angles.
Action rotateTo(float seconds, float degrees);
Action rotateBy(float seconds, float degrees);
// A card's flip about its vertical axis: 90 degrees is edge on, and beyond that it shows mirrored.
Action turnOver(float seconds, float fromDegrees, float byDegrees);

// From 0 and from 255, whatever the opacity was. Neither changes visibility.
Action fadeIn(float seconds);
Action fadeOut(float seconds);
Action fadeTo(float seconds, int opacity);
Action tintTo(float seconds, Colour tint);
// Restores the earlier visibility when it ends or is stopped.
Action blink(float seconds, int times);

// On a Progress node.
Action progressTo(float seconds, float percent);
Action progressFromTo(float seconds, float from, float to);

// On a sprite, which then rests on the last frame.
Action animate(Frames frames, float secondsPerFrame);
Action animate(Ref<Animation> animation);

Action wait(float seconds);
// Calls back every frame with the share of the time gone, and last with exactly 1.
Action tween(float seconds, std::function<void(float share)> apply);

// Instant steps.
Action call(std::function<void()> callback);
// The callback is given the node that runs the action.
Action call(std::function<void(Node&)> callback);
Action place(Vec2 position);
Action show();
Action hide();
Action flipX(bool flipped);
Action flipY(bool flipped);
Action removeSelf();

Action sequence(std::vector<Action> steps);
// Side by side, for as long as the longest.
Action spawn(std::vector<Action> members);
Action repeat(int times, Action body);
Action forever(Action body);
Action eased(Ease curve, Action action);
// Acts on another node, as part of this node's action.
Action onNode(Ref<Node> target, Action action);

template <std::convertible_to<Action>... Actions>
std::vector<Action> actionList(Actions&&... actions) {
    std::vector<Action> list;
    list.reserve(sizeof...(actions));
    (list.push_back(std::forward<Actions>(actions)), ...);
    return list;
}

template <std::convertible_to<Action>... Actions>
Action sequence(Actions&&... steps) {
    return sequence(actionList(std::forward<Actions>(steps)...));
}

template <std::convertible_to<Action>... Actions>
Action spawn(Actions&&... members) {
    return spawn(actionList(std::forward<Actions>(members)...));
}

}  // namespace engine
