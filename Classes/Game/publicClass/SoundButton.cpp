/*
 * Builds the button just outside the window, slides it in and gives it to the parent in a menu;
 * the icon is the button's child, so it rides along while pulsing on its own.
 */
#include "Game/publicClass/SoundButton.h"

namespace game {

SoundButton::SoundButton(Node& parent, const Look& look, MenuItem::Callback pressed) {
    const auto pressedLook = Sprite::fromFile(look.button);
    pressedLook->setTint({166, 166, 166});
    item_ = make<MenuItem>(Sprite::fromFile(look.button), pressedLook, std::move(pressed));
    item_->setScale(look.scale);
    item_->setAnchor({0, 0});
    // An image 200 wide at scale 0.5 starts at x = -100 and stops at -10.
    const float width = item_->width() * look.scale;
    item_->setPosition({-width, windowSize().height * look.heightShare});
    const Action slide = moveBy(0.1f, {0.9f * width, 0});
    item_->run(look.slide ? eased(look.slide, slide) : slide);
    icon_ = item_->add(Sprite::fromFile(look.icon), {.at = item_->middle(), .tag = kIconTag});
    pulse();
    parent.add(Menu::of(item_));
}

Action SoundButton::pulsing() {
    std::vector<Action> steps;
    for (float scale : {0.9f, 1.1f, 0.9f, 1.1f, 1.0f}) steps.push_back(scaleTo(0.2f, scale));
    return sequence(std::move(steps));
}

void SoundButton::pulse() {
    icon_->run(pulsing());
}

}  // namespace game
