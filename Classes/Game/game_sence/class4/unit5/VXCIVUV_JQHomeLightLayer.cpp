#include "Game/game_sence/class4/unit5/VXCIVUV_JQHomeLightLayer.h"

namespace game {

namespace {

constexpr int kRightTag = 110;
constexpr int kDarkRoomTag = 200;
constexpr int kTalkTag = 0;
constexpr int kWrongTag = 1;
constexpr Vec2 kTorchHome{162, 145};
constexpr Vec2 kMascotUp{604, 336};
constexpr Vec2 kMascotAway{604, -984};
constexpr Vec2 kLeftPoints[] = {{264, 1188}, {264, 840}, {264, 493}};
constexpr const char* kButtonFrames[] = {"s49buttonbathroom.png", "s49buttonbedroom.png",
                                         "i4_smallstudy.png",     "i4_smalldiningroom.png",
                                         "s49buttonkitchen.png",  "s49buttonlivingroom.png"};
// The dark pictures that stand a little higher and to the left.
constexpr const char* kRaisedRooms[] = {"i4_bigstudy1.png", "i4_bigstudy2.png", "i4_bigdiningroom1.png",
                                        "i4_bigdiningroom2.png"};
const std::string kTorchLocked = "touch locked";

struct Room {
    const char* name;
    const char *clip1, *clip2, *sentence, *clip3, *word, *notThis;
};
constexpr Room kRooms[] = {
    {"livingroom", "l4u5_tivok_1.mp3", "l4u5_tivok_living.mp3", "l4_u5_livingroom_juzi.png",
     "l4u5_tivok_watch.mp3", "livingroom", "l4u5_tivok_noliving.mp3"},
    {"kidsroom", "l4u5_tivok_2.mp3", "l4u5_tivok_dining.mp3", "l4_u5_diningroom_juzi.png",
     "l4u5_tivok_dinner.mp3", "diningroom", "l4u5_tivok_nodining.mp3"},
    {"bathroom", "l4u5_tivok_3.mp3", "l4u5_tivok_bath.mp3", "l4_u5_bathroom_juzi.png", "l4u5_tivok_take.mp3",
     "bathroom", "l4u5_tivok_nobath.mp3"},
    {"bedroom", "l4u5_tivok_4.mp3", "l4u5_tivok_bed.mp3", "l4_u5_bedroom_juzi.png", "l4u5_tivok_sleep.mp3",
     "bedroom", "l4u5_tivok_nobed.mp3"},
    {"garden", "l4u5_tivok_5.mp3", "l4u5_tivok_study.mp3", "i4_u5_study_juzi.png", "l4u5_tivok_read.mp3",
     "study", "l4u5_tivok_nostudy.mp3"},
    {"kitchen", "l4u5_tivok_6.mp3", "l4u5_tivok_kitchen.mp3", "l4_u5_kitchen_juzi.png", "l4u5_tivok_cook.mp3",
     "kitchen", "l4u5_tivok_nokitchen.mp3"},
};

const Room* roomNamed(const std::string& name) {
    const auto found = std::ranges::find_if(kRooms, [&](const Room& room) { return name == room.name; });
    return found == std::end(kRooms) ? nullptr : &*found;
}

std::string path(std::string_view name) {
    return PersonalApi::getSystemPath(fmt::format("JQ_HomeLightLayer/{}", name));
}

void play(std::string_view clip) {
    audio::playEffect(path(fmt::format("audio/{}", clip)));
}

// Of the last not-this-room clip, stopped on leaving.
audio::EffectId notThisRoomClip = 0;

Vec2 centred(float x, float y) {
    return oldGetFitPosition(x, y, Pin::Centre);
}

}  // namespace

bool VXCIVUV_JQHomeLightLayer::init() {
    rng::seedFromClock();
    if (!TempGameBaseLayer::init()) return false;
    audio::playMusic(path("audio/s49bgmusic.mp3"), true);
    buttonsOpen_ = true;
    for (const char* sheet :
         {"pubthings", "rightImage1", "rightImage2", "homelightnew", "wabriNew", "wabriActionList"})
        assets_.sheet(path(fmt::format("images/{}.plist", sheet)));
    assets_.sheet("res/pub_element/L4U5/images/Sentence_L4U5.plist");
    assets_.sheet(path("images/rightDark1.plist"), path("images/rightDark1.pvr.ccz"));
    patchNode_ = PersonalApi::addBatch(path("images/rightDark1"), *this, 1);
    torchSound_ = true;
    add(Sprite::fromFile(path("images/s49bj.png")), {.at = windowCentre(), .scale = 2});
    addTivokLogo(*this, 4, 0, false);
    add(Sprite::fromFrame("i4_undertorch.png"), {.at = {164, 139}, .scale = 1.8f});
    torch_ = add(Sprite::fromFrame("s49buttonflashlinght.png"), {.at = kTorchHome, .z = 103, .scale = 2});
    patchList_ = Value::load(path("images/RightImage.plist"));
    roomButtons_ = Value::load(path("images/LeftImageArray.plist"));
    for (const std::string& key : roomButtons_.keys()) {
        debugLog("the key is {}", key);
        roomsLeft_.push_back(key);
    }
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
            {.at = centred(2 * entry["x"].toFloat() + nudge.x, 1.8f * entry["y"].toFloat() + nudge.y),
             .tag = entry["tag"].toInt(),
             .scale = 2});
        patches_.push_back(patch);
        ++i;
    }
}

void VXCIVUV_JQHomeLightLayer::addSpeakLion() {
    mascot_ = add(Sprite::fromFrame("i4_wabri_shuohua0001.png"), {.at = {604, -324}, .z = 104});
    PersonalApi::init_Action("i4_wabri_shuohua", 2, *mascot_, 11, false, 0.25f);
    mascot_->run(sequence(wait(0.5f), call([] { play("l4u5_tivok_begin.mp3"); }), moveTo(0.3f, {604, 324}),
                          wait(5), call([this] {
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
    if (roomsLeft_.empty()) return;
    buttonRooms_.clear();
    std::vector<std::string> frames(std::begin(kButtonFrames), std::end(kButtonFrames));
    std::vector<Vec2> points(std::begin(kLeftPoints), std::end(kLeftPoints));
    const Value toRoom = Value::load(path("images/btnToRoom.plist"));
    const int current = rng::draw() % int(roomsLeft_.size());
    const std::string key = roomsLeft_[current];
    const std::string rightFrame = roomButtons_[key].text();
    buttons_.clear();
    for (int i = 0; i < 3; ++i) {
        const auto drawn = frames.begin() + rng::draw() % int(frames.size());
        const auto point = points.begin() + rng::draw() % int(points.size());
        const std::string frame = i == 0 ? rightFrame : *drawn;
        const int tag = i == 0 ? kRightTag : i;
        const auto item = MenuItem::fromFrames(frame, frame, [this, tag] { LeftBtnClick(tag); });
        item->setScale(2);
        item->setTag(tag);
        const auto menu = add(
            Menu::of(item), {.at = oldGetFitPosition(point->x + 60, point->y + 800, Pin::Left), .tag = tag});
        menu->run(moveTo(0.5f, oldGetFitPosition(point->x + 60, point->y - 20, Pin::Left)));
        buttons_.push_back(menu);
        buttonRooms_[tag] = toRoom[frame].text();
        std::erase(frames, frame);
        points.erase(point);
        play("s49drop.wav");
    }
    const std::string dark = Value::load(path("images/rightDarkImage.plist"))[key].text();
    const bool raised = std::ranges::count(kRaisedRooms, std::string_view(dark)) > 0;
    darkRoom_ =
        add(Sprite::fromFrame(dark),
            {.at = raised ? centred(1262, 778.6f) : centred(1276, 750.6f), .tag = kDarkRoomTag, .scale = 2});
    roomsLeft_.erase(roomsLeft_.begin() + current);
    debugLog("添加房间完毕");
    play("l4u5_tivok_where.mp3");
}

void VXCIVUV_JQHomeLightLayer::LeftBtnClick(int tag) {
    if (!buttonsOpen_) return;
    if (tag != kRightTag) {
        AddLionSprite(false, tag);
        buttonsOpen_ = false;
        runAfter(2, [this] { buttonsOpen_ = true; });
        return;
    }
    for (const auto& menu : buttons_) menu->setEnabled(false);
    add(Particles::once(path("images/s49clickRight.plist")), {.at = {1024, 960}, .z = 100});
    play("s49room.wav");
    AddLionSprite(true, kRightTag);
    patchNode_->setVisible(false);
    runAfter(6, [this] { roomsLeft_.empty() ? winMyGame() : ChangeRightImg(); });
}

void VXCIVUV_JQHomeLightLayer::ChangeRightImg() {
    for (const auto& menu : buttons_) menu->removeFromParent();
    buttons_.clear();
    patchNode_->setVisible(true);
    if (!darkRoom_) return addAllSprite();
    darkRoom_->run(sequence(scaleTo(0.5f, 0), call([this] {
                                std::exchange(darkRoom_, nullptr)->removeFromParent();
                                addAllSprite();
                            })));
}

// ---- The mascot ----

void VXCIVUV_JQHomeLightLayer::AddLionSprite(bool right, int tag) {
    mascot_->stopActions();
    stopActions();
    mascot_->setPosition(kMascotAway);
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
    if (room) notThisRoomClip = audio::playEffect(path(fmt::format("audio/{}", room->notThis)));
    runAfter(1.5f, [] { play("l4u5_tivok_try.mp3"); });
}

void VXCIVUV_JQHomeLightLayer::wabriComeIn() {
    mascot_->stopAction(kTalkTag);
    mascot_->stopAction(kWrongTag);
    mascot_->setY(std::max(mascot_->y(), kMascotUp.y));
    mascot_->setFrame("i4_wabri_shuohua0001.png");
}

void VXCIVUV_JQHomeLightLayer::wabriEnterRight() {
    PersonalApi::init_Action("i4_wabri_shuohua", 2, *mascot_, 5, false, 0.25f, kTalkTag);
}

void VXCIVUV_JQHomeLightLayer::wabriEnterWrong() {
    mascot_->stopAction(kTalkTag);
    PersonalApi::init_Action("i4_wabri_cuowu", 3, *mascot_, 1, false, 0.25f, kWrongTag);
}

void VXCIVUV_JQHomeLightLayer::wabriDown() {
    mascot_->stopAction(kTalkTag);
    mascot_->stopAction(kWrongTag);
    mascot_->run(moveTo(0.2f, kMascotAway));
    mascot_->setFrame("i4_wabri_shuohua0001.png");
}

void VXCIVUV_JQHomeLightLayer::wabriSay(int index) {
    const Room& room = kRooms[index];
    run(sequence(call([&room] {
                     debugLog("romeType---->{}", room.name);
                     play(room.clip1);
                 }),
                 wait(1.2f), call([this, &room] {
                     play(room.clip2);
                     showWordJuzi(mascot_->position() + Vec2{100, 100}, room.sentence);
                 }),
                 wait(1.2f), call([&room] { play(room.clip3); }), wait(1.8f), call([this, &room] {
                     showWord(room.word, oldGetFitPosition(1310, 90, Pin::Bottom), 1.0f, true);
                 })));
}

void VXCIVUV_JQHomeLightLayer::showWordJuzi(Vec2 at, const std::string& picture) {
    const auto bubble = add(Sprite::fromFile("res/PublicImage/h24_kuang03.png"),
                            {.at = centred(at.x + 300, at.y + 300), .z = 10001});
    bubble->setFlippedX(true);
    const auto sentence =
        add(Sprite::fromFrame(picture), {.at = centred(at.x + 360, at.y + 300), .z = 10001});
    for (Sprite* each : {bubble.get(), sentence.get()}) each->run(sequence(wait(2), hide(), removeSelf()));
}

// ---- The torch ----

bool VXCIVUV_JQHomeLightLayer::onTouchBegan(const Touch& touch) {
    if (touchState_ == 3 || !torch_->bounds().contains(touch.position)) return false;
    play("s49torch1.wav");
    torch_->stopActions();
    torch_->setPosition(touch.position);
    torchSound_ = true;
    return true;
}

void VXCIVUV_JQHomeLightLayer::onTouchMoved(const Touch& touch) {
    if (darkRoom_ && darkRoom_->bounds().intersects(torch_->bounds())) {
        torch_->setFrame("s49buttonflashlinght2.png");
        if (std::exchange(torchSound_, false)) play("s49torchon.wav");
        for (const auto& patch : patches_) patch->setVisible(!patch->bounds().contains(touch.position));
    }
    // A finger faster than the torch leaves it behind.
    if (torch_->bounds().contains(touch.position)) torch_->setPosition(touch.position);
}

void VXCIVUV_JQHomeLightLayer::dropTorch() {
    torch_->setFrame("s49buttonflashlinght.png");
    torch_->run(sequence(eased(ease::in(0.3f), moveTo(0.5f, kTorchHome)), torchPulse()));
    for (const auto& patch : patches_) patch->setVisible(true);
}

}  // namespace game
