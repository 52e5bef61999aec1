// How each vegetable acts its sense out, says what it does, and walks off for the next.
#include "Game/game_sence/class6/unit4/VXCVIUIV_JQSensory.h"

namespace game {

using namespace sensory;

namespace {

// Runs the five senses as timed sequences that share one course: act, say the sense, show the
// sentence, walk, say bye, then levelScene. Clips, word and sentence come from vegetable(), and
// the face is moved through handAction in FaceMoves.cpp. The nose and tongue levels wait for the
// flower or cake to be dropped, with doChangeHuaAndDangao prompting meanwhile; the eyes, ears and
// hands need no prop. The order within a sequence matters, since each step starts from the face
// the one before has left.
constexpr int kNotesTag = 980;

}  // namespace

// ---- The props ----

void VXCVIUIV_JQSensory::dropFlower() {
    flower_->setPosition(fitSecond(862, 354, Pin::Centre));
    stopTimer(kPropIdle);
    // After the sniff the flower glides back to (377, 338), the place doTivkoDihua first gave it,
    // and only then does the face rest.
    run(sequence(acting(FaceMove::Sniff), wait(1.8f),
                 call([this] { flower_->run(moveTo(0.25f, fitSecond(377, 338, Pin::BottomLeft))); }),
                 acting(FaceMove::Rest), wait(1.5f), saying(Saying::Sense), acting(FaceMove::SaySentence),
                 wait(1), acting(FaceMove::Walk), wait(1), saying(Saying::Bye),
                 call([this] { levelScene(); }), wait(3), call([this] { gotoNextLevel(1); }), wait(3)));
}

void VXCVIUIV_JQSensory::dropCake() {
    cake_->setPosition(fitSecond(784, 364, Pin::Centre));
    stopTimer(kPropIdle);
    handAction(FaceMove::Lick);
    // The lick clips have a sequence of their own, so the pauses between them do not hold up the
    // speech and the walk in the one below.
    run(sequence(kFiles.playing(kLicks[0]), wait(0.7f), kFiles.playing(kLicks[1]), wait(0.7f),
                 kFiles.playing(kLicks[2])));
    run(sequence(wait(1), wait(1), saying(Saying::Sense), wait(0.5f), acting(FaceMove::SaySentence), wait(2),
                 acting(FaceMove::Walk), wait(1), saying(Saying::Bye), call([this] { levelScene(); }),
                 wait(3), call([this] { gotoNextLevel(2); })));
}

void VXCVIUIV_JQSensory::doTivkoDihua() {
    mascot_->run(moveTo(0.5f, fitSecond(235, 308, Pin::BottomLeft)));
    flower_->run(moveTo(0.5f, fitSecond(377, 338, Pin::BottomLeft)));
    handAction(FaceMove::LookDown);
}

// Uses the same resting place for the prop as doTivkoDihua, but takes a full second to get there
// instead of half.
void VXCVIUIV_JQSensory::doDangaoEnter() {
    mascot_->run(moveTo(1, fitSecond(240, 308, Pin::BottomLeft)));
    cake_->run(moveTo(1, fitSecond(377, 338, Pin::BottomLeft)));
    handAction(FaceMove::LookDown);
}

// Every seventh second without a touch, the prop that is awaited pulses and the vegetable blinks.
void VXCVIUIV_JQSensory::doChangeHuaAndDangao() {
    // Counted before the test, so the first prompt comes on call 7, the next on 14; call 13 does
    // nothing.
    ++idleSeconds_;
    if (idleSeconds_ % 7 != 0) return;
    // Eyes, ears and hands await no prop, so there the pointer is null and only the blink follows.
    Sprite* prop = sense() == kTongue ? cake_.get() : sense() == kNose ? flower_.get() : nullptr;
    if (prop) prop->run(forever(sequence(scaleTo(1, 0.8f), scaleTo(1, 1))));
    handAction(FaceMove::Blink);
}

// ---- The senses acted out ----

void VXCVIUIV_JQSensory::doEyesAction() {
    // Rest comes before the sentence here, because it stops the blinking that was started under
    // the eyes' tags.
    run(sequence(wait(1), acting(FaceMove::Blink), wait(2), acting(FaceMove::Rest), saying(Saying::Sense),
                 acting(FaceMove::SaySentence), wait(2), acting(FaceMove::Walk), saying(Saying::Bye),
                 call([this] { levelScene(); }), wait(3), call([this] { gotoNextLevel(3); }), wait(3)));
}

// Four notes of the piano float to the ear; the last goes on with the rest of the level.
void VXCVIUIV_JQSensory::doEarsAction() {
    const Vec2 starts[] = {{-940, 932}, {-532, 976}, {-380, 994}, {-108, 978}};
    const float fades[] = {1.2f, 1.6f, 2.4f, 3.2f};
    // Needs the left ear to be there. Its place is converted once, and all four notes fly to it.
    const Vec2 ear = fitSecond(part(kLeftEar)->x(), part(kLeftEar)->y(), Pin::Left);
    runAfter(1.9f, [this] { doSaySomething(Saying::Piano); });
    for (int i = 0; i < 4; ++i) {
        // The notes take tags 980 to 983; one left from an earlier run is removed first, so a tag
        // never stands for two notes.
        removeChild(kNotesTag + i);
        const auto note =
            add(Sprite::fromFrame(kNotes[i]), {.at = starts[i], .z = 3, .tag = kNotesTag + i, .opacity = 0});
        // A spawn lasts as long as its longest part, here the 4 second fade, so a note reaches the
        // ear after 2.2 seconds and goes on fading there. The last note waits 0.9, fades in for
        // 3.2 and is done at 8.1 seconds.
        std::vector<Action> steps{wait(0.3f * i), fadeIn(fades[i]),
                                  spawn(fadeOut(4), moveTo(2.2f, ear), scaleTo(2.2f, 0.4f))};
        if (i == 3) {
            // These steps run on the last note itself, so it must stay on the layer until they
            // end; removing it earlier would cut the level short.
            for (Action step :
                 {wait(1), acting(FaceMove::Rest), saying(Saying::Sense), acting(FaceMove::SaySentence),
                  wait(2), acting(FaceMove::Walk), saying(Saying::Bye), call([this] { levelScene(); }),
                  wait(3), call([this] { gotoNextLevel(4); }), wait(3)})
                steps.push_back(step);
        }
        note->run(sequence(std::move(steps)));
    }
    handAction(FaceMove::Wiggle);
}

void VXCVIUIV_JQSensory::doHandAction() {
    Sprite* left = part(kLeftHand);
    Sprite* right = part(kRightHand);
    // Above the 2 that ringSenseParts gives the rings; rest puts the hands back to 0.
    left->setZ(3);
    right->setZ(3);
    left->run(moveBy(0.1f, {185, 0}));
    right->run(moveBy(0.1f, {-180, 0}));
    // The hands are the last entry of kVegetables, so unlike the other four this sequence has no
    // gotoNextLevel.
    run(sequence(acting(FaceMove::Pat), wait(1), saying(Saying::Sense), acting(FaceMove::SaySentence),
                 wait(3), acting(FaceMove::Rest), acting(FaceMove::Walk), saying(Saying::Bye),
                 call([this] { levelScene(); }), wait(3), wait(3)));
}

// ---- Words ----

// Everything but the piano is said with the mouth.
void VXCVIUIV_JQSensory::doSaySomething(Saying what) {
    // Greetings are built from the voice, so the pumpkin's hello is "l6u4_pumpkin_hello.mp3";
    // senseClip is already a whole file name. The piano returns early to skip the talking mouth.
    switch (what) {
        case Saying::Hello:
            kFiles.play(greeting(vegetable(), "hello"));
            break;
        case Saying::Wow:
            kFiles.play(greeting(vegetable(), "wow"));
            break;
        case Saying::Sense:
            kFiles.play(vegetable().senseClip);
            break;
        case Saying::Bye:
            kFiles.play(greeting(vegetable(), "bye"));
            break;
        case Saying::Piano:
            kFiles.play(kPiano);
            return;
    }
    handAction(FaceMove::Talk);
}

// The sense's word, or the hands' board.
void VXCVIUIV_JQSensory::doReadAndShow() {
    // Looks at the first character, so word must point to a string, even an empty one, and never
    // be null.
    if (*vegetable().word) return showWord(vegetable().word, {1440, 1100}, 1, true);
    showOnBoard(*this, Sprite::fromFrame(kWordBoard), Sprite::fromFile(kFiles.picture(kHandsPicture)),
                {.at = {1440, 1100}, .z = 900});
    kFiles.play(kHandsWord);
}

// Both pictures stand 300 above the y given: saySentence passes (1578, 1106), which puts the
// bubble at (1578, 1406) and the sentence at (1598, 1406). Each removes itself after two seconds,
// so the caller has nothing to clear.
void VXCVIUIV_JQSensory::showWordJuzi(float x, float y, const std::string& frame) {
    const auto bubble =
        add(Sprite::fromFile(kSentenceBubble), {.at = fit(x, y + 300, Pin::TopRight), .z = 10001});
    bubble->setFlippedX(true);
    const auto sentence =
        add(Sprite::fromFrame(frame), {.at = fit(x + 20, y + 300, Pin::TopRight), .z = 10001});
    for (Sprite* each : {bubble.get(), sentence.get()}) each->run(sequence(wait(2), hide(), removeSelf()));
}

}  // namespace game
