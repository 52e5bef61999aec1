// The mascot's submarine: it rocks, trails a wake, laughs or cries, and reaches out with its claw for the
// top, middle or bottom row of chests.
#pragma once

#include "Prelude.h"

namespace game {

class VXShipTivokSprite : public Sprite {
public:
    explicit VXShipTivokSprite(const std::string& frame) { initWithFrameName(frame); }
    static Ref<VXShipTivokSprite> CreateSpriteWithFrameName(const std::string& frame) {
        return make<VXShipTivokSprite>(frame);
    }
    void initWithFrameName(const std::string& frame);

    void setAudioName(std::string target) { target_ = std::move(target); }
    const std::string& target() const { return target_; }

    // Row "1" is the top one.
    void playCatchAnim(const std::string& row);
    void catchSpritePlayAnim(const std::string& prefix, int count, Node& node, bool delayedStart,
                             float secondsPerFrame);
    void LionSpritePlayAnim(const std::string& prefix, int count, Node& node, int, float secondsPerFrame);
    bool isCatchSpriteAction() const { return claw_ && !claw_->isIdle(); }
    // Upright and still, and then rocking again.
    void stopMyAction();
    void rock();
    void playLaughAnim() { LionSpritePlayAnim("h3xiao", 2, *this, 0, 0.2f); }
    void playCryAnim() { LionSpritePlayAnim("h3ku", 2, *this, 0, 0.2f); }

    Sprite* claw() const { return claw_; }

private:
    Ref<Sprite> claw_;
    std::string target_;
};

}  // namespace game
