/*
 * Shows the mascot's reward over a finished game, then moves the course on to its next step. After
 * the entrance the mascot cheers, turns and waits, driven by a timer and by the ends of its
 * movements. A tap on it starts the clapping, and the end of that movement leads to `jiquan`,
 * which picks the step and runs the loading scene.
 */
#include "course/GameRewardLayer.h"

#include "app/GameApplication.h"
#include "common/PersonalApi.h"
#include "course/CourseFiles.h"
#include "course/VXLoadingLayer.h"

namespace game {
namespace {

constexpr const char* kCheering = "huanhu";
constexpr const char* kTurning = "guodu";
constexpr const char* kWaiting = "jiquan";
constexpr const char* kClapping = "jiquanjizhong";

constexpr float kEntranceDelay = 1.2f;
constexpr const char* kTurnTimer = "turn to the child";

constexpr std::pair<int, int> kUnitsWithSong[] = {{1, 1}, {1, 2}, {1, 3}, {2, 3}, {2, 5},
                                                  {3, 2}, {3, 4}, {4, 1}, {5, 1}, {5, 2}};

// The lower left corner is fixed, but the extent goes through the fit as if it were a point, so it
// grows by half of what the window has over the main design: 976 wide on a window of 2400.
Rect tapArea() {
    const Vec2 extent = oldGetFitPosition(800, 700, Pin::Auto);
    return {450, 400, extent.x, extent.y};
}

}  // namespace

void GameRewardLayer::readAhead(SceneAssets& assets) {
    assets.armature(course::kRewardMascot);
}

void GameRewardLayer::layOverRunningScene(Ref<GameRewardLayer> reward) {
    director().runningScene()->add(reward, {.z = std::numeric_limits<int>::max()});
}

bool GameRewardLayer::init() {
    if (!Layer::init()) return false;
    // Has to come before the Armature below is made from it.
    assets_.armature(course::kRewardMascot);
    add(make<ColourLayer>(Colour{62, 61, 71, 180}));
    light_ = add(Sprite::fromFrame(course::kRewardLight),
                 {.at = windowCentre(), .tag = 0, .scale = 4, .opacity = 0});
    const Vec2 origin{windowCentre().x - 1024, height() == kSecondDesign.height ? -130 : 0};
    mascot_ = add(make<Armature>("jiesuan_wabri"), {.at = origin, .z = 1, .tag = 2, .opacity = 0});
    setTouchOptions({.priority = kFirstTouchPriority, .swallows = true});
    return true;
}

void GameRewardLayer::onEnter() {
    audio::stopAll();
}

void GameRewardLayer::onEnterFinished() {
    light_->run(forever(rotateBy(5, 360)));
    light_->run(sequence(wait(kEntranceDelay), fadeIn(0.3f)));
    // The mascot is fully visible after 1.3 seconds, and only then do the cheering and the turn
    // timer start.
    mascot_->run(sequence(wait(kEntranceDelay), fadeIn(0.1f), call([this] { showTivok(); })));
}

void GameRewardLayer::showTivok() {
    mascot_->play(kCheering);
    mascot_->setListener([this](Armature::Event event, const std::string& movement) {
        if (event == Armature::Event::Completed) movementCompleted(movement);
    });
    PersonalApi::myPlayEffect(course::kVictory);
    startTimerOnce(kTurnTimer, 2.5f, [this] { playGuoDuDongHua(); });
}

void GameRewardLayer::playGuoDuDongHua() {
    mascot_->play(kTurning);
    setTouchEnabled(true);
}

void GameRewardLayer::movementCompleted(const std::string& movement) {
    if (movement == kCheering || movement == kTurning) {
        // The cheer repeats until the timer or a tap replaces it; the turn leads into waiting.
        mascot_->play(movement == kCheering ? kCheering : kWaiting);
        setTouchEnabled(true);
    } else if (movement == kClapping) {
        startTimerOnce("move on", 0.2f, [this] { jiquan(); });
    }
}

bool GameRewardLayer::onTouchBegan(const Touch& touch) {
    pressed_ = tapArea().contains(touch.position);
    // Claims touches outside the area too, so that with swallowing on they do not reach the game
    // below.
    return true;
}

void GameRewardLayer::onTouchEnded(const Touch& touch) {
    if (!pressed_ || !tapArea().contains(touch.position)) return;
    // A tap may come while the mascot still cheers; a turn timer left running would then cut off
    // the clapping and enable touches again.
    stopTimer(kTurnTimer);
    PersonalApi::myPlayEffect(course::kClap);
    PersonalApi::myPlayEffect(course::kCheer);
    mascot_->play(kClapping);
    setTouchEnabled(false);
}

void GameRewardLayer::jiquan() {
    GameApplication& course = app();
    // On the last step, or in a review unit, the step stays as it is and the loading scene is told
    // that the unit is done.
    const bool unitIsDone = course.stepKind >= StepKind::Test || course.unit >= kReviewUnit;
    if (!unitIsDone) {
        course.stepKind = StepKind(int(course.stepKind) + 1);
        const bool hasSong = std::ranges::count(kUnitsWithSong, std::pair(course.level, course.unit));
        // Units without a song go straight to listening: level 2 unit 4 is not in the table, level
        // 2 unit 3 is.
        if (course.stepKind == StepKind::Song && !hasSong) course.stepKind = StepKind::Listening;
    }
    director().runScene(VXLoadingLayer::scene(unitIsDone, unitIsDone));
}

}  // namespace game
