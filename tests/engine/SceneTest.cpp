/*
 * Drives the engine step by step and compares the order of events with an expected line of text.
 * Witness layers report each stage of their lives to the fixture's trace. A requested scene change
 * waits for a step, so tests ask, step and then read. Later tests cover geometry, frame timing,
 * calls from other threads, ending and starting, the random generator and sorting.
 */
#include <thread>

#include "Fixture.h"
#include "support/Offscreen.h"

namespace engine {
namespace {

class Witness : public Layer {
public:
    explicit Witness(std::function<void(const std::string&)> note) : note_(std::move(note)) { note_("made"); }
    ~Witness() override { note_("gone"); }

    std::function<void()> whenEntered = [] {};

private:
    void onEnter() override {
        note_("enter");
        whenEntered();
    }
    void onEnterFinished() override { note_("ready"); }
    void onExit() override {
        // The children exit here at the latest, ahead of this layer's own "exit", yet they are
        // destroyed only in a later step.
        removeAllChildren();
        note_("exit");
    }

    std::function<void(const std::string&)> note_;
};

class EngineScene : public EngineTest {
protected:
    Ref<Witness> witness(const std::string& name) {
        return make<Witness>([=, this](const std::string& event) { note(name + "." + event); });
    }
    // The scene owns the witness, so the returned pointer is good only while that scene lives. The
    // change itself waits for a step, which is why "made" comes before the old scene's "exit".
    Witness* open(const std::string& name, float fade = 0) {
        const auto next = make<Scene>();
        director().runScene(next, fade);
        return next->add(witness(name));
    }
};

TEST_F(EngineScene, ChangesInOrder) {
    const struct {
        const char* rule;
        std::function<void()> request;
        // The bar marks the end of the step in which the request was made. A cross-fade of 0.5 s
        // lasts 30 steps, so b enters before the bar and a leaves after it. A request made during
        // b's entry still lets b reach "ready" before it leaves.
        const char* events;
    } cases[] = {
        {"plain", [&] { open("b"); }, "b.made a.exit a.gone b.enter b.ready |"},
        {"the last request wins", [&] { open("b"), open("c"); },
         "b.made c.made a.exit a.gone b.gone c.enter c.ready |"},
        {"taken back", [&] { open("b"), director().runScene(&scene()); }, "b.made b.gone |"},
        {"from its own entry", [&] { open("b")->whenEntered = [&] { open("c"); }; },
         "b.made a.exit a.gone b.enter c.made b.ready | b.exit b.gone c.enter c.ready"},
        {"a cross-fade", [&] { open("b", 0.5f); }, "b.made b.enter | a.exit a.gone b.ready"},
        {"a cross-fade cut short", [&] { open("b", 9)->whenEntered = [&] { open("c"); }; },
         "b.made b.enter c.made | a.exit a.gone b.ready b.exit b.gone c.enter c.ready"},
    };
    for (const auto& [rule, request, events] : cases) {
        SCOPED_TRACE(rule);
        open("a");
        step();
        trace.clear();
        scene().run(call(request));
        step();
        note("|");
        step(30);
        EXPECT_EQ(trace, events);
    }
}

// Once another scene is asked for, the old one is over: nothing more of it runs before it leaves, not even
// the rest of the step in which one of its own timers asked. A cross-fade lets it go on while it fades.
TEST_F(EngineScene, AReplacedSceneRunsNothingMoreUnlessItFades) {
    for (float fade : {0.0f, 0.5f}) {
        SCOPED_TRACE(fade);
        // Asked between steps: the step's actions and timers do not run.
        open("a");
        step();
        int runs = 0;
        scene().run(forever(call([&] { ++runs; })));
        scene().startTimerOnce("timer", 0, [&](float) { ++runs; });
        open("b", fade);
        step();
        EXPECT_EQ(runs, fade > 0 ? 2 : 0);

        // Asked by a timer: the timers after it in the step do not run.
        Witness* old = open("a");
        step(60);
        int late = 0;
        old->startTimerOnce("ask", 0, [&, fade](float) { open("b", fade); });
        old->add(make<Node>())->startTimerOnce("late", 0, [&](float) { ++late; });
        step();
        EXPECT_EQ(late, fade > 0 ? 1 : 0);
        // Sixty steps outlast the 30 of the fade, so the old scene and its callbacks, which refer
        // to this round's locals, are gone before those locals are.
        step(60);
    }
}

TEST_F(EngineScene, EachChildEntersOnceAndLivesToTheEndOfTheFrame) {
    Witness* parent = open("p");
    parent->add(witness("early"));
    // Added while its parent is entering, this child enters at once, and the walk over the
    // children that follows must not enter it again.
    parent->whenEntered = [&] { parent->add(witness("late")); };
    trace.clear();
    step();
    EXPECT_EQ(std::exchange(trace, ""),
              "p.enter late.made late.enter late.ready early.enter p.ready early.ready");
    parent->children()[0]->runAfter(0, noting("never"));
    parent->removeFromParent();
    EXPECT_EQ(std::exchange(trace, ""), "early.exit late.exit p.exit");
    step();
    EXPECT_EQ(trace, "p.gone early.gone late.gone");
}

TEST_F(EngineScene, ChildrenAreFoundInDrawingOrder) {
    const auto first = scene().add(make<Node>(), {.tag = 0}), second = scene().add(make<Node>(), {.tag = 0});
    EXPECT_EQ(scene().child(0), first);
    // Even an unchanged z moves the node after its equals, so the first match for tag 0 is now the
    // other one.
    first->setZ(0);
    EXPECT_EQ(scene().child(0), second);
    const auto behind = scene().add(make<Node>(), {.z = -1, .tag = 0});
    scene().removeChild(5);
    EXPECT_THAT(scene().children(), testing::ElementsAre(behind, second, first));
}

TEST_F(EngineScene, BoundsFollowAnchorScaleAndRotation) {
    const auto layer = scene().add(make<Layer>(), {.at = {10, 0}, .scale = 0.5f});
    // The position places the unscaled corner, but scaling works about the centre: 200 x 100
    // shrinks to 100 x 50, with its corner at 10 + 50 and 0 + 25.
    EXPECT_EQ(layer->bounds(), Rect(60, 25, 100, 50));
    const auto sprite = layer->add(plainSprite(40, 10, kRed),
                                   {.at = {100, 50}, .scale = 2, .anchor = {0, 0}, .rotation = 90});
    // Rotation is clockwise: the sprite, doubled to 80 x 20, hangs down from its anchor at (100,
    // 50), so its lowest edge is at 50 - 80 = -30.
    EXPECT_LT(distance(sprite->bounds().origin(), {100, -30}), 0.01);
    EXPECT_LT(distance(sprite->toWorld({40, 0}), {110, 10}), 0.01);
    EXPECT_LT(distance(sprite->toLocal({110, 10}), {40, 0}), 0.01);

    director().setDesignSize({1024, 768});
    // The surface is twice as wide as high: the default fit keeps the design height, FixedWidth
    // the width.
    EXPECT_EQ(windowSize(), Size(1536, 768));
    director().setDesignSize({1024, 768}, Fit::FixedWidth);
    EXPECT_EQ(windowSize(), Size(1024, 512));
}

TEST_F(EngineScene, AFrameCatchesUpInWholeStepsButNotAfterAStallNorWhenToldToSkip) {
    int steps = 0;
    scene().startTimer("count", 0, [&] { ++steps; });
    scene().setVisible(false);
    test::useOffscreenSurface(kWidth, kHeight);
    platform::surfaceMade(kWidth, kHeight);
    for (int displayRate : {30, 60, 144}) {
        steps = 0;
        for (int i = 0; i < displayRate; ++i) clock->advance(1.0 / displayRate), platform::frame();
        // At 30 frames a second each frame makes up two steps; at 144 many frames run none.
        EXPECT_EQ(steps, 60) << displayRate;
    }
    const auto frameAfter = [&](double seconds) {
        steps = 0;
        clock->advance(seconds);
        platform::frame();
        return steps;
    };
    EXPECT_LT(frameAfter(100), 10);
    director().skipNextFrameTime();
    EXPECT_EQ(frameAfter(4 * kFrameSeconds), 0) << "the time of the long work is dropped";
    EXPECT_EQ(frameAfter(2 * kFrameSeconds), 2) << "once";
}

TEST_F(EngineScene, PostsFromOtherThreadsWaitInOrderEvenWhilePaused) {
    director().pause();
    scene().run(say("action"));
    std::thread([&] { post(noting("first")), post(noting("second")); }).join();
    // Posted on the engine's own thread, this runs at once, ahead of the two that wait.
    post(noting("here"));
    step();
    director().resume();
    step();
    EXPECT_EQ(trace, "here first second action");
}

TEST_F(EngineScene, EndsAfterItsFrameAndStartsAgain) {
    // The end waits for the frame to finish, so the rest of the sequence still runs, and a second
    // request changes nothing.
    open("a")->run(sequence(call(platform::end), call(platform::end), say("still here")));
    step(3);
    EXPECT_EQ(std::exchange(trace, ""), "a.made a.enter a.ready still here a.exit a.gone");
    EXPECT_EQ(Node::livingCount(), 0);

    platform::end();
    platform::surfaceMade(kWidth, kHeight);
    open("b")->run(say("running"));
    step(2);
    EXPECT_EQ(trace, "b.made b.enter b.ready running");
}

// What the host sends after the end finds no scene to answer: only a start brings the engine back.
TEST_F(EngineScene, AfterAnEndOnlyAStartLaunchesTheEngineAgain) {
    platform::end();
    std::thread([&] {
        post(noting("late answer"));
        platform::end();
    }).join();
    step(2);
    EXPECT_EQ(trace, "");
    EXPECT_FALSE(director().runningScene());

    std::thread([&] {
        postStart(noting("start"));
        post(noting("answer"));
        platform::end();
        post(noting("late answer"));
        postStart(noting("again"));
    }).join();
    // One step works through the queue in order: the end drops the "late answer" behind it, and
    // the next start launches again.
    step();
    EXPECT_EQ(trace, "start answer again");
}

TEST_F(EngineScene, TheSeededGeneratorEqualsTheCLibrarys) {
    // srand48 takes only the low 32 bits of a seed, so the last one draws the same numbers as 5.
    for (int64_t seed : {0L, 1L, -7L, 1'500'000'000L, 1L << 40 | 5}) {
        srand48(seed);
        rng::seed(seed);
        for (int i = 0; i < 1000; ++i) ASSERT_EQ(rng::draw(), lrand48()) << seed;
    }
}

TEST(EngineSorting, KeepsEqualsInTheirOrder) {
    const auto length = [](const std::string& word) { return word.size(); };
    std::vector<std::string> words{"cc", "b", "aa", "d", "bb", "a", "c"};
    sortStably(words, length);
    EXPECT_THAT(words, testing::ElementsAre("b", "d", "a", "c", "cc", "aa", "bb"));
    std::vector<std::string> none;
    sortStably(none, length);
    EXPECT_THAT(none, testing::IsEmpty());
}

}  // namespace
}  // namespace engine
