// What the gift's stages share: its tags and counts, and the small moves and look-ups they all use.
#pragma once

#include "Game/game_sence/class4/unit2/GiftFiles.h"

namespace game::qdToy {

// By toy number 1-6; toys 7 and 8 are surprises without a word.
inline constexpr const char* kToyWords[] = {"doll", "blocks", "yo-yo", "robot", "car", "ball"};
inline constexpr int kNamedToys = 6;
inline constexpr int kAnimalFrames[] = {8, 7, 6};  // by animal 1-3
inline constexpr int kPhotoFriend = 4;
inline constexpr int kFirstSlot = 11, kSlotsEnd = 15;
inline constexpr int kRibbonSlot = 1, kCard = 2, kStampSlot = 3;
inline constexpr int kParticleTag = 911;
inline constexpr int kCameraMenuTag = 999;
inline constexpr int kPhotoTag = 1;

inline Size window() {
    return director().windowSize();
}

// The photo the host wrote, or null when there is none or it cannot be read.
inline Ref<Texture> storedPhoto() {
    const std::string path = files::writablePath() + kPhotoFile;
    if (!files::exists(path)) return nullptr;
    Ref<Texture> photo = Texture::load(path);
    if (!photo) debugLog("the gift photo {} cannot be read", path);
    return photo;
}

inline Action wiggle(std::initializer_list<float> degrees) {
    std::vector<Action> turns;
    for (float each : degrees) turns.push_back(rotateTo(0.05f, each));
    return sequence(std::move(turns));
}

}  // namespace game::qdToy
