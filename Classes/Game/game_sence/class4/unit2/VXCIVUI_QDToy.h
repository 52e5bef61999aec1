// The gift. The child picks one of four boxes, fills it with four of eight toys (each named toy is said in
// a sentence and its word shown), ties one of four ribbons on the lid, chooses who gets the gift (one of
// three animals, or a friend whose picture the device's camera takes), stamps the lid, and watches the gift
// delivered and unpacked: the named toys are shown and said once more, and the animal says thank you.
#pragma once

#include "common/Current.h"
#include "course/TempGameBaseLayer.h"

namespace game {

class VXCIVUI_QDToy : public TempGameBaseLayer {
public:
    static Ref<Scene> scene() { return sceneOf<VXCIVUI_QDToy>(); }
    // The game, when it is what the running scene shows first; the host's camera answers go to it alone.
    static VXCIVUI_QDToy* shareGiftLayer();

    // The host's camera answers: a photo was written, or the child cancelled.
    void takeGiftEndPic();
    void removeGiftPhotoView();

private:
    bool init() override;
    void preLoadEfc();
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch&) override { release(true); }
    void onTouchCancelled(const Touch&) override { release(false); }
    void release(bool counts);

    // ---- Boxing ----
    void initBoxInterface();
    bool chooseBox(Vec2 point);
    void initHandleBox();
    void initGiftBoard();
    void boardGiftBlink();
    bool lift(Node& board, std::string_view frameFormat, Vec2 point);
    void sendBack(std::string_view clip);
    void finishReturn();
    void dropToy();
    void playToyWordVideo(Node& slot, int toy);
    void createParticleEffect(const std::string& file, Vec2 at);
    void doCover();

    // ---- Ribbon ----
    void initGiftLineBoard();
    void dropRibbon();

    // ---- Recipient and camera ----
    void selectMaster();
    void photoPresentGift(Texture& photo);
    void dropRecipient();
    void camerePhote();
    void reopenRecipientChoice();
    void initCamere();
    void setCameraButton(bool enabled);
    void showPhotoFriend(Ref<Texture> photo);
    void photoMaster();

    // ---- Stamp and delivery ----
    void showMaster();
    void initSpriteTexture();
    void dropStamp(bool counts);
    void presentGiftToMaster();
    void showHand();
    void openBox();
    void readWordVideo();
    void animalAction();
    void presentGiftFinished();

    struct NamedToy {
        int toy;
        Ref<Node> slot;
    };

    bool touchHandling_ = false;
    bool toyBoard_ = false;
    bool ribbonBoard_ = false;
    bool choosingRecipient_ = false;
    bool stamping_ = false;
    bool cameraButton_ = false;
    bool cameraPending_ = false;  // the host has been asked and has not answered
    bool lifted_ = false;         // a toy or ribbon is on the finger
    int chosenBox_ = 0;
    int nextSlot_ = 0;
    int recipient_ = 0;
    audio::EffectId sentence_ = 0;
    Vec2 liftPosition_;
    std::function<void()> pendingReturn_;  // shows a sent-back toy or ribbon on its board again
    Ref<Node> front_, back_;
    Ref<Sprite> background_, bigBox_, lid_, card_, cardPicture_, drag_, bubble_, bubbleInner_, animal_;
    Ref<Sprite> secondRoom_;
    Ref<Sprite> toyBoardSprite_, ribbonBoardSprite_, liftedItem_, chosenTarget_, draggedStamp_, photo_;
    Ref<Menu> cameraMenu_;
    std::vector<Ref<Sprite>> boxes_, targets_, stamps_;
    std::vector<NamedToy> namedToys_;
    Current<VXCIVUI_QDToy> current_{this};
};

}  // namespace game
