#include "Game/game_sence/class3/unit2/VXCIIIUII_QelMonster.h"

#include "Game/publicClass/Snapshot.h"
#include "Game/publicClass/Stagecraft.h"

namespace game {

namespace {

using stagecraft::stretched;

const stagecraft::Files kFiles{"qel_monster/image/", "qel_monster/audio/"};

// A shelf tag's tens digit is its kind, its units digit its variant.
enum Kind { Head = 1, Eyebrows, Eyes, Nose, Mouth, Ears };

struct KindLook {
    const char* word;
    std::array<const char*, 4> shelfFrames;
    float shelfScale;
    std::array<const char*, 4> faceFrames;
    float startScale, grownScale;
    float pairOffset;  // 0 for a single part
    const char* repeatClip;
};
// By kind 1-6.
const KindLook kKinds[] = {
    {"head",
     {"h14_tou_0001.png", "h14_tou_0002.png", "h14_tou_0003.png", "h14_tou_0004.png"},
     0.34f,
     {"h14_tou_0001.png", "h14_tou_0002.png", "h14_tou_0003.png", "h14_tou_0004.png"},
     0.6f,
     2,
     0,
     ""},
    {"eyebrows",
     {"h14_xmei_0001.png", "h14_xmei_0002.png", "h14_xmei_0003.png", "h14_xmei_0004.png"},
     1.6f,
     {"h14_mei_0004.png", "h14_mei_0005.png", "h14_mei_0006.png", "h14_mei_0007.png"},
     1.6f,
     2,
     145,
     "l3u2_man_eyebrows2.mp3"},
    {"eyes",
     {"h14_xyanj_0001.png", "h14_xyanj_0002.png", "h14_xyanj_0003.png", "h14_xyanj_0004.png"},
     1.6f,
     {"h14_yanj_0001.png", "h14_yanj_0005.png", "h14_yanj_0008.png", "h14_yanj_0011.png"},
     1.6f,
     2,
     145,
     "l3u2_man_eyes3.mp3"},
    {"nose",
     {"h14_biz_0001.png", "h14_biz_0002.png", "h14_biz_0003.png", "h14_biz_0004.png"},
     2,
     {"h14_biz_0001.png", "h14_biz_0002.png", "h14_biz_0003.png", "h14_biz_0004.png"},
     1.6f,
     2.4f,
     0,
     "l3u2_man_nose2.mp3"},
    {"mouth",
     {"h14_zui_0001.png", "h14_zui_0004.png", "h14_zui_0007.png", "h14_zui_0011.png"},
     1.4f,
     {"h14_zui_0001.png", "h14_zui_0004.png", "h14_zui_0007.png", "h14_zui_0011.png"},
     1.6f,
     2,
     0,
     "h14_mouth1.mp3"},
    {"ears",
     {"h14_xerd_0001.png", "h14_xerd_0002.png", "h14_xerd_0003.png", "h14_xerd_0004.png"},
     2,
     {"h14_erd_0001.png", "h14_erd_0002.png", "h14_erd_0003.png", "h14_erd_0004.png"},
     1.6f,
     2,
     527.5f,
     "l3u2_man_ears2.mp3"},
};

const KindLook& look(int kind) {
    return kKinds[std::clamp(kind, 1, 6) - 1];
}

// What each kind's first landing shows and says.
struct Presentation {
    const char* frameFile;
    Vec2 frameAt;
    Vec2 pictureAt;
    const char* atOnce;      // "" for none
    const char* afterwards;  // 1.5 s later, "" for none
};
const Presentation kPresentations[] = {
    {"res/PublicImage/h24_kuang02.png", {448, 700}, {464, 700}, "h14_monster7.mp3", ""},
    {"res/PublicImage/h24_kuang03.png", {464, 700}, {464, 700}, "h14_monster3.mp3", ""},
    {"res/PublicImage/h24_kuang02.png", {448, 700}, {428, 700}, "h14_monster2.mp3", "l3u2_man_eyes1.mp3"},
    {"res/PublicImage/h24_kuang02.png", {448, 700}, {464, 700}, "h14_monster5.mp3", "l3u2_man_nose1.mp3"},
    {"res/PublicImage/h24_kuang02.png", {448, 700}, {434, 700}, "", ""},
    {"res/PublicImage/h24_kuang02.png", {448, 700}, {434, 700}, "h14_monster4.mp3", "l3u2_man_ears1.mp3"},
};

// The head clips by placed tag 115-118.
constexpr const char* kHeadClips[] = {"l3u2_man_head3.mp3", "l3u2_man_head4.mp3", "l3u2_man_head1.mp3",
                                      "l3u2_man_head2.mp3"};

constexpr float kStripWidth = 3987;
constexpr int kVeil = 997, kFlash = 998, kBurst = 1998, kLeaving = 999;

float column(int c) {
    return 664.5f * float(c);
}
// Where a shelf item sits along the strip, with the strip at rest.
float shelfHome(int tag) {
    return (tag % 10 == 0 || tag % 10 == 2 ? 240 : 512) + column(tag / 10 - 1);
}
float boardHome(int i) {
    return 3993 - 301.5f - column(i);
}

int kindOf(int tag) {
    return tag / 10 % 10;
}
bool between(int tag, int low, int high) {
    return tag >= low && tag <= high;
}
// A placed part: left or single 620-669, right 720-769.
bool isPlaced(int tag) {
    return between(tag, 620, 669) || between(tag, 720, 769);
}

// A pause of 1.00 to 1.99 s, drawn when the animation is made.
float randomPause() {
    rng::seedFromClock();
    return float(rng::draw() % 100 + 100) / 100;
}

Action frames(const std::string& format, const std::vector<int>& numbers, float seconds) {
    return engine::animate(framesNumbered(format, numbers), seconds);
}

Action nudges(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    return forever(sequence(moveBy(0.1f, a), moveBy(0.1f, b), moveBy(0.1f, c), moveBy(0.1f, d)));
}
Action springs(Vec2 out) {
    return forever(sequence(wait(0.2f), eased(ease::backOut, moveBy(0.1f, out)),
                            eased(ease::backOut, moveBy(0.1f, -out))));
}
Action twitch(float degrees) {
    return forever(sequence(wait(0.2f), rotateTo(0.05f, degrees), rotateTo(0.05f, 0)));
}

}  // namespace

bool VXCIIIUII_QelMonster::init() {
    if (!TempGameBaseLayer::init()) return false;
    assets_.sound(kFiles.clip("h14_bg.mp3"));
    kFiles.preload(assets_,
                   {"h14_zhayan.wav", "l3u2_man_mouth1.mp3", "h14_monster6.mp3", "h14_paizhao.mp3",
                    "h14_monster8.mp3", "h14_dianjiwuguan.wav", "h14_dragok.mp3", "h14_monster7.mp3",
                    "h14_monster3.mp3", "h14_monster2.mp3", "h14_monster5.mp3", "h14_monster4.mp3",
                    "h14_fangqiwuguan.mp3", "l3u2_man_woo.mp3", "h14_xiangji.wav", "h14_monster1.mp3"});
    firstTime_.fill(true);
    for (const char* sheet : {"MonsterImage.plist", "HeadImage.plist", "bg_List.plist"})
        assets_.sheet(kFiles.image(sheet));
    addShelf();
    audio::playMusic(kFiles.clip("h14_bg.mp3"), true);
    run(sequence(wait(1), call([this] { headBigSmall(); }), call([this] { shelf_->setTouchEnabled(true); })));
    run(sequence(wait(1), call([this] { touchOpen_ = true; })));
    setTouchEnabled(true);
    return true;
}

void VXCIIIUII_QelMonster::onEnter() {
    kFiles.play("h14_monster1.mp3");
    TempGameBaseLayer::onEnter();
}

void VXCIIIUII_QelMonster::onExit() {
    audio::stopMusic();
    audio::stopAllEffects();
    TempGameBaseLayer::onExit();
}

void VXCIIIUII_QelMonster::addShelf() {
    add(Sprite::fromFrame("h14_bj_0001.png"), {.at = windowSize().centre(), .scale = 8});
    addTivokLogo(*this, 5, 0, false);
    add(Sprite::fromFrame("h14_bj_0002.png"), {.at = oldGetFitPosition(1020, 760, Pin::Auto), .scale = 4});
    const Action slide = moveBy(1, {stretched({kStripWidth, 0}).x, 0});
    shelf_ = add(make<ScrollStrip>(Size{2048, 600}, Size{4096, 600}, PagingScrollView::Direction::Horizontal),
                 {.at = {0, 0}});
    shelf_->setContentOffset({0, 0});
    shelf_->stretch = windowSize().width / 2048;
    for (int i = 0; i < 6; ++i) {
        const Vec2 at = stretched({-301.5f - column(i), 238});
        backBoards_.push_back(add(Sprite::fromFrame("h14_db_0001.png"), {.at = at, .scale = 2}));
        frontCovers_.push_back(
            add(Sprite::fromFrame("h14_db_0002.png"), {.at = at, .z = 9, .scale = 2, .hidden = i == 5}));
        for (auto* board : {&backBoards_, &frontCovers_}) {
            board->back()->run(slide);
            shelf_->follow(board->back(), boardHome(i));
        }
    }
    for (int c = 0; c < 6; ++c)
        for (int v = 0; v < 4; ++v) {
            const int tag = 10 * (c + 1) + v;
            const auto item = add(Sprite::fromFrame(look(c + 1).shelfFrames[v]),
                                  {.at = stretched({shelfHome(tag) - kStripWidth, v < 2 ? 160.0f : 372.0f}),
                                   .tag = tag,
                                   .scale = look(c + 1).shelfScale});
            item->run(slide);
            shelf_->follow(item, shelfHome(tag));
            (c == 0 ? shelfHeads_ : shelfParts_).push_back(item);
        }
    camera_ = add(Sprite::fromFrame("h14_xianj_0001.png"), {.at = stretched({1881.5f, 1300}), .scale = 0});
    add(Sprite::fromFile(kFiles.image("h_bai.png")),
        {.at = stretched({1024, 768}), .z = 99, .tag = kVeil, .scale = 8, .opacity = 0});
    add(Sprite::fromFile(kFiles.image("h_bai.png")),
        {.at = stretched({1024, 768}), .z = 998, .tag = kFlash, .scale = 10, .opacity = 0});
}

void VXCIIIUII_QelMonster::headBigSmall() {
    for (const auto& head : shelfHeads_)
        head->run(forever(sequence(scaleTo(0.2f, 0.42f), scaleTo(0.1f, 0.36f))));
}

bool VXCIIIUII_QelMonster::hasSentencePicture() const {
    for (int tag = -10; tag >= -60; tag -= 10)
        if (child(tag)) return true;
    return false;
}

// ---- Picking up ----

bool VXCIIIUII_QelMonster::onTouchBegan(const Touch& touch) {
    if (!touchOpen_ || draggedTag_ != -1) return true;
    const Vec2 p = touch.position;
    const bool quiet = !hasSentencePicture();
    for (const auto& head : shelfHeads_)
        if (quiet && head->bounds().contains(p)) {
            pickHead(*head, p);
            return true;
        }
    if (headPlaced_)
        for (const auto& part : shelfParts_)
            if (quiet && part->bounds().contains(p)) {
                pickPart(*part, p);
                return true;
            }
    for (const auto& placed : faceParts_)
        if (placed->bounds().contains(p)) {
            draggedTag_ = placed->tag();
            dragged_ = placed;
        }
    if (draggedTag_ == -1 && camera_->bounds().contains(p) && partCount_ > 2 && camera_->scale() >= 2 &&
        quiet)
        takePhoto();
    return true;
}

void VXCIIIUII_QelMonster::pickHead(Sprite& shelfHead, Vec2 at) {
    kFiles.play("h14_dianjiwuguan.wav");
    const int tag = shelfHead.tag() + 100;
    dragged_ = add(Sprite::fromFrame(look(Head).faceFrames[tag % 10]),
                   {.at = at, .z = 10, .tag = tag, .scale = look(Head).startScale});
    dragged_->run(scaleTo(0.2f, look(Head).grownScale));
    draggedTag_ = tag;
    pickUpPoint_ = at;
    for (const auto& head : shelfHeads_) {
        head->stopActions();
        head->setScale(0.36f);
    }
}

void VXCIIIUII_QelMonster::pickPart(Sprite& shelfPart, Vec2 at) {
    kFiles.play("h14_dianjiwuguan.wav");
    const int tag = shelfPart.tag();
    const KindLook& kind = look(kindOf(tag));
    const auto copy = [&](int copyTag, float x, bool flipped) {
        const auto made = add(Sprite::fromFrame(kind.faceFrames[tag % 10]),
                              {.at = {x, at.y}, .z = 11, .tag = copyTag, .scale = kind.startScale});
        made->setFlippedX(flipped);
        made->run(scaleTo(0.2f, kind.grownScale));
        return made;
    };
    dragged_ = copy(tag + 100, at.x - kind.pairOffset, false);
    draggedTag_ = tag + 100;
    if (kind.pairOffset > 0) {
        partner_ = copy(tag + 200, at.x + kind.pairOffset, true);
        partnerTag_ = tag + 200;
    }
    pickUpPoint_ = at;
}

// ---- Dragging ----

Sprite* VXCIIIUII_QelMonster::otherHalf(const Sprite& part) const {
    const int other = part.tag() < 700 ? part.tag() + 100 : part.tag() - 100;
    for (const auto& each : faceParts_)
        if (each->tag() == other) return each.get();
    return nullptr;
}

void VXCIIIUII_QelMonster::onTouchMoved(const Touch& touch) {
    if (draggedTag_ == -1 || !dragged_) return;
    const Vec2 p = touch.position;
    const int t = draggedTag_;
    if (between(t, 110, 119) || between(t, 140, 159) || between(t, 640, 659)) return dragged_->setPosition(p);
    if (between(t, 120, 169)) {
        const float offset = look(kindOf(t)).pairOffset;
        dragged_->setPosition({p.x - offset, p.y});
        if (partner_) partner_->setPosition({p.x + offset, p.y});
        return;
    }
    Sprite* other = otherHalf(*dragged_);
    const bool left = t < 700;
    if (between(t % 100, 20, 39)) {
        dragged_->setPosition({left ? p.x - 145 : p.x + 145, p.y});
        if (other) other->setPosition({left ? p.x + 145 : p.x - 145, p.y});
    } else if (between(t % 100, 60, 69)) {
        dragged_->setPosition(p);
        if (other) other->setPosition({left ? p.x + 1055 : p.x - 1055, p.y});
    }
}

// ---- Dropping ----

void VXCIIIUII_QelMonster::drop(Vec2 p) {
    const int t = draggedTag_;
    const Ref<Sprite> copy = std::exchange(dragged_, nullptr), partner = std::exchange(partner_, nullptr);
    Sprite* head = headTag_ ? child<Sprite>(headTag_) : nullptr;
    const auto onHead = [&](Vec2 point) { return head && head->bounds().contains(point); };
    if (!copy) {
    } else if (between(t, 110, 119)) {
        const Vec2 spot = stretched({1037, 1070});
        const Size half{copy->width() / 2, copy->height() / 2};
        if (Rect{p - Vec2{half.width / 2, half.height / 2}, half}.contains(spot))
            landHead(copy);
        else
            takeBack(*copy);
    } else if (between(t, 120, 169)) {
        if (onHead(p)) {
            landPart(copy, partner);
        } else {
            takeBack(*copy);
            if (partner) takeBack(*partner);
        }
    } else if (between(t % 100, 60, 69)) {
        Sprite* other = otherHalf(*copy);
        Sprite* leftEar = t < 700 ? copy.get() : other;
        Sprite* rightEar = t < 700 ? other : copy.get();
        const bool stays = leftEar && rightEar && onHead({leftEar->x() + 227.5f, p.y}) &&
                           onHead({rightEar->x() - 227.5f, p.y});
        if (!stays) takeOff(copy);
    } else if (isPlaced(t)) {
        if (!onHead(p) || !isHaveAlpha(p, *head)) takeOff(copy);
    }
    if (touchOpen_) shelf_->reSetLeftThing();
    draggedTag_ = partnerTag_ = -1;
}

void VXCIIIUII_QelMonster::takeBack(Sprite& copy) {
    copy.setTag(kLeaving);
    copy.run(sequence(spawn(moveTo(0.2f, pickUpPoint_), scaleTo(0.2f, 0)), removeSelf()));
}

void VXCIIIUII_QelMonster::landHead(Ref<Sprite> copy) {
    const bool first = !headPlaced_;
    if (faceHead_) {
        faceHead_->setTag(kLeaving);
        faceHead_->run(sequence(scaleTo(0.2f, 0), removeSelf()));
        faceHead_ = nullptr;
    }
    headPlaced_ = true;
    for (const auto& cover : frontCovers_) cover->setVisible(false);
    copy->setTag(copy->tag() + 5);
    headTag_ = copy->tag();
    faceHead_ = copy;
    kFiles.play("h14_dragok.mp3");
    copy->run(moveTo(0.2f, stretched({1037, 1070})));
    const std::string clip = kHeadClips[std::clamp(headTag_ - 115, 0, 3)];
    if (first) {
        run(sequence(wait(1.5f), kFiles.playing(clip)));
        firstTime_[Head] = false;
        present(Head);
    } else {
        kFiles.play(clip);
    }
}

void VXCIIIUII_QelMonster::landPart(Ref<Sprite> copy, Ref<Sprite> partner) {
    const int kind = kindOf(copy->tag());
    // Whatever of the kind sits on the head goes.
    std::erase_if(faceParts_, [&](const Ref<Sprite>& each) {
        debugLog("faceSpt ->getag == {}", each->tag());
        if (kindOf(each->tag()) != kind) return false;
        each->setTag(kLeaving);
        each->run(sequence(scaleTo(0.2f, 0), removeSelf()));
        return true;
    });
    for (const Ref<Sprite>& half : {copy, partner})
        if (half) {
            half->setTag(half->tag() + 500);
            faceParts_.push_back(half);
            half->run(
                sequence(wait(0.2f), call([this](Node& node) { animate(static_cast<Sprite&>(node)); })));
        }
    frontCovers_[size_t(6 - kind)]->setVisible(false);
    kFiles.play("h14_dragok.mp3");
    if (firstTime_[size_t(kind)]) {
        firstTime_[size_t(kind)] = false;
        present(kind);
    } else {
        kFiles.play(look(kind).repeatClip);
        // A kind put back after a take-off may be the last one missing.
        photoComeOut();
    }
}

void VXCIIIUII_QelMonster::takeOff(Ref<Sprite> part) {
    kFiles.play("h14_fangqiwuguan.mp3");
    kFiles.play("l3u2_man_woo.mp3");
    const Ref<Sprite> other = otherHalf(*part);
    std::erase(faceParts_, part);
    if (other) std::erase(faceParts_, other);
    part->setTag(kLeaving);
    part->run(sequence(scaleTo(0.2f, 0), call([this] { photoComeOut(); }), removeSelf()));
    if (other) {
        other->setTag(kLeaving);
        other->run(sequence(scaleTo(0.2f, 0), removeSelf()));
    }
}

// ---- Naming a kind ----

void VXCIIIUII_QelMonster::present(int kind) {
    const Presentation& shown = kPresentations[kind - 1];
    camera_->run(scaleTo(0.2f, 0));
    const std::string picture = fmt::format("unit2_{}_juzi.png", look(kind).word);
    const auto say = call([this, kind] { sayWord(kind); });
    if (kind == Mouth) {
        add(Sprite::fromFile(shown.frameFile), {.at = stretched(shown.frameAt), .z = 10001, .hidden = true})
            ->run(sequence(wait(1), show(), wait(2.5f), hide(), call([this] { photoComeOut(); }),
                           removeSelf()));
        add(Sprite::fromFrame(picture),
            {.at = stretched(shown.pictureAt), .z = 10001, .tag = -10 * kind, .scale = 2, .hidden = true})
            ->run(sequence(wait(1), kFiles.playing("h14_monster6.mp3"), show(), wait(2.5f), hide(),
                           wait(0.5f), say, wait(1.5f), removeSelf()));
        run(sequence(wait(2.5f), kFiles.playing("l3u2_man_mouth1.mp3")));
        return;
    }
    add(Sprite::fromFile(shown.frameFile), {.at = stretched(shown.frameAt), .z = 10001})
        ->run(sequence(wait(2.5f), hide(), call([this] { photoComeOut(); }), removeSelf()));
    add(Sprite::fromFrame(picture),
        {.at = stretched(shown.pictureAt), .z = 10001, .tag = -10 * kind, .scale = 2})
        ->run(sequence(wait(2.5f), hide(), say, wait(1.5f), removeSelf()));
    if (*shown.atOnce) kFiles.play(shown.atOnce);
    if (*shown.afterwards) run(sequence(wait(1.5f), kFiles.playing(shown.afterwards)));
}

void VXCIIIUII_QelMonster::sayWord(int kind) {
    if (kind == Head) {
        if (faceHead_) showWord("head", faceHead_->position() + Vec2{0, 200}, 1, true);
        return;
    }
    const Sprite* last = nullptr;
    for (const auto& each : faceParts_)
        if (kindOf(each->tag()) == kind && each->tag() < 700) last = each.get();
    if (!last) return;
    Vec2 at = last->position();
    if (kind == Eyebrows || kind == Eyes) at.x += 145;
    at.y += at.y <= 1234 ? 200 : -200;
    showWord(look(kind).word, at, 1, true);
}

// ---- Placed parts come alive ----

void VXCIIIUII_QelMonster::animate(Sprite& placed) {
    const int tag = placed.tag();
    if (!isPlaced(tag)) return;
    placed.stopActions();
    const bool right = tag >= 700;
    const int variant = tag % 10;
    const float s = windowSize().height / 1536, w = windowSize().width / 2048;
    const float sign = right ? -1 : 1;
    switch (kindOf(tag)) {
        case Eyebrows:
            placed.setRotation(0);
            debugLog("eybrowSpt->getTag():{}", tag);
            if (variant == 0) {
                const Vec2 d{0, -50 * s * sign};
                placed.run(nudges(d, -d, -d, d));
            } else if (variant == 1) {
                rng::seedFromClock();
                const float first = float(rng::draw() % 4) / 10;
                placed.run(sequence(wait(first), forever(frames("h14_mei_{:04}.png", {1, 2, 3, 1}, 0.2f))));
            } else if (variant == 2) {
                placed.run(springs({50 * w * sign, -25 * s}));
            } else {
                placed.run(twitch(-10 * sign));
            }
            break;
        case Eyes: {
            static const std::vector<int> kBlinks[] = {
                {1, 2, 3, 4, 4}, {5, 6, 7, 5}, {8, 9, 10, 10, 9, 8}, {11, 12, 13, 11, 11}};
            rng::seedFromClock();
            const float rest = rng::draw() % 2 == 0 ? randomPause() : 1.5f;
            placed.run(forever(sequence(frames("h14_yanj_{:04}.png", kBlinks[variant], 0.1f), wait(rest))));
            break;
        }
        case Mouth: {
            const float rest = randomPause();
            if (variant == 0)
                placed.run(forever(sequence(frames("h14_zui_{:04}.png", {1, 2, 1, 1}, 0.2f), wait(rest))));
            else if (variant == 1)
                placed.run(forever(sequence(frames("h14_zui_{:04}.png", {4, 5, 6, 6}, 0.1f), wait(rest),
                                            frames("h14_zui_{:04}.png", {6, 5, 4, 4}, 0.1f))));
            else if (variant == 2)
                // The tenth picture is spelt with one more zero.
                placed.run(forever(sequence(
                    engine::animate(framesNamed({"h14_zui_0007.png", "h14_zui_0008.png", "h14_zui_0009.png",
                                                 "h14_zui_00010.png", "h14_zui_00010.png", "h14_zui_0009.png",
                                                 "h14_zui_0008.png", "h14_zui_0007.png"}),
                                    0.1f),
                    wait(rest))));
            else
                placed.run(forever(sequence(
                    frames("h14_zui_{:04}.png", {11, 12, 13, 14, 14, 13, 12, 11}, 0.1f), wait(rest))));
            break;
        }
        case Ears:
            placed.setRotation(0);
            if (variant == 0) {
                const Vec2 d{0, -50 * sign};
                placed.run(nudges(d, -d, -d, d));
            } else if (variant == 1) {
                placed.run(springs({50 * sign, -25}));
            } else if (variant == 2) {
                placed.run(twitch(-20 * sign));
            } else {
                placed.run(springs({100 * sign, 0}));
            }
            break;
        default:
            break;
    }
}

// ---- The photo ----

void VXCIIIUII_QelMonster::photoComeOut() {
    int count = 0;
    for (const auto& each : faceParts_)
        if (between(each->tag(), 620, 669)) {
            debugLog("photo faceSpt ->getag == {}", each->tag());
            ++count;
        }
    debugLog("wgNum ======= {}", count);
    partCount_ = count;
    if (!headPlaced_ || count <= 4 || !touchOpen_ || camera_->scale() >= 1) return;
    kFiles.play("h14_xiangji.wav");
    camera_->stopActions();
    camera_->run(sequence(eased(ease::backOut, scaleTo(0.2f, 1)),
                          forever(sequence(scaleTo(0.2f, 2.4f), scaleTo(0.1f, 2)))));
}

void VXCIIIUII_QelMonster::takePhoto() {
    touchOpen_ = false;
    camera_->stopActions();
    camera_->setScale(2);
    camera_->run(sequence(frames("h14_xianj_{:04}.png", {1, 2, 3}, 0.1f), scaleTo(0.1f, 0)));
    const Vec2 down{0, -stretched({0, 600}).y};
    for (const auto* list : {&shelfParts_, &shelfHeads_, &backBoards_, &frontCovers_})
        for (const auto& each : *list) each->run(moveBy(0.2f, down));
    if (Node* flash = child(kFlash)) flash->run(sequence(wait(0.4f), fadeTo(0.1f, 255), fadeTo(0.1f, 0)));
    kFiles.play(rng::draw() % 2 == 0 ? "h14_monster8.mp3" : "l3u2_man_cheese.mp3");
    run(sequence(wait(0.6f), call([this] { snapshotScreen(); })));
}

void VXCIIIUII_QelMonster::snapshotScreen() {
    run(sequence(wait(0), call([this] { snapshotScreen2(); })));
    kFiles.play("h14_paizhao.mp3");
    if (Node* veil = child(kVeil)) veil->setOpacity(160);
    run(sequence(wait(0.5f), call([this] { addPhotoParticle(); })));
}

void VXCIIIUII_QelMonster::snapshotScreen2() {
    const auto lens = Sprite::fromFile(kFiles.image("quanjiafu_jingtou2.png"));
    lens->setPosition(windowSize().at(0.5f, 0.6f));
    const auto photo = Qel_cutOffScreen::giveMeASceneAndARect(*this, *lens, kFiles.image("TIVOK2.png"),
                                                              kFiles.image("zhezhao.png"));
    if (photo) add(photo, {.at = windowSize().centre(), .z = 1000, .scale = 2});
}

void VXCIIIUII_QelMonster::addPhotoParticle() {
    removeChild(kBurst);
    add(Particles::once(kFiles.image("h14_zhaoxiang_list.plist")),
        {.at = stretched({1024, 768}), .z = 3000, .tag = kBurst});
    run(sequence(wait(6), call([this] { gameEnd(); })));
}

void VXCIIIUII_QelMonster::gameEnd() {
    animationCache().removeAll();
    // The reward comes after this, and starts its own.
    scheduler().stopAllActions();
    frameCache().removeUnused();
    textureCache().removeUnused();
    gameCompleted();
}

bool VXCIIIUII_QelMonster::isHaveAlpha(Vec2 point, Sprite& sprite) {
    const Colour pixel = pixelOf(sprite, {std::trunc(point.x), std::trunc(point.y)});
    debugLog("data[0] = {},data[1] = {},data[2] = {},data[3] = {}", pixel.red, pixel.green, pixel.blue,
             pixel.alpha);
    const bool have = pixel.red || pixel.green || pixel.blue || pixel.alpha;
    debugLog("{}", have ? "have" : "no have");
    return have;
}

}  // namespace game
