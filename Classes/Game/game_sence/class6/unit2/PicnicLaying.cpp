// The picnic's first stages: the tableware and the cups come on the tray and are laid on their shadows, and
// the two lunch boxes come one after the other, are opened and have their foods set out.
#include "Game/game_sence/class6/unit2/PicnicPlaces.h"

namespace game {

using namespace westernfood;
using namespace picnic;

namespace {

// Which mark picture belongs to each compartment, in the order of kInBox: compartment 1 uses
// picture 3.
constexpr int kMarkFrame[4] = {0, 3, 1, 2};
// The y values count downwards from a line near the top of the screen, so a larger one lies lower.
constexpr Vec2 kInBox[4] = {{302, 116}, {516, 302}, {552, 116}, {268, 302}};
// A piece dragged this far right of its home is laid, wherever it is.
constexpr float kLayDistance = 250;
// Things are created one slide to the left of their home, so a change here must be matched in
// their starting places: the cups start at -288 to end at 312.
constexpr float kTraySlide = 600;
constexpr float kBoxSlide = 700;

}  // namespace

// ---- The tray ----

void h46_Yecan::make_act0() {
    setAction_role(kCustomerA, 0);
    setAction_role(kCustomerB, 0);
    tray_->run(sequence(moveBy(0.5f, {kTraySlide, 0}), call([this] { make_act1(); })));
    app().playAudio(kTrayComes);
    // The pieces are children of the scene and not of the tray, so each needs the same move to
    // ride along. All four must exist here, for the item is used unchecked.
    for (int tag = kOnTray; tag < kOnTray + 4; ++tag) item(tag)->run(moveBy(0.5f, {kTraySlide, 0}));
}

void h46_Yecan::make_act_x0() {
    // The half second of waiting lets the last piece finish its short move to the cloth before the
    // tray leaves.
    tray_->run(sequence(wait(0.5f), moveBy(0.5f, {-kTraySlide, 0}), call([this] { make_act2(); })));
}

// The cups come on the tray.
void h46_Yecan::make_act2() {
    // The cups take over the tags of the first two pieces, so the old ones must go first.
    for (int tag = kOnTray; tag < kOnTray + 4; ++tag) removeChild(tag);
    for (int j = 0; j < 2; ++j) {
        const auto cup =
            add(BSP::createNode(tablewareFrame(3)), {.at = {-288, trayY(j)}, .z = 110, .tag = kOnTray + j});
        cup->item_id = 3;
        // The home is the resting place on the tray, not the present position off screen; layPiece
        // measures the drag from it.
        cup->home = {312, trayY(j)};
        // True means still to be laid.
        cup_flags[j] = true;
        cup->run(moveBy(0.5f, {kTraySlide, 0}));
    }
    tray_->run(sequence(moveBy(0.5f, {kTraySlide, 0}), call([this] { make_act1(); })));
    app().playAudio(kTrayComes);
}

void h46_Yecan::make_act_x1() {
    tray_->run(sequence(wait(0.5f), moveBy(0.5f, {-kTraySlide, 0}), call([this] { make_act3(); })));
}

// Handles the drop of a piece of tableware or a cup. A good drop leaves a copy on the cloth and
// hides the original, and the last one of a stage moves the game on.
void h46_Yecan::layPiece(BSP& piece, int index) {
    const bool cup = touch_index == Stage::LayingCups;
    // Tableware and cups share one numbering of the cloth, with the cups from 5 on, so shadows,
    // copies and places all follow from it.
    const int place = cup ? 5 + index : index;
    // Only the sideways distance counts: a cup whose home is at 312 is laid from 562 on. A shorter
    // drag sends it back.
    const bool laid = piece.x() - piece.home.x >= kLayDistance;
    if (Node* shadow = child(kShadows + place)) shadow->setVisible(false);
    if (!laid) {
        piece.setPosition(piece.home);
        return;
    }
    const auto copy =
        add(BSP::createNode(piece.frameName()), {.at = piece.position(), .z = 6, .tag = kLaid + place});
    copy->item_id = piece.item_id;
    copy->home = clothPlace(place);
    // The lambda keeps its own copy of cup, because the stage may already have changed when the
    // sound plays a tenth of a second later.
    copy->run(sequence(moveTo(0.1f, copy->home),
                       call([cup] { app().playAudio(cup ? kCupLands : kTablewareLands); })));
    piece.setVisible(false);
    piece.setPosition(piece.home);
    if (cup) {
        cup_flags[index] = false;
        if (std::ranges::none_of(cup_flags, std::identity{})) {
            // The stage changes at once, while the tray is still to slide away.
            moveOn(Stage::OpeningFirstBox);
            make_act_x1();
        }
        return;
    }
    tray_flags[index] = false;
    if (std::ranges::none_of(tray_flags, std::identity{})) {
        moveOn(Stage::LayingCups);
        make_act_x0();
        return;
    }
    // Counts the cleared flags, this piece's included. A count of 1 therefore means the first
    // piece was just laid, and its home is the free place.
    const int laidCount = int(std::ranges::count(tray_flags, false));
    debugLog("temp_num = {}", laidCount);
    // The tray holds four at a time: the fifth takes the first free place.
    if (laidCount == 1)
        if (BSP* fifth = item(kOnTray + 4)) {
            fifth->setPosition(piece.home);
            fifth->setVisible(true);
            // The new home makes later drags of the fifth piece measure from the place it now has.
            fifth->home = piece.home;
        }
}

// ---- The lunch boxes ----

// The first box comes.
void h46_Yecan::make_act3() {
    // The box's foods and marks reuse the tags of the cups and the shadows, so all of these must
    // be removed before makeBoxFoods. The seven shadows are five for the tableware and two for the
    // cups.
    removeChild(kOnTray);
    removeChild(kOnTray + 1);
    for (int tag = kShadows; tag < kShadows + 7; ++tag) removeChild(tag);
    makeBoxFoods();
    slideBoxIn();
}

// Makes the four foods of the current box, still off screen, and a hidden mark on the cloth for
// each. It works from box_number, which must be set beforehand.
void h46_Yecan::makeBoxFoods() {
    const float top = std::trunc(height() - 270);
    const auto& list = app().chosen_foods[box_number];
    for (int j = 0; j < 4; ++j) {
        // The list for this box must hold at least four foods.
        const int number = list[j];
        const auto food = add(BSP::createNode(foodFrame(number)),
                              {.at = {kInBox[j].x - 714, top - kInBox[j].y}, .z = 110, .tag = kOnTray + j});
        food->item_id = number;
        // Exactly one box slide to the right of the start: the first food goes from -412 to 288.
        food->home = {kInBox[j].x - 14, top - kInBox[j].y};
        addWordBox(*food, number);
        box_flags[box_number][j] = true;
        add(Sprite::fromFrame(compartmentMark(kMarkFrame[j])),
            {.at = clothPlace(kBoxPlaces[box_number][j]), .z = 7, .tag = kShadows + j, .hidden = true});
    }
}

// Box, lid and foods are separate nodes moved by the same distance in the same time, so they look
// like one thing.
void h46_Yecan::slideBoxIn() {
    box_->run(sequence(call([] { app().playAudio(kBoxComes); }), moveBy(0.5f, {kBoxSlide, 0}),
                       call([this] { make_act1(); })));
    lid_->run(moveBy(0.5f, {kBoxSlide, 0}));
    for (int tag = kOnTray; tag < kOnTray + 4; ++tag) item(tag)->run(moveBy(0.5f, {kBoxSlide, 0}));
}

void h46_Yecan::openLid() {
    // Read before the stage is changed two lines down, since the sound and the figure's action
    // still depend on it.
    const bool first = touch_index == Stage::OpeningFirstBox;
    // Goes back left by the full slide and 100 up. The act that ends the box brings it down those
    // 100, so the lid is at its starting place for the next slide.
    lid_->run(moveBy(0.4f, {-kBoxSlide, 100}));
    touch_index = first ? Stage::SettingOutFirstBox : Stage::SettingOutSecondBox;
    app().playSound_no(line(kVoices[roleOf(kCustomerA)], "wow"), first ? 0 : 1);
    setAction_role(first ? kCustomerA : kCustomerB, 1);
    app().playAudio(kBoxOpens);
}

void h46_Yecan::make_act_x2() {
    // The next box is prepared only when this one is out of sight, because the same box node is
    // used again.
    box_->run(sequence(wait(0.5f), moveBy(0.5f, {-kBoxSlide, 0}), call([this] { make_act4(); })));
    lid_->run(sequence(wait(0.5f), moveBy(0.5f, {0, -100})));
}

// The second box comes, with the second customer's label.
void h46_Yecan::make_act4() {
    // Must come before makeBoxFoods, which picks the foods, flags and cloth places by this number.
    box_number = 1;
    // The lid is used again as well, so the old label goes before the new one is added.
    lid_->removeAllChildren();
    lid_->add(Sprite::fromFrame(lidLabel(roleOf(kCustomerB))),
              {.at = {410, lid_->height() / 2}, .scale = 0.7f});
    // Laid foods are hidden but still hold these tags, so they are removed before new ones take
    // them.
    for (int tag = kOnTray; tag < kOnTray + 4; ++tag) removeChild(tag);
    for (int tag = kShadows; tag < kShadows + 4; ++tag) removeChild(tag);
    makeBoxFoods();
    slideBoxIn();
}

void h46_Yecan::make_act_x3() {
    // The next act starts once the box has gone, and make_act1 follows a second later.
    box_->run(sequence(wait(0.5f), moveBy(0.5f, {-kBoxSlide, 0}), call([this] { make_act20(); }), wait(1),
                       call([this] { make_act1(); })));
    lid_->run(sequence(wait(0.5f), moveBy(0.5f, {0, -100})));
}

// Food j of the box goes to its place: the drink into the box's cup, the two fruits either side of theirs.
void h46_Yecan::layFood(BSP& food, int j) {
    Node* mark = child(kShadows + j);
    if (mark) mark->setVisible(false);
    showWordBox(food, false);
    if (food.x() - food.home.x < kLayDistance) {
        food.setPosition(food.home);
        return;
    }
    last_no_drink = j != kDrink;
    // The number picks the picture and goes on to the laid copy; a drink changes to its own
    // picture once it is poured.
    const int number = food.item_id;
    // Four tags for each box keep the laid foods apart: food 2 of the second box gets kLaidFoods +
    // 6.
    const auto laid = add(BSP::createNode(j == kDrink ? drinkFrame(number) : foodFrame(number)),
                          {.at = food.position(), .z = 8, .tag = kLaidFoods + box_number * 4 + j});
    laid->item_id = number;
    addWordBox(*laid, number);
    const Vec2 markAt = clothPlace(kBoxPlaces[box_number][j]);
    if (j == kDrink) {
        // The drink goes where the cup really stands; if there is no cup, it falls back to the
        // mark's place.
        const Node* cup = child(cupTag(box_number));
        laid->home = cup ? cup->position() : markAt;
    } else {
        // Only food 2 is shifted, by 100 to the left for the first box and 100 to the right for
        // the second; the others land on their marks.
        laid->home = markAt + Vec2{j == 2 ? (box_number == 0 ? -100.0f : 100.0f) : 0, 0};
    }
    laid->run(sequence(moveTo(0.1f, laid->home),
                       call([this] { app().playAudio(last_no_drink ? kFoodLands : kDrinkLands); })));
    food.setVisible(false);
    food.setPosition(food.home);
    auto& flags = box_flags[box_number];
    flags[j] = false;
    // Nothing further happens until all four foods of this box are laid. Then the first box leads
    // to the second, and the second to the feeding.
    if (std::ranges::any_of(flags, std::identity{})) return;
    if (box_number == 0) {
        moveOn(Stage::OpeningSecondBox);
        make_act_x2();
    } else {
        moveOn(Stage::Feeding);
        make_act_x3();
    }
}

}  // namespace game
