#include "Game/game_sence/class6/unit4/VXCVIUIV_JQSensory.h"

namespace game {

namespace sensory {

const Vegetable kVegetables[5] = {
    {kNose,
     true,
     "i9_nangua_zoulu_0001.png",
     "i9_nangua_zoulu_",
     "i9_nangua.png",
     {1001, 0},
     "nose",
     "l6_u4_nose_juzi.png",
     "l6u4_pumpkin_smell.mp3",
     "l6u4_pumpkin"},
    // The potato and the eggplant start on another vegetable's frame, until they stand.
    {kTongue,
     true,
     "i9_nangua_zoulu_0001.png",
     "i9_tudou_zoulu_",
     "i9_tudou.png",
     {1002, 0},
     "tongue",
     "l6_u4_tongue_juzi.png",
     "tudou/l6u4_potato_taste.mp3",
     "tudou/l6u4_potato"},
    {kLeftEye,
     false,
     "i9_huluobo_zoulu_0004.png",
     "i9_qiezi_zoulu_",
     "i9_qiezi_zoulu_0004.png",
     {1003, 1004},
     "eyes",
     "l6_u4_eyes_juzi.png",
     "qiezi/l6u4_ep_see.mp3",
     "qiezi/l6u4_ep"},
    {kRightEar,
     false,
     "i9_huluobo_zoulu_0004.png",
     "i9_huluobo_zoulu_",
     "i9_huluobo_zoulu_0004.png",
     {1005, 1006},
     "ears",
     "l6_u4_ears_juzi.png",
     "huluobo/l6u4_carrot_hear.mp3",
     "huluobo/l6u4_carrot"},
    {kLeftHand,
     true,
     "i9_xihongshi.png",
     "i9_xihongshi_zoulu_",
     "i9_xihongshi.png",
     {1007, 1008},
     "",
     "l6_u4_hands_juzi.png",
     "xihongshi/l6u4_tomato_touch.mp3",
     "xihongshi/l6u4_tomato"},
};

}  // namespace sensory

using namespace sensory;

namespace {

constexpr int kMascotTag = 62;
constexpr int kFlowerTag = 61;
constexpr int kCakeTag = 60;
constexpr int kRingAnimation = 100;
constexpr int kNotes = 980;
constexpr float kWalk = 2200;
const std::string kFolder = "JQ_Sensory/";
const std::string kIdle = "doChangeDelayTime";
const std::string kPropIdle = "doChangeHuaAndDangao";
const char* const kSentenceSheet = "res/pub_element/L6U4/images/Sentence_L6U4.plist";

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
    {kNose, "i9_wen_0001.png", {3174, 628}, "i9_s_wen_0001.png", {3178, 688}, 1},
    {kLeftEye, "i9_xiakan_0001.png", {2850, 738}, "i9_s_xiakan_0001.png", {3106, 812}, 2},
    {kRightEye, "i9_xiakan_0001.png", {3450, 746}, "i9_s_xiakan_0001.png", {3250, 812}, 2},
    {kMouth, "i9_shuohua_0001.png", {3162, 442}, "i9_s_shuohua_0001.png", {3178, 536}, 2},
    {kTongue, "i9_tian_0001.png", {3072, 408}, "i9_s_tian_0002.png", {3136, 582}, 2},
    {kLeftHand, "i9_jingzhi_zuo.png", {2548, 564}, "i9_s_jingzhi_zuo.png", {2996, 572}, 0},
    {kRightHand, "i9_jingzhi_you.png", {3738, 570}, "i9_s_jingzhi_you.png", {3408, 616}, 0},
    {kLeftEar, "i9_zuo_0001.png", {2620, 880}, "i9_s_zuo_0001.png", {3012, 916}, 0},
    {kRightEar, "i9_you_0001.png", {3692, 880}, "i9_s_you_0001.png", {3368, 916}, 0},
};

constexpr const char* kSheets[] = {
    "jksensory_4.plist",     "jksensory_5.plist",      "jksensory_6.plist",
    "jksensory_nhetu.plist", "jksensory_qianzi.plist", "jksensory_xihongshi_1.plist",
    "jksensory_final.plist", "zhanyan.plist",          "jksensoryShou.plist"};

void anim(const std::string& prefix, int frames, Node* node, int times, float delay, int tag = kNoTag) {
    if (node) PersonalApi::init_Action(prefix, frames, *node, times, false, delay, tag);
}

}  // namespace

// ---- Set-up ----

bool VXCVIUIV_JQSensory::init() {
    PersonalApi::resetDesignSize();
    if (!TempGameBaseLayer::init()) return false;
    addTivokLogo(*this, 4, 1, false);
    startTimer(kIdle, 1, [this] { doChangeDelayTime(); });
    const int count = userDefaults::integer("GameCount");
    if (count == 0 || count == 2) userDefaults::setInteger("GameCount", 1);
    if (count == 1) userDefaults::setInteger("GameCount", 2);
    for (const char* sheet : kSheets) assets_.sheet(PersonalApi::getSystemPath(kFolder + "image/" + sheet));
    assets_.sheet(kSentenceSheet);
    add(Sprite::fromFile(PersonalApi::getSystemPath(kFolder + "image/i9_bg.png")),
        {.at = fit(960, 640), .z = 0, .tag = 1, .scale = 2});
    shucaiEngter();
    return true;
}

void VXCVIUIV_JQSensory::onEnter() {
    audio::playMusic(PersonalApi::getSystemPath(kFolder + "audio/h37bg.mp3"), true);
}

void VXCVIUIV_JQSensory::onExit() {
    stopTimers();
    for (const char* sheet : kSheets)
        assets_.dropSheet(PersonalApi::getSystemPath(kFolder + "image/" + sheet));
}

void VXCVIUIV_JQSensory::play(std::string_view clip) const {
    audio::playEffect(PersonalApi::getSystemPath(kFolder + "audio/" + std::string(clip)));
}

// ---- Faces ----

void VXCVIUIV_JQSensory::initSpt(const std::string& frame, int tag, Vec2 at, int z) {
    const float scale = vegetable().senseTag == kLeftEye || vegetable().senseTag == kRightEar ? 1 : 2;
    add(Sprite::fromFrame(frame), {.at = at, .z = z, .tag = tag, .scale = scale});
}

// The parts of the level's vegetable, off the screen to the right.
void VXCVIUIV_JQSensory::buildFace() {
    const bool big = vegetable().bigSet;
    for (const FacePart& face : kFace) {
        std::string frame = face.tag == kBody ? vegetable().bodyFrame : big ? face.bigFrame : face.smallFrame;
        Vec2 at = big ? face.big : face.small;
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

std::vector<int> VXCVIUIV_JQSensory::senseParts() const {
    switch (vegetable().senseTag) {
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
    const auto ring =
        add(Sprite::fromFrame("i9_guangquan0001.png"), {.at = at, .z = z, .tag = tag, .scale = scale});
    tapTargets_.push_back(ring);
    return ring;
}

void VXCVIUIV_JQSensory::animateRing(Sprite& ring) {
    ring.stopAction(kRingAnimation);
    anim("i9_guangquan", 4, &ring, 0, 0.25f, kRingAnimation);
}

void VXCVIUIV_JQSensory::walkIn(Sprite& part) {
    part.run(sequence(moveTo(1.5f, fit(part.x() - kWalk, part.y())), wait(1), acting(81)));
}

void VXCVIUIV_JQSensory::shucaiEngter() {
    level_ = 0;
    buildFace();
    part(kNose)->setVisible(false);
    handAction(80);
    levelParts_.clear();
    for (int tag = kRightEar; tag <= kRightEye; ++tag) levelParts_.push_back(tag);
    part(kTongue)->setVisible(false);
    play("l6u4_yinxiao_vwalk.mp3");
    runAfter(2, [this] { doSaySomething(1); });
    for (int tag : levelParts_) walkIn(*part(tag));
    // Made on the nose, off the screen, and tagged when it is moved onto the nose.
    firstRing_ = makeRing(kNoTag, part(kNose)->position(), -1);
    setTouchEnabled(true);
    mascot_ = add(Sprite::fromFrame("i9_wabri.png"), {.at = {-402, 342}, .z = 3, .tag = kMascotTag});
    flower_ = add(Sprite::fromFrame("i9_hua.png"),
                  {.at = {-218, 338}, .z = 3, .tag = kFlowerTag, .scale = 0.9f, .rotation = 80});
    cake_ = add(Sprite::fromFrame("i9_dangao_0001.png"), {.at = {-218, 338}, .z = 3, .tag = kCakeTag});
    tapTargets_.push_back(flower_);
    tapTargets_.push_back(cake_);
}

void VXCVIUIV_JQSensory::gotoNextLevel(int level) {
    level_ = level;
    const auto dropRing = [this](Ref<Sprite>& ring) {
        if (!ring) return;
        std::erase(tapTargets_, ring);
        ring->removeFromParent();
        ring = nullptr;
    };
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
    startTimer(kIdle, 1, [this] { doChangeDelayTime(); });
    for (int tag : senseParts()) part(tag)->setVisible(false);
    run(sequence(wait(2), saying(1), wait(1)));
    // The steps are heard as the vegetable walks in, as they are for the first.
    play("l6u4_yinxiao_vwalk.mp3");
    levelParts_.clear();
    for (int tag = kRightEar; tag <= kRightEye; ++tag) {
        Sprite* each = part(tag);
        each->run(sequence(acting(80), moveTo(1.5f, fit(each->x() - kWalk, each->y())), wait(1), acting(81)));
        levelParts_.push_back(tag);
    }
}

void VXCVIUIV_JQSensory::levelScene() {
    debugLog("离开场景");
    play("l6u4_yinxiao_vwalk.mp3");
    for (int tag : levelParts_) {
        Sprite* each = part(tag);
        if (!each) continue;
        each->run(sequence(moveTo(1.5f, fit(each->x() - kWalk, each->y())), acting(81), wait(1),
                           call([this] { myRemoveByTag(); })));
    }
    if (vegetable().senseTag == kLeftHand) startTimerOnce("gameCompleted", 2.1f, [this] { gameCompleted(); });
}

void VXCVIUIV_JQSensory::myRemoveByTag() {
    const std::vector<int> parts = std::move(levelParts_);
    levelParts_.clear();
    for (int tag : parts) removeChild(tag);
}

// ---- Touch ----

bool VXCVIUIV_JQSensory::onTouchBegan(const Touch& touch) {
    idleSeconds_ = 0;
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
    const int held = std::exchange(heldTag_, -1);
    if (held == kFlowerTag) dropFlower();
    if (held == kCakeTag) dropCake();
}

void VXCVIUIV_JQSensory::tapRing(Sprite& ring) {
    senseDone_[level_] = true;
    const int tag = ring.tag();
    if (tag == 1001 || tag == 1002) {
        stopTimer(kIdle);
        startTimer(kPropIdle, 1, [this] { doChangeHuaAndDangao(); });
        play("l6u4_yinxiao_wuguan.mp3");
        run(sequence(wait(1), call([this, tag] { doReadAndShow(tag == 1001 ? 1 : 2); }), wait(1), saying(2)));
        part(tag == 1001 ? kNose : kTongue)->setVisible(true);
        ring.setVisible(false);
        runAfter(2, [this, tag] { tag == 1001 ? doTivkoDihua() : doDangaoEnter(); });
        return;
    }
    stopTimer(kIdle);
    play("l6u4_yinxiao_wuguan.mp3");
    const int sense = vegetable().senseTag;
    if (sense == kLeftEye) {
        for (auto* ring : {&firstRing_, &secondRing_}) {
            std::erase(tapTargets_, *ring);
            (*ring)->removeFromParent();
            *ring = nullptr;
        }
        if (tag == 1003)
            for (int eye : {kLeftEye, kRightEye}) anim("i9_s_zuokan_", 1, part(eye), 1, 0.25f, eye);
    } else {
        firstRing_->setVisible(false);
        secondRing_->setVisible(false);
    }
    for (int each : senseParts()) part(each)->setVisible(true);
    const int word = sense == kLeftEye ? 3 : sense == kRightEar ? 4 : 5;
    run(sequence(saying(2), wait(1), call([this, word] { doReadAndShow(word); }), wait(0.8f),
                 call([this, sense] {
                     if (sense == kLeftEye) doEyesAction();
                     if (sense == kRightEar) doEarsAction();
                     if (sense == kLeftHand) doHandAction();
                 })));
    if (sense == kLeftHand) setTouchEnabled(false);
}

void VXCVIUIV_JQSensory::takeProp(Sprite& prop) {
    prop.setScale(1);
    prop.stopActions();
    if (prop.tag() == kFlowerTag) {
        play("l6u4_yinxiao_wuguan.mp3");
        handAction(82);
        flowerDone_ = true;
    } else {
        cakeDone_ = true;
    }
}

void VXCVIUIV_JQSensory::dropFlower() {
    flower_->setPosition(fit(862, 354));
    stopTimer(kPropIdle);
    run(sequence(acting(82), wait(1.8f),
                 call([this] { flower_->run(moveTo(0.25f, fit(377, 338, Pin::BottomLeft))); }), acting(83),
                 wait(1.5f), saying(3), acting(84), wait(1), acting(80), wait(1), saying(8),
                 call([this] { levelScene(); }), wait(3), call([this] { gotoNextLevel(1); }), wait(3)));
}

void VXCVIUIV_JQSensory::dropCake() {
    cake_->setPosition(fit(784, 364));
    stopTimer(kPropIdle);
    handAction(85);
    run(sequence(call([this] { play("l6u4_lick1.mp3"); }), wait(0.7f),
                 call([this] { play("l6u4_lick2.mp3"); }), wait(0.7f),
                 call([this] { play("l6u4_lick3.mp3"); })));
    run(sequence(wait(1), wait(1), saying(3), wait(0.5f), acting(84), wait(2), acting(80), wait(1), saying(8),
                 call([this] { levelScene(); }), wait(3), call([this] { gotoNextLevel(2); })));
}

void VXCVIUIV_JQSensory::doTivkoDihua() {
    mascot_->run(moveTo(0.5f, fit(235, 308, Pin::BottomLeft)));
    flower_->run(moveTo(0.5f, fit(377, 338, Pin::BottomLeft)));
    handAction(90);
}

void VXCVIUIV_JQSensory::doDangaoEnter() {
    mascot_->run(moveTo(1, fit(240, 308, Pin::BottomLeft)));
    cake_->run(moveTo(1, fit(377, 338, Pin::BottomLeft)));
    handAction(90);
}

// Every seventh second without a touch, the prop that is awaited pulses and the vegetable blinks.
void VXCVIUIV_JQSensory::doChangeHuaAndDangao() {
    ++idleSeconds_;
    if (idleSeconds_ % 7 != 0) return;
    Sprite* prop = vegetable().senseTag == kTongue ? cake_.get()
                   : vegetable().senseTag == kNose ? flower_.get()
                                                   : nullptr;
    if (prop) prop->run(forever(sequence(scaleTo(1, 0.8f), scaleTo(1, 1))));
    handAction(86);
}

// ---- The senses acted out ----

void VXCVIUIV_JQSensory::doEyesAction() {
    run(sequence(wait(1), acting(86), wait(2), acting(83), saying(3), acting(84), wait(2), acting(80),
                 saying(8), call([this] { levelScene(); }), wait(3), call([this] { gotoNextLevel(3); }),
                 wait(3)));
}

void VXCVIUIV_JQSensory::doEarsAction() {
    const char* const frames[] = {"i9_yinfu_0003.png", "i9_yinfu_0002.png", "i9_yinfu_0004.png",
                                  "i9_yinfu_0005.png"};
    const Vec2 starts[] = {{-940, 932}, {-532, 976}, {-380, 994}, {-108, 978}};
    const float fades[] = {1.2f, 1.6f, 2.4f, 3.2f};
    const Vec2 ear = fit(part(kLeftEar)->x(), part(kLeftEar)->y(), Pin::Left);
    runAfter(1.9f, [this] { doSaySomething(9); });
    for (int i = 0; i < 4; ++i) {
        removeChild(kNotes + i);
        const auto note =
            add(Sprite::fromFrame(frames[i]), {.at = starts[i], .z = 3, .tag = kNotes + i, .opacity = 0});
        std::vector<Action> steps{wait(0.3f * i), fadeIn(fades[i]),
                                  spawn(fadeOut(4), moveTo(2.2f, ear), scaleTo(2.2f, 0.4f))};
        if (i == 3) {
            for (Action step :
                 {wait(1), acting(83), saying(3), acting(84), wait(2), acting(80), saying(8),
                  call([this] { levelScene(); }), wait(3), call([this] { gotoNextLevel(4); }), wait(3)})
                steps.push_back(step);
        }
        note->run(sequence(std::move(steps)));
    }
    handAction(87);
}

void VXCVIUIV_JQSensory::doHandAction() {
    Sprite* left = part(kLeftHand);
    Sprite* right = part(kRightHand);
    left->setZ(3);
    right->setZ(3);
    left->run(moveBy(0.1f, {185, 0}));
    right->run(moveBy(0.1f, {-180, 0}));
    run(sequence(acting(88), wait(1), saying(3), acting(84), wait(3), acting(83), acting(80), saying(8),
                 call([this] { levelScene(); }), wait(3), wait(3)));
}

// ---- Faces move ----

void VXCVIUIV_JQSensory::handAction(int code) {
    const bool big = vegetable().bigSet;
    const int sense = vegetable().senseTag;
    Sprite* eyes[] = {part(kLeftEye), part(kRightEye)};
    const int eyeTags[] = {kLeftEye, kRightEye};
    const auto eachEye = [&](auto&& apply) {
        for (int i = 0; i < 2; ++i)
            if (eyes[i]) apply(*eyes[i], eyeTags[i]);
    };
    const std::string talk = big ? "i9_shuohua_" : "i9_s_shuohua_";
    switch (code) {
        case 80:
            eachEye([&](Sprite& eye, int tag) {
                anim(sense == kLeftEye ? "i9_s_zuokan_" : "i9_zuokan_", 2, &eye, 1, 0.25f, tag);
            });
            anim(vegetable().walking, 2, part(kBody), 3, 0.25f, kBody);
            break;
        case 81: {
            eachEye([&](Sprite& eye, int tag) {
                anim(sense == kLeftEye ? "i9_qiezi_zhayan_" : "i9_zuokan_", 1, &eye, 2, 0.25f, tag);
            });
            if (Sprite* body = part(kBody)) body->setFrame(vegetable().standing);
            const std::vector<int> hidden = senseParts();
            for (int tag : hidden)
                if (Sprite* each = part(tag)) each->setVisible(false);
            if (Sprite* hand = part(kLeftHand))
                hand->setFrame(big ? "i9_jingzhi_zuo.png" : "i9_s_jingzhi_zuo.png");
            if (Sprite* hand = part(kRightHand))
                hand->setFrame(big ? "i9_jingzhi_you.png" : "i9_s_jingzhi_you.png");
            const auto onto = [&](Ref<Sprite>& ring, int tag, int partTag, Vec2 offset) {
                Sprite* under = part(partTag);
                if (!ring || !under) return;
                ring->setTag(tag);
                ring->setPosition(under->position() + offset);
                ring->setZ(2);
                animateRing(*ring);
            };
            const auto [first, second] = vegetable().rings;
            switch (sense) {
                case kNose:
                    onto(firstRing_, first, kNose, {});
                    break;
                case kTongue:
                    onto(firstRing_, first, kTongue, {80, 0});
                    break;
                case kLeftEye:
                    onto(firstRing_, first, kLeftEye, {-30, 0});
                    onto(secondRing_, second, kRightEye, {});
                    break;
                case kRightEar:
                    onto(firstRing_, first, kRightEar, {});
                    onto(secondRing_, second, kLeftEar, {});
                    break;
                default:
                    onto(firstRing_, first, kLeftHand, {});
                    onto(secondRing_, second, kRightHand, {});
            }
            break;
        }
        case 82:
            eachEye([](Sprite& eye, int) { eye.setFrame("i9_wen_eye.png"); });
            anim("i9_wen_new_", 2, part(kNose), 2, 0.25f, kNose);
            break;
        case 83:
            eachEye([](Sprite& eye, int tag) { eye.stopAction(tag); });
            if (Sprite* nose = part(kNose)) nose->stopAction(kNose);
            if (big) {
                anim("i9_wen_", 1, part(kNose), 2, 0.25f, kNose);
                eachEye([](Sprite& eye, int) { anim("i9_xiakan_", 1, &eye, 1, 0.25f, kNose); });
            } else {
                anim("i9_s_wen_", 1, part(kNose), 2, 0.25f, kNose);
            }
            if (sense == kLeftHand) {
                if (Sprite* hand = part(kRightHand)) {
                    hand->run(moveBy(0, {150, 0}));
                    hand->setZ(0);
                    hand->setFrame("i9_jingzhi_you.png");
                }
                if (Sprite* hand = part(kLeftHand)) {
                    hand->run(moveBy(0, {-150, 0}));
                    hand->setZ(0);
                    hand->setFrame("i9_jingzhi_zuo.png");
                }
            }
            if (sense == kRightEar) {
                if (Sprite* hand = part(kRightHand)) hand->setFrame("i9_s_jingzhi_you.png");
                if (Sprite* hand = part(kLeftHand)) hand->setFrame("i9_s_jingzhi_zuo.png");
                if (Sprite* ear = part(kLeftEar)) ear->setFrame("i9_s_zuo_0001.png");
                if (Sprite* ear = part(kRightEar)) ear->setFrame("i9_s_you_0001.png");
            }
            break;
        case 84:
            anim(talk, 2, part(kMouth), 3, 0.25f, kMouth);
            if (Sprite* tongue = part(kTongue)) tongue->setVisible(false);
            showWordJuzi(1578, 1106, vegetable().sentence);
            if (sense == kNose) {
                mascot_->run(moveTo(0.5f, fit(-402, 342, Pin::BottomLeft)));
                flower_->run(moveTo(0.5f, fit(-522, 338, Pin::BottomLeft)));
            } else {
                mascot_->run(moveTo(1, fit(-402, 342, Pin::BottomLeft)));
            }
            break;
        case 85:
            eachEye([](Sprite& eye, int) { eye.setFrame("i9_xiakan_0002.png"); });
            anim("i9_tian_", 5, part(kTongue), 3, 0.15f, kMouth);
            anim("i9_dangao_", 4, cake_.get(), 1, 0.5f, kCakeTag);
            mascot_->run(sequence(wait(2), moveTo(1, fit(-402, 342, Pin::BottomLeft))));
            cake_->run(sequence(wait(2), hide(), moveTo(0.5f, {-3000, 0})));
            break;
        case 86:
            eachEye([&](Sprite& eye, int tag) {
                if (big)
                    anim("i9_zuoxia_zhayan_", 3, &eye, 3, 0.25f, tag);
                else
                    anim("i9_qiezi_zhayan_", 7, &eye, 3, 0.25f, tag);
            });
            break;
        case 87:
            anim("i9_erduo_zuo_", 3, part(kLeftEar), 1, 0.25f, kLeftEar);
            anim("i9_erduo_you_", 3, part(kRightEar), 1, 0.25f, kRightEar);
            anim("i9_shou_you_", 3, part(kRightHand), 1, 0.25f, kRightHand);
            anim("i9_shou_zuo_", 3, part(kLeftHand), 1, 0.25f, kLeftHand);
            break;
        case 88:
            anim("i9_s_fumo_you_", 4, part(kRightHand), 2, 0.25f, kLeftEye);
            anim("i9_s_fumo_zuo_", 4, part(kLeftHand), 2, 0.25f, kRightEye);
            break;
        case 89:
            anim(talk, 2, part(kMouth), 3, 0.25f, kMouth);
            break;
        case 90:
            eachEye([](Sprite& eye, int tag) { anim("i9_zuoxiakan_", 3, &eye, 1, 0.25f, tag); });
            break;
        default:
            break;
    }
}

void VXCVIUIV_JQSensory::doSaySomething(int code) {
    const std::string voice = vegetable().voice;
    switch (code) {
        case 1:
            play(voice + "_hello.mp3");
            break;
        case 2:
            play(voice + "_wow.mp3");
            break;
        case 3:
            play(vegetable().senseClip);
            break;
        case 8:
            play(voice + "_bye.mp3");
            break;
        case 9:
            return play("piano.mp3");
        default:
            break;
    }
    handAction(89);
}

void VXCVIUIV_JQSensory::doReadAndShow(int code) {
    static constexpr const char* kWords[] = {"nose", "tongue", "eyes", "ears"};
    if (code >= 1 && code <= 4) return showWord(kWords[code - 1], {1440, 1100}, 1, true);
    if (code != 5) return;
    showOnBoard(*this, Sprite::fromFrame("pub_Word_board1.png"),
                Sprite::fromFile(PersonalApi::getSystemPath(kFolder + "image/hands.png")),
                {.at = {1440, 1100}, .z = 900});
    play("pub_l6u4_hands_audio1.mp3");
}

void VXCVIUIV_JQSensory::showWordJuzi(float x, float y, const std::string& frame) {
    const auto bubble = add(Sprite::fromFile("res/PublicImage/h24_kuang03.png"),
                            {.at = oldGetFitPosition(x, y + 300, Pin::TopRight), .z = 10001});
    bubble->setFlippedX(true);
    const auto sentence =
        add(Sprite::fromFrame(frame), {.at = oldGetFitPosition(x + 20, y + 300, Pin::TopRight), .z = 10001});
    for (Sprite* each : {bubble.get(), sentence.get()}) each->run(sequence(wait(2), hide(), removeSelf()));
}

}  // namespace game
