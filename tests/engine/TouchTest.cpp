/*
 * Sends touches and back keys through the platform's entries and checks which layers and menus
 * hear them, and in what order. Each listener adds its name and a sign to the fixture's trace,
 * which is compared as a whole. Most tests set up a scene, change one thing about it and tap,
 * while some make the change from inside the dispatch itself.
 */
#include "Fixture.h"

namespace engine {
namespace {

using enum TouchPhase;

// Notes its name and + for a touch down, ~ for a move, - for a release and x for a cancel.
class Listener : public Layer {
public:
    std::function<void(const std::string&)> note;
    std::function<void()> whenTouched = [] {};
    bool claims = true;

private:
    bool onTouchBegan(const Touch&) override {
        note("+");
        whenTouched();
        // Read after whenTouched, which may have removed this very layer: that works because a
        // removed node lives on until a later step. Returning false means no move or release
        // follows for this touch.
        return claims;
    }
    void onTouchMoved(const Touch& touch) override { note(fmt::format("~{}", touch.delta().y)); }
    void onTouchEnded(const Touch&) override { note("-"); }
    void onTouchCancelled(const Touch&) override { note("x"); }
    void onTouches(TouchPhase, std::span<const Touch> touches) override {
        note(fmt::format("*{}", touches.size()));
    }
    void onBackKey() override { note("<"); }
};

class EngineTouch : public EngineTest {
protected:
    Listener* listener(const std::string& name, TouchOptions options = {}, Node* parent = nullptr) {
        const auto layer = make<Listener>();
        layer->note = [=, this](const std::string& event) { note(name + event); };
        // Options and the switch are set before the layer joins the tree, so it has them when it
        // enters.
        layer->setTouchOptions(options);
        layer->setTouchEnabled(true);
        return (parent ? *parent : scene()).add(layer);
    }
    MenuItem* button(std::function<void()> callback) {
        const auto item =
            make<MenuItem>(plainSprite(20, 20, kRed), plainSprite(20, 20, kBlue), std::move(callback));
        scene().add(make<Layer>())->add(Menu::of(item), {.at = {50, 50}});
        return item;
    }
};

TEST_F(EngineTouch, ReachesLayersInOrder) {
    const struct {
        const char* rule;
        std::function<void(Listener& a, Listener& b)> arrange;
        // A claim counts once onTouchBegan has returned. Switching b off and on from a's handler
        // comes after b's claim and loses it, so "b-" is missing; doing so inside b's own handler
        // comes before the claim, and "b-" is heard. A layer added during the dispatch does not
        // hear that touch.
        const char* heard;
    } cases[] = {
        {"the later goes first", [](auto&, auto&) {}, "b+ a+ b- a-"},
        {"priority", [](auto& a, auto&) { a.setTouchPriority(kFirstTouchPriority); }, "a+ b+ a- b-"},
        {"swallowing", [](auto&, auto& b) { b.setTouchOptions({.swallows = true}); }, "b+ b-"},
        {"swallowing needs a claim",
         [](auto&, auto& b) { b.setTouchOptions({.swallows = true}), b.claims = false; }, "b+ a+ a-"},
        {"on twice, and hidden", [](auto& a, auto&) { a.setTouchEnabled(true), a.setVisible(false); },
         "b+ a+ b- a-"},
        {"off inside a dispatch", [](auto& a, auto& b) { b.whenTouched = [&] { a.setTouchEnabled(false); }; },
         "b+ b-"},
        {"off forgets the claim",
         [](auto& a, auto& b) { a.whenTouched = [&] { b.setTouchEnabled(false), b.setTouchEnabled(true); }; },
         "b+ a+ a-"},
        {"off then on",
         [](auto&, auto& b) { b.whenTouched = [&] { b.setTouchEnabled(false), b.setTouchEnabled(true); }; },
         "b+ a+ b- a-"},
        {"all removed", [&](auto&, auto& b) { b.whenTouched = [&] { scene().removeAllChildren(); }; }, "b+"},
        {"one added", [&](auto&, auto& b) { b.whenTouched = [&] { listener("c"); }; }, "b+ a+ b- a-"},
        {"a parent registers before its child",
         [&](auto& a, auto& b) {
             listener("c", {}, &a);
             // Moving a under b makes it enter again, and c after it. The order of registering
             // becomes b, a, c, and the latest goes first; without the move it would be "c+ b+
             // a+".
             b.add(Ref<Node>(&a));
         },
         "c+ a+ b+ c- a- b-"},
    };
    for (const auto& [rule, arrange, heard] : cases) {
        SCOPED_TRACE(rule);
        // Nothing else in this loop clears the trace, so a new scene has to start with an empty
        // one.
        newScene();
        Listener* first = listener("a");
        arrange(*first, *listener("b"));
        tap({10, 10});
        EXPECT_EQ(trace, heard);
    }
}

TEST_F(EngineTouch, FollowsSeveralFingers) {
    listener("all", {.wholeEvents = true});
    listener("one", {.oneFinger = true});
    // The platform counts y downwards and touch() upwards: 90 here is 10 there, so finger 0 moving
    // to 13 gives a delta of 3. A oneFinger layer follows the first finger alone.
    platform::touches(Began, {{0, {10, 90}}, {1, {20, 90}}});
    touch(Moved, {20, 15}, 1);
    touch(Moved, {10, 13}, 0);
    EXPECT_EQ(std::exchange(trace, ""), "one+ all*2 all*1 one~3 all*1");
    touch(Began, {10, 10}, 0);
    EXPECT_EQ(std::exchange(trace, ""), "onex all*1 one+ all*1") << "a lost release is a cancel";
    // Going to the background cancels both fingers in one call, so the release that follows finds
    // nothing to end.
    platform::enterBackground();
    touch(Ended, {10, 10}, 0);
    EXPECT_EQ(trace, "onex all*2");
}

TEST_F(EngineTouch, AMenuSwallowsOnlyWhatItCanTake) {
    const struct {
        const char* rule;
        void (*arrange)(MenuItem&, Menu&);
        const char* heard;
    } cases[] = {
        {"a hit", [](MenuItem&, Menu&) {}, "fired"},
        {"its layer's switch", [](MenuItem&, Menu& m) { m.parent()->as<Layer>()->setTouchEnabled(false); },
         "fired"},
        {"a miss", [](MenuItem& i, Menu&) { i.setX(11); }, "a+ a-"},
        {"a disabled menu", [](MenuItem&, Menu& m) { m.setEnabled(false); }, "a+ a-"},
        {"scale 0", [](MenuItem&, Menu& m) { m.setScale(0); }, "a+ a-"},
        {"a hidden ancestor", [](MenuItem&, Menu& m) { m.parent()->setVisible(false); }, "a+ a-"},
        {"a hidden item", [](MenuItem& i, Menu&) { i.setVisible(false); }, "a+ a-"},
        {"a disabled item", [](MenuItem& i, Menu&) { i.setEnabled(false); }, "a+ a-"},
    };
    for (const auto& [rule, arrange, heard] : cases) {
        SCOPED_TRACE(rule);
        newScene();
        MenuItem* item = button(noting("fired"));
        // Added after the menu, this layer would go first at an equal priority; "fired" alone
        // shows that menus come ahead of it.
        listener("a");
        arrange(*item, *item->parent()->as<Menu>());
        // The item covers 40 to 60 about its centre; with its x at 11 it covers 51 to 71, and this
        // tap misses.
        tap({50, 50});
        EXPECT_EQ(trace, heard);
    }
}

TEST_F(EngineTouch, AButtonFiresOnReleaseAndMayRemoveItsMenu) {
    MenuItem* item = button([&] {
        scene().removeAllChildren();
        note("fired");
    });
    touch(Began, {50, 50});
    EXPECT_TRUE(item->pressedLook()->isVisible() && !item->normalLook()->isVisible());
    touch(Moved, {90, 50});
    touch(Ended, {90, 50});
    touch(Began, {50, 50});
    touch(Cancelled, {50, 50});
    EXPECT_FALSE(item->isPressed());
    EXPECT_EQ(trace, "");

    // The callback takes the menu out of the scene, and this reference keeps it alive to be added
    // again.
    const Ref<Node> menu = item->parent();
    tap({50, 50});
    tap({50, 50});
    EXPECT_EQ(trace, "fired");
    EXPECT_EQ(menu->parent(), nullptr);
    scene().add(menu);
    tap({50, 50});
    EXPECT_EQ(trace, "fired fired");
}

TEST_F(EngineTouch, TheBackKeyReachesEveryEnteredLayerThatAsked) {
    for (const char* name : {"a", "b", "gone"}) listener(name)->setBackKeyEnabled(true);
    scene().children().back()->removeFromParent();
    listener("deaf");
    platform::backKey();
    step();
    EXPECT_EQ(trace, "a< b<");

    platform::end();
    platform::backKey();
    platform::surfaceMade(kWidth, kHeight);
    director().runScene(make<Scene>());
    // Puts the new scene in place with no time passing, because listener() adds to the running
    // scene.
    director().advance(0);
    listener("next")->setBackKeyEnabled(true);
    step();
    EXPECT_EQ(trace, "a< b<") << "a key pressed after the end is not kept for the next launch";
}

}  // namespace
}  // namespace engine
