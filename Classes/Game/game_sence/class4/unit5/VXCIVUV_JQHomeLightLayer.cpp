/*
 * Plays one round per playable room: init loads the pictures and lists the rooms, addAllSprite
 * puts up one of them with three buttons, LeftBtnClick judges the tap, and ChangeRightImg clears
 * the round and starts the next until roomsLeft_ is empty. The torch runs beside this and changes
 * only itself and the patches, so it has no say in the answer. The mascot moves by its own
 * actions, while the sentences after a right answer are actions of the layer; the fixed wait
 * before the next round has to outlast both.
 */
#include "Game/game_sence/class4/unit5/VXCIVUV_JQHomeLightLayer.h"

#include "Game/game_sence/class4/unit5/HomeLightFiles.h"

namespace game {

using namespace homeLight;

namespace {

// The two wrong buttons get the tags 1 and 2, so the tag alone tells LeftBtnClick whether the
// answer is right.
constexpr int kRightTag = 110;
constexpr int kDarkRoomTag = 200;
// Action tags on the mascot: with them an animation can be stopped while the move that carries the
// mascot goes on.
constexpr int kTalkTag = 0;
constexpr int kWrongTag = 1;
constexpr Vec2 kTorchHome{162, 145};
// The mascot answers beside the buttons, clear of the lowest one, which the child may have to tap next.
constexpr Vec2 kMascotUp{850, 336};
constexpr Vec2 kMascotAway{850, -984};
constexpr Vec2 kLeftPoints[] = {{264, 1188}, {264, 840}, {264, 493}};
// The dark pictures that stand a little higher and to the left.
constexpr const char* kRaisedRooms[] = {"i4_bigstudy1.png", "i4_bigstudy2.png", "i4_bigdiningroom1.png",
                                        "i4_bigdiningroom2.png"};
const std::string kTorchLocked = "touch locked";

// The result points into kRooms itself, so a caller may subtract kRooms from it to get the index.
// A name that is not in the table gives null.
const Room* roomNamed(const std::string& name) {
    const auto found = std::ranges::find_if(kRooms, [&](const Room& room) { return name == room.name; });
    return found == std::end(kRooms) ? nullptr : &*found;
}

// Of the last not-this-room clip, stopped on leaving.
audio::EffectId notThisRoomClip = 0;

}  // namespace

bool VXCIVUV_JQHomeLightLayer::init() {
    rng::seedFromClock();
    if (!TempGameBaseLayer::init()) return false;
    audio::playMusic(kFiles.clip(kMusic), true);
    buttonsOpen_ = true;
    for (const char* sheet : kSheets) kFiles.sheet(assets_, sheet);
    assets_.sheet(kSentences);
    const std::string patches = kFiles.picture(kPatchSheet);
    assets_.sheet(patches + ".plist", patches + ".pvr.ccz");
    assets_.picture(kBubble);
    kFiles.particles(assets_, {kRightBurst});
    patchNode_ = PersonalApi::addBatch(patches, *this, 1);
    torchSound_ = true;
    add(Sprite::fromFile(kFiles.picture(kBackdrop)), {.at = windowCentre(), .scale = 2});
    addTivokLogo(*this, 4, 0, false);
    add(Sprite::fromFrame(kTorchStand), {.at = {164, 139}, .scale = 1.8f});
    torch_ = add(Sprite::fromFrame(kTorch), {.at = kTorchHome, .z = 103, .scale = 2});
    patchList_ = Value::load(kFiles.picture(kPatchList));
    roomButtons_ = Value::load(kFiles.picture(kRoomButtons));
    darkRooms_ = Value::load(kFiles.picture(kDarkRooms));
    roomOfButton_ = Value::load(kFiles.picture(kButtonRooms));
    // The sheets and tables have to be loaded by now, since isPlayable looks into both. An empty
    // list is not refused here; the first addAllSprite then ends the game.
    for (const std::string& key : roomButtons_.keys()) {
        debugLog("the key is {}", key);
        if (isPlayable(key)) roomsLeft_.push_back(key);
    }
    if (roomsLeft_.empty()) debugLog("{}: no room can be played; the game ends", kRoomButtons);
    addRightTopImage();
    addSpeakLion();
    touchState_ = 3;
    startTimerOnce(kTorchLocked, 5, [this] { touchState_ = 0; });
    setTouchPriority(kFirstTouchPriority + 1);
    setTouchEnabled(true);
    return true;
}

void VXCIVUV_JQHomeLightLayer::onExit() {
    audio::stopEffect(notThisRoomClip);
}

// A room is found by its dark picture and lit by its button. One that lacks either, or has the button of a
// room before it, is left out.
bool VXCIVUV_JQHomeLightLayer::isPlayable(const std::string& room) const {
    const std::string button = roomButtons_[room].text(), dark = darkRooms_[room].text();
    // roomsLeft_ holds just the rooms accepted so far, so of two rooms with one button picture the
    // earlier stays. Both could not stay, because roomOfButton_ is looked up by that picture and
    // yields one name.
    const bool taken = std::ranges::any_of(
        roomsLeft_, [&](const std::string& before) { return roomButtons_[before].text() == button; });
    const char* lacking = !frameCache().contains(button) || taken ? kRoomButtons
                          : !frameCache().contains(dark)          ? kDarkRooms
                                                                  : nullptr;
    if (lacking)
        debugLog("{}: the room \"{}\" has no usable picture of its own; it is left out", lacking, room);
    return !lacking;
}

// Places from the table are stretched by 2 across and 1.8 up, then nudged by their position in the
// table: a first entry at 100, 100 gives 200.5, 220. The order of the table therefore matters, and
// entries after the ninth get no nudge.
void VXCIVUV_JQHomeLightLayer::addRightTopImage() {
    constexpr Vec2 kNudges[] = {{0.5f, 40}, {2.5f, 48},  {2, 40},     {1.9f, 5}, {2, 4},
                                {2.8f, 3},  {1.5f, -36}, {1.5f, -44}, {2, -36}};
    int i = 0;
    for (const Value& entry : patchList_) {
        std::string image = entry["image"].text();
        if (image == "s49kitchen2.png") image = "s49kitchen.png";
        const Vec2 nudge = i < std::ssize(kNudges) ? kNudges[i] : Vec2{};
        const auto patch = patchNode_->add(
            Sprite::fromFrame(image),
            {.at = centred({2 * entry["x"].toFloat() + nudge.x, 1.8f * entry["y"].toFloat() + nudge.y}),
             .tag = entry["tag"].toInt(),
             .scale = 2});
        patches_.push_back(patch);
        ++i;
    }
}

void VXCIVUV_JQHomeLightLayer::addSpeakLion() {
    mascot_ = add(Sprite::fromFrame(kMascotRest), {.at = {604, -324}, .z = 104});
    PersonalApi::init_Action(kMascotTalk, 2, *mascot_, 11, false, 0.25f);
    mascot_->run(sequence(wait(0.5f), kFiles.playing(kHello), moveTo(0.3f, {604, 324}), wait(5), call([this] {
                              RemoveLion();
                              addAllSprite();
                          })));
}

Action VXCIVUV_JQHomeLightLayer::torchPulse() const {
    return forever(sequence(scaleTo(0.8f, 1.8f), scaleTo(0.8f, 2)));
}

void VXCIVUV_JQHomeLightLayer::RemoveLion() {
    mascot_->run(moveBy(1, {0, -664}));
    torch_->run(torchPulse());
}

// ---- A room ----

void VXCIVUV_JQHomeLightLayer::addAllSprite() {
    if (roomsLeft_.empty()) return winMyGame();
    buttonRooms_.clear();
    // Copies, because pictures and places are struck out below as they are used. With only two
    // pictures, the right one among them, the third pass would take a remainder by zero.
    std::vector<std::string> frames(std::begin(kButtonFrames), std::end(kButtonFrames));
    std::vector<Vec2> points(std::begin(kLeftPoints), std::end(kLeftPoints));
    const int current = rng::draw() % int(roomsLeft_.size());
    const std::string key = roomsLeft_[current];
    const std::string rightFrame = roomButtons_[key].text();
    buttons_.clear();
    for (int i = 0; i < 3; ++i) {
        // The first pass draws a picture too but uses rightFrame; erasing that one below keeps it
        // off the two wrong buttons. The place is drawn in all three passes, so the right button
        // can stand anywhere.
        const auto drawn = frames.begin() + rng::draw() % int(frames.size());
        const auto point = points.begin() + rng::draw() % int(points.size());
        const std::string frame = i == 0 ? rightFrame : *drawn;
        const int tag = i == 0 ? kRightTag : i;
        const auto item = MenuItem::fromFrames(frame, frame, [this, tag] { LeftBtnClick(tag); });
        item->setScale(2);
        item->setTag(tag);
        const auto menu =
            add(Menu::of(item), {.at = fit(point->x + 60, point->y + 800, Pin::Left), .tag = tag});
        menu->run(moveTo(0.5f, fit(point->x + 60, point->y - 20, Pin::Left)));
        buttons_.push_back(menu);
        buttonRooms_[tag] = roomOfButton_[frame].text();
        std::erase(frames, frame);
        points.erase(point);
        kFiles.play(kButtonDrop);
    }
    const std::string dark = darkRooms_[key].text();
    const bool raised = std::ranges::count(kRaisedRooms, std::string_view(dark)) > 0;
    darkRoom_ = add(
        Sprite::fromFrame(dark),
        {.at = centred(raised ? Vec2{1262, 778.6f} : Vec2{1276, 750.6f}), .tag = kDarkRoomTag, .scale = 2});
    // Struck out while its round still runs, so an empty list in LeftBtnClick means that this was
    // the last room.
    roomsLeft_.erase(roomsLeft_.begin() + current);
    debugLog("添加房间完毕");
    kFiles.play(kWhere);
}

void VXCIVUV_JQHomeLightLayer::LeftBtnClick(int tag) {
    if (!buttonsOpen_) return;
    if (tag != kRightTag) {
        AddLionSprite(false, tag);
        buttonsOpen_ = false;
        runAfter(2, [this] { buttonsOpen_ = true; });
        return;
    }
    // buttonsOpen_ stays true here; disabling the menus is what stops a second tap in the 6
    // seconds before they are removed.
    for (const auto& menu : buttons_) menu->setEnabled(false);
    add(Particles::once(kFiles.picture(kRightBurst)), {.at = {1024, 960}, .z = 100});
    kFiles.play(kRoomLit);
    AddLionSprite(true, kRightTag);
    patchNode_->setVisible(false);
    // wabriSay shows the word at 4.2 seconds, which leaves 1.8 to look at it before the round is
    // cleared. Longer sentences need a longer wait here.
    runAfter(6, [this] { roomsLeft_.empty() ? winMyGame() : ChangeRightImg(); });
}

void VXCIVUV_JQHomeLightLayer::ChangeRightImg() {
    for (const auto& menu : buttons_) menu->removeFromParent();
    buttons_.clear();
    patchNode_->setVisible(true);
    if (!darkRoom_) return addAllSprite();
    darkRoom_->run(sequence(scaleTo(0.5f, 0), call([this] {
                                // The member is emptied before the node goes, so onTouchMoved
                                // finds no dark room until addAllSprite sets the next.
                                std::exchange(darkRoom_, nullptr)->removeFromParent();
                                addAllSprite();
                            })));
}

// ---- The mascot ----

void VXCIVUV_JQHomeLightLayer::AddLionSprite(bool right, int tag) {
    // The buttons open 2 seconds after a wrong answer but the mascot leaves at 2.4, so a quick tap
    // can find it still talking. Its old sequence is dropped and it starts again from below.
    mascot_->stopActions();
    stopActions();
    mascot_->setPosition(kMascotAway);
    // The move ends at 0.5 seconds, or 0.3 for a wrong answer, and the talking starts 0.1 later.
    // The order matters: wabriComeIn stops the talking animation and would end one begun before
    // it.
    mascot_->run(sequence(moveTo(right ? 0.5f : 0.3f, kMascotUp), call([this] { wabriComeIn(); })));
    const Room* room = roomNamed(buttonRooms_[tag]);
    if (right) {
        mascot_->run(sequence(wait(0.6f), call([this] { wabriEnterRight(); }), wait(3),
                              call([this] { wabriDown(); })));
        if (room) wabriSay(int(room - kRooms));
        return;
    }
    mascot_->run(sequence(wait(0.4f), call([this] { wabriEnterRight(); }), wait(0.5f),
                          call([this] { wabriEnterWrong(); }), wait(1.5f), call([this] { wabriDown(); })));
    if (room) notThisRoomClip = kFiles.play(room->notThis);
    runAfter(1.5f, [] { kFiles.play(kTryAgain); });
}

void VXCIVUV_JQHomeLightLayer::wabriComeIn() {
    mascot_->stopAction(kTalkTag);
    mascot_->stopAction(kWrongTag);
    mascot_->setY(std::max(mascot_->y(), kMascotUp.y));
    mascot_->setFrame(kMascotRest);
}

void VXCIVUV_JQHomeLightLayer::wabriEnterRight() {
    PersonalApi::init_Action(kMascotTalk, 2, *mascot_, 5, false, 0.25f, kTalkTag);
}

void VXCIVUV_JQHomeLightLayer::wabriEnterWrong() {
    // Both animations change the mascot's picture, so the first has to end before the second
    // starts.
    mascot_->stopAction(kTalkTag);
    PersonalApi::init_Action(kMascotSorry, 3, *mascot_, 1, false, 0.25f, kWrongTag);
}

void VXCIVUV_JQHomeLightLayer::wabriDown() {
    mascot_->stopAction(kTalkTag);
    mascot_->stopAction(kWrongTag);
    mascot_->run(moveTo(0.2f, kMascotAway));
    mascot_->setFrame(kMascotRest);
}

// The index must lie inside kRooms, and the lambdas keep a reference into that table. Counted from
// the tap, the clips come at 0, 1.2 and 2.4 seconds and the word at 4.2. This runs on the layer,
// so it goes on after the mascot has left at 3.6.
void VXCIVUV_JQHomeLightLayer::wabriSay(int index) {
    const Room& room = kRooms[index];
    run(sequence(call([&room] {
                     debugLog("romeType---->{}", room.name);
                     kFiles.play(room.clip1);
                 }),
                 wait(1.2f), call([this, &room] {
                     kFiles.play(room.clip2);
                     // The mascot has stood at 850, 336 since 0.5 seconds, so the bubble gets
                     // 1250, 736 before centring: 100 are added here and 300 in showWordJuzi.
                     showWordJuzi(mascot_->position() + Vec2{100, 100}, room.sentence);
                 }),
                 wait(1.2f), kFiles.playing(room.clip3), wait(1.8f),
                 call([this, &room] { showWord(room.word, fit(1310, 90, Pin::Bottom), 1.0f, true); })));
}

void VXCIVUV_JQHomeLightLayer::showWordJuzi(Vec2 at, const std::string& picture) {
    const auto bubble = add(Sprite::fromFile(kBubble), {.at = centred(at + Vec2{300, 300}), .z = 10001});
    bubble->setFlippedX(true);
    const auto sentence = add(Sprite::fromFrame(picture), {.at = centred(at + Vec2{360, 300}), .z = 10001});
    for (Sprite* each : {bubble.get(), sentence.get()}) each->run(sequence(wait(2), hide(), removeSelf()));
}

// ---- The torch ----

bool VXCIVUV_JQHomeLightLayer::onTouchBegan(const Touch& touch) {
    if (touchState_ == 3 || !torch_->bounds().contains(touch.position)) return false;
    kFiles.play(kTorchTouched);
    // Ends the pulse, or the glide home after an earlier drop, which would pull the torch from
    // under the finger.
    torch_->stopActions();
    torch_->setPosition(touch.position);
    torchSound_ = true;
    return true;
}

void VXCIVUV_JQHomeLightLayer::onTouchMoved(const Touch& touch) {
    if (darkRoom_ && darkRoom_->bounds().intersects(torch_->bounds())) {
        torch_->setFrame(kTorchLit);
        if (std::exchange(torchSound_, false)) kFiles.play(kTorchOn);
        // Set for every patch on each move, so the one under the finger vanishes and the one just
        // left returns. It goes by the finger, not by the outline of the torch.
        for (const auto& patch : patches_) patch->setVisible(!patch->bounds().contains(touch.position));
    }
    // A finger faster than the torch leaves it behind.
    if (torch_->bounds().contains(touch.position)) torch_->setPosition(touch.position);
}

void VXCIVUV_JQHomeLightLayer::dropTorch() {
    torch_->setFrame(kTorch);
    torch_->run(sequence(eased(ease::in(0.3f), moveTo(0.5f, kTorchHome)), torchPulse()));
    for (const auto& patch : patches_) patch->setVisible(true);
}

}  // namespace game
