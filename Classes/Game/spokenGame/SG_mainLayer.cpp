/*
 * Builds the title screen from one of three layout tables, plays the entrance and opens the
 * matching duel. Each concrete class just binds its table to the shared base, which reads
 * positions, mirroring and the duel's scene function from it. init places the figures off screen
 * with closed bubbles, and onEnter starts the timed entrance that brings them in. Touches are
 * refused until that entrance ends; after that allowTouch_ lets one press through at a time.
 */
#include "Game/spokenGame/SG_mainLayer.h"

#include "Game/spokenGame/SG_gameLayer/SG_gameLayerBase.h"
#include "bridge/VXInterface.h"

namespace game {
namespace {

using namespace spokenGame;

constexpr Colour kParentHello{255, 240, 0};
constexpr Colour kChildHello{255, 159, 56};

// The layers hold their layout by reference, so these tables must outlive them, as constants at
// namespace scope do. Starts and goals are percents: a parentGoal x of 36 is 0.36 of the content's
// width.
const SG_mainLayerBase::Layout kPad{
    .design = {1024, 768},
    .phone = false,
    .fit = Fit::tablet,
    .titleZ = 1,
    .parentStart = {-70, 54.1f},
    .parentGoal = {36, 54.1f},
    .parentBubble = {36.8f, 83},
    .parentBubbleMirrored = true,
    .greetingScale = 1,
    .childGoal = 70,
    .childBubble = {20.1f, 94.7f},
    .childBubbleRotation = 0,
    .childBubbleMirrored = false,
    .backAt =
        [](const Fit& fit) {
            return Vec2{41, fit.h * 0.94f};
        },
    .backScale = [](const Fit& fit) { return 0.5f * fit.k; },
    .open = SG_gameLayerPad::scene,
};

// The mirroring is the reverse of the tablet's: here the child's bubble is flipped, and also
// turned by -65 degrees, while the parent's opens unflipped.
const SG_mainLayerBase::Layout kPhone{
    .design = {640, 1136},
    .phone = true,
    .fit = Fit::phone,
    .titleZ = 10,
    .parentStart = {-70, 76},
    .parentGoal = {60, 76},
    .parentBubble = {106, 78.8f},
    .parentBubbleMirrored = false,
    .greetingScale = 1,
    .childGoal = 40,
    .childBubble = {-3.7f, 70.9f},
    .childBubbleRotation = -65,
    .childBubbleMirrored = true,
    .backAt =
        [](const Fit& fit) {
            return Vec2{35, fit.h * 0.965f};
        },
    .backScale = [](const Fit& fit) { return 0.5f * fit.k; },
    .open = SG_gameLayerPhone::scene,
};

// The content follows the device's own fit, with greetings half as large again and a back button
// at full size.
const SG_mainLayerBase::Layout kKestu{
    .design = {1280, 720},
    .phone = false,
    .fit = Fit::device,
    .titleZ = 1,
    .parentStart = {-70, 54.1f},
    .parentGoal = {33, 40.1f},
    .parentBubble = {36.8f, 83},
    .parentBubbleMirrored = true,
    .greetingScale = 1.5f,
    .childGoal = 75,
    .childBubble = {20.1f, 94.7f},
    .childBubbleRotation = 0,
    .childBubbleMirrored = false,
    .backAt =
        [](const Fit& fit) {
            // A fixed distance from the top instead of a share of the height: a height of 720
            // gives 634.
            return Vec2{100, fit.h - 86};
        },
    .backScale = [](const Fit&) { return 1.0f; },
    .open = SG_gameLayerPadForKestu::scene,
};

template <class T>
Ref<Scene> titleScene(int issue, const std::string& title, int value) {
    // T needs a constructor taking the issue, the title and the value in this order.
    return sceneOf<T>(issue, title, value);
}

}  // namespace

SG_mainLayerPad::SG_mainLayerPad(int issue, std::string title, int value)
    : SG_mainLayerBase(kPad, issue, std::move(title), value) {}
SG_mainLayerPhone::SG_mainLayerPhone(int issue, std::string title, int value)
    : SG_mainLayerBase(kPhone, issue, std::move(title), value) {}
SG_mainLayerPadForKestu::SG_mainLayerPadForKestu(int issue, std::string title, int value)
    : SG_mainLayerBase(kKestu, issue, std::move(title), value) {}

Ref<Scene> SG_mainLayerPad::scene(int issue, const std::string& title, int value) {
    return titleScene<SG_mainLayerPad>(issue, title, value);
}
Ref<Scene> SG_mainLayerPhone::scene(int issue, const std::string& title, int value) {
    Ref<Scene> scene = titleScene<SG_mainLayerPhone>(issue, title, value);
    debugLog("SG_mainLayerPhone-------------来过");
    return scene;
}
Ref<Scene> SG_mainLayerPadForKestu::scene(int issue, const std::string& title, int value) {
    return titleScene<SG_mainLayerPadForKestu>(issue, title, value);
}

bool SG_mainLayerBase::init() {
    director().setDesignSize(layout_.design);
    if (!Layer::init()) return false;
    audio::stopMusic();
    kPracticeFiles.sheet(assets_, kHeadSheet);
    kFiles.readAhead(assets_, {kPlayPressed});
    addBackdrop();
    addTitle();
    addParent();
    addChildFigure();
    const Fit screen = fit();
    // At z 100 the button stays above content_, which is added at 10, and so above the figures
    // that walk through it.
    back_ = add(Sprite::fromFile(kBack),
                {.at = layout_.backAt(screen), .z = 100, .scale = layout_.backScale(screen)});

    setTouchOptions({.priority = -1, .swallows = true});
    setTouchEnabled(true);
    setBackKeyEnabled(true);
    return true;
}

void SG_mainLayerBase::addBackdrop() {
    const Fit screen = layout_.phone ? Fit::phone() : Fit::tablet();
    auto background = Sprite::fromFile(kFiles.picture(kTitleBackdrop));
    SG_spriteSet(*this, background, 50, 50, 1, {0.5f, 0.5f}, true, 1, this);
    // The backdrop is enlarged but never shrunk: a ratio of 1.2 gives 1.2, one of 0.8 gives 1.
    const float stretch = screen.r >= 1 ? screen.r : 1;
    if (layout_.phone) {
        // The phone shows the picture turned by a quarter and flipped by the negative y scale,
        // with 15 percent added to the size.
        background->setRotation(90);
        background->setScale(1.15f * stretch, -1.15f * stretch);
    } else {
        background->setScale(stretch);
    }

    content_ = make<Node>();
    content_->setSize({fit().W, screen.h});
    content_->setAnchor({0.5f, 0.5f});
    // Makes the centre anchor count, so that the node's middle, not its corner, lands on the
    // middle of the window.
    content_->setPositionIgnoresAnchor(false);
    add(content_, {.at = windowSize().centre(), .z = 10});
}

void SG_mainLayerBase::addTitle() {
    auto title = SG_spriteSet(*content_, Sprite::fromFile(kFiles.picture(kTitle)), 50, 50, fit().k,
                              {0.5f, 0.5f}, true, int(layout_.titleZ));
    // As a child of the title the button inherits its scale, so the later pulse between 1 and 1.1
    // works on top of k.
    play_ = SG_spriteSet(*title, Sprite::fromFile(kFiles.picture(kPlay)), 50, 26, 1, {0.5f, 0.5f}, true, 1);
}

// The parent waits off the left edge, with a closed bubble saying hello.
void SG_mainLayerBase::addParent() {
    const float k = fit().k;
    // Anchored at its right edge, the figure lies wholly to the left of its start point, which at
    // -70 percent is well outside the content.
    parent_ = SG_spriteSet(*content_, Sprite::fromFile(kFiles.picture(kParentWalker)), layout_.parentStart.x,
                           layout_.parentStart.y, 0.93f * k, {1, 0.5f}, true, 1);
    // Scale 0 keeps the bubble, and the greeting inside it, unseen until entrance opens it.
    parentBubble_ = SG_spriteSet(*parent_, Sprite::fromFile(kFiles.picture(kBubble)), layout_.parentBubble.x,
                                 layout_.parentBubble.y, 0, {0.6f, 0}, true, 1);
    auto parentHello = SG_spriteSet(*parentBubble_, Sprite::fromFile(kFiles.picture(kHello)), 51, 53,
                                    layout_.greetingScale, {0.5f, 0.5f}, true, 1);
    parentHello->setTint(kParentHello);
    parentHello->setRotation(-30);
    if (layout_.parentBubbleMirrored) {
        parentBubble_->setScaleX(-0.0f);
        // The bubble will open to an x scale of -1, which would mirror its greeting too; the
        // second negative turns the lettering the right way round.
        parentHello->setScaleX(-layout_.greetingScale);
    }
    // With z -1 the photo is drawn behind the walker's picture, on which it hangs and with which
    // it moves.
    auto parentHead =
        SG_spriteSet(*parent_, host().everyDayAddParents_Icon(), 54.7f, 50.4f, 1.32f, {0.5f, 0.5f}, true, -1);
    parentHead->setRotation(25);
}

// The child waits off the right edge, with a closed bubble saying hello.
void SG_mainLayerBase::addChildFigure() {
    // The mirror image of the parent's start: anchored at the left edge and set at 170 percent,
    // beyond the right side. The height of 19.8 must match the goal in entrance, or the child
    // would walk in on a slope.
    child_ = SG_spriteSet(*content_, Sprite::fromFile(kFiles.picture(kChildWalker)), 170, 19.8f, fit().k,
                          {0, 0.5f}, true, 1);
    childBubble_ = SG_spriteSet(*child_, Sprite::fromFile(kFiles.picture(kBubble)), layout_.childBubble.x,
                                layout_.childBubble.y, 0, {0.6f, 0}, true, 1);
    childBubble_->setRotation(layout_.childBubbleRotation);
    auto childHello = SG_spriteSet(*childBubble_, Sprite::fromFile(kFiles.picture(kHello)), 51, 53,
                                   layout_.greetingScale, {0.5f, 0.5f}, true, 1);
    childHello->setTint(kChildHello);
    childHello->setRotation(-30);
    // The same double flip as for the parent; the bubble itself gets its negative x scale when it
    // opens.
    if (layout_.childBubbleMirrored) childHello->setScaleX(-layout_.greetingScale);
    auto childHead =
        SG_spriteSet(*child_, host().everyDayAddChild_Icon(), 45.6f, 60, 1.1f, {0.5f, 0.5f}, true, -1);
    childHead->setRotation(-14);
}

void SG_mainLayerBase::onEnter() {
    entrance();
}

// The delays form one timeline. The parent sets off at 0.5 s and has settled by 1.2, the child
// follows from 1.3 to 2.0, and the bubbles open at 2.6 and 3.0. The last is open at 3.2 s, when
// the play button starts to pulse and touches are let in. A change to one delay has to be carried
// through the others.
void SG_mainLayerBase::entrance() {
    const Fit screen = fit();
    const auto walkIn = [&](Sprite& who, float after, const char* clip, Vec2 goal) {
        // On arrival the figure is squeezed to an x scale of 0.2 and springs back past its size
        // before it settles at screen.k.
        who.run(sequence(wait(after), kFiles.playing(clip),
                         moveTo(0.3f, {screen.W * goal.x / 100, screen.h * goal.y / 100}),
                         scaleTo(0.2f, 0.2f, screen.k), eased(ease::backOut, scaleTo(0.2f, screen.k))));
    };
    walkIn(*parent_, 0.5f, kParentWalksIn, layout_.parentGoal);
    walkIn(*child_, 1.3f, kChildWalksIn, {layout_.childGoal, 19.8f});
    // A mirrored bubble grows from 0 to -1, so it unfolds towards the other side.
    const float parentOpen = layout_.parentBubbleMirrored ? -1 : 1;
    const float childOpen = layout_.childBubbleMirrored ? -1 : 1;
    parentBubble_->run(sequence(wait(2.6f), scaleTo(0.2f, parentOpen, 1)));
    childBubble_->run(sequence(wait(3), scaleTo(0.2f, childOpen, 1)));
    runAfter(3.2f, [this] {
        play_->run(forever(sequence(scaleTo(0.4f, 1.1f), scaleTo(0.4f, 1))));
        allowTouch_ = true;
    });
}

bool SG_mainLayerBase::onTouchBegan(const Touch& touch) {
    if (!allowTouch_) return false;
    // Taken away for the length of the press, so a second finger is refused until the first is
    // lifted or cancelled.
    allowTouch_ = false;
    touchStart_ = touch.position;
    if (hits(back_, touchStart_)) back_->setFile(kBackPressed);
    if (hits(play_, touchStart_)) play_->setFile(kFiles.picture(kPlayPressed));
    return true;
}

void SG_mainLayerBase::onTouchEnded(const Touch& touch) {
    const Vec2 end = touch.position;
    // The button where the press began decides. Released elsewhere, it gets its resting picture
    // back and nothing else happens.
    if (hits(back_, touchStart_)) {
        if (hits(back_, end)) return onBackKey();
        back_->setFile(kBack);
    } else if (hits(play_, touchStart_)) {
        if (hits(play_, end)) {
            kFiles.play(kStart);
            // Has to come before the duel is opened, whose preload goes on to call sbc_initSBC.
            host().loadSBC_Certificate();
            if (Ref<Scene> next = layout_.open(issue_, title_, value_)) director().runScene(next);
            return;
        }
        play_->setFile(kFiles.picture(kPlay));
    }
    // Reached when the press led nowhere. Both ways out return earlier and leave touches off, so a
    // further tap cannot leave or start the duel twice.
    allowTouch_ = true;
}

}  // namespace game
