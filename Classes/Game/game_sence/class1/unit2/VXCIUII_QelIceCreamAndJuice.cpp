/*
 * Plays the shop as a chain of timed callbacks that waits for the child's drops. Once a customer
 * is in and the tray has come, stage_ decides which offered list a touch copies from and which
 * drop handler judges the copy. A container lays out places_, a scoop uses up a place and joins
 * scoops_, and an ornament uses up a scoop until none is left. The finished treat then shrinks
 * towards the customer, and animalOutAndNext restarts the chain for the rabbit or ends the game.
 * What the child builds hangs under treat_, so it moves and shrinks as one.
 */
#include "Game/game_sence/class1/unit2/VXCIUII_QelIceCreamAndJuice.h"

namespace game {

using namespace stagecraft;
using namespace qelIceCreamAndJuice;

namespace {

constexpr int kAnimationTag = 1;
constexpr const char* kFlavourWords[] = {"watermelon", "peach", "pear", "grapes", "orange", "apple"};
constexpr float kTreatMiddleY = 764;

// The places on a container for n scoops, p1 to pn, as offsets from the middle line and heights.
std::vector<Vec2> placesOn(int container, int n) {
    struct Layout {
        Vec2 p1, p2, p3;  // with three
        Vec2 q3, q4;      // the third and fourth with four
    };
    // One row a container, in the order of its number. The fifth row leaves p3 empty, because
    // three scoops on that container take the separate layout further down.
    static const Layout kLayouts[] = {
        {{-100, 1129}, {100, 1134}, {0, 1278.3f}, {-100, 1278.3f}, {100, 1278.3f}},
        {{-100, 1109}, {100, 1114}, {0, 1258.3f}, {-100, 1258.3f}, {100, 1258.3f}},
        {{-100, 1119}, {100, 1124}, {0, 1268.3f}, {-100, 1268.3f}, {100, 1268.3f}},
        {{-100, 1109}, {100, 1114}, {0, 1258.3f}, {-100, 1258.3f}, {100, 1258.3f}},
        {{-120, 883.9f}, {120, 883.9f}, {}, {-300, 932}, {300, 931.8f}},
        {{-100, 760.9f}, {100, 770}, {0, 865.8f}, {-50, 865.8f}, {150, 886.7f}},
    };
    // Container numbers start at 1 and rows at 0; the clamp keeps a number outside 1 to 6 on the
    // first or last row.
    const Layout& layout = kLayouts[std::clamp(container, 1, 6) - 1];
    if (n == 2) return {layout.p1, layout.p2};
    if (n == 3 && container == 5) return {{0, 867.9f}, {-300, 930}, {300, 921.9f}};
    if (n == 3) return {layout.p1, layout.p2, layout.p3};
    return {layout.p1, layout.p2, layout.q3, layout.q4};
}

// The places in the order they are filled, by their numbers.
std::vector<int> fillingOrder(int n) {
    // The scoop filled first gets the highest z, so this order also decides which scoops lie in
    // front. With three, place 1 is filled first at z 52, then place 3 at 51, then place 2 at 50.
    if (n == 2) return {1, 2};
    if (n == 3) return {1, 3, 2};
    return {2, 1, 4, 3};
}

}  // namespace

bool VXCIUII_QelIceCreamAndJuice::init() {
    if (!TempGameBaseLayer::init()) return false;
    kFiles.preload(assets_, {kMusic, kComingIn, kLion.hello, kRabbit.hello, kShopkeeperHello, kLion.thanks,
                             kRabbit.thanks, kLion.looking, kRabbit.looking});
    for (const CustomerClips* each : {&kLion, &kRabbit})
        for (const char* end : each->ends) kFiles.preload(assets_, {end});
    kFiles.preload(assets_, {kLionPleased, kLicking, kThingIn, kGoodDrop, kSuccess});
    for (const char* flavour : kFlavourWords)
        kFiles.preload(assets_, {sentenceClip(kLion, flavour), sentenceClip(kRabbit, flavour)});
    for (const char* sheet : kSheets) kFiles.sheet(assets_, sheet);
    assets_.picture(kBubble);
    kFiles.particles(assets_, {kWellDone});

    treat_ = add(make<Node>(), {.z = 20});
    addTivokLogo(*this, 0, 999, false);
    add(Sprite::fromFrame("h21_bj2_0001.png"), {.at = centred({1024, 768}), .scale = 4.2f});
    customer_ =
        add(Sprite::fromFrame("h21_dw_0001.png"), {.at = fit(-705, 900.4f, Pin::BottomLeft), .scale = 2});
    add(Sprite::fromFrame("h21_bj2.png"), {.at = fit(1024, 267, Pin::Bottom), .scale = 4.2f});
    tray_ = add(Sprite::fromFile(kFiles.picture(kTray)), {.at = fit(3848, 578, Pin::Right)});
    // Six sprites of a kind wait off the screen at scale 0, and onTouchBegan passes over anything
    // at scale 0. The tag holds kind and number together: containers 11 to 16, flavours 21 to 26,
    // ornaments 31 to 36. Since offer shuffles the lists, the tag and not the index tells which
    // item a sprite is.
    const auto offered = [this](std::vector<Ref<Sprite>>& list, const char* item, int tag) {
        for (int n = 1; n <= 6; ++n)
            list.push_back(add(Sprite::fromFrame(offeredFrame(item, n)),
                               {.at = fit(-2000, -2000), .tag = tag + n, .scale = 0}));
    };
    offered(containers_, kContainer, kContainerTag);
    offered(flavours_, kFlavour, kFlavourTag);
    offered(ornaments_, kOrnament, kOrnamentTag);
    setTouchPriority(kFirstTouchPriority + 1);
    return true;
}

void VXCIUII_QelIceCreamAndJuice::onEnter() {
    playSoundWelcome();
    runAfter(2.2f, [this] { animalComeOutAndSay(); });
    audio::playMusic(kFiles.clip(kMusic), true);
    // Touch may be open this early because no container has a scale above 0 until cupComeOut
    // offers them.
    setTouchEnabled(true);
}

// ---- The customers ----

void VXCIUII_QelIceCreamAndJuice::playSoundWelcome() {
    kFiles.play(kWelcome);
}

const CustomerClips& VXCIUII_QelIceCreamAndJuice::customer() const {
    return isLion() ? kLion : kRabbit;
}

std::string VXCIUII_QelIceCreamAndJuice::customerFrame(int number) const {
    // The rabbit's frames from 10 on keep an extra zero.
    if (!isLion() && number < 12) return fmt::format("h21_tz_000{}.png", number);
    // Frame 10 is "h21_dw_0010.png" for the lion but "h21_tz_00010.png" for the rabbit; from 12 on
    // the rabbit has four digits too, as in "h21_tz_0012.png".
    return fmt::format("h21_{}_{:04}.png", isLion() ? "dw" : "tz", number);
}

// Animations share one tag, so a new one replaces the old, while the walking moves run without
// that tag and go on undisturbed. The alongside action belongs to the same tagged action and stops
// with it. When thenIdle is set, the idle loop stops that action as soon as the frames are done,
// so alongside must be the shorter of the two.
void VXCIUII_QelIceCreamAndJuice::act(Frames frames, float delay, int times, bool thenIdle,
                                      Action alongside) {
    customer_->stopAction(kAnimationTag);
    customer_->run(spawn(sequence(repeat(times, animate(std::move(frames), delay)), call([this, thenIdle] {
                                      if (thenIdle) animalWaitAction();
                                  })),
                         std::move(alongside)),
                   kAnimationTag);
}

// Puts back what the last round changed: icreamGotoLift left the treat and the tray small and
// moved, and the lists may still hold sprites. The customer starts walking after 0.25 s and speaks
// at 1.25 s, the shopkeeper answers at 3.25 s, and the tray follows at 3.5 s.
void VXCIUII_QelIceCreamAndJuice::animalComeOutAndSay() {
    stage_ = Stage::Containers;
    treat_->setPosition({});
    treat_->setScale(1);
    treat_->setVisible(true);
    places_.clear();
    scoops_.clear();
    tray_->setScale(1);
    customer_->setFrame(isLion() ? "h21_dw_0001.png" : "h21_tz_0001.png");
    customer_->run(sequence(wait(0.25f), kFiles.playing(kComingIn),
                            eased(ease::backOut, moveBy(1, {1000, 0})), call([this] { animalSayAction(); })));
    runAfter(3.5f, [this] { cupComeOut(); });
}

void VXCIUII_QelIceCreamAndJuice::animalSayAction() {
    const Frames talking =
        framesNumbered("h21_say_{:04}.png", isLion() ? std::vector{2, 1} : std::vector{4, 3});
    act(talking, 0.2f, 6, true);
    kFiles.play(customer().hello);
    runAfter(2, [] { kFiles.play(kShopkeeperHello); });
}

void VXCIUII_QelIceCreamAndJuice::animalWaitAction() {
    const std::vector numbers = isLion() ? std::vector{1, 2, 3, 3, 2, 1} : std::vector{4, 5, 6, 6, 5, 4};
    // The loop has no end of its own; it runs until the next act or idle call stops the tag.
    customer_->stopAction(kAnimationTag);
    customer_->run(
        forever(sequence(repeat(2, animate(framesNumbered("h21_dj_{:04}.png", numbers), 0.15f)), wait(1))),
        kAnimationTag);
}

void VXCIUII_QelIceCreamAndJuice::animalSeeAction() {
    Frames frames;
    for (int number : {8, 9, 9, 9}) frames.push_back(frameCache().get(customerFrame(number)));
    act(frames, 0.3f, 1, true);
    kFiles.play(customer().looking);
}

void VXCIUII_QelIceCreamAndJuice::animalWantAction() {
    Frames frames;
    for (int number : {1, 2, 3, 4, 5, 6, 7, 3, 4, 5, 6, 7})
        frames.push_back(frameCache().get(customerFrame(number)));
    // The licking goes with this look, and not with one that a later drop has replaced.
    act(frames, 0.2f, 1, true,
        sequence(wait(0.6f), call([this] { tianzuiSound(); }), wait(0.9f), call([this] { tianzuiSound(); })));
}

void VXCIUII_QelIceCreamAndJuice::tianzuiSound() {
    // Every good scoop or ornament starts the look that calls this, but the sound is kept for the
    // finished treat. The last ornament starts the look first and sets Finished just after; as the
    // first call comes 0.6 s later, it already sees the new stage.
    if (stage_ == Stage::Finished) kFiles.play(kLicking);
}

// Shrinking treat_ scales its parts' positions as well. A part at (1024, 764) ends at 1024 / 4 -
// 70 = 186 across and 764 / 4 + 400 = 591 up, above the small tray, which in a window 2048 wide
// stops at 204.8 across.
void VXCIUII_QelIceCreamAndJuice::icreamGotoLift() {
    const float width = windowSize().width;
    treat_->run(spawn(scaleTo(0.5f, 0.25f), moveTo(0.5f, {-70, 400})));
    tray_->run(sequence(spawn(scaleTo(0.5f, 0.25f), moveTo(0.5f, {width * 0.1f, 534})),
                        call([this] { animalSeeDownAction(); })));
}

void VXCIUII_QelIceCreamAndJuice::animalSeeDownAction() {
    act({frameCache().get(customerFrame(10)), frameCache().get(customerFrame(11))}, 0.2f, 2, false);
    rng::seedFromClock();
    const bool even = rng::draw() % 2 == 0;
    // The lion says its first or its third, the rabbit its second or its third.
    kFiles.play(customer().ends[even ? (isLion() ? 0 : 1) : 2]);
    // Thanks and the happy look come one second after the customer's remark, and leaving one
    // second after that.
    runAfter(1, [this] {
        kFiles.play(customer().thanks);
        animalHappyAction();
        runAfter(1, [this] { animalOutAndNext(); });
    });
}

void VXCIUII_QelIceCreamAndJuice::animalHappyAction() {
    Frames frames;
    // The lion has two happy frames, 12 and 13; the rabbit has three, 12 to 14.
    for (int number = 12; number <= (isLion() ? 13 : 14); ++number)
        frames.push_back(frameCache().get(customerFrame(number)));
    act(frames, 0.2f, 2, false);
    if (isLion()) kFiles.play(kLionPleased);
}

// The count goes up first, so from here isLion() is false and the next round uses the rabbit's
// frames and clips. The tray leaves to the left and is put back at its starting place on the
// right, ready for cupComeOut. The customer's sprite goes back by the 1000 it came in, which lets
// the rabbit enter with the same move. The treat's parts are gone after 0.5 s, well before the
// next round resets treat_ at 1.5 s.
void VXCIUII_QelIceCreamAndJuice::animalOutAndNext() {
    ++customerNumber_;
    if (customerNumber_ >= 2) return runAfter(2.5f, [this] { changeScene(); });
    tray_->run(sequence(moveBy(1, {-1000, 0}), place(fit(3848, 578, Pin::Right))));
    for (const auto& ornament : ornaments_) ornament->run(scaleTo(0.2f, 0));
    customer_->run(moveBy(1, {-1000, 0}));
    // The lion's treat slides out and goes.
    for (const auto& part : treat_->children()) part->run(sequence(moveBy(0.5f, {-2000, 0}), removeSelf()));
    runAfter(1.5f, [this] { animalComeOutAndSay(); });
}

void VXCIUII_QelIceCreamAndJuice::changeScene() {
    audio::stopMusic();
    gameCompleted();
}

// ---- The treat ----

// Four of the six, each drawn by a hundred swaps.
void VXCIUII_QelIceCreamAndJuice::offer(std::vector<Ref<Sprite>>& items, float firstX, float stepX, float y) {
    rng::seedFromClock();
    // Only the first four after the shuffle are placed and grown. The other two keep scale 0,
    // because each kind is shrunk away before it is offered again.
    PersonalApi::shuffleBySwaps(items, 100);
    for (int i = 0; i < 4 && i < std::ssize(items); ++i) {
        Sprite& item = *items[i];
        item.setPosition(fit(firstX + stepX * i, y, Pin::Bottom));
        // Tag 15 splits into kind 1 and number 5: a container, drawn 0.45 wide and 0.75 high.
        // Flavours and ornaments grow to full size.
        const int number = item.tag() % 10;
        const bool container = item.tag() / 10 == 1;
        const float wide = container ? (number >= 5 ? 0.45f : 0.75f) : 1;
        const float high = container ? 0.75f : 1;
        item.run(sequence(wait(0.5f), eased(ease::bounceOut, scaleTo(0.2f, wide, high))));
    }
}

void VXCIUII_QelIceCreamAndJuice::cupComeOut() {
    offer(containers_, 250, 500, 236);
    tray_->run(sequence(eased(ease::backOut, moveTo(0.7f, {windowSize().width / 2, tray_->height()})),
                        kFiles.playing(kThingIn)));
}

void VXCIUII_QelIceCreamAndJuice::ballShadowComeOut(int container) {
    rng::seedFromClock();
    // Two, three or four places.
    const int n = 2 + rng::draw() % 3;
    const std::vector<Vec2> places = placesOn(container, n);
    const float middle = windowSize().width / 2;
    // The list is taken from its end.
    const std::vector<int> order = fillingOrder(n);
    // dropFlavour takes places from the back of places_, so they are added in reverse. For three,
    // the order 1, 3, 2 is stored as 2, 3, 1, and place 1 comes off first.
    for (auto number = order.rbegin(); number != order.rend(); ++number) {
        const Vec2 at = places[*number - 1];
        places_.push_back(treat_->add(Sprite::fromFrame(fmt::format("{}{:04}.png", kTreatPart, 1)),
                                      {.at = {middle + at.x, at.y}, .z = 50}));
    }
    // The flavours wait 0.5 s before they grow, so the places exist before a flavour can be picked
    // up.
    offer(flavours_, 250, 496, 280);
    runAfter(0.5f, [] { kFiles.play(kThingIn); });
    runAfter(1.5f, [] { kFiles.play(kWhatLike); });
}

void VXCIUII_QelIceCreamAndJuice::OrnamentSptComeOut() {
    for (const auto& flavour : flavours_) flavour->run(scaleTo(0.2f, 0));
    offer(ornaments_, 230, 496, 268);
    runAfter(0.5f, [] { kFiles.play(kThingIn); });
}

// The customer says that it likes the flavour.
void VXCIUII_QelIceCreamAndJuice::showSentence(int flavour) {
    const std::string word = kFlavourWords[flavour];
    const bool lion = isLion();
    showSpeechBubble(*this, {.file = kBubble,
                             .at = fit(lion ? Vec2{912, 1116} : Vec2{878, 928}, Pin::Left),
                             .sentenceFrame = fmt::format("unit9_{}_juzi.png", word),
                             .sentenceAt = fit(lion ? Vec2{940, 1114} : Vec2{906, 926}, Pin::Left),
                             .mirrored = true});
    kFiles.play(sentenceClip(customer(), word));
}

// ---- Touch ----

Ref<Sprite> VXCIUII_QelIceCreamAndJuice::copyOf(const Sprite& source) const {
    // Tags turn into part numbers by subtraction: flavours 21 to 26 give parts 2 to 7, ornaments
    // 31 to 36 give 8 to 13. Ornaments 32 and 34 have three looks each, such as
    // "h21_ss_060009_1.png" for 32. A container keeps the frame it was offered with.
    const int tag = source.tag();
    std::string frame = source.frameName();
    if (tag / 10 * 10 == kFlavourTag) frame = fmt::format("{}{:04}.png", kTreatPart, tag - 19);
    if (tag / 10 * 10 == kOrnamentTag) {
        frame = fmt::format("{}{:04}.png", kTreatPart, tag - 23);
        if (tag == 32 || tag == 34) {
            rng::seedFromClock();
            constexpr const char* kEndings[] = {"_1", "_2", ""};
            frame = fmt::format("{}{:04}{}.png", kTreatPart, tag - 23, kEndings[rng::draw() % 3]);
        }
    }
    const auto copy = Sprite::fromFrame(frame);
    copy->setTag(tag + kCopy);
    return copy;
}

bool VXCIUII_QelIceCreamAndJuice::onTouchBegan(const Touch& touch) {
    // With a copy still in hand no second one is made; the touch is accepted so that its moves and
    // its end act on that copy. Once the treat is finished nothing can be picked.
    if (dragged_ || stage_ > Stage::Ornaments) return true;
    const auto& list = stage_ == Stage::Containers ? containers_
                       : stage_ == Stage::Flavours ? flavours_
                                                   : ornaments_;
    // One copy a touch: of the last item under the finger.
    Sprite* source = nullptr;
    for (const auto& item : list) {
        if (item->scale() > 0 && item->worldBounds().contains(touch.position)) source = item.get();
    }
    if (!source) return true;
    // The copy lives in treat_, so the touch point is converted to its space. At z 150 a flavour
    // or an ornament is dragged in front of the placed scoops, which lie at 50 to 53.
    dragged_ = treat_->add(
        copyOf(*source),
        {.at = treat_->toLocal(touch.position), .z = stage_ == Stage::Containers ? 50 : 150, .scale = 0.8f});
    dragged_->run(scaleTo(0.1f, 1));
    dragStart_ = touch.position;
    if (stage_ == Stage::Flavours)
        showWord(kFlavourWords[source->tag() - kFlavourTag - 1], source->position() + Vec2{0, 200}, 0.7f,
                 false);
    return true;
}

void VXCIUII_QelIceCreamAndJuice::onTouchMoved(const Touch& touch) {
    if (dragged_) dragged_->setPosition(treat_->toLocal(touch.position));
}

void VXCIUII_QelIceCreamAndJuice::onTouchEnded(const Touch&) {
    if (!dragged_) return;
    // The hand is emptied before the drop is judged, so the next touch can take a new copy while
    // this one is still moving.
    Ref<Sprite> copy = std::exchange(dragged_, nullptr);
    if (stage_ == Stage::Containers) return dropContainer(copy);
    if (stage_ == Stage::Flavours) return dropFlavour(copy);
    if (stage_ == Stage::Ornaments) return dropOrnament(copy);
    sendBack(*copy);
}

void VXCIUII_QelIceCreamAndJuice::sendBack(Sprite& copy) {
    copy.setTag(kMissed);
    // The way back is worked out now, so a new touch may overwrite dragStart_ during the flight.
    copy.run(sequence(moveTo(0.2f, treat_->toLocal(dragStart_)), scaleTo(0.1f, 0), removeSelf()));
}

void VXCIUII_QelIceCreamAndJuice::dropContainer(Ref<Sprite> copy) {
    const float middle = windowSize().width / 2;
    // The drop counts when the container covers the point in the middle of the window at height
    // 764, not when its own centre is near it.
    if (!copy->worldBounds().contains({middle, kTreatMiddleY})) return sendBack(*copy);
    // The stage changes before the container has settled, which keeps a second container from
    // being picked during the move.
    stage_ = Stage::Flavours;
    animalSeeAction();
    kFiles.play(kGoodDrop);
    // Tag 113 is a copy of container 3. Containers 5 and 6 rest lower than the others, at 708 and
    // 661.
    const int container = copy->tag() - kCopy - kContainerTag;
    const float y = container == 6 ? 661 : container == 5 ? 708 : kTreatMiddleY;
    copy->run(sequence(moveTo(0.2f, treat_->toLocal({middle, y})),
                       call([this, container] { ballShadowComeOut(container); })));
    for (const auto& each : containers_) each->run(scaleTo(0.2f, 0));
}

void VXCIUII_QelIceCreamAndJuice::dropFlavour(Ref<Sprite> copy) {
    // The copy's centre must lie on a place that is still free, as filled places have left the
    // list.
    const Vec2 at = copy->parent()->toWorld(copy->position());
    const bool onPlace =
        std::ranges::any_of(places_, [&](const auto& place) { return place->worldBounds().contains(at); });
    if (!onPlace) return sendBack(*copy);
    kFiles.play(kGoodDrop);
    // Tag 123 gives 123 - 100 - 20 - 1 = 2, "pear". The tag is raised by another 100 afterwards,
    // so the index has to be read first.
    const int flavour = copy->tag() - kCopy - kFlavourTag - 1;
    copy->setTag(copy->tag() + kCopy);
    scoops_.push_back(copy);
    // It goes to the next place of the order, whichever it was let go over.
    const Ref<Sprite> place = places_.back();
    places_.pop_back();
    copy->setZ(50 + int(places_.size()));
    copy->run(moveTo(0.2f, place->position()));
    animalWantAction();
    debugLog("endSpt->getTag() == {}", copy->tag());
    // Touch stays closed for 2.5 s while the sentence, started after 1 s, is shown. It also means
    // that a scoop has long finished its 0.2 s move when an ornament can be dropped on it.
    closeTouch();
    runAfter(1, [this, flavour] { showSentence(flavour); });
    runAfter(2.5f, [this] { openTouch(); });
    if (!places_.empty()) return;
    stage_ = Stage::Ornaments;
    OrnamentSptComeOut();
    runAfter(2.5f, [] { kFiles.play(kWhatElse); });
}

void VXCIUII_QelIceCreamAndJuice::dropOrnament(Ref<Sprite> copy) {
    const Vec2 at = copy->parent()->toWorld(copy->position());
    const bool onScoop =
        std::ranges::any_of(scoops_, [&](const auto& scoop) { return scoop->worldBounds().contains(at); });
    if (!onScoop) return sendBack(*copy);
    kFiles.play(kGoodDrop);
    // On the scoop placed last of those that have none.
    const Ref<Sprite> scoop = scoops_.back();
    scoops_.pop_back();
    copy->setZ(scoop->z());
    copy->setTag(copy->tag() + kCopy);
    copy->run(moveTo(0.2f, scoop->position()));
    animalWantAction();
    if (!scoops_.empty()) return;
    debugLog("=====stepNum:{}:", int(stage_));
    stage_ = Stage::Finished;
    add(Particles::once(kFiles.picture(kWellDone)), {.at = centred({1024, 768}), .z = 999});
    kFiles.play(kSuccess);
    // The wait leaves room for the two licking sounds, at 0.6 s and 1.5 s, before the treat starts
    // to move.
    runAfter(2.5f, [this] { icreamGotoLift(); });
}

}  // namespace game
