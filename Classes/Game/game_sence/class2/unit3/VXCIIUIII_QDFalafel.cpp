/*
 * Runs the fruit salad from loading until four fruits are chosen, and hands out the touches for
 * the whole game. step_ decides which handler a touch reaches, and the handlers move it forward
 * from Choose to Eat. While choosing, the strip reports drags through its delegate, and the
 * layer's own touch carries the fruit and drops it. Every fruit that lands on a plate is added to
 * chosen_, which the cutting later goes through in the same order. Touch is switched off between
 * steps, and the animation that opens the next step switches it on again.
 */
#include "Game/game_sence/class2/unit3/VXCIIUIII_QDFalafel.h"

namespace game {

using namespace stagecraft;
using namespace qdFalafel;

namespace {

// Fruit n has the word at index n - 1. The words are also the keys of fruitInfo_.
constexpr const char* kFruitWords[] = {"orange",  "banana",    "mango",  "apple",     "lemon",
                                       "coconut", "pineapple", "litchi", "watermelon"};
// In the big plate's space.
constexpr Vec2 kPlatePoints[] = {{356, 204}, {775, 283}, {1196, 209}, {1619, 286}};

}  // namespace

bool VXCIIUIII_QDFalafel::init() {
    if (!TempGameBaseLayer::init()) return false;
    preLoadEfc();
    for (int sheet = 1; sheet <= kFruitSheets; ++sheet) kFiles.sheet(assets_, fruitSheet(sheet));
    for (int stream = 1; stream <= kHoneyStreams; ++stream)
        assets_.picture(kFiles.picture(honeyStream(stream)));
    assets_.picture(kHand);
    fruitInfo_ = Value::load(kFiles.picture(kFruitInfo));

    add(Sprite::fromFile(kFiles.picture(kBackground)), {.at = windowCentre(), .z = -1, .scale = 2});
    carpet_ = add(Sprite::fromFrame("h33_carpet_0001.png"), {.at = fit({1024, 794}), .z = -1});
    // The width follows the window: at the design width the factor is 2, and a window half as wide
    // again gives 3. The height stays at 2.
    carpet_->setScale(2 * width() / kMainDesign.width, 2);
    addTivokLogo(*this, 0, -1, true);
    bubble_ = add(Sprite::fromFile(kBubble), {.at = fit({354, 538}), .z = 999, .opacity = 0});
    // The sentence is a child of the bubble, so it needs this to fade in and out with it in
    // releaseHandle.
    bubble_->setCascadesOpacity(true);
    sentence_ = bubble_->add(make<Sprite>(), {.at = {398, 114}});
    initSprite();
    initCCScrolView();
    setTouchPriority(kFirstTouchPriority + 1);
    return true;
}

void VXCIIUIII_QDFalafel::preLoadEfc() {
    kFiles.preload(assets_, {kMusic,        kMakeSalad,     kPicks[0],    kPicks[1], kHoney,      kFinished,
                             kDelicious,    kPlateIn,       kFruitTapped, kDrag,     kMachineIn,  kHandIn,
                             kPlateDragged, kHandlePressed, kMachineEars, kPlateOut, kHoneyShows, kBowlIn,
                             kSpoon,        kPush,          kHoneyOn,     kSpoonOut, kEat});
}

void VXCIIUIII_QDFalafel::initSprite() {
    bigPlate_ = add(Sprite::fromFrame(kBigPlate), {.at = fit({1024, -212}), .z = -1});
    for (Vec2 point : kPlatePoints)
        freePlates_.push_back(bigPlate_->add(Sprite::fromFrame(kPlate), {.at = point, .z = 1}));
    dragged_ = add(make<Sprite>(), {.z = 999, .hidden = true});
}

void VXCIIUIII_QDFalafel::initCCScrolView() {
    constexpr float kHeight = 755;
    strip_ = add(PagingScrollView::create({width(), kHeight}),
                 {.at = {0, 415}, .z = 1, .tag = PagingScrollView::kSidewaysOnlyTag});
    strip_->direction = PagingScrollView::Direction::Horizontal;
    // The ninth fruit stands at 100 + 580 * 8 = 4740, which leaves 930 of the content's 5670 to
    // its right before stretching.
    strip_->setContentSize({stretched({5670, 0}).x, kHeight});
    strip_->delegate = this;
    for (int index = 0; index < std::ssize(kFruitWords); ++index) {
        // The tags run from 1 to 9, and dragScrollViewSprite reads them back as the fruit's
        // number.
        stripFruits_.push_back(
            strip_->add(Sprite::fromFrame(frameOf(index + 1, Look::Whole)),
                        {.at = stretched({100 + 580 * index, 185}), .z = 1, .tag = index + 1, .scale = 2}));
    }
}

void VXCIIUIII_QDFalafel::onEnter() {
    const auto playAudio_pick = [] {
        rng::seedFromClock();
        kFiles.play(kPicks[rng::drawBelow(2)]);
    };
    bigPlate_->run(sequence(wait(1), kFiles.playing(kPlateIn),
                            eased(ease::elasticOut(0.5f), moveTo(1, fit({1024, 180}))), wait(1),
                            call(playAudio_pick)));
    const Vec2 slide = stretched({3072, 0});
    // The strip slides left and back once to show what it holds. Touch is already on, so the first
    // fruit picked may cut this short.
    strip_->container()->run(sequence(moveBy(2, -slide), moveBy(2, slide)));
    setCanTouch();
    audio::playMusic(kFiles.clip(kMusic), true);
    kFiles.play(kMakeSalad);
    debugLog("{} textures are loaded", Texture::census().count);
}

// While choosing, each touch is accepted, because the strip's callback decides later whether it
// carries a fruit. Plate, Handle and Honey accept a touch only if it hits their object. A bite is
// done on the press itself, so its touch needs no following.
bool VXCIIUIII_QDFalafel::onTouchBegan(const Touch& touch) {
    switch (step_) {
        case Step::Choose:
            finger_ = touch;
            return true;
        case Step::Plate:
            return takePlate(touch.position);
        case Step::Handle:
            return pressHandle(touch.position);
        case Step::Honey:
            return takeSpoon(touch.position);
        case Step::Eat:
            if (bowl_->bounds().contains(touch.position)) bite();
    }
    return false;
}

void VXCIIUIII_QDFalafel::onTouchMoved(const Touch& touch) {
    if (step_ == Step::Choose) finger_ = touch;
    if (picked_) dragged_->setPosition(touch.position);
    if (step_ == Step::Plate) plate_->setPosition(touch.position);
    if (step_ == Step::Honey) moveSpoon(touch.position);
}

// A release that does not count is a miss, wherever it happens.
void VXCIIUIII_QDFalafel::release(bool counts) {
    finger_.reset();
    // This must come before the tests of step_. The fourth fruit's drop changes step_ to Plate,
    // and without the return the same release would go on to dropPlate.
    if (picked_) return dropFruit(counts);
    if (step_ == Step::Plate) return dropPlate(counts);
    if (step_ == Step::Handle) return releaseHandle(counts);
    if (step_ != Step::Honey) return;
    // Reached only when the spoon is let go before it gets to the bowl, since moveSpoon changes
    // step_ to Eat there.
    showSpoon();
    dragged_->setVisible(false);
}

void VXCIIUIII_QDFalafel::dragScrollViewSprite(Vec2 point) {
    // The strip hears every finger, but only the one that this layer follows can carry a fruit.
    if (!finger_ || distance(finger_->position, strip_->container()->toWorld(point)) > 1) return;
    const auto found = std::ranges::find_if(
        stripFruits_, [&](const auto& fruit) { return fruit->bounds().contains(point); });
    if (found == stripFruits_.end()) return;
    // fruit_ is 0 only until the first pick, so this stops the opening slide and leaves later
    // scrolling alone.
    if (fruit_ == 0) strip_->container()->stopActions();
    picked_ = *found;
    picked_->setVisible(false);
    fruit_ = picked_->tag();
    dragged_->setScale(picked_->scale());
    dragged_->setFrame(picked_->frame());
    // The copy appears where the finger first went down and catches up with the next move.
    dragged_->setPosition(finger_->start);
    dragged_->setVisible(true);
    strip_->dragLock = true;
    kFiles.play(kFruitTapped);
    playWordAudio();
}

void VXCIIUIII_QDFalafel::dropFruit(bool counts) {
    // Clears picked_ at once and keeps a reference, which holds the fruit alive while putOnPlate
    // takes it out of the strip.
    const Ref<Sprite> fruit = std::exchange(picked_, nullptr);
    strip_->dragLock = false;
    dragged_->setVisible(false);
    kFiles.play(kFruitTapped);
    const auto plate = std::ranges::find_if(freePlates_, [&](const auto& each) {
        // The plates' positions are in the big plate's space, while the dragged fruit is in the
        // layer's, so they are converted first. A plate is hit when its position lies inside the
        // fruit's bounds.
        return dragged_->bounds().contains(PersonalApi::getJueDuiPoint(*bigPlate_, each->position()));
    });
    // A plate in use is no longer in freePlates_, so dropping a second fruit on it is a miss.
    if (counts && plate != freePlates_.end()) return putOnPlate(*plate, *fruit);
    fruit->setVisible(true);
    // The turns of 5, -10 and 5 add up to 0, so the fruit ends upright.
    fruit->run(sequence(rotateBy(0.05f, 5), rotateBy(0.1f, -10), rotateBy(0.05f, 5)));
}

// The plate is taken by value because the caller passes an element of freePlates_, which is erased
// below.
void VXCIIUIII_QDFalafel::putOnPlate(Ref<Sprite> plate, Sprite& fruit) {
    kFiles.play(kDrag);
    plate->add(make<Sprite>(fruit.frame()), {.at = {206, 160}, .z = 1, .scale = 1.5f});
    fruit.removeFromParent();
    std::erase(stripFruits_, &fruit);
    std::erase(freePlates_, plate);
    chosen_.push_back(fruit_);
    // Nothing more happens until the last of the four plates is filled. After that, touch stays
    // off until showJuiceFruit turns it on.
    if (!freePlates_.empty()) return;
    step_ = Step::Plate;
    setTouchEnabled(false);
    runAfter(2, [this] { selectFruitEnd(); });
}

void VXCIIUIII_QDFalafel::selectFruitEnd() {
    const Action fadeAway = sequence(fadeOut(0.5f), removeSelf());
    carpet_->run(fadeAway);
    strip_->run(fadeAway);
    // The five fruits that were not chosen fade by themselves, next to the strip that holds them.
    for (const auto& fruit : stripFruits_) fruit->run(fadeAway);
    bigPlate_->run(sequence(moveTo(0.5f, fit({1024, -314})), call([this] { beginJuice(); }), removeSelf()));
}

void VXCIIUIII_QDFalafel::showOtherFruitWord(bool firstAudio) {
    const std::string word = kFruitWords[fruit_ - 1];
    const Value& info = fruitInfo_[word];
    // A word without an entry is reported and skipped, with no board and no sound, and the game
    // goes on.
    if (!info) return reportMissing("the word " + word);
    showOnBoard(*this, Sprite::fromFrame(info["word_board_img"].text()),
                Sprite::fromFrame(info["word_img"].text()), {.at = fit(1470, 1336, Pin::Right), .z = 900});
    // Picking a fruit up plays audio1. The plate's arrival at the machine and the cut fruit play
    // audio2.
    PersonalApi::myPlayEffect(kUnitWords.file(info[firstAudio ? "audio1" : "audio2"].text()));
}

}  // namespace game
