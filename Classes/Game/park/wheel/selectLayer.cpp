/*
 * Builds the wheel and works out the numbers that its turning and opening rely on. The constructor
 * picks the tablet or phone layout, and init() turns it into a window size and rates per unit of
 * drag, then builds the layers from them. Backdrops and cards each form a ring with a list of
 * spares, whose order is kept in the park visit so that a new wheel comes up as the last one was
 * left. Most parts start transparent, off the window or at scale zero, and onEnterFinished()
 * brings them in.
 */
#include "Game/park/wheel/selectLayer.h"

#include "Game/park/ParkVisit.h"
#include "Game/park/wheel/ParkWheelFiles.h"
#include "bridge/VXInterface.h"
#include "common/PersonalApi.h"

namespace game {
namespace {

using namespace wheel;

constexpr float kLegsTravel = 147.84f;
// How far the wheel's centre lies outside the window: below it on a tablet, to the right of it on
// a phone.
constexpr float kWheelDepth = 1804.51f;
const std::string kPromptKey = "TISHI";
// The rings in their first order: the front backdrop is the second, the front card the third.
constexpr std::string_view kBackdropWheel = "fba", kSpareBackdrops = "cd", kCardWheel = "cfbad";

template <class T>
ParkVisit::WheelItems itemsOf(const std::vector<Ref<T>>& list) {
    // These are plain pointers that keep nothing alive; the Ref lists they came from must outlast
    // them.
    ParkVisit::WheelItems items;
    for (const Ref<T>& each : list) items.push_back(each.get());
    return items;
}

template <class T>
std::vector<Ref<T>> listOf(const ParkVisit::WheelItems& items) {
    std::vector<Ref<T>> list;
    for (ParkWheelItem* each : items) list.push_back(Ref<T>(dynamic_cast<T*>(each)));
    return list;
}

// Puts a wheel and its spares in the order that the park visit has stored, or stores theirs.
template <class T>
void keepOrder(std::vector<Ref<T>>& wheel, std::vector<Ref<T>>& spares, bool cards) {
    ParkVisit& visit = ParkVisit::current();
    auto wheelItems = itemsOf(wheel), spareItems = itemsOf(spares);
    // Backdrops and cards are checked separately, since each keepOrder() call stores or restores
    // only its own pair of lists.
    const bool stored = !(cards ? visit.tuNumbers1 : visit.fanNumbers1).empty();
    if (!stored) {
        cards ? visit.setAppParkArray(nullptr, nullptr, &wheelItems, &spareItems)
              : visit.setAppParkArray(&wheelItems, &spareItems, nullptr, nullptr);
        return;
    }
    // The visit puts the two pointer lists into its stored order, and the Ref lists are rebuilt
    // from them below.
    cards ? visit.setParkGameArray(nullptr, nullptr, &wheelItems, &spareItems)
          : visit.setParkGameArray(&wheelItems, &spareItems, nullptr, nullptr);
    // An item may have moved from one list to the other: each stays held until both are rebuilt.
    const auto held = std::pair{wheel, spares};
    wheel = listOf<T>(wheelItems);
    spares = listOf<T>(spareItems);
}

}  // namespace

const selectLayer::Layout selectLayer::kTabletLayout = {
    .fit = Fit::FixedWidth,
    .dragsAlongY = false,
    .handsTravel = 80.96f,
    .secondsPerWindow = 0.6f,
    .handsDown = tuLayerBase::kHandsDownOnTablets,
    .wheelCentre = {{0.5f, 0}, {0, -kWheelDepth}},
    .turned = 0,
    .flagScale = 1,
    .flagZ = 0,
    .leftFlag = {{0.19f, 0.74f}, {{0, 1.4f}}, {{0, 1}}},
    .rightFlag = {{0.81f, 0.74f}, {{1, 1.4f}}, {{1, 1}}},
    .title = {{0.5f, 1.3f}},
    .cloudZ = 2,
    .clouds = {{{0.166f, 0.755f}}, {{0.781f, 0.625f}}, {{0.879f, 0.924f}}},
    .back = {kTabletBack[0], kTabletBack[1]},
    .backScale = 0.5f,
    .backAt = {{0.01f, 0.985f}},
    .asksForSearchPath = true,
};

// The phone's wheel is the tablet's on its side: its centre is to the right, pictures are turned
// by -90 degrees and drags are measured along y.
const selectLayer::Layout selectLayer::kPhoneLayout = {
    .fit = Fit::FixedHeight,
    .dragsAlongY = true,
    .handsTravel = 102.08f,
    .secondsPerWindow = 0.225f,
    .handsDown = tuLayerBase::kHandsDownOnPhones,
    .wheelCentre = {{1, 0.5f}, {kWheelDepth, 0}},
    .turned = -90,
    .flagScale = 1.3f,
    .flagZ = 3,
    .leftFlag = {{0.4f, 0.74f}, {{-0.4f, 0}}, {{0, 0}}},
    .rightFlag = {{0.6f, 0.74f}, {{-0.4f, 1}}, {{0, 1}}},
    .title = {{-0.3f, 0.5f}},
    .cloudZ = 1,
    .clouds = {{{0.293f, 0.057f}}, {{0.252f, 0.586f}}, {{0.337f, 0.884f}}},
    .back = {kPhoneBack[0], kPhoneBack[1]},
    .backScale = 0.65f,
    .backAt = {{0.01f, 0.015f}},
    .asksForSearchPath = false,
};

// The sound plays when a sequence reaches this action, not when the action is made, so the closure
// keeps its own copy of the path.
Action selectBaseLayer::toPlayParkEffect(std::string path) {
    return call([file = std::move(path)] { toPlayEffect(file); });
}

void selectBaseLayer::toPlayEffect(const std::string& path) {
    PersonalApi::myPlayEffect(path);
}

selectLayer::selectLayer(bool phone) : phone_(phone), layout_(phone ? kPhoneLayout : kTabletLayout) {}

selectLayer::~selectLayer() {
    textureCache().removeUnused();
}

Ref<Scene> selectLayer::scene() {
    Ref<Scene> scene = make<Scene>();
    // If init() fails the scene is still returned, with no wheel in it.
    if (const auto wheel = create(false)) scene->add(wheel, {.z = 1, .tag = kTag});
    return scene;
}

Ref<Scene> selectLayer::phoneScene() {
    Ref<Scene> scene = make<Scene>();
    if (const auto wheel = create(true)) scene->add(wheel, {.z = 1, .tag = kTag});
    return scene;
}

selectLayer* selectLayer::live() {
    return Current<selectLayer>::get();
}

bool selectLayer::init() {
    // The design size is set before windowSize() is read below, as every position and rate depends
    // on the result.
    director().setDesignSize({1024, 768}, layout_.fit);
    if (!selectBaseLayer::init()) return false;
    setOpacity(255);
    setTint({248, 209, 11});
    if (phone_) debugLog("selectLayer_phone::init");

    const Size window = windowSize();
    w_ = window.width;
    h_ = window.height;
    // Both ways of entering end with the front card's legs out; turnRings() clears this when
    // another card comes to the front.
    legsOut_ = true;
    const float length = layout_.dragsAlongY ? h_ : w_;
    // A drag along the whole window turns each ring by exactly one step. The backdrops and cards
    // have steps of their own, so they turn at different rates but arrive together.
    backdropRate_ = kBackdropStep / length;
    cardRate_ = kCardStep / length;
    handsRate_ = layout_.handsTravel / length;
    legsRate_ = kLegsTravel / length;
    // On a tablet window 1024 wide, springing back from a drag of 100 takes 100 * 0.6 / 1024,
    // about 0.06 s.
    secondsRate_ = layout_.secondsPerWindow / length;
    // Touches stay off until playOpening() or showOpened() has everything in place.
    touchAllowed_ = false;

    // The layers need w_, h_ and the layout, so they come after the sizes. Their z values, not
    // this order, decide what is drawn on top.
    createDingLayer();
    createFanLayer();
    createTuLayer();
    createMenuLayer();

    auto& cache = ParkVisit::current().parkNodeCache;
    // The prompt is kept in the visit's cache and used again by later wheels; a new one is made
    // only if none is found there.
    if (const auto kept = cache.find(kPromptKey); kept != cache.end()) prompt_ = kept->second->as<tiShi>();
    if (!prompt_) {
        prompt_ = tiShi::create(phone_);
        if (prompt_) cache[kPromptKey] = prompt_;
    }
    if (prompt_) add(prompt_, {.z = 100});

    app().parkSelectShown = true;
    host().siftModleRes(app().templateResUnits);
    setTouchOptions({.priority = -1, .swallows = true, .oneFinger = true});
    if (phone_) debugLog("selectLayer_phone::init done");
    return true;
}

void selectLayer::createDingLayer() {
    top_ = add(make<Node>(), {.z = 1});
    top_->setSize({w_, h_});
    const Size window{w_, h_};
    const float turned = layout_.turned;
    const auto flag = [&](const char* picture, const Flag& where) {
        // Flags start at their "from" place, beyond the window's edge, and the opening moves them
        // to "to".
        return top_->add(Sprite::fromFile(kFiles.picture(picture)), {.at = where.from.in(window),
                                                                     .z = layout_.flagZ,
                                                                     .scale = layout_.flagScale,
                                                                     .anchor = where.anchor,
                                                                     .rotation = turned});
    };
    leftFlag_ = flag(kLeftFlag, layout_.leftFlag);
    rightFlag_ = flag(kRightFlag, layout_.rightFlag);
    title_ = top_->add(Sprite::fromFile(kFiles.picture(kTitle)),
                       {.at = layout_.title.in(window), .z = 2, .scale = 0, .rotation = turned});
    if (phone_) {
        // A strip that joins the title to the screen's edge once it has landed there.
        extension_ = title_->add(Sprite::fromFile(kFiles.picture(kTitleExtension)),
                                 {.at = {162, 141}, .z = -1, .anchor = {0.5f, 0}, .hidden = true});
        extension_->setScaleY(1.8f);
    }
    // driftClouds() has three drifts, one for each of these clouds, so the two counts must change
    // together.
    for (int i = 0; i < 3; ++i) {
        clouds_.push_back(top_->add(
            Sprite::fromFile(kFiles.picture(kClouds[i])),
            {.at = layout_.clouds[i].in(window), .z = layout_.cloudZ, .rotation = turned, .opacity = 0}));
    }
}

void selectLayer::createMenuLayer() {
    menuLayer_ = add(make<Node>(), {.z = 4});
    backItem_ = MenuItem::fromFiles(layout_.back[0], layout_.back[1], [this] { fanHuiCallBack(); });
    backItem_->setAnchor({0, 1});
    backItem_->setScale(layout_.backScale);
    backItem_->setRotation(layout_.turned);
    backItem_->setPosition(layout_.backAt.in({w_, h_}));
    // Transparent does not mean disabled: fanHuiCallBack() checks touchAllowed_ itself.
    backMenu_ = add(make<Menu>(std::vector{backItem_}), {.at = {0, 0}, .opacity = 0});
}

void selectLayer::createFanLayer() {
    fanLayer_ = add(
        make<Node>(),
        {.at = layout_.wheelCentre.in({w_, h_}), .z = 2, .anchor = {0.5f, 0.5f}, .rotation = layout_.turned});
    // A layer of one unit, anchored at its middle, turns about the wheel's centre. The backdrops
    // sit on that same point and reach the window through their own anchors.
    fanLayer_->setSize({1, 1});
    const auto build = [&](std::string_view letters, std::vector<Ref<fanSpriteBase>>& list) {
        for (char letter : letters) {
            if (auto backdrop = fanSpriteBase::createFunSprite(letter, phone_)) {
                backdrop->setPosition(fanLayer_->middle());
                list.push_back(backdrop);
            }
        }
    };
    build(kBackdropWheel, backdrops_);
    build(kSpareBackdrops, spareBackdrops_);
    // The stored order must be in place before the angles are given out, because a backdrop's
    // angle comes from its index.
    keepOrder(backdrops_, spareBackdrops_, false);
    setFanSprRotate();
    fanLayer_->setCascadesOpacity(true);
    fanLayer_->setOpacity(0);
}

void selectLayer::createTuLayer() {
    tuLayer_ = add(
        make<Node>(),
        {.at = layout_.wheelCentre.in({w_, h_}), .z = 3, .anchor = {0.5f, 0.5f}, .rotation = layout_.turned});
    tuLayer_->setSize({1, 1});
    // All the cards begin on the wheel, so the spares are empty unless the visit has stored some.
    // In a turn the card that leaves is then the only spare and comes straight back in at the
    // other end.
    for (char letter : kCardWheel) {
        if (auto card = tuLayerBase::createFunSprite(letter, phone_)) {
            card->setPosition(tuLayer_->middle());
            card->face()->setScale(card->baseScale() / 2);
            cards_.push_back(card);
        }
    }
    // f_ is the front card's full face scale, and the other cards rest at half of it. It is taken
    // from the first card and used for them all.
    if (!cards_.empty()) f_ = cards_.front()->baseScale();
    // Must follow f_. With f_ at 0.8 and a width of 1024, a drag of 512 changes a face's scale by
    // 0.2, half the way from 0.8 to 0.4.
    faceRate_ = f_ / 2 / w_;
    keepOrder(cards_, spareCards_, true);
    setTuSprRotate();
    tuLayer_->setCascadesOpacity(true);
    tuLayer_->setOpacity(0);
}

// The three backdrops of the wheel side by side, the front one upright; the spares are not drawn.
void selectLayer::setFanSprRotate() {
    for (size_t i = 0; i < backdrops_.size(); ++i) {
        // Indices 0, 1 and 2 give -1, 0 and 1 steps, so index 1 is at the front.
        backdrops_[i]->setRotation((float(i) - 1) * kBackdropStep);
        fanLayer_->add(backdrops_[i]);
    }
}

void selectLayer::setTuSprRotate() {
    for (size_t i = 0; i < cards_.size(); ++i) {
        // Five cards stand from -2 to 2 steps, with index 2 upright at the front.
        cards_[i]->setRotation((float(i) - 2) * kCardStep);
        tuLayer_->add(cards_[i]);
    }
    // Unlike spare backdrops, spare cards are children of the wheel too: turnRings() only shows
    // and hides cards and never adds them.
    for (const auto& spare : spareCards_) {
        spare->setVisible(false);
        tuLayer_->add(spare);
    }
    if (tuLayerBase* front = frontCard()) front->face()->setScale(f_);
}

// Called after each turn of the rings, so that keepOrder() finds the latest order when the next
// wheel is built.
void selectLayer::saveOrder() {
    auto backdrops = itemsOf(backdrops_), spareBackdrops = itemsOf(spareBackdrops_);
    auto cards = itemsOf(cards_), spareCards = itemsOf(spareCards_);
    ParkVisit::current().setAppParkArray(&backdrops, &spareBackdrops, &cards, &spareCards);
}

tuLayerBase* selectLayer::card(int index) const {
    // Missing pictures can leave a ring short, so an index outside it gives null and callers have
    // to check.
    return index >= 0 && index < int(cards_.size()) ? cards_[index].get() : nullptr;
}

fanSpriteBase* selectLayer::backdrop(int index) const {
    return index >= 0 && index < int(backdrops_.size()) ? backdrops_[index].get() : nullptr;
}

Colour selectLayer::colourOf(int backdropIndex) const {
    const fanSpriteBase* found = backdrop(backdropIndex);
    // With no such backdrop the present tint is returned, and a tintTo() towards it changes
    // nothing.
    return found ? found->colour() : tint();
}

}  // namespace game
