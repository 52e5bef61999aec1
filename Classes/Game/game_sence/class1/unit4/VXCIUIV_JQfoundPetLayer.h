// Pets in the dark. The lion says the pets are lost, the room goes dark and the child sweeps a torch over it.
// Three of six pets run through the dark one after another; the child taps the running one to find it. The
// lights come on, the pet sits down at a table and the child feeds it, dragging two foods to its mouth three
// times each, then wipes its mouth with a towel. A board at the right ticks the pet off. After the third
// pet the board comes to the middle and the game ends.
#pragma once

#include "Game/game_sence/class1/unit4/JQfoundPetFiles.h"
#include "Game/publicClass/Stagecraft.h"
#include "common/LoopingSound.h"
#include "course/TempGameBaseLayer.h"

namespace game {

class VXCIUIV_JQfoundPetLayer : public TempGameBaseLayer {
public:
    static Ref<Scene> scene() { return sceneOf<VXCIUIV_JQfoundPetLayer>(); }

    // Numbered 1 to 6, in the order of the table in PetsTable.cpp.
    struct Pet;
    static const Pet& petOf(int number);

private:
    static constexpr int kNothing = -1, kTowel = 700, kOverlayTag = 999;
    static constexpr int kPetsToFind = 3;

    // ---- Set-up, the dark and the search: VXCIUIV_JQfoundPetLayer.cpp ----
    bool init() override;
    void onExit() override;
    void preLoadEfc();
    void unLoadEfc() { runningSound_.stop(); }
    void addFurniture();
    void addTable();
    void addBoard();
    void lionStartSound() { jqFoundPet::kFiles.play(jqFoundPet::kLookingFor); }
    void shiSound() { jqFoundPet::kFiles.play(jqFoundPet::kHush); }
    void whoIsComingSound() { jqFoundPet::kFiles.play(jqFoundPet::kWhoIsComing); }
    static float getFixWithScreenWidth();
    // In the texture's own space.
    void drawDarkness(Vec2 light);
    void clearDarkness() { darkness_->clear(); }
    void aimTorch(Vec2 point);
    void touChOpen() { torchOn_ = true; }
    void OpenanimalClick() { petTappable_ = true; }
    void ClockanimalClick() { petTappable_ = false; }
    void playAnimalSound();
    void stopAnimalSound() { runningSound_.stop(); }
    void beganbianHei();
    void bianHei();
    void animalZhunbeiIn();
    void animalSptComeIn();
    Action runOf(const Pet& pet);
    void animalSetFliP() { pet_->setFlippedX(true); }
    void animalSetFliPFl() { pet_->setFlippedX(false); }
    void dianzhong();
    void bianLiangDongXiIn();

    // ---- Touch and feeding: PetFeeding.cpp ----
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override { release(touch.position, true); }
    void onTouchCancelled(const Touch& touch) override { release(touch.position, false); }
    void release(Vec2 point, bool counts);
    void eatAnimalComeIn();
    void animalWaitAction();
    void addBanbiao();
    void showWordJuzi(float x, float y, const std::string& image);
    void eatThingComeIn();
    void OpeneatClick();
    void pickUp(Vec2 point);
    Ref<Sprite> takeNewPiece(const std::string& frame, int code, Vec2 point);
    void hold(Sprite& sprite, int code, int z);
    void dropFood(Vec2 point, bool counts);
    bool hits(Vec2 point, Vec2 mouth) const;
    Vec2 mouthFor(int code) const;
    void feedTo(Ref<Sprite> food, Vec2 mouth, bool removed = true);
    void sendBack(Sprite& food, Vec2 to, bool removed = false);
    void dropForDog(bool hit);
    void dropForMouse(bool hit);
    void dropForCat(bool hit);
    void dropForBird(bool hit);
    void dropForRabbit(bool hit);
    void dropForTortoise(bool hit);
    void afterRelease(bool switchedOff);
    void showSmear(Sprite& smear);
    void tableCleared(bool withAudio);
    void animalEatAction();
    void animalHeAction();
    void niuNaiChange() { sourceB_->setFrame("h19_mao_07.png"); }
    void eatnum2Add();
    void RemFoP(Node& sprite) { myRemove(sprite); }

    // ---- The towel, the board and the end: PetFeeding.cpp ----
    void openMaojinClick() { towelOn_ = true; }
    void wipe(Vec2 point);
    void dropTowel(bool held);
    void banbiaoChange();
    void dagouSound();
    void allThingOut();
    void finale();
    void parexterAdd();
    void successScene() { gameCompleted(); }

    const Pet& pet() const { return petOf(current_); }

    std::vector<int> pets_;  // still hidden
    std::vector<int> boardPets_;
    int runCounter_ = 0;
    int currentIndex_ = 0;
    int current_ = 1;
    int foundCount_ = 0;
    std::vector<Ref<Sprite>> food_;
    int held_ = kNothing;
    Ref<Sprite> heldSprite_;
    Vec2 heldOrigin_;
    int eatA_ = 0, eatB_ = 0;
    bool torchOn_ = false, petTappable_ = false, feeding_ = false, sourceAOpen_ = true, sourceBOpen_ = true,
         towelOn_ = false, wiped_ = false, wipeGuard_ = false;
    // The towel has been brought for this pet; feeding does not come back on.
    bool fed_ = false;
    LoopingSound runningSound_;

    Ref<RenderTexture> darkness_;
    Ref<Sprite> mask_, light_, pet_, torch_, lion_, table_, sourceA_, sourceB_, smear1_, smear2_, basin_,
        towel_, board_;
    std::array<Ref<Sprite>, 2> plates_, saucers_;
};

}  // namespace game
