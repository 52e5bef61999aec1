// The host answers from threads of its own while the engine runs its frames: every entry is carried out on
// the engine's thread, in order, but a search path, which is there as soon as the host's call returns. Built
// with ThreadSanitizer (the "threads" preset), this is also the check that nothing is shared without a lock.
#include <thread>

#include "app/GameApplication.h"
#include "entry/Entries.h"
#include "support/Device.h"

namespace test {
namespace {

namespace entry = game::entry;

// What a host's threads send, now and then, whatever the screen: the recorder's, the camera's, the park's
// and the reading recorder's answers, pauses and resumes, and a search path.
void answerAtRandom(std::mt19937& chance) {
    const int type = 1 + chance() % 10, value = chance() % 2;
    switch (chance() % 9) {
        case 0:
            return entry::nativeRecordAudioStart(type);
        case 1:
            return entry::nativeRecordAudioFinished(type);
        case 2:
            return entry::nativePlayAudioFinished(type, value);
        case 3:
            return entry::openCamaraCallBack(value);
        case 4:
            return entry::parkGameDownFail(1 + chance() % 6);
        case 5:
            return value ? entry::recordFinishedSuccessedCallBack() : entry::recordFinishedFailedCallBack();
        case 6:
            return value ? entry::storyShareUpLoadResourceSuccessCallBack()
                         : entry::storyShareUpLoadResourceFailedCallBack();
        case 7:
            return value ? entry::pauseTheGame() : entry::resumeTheGame();
        default:
            return entry::addSearchPath(Device::packFolder() + "/downloads/park_game_1/");
    }
}

// Each start entry in turn, and the end of the engine between two of them, as a host's activities call them.
const std::vector<std::function<void()>> kStarts = {
    [] { entry::startStep(1, 2, int(StepKind::SpeakWords)); },
    [] { entry::startAudioTest(1, "Issue 1"); },
    [] { entry::startAudioTestForKestu(1, "Issue 1"); },
    [] { entry::startMakeStory(1, "Issue 1"); },
    [] { entry::startGameTest(1, 1); },
    [] { entry::startParkGame(); },
    [] { entry::startStep(5, 5, int(StepKind::UnitGame)); },
};

TEST(HostThreads, AnswersFromOtherThreadsAreCarriedOutInOrder) {
    Device device(kTablet);
    std::atomic<bool> playing = true;
    std::atomic<int> starts = 0;
    // The recorder's thread answers all the time; the activities' thread starts each piece of content and,
    // after a while, ends the engine.
    std::thread recorder([&] {
        std::mt19937 chance(7);
        while (playing) {
            answerAtRandom(chance);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        entry::resumeTheGame();
    });
    std::thread activities([&] {
        for (const auto& start : kStarts) {
            start();
            ++starts;
            std::this_thread::sleep_for(std::chrono::milliseconds(150));
            entry::finishedTheGameEngine();
        }
        kStarts.front()();
        ++starts;
    });
    // The frames keep coming whatever the host does.
    while (starts < std::ssize(kStarts) + 1) device.wait(0.1);
    device.wait(2);
    playing = false;
    recorder.join();
    activities.join();

    device.wait(3);
    EXPECT_FALSE(director().isPaused()) << "a resume was the recorder's last word";
    EXPECT_EQ(game::app().stepKind, StepKind::SpeakWords) << "the last start came last";
    EXPECT_TRUE(director().runningScene());
}

// So a folder that the host adds before a start entry, or while it answers the park, is searched by what
// comes next, with no frame between.
TEST(HostThreads, ASearchPathIsSearchedAsSoonAsTheCallReturns) {
    Device device(kTablet);
    const std::string name = "res/parkGame/park_game_1/beatMonster/images/h12_cz.png";
    ASSERT_FALSE(files::exists(name));
    std::thread([] { entry::addSearchPath(Device::packFolder() + "/downloads/park_game_1/"); }).join();
    EXPECT_TRUE(files::exists(name));
}

}  // namespace
}  // namespace test
