// What the story book's screens share of files, fonts and measures.
#pragma once

#include "Game/storyBook/StoryBookFiles.h"

namespace game::story {

constexpr const char* kHeadingFont = "FZY4JW--GB1-0";
constexpr const char* kTextFont = "AppleGothic";
constexpr Colour kGold{248, 201, 48};
constexpr float kLongestTake = 8;

// The book is as wide as the portrait design, or as a phone that is narrower.
inline float phoneContentWidth() {
    return std::min(kPortraitDesign.width, windowSize().width);
}

}  // namespace game::story
