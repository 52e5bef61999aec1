#include "Game/publicClass/SoundButton.h"

namespace game {
namespace {

constexpr const char* kButton = "Television/image/h7_buttonSound.png";
constexpr const char* kIcon = "Television/image/h7_buttonSound2.png";
constexpr Colour kPressedGrey{166, 166, 166};

}  // namespace

SoundButton SoundButton::slideIn(Node& parent, int z, float heightShare, float scale, bool bounces,
                                 MenuItem::Callback callback) {
    const std::string picture = PersonalApi::modelGetSystemPath(kButton);
    const auto pressed = Sprite::fromFile(picture);
    pressed->setTint(kPressedGrey);
    SoundButton button;
    button.item = make<MenuItem>(Sprite::fromFile(picture), pressed, std::move(callback));
    button.item->setScale(scale);
    button.item->setAnchor({0, 0});
    button.item->setPosition({-button.item->width(), windowSize().height * heightShare});
    const Action slide = moveBy(0.1f, {0.9f * button.item->width(), 0});
    button.item->run(bounces ? eased(ease::bounceInOut, slide) : slide);
    button.icon = button.item->add(Sprite::fromFile(PersonalApi::modelGetSystemPath(kIcon)),
                                   {.at = button.item->middle(), .tag = 1});
    button.menu = parent.add(make<Menu>(std::vector{button.item}), {.at = {0, 0}, .z = z});
    button.pulse();
    return button;
}

void SoundButton::pulse() const {
    icon->run(sequence(scaleTo(0.2f, 0.9f), scaleTo(0.2f, 1.1f), scaleTo(0.2f, 0.9f), scaleTo(0.2f, 1.1f),
                       scaleTo(0.2f, 1)));
}

}  // namespace game
