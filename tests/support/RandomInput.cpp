/*
 * Feeds a screen random touches, pauses, trips to the background and host answers, and lets the
 * screen's player take turns with them. stress() sets up the device and the turns, run() repeats
 * act() in the device's time, and act() passes the rarer work to fumble() and strayAnswer(). All
 * choices come from one seeded generator, so adding, dropping or reordering a draw changes what a
 * given seed replays.
 */
#include "support/RandomInput.h"

#include "engine/platform/Platform.h"
#include "entry/Entries.h"
#include "support/Player.h"

namespace test {

void RandomInput::run(double seconds, const std::function<bool()>& stopEarly) {
    for (const double end = device_.now() + seconds; device_.now() < end && !(stopEarly && stopEarly());)
        act();
    // down_ is emptied as its fingers are lifted, so the next run starts with none counted as
    // down.
    for (int finger : std::exchange(down_, {})) device_.release(finger);
    director().record();
}

// Of 100 rolls, 25 tap, 20 drag, 37 fumble, 11 wait, 5 send a stray answer, 1 visits the
// background and 1 goes back if that is allowed. While finger 0 is down, the rolls for taps and
// drags fumble instead.
void RandomInput::act() {
    const int roll = below(100);
    if (roll < 45 && !down_.contains(0)) {
        const Vec2 from = somewhere(), to = somewhere();
        roll < 25 ? device_.tap(from) : device_.drag(from, to, between(0, 0.4));
    } else if (roll < 82) {
        fumble();
    } else if (roll < 93) {
        device_.wait(between(0, 0.8));
    } else if (roll < 98) {
        strayAnswer();
    } else if (roll < 99) {
        platform::enterBackground();
        device_.wait(0.1);
        platform::enterForeground();
    } else if (manner_ == Manner::MayLeave) {
        device_.back();
    }
}

// One of two fingers does one thing, whatever the other is doing.
void RandomInput::fumble() {
    const int finger = below(2), roll = below(10);
    const Vec2 point = somewhere();
    // A finger that was up is pressed whatever the roll. One already down moves on 0 to 3, is
    // released on 4 to 7 and cancelled on 8 or 9.
    if (down_.insert(finger).second) return device_.press(point, finger);
    if (roll < 4) return device_.moveTo(point, between(0, 0.2), finger);
    down_.erase(finger);
    roll < 8 ? device_.release(finger) : device_.cancel(finger);
}

void RandomInput::strayAnswer() {
    const int type = below(11), value = below(2), game = below(7);
    // The lambdas hold copies of the drawn numbers, so an answer given twice below carries the
    // same arguments both times.
    const std::function<void()> answers[] = {
        [=] { entry::nativeRecordAudioStart(type); },
        [=] { entry::nativeRecordAudioFinished(type); },
        [=] { entry::nativePlayAudioFinished(type, value); },
        [=] { entry::openCamaraCallBack(value); },
        [=] { entry::parkGameDownFail(game); },
        value ? entry::recordFinishedSuccessedCallBack : entry::recordFinishedFailedCallBack,
        value ? entry::storyMakeFinishedCallBack : entry::storyShareFinishedCallBack,
        value ? entry::storyShareUpLoadResourceSuccessCallBack
              : entry::storyShareUpLoadResourceFailedCallBack,
    };
    // Every type in turn, now and then, so that the one the screen listens to is among them.
    if (below(3) == 0) {
        for (int each = 1; each <= 10; ++each)
            (value ? entry::nativeRecordAudioFinished(each) : entry::nativePlayAudioFinished(each, game));
    }
    const auto& answer = answers[below(std::size(answers))];
    for (int times = 1 + below(2); times > 0; --times) answer();
}

// Mostly on something that can be seen.
Vec2 RandomInput::somewhere() {
    const auto sprites = device_.all<Sprite>();
    const Size window = windowSize();
    Vec2 point = pointIn(window, 0, 1);
    // Three times in four, up to eight sprites are tried for one that can be seen; if none is, the
    // random point above stands.
    for (int tries = below(4) && !sprites.empty() ? 8 : 0; tries > 0; --tries) {
        const Sprite& sprite = *sprites[below(sprites.size())];
        if (!Device::canSee(sprite)) continue;
        // Keeps to the middle of the sprite, from 30 to 70 percent of its width and height.
        point = sprite.toWorld(pointIn(sprite.size(), 0.3, 0.7));
        break;
    }
    // A sprite may reach past the window's edge, so the point is brought back inside. In a window
    // of 1000 by 500, the corner kept clear is x below 160 with y above 420.
    point = {std::clamp(point.x, 0.0f, window.width), std::clamp(point.y, 0.0f, window.height)};
    const bool byBackButton = point.x < 0.16f * window.width && point.y > 0.84f * window.height;
    return manner_ == Manner::Stays && byBackButton ? window.centre() : point;
}

// Across, then up: drawn in one argument list, the two would come in the order that the compiler chooses.
Vec2 RandomInput::pointIn(Size size, double least, double most) {
    const double across = between(least, most);
    const double up = between(least, most);
    return size.at(float(across), float(up));
}

// Odd seeds get the tablet and even ones the phone. For a tablet-only screen an even seed gets the
// wide tablet instead, so both tablets take part.
Display displayFor(const Screen& screen, uint32_t seed) {
    Display display = seed % 2 ? kTablet : kPhone;
    if (screen.devices == Screen::Devices::PhoneOnly) display = kPhone;
    if (screen.devices == Screen::Devices::TabletOnly && !display.tablet) display = kWideTablet;
    return screen.isPortrait(display.tablet) ? display.upright() : display;
}

void stress(const Screen& screen, uint32_t seed, RandomInput::Manner manner) {
    constexpr int kTurns = 8;
    SCOPED_TRACE(fmt::format("repeat with: ./run soak --screen {} --seed {} --minutes 0", screen.name, seed));
    Device device(displayFor(screen, seed), seed);
    RandomInput input(device, seed, manner);
    device.open(screen.name);

    const Player* player = Player::of(screen.name);
    const bool stays = manner == RandomInput::Manner::Stays;
    bool finished = false;
    // Once the player has been done, this stays true, even if later input takes the reward off the
    // screen.
    const auto isOver = [&] { return finished = finished || (player && player->isDone(device)); };
    for (int turn = 0; turn < kTurns && !(stays && isOver()); ++turn) {
        // Input that may leave is not stopped early, and all eight turns are played.
        input.run(input.between(2, 8), stays ? isOver : std::function<bool()>());
        const double end = device.now() + input.between(0, 20);
        if (player) player->playUntil(device, [&] { return device.now() >= end || isOver(); });
    }
    if (player && stays) player->playUntil(device, isOver);
    device.picture();

    std::set<std::vector<java::Argument>> steps;
    // The first three arguments tell one step from another; emplace() refuses a triple already
    // seen, and that fails the test.
    for (const java::Call& call : device.host().allCalls()) {
        if (call.method != "updateCourseProgress") continue;
        EXPECT_TRUE(steps.emplace(call.arguments.begin(), call.arguments.begin() + 3).second)
            << "a step was reported twice: " << PrintToString(device.reports());
    }
}

}  // namespace test
