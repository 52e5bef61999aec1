/*
 * Runs a game in which the child drags monsters, each with a part of a sentence, to the airships
 * that stand in the sentence's order. beginGame draws a sentence and sets out hidden monsters and
 * airships; timed steps then show the text, the monsters and the airships, and touch opens last.
 * Every drag ends in release, and the last monster aboard leads through spellRight and
 * airshipDisapper back to beginGame until the rounds are used up. Monster, airship and exhaust of
 * part i are tied by the tags i, 10 + i and 20 + i, which stay true when monsters_ is sorted.
 */
#include "Game/templateGame/qdSentence/VXM_QDSentence.h"

namespace game {

using namespace qdSentence;

namespace {

struct Place {
    Vec2 point;
    Pin pin;
};
// Two parts keep their order, so that the first stands on the right; three are shuffled every round.
constexpr Place kTwoMonsters[] = {{{1320, 880}, Pin::Right}, {{600, 880}, Pin::Left}};
// Sentence order, left to right. With two parts the monsters stand the other way round, so both
// have to cross over.
constexpr Place kTwoAirships[] = {{{600, 260}, Pin::Centre}, {{1320, 260}, Pin::Centre}};
constexpr Place kThreeMonsters[] = {
    {{320, 880}, Pin::BottomLeft}, {{960, 980}, Pin::Centre}, {{1580, 880}, Pin::BottomRight}};
constexpr Place kThreeAirships[] = {
    {{380, 260}, Pin::Centre}, {{960, 260}, Pin::Centre}, {{1540, 260}, Pin::Centre}};

constexpr int kAirshipTag = 10;
constexpr int kParticleTag = 20;
constexpr int kMonsterZ = 3, kAirshipZ = 2, kParticleZ = 1;
constexpr float kBelow = 400;
constexpr float kBoardingReach = 400;
constexpr const char* kIdleTimer = "monsterMakeStandbyAction";

// Fits a design point to the window and cuts it to whole points.
Vec2 placed(const Place& place) {
    const Vec2 point = getFitPosition(place.point, place.pin);
    return {std::trunc(point.x), std::trunc(point.y)};
}

// Down, up, up, down: the moves cancel out, so a node is back at its start after each cycle and
// does not drift.
Action bobbing(float height, float seconds) {
    return forever(sequence(moveBy(seconds, {0, -height}), moveBy(seconds, {0, height}),
                            moveBy(seconds, {0, height}), moveBy(seconds, {0, -height})));
}

}  // namespace

VXM_QDSentence::~VXM_QDSentence() {
    animationCache().removeAll();
}

bool VXM_QDSentence::init() {
    PersonalApi::resetDesignSize();
    if (!TempGameBaseLayer::init()) return false;
    kFiles.sheet(assets_, kSheet);
    kFiles.preload(assets_,
                   {kPopUp, kShipsUp, kPickUp, kAboard, kWrongShip, kSpinBack, kSentenceDone, kShipsDown});
    add(Sprite::fromFrame(kBackdrop), {.at = getFitPosition(960, 640, Pin::Centre), .z = 0, .scale = 2});

    const Size window = windowSize();
    label_ = add(Label::create("It's big.", "ArialRoundedMTBold",
                               window.width / window.height >= 1.4285715f ? 80 : 100, {255, 186, 14}),
                 {.at = getFitPosition(960, 850, Pin::Centre), .z = 1, .hidden = true});
    addTivokLogo(*this, 4, 0, true);
    // Without a sentence of the first kind kinds_ becomes 0, and onEnter then plays the music but
    // starts no round.
    if (!initData()) kinds_ = 0;
    setTouchPriority(kFirstTouchPriority + 1);
    return true;
}

// Only the keys of the sentences that are there, and whole, are drawn from.
VXM_QDSentence::Kind VXM_QDSentence::kindOf(const Value& sentences) {
    Kind kind{sentences, {}, {}};
    // The size counts every entry, other keys such as "isHalf" included, so the last numbers may
    // name no sentence; those are logged and left out.
    for (int number = 1; number <= sentences.size(); ++number) {
        const std::string key = fmt::format("scentence{}", number);
        const Value& sentence = sentences[key];
        const int parts = sentence["parts"].toInt();
        // The child puts the monsters in the order of the sentence by their names.
        const auto isNamed = [&](int part) {
            return std::ranges::any_of(sentence[fmt::format("st_{}", part)]["st_name"].text(),
                                       [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
        };
        if ((parts == 2 || parts == 3) && isNamed(1) && isNamed(2) && (parts == 2 || isNamed(3))) {
            kind.all.push_back(key);
        } else {
            debugLog("{}: the sentence {} is missing, or has no parts or no names", kSentences, key);
        }
    }
    kind.keys = kind.all;
    return kind;
}

bool VXM_QDSentence::initData() {
    const Value data = Value::load(kFiles.picture(kSentences))[fmt::format("L{}U{}", level, unit)];
    kinds_ = data["st_kinds"].toInt() == 2 ? 2 : 1;
    if (data.contains("OtherPlayTimes")) rounds_ = data["OtherPlayTimes"].toInt();
    if (kinds_ == 2) second_ = kindOf(data["rand_st2"]);
    first_ = kindOf(data["rand_st1"]);
    // Counts the entries of the file, not the playable keys, and stays fixed while keys shrinks;
    // drawIndex and beginGame choose their rules by it.
    firstKeyCount_ = first_.sentences.size();
    firstIsHalf_ = first_.sentences.contains("isHalf");
    // A missing second kind only reduces the game to one kind, but a missing first kind stops it.
    if (kinds_ == 2 && second_.all.empty()) {
        debugLog("{}: L{}U{} has no sentences of the second kind", kSentences, level, unit);
        kinds_ = 1;
    }
    if (!first_.all.empty()) return true;
    debugLog("{}: L{}U{} has no sentences for the monsters", kSentences, level, unit);
    return false;
}

void VXM_QDSentence::onEnter() {
    audio::playMusic(kFiles.clip(kMusic), true);
    if (kinds_ > 0) beginGame();
}

// Picks a place in the n keys that are left. The second kind comes in the odd rounds, so only r =
// 1, 3, 5 and so on reach its rules.
int VXM_QDSentence::drawIndex(bool secondKind, int n) const {
    const int r = roundCount_;
    // Two sentences of the first kind alternate in a fixed order.
    if (!secondKind) return kinds_ == 2 && firstKeyCount_ == 2 && r <= 4 ? (r / 2) % 2 : rng::drawBelow(n);
    if (firstKeyCount_ != 2) return rng::drawBelow(n);
    // The last `a` sentences are held back for round 3. With 6 keys and a = 2, round 1 draws from
    // 0 to 3; its key is then erased, so round 3 has n = 5 and draws 3 or 4, still the last two of
    // the list.
    const int a = firstIsHalf_ ? 4 : 2;
    // A range that the list is too short for becomes the whole list.
    const auto within = [n](int first, int count) {
        return count > 0 && first >= 0 ? first + rng::drawBelow(count) : rng::drawBelow(n);
    };
    if (level == 5 && unit == 5 && (r == 1 || r == 5)) return within(0, n - 4);
    if (r == 3) return within(n - a, std::min(a, n));
    return within(0, n - a);
}

// Sets up one round, or ends the game when roundCount_ has reached rounds_. The count goes up in
// spellRight, so a round counts only once it is solved.
void VXM_QDSentence::beginGame() {
    if (roundCount_ >= rounds_) return endGame();
    labelScale_ = 1.15f;
    nameSize_ = 40;
    rng::seedFromClock();

    const bool secondKind = kinds_ == 2 && roundCount_ % 2 == 1;
    Kind& kind = secondKind ? second_ : first_;
    // Used-up keys start over from the full list, which is never empty for a kind in play.
    if (kind.keys.empty()) kind.keys = kind.all;
    const int index = std::clamp(drawIndex(secondKind, int(kind.keys.size())), 0, int(kind.keys.size()) - 1);

    // The old nodes leave the layer before the new ones take over their tags; child() could
    // otherwise find a monster or an airship of the last round.
    for (const auto& monster : std::exchange(monsters_, {})) monster->removeFromParent();
    for (const auto& airship : std::exchange(airships_, {})) airship->removeFromParent();
    monsterPlaces_.clear();
    airshipPlaces_.clear();

    const std::string key = kind.keys[index];
    const Value& sentence = kind.sentences[key];
    if (sentence.contains("st_error")) {
        labelScale_ = 0.85f;
        nameSize_ = 30;
    }
    sentenceText_ = sentence["st_all"].text();
    sentenceAudio_ = sentence["st_audio"].text();
    parts_ = partsLeft_ = sentence["parts"].toInt();

    if (parts_ == 2) {
        for (const Place& place : kTwoMonsters) monsterPlaces_.push_back(placed(place));
        for (const Place& place : kTwoAirships) airshipPlaces_.push_back(placed(place));
    } else {
        for (const Place& place : kThreeMonsters) monsterPlaces_.push_back(placed(place));
        for (const Place& place : kThreeAirships) airshipPlaces_.push_back(placed(place));
        // Only the monsters' places are shuffled; the airships have to keep the order of the
        // sentence.
        PersonalApi::randomlySort(monsterPlaces_);
    }
    createShipAndMonster(sentence);
    label_->setText(sentenceText_);
    showText();
    runAfter(4, [this] { monsterShow(); });

    // A first kind with one or two entries keeps its key in the even rounds, where drawIndex
    // counts on a list of unchanged length. In other cases the key is erased, so that a sentence
    // does not return before the list is used up. The erasing comes last because index refers to
    // the list as it was drawn from.
    const bool keeps = (firstKeyCount_ == 1 || firstKeyCount_ == 2) && roundCount_ % 2 == 0;
    if (!keeps) kind.keys.erase(kind.keys.begin() + index);
}

void VXM_QDSentence::createShipAndMonster(const Value& sentence) {
    rng::seedFromClock();
    for (int i = 1; i <= std::ssize(monsterPlaces_); ++i) {
        const Value& part = sentence[fmt::format("st_{}", i)];
        const std::string& name = part["st_name"].text();
        const std::string& clip = part["audio"].text();

        const auto monster = MonsterSprite::CreateSpriteWithFrameName(part["monster"].text(), false);
        add(monster, {.at = monsterPlaces_[i - 1], .z = kMonsterZ, .tag = i, .scale = 2});
        monster->setVisible(false);
        // Hidden and shrunk to nothing until monsterShow grows it back to 2.
        monster->setScale(0);
        monster->setMonsterName(name, nameSize_);
        monster->setAudioNormalName(clip);
        monsters_.push_back(monster);

        // Starts 400 points under its place; airshipShow lifts it by the same amount.
        const Vec2 airshipAt = airshipPlaces_[i - 1] - Vec2{0, kBelow};
        const auto airship =
            add(Sprite::fromFrame(kAirship), {.at = airshipAt, .z = kAirshipZ, .tag = kAirshipTag + i});
        // The passenger takes the prefix the monster has drawn, so the same look appears aboard
        // when the monster vanishes.
        const auto passenger = MonsterSprite::CreateSpriteWithFrameName(monster->prefix(), true);
        airship->add(passenger, {.at = {258, 222}, .z = 1, .tag = 1, .scale = 2, .hidden = true});
        passenger->setMonsterName(name, nameSize_);
        passenger->setAudioNormalName(clip);
        airships_.push_back(airship);

        // Exhausts are not removed between rounds, so an existing one is moved under the new
        // airship, and only a missing one is made.
        if (Node* particles = child(kParticleTag + i)) {
            particles->setPosition(airshipAt);
        } else {
            add(make<Particles>(kFiles.picture(kExhaust)),
                {.at = airshipAt, .z = kParticleZ, .tag = kParticleTag + i});
        }
    }
}

void VXM_QDSentence::showText() {
    label_->setScale(labelScale_);
    label_->setVisible(true);
    label_->run(sequence(scaleTo(0.5f, labelScale_ + 0.1f), scaleTo(0.5f, labelScale_)));
    audio::playEffect(kUnitWords.file(sentenceAudio_));
}

void VXM_QDSentence::monsterShow() {
    label_->setVisible(false);
    // From left to right on the screen, whatever the shuffle. From here on an index in monsters_
    // no longer tells the part; the tag does.
    sortStably(monsters_, [](const Ref<MonsterSprite>& monster) { return monster->x(); });
    float delay = 0;
    for (const auto& monster : monsters_) {
        MonsterSprite* shown = monster.get();
        monster->run(sequence(wait(delay), show(), call([this] { playShowAudio(); }), scaleTo(0.3f, 2),
                              scaleTo(0.1f, 1.9f), scaleTo(0.1f, 2),
                              call([this, shown] { monsterFlyAudio(*shown); })));
        // Monsters come 1.5 s apart, so the airships rise after 3 s for two parts and 4.5 s for
        // three.
        delay += 1.5f;
    }
    runAfter(delay, [this] { airshipShow(); });
}

void VXM_QDSentence::playShowAudio() {
    kFiles.play(kPopUp);
}

void VXM_QDSentence::monsterFlyAudio(MonsterSprite& monster) {
    PersonalApi::myPlayEffect(kTemplateShelf.file(monster.audio()));
    monsterFlyActionFree(monster);
}

// Sets a monster floating for ever: bobbing and a slow sway, each angle drawn from 0 to 9 degrees.
// Used after the entrance and again after a failed drag, whose pick-up had stopped both.
void VXM_QDSentence::monsterFlyActionFree(MonsterSprite& monster) {
    monster.run(bobbing(10, 1), 1);
    const float a = float(rng::drawBelow(10)), b = float(rng::drawBelow(10)), c = float(rng::drawBelow(10)),
                d = float(rng::drawBelow(10));
    monster.run(forever(sequence(rotateTo(2, -a), rotateTo(2, b), rotateTo(2, c), rotateTo(2, -d))), 2);
}

void VXM_QDSentence::airshipShow() {
    kFiles.play(kShipsUp);
    startIdle();
    for (const auto& airship : airships_) {
        for (Node* node :
             {static_cast<Node*>(airship.get()), child(airship->tag() + kParticleTag - kAirshipTag)}) {
            if (!node) continue;
            node->run(sequence(moveBy(1, {0, kBelow}), call([this](Node& moved) { shipFlyAction(moved); })));
        }
    }
    // Touch opens here, once all the monsters have appeared; spellRight's caller closes it again.
    setTouchEnabled(true);
}

void VXM_QDSentence::shipFlyAction(Node& node) {
    node.run(bobbing(30, 0.5f));
}

void VXM_QDSentence::startIdle() {
    startTimer(kIdleTimer, 5, [this] { monsterMakeStandbyAction(); });
}

void VXM_QDSentence::monsterMakeStandbyAction() {
    // The timer can outlive a round's monsters, and a draw from an empty list has to be avoided.
    if (monsters_.empty()) return;
    rng::seedFromClock();
    monsters_[rng::drawBelow(int(monsters_.size()))]->standbyAction();
}

bool VXM_QDSentence::onTouchBegan(const Touch& touch) {
    // One monster at a time; a second finger is refused until release clears the flag.
    if (dragging_) return false;
    const Vec2 point = toLocal(touch.position);
    for (const auto& monster : monsters_) {
        if (!monster->isVisible() || !monster->bounds().contains(point)) continue;
        dragging_ = true;
        held_ = monster;
        kFiles.play(kPickUp);
        monster->setZ(monster->z() + 1);
        stopTimer(kIdleTimer);
        // Where it floats at this moment, and where a failed drag brings it back to.
        dragStart_ = monster->position();
        // Its floating, and a return or a standby that may still run.
        monster->stopActions();
        // Cuts off the part still being spoken, so that quick pick-ups do not talk over each
        // other.
        audio::stopEffect(partPlaying_);
        partPlaying_ = PersonalApi::myPlayEffect(kTemplateShelf.file(monster->audio()));
        return true;
    }
    return false;
}

void VXM_QDSentence::onTouchMoved(const Touch& touch) {
    if (held_) held_->setPosition(toLocal(touch.position));
}

// Only the monster's own airship counts, however near another one is. A cancelled drag goes back silently.
void VXM_QDSentence::release(bool cancelled) {
    dragging_ = false;
    // held_ is emptied first, so a second call for the same drag finds nothing to do.
    const Ref<MonsterSprite> monster = std::exchange(held_, nullptr);
    if (!monster) return;
    Node* airship = child(monster->tag() + kAirshipTag);
    if (!airship) return;
    // Measured to the airship's present position, bobbing included. An offset of 300 across and
    // 140 down is about 331 and boards; 400 across and 100 down is about 412 and goes back.
    if (!cancelled && distance(monster->position(), airship->position()) <= kBoardingReach) {
        monster->stopActions();
        monster->setVisible(false);
        if (Node* passenger = airship->child(1)) passenger->setVisible(true);
        kFiles.play(kAboard);
        if (--partsLeft_ == 0) {
            spellRight();
            setTouchEnabled(false);
        }
    } else {
        if (!cancelled) {
            kFiles.play(kWrongShip);
            kFiles.play(kSpinBack);
        }
        MonsterSprite* back = monster.get();
        monster->run(sequence(spawn(moveTo(0.5f, dragStart_), rotateBy(0.5f, 360)),
                              call([this, back] { monsterFlyActionFree(*back); })));
        // Undoes the raise of onTouchBegan. A monster that boards needs no such step, being hidden
        // until the next round removes it.
        monster->setZ(monster->z() - 1);
    }
    if (!monsters_.empty()) startIdle();
}

// Ends a solved round. The bobbing leaves the airships at different heights, so each one and its
// exhaust are stopped and set exactly on their place before they close up.
void VXM_QDSentence::spellRight() {
    ++roundCount_;
    for (int i = 0; i < std::ssize(airships_); ++i) {
        for (Node* node : {static_cast<Node*>(airships_[i].get()), child(kParticleTag + i + 1)}) {
            if (!node) continue;
            node->stopActions();
            node->setPosition(airshipPlaces_[i]);
        }
    }
    const float close = parts_ == 2 ? 105 : 100;
    const int last = parts_ == 2 ? 2 : 3;
    // The outer two move inwards and a middle one stays: for two parts, 600 goes to 705 and 1320
    // to 1215 in design points.
    for (auto [number, by] : {std::pair{1, close}, {last, -close}}) {
        for (int tag : {kAirshipTag + number, kParticleTag + number})
            if (Node* node = child(tag)) node->run(moveBy(0.25f, {by, 0}));
    }
    kFiles.play(kSentenceDone);
    // The passengers cheer at 0.25 s, the sentence is shown and read at 0.75 s, and the airships
    // leave at 4.75 s, after the cheer has run out.
    run(sequence(wait(0.25f), call([this] { endHappy(); }), wait(0.5f), call([this] { showText(); }), wait(4),
                 call([this] { airshipDisapper(); })));
}

void VXM_QDSentence::endHappy() {
    for (const auto& airship : airships_)
        if (auto* passenger = airship->child<MonsterSprite>(1)) passenger->happyAction();
}

void VXM_QDSentence::airshipDisapper() {
    kFiles.play(kShipsDown);
    label_->setVisible(false);
    for (int i = 0; i < std::ssize(airships_); ++i) {
        for (Node* node : {static_cast<Node*>(airships_[i].get()), child(kParticleTag + i + 1)})
            if (node) node->run(moveBy(1, {0, -1000}));
    }
    // Waits out the one-second descent, since beginGame removes the airships.
    runAfter(1, [this] { beginGame(); });
}

void VXM_QDSentence::endGame() {
    stopTimer(kIdleTimer);
    gameCompleted();
}

}  // namespace game
