/*
 * Builds a wheel card as a tree of sprites and takes its game from missing to downloaded. init
 * first works out the face's scale and distance, which the tree depends on, then asks the host
 * whether the game is present. A download passes from xiaZaiAction through xiaZaiActionEnd to a
 * polling timer on updateJinDu, and counts as finished only once the veil has folded away;
 * resetDownload returns the badge and ring for another try. The labels are shared through the park
 * visit's cache, so a new card may receive ones that an earlier card made.
 */
#include "Game/park/wheel/tuLayerBase.h"

#include "Game/park/wheel/ParkWheelFiles.h"
#include "app/Catalogue.h"
#include "bridge/VXInterface.h"

namespace game {
namespace {

using namespace wheel;

constexpr const char* kFont = "FZCuYuan-M03S";
constexpr float kFontSize = 100;
constexpr int kDownloaded = 101;
constexpr float kPollSeconds = 0.05f;
const std::string kPolling = "download progress";

}  // namespace

const std::vector<tuLayerBase::Data>& tuLayerBase::rows() {
    // Each card keeps a reference to its row, not a copy, so the rows must stay put for as long as
    // cards live; a constant static does that. The number is the key for the host, the catalogue
    // and the label cache, and is not the position: the fifth row has number 6.
    static const std::vector<Data> all = {
        {'a', 1, "a_tu.png", "外星打怪物", "根据指令，打中相应的外星怪物",
         "训练重点：反应力、手眼协调、快速记忆"},
        {'b', 2, "b_tu.png", "海底抓宝箱", "听指令，帮小狮子找到正确的宝箱", "训练重点：反应力、快速记忆"},
        {'c', 3, "c_tu.png", "公交车排序", "观察物品出现的规律，选出正确答案", "训练重点：规律排序"},
        {'d', 4, "d_tu.png", "建造金字塔", "听指令，选择正确的金字塔砖块", "训练重点：反应力、快速记忆"},
        {'f', 6, "f_tu.png", "开心游乐场", "根据指令，选择正确的盒子给小猴", "训练重点：反应力、快速记忆"},
    };
    return all;
}

Ref<tuLayerBase> tuLayerBase::createFunSprite(char letter, bool phone) {
    const auto row = std::ranges::find(rows(), letter, &Data::letter);
    if (row == rows().end()) return nullptr;
    if (phone) debugLog("tu_{}_phone::createFunSprite", letter);
    return make<tuLayerBase>(*row, phone);
}

// The face is as large as the window's short side leaves room for above the wheel, at most its own size on
// tablets and 1.3 times it on phones.
void tuLayerBase::toCentralLen() {
    // On a tablet window 768 points high the room is 768 - 245 = 523, which gives a scale of 523 /
    // 562.2, about 0.93. The face's distance from the centre shrinks with it, from about 2181 at
    // full scale to about 2160.
    const Size window = windowSize();
    if (phone_) {
        const float room = window.width - 376.5f - 34 - 70;
        baseScale_ = room >= 750.96f ? 1.3f : 1.3f * room / 750.96f;
    } else {
        const float room = window.height - 141 - 34 - 70;
        baseScale_ = room >= 562.2f ? 1 : room / 562.2f;
    }
    faceDistance_ = 1874.51f + baseScale_ * 130.4f + baseScale_ * 176;
}

bool tuLayerBase::init() {
    // The card is practically a point, so its rotation pivots on the wheel's centre while the face
    // hangs faceDistance_ above it. A turn of 13 degrees therefore carries the face along a circle
    // of that radius.
    setSize({0.00001f, 0.00001f});
    setAnchor({0.5f, 0.5f});
    toCentralLen();
    if (phone_) debugLog("tuLayerBase_phone::initFun {}", data_.number);

    face_ = add(Sprite::fromFile(kFiles.picture(kFace)),
                {.at = {width() / 2, faceDistance_ + height() / 2}, .scale = baseScale_});
    const Size face = face_->size();
    const Vec2 centre = face_->middle();
    hands_ = face_->add(
        Sprite::fromFile(kFiles.picture(kHands)),
        {.at = {face.width / 2, (phone_ ? 0.71f : 0.77f) * face.height}, .z = -2, .anchor = {0.5f, 0.4f}});
    legs_ = face_->add(Sprite::fromFile(kFiles.picture(kLegs)),
                       {.at = {face.width / 2, 0.42f * face.height}, .z = -2, .anchor = {0.5f, 0.8f}});
    picture_ =
        face_->add(Sprite::fromFile(kFiles.picture(data_.picture)), {.at = centre, .z = -1, .scale = 0.95f});
    mask_ = face_->add(Sprite::fromFile(kVeil), {.at = centre, .z = -1});

    ringBase_ = mask_->add(Sprite::fromFile(kRingBase), {.at = {372.6f, 55}, .z = 1, .scale = 0.7f});
    // The holder exists so that showing and hiding the ring can scale it between 0 and 1 without
    // touching the ring's own horizontal scale of -1, which mirrors the direction of its sweep.
    ringHolder_ = ringBase_->add(Sprite::fromFile(kRingHolder), {.at = {50, 50}, .scale = 0});
    icon_ = ringBase_->add(Sprite::fromFile(kDownloadIcon), {.at = {50, 56}, .scale = 0.8f, .hidden = true});
    ring_ =
        ringHolder_->add(make<Progress>(Sprite::fromFile(kRing), Progress::Shape::Radial), {.at = {50, 50}});
    ring_->setPercent(100);
    ring_->setScaleX(-1);

    addLabels();

    downloading_ = false;
    // The host is asked for every card; the second game ships with the course and counts as present.
    downloaded_ = host().checkParkRes(data_.number) || data_.number == 2;
    if (downloaded_) {
        mask_->setVisible(false);
    } else {
        icon_->setVisible(true);
    }

    // Opacity reaches a grandchild only if each node between passes it on, so the whole chain from
    // the card down to the ring's holder is listed. A new container in this tree needs the same,
    // or its children will not fade with the card.
    for (Node* each : std::initializer_list<Node*>{ringHolder_, ringBase_, mask_, hands_, legs_, face_, this})
        each->setCascadesOpacity(true);
    setOpacity(255);
    if (phone_) debugLog("tuLayerBase_phone::initFun done");
    return true;
}

// The labels are drawn once a park visit and kept by the visit; a later card of the same game takes
// them over, already fitted.
void tuLayerBase::addLabels() {
    auto& cache = ParkVisit::current().parkNodeCache;
    const std::string keys[] = {fmt::format("{}_1", data_.number), fmt::format("{}_2", data_.number),
                                fmt::format("{}_3", data_.number)};
    const auto cached = [&](const std::string& key) {
        const auto found = cache.find(key);
        return found == cache.end() ? nullptr : Ref<Label>(found->second->as<Label>());
    };
    // The three labels are stored together, so the first key answers for all of them. Game 6 uses
    // the keys 6_1, 6_2 and 6_3.
    if (cache.contains(keys[0])) {
        debugLog("!不存在 不存在 不存在");
        title_ = cached(keys[0]);
        description_ = cached(keys[1]);
        focus_ = cached(keys[2]);
    } else {
        debugLog("不存在 不存在 不存在");
        title_ = Label::create(data_.title, kFont, kFontSize, {255, 243, 0});
        description_ = Label::create(data_.description, kFont, kFontSize, {128, 67, 56});
        focus_ = Label::create(data_.focus, kFont, kFontSize, {128, 67, 56});
        cache[keys[0]] = title_;
        cache[keys[1]] = description_;
        cache[keys[2]] = focus_;
    }
    const Size hands = hands_->size(), legs = legs_->size();
    if (title_) {
        title_->setPosition({hands.width / 2, (phone_ ? 0.86f : 0.73f) * hands.height});
        hands_->add(title_);
        ttfScale(*title_, 366, 35);
    }
    for (auto [label, height] : {std::pair{description_.get(), 0.6f}, {focus_.get(), 0.45f}}) {
        if (!label) continue;
        label->setPosition({legs.width / 2, height * legs.height});
        legs_->add(Ref<Label>(label));
        ttfScale(*label, 304, 30);
    }
}

void tuLayerBase::ttfScale(Label& label, float maxWidth, float maxHeight) {
    // The tighter side decides: a label of 732 by 140 in a box of 366 by 35 would need 0.5 for its
    // width but 0.25 for its height, and gets 0.25. A division happens only when a side exceeds
    // its limit, so an empty label keeps scale 1.
    float scale = label.width() <= maxWidth ? 1 : maxWidth / label.width();
    if (label.height() > maxHeight && maxHeight / label.height() < scale) scale = maxHeight / label.height();
    label.setScale(scale);
}

void tuLayerBase::xiaZaiAction() {
    // Set before the lead-in, not when the host is asked, so that the check in tiShi::queDing
    // already refuses this card during those 0.8 seconds.
    downloading_ = true;
    icon_->run(scaleTo(0.15f, 0));
    ringHolder_->run(
        sequence(wait(0.15f), scaleTo(0.15f, 1), wait(0.5f), call([this] { xiaZaiActionEnd(); })));
}

void tuLayerBase::xiaZaiActionEnd() {
    host().downloadParkRes(data_.number);
    startTimer(kPolling, kPollSeconds, [this](float seconds) { updateJinDu(seconds); });
}

// Only 101 ends a download; 100 is still on its way.
void tuLayerBase::updateJinDu(float) {
    const int percent = host().getParkDownloadPercent(data_.number);
    // The ring shows what is left: 40 percent done leaves 60 of it, and 100 leaves none.
    ring_->setPercent(float(100 - percent));
    if (percent != kDownloaded) return;
    // Polling stops before the veil folds; otherwise the next tick, 0.05 seconds later, would
    // start the same fold again. isDownloaded() turns true only when the 0.3 second fold ends.
    stopTimer(kPolling);
    mask_->run(sequence(scaleTo(0.3f, 1, 0), call([this] { setIsDownTrue(); })));
}

// The ring's lead-in stops too: it would otherwise ask the host once more.
void tuLayerBase::resetDownload() {
    stopTimer(kPolling);
    ringHolder_->stopActions();
    ringHolder_->setScale(0);
    ring_->setPercent(100);
    // The badge may still be shrinking from xiaZaiAction, and that action would work against the
    // one that brings it back.
    icon_->stopActions();
    icon_->run(scaleTo(0.15f, 1));
    downloading_ = false;
}

bool tuLayerBase::tiaoZhuan() {
    const auto& games = catalogue().parkGames;
    const auto game = games.find(data_.number);
    // The catalogue holds a function that makes the scene. An unknown number and a function that
    // returns null are treated alike, and the running scene is replaced only after both checks, so
    // on failure the wheel stays.
    const Ref<Scene> scene = game == games.end() ? nullptr : game->second();
    if (!scene) {
        debugLog("the park has no game {}", data_.number);
        return false;
    }
    director().runScene(scene);
    return true;
}

}  // namespace game
