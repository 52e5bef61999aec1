// Home lights. A dark room fills the right of the screen under dark patches. The child drags a torch over it
// to look in, then taps the one of three buttons on the left that names the room. A right answer lights the
// room and the mascot says three sentences about it and shows its word; a wrong one makes the mascot say it
// is not that room. Each room of the data is shown once.
#pragma once

#include "course/TempGameBaseLayer.h"

namespace game {

class VXCIVUV_JQHomeLightLayer : public TempGameBaseLayer {
public:
    static Ref<Scene> scene() { return sceneOf<VXCIVUV_JQHomeLightLayer>(); }

private:
    bool init() override;
    void onExit() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch&) override { dropTorch(); }
    void onTouchCancelled(const Touch&) override { dropTorch(); }
    void dropTorch();
    Action torchPulse() const;

    bool isPlayable(const std::string& room) const;
    void addRightTopImage();
    void addSpeakLion();
    void RemoveLion();
    void addAllSprite();
    void LeftBtnClick(int tag);
    void ChangeRightImg();
    void AddLionSprite(bool right, int tag);
    void wabriComeIn();
    void wabriEnterRight();
    void wabriEnterWrong();
    void wabriDown();
    void wabriSay(int room);
    void showWordJuzi(Vec2 at, const std::string& picture);
    void winMyGame() { gameCompleted(); }

    bool buttonsOpen_ = true;
    int touchState_ = 0;  // 3 while touches are locked after the start
    bool torchSound_ = true;
    std::vector<std::string> roomsLeft_;
    std::map<int, std::string> buttonRooms_;
    Value patchList_, roomButtons_, darkRooms_, roomOfButton_;
    std::vector<Ref<Sprite>> patches_;
    std::vector<Ref<Menu>> buttons_;
    Ref<Node> patchNode_;
    Ref<Sprite> torch_, mascot_, darkRoom_;
};

}  // namespace game
