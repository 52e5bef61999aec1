// What the story book's screens share of files, fonts and measures.
#pragma once

#include "common/PersonalApi.h"

namespace game::story {

constexpr const char* kHeadingFont = "FZY4JW--GB1-0";
constexpr const char* kTextFont = "AppleGothic";
constexpr Colour kGold{248, 201, 48};
constexpr float kLongestTake = 8;

inline std::string path(const std::string& name) {
    return "res/storybook/" + name;
}

inline void playClick() {
    audio::playEffect(path("s_clickBtn.mp3"));
}

inline void playPageTurn() {
    audio::playEffect(path("story_pageBook.mp3"));
}

inline void playRecordButton() {
    audio::playEffect("res/doubleItem/audio/speak_pubMacFengLiang.wav");
}

// The book is as wide as the portrait design, or as a phone that is narrower.
inline float phoneContentWidth() {
    return std::min(kPortraitDesign.width, windowSize().width);
}

}  // namespace game::story
