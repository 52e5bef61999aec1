/*
 * Holds the table of backdrops and builds one sprite from a row of it. createFunSprite() looks the
 * row up by letter and hands it to the constructor, and init() then loads the picture and stands
 * the tablet's or the phone's decorations on it. Each sprite keeps a reference to its row instead
 * of a copy, so the table must outlive the sprites and never change.
 */
#include "Game/park/wheel/fanSpriteBase.h"

#include "Game/park/wheel/ParkWheelFiles.h"

namespace game {

namespace {

// A backdrop a letter: its game, colour and picture, and what stands on it on a tablet and on a phone.
const std::vector<fanSpriteBase::Data> kBackdrops = {
    {'a',
     1,
     {92, 24, 163},
     "a_1.png",
     {{"a_2.png", {820, 433}}, {"a_3.png", {204, 381}}, {"a_4.png", {880, 512}}},
     {{"a_2.png", {625, 419}}, {"a_3.png", {205, 377}, 0.8f}, {"a_4.png", {898, 447}}}},
    {'b',
     2,
     {67, 212, 180},
     "b_1.png",
     {{"b_2.png", {706, 472}}, {"b_2.png", {379, 472}}},
     {{"b_2.png", {776, 472}}, {"b_2.png", {309, 472}}}},
    {'c',
     3,
     {79, 198, 80},
     "c_1.png",
     {{"c_2.png", {184, 533}},
      {"c_3.png", {893.5f, 535.2f}},
      {"c_4.png", {953.8f, 522}},
      {"c_5.png", {543, 473}, 1, -1}},
     {{"c_2.png", {184, 533}},
      {"c_3.png", {893.5f, 535.2f}},
      {"c_4.png", {953.8f, 522}},
      {"c_5.png", {543, 473}, 1, -1}}},
    {'d',
     4,
     {0, 169, 248},
     "d_1.png",
     {{"d_2.png", {235, 416}},
      {"d_3.png", {898, 462}},
      {"d_4.png", {810, 528}},
      {"d_5.png", {114, 509}, 1, -1},
      {"d_6.png", {177, 521}, 1, -1},
      {"d_6.png", {980, 505}, 1, -1, 25}},
     {{"d_2.png", {199.1f, 416.7f}, 0.6f},
      {"d_3.png", {878.1f, 423.8f}},
      {"d_4.png", {889.9f, 524.7f}},
      {"d_5.png", {182.9f, 519.9f}, 1, -1}}},
    {'f',
     6,
     {85, 77, 236},
     "f_1.png",
     {{"f_2.png", {837, 472}},
      {"f_3.png", {175, 470}},
      {"f_4.png", {971, 508}},
      {"f_5.png", {543, 439}, 1, 0}},
     {{"f_2.png", {890, 414}, 0.7f},
      {"f_3.png", {195, 445}},
      {"f_4.png", {898, 524}},
      {"f_5.png", {543, 439}, 1, 0}}},
};

}  // namespace

const std::vector<fanSpriteBase::Data>& fanSpriteBase::rows() {
    return kBackdrops;
}

// The table has no 'e', so that letter gives null; selectLayer skips a null backdrop and its ring
// is then one shorter.
Ref<fanSpriteBase> fanSpriteBase::createFunSprite(char letter, bool phone) {
    const auto row = std::ranges::find(rows(), letter, &Data::letter);
    if (row == rows().end()) return nullptr;
    return make<fanSpriteBase>(*row, phone);
}

bool fanSpriteBase::init() {
    const std::string picture = wheel::kFiles.picture(data_.picture);
    setFile(picture);
    // A picture that did not load leaves no frame, and init() fails before any decoration is
    // added.
    if (!frame()) {
        debugLog("the park has no backdrop {}", picture);
        return false;
    }
    // The bottom edge stands 2.41 picture heights above the wheel's centre, where the wheel places it.
    setAnchor({0.5f, -2.41f});
    // The two lists may differ in length as well as in places: row 'd' has six things on a tablet
    // and four on a phone.
    for (const Decoration& each : phone_ ? data_.phone : data_.tablet) {
        add(Sprite::fromFile(wheel::kFiles.picture(each.picture)), {.at = each.at,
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
