// What the loopback device hears.
#include "Fixture.h"
#include "Samples.h"
#include "engine/audio/Clip.h"

namespace engine {
namespace {

using namespace audio;
using enum sample::Sound;

// Both clips last half a second, and the lengths mixed in the tests are measured against that.
// Sound advances by what mixLoopback draws, and isHeard itself uses up 0.2 s.
class EngineAudio : public EngineTest {
protected:
    EngineAudio() {
        restart(Output::Loopback);
        write("tone.wav", sample::tone(Wav, 0.5));
        write("tone.mp3", sample::tone(Mp3, 0.5));
    }

    // Listens for a tenth of a second, after the mixer has had as long to settle.
    static bool isHeard() {
        mixLoopback(0.1);
        return std::ranges::max(mixLoopback(0.1)) > 0.05f;
    }
};

TEST_F(EngineAudio, BothFormatsAreHeardUntilTheyEndOrAreStopped) {
    for (const char* file : {"tone.wav", "tone.mp3"}) {
        SCOPED_TRACE(file);
        const EffectId stale = playEffect(file);
        EXPECT_TRUE(isHeard());
        // With the 0.2 s that isHeard took, this reaches the clip's end.
        mixLoopback(0.3);
        EXPECT_FALSE(isHeard());

        const EffectId looping = playEffect(file, true);
        // The id belongs to an effect that has ended, so it must not stop the one playing now,
        // even if that took over its voice. Unloading the file must not cut it off either.
        stopEffect(stale);
        unload(file);
        mixLoopback(2);
        EXPECT_TRUE(isHeard());
        stopEffect(looping);
        EXPECT_FALSE(isHeard());

        playMusic(file, true);
        stopAllEffects();
        EXPECT_TRUE(isHeard());
        stopMusic();
        EXPECT_FALSE(isHeard());
    }
}

// The last two cases depend on their order, since one ends the engine and the next makes it anew.
// Music must then be heard although an earlier case set its volume to 0.
TEST_F(EngineAudio, PauseVolumeAndEndSilenceOnlyWhatTheyShould) {
    const struct {
        const char* rule;
        void (*deed)();
        bool heard;
    } cases[] = {
        {"paused", [] { playEffect("tone.wav"), pauseAllEffects(); }, false},
        {"resumed", [] { playEffect("tone.wav"), pauseAllEffects(), mixLoopback(1), resumeAllEffects(); },
         true},
        {"started after the pause", [] { pauseAllEffects(), playEffect("tone.wav"); }, true},
        {"an ended effect is not resumed", [] { playEffect("tone.wav"), mixLoopback(1), resumeAllEffects(); },
         false},
        {"more than there are voices",
         [] {
             // A surplus of effects must neither fail nor silence those already playing.
             for (int i = 0; i < 300; ++i) playEffect("tone.wav");
         },
         true},
        {"music paused", [] { playMusic("tone.mp3"), pauseMusic(); }, false},
        {"music turned down", [] { setMusicVolume(0), playMusic("tone.mp3"); }, false},
        {"after an end", [] { playMusic("tone.mp3"), platform::end(); }, false},
        {"started again", [] { platform::surfaceMade(kWidth, kHeight), playMusic("tone.mp3"); }, true},
    };
    for (const auto& [rule, deed, heard] : cases) {
        stopAll();
        deed();
        EXPECT_EQ(isHeard(), heard) << rule;
    }
}

TEST_F(EngineAudio, UnloadingForcesAFreshRead) {
    preload("tone.wav");
    // The new file is silent, so a sound after this can only come from what was preloaded.
    write("tone.wav", sample::tone(Wav, 0.5, 0));
    playEffect("tone.wav");
    EXPECT_TRUE(isHeard());
    stopAllEffects();
    unload("tone.wav");
    playEffect("tone.wav");
    EXPECT_FALSE(isHeard());
}

// Without a device, music must still end by the frames that pass: half a second is 30 frames, so
// it plays at frame 25 and is over by 35.
TEST_F(EngineAudio, WithoutADeviceOrAFileEverythingCarriesOn) {
    restart(Output::None);
    EXPECT_GT(playEffect("absent.mp3"), 0);
    EXPECT_THAT(missing, testing::ElementsAre("absent.mp3"));
    playMusic("tone.mp3");
    step(25);
    EXPECT_TRUE(isMusicPlaying());
    step(10);
    EXPECT_FALSE(isMusicPlaying());
}

TEST_F(EngineAudio, AClipAtFullScaleDoesNotWrapRound) {
    const auto clip = decodeClip(sample::tone(Mp3, 0.5, 1.2f), Decode::Samples);
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->seconds, 0.5, 0.001);
    // The tone is made at 1.2 times full scale to push decoded peaks past the limit. A wrapped
    // 16-bit sample would jump from one extreme to the other, far more than 30,000, while a
    // clamped one stays flat.
    const auto leaps = [](int before, int after) { return std::abs(after - before) > 30'000; };
    EXPECT_EQ(std::ranges::adjacent_find(clip->samples, leaps), clip->samples.end());
}

}  // namespace
}  // namespace engine
