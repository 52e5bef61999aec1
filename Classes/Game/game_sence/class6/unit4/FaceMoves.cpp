// How a vegetable's face moves: its eyes, nose, mouth, tongue, ears and hands, and the props it uses.
#include "Game/game_sence/class6/unit4/VXCVIUIV_JQSensory.h"

namespace game {

using namespace sensory;

// Turns each FaceMove into frames, animations and moves on the face parts, which are layer
// children looked up by tag and may be absent. The acts come in through handAction; behind it,
// big() picks the large or small picture set and sense() adds what one vegetable alone needs.
// Animations run under tags, which is how rest can stop them later. arrive sets the standing face
// and goes on to ringSenseParts, while saySentence builds on talk.
void VXCVIUIV_JQSensory::handAction(FaceMove move) {
    switch (move) {
        case FaceMove::Walk:
            return walk();
        case FaceMove::Arrive:
            return arrive();
        case FaceMove::Sniff:
            return sniff();
        case FaceMove::Rest:
            return rest();
        case FaceMove::SaySentence:
            return saySentence();
        case FaceMove::Lick:
            return lick();
        case FaceMove::Blink:
            return blink();
        case FaceMove::Wiggle:
            return wiggle();
        case FaceMove::Pat:
            return pat();
        case FaceMove::Talk:
            return talk();
        case FaceMove::LookDown:
            return lookDown();
    }
}

// Each eye that is there, with its own tag.
void VXCVIUIV_JQSensory::eachEye(const std::function<void(Sprite& eye, int tag)>& apply) const {
    // An eye that is missing is passed over, so the moves below need no null check of their own
    // for eyes.
    for (int tag : {kLeftEye, kRightEye})
        if (Sprite* eye = part(tag)) apply(*eye, tag);
}

void VXCVIUIV_JQSensory::walk() {
    // The eggplant, whose sense is kLeftEye, has its own walking look; the other four vegetables
    // share one.
    const char* look = sense() == kLeftEye ? "i9_s_zuokan_" : "i9_zuokan_";
    eachEye([look](Sprite& eye, int tag) { anim(look, 2, &eye, 1, 0.25f, tag); });
    anim(vegetable().walking, 2, part(kBody), 3, 0.25f, kBody);
}

// Run by every part as it arrives, and as it has walked off.
void VXCVIUIV_JQSensory::arrive() {
    // Several parts run this for one arrival, so frames and visibility are set outright, not
    // toggled: a repeat leaves them as they were.
    const char* look = sense() == kLeftEye ? "i9_qiezi_zhayan_" : "i9_zuokan_";
    eachEye([look](Sprite& eye, int tag) { anim(look, 1, &eye, 2, 0.25f, tag); });
    if (Sprite* body = part(kBody)) body->setFrame(vegetable().standing);
    // Hiding, unlike removing, keeps the part and its position, which ringSenseParts still reads
    // below.
    for (int tag : senseParts())
        if (Sprite* each = part(tag)) each->setVisible(false);
    if (Sprite* hand = part(kLeftHand)) hand->setFrame(big() ? "i9_jingzhi_zuo.png" : "i9_s_jingzhi_zuo.png");
    if (Sprite* hand = part(kRightHand))
        hand->setFrame(big() ? "i9_jingzhi_you.png" : "i9_s_jingzhi_you.png");
    ringSenseParts();
}

// The level's rings go onto its sense parts, with their tags, and glow.
void VXCVIUIV_JQSensory::ringSenseParts() {
    // The place is worked out afresh from the part's position, so a second call does not add the
    // offset twice. A missing ring or part is skipped.
    const auto onto = [&](Ref<Sprite>& ring, int tag, int partTag, Vec2 offset) {
        Sprite* under = part(partTag);
        if (!ring || !under) return;
        ring->setTag(tag);
        ring->setPosition(under->position() + offset);
        ring->setZ(2);
        animateRing(*ring);
    };
    // For the carrot this gives 1005 and 1006: 1005 goes on the right ear, 1006 on the left. The
    // nose and the tongue use the first tag alone.
    const auto [first, second] = vegetable().rings;
    switch (sense()) {
        case kNose:
            return onto(firstRing_, first, kNose, {});
        case kTongue:
            return onto(firstRing_, first, kTongue, {80, 0});
        case kLeftEye:
            onto(firstRing_, first, kLeftEye, {-30, 0});
            return onto(secondRing_, second, kRightEye, {});
        case kRightEar:
            onto(firstRing_, first, kRightEar, {});
            return onto(secondRing_, second, kLeftEar, {});
        default:
            // Of the senses in kVegetables only kLeftHand gets here, with rings 1007 and 1008.
            onto(firstRing_, first, kLeftHand, {});
            return onto(secondRing_, second, kRightHand, {});
    }
}

void VXCVIUIV_JQSensory::sniff() {
    eachEye([](Sprite& eye, int) { eye.setFrame("i9_wen_eye.png"); });
    anim("i9_wen_new_", 2, part(kNose), 2, 0.25f, kNose);
}

void VXCVIUIV_JQSensory::rest() {
    // walk, blink and lookDown animate the eyes under their own tags, and sniff the nose under
    // kNose. They are stopped before the resting look starts, or their frames could still replace
    // it.
    eachEye([](Sprite& eye, int tag) { eye.stopAction(tag); });
    if (Sprite* nose = part(kNose)) nose->stopAction(kNose);
    if (big()) {
        anim("i9_wen_", 1, part(kNose), 2, 0.25f, kNose);
        eachEye([](Sprite& eye, int) { anim("i9_xiakan_", 1, &eye, 1, 0.25f, kNose); });
    } else {
        anim("i9_s_wen_", 1, part(kNose), 2, 0.25f, kNose);
    }
    // Takes back what doHandAction did: the hands go 150 outwards again, drop from z 3 to 0 and
    // lose the patting frames.
    if (sense() == kLeftHand) {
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
    // wiggle has changed the frames of both ears and both hands, so all four get their still ones
    // back.
    if (sense() == kRightEar) {
        if (Sprite* hand = part(kRightHand)) hand->setFrame("i9_s_jingzhi_you.png");
        if (Sprite* hand = part(kLeftHand)) hand->setFrame("i9_s_jingzhi_zuo.png");
        if (Sprite* ear = part(kLeftEar)) ear->setFrame("i9_s_zuo_0001.png");
        if (Sprite* ear = part(kRightEar)) ear->setFrame("i9_s_you_0001.png");
    }
}

// The sentence in a bubble while the mouth says it; the mascot goes with its flower.
void VXCVIUIV_JQSensory::saySentence() {
    talk();
    if (Sprite* tongue = part(kTongue)) tongue->setVisible(false);
    showWordJuzi(1578, 1106, vegetable().sentence);
    // The flower belongs to the nose level alone, so only there does it leave beside the mascot.
    // The cake needs nothing here, as lick has already sent it off.
    if (sense() == kNose) {
        mascot_->run(moveTo(0.5f, fitSecond(-402, 342, Pin::BottomLeft)));
        flower_->run(moveTo(0.5f, fitSecond(-522, 338, Pin::BottomLeft)));
    } else {
        // On the tongue level lick sends the mascot to this same spot. The target is fixed, so a
        // second move takes it no further.
        mascot_->run(moveTo(1, fitSecond(-402, 342, Pin::BottomLeft)));
    }
}

void VXCVIUIV_JQSensory::lick() {
    eachEye([](Sprite& eye, int) { eye.setFrame("i9_xiakan_0002.png"); });
    anim("i9_tian_", 5, part(kTongue), 3, 0.15f, kMouth);
    anim("i9_dangao_", 4, cake_.get(), 1, 0.5f, kCakeTag);
    mascot_->run(sequence(wait(2), moveTo(1, fitSecond(-402, 342, Pin::BottomLeft))));
    // Hidden before it moves, so the trip to x -3000 is not seen. The two seconds match the wait
    // before the sense clip in dropCake.
    cake_->run(sequence(wait(2), hide(), moveTo(0.5f, {-3000, 0})));
}

void VXCVIUIV_JQSensory::blink() {
    // Both arms must have one type: std::pair takes the literal as a const char*, like kBigBlink,
    // so either choice is a pointer and an int.
    const auto [look, frames] = big() ? std::pair{kBigBlink, 3} : std::pair{"i9_qiezi_zhayan_", 7};
    eachEye([look, frames](Sprite& eye, int tag) { anim(look, frames, &eye, 3, 0.25f, tag); });
}

void VXCVIUIV_JQSensory::wiggle() {
    anim("i9_erduo_zuo_", 3, part(kLeftEar), 1, 0.25f, kLeftEar);
    anim("i9_erduo_you_", 3, part(kRightEar), 1, 0.25f, kRightEar);
    anim("i9_shou_you_", 3, part(kRightHand), 1, 0.25f, kRightHand);
    anim("i9_shou_zuo_", 3, part(kLeftHand), 1, 0.25f, kLeftHand);
}

void VXCVIUIV_JQSensory::pat() {
    anim("i9_s_fumo_you_", 4, part(kRightHand), 2, 0.25f, kLeftEye);
    anim("i9_s_fumo_zuo_", 4, part(kLeftHand), 2, 0.25f, kRightEye);
}

// Shared by saySentence and by doSaySomething, which runs it after starting any clip but the
// piano.
void VXCVIUIV_JQSensory::talk() {
    anim(big() ? "i9_shuohua_" : "i9_s_shuohua_", 2, part(kMouth), 3, 0.25f, kMouth);
}

void VXCVIUIV_JQSensory::lookDown() {
    eachEye([](Sprite& eye, int tag) { anim("i9_zuoxiakan_", 3, &eye, 1, 0.25f, tag); });
}

}  // namespace game
