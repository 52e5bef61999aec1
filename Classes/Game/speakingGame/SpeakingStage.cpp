/*
 * Turns prompt numbers into clips, asks the Java side how long a clip lasts, and builds the frame
 * animations and line sprites of the speaking screens. frameLoop is the common builder: the
 * starters of the mascot and of the waves wrap it, and first stop whatever the sprite was running.
 * No state is kept here between calls.
 */
#include "Game/speakingGame/SpeakingStage.h"

#include "Game/publicClass/ScorerText.h"
#include "bridge/JNItools.h"

namespace game::speaking {

std::string promptClip(int number) {
    return kPrompts.clip(promptName(number));
}

void playPrompt(int number) {
    if (number > 0) kPrompts.play(promptName(number));
}

void playMicrophone() {
    kPracticeFiles.play(kMicrophone);
}

// The number is captured now; the clip plays when the sequence reaches this step.
Action prompting(int number) {
    return call([number] { playPrompt(number); });
}

float clipSeconds(const std::string& clip, int kind) {
    return JNItools::callJavaStaticFloatMathod_Record("sendMSG_getMediaDuring", files::fullPath(clip), kind);
}

// The call must be qualified: a bare scorerText would find this function and recurse without end.
std::string scorerText(const std::string& text) {
    return game::scorerText(text);
}

// With first 4 and extra 2 it shows frames 4, 5 and 6; 0 repeats still play once.
Action frameLoop(const std::string& prefix, int first, int extra, float delay, int repeats) {
    Action once = animate(framesNumbered(prefix + "{}.png", first, first + extra), delay);
    return repeats < 0 ? forever(once) : repeat(std::max(repeats, 1), once);
}

void anynInit_Action(Sprite& mascot, const std::string& prefix, int first, int extra, float delay,
                     bool restore, float tail, int repeats, float lead, const std::string& firstFrame) {
    mascot.stopActions();
    std::vector<Action> steps{wait(lead), frameLoop(prefix, first, extra, delay, repeats)};
    // An endless loop never lets a later step run, so the rest frame is added only after a counted
    // one.
    if (restore && repeats >= 0) {
        steps.push_back(wait(tail));
        steps.push_back(call([&mascot, firstFrame] { mascot.setFrame(firstFrame); }));
    }
    mascot.run(sequence(std::move(steps)));
}

std::vector<Ref<Sprite>> addSentenceLines(Node& layer) {
    struct Piece {
        const char* frame;
        Vec2 at, anchor;
        float rotation;
    };
    constexpr Piece kPieces[] = {{"speakSen_line1.png", {778.9f, 130.4f}, {0.42f, 0.012f}, 0},
                                 {"speakSen_line1.png", {782.6f, 412.5f}, {0.42f, 0.012f}, 90},
                                 {"speakSen_line2.png", {822.2f, 357}, {0.502f, 0.665f}, 0},
                                 {"speakSen_line2.png", {821.4f, 354}, {0.5f, 0.656f}, -90},
                                 {"speakSen_light.png", {1010, 90.4f}, {0.5f, 0}, 0}};
    std::vector<Ref<Sprite>> lines;
    for (const Piece& piece : kPieces) {
        const auto line = layer.add(
            Sprite::fromFrame(piece.frame),
            {.at = fitSecond(piece.at), .z = 3, .anchor = piece.anchor, .rotation = piece.rotation});
        // A zero height folds the piece onto its anchor.
        line->setScaleY(0);
        lines.push_back(line);
    }
    // The beam goes last: callers reach it with back().
    lines.push_back(
        layer.add(Sprite::fromFrame(kBeam), {.at = fitSecond(1404.1f, 281), .z = 3, .opacity = 0}));
    return lines;
}

void startWaves(Sprite& waves, const std::string& prefix, int first) {
    waves.stopActions();
    waves.run(frameLoop(prefix, first, 2, 0.265f, -1));
}

void stopWaves(Sprite& waves, const std::string& still) {
    waves.stopActions();
    waves.setFrame(still);
}

}  // namespace game::speaking
