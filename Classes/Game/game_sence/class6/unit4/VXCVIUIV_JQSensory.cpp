/*
 * Takes one vegetable after another through the same round: its face is built off the screen,
 * walks in, waits for a tap and walks out. level_ picks the sense, the picture set and the ring
 * tags, so it is set before a face is built. Face parts are found as children by their tags, and
 * levelParts_ lists the tags that walk together. onTouchBegan hands a touch either to takeProp,
 * after which the prop follows the finger until release(), or to tapRing, which shows the sense
 * parts. senseDone_, flowerDone_ and cakeDone_ keep a target from answering again.
 */
#include "Game/game_sence/class6/unit4/VXCVIUIV_JQSensory.h"

namespace game {

using namespace sensory;

namespace {

constexpr int kRingAnimation = 100;
constexpr float kWalk = 2200;

// A part has a big and a small form, and buildFace picks one by big(). Both places lie one walk to
// the right of where the part comes to stand: the big body starts at x 3150 and, less kWalk's
// 2200, stops at 950 before fitSecond fits the point.
struct FacePart {
    int tag;
    const char* bigFrame;
    Vec2 big;
    const char* smallFrame;
    Vec2 small;
    int z;
};

// The body's frame comes from the level.
constexpr FacePart kFace[] = {
    {kBody, "", {3150, 672}, "", {3180, 718}, 1},
    {kNose, kBigNose, {3174, 628}, "i9_s_wen_0001.png", {3178, 688}, 1},
    {kLeftEye, "i9_xiakan_0001.png", {2850, 738}, "i9_s_xiakan_0001.png", {3106, 812}, 2},
    {kRightEye, "i9_xiakan_0001.png", {3450, 746}, "i9_s_xiakan_0001.png", {3250, 812}, 2},
    {kMouth, "i9_shuohua_0001.png", {3162, 442}, "i9_s_shuohua_0001.png", {3178, 536}, 2},
    {kTongue, "i9_tian_0001.png", {3072, 408}, "i9_s_tian_0002.png", {3136, 582}, 2},
    {kLeftHand, "i9_jingzhi_zuo.png", {2548, 564}, "i9_s_jingzhi_zuo.png", {2996, 572}, 0},
    {kRightHand, "i9_jingzhi_you.png", {3738, 570}, "i9_s_jingzhi_you.png", {3408, 616}, 0},
    {kLeftEar, "i9_zuo_0001.png", {2620, 880}, "i9_s_zuo_0001.png", {3012, 916}, 0},
    {kRightEar, "i9_you_0001.png", {3692, 880}, "i9_s_you_0001.png", {3368, 916}, 0},
};

}  // namespace

void VXCVIUIV_JQSensory::anim(const std::string& prefix, int frames, Node* node, int times, float delay,
                              int tag) {
    // A missing node is skipped, so callers may pass part(tag) without testing it.
    if (node) PersonalApi::init_Action(prefix, frames, *node, times, false, delay, tag);
}

// ---- Set-up ----

bool VXCVIUIV_JQSensory::init() {
    PersonalApi::resetDesignSize();
    if (!TempGameBaseLayer::init()) return false;
    addTivokLogo(*this, 4, 1, false);
    startTimer(kIdle, 1, [this] { doChangeDelayTime(); });
    // Both tests below use the value read here, not the one just stored, so only one of them can
    // write. A stored 0 or 2 becomes 1 and a stored 1 becomes 2; testing the new value would turn
    // 0 into 2 in one start.
    const int count = userDefaults::integer("GameCount");
    if (count == 0 || count == 2) userDefaults::setInteger("GameCount", 1);
    if (count == 1) userDefaults::setInteger("GameCount", 2);
    for (const char* sheet : kSheets) kFiles.sheet(assets_, sheet);
    kFiles.readAhead(assets_, {kHandsPicture});
    assets_.sheet(kSentenceSheet);
    assets_.picture(kSentenceBubble);
    add(Sprite::fromFile(kFiles.picture(kBackdrop)),
        {.at = fitSecond(960, 640, Pin::Centre), .z = 0, .tag = 1, .scale = 2});
    shucaiEngter();
    return true;
}

void VXCVIUIV_JQSensory::onEnter() {
    audio::playMusic(kFiles.clip(kMusic), true);
}

void VXCVIUIV_JQSensory::onExit() {
    stopTimers();
    for (const char* sheet : kSheets) assets_.dropSheet(kFiles.picture(sheet));
}

// ---- Faces ----

void VXCVIUIV_JQSensory::initSpt(const std::string& frame, int tag, Vec2 at, int z) {
    const float scale = sense() == kLeftEye || sense() == kRightEar ? 1 : 2;
    add(Sprite::fromFrame(frame), {.at = at, .z = z, .tag = tag, .scale = scale});
}

// The parts of the level's vegetable, off the screen to the right.
void VXCVIUIV_JQSensory::buildFace() {
    for (const FacePart& face : kFace) {
        std::string frame = face.tag == kBody ? vegetable().bodyFrame
                            : big()           ? face.bigFrame
                                              : face.smallFrame;
        Vec2 at = big() ? face.big : face.small;
        // These changes come after the choice between big and small and override it, whichever was
        // taken. The tomato's ears, for example, move 60 inwards from the big places, from 2620 to
        // 2680 and from 3692 to 3632.
        if (level_ == 2) {  // the eggplant
            if (face.tag == kLeftEye || face.tag == kRightEye) frame = "i9_qiezi_zhayan_0001.png";
            if (face.tag == kLeftHand) at = {2926, 572};
            if (face.tag == kRightHand) at = {3418, 616};
            if (face.tag == kRightEar) at = {3338, 916};
        }
        if (level_ == 4) {  // the tomato
            if (face.tag == kLeftEar) at = {2680, 880};
            if (face.tag == kRightEar) at = {3632, 880};
        }
        initSpt(frame, face.tag, at, face.z);
    }
    part(kTongue)->setVisible(false);
}

// sense() names one part only, so the tag of one eye, ear or hand stands here for the pair. Any
// tag without a case gives the hands.
std::vector<int> VXCVIUIV_JQSensory::senseParts() const {
    switch (sense()) {
        case kNose:
            return {kNose};
        case kTongue:
            return {kTongue};
        case kLeftEye:
            return {kLeftEye, kRightEye};
        case kRightEar:
            return {kRightEar, kLeftEar};
        default:
            return {kLeftHand, kRightHand};
    }
}

Ref<Sprite> VXCVIUIV_JQSensory::makeRing(int tag, Vec2 at, int z, float scale) {
    const auto ring = add(Sprite::fromFrame(kRing), {.at = at, .z = z, .tag = tag, .scale = scale});
    // Touches are looked up in tapTargets_, so a ring answers only while it is listed here;
    // dropRing takes it out again.
    tapTargets_.push_back(ring);
    return ring;
}

void VXCVIUIV_JQSensory::animateRing(Sprite& ring) {
    // The action tag lets a second call replace the endless animation instead of laying another
    // over it.
    ring.stopAction(kRingAnimation);
    anim(kRingLook, 4, &ring, 0, 0.25f, kRingAnimation);
}

void VXCVIUIV_JQSensory::dropRing(Ref<Sprite>& ring) {
    if (!ring) return;
    // The list holds its own reference, so the ring is taken out of it before the member is
    // cleared; afterwards there would be nothing left to compare with.
    std::erase(tapTargets_, ring);
    ring->removeFromParent();
    ring = nullptr;
}

// Where a part walks to, in or out.
Vec2 VXCVIUIV_JQSensory::walkedBy(const Node& part) const {
    // Counted from where the part is now, so one rule serves both ways: 3150 to 950 on the way in,
    // and 950 to -1250 on the way out.
    return fitSecond(part.x() - kWalk, part.y(), Pin::Centre);
}

void VXCVIUIV_JQSensory::walkIn(Sprite& part) {
    // Every part ends its own walk with Arrive, so handAction gets that move once for each part,
    // 2.5 seconds after the start.
    part.run(sequence(moveTo(1.5f, walkedBy(part)), wait(1), acting(FaceMove::Arrive)));
}

// ---- Levels ----

void VXCVIUIV_JQSensory::shucaiEngter() {
    level_ = 0;
    buildFace();
    part(kNose)->setVisible(false);
    handAction(FaceMove::Walk);
    levelParts_.clear();
    // Counts on the tags from kRightEar to kRightEye being consecutive, with a child for each, as
    // walkIn is given the part without a test.
    for (int tag = kRightEar; tag <= kRightEye; ++tag) levelParts_.push_back(tag);
    part(kTongue)->setVisible(false);
    kFiles.play(kSteps);
    runAfter(2, [this] { doSaySomething(Saying::Hello); });
    for (int tag : levelParts_) walkIn(*part(tag));
    // Made on the nose, off the screen, and tagged when it is moved onto the nose.
    firstRing_ = makeRing(kNoTag, part(kNose)->position(), -1);
    setTouchEnabled(true);
    mascot_ = add(Sprite::fromFrame(kMascot), {.at = {-402, 342}, .z = 3, .tag = kMascotTag});
    flower_ = add(Sprite::fromFrame(kFlower),
                  {.at = {-218, 338}, .z = 3, .tag = kFlowerTag, .scale = 0.9f, .rotation = 80});
    cake_ = add(Sprite::fromFrame(kCake), {.at = {-218, 338}, .z = 3, .tag = kCakeTag});
    tapTargets_.push_back(flower_);
    tapTargets_.push_back(cake_);
}

void VXCVIUIV_JQSensory::gotoNextLevel(int level) {
    level_ = level;
    // The old rings go before new ones are made, or they would stay on the layer and in
    // tapTargets_ with no member to drop them by. An empty ring is passed over, as the second one
    // is when level 1 begins.
    dropRing(firstRing_);
    dropRing(secondRing_);
    buildFace();
    doEnterScene();
    const Vec2 offScreen = part(kTongue)->position();
    if (level == 1) {
        flower_->run(moveTo(0.5f, {-3000, 0}));
        firstRing_ = makeRing(1002, offScreen + Vec2{250, 0}, 2);
        animateRing(*firstRing_);
        return;
    }
    const auto [first, second] = vegetable().rings;
    const int z = -1;
    const float scale = level == 2 ? 0.8f : 1;
    firstRing_ = makeRing(first, offScreen, z, scale);
    secondRing_ = makeRing(second, offScreen, level == 2 ? -1 : 0, scale);
}

void VXCVIUIV_JQSensory::doEnterScene() {
    setTouchEnabled(true);
    // tapRing stopped this timer in the level before, so it is started again for each new
    // vegetable.
    startTimer(kIdle, 1, [this] { doChangeDelayTime(); });
    for (int tag : senseParts()) part(tag)->setVisible(false);
    run(sequence(wait(2), saying(Saying::Hello), wait(1)));
    // The steps are heard as the vegetable walks in, as they are for the first.
    kFiles.play(kSteps);
    levelParts_.clear();
    for (int tag = kRightEar; tag <= kRightEye; ++tag) {
        Sprite* each = part(tag);
        each->run(sequence(acting(FaceMove::Walk), moveTo(1.5f, walkedBy(*each)), wait(1),
                           acting(FaceMove::Arrive)));
        levelParts_.push_back(tag);
    }
}

void VXCVIUIV_JQSensory::levelScene() {
    debugLog("离开场景");
    kFiles.play(kSteps);
    for (int tag : levelParts_) {
        Sprite* each = part(tag);
        if (!each) continue;
        // The target is worked out now, from the standing place. The walk takes 1.5 seconds and
        // the wait 1, so the parts are removed after about 2.5.
        each->run(sequence(moveTo(1.5f, walkedBy(*each)), acting(FaceMove::Arrive), wait(1),
                           call([this] { myRemoveByTag(); })));
    }
    // Only the vegetable whose sense is its hands ends the game, at 2.1 seconds: after its walk of
    // 1.5, but before the parts are removed.
    if (sense() == kLeftHand) startTimerOnce("gameCompleted", 2.1f, [this] { gameCompleted(); });
}

void VXCVIUIV_JQSensory::myRemoveByTag() {
    // Each part's sequence calls this, and the first call takes the whole list, so the calls that
    // follow find it empty.
    const std::vector<int> parts = std::move(levelParts_);
    levelParts_.clear();
    for (int tag : parts) removeChild(tag);
}

// ---- Touch ----

bool VXCVIUIV_JQSensory::onTouchBegan(const Touch& touch) {
    idleSeconds_ = 0;
    // A prop has its own flag, while the rings of a level share senseDone_, so tapping one ring
    // spends the other too. A ring still tagged kNoTag has not been put in place and can't be
    // tapped.
    const auto spent = [this](const Ref<Sprite>& target) {
        switch (target->tag()) {
            case kFlowerTag:
                return flowerDone_;
            case kCakeTag:
                return cakeDone_;
            case kNoTag:
                return true;
            default:
                return senseDone_[level_];
        }
    };
    const auto hit = std::ranges::find_if(tapTargets_, [&](const Ref<Sprite>& target) {
        return !spent(target) && target->isVisible() && target->bounds().contains(touch.position);
    });
    if (hit == tapTargets_.end()) return false;
    // A copy, not a reference into the list: tapSenseRing may drop the rings, which erases from
    // tapTargets_ and makes the iterator invalid. The copy also keeps the sprite alive until the
    // tap is handled.
    const Ref<Sprite> target = *hit;
    heldTag_ = target->tag();
    if (heldTag_ == kFlowerTag || heldTag_ == kCakeTag) {
        takeProp(*target);
        return true;
    }
    tapRing(*target);
    heldTag_ = -1;
    return true;
}

// Only a prop follows the finger.
void VXCVIUIV_JQSensory::onTouchMoved(const Touch& touch) {
    if (heldTag_ != kFlowerTag && heldTag_ != kCakeTag) return;
    if (Node* prop = child(heldTag_)) prop->setPosition(touch.position);
}

void VXCVIUIV_JQSensory::release() {
    // Cleared before the drop is handled, so a further release finds -1 and drops nothing.
    const int held = std::exchange(heldTag_, -1);
    if (held == kFlowerTag) dropFlower();
    if (held == kCakeTag) dropCake();
}

void VXCVIUIV_JQSensory::tapRing(Sprite& ring) {
    senseDone_[level_] = true;
    const int tag = ring.tag();
    stopTimer(kIdle);
    if (tag == 1001 || tag == 1002)
        tapPropRing(ring);
    else
        tapSenseRing(tag);
}

// The nose or the tongue shows, and the mascot brings what it is for.
void VXCVIUIV_JQSensory::tapPropRing(Sprite& ring) {
    const int tag = ring.tag();
    startTimer(kPropIdle, 1, [this] { doChangeHuaAndDangao(); });
    kFiles.play(kPartShows);
    run(sequence(wait(1), call([this] { doReadAndShow(); }), wait(1), saying(Saying::Wow)));
    part(tag == 1001 ? kNose : kTongue)->setVisible(true);
    ring.setVisible(false);
    // Runs beside the sequence above: the word comes after 1 second, and the wow and the prop both
    // at 2. The tag is captured by value, so the ring need not outlive the wait.
    runAfter(2, [this, tag] { tag == 1001 ? doTivkoDihua() : doDangaoEnter(); });
}

// Both eyes, both ears or both hands show, and the vegetable acts the sense out.
void VXCVIUIV_JQSensory::tapSenseRing(int tag) {
    kFiles.play(kPartShows);
    // Kept in a local because the sequence below reads it 1.8 seconds later, and by then it must
    // still mean the level that was tapped.
    const int shown = sense();
    if (shown == kLeftEye) {
        dropRing(firstRing_);
        dropRing(secondRing_);
        if (tag == 1003)
            for (int eye : {kLeftEye, kRightEye}) anim("i9_s_zuokan_", 1, part(eye), 1, 0.25f, eye);
    } else {
        // Hidden rings stay in tapTargets_, where the visibility test and senseDone_ pass over
        // them until gotoNextLevel drops them. Both rings must exist here, as they do from level 2
        // on.
        firstRing_->setVisible(false);
        secondRing_->setVisible(false);
    }
    for (int each : senseParts()) part(each)->setVisible(true);
    run(sequence(saying(Saying::Wow), wait(1), call([this] { doReadAndShow(); }), wait(0.8f),
                 call([this, shown] {
                     if (shown == kLeftEye) doEyesAction();
                     if (shown == kRightEar) doEarsAction();
                     if (shown == kLeftHand) doHandAction();
                 })));
    if (shown == kLeftHand) setTouchEnabled(false);
}

void VXCVIUIV_JQSensory::takeProp(Sprite& prop) {
    // The flower is made at 0.9 and grows to full size in the hand. Its actions are stopped
    // because a running move would pull it away from the finger.
    prop.setScale(1);
    prop.stopActions();
    if (prop.tag() == kFlowerTag) {
        kFiles.play(kPartShows);
        handAction(FaceMove::Sniff);
        flowerDone_ = true;
    } else {
        cakeDone_ = true;
    }
}

}  // namespace game
