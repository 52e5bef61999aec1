// Telling the time on the finished clock.
#include "Game/game_sence/class2/unit5/VXCIIUV_JQMakeClockLayer.h"

namespace game {

using namespace stagecraft;
using namespace jqMakeClock;

namespace {

// animalComIn counts up to this and ends the game on its next call.
constexpr int kRounds = 4;
constexpr int kDegreesPerHour = 30;
// How far the lion comes in from the left, and the other animal from the right.
constexpr Vec2 kEntrance{500, 0};

// Callers give the higher frame first, as in 2 to 1, and the run is played `times` over.
Action act(const std::string& animal, int firstFrame, int lastFrame, int times) {
    return repeat(times,
                  animate(framesNumbered("h34_" + animal + "_{:04}.png", firstFrame, lastFrame), 0.2f));
}

}  // namespace

// Hours count from 1 and the words from 0, so hour 10 reads index 9, "ten".
std::string VXCIIUV_JQMakeClockLayer::timeClipOf(std::string_view voice, int hour) {
    // One file has a space in its name.
    const bool spaced = voice == "rabbit" && hour == 10;
    return timeClip(voice, kNumberWords[hour - 1], spaced);
}

// Shows an hour passing: the hour hand goes from 12 to 1 while the minute hand makes a full turn.
// The pair becomes draggable again, without which onTouchBegan would find nothing to hold in
// Stage::Time.
void VXCIIUV_JQMakeClockLayer::fenzhenZhuan() {
    draggables_ = {hands_};
    hands_.sprite->run(sequence(rotateTo(2, kDegreesPerHour), wait(0.5f), call([this] { animalComIn(); })));
    hands_.companion->run(rotateBy(2, 360));
}

void VXCIIUV_JQMakeClockLayer::animalComIn() {
    if (round_ == kRounds) {
        debugLog("wancheng ==");
        return gameCompleted();
    }
    // Raised before the animal's picture is chosen, since isRabbitsRound reads it: rounds 1 and 2
    // are the rabbit's, 3 and 4 the rat's.
    ++round_;
    hour_ = takeAtRandom(hoursLeft_);
    lion_->run(sequence(eased(ease::backIn, moveBy(0.5f, kEntrance)), call([this] { lionSayAction(); })));
    animal_->setFrame(isRabbitsRound() ? "h34_rabbit_0001.png" : "h34_rat_0001.png");
    // Touch opens after lineComeIn, at 3.5 seconds, because a right answer in releaseHand uses
    // line_. The answer is spoken at 2.7 seconds, before the line shows.
    animal_->run(sequence(eased(ease::backIn, moveBy(0.5f, -kEntrance)), wait(3),
                          call([this] { lineComeIn(); }), openTouchClick(Stage::Time)));
    runAfter(2.7f, [this] { OneAnimalSayAction(); });
}

void VXCIIUV_JQMakeClockLayer::lionSayAction() {
    lion_->run(act("lion", 2, 1, 4));
    showSpeechBubble(*this, {.file = kQuestionBubble,
                             .at = fit(538, 1308, Pin::TopLeft),
                             .sentenceFrame = "unit4_whattime_juzi.png",
                             .sentenceAt = fit(638, 1308, Pin::TopLeft),
                             .mirrored = true});
    kFiles.play(kWhatTime);
}

// Used twice in a round: to name the hour, and to repeat it when the child has found it. The
// pictures say "rat" where the clips say "mouse".
void VXCIIUV_JQMakeClockLayer::OneAnimalSayAction() {
    animal_->run(act(isRabbitsRound() ? "rabbit" : "rat", 2, 1, 4));
    showSpeechBubble(*this, {.file = kAnswerBubble,
                             .at = fit(1338, 198, Pin::BottomRight),
                             .sentenceFrame = fmt::format("unit4_{}_juzi.png", kNumberWords[hour_ - 1]),
                             .sentenceAt = fit(1308, 196, Pin::BottomRight)});
    kFiles.play(timeClipOf(isRabbitsRound() ? "rabbit" : "mouse", hour_));
}

// Starts at the hour hand's pivot and points to the hour: hour 4 is turned 120 degrees. The frame
// goes with the chosen style of hands. It blinks twice, then rests for five seconds.
void VXCIIUV_JQMakeClockLayer::lineComeIn() {
    line_ = add(Sprite::fromFrame(lineFrame(hands_.index + 1)), {.at = hands_.sprite->position(),
                                                                 .z = 298,
                                                                 .anchor = {0.5f, 0},
                                                                 .rotation = kDegreesPerHour * hour_});
    line_->run(forever(sequence(repeat(2, sequence(wait(0.25f), hide(), wait(0.25f), show())), wait(5))));
}

// Adds the angle the finger swept about the pivot since the last event. The rotation is never
// wrapped, so it may pass 360 or fall below 0.
void VXCIIUV_JQMakeClockLayer::turnHand(const Touch& touch) {
    Sprite& hand = *hands_.sprite;
    hand.setRotation(hand.rotation() +
                     turnAngle(hand.position(), touch.previous, touch.position).value_or(0));
}

void VXCIIUV_JQMakeClockLayer::releaseHand(bool counts) {
    turningSound_.stop();
    // Snaps to the nearest hour: 134 degrees gives 4 and becomes 120. This happens for a cancelled
    // touch too, which is then not judged.
    const long hours = std::lround(hands_.sprite->rotation() / kDegreesPerHour);
    hands_.sprite->setRotation(hours * kDegreesPerHour);
    if (!counts) return;
    debugLog("1 == {} ", hour_ * kDegreesPerHour);
    // Whole turns do not matter. For hour 9, a hand at -90 degrees gives -3, and -12 % 12 is 0, so
    // it counts as right.
    if ((hours - hour_) % 12 != 0) return lionSayNoAction();

    // Stays closed until the next round opens Stage::Time again.
    touchAllowed_ = false;
    line_->removeFromParent();
    kFiles.play(kHandOnLine);
    // line_ still holds the sprite, so its position can be read after it has left the layer.
    addSparkle(line_->position());
    lionSayYesAction();
    numbers_[hour_ - 1]->run(repeat(2, swell(0.2f, 1.2f)));
    OneAnimalSayAction();
    lion_->run(sequence(wait(2), moveBy(0.5f, -kEntrance)));
    // The next round begins three seconds after the answer, when both animals are back outside at
    // their starting places.
    animal_->run(sequence(wait(2), moveBy(0.5f, kEntrance), wait(0.5f), call([this] { animalComIn(); })));
}

void VXCIIUV_JQMakeClockLayer::lionSayYesAction() {
    lion_->run(act("lion", 10, 7, 2));
}

void VXCIIUV_JQMakeClockLayer::lionSayNoAction() {
    lion_->run(act("lion", 6, 3, 2));
}

}  // namespace game
