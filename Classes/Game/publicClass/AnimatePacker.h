// Animation packs: small XML files that name a character's sprite sheets and list its frame animations.
//
//     auto* packs = Singleton<h45_AnimatePacker>::getInstance();
//     packs->loadAnimations(folder + "cat.xml");
//     if (auto walk = packs->getSequence("cat_walk")) cat->run(forever(*walk));
#pragma once

#include "Prelude.h"

namespace game {

class AnimatePacker {
public:
    struct Animate {
        std::string name;
        float delay = 0;
        bool flipX = false;
        bool flipY = false;
        std::vector<std::string> frames;
    };
    struct Pack {
        std::vector<std::string> sheets;  // as paths
        std::vector<Animate> animations;
    };

    AnimatePacker() = default;
    AnimatePacker(const AnimatePacker&) = delete;
    ~AnimatePacker();

    // Of two animations with one name, the one loaded last counts. A missing file is an empty pack.
    void loadAnimations(const std::string& path);
    // Drops the pack's sheets and its animations' names, even a name that a later pack has taken over.
    void freeAnimations(const std::string& path);

    // Sets both flips and plays the frames once. Nothing if no loaded pack has the name.
    std::optional<Action> getSequence(const std::string& name) const;
    // The frames alone.
    static std::optional<Action> getAnimate(const std::string& name);

    // The first frame of an animation, and of the pack loaded last; or "".
    std::string getFirstSprNameFromPlist(const std::string& name) const;
    const std::string& getFirstSprNameFromPlist() const { return firstFrame_; }

private:
    std::map<std::string, Animate> animations_;
    std::map<std::string, Pack> packs_;
    std::string firstFrame_;
};

// The family photo game's loader and the accessory game's. They share the engine's caches only.
class h45_AnimatePacker : public AnimatePacker {};
class h48_AnimatePacker : public AnimatePacker {};

template <class T>
struct Singleton {
    static T* getInstance() { return &processWide<T>(); }
};

}  // namespace game
