#include "Game/speakingGame/SpeakingStage.h"

#include "Game/publicClass/ScorerText.h"
#include "bridge/JNItools.h"

namespace game::speaking {

std::string path(std::string_view name) {
    return PersonalApi::modelGetSystemPath(name);
}

std::string promptClip(int number) {
    return path(fmt::format("record/pubAudio/speak_PubAudio{}.mp3", number));
}

void playPrompt(int number) {
    if (number > 0) PersonalApi::myPlayEffect(promptClip(number));
}

void playEffect(std::string_view name) {
    PersonalApi::myPlayEffect(path(name));
}

Action prompting(int number) {
    return call([number] { playPrompt(number); });
}

float clipSeconds(const std::string& clip, int kind) {
    return JNItools::callJavaStaticFloatMathod_Record("sendMSG_getMediaDuring", files::fullPath(clip), kind);
}

std::string scorerText(const std::string& text) {
    return game::scorerText(text);
}

Action frameLoop(const std::string& prefix, int first, int extra, float delay, int repeats) {
    Action once = animate(framesNumbered(prefix + "{}.png", first, first + extra), delay);
    return repeats < 0 ? forever(once) : repeat(std::max(repeats, 1), once);
}

void anynInit_Action(Sprite& mascot, const std::string& prefix, int first, int extra, float delay,
                     bool restore, float tail, int repeats, float lead, const std::string& firstFrame) {
    mascot.stopActions();
    std::vector<Action> steps{wait(lead), frameLoop(prefix, first, extra, delay, repeats)};
    if (restore && repeats >= 0) {
        steps.push_back(wait(tail));
        steps.push_back(call([&mascot, firstFrame] { mascot.setFrame(firstFrame); }));
    }
    mascot.run(sequence(std::move(steps)));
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
