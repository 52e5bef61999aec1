/*
 * Runs the boat game as a loop of timed steps: initSprite draws a target and raises three boxes,
 * startPrompting says the word and opens touch, and pickBox judges the tapped box. rightBox ends
 * in cheer, which leads through repeatBeginGame and hornBack to the next initSprite; wrongBox
 * keeps the question and opens touch again. target_, firstTry_, boxes_ and hornsOut_ belong to one
 * question, while the horns, the boat and the monkey are reused. Touch stays off from a tap until
 * the answer has played out, which keeps two answers from overlapping.
 */
#include "Game/park/kursaal/VXQDKursaalLayer.h"

namespace game {

using namespace kursaal;

namespace {

// A name that is not in the cache becomes a wait of zero, so the calls that follow it in a
// sequence still run.
Action animation(const std::string& name) {
    const Ref<Animation> cached = animationCache().get(name);
    return cached ? animate(cached) : wait(0);
}

constexpr Vec2 kBoxPoints[] = {{419, -145}, {1026, -145}, {1646, -145}};  // below the screen
// Takes a box from y -145 to 350. hornBack sinks by the same amount, so the reused horns return to
// the height they rose from.
constexpr float kRise = 495;
constexpr Vec2 kPictureAt{225, 105};
constexpr float kPictureScale = 0.75f;
constexpr Vec2 kMonkeyAt{235, 537};  // in the ride
constexpr Vec2 kWordAt{1520, 1186};
constexpr Vec2 kBubbleAt{450, 1266};
// Must stay longer than kPromptBusy: playVideo drops a prompt while the busy flag is up, so a
// shorter interval would lose some.
constexpr float kPromptEvery = 5.5f;
constexpr float kPromptBusy = 1.5f;
constexpr int kParticleTag = 911;

struct Balloon {
    const char* frame;
    Vec2 from;
    float rise;  // on a window 1536 high
    float seconds;
};
constexpr Balloon kBalloons[] = {{"h18qiqiu0001.png", {120, 1060}, 600, 3},
                                 {"h18qiqiu0002.png", {1970, 362}, 1298, 6},
                                 {"h18qiqiu0003.png", {1905, 425}, 1235, 6.5f}};

// Where the box of each ending flies (by the number drawn).
constexpr Vec2 kCatchPoints[] = {{404, 1038}, {1033, 1100}, {1643, 1038}};
constexpr Vec2 kWrongFlight{1028, 816};

}  // namespace

bool VXQDKursaalLayer::init() {
    PersonalApi::initDesignSize();
    if (!parkGameBaseLayer::init()) return false;
    kFiles.preload(assets_, {kMusic, kCreak, kBow, kNo, kYesAgain, kYes});
    mode_ = Mode::Playing;
    questionCount_ = 0;
    promptBusy_ = false;
    for (const char* sheet : kSheets) kFiles.sheet(assets_, sheet);
    assets_.particles(kSparks);
    // These totals must agree with the limits in repeatBeginGame, which decide when the game ends.
    addProgressBar(fit({859, 1458}), isLongGame() ? 10 : 6);
    addScenery();
    greateBalloon();
    // The slowest balloon rises for 6.5 s, so one set is gone when the next starts.
    startTimer("balloons", 6.5f, [this] { greateBalloon(); });
    addSpeakerButton();
    setTouchPriority(kFirstTouchPriority + 1);
    // Comes after addScenery, since it ends in narmalAction, which sets ride_ and monkey_ moving.
    initAnimationAction();
    if (hasWords(3)) initSprite();
    return true;
}

void VXQDKursaalLayer::addScenery() {
    const Size window = windowSize();
    // The scale grows with the window's aspect: 2 at 4:3, about 2.67 at 16:9.
    add(Sprite::fromFile(kFiles.picture(kBackdrop)),
        {.at = fit({1024, 768}), .z = -1, .scale = 2 * (window.width / window.height) / 1.3333334f});
    add(Sprite::fromFile(kFiles.picture(kGrass)), {.at = fit({1024, 198}), .z = 1, .scale = 2});
    add(Sprite::fromFile(kFiles.picture(kHouse)), {.at = fit({1085, 985}), .z = 1});
    add(Sprite::fromFile(kFiles.picture(kFence)), {.at = fit({1024, 455}), .z = 3, .scale = 2});
    ride_ = add(Sprite::fromFrame("h18car.png"), {.at = fit({1024, 554}), .z = 2});
    // A child of the boat, so he tilts with it; the points he moves to later are in the boat's
    // coordinates too.
    monkey_ = ride_->add(Sprite::fromFrame("h18houziaction_0001.png"), {.at = fit(kMonkeyAt), .z = 4});
    // The horns, tagged 1 to 3, wait below the screen.
    PersonalApi::creatSpriteByPlist(kFiles.picture(kHorns), "sprites", *this, false, Pin::Auto);
}

void VXQDKursaalLayer::initAnimationAction() {
    assets_.animation("monkey_jump", framesNumbered("h18houziaction_{:04}.png", {2, 3, 2}), 0.25f);
    assets_.animation("monkey_left", framesNumbered("h18houziL_{:04}.png", 1, 5), 0.25f);
    assets_.animation("monkey_true", framesNumbered("h18houzimid_{:04}.png", 1, 5), 0.25f);
    assets_.animation("monkey_false", framesNumbered("h18houziyun_{:04}.png", 1, 5), 0.25f);
    assets_.animation("horn_exit", framesNumbered("h18horn{:04}.png", 1, 4), 0.2f);
    assets_.animation("horn_enter", framesNumbered("h18horn{:04}.png", {4, 3, 2, 1}), 0.2f);
    narmalAction();
}

void VXQDKursaalLayer::onEnter() {
    audio::playMusic(kFiles.clip(kMusic), true);
}

void VXQDKursaalLayer::onExit() {
    audio::stopMusic();
    audio::stopAllEffects();
    setTouchEnabled(false);
}

// The boat swings, with a creak each time, and the monkey bounces in it.
void VXQDKursaalLayer::narmalAction() {
    // Both actions run until stopped, so the earlier ones must be gone before this is called;
    // pickBox stops them. rotateTo takes absolute angles, so the swing picks up from whatever tilt
    // an ending left.
    ride_->run(forever(sequence(kFiles.playing(kCreak), rotateTo(1, -30), rotateTo(1, 0))));
    monkey_->run(forever(animation("monkey_jump")));
}

void VXQDKursaalLayer::greateBalloon() {
    const float height = windowSize().height;
    for (const Balloon& balloon : kBalloons) {
        // The rise is scaled to the window: 600 becomes 300 on a window 768 high.
        add(Sprite::fromFrame(balloon.frame), {.at = fit(balloon.from), .z = 0})
            ->run(sequence(moveBy(balloon.seconds, {0, height * balloon.rise / 1536}), removeSelf()));
    }
}

void VXQDKursaalLayer::initSprite() {
    randCurrentSelectArr();
    firstTry_ = true;
    ++questionCount_;
    target_ = drawTarget();
    std::vector<std::string> shown = wrongWords(target_, 2);
    shown.push_back(target_);
    shown = PersonalApi::randomArrayIndex(shown);

    // The old boxes are removed, hidden ones included, but the horns stay in the layer and only
    // their popped marks are cleared.
    for (const Ref<Sprite>& box : std::exchange(boxes_, {})) box->removeFromParent();
    hornsOut_.clear();
    const Action rise = eased(ease::elasticOut(1), moveBy(0.5f, {0, kRise}));
    for (int i = 0; i < std::ssize(shown) && i < std::ssize(kBoxPoints); ++i) {
        const auto box =
            add(Sprite::fromFrame(kBox), {.at = fit(kBoxPoints[i]), .z = 5, .tag = kFirstBoxTag + i});
        box->add(Sprite::fromFrame(getObjImgBy(shown[i])),
                 {.at = kPictureAt, .tag = kPictureTag, .scale = kPictureScale});
        box->run(rise);
        if (Node* horn = hornOf(*box)) horn->run(rise);
        boxes_.push_back(box);
    }
    // The rise takes 0.5 s, so touch opens when the boxes have arrived.
    runAfter(0.5f, [this] { startPrompting(); });
}

void VXQDKursaalLayer::startPrompting() {
    playVideo();
    startTimer("prompt", kPromptEvery, [this] { playVideo(); });
    setCanTouch();
}

void VXQDKursaalLayer::stopPrompting() {
    stopTimer("prompt");
    // Stops all effects, not only promptSound_, because playVideo does not keep the id of the clip
    // that promptTarget may start.
    audio::stopAllEffects();
}

// Says the word twice at once, or says it and shows it in the bubble, as the host has set.
void VXQDKursaalLayer::playVideo() {
    if (promptBusy_) return;
    promptBusy_ = true;
    // Prompts that come within these 1.5 s are dropped, not queued.
    startTimerOnce("canVideo", kPromptBusy, [this] { setCanVideo(); });
    promptSound_ = audio::playEffect(clipOf(target_));
    pulseSpeaker(1.2f, 0.5f, 0.5f);
    if (mode_ == Mode::Playing) promptTarget(target_);
}

// After a wrong box the bubble always shows the word.
void VXQDKursaalLayer::playRightVideo() {
    if (promptBusy_) return;
    promptBusy_ = true;
    startTimerOnce("canVideo", kPromptBusy, [this] { setCanVideo(); });
    pulseSpeaker(1.2f, 0.5f, 0.5f);
    showTipBubble(target_, fit(kBubbleAt));
}

// Never claimed. Only the first box under the finger counts, where boxes overlap on a narrow window.
bool VXQDKursaalLayer::onTouchBegan(const Touch& touch) {
    for (const Ref<Sprite>& box : boxes_) {
        if (box->isVisible() && box->bounds().contains(touch.position)) {
            pickBox(*box);
            return false;
        }
    }
    // The busy flag is checked before anything is stopped: otherwise stopPrompting would cut the
    // word off and playVideo would then refuse to say it again.
    if (isOnSpeaker(touch.position) && !promptBusy_) {
        stopPrompting();
        startPrompting();
    }
    return false;
}

void VXQDKursaalLayer::pickBox(Sprite& box) {
    // Comes before the bow, since it silences all effects. It also ends the 5.5 s repeat, which
    // only startPrompting brings back.
    stopPrompting();
    ride_->stopActions();
    monkey_->stopActions();
    kFiles.play(kBow);
    setTouchEnabled(false);
    const Sprite* picture = box.child<Sprite>(kPictureTag);
    // The picture itself decides; no index of the right box is kept. rightBox relies on this check
    // having found a picture.
    if (picture && picture->shows(getObjImgBy(target_))) {
        rightBox(box);
    } else {
        wrongBox(box);
    }
}

void VXQDKursaalLayer::playHorn(Node* horn, const std::string& name, float delay) {
    if (!horn) return;
    // The horn is marked at once, before its delay is over; repeatBeginGame closes just the marked
    // ones.
    if (name == "horn_exit") hornsOut_.insert(horn->tag());
    horn->run(sequence(wait(delay), animation(name)));
}

void VXQDKursaalLayer::rightBox(Sprite& box) {
    // Only a right first tap scores, but progress moves on whenever the question is solved.
    if (firstTry_) {
        addGameScore();
        scorePlus(1);
    }
    progressPlus();
    playHorn(hornOf(box), "horn_exit", 1.1f);
    Sprite* picture = box.child<Sprite>(kPictureTag);
    // 0.4 + 0.4 + 0.2 s, so the picture vanishes at 1 s, just as the box takes off.
    picture->run(
        sequence(scaleTo(0.4f, kPictureScale + 0.4f), scaleTo(0.4f, kPictureScale), wait(0.2f), hide()));
    rightShowWord();
    removeChild(kParticleTag);
    // The picture's position is in the box's coordinates, so it goes through world coordinates
    // into the layer's.
    add(Particles::once(kSparks),
        {.at = toLocal(box.toWorld(picture->position())), .z = 999, .tag = kParticleTag});

    rng::seedFromClock();
    // 0 is the catch on the left, 1 in the middle, 2 on the right, in the order of kCatchPoints.
    const int ending = rng::drawBelow(3);
    // The box leaves after 1 s and arrives at 1.5 s, and the endings below are timed to that: in
    // the middle the monkey waits the full 1.5 s, on the sides he starts at 1 s and meets it.
    box.run(sequence(wait(1), spawn(moveTo(0.5f, fit(kCatchPoints[ending])), scaleTo(0.5f, 0.6f)), hide()));
    switch (ending) {
        case 1:
            ride_->setRotation(-15);
            monkey_->run(sequence(wait(1.5f), cheer(kYes)));
            break;
        case 2:
            runAfter(1, [this] { monkeyRightAction(); });
            break;
        default:
            runAfter(1, [this] { monkeyLeftAction(); });
            break;
    }
}

// The question goes on with the same target. The box ends hidden, which keeps onTouchBegan from
// picking it again.
void VXQDKursaalLayer::wrongBox(Sprite& box) {
    firstTry_ = false;
    playHorn(hornOf(box), "horn_exit", 0.15f);
    if (Node* picture = box.child(kPictureTag)) picture->setVisible(false);
    ride_->setRotation(-15);
    box.run(sequence(spawn(moveTo(0.5f, fit(kWrongFlight)), scaleTo(0.5f, 0.6f)), hide()));
    // Five frames of 0.25 s after the first wait bring this to 1.75 s after the tap. By then the
    // 1.5 s busy time of an earlier prompt is over, so the bubble is not refused. Touch opens 0.5
    // s later.
    monkey_->run(sequence(wait(0.5f), kFiles.playing(kNo), animation("monkey_false"),
                          call([this] { playRightVideo(); }), wait(0.5f), call([this] {
                              narmalAction();
                              setCanTouch();
                          })));
}

void VXQDKursaalLayer::rightShowWord() {
    audio::stopEffect(promptSound_);
    showWord(target_, fit(kWordAt), 1, true);
}

Action VXQDKursaalLayer::cheer(const std::string& clip) {
    // This runs at the end of the monkey's own sequence, so stopping his actions early would leave
    // the game without a next question.
    return sequence(kFiles.playing(clip), animation("monkey_true"), wait(0.5f), call([this] {
                        narmalAction();
                        repeatBeginGame();
                    }));
}

// He leaps to the right end of the boat and back with the box.
void VXQDKursaalLayer::monkeyRightAction() {
    ride_->setRotation(0);
    const auto frame = [this](const char* name) {
        return call([this, name] { setMonkeySpriteFrame(name); });
    };
    // He is farthest right after 0.55 s, about when the box arrives. The last move must end at
    // kMonkeyAt, because the idle motion changes only his frames and would not bring him back.
    monkey_->run(
        sequence(moveTo(0.05f, fit({196, 458})), frame("h18houziR_0002.png"), moveTo(0.25f, fit({486, 527})),
                 frame("h18houziR_0003.png"), moveTo(0.25f, fit({634, 545})), frame("h18houziR_0004.png"),
                 moveTo(0.25f, fit(kMonkeyAt)), frame("h18houziL_0005.png"), wait(0.25f), cheer(kYesAgain)));
}

// He climbs up the tilted boat to the left and back with the box.
void VXQDKursaalLayer::monkeyLeftAction() {
    ride_->setRotation(-30);
    const auto frame = [this](const char* name) {
        return call([this, name] { setMonkeySpriteFrame(name); });
    };
    // He is farthest left after 0.5 s, the moment the box arrives.
    monkey_->run(sequence(frame("h18houziL_0002.png"), moveTo(0.25f, fit({134, 707})),
                          frame("h18houziL_0003.png"), moveTo(0.25f, fit({20, 807})),
                          frame("h18houziL_0004.png"), moveTo(0.25f, fit(kMonkeyAt)),
                          frame("h18houziL_0005.png"), wait(0.25f), cheer(kYesAgain)));
}

// The horns that popped close again, then all go down, and the next question comes; or the stars.
void VXQDKursaalLayer::repeatBeginGame() {
    if (mode_ != Mode::Playing) return;
    // questionCount_ already includes the question just solved: in the long game a count of 9
    // still brings the tenth, and 10 ends it.
    const int limit = isLongGame() ? 9 : 5;
    if (questionCount_ <= limit) {
        for (int tag : hornsOut_) playHorn(child(tag), "horn_enter", 0);
        // horn_enter has four frames of 0.2 s, so the horns are closed at 0.8 s, before they sink.
        runAfter(0.8f, [this] { hornBack(); });
        return;
    }
    mode_ = Mode::Ended;
    questionCount_ = 0;
    back();
}

void VXQDKursaalLayer::hornBack() {
    setTouchEnabled(false);
    const Action sink = moveBy(0.25f, {0, -kRise});
    for (const Ref<Sprite>& box : boxes_) box->run(sink);
    for (int tag = 1; tag <= std::ssize(kBoxPoints); ++tag) {
        if (Node* horn = child(tag)) horn->run(sink);
    }
    // This is 0.1 s more than the sink takes, so the horns are at rest before initSprite raises
    // them again.
    runAfter(0.35f, [this] { initSprite(); });
}

}  // namespace game
