// The monster face. A shelf along the bottom holds four heads and four of each face part (eyebrows, eyes,
// nose, mouth, ears) and is swiped sideways. The child drags a head to the middle, then parts onto it,
// swaps them, moves them about or drags them off. Each kind is named the first time it lands. With all five
// kinds on the head a camera comes out; a tap on it takes a framed photo of the face, and the game ends.
#pragma once

#include "Game/publicClass/ScrollStrip.h"
#include "course/TempGameBaseLayer.h"

namespace game {

class VXCIIIUII_QelMonster : public TempGameBaseLayer {
public:
    static Ref<Scene> scene() { return sceneOf<VXCIIIUII_QelMonster>(); }

private:
    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override { drop(touch.position); }
    // A cancelled touch misses everything.
    void onTouchCancelled(const Touch&) override { drop({-100000, -100000}); }

    // ---- The shelf ----
    void addShelf();
    void headBigSmall();
    bool hasSentencePicture() const;
    void pickHead(Sprite& shelfHead, Vec2 at);
    void pickPart(Sprite& shelfPart, Vec2 at);

    // ---- The face ----
    void drop(Vec2 at);
    void landHead(Ref<Sprite> copy);
    void landPart(Ref<Sprite> copy, Ref<Sprite> partner);
    void takeBack(Sprite& copy);
    void takeOff(Ref<Sprite> part);
    Sprite* otherHalf(const Sprite& part) const;
    void present(int kind);
    void sayWord(int kind);
    void animate(Sprite& placed);

    // ---- The photo ----
    void photoComeOut();
    void takePhoto();
    void snapshotScreen();
    void snapshotScreen2();
    void addPhotoParticle();
    void gameEnd();

    static bool isHaveAlpha(Vec2 point, Sprite& sprite);

    Ref<ScrollStrip> shelf_;
    std::vector<Ref<Sprite>> backBoards_, frontCovers_, shelfHeads_, shelfParts_, faceParts_;
    Ref<Sprite> faceHead_, camera_, dragged_, partner_;
    int draggedTag_ = -1;
    int partnerTag_ = -1;
    int headTag_ = 0;
    int partCount_ = 0;
    Vec2 pickUpPoint_;
    bool touchOpen_ = false;
    bool headPlaced_ = false;
    std::array<bool, 7> firstTime_{};  // by kind 1-6
};

}  // namespace game
