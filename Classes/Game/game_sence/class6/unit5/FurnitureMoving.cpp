// The child drags the piece into a room: the right one shows it in its place with its word.
#include "Game/game_sence/class6/unit5/AtHomeFiles.h"
#include "Game/game_sence/class6/unit5/VXCVIIUV_QelAtHome.h"

namespace game {

using namespace athome;

namespace {

constexpr int kWordTag = 9000;

// Where each piece's word shows, by the piece's number: from its room's x, on by the room piece's x or not,
// and by so many of the room piece's widths.
struct WordPlace {
    bool byPiece;
    float widths;
};
constexpr WordPlace kWordPlaces[8] = {{false, 1},   {true, 0},     {true, 1.1f}, {true, -2},
                                      {true, 1.5f}, {true, 0.35f}, {true, -1},   {true, -4}};

}  // namespace

bool VXCVIIUV_QelAtHome::onTouchBegan(const Touch& touch) {
    if (phase_ == Phase::BoxWaits && box_ && box_->bounds().contains(touch.position)) {
        boxHint_ = false;
        boxAction();
        return true;
    }
    if (phase_ != Phase::Drag) return true;
    if (placed_ == 0) hand_->setVisible(false);
    if (current_ && current_->bounds().contains(touch.position)) {
        pieceHint_ = false;
        dragging_ = true;
        pickPoint_ = current_->position();
    }
    return true;
}

void VXCVIIUV_QelAtHome::onTouchMoved(const Touch& touch) {
    if (phase_ != Phase::Drag || !dragging_) return;
    const Rect bounds = current_->bounds();
    current_->setPosition(touch.position + Vec2{bounds.width / 2, -bounds.height / 2});
}

void VXCVIIUV_QelAtHome::drop(std::optional<Vec2> point) {
    if (phase_ != Phase::Drag || !dragging_) return;
    dragging_ = false;
    dropRoom_ = kNoRoom;
    for (int r = 0; point && r < 3; ++r) {
        if (!rooms_[r]->bounds().contains(*point)) continue;
        if (piece().room == r + 1)
            dropRoom_ = Room(r + 1);
        else
            current_->setPosition(pickPoint_);
        break;
    }
    if (dropRoom_ == kNoRoom) {
        kFiles.play(kWrong);
        return playSoundShouldB();
    }
    ++placed_;
    phase_ = Phase::Idle;
    setTouchEnabled(false);
    current_->run(sequence(scaleTo(0.2f, 0), call([this] { removeThePresentOneAndFadeInTheOneInBG(); })));
    kFiles.play(kRight);
}

// The piece shows in its room, with its word beside it.
void VXCVIIUV_QelAtHome::removeThePresentOneAndFadeInTheOneInBG() {
    kUnitWords.play(piece().recording);
    const Sprite& room = *rooms_[piece().room - 1];
    Sprite* shown = room.child<Sprite>(pieceNumber());
    showPieceWord(room, shown);
    if (shown) {
        shown->setVisible(true);
        shown->run(sequence(scaleTo(0.5f, 1.1f), scaleTo(0.2f, 0.9f), scaleTo(0.2f, 1), wait(1.5f),
                            call([this] { nextTurnOrEnd(); })));
    }
    current_->removeFromParent();
    current_ = nullptr;
    dropRoom_ = kNoRoom;
}

// For a second, by the piece in its room.
void VXCVIIUV_QelAtHome::showPieceWord(const Sprite& room, const Sprite* shown) {
    const WordPlace& place = kWordPlaces[pieceNumber()];
    const Vec2 r = room.position();
    const Vec2 n = shown ? shown->position() : Vec2{};
    const float nw = shown ? shown->width() : 0;
    const Vec2 at{r.x + (place.byPiece ? n.x : 0) + place.widths * nw, r.y + n.y - room.height()};
    const auto word = add(Sprite::fromFrame(piece().word), {.at = at, .z = 0, .tag = kWordTag});
    word->add(Sprite::fromFrame(piece().board), {.at = word->middle(), .z = -1});
    runAfter(1, [this] { removeChild(kWordTag); });
}

void VXCVIIUV_QelAtHome::nextTurnOrEnd() {
    if (placed_ <= 7) return startGame();
    playSoundMoveIn();
    tivokActionSpeak2();
    runAfter(1.5f, [this] { gameOver(); });
}

void VXCVIIUV_QelAtHome::gameOver() {
    debugLog("Game Over~");
    gameCompleted();
}

}  // namespace game
