/*
 * Rebuilds a pyramid brick by brick: ironShow knocks out the places in slotOrder_, then beginGame
 * offers three bricks for one place per question. A dropped brick goes to pickedRight, which leads
 * through rightImageScaleAndVideo and repeatInitGameDate to the next place, or to pickedWrong,
 * after which ironAction smashes it and the child tries again. A slot number is both the tag of a
 * place in pyramid_ and the number in its frame names. gate_ and the touch switch must both be
 * open for a brick to be taken.
 */
#include "Game/park/pyramid/VXQDPyramidLayer.h"

namespace game {

using namespace pyramid;

namespace {

// The places to rebuild, in the order they are asked. The length of the list is also the number of
// questions, 10 here and 6 in the short one.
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
// Sorted by upTo, as the first match wins. The last limit takes any number, so the search in
// ironAction always finds an entry.
constexpr Swing kSwings[] = {
    {5, 1080, kHammer},
    {9, 1250, kHammer},
    {12, 1435, kHeavyHammer},
    {std::numeric_limits<int>::max(), 1610, kHeavyHammer},
};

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

    const std::string sheet = kFiles.picture(kSheet);
    assets_.sheet(sheet + ".plist");
    kFiles.particles(assets_, {kPharaoh});
    pyramid_ = PersonalApi::addBatchNode(sheet, *this, 1);
    PersonalApi::creatSpriteByPlist(kFiles.picture(kPlaces), "sprites", *pyramid_, false, Pin::Centre);
    addSpeakerButton();
    add(Sprite::fromFile(kFiles.picture(kBackdrop)), {.at = fit(1024, 768), .z = -1, .scale = 2});
    add(Sprite::fromFrame("h13_yun_0001.png"), {.at = fit(1923, 1443), .z = 1});
    add(Sprite::fromFrame("h13_yun_0002.png"), {.at = fit(148, 1338), .z = 1});

    if (isLongGame()) {
        slotOrder_.assign(std::begin(kLongOrder), std::end(kLongOrder));
    } else {
        slotOrder_.assign(std::begin(kShortOrder), std::end(kShortOrder));
    }
    addProgressBar(fit(859, 1458), int(slotOrder_.size()));

    // One smoke sprite serves all the right bricks and is hidden between uses.
    smoke_ = add(Sprite::fromFrame("h13_yan_0001.png"), {.z = 999, .hidden = true});
    // The crumbling and the smoke fetch these two from the cache by name, so they are registered
    // before the opening timer can fire.
    assets_.animation("SmogAction", PersonalApi::getArrayOfFrames(4, "h13_yan_", 4), 0.25f);
    assets_.animation("distoryAction", PersonalApi::getArrayOfFrames(3, "h13_suipian_", 2), 0.25f);
    ball_ = add(Sprite::fromFile(kFiles.picture(kBall)), {.at = fit(486, kBallHigh), .z = 998});

    kFiles.preload(assets_, {kMusic, kHammer, kWrong, kBrick, kClick, kRight, kHeavyHammer, kEnd});

    // Ahead of every other handler, menus included; it claims only what it takes.
    setTouchPriority(kFirstTouchPriority + 1);
    if (hasWords(kLeastWords)) startTimerOnce("opening", 1.5f, [this] { ironShow(); });
    return true;
}

void VXQDPyramidLayer::onEnter() {
    audio::playMusic(kFiles.clip(kMusic), true);
}

void VXQDPyramidLayer::onExit() {
    audio::stopMusic();
    setTouchEnabled(false);
}

Sprite* VXQDPyramidLayer::slotBrick() const {
    return pyramid_->child<Sprite>(slot_);
}

Action VXQDPyramidLayer::shake() {
    // The moves add up to zero, so the brick ends where it began. Six moves of 0.04 s, three times
    // over, take 0.72 s.
    const Action once = sequence(moveBy(0.04f, {15, 8}), moveBy(0.04f, {-15, -8}), moveBy(0.04f, {-15, 8}),
                                 moveBy(0.04f, {15, -8}), moveBy(0.04f, {0, 10}), moveBy(0.04f, {0, -10}));
    return repeat(3, once);
}

// The ball comes down through the pyramid and the bricks of every place to rebuild crumble.
void VXQDPyramidLayer::ironShow() {
    ball_->setPosition(fit(1024, kBallHigh));
    kFiles.play(kHammer);
    // 1068 + 992 brings the ball back to kBallHigh. The first question follows 3.92 s after the
    // start (0.91 + 0.1 + 0.91 + 2).
    ball_->run(sequence(moveTo(0.91f, fit(1024, 1068)), wait(0.1f), moveBy(0.91f, {0, 992}), wait(2),
                        call([this] { beginGame(); })));
    for (int slot : slotOrder_) knockOut(slot);
}

void VXQDPyramidLayer::knockOut(int slot) {
    Sprite* brick = pyramid_->child<Sprite>(slot);
    if (!brick) return debugLog("the pyramid has no brick {}", slot);
    // The place's own sprite stays in pyramid_ as a hidden outline, which slotBrick finds later; a
    // loose copy crumbles in its stead.
    brick->setFrame(outlineFrame(slot));
    brick->setVisible(false);
    const auto loose =
        pyramid_->add(Sprite::fromFrame(brickFrame(slot)), {.at = brick->position(), .z = brick->z()});
    // 0.91 s is the ball's way down in ironShow, so the two times must change together.
    loose->run(sequence(wait(0.91f), call([] { kFiles.play(kWrong); }), shake(),
                        animate(animationCache().get("distoryAction")), removeSelf()));
}

// One brick to rebuild: three come in from the right, and 1 s later the word is said.
void VXQDPyramidLayer::beginGame() {
    randCurrentSelectArr();
    // question_ is an index from 0 here and is then raised, so from the next line on it is the
    // current question's number from 1, as ironAction and repeatInitGameDate read it.
    slot_ = slotOrder_[question_];
    ++question_;
    firstTry_ = true;
    rightBrick_ = nullptr;

    target_ = drawTarget();
    std::vector<std::string> choices{target_};
    std::ranges::copy(wrongWords(target_, 2), std::back_inserter(choices));
    choices = PersonalApi::randomArrayIndex(choices);

    // This is 1650 on a window 2048 wide. Each brick starts this far to the right of its resting
    // point and slides back by the same amount.
    const float offset = windowSize().width * 1650 / 2048;
    for (size_t each = 0; each < choices.size() && each < std::size(kBrickXs); ++each) {
        const Vec2 at = centred({kBrickXs[each], 180});
        // All three bricks have the shape of the open place, so only their pictures tell them
        // apart.
        const auto brick =
            pyramid_->add(Sprite::fromFrame(brickFrame(slot_)), {.at = at + Vec2{offset, 0}, .z = 18});
        brick->add(Sprite::fromFrame(getObjImgBy(choices[each])),
                   {.at = {pictureX(slot_), 127}, .tag = kPictureTag, .scale = kPictureScale});
        brick->run(eased(ease::elasticOut(), moveBy(2, {-offset, 0})));
        bricks_.push_back(brick);
    }

    kFiles.play(kBrick);
    if (Sprite* outline = slotBrick()) {
        outline->setVisible(true);
        outline->run(forever(sequence(blink(2, 3), wait(1.5f))));
    }
    runAfter(1, [this] { playVideo(); });
    // The slide lasts 2 s; a brick taken sooner would be moved by both the slide and the finger.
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
    // A bubble gives 0, which is not stored, so the id of the last spoken clip is kept.
    if (const audio::EffectId sound = promptTarget(target_)) promptSound_ = sound;
}

bool VXQDPyramidLayer::onTouchBegan(const Touch& touch) {
    if (!gate_) return false;
    // Stays closed while a brick is held, which turns a second finger away. A touch on anything
    // else opens it again below.
    gate_ = false;
    const auto brick = std::ranges::find_if(bricks_, [&](const Ref<Sprite>& each) {
        // Smashed bricks stay in bricks_ until the question is over and are only hidden, so they
        // must be passed over here.
        return each->isVisible() && each->bounds().contains(touch.position);
    });
    if (brick != bricks_.end()) {
        picked_ = *brick;
        pickedStart_ = picked_->position();
        kFiles.play(kClick);
        return true;
    }
    if (isOnSpeaker(touch.position)) playVideo();
    gate_ = true;
    return false;
}

void VXQDPyramidLayer::onTouchMoved(const Touch& touch) {
    // The touch point is set unconverted on a child of pyramid_, and the ball and the smoke, which
    // belong to the layer, later take the brick's coordinates as they are. Moving or scaling
    // pyramid_ would break both.
    if (picked_) picked_->setPosition(touch.position);
}

// Wherever it is let go, the brick drops into the place and is judged there.
void VXQDPyramidLayer::onTouchEnded(const Touch&) {
    const Ref<Sprite> brick = std::exchange(picked_, nullptr);
    // gate_ is still closed from the start of the touch; ironAction or the next beginGame opens
    // both.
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
    // The brick is not judged, so a cancelled drag does not cost the first try.
    if (const Ref<Sprite> brick = std::exchange(picked_, nullptr)) brick->setPosition(pickedStart_);
    gate_ = true;
}

void VXQDPyramidLayer::pickedRight(Sprite& brick) {
    if (firstTry_) {
        kFiles.play(kRight);
        addGameScore();
        scorePlus(1);
    } else {
        kFiles.play(kClick);
    }
    progressPlus();
    // Remembered so that repeatInitGameDate leaves this brick standing.
    rightBrick_ = &brick;
    brick.setScale(kBrickScale);
    brick.run(sequence(eased(ease::elasticOut(), scaleTo(0.2f, 1)), wait(0.6f),
                       call([this, &brick] { rightImageScaleAndVideo(brick); })));
    // The dropped brick now fills the place, so the outline's endless blinking has to be ended
    // here.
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
    // The right brick will then still move the progress on, but without a score.
    firstTry_ = false;
    kFiles.play(kWrong);
    brick.setScale(kBrickScale);
    // 0.2 s to settle and 0.72 s of shaking, so the ball starts down 0.92 s after the drop.
    brick.run(sequence(eased(ease::elasticOut(), scaleTo(0.2f, 1)), shake(),
                       call([this, &brick] { ironAction(brick); })));
    if (Sprite* picture = brick.child<Sprite>(kPictureTag)) picture->run(sequence(wait(0.2f), hide()));
}

// The ball comes down on the wrong brick, lower on the pyramid's lower rows, and goes up again.
void VXQDPyramidLayer::ironAction(Sprite& brick) {
    const Swing& swing =
        *std::ranges::find_if(kSwings, [&](const Swing& each) { return question_ <= each.upTo; });
    const float x = brick.x();
    // The ball keeps one speed for all heights, 1200 a second: down to 1080 it takes (2060 - 1080)
    // / 1200, about 0.82 s.
    const float seconds = (kBallHigh - swing.stop) / 1200;
    ball_->stopActions();
    ball_->setPosition({x, kBallHigh});
    kFiles.play(swing.clip);
    ball_->run(sequence(moveTo(seconds, {x, swing.stop}), wait(0.1f),
                        moveBy(seconds, {0, kBallHigh - swing.stop}), call([this] {
                            // Runs once the ball is back up. Both locks need opening, since taking
                            // the brick closed gate_ and dropping it switched touch off.
                            showWordWithAll();
                            gate_ = true;
                            setTouchEnabled(true);
                        })));
    // Waits as long as the ball falls, so the brick breaks on impact.
    brick.run(sequence(wait(seconds), animate(animationCache().get("distoryAction")), hide()));
}

void VXQDPyramidLayer::showWordWithAll() {
    showTipBubble(target_, fit(kBubblePoint));
}

void VXQDPyramidLayer::rightImageScaleAndVideo(Sprite& brick) {
    audio::stopEffect(promptSound_);
    showWord(target_, fit(1520, 1186), 1, true);
    // 0.5 + 0.5 + 1 s, so the picture goes as the 2 s below run out, and a plain brick is left in
    // the pyramid.
    if (Sprite* picture = brick.child<Sprite>(kPictureTag))
        picture->run(sequence(scaleTo(0.5f, 0.95f), scaleTo(0.5f, kPictureScale), wait(1), removeSelf()));
    runAfter(2, [this] { repeatInitGameDate(); });
}

// The right brick stays in the pyramid; the others go.
void VXQDPyramidLayer::repeatInitGameDate() {
    // bricks_ is emptied as a whole, so the standing brick is still drawn but can no longer be
    // taken.
    for (const Ref<Sprite>& brick : std::exchange(bricks_, {}))
        if (brick != rightBrick_) myRemove(*brick);
    rightBrick_ = nullptr;
    // question_ equals the number of questions played: after the tenth of ten, 10 < 10 fails and
    // the ending runs.
    if (question_ < std::ssize(slotOrder_)) return beginGame();
    runAfter(1.5f, [this] {
        kFiles.play(kEnd);
        add(Particles::once(kFiles.picture(kPharaoh)),
            {.at = centred({1024, 1556}), .z = 999, .tag = kEndParticlesTag});
        runAfter(3, [this] { back(); });
    });
}

}  // namespace game
