// One page's card in the phone's list: its texts and number, and, while it is the current page, its record
// and play buttons at full size.
#pragma once

#include "Prelude.h"

namespace game {

class StoryPageSprite : public Sprite {
public:
    explicit StoryPageSprite(const std::string& frame);
    static Ref<StoryPageSprite> createWithSpriteFrameName(const std::string& frame) {
        return make<StoryPageSprite>(frame);
    }

    // The cover has no buttons and never changes its look.
    void setStoryFirstPage();
    void pageLabelIsVisible(bool visible);
    void setLabeText(const std::string& english, const std::string& chinese, const std::string& page);

    void resetContectSpritePosition() { setActive(true); }
    void restoreContectSpritePosition() { setActive(false); }
    // Points are in the card's own space.
    bool clickRecordBtn(Vec2 point) const { return !cover_ && recordButton_->bounds().contains(point); }
    bool clickPlayRecordBtn(Vec2 point) const { return recorded_ && playButton_->bounds().contains(point); }

    void setRecorded();
    void setRecordStyle(bool on);
    void setPlayStyle(bool on);

private:
    void setActive(bool active);

    Ref<Sprite> recordButton_, playButton_, pageGround_;
    Ref<Progress> recordRing_;
    Ref<Label> english_, chinese_, pageLabel_;
    bool cover_ = false;
    bool active_ = false;
    bool recorded_ = false;
};

}  // namespace game
