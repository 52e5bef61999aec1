#include "Game/game_sence/class6/unit2/h46_Yecan.h"

namespace game {

using namespace westernfood;

namespace {

// Cloth places, in the main design from the top, and the kind of tableware laid on each.
constexpr float kPlaceX[7] = {872, 1357, 1240, 985, 832, 1256, 1483};
constexpr float kPlaceY[7] = {739, 1106, 822, 1246, 1011, 617, 1329};
constexpr int kPlaceKind[7] = {0, 0, 1, 1, 2, 3, 3};
constexpr int kTrayKind[5] = {0, 0, 1, 1, 2};
// Food j of box A, and of box B, goes to these places; laid food 500 + i stands on plate 400 + kOnPlate[i].
constexpr int kBoxPlaces[2][4] = {{0, 2, 4, 5}, {1, 3, 4, 6}};
constexpr int kOnPlate[8] = {0, 2, 4, 5, 1, 3, 4, 6};
constexpr int kMarkFrame[4] = {0, 3, 1, 2};
constexpr Vec2 kInBox[4] = {{302, 116}, {516, 302}, {552, 116}, {268, 302}};
constexpr Vec2 kDrinkInHand[4] = {{100, 154}, {130, 100}, {70, 90}, {75, 100}};
constexpr Vec2 kBeeSpots[3] = {{600, 320}, {473, 790}, {1175, 298}};
constexpr int kDrink = 3;
constexpr int kLookTag = 555;
constexpr int kFlightTag = 666;
constexpr int kIdleTicks = 200;
// A piece dragged this far right of its home is laid, wherever it is.
constexpr float kLayDistance = 250;
constexpr float kTraySlide = 600;
constexpr float kBoxSlide = 700;
constexpr float kBagSlide = 610;
// Half the grass, drawn 700 x 384 for windows of 4:3 to 16:9 and shown at scale 4. It lies where its top left
// corner at (-340, H) puts it, but is placed by its middle, so that a grass drawn wider reaches both sides of
// a 20:9 window.
constexpr Vec2 kGrassHalf{700 * 4 / 2, 384 * 4 / 2};

Vec2 fit(float x, float y, Pin pin = Pin::Auto) {
    return oldGetFitPosition(x, y, pin);
}

const std::pair<Vec2, Vec2> kHints[3] = {
    {{300, 1000}, {1010, 660}},  // laying
    {{900, 600}, {1050, 1200}},  // feeding
    {{1010, 660}, {330, 410}},   // binning
};

}  // namespace

bool h46_Yecan::initRes() {
    if (!TempGameBaseLayer::init()) return false;
    rng::seedFromClock();
    fed_food = 0;
    insect_kind = rng::draw() % 2;
    bee_pending = true;
    bee_gone = insect_gone = false;
    can_zha_rand = rng::draw() % 4;
    debugLog("can_zha_rand = {}", can_zha_rand);
    box_number = 0;
    touch_index = 0;
    app().clearLock();
    app().can_touch = false;

    setTouchOptions({.swallows = true, .oneFinger = true});
    setTouchEnabled(true);
    assets_.sound(folder("audio/pubpotato.mp3"));
    // The restaurant loaded these; holding them too keeps them when it goes.
    loadSheets(assets_);
    audio::playEffect(folder("audio/huan_jing.mp3"), true);
    fillShortLists();
    addLayout();
    app().teach_can_show = false;
    app().idle_ticks = 0;
    return true;
}

// The restaurant hands over one food of each page per customer. Any that is missing is one the customer
// likes, so that the picnic can still be played to its end.
void h46_Yecan::fillShortLists() {
    for (int c = 0; c < 2; ++c) {
        auto& list = app().chosen_foods[c];
        const int role = app().role_index[c] % 4;
        if (std::ssize(list) == 4 && std::ranges::all_of(list, [](int f) { return f >= 0 && f < kFoods; }))
            continue;
        debugLog("the lunch box of customer {} holds {} foods; it is filled up", c, list.size());
        list.resize(4, -1);
        for (int page = 0; page < 4; ++page)
            if (list[page] < 0 || list[page] >= kFoods) list[page] = kLikes[role][page * 3];
    }
}

Vec2 h46_Yecan::clothPlace(int place) const {
    return fit(kPlaceX[place], height() - kPlaceY[place], Pin::Centre);
}

float h46_Yecan::trayY(int i) const {
    return std::trunc(height() - 220) - 160 - 235.0f * i;
}

void h46_Yecan::addLayout() {
    const float h = height();
    add(Sprite::fromFrame("caodi.png"),
        {.at = fit(-340 + kGrassHalf.x, h - kGrassHalf.y, Pin::Centre), .z = 0, .scale = 4});
    add(Sprite::fromFrame("lanzi.png"),
        {.at = fit(1800, 434, Pin::Centre), .z = 0, .scale = 2, .anchor = {0, 1}});
    const auto addCustomer = [&](int role, float y) {
        const int r = role + 10;
        const auto act = [r](int id, const char* name, int frames, float delay) {
            return Role::Act{id, fmt::format("r{}_{}", r, name), frames, delay};
        };
        return add(make<Role>(fmt::format("r{}_stand0.png", r),
                              std::vector<Role::Act>{act(0, "stand", 2, 0.5f), act(1, "say", 2, 0.2f),
                                                     act(2, "eat", 3, 0.2f), act(3, "no", 3, 0.2f),
                                                     act(4, "he", 2, 0.2f), act(5, "smell", 2, 0.2f)},
                              Role::OnRepeat::Freezes),
                   {.at = {3060, y}, .z = 5, .scale = 2, .anchor = {0.5f, 0}});
    };
    customerA_ = addCustomer(app().role_index[0] % 4, h - 600);
    customerB_ = addCustomer(app().role_index[1] % 4, h - 1000);
    tray_ = add(Sprite::fromFrame("hand0.png"),
                {.at = {-630, std::trunc(h - 220)}, .z = 100, .scale = 2, .anchor = {0, 1}});
    for (int i = 0; i < 5; ++i) {
        const auto piece = add(BSP::createNode(fmt::format("canju{}.png", kTrayKind[i])),
                               {.at = {-288, trayY(i)}, .z = 110, .tag = 100 + i, .hidden = i == 4});
        piece->item_id = kTrayKind[i];
        piece->home = {312, trayY(i)};
        tray_flags[i] = true;
    }
    for (int k = 0; k < 7; ++k)
        add(Sprite::fromFrame(fmt::format("cj_shadow{}.png", kPlaceKind[k])),
            {.at = clothPlace(k), .z = 5, .tag = 200 + k, .hidden = true});
    box_ = add(Sprite::fromFrame("can_box.png"),
               {.at = {-714, std::trunc(h - 270)}, .z = 100, .scale = 2, .anchor = {0, 1}});
    lid_ = add(Sprite::fromFrame("can_box_gai.png"),
               {.at = {-714, std::trunc(h - 270)}, .z = 120, .anchor = {0, 1}});
    lid_->add(Sprite::fromFrame(fmt::format("gai_r{}.png", app().role_index[0] % 4)),
              {.at = {410, lid_->height() / 2}, .scale = 0.7f});
    bag_ = add(Sprite::fromFrame("laji_hand.png"),
               {.at = {-660, std::trunc(h - 800)}, .z = 120, .anchor = {0, 1}});
    bag_->add(Sprite::fromFrame("laji_hand1.png"), {.at = bag_->middle(), .scale = 2});
    bee_ = add(Sprite::fromFrame("mifeng0.png"),
               {.at = {-200, h - rng::draw() % int(h)}, .z = 200, .anchor = {0, 1}});
    bee_->run(forever(StepGameKit::loadAct("mifeng", 2, 0.2f)), kLookTag);
    insect_ = add(Sprite::fromFrame(fmt::format("chongzi{}_0.png", insect_kind)),
                  {.at = {-200, h - rng::draw() % int(h)}, .z = 200});
    insect_->run(forever(StepGameKit::loadAct(fmt::format("chongzi{}_", insect_kind), 2, 0.2f)), kLookTag);
    bubbleA_ = add(Sprite::fromFrame("say_k1.png"),
                   {.at = fit(600, h - 10), .z = 1000, .anchor = {0, 1}, .hidden = true});
    bubbleB_ = add(Sprite::fromFrame("say_k1.png"),
                   {.at = fit(1100, h - 400), .z = 1000, .anchor = {0, 1}, .hidden = true});
    for (const auto& [from, to] : kHints) teach_.addLine(*this, fit(from.x, from.y), fit(to.x, to.y));
    teach_.addHand(*this, fit(900, 600));
}

void h46_Yecan::teachLine(int line) {
    const auto& [from, to] = kHints[line];
    teach_.addTeach(fit(from.x, from.y), fit(to.x, to.y), line);
}

StepGameKit::Role* h46_Yecan::customer(int who) const {
    return who == kCustomerA ? customerA_.get() : who == kCustomerB ? customerB_.get() : nullptr;
}

void h46_Yecan::setAction_role(int who, int id) {
    if (Role* figure = customer(who)) figure->setAction(id);
}

// ---- The script ----

void h46_Yecan::onEnterFinished() {
    StepGameKit::startTicking(*this, "updateGame", 0.03, [this] { updateGame(); });
    app().driveLock(*this, {{0, 49, [this] { setAction_role(kCustomerA, 0); }},
                            {1, 49, [this] { setAction_role(kCustomerB, 0); }},
                            {2, 99,
                             [this] {
                                 app().can_touch = true;
                                 setAction_role(eater, 0);
                                 bubbleA_->setVisible(false);
                                 bubbleB_->setVisible(false);
                             }},
                            {10, 39},
                            {11, 79}});
    customerA_->run(sequence(wait(0.5f), call([] { app().playAudio("role_in.mp3"); }),
                             moveBy(0.5f, fit(-1860, 60, Pin::Centre)), call([this] { make_act0(); })));
    customerB_->run(sequence(wait(0.5f), moveBy(0.5f, fit(-1260, 0, Pin::Centre))));
}

void h46_Yecan::onExit() {
    debugLog("exit");
    stopTimers();
    removeAllChildren();
    setTouchEnabled(false);
    textureCache().removeUnused();
}

void h46_Yecan::make_act0() {
    setAction_role(kCustomerA, 0);
    setAction_role(kCustomerB, 0);
    tray_->run(sequence(moveBy(0.5f, {kTraySlide, 0}), call([this] { make_act1(); })));
    app().playAudio("pan_in.mp3");
    for (int tag = 100; tag <= 103; ++tag) item(tag)->run(moveBy(0.5f, {kTraySlide, 0}));
}

void h46_Yecan::make_act1() {
    debugLog("touch_index = {}", touch_index);
    if (touch_index == 0 || touch_index == 2 || touch_index == 7) {
        app().teach_can_show = true;
        app().idle_ticks = 0;
        teachLine(touch_index == 7 ? 2 : 0);
    }
    app().can_touch = true;
}

void h46_Yecan::make_act_x0() {
    tray_->run(sequence(wait(0.5f), moveBy(0.5f, {-kTraySlide, 0}), call([this] { make_act2(); })));
}

void h46_Yecan::make_act2() {
    for (int tag = 100; tag <= 103; ++tag) removeChild(tag);
    for (int j = 0; j < 2; ++j) {
        const auto cup =
            add(BSP::createNode("canju3.png"), {.at = {-288, trayY(j)}, .z = 110, .tag = 100 + j});
        cup->item_id = 3;
        cup->home = {312, trayY(j)};
        cup_flags[j] = true;
        cup->run(moveBy(0.5f, {kTraySlide, 0}));
    }
    tray_->run(sequence(moveBy(0.5f, {kTraySlide, 0}), call([this] { make_act1(); })));
    app().playAudio("pan_in.mp3");
}

void h46_Yecan::make_act_x1() {
    tray_->run(sequence(wait(0.5f), moveBy(0.5f, {-kTraySlide, 0}), call([this] { make_act3(); })));
}

void h46_Yecan::make_act3() {
    removeChild(100);
    removeChild(101);
    for (int tag = 200; tag <= 206; ++tag) removeChild(tag);
    makeBoxFoods();
    slideBoxIn();
}

void h46_Yecan::makeBoxFoods() {
    const float top = std::trunc(height() - 270);
    const auto& list = app().chosen_foods[box_number];
    for (int j = 0; j < 4; ++j) {
        const int number = list[j];
        const auto food = add(BSP::createNode(fmt::format("good{}.png", number)),
                              {.at = {kInBox[j].x - 714, top - kInBox[j].y}, .z = 110, .tag = 100 + j});
        food->item_id = number;
        food->home = {kInBox[j].x - 14, top - kInBox[j].y};
        addWordBox(*food, number);
        box_flags[box_number][j] = true;
        add(Sprite::fromFrame(fmt::format("box_rect{}.png", kMarkFrame[j])),
            {.at = clothPlace(kBoxPlaces[box_number][j]), .z = 7, .tag = 200 + j, .hidden = true});
    }
}

void h46_Yecan::slideBoxIn() {
    box_->run(sequence(call([] { app().playAudio("box_in.wav"); }), moveBy(0.5f, {kBoxSlide, 0}),
                       call([this] { make_act1(); })));
    lid_->run(moveBy(0.5f, {kBoxSlide, 0}));
    for (int tag = 100; tag <= 103; ++tag) item(tag)->run(moveBy(0.5f, {kBoxSlide, 0}));
}

void h46_Yecan::openLid() {
    const bool first = touch_index == 2;
    lid_->run(moveBy(0.4f, {-kBoxSlide, 100}));
    touch_index = first ? 3 : 5;
    app().playSound_no(fmt::format("w/h46_{}_juzi_wow.mp3", kVoices[roleOf(kCustomerA)]), first ? 0 : 1);
    setAction_role(first ? kCustomerA : kCustomerB, 1);
    app().playAudio("open_box.mp3");
}

void h46_Yecan::make_act_x2() {
    box_->run(sequence(wait(0.5f), moveBy(0.5f, {-kBoxSlide, 0}), call([this] { make_act4(); })));
    lid_->run(sequence(wait(0.5f), moveBy(0.5f, {0, -100})));
}

void h46_Yecan::make_act4() {
    box_number = 1;
    lid_->removeAllChildren();
    lid_->add(Sprite::fromFrame(fmt::format("gai_r{}.png", roleOf(kCustomerB))),
              {.at = {410, lid_->height() / 2}, .scale = 0.7f});
    for (int tag = 100; tag <= 103; ++tag) removeChild(tag);
    for (int tag = 200; tag <= 203; ++tag) removeChild(tag);
    makeBoxFoods();
    slideBoxIn();
}

void h46_Yecan::make_act_x3() {
    box_->run(sequence(wait(0.5f), moveBy(0.5f, {-kBoxSlide, 0}), call([this] { make_act20(); }), wait(1),
                       call([this] { make_act1(); })));
    lid_->run(sequence(wait(0.5f), moveBy(0.5f, {0, -100})));
}

void h46_Yecan::make_act20() {
    app().playSound(fmt::format("w/h46_{}_juzi_let.mp3", kVoices[roleOf(kCustomerA)]), 11);
    app().playAudio(fmt::format("w/h46_{}_juzi_let.mp3", kVoices[roleOf(kCustomerB)]));
    app().teach_can_show = true;
    app().idle_ticks = 0;
    teachLine(1);
}

void h46_Yecan::make_act_x4() {
    bag_->run(sequence(wait(2), call([] { app().playAudio("laji_in.mp3"); }), moveBy(0.5f, {kBagSlide, 0}),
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
    app().playAudio("cz_fly.mp3");
}

void h46_Yecan::sendInsectAway(Vec2 by) {
    insect_gone = true;
    insect_->stopAction(kFlightTag);
    insect_->run(moveBy(2, by));
    app().playAudio(insect_kind == 0 ? "cz_fly.mp3" : "cz_pa.mp3");
}

void h46_Yecan::make_act_x5() {
    bag_->run(sequence(wait(0.5f), moveBy(0.5f, {-kBagSlide, 0}), call([this] {
                           setAction_role(kCustomerA, 5);
                           setAction_role(kCustomerB, 5);
                       }),
                       wait(0.2f), call([this] {
                           const auto success = Particles::once(folder("image/success.plist"));
                           success->setAdditive(false);
                           add(success, {.at = {width() / 2, height() / 2 + 50}, .z = 80000, .scale = 3});
                           app().playAudio("success.mp3");
                       }),
                       wait(3), call([this] { gameCompleted(); })));
}

// The insect comes to the crumbs, eats, and goes.
void h46_Yecan::make_act_x6() {
    app().playAudio(insect_kind == 0 ? "cz_fly.mp3" : "cz_pa.mp3");
    const Node* plate = child(400 + can_zha_rand);
    if (!plate) return;
    insect_->run(sequence(moveTo(2, plate->position()), wait(5), call([this] { make_act7(); }),
                          moveBy(2, {2000, 100})),
                 kFlightTag);
}

void h46_Yecan::make_act7() {
    if (Node* plate = child(400 + can_zha_rand)) plate->removeChild(100);
    insect_->stopAction(kLookTag);
    insect_->run(forever(StepGameKit::loadAct(fmt::format("chongzi{}_1", insect_kind), 2, 0.2f)), kLookTag);
    insect_gone = true;
    app().playAudio(insect_kind == 0 ? "cz_fly.mp3" : "cz_pa.mp3");
}

// ---- Touch ----

std::vector<int> h46_Yecan::pickableTags() const {
    const auto range = [](int first, int last) {
        std::vector<int> tags;
        for (int tag = first; tag <= last; ++tag) tags.push_back(tag);
        return tags;
    };
    switch (touch_index) {
        case 0:
            return range(100, 104);
        case 1:
            return range(100, 101);
        case 3:
        case 5:
            return range(100, 103);
        case 6:
            return range(500, 507);
        case 7:
            return range(400, 406);
        default:
            return {};
    }
}

bool h46_Yecan::onTouchBegan(const Touch& touch) {
    const Vec2 point = touch.position;
    if (insect_->bounds().contains(point)) {
        debugLog("cang_ying = {}", int(insect_gone));
        if (!insect_gone) sendInsectAway({2000, 100});
    }
    if (!app().acceptsTouch()) return false;
    app().idle_ticks = 0;
    debugLog("h46MyApp->teach_can_show = {}", int(app().teach_can_show));
    if (!bee_gone && bee_->bounds().contains(point)) sendBeeAway();
    for (int tag : pickableTags()) {
        BSP* picked = item(tag);
        if (!picked || !picked->isVisible() || !picked->bounds().contains(point)) continue;
        picked->setPressed(true);
        itemStart_ = {std::trunc(picked->x()), std::trunc(picked->y())};
        pickPoint_ = {std::trunc(point.x), std::trunc(point.y)};
        if (touch_index == 3 || touch_index == 5 || touch_index == 6)
            app().playSound(wordClip(picked->item_id), 10);
        break;
    }
    if ((touch_index == 2 || touch_index == 4) && lid_->isVisible() && lid_->bounds().contains(point))
        openLid();
    return true;
}

void h46_Yecan::onTouchMoved(const Touch& touch) {
    app().idle_ticks = 0;
    const Vec2 to = itemStart_ + (touch.position - pickPoint_);
    const auto tags = pickableTags();
    const int restZ = touch_index == 7 ? 6 : touch_index == 6 ? 8 : 110;
    if (touch_index != 0 && touch_index != 1)
        for (int tag : tags)
            if (BSP* each = item(tag)) each->setZ(restZ);
    for (int tag : tags) {
        BSP* held = item(tag);
        if (!held || !held->isVisible() || !held->selected) continue;
        held->setPosition(to);
        switch (touch_index) {
            case 7:
                held->setZ(200);
                break;
            case 6:
                held->setZ(20);
                showWordBox(*held, true);
                if (tag == 503 || tag == 507)
                    if (Node* cup = child(tag == 503 ? 405 : 406)) cup->setVisible(false);
                break;
            case 3:
            case 5:
                held->setZ(130);
                showWordBox(*held, true);
                if (Node* mark = child(200 + tag - 100)) mark->setVisible(true);
                break;
            case 1:
                if (Node* shadow = child(205 + tag - 100)) shadow->setVisible(true);
                break;
            default:
                if (Node* shadow = child(200 + tag - 100)) shadow->setVisible(true);
        }
    }
}

void h46_Yecan::release() {
    for (int tag : pickableTags()) {
        BSP* held = item(tag);
        if (!held || !held->isVisible() || !held->selected) continue;
        held->setPressed(false);
        switch (touch_index) {
            case 0:
            case 1:
                layPiece(*held, tag - 100);
                break;
            case 3:
            case 5:
                layFood(*held, tag - 100);
                break;
            case 6:
                feed(*held, tag - 500);
                break;
            case 7:
                bin(*held);
                break;
            default:
                break;
        }
        break;
    }
}

// ---- Laying, feeding and binning ----

void h46_Yecan::layPiece(BSP& piece, int index) {
    const bool cup = touch_index == 1;
    const int place = cup ? 5 + index : index;
    const bool laid = piece.x() - piece.home.x >= kLayDistance;
    if (Node* shadow = child(200 + place)) shadow->setVisible(false);
    if (!laid) {
        piece.setPosition(piece.home);
        return;
    }
    const auto copy =
        add(BSP::createNode(piece.frameName()), {.at = piece.position(), .z = 6, .tag = 400 + place});
    copy->item_id = piece.item_id;
    copy->home = clothPlace(place);
    copy->run(sequence(moveTo(0.1f, copy->home),
                       call([cup] { app().playAudio(cup ? "place_bei.wav" : "place_pan.wav"); })));
    piece.setVisible(false);
    piece.setPosition(piece.home);
    if (cup) {
        cup_flags[index] = false;
        if (std::ranges::none_of(cup_flags, std::identity{})) {
            app().can_touch = false;
            touch_index = 2;
            make_act_x1();
        }
        return;
    }
    tray_flags[index] = false;
    if (std::ranges::none_of(tray_flags, std::identity{})) {
        app().can_touch = false;
        touch_index = 1;
        make_act_x0();
        return;
    }
    const int laidCount = int(std::ranges::count(tray_flags, false));
    debugLog("temp_num = {}", laidCount);
    // The tray holds four at a time: the fifth takes the first free place.
    if (laidCount == 1)
        if (BSP* fifth = item(104)) {
            fifth->setPosition(piece.home);
            fifth->setVisible(true);
            fifth->home = piece.home;
        }
}

void h46_Yecan::layFood(BSP& food, int j) {
    Node* mark = child(200 + j);
    if (mark) mark->setVisible(false);
    showWordBox(food, false);
    if (food.x() - food.home.x < kLayDistance) {
        food.setPosition(food.home);
        return;
    }
    last_no_drink = j != kDrink;
    const int number = food.item_id;
    const auto laid = add(BSP::createNode(j == kDrink ? fmt::format("good{}_bj.png", number)
                                                      : fmt::format("good{}.png", number)),
                          {.at = food.position(), .z = 8, .tag = (box_number == 0 ? 500 : 504) + j});
    laid->item_id = number;
    addWordBox(*laid, number);
    const Vec2 markAt = clothPlace(kBoxPlaces[box_number][j]);
    if (j == kDrink) {
        const Node* cup = child(box_number == 0 ? 405 : 406);
        laid->home = cup ? cup->position() : markAt;
    } else {
        laid->home = markAt + Vec2{j == 2 ? (box_number == 0 ? -100.0f : 100.0f) : 0, 0};
    }
    laid->run(sequence(moveTo(0.1f, laid->home), call([this] {
                           app().playAudio(last_no_drink ? "place_good.wav" : "place_shui.mp3");
                       })));
    food.setVisible(false);
    food.setPosition(food.home);
    auto& flags = box_flags[box_number];
    flags[j] = false;
    if (std::ranges::any_of(flags, std::identity{})) return;
    app().can_touch = false;
    touch_index = box_number == 0 ? 4 : 6;
    if (box_number == 0)
        make_act_x2();
    else
        make_act_x3();
}

void h46_Yecan::feed(BSP& food, int i) {
    const bool drink = i == 3 || i == 7;
    Node* cup = drink ? child(i == 3 ? 405 : 406) : nullptr;
    const auto rectOf = [](const Node& c, Vec2 offset, Size size) {
        return Rect(c.position() + offset, size);
    };
    const Rect rectA = rectOf(*customerA_, {-260, 160}, {340, 340});
    const Rect rectB = rectOf(*customerB_, {-240, 174}, {435, 185});
    const int who = food.bounds().intersects(rectA)   ? kCustomerA
                    : food.bounds().intersects(rectB) ? kCustomerB
                                                      : 0;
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
    if (!accepts(roleOf(who), food.item_id)) {
        food.setPosition(food.home);
        showWordBox(food, false);
        runAfter(1, [this] { answer(false); });
        setAction_role(who, 3);
        app().playAudio("good_is_no.mp3");
        if (cup) cup->setVisible(true);
        return;
    }
    food.setVisible(false);
    runAfter(1.5f, [this] { answer(true); });
    if (kOnPlate[i] == can_zha_rand) {
        app().playAudio("eat0.mp3");
        if (Node* plate = child(400 + can_zha_rand)) {
            plate->add(Sprite::fromFrame("can_zha.png"), {.at = plate->middle(), .z = 1, .tag = 100});
            make_act_x6();
        }
    } else {
        app().playAudio("eat1.mp3");
    }
    if (!drink) {
        setAction_role(who, 2);
        return;
    }
    app().playAudio("he_shui.mp3");
    setAction_role(who, 4);
    Role& drinker = *customer(who);
    const auto sip = drinker.add(Sprite::fromFrame(fmt::format("good{}_he.png", food.item_id)),
                                 {.at = kDrinkInHand[roleOf(who) % 4], .z = 1, .scale = 0.5f});
    sip->run(sequence(wait(3), hide(), call([this, i] {
                          if (Node* again = child(i == 3 ? 405 : 406)) again->setVisible(true);
                      })));
}

// The eater's bubble and voice say whether it liked the food.
void h46_Yecan::answer(bool accepted) {
    Sprite& said = bubble(eater);
    said.removeAllChildren();
    said.add(Sprite::fromFrame(fmt::format("{}{}.png", accepted ? "al" : "anl", fed_food)),
             {.at = accepted ? Vec2{30, said.height() - 22} : Vec2{20, said.height() - 20},
              .scale = 2,
              .anchor = {0, 1}});
    said.setVisible(true);
    app().playSound(fmt::format("w/h46_{}_juzi_{}{}.mp3", kVoices[roleOf(eater) % 4], accepted ? "" : "n",
                                foodName(fed_food)),
                    2);
}

void h46_Yecan::bin(BSP& piece) {
    if (!piece.bounds().intersects(bag_->bounds())) {
        piece.setPosition(piece.home);
        return;
    }
    app().playAudio("in_laji.mp3");
    piece.run(sequence(scaleTo(0.5f, 0), hide()));
}

// ---- Every 0.03 s ----

void h46_Yecan::updateGame() {
    if (app().teach_can_show && ++app().idle_ticks > kIdleTicks) {
        app().idle_ticks = 0;
        switch (touch_index) {
            case 0:
            case 1:
            case 3:
            case 4:
                teachLine(0);
                break;
            case 6:
                teachLine(1);
                break;
            case 7:
                teachLine(2);
                break;
            default:
                break;
        }
    }
    if (touch_index == 2 && bee_pending) {
        bee_pending = false;
        bee_->run(moveTo(2, kBeeSpots[rng::draw() % 3]), kFlightTag);
        app().playAudio("cz_fly.mp3");
    }
    const auto allHidden = [this](int first, int last) {
        for (int tag = first; tag <= last; ++tag)
            if (const Node* node = child(tag); node && node->isVisible()) return false;
        return true;
    };
    if (touch_index == 7 && allHidden(400, 406)) {
        app().can_touch = false;
        touch_index = 8;
        make_act_x5();
    }
    if (touch_index == 6 && allHidden(500, 507)) {
        app().can_touch = false;
        touch_index = 7;
        make_act_x4();
    }
}

}  // namespace game
