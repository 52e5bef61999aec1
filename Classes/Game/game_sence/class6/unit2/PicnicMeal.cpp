// The picnic's last stages: the two customers are fed the eight foods, each eating only what it likes, while
// crumbs draw the insect; then the tableware is thrown into the rubbish bag.
#include "Game/game_sence/class6/unit2/PicnicPlaces.h"

namespace game {

using namespace westernfood;
using namespace picnic;

namespace {

constexpr Vec2 kDrinkInHand[4] = {{100, 154}, {130, 100}, {70, 90}, {75, 100}};
constexpr float kBagSlide = 610;
constexpr int kCrumbsTag = 100;

}  // namespace

// ---- Feeding ----

// Both customers ask to eat.
void h46_Yecan::make_act20() {
    app().playSound(line(kVoices[roleOf(kCustomerA)], "let"), 11);
    app().playAudio(line(kVoices[roleOf(kCustomerB)], "let"));
    app().teach_can_show = true;
    app().idle_ticks = 0;
    teachLine(1);
}

// The customer whose mouth a food is dropped on, or 0.
int h46_Yecan::customerAt(const BSP& food) const {
    const auto rectOf = [](const Node& c, Vec2 offset, Size size) {
        return Rect(c.position() + offset, size);
    };
    if (food.bounds().intersects(rectOf(*customerA_, {-260, 160}, {340, 340}))) return kCustomerA;
    if (food.bounds().intersects(rectOf(*customerB_, {-240, 174}, {435, 185}))) return kCustomerB;
    return 0;
}

void h46_Yecan::feed(BSP& food, int i) {
    Node* cup = isDrink(i) ? child(cupTag(i / 4)) : nullptr;
    const int who = customerAt(food);
    if (!who) {
        food.setPosition(food.home);
        showWordBox(food, false);
        if (cup) cup->setVisible(true);
        return;
    }
    debugLog("temp_sp1->sp_id = {}", food.item_id);
    app().can_touch = false;
    fed_food = food.item_id;
    eater = who;
    if (accepts(roleOf(who), food.item_id)) return eat(food, i);
    food.setPosition(food.home);
    showWordBox(food, false);
    runAfter(1, [this] { answer(false); });
    setAction_role(who, 3);
    app().playAudio(kDisliked);
    if (cup) cup->setVisible(true);
}

// The eater takes laid food i; crumbs fall when it stood on the plate that gets them.
void h46_Yecan::eat(BSP& food, int i) {
    food.setVisible(false);
    runAfter(1.5f, [this] { answer(true); });
    if (kOnPlate[i] == can_zha_rand) {
        app().playAudio(kCrumbsFall);
        if (Node* plate = child(kLaid + can_zha_rand)) {
            plate->add(Sprite::fromFrame(kCrumbs), {.at = plate->middle(), .z = 1, .tag = kCrumbsTag});
            make_act_x6();
        }
    } else {
        app().playAudio(kEats);
    }
    if (!isDrink(i)) {
        setAction_role(eater, 2);
        return;
    }
    app().playAudio(kDrinks);
    setAction_role(eater, 4);
    sip(i);
}

// The drink in the eater's hand for a while; then its cup is back on the cloth.
void h46_Yecan::sip(int i) {
    Role& drinker = *customer(eater);
    const auto drink = drinker.add(Sprite::fromFrame(sipFrame(fed_food)),
                                   {.at = kDrinkInHand[roleOf(eater) % 4], .z = 1, .scale = 0.5f});
    drink->run(sequence(wait(3), hide(), call([this, i] {
                            if (Node* again = child(cupTag(i / 4))) again->setVisible(true);
                        })));
}

// The eater's bubble and voice say whether it liked the food.
void h46_Yecan::answer(bool accepted) {
    Sprite& said = bubble(eater);
    said.removeAllChildren();
    said.add(Sprite::fromFrame(answerFrame(accepted, fed_food)),
             {.at = accepted ? Vec2{30, said.height() - 22} : Vec2{20, said.height() - 20},
              .scale = 2,
              .anchor = {0, 1}});
    said.setVisible(true);
    const std::string words = fmt::format("{}{}", accepted ? "" : "n", foodName(fed_food));
    app().playSound(line(kVoices[roleOf(eater) % 4], words), 2);
}

// The insect comes to the crumbs, eats, and goes.
void h46_Yecan::make_act_x6() {
    app().playAudio(insectSound(insect_kind));
    const Node* plate = child(kLaid + can_zha_rand);
    if (!plate) return;
    insect_->run(sequence(moveTo(2, plate->position()), wait(5), call([this] { make_act7(); }),
                          moveBy(2, {2000, 100})),
                 kFlightTag);
}

void h46_Yecan::make_act7() {
    if (Node* plate = child(kLaid + can_zha_rand)) plate->removeChild(kCrumbsTag);
    insect_->stopAction(kLookTag);
    insect_->run(forever(StepGameKit::loadAct(insectLook(insect_kind, true), 2, 0.2f)), kLookTag);
    insect_gone = true;
    app().playAudio(insectSound(insect_kind));
}

// ---- Clearing up ----

void h46_Yecan::make_act_x4() {
    bag_->run(sequence(wait(2), call([] { app().playAudio(kBagComes); }), moveBy(0.5f, {kBagSlide, 0}),
                       call([this] { make_act8(); }), call([this] { make_act1(); })));
}

void h46_Yecan::make_act8() {
    if (!bee_gone) sendBeeAway();
    if (!insect_gone) sendInsectAway({width() * 2200 / 2048, 100});
}

void h46_Yecan::sendBeeAway() {
    bee_gone = true;
    bee_->stopAction(kFlightTag);
    bee_->run(moveBy(2, {width() * 2200 / 2048, 200}));
    app().playAudio(kFlies);
}

void h46_Yecan::sendInsectAway(Vec2 by) {
    insect_gone = true;
    insect_->stopAction(kFlightTag);
    insect_->run(moveBy(2, by));
    app().playAudio(insectSound(insect_kind));
}

void h46_Yecan::bin(BSP& piece) {
    if (!piece.bounds().intersects(bag_->bounds())) {
        piece.setPosition(piece.home);
        return;
    }
    app().playAudio(kBinned);
    piece.run(sequence(scaleTo(0.5f, 0), hide()));
}

// The bag goes, the customers smell the air, and the game is won.
void h46_Yecan::make_act_x5() {
    bag_->run(sequence(wait(0.5f), moveBy(0.5f, {-kBagSlide, 0}), call([this] {
                           setAction_role(kCustomerA, 5);
                           setAction_role(kCustomerB, 5);
                       }),
                       wait(0.2f), call([this] {
                           const auto success = Particles::once(kFiles.picture(kSuccess));
                           success->setAdditive(false);
                           add(success, {.at = {width() / 2, height() / 2 + 50}, .z = 80000, .scale = 3});
                           app().playAudio(kWon);
                       }),
                       wait(3), call([this] { gameCompleted(); })));
}

}  // namespace game
