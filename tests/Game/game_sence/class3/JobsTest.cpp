/*
 * Plays the jobs game through the simulated device and checks its sounds, pictures and final
 * report. The on-screen sprites are the only source of state: readSum sorts them into a Sum, and
 * play works out from the file names which choice to drag to which frame. The player built from
 * play solves the sums, while the tests make the wrong drops and speaker taps themselves. Sound
 * counts are running totals, so the checks depend on the order of the steps.
 */
#include "Game/game_sence/class3/unit5/QelJobsFiles.h"
#include "support/Player.h"

namespace test {
namespace {

using namespace game::qelJobs;

// The pictures of the sum that are on show, by what they are.
struct Sum {
    Sprite* left = nullptr;  // the frames
    Sprite* right = nullptr;
    std::string person, item, worker;  // the pictures in them, where shown
    bool personAsked = false, workerAsked = false;
};

// Fields stay null or empty for whatever is not on screen, so callers check the frames before
// using them.
Sum readSum(Device& device) {
    Sum sum;
    // The worker's frame is known by its file name. Of the other frames the one with the smallest
    // x is taken, whatever order they are found in.
    for (const auto& frame : device.findAll("i6_kuang*.png")) {
        if (frame->frameName().ends_with(kWorkerFrame))
            sum.right = frame.get();
        else if (!sum.left || frame->x() < sum.left->x())
            sum.left = frame.get();
    }
    for (const auto& picture : device.findAll("c3u5_*.png")) {
        // Tag 3 marks a picture inside the sum; the pictures to choose from have tags of 1000 and
        // up.
        if (picture->tag() != 3) continue;
        const std::string& name = picture->frameName();
        // The underscores tell the kinds apart: c3u5_4.png has one and is the item, c3u5_1_0.png
        // has two, c3u5_1_0_4.png has three.
        const auto parts = std::ranges::count(name, '_');
        (parts == 1 ? sum.item : parts == 2 ? sum.person : sum.worker) = name;
    }
    for (const auto& mark : device.findAll(kQuestionMark))
        (sum.left && distance(mark->position(), sum.left->position()) < 1 ? sum.personAsked
                                                                          : sum.workerAsked) = true;
    return sum;
}

std::vector<Ref<Sprite>> choices(Device& device) {
    auto all = device.findAll("c3u5_*.png");
    std::erase_if(all, [](const auto& choice) { return choice->tag() < 1000; });
    return all;
}

// "c3u5_1_0_4.png" and "c3u5_1_0.png".
std::string personOf(const std::string& worker) {
    // The first eight characters are c3u5_1_0, which holds only while both numbers have one digit.
    return worker.substr(0, 8) + ".png";
}

// Makes at most one drag per call and reads the sum afresh each time, so a sum asking for both
// pictures takes two calls.
void play(Device& device) {
    const Sum sum = readSum(device);
    if (!sum.left || !sum.right || sum.item.empty()) return;
    const std::string job = sum.item.substr(5, 1);
    std::string person = sum.person, worker = sum.worker;
    // A person on show decides the worker: other workers to choose from may have the same job.
    if (worker.empty() && !person.empty()) worker = person.substr(0, 8) + "_" + job + ".png";
    // With only the thing on show, just one of the workers to choose from has its job.
    for (const auto& choice : choices(device)) {
        // The count of three underscores is checked before name[9], which is then the job digit:
        // the 4 in c3u5_1_0_4.png.
        const std::string& name = choice->frameName();
        if (worker.empty() && std::ranges::count(name, '_') == 3 && name[9] == job[0]) worker = name;
    }
    if (person.empty() && !worker.empty()) person = personOf(worker);
    for (const auto& choice : choices(device)) {
        if (sum.personAsked && choice->shows(person)) return device.drag(choice, sum.left, 0.3);
        if (sum.workerAsked && choice->shows(worker)) return device.drag(choice, sum.right, 0.3);
    }
}

const Player kPlayer("jobs", play);

using Jobs = OnBothDisplays;
ON_BOTH_DISPLAYS(Jobs);

TEST_P(Jobs, NineSumsAreSolvedByDraggingTheMissingPictures) {
    Device device(GetParam());
    device.startStep(3, 5, StepKind::UnitGame);
    device.waitUntil([&] { return choices(device).size() == 2; }, "the choices");
    device.wait(4);
    device.shot("1-first");
    EXPECT_TRUE(device.find("pub_hand.png")) << "the hand shows the way at first";

    const Sum sum = readSum(device);
    ASSERT_TRUE(sum.personAsked);
    Sprite* wrong = nullptr;
    // The right person is derived from the worker on show, so the sum must be one that asks for
    // the person.
    for (const auto& choice : choices(device))
        if (!choice->shows(personOf(sum.worker))) wrong = choice.get();
    ASSERT_TRUE(wrong);
    const Vec2 home = wrong->position();
    device.drag(wrong, {100, 1200});
    device.wait(0.5);
    EXPECT_EQ(device.timesHeard(kWrong), 0) << "a drop beside the frames goes back silently";
    EXPECT_EQ(wrong->position(), home);
    EXPECT_FALSE(device.find("pub_hand.png")) << "the first touch sends the hand away";
    device.drag(wrong, sum.left);
    device.wait(0.5);
    EXPECT_EQ(device.timesHeard(kWrong), 1);
    EXPECT_EQ(wrong->position(), home);

    kPlayer.playUntil(device, [&] { return device.timesHeard(kRight) == 3; });
    device.waitUntil([&] { return choices(device).size() == 3; }, "the second level");
    device.wait(1);
    device.shot("2-second-level");
    kPlayer.playUntil(device, [&] { return choices(device).size() == 4; });
    device.wait(1);
    device.shot("3-third-level");
    // This point comes before the last word clip: eight are heard here, and nine once the reward
    // has come.
    kPlayer.playUntil(device, [&] { return device.timesHeard(kRight) == 12; });
    EXPECT_EQ(device.timesHeard(wordClip("*")), 8);

    // Once the ninth sum has gone, the speaker has nothing to say.
    device.wait(5.8);
    // Counted after the wait, so that a later difference could come only from the tap.
    const int sentences = device.timesHeard("pub_l3u5_*_juzi.mp3");
    device.tap(device.find(kSpeaker));
    EXPECT_EQ(device.timesHeard("pub_l3u5_*_juzi.mp3"), sentences);
    device.waitForReward();
    EXPECT_EQ(device.timesHeard(wordClip("*")), 9);
    EXPECT_THAT(device.reports(), ElementsAre("3 5 3 0 0 0"));
}

TEST(JobsRules, TheSpeakerSaysTheSentenceOnlyWhenItIsNotShowing) {
    Device device;
    device.open("jobs");
    device.waitUntil([&] { return choices(device).size() == 2; }, "the choices");
    device.wait(2);
    const int said = device.timesHeard("pub_l3u5_*_juzi.mp3");
    device.tap(device.find(kSpeaker));
    device.tap(device.find(kSpeaker));
    EXPECT_EQ(device.timesHeard("pub_l3u5_*_juzi.mp3"), said + 1);
}

}  // namespace
}  // namespace test
