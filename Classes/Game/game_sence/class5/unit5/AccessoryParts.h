// The accessory game's pieces: sprites that take their own touches (a button and a shelf item among them),
// the model that wears accessories, the table of accessories, a pointer that shows the child which item to
// take, and a few tools.
#pragma once

#include "Prelude.h"

namespace game {

// A sprite that takes touches of its own while it is on the stage, at priority 0, swallowing what it claims.
class H48TouchSprite : public Sprite {
public:
    using Callback = std::function<void(H48TouchSprite&)>;

    H48TouchSprite();
    static Ref<H48TouchSprite> create(const std::string& frame);

    bool containsTouchLocation(const Touch& touch) const;
    void setPressedCallBack(Callback callback) { pressed_ = std::move(callback); }
    void setReleaseCallBack(Callback callback) { released_ = std::move(callback); }

    virtual bool touchBegan(const Touch& touch);
    virtual void touchMoved(const Touch&) {}
    virtual void touchEnded(const Touch&) { release(); }
    virtual void touchCancelled(const Touch&) { release(); }

protected:
    void press() {
        if (pressed_) pressed_(*this);
    }
    void release() {
        if (released_) released_(*this);
    }

private:
    Callback pressed_, released_;
};

class H48BtnSprite : public H48TouchSprite {
public:
    static Ref<H48BtnSprite> create(const std::string& frame);
    void setClickSound(std::string path) { clickSound_ = std::move(path); }

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override;
    void touchEnded(const Touch&) override;
    void touchCancelled(const Touch&) override { pressed = false; }

    bool pressed = false;

private:
    std::string clickSound_;
};

// One accessory, as the table has it.
struct H48WearingItem {
    enum Gender { kBoys, kGirls, kAny };
    int id = 0;
    int gender = 0;
    int slot = 0;  // 0 hat, 1 glasses, 2 scarf or tie, 3 watch, 4 belt, 5 gloves
    std::string wornFrame, litFrame, iconFrame, wordFrame;
    bool shortBoard = false;
    std::string heLineFrame, sheLineFrame;
    std::string wordAudio, heLineAudio, sheLineAudio;  // in the game's folder

    // Builds the process-wide table of 21.
    static void initWearingItems();
    static const std::vector<H48WearingItem>& getItemList();
};

class H48ItemSprite : public H48TouchSprite {
public:
    static Ref<H48ItemSprite> create() { return make<H48ItemSprite>(); }
    void setItemID(int id) { itemId_ = id; }
    int itemId() const { return itemId_; }

    bool touchBegan(const Touch& touch) override;
    void touchMoved(const Touch& touch) override { setPosition(position() + touch.delta()); }
    void touchEnded(const Touch& touch) override;
    void touchCancelled(const Touch& touch) override { touchEnded(touch); }
    // Shows the item's word above it and takes no new item touch for so long.
    void displayItemWordByID(float seconds);
    void hideWord();

    // While set, no shelf item takes a new touch.
    static inline bool touchLocked = false;

    Vec2 home;

private:
    int itemId_ = 0;
    int savedZ_ = 0;
    Ref<Sprite> board_, word_;
};

// A model, with the accessories it wears as children tagged by their slots.
class H48GameRole : public Sprite {
public:
    static Ref<H48GameRole> create() { return make<H48GameRole>(); }
    void addWearingItem(int model, const std::vector<int>& ids);
    void addSingelWearingItem(int model, const H48WearingItem& item);
    // The two gloves count as one.
    int getClothCount() const;
};

// Where each kind of accessory sits on each model, and which point of it sits there.
struct WearPlace {
    Vec2 point;  // from the model's upper left, y down
    Vec2 anchor{0.5f, 0.5f};
};
const WearPlace& wearPlace(int model, int place);

// Darkens nothing, but lets only the target and the top band take touches, while a hand moves between the
// target and a start point along a dotted line.
class H48GameGuidLockLayer : public Layer {
public:
    static Ref<H48GameGuidLockLayer> InitWidthParams(Node& parent, Ref<Sprite> hand, Ref<Node> target,
                                                     Vec2 start);
    void Recover();

private:
    bool init() override;
    bool onTouchBegan(const Touch& touch) override;

    Ref<Sprite> hand_;
    Ref<Node> target_;
    Vec2 start_;
    Node* parent_ = nullptr;
};

class H48GameGuider {
public:
    H48GameGuider(Node& parent, std::string hand, bool mirrored, Vec2 start)
        : parent_(&parent), hand_(std::move(hand)), mirrored_(mirrored), start_(start) {}
    virtual ~H48GameGuider() { Clear(); }

    void AddTarget(Ref<Node> target) { targets_.push_back(std::move(target)); }
    void Next(int index);
    void Clear();

private:
    Node* parent_;
    std::string hand_;
    bool mirrored_;
    std::vector<Ref<Node>> targets_;
    Ref<H48GameGuidLockLayer> overlay_;
    int index_ = -1;
    Vec2 start_;
};

namespace H48GameTools {
// n of 0..count-1, shuffled, sorted if asked.
std::vector<int> getWashArray(int count, int n, bool sort);
// Touching edges count.
bool isRectCollide(const Rect& a, const Rect& b);
// Two different items of the slot for the gender.
std::array<int, 2> getPair(int slot, int gender);
}  // namespace H48GameTools

}  // namespace game
