// What the six pets of the dark room differ in: their frames, sounds, runs and foods.
#pragma once

#include "Game/game_sence/class1/unit4/VXCIUIV_JQfoundPetLayer.h"

namespace game {

// A part of a pet's run through the dark.
struct Leg {
    enum What { Run, Quiet, Loud, LookAround, Pause } what;
    float seconds = 0;
    float by = 0;  // across
    int cycles = 0;
};

// One of the two foods on the table.
struct Food {
    // Pieces lie on a plate; a source is dragged itself; a dispenser gives a new piece at every touch.
    enum Kind { Pieces, Source, Dispenser } kind;
    const char* frame;
    int code;  // the first, for pieces
    const char* pieceFrame = nullptr;
    // What a source or a dispenser shows after the first and the second bite.
    std::array<const char*, 2> bitten{};
};

struct VXCIUIV_JQfoundPetLayer::Pet {
    int number;
    const char* tapWord;
    const char* boardWord;
    const char* runFrames;  // each takes a number
    const char* seatedFrame;
    const char* eatingFrames;
    std::vector<int> eating;
    const char* waitingFrames;
    std::vector<int> waiting;
    const char* smears[2];
    const char* runningSound;
    const char* sentence;
    const char* eatingSound;
    const char* fullSound;
    const char* prompt;
    const char* sentenceImage;
    const char* overlay;  // null for none
    bool overlayHidden;
    const char* plate;
    const char* saucer;
    bool oneplate;
    Food foodA, foodB;
    Vec2 mouth;
    Vec2 bottleMouth;  // the cat's milk
    bool squareHit;    // a release hits when the square around it holds the mouth
    int z;
    Vec2 start;
    float scale;
    bool mirrored;
    std::vector<Leg> legs;
};

}  // namespace game
