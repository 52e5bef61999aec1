#include "Game/wordDuel/DuelBoard.h"

#include "bridge/JNItools.h"
#include "bridge/VXInterface.h"
#include "common/PersonalApi.h"

namespace game::wordDuel {
namespace {

constexpr const char* kCueFont = "FZY4JW--GB1-0";
constexpr const char* kScoreFont = "Arial Rounded Bold";
constexpr Colour kCueColour{65, 76, 72};
constexpr Colour kScoreColour{254, 166, 78};
constexpr int kPictureBatchTag = 6;
constexpr int kCrossTag = 7;
constexpr float kFade = 0.4f;
constexpr int kPlateLayouts[6][4] = {
    // plate 1, plate 2, plate 3 (0 target, 1 distractor 1, 2 distractor 2), right plate
    {0, 1, 2, 1}, {0, 2, 1, 1}, {1, 0, 2, 2}, {1, 2, 0, 3}, {2, 0, 1, 2}, {2, 1, 0, 3},
};

// The characters' celebrating and moping frames, in their order.
struct Character {
    const char* name;
    std::array<int, 9> frames;
};
constexpr Character kCharacters[4] = {
    {"cat", {1, 2, 3, 4, 5, 4, 3, 4, 5}},
    {"wabri", {1, 2, 3, 4, 5, 4, 3, 4, 5}},
    {"eyu", {1, 2, 3, 4, 3, 2, 3, 4, 3}},
    {"yangtuo", {1, 2, 3, 4, 5, 6, 7, 6, 7}},
};

std::vector<std::string> characterFrames(int character, bool won) {
    std::vector<std::string> names;
    for (int frame : kCharacters[character].frames)
        names.push_back(
            fmt::format("j_{}_{}_{:04}.png", kCharacters[character].name, won ? "right" : "wrong", frame));
    return names;
}

Vec2 ofSize(const Node& node, Vec2 percent) {
    return {node.width() * percent.x / 100, node.height() * percent.y / 100};
}

// A layer is placed by its lower left; these are given by their middle.
Vec2 layerAt(Vec2 middle) {
    return middle - windowSize().centre();
}

}  // namespace

DuelBoard::~DuelBoard() {
    tally_ = {};
}

void DuelBoard::effect(const char* subfolder, const char* file) const {
    PersonalApi::myPlayEffect(asset(subfolder, file));
}

bool DuelBoard::init() {
    if (!Layer::init()) return false;
    assets_.sheet(kHeadSheet);
    assets_.sheet(asset("jiChuUI/", "jiChu.plist"));
    assets_.sheet(asset("jiChuUI/", "jieShu.plist"));

    rows_ = kTurnOrders;
    const Fit screen = fit();
    setSize({screen.W, screen.h});
    setPosition({(windowSize().width - screen.W) / 2, 0});
    timer_ = 100;
    distractor1_ = 2;
    distractor2_ = 4;
    target_ = -1;
    turn_ = 0;
    stage_ = 1;
    running_ = false;
    row_ = drawScaled(9.9) + 1;

    for (int side = 0; side < 2; ++side) buildSide(side);

    cross_ = add(Sprite::fromFile(asset("jiChuUI/", "shizipan.png")),
                 {.at = {screen.middle(), screen.h / 2}, .z = 10, .tag = kCrossTag, .scale = 0});
    buildCross();

    buildMenus();
    buildEnd();
    setUpdating(true);
    setTouchOptions({.priority = 0, .wholeEvents = true});
    return true;
}

void DuelBoard::buildCross() {
    cue_ = cross_->add(Sprite::fromFrame("fZanTing.png"),
                       {.at = ofSize(*cross_, {50, 35}), .z = 1, .tag = 1, .scale = 0.4f, .opacity = 0});
    cueLabel_ = cross_->add(Label::create(" ", kCueFont, 60, kCueColour),
                            {.at = ofSize(*cross_, {35, 60}), .z = 1, .tag = 2, .scale = 0.5f, .opacity = 0});
    speaker_ = cross_->add(Sprite::fromFrame("laba1.png"),
                           {.at = ofSize(*cross_, {65, 60}), .z = 1, .tag = 3, .scale = 0.5f, .opacity = 0});
}

void DuelBoard::particles(const std::string& file, float scale) {
    const auto burst = Particles::once(file);
    burst->setBinding(Particles::Binding::Relative);
    add(burst, {.at = {fit().middle(), fit().h / 2}, .z = 11, .scale = scale});
}

void DuelBoard::buildSide(int index) {
    const Fit screen = fit();
    Side& side = sides_[index];
    const bool top = index == 0;
    const float boardScale = look().boardScaledDown ? screen.k / 1.1f : 2 * screen.k;
    side.board = add(PersonalApi::qmNewSpriteWithFrameName("banzi.png", 50, top ? 200 : -100, boardScale,
                                                           top ? 90 : -90, 0, 0.5f),
                     {.z = 1, .tag = 1 + index});
    side.board->setCascadesOpacity(true);
    side.board->setFlippedX(look().boardScaledDown);
    side.board->setFlippedY(look().boardScaledDown);
    Sprite& board = *side.board;

    side.pause = board.add(look().pauseIsFile ? Sprite::fromFile(asset("jiChuUI/", "fZanTing.png"))
                                              : Sprite::fromFrame("fZanTing.png"),
                           {.at = ofSize(board, look().pauseAt),
                            .z = -1,
                            .tag = 4,
                            .scale = look().pauseScale,
                            .anchor = {0, 0.5f},
                            .rotation = look().pauseRotation});
    for (int plate = 0; plate < 3; ++plate) {
        side.plates[plate] =
            board.add(Sprite::fromFrame("panzi.png"), {.at = ofSize(board, look().platesAt[plate]),
                                                       .z = 1,
                                                       .tag = 1 + plate,
                                                       .scale = look().plateScale});
    }
    // The head frame is never drawn here, but its head is, and fades with the board: what holds the head is
    // a bare node of the frame's size.
    const auto frame = board.add(make<Node>(), {.at = ofSize(board, look().headAt),
                                                .z = 1,
                                                .tag = 5,
                                                .scale = look().headScale,
                                                .anchor = {0.5f, 0.5f},
                                                .rotation = 90});
    frame->setSize(Sprite::fromFrame(top ? "mBuBu01.png" : "mBuBu02.png")->size());
    frame->setCascadesOpacity(true);
    fitHead(*frame, top ? host().everyDayAddParents_Icon() : host().everyDayAddChild_Icon(), 1.3f);

    if (look().hasTimers) {
        side.timer = add(make<Progress>(Sprite::fromFrame("jindutiao.png"), Progress::Shape::Bar),
                         {.z = 2, .tag = 2 + index, .scale = screen.k, .rotation = 90, .opacity = 0});
        side.timer->setMidpoint(top ? Vec2{0, 1} : Vec2{0, 0});
        side.timer->setBarChangeRate({0, 1});
        side.timer->setPercent(100);
    }
    side.score =
        add(Label::create("0", kScoreFont, 96, kScoreColour),
            {.z = 2, .tag = 4 + index, .scale = screen.k, .rotation = top ? 180.0f : 0.0f, .opacity = 0});
}

void DuelBoard::buildMenus() {
    const Fit screen = fit();
    const Size window = windowSize();
    overlay_ = add(make<ColourLayer>(Colour{0, 0, 0}, window),
                   {.at = layerAt({-window.width, screen.h / 2}), .z = 100, .tag = 8, .opacity = 220});
    panel_ = add(Sprite::fromFrame("home1.png"),
                 {.at = {1.5f * window.width, screen.h / 2},
                  .z = 100,
                  .tag = 9,
                  .scale = 2 * screen.k,
                  .rotation = look().panelTurnsOnTablets && host().isPadDevice() ? 90.0f : 0.0f});
    const auto item = [&](const char* picture, float x, std::function<void()> callback) {
        const std::string file = asset("jiChuUI/", picture);
        const auto made = MenuItem::fromFiles(file, file, std::move(callback));
        made->setScale(0.5f);
        made->setPosition(ofSize(*panel_, {x, 60}));
        return made;
    };
    replayItem_ = item("home2.png", 25, [this] { chongWan(); });
    homeItem_ = item("home3.png", 50, [this] { goToHome(); });
    resumeItem_ = item("home4.png", 75, [this] { outZanTing(); });
    shareItem_ = item("home5.png", 50, [this] { fenXiang(); });
    shareItem_->setVisible(false);
    const auto text = [&](const char* picture, float x) {
        return panel_->add(Sprite::fromFile(asset("jiChuUI/", picture)),
                           {.at = ofSize(*panel_, {x, 30}), .scale = 0.5f});
    };
    text("home2_zi.png", 25);
    homeText_ = text("home3_zi.png", 50);
    resumeText_ = text("home4_zi.png", 75);
    shareText_ = text("home5_zi.png", 50);
    shareText_->setVisible(false);
    menu_ =
        panel_->add(make<Menu>(std::vector{replayItem_, homeItem_, resumeItem_, shareItem_}), {.at = {0, 0}});
    menu_->setEnabled(false);
}

void DuelBoard::buildEnd() {
    const Fit screen = fit();
    endLayer_ = add(make<Node>(), {.z = 99});
    for (int index = 0; index < 2; ++index) {
        Side& side = sides_[index];
        const bool top = index == 0;
        const int character = top ? session().qmDiBan1 : session().qmDiBan2;
        if (character >= 0 && character <= 3) side.frames = characterFrames(character, true);
        side.character = endLayer_->add(PersonalApi::qmNewSpriteWithFrameName(
            side.frames.empty() ? "" : side.frames.front(), 50, top ? 120 : -20, 1.5f * screen.k,
            top ? 180 : 0, 0.5f, 0.5f));
        const auto frame =
            side.character->add(Sprite::fromFrame(top ? "tou1.png" : "tou2.png"),
                                {.at = ofSize(*side.character, {50, 27}), .scale = 0.6f, .opacity = 0});
        fitHead(*frame, top ? host().everyDayAddParents_Icon() : host().everyDayAddChild_Icon(), 1);
    }
    const auto result = [&](const char* frame, float y, float rotation) {
        return endLayer_->add(
            PersonalApi::qmNewSpriteWithFrameName(frame, 50, y, screen.k, rotation, 0.5f, 0.5f),
            {.opacity = 0});
    };
    results_[{0, true}] = result("j_win.png", 65, 90);
    results_[{1, true}] = result("j_win.png", 35, -90);
    results_[{0, false}] = result("j_lose.png", 65, -90);
    results_[{1, false}] = result("j_lose.png", 35, 90);
}

// ---- A turn ----

void DuelBoard::onEnterFightLayer() {
    const Fit screen = fit();
    setBackKeyEnabled(true);
    cross_->run(forever(rotateBy(look().spinSeconds, look().spinDegrees)));
    cross_->run(scaleTo(1, 2 * screen.k));
    sides_[0].board->run(moveTo(1, {screen.middle(), screen.h}));
    sides_[1].board->run(sequence(moveTo(1, {screen.middle(), 0}), call([this] { endTanChu(); })));
}

void DuelBoard::endTanChu() {
    const Fit screen = fit();
    pictureBatch_ = add(make<Node>(), {.z = 1, .tag = kPictureBatchTag});
    for (int index = 0; index < 2; ++index) {
        Side& side = sides_[index];
        for (int plate = 0; plate < 3; ++plate) {
            const Sprite& dish = *side.plates[plate];
            side.pictures[plate] = pictureBatch_->add(Sprite::fromFrame("cai1.png"),
                                                      {.at = toLocal(side.board->toWorld(dish.position())),
                                                       .tag = 1 + plate + 3 * index,
                                                       .scale = 0.37f * screen.k,
                                                       .rotation = index == 0 ? 180.0f : 0.0f,
                                                       .opacity = 0});
        }
    }
    baiFang();
    for (Side& side : sides_) {
        if (side.timer) {
            side.timer->setPosition(toLocal(side.board->toWorld(ofSize(*side.board, {68.3f, 69.3f}))));
            side.timer->run(fadeIn(0.5f));
        }
        side.score->setPosition(toLocal(side.board->toWorld(ofSize(*side.board, look().scoreAt))));
        side.score->run(fadeIn(0.5f));
    }
    PersonalApi::myPlayMusic(asset("beiJingMusic/", "fBgMusic.mp3"), true);
}

void DuelBoard::baiFang() {
    timer_ = 100;
    for (Side& side : sides_) {
        if (side.timer) side.timer->setPercent(100);
    }
    setMuBiaoHao();
    setGanRaoHao();
    setMuBiaoSpr();
    setGanRaoSpr();
    runAfter(0.5f, [this] { setLive(true); });
}

void DuelBoard::setMuBiaoHao() {
    target_ = rowInUse()[turn_];
    others_.clear();
    for (int word = 0; word < 6; ++word) {
        if (word != target_) others_.push_back(word);
    }
}

void DuelBoard::setGanRaoHao() {
    distractor1_ = others_[drawScaled(4.9)];
    std::erase(others_, distractor1_);
    distractor2_ = others_[drawScaled(3.9)];
}

void DuelBoard::setMuBiaoSpr() {
    const int word = target_ + 1;
    if (stage_ <= 3) cue_->setFrame(fmt::format("{}{}.png", stage_ == 3 ? "hui" : "cai", word));
    if (stage_ == 4) {
        for (Node* node : std::initializer_list<Node*>{cueLabel_.get(), speaker_.get()})
            node->setY(cross_->height() * 0.45f);
    }
    PersonalApi::myPlayEffect(issuePath(fmt::format("sheng{}.mp3", word)));
    cueLabel_->setText(issue().words[target_]);
    cueLabel_->run(fadeIn(kFade));
    speaker_->run(sequence(fadeIn(0.2f), repeat(4, animate(framesNamed({"laba2.png", "laba1.png"}), 0.1f))));
    if (stage_ == 4) return;
    Action show = fadeIn(kFade);
    if (tally_.shanDong)
        show = sequence(show, forever(sequence(wait(0.3f), fadeOut(0.3f), wait(0.3f), fadeIn(0.3f))));
    cue_->run(show);
}

void DuelBoard::setGanRaoSpr() {
    const bool grey = greyPlates();
    const std::array<int, 3> words{target_, distractor1_, distractor2_};
    for (Side& side : sides_) {
        const int* layout = kPlateLayouts[drawScaled(5.9)];
        for (int plate = 0; plate < 3; ++plate) {
            side.pictures[plate]->setFrame(
                fmt::format("{}{}.png", grey ? "hui" : "cai", words[layout[plate]] + 1));
            side.pictures[plate]->run(fadeIn(kFade));
        }
        side.rightPlate = layout[3];
    }
}

void DuelBoard::setLive(bool live) {
    running_ = live;
    setTouchEnabled(live);
}

void DuelBoard::update(float) {
    if (!running_) return;
    timer_ = float(double(timer_) - look().turnStep);
    for (Side& side : sides_) {
        if (side.timer) side.timer->setPercent(timer_);
    }
    if (timer_ <= 0) timeTo0();
}

void DuelBoard::timeTo0() {
    setLive(false);
    effect("jiChuEffect/", "fTime0.mp3");
    effect("jiChuEffect/", "fTime2_2.mp3");
    for (int index = 0; index < 2; ++index) {
        int& score = index == 0 ? tally_.fen1 : tally_.fen2;
        Label& label = *sides_[index].score;
        label.run(sequence(scaleTo(0.05f, 0), call([&score, &label] {
                               if (score > 0) --score;
                               label.setText(fmt::format("{}", score));
                           }),
                           scaleTo(0.3f, 1)));
    }
    sprFadeOut();
    Row& row = rows_[issue().flag ? 0 : row_];
    for (int i = turn_; i < 5; ++i) std::swap(row[i], row[i + 1]);
    runAfter(0.6f, [this] { baiFang(); });
}

void DuelBoard::onTouches(TouchPhase phase, std::span<const Touch> touches) {
    if (phase != TouchPhase::Ended || !isLive()) return;
    debugLog("{}-----------------", touches.size());
    for (const Touch& touch : touches) {
        for (const Side& side : sides_) {
            if (myWorldBoundingBox(*side.pause).contains(touch.position)) {
                // The pause wins over every plate of the event.
                for (Side& each : sides_) each.hit = false;
                return inZanTing();
            }
        }
        for (int index = 0; index < 2; ++index) {
            Side& side = sides_[index];
            for (int plate = 0; plate < 3; ++plate) {
                if (!myWorldBoundingBox(*side.plates[plate]).contains(touch.position)) continue;
                if (plate + 1 == side.rightPlate) {
                    debugLog("rect_pan{}_{}", index + 1, plate + 1);
                    side.hit = true;
                    pop(*side.plates[plate]);
                    pop(*side.pictures[plate]);
                } else {
                    huangDong(*side.pictures[plate]);
                }
            }
        }
    }
    if (sides_[0].hit || sides_[1].hit) jiZhong();
}

void DuelBoard::pop(Node& node) {
    if (!node.isIdle()) return;
    const float scale = node.scale();
    node.run(sequence(scaleTo(0.05f, 1.3f * scale), scaleTo(0.3f, scale)));
}

void DuelBoard::huangDong(Node& picture) {
    if (!picture.isIdle()) return;
    effect("jiChuEffect/", "fCuoWuMusic.mp3");
    const float rotation = picture.rotation();
    picture.run(
        sequence(rotateTo(0.2f, rotation - 30), rotateTo(0.2f, rotation + 30), rotateTo(0.2f, rotation)));
}

void DuelBoard::jiZhong() {
    setLive(false);
    for (int index = 0; index < 2; ++index) {
        Side& side = sides_[index];
        if (!std::exchange(side.hit, false)) continue;
        effect("jiChuEffect/", index == 0 ? "fFenBuBu.mp3" : "fLanBuBu.mp3");
        int& score = index == 0 ? tally_.fen1 : tally_.fen2;
        Label& label = *side.score;
        label.run(sequence(scaleTo(0.05f, 1.5f), call([&score, &label] {
                               ++score;
                               label.setText(fmt::format("{}", score));
                           }),
                           scaleTo(0.3f, 1)));
        scored(index);
    }
    effect("jiChuEffect/", "fGoodMusic.mp3");
    effect("jiChuEffect/", "fFDJMusic.mp3");
    sprFadeOut();
    runAfter(0.5f, [this] { delay_0point5(); });
}

void DuelBoard::sprFadeOut() {
    if (stage_ != 4) {
        cue_->stopActions();
        cue_->run(fadeOut(kFade));
    }
    for (Node* node : std::initializer_list<Node*>{cueLabel_.get(), speaker_.get()})
        node->run(fadeOut(kFade));
    fadeOutPictures();
}

void DuelBoard::fadeOutPictures() {
    for (Side& side : sides_) {
        for (const auto& picture : side.pictures) picture->run(fadeOut(kFade));
    }
}

void DuelBoard::delay_0point5() {
    if (turn_ < 5) {
        ++turn_;
        return baiFang();
    }
    turn_ = 0;
    if (stage_ == 4) return jieShu();
    effect("jiChuEffect/", "zuoDeHaoMusic.mp3");
    nextStage();
    runAfter(1, [this] { baiFang(); });
}

void DuelBoard::nextStage() {
    if (tally_.shanDong && stage_ == 2) {
        stage_ = 4;
    } else {
        if (stage_++ == 1 && issue().flag) tally_.shanDong = 1;
    }
}

// ---- The end ----

int DuelBoard::winner() const {
    if (tally_.fen1 == tally_.fen2) return 0;
    return tally_.fen1 > tally_.fen2 ? 1 : 2;
}

void DuelBoard::diBanXuanZe() {
    const std::array<int, 2> characters{session().qmDiBan1, session().qmDiBan2};
    const std::array<int, 2> scores{tally_.fen1, tally_.fen2};
    for (int index = 0; index < 2; ++index) {
        if (characters[index] < 0 || characters[index] > 3) continue;
        sides_[index].frames = characterFrames(characters[index], scores[index] >= scores[1 - index]);
    }
}

void DuelBoard::jieShu() {
    const Fit screen = fit();
    audio::stopMusic();
    effect("jiChuEffect/", "shengli.mp3");
    cross_->stopActions();
    diBanXuanZe();
    for (int index = 0; index < 2; ++index) {
        Side& side = sides_[index];
        if (side.timer) side.timer->run(fadeOut(1));
        side.board->run(fadeOut(1));
        side.score->run(sequence(spawn(moveTo(1, {screen.middle(), screen.h * (index == 0 ? 0.65f : 0.35f)}),
                                       scaleTo(1, 2 * screen.k)),
                                 wait(1), fadeOut(1)));
    }
    cross_->run(scaleTo(1, 0));
    ending();
    runAfter(3, [this] { delay_3(); });
}

void DuelBoard::jieShuDongHua(Side& side) {
    side.character->stopActions();
    side.character->run(forever(animate(framesNamed(side.frames), 0.3f)), 1);
}

void DuelBoard::bounce(Side& side, float heightPercent, std::function<void()> then) {
    side.character->run(
        sequence(eased(ease::bounceInOut, moveTo(1, {fit().middle(), fit().h * heightPercent / 100})),
                 call(std::move(then))));
}

void DuelBoard::delay_3() {
    const int ahead = winner();
    sides_[0].shownResult = results_[{0, ahead != 2}];
    sides_[1].shownResult = results_[{1, ahead != 1}];
    effect("jiChuEffect/", "buttonMusic.mp3");
    if (ahead == 0) {
        for (Side& side : sides_) {
            side.shownResult->run(fadeIn(1));
            jieShuDongHua(side);
        }
        effect("jiChuEffect/", "jinglingtanM.mp3");
        bounce(sides_[0], 85, [this] {
            effect("endEffect/", "pingshouM.mp3");
            runAfter(5, [this] { inZanTing2(); });
        });
        bounce(sides_[1], 15, [] {});
        return;
    }
    Side& side = sides_[ahead - 1];
    side.shownResult->run(fadeIn(1));
    jieShuDongHua(side);
    effect("jiChuEffect/", "jinglingtanM.mp3");
    bounce(side, ahead == 1 ? 85 : 15, [this] { effect("endEffect/", "xiaoM.mp3"); });
    runAfter(5, [this] { delay_5(); });
}

void DuelBoard::delay_5() {
    const int loser = winner() == 1 ? 1 : 0;
    audio::stopAllEffects();
    sides_[1 - loser].character->stopAction(1);
    effect("jiChuEffect/", "buttonMusic.mp3");
    Side& side = sides_[loser];
    side.shownResult->run(fadeIn(1));
    jieShuDongHua(side);
    effect("jiChuEffect/", "jinglingtanM.mp3");
    bounce(side, loser == 0 ? 85 : 15, [this] {
        effect("endEffect/", "kuM.mp3");
        runAfter(5, [this] { inZanTing2(); });
    });
}

void DuelBoard::inZanTing2() {
    host().setPlayingGameFinished();
    resumeItem_->setVisible(false);
    resumeText_->setVisible(false);
    homeItem_->setX(panel_->width() * 0.75f);
    homeText_->setX(panel_->width() * 0.75f);
    shareItem_->setVisible(true);
    shareText_->setVisible(true);
    for (Side& side : sides_) side.character->stopAction(1);
    audio::stopAllEffects();
    audio::stopMusic();
    effect("readyEffect/", "mHuaDongMusic.mp3");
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
    effect("readyEffect/", "mHuaDongMusic.mp3");
    cross_->pauseActions();
    cross_->setTimersPaused(true);
    slideMenuIn();
}

void DuelBoard::outZanTing() {
    const Fit screen = fit();
    const Size window = windowSize();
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
    session().qmDiBan1 = -1;
    session().qmDiBan2 = -1;
    replay();
}

void DuelBoard::goToHome() {
    if (logsHome()) {
        std::string line;
        for (int i = 0; i < 10; ++i) line += "goToHome";
        debugLog("{}", line);
    }
    root_.halt();
    for (const std::string& sheet :
         {std::string(kHeadSheet), asset("jiChuUI/", "jiChu.plist"), asset("jiChuUI/", "jieShu.plist")})
        assets_.dropSheet(sheet);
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
    const int a = tally_.fen2 * 100 / n;
    const int b = 100 - a;
    debugLog("averageScore============================{:f}  {}  {}", (tally_.fen1 + tally_.fen2) * 100.0 / n,
             a, b);
    openGate(ShareParentDoor_QZ::create(0, a, b, {}, {}));
}

void DuelBoard::openGate(Ref<ParentGateBase> gate) {
    menu_->setEnabled(false);
    add(std::move(gate), {.z = ParentGateBase::kOverScreen});
}

void DuelBoard::reArmAfterGate() {
    menu_->setEnabled(true);
}

}  // namespace game::wordDuel
