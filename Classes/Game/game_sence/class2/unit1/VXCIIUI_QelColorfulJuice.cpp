/*
 * Leads the child round a loop of three steps: choose a cup, make its juice, drink it, and back to
 * the board. step_ decides which handlers get the touches, while juice_ names the cup in play from
 * the tap until its mark is set. Each change of step first lets go of what the finger holds, then
 * runs timed sequences that move the planks, the juicer and the glass. cups_ holds what is locked
 * and done; it decides when the locks open and when the game ends. readyToChoose_ keeps taps on
 * the cups out while all this runs.
 */
#include "Game/game_sence/class2/unit1/VXCIIUI_QelColorfulJuice.h"

namespace game {

using namespace juiceBar;
using namespace stagecraft;
using namespace qelColorfulJuice;

namespace {

// The board waits here out of view. JuiceMenuInAnim changes its height alone, so this x is also
// where it hangs when shown.
constexpr Vec2 kBoardAway{1066, 2158};
constexpr Vec2 kLockOffset{-32, -27};

// Must choose by the same flag as colourWord: the file set and the clip name belong together, both
// when preloading and when playing.
const GameFiles& colourWordFiles(const Recipe& recipe) {
    return recipe.knownWord ? kFiles : kUnitWords;
}

std::string colourWord(const Recipe& recipe) {
    return recipe.knownWord ? knownColourWord(recipe.colour) : unitColourWord(recipe.colour);
}

void fadeAwayAfter(float seconds, Node& node) {
    // Without this the parent would fade while the picture added to it stayed opaque until the
    // removal.
    node.setCascadesOpacity(true);
    node.run(sequence(wait(seconds), fadeOut(0.5f), removeSelf()));
}

}  // namespace

bool VXCIIUI_QelColorfulJuice::init() {
    if (!TempGameBaseLayer::init()) return false;
    loadAssets();
    rng::seedFromClock();
    add(Sprite::fromFrame("h36_bg.png"), {.at = windowCentre(), .z = -1, .scale = 4});
    addTivokLogo(*this, 4, -1, true);
    makeJuiceMenu();
    makeJuicer();
    makeCup();
    makeStickMenu();
    hand_ = add(Sprite::fromFrame(kHand), {.z = 10, .anchor = {0, 0.5f}, .opacity = 0});
    setTouchPriority(kFirstTouchPriority + 1);
    return true;
}

void VXCIIUI_QelColorfulJuice::loadAssets() {
    for (const char* sheet : kSheets) kFiles.sheet(assets_, sheet);
    kFiles.readAhead(assets_, {kTick});
    assets_.picture(kSentenceBubble);
    kFiles.particles(assets_, {kJuiceDone, kHappy});

    kFiles.preload(
        assets_,
        {kMusic,       kBoardDown,  kThereIsColour, kNowYouCan, kStrawHint,  kEnjoyJuice, kCupTapped,
         kStepDone,    kPlankMoves, kCupIn,         kDropIn,    kIntoJuicer, kJuiceFlows, kJuicerBlinks,
         kHandleTurns, kMixing,     kStrawIn,       kFirstSip,  kDrinking,   kDrunk,      kAhh});
    for (int n = 1; n <= kCheers; ++n) kFiles.preload(assets_, {cheers(n)});
    for (int n = 1; n <= kHappies; ++n) kFiles.preload(assets_, {happy(n)});
    for (int juice = 0; juice < kJuiceCount; ++juice) {
        const Recipe& each = recipeOf(Juice(juice));
        kFiles.preload(assets_, {juiceSentence(each.colour), theJuiceIs(each.colour)});
        colourWordFiles(each).preload(assets_, {colourWord(each)});
    }
    for (int good = kTomato; good <= kPurpleCabbage; ++good) {
        // Water has no word, so there is no clip to load.
        if (good != kWater) kFiles.preload(assets_, {wordClipOf(Good(good))});
    }

    const auto animation = [this](const char* name, const std::string& format,
                                  const std::vector<int>& numbers, const char* restingFrame, float delay) {
        Frames frames = framesNumbered(format, numbers);
        // The resting face or good comes last, so that an animation ends on it: "refuile" shows
        // frames 1 and 2, then the resting face.
        frames.push_back(frameCache().get(restingFrame));
        assets_.animation(name, std::move(frames), delay);
    };
    constexpr const char* kRestingFace = "h36_Expression_Cute1.png";
    animation("lookdown", "h36_Expression_Lookingdown{}.png", {1, 2, 3, 4, 5, 6, 4, 5, 6}, kRestingFace,
              0.3f);
    animation("refuile", "h36_Expression_Refuel{}.png", {1, 2}, kRestingFace, 0.3f);
    animation("expresionsigh", "h36_Expression_Sigh{}.png", {1, 2, 3, 4}, kRestingFace, 0.3f);
    animation("expresioncute", "h36_Expression_Cute{}.png", {1, 2, 3, 4, 3, 4}, kRestingFace, 0.2f);
    animation("wateranim", "h36_wateranim{}.png", {1, 2, 1, 2}, "h36_Goods11.png", 0.3f);
    animation("milkanim", "h36_milkanim{}.png", {1, 2, 1, 2}, "h36_Goods13.png", 0.3f);
}

void VXCIIUI_QelColorfulJuice::makeJuiceMenu() {
    board_ = add(Sprite::fromFile(kFiles.picture(kBoard)), {.at = centred(kBoardAway), .z = 1});
    const Value list = Value::load(kFiles.picture(kJuiceMenu));
    for (const Value& entry : list["juicemenu"]) {
        const int number = entry["tag"].toInt();
        // A cup is shown at its place on the board, and its mark beside it once the juice is made.
        const bool whole = frameCache().contains(entry["cup_pic"].text()) &&
                           frameCache().contains(entry["isdone_pic"].text()) && entry["cup_px"].toInt() > 0 &&
                           entry["cup_py"].toInt() > 0 && entry["isdone_px"].toInt() > 0 &&
                           entry["isdone_py"].toInt() > 0;
        if (!whole) debugLog("{}: cup {} has no usable picture or place; it is left out", kJuiceMenu, number);
        // Tags count from 1 and the enum from 0, so tag 3 becomes Juice(2), Black. Tags outside 1
        // to 8 are passed over, and of two entries with one tag the first whole one stays.
        if (whole && number >= 1 && number <= kJuiceCount && !cups_.contains(Juice(number - 1)))
            addCup(Juice(number - 1), entry);
    }
    if (cups_.size() < kJuiceCount) debugLog("{}: the juice menu has only {} cups", kJuiceMenu, cups_.size());
}

void VXCIIUI_QelColorfulJuice::addCup(Juice juice, const Value& entry) {
    const std::string& picture = entry["cup_pic"].text();
    const Vec2 at{entry["cup_px"].toInt(), entry["cup_py"].toInt()};
    Cup& cup = cups_[juice];
    // The juice is captured by value, as the callback runs long after this call. One picture
    // serves both states of the button.
    cup.item = MenuItem::fromFrames(picture, picture, [this, juice] { JuiceMenuBtnClick(juice); });
    cup.menu = board_->add(Menu::of(cup.item), {.at = at, .anchor = {0, 0}});
    // Stays off until juiceMenuItemAnim reaches the cup or openLock frees it.
    cup.menu->setEnabled(false);
    cup.doneMark =
        board_->add(Sprite::fromFrame(entry["isdone_pic"].text()),
                    {.at = {entry["isdone_px"].toInt(), entry["isdone_py"].toInt()}, .z = 2, .hidden = true});
    // An empty lock list is what marks a cup as open everywhere else, so an open cup must leave
    // here before anything is added to it.
    if (!recipeOf(juice).lockedAtFirst) return;
    // The mask goes first, so that the padlock, at the same place and depth, is drawn over it.
    for (const char* file : {kLockMask, kLock})
        cup.lock.push_back(
            board_->add(Sprite::fromFile(kFiles.picture(file)), {.at = at + kLockOffset, .z = 2}));
}

void VXCIIUI_QelColorfulJuice::onEnter() {
    audio::playMusic(kFiles.clip(kMusic), true);
    audio::setMusicVolume(0.5f);
    startTimer("checkStateIdle", 1, [this] { checkStateIdle(); });
    firstInGameAnim();
    setTouchEnabled(true);
}

void VXCIIUI_QelColorfulJuice::firstInGameAnim() {
    // The board needs 1.2 s to slide in, so the wait of 2 s lets it come to rest before the voice
    // speaks and the cups pop.
    run(sequence(wait(0.5f), call([this] { JuiceMenuInAnim(); }), wait(2), kFiles.playing(kThereIsColour),
                 call([this] { juiceMenuItemAnim(0); })));
}

void VXCIIUI_QelColorfulJuice::JuiceMenuInAnim() {
    board_->run(eased(ease::exponentialOut, moveTo(1.2f, {board_->x(), windowCentre().y})));
    board_->run(sequence(wait(0.1f), kFiles.playing(kBoardDown)));
}

void VXCIIUI_QelColorfulJuice::JuiceMenuOutAnim() {
    board_->run(eased(ease::exponentialIn, moveTo(0.8f, centred(kBoardAway))));
}

// The open cups pop one after the other.
void VXCIIUI_QelColorfulJuice::juiceMenuItemAnim(int firstCandidate) {
    // Handles one cup per call, the first open one from firstCandidate on, in enum order. At the
    // top of its swell, after 0.3 s, it calls itself for the next, so the pops overlap. After
    // Yellow (1) the search starts at 2, passes the locked Black and Brown, and finds Purple (4).
    for (const auto& [juice, cup] : cups_) {
        if (int(juice) < firstCandidate || !cup.lock.empty()) continue;
        cup.menu->setEnabled(true);
        cup.menu->run(sequence(scaleTo(0.3f, 1.3f),
                               call([this, next = int(juice) + 1] { juiceMenuItemAnim(next); }),
                               scaleTo(0.4f, 1)));
        return;
    }
    // Reached when no open cup is left. The menus were enabled one by one before this, so this
    // flag is what holds back a tap during the show.
    readyToChoose_ = true;
    postNotifyMSG(m_MSG_CHOOSE_JUICE);
}

void VXCIIUI_QelColorfulJuice::JuiceMenuBtnClick(Juice juice) {
    idleSeconds_ = 0;
    // toStepMakeJuice clears the flag, so a second cup tapped while the board is still in view
    // changes nothing.
    if (!readyToChoose_) return;
    cups_[juice].item->run(swell(0.5f, 1.3f));
    kFiles.play(kCupTapped);
    debugLog("juice color tag:{}", int(juice) + 1);
    // Must be set before the calls below, since recipe() reads it.
    juice_ = juice;
    makeGoodsMenu();
    playEffectColorType();
    toStepMakeJuice();
}

void VXCIIUI_QelColorfulJuice::playEffectColorType() {
    const auto bubble = add(Sprite::fromFile(kSentenceBubble), {.at = centred(recipe().sentenceAt), .z = 2});
    bubble->add(Sprite::fromFrame(fmt::format("unit5_{}_juzi.png", recipe().colour)),
                {.at = {14, 24}, .anchor = {0, 0}});
    kFiles.play(juiceSentence(recipe().colour));
    // The fade starts after 2 s, at the moment when toStepMakeJuice sends the board away.
    fadeAwayAfter(2, *bubble);
}

void VXCIIUI_QelColorfulJuice::toStepMakeJuice() {
    step_ = Step::Make;
    postNotifyMSG(m_MSG_UN_CHOOSE_JUICE);
    readyToChoose_ = false;
    countedMoves_ = 0;
    // Two sequences run side by side. The board leaves at 2 s; at 3 s the goods and the juicer
    // come in, and the cup follows at 3.5 s. The voice speaks at about 4.3 s, and goodsReady_
    // turns true 2 s later. step_ is Make from the start, so touches already go to the making
    // handlers in the meantime.
    run(sequence(wait(2), call([this] { JuiceMenuOutAnim(); }), wait(1),
                 call([this] { GoodsMenuInAnim(); })));
    run(sequence(wait(3), call([this] { JuicerInAnim(); }), wait(0.5f), call([this] { CupInAnim(); }),
                 wait(0.8f), kFiles.playing(kNowYouCan), wait(2), call([this] {
                     goodsReady_ = true;
                     postNotifyMSG(m_MSG_ADD_GOODS);
                 })));
}

void VXCIIUI_QelColorfulJuice::toStepDrinkJuice() {
    // The finger may still be down when the step changes. Dropping its sprite now means that the
    // later onTouchEnded finds nothing to spring back.
    letGo();
    step_ = Step::Drink;
    postNotifyMSG(m_MSG_UN_MAKE_JUICE);
    handleSound_.stop();
    waterSound_.stop();
    goodsReady_ = false;
    JuicerOutAnim();
    // Counted from here, the glass moves to the centre at 1 s, the word shows at 2 s, the sticks
    // come at 4.3 s and their hint is posted at 5.8 s.
    run(sequence(wait(1), call([this] { CuptoCenterAnim(); }), wait(1), call([this] { playEffectColors(); }),
                 wait(2.3f), call([this] { StickMenuInAnim(); }), wait(1.5f),
                 call([this] { postNotifyMSG(m_MSG_ADD_STICK); })));
}

void VXCIIUI_QelColorfulJuice::playEffectColors() {
    const auto board = add(Sprite::fromFrame("pub_Word_board2.png"), {.at = centred({1024, 1206}), .z = 4});
    board->setFlippedX(true);
    board->add(Sprite::fromFrame(fmt::format("pub_unit5_{}_word.png", recipe().colour)), {.at = {408, 116}});
    colourWordFiles(recipe()).play(colourWord(recipe()));
    fadeAwayAfter(3, *board);
    glassGroup_->run(swell(0.3f, 1.1f));
}

void VXCIIUI_QelColorfulJuice::toStepChooseJuice() {
    letGo();
    step_ = Step::Choose;
    postNotifyMSG(m_MSG_UN_ADD_STICK);
    drinkingSound_.stop();
    // Once a juice has been drunk no hint is due any more, whether or not it was shown during that
    // round.
    dueHints_.clear();
    // juice_ must keep its value through these waits, as updateDoneData marks that cup 3.3 s from
    // now. readyToChoose_ is still false, so no tap can change it.
    run(sequence(wait(2.3f), call([this] {
                     CupOutAnim();
                     StickMenuOutAnim();
                 }),
                 wait(1), call([this] {
                     JuiceMenuInAnim();
                     updateDoneData();
                 })));
}

void VXCIIUI_QelColorfulJuice::updateDoneData() {
    cups_[juice_].done = true;
    resetCup();
    const auto playEffectCheesrandom = [] {
        rng::seedFromClock();
        // The draw gives 0 to 2, and the clips are numbered 1 to 3.
        kFiles.play(cheers(rng::drawBelow(kCheers) + 1));
    };
    // The first wait equals the 1.2 s that the board takes to slide in, so the mark pops on a
    // board at rest. The check for the end comes 1.5 s after the mark.
    run(sequence(wait(1.2f), call([this] { changeJuiceMenu(); }), wait(0.5f), call(playEffectCheesrandom),
                 wait(1), call([this] { checkwinGame(); })));
}

void VXCIIUI_QelColorfulJuice::changeJuiceMenu() {
    Sprite& mark = *cups_[juice_].doneMark;
    mark.setVisible(true);
    mark.setScale(0.5f);
    mark.run(eased(ease::backOut, scaleTo(0.4f, 1)));
    kFiles.play(kStepDone);

    // An open cup that is not done keeps the locks shut. With red, yellow and purple done but
    // white still to make, this returns; after white, all the locks open together. In later rounds
    // no lock is left, so the second loop does nothing.
    for (const auto& [juice, cup] : cups_) {
        if (!cup.done && cup.lock.empty()) return;
    }
    for (auto& [juice, cup] : cups_) {
        if (!cup.lock.empty()) openLock(cup);
    }
}

void VXCIIUI_QelColorfulJuice::openLock(Cup& cup) {
    // Takes the place from the lock before the next step empties the list.
    board_->add(Particles::once(kFiles.picture(kJuiceDone)), {.at = cup.lock.front()->position(), .z = 3});
    // The exchange makes the cup count as open at once, though its two sprites go on shrinking for
    // half a second. The board holds them until they remove themselves.
    for (const auto& sprite : std::exchange(cup.lock, {}))
        sprite->run(sequence(scaleTo(0.5f, 0), removeSelf()));
    cup.menu->setEnabled(true);
}

void VXCIIUI_QelColorfulJuice::checkwinGame() {
    // The one result both opens the board for the next choice and tells whether the game is over.
    // It looks at the cups in cups_, so one left out of the menu does not keep the game from
    // ending.
    readyToChoose_ = std::ranges::any_of(cups_, [](const auto& entry) { return !entry.second.done; });
    if (readyToChoose_) return;
    // Touches and the idle timer stop first, so that neither can act during the 2 s before
    // winGame.
    setTouchEnabled(false);
    stopTimer("checkStateIdle");
    runAfter(2, [this] { winGame(); });
}

bool VXCIIUI_QelColorfulJuice::onTouchBegan(const Touch& touch) {
    idleSeconds_ = 0;
    if (step_ == Step::Make) touchWhileMaking(touch.position);
    if (step_ == Step::Drink) touchWhileDrinking(touch.position);
    return true;
}

void VXCIIUI_QelColorfulJuice::onTouchMoved(const Touch& touch) {
    idleSeconds_ = 0;
    // Moves the sprite first, so that it is already under the finger when the handler of the step
    // runs.
    if (dragged_) dragged_->setPosition(touch.position);
    if (step_ == Step::Make) moveWhileMaking(touch);
    if (step_ == Step::Drink) moveWhileDrinking(touch.position);
}

void VXCIIUI_QelColorfulJuice::onTouchEnded(const Touch&) {
    idleSeconds_ = 0;
    // Must come before letGo, which clears dragged_. If something is still held, its picture on
    // the plank springs back from half size.
    if (dragged_) {
        for (const auto& sprite : {held_.picture, held_.shadow}) {
            sprite->setScale(0.5f);
            // Goods rest at 0.8 of their size and sticks at full size, so the step decides where
            // the spring ends.
            sprite->run(eased(ease::backOut, scaleTo(0.5f, step_ == Step::Make ? 0.8f : 1)));
        }
    }
    letGo();
}

void VXCIIUI_QelColorfulJuice::pickUp(const Offer& offer, const std::string& frame) {
    held_ = offer;
    // The picture on the plank stays where it is, and a new sprite follows the finger. World
    // bounds put it right over that picture whatever node the picture hangs on.
    dragged_ = add(Sprite::fromFrame(frame), {.at = offer.picture->worldBounds().centre(), .z = 10});
}

void VXCIIUI_QelColorfulJuice::letGo() {
    // Emptying dragged_ and turning_ as they are read makes a repeated call harmless to both. That
    // matters because the changes of step call this, and the finger's release calls it again.
    if (dragged_) std::exchange(dragged_, nullptr)->removeFromParent();
    if (std::exchange(turning_, false)) {
        handleSound_.pause();
        knob_->run(scaleTo(0.1f, 1));
    }
    pauseDrinking();
}

}  // namespace game
