/*
 * Picks a monster's look as a frame prefix and builds its animations from that prefix, so the
 * resting, standby and happy frames all belong to one look. The prefix is settled at creation and
 * can be handed to a second sprite to make its twin.
 */
#include "Game/templateGame/qdSentence/MonsterSprite.h"

namespace game {
namespace {

constexpr const char* kFurballs[] = {"i7_maoqiucheng_", "i7_maoqiulan_", "i7_yanjingcheng_", "i7_yanjingzi_"};
constexpr const char* kEarMonsters[] = {"i7_erjizi_", "i7_erjilv_"};
constexpr int kStandbyTag = 1;

}  // namespace

Ref<MonsterSprite> MonsterSprite::CreateSpriteWithFrameName(const std::string& monster, bool asGiven) {
    const auto sprite = make<MonsterSprite>();
    return sprite->initWithFrameName(monster, asGiven) ? sprite : nullptr;
}

bool MonsterSprite::initWithFrameName(const std::string& monster, bool asGiven) {
    if (asGiven) {
        prefix_ = monster;
    } else if (Value(monster).toInt() == 1) {
        // Only a text that reads as the number 1 gets here; the rest fall to the furballs below.
        prefix_ = kEarMonsters[rng::drawBelow(2)];
    } else {
        prefix_ = kFurballs[rng::drawBelow(4)];
    }
    setFrame(fmt::format("{}zhengchang.png", prefix_));
    return true;
}

Action MonsterSprite::animationByName(const std::string& name, int count, bool addRest, float delay,
                                      int loops) const {
    Frames frames;
    for (int loop = 0; loop < loops; ++loop) {
        // The doubled braces survive this format as "{}", which framesNumbered fills with 1 to
        // count: "i7_erjizi_" and "daiji000" give i7_erjizi_daiji0001.png and the one ending in 2.
        const Frames run = framesNumbered(fmt::format("{}{}{{}}.png", prefix_, name), 1, count);
        frames.insert(frames.end(), run.begin(), run.end());
    }
    if (addRest) {
        const Frames rest = framesNamed({fmt::format("{}zhengchang.png", prefix_)});
        frames.insert(frames.end(), rest.begin(), rest.end());
    }
    return animate(frames, delay);
}

void MonsterSprite::standbyAction() {
    run(animationByName("daiji000", 2, true, 0.3f, 2), kStandbyTag);
}

void MonsterSprite::happyAction() {
    // Six runs of two frames and the resting frame make 13 frames, about 3.9 s at 0.3 s each.
    run(animationByName("kaixin000", 2, true, 0.3f, 6));
}

void MonsterSprite::setMonsterName(const std::string& name, float fontSize) {
    name_ = name;
    // Adds a new label at each call, so it is meant to be called once for a sprite.
    add(Label::create(name, "ArialRoundedMTBold", fontSize, {32, 35, 42}), {.at = {130, 45}});
}

}  // namespace game
