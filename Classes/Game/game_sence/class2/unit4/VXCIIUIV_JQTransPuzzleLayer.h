// The vehicle puzzle. Six vehicles are built in random order: the outline shows for a moment, pieces fly into
// three slots below, and the child drags each onto its blinking place. An animal then says a sentence about
// the vehicle.
#pragma once

#include "Game/game_sence/class2/unit4/JQTransPuzzleFiles.h"
#include "Game/publicClass/Stagecraft.h"
#include "course/TempGameBaseLayer.h"

namespace game {

class VXCIIUIV_JQTransPuzzleLayer : public TempGameBaseLayer {
public:
    static Ref<Scene> scene() { return sceneOf<VXCIIUIV_JQTransPuzzleLayer>(); }

private:
    struct Vehicle;
    struct Piece {
        Ref<Sprite> sprite;
        Ref<Sprite> outline;
        std::string smallFrame;
        std::string bigFrame;
        Vec2 slot;
    };
    static const Vehicle kVehicles[];
    static std::string sheetOf(const Vehicle& vehicle);
    static std::string pictureOf(const Vehicle& vehicle);

    bool init() override;
    void onEnter() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override { tray_[held_].sprite->setPosition(touch.position); }
    void onTouchEnded(const Touch&) override;
    void onTouchCancelled(const Touch&) override { sendBack(tray_[held_]); }

    // Brings a talking head in from the left, and takes it away after `seconds`.
    void showAnimalSay(const std::string& framePrefix, const std::string& clip, float seconds);
    void startGame();

    // A vehicle, in its order.
    void addPuzzleImage();
    void addOtherChild();
    std::map<int, Ref<Sprite>> addOutlines();
    void addScreenSprite(const std::map<int, Ref<Sprite>>& outlines);
    void addVehicleChildAtPosition(Vec2 slot);
    static bool judgeChildContainPoint(const Piece& piece);
    void placeHeldPiece();
    static void sendBack(const Piece& piece);
    void finishVehicle();
    void addAudioAndWord();
    void successAudio();
    void GotoNextLevel();
    void gameOver() { gameCompleted(); }

    Value outlines_, pieces_;  // of every vehicle, by the stems of their names
    std::vector<const Vehicle*> vehiclesLeft_;
    const Vehicle* vehicle_ = nullptr;
    Ref<Node> puzzle_;
    std::vector<Piece> pool_;
    std::vector<Piece> tray_;
    size_t held_ = 0;  // in the tray, while a touch is claimed
};

}  // namespace game
