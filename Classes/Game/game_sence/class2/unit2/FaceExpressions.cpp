// The eyes and the mouth of the face that is groomed.
#include "Game/game_sence/class2/unit2/VXCIIUII_QelMyFace.h"

namespace game {

using namespace qelMyFace;

namespace {

// Goes with the frame h31_zui3.png; setMouth changes height and frame together.
constexpr float kWorriedMouthY = 367.4f;

Action glances(const std::vector<int>& numbers, float delay) {
    return animate(framesNumbered("h31_mmyj_{:04}.png", numbers), delay);
}

// The eyes close, and stay like this frame for a while.
Action closeInto(const std::string& frame) {
    // At 0.2 s a frame the eyes take 0.4 s to close. The three repeats and the wait then hold the
    // last frame for 2.2 s.
    return sequence(
        animate(framesNamed({"h31_meimaoyanjing0004.png", "h31_meimaoyanjing0003.png", frame, frame, frame}),
                0.2f),
        wait(1.6f));
}

Action squint() {
    return forever(glances({12, 11}, 0.5f));
}

}  // namespace

void VXCIIUII_QelMyFace::look(Action eyes) {
    // The former look is often an endless loop, which would go on changing frames beside the new
    // one. Stopping it also cancels a follow-up look that was still to come.
    eyes_->stopActions();
    eyes_->run(std::move(eyes));
}

void VXCIIUII_QelMyFace::setMouth(float y, const char* frame) {
    mouth_->setY(y);
    mouth_->setFrame(frame);
}

void VXCIIUII_QelMyFace::eyeWaiteAction() {
    look(forever(
        sequence(repeat(2, animate(framesNumbered("h31_meimaoyanjing{:04}.png", 1, 1), 0.6f)), wait(5))));
    // Sets no height: after HappyAction the mouth is already at kMouthY, put there by mouthChange.
    mouth_->setFrame("h31_zui4.png");
}

void VXCIIUII_QelMyFace::kanHuziAction() {
    look(forever(sequence(glances({1, 5}, 0.4f), wait(2))));
    // For teeth and tongue the mouth is left as it is.
    if (style_ != Style::Teeth && style_ != Style::Tongue) setMouth(kMouthY, "h31_zui4.png");
}

void VXCIIUII_QelMyFace::kantoufaAction() {
    look(forever(sequence(glances({10, 6}, 0.4f), wait(1))));
    setMouth(kWorriedMouthY, "h31_zui3.png");
}

void VXCIIUII_QelMyFace::zhoumeitouAction() {
    look(sequence(closeInto("h31_my1.png"), squint()));
    setMouth(kWorriedMouthY, "h31_zui3.png");
}

void VXCIIUII_QelMyFace::nayaogaoAction() {
    look(sequence(glances({11, 12, 13, 14, 15}, 0.2f), wait(0.5f), squint()));
}

void VXCIIUII_QelMyFace::kanmaojininAction() {
    look(sequence(glances({10, 9, 8}, 0.4f), call([this] { kantoufaAction(); })));
}

void VXCIIUII_QelMyFace::kanguahupaoAction() {
    look(sequence(glances({4, 3}, 0.4f), call([this] { kanHuziAction(); })));
}

void VXCIIUII_QelMyFace::HappyAction() {
    look(sequence(closeInto("h31_my2.png"), call([this] { eyeWaiteAction(); })));
    // The mouth starts at 0.4 s, just as the eyes have closed, and is through by 1.2 s at the
    // latest, well before eyeWaiteAction resets it at 2.6 s.
    runAfter(0.4f, [this] { mouthChange(); });
}

void VXCIIUII_QelMyFace::mouthChange() {
    struct Smile {
        int frames;
        float delay;
        int clip;
    };
    // By style.
    constexpr Smile kSmiles[] = {{1, 0.4f, 10}, {1, 0.4f, 11}, {1, 0.4f, 11}, {2, 0.3f, 12},
                                 {2, 0.3f, 11}, {1, 0.4f, 10}, {3, 0.4f, 13}};
    // One row for each style, in the order of the enum; a new style needs a row here.
    const Smile& smile = kSmiles[int(style_)];
    // The field frames picks a set of pictures and is no count: 3 gives h31_zuiba_3a.png and
    // h31_zuiba_3b.png, and two frames play for every style.
    const std::string stem = fmt::format("h31_zuiba_{}", smile.frames);
    mouth_->setY(kMouthY);
    mouth_->stopActions();
    mouth_->run(animate(framesNamed({stem + "a.png", stem + "b.png"}), smile.delay));
    kFiles.play(faceSays(smile.clip));
    if (style_ == Style::AllDone) addSparkle(kWholeFaceSparkles, centred(dashedFrame_->position()));
    kFiles.play(kPleased);
}

}  // namespace game
