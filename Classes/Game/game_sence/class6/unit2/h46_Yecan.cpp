/*
 * Runs the picnic as a series of stages kept in touch_index, which decides what can be picked up,
 * how it is shown while dragged and which method takes it on release. initRes resets the shared
 * state, completes the food lists and builds the scene with its movable things off the window;
 * onEnterFinished starts the clock and brings the customers in. moveOn changes the stage and shuts
 * touch, and make_act1 opens touch again once the new things are there. updateGame watches for the
 * end of feeding and of binning, and repeats a hint to an idle child.
 */
#include "Game/game_sence/class6/unit2/h46_Yecan.h"

#include "Game/game_sence/class6/unit2/PicnicPlaces.h"

namespace game {

using namespace westernfood;

namespace {

// Indexed by place on the tray, so pieces 0 and 1 share a kind, as do 2 and 3. The value picks the
// picture and becomes the piece's item_id.
constexpr int kTrayKind[5] = {0, 0, 1, 1, 2};
constexpr Vec2 kBeeSpots[3] = {{600, 320}, {473, 790}, {1175, 298}};
// Counted in ticks of 0.03 s. The test is for more than 200, so the hint comes on tick 201, after
// about 6 s without a touch.
constexpr int kIdleTicks = 200;
// Half the grass, drawn 700 x 384 for windows of 4:3 to 16:9 and shown at scale 4. It lies where its top left
// corner at (-340, H) puts it, but is placed by its middle, so that a grass drawn wider reaches both sides of
// a 20:9 window.
constexpr Vec2 kGrassHalf{700 * 4 / 2, 384 * 4 / 2};

// Each pair is where the hint's hand starts and where it ends. teachLine uses the position in this
// table as the line number, and addLayout adds the lines in the same order, so a new pair belongs
// at the end.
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
    touch_index = Stage::LayingTableware;
    app().clearLock();
    // Touch stays shut while the customers come in; make_act1 opens it, and so does entry 2 of the
    // lock table in onEnterFinished.
    app().can_touch = false;

    setTouchOptions({.swallows = true, .oneFinger = true});
    setTouchEnabled(true);
    kFiles.preload(assets_, {kPotato});
    // The restaurant loaded these; holding them too keeps them when it goes.
    loadSheets(assets_);
    kFiles.particles(assets_, {kSuccess});
    kFiles.play(kAmbience, true);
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
        // A list passes as it is only with exactly four foods, all from 0 to kFoods - 1. Whether
        // the customer likes them is not asked here.
        if (std::ssize(list) == 4 && std::ranges::all_of(list, [](int f) { return f >= 0 && f < kFoods; }))
            continue;
        debugLog("the lunch box of customer {} holds {} foods; it is filled up", c, list.size());
        // Foods already in range keep their page; a longer list is cut to four and the gaps are
        // marked -1. For role 1 a list of {2} becomes {2, -1, -1, -1}, then {2, 4, 11, 15}, taking
        // the first liked food of pages 1, 2 and 3.
        list.resize(4, -1);
        for (int page = 0; page < 4; ++page)
            if (list[page] < 0 || list[page] >= kFoods) list[page] = kLikes[role][page * 3];
    }
}

// The table measures y down from the top of the window, hence the subtraction. Places 0 to 4 are
// for the tray's pieces and 5 and 6 for the cups, as drag() counts their shadows.
Vec2 h46_Yecan::clothPlace(int place) const {
    return centred({picnic::kPlaceX[place], height() - picnic::kPlaceY[place]});
}

// Starts from the tray's top edge, truncated the same way as in addTray so that both agree. With a
// height of 1536 the edge is at 1316, piece 0 at 1156, piece 1 at 921 and piece 4 at 216.
float h46_Yecan::trayY(int i) const {
    return std::trunc(height() - 220) - 160 - 235.0f * i;
}

// ---- The layout ----

void h46_Yecan::addLayout() {
    const float h = height();
    add(Sprite::fromFrame(kGrass),
        {.at = centred({-340 + kGrassHalf.x, h - kGrassHalf.y}), .z = 0, .scale = 4});
    add(Sprite::fromFrame(kBasket), {.at = centred({1800, 434}), .z = 0, .scale = 2, .anchor = {0, 1}});
    addCustomers();
    addTray();
    // The shadows are made hidden under tags 200 to 206; drag() shows the one that belongs to the
    // held piece, so the tag order must follow the places on the cloth.
    for (int k = 0; k < 7; ++k)
        add(Sprite::fromFrame(shadowFrame(picnic::kPlaceKind[k])),
            {.at = clothPlace(k), .z = 5, .tag = kShadows + k, .hidden = true});
    addBoxAndBag();
    addVisitors();
    bubbleA_ = add(Sprite::fromFrame(kCustomerBubble),
                   {.at = fit(600, h - 10), .z = 1000, .anchor = {0, 1}, .hidden = true});
    bubbleB_ = add(Sprite::fromFrame(kCustomerBubble),
                   {.at = fit(1100, h - 400), .z = 1000, .anchor = {0, 1}, .hidden = true});
    for (const auto& [from, to] : kHints) teach_.addLine(*this, fit(from), fit(to));
    teach_.addHand(*this, fit(900, 600));
}

// Off the window at the right until they come.
void h46_Yecan::addCustomers() {
    // The pictures' names carry the role plus 10, so role 2 stands with r12_stand. The ids 0 to 5
    // are what setAction_role passes on, and 0 is standing.
    const auto addCustomer = [&](int role, float y) {
        const int r = role + 10;
        const auto act = [r](int id, const char* name, int frames, float delay) {
            return Role::Act{id, fmt::format("r{}_{}", r, name), frames, delay};
        };
        return add(make<Role>(picnickerFirst(role),
                              std::vector<Role::Act>{act(0, "stand", 2, 0.5f), act(1, "say", 2, 0.2f),
                                                     act(2, "eat", 3, 0.2f), act(3, "no", 3, 0.2f),
                                                     act(4, "he", 2, 0.2f), act(5, "smell", 2, 0.2f)},
                              Role::OnRepeat::Freezes),
                   {.at = {3060, y}, .z = 5, .scale = 2, .anchor = {0.5f, 0}});
    };
    customerA_ = addCustomer(app().role_index[0] % 4, height() - 600);
    customerB_ = addCustomer(app().role_index[1] % 4, height() - 1000);
}

// Off the window at the left, with four of its five pieces; the fifth waits for a free place.
void h46_Yecan::addTray() {
    tray_ = add(Sprite::fromFrame(kTray),
                {.at = {-630, std::trunc(height() - 220)}, .z = 100, .scale = 2, .anchor = {0, 1}});
    // The pieces lie at z 110, over the tray's 100. Each one's home is 600 to the right of where
    // it is made, -288 + 600 = 312, at the same height.
    for (int i = 0; i < 5; ++i) {
        const auto piece = add(BSP::createNode(tablewareFrame(kTrayKind[i])),
                               {.at = {-288, trayY(i)}, .z = 110, .tag = kOnTray + i, .hidden = i == 4});
        piece->item_id = kTrayKind[i];
        piece->home = {312, trayY(i)};
        tray_flags[i] = true;
    }
}

void h46_Yecan::addBoxAndBag() {
    const float h = height();
    // Box and lid share their top left corner. The box is at z 100 and the lid at 120, which
    // leaves 110 between them for the foods, the height onTouchMoved lays them back to.
    box_ = add(Sprite::fromFrame(kPicnicBox),
               {.at = {-714, std::trunc(h - 270)}, .z = 100, .scale = 2, .anchor = {0, 1}});
    lid_ = add(Sprite::fromFrame(kPicnicBoxLid),
               {.at = {-714, std::trunc(h - 270)}, .z = 120, .anchor = {0, 1}});
    // The label is a child of the lid and moves with it. It names the first customer, whose box is
    // opened first.
    lid_->add(Sprite::fromFrame(lidLabel(app().role_index[0] % 4)),
              {.at = {410, lid_->height() / 2}, .scale = 0.7f});
    bag_ = add(Sprite::fromFrame(kBag), {.at = {-660, std::trunc(h - 800)}, .z = 120, .anchor = {0, 1}});
    bag_->add(Sprite::fromFrame(kBagInside), {.at = bag_->middle(), .scale = 2});
}

// The bee and the insect wait off the window at the left, each at a height of its own.
void h46_Yecan::addVisitors() {
    const float h = height();
    // The height is h less a remainder of h, so the bee starts somewhere between the bottom and
    // the top edge.
    bee_ = add(Sprite::fromFrame(kBee), {.at = {-200, h - rng::draw() % int(h)}, .z = 200, .anchor = {0, 1}});
    // The wing beat has a tag apart from that of the flight, so the two run side by side and
    // either can be addressed alone.
    bee_->run(forever(StepGameKit::loadAct(kBeeLook, 2, 0.2f)), kLookTag);
    insect_ =
        add(Sprite::fromFrame(insectFrame(insect_kind)), {.at = {-200, h - rng::draw() % int(h)}, .z = 200});
    insect_->run(forever(StepGameKit::loadAct(insectLook(insect_kind, false), 2, 0.2f)), kLookTag);
}

void h46_Yecan::teachLine(int line) {
    const auto& [from, to] = kHints[line];
    teach_.addTeach(fit(from), fit(to), line);
}

// Any code but the two gives null, and setAction_role then does nothing.
StepGameKit::Role* h46_Yecan::customer(int who) const {
    return who == kCustomerA ? customerA_.get() : who == kCustomerB ? customerB_.get() : nullptr;
}

void h46_Yecan::setAction_role(int who, int id) {
    if (Role* figure = customer(who)) figure->setAction(id);
}

// ---- The script ----

void h46_Yecan::onEnterFinished() {
    StepGameKit::startTicking(*this, "updateGame", 0.03, [this] { updateGame(); });
    // The callbacks read eater when they run, not when this table is made, so entry 2 puts back to
    // standing whoever was last fed. It also hides both bubbles, whichever was showing, before the
    // child goes on.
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
    // Both customers arrive after the same second, 0.5 s of waiting and 0.5 s of moving, but only
    // this sequence ends in make_act0, so the script starts once. Before centring, the first stops
    // at x 3060 - 1860 = 1200 and the second at 1800.
    customerA_->run(sequence(wait(0.5f), call([] { app().playAudio(kPicnickersCome); }),
                             moveBy(0.5f, centred({-1860, 60})), call([this] { make_act0(); })));
    customerB_->run(sequence(wait(0.5f), moveBy(0.5f, centred({-1260, 0}))));
}

void h46_Yecan::onExit() {
    debugLog("exit");
    // The timers stop before the children go, so that no tick looks for nodes that have been
    // removed. The texture cache is cleared last because it drops only what nothing holds any
    // more.
    stopTimers();
    removeAllChildren();
    setTouchEnabled(false);
    textureCache().removeUnused();
}

// Touches wait until the things of the next stage have come.
void h46_Yecan::moveOn(Stage next) {
    // Both lines belong together: the tags are reused from stage to stage, so a touch let in
    // between would pick among the new stage's tags while its things are still on their way.
    app().can_touch = false;
    touch_index = next;
}

// The things of the next stage have come.
void h46_Yecan::make_act1() {
    debugLog("touch_index = {}", int(touch_index));
    if (touch_index == Stage::LayingTableware || touch_index == Stage::OpeningFirstBox ||
        touch_index == Stage::Binning) {
        app().teach_can_show = true;
        // Counting starts afresh, so the repeated hint comes a full wait after the one shown here.
        app().idle_ticks = 0;
        teachLine(touch_index == Stage::Binning ? 2 : 0);
    }
    app().can_touch = true;
}

// ---- Touch ----

std::vector<int> h46_Yecan::pickableTags() const {
    // Tags run upwards from the first, and onTouchBegan takes the first one under the finger, so
    // where two things overlap the lower tag wins. The opening stages and Done give an empty list,
    // and nothing can be dragged in them.
    const auto range = [](int first, int count) {
        std::vector<int> tags;
        for (int tag = first; tag < first + count; ++tag) tags.push_back(tag);
        return tags;
    };
    switch (touch_index) {
        case Stage::LayingTableware:
            return range(kOnTray, 5);
        case Stage::LayingCups:
            return range(kOnTray, 2);
        case Stage::SettingOutFirstBox:
        case Stage::SettingOutSecondBox:
            return range(kOnTray, 4);
        case Stage::Feeding:
            return range(kLaidFoods, 8);
        case Stage::Binning:
            return range(kLaid, 7);
        default:
            return {};
    }
}

bool h46_Yecan::onTouchBegan(const Touch& touch) {
    const Vec2 point = touch.position;
    // The insect is tested before the lock, so it can be tapped away even while touch is shut. The
    // bee further down needs an accepted touch.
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
        // Both the thing's place and the finger's are kept, so that the thing does not jump to the
        // finger. Picked at (312, 921) with the finger at (330, 900), it moves to (412, 971) when
        // the finger reaches (430, 950).
        itemStart_ = {std::trunc(picked->x()), std::trunc(picked->y())};
        pickPoint_ = {std::trunc(point.x), std::trunc(point.y)};
        if (settingOutFoods() || touch_index == Stage::Feeding)
            app().playSound(wordClip(picked->item_id), 10);
        // One touch picks up one thing at most.
        break;
    }
    const bool lidShut = touch_index == Stage::OpeningFirstBox || touch_index == Stage::OpeningSecondBox;
    if (lidShut && lid_->isVisible() && lid_->bounds().contains(point)) openLid();
    return true;
}

void h46_Yecan::onTouchMoved(const Touch& touch) {
    app().idle_ticks = 0;
    const Vec2 to = itemStart_ + (touch.position - pickPoint_);
    const auto tags = pickableTags();
    // In the stages that reach the loop below, all the things are first laid back to their resting
    // height and drag() then lifts the held one, so a thing carried earlier does not stay on top.
    const int restZ = touch_index == Stage::Binning ? 6 : touch_index == Stage::Feeding ? 8 : 110;
    if (touch_index != Stage::LayingTableware && touch_index != Stage::LayingCups)
        for (int tag : tags)
            if (BSP* each = item(tag)) each->setZ(restZ);
    for (int tag : tags) {
        BSP* held = item(tag);
        if (!held || !held->isVisible() || !held->selected) continue;
        held->setPosition(to);
        drag(*held, tag);
    }
}

// What a held thing shows on its way.
void h46_Yecan::drag(BSP& held, int tag) {
    switch (touch_index) {
        case Stage::Binning:
            // Over the bag, which is at z 120.
            held.setZ(200);
            break;
        case Stage::Feeding:
            held.setZ(20);
            showWordBox(held, true);
            // Foods 0 to 3 are the first customer's and 4 to 7 the second's, so dividing by four
            // finds the cup: tag 506 is food 6 and belongs to cup 1. The cup is hidden while its
            // drink is carried.
            if (picnic::isDrink(tag - kLaidFoods))
                if (Node* cup = child(picnic::cupTag((tag - kLaidFoods) / 4))) cup->setVisible(false);
            break;
        case Stage::SettingOutFirstBox:
        case Stage::SettingOutSecondBox:
            // Above the lid's 120, so that a food does not slip under it on the way out of the
            // box.
            held.setZ(130);
            showWordBox(held, true);
            if (Node* mark = child(kShadows + tag - kOnTray)) mark->setVisible(true);
            break;
        case Stage::LayingCups:
            // The cups take over tags 100 and 101 from the tray, but their shadows follow the five
            // of the tableware: cup 101 shows shadow 200 + 5 + 1 = 206.
            if (Node* shadow = child(kShadows + 5 + tag - kOnTray)) shadow->setVisible(true);
            break;
        default:
            if (Node* shadow = child(kShadows + tag - kOnTray)) shadow->setVisible(true);
    }
}

// An ended and a cancelled touch both come here, so a held thing is put down either way. The list
// of tags is a copy, so a handler may change the stage without disturbing the loop.
void h46_Yecan::release() {
    for (int tag : pickableTags()) {
        BSP* held = item(tag);
        if (!held || !held->isVisible() || !held->selected) continue;
        held->setPressed(false);
        switch (touch_index) {
            case Stage::LayingTableware:
            case Stage::LayingCups:
                layPiece(*held, tag - kOnTray);
                break;
            case Stage::SettingOutFirstBox:
            case Stage::SettingOutSecondBox:
                layFood(*held, tag - kOnTray);
                break;
            case Stage::Feeding:
                feed(*held, tag - kLaidFoods);
                break;
            case Stage::Binning:
                bin(*held);
                break;
            default:
                break;
        }
        break;
    }
}

// ---- Every 0.03 s ----

void h46_Yecan::updateGame() {
    // Ticks are counted only once hints are allowed, as && stops before the increment otherwise.
    if (app().teach_can_show && ++app().idle_ticks > kIdleTicks) {
        app().idle_ticks = 0;
        showHintAgain();
    }
    // The bee flies in once, on the first tick of this stage; bee_pending keeps later ticks from
    // sending it again.
    if (touch_index == Stage::OpeningFirstBox && bee_pending) {
        bee_pending = false;
        bee_->run(moveTo(2, kBeeSpots[rng::draw() % 3]), kFlightTag);
        app().playAudio(kFlies);
    }
    // A child that no longer exists counts as hidden, so it makes no difference whether a used
    // thing is hidden or removed.
    const auto allHidden = [this](int first, int count) {
        for (int tag = first; tag < first + count; ++tag)
            if (const Node* node = child(tag); node && node->isVisible()) return false;
        return true;
    };
    // moveOn comes before the act, so the next tick finds another stage and does not start the
    // ending twice. As binning is tested before feeding, the tick that ends feeding leaves binning
    // to the next one.
    if (touch_index == Stage::Binning && allHidden(kLaid, 7)) {
        moveOn(Stage::Done);
        make_act_x5();
    }
    if (touch_index == Stage::Feeding && allHidden(kLaidFoods, 8)) {
        moveOn(Stage::Binning);
        make_act_x4();
    }
}

// The hint of the stage; opening the second box shows the one of laying, and some stages have none.
void h46_Yecan::showHintAgain() {
    // The caller has already set the ticks back to zero, so a stage without a hint just waits
    // through another round.
    switch (touch_index) {
        case Stage::LayingTableware:
        case Stage::LayingCups:
        case Stage::SettingOutFirstBox:
        case Stage::OpeningSecondBox:
            return teachLine(0);
        case Stage::Feeding:
            return teachLine(1);
        case Stage::Binning:
            return teachLine(2);
        default:
            return;
    }
}

}  // namespace game
