// A little monster of the sentence-monsters game. It carries one part of a sentence on its name plate and
// says it.
#pragma once

#include "Prelude.h"

namespace game {

class MonsterSprite : public Sprite {
public:
    // With `asGiven`, the text is the frame prefix of a look; otherwise it names a family ("0" or "1", and
    // anything else counts as "0"), of which a look is drawn.
    static Ref<MonsterSprite> CreateSpriteWithFrameName(const std::string& monster, bool asGiven);

    // "<prefix><name>1.png" to "<prefix><name><count>.png", the whole run `loops` times, then the resting
    // frame if `addRest`.
    Action animationByName(const std::string& name, int count, bool addRest, float delay, int loops) const;
    void standbyAction();
    void happyAction();

    void setMonsterName(const std::string& name, float fontSize);
    void setAudioNormalName(std::string clip) { audio_ = std::move(clip); }

    const std::string& prefix() const { return prefix_; }
    const std::string& name() const { return name_; }
    const std::string& audio() const { return audio_; }

private:
    bool initWithFrameName(const std::string& monster, bool asGiven);

    std::string prefix_;
    std::string name_;
    std::string audio_;
};

}  // namespace game
