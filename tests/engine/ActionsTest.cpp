/*
 * Runs actions and timers on the nodes of a scene, frame by frame, and compares what they did with
 * what each rule demands. A step lasts a sixtieth of a second unless a test gives its length, so
 * an expected frame number is sixty times the seconds. Callbacks mostly note words in one trace,
 * joined by spaces, while other tests read the node itself. The table-driven tests that compare
 * the trace begin each case with newScene, which must also leave the trace empty.
 */
#include "Fixture.h"
#include "engine/scene/Scheduler.h"

namespace engine {
namespace {

using EngineActions = EngineTest;
using EngineTimers = EngineTest;

// The frames differ in name alone, since a test of animation reads back the name and not the
// picture.
Frames blankFrames(std::initializer_list<const char*> names) {
    Frames frames;
    for (const char* name : names) frames.push_back(make<Frame>(name, make<Texture>(4, 4), Rect{0, 0, 4, 4}));
    return frames;
}

// Each case is run twice in a fresh scene, once frame by frame and once in a single long step.
// Both runs start the same Action value, so a run must not use it up.
TEST_F(EngineActions, CombinationsFireInOrderAndEndOnTheirFrame) {
    const struct {
        const char* rule;
        Action action;
        // The step on which the whole action must end, neither sooner nor later. A hundred waits
        // of 0.01 s take 60 steps because each passes its unused time on; if each began on a new
        // frame they would take 100.
        int frames;
        const char* fired;
    } cases[] = {
        {"an instant waits for the step", say("a"), 1, "a"},
        {"no time at all", sequence(wait(0), say("a"), moveBy(-1, {1, 1}), say("b")), 1, "a b"},
        {"nothing to do", sequence(sequence(), spawn(), repeat(0, say("x")), animate(Frames{}, 1)), 1, ""},
        {"time left over carries", sequence(repeat(100, wait(0.01f)), say("a")), 60, "a"},
        {"the longest member", spawn(say("a"), sequence(wait(1), say("b")), wait(0.5f)), 60, "a b"},
        {"repeats", repeat(2, sequence(say("a"), wait(0.1f), repeat(2, say("b")))), 12, "a b b a b b"},
        {"an overshoot", eased(ease::elasticOut(), sequence(wait(0.5f), say("a"), wait(0.5f))), 60, "a"},
        {"backwards", sequence(say("a"), moveBy(0.5f, {1, 0}), say("b")).reversed(), 30, "b a"},
    };
    for (const auto& [rule, action, frames, fired] : cases) {
        SCOPED_TRACE(rule);
        newScene();
        scene().run(action);
        // Starting an action does nothing by itself, even when it is an instant, so the trace is
        // still empty here.
        EXPECT_EQ(trace, "");
        // For a case of one frame this is step(0), and the action is still waiting for its first
        // step. The eased case checks that a curve passing its end early and swinging back does
        // not finish the action before frame 60.
        step(frames - 1);
        EXPECT_FALSE(scene().isIdle());
        step();
        EXPECT_TRUE(scene().isIdle());
        EXPECT_EQ(trace, fired);

        newScene();
        scene().run(action);
        // Ten seconds is longer than every case, so all callbacks must fire within this one step,
        // still in order and no more often.
        step(1, 10);
        EXPECT_EQ(trace, fired) << "in one long frame";
    }
}

// The first wait is over at frame 30 and the rounds after it end at frames 45 and 60, hence two
// notes. A round that takes no time must give way until the next frame, or the second action would
// never return from its first step.
TEST_F(EngineActions, ForeverEndsASequenceAndRunsAnInstantOnceAFrame) {
    scene().run(sequence(wait(0.5f), forever(sequence(wait(0.25f), say("a")))));
    step(60);
    EXPECT_EQ(trace, "a a");
    newScene();
    scene().run(forever(say("b")));
    step(3);
    EXPECT_EQ(trace, "b b b");
}

// The deed is done by a callback 0.1 s in, while the scheduler is in the middle of a step. In
// every case "next" is still noted, because instants that follow in the same sequence belong to
// the step under way. "later" needs another 0.1 s, so it shows whether the sequence survived.
TEST_F(EngineActions, ACallbackMayStopOrRemoveAnything) {
    const struct {
        const char* rule;
        std::function<void(Node& own, Node& other)> deed;
        const char* fired;
    } cases[] = {
        {"nothing", [](Node&, Node&) {}, "next sibling other later"},
        {"stops its own node", [](Node& own, Node&) { own.stopActions(); }, "next other"},
        {"stops itself by tag", [](Node& own, Node&) { own.stopAction(7); }, "next sibling other"},
        {"removes its node", [](Node& own, Node&) { own.removeFromParent(); }, "next other"},
        {"removes the other", [](Node&, Node& other) { other.removeFromParent(); }, "next sibling later"},
        {"empties the scene", [](Node& own, Node&) { own.parent()->removeAllChildren(); }, "next"},
        // The old scene is over: only what its own node still has in this step runs.
        {"replaces the scene", [](Node&, Node&) { director().runScene(make<Scene>()); }, "next sibling"},
        {"stops all, then starts anew",
         [&](Node& own, Node&) {
             // Stopping takes effect at once, even for the node whose action is making this call,
             // and an action started afterwards is not swept away with the old ones.
             scheduler().stopAllActions();
             EXPECT_TRUE(own.isIdle());
             own.run(say("new"));
         },
         "next new"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.rule);
        newScene();
        Node* own = scene().add(make<Node>());
        // Neither the lower z nor being hidden may keep this node's actions from running or move
        // them ahead of the first node's.
        Node* other = scene().add(make<Node>(), {.z = -1, .hidden = true});
        own->run(sequence(wait(0.1f), call([&] { test.deed(*own, *other); }), say("next"), wait(0.1f),
                          say("later")),
                 7);
        // Started before the sibling action and yet expected after it, because actions run node by
        // node. The sibling shares tag 7 with the sequence, and stopping by that tag from the
        // callback must end the sequence only.
        other->runAfter(0.1f, noting("other"));
        own->runAfter(0.1f, noting("sibling"), 7);
        step(30);
        EXPECT_EQ(trace, test.fired);
    }
}

// The start values are chosen to tell rules apart. Rotation 710 is 10 degrees short of two turns,
// so rotating to 10 passes 0 halfway, while rotating to 1440 passes 1075, the plain mean. Fades
// ignore the starting opacity of 40: halfway is about 127, which the readers divide by ten to 12.
TEST_F(EngineActions, ChangesPassTheirMiddleAndEndExactly) {
    const struct {
        const char* rule;
        Action action;
        float (*read)(Node&);
        float middle, end;
    } cases[] = {
        {"move", moveTo(1, {0.3f, 0}), [](Node& n) { return n.x(); }, 5.15f, 0.3f},
        {"jump", jumpBy(1, {5, 0}, -30, 1), [](Node& n) { return n.y(); }, -10, 20},
        {"curve", bezierTo(1, {10, 60}, {50, 60}, {50, 20}), [](Node& n) { return n.y(); }, 50, 20},
        {"moves add up", spawn(moveBy(1, {8, 0}), moveBy(0.5f, {4, 0})),
         [](Node& n) { return std::round(n.x()); }, 18, 22},
        {"set from outside", spawn(moveBy(1, {8, 0}), place({100, 0})),
         [](Node& n) { return std::round(n.x()); }, 104, 108},
        {"scale", scaleTo(1, 0, -1), [](Node& n) { return n.scaleY(); }, 0, -1},
        {"the short way", rotateTo(1, 10), [](Node& n) { return n.rotation(); }, 0, 10},
        {"a spin", rotateTo(1, 1440), [](Node& n) { return n.rotation(); }, 1075, 1440},
        {"fade in", fadeIn(1), [](Node& n) { return float(n.opacity() / 10); }, 12, 25},
        {"fade out", fadeOut(1), [](Node& n) { return float(n.opacity() / 10); }, 12, 0},
        {"eased", eased(ease::in(2), moveBy(1, {8, 0})), [](Node& n) { return n.x(); }, 12, 18},
        {"a full bar starts again", progressTo(1, 100), [](Node& n) { return n.as<Progress>()->percent(); },
         50, 100},
    };
    for (const auto& [rule, action, read, middle, end] : cases) {
        SCOPED_TRACE(rule);
        const auto node = scene().add(make<Progress>(nullptr, Progress::Shape::Bar),
                                      {.at = {10, 20}, .rotation = 710, .opacity = 40});
        // A full bar sent to 100 has to start from 0, or its middle would read 100 instead of 50.
        node->setPercent(100);
        node->run(action);
        step(30);
        EXPECT_NEAR(read(*node), middle, 0.01);
        step(30);
        // The end is compared exactly, so the last step must set the target itself and not a sum
        // of rounded parts.
        EXPECT_EQ(read(*node), end);
    }
}

TEST_F(EngineActions, EveryCurveRunsFromZeroToOneWithoutALeap) {
    using namespace ease;
    int index = 0;
    for (const Ease& curve : std::vector<Ease>{in(2), out(2), inOut(3), sineIn, sineOut, sineInOut,
                                               exponentialIn, exponentialOut, backIn, backOut, backInOut,
                                               bounceIn, bounceOut, bounceInOut, elasticIn(), elasticOut()}) {
        // The curves have no names to print, so a failure shows the place in the list, counted
        // from zero: 6 is exponentialIn.
        SCOPED_TRACE(index++);
        EXPECT_NEAR(curve(0), 0, 1e-4);
        EXPECT_NEAR(curve(1), 1, 1e-4);
        // Only the ends and the size of each step are bound, as some curves leave the range
        // between 0 and 1 on their way. The assertion ends the test at the first leap instead of
        // reporting up to a thousand.
        for (int i = 0; i < 1000; ++i) ASSERT_NEAR(curve(i / 1000.0f), curve((i + 1) / 1000.0f), 0.04);
    }
}

// "held" is started before the node is in a scene, so the first step leaves it waiting. The pause
// then catches it but not "free", which is started later and runs once the node has entered.
TEST_F(EngineActions, PausingHoldsOnlyWhatRunsThenAndEntryIsAwaited) {
    const auto node = make<Node>();
    node->run(say("held"));
    step();
    node->pauseActions();
    node->run(say("free"));
    scene().add(node);
    step(2);
    EXPECT_EQ(trace, "free");
    node->resumeActions();
    step();
    EXPECT_EQ(trace, "free held");
}

TEST_F(EngineActions, AStoppedBlinkRestoresVisibilityAtOnce) {
    scene().run(forever(sequence(blink(1, 2), wait(1))));
    step(5);
    EXPECT_FALSE(scene().isVisible());
    // The blink lies inside a sequence inside a forever, and stopping must reach it there and show
    // the node without waiting for a step.
    scene().stopActions();
    EXPECT_TRUE(scene().isVisible());
}

// Both animations run at once, yet x, y and z must never show. At 0.06 s a picture, a lasts
// through frame 3 and b comes at frame 4, then stays after the animation ends at 0.12 s.
TEST_F(EngineActions, TheLaterAnimationWinsAndRestsOnItsLastFrame) {
    const auto sprite = scene().add(make<Sprite>());
    sprite->run(animate(blankFrames({"x", "y", "z"}), 0.03f));
    sprite->run(animate(blankFrames({"a", "b"}), 0.06f));
    for (int i = 0; i < 9; ++i) {
        step();
        trace += sprite->frameName();
    }
    EXPECT_EQ(trace, "aaabbbbbb");
}

TEST_F(EngineTimers, FireOnTheirFrames) {
    int frame = 0;
    // Reads the loop's counter when the timer fires, so the trace lists the frames of the calls.
    const auto mark = [&] { note(std::to_string(frame)); };
    const struct {
        const char* rule;
        std::function<void(Node&)> start;
        const char* frames;
    } cases[] = {
        {"after one interval", [&](Node& n) { n.startTimer("t", 0.25f, mark); }, "15 30 45 60"},
        {"once", [&](Node& n) { n.startTimerOnce("t", 0.5f, mark); }, "30"},
        {"never doubled", [&](Node& n) { n.startTimer("t", 0.1f, mark), n.startTimer("t", 0.5f, mark); },
         "30 60"},
        {"started again every frame",
         [&](Node& n) { n.startTimer("each", 0, [&] { n.startTimer("t", 0.5f, mark); }); }, "31"},
        {"cancels itself",
         [&](Node& n) { n.startTimer("t", 0, [&] { n.stopTimer("t"), n.stopTimer("t"), mark(); }); }, "1"},
        {"reschedules itself",
         [&](Node& n) { n.startTimer("t", 0.1f, [&] { n.startTimer("t", 0.5f, mark), mark(); }); }, "6 36"},
        {"a one-shot set again",
         [&](Node& n) { n.startTimerOnce("t", 0.1f, [&] { n.startTimerOnce("t", 0.2f, mark); }); }, "18"},
        {"outlives stopped actions", [&](Node& n) { n.startTimer("t", 1, mark), n.stopActions(); }, "60"},
        {"removes its node",
         [&](Node& n) { n.startTimer("t", 0, [&] { n.removeFromParent(); }), n.startTimer("u", 0, mark); },
         ""},
    };
    for (const auto& [rule, start, frames] : cases) {
        SCOPED_TRACE(rule);
        newScene();
        start(*scene().add(make<Node>()));
        // Counting from 1 makes a timer of 0.25 s fire on frame 15. A timer started again every
        // frame must keep its elapsed time: first started on frame 1, it fires on 31, and would
        // never fire if each start reset it.
        for (frame = 1; frame <= 60; ++frame) step();
        EXPECT_EQ(trace, frames);
    }
}

// Two seconds hold twenty intervals of 0.1 s, but the callback gets one call that is told 2. The
// following ordinary step must be silent, so no missed intervals are made up later.
TEST_F(EngineTimers, ALongFrameGivesOneCallWithTheRealTime) {
    scene().startTimer("t", 0.1f, [&](float seconds) { note(fmt::format("{}", seconds)); });
    step(1, 2);
    step();
    EXPECT_EQ(trace, "2");
}

}  // namespace
}  // namespace engine
