#include "Game/park/wheel/selectLayer.h"

#include "Game/park/ParkVisit.h"
#include "bridge/JNItools.h"
#include "bridge/VXInterface.h"
#include "common/PersonalApi.h"

namespace game {
namespace {

constexpr float kBackdropStep = 32.4f;  // degrees between backdrops
constexpr float kCardStep = 13;         // and between cards
constexpr float kLegsTravel = 147.84f;
constexpr float kWheelDepth = 1804.51f;
constexpr float kTapSlack = 15;
constexpr float kSilentSpring = 50;
const std::string kLegsTimer = "legs out";
const std::string kPromptKey = "TISHI";
// The rings in their first order: the front backdrop is the second, the front card the third.
constexpr std::string_view kBackdropWheel = "fba", kSpareBackdrops = "cd", kCardWheel = "cfbad";

constexpr const char* kMusic = "res/PublicAudio/park_bg.mp3";
constexpr const char* kTitleSound = "res/PublicAudio/park_leyuanqizi.mp3";
constexpr const char* kHandsSound = "res/PublicAudio/park_jubanzi.mp3";
constexpr const char* kLegsSound = "res/PublicAudio/park_jiaoluo.mp3";
constexpr const char* kShakeSound = "res/PublicAudio/park_duosuo.mp3";
constexpr const char* kSpringSound = "res/PublicAudio/park_gunback.mp3";
constexpr const char* kEnterSound = "res/PublicAudio/park_ingame.mp3";
constexpr const char* kBackSound = "res/PublicAudio/pubclick2.mp3";

template <class T>
ParkVisit::WheelItems itemsOf(const std::vector<Ref<T>>& list) {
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
    const bool stored = !(cards ? visit.tuNumbers1 : visit.fanNumbers1).empty();
    if (!stored) {
        cards ? visit.setAppParkArray(nullptr, nullptr, &wheelItems, &spareItems)
              : visit.setAppParkArray(&wheelItems, &spareItems, nullptr, nullptr);
        return;
    }
    cards ? visit.setParkGameArray(nullptr, nullptr, &wheelItems, &spareItems)
          : visit.setParkGameArray(&wheelItems, &spareItems, nullptr, nullptr);
    // An item may have moved from one list to the other: each stays held until both are rebuilt.
    const auto held = std::pair{wheel, spares};
    wheel = listOf<T>(wheelItems);
    spares = listOf<T>(spareItems);
}

// A swing about a base scale that dies away: up and down by a quarter, a fifth ... a twentieth.
Action flagWobble(float base) {
    std::vector<Action> steps;
    for (float swing : {0.25f, 0.2f, 0.15f, 0.1f, 0.05f}) {
        for (float y : {base + swing, base, base - swing, base}) steps.push_back(scaleTo(0.15f, base, y));
    }
    return sequence(steps);
}

// The title's squash and stretch as it lands.
Action titleWobble(float base) {
    return sequence(scaleTo(0.1f, base - 0.1f, base + 0.1f), scaleTo(0.2f, base + 0.1f, base - 0.1f),
                    scaleTo(0.2f, base - 0.03f, base + 0.03f), scaleTo(0.2f, base + 0.03f, base - 0.03f),
                    scaleTo(0.1f, base));
}

// One of the front card's hops as it lifts its sign: a tilt there and back while it rises and grows.
Action hop(float seconds, float y, float scale) {
    return sequence(selectBaseLayer::toPlayParkEffect(kHandsSound),
                    spawn(sequence(rotateTo(seconds / 2, 20), rotateTo(seconds / 2, 0)),
                          moveTo(seconds, {224, y}), scaleTo(seconds, scale)));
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
    .back = {"fanhui1.png", "fanhui2.png"},
    .backScale = 0.5f,
    .backAt = {{0.01f, 0.985f}},
    .asksForSearchPath = true,
};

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
    .back = {"phone_my_fanhui_1.png", "phone_my_fanhui_2.png"},
    .backScale = 0.65f,
    .backAt = {{0.01f, 0.015f}},
    .asksForSearchPath = false,
};

Action selectBaseLayer::toPlayParkEffect(const char* path) {
    return call([file = std::string(path)] { toPlayEffect(file); });
}

void selectBaseLayer::toPlayEffect(const std::string& path) {
    audio::playEffect(path);
}

selectLayer::selectLayer(bool phone) : phone_(phone), layout_(phone ? kPhoneLayout : kTabletLayout) {}

selectLayer::~selectLayer() {
    textureCache().removeUnused();
}

Ref<Scene> selectLayer::scene() {
    Ref<Scene> scene = make<Scene>();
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
    director().setDesignSize({1024, 768}, layout_.fit);
    if (!selectBaseLayer::init()) return false;
    setOpacity(255);
    setTint({248, 209, 11});
    if (phone_) debugLog("selectLayer_phone::init");

    const Size window = windowSize();
    w_ = window.width;
    h_ = window.height;
    legsOut_ = true;
    const float length = layout_.dragsAlongY ? h_ : w_;
    backdropRate_ = kBackdropStep / length;
    cardRate_ = kCardStep / length;
    handsRate_ = layout_.handsTravel / length;
    legsRate_ = kLegsTravel / length;
    secondsRate_ = layout_.secondsPerWindow / length;
    touchAllowed_ = false;

    createDingLayer();
    createFanLayer();
    createTuLayer();
    createMenuLayer();

    auto& cache = ParkVisit::current().parkNodeCache;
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
    leftFlag_ = top_->add(Sprite::fromFile("res/rotate/qi_zuo.png"), {.at = layout_.leftFlag.from.in(window),
                                                                      .z = layout_.flagZ,
                                                                      .scale = layout_.flagScale,
                                                                      .anchor = layout_.leftFlag.anchor,
                                                                      .rotation = turned});
    rightFlag_ =
        top_->add(Sprite::fromFile("res/rotate/qi_you.png"), {.at = layout_.rightFlag.from.in(window),
                                                              .z = layout_.flagZ,
                                                              .scale = layout_.flagScale,
                                                              .anchor = layout_.rightFlag.anchor,
                                                              .rotation = turned});
    title_ = top_->add(Sprite::fromFile("res/rotate/youxileyuan.png"),
                       {.at = layout_.title.in(window), .z = 2, .scale = 0, .rotation = turned});
    if (phone_) {
        // A strip that joins the title to the screen's edge once it has landed there.
        extension_ = title_->add(Sprite::fromFile("res/rotate/yanChang.png"),
                                 {.at = {162, 141}, .z = -1, .anchor = {0.5f, 0}, .hidden = true});
        extension_->setScaleY(1.8f);
    }
    const char* pictures[] = {"res/rotate/yun1.png", "res/rotate/yun2.png", "res/rotate/yun2.png"};
    for (int i = 0; i < 3; ++i) {
        clouds_.push_back(top_->add(
            Sprite::fromFile(pictures[i]),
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
    backMenu_ = add(make<Menu>(std::vector{backItem_}), {.at = {0, 0}, .opacity = 0});
}

void selectLayer::createFanLayer() {
    fanLayer_ = add(
        make<Node>(),
        {.at = layout_.wheelCentre.in({w_, h_}), .z = 2, .anchor = {0.5f, 0.5f}, .rotation = layout_.turned});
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
    for (char letter : kCardWheel) {
        if (auto card = tuLayerBase::createFunSprite(letter, phone_)) {
            card->setPosition(tuLayer_->middle());
            card->face()->setScale(card->baseScale() / 2);
            cards_.push_back(card);
        }
    }
    if (!cards_.empty()) f_ = cards_.front()->baseScale();
    faceRate_ = f_ / 2 / w_;
    keepOrder(cards_, spareCards_, true);
    setTuSprRotate();
    tuLayer_->setCascadesOpacity(true);
    tuLayer_->setOpacity(0);
}

// The three backdrops of the wheel side by side, the front one upright; the spares are not drawn.
void selectLayer::setFanSprRotate() {
    for (size_t i = 0; i < backdrops_.size(); ++i) {
        backdrops_[i]->setRotation((float(i) - 1) * kBackdropStep);
        fanLayer_->add(backdrops_[i]);
    }
}

void selectLayer::setTuSprRotate() {
    for (size_t i = 0; i < cards_.size(); ++i) {
        cards_[i]->setRotation((float(i) - 2) * kCardStep);
        tuLayer_->add(cards_[i]);
    }
    for (const auto& spare : spareCards_) {
        spare->setVisible(false);
        tuLayer_->add(spare);
    }
    if (tuLayerBase* front = frontCard()) front->face()->setScale(f_);
}

void selectLayer::saveOrder() {
    auto backdrops = itemsOf(backdrops_), spareBackdrops = itemsOf(spareBackdrops_);
    auto cards = itemsOf(cards_), spareCards = itemsOf(spareCards_);
    ParkVisit::current().setAppParkArray(&backdrops, &spareBackdrops, &cards, &spareCards);
}

tuLayerBase* selectLayer::card(int index) const {
    return index >= 0 && index < int(cards_.size()) ? cards_[index].get() : nullptr;
}

fanSpriteBase* selectLayer::backdrop(int index) const {
    return index >= 0 && index < int(backdrops_.size()) ? backdrops_[index].get() : nullptr;
}

Colour selectLayer::colourOf(int backdropIndex) const {
    const fanSpriteBase* found = backdrop(backdropIndex);
    return found ? found->colour() : tint();
}

// ---- The opening ----

void selectLayer::onEnterFinished() {
    audio::stopAllEffects();
    audio::stopMusic();
    audio::playMusic(kMusic, true);
    driftClouds();
    app().parkFirstEntry ? playOpening() : showOpened();
}

void selectLayer::driftClouds() {
    const Vec2 drifts[] = {{80, 15}, {50, 11}, {30, 9}};  // how far, and in how many seconds
    for (size_t i = 0; i < clouds_.size(); ++i) {
        const float way = drifts[i].x, seconds = drifts[i].y;
        const Vec2 by = layout_.dragsAlongY ? Vec2{0, way} : Vec2{way, 0};
        clouds_[i]->run(forever(sequence(moveBy(seconds, by), moveBy(10, Vec2{-by.x, -by.y}))));
    }
}

Action selectLayer::titleOpening() {
    const Size window{w_, h_};
    const auto anchorTop = call([this] { youXiLeYuanMaoDian(); });
    if (!phone_) {
        return sequence(spawn(rotateTo(0.8f, 1440), moveTo(0.8f, window.at(0.5f, 0.6f)), scaleTo(0.8f, 0.5f),
                              toPlayParkEffect(kTitleSound)),
                        anchorTop, spawn(moveTo(0.3f, window.at(0.5f, 1)), scaleTo(0.3f, 1)), titleWobble(1));
    }
    return sequence(spawn(rotateBy(0.8f, 1440), moveTo(0.8f, window.at(0.4f, 0.5f)), scaleTo(0.8f, 0.5f),
                          toPlayParkEffect(kTitleSound)),
                    anchorTop, spawn(moveTo(0.3f, window.at(0, 0.5f)), scaleTo(0.3f, 1.5f)),
                    call([this] { yanChangShow(); }), moveBy(0.3f, {110, 0}), titleWobble(1.5f));
}

void selectLayer::playOpening() {
    const Size window{w_, h_};
    if (phone_) debugLog("selectLayer_phone opening");
    title_->run(titleOpening());
    run(sequence(wait(1.8f), tintTo(0.5f, colourOf(1))));
    fanLayer_->run(sequence(wait(1.8f), fadeIn(0.5f)));
    for (const auto& cloud : clouds_) cloud->run(sequence(wait(2), fadeIn(0.8f)));
    backMenu_->run(sequence(wait(2), fadeIn(0.8f)));
    leftFlag_->run(
        sequence(wait(2.4f), moveTo(0.2f, layout_.leftFlag.to.in(window)), flagWobble(layout_.flagScale)));
    rightFlag_->run(
        sequence(wait(2.4f), moveTo(0.2f, layout_.rightFlag.to.in(window)), flagWobble(layout_.flagScale)));
    tuLayer_->run(sequence(wait(2.4f), fadeIn(0.1f)));

    tuLayerBase* front = frontCard();
    if (!front) {
        // Nothing to lift: the wheel still opens, and can be left.
        runAfter(5.5f, [this] {
            kaiQiChuMo();
            toOpenTouch();
        });
        return;
    }
    front->hands()->setScale(0.7f);
    front->hands()->run(sequence(wait(3), hop(0.26f, 309.76f, 0.75f), wait(0.2f), hop(0.4f, 330.88f, 0.8f),
                                 wait(0.2f), hop(0.4f, 352, 0.85f), wait(0.2f), toPlayParkEffect(kHandsSound),
                                 spawn(scaleTo(0.2f, 1), eased(ease::backOut, moveTo(0.2f, {224, 394.24f}))),
                                 eased(ease::backOut, moveTo(0.2f, tuLayerBase::kHandsUp))));
    front->legs()->run(sequence(wait(5.2f), toPlayParkEffect(kLegsSound),
                                eased(ease::backOut, moveTo(0.3f, tuLayerBase::kLegsOut)), call([this] {
                                    kaiQiChuMo();
                                    toOpenTouch();
                                })));
}

void selectLayer::showOpened() {
    const Size window{w_, h_};
    run(tintTo(0.5f, colourOf(1)));
    fanLayer_->setOpacity(255);
    for (const auto& cloud : clouds_) cloud->setOpacity(255);
    backMenu_->setOpacity(255);
    leftFlag_->setPosition(layout_.leftFlag.to.in(window));
    rightFlag_->setPosition(layout_.rightFlag.to.in(window));
    tuLayer_->setOpacity(255);
    youXiLeYuanMaoDian();
    if (phone_) {
        title_->setScale(1.5f);
        title_->setPosition({110, h_ / 2});
        yanChangShow();
    } else {
        title_->setScale(1);
        title_->setPosition(window.at(0.5f, 1));
    }
    if (tuLayerBase* front = frontCard()) {
        front->hands()->setPosition(tuLayerBase::kHandsUp);
        front->legs()->setPosition(tuLayerBase::kLegsOut);
    }
    toOpenTouch();
    kaiQiChuMo();
}

// ---- Turning ----

bool selectLayer::onTouchBegan(const Touch& touch) {
    if (!touchAllowed_) return false;
    touchAllowed_ = false;
    stopTimer(kLegsTimer);
    begin_ = last_ = touch.position;
    backdropBegin_ = fanLayer_->rotation();
    cardBegin_ = tuLayer_->rotation();
    return true;
}

void selectLayer::onTouchMoved(const Touch& touch) {
    moveFunc(last_, touch.position);
    last_ = touch.position;
}

void selectLayer::onTouchEnded(const Touch& touch) {
    end_ = touch.position;
    endMoveFunc();
}

// The wheel goes back to where it was; the cards stay as the drag left them until the next one.
void selectLayer::onTouchCancelled(const Touch&) {
    touchAllowed_ = true;
    fanLayer_->setRotation(backdropBegin_);
    tuLayer_->setRotation(cardBegin_);
    shou_tui_action();
}

void selectLayer::moveFunc(Vec2 last, Vec2 now) {
    const float moved = along(now) - along(last);
    fanLayer_->setRotation(fanLayer_->rotation() + moved * backdropRate_);
    tuLayer_->setRotation(tuLayer_->rotation() + moved * cardRate_);
    poseCards(along(now) - along(begin_));
}

// The front card hands over to the neighbour that the drag brings in: it shrinks and lowers its sign (and
// draws its legs in) as the other grows and raises its own. The neighbour on the other side rests.
void selectLayer::poseCards(float d) {
    tuLayerBase* front = card(2);
    tuLayerBase* coming = card(d <= 0 ? 3 : 1);
    restCard(card(d <= 0 ? 1 : 3), false);
    const float way = std::abs(d);
    if (front) {
        front->face()->setScale(f_ - way * faceRate_);
        front->hands()->setPosition({224, tuLayerBase::kHandsUp.y - way * handsRate_});
        if (legsOut_) front->legs()->setPosition({224, way * legsRate_});
    }
    if (coming) {
        coming->face()->setScale(f_ / 2 + way * faceRate_);
        coming->hands()->setPosition({224, layout_.handsDown + way * handsRate_});
    }
}

void selectLayer::restCard(tuLayerBase* card, bool front) {
    if (!card) return;
    card->face()->setScale(front ? f_ : f_ / 2);
    card->hands()->setPosition(front ? tuLayerBase::kHandsUp : Vec2{224, layout_.handsDown});
}

void selectLayer::endMoveFunc() {
    const float drag = along(end_) - along(begin_);
    const float length = layout_.dragsAlongY ? h_ : w_;
    if (std::abs(drag) < length / 8) return springBack(std::abs(drag));
    step(drag < 0, std::abs(drag));
}

void selectLayer::springBack(float drag) {
    const float seconds = drag * secondsRate_;
    for (tuLayerBase* neighbour : {card(1), card(3)}) {
        if (!neighbour) continue;
        neighbour->face()->run(scaleTo(seconds, f_ / 2));
        neighbour->hands()->run(moveTo(seconds, {224, layout_.handsDown}));
    }
    if (tuLayerBase* front = card(2)) {
        front->face()->run(scaleTo(seconds, f_));
        front->hands()->run(moveTo(seconds, tuLayerBase::kHandsUp));
        if (legsOut_) front->legs()->run(moveTo(seconds, tuLayerBase::kLegsOut));
    }
    if (drag > kSilentSpring) toPlayEffect(kSpringSound);
    tuLayer_->run(rotateTo(seconds, cardBegin_));
    fanLayer_->run(sequence(rotateTo(seconds, backdropBegin_), call([this] {
                                shou_tui_action();
                                toOpenTouch();
                                gotoGame();
                            })));
}

// Brings the right neighbour (or the left) to the front. A release outside the window can make the drag
// longer than the window: the step then takes no time.
void selectLayer::step(bool towardsRight, float drag) {
    const float seconds = std::max(0.0f, (w_ - drag) * secondsRate_);
    const float sign = towardsRight ? -1 : 1;
    run(tintTo(seconds + 0.3f, colourOf(towardsRight ? 2 : 0)));
    if (tuLayerBase* front = card(2)) {
        front->face()->run(scaleTo(seconds, f_ / 2));
        front->hands()->run(moveTo(seconds, {224, layout_.handsDown}));
        if (legsOut_) front->legs()->run(moveTo(seconds, tuLayerBase::kLegsIn));
    }
    if (tuLayerBase* coming = card(towardsRight ? 3 : 1)) {
        coming->face()->run(scaleTo(seconds, f_));
        coming->hands()->run(moveTo(seconds, tuLayerBase::kHandsUp));
    }
    tuLayer_->run(rotateTo(seconds, cardBegin_ + sign * kCardStep));
    fanLayer_->run(
        sequence(rotateTo(seconds, backdropBegin_ + sign * kBackdropStep), call([this, towardsRight] {
                     towardsRight ? zuoHuaHuiShou() : youHuaHuiShou();
                     shou_tui_action();
                     toOpenTouch();
                     gotoGame();
                 })));
}

// After a step to the right card: the leftmost backdrop and card leave the wheel for the spares, and the
// spares' last comes in on the right, beside the wheel's new rightmost.
void selectLayer::zuoHuaHuiShou() {
    if (!backdrops_.empty()) {
        const Ref<fanSpriteBase> leaving = backdrops_.front();
        spareBackdrops_.insert(spareBackdrops_.begin(), leaving);
        leaving->removeFromParent();
        backdrops_.erase(backdrops_.begin());
    }
    if (!spareBackdrops_.empty()) {
        const Ref<fanSpriteBase> coming = spareBackdrops_.back();
        spareBackdrops_.pop_back();
        coming->setRotation(backdrops_.empty() ? 0 : backdrops_.back()->rotation() + kBackdropStep);
        fanLayer_->add(coming);
        backdrops_.push_back(coming);
    }
    if (!cards_.empty()) {
        const Ref<tuLayerBase> leaving = cards_.front();
        spareCards_.insert(spareCards_.begin(), leaving);
        leaving->setVisible(false);
        cards_.erase(cards_.begin());
    }
    if (!spareCards_.empty()) {
        const Ref<tuLayerBase> coming = spareCards_.back();
        spareCards_.pop_back();
        coming->setRotation(cards_.empty() ? 0 : cards_.back()->rotation() + kCardStep);
        coming->setVisible(true);
        cards_.push_back(coming);
    }
    saveOrder();
    legsOut_ = false;
}

// The mirror, after a step to the left card.
void selectLayer::youHuaHuiShou() {
    if (!backdrops_.empty()) {
        const Ref<fanSpriteBase> leaving = backdrops_.back();
        spareBackdrops_.push_back(leaving);
        leaving->removeFromParent();
        backdrops_.pop_back();
    }
    if (!spareBackdrops_.empty()) {
        const Ref<fanSpriteBase> coming = spareBackdrops_.front();
        spareBackdrops_.erase(spareBackdrops_.begin());
        coming->setRotation(backdrops_.empty() ? 0 : backdrops_.front()->rotation() - kBackdropStep);
        fanLayer_->add(coming);
        backdrops_.insert(backdrops_.begin(), coming);
    }
    if (!cards_.empty()) {
        const Ref<tuLayerBase> leaving = cards_.back();
        spareCards_.push_back(leaving);
        leaving->setVisible(false);
        cards_.pop_back();
    }
    if (!spareCards_.empty()) {
        const Ref<tuLayerBase> coming = spareCards_.front();
        spareCards_.erase(spareCards_.begin());
        coming->setRotation(cards_.empty() ? 0 : cards_.front()->rotation() - kCardStep);
        coming->setVisible(true);
        cards_.insert(cards_.begin(), coming);
    }
    saveOrder();
    legsOut_ = false;
}

// The new front card's legs drop out a moment after the wheel has settled, unless a touch comes first.
void selectLayer::shou_tui_action() {
    startTimerOnce(kLegsTimer, 0.4f, [this](float seconds) { shou_tui_action(seconds); });
}

void selectLayer::shou_tui_action(float) {
    tuLayerBase* front = frontCard();
    if (legsOut_ || !front) return;
    touchAllowed_ = false;
    front->face()->run(sequence(rotateTo(0.05f, 10), rotateTo(0.05f, -10), rotateTo(0.05f, 5),
                                rotateTo(0.05f, -5), rotateTo(0.05f, 2.5f), rotateTo(0.05f, 0)));
    front->legs()->run(sequence(toPlayParkEffect(kShakeSound),
                                eased(ease::backOut, moveTo(0.3f, tuLayerBase::kLegsOut)), call([this] {
                                    enableTuiZaiWai();
                                    toOpenTouch();
                                })));
}

// ---- Taps ----

void selectLayer::gotoGame() {
    tuLayerBase* front = frontCard();
    if (!front || !legsOut_) return;
    const Rect face = myWorldBoundingBox(*front->face());
    if (!face.contains(begin_) || !face.contains(end_) || std::abs(along(begin_) - along(end_)) >= kTapSlack)
        return;
    if (front->isDownloaded()) return enterGame(*front);
    if (front->isDownloading()) return;
    const int network = tiShi::networkType();
    if (network == tiShi::kNoNetwork || network == tiShi::kMobileData) {
        touchAllowed_ = false;
        if (prompt_) prompt_->tiShiIn(network);
        return;
    }
    front->xiaZaiAction();
}

void selectLayer::enterGame(tuLayerBase& card) {
    touchAllowed_ = false;
    app().parkSelectShown = false;
    app().parkFirstEntry = false;
    // The phone's host finds a downloaded game's folder by itself.
    if (layout_.asksForSearchPath)
        JNItools::callJavaMathod_ParkGameActivity_sendMSG_addSearchPath(card.gameNumber());
    card.face()->run(sequence(toPlayParkEffect(kEnterSound), scaleTo(0.15f, f_ - 0.3f), scaleTo(0.07f, f_),
                              call([this, &card] {
                                  if (card.tiaoZhuan()) return;
                                  // No such game here: the wheel stays, and works.
                                  app().parkSelectShown = true;
                                  toOpenTouch();
                              })));
}

// ---- The host ----

void selectLayer::downFail(int id) {
    for (const auto* list : {&cards_, &spareCards_}) {
        const auto found =
            std::ranges::find(*list, id, [](const Ref<tuLayerBase>& card) { return card->gameNumber(); });
        if (found == list->end()) continue;
        (*found)->resetDownload();
        return;
    }
}

void selectLayer::fanHuiCallBack() {
    if (!touchAllowed_) return debugLog("选择不允许点返回");
    host().AVOSCloud_ViewPageEnd("乐园");
    touchAllowed_ = false;
    audio::playMusic(kBackSound, false);
    app().parkSelectShown = false;
    host().clickBackToAppController();
}

}  // namespace game
