/*
 * Builds the shelf of monster parts and turns touches into a face: addShelf lays out boards and
 * items, onTouchBegan copies a shelf item or grabs a placed part, onTouchMoved carries it, and
 * drop lands it, sends it back or takes it off. The tag chooses the branch at each stage, so the
 * number ranges in these methods must change together. dragged_, partner_ and draggedTag_ hold
 * what is in hand between touches, with -1 for nothing. faceParts_ holds the parts on the head,
 * and a piece on its way out is retagged kLeaving so that lookups by tag pass it by.
 */
#include "Game/game_sence/class3/unit2/VXCIIIUII_QelMonster.h"

#include "Game/game_sence/class3/unit2/MonsterTags.h"

namespace game {

using namespace qelMonster;

namespace {

constexpr float kStripWidth = 3987;

float column(int c) {
    return 664.5f * float(c);
}
// Where a shelf item sits along the strip, with the strip at rest.
float shelfHome(int tag) {
    return (tag % 10 == 0 || tag % 10 == 2 ? 240 : 512) + column(tag / 10 - 1);
}
// Boards count from the right: board 0 rests at 3691.5 and board 5, 3322.5 further left, at 369.
float boardHome(int i) {
    return 3993 - 301.5f - column(i);
}
// The board under a shelf item's column: the heads' column, the first, lies on the last board.
float drawerHome(int tag) {
    // Eyebrow 23 belongs to board 6 - 2 = 4, at 1033.5. shelfHome gives 512 + 664.5 = 1176.5, so
    // the item sits 143 to the right of its board.
    return boardHome(6 - tag / 10);
}

}  // namespace

// Sounds and sheets are loaded before the shelf is built from their frames. The one-second waits
// match the slide in addShelf, so the strip cannot be scrolled nor an item picked while it is
// still moving in.
bool VXCIIIUII_QelMonster::init() {
    if (!TempGameBaseLayer::init()) return false;
    assets_.sound(kFiles.clip(kMusic));
    for (const char* clip : kPreloaded) assets_.sound(kFiles.clip(clip));
    firstTime_.fill(true);
    for (const char* sheet : kSheets) kFiles.sheet(assets_, sheet);
    // The snapshot's pictures are read ahead, so that the photo does not wait for them; so are the frames
    // that name a kind and the burst that follows the photo.
    kFiles.readAhead(assets_, {kLens, kPhotoFrame, kPhotoMask});
    for (const Presentation& shown : kPresentations) assets_.picture(shown.frameFile);
    kFiles.particles(assets_, {kBurst});
    addShelf();
    audio::playMusic(kFiles.clip(kMusic), true);
    run(sequence(wait(1), call([this] { headBigSmall(); }), call([this] { shelf_->setTouchEnabled(true); })));
    run(sequence(wait(1), call([this] { touchOpen_ = true; })));
    setTouchEnabled(true);
    return true;
}

void VXCIIIUII_QelMonster::onEnter() {
    kFiles.play(kHello);
    TempGameBaseLayer::onEnter();
}

void VXCIIIUII_QelMonster::onExit() {
    audio::stopMusic();
    audio::stopAllEffects();
    TempGameBaseLayer::onExit();
}

void VXCIIIUII_QelMonster::addShelf() {
    add(Sprite::fromFrame(kSky), {.at = windowSize().centre(), .scale = 8});
    addTivokLogo(*this, 5, 0, false);
    add(Sprite::fromFrame(kRoom), {.at = fit(1020, 760), .scale = 4});
    const Action slide = moveBy(1, {stretched({kStripWidth, 0}).x, 0});
    shelf_ = add(make<ScrollStrip>(Size{2048, 600}, Size{4096, 600}, PagingScrollView::Direction::Horizontal),
                 {.at = {0, 0}});
    shelf_->setContentOffset({0, 0});
    shelf_->stretch = windowSize().width / 2048;
    for (int i = 0; i < 6; ++i) {
        const Vec2 at = stretched({-301.5f - column(i), 238});
        backBoards_.push_back(add(Sprite::fromFrame(kBackBoard), {.at = at, .scale = 2}));
        // Covers lie at z 9, under a picked copy at 10 or 11. Cover 5, over the heads, starts
        // hidden, since a head must be placed before any part can be picked.
        frontCovers_.push_back(
            add(Sprite::fromFrame(kFrontCover), {.at = at, .z = 9, .scale = 2, .hidden = i == 5}));
        for (auto* board : {&backBoards_, &frontCovers_}) {
            board->back()->run(slide);
            shelf_->follow(board->back(), boardHome(i));
        }
    }
    for (int c = 0; c < 6; ++c)
        for (int v = 0; v < 4; ++v) {
            const int tag = 10 * (c + 1) + v;
            // The columns spread with the window, but an item keeps its place in its drawer, which does not.
            const float inDrawer = shelfHome(tag) - drawerHome(tag);
            const Vec2 start = stretched({drawerHome(tag) - kStripWidth, v < 2 ? 160.0f : 372.0f});
            const auto item =
                add(Sprite::fromFrame(look(c + 1).shelfFrames[v]),
                    {.at = start + Vec2{inDrawer, 0}, .tag = tag, .scale = look(c + 1).shelfScale});
            item->run(slide);
            shelf_->follow(item, drawerHome(tag), inDrawer);
            (c == 0 ? shelfHeads_ : shelfParts_).push_back(item);
        }
    camera_ = add(Sprite::fromFrame(kCamera), {.at = stretched({1881.5f, 1300}), .scale = 0});
    add(Sprite::fromFile(kFiles.picture(kWhite)),
        {.at = stretched({1024, 768}), .z = 99, .tag = kVeil, .scale = 8, .opacity = 0});
    add(Sprite::fromFile(kFiles.picture(kWhite)),
        {.at = stretched({1024, 768}), .z = 998, .tag = kFlash, .scale = 10, .opacity = 0});
}

void VXCIIIUII_QelMonster::headBigSmall() {
    for (const auto& head : shelfHeads_)
        head->run(forever(sequence(scaleTo(0.2f, 0.42f), scaleTo(0.1f, 0.36f))));
}

// Looks for a child with any of the six tags -10 to -60. While one is there, onTouchBegan lets
// nothing be picked from the shelf nor the camera be tapped, but placed parts can still be moved.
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
    // With no early exit the last match wins: of overlapping parts, the one landed latest is
    // grabbed.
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
    kFiles.play(kPick);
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

// A kind with a pair offset gets two copies, one either side of the finger: eyebrow 23 touched at
// x 1000 gives 123 at 855 and a mirrored 223 at 1145. A single part gives one copy and leaves
// partner_ null.
void VXCIIIUII_QelMonster::pickPart(Sprite& shelfPart, Vec2 at) {
    kFiles.play(kPick);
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
    // 623 looks for 723 and the other way round; a nose, 641, looks for 741, which no part bears,
    // and gets null.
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
    // What gets this far is a placed pair, so the tag's last two digits give the kind for either
    // half. The finger is kept between brows or eyes: left half 623 stays 145 to its left, 723
    // goes 145 to its right.
    if (between(t % 100, 20, 39)) {
        dragged_->setPosition({left ? p.x - 145 : p.x + 145, p.y});
        if (other) other->setPosition({left ? p.x + 145 : p.x - 145, p.y});
    } else if (between(t % 100, 60, 69)) {
        // A placed ear is held by itself, with the other at twice the 527.5 offset, 1055 away.
        dragged_->setPosition(p);
        if (other) other->setPosition({left ? p.x + 1055 : p.x - 1055, p.y});
    }
}

// ---- Dropping ----

void VXCIIIUII_QelMonster::drop(Vec2 p) {
    const int t = draggedTag_;
    // The members are emptied first, and the local references keep the sprites alive while
    // faceParts_ lets go of them.
    const Ref<Sprite> copy = std::exchange(dragged_, nullptr), partner = std::exchange(partner_, nullptr);
    Sprite* head = headTag_ ? child<Sprite>(headTag_) : nullptr;
    const auto onHead = [&](Vec2 point) { return head && head->bounds().contains(point); };
    if (!copy) {
    } else if (between(t, 110, 119)) {
        const Vec2 spot = stretched({1037, 1070});
        // The spot must fall in a box of half the head's size round the finger: a head 400 wide
        // lands when let go within 100 of the spot, left or right.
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
        // Each ear is tested 227.5 inwards from its position, at the finger's height. With ears
        // 1055 apart those points lie 600 apart, and both must be on the head or the pair comes
        // off. Fresh ears, 160-169, share these last digits and must be caught by the branch
        // above.
        Sprite* other = otherHalf(*copy);
        Sprite* leftEar = t < 700 ? copy.get() : other;
        Sprite* rightEar = t < 700 ? other : copy.get();
        const bool stays = leftEar && rightEar && onHead({leftEar->x() + 227.5f, p.y}) &&
                           onHead({rightEar->x() - 227.5f, p.y});
        if (!stays) takeOff(copy);
    } else if (isPlaced(t)) {
        // The bounds are a rectangle, so the pixel is read too: a drop on an empty corner takes
        // the part off.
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
        // The old head lives on for 0.2 s. If the same one is dropped again, both would bear the
        // same tag and child(headTag_) could find the wrong one.
        faceHead_->setTag(kLeaving);
        faceHead_->run(sequence(scaleTo(0.2f, 0), removeSelf()));
        faceHead_ = nullptr;
    }
    headPlaced_ = true;
    for (const auto& cover : frontCovers_) cover->setVisible(false);
    // 112 becomes 117, and 117 - 115 = 2 picks the third head clip.
    copy->setTag(copy->tag() + 5);
    headTag_ = copy->tag();
    faceHead_ = copy;
    kFiles.play(kLand);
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
            // 123 becomes 623 and 223 becomes 723, the tags by which otherHalf pairs them and
            // isPlaced knows them.
            half->setTag(half->tag() + 500);
            faceParts_.push_back(half);
            half->run(
                sequence(wait(0.2f), call([this](Node& node) { animate(static_cast<Sprite&>(node)); })));
        }
    frontCovers_[size_t(6 - kind)]->setVisible(false);
    kFiles.play(kLand);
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
    kFiles.play(kTakeOff);
    kFiles.play(kWoo);
    // Found before the retagging below, since otherHalf works from the part's tag and searches
    // faceParts_.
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

// Despite the name, colour alone is enough: the pixel counts as filled if any of its four channels
// is not 0. The point is cut to whole pixels first.
bool VXCIIIUII_QelMonster::isHaveAlpha(Vec2 point, Sprite& sprite) {
    const Colour pixel = pixelOf(sprite, {std::trunc(point.x), std::trunc(point.y)});
    debugLog("data[0] = {},data[1] = {},data[2] = {},data[3] = {}", pixel.red, pixel.green, pixel.blue,
             pixel.alpha);
    const bool have = pixel.red || pixel.green || pixel.blue || pixel.alpha;
    debugLog("{}", have ? "have" : "no have");
    return have;
}

}  // namespace game
