/*
 * Runs the ten questions as a chain of timed action sequences. startGame plays the voices, has
 * askQuestion lay out the pictures, and opens touch as its last step; onTouchBegan then compares a
 * desk's tag with the current question. A wrong desk closes touch for a second, while the right
 * one starts the sequence in right, which ends in afterRight and so in the next startGame or the
 * end of the game. index_ and questions_ decide what is asked, and the desks' tags, number plus
 * 1000, link pictures to answers. Voices do not hold a sequence up, so its waits set the pace.
 */
#include "Game/game_sence/class4/unit4/VXCIVUIV_QelPlayground.h"

#include "Game/game_sence/class4/unit4/PlaygroundFiles.h"

namespace game {

using namespace qelPlayground;

namespace {

constexpr int kQuestionBubbles[] = {1001000, 1001001};
constexpr int kAnswerBubbles[] = {2002000, 2002001};
constexpr int kWordTag = 3003003;

// Three different desks, drawn again and again until they differ.
std::array<int, 3> permutation() {
    std::array<int, 3> drawn{};
    // Of the 27 possible triples only 6 pass, so several rounds are normal.
    do {
        for (int& desk : drawn) desk = rng::draw() % 3;
    } while (drawn[0] == drawn[1] || drawn[0] == drawn[2] || drawn[1] == drawn[2]);
    return drawn;
}

Action frames(const std::string& format, std::vector<int> numbers, float delay) {
    return animate(framesNumbered(format, numbers), delay);
}

}  // namespace

// ---- The characters behind the desks ----

std::string VXCIVUIV_QelPlaygroundRole::frame(std::string_view kind, int number) const {
    // For letter 'A', kind "hit_" and number 1 this gives h41_monsterA_hit_0001.png; an empty kind
    // gives the resting frame.
    return roleFrame(letter_, kind, number);
}

bool VXCIVUIV_QelPlaygroundRole::init() {
    setFrame(frame("", 1));
    return true;
}

void VXCIVUIV_QelPlaygroundRole::idle() {
    stopActions();
    setFrame(frame("", 1));
    // raised_ records that hitten lifted the character, so it is lowered exactly once, and idle
    // does nothing to the height of one that was not lifted.
    if (std::exchange(raised_, false)) setY(y() - height());
    // The effect is held by the desk only, and may have gone: forget it either way.
    if (hitEffect_) std::exchange(hitEffect_, nullptr)->removeFromParent();
}

void VXCIVUIV_QelPlaygroundRole::happy() {
    // Stopping the actions also cancels an idle still pending from hitten; the idle at the end of
    // this sequence then does the lowering and clears the flash.
    stopActions();
    run(sequence(animate(framesNumbered(roleFrames(letter_, "happy_"), 1, 5), 0.5f), wait(1),
                 call([this] { idle(); })));
}

void VXCIVUIV_QelPlaygroundRole::hitten() {
    stopActions();
    // A second hit before idle has run must not lift the character again, or idle would bring it
    // down by only one height.
    if (!raised_) setY(y() + height());
    raised_ = true;
    setFrame(frame("hit_", 1));
    if (hitEffect_) hitEffect_->removeFromParent();
    // The flash is a child of the desk, beside the character and not inside it, so it has to be
    // removed separately.
    hitEffect_ = parent()->add(Sprite::fromFrame(kHitFlash),
                               {.at = {x(), height()}, .z = -1, .scale = 0.7f, .anchor = {0.5f, 0}});
    hitEffect_->run(animate(framesNumbered(kHitFlashFrames, 1, 6), 0.1f));
    run(sequence(wait(0.2f), wait(0.5f), call([this] { idle(); })));
}

// ---- The game ----

bool VXCIVUIV_QelPlayground::init() {
    if (!TempGameBaseLayer::init()) return false;
    audio::playMusic(kFiles.clip(kMusic), true);
    canPlay_.fill(true);
    questions_.fill(-1);
    for (const char* sheet : kSheets) kFiles.sheet(assets_, sheet);
    // The order of these calls matters: characters are attached to the desks, keepLampsInSight
    // measures the bulbs, the mascot and the girl, and startGame reads the questions that
    // randomQuestion draws.
    addBackdrop();
    addDesks();
    addRoles();
    addSpeakers();
    keepLampsInSight();
    randomQuestion();
    startGame();
    return true;
}

void VXCIVUIV_QelPlayground::addBackdrop() {
    const float W = width(), H = height();
    add(Sprite::fromFrame(backdropFrame(0)), {.at = {0.5f * W, 0.5f * H}, .z = 0, .scale = 2});
    lamps_ = add(Sprite::fromFrame(backdropFrame(1)), {.at = {0.52f * W, 0.65f * H}, .z = 1, .scale = 2});
    const float w1 = lamps_->width(), h1 = lamps_->height();
    add(Sprite::fromFrame(backdropFrame(2)),
        {.at = {0.5f * W - 0.35f * w1, 0.5f * H + 150}, .z = 0, .scale = 2});
    add(Sprite::fromFile(kFiles.picture(kBackdropFront)),
        {.at = {0.5f * W + 1.7f * w1, 0.5f * H - 200}, .z = 0});
    addTivokLogo(*this, 7, 2, true);
    for (int i = 0; i < 10; ++i) {
        // Bulbs 0 to 4 climb the left side and 5 to 9 the right, at 0.1, 0.3, 0.5, 0.7 and 0.9 of
        // the board's height. Bulb 7, for example, sits at 0.5 on the right. As children of the
        // board they shrink with it in keepLampsInSight.
        const float f = 0.1f + 0.2f * float(i % 5);
        const auto bulb = lamps_->add(
            Sprite::fromFrame(bulbFrame(0)),
            {.at = {i < 5 ? 0.07f * w1 : 0.87f * w1, f * h1}, .anchor = {i < 5 ? 1.0f : 0.0f, 0.5f}});
        bulb->setFlippedX(i < 5);
        bulbs_.push_back(bulb);
    }
}

// On a window too narrow for the board of lamps at twice its size, such as a 4:3 one, the board is drawn
// smaller, so that its lamps stand clear of the lion and the girl at the window's sides.
void VXCIVUIV_QelPlayground::keepLampsInSight() {
    // left starts at the board's full width and right at 0, so the bulbs set both ends.
    float left = lamps_->width(), right = 0;
    for (const auto& bulb : bulbs_) {
        left = std::min(left, bulb->bounds().x);
        right = std::max(right, bulb->bounds().right());
    }
    const float middle = lamps_->x(), half = lamps_->width() / 2;
    // Free room divided by the reach of the bulbs at scale 1 is the largest scale that fits. With
    // 330 of room and a reach of 220 the board may be 1.5 times its size. The sides are worked out
    // apart because the board stands at 0.52 of the width, and the reach is kept at 1 or more so
    // that the division holds.
    const float roomLeft = (middle - mascot_->bounds().right()) / std::max(1.0f, half - left);
    const float roomRight = (girl_->bounds().x - middle) / std::max(1.0f, right - half);
    // The present scale is among the candidates, so the board is never enlarged.
    lamps_->setScale(std::min({lamps_->scale(), roomLeft, roomRight}));
}

void VXCIVUIV_QelPlayground::addDesks() {
    for (int i = 0; i < 3; ++i) {
        const auto desk = add(Sprite::fromFrame(deskFrame(i)), {.z = 1000, .scale = 2});
        desk->setPosition({(0.2f + 0.3f * float(i)) * width(), desk->height() - 100});
        desks_.push_back(desk);
    }
}

void VXCIVUIV_QelPlayground::addSpeakers() {
    const float W = width(), H = height();
    mascot_ = add(Sprite::fromFrame(kMascot), {.at = {0, 0.65f * H}, .z = 2, .anchor = {0, 0.5f}});
    mascot_->setFlippedX(true);
    girl_ = add(Sprite::fromFrame(kGirl), {.at = {W, 0.65f * H}, .z = 2, .anchor = {1, 0.5f}});
    girl_->setFlippedX(true);
    // One pair of bubbles for she (0) and one for he (1), made once, hidden, and found again by
    // tag for each question.
    for (int gender = 0; gender < 2; ++gender) {
        const auto asking =
            add(Sprite::fromFrame(kAskingFrames[gender]),
                {.z = 100, .tag = kQuestionBubbles[gender], .anchor = {1, 0.5f}, .hidden = true});
        // Lets the fades in showBubble reach the bubble's back as well, which is a child.
        asking->setCascadesOpacity(true);
        // Tag 1 marks the back, which showBubble looks up to measure the whole bubble.
        asking->add(Sprite::fromFile(kAskingBubble), {.at = asking->middle(), .z = -1, .tag = 1});
        const auto answering =
            add(Sprite::fromFrame(sentenceFrame(0)),
                {.z = 100, .tag = kAnswerBubbles[gender], .anchor = {0, 0.5f}, .hidden = true});
        answering->setCascadesOpacity(true);
        answering->add(
            Sprite::fromFile(kAnsweringBubble),
            {.at = {0.5f * answering->width() - 120, 0.5f * answering->height()}, .z = -1, .tag = 1});
    }
    word_ = add(Sprite::fromFrame(wordFrame("boxing")), {.z = 10000, .tag = kWordTag, .hidden = true});
    word_->setCascadesOpacity(true);
    board_ = word_->add(Sprite::fromFrame(kWordBoard), {.at = word_->middle(), .z = -1});
}

void VXCIVUIV_QelPlayground::addRoles() {
    rng::seedFromClock();
    roleDesks_ = permutation();
    for (int i = 0; i < 3; ++i) {
        // roleDesks_[i] is the desk of character i. With {2, 0, 1}, 'C' stands behind desk 2, 'B'
        // behind desk 0 and 'A' behind desk 1; onTouchBegan searches the array the other way
        // round.
        Sprite& desk = *desks_[roleDesks_[i]];
        roles_.push_back(desk.add(
            make<VXCIVUIV_QelPlaygroundRole>("CBA"[i]),
            {.at = {0.5f * desk.width(), 1.25f * desk.height()}, .z = -1, .tag = 1, .scale = 0.65f}));
    }
}

void VXCIVUIV_QelPlayground::randomQuestion() {
    rng::seedFromClock();
    for (int taken = 0; taken < 10;) {
        // Ten different numbers out of 0 to 10, so one of the eleven questions is left out of each
        // game. Only the part already filled is searched, and a repeat is simply drawn again.
        const int drawn = rng::draw() % 11;
        if (std::find(questions_.begin(), questions_.begin() + taken, drawn) != questions_.begin() + taken)
            continue;
        questions_[taken++] = drawn;
        debugLog("the question array:{}", drawn);
    }
}

// ---- The voices ----

Action VXCIVUIV_QelPlayground::voice(Voice guard, std::function<std::string()> clip, float guardSeconds,
                                     std::function<void()> along) {
    return call([this, guard, clip, guardSeconds, along] {
        // along runs before the guard is tested, so a bubble still appears when its clip is held
        // back. The clip's name is asked for only at playing time, which lets it depend on a fresh
        // draw or on the question then current.
        if (along) along();
        if (!canPlay_[int(guard)]) return;
        canPlay_[int(guard)] = false;
        kFiles.play(clip());
        runAfter(guardSeconds, [this, guard] { canPlay_[int(guard)] = true; });
    });
}

Action VXCIVUIV_QelPlayground::girlSpeak() {
    return call([this] {
        girl_->stopActions();
        // The count is only an upper limit: two frames of 0.2 seconds, 100 times, last 40 seconds,
        // and girlIdle is expected to stop them earlier.
        girl_->run(repeat(100, frames(kGirlFrames, {3, 7}, 0.2f)));
    });
}
Action VXCIVUIV_QelPlayground::tivokSpeak() {
    return call([this] {
        mascot_->stopActions();
        mascot_->run(repeat(10, frames(kMascotFrames, {2, 3}, 0.2f)));
    });
}
Action VXCIVUIV_QelPlayground::girlIdle() {
    return call([this] {
        girl_->stopActions();
        girl_->setFrame(kGirlIdle);
    });
}
Action VXCIVUIV_QelPlayground::tivokIdle() {
    return call([this] {
        mascot_->stopActions();
        mascot_->setFrame(kMascotIdle);
    });
}

// Beside its speaker, or, on a window too narrow for it to stand beside the picture (a 4:3 tablet), just
// above the picture.
void VXCIVUIV_QelPlayground::showBubble(Node& bubble, Vec2 at, const Node& picture) {
    bubble.stopActions();
    bubble.setPosition(at);
    // Measured after the bubble has been placed, and joined with its back, since the back may
    // reach beyond the sentence.
    Rect box = bubble.worldBounds();
    if (const Node* back = bubble.child(1)) {
        const Rect behind = back->worldBounds();
        const float left = std::min(box.x, behind.x), bottom = std::min(box.y, behind.y);
        box = {left, bottom, std::max(box.right(), behind.right()) - left,
               std::max(box.top(), behind.top()) - bottom};
    }
    const Rect covered = picture.worldBounds();
    constexpr float kGap = 10;
    // Raises the bubble until its lower edge is 10 above the picture: with the edge at 500 and the
    // picture's top at 700, it goes up by 210.
    if (box.intersects(covered)) bubble.setPosition({at.x, at.y + covered.top() + kGap - box.y});
    bubble.run(sequence(show(), fadeIn(0.5f), wait(1), fadeOut(0.5f), hide()));
}

void VXCIVUIV_QelPlayground::flashBulbs(bool on) {
    for (int i = 0; i < std::ssize(bulbs_); ++i) {
        bulbs_[i]->stopActions();
        // Odd and even bulbs start on opposite frames, so neighbours blink in turn. Switching off
        // resets the frame, because a stopped animation may leave a bulb lit.
        if (on)
            bulbs_[i]->run(
                repeat(50, frames(kBulbFrames, i % 2 ? std::vector{1, 0} : std::vector{0, 1}, 0.2f)));
        else
            bulbs_[i]->setFrame(bulbFrame(0));
    }
}

// ---- A question ----

void VXCIVUIV_QelPlayground::startGame() {
    std::vector<Action> steps;
    // The greeting is part of the first question only and puts it off by 6 seconds.
    if (index_ == 0) {
        steps.push_back(call([this] { girl_->run(frames(kGirlFrames, {1, 2, 3, 4, 5, 6, 7}, 0.2f)); }));
        steps.push_back(voice(
            Voice::Welcome, [] { return std::string(kWelcome); }, 1));
        steps.push_back(girlSpeak());
        steps.push_back(wait(5));
        steps.push_back(girlIdle());
        steps.push_back(voice(
            Voice::Ok, [] { return std::string(kOk); }, 1));
        steps.push_back(tivokSpeak());
        steps.push_back(wait(1));
        steps.push_back(tivokIdle());
    }
    steps.push_back(call([this] { askQuestion(); }));
    steps.push_back(wait(1));
    steps.push_back(voice(
        Voice::Look, [] { return std::string(kLooks[rng::draw() % 2]); }, 1));
    steps.push_back(girlSpeak());
    steps.push_back(wait(1));
    steps.push_back(girlIdle());
    steps.push_back(wait(0.2f));
    steps.push_back(voice(
        Voice::WhatsDoing, [this] { return std::string(kWhatsDoing[she() ? 0 : 1]); }, 1,
        [this] {
            if (Node* bubble = child(kQuestionBubbles[she() ? 0 : 1]))
                showBubble(*bubble, {girl_->x() - girl_->width(), girl_->y() + 0.35f * girl_->height()},
                           *questionPicture_);
        }));
    steps.push_back(girlSpeak());
    steps.push_back(wait(1));
    steps.push_back(girlIdle());
    // Touch opens 3.2 seconds after the pictures appear, once the girl has asked.
    steps.push_back(call([this] { openTouch(); }));
    run(sequence(std::move(steps)));
}

void VXCIVUIV_QelPlayground::askQuestion() {
    const int q = question();
    const Vec2 top{0.5f * width(), 0.7f * height()};
    questionPicture_ =
        add(Sprite::fromFrame(questionFrame(q)), {.at = top, .z = 3, .scale = 2, .opacity = 0});
    questionPicture_->run(fadeIn(0.5f));
    kFiles.play(kPicturesIn);
    answerPicture_ = add(Sprite::fromFrame(answerFrame(q)), {.at = top, .z = 3, .scale = 2, .hidden = true});
    rng::seedFromClock();
    int d = 0, c = 0;
    // The two wrong pictures must differ from the answer and from each other. They come from 0 to
    // 9, so picture 10 appears on a desk only as the answer.
    do {
        d = rng::draw() % 10;
        c = rng::draw() % 10;
    } while (d == q || c == q || c == d);
    const auto places = permutation();
    deskPictures_.clear();
    // The answer comes first, so it lands on desk places[0], wherever the permutation puts that.
    const int pictures[] = {q, d, c};
    for (int i = 0; i < 3; ++i) {
        Sprite& desk = *desks_[places[i]];
        const auto picture = desk.add(Sprite::fromFrame(answerFrame(pictures[i])),
                                      {.at = {0.5f * desk.width(), 0.55f * desk.height()},
                                       .z = 1,
                                       .tag = pictures[i] + 1000,
                                       .scale = 0});
        picture->run(
            sequence(scaleTo(0.2f, 0.5f), scaleTo(0.1f, 0.3f), scaleTo(0.1f, 0.5f), scaleTo(0.1f, 0.4f)));
        // This tag is what onTouchBegan compares: for question 4 the right desk carries 1004.
        desk.setTag(pictures[i] + 1000);
        deskPictures_.push_back(picture);
    }
}

bool VXCIVUIV_QelPlayground::onTouchBegan(const Touch& touch) {
    int hit = -1;
    for (int i = 0; i < 3 && hit < 0; ++i)
        if (desks_[i]->bounds().contains(touch.position)) hit = i;
    // A tap beside the desks counts as no answer, but shuts touch for half a second.
    if (hit < 0) {
        closeTouch();
        runAfter(0.5f, [this] { openTouch(); });
        return false;
    }
    // The inner call builds a format such as "1,tag:{}", and the outer one fills in the desk's
    // tag.
    debugLog(fmt::runtime(fmt::format("{},tag:{{}}", hit + 1)), desks_[hit]->tag());
    VXCIVUIV_QelPlaygroundRole* role = nullptr;
    for (int i = 0; i < 3 && !role; ++i)
        if (roleDesks_[i] == hit) role = roles_[i].get();
    if (desks_[hit]->tag() == question() + 1000) {
        if (role) role->happy();
        right(hit);
        return false;
    }
    if (role) role->hitten();
    kFiles.play(kHit);
    // Touch stays shut for the second of the girl's sorrow, longer than the 0.7 seconds after
    // which hitten puts the character back.
    closeTouch();
    run(sequence(voice(
                     Voice::Wrong, [] { return wrongClip(rng::draw() % 3); }, 1),
                 girlSpeak(), wait(1), girlIdle(), call([this] { openTouch(); })));
    return false;
}

void VXCIVUIV_QelPlayground::right(int) {
    closeTouch();
    flashBulbs(true);
    kFiles.play(kCheer);
    // Gone after 1.1 seconds, just as the answer picture at the same spot, which starts to show at
    // 0.5, is fully in.
    questionPicture_->run(sequence(wait(0.5f), fadeOut(0.6f)));
    const int q = question();
    // The sequence runs on the answer picture and takes 6.3 seconds up to afterRight. The desks'
    // pictures, gone after 4.7, and the word, shown from 3.1 to 5.1, are both finished by then.
    answerPicture_->run(sequence(
        voice(
            Voice::IsDoing, [q] { return answerClip(q); }, 2,
            [this, q] {
                if (auto* bubble = child<Sprite>(kAnswerBubbles[she() ? 0 : 1])) {
                    bubble->setFrame(sentenceFrame(q));
                    showBubble(*bubble,
                               {mascot_->x() + mascot_->width(), mascot_->y() + 0.5f * mascot_->height()},
                               *answerPicture_);
                }
            }),
        tivokSpeak(), wait(0.5f), show(), fadeIn(0.6f), tivokIdle(), wait(0.5f),
        voice(
            Voice::Right, [] { return rightClip(rng::draw() % 6); }, 1),
        girlSpeak(), wait(1), girlIdle(), wait(0.5f), call([this] { addWord(); }), wait(1),
        call([this] { flashBulbs(false); }), wait(2), scaleTo(0.2f, 0), call([this] { afterRight(); })));
    for (const auto& picture : deskPictures_)
        picture->run(sequence(wait(4.5f), spawn(scaleTo(0.2f, 0), fadeOut(0.2f))));
    toRemove_ = {questionPicture_, answerPicture_};
    toRemove_.insert(toRemove_.end(), deskPictures_.begin(), deskPictures_.end());
    // With tag 0 no desk matches a question until askQuestion sets new tags.
    for (const auto& desk : desks_) desk->setTag(0);
}

void VXCIVUIV_QelPlayground::addWord() {
    const std::string word = kWords[question()];
    kUnitWords.play(wordClip(word));
    word_->setFrame(wordFrame(word));
    // Words differ in size, so the board behind is centred again for the new frame.
    board_->setPosition(word_->middle());
    // The scale follows the window's shape: 0.8 at 4:3, about 1.07 at 16:9.
    word_->setScale(width() / height() * 0.8f / 1.3333334f);
    word_->setPosition({answerPicture_->x(), answerPicture_->y() - 1.6f * answerPicture_->height()});
    word_->stopActions();
    word_->run(sequence(show(), fadeIn(0.5f), wait(1), fadeOut(0.5f), hide()));
}

void VXCIVUIV_QelPlayground::afterRight() {
    // The answer picture is removed from within its own sequence; answerPicture_ still holds it
    // until the next askQuestion replaces it.
    for (const auto& sprite : toRemove_) sprite->removeFromParent();
    toRemove_.clear();
    // Indexes 0 to 9 are valid. After the tenth answer index_ is 10, and question() must not be
    // called any more.
    if (++index_ <= 9) return startGame();
    runAfter(1, [this] { gameOver(); });
}

}  // namespace game
