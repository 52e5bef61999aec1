/*
 * Plays the story book against a fake host, from opening and reading to recording, making, sharing
 * and leaving, on tablets and on an upright phone. A service stands in for the host's recorder,
 * login and upload: it takes the calls that the book sends and answers them later through the
 * entry callbacks, and the tests flip its flags to make an answer fail or come late. The helpers
 * turn pages and record through taps and drags alone, and the tests read the page number and the
 * recorded pages back from the layer. The order of waits matters, because many checks look at an
 * answer that arrives in the middle of something else.
 */
#include <filesystem>
#include <ranges>

#include "Game/storyBook/StoryBookFiles.h"
#include "Game/storyBook/StoryBookLayer.h"
#include "Game/storyBook/StoryPageSprite.h"
#include "entry/Entries.h"
#include "support/Player.h"
#include "support/Windows.h"

namespace test {
namespace {

using namespace game::story;

// The host's story recorder, login and upload.
class StoryService {
public:
    explicit StoryService(FakeHost& host) : host_(host) {
        using Arguments = FakeHost::Arguments;
        // Copies the handler into the registered function, so it outlives this constructor, and
        // gives the host an empty result in its place. The handlers keep a pointer to this
        // service, which therefore has to live as long as the host may call them.
        const auto onCall = [&](const char* method, auto handle) {
            host.on(method, [=](const Arguments& arguments) {
                handle(arguments);
                return java::Void{};
            });
        };
        // The first argument numbers the take and the second the book's folder: "1 1", sent from
        // page 2, becomes story/nper1/qd_r_s1.tivok under the host's folder. Without a microphone
        // no take is noted, and the failure follows 0.1 s later.
        onCall("sendMSG_beginRecord", [this](const Arguments& arguments) {
            if (!hasMicrophone) return host_.after(0.1, entry::recordFinishedFailedCallBack);
            take_ = fmt::format("{}story/nper{}/qd_r_s{}.tivok", host_.folder(), std::get<int>(arguments[1]),
                                std::get<int>(arguments[0]));
        });
        onCall("sendMSG_stopRecord", [this](const Arguments&) { finishTake(); });
        onCall("sendMSG_callLogin", [this](const Arguments&) { loggedIn = true; });
        // Whether the upload succeeds is settled when the call arrives, not when the answer goes
        // out a second later.
        onCall("sendMSG_storyShareUpLoadResource", [this](const Arguments&) {
            host_.after(1, online ? entry::storyShareUpLoadResourceSuccessCallBack
                                  : entry::storyShareUpLoadResourceFailedCallBack);
        });
        host.on("sendMSG_isLoginStyle", [this](const Arguments&) { return loggedIn; });
        host.answer("sendMSG_getRecordAudioSometimes", 2.0f);
    }

    bool hasMicrophone = true, hearsVoice = true, loggedIn = true, online = true;
    double answerDelay = 0.3;

private:
    // A stop without a take gets no answer. The name is moved out before the delay begins, so a
    // second stop finds nothing, and a new take can start while the former answer is still on its
    // way.
    void finishTake() {
        if (take_.empty()) return;
        host_.after(answerDelay,
                    [voiced = hearsVoice, file = std::filesystem::path(std::exchange(take_, ""))] {
                        if (!voiced) return entry::recordFinishedFailedCallBack();
                        // The file has to be complete before success is reported, since the book
                        // plays a take back at once. A take without a voice leaves no file.
                        std::filesystem::create_directories(file.parent_path());
                        files::writeWhole(file, files::read("updateRes/book_1/page1.mp3").value());
                        entry::recordFinishedSuccessedCallBack();
                    });
    }

    FakeHost& host_;
    std::string take_;
};
const HostService<StoryService> kStoryService;

StoryService& service(Device& device) {
    return device.host().service<StoryService>();
}

StoryBookLayer& reader(Device& device) {
    return *device.first<StoryBookLayer>();
}

// On a tablet only the sign counts and one arrow is tapped; on a phone the drag covers 520 for
// each page, so 1 goes from y 100 up to 620 and -1 from 700 down to 180. The wait lets the turn
// come to rest.
void turn(Device& device, int pages) {
    if (device.display().tablet) {
        device.tap({pages > 0 ? windowSize().width - 50 : 60, 900});
    } else {
        // A little further than one card, or the last page would not be reached.
        const Vec2 from{300, pages > 0 ? 100 : 700};
        device.drag(from, from + Vec2{0, pages * 520}, 0.5);
    }
    device.wait(1.2);
}

// Reads the page anew after each turn, because the book may refuse one. The assertion leaves only
// this function: the test is marked failed but its caller goes on.
void turnTo(Device& device, int page) {
    for (int tries = 0; reader(device).page() != page; ++tries) {
        ASSERT_LT(tries, 10) << "page " << page << " cannot be reached";
        turn(device, page > reader(device).page() ? 1 : -1);
    }
}

// The default wait covers the recorder's answer after 0.3 s and the start of the playback. With 0
// the caller carries on before the answer is there.
void record(Device& device, double afterwards = 2.1) {
    device.tap(device.find(kRecord));
    device.wait(1.5);
    device.tap(device.find(kRecording));
    device.wait(afterwards);
}

void makeBook(Device& device) {
    turnTo(device, device.display().tablet ? 6 : 5);
    device.tap(device.find(kMakeBook));
}

// Records one page, makes the book and shares it.
void move(Device& device) {
    if (!device.first<StoryBookLayer>()) return;
    // Decides the rest of the step: without a take the player looks for a page to record, with one
    // it heads for the end and makes the book.
    const bool hasTake = !reader(device).book().recordedPages().empty();
    // While this layer is up the only thing touched is the button that stays, so the player never
    // leaves the book by accident.
    if (device.first<VX_StoryLoadingLayer>()) {
        if (const Label* stay = device.findLabel("留下继续")) device.tap(stay);
        return;
    }
    // The order matters: sharing comes first once it is offered, then a running take is stopped,
    // and only then is something new begun. With a take in hand the record button is passed over,
    // or the player would record every page.
    for (const char* button : {kShare, kRecording, hasTake ? kMakeBook : kRecord}) {
        if (const Sprite* sprite = device.find(button)) {
            device.tap(sprite);
            return device.wait(1.2);
        }
    }
    // Without a take the player turns back from beyond page 2 and forward before it; with a take
    // it turns forward only.
    turn(device, !hasTake && reader(device).page() > 2 ? -1 : 1);
}

bool isShared(Device& device) {
    return !device.host().calls("setReadingFinished").empty();
}

const Player kThroughDailyScreen("story", move, isShared), kOnTablet("story-tablet", move, isShared),
    kOnPhone("story-phone", move, isShared);

class Story : public TestWithParam<Display> {
protected:
    // Kept apart from the constructor so that a test can set the service's flags or edit the
    // pack's lists before the book reads them.
    void open() {
        device.open("story");
        device.wait(2.1);
    }

    Device device{GetParam()};
};
INSTANTIATE_TEST_SUITE_P(, Story, Values(kTablet, kWideTablet, kPhone.upright()),
                         [](const auto& info) { return info.param.name; });

// Every card of the phone's book, its text and its buttons, and the page's picture in its whole frame within
// the window's sides, however narrow the phone: at the design's scale a 20:9 phone cut the text at the left
// and the microphone at the right, and the picture at both sides; the frame ran off every phone's sides.
TEST(StoryOnAPhone, KeepsEveryCardAndThePictureWithinTheWindowsSides) {
    for (const Display& window : {kPhone.upright(), kWindows[3].upright()}) {
        Device device(window);
        device.open("story-phone");
        device.wait(3);
        // The picture goes in first and its frame second; the last check of this test relies on
        // that order.
        std::vector<Ref<Sprite>> within{device.find("page1.png"), device.find(kBookGround)};
        for (const auto& card : device.all<StoryPageSprite>()) within.push_back(card);
        ASSERT_GT(within.size(), 1u);
        for (const auto& sprite : within) {
            ASSERT_TRUE(sprite);
            const Rect box = sprite->worldBounds();
            EXPECT_GE(box.x, 0) << "on " << window.width << " x " << window.height;
            EXPECT_LE(box.x + box.width, windowSize().width)
                << "on " << window.width << " x " << window.height;
        }
        // Fitting the window must not be bought by losing the frame, so the frame still has to
        // begin to the left of the picture.
        const Rect frame = within[1]->worldBounds();
        EXPECT_LT(frame.x, within.front()->worldBounds().x) << "the picture keeps its frame";
    }
}

// On either tablet the page arrows lie within the window's sides and the speaker on the page's picture: the
// next arrow's plate ran past a 4:3 window's right edge, and a 16:10 one carried the speaker off the picture.
TEST(StoryOnATablet, KeepsItsArrowsWithinTheWindowAndItsSpeakerOnThePicture) {
    for (const Display& window : {kWindows[0], kWindows[1]}) {
        Device device(window);
        device.open("story-tablet");
        device.wait(3);
        // Page 2 has a neighbour on either side, so both arrows are there to measure.
        turn(device, 1);
        const auto plates = device.findAll(kPageArrow);
        ASSERT_EQ(plates.size(), 2u);
        for (const auto& plate : plates) {
            const Rect box = plate->worldBounds();
            EXPECT_GE(box.x, 0) << "on " << window.name;
            EXPECT_LE(box.x + box.width, windowSize().width) << "on " << window.name;
        }
        const Rect picture = device.find("page2.png")->worldBounds();
        EXPECT_TRUE(picture.contains(device.waitFor(kSpeakerOn, 2)->worldBounds().centre()))
            << "on " << window.name;
    }
}

TEST_P(Story, IsReadRecordedMadeAndSharedDespiteEverySetback) {
    open();
    device.wait(3);
    device.shot("introduction");
    device.waitToHear("book_1/page1.mp3");
    device.wait(4);
    turnTo(device, 2);
    record(device);
    // The second take of page 2 goes to the same file as the first, so its clip is heard twice in
    // all.
    record(device);
    device.shot("recorded");
    EXPECT_EQ(device.timesHeard("qd_r_s1.tivok"), 2) << "each take is played back at once";

    turnTo(device, 3);
    // A take in which no voice is heard leaves page 3 without a play button, and later without a
    // voice in the made book.
    service(device).hearsVoice = false;
    record(device);
    EXPECT_FALSE(device.find(kPlay));
    service(device).hearsVoice = true;

    // Left alone, a take ends by itself, once.
    turnTo(device, 4);
    device.tap(device.find(kRecord));
    device.wait(4);
    device.shot("recording");
    // A page turn during a take has to be refused, so the book is still on page 4.
    turn(device, 1);
    EXPECT_EQ(reader(device).page(), 4);
    device.wait(6);
    // Each call carries the page less one: page 2 twice, then pages 3 and 4. Three of the four
    // stops come from taps, the fourth from the take that ended by itself.
    EXPECT_THAT(device.host().calls("sendMSG_beginRecord"), ElementsAre("1 1", "1 1", "2 1", "3 1"));
    EXPECT_THAT(device.host().calls("sendMSG_stopRecord"), SizeIs(4));

    turnTo(device, GetParam().tablet ? 6 : 5);
    device.wait(1);
    device.shot("end");
    makeBook(device);
    device.wait(1);
    entry::storyShareUpLoadResourceSuccessCallBack();  // of no upload
    device.wait(1.5);
    EXPECT_TRUE(device.findLabel("正在制作*"));
    device.shot("making");
    // Marks where the made book's own playback begins, so the narration and takes heard earlier do
    // not count.
    const size_t before = device.sounds().size();
    entry::storyMakeFinishedCallBack();  // the overlay says so too
    device.wait(25);
    device.shot("made");
    std::vector<std::string> voices;
    std::ranges::copy_if(
        device.sounds() | std::views::drop(before), std::back_inserter(voices),
        [](const std::string& clip) { return matches("*.tivok", clip) || matches("page?.mp3", clip); });
    // The cover is narrated, then come the takes of pages 2 and 4. Page 3 had only a silent take
    // and page 5 none, so both are left out.
    EXPECT_THAT(voices, ElementsAre(EndsWith("page1.mp3"), EndsWith("s1.tivok"), EndsWith("s3.tivok")));
    EXPECT_THAT(device.findAll(kShare), SizeIs(1));

    // The first tap meets the missing login and sends no upload. The service grants the login when
    // asked, so the second tap gets as far as the upload, which fails.
    service(device).loggedIn = service(device).online = false;
    for (const std::string& message : {std::string(kLoginPrompt), fmt::format("{}?.png", kBusy)}) {
        const double tapped = device.now();
        device.tap(device.find(kShare));
        EXPECT_TRUE(device.find(message));
        // Stray answers, before the upload fails at 1 s, while the network message shows and after it.
        for (const double at : {0.5, 1.5, 2.5, 3.5, 4.5}) {
            // Waits up to a moment counted from the tap, so the steps do not add up their errors:
            // after 0.5 the next wait is about 1 s, to 1.5.
            device.wait(tapped + at - device.now());
            entry::storyShareFinishedCallBack();
        }
        device.wait(0.1);
        EXPECT_FALSE(isShared(device)) << message;
    }
    service(device).online = true;
    device.tap(device.find(kShare));
    // The upload has succeeded after 1 s, so this time the same callback is expected and finishes
    // the reading.
    device.wait(3.2);
    entry::storyShareFinishedCallBack();
    // One number for each page from 1 to 5: the take's number, or 0 where there is none. The two
    // calls are the failed upload and the successful one.
    EXPECT_THAT(device.host().calls("sendMSG_storyShareUpLoadResource"),
                ElementsAre("1 0,1,0,3,0", "1 0,1,0,3,0"));
    EXPECT_THAT(device.host().calls("setReadingFinished"), SizeIs(1));
    device.back();
    EXPECT_EQ(device.host().leaveRequests(), 1);
}

TEST_P(Story, ALateAnswerMarksThePageThatWasRecorded) {
    open();
    service(device).answerDelay = 5;
    turnTo(device, 2);
    // Returns right after the stop, with the answer 5 s away. Page 3's take starts a little over 2
    // s later, so page 2's answer falls into the middle of it and must mark page 2, not the page
    // on show.
    record(device, 0);
    turnTo(device, 3);
    device.wait(1);
    device.tap(device.find(kRecord));
    device.wait(4);
    EXPECT_TRUE(device.find(kRecording)) << "the take under way goes on";
    EXPECT_THAT(reader(device).book().recordedPages(), ElementsAre(2));
    // Long enough for page 3's take to end by itself and for its own answer, another 5 s later.
    device.wait(10);
    EXPECT_THAT(reader(device).book().recordedPages(), ElementsAre(2, 3));
}

TEST_P(Story, WithoutAMicrophoneThereIsNothingToMakeAndLeavingAsksFirst) {
    service(device).hasMicrophone = false;
    device.host().lack("sendMSG_getRecordAudioDuration");
    open();
    device.wait(6);
    turnTo(device, 2);
    device.tap(device.find(kRecord));
    // The failure comes after 0.1 s, so by now the button has to offer recording again.
    device.wait(0.5);
    EXPECT_TRUE(device.find(kRecord));
    makeBook(device);
    EXPECT_TRUE(device.find(kNoRecordingPrompt));
    device.shot("nothing");
    // This back only closes the prompt; the next one brings the question whether to leave. Staying
    // sends the host nothing, and only the confirmation asks it to leave.
    device.back();

    device.back();
    device.shot("leave");
    device.tap(device.findLabel("留下继续"));
    EXPECT_EQ(device.host().leaveRequests(), 0);
    device.back();
    device.tap(device.findLabel("确认离开"));
    EXPECT_EQ(device.host().leaveRequests(), 1);
}

TEST_P(Story, TapsStraightAfterAPageTurnNeitherLockTheBookNorNarrateIntoATake) {
    open();
    turnTo(device, 2);
    record(device);
    // Goes to page 3 and back but skips the long wait in turn(), so the next tap lands while the
    // page is still moving although its number already reads 2.
    const auto hurryBackToPage2 = [&] {
        turnTo(device, 3);
        GetParam().tablet ? device.tap({60, 900}) : device.drag({300, 700}, {300, 300}, 0.2);
        device.wait(GetParam().tablet ? 0.02 : 0.2);
        ASSERT_EQ(reader(device).page(), 2);
    };
    hurryBackToPage2();
    device.tap(device.find(kPlay));
    device.wait(2.5);
    EXPECT_TRUE(device.find("page2.png"));

    // Reaching page 3 again also proves that the hurried tap on play did not lock the book.
    hurryBackToPage2();
    // Counted before the take: the narration that a page turn would start must not begin at any
    // time during recording or playback.
    const int narrated = device.timesHeard("page2.mp3");
    record(device);
    EXPECT_EQ(device.timesHeard("page2.mp3"), narrated);
    turnTo(device, 3);
}

TEST_P(Story, ABookOfOnlyACoverHasNothingToRecord) {
    device.editPropertyList("book_num1_info.plist", [](Value& pages) {
        for (const char* page : {"page2", "page3", "page4", "page5"}) pages.erase(page);
    });
    open();
    // Even after 20 s the book stays on its one page, and a single turn then leads straight to the
    // end with its make button.
    device.wait(20);
    EXPECT_EQ(reader(device).page(), 1);
    turn(device, 1);
    EXPECT_FALSE(device.find(kRecord));
    device.tap(device.find(kMakeBook));
    EXPECT_TRUE(device.find(kNoRecordingPrompt));
}

}  // namespace
}  // namespace test
