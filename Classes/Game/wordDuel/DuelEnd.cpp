// The end: the scores meet, the characters celebrate and mope; the pause and end menus and the share.
#include "Game/wordDuel/DuelBoard.h"

#include "bridge/VXInterface.h"
#include "common/PersonalApi.h"

namespace game::wordDuel {
namespace {

// The characters' celebrating and moping frames, in their order.
struct Character {
    const char* name;
    // Numbers recur so that the movement swings back and forth; at 0.3 seconds a frame the nine
    // steps take 2.7 seconds.
    std::array<int, 9> frames;
};
// The place in this table is the number that qmDiBan1 and qmDiBan2 hold, 0 to 3, so reordering the
// rows would change which character a player gets.
constexpr Character kCharacters[4] = {
    {"cat", {1, 2, 3, 4, 5, 4, 3, 4, 5}},
    {"wabri", {1, 2, 3, 4, 5, 4, 3, 4, 5}},
    {"eyu", {1, 2, 3, 4, 3, 2, 3, 4, 3}},
    {"yangtuo", {1, 2, 3, 4, 5, 6, 7, 6, 7}},
};

// Winning and losing share the same steps and differ in the frame names. The character must be 0
// to 3, which both callers check beforehand.
std::vector<std::string> characterFrames(int character, bool won) {
    std::vector<std::string> names;
    for (int frame : kCharacters[character].frames)
        names.push_back(characterFrame(kCharacters[character].name, won, frame));
    return names;
}

// A layer is placed by its lower left; these are given by their middle.
Vec2 layerAt(Vec2 middle) {
    // In a window of 800 by 600 the middle {400, 300} gives {0, 0}, while {-800, 300} gives
    // {-1200, 0}, which leaves the layer wholly off to the left.
    return middle - windowSize().centre();
}

}  // namespace

// One panel serves as both pause menu and end menu. It waits off to the right and the dark overlay
// off to the left, until slideMenuIn brings them together.
void DuelBoard::buildMenus() {
    const Fit screen = fit();
    const Size window = windowSize();
    overlay_ = add(make<ColourLayer>(Colour{0, 0, 0}, window),
                   {.at = layerAt({-window.width, screen.h / 2}), .z = 100, .tag = 8, .opacity = 220});
    panel_ = add(Sprite::fromFrame(kPanel),
                 {.at = {1.5f * window.width, screen.h / 2},
                  .z = 100,
                  .tag = 9,
                  .scale = 2 * screen.k,
                  .rotation = look().panelTurnsOnTablets && host().isPadDevice() ? 90.0f : 0.0f});
    const auto item = [&](const char* picture, float x, std::function<void()> callback) {
        const std::string file = files().picture(picture);
        const auto made = MenuItem::fromFiles(file, file, std::move(callback));
        made->setScale(0.5f);
        // The x is a percentage of the panel's width. Home and share both stand at 50, which works
        // because share stays hidden until inZanTing2 has moved home away.
        made->setPosition(ofSize(*panel_, {x, 60}));
        return made;
    };
    replayItem_ = item(kReplay, 25, [this] { chongWan(); });
    homeItem_ = item(kHome, 50, [this] { goToHome(); });
    resumeItem_ = item(kResume, 75, [this] { outZanTing(); });
    shareItem_ = item(kShare, 50, [this] { fenXiang(); });
    shareItem_->setVisible(false);
    const auto text = [&](const char* picture, float x) {
        return panel_->add(Sprite::fromFile(files().picture(picture)),
                           {.at = ofSize(*panel_, {x, 30}), .scale = 0.5f});
    };
    text(kReplayText, 25);
    homeText_ = text(kHomeText, 50);
    resumeText_ = text(kResumeText, 75);
    shareText_ = text(kShareText, 50);
    shareText_->setVisible(false);
    // The items were placed in the panel's own coordinates, so the menu has to sit at the panel's
    // origin.
    menu_ =
        panel_->add(make<Menu>(std::vector{replayItem_, homeItem_, resumeItem_, shareItem_}), {.at = {0, 0}});
    // Stays off while the panel is out of sight; slideMenuIn turns it on.
    menu_->setEnabled(false);
}

void DuelBoard::buildEnd() {
    const Fit screen = fit();
    endLayer_ = add(make<Node>(), {.z = 99});
    for (int index = 0; index < 2; ++index) {
        Side& side = sides_[index];
        const bool top = index == 0;
        const int character = top ? session().qmDiBan1 : session().qmDiBan2;
        // The winning frames are provisional, for the first picture; diBanXuanZe replaces them
        // once the scores are final. A number outside 0 to 3, such as the -1 that chongWan sets,
        // leaves the list empty, hence the check before front() is used.
        if (character >= 0 && character <= 3) side.frames = characterFrames(character, true);
        side.character = endLayer_->add(PersonalApi::qmNewSpriteWithFrameName(
            side.frames.empty() ? "" : side.frames.front(), 50, top ? 120 : -20, 1.5f * screen.k,
            top ? 180 : 0, 0.5f, 0.5f));
        const auto frame =
            side.character->add(Sprite::fromFrame(top ? kParentEndHead : kChildEndHead),
                                {.at = ofSize(*side.character, {50, 27}), .scale = 0.6f, .opacity = 0});
        fitHead(*frame, top ? host().everyDayAddParents_Icon() : host().everyDayAddChild_Icon(), 1);
    }
    const auto result = [&](const char* frame, float y, float rotation) {
        return endLayer_->add(
            PersonalApi::qmNewSpriteWithFrameName(frame, 50, y, screen.k, rotation, 0.5f, 0.5f),
            {.opacity = 0});
    };
    // All four pictures are made up front and stay transparent. delay_3 picks one for each side,
    // and just those are faded in.
    results_[{0, true}] = result(kWin, 65, 90);
    results_[{1, true}] = result(kWin, 35, -90);
    results_[{0, false}] = result(kLose, 65, -90);
    results_[{1, false}] = result(kLose, 35, 90);
}

int DuelBoard::winner() const {
    if (tally_.fen1 == tally_.fen2) return 0;
    return tally_.fen1 > tally_.fen2 ? 1 : 2;
}

void DuelBoard::diBanXuanZe() {
    const std::array<int, 2> characters{session().qmDiBan1, session().qmDiBan2};
    const std::array<int, 2> scores{tally_.fen1, tally_.fen2};
    for (int index = 0; index < 2; ++index) {
        if (characters[index] < 0 || characters[index] > 3) continue;
        // With >= a tie counts as won for both: 9 to 9 gives two celebrating characters, 9 to 7
        // gives one of each. This must run before jieShuDongHua, which reads the frames.
        sides_[index].frames = characterFrames(characters[index], scores[index] >= scores[1 - index]);
    }
}

void DuelBoard::jieShu() {
    const Fit screen = fit();
    audio::stopMusic();
    files().play(kEnd);
    // Clears what is still running on the cross plate. It has to come before the shrinking below,
    // which it would otherwise stop too.
    cross_->stopActions();
    diBanXuanZe();
    for (int index = 0; index < 2; ++index) {
        Side& side = sides_[index];
        if (side.timer) side.timer->run(fadeOut(1));
        side.board->run(fadeOut(1));
        // One second to meet and grow, one to wait and one to fade: the three seconds after which
        // delay_3 starts.
        side.score->run(sequence(spawn(moveTo(1, {screen.middle(), screen.h * (index == 0 ? 0.65f : 0.35f)}),
                                       scaleTo(1, 2 * screen.k)),
                                 wait(1), fadeOut(1)));
    }
    cross_->run(scaleTo(1, 0));
    ending();
    runAfter(3, [this] { delay_3(); });
}

void DuelBoard::jieShuDongHua(Side& side) {
    // This clears a move as well, so the callers start the animation first and bounce the
    // character afterwards. The loop runs under the number 1, by which delay_5 and inZanTing2 stop
    // it alone.
    side.character->stopActions();
    side.character->run(forever(animate(framesNamed(side.frames), 0.3f)), 1);
}

// The character moves to the given percentage of the height in one second, and the callback runs
// when it has landed.
void DuelBoard::bounce(Side& side, float heightPercent, std::function<void()> then) {
    side.character->run(
        sequence(eased(ease::bounceInOut, moveTo(1, {fit().middle(), fit().h * heightPercent / 100})),
                 call(std::move(then))));
}

void DuelBoard::delay_3() {
    const int ahead = winner();
    // A side gets the losing picture just when the other is ahead. If ahead is 1 the keys are {0,
    // true} and {1, false}; in a tie, with 0, both are true.
    sides_[0].shownResult = results_[{0, ahead != 2}];
    sides_[1].shownResult = results_[{1, ahead != 1}];
    files().play(kResult);
    if (ahead == 0) {
        for (Side& side : sides_) {
            side.shownResult->run(fadeIn(1));
            jieShuDongHua(side);
        }
        files().play(kCharacterIn);
        bounce(sides_[0], 85, [this] {
            files().play(kTie);
            runAfter(5, [this] { inZanTing2(); });
        });
        // The callback is empty because the other character's landing already leads on to the
        // menu; a second one would open it twice.
        bounce(sides_[1], 15, [] {});
        return;
    }
    Side& side = sides_[ahead - 1];
    side.shownResult->run(fadeIn(1));
    jieShuDongHua(side);
    files().play(kCharacterIn);
    bounce(side, ahead == 1 ? 85 : 15, [this] { files().play(kWinner); });
    // Counted from the start of the bounce, not from the landing, so the loser's turn comes about
    // four seconds after the winner's sound.
    runAfter(5, [this] { delay_5(); });
}

void DuelBoard::delay_5() {
    // Not reached in a tie, so a winner other than 1 is 2, and the loser is then index 0.
    const int loser = winner() == 1 ? 1 : 0;
    audio::stopAllEffects();
    sides_[1 - loser].character->stopAction(1);
    files().play(kResult);
    Side& side = sides_[loser];
    side.shownResult->run(fadeIn(1));
    jieShuDongHua(side);
    files().play(kCharacterIn);
    bounce(side, loser == 0 ? 85 : 15, [this] {
        files().play(kLoser);
        runAfter(5, [this] { inZanTing2(); });
    });
}

void DuelBoard::inZanTing2() {
    host().setPlayingGameFinished();
    // The duel is over and cannot be resumed. Home takes the place of resume at 75 percent and
    // frees the middle for share: on a panel 400 wide, home goes to 300 and share shows at 200.
    resumeItem_->setVisible(false);
    resumeText_->setVisible(false);
    homeItem_->setX(panel_->width() * 0.75f);
    homeText_->setX(panel_->width() * 0.75f);
    shareItem_->setVisible(true);
    shareText_->setVisible(true);
    for (Side& side : sides_) side.character->stopAction(1);
    audio::stopAllEffects();
    audio::stopMusic();
    files().play(kSlide);
    slideMenuIn();
}

void DuelBoard::slideMenuIn() {
    const Fit screen = fit();
    const Vec2 middle{screen.middle(), screen.h / 2};
    // A slide that is under way gives way, or a quick resume would leave the menu over a live turn.
    overlay_->stopActions();
    panel_->stopActions();
    overlay_->run(eased(ease::elasticOut(), moveTo(0.7f, layerAt(middle))));
    panel_->run(eased(ease::elasticOut(), moveTo(0.7f, middle)));
    menu_->setEnabled(true);
}

void DuelBoard::inZanTing() {
    setLive(false);
    audio::pauseAllEffects();
    audio::pauseMusic();
    // Played after the effects are paused, or the slide's own sound would be paused with them.
    files().play(kSlide);
    // Actions and timers are held separately, so both are paused here and both are resumed in
    // outZanTing.
    cross_->pauseActions();
    cross_->setTimersPaused(true);
    slideMenuIn();
}

void DuelBoard::outZanTing() {
    const Fit screen = fit();
    const Size window = windowSize();
    // Switched off before the panel leaves, so a second tap during the 0.2 seconds of the slide
    // cannot start another handler.
    menu_->setEnabled(false);
    setLive(true);
    audio::resumeAllEffects();
    audio::resumeMusic();
    cross_->resumeActions();
    cross_->setTimersPaused(false);
    overlay_->stopActions();
    panel_->stopActions();
    overlay_->run(moveTo(0.2f, layerAt({-window.width, screen.h / 2})));
    panel_->run(moveTo(0.2f, {1.5f * window.width, screen.h / 2}));
}

void DuelBoard::chongWan() {
    menu_->setEnabled(false);
    // -1 lies outside 0 to 3 and so stands for no character; the choice does not carry over into
    // the replay.
    session().qmDiBan1 = -1;
    session().qmDiBan2 = -1;
    replay();
}

// The back key leads here too, so this can run in the middle of a turn with the menu closed.
void DuelBoard::goToHome() {
    if (logsHome()) {
        std::string line;
        for (int i = 0; i < 10; ++i) line += "goToHome";
        debugLog("{}", line);
    }
    // The duel is halted before its sheets are dropped, and the host is asked to leave only after
    // the sound has stopped.
    root_.halt();
    dropSheets(assets_, files());
    menu_->setEnabled(false);
    host().qmGuanBiduoDian();
    audio::stopAllEffects();
    audio::stopMusic();
    host().clickBackToAppController();
}

void DuelBoard::fenXiang() {
    share();
}

void DuelBoard::share() {
    const int n = issue().flag ? 18 : 24;
    // Whole-number division rounds down and b takes the rest, so the two shares always make 100:
    // 13 of 24 points give 54 and 46.
    const int a = tally_.fen2 * 100 / n;
    const int b = 100 - a;
    debugLog("averageScore============================{:f}  {}  {}", (tally_.fen1 + tally_.fen2) * 100.0 / n,
             a, b);
    openGate(ShareParentDoor_QZ::create(0, a, b, {}, {}));
}

void DuelBoard::openGate(Ref<ParentGateBase> gate) {
    // The menu lies under the gate and must not take taps meant for it. reArmAfterGate turns it on
    // again if the gate closes before the share.
    menu_->setEnabled(false);
    add(std::move(gate), {.z = ParentGateBase::kOverScreen});
}

void DuelBoard::reArmAfterGate() {
    menu_->setEnabled(true);
}

}  // namespace game::wordDuel
