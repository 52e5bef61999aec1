/*
 * Runs a tapping game in which signs rise from behind hedges and the player hits the one whose
 * word was given. startGame clears the old signs, picks the stage from rightAnswers_ and runs
 * askQuestion, the word and openTouch in turn. A tap goes through onTouchBegan to answerRight,
 * which leads back to startGame, or to answerWrong, which lets the player try again. The steps are
 * delayed actions that share touchOpen_ and the signs, so those that could reopen touch or move
 * signs carry a tag by which a right answer can stop them.
 */
#include "Game/templateGame/daBa/VXM_QelDaBa.h"

namespace game {

using namespace daBa;

namespace {

// Set on the right sign's content alone, so that animationOfRight can hide it; wrong signs never
// break.
constexpr int kPictureTag = 1;
constexpr int kPoleTag = 1001;
// Above the front row at 5 and the front hedge at 6, so the cross is not covered by either.
constexpr int kCrossZ = 10;

// What may still be pending when a question is answered right: the chains of a wrong tap and of the timer,
// which end by opening touch, and the sound button's, which lets it be used again.
constexpr int kPendingChain = 71;
constexpr int kSoundChain = 72;

constexpr const char* kTimer = "qel_Timer";
constexpr float kTimerSeconds = 8;
constexpr float kMoveSeconds = 0.5f;

// The rows take odd depths and the hedges the even ones between: the back row at 1 sinks behind
// the hedge at 2, the middle row at 3 behind 4, and the front row at 5 behind 6.
constexpr int kBackRowZ = 1, kMiddleRowZ = 3, kFrontRowZ = 5;

// Written words too long for a sign, and the one that is shown from its own picture instead.
struct SpecialWord {
    std::string_view frame;
    float scale;
};
// A scale given here replaces the usual one, for pictures and written words alike.
constexpr SpecialWord kSpecialWords[] = {
    {"Stationary_pencilcase.png", 0.5f},
    {"pub_unit12_subway_word.png", 0.7f},
    {"Stationary_book.png", 0.6f},
};
constexpr std::string_view kBusFrame = "pub_unit12_double_word.png";

// Relies on the order of places_, which runs back, front, middle and repeats: places 0, 3 and 6
// are in the back row, 1, 4 and 7 in front, 2 and 5 between.
int rowZ(int place) {
    switch (place % 3) {
        case 0:
            return kBackRowZ;
        case 1:
            return kFrontRowZ;
        default:
            return kMiddleRowZ;
    }
}

// Where a finger hits a sign: the middle 60 % of its upper half.
Rect boardOf(const Sprite& sign) {
    // The sign's position is its centre. One at (500, 300) that is 200 wide and 400 high is hit
    // from x 440 to 560 and from y 300 to 500, so the pole does not count.
    const float width = sign.width(), height = sign.height();
    return {sign.x() - 0.3f * width, sign.y(), 0.6f * width, 0.5f * height};
}

}  // namespace

bool VXM_QelDaBa::init() {
    PersonalApi::resetDesignSize();
    if (!TempGameBaseLayer::init()) return false;
    // Sets wordCount_ and places_, which the questions draw from, so it must come before
    // startGame.
    preload();
    audio::playMusic(kFiles.clip(kMusic), true);
    rng::seedFromClock();
    addScenery();
    addTivokLogo(*this, 6, 20, true);
    sound_.emplace(*this,
                   SoundButton::Look{.button = kTelevisionFiles.picture(kSoundButton),
                                     .icon = kTelevisionFiles.picture(kSoundIcon),
                                     .scale = 0.7f,
                                     .heightShare = 0.75f},
                   [this] { menuSoundCallback(); });
    // One cross serves all wrong taps; answerWrong moves it to the sign that was hit.
    cross_ = add(Sprite::fromFile(kFiles.picture(kCross)), {.at = {0, 0}, .z = kCrossZ, .hidden = true});
    // Without a word there is nothing to draw from, so the scene stays up but asks no question.
    if (hasWords(1)) runAfter(0.5f, [this] { startGame(); });
    return true;
}

void VXM_QelDaBa::preload() {
    for (const char* sheet : kSheets) kFiles.sheet(assets_, sheet);
    kFiles.preload(assets_, {kUp, kDown, kBroken, kWrong});
    wordCount_ = int(words().size());
    const Size window = windowSize();
    const float w = window.width, h = window.height;
    // Where the signs stand when they are up. rowZ and placeIndex work from the index, so a place
    // that is moved to another index also changes its row.
    places_ = {Vec2{w / 9 * 1.1f, h * 0.5f}, {w / 9 * 1.1f, h * 0.15f}, {w / 6 * 1.85f, h * 0.335f},
               {w / 6 * 3, h * 0.5f},        {w / 6 * 3, h * 0.15f},    {w / 6 * 4.15f, h * 0.335f},
               {w / 9 * 8, h * 0.5f},        {w / 9 * 8, h * 0.15f}};
}

// Three hedges stand between the three rows of signs and hide those that have sunk.
void VXM_QelDaBa::addScenery() {
    const Vec2 bottom{windowSize().width / 2, 0};
    add(Sprite::fromFrame(kMeadow), {.at = windowCentre(), .z = 0, .scale = 2});
    for (auto [frame, z] : {std::pair{kHedges[0], 6}, {kHedges[1], 4}, {kHedges[2], 2}})
        add(Sprite::fromFrame(frame), {.at = bottom, .z = z, .scale = 2, .anchor = {0.5f, 0}});
}

void VXM_QelDaBa::startGame() {
    // Null before the first question. Later the old signs are still here, hidden or sunk, and must
    // go before askQuestion appends new ones to wrongSigns_.
    if (rightSign_) {
        std::exchange(rightSign_, nullptr)->removeFromParent();
        for (const auto& sign : std::exchange(wrongSigns_, {})) sign->removeFromParent();
    }
    if (rightAnswers_ > 11) return gameOver();
    // Right answers 0 to 3 ask in the back row, 4 to 7 anywhere, and 8 to 11 with more signs; the
    // twelfth right answer ends the game. Wrong taps do not count.
    stage_ = rightAnswers_ >= 8 ? Stage::MoreSigns : rightAnswers_ >= 4 ? Stage::Anywhere : Stage::BackRow;
    // The first wait matches the half second in which the signs rise, so the word comes when they
    // are up, and touch opens half a second after it.
    run(sequence(call([this] { askQuestion(); }), wait(0.5f), call([this] { playonTvSound1(); }), wait(0.5f),
                 call([this] { openTouch(); })));
}

int VXM_QelDaBa::signCount() const {
    // The right sign is counted too. The last stage has 5 signs at levels 1 and 2 and 4 above
    // that, but a unit of two words shows two signs at every stage.
    const int wanted = stage_ != Stage::MoreSigns ? 3 : level <= 2 ? 5 : 4;
    // A unit of few words shows fewer wrong signs, for no two signs may carry the same word.
    return std::min(wanted, wordCount_);
}

void VXM_QelDaBa::askQuestion() {
    randomPositionIndex();
    randomChoices();
    // Only the first question stage uses the back row, in an order of its own.
    do {
        // Draws again until the three numbers differ, which leaves 0, 1 and 2 in a random order.
        backRowOrder_[0] = rng::drawBelow(3);
        backRowOrder_[1] = rng::drawBelow(3);
    } while (backRowOrder_[0] == backRowOrder_[1]);
    do {
        backRowOrder_[2] = rng::drawBelow(3);
    } while (backRowOrder_[2] == backRowOrder_[0] || backRowOrder_[2] == backRowOrder_[1]);

    // The right sign is number 0 and wrong sign k is number k + 1, here and wherever places are
    // handed out.
    rightSign_ = makeSign(rightWord_, true, placeIndex(0), zOf(0));
    for (int k = 0; k < wrongCount(); ++k)
        wrongSigns_.push_back(makeSign(wrongWords_[k], false, placeIndex(k + 1), zOf(k + 1)));
    moveUpAllChoices();
}

int VXM_QelDaBa::placeIndex(int sign) const {
    if (anywhere()) return drawnPlaces_[sign];
    // Multiplying by 3 picks the back row's places 0, 3 and 6. With the order {2, 0, 1} the right
    // sign stands at place 3 and the wrong ones at 6 and 0. The order has three entries, so this
    // holds for three signs at most.
    return 3 * backRowOrder_[sign == 0 ? 2 : sign - 1];
}

int VXM_QelDaBa::zOf(int sign) const {
    return anywhere() ? drawnZ_[sign] : kBackRowZ;
}

// Gives each sign a place that no earlier one has, by drawing again on a repeat. The depth is
// stored with the place, since a sign at the wrong depth would sink in front of its hedge.
void VXM_QelDaBa::randomPositionIndex() {
    drawnPlaces_.fill(-1);
    for (int sign = 0; sign < signCount(); ++sign) {
        int place = 0;
        do {
            place = rng::drawBelow(kPlaces);
        } while (std::ranges::find(drawnPlaces_.begin(), drawnPlaces_.begin() + sign, place) !=
                 drawnPlaces_.begin() + sign);
        drawnPlaces_[sign] = place;
        drawnZ_[sign] = rowZ(place);
    }
}

void VXM_QelDaBa::randomChoices() {
    wrongWords_.fill(-1);
    rightWord_ = rng::drawBelow(wordCount_);
    // A repeated word is drawn again together with the wrong words drawn before it.
    for (int k = 0; k < wrongCount();) {
        wrongWords_[k] = rng::drawBelow(wordCount_);
        const bool repeats =
            wrongWords_[k] == rightWord_ || std::ranges::find(wrongWords_.begin(), wrongWords_.begin() + k,
                                                              wrongWords_[k]) != wrongWords_.begin() + k;
        if (!repeats) {
            ++k;
            continue;
        }
        // Clears the repeated word as well, hence k + 1 entries. With right word 4 and wrong words
        // 2 and then 4, the 2 is dropped too and drawing starts over. This ends only if there are
        // enough different words, which signCount sees to.
        std::fill(wrongWords_.begin(), wrongWords_.begin() + k + 1, -1);
        k = 0;
    }
}

Ref<Sprite> VXM_QelDaBa::makeSign(int word, bool right, int place, int z) {
    const auto sign = Sprite::fromFrame(kSign);
    const std::string& name = words()[word];
    // Written words appear from level 3 up, and not in the back-row stage; otherwise the sign
    // shows the picture.
    const bool written = level >= 3 && anywhere();
    const std::string& frame = written ? getWordImgBy(name) : getObjImgBy(name);
    const Vec2 contentAt = sign->size().at(0.5f, 0.75f);
    Ref<Sprite> content;
    float scale = written ? 0.8f : 1;
    if (frame == kBusFrame) {
        content = Sprite::fromFile(kFiles.picture(kBusWord));
        scale = 0.9f;
    } else {
        content = Sprite::fromFrame(frame);
        const auto special = std::ranges::find(kSpecialWords, frame, &SpecialWord::frame);
        if (special != std::end(kSpecialWords)) scale = special->scale;
    }
    if (right) {
        sign->add(content, {.at = contentAt, .z = 1, .tag = kPictureTag, .scale = scale});
    } else {
        sign->add(content, {.at = contentAt, .scale = scale});
    }
    sign->add(Sprite::fromFrame(kPole), {.at = sign->size().at(0.5f, 0.3f), .z = -1, .tag = kPoleTag});
    // Starts one sign height below its place, so that a rise by its own height brings it exactly
    // there.
    return add(sign, {.at = places_[place] - Vec2{0, sign->height()}, .z = z});
}

void VXM_QelDaBa::moveUpAllChoices() {
    const Vec2 up{0, rightSign_->height()};
    if (anywhere()) {
        // The timer starts only once the signs are up, so the rise does not eat into the player's
        // time. The tag lets answerRight drop the start of the timer along with the chain.
        rightSign_->run(sequence(moveBy(kMoveSeconds, up), call([this] { beginTimer(); })), kPendingChain);
    } else {
        rightSign_->run(moveBy(kMoveSeconds, up));
    }
    for (const auto& sign : wrongSigns_) sign->run(moveBy(kMoveSeconds, {0, sign->height()}));
    kFiles.play(kUp);
}

void VXM_QelDaBa::playonTvSound1() {
    sound_->pulse();
    const Size window = windowSize();
    showWord(words()[rightWord_], window.at(0.5f, 0.9f), 1, false);
}

void VXM_QelDaBa::openTouch() {
    // touchOpen_ governs the sound button, while setTouchEnabled governs taps on the signs.
    touchOpen_ = true;
    setTouchEnabled(true);
}

void VXM_QelDaBa::closeTouch() {
    touchOpen_ = false;
    setTouchEnabled(false);
    // Else the sound button would come back while the signs are closed.
    if (rightSign_) rightSign_->stopAction(kSoundChain);
}

// Tries the right sign first, so it wins where two boards overlap, and a tap marks one wrong sign
// at most. The tap acts at once, so the touch is not claimed.
bool VXM_QelDaBa::onTouchBegan(const Touch& touch) {
    const Vec2 point = toLocal(touch.position);
    if (rightSign_ && boardOf(*rightSign_).contains(point)) {
        answerRight();
        return false;
    }
    for (const auto& sign : wrongSigns_) {
        if (!boardOf(*sign).contains(point)) continue;
        answerWrong(*sign);
        break;
    }
    return false;
}

void VXM_QelDaBa::answerRight() {
    closeTouch();
    if (anywhere()) stopTimer(kTimer);
    ++rightAnswers_;
    // A wrong tap's chain and a timer's may both be under way; neither may move the signs or open touch
    // again once the question is answered.
    while (hasAction(kPendingChain)) stopAction(kPendingChain);
    // Also ends a rise or fall that is still under way, and the chain that would say the word or
    // start the timer.
    rightSign_->stopActions();
    for (const auto& sign : wrongSigns_) sign->stopActions();
    // The sign breaks and its word is heard, the wrong signs sink half a second later, and the
    // next question comes 1.5 seconds after that, when they are out of sight. startGame reads the
    // count that was raised above.
    run(sequence(call([this] { animationOfRight(); }), call([this] { playSoundRightWord(); }), wait(0.5f),
                 call([this] { moveDownWrongChoices(); }), wait(1.5f), call([this] { startGame(); })));
}

void VXM_QelDaBa::answerWrong(Sprite& sign) {
    closeTouch();
    kFiles.play(kWrong);
    // A quarter of the height above the centre is the middle of the area that boardOf accepts.
    cross_->setPosition(sign.position() + Vec2{0, 0.25f * sign.height()});
    // The cross may still be shaking from the last wrong tap. Its turns are relative and add up to
    // zero, so it has to start from 0 to end upright.
    cross_->stopActions();
    cross_->setRotation(0);
    cross_->run(sequence(show(), rotateBy(0.25f, 20), rotateBy(0.25f, -20), rotateBy(0.25f, -20),
                         rotateBy(0.25f, 20), hide()));
    // In the back-row stage just the tapped sign sinks, once the cross has gone, and the others
    // stay. The word is given again, and touch opens a second later.
    if (!anywhere()) {
        // The sunk sign stays where it is, and can still be hit there.
        sign.run(sequence(wait(1), moveBy(kMoveSeconds, {0, -sign.height()}),
                          call([this] { playonTvSound1(); }), wait(1), call([this] { openTouch(); })));
        return;
    }
    // Elsewhere all the signs sink after the cross has gone and come up at new places. The sinking
    // takes half of the second wait, so they are hidden when they are moved.
    run(sequence(wait(1), call([this] { moveDownAll(); }), wait(1), call([this] { resetAllPosition(); }),
                 wait(0.5f), call([this] { openTouch(); })),
        kPendingChain);
}

void VXM_QelDaBa::animationOfRight() {
    // The picture and the pole are children of the sign and would otherwise stay whole while its
    // own frames break. The sign is only hidden afterwards; startGame removes it.
    rightSign_->child(kPictureTag)->setVisible(false);
    rightSign_->child(kPoleTag)->setVisible(false);
    rightSign_->run(sequence(
        spawn(animate(framesNumbered(kBreaking, 0, 6), 1.0f / 14), call([this] { playSoundBroken(); })),
        hide()));
}

void VXM_QelDaBa::playSoundBroken() {
    kFiles.play(kBroken);
}

void VXM_QelDaBa::playSoundRightWord() {
    audio::playEffect(clipOf(words()[rightWord_], "audio2"));
}

void VXM_QelDaBa::moveDownWrongChoices() {
    for (const auto& sign : wrongSigns_) sign->run(moveBy(kMoveSeconds, {0, -sign->height()}));
    kFiles.play(kDown);
}

void VXM_QelDaBa::moveDownAll() {
    rightSign_->run(moveBy(kMoveSeconds, {0, -rightSign_->height()}));
    for (const auto& sign : wrongSigns_) sign->run(moveBy(kMoveSeconds, {0, -sign->height()}));
    kFiles.play(kDown);
}

// Asks the same words again at newly drawn places. Positions are set afresh and not shifted, so
// whatever an interrupted move left behind does not add up. The depth changes with the row, and
// the word and the timer follow once the signs are up.
void VXM_QelDaBa::resetAllPosition() {
    randomPositionIndex();
    const Vec2 below{0, rightSign_->height()};
    rightSign_->setPosition(places_[drawnPlaces_[0]] - below);
    rightSign_->setZ(drawnZ_[0]);
    rightSign_->run(sequence(moveBy(kMoveSeconds, below), call([this] { playonTvSound1(); }),
                             call([this] { beginTimer(); })),
                    kPendingChain);
    for (int k = 0; k < std::ssize(wrongSigns_); ++k) {
        Sprite& sign = *wrongSigns_[k];
        sign.setPosition(places_[drawnPlaces_[k + 1]] - below);
        sign.setZ(drawnZ_[k + 1]);
        sign.run(moveBy(kMoveSeconds, below));
    }
}

void VXM_QelDaBa::beginTimer() {
    // Stopped first so that the full eight seconds count from this rise and not from an earlier
    // one.
    stopTimer(kTimer);
    startTimer(kTimer, kTimerSeconds, [this] { qel_Timer(); });
}

// Time running out is treated as a wrong tap without the cross and its sound: the signs sink, move
// and rise, and the question stays open.
void VXM_QelDaBa::qel_Timer() {
    closeTouch();
    run(sequence(wait(1), call([this] { moveDownAll(); }), wait(1), call([this] { resetAllPosition(); }),
                 wait(0.5f), call([this] { openTouch(); })),
        kPendingChain);
}

void VXM_QelDaBa::menuSoundCallback() {
    // Ignores the button while touch is closed, before the first question, and until the chain of
    // an earlier press has ended.
    if (!touchOpen_ || !rightSign_) return;
    touchOpen_ = false;
    // Run on the right sign and under its own tag, so that closeTouch can stop it without touching
    // the sign's other actions.
    rightSign_->run(
        sequence(call([this] { playonTvSound1(); }), wait(0.5f), call([this] { setCanPlayTrue(); })),
        kSoundChain);
}

void VXM_QelDaBa::gameOver() {
    stopTimer(kTimer);
    gameCompleted();
}

}  // namespace game
