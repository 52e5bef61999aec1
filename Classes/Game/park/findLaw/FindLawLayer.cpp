/*
 * Runs a pattern puzzle on a bus that drives in when the layer is entered. fruitInCarOut lays out
 * a question, with its row in the windows and two choices below the screen, and choicesOut raises
 * the choices and turns touch on. A touch picks up a choice or sounds a window's word; release
 * then sends the choice home or on to dropRight or dropWrong. dropRight leads to nextQuestion,
 * which clears the bus and lays out again, or after the last question to carOutWhenGameEnded. The
 * sprites' state holds the index of a word in questionWords_, and that index is what decides a
 * drop.
 */
#include "Game/park/findLaw/FindLawLayer.h"

namespace game {

using namespace findLaw;

namespace {

// The first two stand under the choices and rise with them; the other two have no part in a
// question and move only when the bus leaves.
constexpr int kBoardTags[] = {7, 8, 9, 10};
constexpr float kBoardXs[] = {654, 1244, 1200, 1600};
constexpr float kChoiceXs[] = {654, 1244};
// From -180, where the boards and choices wait, up to 180, the height set as a choice's home.
constexpr float kRise = 360;
// For a picture inside the bus, which is itself drawn at 2: 0.425 * 2 = 0.85, the size of a choice
// on the layer.
constexpr float kCellScale = 0.425f;
constexpr float kChoiceScale = 0.85f;

// The rows, from the question that they start at, for the question mark in the fourth, fifth or sixth
// window. X is the answer, Y the other word of the pattern, Z a third one.
struct Patterns {
    // Questions count from 0 here. The entries must stay in rising order, since rowOf keeps the
    // last one that fits.
    int from;
    const char* rows[3];
};
constexpr Patterns kPatterns[] = {
    {0, {"YXY?YX", "XYXY?Y", "YXYXY?"}},
    {4, {"XYY?YY", "YXXY?X", "YXXYX?"}},
    {5, {"XXY?XY", "XXYX?Y", "YYXYY?"}},
    {6, {"XYZ?YZ", "YXZY?Z", "YZXYZ?"}},
};

std::string_view rowOf(int question, int place) {
    // Question 4 ends on the second entry, question 5 on the third, and 6 or any later one on the
    // fourth.
    const Patterns* found = kPatterns;
    for (const Patterns& each : kPatterns)
        if (question >= each.from) found = &each;
    return found->rows[place];
}

// A window of the bus, in the bus's own space.
Vec2 cellPoint(int cell) {
    return {102.0f + 162.0f * float(cell), 275};
}

}  // namespace

bool FindLawLayer::init() {
    PersonalApi::initDesignSize();
    if (!parkGameBaseLayer::init()) return false;
    rng::seedFromClock();
    gate_ = true;

    kFiles.sheet(assets_, kSheet);
    assets_.particles(kRightBurst);
    add(Sprite::fromFile(kFiles.picture(kBackdrop)), {.at = fit(1024, 768), .z = 0, .scale = 2});
    bus_ = add(Sprite::fromFrame(kBuses[0]), {.at = fit(-1024, 850), .z = 1, .tag = kBusTag, .scale = 2});
    for (int board = 0; board < 4; ++board)
        add(Sprite::fromFrame(kBoard), {.at = fit(kBoardXs[board], -180), .z = 2, .tag = kBoardTags[board]});
    addProgressBar({}, isLongGame() ? 8 : 4);

    kFiles.preload(assets_, {kMusic, kClick, kWrong, kBusIn, kBusOut, kPictures, kQuestionMarkClips[0],
                             kQuestionMarkClips[1]});

    playable_ = hasWords(kLeastWords);
    setTouchEnabled(true);
    return true;
}

void FindLawLayer::onEnter() {
    audio::playMusic(kFiles.clip(kMusic), true);
    if (playable_) carIn();
}

void FindLawLayer::carIn() {
    if (question_ == 4) bus_->setFrame(kBuses[1]);
    if (question_ == 8) bus_->setFrame(kBuses[2]);
    bus_->setPosition(fit(-1024, 850));
    kFiles.play(kBusIn);
    bus_->run(sequence(wait(0.2f), eased(ease::out(2), moveTo(1, fit(1024, 850))), wait(0.25f),
                       call([this] { fruitInCarOut(); })));
}

// One question: the pattern fills the windows one by one, and after 3 s the two choices rise.
void FindLawLayer::fruitInCarOut() {
    randCurrentSelectArr();
    questionWords_ = remainingWords();
    // Takes the six words in turn: question 7 asks for word 1.
    answer_ = question_ % 6;
    otherWord_ = thirdWord_ = -1;
    // Drawn again until it differs, for with two equal words the pattern would have no wrong
    // choice.
    do otherWord_ = rng::drawBelow(6);
    while (otherWord_ == answer_);
    // Must agree with the entry of kPatterns that starts at 6, the only one with a Z. Before it
    // thirdWord_ stays -1 and is never used as an index.
    if (question_ >= 6) {
        do thirdWord_ = rng::drawBelow(6);
        while (thirdWord_ == answer_ || thirdWord_ == otherWord_);
    }
    const std::string_view row = rowOf(question_, rng::drawBelow(3));

    for (int cell = 0; cell < 6; ++cell) {
        const char letter = row[cell];
        const bool isQuestionMark = letter == '?';
        // The question mark falls through to answer_, so its state holds the word that belongs
        // there, and release compares the dropped picture with it.
        const int word = letter == 'Y' ? otherWord_ : letter == 'Z' ? thirdWord_ : answer_;
        const Ref<parkMySprite> sprite =
            isQuestionMark ? parkMySprite::createWithSpriteFrameName(kQuestionMark)
                           : parkMySprite::createWithSpriteFrameName(getObjImgBy(questionWords_[word]));
        sprite->state = word;
        bus_->add(sprite,
                  {.at = cellPoint(cell), .tag = isQuestionMark ? kQuestionMarkTag : kNoTag, .scale = 0});
        sequence_.push_back(sprite);
        // The windows start half a second apart, from 0 to 2.5 s. The last is fully shown by 2.85
        // s, just before the choices rise at 3 s.
        sprite->run(sequence(wait(0.5f * float(cell)), call([this, sprite = sprite.get(), isQuestionMark] {
                                 showCell(*sprite, isQuestionMark);
                             })));
    }

    std::array<float, 2> xs{kChoiceXs[0], kChoiceXs[1]};
    // Only the two places are shuffled; the right choice keeps its tag on whichever side it lands.
    PersonalApi::randomlySort(xs);
    const std::pair<int, int> choices[] = {{answer_, kRightChoiceTag}, {otherWord_, kOtherChoiceTag}};
    for (int each = 0; each < 2; ++each) {
        const auto [word, tag] = choices[each];
        const auto sprite = add(parkMySprite::createWithSpriteFrameName(getObjImgBy(questionWords_[word])),
                                {.at = fit(xs[each], -180), .z = 2, .tag = tag, .scale = kChoiceScale});
        // Set while the picture is still below the screen, so one caught in mid-rise still flies
        // to its full height.
        sprite->setOriPosition(fit(xs[each], 180));
        sprite->state = word;
    }
    runAfter(3, [this] { choicesOut(); });
}

void FindLawLayer::showCell(parkMySprite& cell, bool isQuestionMark) {
    if (isQuestionMark) {
        // An even chance: 0 to 9 plays the second clip, 10 to 19 the first.
        kFiles.play(kQuestionMarkClips[rng::drawBelow(20) < 10 ? 1 : 0]);
        // Jumps to four times its final size, then drops into the window.
        cell.run(sequence(scaleTo(0.01f, 2), eased(ease::in(2), scaleTo(0.25f, 0.5f))));
    } else {
        kFiles.play(kPictures);
        cell.run(sequence(scaleTo(0.25f, 0.475f), scaleTo(0.1f, kCellScale)));
    }
}

void FindLawLayer::choicesOut() {
    setTouchEnabled(true);
    const Action rise = eased(ease::out(2), moveBy(0.5f, {0, kRise}));
    for (int tag : {kBoardTags[0], kBoardTags[1], kRightChoiceTag, kOtherChoiceTag})
        if (Node* node = child(tag)) node->run(rise);
}

parkMySprite* FindLawLayer::questionMark() const {
    const auto found = std::ranges::find(sequence_, kQuestionMarkTag, &Node::tag);
    return found == sequence_.end() ? nullptr : found->get();
}

// Before the first question there is nothing to take, and touch is on: every look-up may come up empty.
bool FindLawLayer::onTouchBegan(const Touch& touch) {
    if (!gate_) return false;
    // Reopened by release, except after a right drop, where nextQuestion does it.
    gate_ = false;
    debugLog("({:g},{:g})", touch.position.x, touch.position.y);
    for (int tag : {kRightChoiceTag, kOtherChoiceTag}) {
        parkMySprite* each = choice(tag);
        if (!each || !each->bounds().contains(touch.position)) continue;
        each->setScale(0.95f);
        kFiles.play(kClick);
        dragged_ = each;
    }
    // One that is still rising, or flying home, is the finger's now.
    if (dragged_) dragged_->stopActions();

    // The windows are children of the bus, so their bounds are in its space; the choices hang on
    // the layer and are tested with the touch as it came.
    const Vec2 inBus = bus_->toLocal(touch.position);
    const auto cell = std::ranges::find_if(
        sequence_, [&](const Ref<parkMySprite>& each) { return each->bounds().contains(inBus); });
    // The question mark has no word to say, as its state would give the answer away.
    if (cell != sequence_.end() && (*cell)->tag() != kQuestionMarkTag) {
        pressed_ = *cell;
        pressed_->setScale(0.475f);
        audio::playEffect(clipOf(questionWords_[pressed_->state]));
    }
    return true;
}

void FindLawLayer::onTouchMoved(const Touch& touch) {
    if (dragged_) dragged_->setPosition(touch.position);
}

// Whatever was held is let go at every release.
void FindLawLayer::release(Vec2 /*point*/, bool audible) {
    // Each pointer is emptied as it is read, so nothing stays held whichever way the release ends.
    if (const Ref<parkMySprite> picture = std::exchange(pressed_, nullptr)) picture->setScale(kCellScale);
    const Ref<parkMySprite> held = std::exchange(dragged_, nullptr);
    if (!held) {
        gate_ = true;
        return;
    }
    parkMySprite* mark = questionMark();
    const Vec2 markPoint = mark ? bus_->toWorld(mark->position()) : Vec2{};
    // The picture itself has to cover the question mark's centre; the finger's own place does not
    // count. An inaudible release never counts as a drop, and the zero point used without a mark
    // is not reached.
    if (!audible || !mark || !mark->isVisible() || !held->bounds().contains(markPoint)) {
        flyHome(*held, audible);
        gate_ = true;
    } else if (held->state == mark->state) {
        dropRight(held, *mark, markPoint);
    } else {
        dropWrong(*held, *mark);
    }
}

void FindLawLayer::dropRight(const Ref<parkMySprite>& choice, parkMySprite& mark, Vec2 markPoint) {
    add(Particles::once(kRightBurst), {.at = markPoint, .z = 99});
    // A question with a wrong drop before the right one adds neither progress nor score.
    if (!wrongDrop_) {
        progressPlus();
        scorePlus(1);
    }
    // Off until the next question's choices rise.
    setTouchEnabled(false);
    // Into the window, looking the same size as in the hand.
    bus_->add(choice, {.at = mark.position(), .scale = choice->scale() / bus_->scale()});
    // Among the window pictures, so that clearnCar takes it away with them.
    sequence_.push_back(choice);
    mark.setVisible(false);
    showWord(questionWords_[choice->state], fit(1024, 555), 1, true);
    wrongDrop_ = false;
    choice->run(sequence(scaleTo(0.1f, kCellScale), wait(1.25f), call([this] {
                             // question_ counts from 0, so the last one is questionCount() - 1.
                             question_ >= questionCount() - 1 ? carOutWhenGameEnded() : nextQuestion();
                         })));
}

void FindLawLayer::dropWrong(parkMySprite& choice, parkMySprite& mark) {
    wrongDrop_ = true;
    kFiles.play(kWrong);
    const Action shake =
        sequence(rotateBy(0.08f, -30), rotateBy(0.08f, 30), rotateBy(0.08f, 30), rotateBy(0.08f, -30));
    mark.run(repeat(2, shake));
    flyHome(choice, true);
    // Open while the picture is still flying: onTouchBegan can catch it on the way, having stopped
    // its actions.
    gate_ = true;
}

void FindLawLayer::flyHome(parkMySprite& choice, bool audible) {
    const Vec2 home = choice.oriPosition();
    // The time follows the distance, at 2500 points a second: 1250 points take 0.5 s. The scale
    // comes last and undoes the 0.95 of the pick-up.
    choice.run(sequence(moveTo(distance(choice.position(), home) / 2500, home), call([audible] {
                            if (audible) kFiles.play(kClick);
                        }),
                        scaleTo(0, kChoiceScale)));
}

void FindLawLayer::nextQuestion() {
    clearnCar();
    ++question_;
    const Action down = moveBy(0.25f, {0, -kRise});
    for (int tag : {kRightChoiceTag, kOtherChoiceTag})
        if (Node* left = child(tag)) left->run(sequence(down, removeSelf()));
    for (int tag : {kBoardTags[0], kBoardTags[1]})
        if (Node* board = child(tag)) board->run(down);
    // Longer than the 0.25 s descent, so the old choices are gone before new ones are added under
    // the same tags. The boards stay on the layer and rise again with the next choices.
    runAfter(0.35f, [this] { fruitInCarOut(); });
    gate_ = true;
}

void FindLawLayer::clearnCar() {
    // sequence_ is emptied first, so neither a touch nor questionMark can find a picture that is
    // being removed.
    for (const Ref<parkMySprite>& each : std::exchange(sequence_, {})) myRemove(*each);
}

void FindLawLayer::carOutWhenGameEnded() {
    kFiles.play(kBusOut);
    // gameEnded waits until the bus has left on the right.
    bus_->run(sequence(eased(ease::in(2), moveTo(1, fit(3172, 850))), call([this] { gameEnded(); })));
    const Action down = moveBy(0.25f, {0, -kRise * windowSize().width / 2048});
    for (int tag :
         {kBoardTags[0], kBoardTags[1], kBoardTags[2], kBoardTags[3], kRightChoiceTag, kOtherChoiceTag})
        if (Node* node = child(tag)) node->run(down);
}

}  // namespace game
