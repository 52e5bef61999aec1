/*
 * Runs the game as a chain of timed actions, with count_, the number of right answers, telling
 * which stage is on. Each question draws its answer from pool_, deals and raises the remotes, and
 * opens touches once the last one is up. A right tap raises count_, reveals the picture and ends
 * in readOneWord, which lowers the remotes and starts the next question or completes the game. A
 * wrong tap keeps the question and opens touches again later. A picture's tag is its word's index;
 * a remote's tag says whether it holds the answer.
 */
#include "Game/templateGame/television/VXM_QelTelevision.h"

namespace game {

using namespace television;

namespace {

constexpr int kLeastWords = 6;  // only the first six are asked
// Six words make 6 * 5 / 2 = 15 unordered pairs, so one number from 0 to 14 stands for a pair and
// the same pool can hold words or pairs.
constexpr int kPairCount = 15;

// The pairs of the first six words, by their codes.
constexpr std::array<std::pair<int, int>, kPairCount> kPairs{{{0, 1},
                                                              {0, 2},
                                                              {0, 3},
                                                              {0, 4},
                                                              {0, 5},
                                                              {1, 2},
                                                              {1, 3},
                                                              {1, 4},
                                                              {1, 5},
                                                              {2, 3},
                                                              {2, 4},
                                                              {2, 5},
                                                              {3, 4},
                                                              {3, 5},
                                                              {4, 5}}};

// Written words that the usual 0.7 would make too large for a remote.
struct WordScale {
    std::string_view frame;
    float scale;
};
constexpr WordScale kWordScales[] = {
    {"pub_l5u5_glasses.png", 0.5f},
    {"pub_l6u1_mushroom_word.png", 0.5f},
    {"pub_unit26_grandmother_word.png", 0.45f},
    {"pub_l6u1_cauliflower_word.png", 0.45f},
    {"pub_l5u5_sunglasses.png", 0.45f},
    {"pub_unit14_elephant_word.png", 0.5f},
    {"l4_u4_swimming_word.png", 0.5f},
    {"pub_l6u1_cabbage_word.png", 0.55f},
    {"pub_l6u1_cucumber_word.png", 0.55f},
};

constexpr Vec2 kRemoteStarts[] = {{416, -674}, {1024, -666}, {1626, -666}};
constexpr Vec2 kOnRemote{234, 296};
constexpr Vec2 kPairOnRemote[] = {{176, 370}, {300, 210}};
constexpr Vec2 kScreen{1010, 1088};
constexpr Vec2 kPictureAt{1042, 1124};
constexpr Vec2 kPairAt[] = {{832, 1096}, {1222, 1096}};
constexpr Vec2 kRise{0, 1000};
constexpr float kShownScale = 0.8f;

Action growing() {
    return eased(ease::bounceOut, scaleTo(0.25f, kShownScale));
}

}  // namespace

// An unset setting counts as 1 and gives five questions; a stored 0 gives three. It is read afresh
// on each call, so a change during a game would move the stage borders under count_.
int VXM_QelTelevision::stageLength() {
    return userDefaults::integer("nanducishu", 1) != 0 ? 5 : 3;
}

bool VXM_QelTelevision::init() {
    if (!TempGameBaseLayer::init()) return false;
    lateLevel_ = level >= 3 ? 1 : 0;
    debugLog("in_LevelNumber:{}", lateLevel_);
    for (const char* sheet : kSheets) kFiles.sheet(assets_, sheet);
    kFiles.particles(assets_, {kStars});

    add(Sprite::fromFrame(kRoom), {.at = windowCentre(), .scale = 2});
    addTivokLogo(*this, 4, 0, false);
    // With fewer than six words only the room and the logo are there. Remotes, cover and sound
    // button stay null or empty, so code that can run in this state has to test first, as
    // menuSoundCallback does with firstPicture_.
    if (!hasWords(kLeastWords)) return true;

    for (Word word : words()) pictures_.push_back(getObjImgBy(word));
    for (int code = 0; code < kLeastWords; ++code) pool_.push_back(code);
    answer_ = drawFromPool();
    firstPicture_ =
        add(Sprite::fromFrame(pictures_[answer_]), {.at = centred(kPictureAt), .tag = answer_, .scale = 0});
    secondPicture_ = add(Sprite::fromFrame(pictures_[answer_]), {.at = centred({1042, -1124}), .scale = 0});
    // The callbacks use the remotes and the sound button, which are made further down; the
    // half-second wait puts them after the end of init.
    firstPicture_->run(sequence(wait(0.5f), call([this] { controllerComeOut1(); }), wait(1.4f),
                                call([this] { playonTvSound1(*firstPicture_); })));

    soundButton_.emplace(*this,
                         SoundButton::Look{.button = kFiles.picture(kSoundButton),
                                           .icon = kFiles.picture(kSoundIcon),
                                           .slide = ease::bounceInOut},
                         [this] { menuSoundCallback(); });

    for (int side = kLeft; side <= kRight; ++side) {
        remotes_[side] = add(Sprite::fromFile(kFiles.picture(kRemote)),
                             {.at = centred(kRemoteStarts[side]), .tag = kOtherTag});
        remotes_[side]->setFlippedX(side != kLeft);
    }
    cover_ = add(Sprite::fromFrame(kClosedCover), {.at = centred(kScreen), .z = 9});
    noise_ = add(Sprite::fromFrame(fmt::format("{}1.png", kCrackle)),
                 {.at = centred(kScreen), .z = 9, .hidden = true});
    addProgressBar({windowSize().width * 680 / 2048, windowSize().height * 1460 / 1536}, 2 * stageLength());

    kFiles.preload(assets_, {kMusic, kOff, kRemotesUp, kRemotesDown, kRightClip, kWrongClip});
    audio::playMusic(kFiles.clip(kMusic), true);
    setTouchEnabled(true);
    return true;
}

// ---- A question ----

int VXM_QelTelevision::drawFromPool() {
    // A drawn code leaves the pool, so no question comes twice within a stage. The pool must not
    // be empty here: it is filled with 6 or 15 codes at a stage's start, and a stage draws five at
    // most.
    rng::seedFromClock();
    const auto drawn = pool_.begin() + rng::drawBelow(int(pool_.size()));
    const int code = *drawn;
    pool_.erase(drawn);
    return code;
}

// Asks a single word, in the first stage or the third. At the start of the third the pool still
// holds pair codes, which run to 14 and are no word indexes, so it is filled anew.
void VXM_QelTelevision::onTvSptComeOut() {
    firstPicture_->setScale(0);
    if (lateLevel_ && count_ == 2 * stageLength()) {
        pool_.clear();
        for (int code = 0; code < kLeastWords; ++code) pool_.push_back(code);
    }
    answer_ = drawFromPool();
    firstPicture_->setTag(answer_);
    firstPicture_->setFrame(pictures_[answer_]);
    firstPicture_->run(sequence(wait(0.5f), call([this] { controllerComeOut1(); }), wait(1.4f),
                                call([this] { playonTvSound1(*firstPicture_); })));
}

void VXM_QelTelevision::onTvSptComeOut2() {
    firstPicture_->setScale(0);
    secondPicture_->setScale(0);
    // At the first pair the pool changes from words to pairs. Left alone after a stage of five, it
    // would hold one word code for five questions.
    if (count_ == stageLength()) {
        pool_.clear();
        for (int code = 0; code < kPairCount; ++code) pool_.push_back(code);
    }
    answer_ = drawFromPool();
    const auto names = reTurnstring(answer_);
    for (int i = 0; Sprite * picture : {firstPicture_.get(), secondPicture_.get()}) {
        picture->setTag(lastIndexOf(names[i]));
        picture->setPosition(centred(kPairAt[i]));
        picture->setFrame(names[i++]);
    }
    // From the start of the question, the first word is said at 0.25 + 0.25 + 1.4 = 1.9 s and the
    // second at 1.7 + 0.25 + 1.25 = 3.2 s. The remotes set off at 0.5 s and open touches 2.75 s
    // later, at 3.25 s, so both words have begun before a tap counts.
    firstPicture_->run(sequence(wait(0.25f), growing(), call([this] { controllerComeOut2(); }), wait(1.4f),
                                call([this] { playonTvSound1(*firstPicture_); })));
    secondPicture_->run(
        sequence(wait(1.7f), growing(), wait(1.25f), call([this] { playonTvSound1(*secondPicture_); })));
}

void VXM_QelTelevision::controllerComeOut1() {
    for (const auto& remote : remotes_) remote->removeAllChildren();
    // The first single word after the pairs moves the first picture back to the middle and drops
    // the second. From then on secondPicture_ is null and has to be tested before use.
    if (lateLevel_ && count_ == 2 * stageLength() && secondPicture_) {
        firstPicture_->setPosition(centred(kPictureAt));
        std::exchange(secondPicture_, nullptr)->removeFromParent();
    }
    rng::seedFromClock();
    const int answerSide = rng::drawBelow(3);

    std::array<std::vector<Ref<Sprite>>, 3> loads;
    if (!isStageThree(count_)) {
        std::vector<std::string> others = pictures_;
        // Erasing by value removes all copies of the answer's picture, so a word that shares it
        // cannot put a second one on a wrong remote. The wrong pictures come from the whole word
        // list, not just the first six.
        std::erase(others, pictures_[answer_]);
        loads[0].push_back(Sprite::fromFrame(pictures_[answer_]));
        for (int i = 1; i <= 2 && !others.empty(); ++i) {
            const auto drawn = others.begin() + rng::drawBelow(int(others.size()));
            loads[i].push_back(Sprite::fromFrame(*drawn));
            others.erase(drawn);
        }
    } else {
        rng::seedFromClock();
        int first = 0, second = 0;
        // Repeats until the three words differ. The draws cover words 0 to 4, of which at least
        // four are not the answer, so the loop can end.
        do {
            first = rng::drawBelow(5);
            second = rng::drawBelow(5);
        } while (first == second || first == answer_ || second == answer_);
        for (int i = 0; int word : {answer_, first, second}) loads[i++].push_back(writtenWordOf(word));
    }
    for (auto& load : loads) {
        for (const auto& sprite : load) sprite->setPosition(kOnRemote);
    }
    dealRemotes(answerSide, loads);
    riseRemotes({0.25f, 0.5f, 1.0f}, 1.0f);
}

void VXM_QelTelevision::controllerComeOut2() {
    rng::seedFromClock();
    const int answerSide = rng::drawBelow(3);
    // The answer has already left the pool, so no wrong pair can equal it or a pair asked before.
    // The size test below keeps the loop from running for ever when one code is left.
    const int firstPlace = rng::drawBelow(int(pool_.size()));
    int secondPlace = firstPlace;
    while (pool_.size() > 1 && secondPlace == firstPlace) secondPlace = rng::drawBelow(int(pool_.size()));

    std::array<std::vector<Ref<Sprite>>, 3> loads;
    for (int i = 0; int code : {answer_, pool_[firstPlace], pool_[secondPlace]}) {
        const auto names = reTurnstring(code);
        for (int j = 0; j < 2; ++j) loads[i].push_back(Sprite::fromFrame(names[j]));
        ++i;
    }
    for (auto& load : loads) {
        for (int j = 0; j < 2; ++j) {
            load[j]->setPosition(kPairOnRemote[j]);
            load[j]->setScale(0.6f);
        }
    }
    // dealRemotes only adds, so the last question's sprites have to go first or they would pile
    // up.
    for (const auto& remote : remotes_) remote->removeAllChildren();
    dealRemotes(answerSide, loads);
    riseRemotes({0.25f, 0.5f, 0.75f}, 1.5f);
}

// The loads are the answer's and then the two others', which fill the other sides from the left.
void VXM_QelTelevision::dealRemotes(int answerSide, const std::array<std::vector<Ref<Sprite>>, 3>& loads) {
    // With the answer in the middle, the left remote takes load 1, the middle load 0 and the right
    // load 2.
    for (int side = kLeft, other = 1; side <= kRight; ++side) {
        const bool isAnswer = side == answerSide;
        remotes_[side]->setTag(isAnswer ? kAnswerTag : kOtherTag);
        for (const auto& sprite : loads[isAnswer ? 0 : other]) remotes_[side]->add(sprite);
        if (!isAnswer) ++other;
    }
}

void VXM_QelTelevision::riseRemotes(const std::array<float, 3>& delays, float openAfter) {
    for (int side = kLeft; side <= kRight; ++side) {
        std::vector<Action> steps{wait(delays[side]), call([this] { controllerchuxianSound(); }),
                                  eased(ease::backOut, moveBy(0.5f, kRise))};
        // The right remote has the longest delay, so it alone opens touches: for a single word, 1
        // + 0.5 + 1 = 2.5 s after the call.
        if (side == kRight) {
            steps.push_back(wait(openAfter));
            steps.push_back(call([this] { openTouchClick(); }));
        }
        remotes_[side]->run(sequence(std::move(steps)));
    }
}

void VXM_QelTelevision::playonTvSound1(Sprite& picture) {
    if (picture.tag() < 0 || picture.tag() >= std::ssize(words())) return;
    soundButton_->pulse();
    audio::playEffect(clipOf(words()[picture.tag()]));
}

void VXM_QelTelevision::menuSoundCallback() {
    if (!firstPicture_) return;
    const int n = stageLength();
    playonTvSound1(*firstPicture_);
    // Only a pair has a second word to repeat. With three questions a stage, that is while count_
    // is 3 to 5.
    if (count_ < n || (2 * n <= count_ && count_ <= 3 * n) || !secondPicture_) return;
    secondPicture_->runAfter(1, [this] { playonTvSound1(*secondPicture_); });
}

// ---- The answer ----

bool VXM_QelTelevision::onTouchBegan(const Touch& touch) {
    const Vec2 point = toLocal(touch.position);
    // touchOpen_ is part of the loop's condition, so one touch gives one answer at most, even
    // where remotes overlap. Remotes or a cover still in motion take no tap.
    for (int side = kLeft; side <= kRight && touchOpen_; ++side) {
        Sprite& remote = *remotes_[side];
        if (!remote.bounds().contains(point) || !remote.isIdle() || !cover_->isIdle()) continue;
        touchOpen_ = false;
        remote.tag() == kAnswerTag ? rightTap(Side(side)) : wrongTap(remote);
    }
    return false;
}

void VXM_QelTelevision::rightTap(Side side) {
    if (firstTry_) {
        scorePlus(1);
        addGameScore();
    }
    progressPlus();
    cover_->setVisible(false);
    const int c = ++count_, n = stageLength();
    kFiles.play(kRightClip);

    const auto reveal = [this](Sprite& picture) {
        return sequence(call([this, &picture] { wordOut(picture); }), growing());
    };
    // c already includes this answer, so the borders lie one higher than in wrongTap. With n = 3,
    // answers 1 to 3 and 7 to 9 are single words and 4 to 6 are pairs. In a pair only the later
    // sequence calls readOneWord, so the game moves on once.
    if (c <= n || (2 * n < c && c <= 3 * n)) {
        firstPicture_->run(sequence(wait(side == kLeft ? 0.25f : 0.5f), reveal(*firstPicture_),
                                    call([this] { readOneWord(); })));
    } else {
        firstPicture_->run(sequence(wait(0.5f), reveal(*firstPicture_)));
        secondPicture_->run(sequence(wait(2.5f), reveal(*secondPicture_), call([this] { readOneWord(); })));
    }
}

void VXM_QelTelevision::wrongTap(Sprite& remote) {
    firstTry_ = false;
    kFiles.play(kWrongClip);
    remote.run(sequence(rotateTo(0.2f, 20), rotateTo(0.2f, 0), rotateTo(0.2f, -20), rotateTo(0.2f, 0),
                        call([this] { louxiaSound(); }), moveBy(0.5f, -kRise)));
    cover_->run(sequence(wait(0.8f), call([this] { electricWaveAction(); }), wait(1.5f),
                         call([this] { stopElectricWave(); }), call([this] { blackAction(); })));

    const int c = count_, n = stageLength();
    // Touches open after the last repeat: at 4 s for a single word, at 6 s for a pair, whose
    // second word comes at 4.5 s. The repeats have then all been made, so none can run into the
    // next question.
    runAfter(3, [this] { playonTvSound1(*firstPicture_); });
    if (n <= c && c < 2 * n && secondPicture_) {
        runAfter(4.5f, [this] { playonTvSound1(*secondPicture_); });
        runAfter(6, [this] { openTouchClick(); });
    } else {
        runAfter(4, [this] { openTouchClick(); });
    }
}

void VXM_QelTelevision::wordOut(Sprite& picture) {
    add(Particles::once(kFiles.picture(kStars)), {.at = picture.position(), .z = 1000});
    soundButton_->pulse();
    if (picture.tag() < 0 || picture.tag() >= std::ssize(words())) return;
    showWord(words()[picture.tag()], picture.position() - Vec2{0, 200}, 0.7f, true);
}

void VXM_QelTelevision::readOneWord() {
    firstTry_ = true;
    const int c = count_, n = stageLength();
    debugLog("-1-1-1-1--1-1-1--======{}", c);
    lowerRemotes();
    if ((c == 2 * n && !lateLevel_) || c == 3 * n) {
        runAfter(1.5f, [this] { gameCompleted(); });
        return;
    }
    // c counts the finished questions and is thus the zero-based number of the next one; with n =
    // 3, questions 3 to 5 are pairs.
    const bool pairs = n <= c && c < 2 * n;
    cover_->run(sequence(wait(1.5f), call([this] { blackAction(); }),
                         call([this, pairs] { pairs ? onTvSptComeOut2() : onTvSptComeOut(); })));
}

// Once the answer is shown, the remotes wait and go back down with their falling sound.
void VXM_QelTelevision::lowerRemotes() {
    for (const auto& remote : remotes_) {
        remote->stopActions();
        remote->setRotation(0);
        // The target is a fixed height because a wrongly tapped remote is already down, and moving
        // it by kRise again would sink it further. The middle's height also serves the right
        // remote, as both start at -666.
        const float startY = centred(kRemoteStarts[remote == remotes_[kLeft] ? kLeft : kMiddle]).y;
        remote->run(sequence(wait(1.5f), moveTo(0.5f, {remote->x(), startY})));
    }
    runAfter(1.5f, [this] { louxiaSound(); });
}

void VXM_QelTelevision::blackAction() {
    kFiles.play(kOff);
    cover_->setVisible(true);
    cover_->setFrame(kOpenCover);
    cover_->run(animate(framesNumbered(kCoverFrames, {4, 3, 2, 1}), 0.1f));
}

// The crackle repeats without end, so stopElectricWave has to follow; wrongTap leaves 1.5 s
// between the two.
void VXM_QelTelevision::electricWaveAction() {
    noise_->setVisible(true);
    noise_->run(forever(animate(PersonalApi::getArrayOfFrames(2, kCrackle, 0), 0.1f)));
}

void VXM_QelTelevision::stopElectricWave() {
    noise_->stopActions();
    noise_->setVisible(false);
}

void VXM_QelTelevision::louxiaSound() {
    kFiles.play(kRemotesDown);
}

void VXM_QelTelevision::controllerchuxianSound() {
    kFiles.play(kRemotesUp);
}

// ---- Pictures ----

std::vector<std::string> VXM_QelTelevision::reTurnstring(int code) const {
    // Code 7, for example, is {1, 4} and gives the second and fifth pictures. A code outside 0 to
    // 14 makes at() throw.
    const auto [first, second] = kPairs.at(code);
    return {pictures_[first], pictures_[second]};
}

int VXM_QelTelevision::lastIndexOf(const std::string& picture) const {
    // Searches from the back, so of equal pictures the last one counts, and in a pair its word is
    // the one said. For index 4 the distance to rend() is 5, hence the - 1.
    const auto found = std::ranges::find(pictures_.rbegin(), pictures_.rend(), picture);
    return found == pictures_.rend() ? kNoTag : int(pictures_.rend() - found) - 1;
}

Ref<Sprite> VXM_QelTelevision::writtenWordOf(int word) const {
    const std::string& frame = getWordImgBy(words()[word]);
    const auto special = std::ranges::find(kWordScales, frame, &WordScale::frame);
    const auto sprite = Sprite::fromFrame(frame);
    sprite->setScale(special == std::end(kWordScales) ? 0.7f : special->scale);
    return sprite;
}

}  // namespace game
