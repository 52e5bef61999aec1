// The forest animals. Animals hide in the forest; the girl peeps in and asks what that is, the child taps a
// hidden animal, the lion names it, and its card and word follow. Level 1: four animals come out one after
// another. Level 2: the six left flash in turn and four must be caught. Level 3: ten faceless animals flash
// and eight must be caught. After each level the animals found show once more together.
#pragma once

#include "Game/game_sence/class6/unit3/ForestAnimalsFiles.h"
#include "Game/publicClass/Stagecraft.h"
#include "common/MySprite.h"
#include "course/TempGameBaseLayer.h"

namespace game {

namespace forest {

struct Animal {
    int tag;
    const char* name;
    const char* cardBackground;
    const char* cardPicture;
    Vec2 pictureAt;
    float pictureScale;
    float pictureRotation = 0;
    // The panda and the bear are no words of the unit: they bring their own board and clip.
    bool ownBoard = false;
};

// By tag, 21-30. Null for any other tag.
const Animal* animalOf(int tag);

}  // namespace forest

class QDForestAnimalsLayer : public TempGameBaseLayer {
public:
    static Ref<Scene> scene() { return sceneOf<QDForestAnimalsLayer>(); }

private:
    static constexpr int kLionTag = 10;
    static constexpr int kGirlTag = 1001;
    // Of a hidden animal's flash.
    static constexpr int kFlashTag = 1;

    bool init() override;
    void onEnter() override;
    void onEnterFinished() override;
    void onExit() override;
    bool onTouchBegan(const Touch& touch) override;

    void placeScenery(const Value& entries);
    static std::vector<std::string> usableAnimals(const Value& animals, const std::string& faceless);
    void addAllHideAnimal();
    void gameBegin();
    void L2Begin() { repeatShowing(4.25f); }
    void L3Begin() { repeatShowing(8.25f); }
    void repeatShowing(float interval);
    void showL2Animals();
    void selectHideAnmial();
    void find(Ref<MySprite> animal);
    void nextAnimal();
    void allSelectShow();
    void wildAnimalGameEnd() { gameCompleted(); }

    void animalShow(MySprite& animal);
    void lionsay(const MySprite& animal);
    void sayThatis(const std::string& name);
    void lionSayEnd() {}
    void animalOut(const MySprite& animal);
    void wildAnimalShowWord(const MySprite& animal);

    void littleGirlAniamtion();
    void sayWhatsthat();
    void lionBreath();
    // Plays the frames once on the lion, which then breathes again.
    void lionActs(Frames frames, float delay);
    void lionDoubt();
    void lionHappy();

    int style_ = 1;
    int level_ = 1;
    int foundCount_ = 0;
    bool ready_ = false;
    Value info_;
    std::vector<Ref<MySprite>> hidden_;
    std::vector<Ref<MySprite>> found_;
    Ref<Sprite> lion_, girl_;
};

}  // namespace game
