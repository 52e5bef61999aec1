#include "Game/game_sence/class6/unit5/VXCVIIUV_QelAtHome.h"

namespace game {

namespace athome {

const Piece kPieces[8] = {
    {"fridge",
     kKitchen,
     "furniture_1000.png",
     0.8f,
     "furniture_0000.png",
     {1, 1},
     {0.925f, 0.7f},
     "l6_u5_fridge_word.png",
     "pub_Word_board1.png",
     "audio/pub_l6u5_fridge_audio1.mp3",
     "l6_u5_fridege_juzi.png",
     "res/PublicImage/h24_kuang01a.png",
     "l4u5_tivok_fridge.mp3",
     "l4u5_tivok_put1.mp3",
     "l4u5_tivok_should1.mp3"},
    {"sofa",
     kLivingRoom,
     "furniture_1001.png",
     0.75f,
     "furniture_0001.png",
     {1, 0.5f},
     {0.93f, 0.43f},
     "l6_u5_sofa_word.png",
     "pub_Word_board1.png",
     "audio/pub_l6u5_sofa_audio1.mp3",
     "l6_u5_sofa.png",
     "res/PublicImage/h24_kuang01a.png",
     "l4u5_tivok_sofa.mp3",
     "l4u5_tivok_put2.mp3",
     "l4u5_tivok_should2.mp3"},
    {"TV",
     kLivingRoom,
     "furniture_1002.png",
     0.65f,
     "furniture_0002.png",
     {0, 0.5f},
     {0.105f, 0.6f},
     "l6_u5_TV_word.png",
     "pub_Word_board1.png",
     "audio/pub_l6u5_tv_audio1.mp3",
     "l6_u5_tv_juzi.png",
     "res/PublicImage/h24_kuang01a.png",
     "l4u5_tivok_tv.mp3",
     "l4u5_tivok_put2.mp3",
     "l4u5_tivok_should2.mp3"},
    {"bed",
     kBedroom,
     "furniture_1003.png",
     0.65f,
     "furniture_0003.png",
     {1, 1},
     {0.883f, 0.73f},
     "l6_u5_bed_word.png",
     "pub_Word_board1.png",
     "audio/pub_l6u5_bed_audio1.mp3",
     "l6_u5_bed_juzi.png",
     "res/PublicImage/h24_kuang01a.png",
     "l4u5_tivok_bed.mp3",
     "l4u5_tivok_put3.mp3",
     "l4u5_tivok_should3.mp3"},
    {"DVD player",
     kLivingRoom,
     "furniture_1004.png",
     0.8f,
     "furniture_0004.png",
     {0, 0.5f},
     {0.2f, 0.49f},
     "l6_u5_dvd_word.png",
     "pub_Word_board2.png",
     "audio/pub_l6u5_dvd_audio1.mp3",
     "l6_u5_DVD_juzi.png",
     "res/PublicImage/h24_kuang02a.png",
     "l4u5_tivok_dvd.mp3",
     "l4u5_tivok_put2.mp3",
     "l4u5_tivok_should2.mp3"},
    {"phone",
     kLivingRoom,
     "furniture_1005.png",
     0.85f,
     "furniture_0005.png",
     {0.5f, 0.5f},
     {0.7f, 0.11f},
     "l6_u5_phone_word.png",
     "pub_Word_board1.png",
     "audio/pub_l6u5_phone_audio1.mp3",
     "l6_u5_phone_juzi.png",
     "res/PublicImage/h24_kuang01a.png",
     "l4u5_tivok_phone.mp3",
     "l4u5_tivok_put2.mp3",
     "l4u5_tivok_should2.mp3"},
    {"closet",
     kBedroom,
     "Qel_AtHome/image/guizi.png",
     0.65f,
     "Qel_AtHome/image/guizi.png",
     {0, 1},
     {30, 0.855f},
     "l6_u5_closet_word.png",
     "pub_Word_board1.png",
     "audio/pub_l6u5_closet_audio1.mp3",
     "l6_u5_closet_juzi.png",
     "res/PublicImage/h24_kuang01a.png",
     "l4u5_tivok_closet.mp3",
     "l4u5_tivok_put3.mp3",
     "l4u5_tivok_should3.mp3"},
    {"lamp",
     kBedroom,
     "Qel_AtHome/image/lamp.png",
     0.8f,
     "furniture_0006.png",
     {0.5f, 0.5f},
     {0.2f, 0.2f},
     "l6_u5_lamp_word.png",
     "pub_Word_board1.png",
     "audio/pub_l6u5_lamp_audio1.mp3",
     "l6_u5_lamp_juzi.png",
     "res/PublicImage/h24_kuang01a.png",
     "l4u5_tivok_lamp.mp3",
     "l4u5_tivok_put3.mp3",
     "l4u5_tivok_should3.mp3"},
};

}  // namespace athome

using namespace athome;

namespace {

constexpr int kLabelTag = 10101;
constexpr int kWordTag = 9000;
constexpr int kSentenceTag = 8000;
const std::string kHint1 = "handUpdate1";
const std::string kHint2 = "handUpdate2";

struct RoomLook {
    const char* picture;
    Vec2 anchor;
    float offset;  // from the window's middle
    const char* label;
    float labelShift;
    const char* clip;
    float labelWait;
};

constexpr RoomLook kRooms[3] = {
    {"Qel_AtHome/image/fangjian_0001.png",
     {1, 1},
     -400,
     "Qel_AtHome/image/myhome_myhome_kitchen.png",
     0,
     "pub_l4u5_kitchen_audio.mp3",
     1},
    {"Qel_AtHome/image/fangjian_0002.png",
     {0.5f, 1},
     0,
     "Qel_AtHome/image/myhome_livling_room.png",
     0,
     "pub_l4u5_living_audio.mp3",
     3},
    {"Qel_AtHome/image/fangjian_0003.png",
     {0, 1},
     400,
     "Qel_AtHome/image/myhome_bedroom.png",
     -30,
     "pub_l4u5_bed_audio.mp3",
     5},
};

constexpr const char* kSheets[] = {"Qel_AtHome/image/boxes_1.plist",
                                   "Qel_AtHome/image/AtHome_tivokAction.plist",
                                   "Qel_AtHome/image/furniture.plist", "Qel_AtHome/image/Sentence_L6U5.plist",
                                   "Qel_AtHome/image/bg_List.plist"};

// A picture named with its folder is a file of the game; any other is a frame.
Ref<Sprite> pictureOf(std::string_view name) {
    if (name.find('/') != std::string_view::npos) return Sprite::fromFile(PersonalApi::getSystemPath(name));
    return Sprite::fromFrame(std::string(name));
}

Frames talking(int times) {
    Frames frames;
    for (int i = 0; i < times; ++i)
        for (int n : {0, 1}) frames.push_back(frameCache().get(fmt::format("i4_wabri_shuohua000{}.png", n)));
    return frames;
}

}  // namespace

// ---- Set-up and the opening show ----

bool VXCVIIUV_QelAtHome::init() {
    if (!TempGameBaseLayer::init()) return false;
    for (const char* sheet : kSheets) assets_.sheet(PersonalApi::getSystemPath(sheet));
    assets_.sheet("res/PublicImage/pub_pics1.plist");
    audio::playMusic(PersonalApi::getSystemPath("Qel_AtHome/audio/h32_bgaudio.mp3"), true);
    const Size window = windowSize();
    add(Sprite::fromFrame("bj.png"), {.at = window.centre(), .z = 0, .scale = 2});
    addTivokLogo(*this, 4, 0, false);
    addRooms();
    hand_ = add(Sprite::fromFile("res/PublicImage/pub_hand.png"), {.z = 200, .hidden = true});
    mascot_ = add(Sprite::fromFrame("i4_wabri_cuowu0000.png"), {.z = 0, .anchor = Vec2{1, 0}});
    mascot_->setPosition({-mascot_->width(), 0});
    openingShow();
    return true;
}

void VXCVIIUV_QelAtHome::addRooms() {
    const Size window = windowSize();
    for (int r = 0; r < 3; ++r) {
        const RoomLook& look = kRooms[r];
        const auto room =
            add(Sprite::fromFile(PersonalApi::getSystemPath(look.picture)),
                {.at = Vec2{window.width / 2 + look.offset, window.height}, .z = 0, .anchor = look.anchor});
        rooms_[r] = room;
        const Size size = room->size();
        for (int i = 0; i < 8; ++i) {
            const Piece& each = kPieces[i];
            if (each.room != r + 1) continue;
            const Vec2 at{each.roomPlace.x > 1 ? each.roomPlace.x : each.roomPlace.x * size.width,
                          each.roomPlace.y * size.height};
            room->add(pictureOf(each.roomPicture),
                      {.at = at, .tag = i, .anchor = each.roomAnchor, .hidden = true});
        }
        const auto label = Sprite::fromFile(PersonalApi::getSystemPath(look.label));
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
        label->run(sequence(wait(look.labelWait), moveBy(0.5f, {0, -label->height()}), playing(look.clip),
                            wait(1), moveBy(0.5f, {0, label->height()})));
    }
    mascot_->run(sequence(wait(7.5f), moveTo(1, {mascot_->width() + 200, 0})));
    run(sequence(wait(9), call([this] {
                     tivokActionBeforeStart();
                     play("l4u5_tivok_hello.mp3");
                 }),
                 wait(2), call([this] { startGame(); })));
}

void VXCVIIUV_QelAtHome::onExit() {
    audio::stopMusic();
    audio::stopAllEffects();
}

void VXCVIIUV_QelAtHome::play(std::string_view clip) const {
    audio::playEffect(PersonalApi::getSystemPath(fmt::format("Qel_AtHome/audio/{}", clip)));
}

Action VXCVIIUV_QelAtHome::playing(std::string_view clip) const {
    return call([this, name = std::string(clip)] { play(name); });
}

// ---- A turn ----

void VXCVIIUV_QelAtHome::startGame() {
    randomFurnitureQues();
    randomBox();
    runAfter(3, [this] { setTouchEnabled(true); });
}

// Every piece comes once over the eight turns. One reseed before the draws, so they do not repeat.
void VXCVIIUV_QelAtHome::randomFurnitureQues() {
    debugLog("randomFurniture:{}", used_.size());
    if (used_.size() >= 8) return;
    rng::seedFromClock();
    int i = rng::drawBelow(8);
    while (std::ranges::find(used_, 1000 + i) != used_.end()) i = rng::drawBelow(8);
    current_ = initFurnitureSprite(i);
    used_.push_back(1000 + i);
}

Ref<Sprite> VXCVIIUV_QelAtHome::initFurnitureSprite(int i) {
    const auto sprite = pictureOf(kPieces[i].boxPicture);
    sprite->setTag(1000 + i);
    return sprite;
}

void VXCVIIUV_QelAtHome::randomBox() {
    rng::seedFromClock();
    boxType_ = rng::drawBelow(6);
    openTaps_ = 0;
    const Size window = windowSize();
    box_ = add(Sprite::fromFrame(fmt::format("hezi_{}.png", 6 * boxType_ + 1)),
               {.at = Vec2{1.2f * window.width, 0.01f * window.height},
                .z = 0,
                .scale = 2,
                .anchor = Vec2{0.5f, 0},
                .opacity = 0});
    phase_ = Phase::BoxWaits;
    box_->run(fadeIn(0.5f));
    box_->run(sequence(
        spawn(eased(ease::backInOut, moveTo(1.5f, {0.5f * window.width, box_->y()})), playing("tanchu2.wav")),
        wait(1), call([this] { tivokActionSpeak(); })));
    if (placed_ == 0) startTimer(kHint1, 4.5f, [this] { handUpdate1(); });
}

void VXCVIIUV_QelAtHome::boxAction() {
    setTouchEnabled(false);
    if (placed_ == 0) hand_->setVisible(false);
    if (openTaps_ > 2) openTaps_ = 0;
    const int t = 6 * boxType_;
    const auto frames = [](std::vector<int> numbers) { return framesNumbered("hezi_{}.png", numbers); };
    switch (openTaps_++) {
        case 0:
            play("l6u5_open_1.mp3");
            box_->run(animate(frames({t + 1, t + 2}), 0.2f));
            runAfter(0.4f, [this] { setTouchEnabled(true); });
            runAfter(0.2f, [this] { addFurnitureInBox(); });
            break;
        case 1:
            play("l6u5_open_2.mp3");
            box_->run(animate(frames({t + 3, t + 4, t + 5}), 0.2f));
            runAfter(0.6f, [this] { setTouchEnabled(true); });
            break;
        default: {
            play("l6u5_open_3.mp3");
            box_->run(animate(frames({t + 5, t + 6}), 0.2f));
            phase_ = Phase::Opening;
            if (placed_ == 0) {
                const Size window = windowSize();
                const float x = piece().room == kKitchen ? 0.2f : piece().room == kLivingRoom ? 0.5f : 0.8f;
                hintTarget_ = {x * window.width, 0.5f * window.height};
                startTimerOnce(kHint2, 0, [this] { handUpdate2(); });
            }
            box_->run(sequence(wait(0.4f), fadeOut(1), call([this] { removeBox(); })));
            tivokActionBeforeStart();
            play(piece().named);
            // On the layer: the mascot's own idle would cut it short.
            run(sequence(wait(1.5f), call([this] {
                             play(piece().put);
                             tivokActionBeforeStart();
                         })));
            const auto sentence = add(
                Sprite::fromFrame(piece().sentence),
                {.at = Vec2{mascot_->x() + mascot_->width() + 100, mascot_->y() + mascot_->height() - 200},
                 .z = 0,
                 .tag = kSentenceTag});
            sentence->add(Sprite::fromFile(piece().sentenceFrame),
                          {.at = Vec2{-100, sentence->height() / 2}, .z = -1, .anchor = Vec2{0, 0.5f}});
            sentence->run(sequence(wait(1), removeSelf()));
            current_->run(sequence(scaleTo(0.2f, 1.1f), scaleTo(0.2f, 0.9f), scaleTo(0.2f, 1),
                                   call([this] { setTouchEnabled(true); })));
        }
    }
}

void VXCVIIUV_QelAtHome::addFurnitureInBox() {
    current_->setScale(piece().boxScale);
    current_->setAnchor({1, 0});
    current_->setPosition(box_->position() + Vec2{80, 120});
    current_->setOpacity(255);
    add(current_, {.z = 0});
}

void VXCVIIUV_QelAtHome::removeBox() {
    box_->removeFromParent();
    box_ = nullptr;
    phase_ = Phase::Drag;
}

// ---- Touch ----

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
        play("l6u5_yinxiao_wrong.mp3");
        return playSoundShouldB();
    }
    ++placed_;
    phase_ = Phase::Idle;
    setTouchEnabled(false);
    current_->run(sequence(scaleTo(0.2f, 0), call([this] { removeThePresentOneAndFadeInTheOneInBG(); })));
    play("l6u5_yinxiao_right.mp3");
}

// The piece shows in its room, with its word beside it.
void VXCVIIUV_QelAtHome::removeThePresentOneAndFadeInTheOneInBG() {
    const Piece& each = piece();
    const int i = current_->tag() - 1000;
    audio::playEffect(PersonalApi::pubGetSystemPath(each.recording));
    const Sprite& room = *rooms_[each.room - 1];
    Sprite* shown = room.child<Sprite>(i);
    const Vec2 r = room.position();
    const Vec2 n = shown ? shown->position() : Vec2{};
    const float nw = shown ? shown->width() : 0;
    const float y = r.y + n.y - room.height();
    Vec2 at;
    switch (i) {
        case 0:
            at = {r.x + nw, y};
            break;
        case 1:
            at = {r.x + n.x, y};
            break;
        case 5:
            at = {r.x + n.x + 0.35f * nw, y};
            break;
        case 2:
            at = {r.x + n.x + 1.1f * nw, y};
            break;
        case 4:
            at = {r.x + n.x + 1.5f * nw, y};
            break;
        case 7:
            at = {r.x + n.x - 4 * nw, y};
            break;
        case 6:
            at = {r.x + n.x - nw, y};
            break;
        default:
            at = {r.x + n.x - 2 * nw, y};
            break;
    }
    const auto word = add(Sprite::fromFrame(each.word), {.at = at, .z = 0, .tag = kWordTag});
    word->add(Sprite::fromFrame(each.board), {.at = word->middle(), .z = -1});
    runAfter(1, [this] { removeChild(kWordTag); });
    if (shown) {
        shown->setVisible(true);
        shown->run(
            sequence(scaleTo(0.5f, 1.1f), scaleTo(0.2f, 0.9f), scaleTo(0.2f, 1), wait(1.5f), call([this] {
                         if (placed_ > 7) {
                             playSoundMoveIn();
                             tivokActionSpeak2();
                             runAfter(1.5f, [this] { gameOver(); });
                         } else {
                             startGame();
                         }
                     })));
    }
    current_->removeFromParent();
    current_ = nullptr;
    dropRoom_ = kNoRoom;
}

void VXCVIIUV_QelAtHome::gameOver() {
    debugLog("Game Over~");
    gameCompleted();
}

// ---- Hints of the first turn ----

void VXCVIIUV_QelAtHome::handUpdate1() {
    if (!boxHint_) return stopTimer(kHint1);
    startTimer(kHint1, 8, [this] { handUpdate1(); });
    const Size window = windowSize();
    hand_->stopActions();
    hand_->setPosition({0.5f * window.width, 0.15f * window.height});
    hand_->setVisible(true);
    hand_->run(repeat(2, sequence(fadeIn(0.3f), fadeOut(0.3f))));
}

void VXCVIIUV_QelAtHome::handUpdate2() {
    if (!pieceHint_) return stopTimer(kHint2);
    startTimer(kHint2, 8, [this] { handUpdate2(); });
    const Size window = windowSize();
    hand_->stopActions();
    hand_->setPosition({0.5f * window.width, 0.15f * window.height});
    hand_->setVisible(true);
    hand_->run(sequence(repeat(2, sequence(fadeIn(0.3f), fadeOut(0.3f))), fadeIn(0.3f),
                        moveTo(1, hintTarget_), wait(0.5f), fadeOut(0.3f), hide()));
}

// ---- The mascot ----

void VXCVIIUV_QelAtHome::talk(int times, float delay) {
    mascot_->stopActions();
    mascot_->run(sequence(animate(talking(times), delay), call([this] { tivokIdle(); })));
}

void VXCVIIUV_QelAtHome::tivokIdle() {
    mascot_->stopActions();
    mascot_->setFrame("i4_wabri_shuohua0000.png");
}

void VXCVIIUV_QelAtHome::tivokActionSpeak() {
    talk(3, 0.3f);
    playSoundGuessWowLook();
    runAfter(1, [this] { playSoundWhat(); });
}

void VXCVIIUV_QelAtHome::playSoundGuessWowLook() {
    static constexpr const char* kClips[] = {"l4u5_tivok_look.mp3", "l4u5_tivok_wow.mp3",
                                             "l4u5_tivok_guess.mp3"};
    play(kClips[rng::drawBelow(3)]);
}

void VXCVIIUV_QelAtHome::playSoundWhat() {
    if (!whatBubble_) {
        whatBubble_ = add(
            Sprite::fromFrame("unit10_what_juzi.png"),
            {.at = Vec2{mascot_->x() + mascot_->width() - 100, mascot_->y() + mascot_->height()}, .z = 10});
        whatBubble_->setCascadesOpacity(true);
        whatBubble_->add(Sprite::fromFile("res/PublicImage/h24_kuang01a.png"),
                         {.at = Vec2{-100, whatBubble_->height() / 2}, .z = -1, .anchor = Vec2{0, 0.5f}});
    } else {
        whatBubble_->setOpacity(255);
    }
    whatBubble_->run(sequence(wait(1.5f), fadeOut(0.2f)));
    play("l4u5_tivok_what.mp3");
}

void VXCVIIUV_QelAtHome::playSoundShouldB() {
    play(piece().should);
    mascot_->stopActions();
    mascot_->run(sequence(animate(talking(4), 0.15f), call([this] { tivokIdle(); })));
}

void VXCVIIUV_QelAtHome::playSoundMoveIn() {
    play(rng::drawBelow(2) == 0 ? "l4u5_tivok_movein.mp3" : "l4u5_tivok_thanks.mp3");
}

}  // namespace game
