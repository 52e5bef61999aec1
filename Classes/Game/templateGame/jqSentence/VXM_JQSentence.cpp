/*
 * Plays six rounds in which the child drags one of three picture cards onto the next stone of a
 * path, and the mascot jumps there. loadData picks the theme's frames and the sentences, and
 * gotoNextLevel deals a round's cards, which showSelectCard raises before the sentence is said.
 * onTouchEnded judges the drop: dropRight books the reading, the finished stone, the jump with its
 * scrolling, and the next round, and other drops send the card back. Nodes are found by their tags
 * in kRounds, and round_, current_ and moving_ change while booked steps are running, so the order
 * of the delays matters.
 */
#include "Game/templateGame/jqSentence/VXM_JQSentence.h"

namespace game {

using namespace jqSentence;

// The same set-up, round by round. Cards are made where round 1's stand, shifted by what the landscape has
// scrolled (less what the jump that follows still moves them), so that on the screen every round's cards
// stand at the same three places.
struct VXM_JQSentence::Round {
    int firstTag;  // of its three cards; the first is the right one
    // Added to the three card places, in the layer's own space.
    float shift;
    int right;  // numbers in the round order, from 1
    std::array<int, 2> wrong;
    int stone;
};

// After round 1 the layer scrolls 270, and the jump moves the new cards by 90, hence 180 for round
// 2. By round 5 the layer has scrolled 3 * 270 + 630 = 1440, of which the jump supplies 270, which
// leaves 1170. A change to the scrolling in wabriJump must be carried over here.
const VXM_JQSentence::Round VXM_JQSentence::kRounds[] = {
    {30, 0, 1, {2, 3}, 21},    {80, 180, 2, {3, 4}, 22},   {90, 450, 3, {4, 5}, 23},
    {100, 720, 4, {5, 6}, 24}, {110, 1170, 5, {6, 2}, 25}, {120, 1800, 6, {5, 4}, 26},
};

namespace {

constexpr int kButtonTag = 41;
constexpr int kMascotTag = 43;
constexpr int kHandTag = 999;
// Stone 20 is where the mascot starts, and round n is played on stone 20 + n. The path below is
// listed in the same order.
constexpr int kFirstStoneTag = 20;
constexpr int kLastStoneTag = 26;

// In the layer's own space, which scrolls.
constexpr Vec2 kStonePath[] = {{186, 650},  {730, 754},  {1277, 470}, {1824, 752},
                               {2341, 452}, {2918, 652}, {3465, 832}};

constexpr const char* kIdleTimer = "changeTimeValue";
// Ticks of the one-second timer between two idle animations.
constexpr int kIdleTicks = 7;
constexpr float kTallPicture = 170;
// How near to the stone a missed card must be dropped for the mascot to react, measured between
// the two positions.
constexpr float kNearStone = 300;

using enum VXM_JQSentence::Act;

// An action of the mascot may have been started twice.
void stopAll(Node& node, VXM_JQSentence::Act act) {
    while (node.hasAction(int(act))) node.stopAction(int(act));
}

}  // namespace

bool VXM_JQSentence::init() {
    PersonalApi::resetDesignSize();
    rng::seedFromClock();
    if (!TempGameBaseLayer::init()) return false;
    addTivokLogo(*this, 4, 1, false);

    std::vector<int> themes{1, 2, 3};
    // The draw is 1 to 3, while the theme is used as an index and in frame names from 0.
    theme_ = getRandomNum(themes) - 1;
    round_ = 1;
    rng::seedFromClock();
    std::vector<int> roundPool{1, 2, 3, 4, 5, 6};
    placePool_ = {1, 2, 3};

    for (const char* sheet : kSheets) kFiles.sheet(assets_, sheet);
    if (level == 1 && unit == 5) kFiles.sheet(assets_, kClothesSheet);
    kUnitWords.sheet(assets_, sentenceSheet(level, unit));
    for (const char* picture : kPlainPictures) assets_.picture(picture);
    kFiles.preload(assets_, {kHello, kCardsUp, kRight, kJump, kWrong, kNotThat, kCheer});
    // Without a whole theme and six sentences the scene still opens, but with no cards, mascot or
    // timer. touchable_ stays empty then, so onTouchBegan does not get as far as the missing
    // button.
    if (!loadData()) return true;

    startTimer(kIdleTimer, 1, [this] { changeTimeValue(); });
    addLandscape();
    addStones();
    button_ = add(Sprite::fromFrame(kButton),
                  {.at = getFitPosition(578, 1216, Pin::TopLeft), .z = 2, .tag = kButtonTag});
    touchable_.push_back(button_);
    addMascot();
    // Drawing without putting back makes order_ a shuffle of 1 to 6. addMascot has booked round 1
    // already, but it begins 4 s later, when the order is complete.
    for (int drawn = 0; drawn < kRoundCount; ++drawn) order_.push_back(getRandomNum(roundPool));
    return true;
}

bool VXM_JQSentence::loadData() {
    const Value style = Value::load(kFiles.picture(kThemes))["BgStyle"].at(theme_);
    bg_ = style["bg"].text();
    qiaodun_ = style["qiaodun"].text();
    linedun_ = style["linedun"].text();
    selectcardbg_ = style["selectcardbg"].text();
    const auto isFrame = [](const std::string& name) { return frameCache().contains(name); };
    // The frames are checked up front because the later steps build sprites from these names
    // without asking again.
    if (!files::exists(kTemplateShelf.file(bg_)) || !isFrame(qiaodun_) || !isFrame(linedun_) ||
        !isFrame(selectcardbg_)) {
        debugLog("{}: the sentence game has no whole theme {}", kThemes, theme_ + 1);
        return false;
    }
    const Value list = Value::load(kFiles.picture(kSentences))[fmt::format("L{}U{}", level, unit)];
    for (int index = 0; index < std::min(kRoundCount, list.size()); ++index) {
        const Value& entry = list.at(index);
        // A sentence is said, and built of its pictures.
        if (entry["type"].text().empty() || entry["audio"].text().empty() ||
            !isFrame(entry["item1"].text()) || !isFrame(entry["dituo"].text())) {
            debugLog("{}: sentence {} of L{}U{} is not whole; it is left out", kSentences, index + 1, level,
                     unit);
            continue;
        }
        entries_.push_back({entry["type"].text(), entry["item1"].text(), entry["dituo"].text(),
                            entry["audio"].text(), entry["wen"].text(), entry["wen_word"].text()});
    }
    // kRounds refers to sentences up to number 6, so a single one left out stops the game from
    // starting.
    if (std::ssize(entries_) == kRoundCount) return true;
    debugLog("{}: the sentence game needs {} sentences, and L{}U{} has {}", kSentences, kRoundCount, level,
             unit, entries_.size());
    return false;
}

void VXM_JQSentence::addLandscape() {
    const auto first =
        add(Sprite::fromFile(kTemplateShelf.file(bg_)), {.at = {0, 640}, .tag = 1, .scale = 2});
    const float width = first->width();
    add(Sprite::fromFile(kTemplateShelf.file(bg_)), {.at = {width - 174, 640}, .tag = 5, .scale = 2});
    add(Sprite::fromFile(kTemplateShelf.file(bg_)), {.at = {2 * width + 960, 640}, .tag = 3, .scale = 2});
    if (theme_ != 0) return;

    for (auto [x, tag] : {std::pair{1288, 2}, {2576, 6}})
        add(Sprite::fromFile(kFiles.picture(kCakeHills)),
            {.at = getFitPosition(x, 740, Pin::Centre), .tag = tag, .scale = 2});
    const std::string floor = kFiles.picture(kCakeFloor);
    const float floorWidth = Sprite::fromFile(floor)->width();
    int copy = 0;
    for (int tag : {3, 7, 12, 13}) {
        // The step is a little less than the unscaled width and the copies are drawn at double
        // scale, so neighbours overlap and no gap shows.
        add(Sprite::fromFile(floor), {.at = {copy * (floorWidth - 4), 150}, .tag = tag, .scale = 2});
        ++copy;
    }
}

void VXM_JQSentence::addStones() {
    for (int tag = kFirstStoneTag; tag <= kLastStoneTag; ++tag) {
        add(Sprite::fromFrame(tag == kFirstStoneTag ? qiaodun_ : linedun_),
            {.at = kStonePath[tag - kFirstStoneTag],
             .z = 1,
             .tag = tag,
             .scale = theme_ == 1 ? 0.85f : 1,
             .hidden = tag > kFirstStoneTag + 1});
    }
}

void VXM_JQSentence::addMascot() {
    const Vec2 at = theme_ == 1 ? Vec2{182, 918} : Vec2{186, 882};
    mascot_ = add(Sprite::fromFrame(fmt::format(kGreeting, theme_)),
                  {.at = getFitPosition(at, Pin::Left), .z = 2, .tag = kMascotTag});
    kFiles.play(kHello);
    // The mascot talks for 2 s and breathes for 2 s, round 1 is dealt at 4 s, and touch is set
    // again at 5 s.
    run(sequence(call([this] { wabriRunAction(Talk); }), wait(2), call([this] { wabriRunAction(Breathe); }),
                 wait(2), call([this] { gotoNextLevel(1); }), wait(1), call([this] { reSetTouchEnable(); })));
}

void VXM_JQSentence::onEnter() {
    audio::playMusic(kFiles.clip(kMusic), true);
}

void VXM_JQSentence::onExit() {
    stopTimer(kIdleTimer);
    idleCount_ = 0;
}

const VXM_JQSentence::Round& VXM_JQSentence::round() const {
    // round_ counts from 1, the table from 0.
    return kRounds[round_ - 1];
}

// Round 1 comes from addMascot and the later ones from dropRight, which has shut the touch; that
// is why it is opened again here. The cards are made below the screen's edge and wait there for
// showSelectCard.
void VXM_JQSentence::gotoNextLevel(int number) {
    const Round& rule = kRounds[number - 1];
    if (number > 1) {
        setTouchEnabled(true);
        round_ = number;
    } else {
        // The places are worked out once, before anything has scrolled. Later rounds reuse them
        // and add their shift.
        cardPlaces_ = {getFitPosition(296, -174, Pin::BottomLeft), getFitPosition(976, -174, Pin::Bottom),
                       getFitPosition(1630, -174, Pin::BottomRight)};
    }
    std::array<Ref<Sprite>, 3> cards;
    for (int k = 0; k < 3; ++k) {
        cards[k] =
            add(Sprite::fromFrame(selectcardbg_), {.at = cardPlaces_[k], .z = 1, .tag = rule.firstTag + k});
        touchable_.push_back(cards[k]);
        moving_.push_back(cards[k]);
        // The move is relative, so the shift adds to the place the card is dealt further down.
        if (number > 1) cards[k]->run(moveBy(0.2f, {rule.shift, 0}));
    }

    current_ = &entryOf(rule.right);
    const bool asks = !current_->wen.empty();
    if (number == 1 && asks) {
        showWenju();
        run(sequence(call([this] { wabriRunAction(Talk); }), wait(1), call([this] { showSelectCard(); })));
    } else if (number == 1) {
        showSelectCard();
    } else if (asks) {
        // The jump begins 0.5 s after this call and its scrolling takes 1 s. The 2 s outlast both,
        // so showWenju places its bubble beside a mascot that has landed.
        run(sequence(wait(2), call([this] { showWenju(); }), call([this] { wabriRunAction(Talk); }), wait(1),
                     call([this] { showSelectCard(); })));
    } else {
        runAfter(1.2f, [this] { showSelectCard(); });
    }

    touchable_.push_back(addPicture(*cards[0], *current_));
    // Three draws without putting back give the three cards different places and use up the pool.
    // hiddenSelectCard must have refilled it, or getRandomNum would answer 1 for all three.
    cards[0]->setPosition(cardPlaces_[getRandomNum(placePool_) - 1]);
    if (number == 1) {
        handStart_ = cards[0]->position();
        hand_ = add(Sprite::fromFile(kHand), {.at = handStart_, .z = 999, .tag = kHandTag, .hidden = true});
        // One lap takes 4 s: the hand rests 2 s at the right card's place, glides to round 1's
        // stone in 0.8 s, stays 0.2 s and is hidden for 1 s. It repeats until dropRight stops it.
        hand_->run(forever(sequence(call([this] { handSetVisible(); }), wait(2), moveTo(0.8f, kStonePath[1]),
                                    wait(0.2f), hide(), wait(1))));
    }
    for (int k = 0; k < 2; ++k) {
        touchable_.push_back(addPicture(*cards[k + 1], entryOf(rule.wrong[k])));
        cards[k + 1]->setPosition(cardPlaces_[getRandomNum(placePool_) - 1]);
    }
}

// The negative anchors push the picture right and up from the card's corner by a share of its own
// size. At -0.44 and scale 0.7, a picture 200 wide starts 0.44 * 200 * 0.7 = 61.6 from the left.
// Two units have pictures that need offsets of their own, one of them a smaller scale too.
Ref<Sprite> VXM_JQSentence::addPicture(Node& card, const Entry& entry) {
    const bool pets = level == 1 && unit == 4, clothes = level == 1 && unit == 5;
    Vec2 anchor = theme_ == 1 ? Vec2{-0.31f, -0.16f} : Vec2{-0.44f, -0.1f};
    if (pets) anchor = theme_ == 1 ? Vec2{-0.44f, -0.5f} : Vec2{-0.54f, -0.5f};
    if (clothes) anchor = {-0.87f, -0.3f};
    return card.add(Sprite::fromFrame(entry.dituo),
                    {.at = {0, 0}, .scale = clothes ? 0.5f : 0.7f, .anchor = anchor});
}

// It starts from where the right card was made, below the edge.
void VXM_JQSentence::handSetVisible() {
    hand_->setPosition(handStart_);
    hand_->setVisible(true);
}

void VXM_JQSentence::addBubblePart(Ref<Sprite> part, Vec2 at, int z) {
    add(part, {.at = at, .z = z});
    // While it is listed here, the part is carried along when the landscape scrolls. It takes
    // itself off the list after 2 s.
    moving_.push_back(part);
    part->run(sequence(wait(2), hide(), call([this](Node& node) { RemoveF(node); })));
}

void VXM_JQSentence::RemoveF(Node& node) {
    // A node left in the list would be kept alive by it and still be given moves by moveBg.
    std::erase_if(moving_, [&](const Ref<Node>& each) { return each.get() == &node; });
    node.removeFromParent();
}

void VXM_JQSentence::showWenju() {
    const Vec2 mascot = mascot_->position();
    const auto picture = Sprite::fromFrame(current_->wenWord);
    const auto bubble =
        Sprite::fromFile(picture->height() < kTallPicture ? kQuestionBubble : kTallQuestionBubble);
    bubble->setFlippedX(true);
    addBubblePart(bubble, mascot + Vec2{430, 30}, 10000);
    addBubblePart(picture, mascot + Vec2{450, 30}, 10001);
    audio::playEffect(kUnitWords.file(current_->wen));
}

void VXM_JQSentence::showSelectCard() {
    kFiles.play(kCardsUp);
    const Round& rule = round();
    // Round 1's stone has been visible since addStones.
    if (round_ > 1) child(rule.stone)->setVisible(true);
    const float rise = round_ == 1 ? 305 : 300;
    for (int tag = rule.firstTag; tag < rule.firstTag + 3; ++tag)
        child(tag)->run(eased(ease::bounceOut, moveBy(1, {0, rise})));
    // The sentence follows when the cards have finished rising.
    runAfter(1, [this] { showWordJuzi(); });
}

void VXM_JQSentence::showWordJuzi() {
    const float button = button_->x();
    // Measured on the low bubble for both cases, so the tall one is placed from the same width. A
    // picture exactly 170 high gets the low bubble here, but the tall one in showWenju.
    const float width = Sprite::fromFrame(kBubble)->width();
    const auto bubble = Sprite::fromFrame(kBubble);
    bubble->setFlippedX(true);
    const auto picture = Sprite::fromFrame(current_->item1);
    // A picture of two lines needs the taller bubble.
    if (picture->height() > kTallPicture) {
        bubble->setFrame(kTallBubble);
        addBubblePart(bubble, {button + width / 1.8f + 55, 1186}, 800);
        addBubblePart(picture, {button + width / 1.8f + 45, 1186}, 800);
    } else {
        addBubblePart(bubble, {button + width / 1.8f + 35, 1216}, 800);
        addBubblePart(picture, {button + width / 1.8f + 35, 1216}, 800);
    }
    audio::playEffect(kUnitWords.file(current_->audio));
}

void VXM_JQSentence::replay() {
    // The sentence alone is repeated in a round without a question; otherwise it follows the
    // question after 1 s, as at the start.
    if (current_->wen.empty()) return showWordJuzi();
    showWenju();
    run(sequence(call([this] { wabriRunAction(Talk); }), wait(1), call([this] { showWordJuzi(); })));
}

bool VXM_JQSentence::onTouchBegan(const Touch& touch) {
    const Vec2 point = toLocal(touch.position);
    for (const auto& node : std::vector(touchable_)) {
        if (node->tag() == kNoTag) continue;
        // A second finger is ignored while a card is held.
        if (dragging_) return false;
        // The button is tested inside the loop, so it answers only while touchable_ has a tagged
        // node. After a right drop it is silent until the next cards are dealt.
        if (button_->bounds().contains(point)) {
            replay();
            return false;
        }
        if (!node->bounds().contains(point)) continue;
        dragging_ = true;
        held_ = node;
        underFinger_ = node->tag();
        dragStart_ = node->position();
        // The round's first card is its right one, wherever it has been moved.
        rightCard_ = underFinger_ == round().firstTag;
        return true;
    }
    return false;
}

void VXM_JQSentence::onTouchMoved(const Touch& touch) {
    if (!held_) return;
    // Marks that the finger has really moved; without it onTouchEnded takes the touch for a tap
    // and leaves the card where it is.
    dragged_ = underFinger_;
    held_->setPosition(toLocal(touch.position));
}

void VXM_JQSentence::onTouchEnded(const Touch&) {
    dragging_ = false;
    const Ref<Node> card = std::exchange(held_, nullptr);
    if (!card || std::exchange(dragged_, -1) == -1) return;
    Sprite& stone = *child<Sprite>(round().stone);
    // The right card counts as soon as it overlaps the stone. If it misses but is within 300, it
    // gets the same reaction as a wrong card; from further off a card goes back without one.
    if (rightCard_ && card->bounds().intersects(stone.bounds())) return dropRight(*card, stone);
    if (distance(card->position(), stone.position()) < kNearStone) {
        mascot_->stopActions();
        mascot_->run(
            sequence(call([this] { wabriRunAction(Wrong); }), wait(1), call([this] { doWrongAction(); })));
    }
    card->setPosition(dragStart_);
}

// A cancelled drag is a drop on nothing.
void VXM_JQSentence::sendBack() {
    dragging_ = false;
    dragged_ = -1;
    if (const Ref<Node> card = std::exchange(held_, nullptr)) card->setPosition(dragStart_);
}

// Books two sequences from the moment of the drop. The word is shown at once, the stone is
// finished at 1.5 s and the mascot jumps at 2.5 s; meanwhile the wrong cards sink at 1 s and the
// next round is dealt at 2 s. In the last round the cheering starts at 4 s and the game ends at 7
// s.
void VXM_JQSentence::dropRight(Node& card, Sprite& stone) {
    card.setPosition(stone.position());
    setTouchEnabled(false);
    if (hand_) {
        hand_->stopActions();
        hand_->setVisible(false);
    }
    // Kept by value because round_ has moved on by the time of the jump; the stone is looked up by
    // its tag when a step needs it.
    const int number = round_, stoneTag = stone.tag();
    const auto stoneNode = [this, stoneTag] { return child<Sprite>(stoneTag); };
    std::vector<Action> steps{call([=, this] { showWordAndRead(*stoneNode()); }), wait(1.5f),
                              call([=, this] { goToRightAction(*stoneNode()); }), wait(1),
                              call([=, this] { wabriJump(*stoneNode()); })};
    if (number == kRoundCount) {
        steps.push_back(wait(1.5f));
        steps.push_back(call([this] { wabriRunAction(HappyEnd); }));
    }
    run(sequence(std::move(steps)));
    // The old cards can no longer be picked up, and the next round fills the list with its own.
    touchable_.clear();
    const bool last = number == kRoundCount;
    run(sequence(wait(1), call([this] { hiddenSelectCard(); }), wait(last ? 6 : 1),
                 call([this, number, last] { last ? gameEnd() : gotoNextLevel(number + 1); })));
    kFiles.play(kRight);
}

void VXM_JQSentence::showWordAndRead(const Sprite& stone) {
    showWord(current_->type, stone.position() + Vec2{-200, 240}, 0.7f, true);
}

void VXM_JQSentence::goToRightAction(Sprite& stone) {
    const int number = stone.tag() - kFirstStoneTag;
    // Stone tags 21 to 26 give numbers 1 to 6. In theme 1 each stone has its own finished picture;
    // elsewhere it takes the look of the starting stone.
    stone.setFrame(theme_ == 1 ? kSkyPlanks[number - 1] : qiaodun_);
    // The card has lain on the stone since the drop, and the finished stone now replaces it.
    if (Node* card = child(kRounds[number - 1].firstTag)) RemoveF(*card);
}

void VXM_JQSentence::wabriJump(const Sprite& stone) {
    kFiles.play(kJump);
    // These animations would otherwise go on changing the mascot's frames during the jump.
    for (Act each : {Idle, Breathe, Wrong}) stopAll(*mascot_, each);
    mascot_->run(sequence(call([this] { wabriRunAction(Jump); }), wait(0.8f),
                          call([this] { wabriRunAction(Breathe); })));
    // Lands the mascot near the stone's top, measured from its position; theme 1 needs it lower
    // and slightly to the left.
    const Vec2 onStone = theme_ == 1 ? stone.position() + Vec2{-11, stone.height() - 64}
                                     : stone.position() + Vec2{0, stone.height() - 6};
    mascot_->run(jumpTo(0.4f, onStone, 210, 1));

    // There is no further stone to bring into view.
    if (stone.tag() == kLastStoneTag) return;
    // The buttons, the logo and the far landscape move less than the near one, or not at all.
    const bool far = round_ >= 5;
    // The next round has been dealt by now, so round_ is already one ahead: the long scroll first
    // comes with the jump onto round 4's stone.
    const float scroll = far ? 630 : 270;
    run(moveBy(1, {-scroll, 0}));
    // The layer goes left and these go right by the same amount, so they stand still on the
    // screen. Those that do not exist are skipped.
    for (Node* fixed : {static_cast<Node*>(backMenu.get()), static_cast<Node*>(nextMenu.get()),
                        static_cast<Node*>(logo.get()), static_cast<Node*>(button_.get())})
        if (fixed) fixed->run(moveBy(1, {scroll, 0}));
    // On the screen the listed nodes drift left by 270 - 90 = 180, or by 630 - 270 = 360 on a long
    // scroll.
    moveBg(far ? 270 : 90);
}

void VXM_JQSentence::moveBg(float amount) {
    for (const auto& node : moving_) node->run(moveBy(1, {amount, 0}));
}

void VXM_JQSentence::hiddenSelectCard() {
    // This runs 1 s after the drop, while round_ is still the answered round; after the change it
    // would sink the new cards.
    const Round& rule = round();
    for (int tag : {rule.firstTag + 1, rule.firstTag + 2})
        if (Node* card = child(tag)) card->run(eased(ease::bounceOut, moveBy(1, {0, -300})));
    placePool_ = {1, 2, 3};
}

void VXM_JQSentence::gameEnd() {
    debugLog("=====gameEnd");
    gameCompleted();
}

void VXM_JQSentence::changeTimeValue() {
    debugLog("{}", ++idleCount_);
    // Wrong and Jump set the count back to 0, so the idle animation comes after seven quiet
    // seconds.
    if (idleCount_ % kIdleTicks == 0) wabriRunAction(Idle);
}

// Each act is started under its own number as a tag, by which stopAll can end it. Most acts first
// stop those that would fight over the mascot's frames.
void VXM_JQSentence::wabriRunAction(Act act) {
    Sprite& mascot = *mascot_;
    const auto frames = [this](const char* name) { return fmt::format("i{}_{}_", theme_, name); };
    const int tag = int(act);
    switch (act) {
        case Greet:
            init_Action(frames("dazhaohu"), 4, mascot, 1, false, 0.25f, tag);
            kFiles.play(kHello);
            return;
        case Breathe:
            // Several delayed calls can ask for breathing, so a running one is stopped first and
            // the animation does not run twice.
            for (Act each : {Jump, Idle, Breathe}) stopAll(mascot, each);
            init_Action(frames("chuanqi"), 3, mascot, 0, false, 0.5f, tag);
            return;
        case Idle:
            stopAll(mascot, Breathe);
            init_Action(frames("daiji"), 2, mascot, 1, false, 0.25f, tag);
            // Leads back to breathing, which was stopped above.
            runAfter(1.5f, [this] { wabriRunAction(Breathe); });
            return;
        case Wrong:
            kFiles.play(kWrong);
            kFiles.play(kNotThat);
            stopAll(mascot, Breathe);
            stopAll(mascot, Idle);
            idleCount_ = 0;
            init_Action(frames("cuowu"), 5, mascot, 1, false, 0.25f, tag);
            runAfter(1, [this] { wabriRunAction(Breathe); });
            return;
        case HappyEnd:
            // Without this the idle animation could break into the cheering.
            stopTimer(kIdleTimer);
            mascot.stopActions();
            kFiles.play(kCheer);
            init_Action(frames("zhengque"), 5, mascot, 1, false, 0.25f, tag);
            return;
        case Jump:
            stopAll(mascot, Breathe);
            stopAll(mascot, Idle);
            idleCount_ = 0;
            init_Action(frames("tiao"), 2, mascot, 1, false, 0.05f, tag);
            return;
        case Talk:
            init_Action(frames("shuohua"), 2, mascot, 4, false, 0.25f, tag);
            return;
    }
}

int VXM_JQSentence::getRandomNum(std::vector<int>& pool) {
    // An exhausted pool yields 1 and not an error. Callers that need different numbers must refill
    // it in time.
    if (pool.empty()) return 1;
    const auto drawn = pool.begin() + rng::drawBelow(int(pool.size()));
    const int value = *drawn;
    pool.erase(drawn);
    return value;
}

}  // namespace game
