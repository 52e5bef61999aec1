/*
 * Runs a round as a chain of timed steps, where one books the next: placeObjAndHats builds the
 * pictures and hats, showObjs lifts the hats and names the pictures, hatsBack lowers them, and
 * exchange shuffles them and then opens the touch. A right tap leads through chooseRight to
 * cleanScreen, which clears the table and begins the next round; a wrong tap shows everything
 * again and re-enters at exchange with the same hats. The steps share hats_, answer_ and round_.
 * The waits must outlast the moves before them, because exchange takes the live positions as the
 * places to shuffle between.
 */
#include "Game/templateGame/hatGame/VXM_QelHatGame.h"

namespace game {

using namespace hatGame;

namespace {

// Lifting and lowering use this one distance, so a hat that has gone up and down again is back
// where it stood.
constexpr float kLift = 300;
constexpr float kHatY = 720;
constexpr float kPictureY[] = {556, 608, 608};  // by stage
constexpr float kTwoPlaces[] = {720, 1380};
constexpr float kTwoHats[] = {700, 1348};
constexpr float kThreePlaces[] = {420, 1024, 1628};
// Seconds from the lifting of the hats, from left to right. One naming takes 0.25 + 0.5 + 0.1 =
// 0.85 s, so with three hats the last ends at 4.35 s, before the earliest question over three hats
// at 4.5 s.
constexpr float kNamingStarts[] = {0.5f, 2.0f, 3.5f};
constexpr float kAskAfter[] = {3.85f, 4.85f, 4.5f};  // by stage, from the lifting of the hats
// Pictures of these words are large, and are shown smaller once three stand side by side.
constexpr std::string_view kLargeWords[] = {"head", "nose", "hear", "taste", "smell", "see", "long"};

// Under this chance, a second swap follows the first.
bool swapsAgain() {
    // Nine of the twenty values from 0 to 19 pass, which is a chance of 45 %.
    return rng::drawBelow(20) < 9;
}

}  // namespace

// The pace starts afresh at 0.5 s in each stage. Rounds 0 to 3 take 0.5, 0.4, 0.3 and 0.2 s,
// rounds 4 to 7 take 0.5, 0.4, 0.4 and 0.3 s, and rounds 8 to 11 take 0.5 s three times and then
// 0.4 s. Round 8 gives (8 - 9) / 2, which integer division cuts to 0, not -1.
float VXM_QelHatGame::getExchangeDuration(int round) {
    const int stage = stageOf(round);
    const int k = stage == 0 ? round : stage == 1 ? (round - 3) / 2 : (round - 9) / 2;
    const float seconds = 0.5f - 0.1f * float(k);
    // The small margin absorbs float rounding, so that round 3 lands on exactly 0.2.
    return seconds <= 0.2f + 1e-4f ? 0.2f : seconds;
}

bool VXM_QelHatGame::init() {
    PersonalApi::resetDesignSize();
    if (!TempGameBaseLayer::init()) return false;
    kFiles.preload(assets_, {kMusic, kUp, kRight, kWrong});
    for (const auto* clips : {kDownClips, kSwapClips})
        for (int stage = 0; stage < 3; ++stage) kFiles.preload(assets_, {clips[stage]});
    rng::seedFromClock();
    level_ = level;
    smallPictures_ = (level == 4 && unit == 3) || (level == 5 && unit == 4) || (level == 6 && unit == 3);
    words_ = words();

    for (const char* sheet : kSheets) kFiles.sheet(assets_, sheet);
    assets_.particles(kRightBurst);
    const Size window = windowSize();
    add(Sprite::fromFrame(kStage), {.at = windowCentre(), .scale = 2});
    const auto curtain = add(Sprite::fromFile(kFiles.picture(kCurtain)), {.anchor = {0, 1}});
    // The curtain hangs from its top left corner with 35 % of its width beyond the screen's edge;
    // the mirrored one does the same on the right.
    curtain->setPosition({-0.35f * curtain->width(), window.height + 30});
    const auto mirrored = add(Sprite::fromFile(kFiles.picture(kCurtain)), {.anchor = {1, 1}});
    mirrored->setFlippedX(true);
    mirrored->setPosition({window.width + 0.35f * mirrored->width(), window.height + 30});
    add(Sprite::fromFile(kFiles.picture(kPelmet)),
        {.at = {window.width / 2, window.height}, .anchor = {0.5f, 1}});
    addTivokLogo(*this, 6, 0, true);

    addProgressBar(stretched({680, 1460}), userDefaults::integer("nanducishu", 1) != 0 ? 10 : 6);
    // Touch stays shut until the first shuffle is over and setIsCanChooseTure opens it.
    setTouchEnabled(false);
    // The timer runs from the start, but setBucketZOrder does nothing until the first swap has set
    // layering_.
    startTimer("setBucketZOrder", 0, [this] { setBucketZOrder(); });
    return true;
}

void VXM_QelHatGame::onEnterFinished() {
    audio::playMusic(kFiles.clip(kMusic), true);
    // A round reads words_[round_ % 6], so without six words none is begun.
    if (hasWords(kLeastWords)) placeObjAndHats();
}

void VXM_QelHatGame::playUpAudio() const {
    kFiles.play(kUp);
}

void VXM_QelHatGame::playDownAudio() const {
    kFiles.play(kDownClips[stage()]);
}

void VXM_QelHatGame::playExchangeAudio() const {
    kFiles.play(kSwapClips[stage()]);
}

// ---- A round ----

void VXM_QelHatGame::placeObjAndHats() {
    // Sorting afresh at rounds 0 and 6 lets each of the first six entries be the answer once per
    // half of the game.
    if (round_ == 0 || round_ == 6) PersonalApi::randomlySort(words_);
    wrongTaps_ = 0;
    answer_ = words_[round_ % 6];
    std::vector<std::string> others = words_;
    // This takes out every entry equal to the answer, so a decoy cannot be the answer under
    // another index.
    std::erase(others, answer_);
    // Draws a word and removes it, so that the second decoy is another entry than the first. The
    // clamp to the last index covers a list that repeated words have left shorter than `below`.
    const auto takeFirst = [&](int below) {
        const auto drawn = others.begin() + std::min(rng::drawBelow(below), int(others.size()) - 1);
        std::string word = *drawn;
        others.erase(drawn);
        return word;
    };
    const std::string first = takeFirst(5);
    const std::string second = takeFirst(4);

    const float usualScale = smallPictures_ ? 0.8f : 1.0f;
    if (stage() == 0) {
        const bool answerLeft = rng::drawBelow(2) == 0;
        const float y = kPictureY[0];
        const auto left = addPicture(answerLeft ? answer_ : first, stretched({kTwoPlaces[0], y}), usualScale);
        const auto right =
            addPicture(answerLeft ? first : answer_, stretched({kTwoPlaces[1], y}), usualScale);
        addHat(left, stretched({kTwoHats[0], kHatY}));
        addHat(right, stretched({kTwoHats[1], kHatY}));
    } else {
        std::array<float, 3> places;
        std::ranges::copy(kThreePlaces, places.begin());
        // A shuffle in place: entry i changes with one from i to the end, possibly itself. The
        // answer then takes places[0] and the others the next two.
        for (int i = 0; i < 3; ++i) std::swap(places[i], places[i + rng::drawBelow(3 - i)]);
        const auto scaleOf = [&](const std::string& word) {
            return std::ranges::find(kLargeWords, word) != std::end(kLargeWords) ? 0.6f : usualScale;
        };
        const float y = kPictureY[stage()];
        // The keys are the untouched values of kThreePlaces, so the lookup by float below finds
        // them exactly. It lets the hats be added from left to right, whatever the order of the
        // pictures.
        std::map<float, Ref<MySprite>> byPlace;
        byPlace[places[0]] = addPicture(answer_, stretched({places[0], y}), scaleOf(answer_));
        byPlace[places[1]] = addPicture(first, stretched({places[1], y}), scaleOf(first));
        if (stage() == 1) {
            // Two of the three pictures are the same word. If it is the answer, both copies carry
            // kAnswerTag and either hat is right.
            const bool twice = rng::drawBelow(2) == 0;
            byPlace[places[2]] = addPicture(twice ? answer_ : first, stretched({places[2], y}), 1.0f);
        } else {
            byPlace[places[2]] = addPicture(second, stretched({places[2], y}), scaleOf(second));
        }
        for (float x : kThreePlaces) addHat(byPlace[x], stretched({x, kHatY}));
    }
    runAfter(0.5f, [this] { showObjs(); });
}

// The tag is decided by comparing with answer_, so answer_ must be set before any picture is made.
// onTouchBegan judges a tap by this tag alone, not by the word.
Ref<MySprite> VXM_QelHatGame::addPicture(const std::string& word, Vec2 at, float scale) {
    const auto picture = MySprite::createWithSpriteFrameName(getObjImgBy(word));
    picture->setObjName(word);
    return add(picture, {.at = at, .z = 1, .tag = word == answer_ ? kAnswerTag : kNoTag, .scale = scale});
}

// The tag follows from the hat's index, which is why cleanScreen must have emptied hats_ before a
// new round. The hat's z of 2 covers the picture's 1.
void VXM_QelHatGame::addHat(Ref<MySprite> picture, Vec2 at) {
    const int tag = kFirstHatTag + int(hats_.size());
    hats_.push_back({add(Sprite::fromFrame(kHatFrames[stage()]), {.at = at, .z = 2, .tag = tag}), picture});
}

void VXM_QelHatGame::showObjs() {
    for (Hat& each : hats_) {
        each.hat->run(moveBy(0.25f, {0, kLift}));
        each.up = true;
    }
    playUpAudio();
    for (size_t i = 0; i < hats_.size(); ++i) {
        MySprite* picture = hats_[i].picture;
        if (stage() == 2 && !picture->isVisible()) continue;
        // Pictures differ in scale (0.6, 0.8 or 1), so each one's own is kept to return to after
        // the swelling.
        const float rest = picture->scale();
        picture->run(sequence(wait(kNamingStarts[i]), call([this, picture] { showWord(*picture); }),
                              scaleTo(0.25f, 1.1f), wait(0.5f), scaleTo(0.1f, rest)));
    }
    // With two hats, for example, the question comes 3.85 s after the lifting and the hats go down
    // at 4.85 s.
    run(sequence(wait(kAskAfter[stage()]), call([this] { promftToFindWhat(); }), wait(1),
                 call([this] { hatsBack(); })));
}

void VXM_QelHatGame::showWord(MySprite& picture) {
    TempGameBaseLayer::showWord(picture.objName(), {picture.x(), 0.15f * height()}, 1.0f, false);
}

void VXM_QelHatGame::promftToFindWhat() {
    const Vec2 at{0.51f * width(), 0.9f * height()};
    const auto asked = add(Sprite::fromFrame(getObjImgBy(answer_)), {.at = at, .z = 1000});
    asked->run(sequence(wait(1.5f), removeSelf()));
    // Up to level 2 the picture is shown and its clip played here. Above that the picture is
    // hidden, and the base class's showWord presents the word at the same spot.
    if (level_ <= 2) {
        audio::playEffect(clipOf(answer_));
        return;
    }
    asked->setVisible(false);
    TempGameBaseLayer::showWord(answer_, at, 1.0f, true);
}

void VXM_QelHatGame::hatsBack() {
    playDownAudio();
    for (Hat& each : hats_) {
        each.hat->run(moveBy(0.25f, {0, -kLift}));
        each.up = false;
    }
    // The first hat merely carries the timer. Its 0.75 s outlast the fall of 0.25 s, so exchange
    // reads the positions of hats at rest.
    hats_.front().hat->run(sequence(wait(0.25f + 0.5f), call([this] { exchange(); })));
}

// ---- The shuffle ----

void VXM_QelHatGame::exchange() {
    // All swaps are booked at once, so a second one cannot read its targets from the nodes, which
    // have not moved yet. `places` keeps the positions as they will be by then.
    const float seconds = getExchangeDuration(round_);
    Places places;
    for (const Hat& each : hats_) {
        places.hats.push_back(each.hat->position());
        places.pictures.push_back(each.picture->position());
    }
    // Draws two different hats: the row of the table holds the two indices that are not the first.
    // A first of 1 with the coin false gives hats 1 and 2.
    const auto drawPair = [] {
        const int first = rng::drawBelow(3);
        const bool coin = rng::drawBelow(2) == 0;
        constexpr int kSecond[3][2] = {{1, 2}, {0, 2}, {1, 0}};
        return std::pair{size_t(first), size_t(kSecond[first][coin ? 0 : 1])};
    };

    bool twice = false;
    if (stage() == 0) {
        // Two swaps of the same two hats bring them back to where they began. After a wrong tap
        // there is just one, so the hats do change sides.
        twice = wrongTaps_ == 0 && swapsAgain();
        swapHats(0, 1, 0, places);
        if (twice) swapHats(0, 1, seconds + 0.25f, places);
    } else {
        const auto [a, b] = drawPair();
        swapHats(a, b, 0, places);
        twice = swapsAgain();
        if (twice) {
            // The second pair is drawn independently; it may be the first again and undo it.
            const auto [c, d] = drawPair();
            swapHats(c, d, seconds + 0.25f, places);
        }
    }
    // In round 0 a second swap starts at 0.75 s and ends at 1.25 s, and 2 * 0.5 + 0.25 opens the
    // touch at that moment.
    const float total = twice ? 2 * seconds : seconds;
    runAfter(total + 0.25f, [this] { setIsCanChooseTure(); });
}

// Pictures and hats keep separate places because they stand at different heights and, with two
// hats, at different x. Exchanging the entries afterwards makes the next call start from where
// this swap ends.
void VXM_QelHatGame::swapHats(size_t a, size_t b, float delay, Places& places) {
    Hat& first = hats_[a];
    Hat& second = hats_[b];
    exchangeTwoHats(*first.picture, *second.picture, places.pictures[b], places.pictures[a], delay, false);
    exchangeTwoHats(*first.hat, *second.hat, places.hats[b], places.hats[a], delay, true);
    std::swap(places.pictures[a], places.pictures[b]);
    std::swap(places.hats[a], places.hats[b]);
}

void VXM_QelHatGame::exchangeTwoHats(Node& a, Node& b, Vec2 pa, Vec2 pb, float delay, bool hats) {
    if (hats) layering_ = true;
    const float seconds = getExchangeDuration(round_);
    // One node arcs 100 up and the other 100 down, so they pass around each other.
    a.run(sequence(wait(delay), call([this] { playExchangeAudio(); }), jumpTo(seconds, pa, 100, 1)));
    b.run(sequence(wait(delay), jumpTo(seconds, pb, -100, 1)));
}

void VXM_QelHatGame::setIsCanChooseTure() {
    setTouchEnabled(true);
    canChoose_ = true;
}

void VXM_QelHatGame::setBucketZOrder() {
    if (!layering_) return;
    for (const Hat& each : hats_) {
        // The lower a hat is on the screen, the higher its z, so during a swap the one arcing down
        // passes in front.
        const int z = int(height() - each.hat->y());
        if (each.hat->z() != z) each.hat->setZ(z);
    }
}

// ---- The answer ----

bool VXM_QelHatGame::onTouchBegan(const Touch& touch) {
    // False is returned on every path, since the choice is complete at the first contact and there
    // is no drag to follow.
    if (!canChoose_) return false;
    const Vec2 point = toLocal(touch.position);
    const auto hit =
        std::ranges::find_if(hats_, [&](const Hat& each) { return each.hat->bounds().contains(point); });
    if (hit == hats_.end()) return false;
    const int index = int(hit - hats_.begin());
    if (index < 2) debugLog("t{}:{:f}", index + 1, hats_.front().hat->y());

    // Both locks close before anything moves, so one shuffle takes one tap.
    setTouchEnabled(false);
    canChoose_ = false;
    playUpAudio();
    hit->hat->run(moveBy(0.5f, {0, kLift}));
    hit->up = true;
    MySprite* picture = hit->picture;
    if (picture->isVisible() && picture->tag() == kAnswerTag) {
        chooseRight(*picture);
    } else {
        ++wrongTaps_;
        // The pointer stays good through the delay because hats_ is not changed before
        // cleanScreen, which a wrong tap does not reach.
        Hat* hat = &*hit;
        // From the tap: the picture rocks at 0.5 s, the other hats rise at 1.5 s, the question is
        // put at 2.25 s, the hats fall at 3.75 s, and the next shuffle starts at 4.5 s.
        hit->hat->run(sequence(wait(0.5f), call([this, hat] { chooseWrong(*hat); }), wait(1),
                               call([this] { allHatsUp(); }), wait(0.75f),
                               call([this] { promftToFindWhat(); }), wait(1.5f),
                               call([this] { allHatsDown(); }), wait(0.75f), call([this] { reStart(); })));
    }
    return false;
}

void VXM_QelHatGame::chooseRight(MySprite& picture) {
    kFiles.play(kRight);
    MySprite* shown = &picture;
    picture.run(sequence(wait(0.5f), call([this, shown] { showWordWhenRight(*shown); }), wait(1.5f),
                         call([this] { cleanScreen(); })));
    progressPlus();
    // Progress counts for any right answer, the score just for one found without a wrong tap in
    // the round.
    if (wrongTaps_ > 0) return;
    scorePlus(1);
    addGameScore();
}

void VXM_QelHatGame::showWordWhenRight(MySprite& picture) {
    TempGameBaseLayer::showWord(picture.objName(), {picture.x(), 0.15f * height()}, 1.0f, true);
    add(Particles::once(kRightBurst), {.at = picture.position(), .z = picture.z() + 1});
    picture.run(scaleTo(0.25f, 1.2f));
}

void VXM_QelHatGame::chooseWrong(Hat& hat) {
    kFiles.play(kWrong);
    // The four turns add up to zero, so the picture ends upright. Two rounds take 0.64 s, less
    // than the 1 s before the other hats rise.
    const Action rock =
        sequence(rotateBy(0.08f, -30), rotateBy(0.08f, 30), rotateBy(0.08f, 30), rotateBy(0.08f, -30));
    hat.picture->run(repeat(2, rock));
}

void VXM_QelHatGame::allHatsUp() {
    playUpAudio();
    for (Hat& each : hats_) {
        // The tapped hat is up already; lifting it again would put it 300 too high, and the next
        // shuffle would take that for its place.
        if (each.up) continue;
        each.hat->run(moveBy(0.25f, {0, kLift}));
        each.up = true;
    }
    debugLog("ttt:{:f}", hats_.front().hat->y());
}

void VXM_QelHatGame::allHatsDown() {
    playDownAudio();
    for (Hat& each : hats_) {
        if (!each.up) continue;
        each.hat->run(moveBy(0.25f, {0, -kLift}));
        each.up = false;
    }
    debugLog("wrong:{:f}", hats_.front().hat->y());
}

void VXM_QelHatGame::cleanScreen() {
    layering_ = false;
    ++round_;
    // hats_ is emptied at once, so the next round's indices and tags start from the beginning
    // while the old hats are still fading.
    for (const Hat& each : std::exchange(hats_, {})) {
        each.hat->run(sequence(fadeOut(0.25f), removeSelf()));
        each.picture->removeFromParent();
    }
    if (round_ == kRounds) return GameEndded();
    runAfter(1, [this] { placeObjAndHats(); });
}

}  // namespace game
