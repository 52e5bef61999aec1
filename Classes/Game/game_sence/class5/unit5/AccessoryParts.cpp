/*
 * Gives the accessory game its touchable sprites, its table of accessories and the pointer that
 * leads a child to an item. Touches reach a sprite through a child layer that forwards them to the
 * sprite's virtual methods, which in turn run the callbacks set from outside. initWearingItems has
 * to build the table before anything looks an item up, since the shelf items, the models and
 * getPair all read it. A model finds its accessories again by tag, which is the slot number, with
 * 6 for the second glove. The guider keeps at most one overlay on its parent at a time.
 */
#include "Game/game_sence/class5/unit5/AccessoryParts.h"

#include "Game/game_sence/class5/unit5/AccessoryFiles.h"
#include "common/PersonalApi.h"

namespace game {

namespace {

// Hands the touches of the window to the sprite it belongs to, for as long as that is on the stage.
class TouchReceiver : public Layer {
public:
    // A second finger on a held item does not take it over.
    explicit TouchReceiver(H48TouchSprite& owner) : owner_(owner) {
        setTouchOptions({.swallows = true, .oneFinger = true});
    }

private:
    bool init() override {
        if (!Layer::init()) return false;
        setTouchEnabled(true);
        return true;
    }
    bool onTouchBegan(const Touch& touch) override { return owner_.touchBegan(touch); }
    void onTouchMoved(const Touch& touch) override { owner_.touchMoved(touch); }
    void onTouchEnded(const Touch& touch) override { owner_.touchEnded(touch); }
    void onTouchCancelled(const Touch& touch) override { owner_.touchCancelled(touch); }

    H48TouchSprite& owner_;
};

}  // namespace

// ---- Touch sprites ----

H48TouchSprite::H48TouchSprite() {
    // The receiver is a child of the sprite it refers to, so it comes onto the stage and leaves it
    // together with its owner.
    add(make<TouchReceiver>(*this));
}

Ref<H48TouchSprite> H48TouchSprite::create(const std::string& frame) {
    const auto sprite = make<H48TouchSprite>();
    sprite->setFrame(frame);
    return sprite;
}

bool H48TouchSprite::containsTouchLocation(const Touch& touch) const {
    // The bounds are in the parent's coordinates, so the touch is converted to those first. A
    // sprite without a parent is never hit.
    return parent() && bounds().contains(parent()->toLocal(touch.position));
}

bool H48TouchSprite::touchBegan(const Touch& touch) {
    if (!isShown() || !containsTouchLocation(touch)) return false;
    press();
    return true;
}

Ref<H48BtnSprite> H48BtnSprite::create(const std::string& frame) {
    const auto button = make<H48BtnSprite>();
    button->setFrame(frame);
    return button;
}

// Replaces the base version without calling press(), so a button reports only through its release
// callback, and only for a touch that never left it.
bool H48BtnSprite::touchBegan(const Touch& touch) {
    if (!isShown() || !containsTouchLocation(touch)) return false;
    if (!clickSound_.empty()) PersonalApi::myPlayEffect(clickSound_);
    pressed = true;
    setZ(10000);
    return true;
}

void H48BtnSprite::touchMoved(const Touch& touch) {
    // The flag is only ever cleared here, so sliding off cancels the click and sliding back on
    // does not restore it.
    if (!containsTouchLocation(touch)) pressed = false;
}

void H48BtnSprite::touchEnded(const Touch&) {
    // The flag is cleared before release() runs, so the callback already finds the button up.
    if (!std::exchange(pressed, false)) return;
    release();
}

// ---- Shelf items ----

bool H48ItemSprite::touchBegan(const Touch& touch) {
    // The lock stops new touches only; an item that is already held still gets its moves and its
    // end.
    if (touchLocked || !isShown() || !containsTouchLocation(touch)) return false;
    // Must be read before setZ below, or touchEnded would put the item back at 20000 instead of
    // its place on the shelf.
    savedZ_ = z();
    displayItemWordByID(0.6f);
    setZ(20000);
    press();
    return true;
}

// Puts the z back and hides the word before the release callback, which therefore sees the item in
// its resting state. A cancelled touch takes the same path.
void H48ItemSprite::touchEnded(const Touch&) {
    setZ(savedZ_);
    hideWord();
    release();
}

// Only hides. The actions on the board must run on, because the one started by displayItemWordByID
// is what clears touchLocked.
void H48ItemSprite::hideWord() {
    if (board_) board_->setVisible(false);
    if (word_) word_->setVisible(false);
}

void H48ItemSprite::displayItemWordByID(float seconds) {
    const auto& items = H48WearingItem::getItemList();
    // An id outside the table shows nothing and leaves the lock as it was.
    if (itemId_ < 0 || itemId_ >= std::ssize(items)) return;
    const H48WearingItem& item = items[itemId_];
    const Vec2 above{width() / 2, height() + 100};
    // The two sprites are made on first use and kept; later calls only change their frames.
    if (!board_) {
        board_ = add(make<Sprite>(), {.at = above, .z = 1, .tag = 1, .hidden = true});
        word_ = add(make<Sprite>(), {.at = above, .z = 2, .tag = 2, .hidden = true});
    }
    board_->setFrame(item.shortBoard ? "h48_danciduan.png" : "h48_dancichang.png");
    accessory::kFiles.play(item.wordAudio);
    word_->setFrame(item.wordFrame);
    touchLocked = true;
    // Stopping the old sequence also drops its pending unlock, so the new one has to follow at
    // once. The word is not hidden when the time is up: that is left to hideWord, so a held item
    // keeps its word.
    board_->stopActions();
    board_->run(sequence(show(), wait(seconds), call([] { touchLocked = false; })));
    word_->stopActions();
    word_->run(sequence(show(), wait(seconds)));
}

// ---- The table ----

void H48WearingItem::initWearingItems() {
    struct Row {
        int slot, gender;
        const char *worn, *word;
        bool shortBoard;
    };
    // Worn, lit and shelf frames share a stem; the lines are by the word.
    constexpr Row kRows[] = {
        {0, kAny, "bangqiumao", "cap", true},
        {0, kBoys, "niuzaimao", "hat", true},
        {0, kGirls, "nvcaomao", "hat", true},
        {0, kBoys, "nanchaomao", "hat", true},
        {1, kBoys, "nanshiyanjing", "glasses", false},
        {1, kBoys, "nanmojing", "sunglasses", false},
        {1, kGirls, "nvshiyanjing", "glasses", false},
        {1, kGirls, "nvmojing", "sunglasses", false},
        {2, kAny, "weijing1", "scarf", true},
        {2, kAny, "weijing2", "scarf", true},
        {2, kBoys, "lingdai", "tie", true},
        {2, kGirls, "lingjie", "tie", true},
        {4, kAny, "yaodai1", "belt", true},
        {4, kAny, "yaodai2", "belt", true},
        {4, kAny, "yaodai3", "belt", true},
        {3, kAny, "shoubiao1", "watch", true},
        {3, kAny, "shoubiao2", "watch", true},
        {3, kAny, "shoubiao3", "watch", true},
        {5, kAny, "shoutao1", "gloves", false},
        {5, kAny, "shoutao2", "gloves", false},
        {5, kAny, "shoutao3", "gloves", false},
    };
    // The table is emptied first, so that building it again on a later visit gives the ids 0 to 20
    // once more. References to items taken before that no longer hold.
    auto& items = processWide<std::vector<H48WearingItem>>();
    items.clear();
    for (const Row& row : kRows) {
        // The digit that ends a stem is part of its name: "weijing1" gives h48_weijing11.png worn,
        // h48_weijing12.png lit and h48_weijing1icon.png for the shelf, while its word "scarf"
        // gives h48_scarf.png.
        const std::string stem = fmt::format("h48_{}", row.worn), word = row.word;
        // The id is the size before the push, so it equals the item's index; every lookup by id
        // relies on that.
        items.push_back({.id = int(items.size()),
                         .gender = row.gender,
                         .slot = row.slot,
                         .wornFrame = stem + "1.png",
                         .litFrame = stem + "2.png",
                         .iconFrame = stem + "icon.png",
                         .wordFrame = fmt::format("h48_{}.png", word),
                         .shortBoard = row.shortBoard,
                         .heLineFrame = fmt::format("h48_Hewearing{}.png", word),
                         .sheLineFrame = fmt::format("h48_Shewearing{}.png", word),
                         .wordAudio = fmt::format("h48_{}.mp3", word),
                         .heLineAudio = fmt::format("h48_hewearing{}.mp3", word),
                         .sheLineAudio = fmt::format("h48_shewearing{}.mp3", word)});
    }
}

const std::vector<H48WearingItem>& H48WearingItem::getItemList() {
    return processWide<std::vector<H48WearingItem>>();
}

// ---- Models ----

const WearPlace& wearPlace(int model, int place) {
    static const WearPlace kPlaces[4][7] = {
        {{{159, 71}}, {{164, 182}}, {{159, 285}}, {{222, 300}}, {{164, 315}}, {{90, 310}}, {{230, 310}}},
        {{{119, 101}},
         {{115, 170}},
         {{119, 285}, {0.5f, 1}},
         {{182, 340}},
         {{119, 345}},
         {{45, 350}},
         {{195, 350}}},
        {{{179, 71}}, {{179, 197}}, {{179, 285}}, {{240, 292}}, {{179, 325}}, {{100, 310}}, {{250, 310}}},
        {{{139, 51}}, {{144, 187}}, {{139, 280}}, {{200, 285}}, {{139, 305}}, {{65, 300}}, {{215, 300}}},
    };
    // Rows are models and columns are slots, with column 6 for the second glove. A number out of
    // range is clamped to the nearest entry.
    return kPlaces[std::clamp(model, 0, 3)][std::clamp(place, 0, 6)];
}

// Ids outside the table are passed over. Nothing worn is taken off first, so the caller clears the
// model if it needs to.
void H48GameRole::addWearingItem(int model, const std::vector<int>& ids) {
    const auto& items = H48WearingItem::getItemList();
    for (int id : ids)
        if (id >= 0 && id < std::ssize(items)) addSingelWearingItem(model, items[id]);
}

void H48GameRole::addSingelWearingItem(int model, const H48WearingItem& item) {
    // Turns a place into the position of the sprite's centre: y is flipped to run upwards, and the
    // anchor is made up for by half the picture's size, as it is worn at scale 0.5. On model 1,
    // slot 2 has the anchor {0.5, 1}: a picture 100 high gets 0.5 * 100 * (0.5 - 1) = -25, so its
    // top edge lies on the point.
    const auto place = [&](Sprite& sprite, int index) {
        const WearPlace& at = wearPlace(model, index);
        const float w = sprite.width(), h = sprite.height();
        return Vec2{at.point.x + 0.5f * w * (0.5f - at.anchor.x),
                    height() - at.point.y + 0.5f * h * (0.5f - at.anchor.y)};
    };
    const int slot = item.slot;
    const auto worn = Sprite::fromFrame(item.wornFrame);
    worn->setScale(0.5f);
    Vec2 at = place(*worn, slot);
    if (slot == 4 && model != 1) at.x -= 5;  // belts, but on the rabbit
    // The slot serves as z too, so gloves lie over a belt and a belt over a watch. The tag is how
    // child(slot) finds the accessory later.
    add(worn, {.at = at, .z = slot, .tag = slot});
    if (slot != 5) return;
    const auto second = Sprite::fromFrame(item.wornFrame);
    second->setScale(0.5f);
    second->setFlippedX(true);
    add(second, {.at = place(*second, 6), .z = 6, .tag = 6});
}

int H48GameRole::getClothCount() const {
    const int count = int(children().size());
    // Gloves are two children, tagged 5 and 6. With a hat, a scarf and gloves there are four
    // children, and the count is 3.
    return child(5) ? count - 1 : count;
}

// ---- The pointer ----

Ref<H48GameGuidLockLayer> H48GameGuidLockLayer::InitWidthParams(Node& parent, Ref<Sprite> hand,
                                                                Ref<Node> target, Vec2 start) {
    debugLog("H48GameGuidLockLayer::InitWidthParams ");
    const auto overlay = make<H48GameGuidLockLayer>();
    overlay->hand_ = std::move(hand);
    overlay->target_ = std::move(target);
    overlay->start_ = start;
    overlay->parent_ = &parent;
    overlay->setTouchOptions({.priority = kMenuTouchPriority, .swallows = true});

    // Centre and start are both taken to world coordinates and then used as the overlay's own, so
    // they fit a parent that lies unscaled at the world's origin.
    const Vec2 centre = overlay->target_->toWorld(overlay->target_->middle());
    const Size size = overlay->target_->size();
    const auto stencil = make<DrawNode>();
    // Reaches a full width and height to each side of the centre, twice the target's size. As the
    // clip is inverted, the dotted line is cut out there and does not run across the target.
    stencil->addPolygon({{-size.width, size.height},
                         {size.width, size.height},
                         {size.width, -size.height},
                         {-size.width, -size.height}},
                        kWhite);
    stencil->setPosition(centre);
    stencil->setAnchor(overlay->target_->anchor());
    stencil->setSize(size);
    const auto clip = overlay->add(make<ClippingNode>(stencil), {.z = 1});
    clip->setInverted(true);
    overlay->add(overlay->hand_, {.at = centre, .z = 2});
    const Vec2 from = parent.toWorld(start);
    overlay->hand_->run(forever(sequence(moveTo(1, from), moveTo(1, centre))));
    // The four factors multiply to 1, so the target does not grow or shrink from round to round.
    overlay->target_->run(forever(sequence(scaleBy(0.5f, 0.8f), scaleBy(0.5f, 1 / 0.8f), scaleBy(0.5f, 1.1f),
                                           scaleBy(0.5f, 1 / 1.1f))));
    const auto line = clip->add(make<DrawNode>());
    const auto point = [&](int i) { return centre + (from - centre) * (float(i) / 100); };
    // Draws every other hundredth of the way: 0 to 1, 2 to 3 and so on up to 98 to 99, which makes
    // 50 dashes.
    for (int i = 1; i < 100; i += 2) line->addSegment(point(i - 1), point(i), 2.5f, kWhite);
    overlay->setTouchEnabled(true);
    return overlay;
}

bool H48GameGuidLockLayer::init() {
    return Layer::init();
}

// Stopping the pulse can leave the target at a scale in between, so it is set to 1. A target whose
// normal scale is not 1 would lose it here.
void H48GameGuidLockLayer::Recover() {
    target_->stopActions();
    target_->setScale(1);
}

// Returning false lets the touch through to what lies below. That holds for a box a third larger
// than the target (for a width of 150, 100 to each side) and for the top 230 units; anywhere else
// the touch is claimed and swallowed.
bool H48GameGuidLockLayer::onTouchBegan(const Touch& touch) {
    const Vec2 centre = target_->toWorld(target_->middle());
    const Size size = target_->size();
    if (std::abs(touch.position.x - centre.x) <= size.width / 1.5f &&
        std::abs(touch.position.y - centre.y) <= size.height / 1.5f)
        return false;
    return touch.position.y < height() - 230;
}

void H48GameGuider::Next(int index) {
    // The old pointer goes first, so an index outside the targets simply leaves none showing.
    Clear();
    index_ = index;
    if (index < 0 || index >= std::ssize(targets_)) return;
    const auto hand = Sprite::fromFile(hand_);
    hand->setFlippedX(mirrored_);
    // The start point rises by 55 for each target, so the hand for index 2 sets out 110 higher
    // than for index 0.
    overlay_ = H48GameGuidLockLayer::InitWidthParams(*parent_, hand, targets_[index],
                                                     start_ + Vec2{0, 55.0f * index});
    parent_->add(overlay_, {.at = {0, 0}, .z = 100, .anchor = {0, 0}});
}

void H48GameGuider::Clear() {
    if (!overlay_) return;
    // The target must be restored while the overlay still exists, as only the overlay knows which
    // node it set pulsing.
    overlay_->Recover();
    std::exchange(overlay_, nullptr)->removeFromParent();
}

// ---- Tools ----

namespace H48GameTools {

// Shuffles first, then cuts, then sorts. Sorting before the cut would always give the lowest
// numbers. For 2 out of 6, a shuffle of 3, 0, 5, 1, 4, 2 is cut to 3, 0 and sorted to 0, 3. Asking
// for more than count gives all of them.
std::vector<int> getWashArray(int count, int n, bool sort) {
    std::vector<int> values(std::max(count, 0));
    std::iota(values.begin(), values.end(), 0);
    for (int p = 0; p < count; ++p) std::swap(values[p], values[rng::freshBelow(count)]);
    values.resize(std::clamp(n, 0, count));
    if (sort) std::ranges::sort(values);
    return values;
}

bool isRectCollide(const Rect& a, const Rect& b) {
    return !(a.x > b.x + b.width || a.y > b.y + b.height || a.x + a.width < b.x || b.y > a.y + a.height);
}

// The draw gives positions among the candidates, not ids. For slot 2 and girls the candidates are
// 8, 9 and 11, so a draw of 2 and 0 gives 11 and 8. With fewer than two candidates both results
// are -1.
std::array<int, 2> getPair(int slot, int gender) {
    std::vector<int> candidates;
    for (const H48WearingItem& item : H48WearingItem::getItemList())
        if (item.slot == slot && (item.gender == H48WearingItem::kAny || item.gender == gender))
            candidates.push_back(item.id);
    const std::vector<int> drawn = getWashArray(int(candidates.size()), 2, false);
    if (drawn.size() < 2) return {-1, -1};
    return {candidates[drawn[0]], candidates[drawn[1]]};
}

}  // namespace H48GameTools

}  // namespace game
