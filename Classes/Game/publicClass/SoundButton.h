// The loudspeaker button of the listening games: it slides in from beyond the window's left edge, says the
// question again when pressed, and its icon pulses whenever a word is said.
#pragma once

#include "common/PersonalApi.h"

namespace game {

class SoundButton {
public:
    struct Look {
        std::string button;  // image files
        std::string icon;
        float scale = 1;
        float heightShare = 0.7f;  // of the window, for its lower edge
        Ease slide;                // or a plain slide
    };

    // Adds it to `parent`. Once it has slid in, nine tenths of it show. The icon pulses once at the start.
    SoundButton(Node& parent, const Look& look, MenuItem::Callback pressed);
    SoundButton(const SoundButton&) = delete;

    // 0.9, 1.1, 0.9, 1.1 and 1 again, 0.2 s each.
    void pulse();
    static Action pulsing();
    Sprite& icon() const { return *icon_; }
    MenuItem& item() const { return *item_; }

    static constexpr int kIconTag = 1;

private:
    Ref<MenuItem> item_;
    Ref<Sprite> icon_;
};

}  // namespace game
