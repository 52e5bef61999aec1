#include "Game/park/pyramid/VXQDPyramidLayer.h"

namespace game {
namespace {

constexpr int kLongOrder[] = {14, 12, 9, 7, 6, 5, 4, 3, 2, 1};
constexpr int kShortOrder[] = {14, 12, 9, 6, 4, 2};
constexpr float kBrickXs[] = {550, 1050, 1550};
constexpr float kBallHigh = 2060;
constexpr float kBrickScale = 0.7f;
constexpr float kPictureScale = 0.65f;
constexpr Vec2 kBubblePoint{450, 1266};

// Where the ball stops over a wrong brick, and how it sounds, by the question's number.
struct Swing {
    int upTo;
    float stop;
    const char* clip;
};
constexpr Swing kSwings[] = {
    {5, 1080, "h13_hammer.mp3"},
    {9, 1250, "h13_hammer.mp3"},
    {12, 1435, "h13_hammer2.mp3"},
    {std::numeric_limits<int>::max(), 1610, "h13_hammer2.mp3"},
};

std::string file(std::string_view name) {
    return PersonalApi::getParkGamePath(name);
}

void play(std::string_view clip) {
    audio::playEffect(file(fmt::format("pyramid/audio/{}", clip)));
}

Vec2 fitted(float x, float y) {
    return oldGetFitPosition(x, y, Pin::Auto);
}

std::string outlineFrame(int slot) {
    return fmt::format("h13_xian_{:04d}.png", slot);
}

std::string brickFrame(int slot) {
    return fmt::format("h13_zhuan_{:04d}.png", slot);
}

// The picture sits in the middle of the brick's face, which is off centre on the pyramid's edges.
float pictureX(int slot) {
    switch (slot) {
        case 15:
        case 10:
        case 6:
        case 3:
            return 275;
        case 11:
        case 7:
        case 4:
        case 2:
            return 181;
        default:
            return 242;
    }
}

}  // namespace

bool VXQDPyramidLayer::init() {
    PersonalApi::initDesignSize();
    if (!parkGameBaseLayer::init()) return false;

    const std::string sheet = file("pyramid/images/h13pyramidImages");
    assets_.sheet(sheet + ".plist");
    pyramid_ = PersonalApi::addBatchNode(sheet, *this, 1);
    PersonalApi::creatSpriteByPlist(file("pyramid/images/h13pyramid.plist"), "sprites", *pyramid_, false,
                                    Pin::Centre);
    addSpeakerButton();
    add(Sprite::fromFile(file("pyramid/images/h13_bj_0001.png")),
        {.at = fitted(1024, 768), .z = -1, .scale = 2});
    add(Sprite::fromFrame("h13_yun_0001.png"), {.at = fitted(1923, 1443), .z = 1});
    add(Sprite::fromFrame("h13_yun_0002.png"), {.at = fitted(148, 1338), .z = 1});

    if (isLongGame()) {
        slotOrder_.assign(std::begin(kLongOrder), std::end(kLongOrder));
    } else {
        slotOrder_.assign(std::begin(kShortOrder), std::end(kShortOrder));
    }
    addProgressBar(fitted(859, 1458), int(slotOrder_.size()));

    smoke_ = add(Sprite::fromFrame("h13_yan_0001.png"), {.z = 999, .hidden = true});
    assets_.animation("SmogAction", PersonalApi::getArrayOfFrames(4, "h13_yan_", 4), 0.25f);
    assets_.animation("distoryAction", PersonalApi::getArrayOfFrames(3, "h13_suipian_", 2), 0.25f);
    ball_ = add(Sprite::fromFile(file("pyramid/images/h13_qiu_0001.png")),
                {.at = fitted(486, kBallHigh), .z = 998});

    assets_.sound(file("pyramid/audio/h13_bg.mp3"));
    for (const char* clip : {"h13_hammer.mp3", "h13_wrong.mp3", "h13_brick.mp3", "h13_click.mp3",
                             "h13_ok.mp3", "h13_hammer2.mp3", "h13_end.mp3"})
        assets_.sound(file(fmt::format("pyramid/audio/{}", clip)));

    // Ahead of every other handler, menus included; it claims only what it takes.
    setTouchPriority(kFirstTouchPriority + 1);
    if (hasWords(kLeastWords)) startTimerOnce("opening", 1.5f, [this] { ironShow(); });
    return true;
}

void VXQDPyramidLayer::onEnter() {
    audio::playMusic(file("pyramid/audio/h13_bg.mp3"), true);
}

void VXQDPyramidLayer::onExit() {
    audio::stopMusic();
    setTouchEnabled(false);
}

Sprite* VXQDPyramidLayer::slotBrick() const {
    return pyramid_->child<Sprite>(slot_);
}

Action VXQDPyramidLayer::shake() {
    const Action once = sequence(moveBy(0.04f, {15, 8}), moveBy(0.04f, {-15, -8}), moveBy(0.04f, {-15, 8}),
                                 moveBy(0.04f, {15, -8}), moveBy(0.04f, {0, 10}), moveBy(0.04f, {0, -10}));
    return repeat(3, once);
}

// The ball comes down through the pyramid and the bricks of every place to rebuild crumble.
void VXQDPyramidLayer::ironShow() {
    ball_->setPosition(fitted(1024, kBallHigh));
    play("h13_hammer.mp3");
    ball_->run(sequence(moveTo(0.91f, fitted(1024, 1068)), wait(0.1f), moveBy(0.91f, {0, 992}), wait(2),
                        call([this] { beginGame(); })));
    for (int slot : slotOrder_) knockOut(slot);
}

void VXQDPyramidLayer::knockOut(int slot) {
    Sprite* brick = pyramid_->child<Sprite>(slot);
    if (!brick) return debugLog("the pyramid has no brick {}", slot);
    brick->setFrame(outlineFrame(slot));
    brick->setVisible(false);
    const auto loose =
        pyramid_->add(Sprite::fromFrame(brickFrame(slot)), {.at = brick->position(), .z = brick->z()});
    loose->run(sequence(wait(0.91f), call([] { play("h13_wrong.mp3"); }), shake(),
                        animate(animationCache().get("distoryAction")), removeSelf()));
}

// One brick to rebuild: three come in from the right, and 1 s later the word is said.
void VXQDPyramidLayer::beginGame() {
    randCurrentSelectArr();
    slot_ = slotOrder_[question_];
    ++question_;
    firstTry_ = true;
    rightBrick_ = nullptr;

    target_ = drawTarget();
    std::vector<std::string> choices{target_};
    std::ranges::copy(wrongWords(target_, 2), std::back_inserter(choices));
    choices = PersonalApi::randomArrayIndex(choices);

    const float offset = windowSize().width * 1650 / 2048;
    for (size_t each = 0; each < choices.size() && each < std::size(kBrickXs); ++each) {
        const Vec2 at = oldGetFitPosition(kBrickXs[each], 180, Pin::Centre);
        const auto brick =
            pyramid_->add(Sprite::fromFrame(brickFrame(slot_)), {.at = at + Vec2{offset, 0}, .z = 18});
        brick->add(Sprite::fromFrame(getObjImgBy(choices[each])),
                   {.at = {pictureX(slot_), 127}, .tag = kPictureTag, .scale = kPictureScale});
        brick->run(eased(ease::elasticOut(), moveBy(2, {-offset, 0})));
        bricks_.push_back(brick);
    }

    play("h13_brick.mp3");
    if (Sprite* outline = slotBrick()) {
        outline->setVisible(true);
        outline->run(forever(sequence(blink(2, 3), wait(1.5f))));
    }
    runAfter(1, [this] { playVideo(); });
    runAfter(2, [this] {
        gate_ = true;
        setTouchEnabled(true);
    });
}

void VXQDPyramidLayer::playVideo() {
    if (promptBusy_) return;
    promptBusy_ = true;
    startTimerOnce("prompt", 1.5f, [this] { promptBusy_ = false; });
    pulseSpeaker(1.2f, 0.5f, 0.5f);
    if (const audio::EffectId sound = promptTarget(target_)) promptSound_ = sound;
}

bool VXQDPyramidLayer::onTouchBegan(const Touch& touch) {
    if (!gate_) return false;
    gate_ = false;
    const auto brick = std::ranges::find_if(bricks_, [&](const Ref<Sprite>& each) {
        return each->isVisible() && each->bounds().contains(touch.position);
    });
    if (brick != bricks_.end()) {
        picked_ = *brick;
        pickedStart_ = picked_->position();
        play("h13_click.mp3");
        return true;
    }
    if (isOnSpeaker(touch.position)) playVideo();
    gate_ = true;
    return false;
}

void VXQDPyramidLayer::onTouchMoved(const Touch& touch) {
    if (picked_) picked_->setPosition(touch.position);
}

// Wherever it is let go, the brick drops into the place and is judged there.
void VXQDPyramidLayer::onTouchEnded(const Touch&) {
    const Ref<Sprite> brick = std::exchange(picked_, nullptr);
    setTouchEnabled(false);
    if (!brick) return;
    if (Sprite* place = slotBrick()) {
        brick->setPosition(place->position());
        brick->setZ(place->z());
    }
    brick->stopActions();
    const Sprite* picture = brick->child<Sprite>(kPictureTag);
    picture && picture->shows(getObjImgBy(target_)) ? pickedRight(*brick) : pickedWrong(*brick);
}

// A brick that was taken goes back to where it was, and the bricks can be taken again.
void VXQDPyramidLayer::onTouchCancelled(const Touch&) {
    if (const Ref<Sprite> brick = std::exchange(picked_, nullptr)) brick->setPosition(pickedStart_);
    gate_ = true;
}

void VXQDPyramidLayer::pickedRight(Sprite& brick) {
    if (firstTry_) {
        play("h13_ok.mp3");
        addGameScore();
        scorePlus(1);
    } else {
        play("h13_click.mp3");
    }
    progressPlus();
    rightBrick_ = &brick;
    brick.setScale(kBrickScale);
    brick.run(sequence(eased(ease::elasticOut(), scaleTo(0.2f, 1)), wait(0.6f),
                       call([this, &brick] { rightImageScaleAndVideo(brick); })));
    if (Sprite* outline = slotBrick()) {
        outline->stopActions();
        outline->setVisible(false);
    }
    smoke_->setPosition(brick.position());
    smoke_->setVisible(true);
    smoke_->stopActions();
    smoke_->run(sequence(animate(animationCache().get("SmogAction")), hide()));
}

void VXQDPyramidLayer::pickedWrong(Sprite& brick) {
    firstTry_ = false;
    play("h13_wrong.mp3");
    brick.setScale(kBrickScale);
    brick.run(sequence(eased(ease::elasticOut(), scaleTo(0.2f, 1)), shake(),
                       call([this, &brick] { ironAction(brick); })));
    if (Sprite* picture = brick.child<Sprite>(kPictureTag)) picture->run(sequence(wait(0.2f), hide()));
}

// The ball comes down on the wrong brick, lower on the pyramid's lower rows, and goes up again.
void VXQDPyramidLayer::ironAction(Sprite& brick) {
    const Swing& swing =
        *std::ranges::find_if(kSwings, [&](const Swing& each) { return question_ <= each.upTo; });
    const float x = brick.x();
    const float seconds = (kBallHigh - swing.stop) / 1200;
    ball_->stopActions();
    ball_->setPosition({x, kBallHigh});
    play(swing.clip);
    ball_->run(sequence(moveTo(seconds, {x, swing.stop}), wait(0.1f),
                        moveBy(seconds, {0, kBallHigh - swing.stop}), call([this] {
                            showWordWithAll();
                            gate_ = true;
                            setTouchEnabled(true);
                        })));
    brick.run(sequence(wait(seconds), animate(animationCache().get("distoryAction")), hide()));
}

void VXQDPyramidLayer::showWordWithAll() {
    showTipBubble(target_, fitted(kBubblePoint.x, kBubblePoint.y));
}

void VXQDPyramidLayer::rightImageScaleAndVideo(Sprite& brick) {
    audio::stopEffect(promptSound_);
    showWord(target_, fitted(1520, 1186), 1, true);
    if (Sprite* picture = brick.child<Sprite>(kPictureTag))
        picture->run(sequence(scaleTo(0.5f, 0.95f), scaleTo(0.5f, kPictureScale), wait(1), removeSelf()));
    runAfter(2, [this] { repeatInitGameDate(); });
}

// The right brick stays in the pyramid; the others go.
void VXQDPyramidLayer::repeatInitGameDate() {
    for (const Ref<Sprite>& brick : std::exchange(bricks_, {}))
        if (brick != rightBrick_) myRemove(*brick);
    rightBrick_ = nullptr;
    if (question_ < std::ssize(slotOrder_)) return beginGame();
    runAfter(1.5f, [this] {
        play("h13_end.mp3");
        add(Particles::once(file("pyramid/images/falao.plist")),
            {.at = oldGetFitPosition(1024, 1556, Pin::Centre), .z = 999, .tag = kEndParticlesTag});
        runAfter(3, [this] { back(); });
    });
}

}  // namespace game
