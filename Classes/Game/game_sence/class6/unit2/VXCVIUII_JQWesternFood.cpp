/*
 * Builds the restaurant's nodes and runs the game as a chain of spoken lines and timed moves. A
 * line is played with a number, and the step of that number in onEnterFinished carries the story
 * on, so question, answer, offer and reply follow one another without calling each other directly.
 * A touch picks a food and its release starts the offer; chosen_slot, chosen_food and page must
 * then hold still until the reply is dealt with, which is why touch is off meanwhile. Four filled
 * compartments start the leaving sequence, which either brings the second customer through initRun
 * or opens the picnic.
 */
#include "Game/game_sence/class6/unit2/VXCVIUII_JQWesternFood.h"

#include "Game/game_sence/class6/unit2/h46_Yecan.h"

namespace game {

using namespace westernfood;

namespace {

// Shelf slot i shows kSlotFood[i], on page i / 4, kSlotDrop[i] below the shelf's top.
constexpr int kSlotFood[16] = {1, 0, 2, 3, 4, 5, 7, 6, 11, 10, 9, 8, 15, 14, 13, 12};
// The rows run from top to bottom and start again on each page: slot 6 is the third food of page
// 1, 804 below the top, and shows food 7, the bread.
constexpr float kSlotDrop[16] = {376, 577, 814, 1038, 366, 577, 804, 1028,
                                 366, 577, 784, 1008, 366, 577, 784, 1008};
// Page p fills compartment kCompartment[p]; a food in compartment c sits this far from the box's corner.
constexpr int kCompartment[4] = {0, 3, 1, 2};
constexpr float kPlaceX[4] = {226, 534, 183, 487};
constexpr float kPlaceY[4] = {144, 144, 371, 371};
// Top left corners of the marks, by compartment and not by page, measured like the places above:
// to the right and down.
constexpr float kMarkX[4] = {72, 433, 67, 355};
constexpr float kMarkY[4] = {56, 56, 296, 296};
// make_act_x0 picks one with % 4, so that divisor must change with the number of entries.
constexpr const char* kAnswers[] = {"ok", "sure", "of", "myp"};
// A drop this far right is on the box's side.
constexpr float kBoxSide = 700;
// The box and the lid start here and make_act6 sends them back here. initRun moves them by a
// distance, not to a place, so they must stand at this x before it runs.
constexpr float kOffRight = 2790;
// Lets the pulse be stopped by itself, without touching the other actions of the food.
constexpr int kPulseTag = 7;
// At 0.02 s a tick this is about 4 s; the hint comes on tick 201, as the test is for more than
// 200.
constexpr int kIdleTicks = 200;

}  // namespace

bool VXCVIUII_JQWesternFood::initRes() {
    if (!TempGameBaseLayer::init()) return false;
    rng::seedFromClock();
    auto& roles = app().role_index;
    // The second role is the next one round, so the two customers always differ: 2 gives 3, and 3
    // gives 0. This must come before addLayout, which builds the lid's label and the customers
    // from these roles.
    roles[0] = rng::draw() % 4;
    roles[1] = roles[0] + 1 == 4 ? 0 : roles[0] + 1;
    debugLog("h46MyApp->role_index[0] = {}", roles[0]);
    debugLog("h46MyApp->role_index[1] = {}", roles[1]);
    voice_customer = customer_index = page = 0;
    filled = {};
    filled_slot = {};
    // app() is shared with the picnic, which sets the same flags, so they are put back here. Touch
    // stays off until make_act3 opens the shelf.
    app().can_touch = false;
    app().clearLock();
    app().idle_ticks = 0;
    app().teach_can_show = false;

    setTouchOptions({.swallows = true, .oneFinger = true});
    setTouchEnabled(true);
    kFiles.preload(assets_, {kPen, kPotato});
    // The layout below asks for pictures by frame name, so the sheets have to be loaded first.
    loadSheets(assets_);
    kFiles.particles(assets_, {kFoodInBox});
    addLayout();
    // These lists live in app() and outlast the scene. make_act6 only appends to them, so foods of
    // an earlier game would otherwise stay in front.
    for (auto& list : app().chosen_foods) list.clear();
    return true;
}

void VXCVIUII_JQWesternFood::addLayout() {
    const float h = height();
    const auto wall = add(make<ColourLayer>(kClear), {.z = 1});
    wall->add(Sprite::fromFile(kFiles.picture(kRestaurantWall)),
              {.at = {0, h}, .scale = 4, .anchor = {0, 1}});
    addShelf(std::trunc(h - 190));
    add(Sprite::fromFrame(kCounter), {.at = centred({2000, -60}), .z = 110, .scale = 2, .anchor = {1, 0}});
    addLunchBox(std::trunc(h - 784));
    addLion();
    addCustomers();
    teach_.addLine(*this, fit(300, 800), fit(1400, 600));
    teach_.addHand(*this, fit(300, 800));
    addTivokLogo(*this, 0, 2, false);
}

// The z values matter here: foods at 125 are drawn over the box (120) and its marks (121), but
// under the closed cover and the lid (both 130). So page 0 can already be visible while the shelf
// is shut.
void VXCVIUII_JQWesternFood::addShelf(float top) {
    const float h = height();
    add(Sprite::fromFrame(kShelf), {.at = {0, top}, .z = 55, .scale = 2, .anchor = {0, 1}});
    coverClosed_ = add(Sprite::fromFrame(kShelfClosed),
                       {.at = {48, h - 266}, .z = 130, .tag = 10, .scale = 2, .anchor = {0, 1}});
    coverOpen_ = add(Sprite::fromFrame(kShelfOpen),
                     {.at = {60, h - 270}, .z = 56, .tag = 11, .scale = 2, .anchor = {1, 1}, .hidden = true});
    add(Sprite::fromFrame(kPageButtonBase), {.at = fit(212, top - 112), .z = 55, .anchor = {0, 1}});
    pageButton_ =
        add(BSP::createNode(kPageButton), {.at = {212, top - 112}, .z = 56, .tag = 21, .anchor = {0, 1}});
    for (int slot = 0; slot < 16; ++slot) {
        const auto food = add(
            BSP::createNode(foodFrame(kSlotFood[slot])),
            {.at = {300, top - kSlotDrop[slot]}, .z = 125, .tag = kShelfSlots + slot, .hidden = slot >= 4});
        // Every way back to the shelf uses home: a drop short of the box, a refusal, a replacement
        // and the clearing in make_act6.
        food->home = food->position();
        food->item_id = kSlotFood[slot];
        addWordBox(*food, food->item_id);
        // The index in foods_ has to equal the slot, since chosen_slot, filled_slot and showPage
        // all index it that way.
        foods_.push_back(food);
    }
}

// Off the window at the right until the customer comes.
void VXCVIUII_JQWesternFood::addLunchBox(float top) {
    box_ = add(Sprite::fromFrame(kLunchBox), {.at = {kOffRight, top}, .z = 120, .anchor = {0, 1}});
    box_->add(Sprite::fromFrame(kLunchBoxInside), {.at = box_->middle(), .scale = 2});
    // The marks belong to the layer and not to box_, so they do not slide with it. They are placed
    // for the box at rest on the counter; a change to its slide in initRun needs the same change
    // here.
    for (int c = 0; c < 4; ++c)
        marks_[c] = add(Sprite::fromFrame(compartmentMark(c)),
                        {.at = centred({1165 - 35 + kMarkX[c], top - kMarkY[c]}),
                         .z = 121,
                         .tag = 500 + c,
                         .anchor = {0, 1},
                         .hidden = true});
    // The lid waits 200 above its closing height: it stands at height - 568, and make_act4 lowers
    // it to height - 768.
    lid_ = add(Sprite::fromFrame(kLunchBoxLid),
               {.at = {kOffRight, height() - 768 + 200}, .z = 130, .anchor = {0, 1}, .hidden = true});
    labelLid(app().role_index[0]);
}

// Only adds pictures, so a lid that already has a label must be emptied first, as make_act7 does.
void VXCVIUII_JQWesternFood::labelLid(int role) {
    lid_->add(Sprite::fromFrame(kLunchBoxLidInside), {.at = lid_->middle(), .scale = 2});
    lid_->add(Sprite::fromFrame(lidLabel(role)), {.at = lid_->middle(), .tag = 100});
}

void VXCVIUII_JQWesternFood::addLion() {
    const float h = height();
    mascot_ = add(make<Role>(kLionFirst,
                             std::vector<Role::Act>{{0, "pz_start", 1, 0.5f},
                                                    {1, "pz_say", 2, 0.2f},
                                                    {2, "pz_stand", 1, 0.5f},
                                                    {3, "pz_begin", 1, 0.5f}},
                             Role::OnRepeat::Freezes),
                  {.at = {210, std::trunc(h - 700)}, .z = 50, .scale = 2, .anchor = {0, 1}});
    mascot_->setAction(3);
    mascotBubble_ = add(Sprite::fromFrame(kLionBubble),
                        {.at = {550, h - 410}, .z = 60, .anchor = {0, 1}, .hidden = true});
    customerBubble_ = add(Sprite::fromFrame(kCustomerBubble),
                          {.at = {1200, h - 20}, .z = 50, .anchor = {0, 1}, .hidden = true});
}

void VXCVIUII_JQWesternFood::addCustomers() {
    for (int i = 0; i < 2; ++i) {
        const int r = app().role_index[i];
        // The ids given below are the ones setActionRole0 takes: 0 to 4, and 10 for the smell as
        // the lid closes.
        const auto act = [r](int id, const char* name, int frames, int runs = 0) {
            return Role::Act{id, fmt::format("r{}_{}", r, name), frames, 0.2f, runs};
        };
        customers_[i] =
            add(make<Role>(customerFirst(r),
                           std::vector<Role::Act>{act(0, "come1", 3, 1), act(1, "stand", 2), act(2, "say", 2),
                                                  act(3, "yes", 4), act(4, "no", 2), act(10, "smell", 2)}),
                {.at = {2610, height() - 40 - 760}, .z = 40, .scale = 2, .anchor = {0, 0}, .hidden = i == 1});
    }
}

void VXCVIUII_JQWesternFood::addTeach() {
    teach_.addTeach(fit(300, 800), fit(1400, 600), 0);
}

// ---- The script ----

void VXCVIUII_JQWesternFood::onEnterFinished() {
    if (app().music_on) audio::playMusic(kFiles.clip(kMusic), true);
    StepGameKit::startTicking(*this, "updateGame", 0.02, [this] { updateGame(); });
    // The steps keep their own copy of this lambda, because they run long after this function has
    // returned.
    const auto bubblesGo = [this] {
        mascotBubble_->setVisible(false);
        customerBubble_->setVisible(false);
        setActionRole0(1);
    };
    // The first number of an entry matches the one given to playSound. The customer's question is
    // 0 and the lion's answer 2, which leads to the open shelf; an offer is 3, and the reply is 4
    // for yes or 5 for no. A food's word is 10 and has nothing to follow it.
    app().driveLock(*this,
                    {{0, 179,
                      [this] {
                          setActionRole0(1);
                          make_act_x0();
                      }},
                     {2, 59,
                      [this] {
                          mascot_->setAction(2);
                          runAfter(0.5f, [this] { make_act3(); });
                      }},
                     {10, 29},
                     {3, 119,
                      [this] {
                          mascot_->setAction(2);
                          make_act_x1();
                      }},
                     {4, 99,
                      [this, bubblesGo] {
                          bubblesGo();
                          make_act_x4();
                      }},
                     {5, 99,
                      [this, bubblesGo] {
                          bubblesGo();
                          make_act_x5();
                      }}},
                    [] { app().idle_ticks = 0; });
    initRun();
    mascot_->run(sequence(wait(1), call([this] { mascot_->setAction(0); }), place({400, height() - 700}),
                          call([this] { mascot_->setAction(2); })));
}

void VXCVIUII_JQWesternFood::onExit() {
    // Timers and touch stop before the nodes go, so that neither works on a layer already emptied.
    // foods_ holds references of its own and is cleared as well.
    stopTimers();
    setTouchEnabled(false);
    removeAllChildren();
    foods_.clear();
}

// The second customer waits just beyond a 4:3 window, where a wider one would show it, so it comes out only
// when it is called.
void VXCVIUII_JQWesternFood::initRun() {
    customer().setVisible(true);
    // The question comes 1 + 0.5 + 0.6 + 0.5 = 2.6 s after the start. Box and lid share the first
    // wait and the length of the slide, so they arrive together with the customer.
    customer().run(sequence(wait(1), call([] { app().playAudio(kCustomerComes); }),
                            moveBy(0.5f, centred({-1360, 0})), call([this] { setActionRole0(0); }),
                            wait(0.6f), call([this] { setActionRole0(1); }), wait(0.5f),
                            call([this] { make_act2(); })));
    box_->run(sequence(wait(1), moveBy(0.5f, centred({-1665, 0}))));
    // The lid makes this trip hidden, to be in place over the box when make_act4 shows it.
    lid_->run(sequence(wait(1), moveBy(0.5f, centred({-1675, 0})), wait(0.5f), hide()));
}

void VXCVIUII_JQWesternFood::setActionRole0(int id) {
    customer().setAction(id);
}

void VXCVIUII_JQWesternFood::make_act2() {
    const char* ask = rng::draw() % 2 == 0 ? "could" : "like";
    app().playSound(line(kVoices[role()], ask), 0);
    setActionRole0(2);
}

void VXCVIUII_JQWesternFood::make_act_x0() {
    mascot_->setAction(1);
    app().playSound(line(kLionVoice, kAnswers[rng::draw() % 4]), 2);
}

void VXCVIUII_JQWesternFood::make_act3() {
    coverClosed_->setVisible(false);
    coverOpen_->setVisible(true);
    // Touch opens here for each customer, after the question and the lion's answer have been
    // heard. The hint is allowed from the same moment.
    app().can_touch = true;
    app().playAudio(kShelfOpens);
    app().teach_can_show = true;
    app().idle_ticks = 0;
    addTeach();
}

Vec2 VXCVIUII_JQWesternFood::compartmentPlace(int p) const {
    const int c = kCompartment[p];
    // Page 1 fills compartment 3, so its food goes 487 right of the box's corner and 371 below it.
    // The position is read from the box, so this holds only once it has slid in.
    return box_->position() + Vec2{kPlaceX[c], -kPlaceY[c]};
}

void VXCVIUII_JQWesternFood::showPage() {
    for (int slot = 0; slot < 16; ++slot) {
        BSP& food = *foods_[slot];
        if (slot / 4 == page)
            food.setVisible(true);
        else if (!food.placed)
            food.setVisible(false);
    }
}

// ---- Touch ----

bool VXCVIUII_JQWesternFood::onTouchBegan(const Touch& touch) {
    if (!app().acceptsTouch()) return false;
    app().idle_ticks = 0;
    const Vec2 point = touch.position;
    // Tested before the foods, so one touch either turns the page or picks a food, never both.
    if (pageButton_->bounds().contains(point)) {
        turnPage();
        return true;
    }
    for (int slot = 0; slot < 16; ++slot) {
        BSP& food = *foods_[slot];
        // A food in the box cannot be picked up again; it is replaced by dropping another food of
        // its page.
        if (!food.isVisible() || food.placed || !food.bounds().contains(point)) continue;
        // The reply comes well after the touch has ended, and make_act_x1, make_act_x4 and
        // make_act_x5 find the food through these two.
        chosen_slot = slot;
        chosen_food = food.item_id;
        app().playSound(wordClip(food.item_id), 10);
        food.setPressed(true);
        foodStart_ = food.position();
        pickPoint_ = point;
        break;
    }
    return true;
}

void VXCVIUII_JQWesternFood::turnPage() {
    app().playAudio(kPageTurns);
    pageButton_->stopActions();
    // The blinking may have been stopped while the button was hidden.
    pageButton_->setVisible(true);
    pageButton_->setPressed(true);
    page = page == 3 ? 0 : page + 1;
    showPage();
}

void VXCVIUII_JQWesternFood::onTouchMoved(const Touch& touch) {
    // Lowering all the foods first leaves just the dragged one above its neighbours.
    for (const auto& food : foods_) food->setZ(125);
    for (const auto& food : foods_) {
        if (!food->isVisible() || !food->selected) continue;
        food->setZ(126);
        // The food keeps its distance from the finger: taken at x 320 while it stands at 300, it
        // is at 700 when the finger reaches 720. That is just far enough for release to count it
        // as dropped on the box.
        food->setPosition(foodStart_ + (touch.position - pickPoint_));
        showWordBox(*food, true);
        if (!filled[page]) marks_[kCompartment[page]]->setVisible(true);
    }
}

void VXCVIUII_JQWesternFood::release() {
    if (pageButton_->selected) pageButton_->setPressed(false);
    for (const auto& each : foods_) {
        if (!each->isVisible() || !each->selected) continue;
        BSP& food = *each;
        food.setPressed(false);
        // Touch stays off while the food travels. On the shelf's side it returns when the food is
        // home; on the box's side it waits for the customer's reply, so page and chosen_slot
        // cannot change before then.
        app().can_touch = false;
        if (food.x() >= kBoxSide)
            food.run(sequence(call([this, &food] { make_act100(food); }),
                              moveTo(0.2f, compartmentPlace(page)), wait(0.5f),
                              call([this, &food] { make_act10(food); })));
        else
            food.run(sequence(moveTo(0.1f, food.home), wait(0.5f), call([] { app().can_touch = true; })));
        marks_[kCompartment[page]]->setVisible(false);
        showWordBox(food, false);
    }
}

// ---- A food in the box ----

void VXCVIUII_JQWesternFood::make_act100(BSP&) {
    if (!filled[page]) return;
    // The new food takes the compartment, and the one in it goes back to the shelf.
    filled[page] = false;
    BSP& earlier = *foods_[filled_slot[page]];
    // Cleared so that the earlier food can be picked again and is hidden with its page. It does
    // not come back if the customer refuses the new one: the compartment is then empty.
    earlier.placed = false;
    earlier.run(moveTo(0.1f, earlier.home));
}

void VXCVIUII_JQWesternFood::make_act10(BSP& food) {
    // Pulses until the reply, when make_act_x4 or make_act_x5 stops it by its tag.
    food.run(forever(sequence(scaleTo(0.5f, 0.9f), scaleTo(0.5f, 1.1f))), kPulseTag);
    mascotBubble_->removeAllChildren();
    const float top = mascotBubble_->height();
    mascotBubble_->add(Sprite::fromFrame(offerFrame(food.item_id)),
                       {.at = {14, top - 36}, .scale = 2, .anchor = {0, 1}});
    mascotBubble_->add(Sprite::fromFrame(foodFrame(food.item_id)), {.at = {591, top - 121}, .scale = 0.9f});
    mascotBubble_->setVisible(true);
    mascot_->setAction(1);
    app().playSound(line(kLionVoice, foodName(food.item_id)), 3);
}

void VXCVIUII_JQWesternFood::make_act_x1() {
    const bool liked = likesOnPage(role(), page, chosen_food);
    // The number 4 or 5 decides whether make_act_x4 or make_act_x5 follows, so it must agree with
    // the customer's action and the picture in the bubble.
    app().playSound(line(kVoices[role()], liked ? "yes" : "no"), liked ? 4 : 5);
    setActionRole0(liked ? 3 : 4);
    customerBubble_->removeAllChildren();
    customerBubble_->add(Sprite::fromFrame(liked ? kReplyYes : kReplyNo),
                         {.at = {40, customerBubble_->height() - 30}, .anchor = {0, 1}});
    customerBubble_->setVisible(true);
}

void VXCVIUII_JQWesternFood::make_act_x4() {
    BSP& food = *chosen();
    food.stopAction(kPulseTag);
    // The pulse can stop anywhere between 0.9 and 1.1, so the size is set back.
    food.setScale(1);
    filled_slot[page] = chosen_slot;
    const Vec2 place = compartmentPlace(page);
    add(Particles::once(kFiles.picture(kFoodInBox)), {.at = place, .z = 80000, .scale = 1});
    app().playAudio(kLiked);
    food.placed = true;
    filled[page] = true;
    mascotBubble_->setVisible(false);
    // With the box full, touch is not given back here; the second customer gets it in make_act3.
    if (std::ranges::all_of(filled, std::identity{})) {
        app().can_touch = false;
        make_act_x3();
        return;
    }
    pageButton_->run(forever(blink(2, 3)));
    app().can_touch = true;
}

void VXCVIUII_JQWesternFood::make_act_x5() {
    BSP& food = *chosen();
    food.stopAction(kPulseTag);
    food.setScale(1);
    food.run(sequence(moveTo(0.1f, food.home), call([] { app().can_touch = true; })));
    app().playAudio(kDisliked);
    // The button blinks while the current page is filled. A refused replacement has just emptied
    // that compartment, so the blinking ends.
    pageButton_->stopActions();
    pageButton_->setVisible(true);
}

// ---- The customer leaves ----

void VXCVIUII_JQWesternFood::make_act_x3() {
    // The lid needs 0.5 s to come down and make_act6 starts 1.1 s after it, so the box leaves
    // closed. The last wait is as long as the slides out.
    run(sequence(wait(1), call([this] { make_act4(); }), wait(1), wait(0.1f), call([this] { make_act6(); }),
                 wait(0.5f), call([this] { make_act7(); })));
}

void VXCVIUII_JQWesternFood::make_act4() {
    // make_act7 empties filled, which would let updateGame count again; this flag keeps the hint
    // away until the shelf is next open.
    app().teach_can_show = false;
    lid_->setVisible(true);
    lid_->run(moveBy(0.5f, {0, -200}));
    setActionRole0(10);
    app().playAudio(kLidCloses);
}

void VXCVIUII_JQWesternFood::make_act6() {
    coverClosed_->setVisible(true);
    coverOpen_->setVisible(false);
    app().playAudio(kShelfCloses);
    for (const auto& food : foods_) {
        // Going by slot keeps the order of the pages, so the drink comes fourth, where the
        // picnic's isDrink looks for it. This has to be read before placed is cleared below.
        if (food->placed) app().chosen_foods[customer_index].push_back(food->item_id);
        food->setVisible(false);
        food->placed = false;
        food->setPosition(food->home);
    }
    customer().run(moveBy(0.5f, {width() * 1360 / 2048, 0}));
    box_->run(moveTo(0.5f, {kOffRight, box_->y()}));
    lid_->run(moveTo(0.5f, {kOffRight, lid_->y()}));
    app().playAudio(kShelfCloses);
}

void VXCVIUII_JQWesternFood::make_act7() {
    // After the second customer the picnic takes over, and chosen_foods already holds both boxes.
    if (customer_index == 1) {
        coverClosed_->setVisible(true);
        coverOpen_->setVisible(false);
        director().runScene(h46_Yecan::createNode());
        return;
    }
    // customer() goes by this index and role() by voice_customer, so both must have moved on
    // before initRun brings in the next customer.
    customer_index = 1;
    lid_->setVisible(false);
    // Takes back the 200 that make_act4 lowered the lid, or it would close too low the second
    // time.
    lid_->setY(lid_->y() + 200);
    lid_->removeAllChildren();
    labelLid(app().role_index[1]);
    voice_customer = 1;
    mascot_->setAction(0);
    filled = {};
    page = 0;
    for (const auto& food : foods_) food->placed = false;
    showPage();
    initRun();
}

// ---- Every 0.02 s: the hint comes back while the child waits ----

void VXCVIUII_JQWesternFood::updateGame() {
    // No hint is due once the page shown has its food. The count rests meanwhile and is not set
    // back here.
    if (filled[page] || !app().teach_can_show) return;
    if (++app().idle_ticks > kIdleTicks) {
        app().idle_ticks = 0;
        addTeach();
    }
}

}  // namespace game
