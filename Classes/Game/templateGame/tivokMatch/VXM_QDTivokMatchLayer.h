// Pair matching. Covered plates drop into a box and lie there in a heap. The child opens two at a time: each
// shows what it hides and says its word. Two of the same word fly up, and the word is shown and read; two
// different ones close again. The rounds grow harder: pictures, then a picture against its silhouette or its
// written word, then a picture against a plate that only speaks. In the first round bombs fall in; tapped in
// time one goes off at once, otherwise when its fuse has burnt, and each blast throws the plates about.
#pragma once

#include "Game/publicClass/PhysicsStage.h"
#include "Game/templateGame/tivokMatch/TivokMatchFiles.h"
#include "Game/templateGame/tivokMatch/VXFruitPlateSprite.h"
#include "course/TempGameBaseLayer.h"

namespace game {

class MyContactListener : public b2ContactListener {};

class VXM_QDTivokMatchLayer : public TempGameBaseLayer {
public:
    static Ref<Scene> scene() { return sceneOf<VXM_QDTivokMatchLayer>(); }
    static constexpr int kBombTag = 11;
    static constexpr int kLeastWords = 4;

    ~VXM_QDTivokMatchLayer() override;

    int round() const { return round_; }
    VXFruitPlateSprite* openPlate() const { return firstPlate_; }
    const std::vector<Ref<VXFruitPlateSprite>>& plates() const { return plates_; }

private:
    class Bomb;

    bool init() override;
    void onEnter() override;
    bool onTouchBegan(const Touch& touch) override;

    void initPhysics(const Rect& box);
    void tick(float seconds);
    void initFruits();
    std::vector<Value> usablePlaces(int level) const;
    bool initPoints();
    void addNewSpriteWithCoords();
    void setTouchTrue() { setTouchEnabled(true); }
    virtual void lionCongratulationEnd();

    void open(VXFruitPlateSprite& plate);
    void tivokRemove(VXFruitPlateSprite& plate);
    void tivokShowWord(VXFruitPlateSprite& plate);
    void flyAway(VXFruitPlateSprite& plate, bool second);
    void showWordAudio(VXFruitPlateSprite& plate);
    void removeEnd(VXFruitPlateSprite& plate);
    void gameUpGrade();
    void gameOver();

    void addBomb();
    Action bombAction(const std::string& prefix, float delay);
    void bombCanNotClick(Bomb& bomb);
    void clickBomb(const std::string& prefix, Bomb& bomb);
    void bombEnd(Bomb& bomb);

    void playEffectAudio(std::string_view name) const;
    void playMyAudio(const std::string& clip) const;

    int pointsLevel_ = 1;
    std::unique_ptr<MyContactListener> listener_;
    std::unique_ptr<PhysicsStage> stage_;
    int roundCount_ = 3;
    int round_ = 1;
    // The places of every level, as read at set-up, and those of the round.
    Value allPlaces_;
    std::vector<Value> places_;
    int nextPlace_ = 0;
    std::vector<Ref<VXFruitPlateSprite>> plates_;
    std::vector<std::string> pairs_;
    bool onePlateOpen_ = false;
    Ref<VXFruitPlateSprite> firstPlate_;
    bool playable_ = false;
};

}  // namespace game
