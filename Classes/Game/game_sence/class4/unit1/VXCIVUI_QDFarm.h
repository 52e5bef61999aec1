// The farm. A lion stands by a shaking barn in which an animal hides, and asks who is inside; the animal
// calls. The child taps the barn's doors three times to open them, brushes the haystack away or switches on
// the lamp of the dark barn, and the lion names the animal, which acts while its word is shown and said.
// Every animal of the farm comes once.
#pragma once

#include "course/TempGameBaseLayer.h"

namespace game {

class VXCIVUI_QDFarm : public TempGameBaseLayer {
public:
    static Ref<Scene> scene() { return sceneOf<VXCIVUI_QDFarm>(); }

private:
    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch&) override { openDoors(); }
    void onTouchCancelled(const Touch&) override {}
    Rect hitArea(const Node& child) const;
    void addBarn();
    void addLionAndBoards();
    void addSky();
    void addCovers();
    void preloadClips();

    void randomAnswer();
    void houseRunAction();
    void beginFarmGame();
    void beginListenLionAsk();
    void talkBoardHidden();
    void openDoors();
    void uncover();
    void spinWindmill();
    void lionSayAndAction();
    void lionSayAnswer();
    void sayWord();
    void repeatInitScene();
    void playAnimalAudio(bool action) const;
    void back() { gameCompleted(); }

    Value names_, contents_;
    std::vector<std::string> remaining_;
    std::string current_, wordKey_, answerClip_, bubblePicture_;
    bool doorsClosed_ = false;
    bool covered_ = false;
    bool busy_ = false;
    bool haystack_ = false;
    int doorTaps_ = 0;
    audio::EffectId shakeSound_ = 0;
    Ref<Sprite> windmill_, barn_, animal_, lion_, bubble_, sign_, cover_, lamp_, hand_;
};

}  // namespace game
