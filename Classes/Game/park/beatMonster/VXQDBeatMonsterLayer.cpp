/*
 * Runs the hunt as a chain of timed steps on the layer. beginGame puts up the monsters, and timers
 * then say the word, open the touches and send the monsters down if nobody taps, after which the
 * same monsters rise again elsewhere. A tap leads either to beatRight and, by way of the hammer,
 * to beatedInitAllObject and the next question, or to beatWrong, which sinks one monster and
 * leaves the question open. gate_ keeps out further touches while one is dealt with; hit_ marks a
 * held monster and holds off the time-out.
 */
#include "Game/park/beatMonster/VXQDBeatMonsterLayer.h"

namespace game {

using namespace beatMonster;

namespace {

// The holes, top row first; the lower a hole, the further in front its monster stands.
constexpr Vec2 kHoles[] = {{700, 890}, {1535, 855}, {525, 535}, {1385, 570}, {1015, 270}, {1700, 310}};

constexpr int kTimeOutTag = 99;
constexpr int kSparksTag = 911;
constexpr float kFirstTimeOut = 5;
constexpr float kRepeatTimeOut = 4;
constexpr Vec2 kRise{0, 100};

int zOfHole(int hole) {
    // Holes count from 1, two to a row: holes 1 and 2 give 1, holes 3 and 4 give 3, holes 5 and 6
    // give 5. The even values between the rows stay free.
    return (hole - 1) / 2 * 2 + 1;
}

Sprite& pictureOf(Sprite& monster) {
    // The result is used unchecked, so every monster must carry a child with this tag, as
    // beginGame gives it.
    return *monster.child<Sprite>(VXQDBeatMonsterLayer::kPictureTag);
}

}  // namespace

bool VXQDBeatMonsterLayer::init() {
    PersonalApi::initDesignSize();
    if (!parkGameBaseLayer::init()) return false;
    kFiles.preload(assets_, {kMusic, kUp, kDown, kRight, kWrong});
    gate_ = true;
    mode_ = 1;
    question_ = 0;

    // The scenery lies among the rows of monsters by its z-orders, so that a hole's rim hides the feet of the
    // monster standing in it.
    PersonalApi::addBatchNode(kFiles.picture(kSheet), *this, 1);
    kFiles.sheet(assets_, fmt::format("{}.plist", kSheet));
    kFiles.particles(assets_, {kSparks});
    PersonalApi::creatSpriteByPlist(kFiles.picture(kScenery), "sprites", *this, false, Pin::Centre);
    addSpeakerButton();
    add(Sprite::fromFile(kFiles.picture(kBackdrop)), {.at = centred({1024, 768}), .z = -1, .scale = 2});
    addProgressBar(fit(859, 1458), isLongGame() ? 10 : 6);

    holes_.assign(std::begin(kHoles), std::end(kHoles));
    target_.clear();
    setTouchPriority(kFirstTouchPriority + 1);
    // A question takes the target and two wrong words.
    playable_ = hasWords(3);
    return true;
}

void VXQDBeatMonsterLayer::onEnter() {
    audio::playMusic(kFiles.clip(kMusic), true);
    if (playable_) beginGame();
}

void VXQDBeatMonsterLayer::onExit() {
    audio::stopMusic();
}

void VXQDBeatMonsterLayer::beginGame() {
    randCurrentSelectArr();
    ++question_;
    hit_ = false;
    firstTry_ = true;
    target_ = drawTarget();
    std::vector<std::string> shown{target_};
    std::ranges::move(wrongWords(target_, 2), std::back_inserter(shown));

    // Hole numbers counted from 1; riseAt takes one off to index holes_.
    const std::vector<int> holes = PersonalApi::getNumbersArr(int(holes_.size()), int(shown.size()));
    for (size_t i = 0; i < shown.size() && i < holes.size(); ++i) {
        const auto monster = Sprite::fromFrame(kUpFrame);
        monster->add(Sprite::fromFrame(getObjImgBy(shown[i])),
                     {.at = {420, 540}, .tag = kPictureTag, .scale = 0.65f});
        monster->add(Sprite::fromFile(kFiles.picture(kHammer)),
                     {.at = {-104, 334}, .z = 2, .tag = kHammerTag, .anchor = {0, 0}, .hidden = true});
        add(monster, {.tag = kFirstMonsterTag + int(i)});
        riseAt(*monster, holes[i]);
        monsters_.push_back(monster);
    }
    kFiles.play(kUp);

    // Each counted from the monsters' rise.
    runAfter(0.7f, [this] { playVideo(); });
    armTimeOut(kFirstTimeOut);
    runAfter(1, [this] { canTouch(); });
}

void VXQDBeatMonsterLayer::riseAt(Sprite& monster, int hole) {
    // Everything that sinking changed is set again here, because the same monster comes back after
    // a time-out: its place, its frame, its scale and both visibilities. It starts at the hole's
    // point and comes to rest 100 above it.
    monster.setPosition(centred(holes_[hole - 1]));
    monster.setZ(zOfHole(hole));
    monster.setFrame(kUpFrame);
    monster.setScale(0.6f);
    monster.setVisible(true);
    pictureOf(monster).setVisible(true);
    monster.run(spawn(moveBy(0.2f, kRise), scaleTo(0.2f, 1)));
}

void VXQDBeatMonsterLayer::playVideo() {
    // A monster may be held before the prompt is due; the word is then not said over it.
    if (hit_) return;
    pulseSpeaker(1.2f, 0.5f, 0.5f);
    promptTarget(target_);
}

void VXQDBeatMonsterLayer::canTouch() {
    setTouchEnabled(true);
    gate_ = true;
}

void VXQDBeatMonsterLayer::armTimeOut(float seconds) {
    timeOutArmed_ = true;
    // Stopping the old one by its tag keeps a single time-out running, counted from the latest
    // call.
    stopAction(kTimeOutTag);
    run(sequence(wait(seconds), call([this] { monsterDisappear(); })), kTimeOutTag);
}

// A touch still held on a monster has the last word: the time-out then does nothing.
void VXQDBeatMonsterLayer::monsterDisappear() {
    if (hit_) return;
    // Touches stay off until the monsters are up again. From here on the question moves the
    // progress bar but no longer scores.
    setTouchEnabled(false);
    firstTry_ = false;
    for (Sprite* monster : monsters_) monsterHideHole(*monster);
    runAfter(1.2f, [this] { repeatAppearAndChangePosition(); });
}

void VXQDBeatMonsterLayer::monsterHideHole(Sprite& monster) {
    pictureOf(monster).setVisible(false);
    // Stopped first, so that no earlier action goes on moving the monster while it sinks.
    monster.stopActions();
    monster.setFrame(kDownFrame);
    monster.run(sequence(spawn(moveBy(0.2f, -kRise), scaleTo(0.2f, 0.6f)), hide()));
    kFiles.play(kDown);
}

// The words stay on their monsters.
void VXQDBeatMonsterLayer::repeatAppearAndChangePosition() {
    const std::vector<int> holes = PersonalApi::getNumbersArr(int(holes_.size()), int(monsters_.size()));
    kFiles.play(kUp);
    for (size_t i = 0; i < monsters_.size() && i < holes.size(); ++i) riseAt(*monsters_[i], holes[i]);
    runAfter(0.2f, [this] { playVideo(); });
    armTimeOut(kRepeatTimeOut);
    setTouchEnabled(true);
}

bool VXQDBeatMonsterLayer::onTouchBegan(const Touch& touch) {
    if (!gate_) return false;
    // Shut before anything is looked up. A touch on a monster leaves it shut until the tap is
    // resolved; a touch on the speaker or on nothing opens it again below.
    gate_ = false;
    const Vec2 point = toLocal(touch.position);
    if (!hit_) {
        for (Sprite* monster : monsters_) {
            // A sunk monster is hidden but still in the list, so it has to be skipped here.
            if (!monster->isVisible() || !monster->bounds().contains(point)) continue;
            touched_ = monster;
            hit_ = true;
            return true;
        }
    }
    if (isOnSpeaker(point) && !isSpeakerPulsing()) {
        pulseSpeaker(1.2f, 0.5f, 0.5f);
        audio::playEffect(clipOf(target_));
    }
    gate_ = true;
    return false;
}

void VXQDBeatMonsterLayer::onTouchEnded(const Touch&) {
    if (!hit_ || !touched_) return;
    stopAction(kTimeOutTag);
    Sprite& monster = *touched_;
    // Where the finger lifts plays no part: the monster touched at the start is judged, by whether
    // its picture is the target's.
    pictureOf(monster).shows(getObjImgBy(target_)) ? beatRight(monster) : beatWrong(monster);
}

// The monster is let go: the question goes on, and its time-out runs again.
void VXQDBeatMonsterLayer::onTouchCancelled(const Touch&) {
    hit_ = false;
    touched_ = nullptr;
    gate_ = true;
    // The time-out may have run out unheeded while the monster was held, so it is started afresh.
    // After a wrong tap none is armed, and none is started.
    if (timeOutArmed_) armTimeOut(kRepeatTimeOut);
}

void VXQDBeatMonsterLayer::beatRight(Sprite& monster) {
    // gate_ and hit_ both stay as the touch left them, so no second tap counts until the next
    // question resets hit_ and canTouch opens the gate.
    timeOutArmed_ = false;
    progressPlus();
    if (firstTry_) {
        scorePlus(1);
        addGameScore();
    }
    kFiles.play(kRight);
    Sprite& picture = pictureOf(monster);
    picture.run(sequence(scaleTo(0.5f, 0.75f), scaleTo(0.5f, 0.55f)));
    // The last question's burst goes first, so that the tag names one node at most.
    removeChild(kSparksTag);
    // The picture's position is in the monster's space, while the burst hangs on the layer.
    add(Particles::once(kFiles.picture(kSparks)),
        {.at = monster.toParent()(picture.position()), .z = 111, .tag = kSparksTag});
    Node& hammer = *monster.child(kHammerTag);
    hammer.setVisible(true);
    // The hammer's own action: the monster outlives it.
    hammer.run(sequence(rotateTo(0.2f, 30),
                        call([this, beaten = &monster] { hammerBeatRightMonster(*beaten); }), wait(0.1f),
                        hide()));
}

void VXQDBeatMonsterLayer::hammerBeatRightMonster(Sprite& monster) {
    monster.setFrame(kBeatenFrame);
    Sprite& picture = pictureOf(monster);
    picture.setY(picture.y() - 25);
    showWord(target_, centred({1520, 1186}), 1, true);
    // The written word has 2 s before the monsters sink, and the sinking, 0.2 s long, is over well
    // before the clean-up 1.5 s later.
    run(sequence(wait(2), call([this] {
                     for (Sprite* each : monsters_) monsterHideHole(*each);
                 }),
                 wait(1.5f), call([this] { beatedInitAllObject(); })));
}

// The other monsters stay up, with no time-out, until the right one is hit.
void VXQDBeatMonsterLayer::beatWrong(Sprite& monster) {
    kFiles.play(kWrong);
    PersonalApi::buildAction(2, kLaughing, 1, 0.25f, 0, monster);
    stopAction(kTimeOutTag);
    timeOutArmed_ = false;
    // The monster is released at once, but gate_ stays shut through the 0.6 s of laughter until
    // beatMonsterHideHole opens it. The Ref in the timer keeps the monster alive until then.
    hit_ = false;
    touched_ = nullptr;
    firstTry_ = false;
    runAfter(0.6f, [this, laughing = Ref<Sprite>(&monster)] { beatMonsterHideHole(*laughing); });
}

void VXQDBeatMonsterLayer::beatMonsterHideHole(Sprite& monster) {
    showTipBubble(target_, centred({450, 1266}));
    monsterHideHole(monster);
    gate_ = true;
}

void VXQDBeatMonsterLayer::beatedInitAllObject() {
    setTouchEnabled(false);
    // monsters_ is emptied before the next question fills it, and the old monsters leave the layer
    // before new ones take the same tags.
    for (const auto& monster : std::exchange(monsters_, {})) monster->removeFromParent();
    touched_ = nullptr;
    // question_ was raised when the question began. In the short game, 5 after the fifth still
    // passes and starts the sixth; 6 after that one ends the game.
    const int limit = isLongGame() ? 9 : 5;
    question_ <= limit ? beginGame() : back();
}

}  // namespace game
