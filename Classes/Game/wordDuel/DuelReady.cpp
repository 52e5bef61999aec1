/*
 * Runs the wait before the board as a chain of actions, where the end of one step starts the next.
 * init places the characters and signs outside the window, and onEnterFinished slides them in and
 * then opens the touches. The second accepted tap starts the countdown, whose end sends everything
 * out again. The last sign to leave calls readyEnd, which hands over to the root. taps_ and the
 * waiting flag of each side make sure that this chain starts once.
 */
#include "Game/wordDuel/DuelReady.h"

#include "bridge/VXInterface.h"
#include "common/PersonalApi.h"

namespace game::wordDuel {
namespace {

constexpr Colour kCountdownColour{254, 166, 50};
constexpr Colour kTitleColour{255, 215, 0};

// Where each side's character and sign stand before, during and after the wait, as heights in percent.
struct SidePlaces {
    float characterOut, characterIn, signOut, signIn, rotation, signRotation;
};
// Entry 0 is the side at the top edge, turned by 180 degrees to face its player; entry 1 is the
// side at the bottom. The Out heights are only a minimum, since outOfSight pushes a tall node
// further.
constexpr SidePlaces kPlaces[2] = {{120, 98, 125, 75, 180, 90}, {-20, 2, -25, 25, 0, -90}};

}  // namespace

void DuelReady::ttfToFitScreen(Label& label) {
    // The scale set here replaces the one the label had. With W = 1280 the limit is 1152, so a
    // label 1440 wide gets 0.8.
    const float limit = fit().W * 0.9f;
    if (label.width() > limit) label.setScale(limit / label.width());
}

bool DuelReady::init() {
    if (!Layer::init()) return false;
    assets_.sheet(kHeadSheet);
    root_.files().sheet(assets_, kBasicSheet);
    countdown_ = 3;
    taps_ = 0;
    const Fit screen = fit();
    setSize({screen.W, screen.h});
    setPosition({(windowSize().width - screen.W) / 2, 0});
    addTexts(screen);
    bar_ = add(PersonalApi::qmNewSpriteWithFrameName(kBar, 50, 50, 1, 90, 0.5f, 0.5f), {.z = 1, .tag = 1});
    bar_->setScale(screen.k, screen.r >= 1 ? screen.r : 1);
    // Has to come before addSide, which turns the drawn numbers into frame names.
    drawCharacters();
    for (int side = 0; side < 2; ++side) addSide(side, screen);

    setBackKeyEnabled(!root_.takesBackKey());
    setTouchOptions({.priority = 0, .swallows = true});
    // Touches stay off until the characters have slid in; onEnterFinished turns them on.
    setTouchEnabled(false);
    return true;
}

void DuelReady::addTexts(const Fit& screen) {
    countdownLabel_ =
        add(Label::create("3", kTitleFont, 400, kCountdownColour), {.at = {screen.middle(), screen.h * 0.5f},
                                                                    .z = 10,
                                                                    .tag = 10,
                                                                    .scale = screen.k,
                                                                    .rotation = 90,
                                                                    .opacity = 0});
    for (int side = 0; side < 2; ++side) {
        titles_[side] = add(Label::create(root_.issue().title, kTitleFont, 100, kTitleColour),
                            {.at = {screen.middle(), screen.h * (side == 0 ? 0.55f : 0.45f)},
                             .z = 9,
                             .tag = 11 + side,
                             .scale = screen.k,
                             .rotation = side == 0 ? 180.0f : 0.0f});
        ttfToFitScreen(*titles_[side]);
    }
}

void DuelReady::addSide(int side, const Fit& screen) {
    const SidePlaces& place = kPlaces[side];
    const int character = side == 0 ? session().qmDiBan1 : session().qmDiBan2;
    Side& it = sides_[side];
    it.character =
        add(PersonalApi::qmNewSpriteWithFrameName(readyCharacter(character + 1), 50, place.characterOut,
                                                  screen.k, place.rotation, 0.5f, 0),
            {.z = 2, .tag = 2 + side});
    // Set a second time because outOfSight measures the node as it is turned and scaled, which
    // needs the finished sprite.
    it.character->setPosition({screen.middle(), outOfSight(*it.character, place.characterOut)});
    const auto frame = Sprite::fromFrame(side == 0 ? kParentHead : kChildHead);
    it.character->add(frame,
                      {.at = {it.character->width() * 0.5f, it.character->height() * 0.44f}, .opacity = 0});
    fitHead(*frame, side == 0 ? host().everyDayAddParents_Icon() : host().everyDayAddChild_Icon(), 1);
    it.sign = add(PersonalApi::qmNewSpriteWithFrameName(kSign, 50, place.signOut, screen.k,
                                                        place.signRotation, 0.5f, 0.5f),
                  {.z = 2, .tag = 4 + side});
    it.sign->setPosition({screen.middle(), outOfSight(*it.sign, place.signOut)});
}

void DuelReady::drawCharacters() {
    // A pair drawn earlier in this process is kept. Otherwise each side gets 0 to 3, shown as
    // characters 1 to 4, and the second is drawn again until it differs from the first.
    if (session().qmDiBan1 != -1 || session().qmDiBan2 != -1) return;
    session().qmDiBan1 = drawScaled(3.9);
    do {
        session().qmDiBan2 = drawScaled(3.9);
    } while (session().qmDiBan2 == session().qmDiBan1);
}

void DuelReady::onEnterFinished() {
    const Fit screen = fit();
    for (int side = 0; side < 2; ++side) {
        Side& it = sides_[side];
        const SidePlaces& place = kPlaces[side];
        // The signs arrive after 1 second and begin to blink; the characters arrive after 2.
        // Touches open only then, so both signs are already waiting when the first tap can come.
        it.sign->run(sequence(wait(0.5f), root_.files().playing(kSlide),
                              moveTo(0.5f, {screen.middle(), screen.h * place.signIn / 100}),
                              call([this, &it] { readyDongHua(it); })));
        it.character->run(sequence(
            wait(1.5f), root_.files().playing(kSlide),
            eased(ease::elasticOut(), moveTo(0.5f, {screen.middle(), screen.h * place.characterIn / 100})),
            call([this, side] {
                // Both sides run to the same times, so one of them is enough to open the touches.
                if (side == 1) setTouchEnabled(true);
            })));
    }
}

void DuelReady::readyDongHua(Side& side) {
    side.waiting = true;
    side.sign->run(forever(animate(framesNamed({kSignLit, kSign}), 0.3f)));
}

void DuelReady::onTouchEnded(const Touch& touch) {
    for (int index = 0; index < 2; ++index) {
        Side& side = sides_[index];
        // A sign that was tapped no longer waits, so a second tap on it does not count for the
        // other player.
        if (!side.waiting || taps_ >= 2 || !side.sign->worldBounds().contains(touch.position)) continue;
        side.waiting = false;
        // Without this the endless blinking would soon replace the tapped frame.
        side.sign->stopActions();
        root_.files().play(index == 0 ? kParentReady : kChildReady);
        side.sign->setFrame(kSignTapped);
        if (++taps_ == 2) daoJiShi();
    }
}

void DuelReady::daoJiShi() {
    for (Node* node : std::initializer_list<Node*>{bar_.get(), titles_[0].get(), titles_[1].get()})
        node->run(fadeOut(0.3f));
    // One round lasts 1.45 seconds: the number shows for half a second and is changed only after
    // it has faded out. Three rounds show 3, 2 and 1; the last change sets 0, which stays hidden
    // because no fade-in follows.
    const Action count = sequence(root_.files().playing(kTick), fadeIn(0.05f), wait(0.5f), fadeOut(0.3f),
                                  call([this] { mySetTTf(); }), wait(0.6f));
    countdownLabel_->run(sequence(wait(0.4f), repeat(3, count), call([this] { dang_Effect(); })));
}

void DuelReady::mySetTTf() {
    --countdown_;
    countdownLabel_->setText(fmt::format("{}", countdown_));
}

void DuelReady::dang_Effect() {
    root_.files().play(kGo);
    const Fit screen = fit();
    for (int side = 0; side < 2; ++side) {
        const SidePlaces& place = kPlaces[side];
        Side& it = sides_[side];
        it.character->run(moveTo(0.4f, {screen.middle(), outOfSight(*it.character, place.characterOut)}));
        Action leave = moveTo(0.5f, {screen.middle(), outOfSight(*it.sign, place.signOut)});
        // The signs take 0.5 seconds and the characters 0.4, so when the second sign is out,
        // everything else has left too.
        if (side == 1) leave = sequence(leave, call([this] { readyEnd(); }));
        it.sign->run(leave);
    }
}

void DuelReady::readyEnd() {
    setTouchEnabled(false);
    // Ends the waiting music that the root started; the board starts its own once its sides have
    // slid in.
    audio::stopMusic();
    root_.goToFightLayer();
}

}  // namespace game::wordDuel
