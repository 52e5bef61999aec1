// What tells the two word duels apart where a number or a name will do. The rest are the boards' hooks.
#pragma once

#include "Game/wordDuel/DuelFiles.h"

namespace game::wordDuel {

struct DuelLook {
    GameFiles files;

    // The back button: its pictures, scale, and place on a tablet and on a phone (percentages of the window).
    const char* backNormal;
    const char* backPressed;
    bool backScaled;  // by k
    bool backTurnsOnTablets;
    Vec2 backOnTablet;
    Vec2 backOnPhone;

    // The boards.
    bool boardScaledDown;  // k / 1.1 and flipped both ways, in place of 2k
    bool pauseIsFile;
    Vec2 pauseAt;  // percentages of the board
    float pauseScale;
    float pauseRotation;
    std::array<Vec2, 3> platesAt;
    float plateScale;
    Vec2 headAt;
    float headScale;
    Vec2 scoreAt;
    bool hasTimers;

    // A turn: how much of its 100 the timer loses a frame.
    double turnStep;
    // The cross plate's turn: degrees, every so many seconds.
    float spinDegrees;
    float spinSeconds;
    bool panelTurnsOnTablets;
};

inline const DuelLook kFirstLook{
    .files = kFirstFiles,
    .backNormal = "my_back_btn1.png",
    .backPressed = "my_back_btn.png",
    .backScaled = true,
    .backTurnsOnTablets = false,
    .backOnTablet = {5, 96},
    .backOnPhone = {5, 96},
    .boardScaledDown = false,
    .pauseIsFile = false,
    .pauseAt = {70, 91},
    .pauseScale = 0.5f,
    .pauseRotation = 0,
    .platesAt = {{{30, 22}, {30, 50}, {30, 78}}},
    .plateScale = 0.5f,
    .headAt = {85.5f, 12.5f},
    .headScale = 0.25f,
    .scoreAt = {84.5f, 26},
    .hasTimers = true,
    .turnStep = 1.0 / 3,
    .spinDegrees = 360,
    .spinSeconds = 5,
    .panelTurnsOnTablets = true,
};

inline const DuelLook kSecondLook{
    .files = kSecondFiles,
    .backNormal = "fanhui1.png",
    .backPressed = "fanhui2.png",
    .backScaled = false,
    .backTurnsOnTablets = true,
    .backOnTablet = {93.5f, 96},
    .backOnPhone = {6.5f, 96},
    .boardScaledDown = true,
    .pauseIsFile = true,
    .pauseAt = {73, 91},
    .pauseScale = 1.1f,
    .pauseRotation = 90,
    .platesAt = {{{25, 25}, {25, 53}, {25, 81}}},
    .plateScale = 1.1f,
    .headAt = {74, 12},
    .headScale = 0.81f,
    .scoreAt = {75, 26},
    .hasTimers = false,
    .turnStep = 1.0 / 6,
    .spinDegrees = -360,
    .spinSeconds = 4.5f,
    .panelTurnsOnTablets = false,
};

}  // namespace game::wordDuel
