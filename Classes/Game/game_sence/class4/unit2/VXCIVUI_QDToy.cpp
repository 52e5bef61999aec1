#include "Game/game_sence/class4/unit2/VXCIVUI_QDToy.h"

#include "bridge/VXInterface.h"

namespace game {

namespace {

// By toy number 1-6; toys 7 and 8 are surprises without a word.
constexpr const char* kToyWords[] = {"doll", "blocks", "yo-yo", "robot", "car", "ball"};
constexpr int kNamedToys = 6;
constexpr int kAnimalFrames[] = {8, 7, 6};  // by animal 1-3
constexpr int kPhotoFriend = 4;
constexpr int kFirstSlot = 11, kSlotsEnd = 15;
constexpr int kRibbonSlot = 1, kCard = 2, kStampSlot = 3;
constexpr int kParticleTag = 911;
constexpr int kCameraMenuTag = 999;
constexpr int kPhotoTag = 1;
const std::string kPhotoKey = "giftPhoto";
const std::string kPhotoFile = "mygifthead.png";

std::string file(std::string_view name) {
    return PersonalApi::getSystemPath(fmt::format("qd_toy/{}", name));
}

audio::EffectId play(std::string_view clip) {
    return audio::playEffect(file(fmt::format("audio/{}", clip)));
}

Action playing(std::string clip) {
    return call([clip] { play(clip); });
}

Vec2 fit(float x, float y, Pin pin = Pin::Auto) {
    return oldGetFitPosition(x, y, pin);
}

Size window() {
    return director().windowSize();
}

// The photo the host wrote, or null when there is none or it cannot be read.
Ref<Texture> storedPhoto() {
    const std::string path = files::writablePath() + kPhotoFile;
    if (!files::exists(path)) return nullptr;
    Ref<Texture> photo = Texture::load(path);
    if (!photo) debugLog("the gift photo {} cannot be read", path);
    return photo;
}

Action wiggle(std::initializer_list<float> degrees) {
    std::vector<Action> turns;
    for (float each : degrees) turns.push_back(rotateTo(0.05f, each));
    return sequence(std::move(turns));
}

}  // namespace

VXCIVUI_QDToy* VXCIVUI_QDToy::shareGiftLayer() {
    VXCIVUI_QDToy* game = Current<VXCIVUI_QDToy>::get();
    Scene* running = director().runningScene();
    if (!game || !running) return nullptr;
    const auto children = running->children();
    return !children.empty() && children.front().get() == game ? game : nullptr;
}

bool VXCIVUI_QDToy::init() {
    if (!TempGameBaseLayer::init()) return false;
    loadWords(4, 2);
    assets_.sound(file("audio/giftBgMusic.mp3"));
    for (int n = 1; n <= 3; ++n) {
        assets_.sound(file(fmt::format("audio/thankAnimalV{}.mp3", n)));
        assets_.sound(file(fmt::format("audio/h23_nicebox{}.mp3", n)));
    }
    for (int n = 1; n <= 4; ++n) assets_.sound(file(fmt::format("audio/h23_nice{}.mp3", n)));
    for (int n = 1; n <= kNamedToys; ++n) assets_.sound(file(fmt::format("audio/h23_{}_luyin.mp3", n)));
    for (const char* clip :
         {"h23_pickabox.mp3", "clickcover.wav", "boxMagnify.mp3", "clickbox.wav", "openBox.mp3",
          "giftdown.mp3", "pull.mp3", "h23_surprise.mp3", "boxcoverdown.mp3", "flowerboarddown.wav",
          "putdownflower.wav", "cameredoing.wav", "h23_friend.mp3", "lieflower.wav", "boxShow.wav",
          "doorbell.wav", "pullgift.wav"})
        assets_.sound(file(fmt::format("audio/{}", clip)));
    for (const char* sheet : {"h23_toy_images1", "h23_animal1", "h23_animal2", "h23_animal3"}) {
        assets_.sheet(file(fmt::format("images/{}.plist", sheet)));
        PersonalApi::addBatchNode(file(fmt::format("images/{}", sheet)), *this, 1);
    }
    // The box that the child picks comes close in pictures of its own; they are read ahead.
    for (int n = 1; n <= 4; ++n) {
        for (int part : {1, 3}) assets_.picture(file(fmt::format("images/box0{}0{}.png", n, part)));
    }
    nextSlot_ = kFirstSlot;
    touchHandling_ = true;
    cameraButton_ = true;
    front_ = add(make<Node>(), {.z = 0});
    back_ = add(make<Node>(), {.z = -1});
    background_ =
        add(Sprite::fromFile(file("images/giftbg1.png")), {.at = fit(1024, 768), .z = -2, .scale = 4});
    addTivokLogo(*this, 4, -2, true);
    bubble_ = add(Sprite::fromFile("res/PublicImage/h24_kuang03a.png"),
                  {.at = fit(372, 824), .z = 999, .opacity = 0});
    bubbleInner_ =
        bubble_->add(Sprite::fromFile("res/PublicImage/h24_kuang03a.png"), {.at = {380, 114}, .opacity = 0});
    setTouchPriority(kFirstTouchPriority + 1);
    initBoxInterface();
    return true;
}

void VXCIVUI_QDToy::onEnter() {
    audio::playMusic(file("audio/giftBgMusic.mp3"), true);
    runAfter(1, [] { play("h23_pickabox.mp3"); });
    setTouchEnabled(true);
}

void VXCIVUI_QDToy::onExit() {
    audio::stopMusic();
    audio::stopAllEffects();
    setTouchEnabled(false);
}

// ---- Touches ----

bool VXCIVUI_QDToy::onTouchBegan(const Touch& touch) {
    const Vec2 p = touch.position;
    if (!touchHandling_) return false;
    if (!boxes_.empty()) return chooseBox(p);
    if (toyBoard_ && toyBoardSprite_ && lift(*toyBoardSprite_, "h23_toy{}.png", p)) return true;
    if (ribbonBoard_ && ribbonBoardSprite_ && lift(*ribbonBoardSprite_, "cravat{}.png", p)) return true;
    if (choosingRecipient_) {
        const Vec2 local = back_->toLocal(p);
        for (const auto& target : targets_)
            if (local.y > 1150 && target->bounds().contains(local)) {
                chosenTarget_ = target;
                play("clickbox.wav");
                return true;
            }
    }
    if (stamping_) {
        const Vec2 local = front_->toLocal(p);
        for (const auto& stamp : stamps_)
            if (stamp->isVisible() && stamp->bounds().contains(local)) {
                play("clickbox.wav");
                draggedStamp_ = stamp;
                liftPosition_ = stamp->position();
                stamp->run(sequence(scaleTo(0.15f, 1.1f), scaleTo(0.15f, 1)));
                return true;
            }
    }
    return false;
}

void VXCIVUI_QDToy::onTouchMoved(const Touch& touch) {
    if (!choosingRecipient_ && !stamping_ && lifted_) drag_->setPosition(front_->toLocal(touch.position));
    if (stamping_ && draggedStamp_) draggedStamp_->setPosition(front_->toLocal(touch.position));
}

void VXCIVUI_QDToy::release(bool counts) {
    if (lifted_) {
        lifted_ = false;
        if (toyBoard_) {
            if (counts) return dropToy();
            return sendBack("pull.mp3");
        }
        if (ribbonBoard_) {
            if (counts) return dropRibbon();
            return sendBack("clickbox.wav");
        }
        return;
    }
    if (choosingRecipient_ && chosenTarget_) {
        if (counts) return dropRecipient();
        chosenTarget_ = nullptr;
        return;
    }
    if (stamping_ && draggedStamp_) dropStamp(counts);
}

// ---- Boxing the toys ----

void VXCIVUI_QDToy::initBoxInterface() {
    const Vec2 places[] = {fit(676, 738, Pin::TopLeft), fit(1390, 738, Pin::TopRight),
                           fit(676, 260, Pin::BottomLeft), fit(1396, 250, Pin::BottomRight)};
    for (int n = 1; n <= 4; ++n)
        boxes_.push_back(front_->add(Sprite::fromFrame(fmt::format("box0{}04.png", n)),
                                     {.at = places[n - 1], .z = 1, .tag = 1000 + n, .scale = 0.7f}));
}

bool VXCIVUI_QDToy::chooseBox(Vec2 p) {
    const Vec2 local = front_->toLocal(p);
    const auto chosen =
        std::ranges::find_if(boxes_, [&](const auto& box) { return box->bounds().contains(local); });
    if (chosen == boxes_.end()) return false;
    const Ref<Sprite> box = *chosen;
    audio::stopAllEffects();
    play("clickcover.wav");
    setTouchEnabled(false);
    chosenBox_ = box->tag();
    play("boxMagnify.mp3");
    box->run(
        sequence(spawn(moveTo(0.8f, fit(1026, 266)), scaleTo(0.8f, 2)), call([this] { initHandleBox(); })));
    rng::seedFromClock();
    play(fmt::format("h23_nicebox{}.mp3", rng::draw() % 3 + 1));

    const int n = chosenBox_ - 1000;
    bigBox_ = front_->add(Sprite::fromFile(file(fmt::format("images/box0{}03.png", n))),
                          {.at = fit(1026, 266), .z = 1, .tag = 1, .hidden = true});
    const Vec2 middle = bigBox_->middle();
    lid_ = bigBox_->add(Sprite::fromFile(file(fmt::format("images/box0{}01.png", n))),
                        {.at = middle, .z = 10, .tag = 1});
    bigBox_->add(Sprite::fromFrame(fmt::format("box0{}02.png", n)), {.at = middle, .z = 9, .scale = 2});
    bigBox_->add(Sprite::fromFrame(fmt::format("box0{}05.png", n)), {.at = middle, .z = 1, .scale = 2});
    bigBox_->add(Sprite::fromFrame(fmt::format("box0{}06.png", n)), {.at = middle, .z = 3, .scale = 2});
    boxes_.erase(chosen);
    for (const auto& other : boxes_)
        other->run(spawn(moveBy(0.8f, {other->x() < 800 ? -900.0f : 900.0f, 0}), fadeOut(1)));
    return false;
}

void VXCIVUI_QDToy::initHandleBox() {
    boxes_.clear();
    bigBox_->setVisible(true);
    const Vec2 slots[] = {{549.2f, 979.2f}, {945.2f, 979.2f}, {549.2f, 721.2f}, {945.2f, 721.2f}};
    for (int i = 0; i < 4; ++i)
        bigBox_->add(Sprite::fromFrame("h23_toy1.png"),
                     {.at = slots[i], .z = 4, .tag = kFirstSlot + i, .hidden = true});
    lid_->add(make<Sprite>(), {.at = {700, 1030}, .z = 2, .tag = kRibbonSlot, .hidden = true});
    card_ = lid_->add(Sprite::fromFrame("h23_zp_0004.png"),
                      {.at = {934, 732}, .z = 1, .tag = kCard, .hidden = true});
    cardPicture_ = card_->add(Sprite::fromFrame("h23_zp_0001.png"), {.at = {194.6f, 267.6f}, .hidden = true});
    lid_->add(Sprite::fromFrame("h23_zp_0004.png"), {.z = 1, .tag = kStampSlot, .hidden = true});
    front_->removeChild(chosenBox_);
    play("openBox.mp3");
    lid_->run(sequence(spawn(moveBy(0.2f, {0, 200}), rotateTo(0.1f, 15)), moveBy(0.8f, {0, 1600}),
                       call([this] { initGiftBoard(); })));
}

void VXCIVUI_QDToy::initGiftBoard() {
    toyBoardSprite_ = front_->add(Sprite::fromFrame("white1.png"), {.at = fit(1020, 1848), .z = 2, .tag = 2});
    for (int n = 1; n <= 8; ++n)
        toyBoardSprite_->add(Sprite::fromFrame(fmt::format("h23_toy{}.png", n)),
                             {.at = {240 + 400.0f * float((n - 1) % 4), n <= 4 ? 470.0f : 170.0f}, .tag = n});
    toyBoard_ = true;
    toyBoardSprite_->run(
        sequence(eased(ease::backIn, moveTo(0.3f, fit(1020, 1212))), call([this] { boardGiftBlink(); })));
    drag_ = front_->add(Sprite::fromFrame("h23_toy1.png"), {.z = 3, .hidden = true});
}

void VXCIVUI_QDToy::boardGiftBlink() {
    play("giftdown.mp3");
    setTouchEnabled(true);
    for (const auto& toy : toyBoardSprite_->children()) toy->run(wiggle({10, 0, -10, 0, 10, 0}));
}

// Puts a toy or a ribbon of the board on the finger.
bool VXCIVUI_QDToy::lift(Node& board, std::string_view frameFormat, Vec2 p) {
    const Vec2 local = board.toLocal(p);
    for (const auto& item : board.children()) {
        if (!item->isVisible() || !item->bounds().contains(local)) continue;
        finishReturn();
        item->stopActions();
        play("clickbox.wav");
        drag_->setFrame(fmt::vformat(frameFormat, fmt::make_format_args(item->tag())));
        drag_->setTag(item->tag());
        drag_->setScale(1);
        drag_->setRotation(0);
        drag_->setPosition(front_->toLocal(board.toWorld(item->position())));
        drag_->setVisible(true);
        item->setVisible(false);
        liftedItem_ = dynamic_cast<Sprite*>(item.get());
        liftPosition_ = drag_->position();
        lifted_ = true;
        return true;
    }
    return false;
}

void VXCIVUI_QDToy::sendBack(std::string_view clip) {
    play(clip);
    const Ref<Sprite> item = liftedItem_;
    const bool toy = toyBoard_;
    pendingReturn_ = [this, item, toy] {
        drag_->setVisible(false);
        if (!item) return;
        item->setVisible(true);
        if (toy) item->run(wiggle({10, 0, -10, 0}));
    };
    drag_->stopActions();
    drag_->run(sequence(moveTo(0.2f, liftPosition_), call([this] { finishReturn(); })));
}

// A toy or ribbon on its way back is shown on its board at once when another is lifted meanwhile.
void VXCIVUI_QDToy::finishReturn() {
    if (!pendingReturn_) return;
    drag_->stopActions();
    std::exchange(pendingReturn_, nullptr)();
}

void VXCIVUI_QDToy::dropToy() {
    if (!(drag_->y() > 160 && drag_->y() < 690)) return sendBack("pull.mp3");
    const int toy = drag_->tag();
    drag_->setVisible(false);
    Sprite* slot = bigBox_->child<Sprite>(nextSlot_++);
    if (!slot) return;
    slot->setFrame(drag_->frameName());
    audio::stopEffect(sentence_);
    for (const Ref<Sprite>& bubble : {bubble_, bubbleInner_}) {
        bubble->stopActions();
        bubble->setOpacity(0);
    }
    const Ref<Sprite> kept = slot;
    if (toy <= kNamedToys) {
        bubbleInner_->setFrame(fmt::format("unit18_{}_juzi.png", toy));
        const auto showing = [](Action after) {
            return sequence(wait(0.1f), fadeIn(0.5f), wait(2.5f), fadeOut(0.5f), std::move(after));
        };
        bubble_->run(showing(wait(0)));
        bubbleInner_->run(showing(call([this, kept, toy] { playToyWordVideo(*kept, toy); })));
        sentence_ = play(fmt::format("h23_{}_luyin.mp3", toy));
        namedToys_.push_back({toy, kept});
    } else {
        rng::seedFromClock();
        slot->setFrame(fmt::format("h23_rand_0{}.png", rng::draw() % 4 + 1));
        sentence_ = play("h23_surprise.mp3");
        slot->setScale(0);
        const Vec2 home = slot->position();
        slot->setPosition({bigBox_->width() / 2, bigBox_->height() / 2 + 250});
        slot->setVisible(true);
        slot->run(sequence(eased(ease::elasticOut(0.5f), scaleTo(0.5f, 1.8f)),
                           spawn(moveTo(0.5f, home - Vec2{0, 20}), scaleTo(0.5f, 1.2f))));
    }
    play("pull.mp3");
    if (toy <= kNamedToys) {
        slot->setScale(1.2f);
        slot->setVisible(true);
        slot->run(moveBy(0.15f, {0, -20}));
    }
    createParticleEffect(file("images/h23_liwu_list.plist"), toLocal(bigBox_->toWorld(slot->position())));
    if (nextSlot_ < kSlotsEnd) return;
    setTouchEnabled(false);
    toyBoard_ = false;
    runAfter(4.5f, [this] { doCover(); });
}

void VXCIVUI_QDToy::playToyWordVideo(Node& slot, int toy) {
    slot.run(sequence(scaleTo(0.4f, 1.4f), scaleTo(0.4f, 1.2f)));
    showWord(kToyWords[toy - 1], fit(372, 824), 1, true);
}

void VXCIVUI_QDToy::createParticleEffect(const std::string& name, Vec2 at) {
    removeChild(kParticleTag);
    add(Particles::once(name), {.at = at, .z = 999, .tag = kParticleTag});
}

void VXCIVUI_QDToy::doCover() {
    toyBoardSprite_->setZ(0);
    play("boxcoverdown.mp3");
    lid_->run(sequence(moveBy(0.8f, {0, -1600}), spawn(moveBy(0.2f, {0, -200}), rotateTo(0.2f, 0)),
                       call([this] { initGiftLineBoard(); })));
    const Size w = window();
    animal_ = back_->add(Sprite::fromFrame("animal0101.png"),
                         {.at = {(w.width + 682) * 2, 0.75f * w.height}, .z = 0, .scale = 2});
}

// ---- Ribbon ----

void VXCIVUI_QDToy::initGiftLineBoard() {
    toyBoardSprite_->run(sequence(moveTo(0.3f, fit(0, 1848)), removeSelf()));
    toyBoardSprite_ = nullptr;
    ribbonBoardSprite_ =
        front_->add(Sprite::fromFrame("white1.png"), {.at = fit(1020, 1848), .z = 0, .tag = 3});
    const Vec2 places[] = {{560, 445}, {1120, 445}, {560, 155}, {1120, 155}};
    for (int n = 1; n <= 4; ++n)
        ribbonBoardSprite_->add(Sprite::fromFrame(fmt::format("cravat{}.png", n)),
                                {.at = places[n - 1], .z = 1, .tag = n, .scale = 0.7f});
    ribbonBoard_ = true;
    setTouchEnabled(true);
    ribbonBoardSprite_->run(sequence(wait(0.8f), playing("flowerboarddown.wav"),
                                     eased(ease::backIn, moveTo(0.5f, fit(1020, 1212)))));
    bigBox_->run(spawn(scaleTo(0.5f, 0.6f), moveBy(0.5f, {0, 200})));
}

void VXCIVUI_QDToy::dropRibbon() {
    const Rect knot{fit(1024, 650), Size{376, 314}};
    if (!drag_->bounds().intersects(knot)) return sendBack("clickbox.wav");
    play("putdownflower.wav");
    ribbonBoard_ = false;
    setTouchEnabled(false);
    drag_->setVisible(false);
    if (Sprite* ribbon = lid_->child<Sprite>(kRibbonSlot)) {
        ribbon->setFrame(drag_->frameName());
        ribbon->setVisible(true);
        ribbon->setScale(1.4f);
    }
    ribbonBoardSprite_->run(sequence(moveBy(0.3f, {0, 1848}), call([this] { selectMaster(); })));
    rng::seedFromClock();
    play(fmt::format("h23_nice{}.mp3", rng::draw() % 4 + 1));
}

// ---- Recipient and camera ----

void VXCIVUI_QDToy::selectMaster() {
    choosingRecipient_ = true;
    setTouchEnabled(true);
    for (int i = 1; i <= 4; ++i)
        targets_.push_back(back_->add(
            Sprite::fromFrame(fmt::format("target{}.png", i)),
            {.at = fit(2348 + 500.0f * float(i - 1), 1256, Pin::Centre), .z = 1, .tag = i, .scale = 1.5f}));
    const auto button = MenuItem::fromFrames("camere.png", "camere.png", [this] { camerePhote(); });
    cameraMenu_ =
        back_->add(Menu::of(button),
                   {.at = fit(3309, 576, Pin::Centre), .z = 999, .tag = kCameraMenuTag, .scale = 0.4f});
    if (userDefaults::integer(kPhotoKey) == 1)
        if (const Ref<Texture> photo = storedPhoto()) photoPresentGift(*photo);
    back_->run(moveBy(0.6f, {-window().width, 0}));
}

// The friend's photo on the fourth target.
void VXCIVUI_QDToy::photoPresentGift(Texture& photo) {
    if (targets_.size() < kPhotoFriend) return;
    Sprite& friendCard = *targets_[kPhotoFriend - 1];
    friendCard.removeChild(kPhotoTag);
    friendCard.add(Sprite::fromTexture(&photo), {.at = {150, 152}, .tag = kPhotoTag})->setScale(0.2f, 0.25f);
}

void VXCIVUI_QDToy::setCameraButton(bool enabled) {
    cameraButton_ = enabled;
    if (cameraMenu_) cameraMenu_->setEnabled(enabled);
}

void VXCIVUI_QDToy::dropRecipient() {
    choosingRecipient_ = false;
    const Ref<Sprite> target = std::exchange(chosenTarget_, nullptr);
    const int w = std::max(1, int(window().width));
    drag_->setFrame("h23_zp_0004.png");
    drag_->setPosition({float(int(target->x()) % w), target->y()});
    drag_->setScale(0);
    drag_->setRotation(0);
    drag_->removeAllChildren();
    recipient_ = target->tag();
    // Once a recipient is chosen the camera waits for nothing more; only a cancelled camera opens it again.
    setCameraButton(false);
    if (recipient_ < kPhotoFriend) {
        setTouchEnabled(false);
        const std::string picture = fmt::format("h23_zp_000{}.png", recipient_);
        cardPicture_->setFrame(picture);
        cardPicture_->setVisible(true);
        drag_->setFrame(picture);
        drag_->setVisible(true);
        play("cameredoing.wav");
        drag_->run(sequence(spawn(moveTo(1, fit(1024, 768)), scaleTo(1, 1)), moveTo(0.8f, fit(1212, 396)),
                            call([this] { showMaster(); })));
        play("h23_friend.mp3");
        return;
    }
    const Ref<Texture> photo = userDefaults::integer(kPhotoKey) == 1 ? storedPhoto() : nullptr;
    if (photo) {
        setTouchEnabled(false);
        showPhotoFriend(photo);
        return photoMaster();
    }
    play("clickbox.wav");
    initCamere();
}

void VXCIVUI_QDToy::camerePhote() {
    if (!cameraButton_) return;
    play("clickbox.wav");
    setCameraButton(false);
    choosingRecipient_ = false;
    chosenTarget_ = nullptr;
    initCamere();
}

void VXCIVUI_QDToy::initCamere() {
    recipient_ = kPhotoFriend;
    drag_->setFrame("h23_zp_0004.png");
    cameraPending_ = true;
    VXInterface::getInstence()->openCamera();
}

void VXCIVUI_QDToy::takeGiftEndPic() {
    if (!std::exchange(cameraPending_, false)) return;
    const Ref<Texture> photo = storedPhoto();
    if (!photo) {
        debugLog("the host reported a photo that is not there");
        return reopenRecipientChoice();
    }
    play("cameredoing.wav");
    userDefaults::setInteger(kPhotoKey, 1);
    choosingRecipient_ = false;
    setCameraButton(false);
    setTouchEnabled(false);
    photoPresentGift(*photo);
    showPhotoFriend(photo);
    photoMaster();
}

void VXCIVUI_QDToy::removeGiftPhotoView() {
    if (!std::exchange(cameraPending_, false)) return;
    reopenRecipientChoice();
}

void VXCIVUI_QDToy::reopenRecipientChoice() {
    choosingRecipient_ = true;
    setCameraButton(true);
    setTouchEnabled(true);
}

// The photo on the card that flies to the lid, on the lid's card, and on the friend's big picture.
void VXCIVUI_QDToy::showPhotoFriend(Ref<Texture> photo) {
    drag_->setScale(0);
    drag_->removeAllChildren();
    drag_->add(Sprite::fromTexture(photo), {.at = {225, 169}, .z = 1, .tag = kPhotoTag, .rotation = -15})
        ->setScale(0.2f, 0.25f);
    cardPicture_->setTexture(photo);
    cardPicture_->setScale(0.2f, 0.25f);
    cardPicture_->setRotation(-15);
    cardPicture_->setPosition({225, 169});
    const auto big = back_->add(Sprite::fromFrame("target4.png"),
                                {.at = fit(5146, 1096, Pin::Centre), .z = 100, .scale = 2.5f});
    big->add(Sprite::fromTexture(photo), {.at = {150, 152}})->setScale(0.2f, 0.25f);
}

void VXCIVUI_QDToy::photoMaster() {
    cardPicture_->setVisible(true);
    drag_->setVisible(true);
    play("h23_friend.mp3");
    drag_->run(sequence(spawn(moveTo(1, fit(1024, 768)), scaleTo(1, 1)), moveTo(0.8f, fit(1212, 396)),
                        call([this] { showMaster(); })));
}

// ---- Stamp ----

void VXCIVUI_QDToy::showMaster() {
    play("lieflower.wav");
    drag_->setVisible(false);
    drag_->removeAllChildren();
    drag_->setFrame(Ref<Frame>());
    card_->setPosition(card_->position() + Vec2{30, -40});
    card_->setVisible(true);
    if (recipient_ != kPhotoFriend) card_->setOpacity(0);
    card_->run(sequence(
        moveBy(0.3f, {-30, 40}), wait(0.5f), call([this] {
            stamping_ = true;
            if (cameraMenu_) cameraMenu_->removeFromParent();
            cameraMenu_ = nullptr;
            for (const auto& target : targets_)
                target->run(sequence(moveTo(0.5f, {target->x(), fit(0, 1772, Pin::Centre).y}), removeSelf()));
            targets_.clear();
            for (int i = 1; i <= 4; ++i) {
                const auto stamp = front_->add(
                    Sprite::fromFrame(fmt::format("stamp{}.png", i)),
                    {.at = fit(297 + 470.0f * float(i - 1), 1772, Pin::Centre), .z = 999, .tag = 10 + i});
                stamp->run(sequence(wait(0.5f + 0.2f * float(i)), moveBy(0.5f, {0, -530})));
                stamps_.push_back(stamp);
            }
            runAfter(0.5f, [this] {
                play("flowerboarddown.wav");
                initSpriteTexture();
            });
            setTouchEnabled(true);
        })));
}

void VXCIVUI_QDToy::initSpriteTexture() {
    const Size w = window();
    const Vec2 at{(w.width + 682) * 2, w.height / 2};
    // Out of sight until it comes in: drawn wide enough for a 20:9 window, it would show at the right edge.
    secondRoom_ = back_->add(Sprite::fromFile(file("images/giftbg2.png")),
                             {.at = at, .z = -1, .scale = 4, .hidden = true});
    back_->add(Sprite::fromFrame("table.png"), {.at = at, .z = 1})
        ->setScale(2.6640625f, w.width / w.height * 2 / 1.3333334f);
}

void VXCIVUI_QDToy::dropStamp(bool counts) {
    const Ref<Sprite> stamp = std::exchange(draggedStamp_, nullptr);
    if (!counts || stamp->y() >= 900) {
        play("clickbox.wav");
        stamp->setPosition(liftPosition_);
        return;
    }
    play("putdownflower.wav");
    stamping_ = false;
    setTouchEnabled(false);
    stamp->setVisible(false);
    Sprite* slot = lid_->child<Sprite>(kStampSlot);
    if (!slot) return;
    slot->setFrame(stamp->frameName());
    slot->setScale(0.55f);
    slot->setPosition(stamp->tag() == 12   ? Vec2{1155, 1117}
                      : chosenBox_ == 1002 ? Vec2{1146, 1160}
                                           : Vec2{1146, 980});
    slot->setVisible(true);
    touchHandling_ = false;
    slot->run(sequence(moveBy(0.3f, {-80, 50}), call([this] {
                           createParticleEffect(file("images/h23_hezi_list.plist"),
                                                toLocal(front_->toWorld(bigBox_->position())));
                       }),
                       wait(2), call([this] { presentGiftToMaster(); })));
}

// ---- Delivery and end ----

void VXCIVUI_QDToy::presentGiftToMaster() {
    play("boxShow.wav");
    for (const auto& stamp : stamps_)
        if (stamp->isVisible()) stamp->run(sequence(moveBy(0.3f, {0, 530}), removeSelf()));
    stamps_.clear();
    bigBox_->run(moveBy(0.8f, {0, -1000}));
    if (secondRoom_) secondRoom_->run(sequence(wait(0.8f), show()));
    back_->run(sequence(wait(0.8f), moveBy(0.5f, {-(1364 + window().width / 2), 0}), playing("doorbell.wav"),
                        wait(0.8f), call([this] { showHand(); })));
    background_->run(sequence(wait(0.8f), moveBy(0.5f, {-2048, 0})));
    if (recipient_ == kPhotoFriend) {
        animal_->removeFromParent();
        animal_ = nullptr;
    } else {
        animal_->setFrame(fmt::format("animal0{}01.png", recipient_));
    }
}

void VXCIVUI_QDToy::showHand() {
    play("pullgift.wav");
    front_->add(Sprite::fromFrame("gifthand.png"), {.at = fit(-738, -60), .z = 3, .scale = 2})
        ->run(sequence(moveTo(0.8f, fit(336, -376)), moveBy(0.8f, {0, 1000}), moveBy(1.2f, {-1600, -100}),
                       removeSelf()));
    bigBox_->run(sequence(wait(0.8f), moveBy(0.8f, {0, 1000}), wait(0.5f), playing("boxMagnify.mp3"),
                          spawn(scaleTo(0.5f, 1), moveBy(0.5f, {0, -200})), wait(1),
                          call([this] { openBox(); })));
}

void VXCIVUI_QDToy::openBox() {
    lid_->run(sequence(wait(0.2f), playing("openBox.mp3"), spawn(moveBy(0.2f, {0, 200}), rotateTo(0.2f, 15)),
                       moveBy(0.8f, {0, 2000}), call([this] { readWordVideo(); })));
}

// Each named toy once more, in the order they went in, 2.5 s apart.
void VXCIVUI_QDToy::readWordVideo() {
    if (namedToys_.empty()) return animalAction();
    const NamedToy named = namedToys_.front();
    namedToys_.erase(namedToys_.begin());
    createParticleEffect(file("images/h23_liwu_list.plist"),
                         toLocal(bigBox_->toWorld(named.slot->position())));
    named.slot->run(sequence(spawn(scaleTo(0.4f, 1.4f), moveBy(0.4f, {0, 250})),
                             spawn(scaleTo(0.4f, 1.2f), moveBy(0.4f, {0, -250}))));
    showWord(kToyWords[named.toy - 1], fit(1520, 1186), 1, true);
    runAfter(2.5f, [this] { readWordVideo(); });
}

void VXCIVUI_QDToy::animalAction() {
    if (recipient_ == kPhotoFriend || !animal_) return runAfter(2.8f, [this] { presentGiftFinished(); });
    play(fmt::format("thankAnimalV{}.mp3", recipient_));
    animal_->run(repeat(2, animate(framesNumbered(fmt::format("animal0{}0{{}}.png", recipient_), 1,
                                                  kAnimalFrames[recipient_ - 1]),
                                   0.2f)));
    runAfter(3.9f, [this] { presentGiftFinished(); });
}

void VXCIVUI_QDToy::presentGiftFinished() {
    stopActions();
    if (animal_) animal_->stopActions();
    animationCache().removeAll();
    // The reward comes after this, and starts its own.
    scheduler().stopAllActions();
    frameCache().removeUnused();
    textureCache().removeUnused();
    gameCompleted();
}

}  // namespace game
