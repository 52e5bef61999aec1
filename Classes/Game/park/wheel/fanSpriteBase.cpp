#include "Game/park/wheel/fanSpriteBase.h"

namespace game {
const std::vector<fanSpriteBase::Data>& fanSpriteBase::rows() {
    static const std::vector<Data> all = {
        {'a',
         1,
         {92, 24, 163},
         "res/rotate/a_1.png",
         {{"res/rotate/a_2.png", {820, 433}},
          {"res/rotate/a_3.png", {204, 381}},
          {"res/rotate/a_4.png", {880, 512}}},
         {{"res/rotate/a_2.png", {625, 419}},
          {"res/rotate/a_3.png", {205, 377}, 0.8f},
          {"res/rotate/a_4.png", {898, 447}}}},
        {'b',
         2,
         {67, 212, 180},
         "res/rotate/b_1.png",
         {{"res/rotate/b_2.png", {706, 472}}, {"res/rotate/b_2.png", {379, 472}}},
         {{"res/rotate/b_2.png", {776, 472}}, {"res/rotate/b_2.png", {309, 472}}}},
        {'c',
         3,
         {79, 198, 80},
         "res/rotate/c_1.png",
         {{"res/rotate/c_2.png", {184, 533}},
          {"res/rotate/c_3.png", {893.5f, 535.2f}},
          {"res/rotate/c_4.png", {953.8f, 522}},
          {"res/rotate/c_5.png", {543, 473}, 1, -1}},
         {{"res/rotate/c_2.png", {184, 533}},
          {"res/rotate/c_3.png", {893.5f, 535.2f}},
          {"res/rotate/c_4.png", {953.8f, 522}},
          {"res/rotate/c_5.png", {543, 473}, 1, -1}}},
        {'d',
         4,
         {0, 169, 248},
         "res/rotate/d_1.png",
         {{"res/rotate/d_2.png", {235, 416}},
          {"res/rotate/d_3.png", {898, 462}},
          {"res/rotate/d_4.png", {810, 528}},
          {"res/rotate/d_5.png", {114, 509}, 1, -1},
          {"res/rotate/d_6.png", {177, 521}, 1, -1},
          {"res/rotate/d_6.png", {980, 505}, 1, -1, 25}},
         {{"res/rotate/d_2.png", {199.1f, 416.7f}, 0.6f},
          {"res/rotate/d_3.png", {878.1f, 423.8f}},
          {"res/rotate/d_4.png", {889.9f, 524.7f}},
          {"res/rotate/d_5.png", {182.9f, 519.9f}, 1, -1}}},
        {'f',
         6,
         {85, 77, 236},
         "res/rotate/f_1.png",
         {{"res/rotate/f_2.png", {837, 472}},
          {"res/rotate/f_3.png", {175, 470}},
          {"res/rotate/f_4.png", {971, 508}},
          {"res/rotate/f_5.png", {543, 439}, 1, 0}},
         {{"res/rotate/f_2.png", {890, 414}, 0.7f},
          {"res/rotate/f_3.png", {195, 445}},
          {"res/rotate/f_4.png", {898, 524}},
          {"res/rotate/f_5.png", {543, 439}, 1, 0}}},
    };
    return all;
}

Ref<fanSpriteBase> fanSpriteBase::createFunSprite(char letter, bool phone) {
    const auto row = std::ranges::find(rows(), letter, &Data::letter);
    if (row == rows().end()) return nullptr;
    return make<fanSpriteBase>(*row, phone);
}

bool fanSpriteBase::init() {
    setFile(data_.picture);
    if (!frame()) {
        debugLog("the park has no backdrop {}", data_.picture);
        return false;
    }
    // The bottom edge stands 2.41 picture heights above the wheel's centre, where the wheel places it.
    setAnchor({0.5f, -2.41f});
    for (const Decoration& each : phone_ ? data_.phone : data_.tablet) {
        add(Sprite::fromFile(each.picture), {.at = each.at,
                                             .z = each.z,
                                             .scale = each.scale,
                                             .anchor = {0.5f, 0},
                                             .rotation = each.rotation});
    }
    // The wheel fades in as a whole.
    setCascadesOpacity(true);
    return true;
}

}  // namespace game
