// The speaker button of the listening games: it slides in at the left edge, and a tap hears the question
// again. Its pictures are the television game's.
#pragma once

#include "common/PersonalApi.h"

namespace game {

struct SoundButton {
    Ref<Menu> menu;
    Ref<MenuItem> item;
    Ref<Sprite> icon;  // the speaker on it, tag 1

    // Makes it nine tenths visible at the left edge, at `heightShare` of the window, and pulses the icon.
    // The menu stands at the parent's origin.
    static SoundButton slideIn(Node& parent, int z, float heightShare, float scale, bool bounces,
                               MenuItem::Callback callback);

    // The icon grows and shrinks twice, as a word is said.
    void pulse() const;
};

}  // namespace game
