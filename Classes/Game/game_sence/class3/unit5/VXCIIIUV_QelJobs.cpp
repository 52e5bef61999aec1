/*
 * Plays nine picture sums in three levels of three. A turn runs from startGame through askQuestion
 * and giveChioces to a drag that ends in drop, then finish and afterRight, which steps index_ on
 * before startGame is called again. Timed action sequences pace the turn, and touch is switched
 * off while a dropped picture travels. Choices carry a number built from their traits as their
 * tag, and drop compares it with the number worked out from the current question. Whatever must
 * vanish at the end of a turn is gathered in questionPictures_ or choices_.
 */
#include "Game/game_sence/class3/unit5/VXCIIIUV_QelJobs.h"

#include "Game/game_sence/class3/unit5/QelJobsFiles.h"

namespace game {

using namespace qelJobs;

namespace {

// These stay below the tags of the choices, the smallest of which is personTag(0, 0) = 1100, so a
// mark or a fixed picture is never taken for an answer.
constexpr int kMarkTag = 1;
constexpr int kPictureTag = 3;
constexpr int kSentenceTag = 10101010;
constexpr int kWordTag = 10101011;
const std::string kHandTimer = "addHand";

// Grows and settles.
Action pulse() {
    return sequence(scaleTo(0.2f, 1.1f), scaleTo(0.1f, 0.9f), scaleTo(0.1f, 1.1f), scaleTo(0.05f, 0.9f),
                    scaleTo(0.05f, 1));
}
Action cheer() {
    return sequence(scaleTo(0.1f, 1.3f), scaleTo(0.1f, 1.2f), scaleTo(0.1f, 1.3f), wait(1),
                    scaleTo(0.1f, 0.9f), scaleTo(0.1f, 1.1f), scaleTo(0.1f, 1));
}
Action playSoundTuPian() {
    return kFiles.playing(kPicture);
}
Action playSoundWenHao() {
    return kFiles.playing(kQuestion);
}

// Draws slots 0..count-1 until all differ, as many times as it takes.
std::vector<int> distinctSlots(int count) {
    std::vector<int> slots(count);
    // The set drops duplicates, so a smaller set means a slot came up twice. For three slots {2,
    // 0, 2} is drawn again, while {2, 0, 1} is kept and puts the first choice at the third point.
    do {
        for (int& slot : slots) slot = rng::draw() % count;
    } while (std::set<int>(slots.begin(), slots.end()).size() < slots.size());
    return slots;
}

}  // namespace

bool VXCIIIUV_QelJobs::init() {
    PersonalApi::resetDesignSize();
    if (!TempGameBaseLayer::init()) return false;
    for (const char* sheet : kSheets) kFiles.sheet(assets_, sheet);
    kFiles.readAhead(assets_, {kSentenceBoard});
    assets_.sheet(kPublicSheet);
    audio::playMusic(kFiles.clip(kMusic), true);
    const float W = width(), H = height();
    add(Sprite::fromFrame(kBackdrop), {.at = {W / 2, H / 2}, .z = 0, .scale = 2});
    addTivokLogo(*this, 6, 0, true);
    hand_ = add(Sprite::fromFile(kHand), {.z = 200, .hidden = true});
    const auto mascot = add(Sprite::fromFrame(kMascot), {.scale = 0.8f});
    mascot->setPosition({W / 2, -mascot->height() / 2});
    add(Sprite::fromFrame(kPlus), {.at = at(1.0f / 3, 0.6f)});
    add(Sprite::fromFrame(kEquals), {.at = at(2.0f / 3, 0.6f)});
    const auto grey = Sprite::fromFrame(kSpeaker);
    grey->setTint({166, 166, 166});
    add(Menu::of(make<MenuItem>(Sprite::fromFrame(kSpeaker), grey, [this] { playSentence(); })),
        {.at = at(0.28f, 0.93f)});
    left_ = add(Sprite::fromFile(kFiles.picture(kSummandFrame)), {.at = at(0.15f, 0.6f)});
    middle_ = add(Sprite::fromFile(kFiles.picture(kSummandFrame)), {.at = at(0.5f, 0.6f)});
    right_ = add(Sprite::fromFile(kFiles.picture(kWorkerFrame)), {.at = at(0.85f, 0.6f)});
    // The questions must be drawn before startGame, because askQuestion builds picture names from
    // them and the default -1 values name no picture.
    run(sequence(call([this] { randomQuestion(); }), wait(2), call([this] { startGame(); }),
                 call([this] { openTouch(); })));
    return true;
}

void VXCIIIUV_QelJobs::onExit() {
    audio::stopAllEffects();
    audio::stopMusic();
}

void VXCIIIUV_QelJobs::randomQuestion() {
    rng::seedFromClock();
    // held grows only when a new question is stored, so a duplicate costs another draw. There are
    // 2 * 2 * 6 = 24 combinations for nine places, so the loop can always find one that is new.
    for (int held = 0; held < 9;) {
        Question drawn;
        drawn.sex = rng::draw() % 2;
        drawn.variant = rng::draw() % 2;
        drawn.job = rng::draw() % 6;
        if (std::find(questions_.begin(), questions_.begin() + held, drawn) != questions_.begin() + held)
            continue;
        questions_[held] = drawn;
        debugLog("the question array---inAr_Question[{}][0/1/2]:{},{},{}", held, drawn.sex, drawn.variant,
                 drawn.job);
        ++held;
    }
}

void VXCIIIUV_QelJobs::startGame() {
    if (index_ >= 9) return gameOver();
    // Integer division gives three sums to a level: index_ 0 to 2 is level 0, 3 to 5 is level 1,
    // and 6 to 8 is level 2.
    level_ = index_ / 3;
    placed_ = 0;
    if (level_ > 0) {
        askQuestion();
        return openTouch();
    }
    // Until the child has touched the screen the teaching hand is due. It waits 4.5 seconds
    // because the choices it points at come after the waits of 1 and 2 seconds in askQuestion.
    if (touched_)
        run(sequence(call([this] { askQuestion(); }), wait(1), call([this] { openTouch(); })));
    else
        run(sequence(call([this] { askQuestion(); }), wait(4.5f), call([this] { addHand(); }), wait(3),
                     call([this] { openTouch(); })));
}

// ---- A question ----

Ref<Sprite> VXCIIIUV_QelJobs::addQuestionMark(const Sprite& frame) {
    // The mark starts hidden and is revealed by the show step of the asking sequence. Its z of 5
    // puts it over the sum's pictures at 4, and its tag lets ScaleTo0_0 pass it by.
    const auto mark = add(Sprite::fromFrame(kQuestionMark),
                          {.at = frame.position(), .z = 5, .tag = kMarkTag, .hidden = true});
    questionPictures_.push_back(mark);
    return mark;
}

void VXCIIIUV_QelJobs::askQuestion() {
    const Question& q = question();
    const auto picture = [&](const std::string& frame, const Sprite& place) {
        const auto sprite =
            add(Sprite::fromFrame(frame), {.at = place.position(), .z = 4, .tag = kPictureTag});
        questionPictures_.push_back(sprite);
        return sprite;
    };
    const auto person = picture(personFrame(q.sex, q.variant), *left_);
    const auto item = picture(thingFrame(q.job), *middle_);
    const auto worker = picture(workerFrame(q.sex, q.variant, q.job), *right_);
    // Builds the timeline of a question mark: one second, perhaps the sentence, two more seconds,
    // the mark itself, and perhaps the choices. With two marks on screen just one may carry the
    // sentence and the choices, or both would be added twice.
    const auto asking = [this](bool sentence, bool choices) {
        std::vector<Action> steps{wait(1)};
        if (sentence) steps.push_back(call([this] { addSentence(); }));
        steps.push_back(wait(2));
        steps.push_back(show());
        steps.push_back(spawn(playSoundWenHao(), pulse()));
        if (choices) steps.push_back(call([this] { giveChioces(); }));
        return sequence(std::move(steps));
    };
    const auto shown = spawn(playSoundTuPian(), pulse());
    // The marks of the last sum have left the scene by now, so the old references are dropped. A
    // level with one mark leaves the other null.
    leftMark_ = rightMark_ = nullptr;
    if (level_ == 0) {
        person->setVisible(false);
        leftMark_ = addQuestionMark(*left_);
        item->run(shown);
        worker->run(shown);
        leftMark_->run(asking(true, true));
    } else if (level_ == 1) {
        worker->setVisible(false);
        rightMark_ = addQuestionMark(*right_);
        person->run(shown);
        item->run(shown);
        rightMark_->run(asking(true, true));
    } else {
        // Both ends are hidden and the thing alone is given. The two marks run on the same timing,
        // and the right one brings the sentence and the choices.
        person->setVisible(false);
        worker->setVisible(false);
        leftMark_ = addQuestionMark(*left_);
        leftMark_->run(asking(false, false));
        rightMark_ = addQuestionMark(*right_);
        item->run(shown);
        rightMark_->run(asking(true, true));
    }
}

void VXCIIIUV_QelJobs::addSentence() {
    // Set while the board is up, so that the speaker button cannot stack a second board and clip
    // on the first. The last step of the board's sequence clears it.
    sentenceShowing_ = true;
    const Question& q = question();
    const auto board = add(Sprite::fromFile(kFiles.picture(kSentenceBoard)),
                           {.at = at(0.6f, 0.94f), .z = 300, .tag = kSentenceTag, .opacity = 0});
    // The board fades as a whole: its opacity starts at 0 and has to reach the sentence picture
    // inside it, which is given no fade of its own.
    board->setCascadesOpacity(true);
    board->add(Sprite::fromFrame(sentenceFrame(q.sex, q.job)), {.at = board->middle()});
    board->run(sequence(show(), fadeIn(0.3f), wait(1), fadeOut(0.3f), call([this](Node& node) {
                            node.removeFromParent();
                            sentenceShowing_ = false;
                        })));
    kFiles.play(sentenceClip(q.sex, kJobs[q.job].name));
}

// The limit on index_ also protects question(). afterRight has already raised index_ to 9 during
// the last second before the game ends, and questions_ has no entry there.
void VXCIIIUV_QelJobs::playSentence() {
    // After the ninth sum there is nothing to say.
    if (sentenceShowing_ || index_ >= 9) return;
    addSentence();
}

void VXCIIIUV_QelJobs::addChoice(const std::string& frame, int tag, Vec2 point) {
    // The choice starts at scale 0 so that pulse makes it spring up from nothing. The tag is what
    // drop later judges, not the picture.
    const auto choice = add(Sprite::fromFrame(frame), {.at = point, .z = 50, .tag = tag, .scale = 0});
    choice->run(pulse());
    choices_.push_back(choice);
}

void VXCIIIUV_QelJobs::giveChioces() {
    rng::seedFromClock();
    if (level_ == 0) return offerPeople();
    if (level_ == 1) return offerWorkers();
    offerBoth();
}

// The person of the sum and one who differs in sex and variant.
void VXCIIIUV_QelJobs::offerPeople() {
    const Question& q = question();
    const auto draw2 = [] { return rng::draw() % 2; };
    int s = 0, v = 0;
    // Sex and variant are each 0 or 1, so just one pair passes. For a sum with sex 0 and variant 1
    // it is sex 1 and variant 0, giving the tags 1200 and 2100.
    do {
        s = draw2();
        v = draw2();
    } while (s == q.sex || v == q.variant);
    const auto slots = distinctSlots(2);
    const Vec2 points[] = {at(1.0f / 3, 0.12f), at(2.0f / 3, 0.12f)};
    addChoice(personFrame(q.sex, q.variant), personTag(q.sex, q.variant), points[slots[0]]);
    addChoice(personFrame(s, v), personTag(s, v), points[slots[1]]);
}

// The worker of the sum and two others, each unlike it and unlike each other.
void VXCIIIUV_QelJobs::offerWorkers() {
    const Question& q = question();
    Question a, b;
    const auto drawAgain = [](Question& drawn) {
        drawn.sex = rng::draw() % 2;
        drawn.variant = rng::draw() % 2;
        drawn.job = rng::draw() % 6;
    };
    // A draw passes when at least two of its three traits differ from the sum. For sex 0, variant
    // 0, job 2, the draw (0, 1, 2) is refused since only the variant differs, and (1, 0, 3) is
    // kept with sex and job changed.
    do drawAgain(a);
    while ((a.sex == q.sex || (a.variant == q.variant && a.job == q.job)) &&
           (a.variant == q.variant || a.job == q.job));
    // The second worker must also differ from the sum in at least two traits, and from the first
    // worker in at least one. It may be close to the first: with a sum of (0, 0, 0) and a first
    // worker of (1, 1, 1), the draw (1, 1, 2) passes.
    do drawAgain(b);
    while ((b.sex == q.sex || ((b.variant == q.variant || (b.sex == a.sex && b.variant == a.variant)) &&
                               (b.job == q.job || (b.sex == a.sex && b.job == a.job)))) &&
           (b.variant == q.variant || b.job == q.job || (b.variant == a.variant && b.job == a.job)));
    const auto slots = distinctSlots(3);
    const Vec2 points[] = {at(0.25f, 0.12f), at(0.5f, 0.12f), at(0.75f, 0.12f)};
    // The right worker is handled first, but the shuffled slots decide where it stands, so its
    // place in the row gives nothing away.
    int i = 0;
    for (const Question* each :
         std::array{&q, static_cast<const Question*>(&a), static_cast<const Question*>(&b)})
        addChoice(workerFrame(each->sex, each->variant, each->job),
                  workerTag(each->sex, each->variant, each->job), points[slots[i++]]);
}

// The person and the worker of the sum, and of one that differs in everything.
void VXCIIIUV_QelJobs::offerBoth() {
    const Question& q = question();
    Question w;
    // Five of the 24 draws pass, as sex and variant have one other value each and the job has
    // five. No picture of the wrong pair can then share a tag with the right pair.
    do {
        w.sex = rng::draw() % 2;
        w.variant = rng::draw() % 2;
        w.job = rng::draw() % 6;
    } while (w.sex == q.sex || w.variant == q.variant || w.job == q.job);
    const auto slots = distinctSlots(4);
    const Vec2 points[] = {at(0.2f, 0.12f), at(0.4f, 0.12f), at(0.6f, 0.12f), at(0.8f, 0.12f)};
    addChoice(personFrame(q.sex, q.variant), personTag(q.sex, q.variant), points[slots[0]]);
    addChoice(personFrame(w.sex, w.variant), personTag(w.sex, w.variant), points[slots[1]]);
    addChoice(workerFrame(q.sex, q.variant, q.job), workerTag(q.sex, q.variant, q.job), points[slots[2]]);
    addChoice(workerFrame(w.sex, w.variant, w.job), workerTag(w.sex, w.variant, w.job), points[slots[3]]);
}

// ---- The teaching hand ----

void VXCIIIUV_QelJobs::addHand() {
    if (touched_) return;
    // The answer is a person because the hand is started from level 0 alone, where the left frame
    // is the empty one. With no such choice on screen yet, nothing is shown and no timer is set.
    const int answer = personTag(question().sex, question().variant);
    const auto found =
        std::ranges::find_if(choices_, [&](const auto& choice) { return choice->tag() == answer; });
    if (found == choices_.end()) return;
    hand_->stopActions();
    hand_->setPosition((*found)->position());
    hand_->run(sequence(show(), fadeIn(0.3f), fadeOut(0.3f), fadeIn(0.3f), fadeOut(0.3f), fadeIn(0.3f),
                        moveTo(1, left_->position()), wait(1), hide()));
    // The show takes 1.5 seconds of fades, 1 of moving and 1 of waiting, 3.5 in all, so it is over
    // before the next one is due at 5.
    startTimer(kHandTimer, 5, [this] { addHand(); });
}

// ---- Touch ----

bool VXCIIIUV_QelJobs::onTouchBegan(const Touch& touch) {
    hand_->stopActions();
    hand_->setVisible(false);
    // A touch anywhere counts, even one that misses the choices. The flag is never cleared, so the
    // hand does not come back in later sums.
    touched_ = true;
    stopTimer(kHandTimer);
    for (const auto& choice : choices_) {
        if (!choice->bounds().contains(touch.position)) continue;
        kFiles.play(kPicture);
        dragged_ = choice;
        // sendBack needs this place to return the picture, so it is taken before the drag moves
        // it.
        startPoint_ = choice->position();
        // Lifts the picture over the other choices at 50, while the hand at 200 and the boards at
        // 300 stay above it.
        choice->setZ(100);
        return true;
    }
    return false;
}

void VXCIIIUV_QelJobs::onTouchMoved(const Touch& touch) {
    if (dragged_) dragged_->setPosition(touch.position);
}

void VXCIIIUV_QelJobs::sendBack(bool wrong) {
    if (wrong) kFiles.play(kWrong);
    // Touch stays closed for the 0.2 seconds of the flight. A picture caught on its way would have
    // a point in mid-air stored as its startPoint_.
    closeTouch();
    const Ref<Sprite> choice = std::exchange(dragged_, nullptr);
    choice->run(sequence(eased(ease::backOut, moveTo(0.2f, startPoint_)), call([this] { openTouch(); })));
}

void VXCIIIUV_QelJobs::drop(std::optional<Vec2> point) {
    if (!dragged_) return;
    // A cancelled touch has no point. Like a drop outside the wanted frame, it goes back without
    // the wrong sound, which is kept for a wrong picture in a right place.
    if (!point) return sendBack(false);
    const Question& q = question();
    const bool onLeft = left_->bounds().contains(*point), onRight = right_->bounds().contains(*point);
    const int tag = dragged_->tag();
    if (level_ == 0 || level_ == 1) {
        Sprite& frame = level_ == 0 ? *left_ : *right_;
        if (!(level_ == 0 ? onLeft : onRight)) return sendBack(false);
        if (tag != (level_ == 0 ? personTag(q.sex, q.variant) : workerTag(q.sex, q.variant, q.job)))
            return sendBack(true);
        debugLog("right");
        kFiles.play(kRight);
        if (level_ == 0) {
            dragged_->run(eased(ease::backOut, moveTo(0.1f, frame.position())));
            leftMark_->setVisible(false);
        } else {
            dragged_->run(sequence(moveTo(0.1f, frame.position()), wait(0.4f), cheer()));
            rightMark_->setVisible(false);
        }
        return finish(false);
    }
    if (!onLeft && !onRight) return sendBack(false);
    // Each frame accepts its own kind. For sex 0, variant 1, job 3, the left frame wants 1200 and
    // the right frame 1200 + 40 = 1240, so the right person dropped on the right frame is still
    // wrong.
    const bool right =
        onLeft ? tag == personTag(q.sex, q.variant) : tag == workerTag(q.sex, q.variant, q.job);
    if (!right) return sendBack(true);
    debugLog(fmt::runtime(onLeft ? "right_Level2_{}" : "right_Level2_2_{}"), tag);
    kFiles.play(kRight);
    placeRight(onLeft ? *left_ : *right_, onLeft ? leftMark_.get() : rightMark_.get());
}

void VXCIIIUV_QelJobs::placeRight(Sprite& frame, Sprite* mark) {
    dragged_->run(eased(ease::backOut, moveTo(0.1f, frame.position())));
    // Out of choices_ the picture can no longer be picked up, so neither right picture can be
    // placed twice and placed_ reaches 2 only when both frames are filled.
    std::erase(choices_, dragged_);
    if (mark) mark->setVisible(false);
    if (++placed_ < 2) {
        // Handing the picture to questionPictures_ lets it shrink and leave with the rest of the
        // sum. Clearing dragged_ at the same time frees it for the second drag.
        questionPictures_.push_back(std::exchange(dragged_, nullptr));
        closeTouch();
        runAfter(0.2f, [this] { openTouch(); });
        return;
    }
    finish(true);
}

void VXCIIIUV_QelJobs::finish(bool twoPlaced) {
    closeTouch();
    // The picture moves to the list of the sum first, so that the loop over choices_ below shrinks
    // just the ones not used. After placeRight it has already left choices_, and erasing it again
    // does nothing.
    if (dragged_) {
        std::erase(choices_, dragged_);
        questionPictures_.push_back(dragged_);
    }
    if (twoPlaced) {
        // The two answers can be placed in either order, so the worker is looked up by tag and
        // cheers even when it was dropped first.
        const int worker = workerTag(question().sex, question().variant, question().job);
        for (const auto& picture : questionPictures_)
            if (picture->tag() == worker) picture->run(sequence(wait(0.5f), cheer()));
    }
    for (const auto& choice : choices_) choice->run(eased(ease::bounceInOut, scaleTo(0.5f, 0)));
    right_->run(sequence(wait(0.5f), spawn(call([this] { addWord(); }), cheer())));
    // The word's board takes 0.5 + 1.6 = 2.1 seconds, which fits in the shorter wait of 3. The 0.5
    // after ScaleTo0_0 matches its shrinking, so the pictures are gone from view before afterRight
    // removes them.
    run(sequence(wait(level_ == 2 ? 5.0f : 3.0f), call([this] { ScaleTo0_0(); }), wait(0.5f),
                 call([this] { afterRight(); }), wait(1), call([this] { startGame(); })));
}

void VXCIIIUV_QelJobs::addWord() {
    const Job& job = kJobs[question().job];
    const auto board = add(Sprite::fromFrame(kWordBoard), {.z = 300, .tag = kWordTag, .opacity = 0});
    board->setPosition({right_->x(), right_->y() - 2 * board->height()});
    board->setCascadesOpacity(true);
    board->add(Sprite::fromFrame(job.wordFrame), {.at = board->middle()});
    board->run(sequence(show(), fadeIn(0.3f), wait(1), fadeOut(0.3f), removeSelf()));
    kUnitWords.play(wordClip(job.name));
}

void VXCIIIUV_QelJobs::ScaleTo0_0() {
    // The marks are skipped because they are already hidden: finish is reached only once each
    // marked frame has its picture.
    for (const auto& picture : questionPictures_)
        if (picture->tag() != kMarkTag) picture->run(scaleTo(0.5f, 0));
}

void VXCIIIUV_QelJobs::afterRight() {
    for (const auto& picture : questionPictures_) picture->removeFromParent();
    for (const auto& choice : choices_) choice->removeFromParent();
    questionPictures_.clear();
    choices_.clear();
    dragged_ = nullptr;
    // This turns question() to the next sum, so it must come after addWord and the check in
    // finish, which still read the solved one. After the ninth sum it makes 9, and startGame then
    // ends the game.
    ++index_;
}

}  // namespace game
