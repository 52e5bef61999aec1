// Moving into a new home. Three rooms hang across the top: kitchen, living room and bedroom. Eight pieces of
// furniture come one by one, each in a box that slides in; the child taps the box three times to open it and
// drags the piece into the room where it belongs. A right room shows the piece in its place with its word; a
// wrong one buzzes and the mascot says where it should go. After the eighth piece the mascot says thank you.
#pragma once

#include "course/TempGameBaseLayer.h"

namespace game {

namespace athome {

enum Room { kNoRoom = 0, kKitchen = 1, kLivingRoom = 2, kBedroom = 3 };

// The tag of a piece in its box, after its number; in its room it carries its number.
inline constexpr int kBoxPieceTag = 1000;

// A frame of the sheets, or a picture file of the game's.
struct Picture {
    const char* name;
    bool isFile = false;
};
Ref<Sprite> pictureOf(const Picture& picture);

struct Piece {
    const char* name;
    Room room;
    Picture boxPicture;
    float boxScale;
    Picture roomPicture;
    Vec2 roomAnchor;
    Vec2 roomPlace;  // shares of the room's size, or points where more than 1
    const char* word;
    const char* board;
    const char* recording;  // among the unit's words
    const char* sentence;
    const char* sentenceFrame;
    const char* named;
    const char* put;
    const char* should;
};

extern const Piece kPieces[8];

}  // namespace athome

class VXCVIIUV_QelAtHome : public TempGameBaseLayer {
public:
    static Ref<Scene> scene() { return sceneOf<VXCVIIUV_QelAtHome>(); }

private:
    enum class Phase { Idle = 0, BoxWaits, Opening, Drag };

    bool init() override;
    void onExit() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override { drop(touch.position); }
    // A cancelled drag misses every room.
    void onTouchCancelled(const Touch&) override { drop(std::nullopt); }

    // ---- The rooms and the mascot: VXCVIIUV_QelAtHome.cpp ----
    void addRooms();
    void openingShow();
    int pieceNumber() const { return current_->tag() - athome::kBoxPieceTag; }
    const athome::Piece& piece() const { return athome::kPieces[pieceNumber()]; }

    // ---- A turn's box and the hints of the first: FurnitureBox.cpp ----
    void startGame();
    void randomFurnitureQues();
    Ref<Sprite> initFurnitureSprite(int i);
    void randomBox();
    void boxAction();
    void boxOpened();
    void addFurnitureInBox();
    void removeBox();
    void handUpdate1();
    void handUpdate2();
    void blinkHand(std::vector<Action> then = {});

    // ---- The piece into its room: FurnitureMoving.cpp ----
    void drop(std::optional<Vec2> point);
    void removeThePresentOneAndFadeInTheOneInBG();
    void showPieceWord(const Sprite& room, const Sprite* shown);
    void nextTurnOrEnd();
    void gameOver();

    void talk(int times, float delay);
    void tivokIdle();
    void tivokActionSpeak();
    void tivokActionSpeak2() { talk(3, 0.3f); }
    void tivokActionBeforeStart() { talk(4, 0.2f); }
    void playSoundGuessWowLook();
    void playSoundWhat();
    void playSoundShouldB();
    void playSoundMoveIn();

    Phase phase_ = Phase::Idle;
    int placed_ = 0;
    int boxType_ = 0;
    int openTaps_ = 0;
    bool dragging_ = false;
    athome::Room dropRoom_ = athome::kNoRoom;
    bool boxHint_ = true;
    bool pieceHint_ = true;
    Vec2 pickPoint_;
    Vec2 hintTarget_;
    std::vector<int> used_;
    Ref<Sprite> rooms_[3];
    Ref<Sprite> box_, current_, whatBubble_, mascot_, hand_;
};

}  // namespace game
