/*
 * Builds a customer from the type left in the shared tools, then switches it between a still
 * picture and animated ones. The sprite's own frame is the body, and a child sprite lies over it
 * as the mouth. The type must be set before create, as it is read once there and picks the frame
 * names from then on.
 */
#include "Game/game_sence/class1/unit5/VXCIUV_QelClothes_Roles.h"

namespace game {
namespace {

// Every customer's face is drawn at the same place of its picture.
constexpr Vec2 kMouth{150, 330};
constexpr float kMouthSeconds = 0.2f;
constexpr int kMouthRepeats = 5;

// `format` names the type, then the frame's number.
Action chatter(std::string_view format, int type, int frames) {
    // The type goes in now, and the second pair of braces survives for the frame number: type 3
    // gives "c1u5_3_talk_mouth_{}.png", and 2 frames run from 0 to 1.
    const std::string numbered = fmt::format(fmt::runtime(format), type, "{}");
    return repeat(kMouthRepeats, animate(framesNumbered(numbered, 0, frames - 1), kMouthSeconds));
}

}  // namespace

Ref<VXCIUV_QelClothes_Roles> VXCIUV_QelClothes_Roles::create() {
    const int type = VXCIUV_QelClothes_Tools::getToolsInstence().getTypeOfRole();
    return make<VXCIUV_QelClothes_Roles>(type);
}

bool VXCIUV_QelClothes_Roles::init() {
    setFrame(fmt::format("c1u5_roles_{}.png", type_));
    mouth_ = add(Sprite::fromFrame(fmt::format("c1u5_{}_talk_mouth_0.png", type_)),
                 {.at = kMouth, .hidden = true});
    return true;
}

void VXCIUV_QelClothes_Roles::idle() {
    stopActions();
    setFrame(fmt::format("c1u5_roles_{}.png", type_));
    mouth_->stopActions();
    mouth_->setVisible(false);
}

void VXCIUV_QelClothes_Roles::speak() {
    setFrame(fmt::format("c1u5_{}_talk_body.png", type_));
    mouth_->setVisible(true);
    mouth_->run(chatter("c1u5_{}_talk_mouth_{}.png", type_, 2));
}

void VXCIUV_QelClothes_Roles::happy() {
    // These two types smile with their whole picture, in 2 and 4 frames, so the mouth sprite takes
    // no part.
    if (type_ == 1 || type_ == 5) return run(chatter("c1u5_{}_smile_{}.png", type_, type_ == 1 ? 2 : 4));
    setFrame(
        fmt::format(fmt::runtime(type_ == 2 ? "c1u5_{}_talk_body.png" : "c1u5_{}_smile_body.png"), type_));
    mouth_->setVisible(true);
    mouth_->run(chatter("c1u5_{}_smile_mouth_{}.png", type_, 2));
}

}  // namespace game
