// The three rooms, the opening show and the mascot.
#include "Game/game_sence/class6/unit5/VXCVIIUV_QelAtHome.h"
#include "Game/game_sence/class6/unit5/AtHomeFiles.h"

namespace game {

namespace athome {

// A piece's picture is either a file of its own, found through kFiles, or a frame, whose sheet
// must be loaded first.
Ref<Sprite> pictureOf(const Picture& picture) {
    if (picture.isFile) return Sprite::fromFile(kFiles.picture(picture.name));
    return Sprite::fromFrame(picture.name);
}

}  // namespace athome

using namespace athome;

namespace {

constexpr int kLabelTag = 10101;

// Anchor and offset together place a room from its top edge: the kitchen's right edge lies 400
// left of the middle, the living room is centred, and the bedroom's left edge lies 400 right.
// labelWait is in seconds from the start of the show.
struct RoomLook {
    Vec2 anchor;
    float offset;  // from the window's middle
    const char* label;
    float labelShift;
    const char* clip;
    float labelWait;
};

// The kitchen, the living room and the bedroom.
constexpr RoomLook kRooms[3] = {
    {{1, 1}, -400, kKitchenLabel, 0, kKitchenClip, 1},
    {{0.5f, 1}, 0, kLivingRoomLabel, 0, kLivingRoomClip, 3},
    {{0, 1}, 400, kBedroomLabel, -30, kBedroomClip, 5},
};

// The two mouth frames in turn, so there are twice as many frames as times: 3 gives 0, 1, 0, 1, 0,
// 1.
Frames talking(int times) {
    Frames frames;
    for (int i = 0; i < times; ++i)
        for (int n : {0, 1}) frames.push_back(frameCache().get(fmt::format(kTalkFrames, n)));
    return frames;
}

}  // namespace

// ---- Set-up and the opening show ----

bool VXCVIIUV_QelAtHome::init() {
    if (!TempGameBaseLayer::init()) return false;
    // The sheets come before any sprite, since the backdrop, the mascot and many pieces are
    // frames.
    for (const char* sheet : kSheets) kFiles.sheet(assets_, sheet);
    assets_.sheet(kPublicSheet);
    kFiles.readAhead(assets_, {kCloset, kLamp});
    for (const Piece& each : kPieces) assets_.picture(each.sentenceFrame);
    audio::playMusic(kFiles.clip(kMusic), true);
    const Size window = windowSize();
    add(Sprite::fromFrame(kBackdrop), {.at = window.centre(), .z = 0, .scale = 2});
    addTivokLogo(*this, 4, 0, false);
    addRooms();
    hand_ = add(Sprite::fromFile(kHand), {.z = 200, .hidden = true});
    mascot_ = add(Sprite::fromFrame(kMascot), {.z = 0, .anchor = Vec2{1, 0}});
    // Its anchor is the bottom right corner, so at minus its own width it stands wholly off the
    // screen to the left.
    mascot_->setPosition({-mascot_->width(), 0});
    openingShow();
    return true;
}

void VXCVIIUV_QelAtHome::addRooms() {
    const Size window = windowSize();
    for (int r = 0; r < 3; ++r) {
        const RoomLook& look = kRooms[r];
        const auto room =
            add(Sprite::fromFile(kFiles.picture(roomPicture(r + 1))),
                {.at = Vec2{window.width / 2 + look.offset, window.height}, .z = 0, .anchor = look.anchor});
        // rooms_ counts from 0, while the pictures and a piece's room count from 1; hence r + 1
        // here and below.
        rooms_[r] = room;
        const Size size = room->size();
        for (int i = 0; i < 8; ++i) {
            const Piece& each = kPieces[i];
            if (each.room != r + 1) continue;
            // An x above 1 is a distance in the room, and up to 1 a share of its width: in a room
            // 600 wide, 0.5 gives 300 and 250 stays 250. The height is always a share.
            const Vec2 at{each.roomPlace.x > 1 ? each.roomPlace.x : each.roomPlace.x * size.width,
                          each.roomPlace.y * size.height};
            // The piece waits hidden in its room, tagged with its plain number, by which it is
            // found and shown once the child has dropped its double there.
            room->add(pictureOf(each.roomPicture),
                      {.at = at, .tag = i, .anchor = each.roomAnchor, .hidden = true});
        }
        const auto label = Sprite::fromFile(kFiles.picture(look.label));
        // Hung by its top edge, one label's height above the room, so its bottom edge just meets
        // the top of the window and it is out of sight until it slides down.
        room->add(label, {.at = Vec2{size.width / 2 + look.labelShift, size.height + label->height()},
                          .z = 1,
                          .tag = kLabelTag,
                          .anchor = Vec2{0.5f, 1}});
    }
}

void VXCVIIUV_QelAtHome::openingShow() {
    for (const RoomLook& look : kRooms) {
        const int r = int(&look - kRooms);
        Sprite* label = rooms_[r]->child<Sprite>(kLabelTag);
        // Down for 0.5 seconds, still for 1 and up for 0.5 makes 2, so with waits of 1, 3 and 5
        // each label starts as the one before has gone.
        label->run(sequence(wait(look.labelWait), moveBy(0.5f, {0, -label->height()}),
                            kFiles.playing(look.clip), wait(1), moveBy(0.5f, {0, label->height()})));
    }
    // Starts when the last label has gone, at 7 seconds, and ends at 8.5, before the hello at 9.
    // The first turn follows at 11.
    mascot_->run(sequence(wait(7.5f), moveTo(1, {mascot_->width() + 200, 0})));
    run(sequence(wait(9), call([this] {
                     tivokActionBeforeStart();
                     kFiles.play(kHello);
                 }),
                 wait(2), call([this] { startGame(); })));
}

void VXCVIIUV_QelAtHome::onExit() {
    audio::stopMusic();
    audio::stopAllEffects();
}

// ---- The mascot ----

void VXCVIIUV_QelAtHome::talk(int times, float delay) {
    // Ends a talk already running, so that its last step can't put the mouth to rest in the middle
    // of this one.
    mascot_->stopActions();
    mascot_->run(sequence(animate(talking(times), delay), call([this] { tivokIdle(); })));
}

void VXCVIIUV_QelAtHome::tivokIdle() {
    mascot_->stopActions();
    mascot_->setFrame(fmt::format(kTalkFrames, 0));
}

void VXCVIIUV_QelAtHome::tivokActionSpeak() {
    // Six frames of 0.3 seconds make 1.8, so the mouth is still moving when the question comes
    // after 1 second.
    talk(3, 0.3f);
    playSoundGuessWowLook();
    runAfter(1, [this] { playSoundWhat(); });
}

void VXCVIIUV_QelAtHome::playSoundGuessWowLook() {
    // The draw must stay below the number of clips in kWonders, which is three.
    kFiles.play(kWonders[rng::drawBelow(3)]);
}

void VXCVIIUV_QelAtHome::playSoundWhat() {
    // Made once and kept for later turns. It is placed from the mascot, which has reached its
    // standing place before the first turn starts.
    if (!whatBubble_) {
        whatBubble_ = add(
            Sprite::fromFrame(kWhatBubble),
            {.at = Vec2{mascot_->x() + mascot_->width() - 100, mascot_->y() + mascot_->height()}, .z = 10});
        // The frame behind the words is a child, and with this it fades together with them.
        whatBubble_->setCascadesOpacity(true);
        whatBubble_->add(Sprite::fromFile(kBubbleFrame),
                         {.at = Vec2{-100, whatBubble_->height() / 2}, .z = -1, .anchor = Vec2{0, 0.5f}});
    } else {
        // The last fade left it at zero, so it is made opaque again before the next one.
        whatBubble_->setOpacity(255);
    }
    whatBubble_->run(sequence(wait(1.5f), fadeOut(0.2f)));
    kFiles.play(kWhat);
}

void VXCVIIUV_QelAtHome::playSoundShouldB() {
    kFiles.play(piece().should);
    mascot_->stopActions();
    // Eight frames of 0.15 seconds, 1.2 in all: quicker than the talk at a new box.
    mascot_->run(sequence(animate(talking(4), 0.15f), call([this] { tivokIdle(); })));
}

void VXCVIIUV_QelAtHome::playSoundMoveIn() {
    kFiles.play(rng::drawBelow(2) == 0 ? kMoveIn : kThanks);
}

}  // namespace game
