// What the snack shop's stocking and serving share: the tags, the places and the game's own word boards.
#pragma once

#include "Game/game_sence/class3/unit4/JQlitterFoodFiles.h"

namespace game::jqLitterFood {

// The scale of a piece in its box, by snack number 1-17.
inline constexpr float kPieceScale[] = {0.67f, 0.58f, 0.6f,  0.47f, 0.46f, 0.48f, 0.6f,  0.6f, 0.57f,
                                        0.54f, 0.55f, 0.59f, 0.54f, 0.55f, 0.42f, 0.42f, 0.42f};
inline constexpr int kLidTag = 51, kPieceTag = 500, kCopyTag = 200, kCoinTag = 1000, kPriceTag = 1200;
inline constexpr float kShelfStep = 416.5f;
inline constexpr Vec2 kRabbitStart{-556.1f, 1134}, kDogStart{-569.2f, 986.4f}, kBigLidHome{1615.2f, 2106.9f};
// The till's place by the counter, and where it waits: 1400 to the right, beyond a 4:3 window, and as much
// further as a wider window reaches.
inline constexpr Vec2 kRegisterPlace{1727, 885.4f};
inline Vec2 registerAway() {
    return kRegisterPlace + Vec2{1400 + windowSize().width - kMainDesign.width, 0};
}

inline const Kind& kindOf(int n) {
    for (const Kind& kind : kKinds)
        if (n >= kind.first && n < kind.first + kind.count) return kind;
    return kKinds[0];
}

// The word board of a snack that the dictionary lacks: said, shown for 1.5 s.
inline void ownBoard(Node& layer, const Kind& kind, Vec2 at, float scale) {
    kFiles.play(ownWordClip(kind.word));
    const auto board = layer.add(Sprite::fromFrame(kWordBoard), {.at = at, .z = 900, .scale = scale});
    board->add(Sprite::fromFrame(ownWord(kind.word)), {.at = {board->width() / 2, board->height() / 2}});
    board->run(sequence(wait(1.5f), removeSelf()));
}

}  // namespace game::jqLitterFood
