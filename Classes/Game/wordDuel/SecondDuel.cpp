/*
 * Supplies the second word duel's own art, stage effects and host calls to the shared DuelRoot,
 * DuelReady and DuelBoard classes. scene() records the issue and mode in the session and wraps the
 * root, which makes the ready screen and then the board. The board's score lies in a static tally
 * that outlives it. A replay passes through VXM_XKMiddleLayer, which opens the root again from the
 * session's values.
 */
#include "Game/wordDuel/SecondDuel.h"

#include "bridge/JNItools.h"
#include "bridge/VXInterface.h"
#include "common/PersonalApi.h"

namespace game::wordDuel {
namespace {

constexpr const char* kTitleKey = "QM_ParentGameTitle";

}  // namespace

// ---- The root ----

Ref<Scene> VXM_XKLoading::scene(int issue, int mode) {
    // The session is filled before the root is obtained, so the root's set-up can already read it.
    // It keeps the new values even when null is returned.
    session().qiShu = issue;
    session().moShi = mode;
    const Ref<VXM_XKLoading> root = shareVXM_XKLoading();
    if (!root) return nullptr;
    Ref<Scene> scene = make<Scene>();
    scene->add(root);
    return scene;
}

Ref<VXM_XKLoading> VXM_XKLoading::shareVXM_XKLoading() {
    // While one root lives, a call gets that one and no second is made.
    if (VXM_XKLoading* live = Current<VXM_XKLoading>::get()) return live;
    return make<VXM_XKLoading>();
}

void VXM_XKLoading::readTitleDefault() {
    issue_.title = userDefaults::text(kTitleKey);
}

void VXM_XKLoading::goToFightLayer() {
    DuelRoot::goToFightLayer();
    removeChild(1);
}

void VXM_XKLoading::fanHuiCallBack() {
    unloadAndStop();
    host().clickBackToAppController();
}

Ref<Layer> VXM_XKLoading::makeReady() {
    return make<VXM_XKReadyLayer>(*this);
}

Ref<DuelBoard> VXM_XKLoading::makeBoard() {
    return make<VXM_XKFightLayer>(*this);
}

// ---- The ready screen ----

bool VXM_XKReadyLayer::init() {
    debugLog("============{}=========", root_.issue().title);
    return DuelReady::init();
}

void VXM_XKReadyLayer::onBackKey() {
    audio::stopAllEffects();
    audio::stopMusic();
    JNItools::callJavaPaseKeyBack();
}

// ---- The floating word ----

void FloatWorord::showWord(const std::string& text, Vec2 point, int sideFlag, float k) {
    // The word starts at half of k, reaches k in 0.8 seconds, rests for 0.5 and is gone after 1.3.
    // Side 0 plays from the top edge, so its word is turned upside down to face that player.
    label_ = add(Label::create(text, kFloatFont, 65, Colour{138, 70, 29}),
                 {.at = point, .scale = 0.5f * k, .rotation = sideFlag == 0 ? 180.0f : 0.0f});
    label_->run(sequence(scaleTo(0.8f, k), wait(0.5f), call([this] { flowEnd(); })));
}

void FloatWorord::flowEnd() {
    label_->setVisible(false);
    removeFromParent();
}

// ---- The board ----

void VXM_XKFightLayer::buildCross() {
    cue_ = cross_->add(Sprite::fromFrame(kPlate),
                       {.at = cross_->middle(), .z = 1, .tag = 1, .scale = 0.6f, .opacity = 0});
    cueLabel_ = cross_->add(Label::create(" ", kTitleFont, 60, Colour{65, 76, 72}),
                            {.at = {cross_->width() * 0.35f, cross_->height() * 0.6f},
                             .z = 1,
                             .tag = 2,
                             .scale = 0.5f,
                             .opacity = 0});
    speaker_ =
        cross_->add(Sprite::fromFrame(kSpeaker), {.at = {cross_->width() * 0.65f, cross_->height() * 0.6f},
                                                  .z = 1,
                                                  .tag = 3,
                                                  .scale = 0.5f,
                                                  .hidden = true});
    // The quarters turn about a point near their own corner, 90 degrees apart. Hidden ones are set
    // turning too, so a piece shown later is already in step with the rest.
    for (int piece = 0; piece < 4; ++piece) {
        pieces_[piece] = cross_->add(Sprite::fromFrame(kQuarter), {.at = cross_->middle(),
                                                                   .z = 1,
                                                                   .tag = 4 + piece,
                                                                   .scale = 0.44f,
                                                                   .anchor = {0.023f, 0.023f},
                                                                   .rotation = 90.0f * piece,
                                                                   .hidden = piece > 0});
        pieces_[piece]->run(forever(rotateBy(2, 360)));
    }
}

void VXM_XKFightLayer::showPieces(std::initializer_list<int> shown, std::initializer_list<int> hidden) {
    for (int piece : shown) pieces_[piece - 1]->setVisible(true);
    for (int piece : hidden) pieces_[piece - 1]->setVisible(false);
}

void VXM_XKFightLayer::setMuBiaoSpr() {
    const int word = target() + 1;
    // A blink left from the last word would go on changing the opacity, so it is stopped before
    // the new picture is made opaque.
    cue_->stopActions();
    cue_->setFrame(wordPicture(word));
    cue_->setOpacity(255);
    PersonalApi::myPlayEffect(issuePath(wordVoice(word)));
    // From stage 4 on the picture stays steady.
    if (stage_ <= 3) cue_->run(forever(sequence(fadeOut(1), fadeIn(1))));
}

void VXM_XKFightLayer::sprFadeOut() {
    fadeOutPictures();
}

// The points are those of a 2:3 window. A narrower one shrinks the boards by k towards its middle and its
// top and bottom edges, and the word keeps to its board.
void VXM_XKFightLayer::scored(int side) {
    const Fit screen = fit();
    const bool top = side == 0;
    const Vec2 point = top ? Vec2{680, 1460 - screen.h} : Vec2{500, 450};
    // With k at 0.5, x 680 lands 20 to the right of the middle instead of 40. For the top side,
    // 1460 - screen.h is the offset from the top edge, so that offset shrinks and not the height
    // from the bottom.
    const Vec2 onBoard{screen.middle() + (point.x - 640) * screen.k,
                       (top ? screen.h : 0) + point.y * screen.k};
    const auto floating = add(make<FloatWorord>(), {.z = 11});
    floating->showWord(issue().words[target()], onBoard, side, screen.k);
}

void VXM_XKFightLayer::nextStage() {
    // stage_ is still the stage being left. With the flag set, the visible pieces go from 1 and 2
    // to 1 and 3, then to 1, 2 and 3; without it the first change already shows all three.
    switch (stage_) {
        case 1:
            if (issue().flag) {
                showPieces({2});
            } else {
                debugLog("=========level==========={}", 2);
                showPieces({2, 3});
            }
            particles(files().picture(kStageBurst), 1.5f);
            tally.shanDong = 1;
            break;
        case 2:
            showPieces({3}, {2});
            particles(kRightBurst, 1.5f);
            break;
        default:
            debugLog("=========level==========={}", 4);
            showPieces({2, 3});
            particles(files().picture(kStageBurst), 1.5f);
            break;
    }
    ++stage_;
}

void VXM_XKFightLayer::readAhead(SceneAssets& assets) {
    files().particles(assets, {kStageBurst, kWinBurst});
    assets.particles(kRightBurst);
}

void VXM_XKFightLayer::ending() {
    showPieces({2, 3, 4});
    particles(kRightBurst, 1.5f);
    particles(files().picture(kWinBurst), 1);
}

void VXM_XKFightLayer::share() {
    const int n = issue().flag ? 18 : 24;
    const int parent = tally.fen1, child = tally.fen2;
    // The percentages are for the log alone: 6 points of 24 give 25. The gate gets plain points,
    // the child's (fen2) before the parent's (fen1).
    debugLog("averageScore============================{:f}  {}  {}", (parent + child) * 100.0 / n,
             child * 100 / n, parent * 100 / n);
    openGate(VXM_XKShareParent::create(0, child, parent, {}, {}));
}

void VXM_XKFightLayer::replay() {
    // Opening VXM_XKLoading::scene() straight from here would find this root still live and reuse
    // it, hence the scene in between.
    director().runScene(VXM_XKMiddleLayer::scene());
}

// ---- The relay ----

void VXM_XKMiddleLayer::onEnterFinished() {
    director().runScene(VXM_XKLoading::scene(session().qiShu, session().moShi));
}

}  // namespace game::wordDuel
