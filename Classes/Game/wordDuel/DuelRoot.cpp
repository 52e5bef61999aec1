/*
 * Builds a duel, passes control from the ready screen to the board, and takes everything down on
 * the way out. init reads the issue and loads the sheets before it makes the two child layers,
 * which need both. goToFightLayer then gives the back key to the board. Both the back button and
 * the root's back key end in leave, which stops and unloads the duel before it tells the Java
 * side.
 */
#include "Game/wordDuel/DuelRoot.h"

#include "Game/wordDuel/DuelBoard.h"
#include "Game/wordDuel/DuelReady.h"
#include "bridge/JNItools.h"
#include "bridge/VXInterface.h"
#include "common/PersonalApi.h"

namespace game::wordDuel {
namespace {

constexpr int kReadyTag = 1;
constexpr int kBoardTag = 2;
constexpr int kBackMenuZ = 9900;
constexpr const char* kPage = "每日亲子练习";

// Goes through the whole tree, because stopping a node here does not count on its children being
// stopped with it.
void haltTree(Node& node) {
    node.stopActions();
    node.stopTimers();
    if (auto* layer = node.as<Layer>()) layer->setTouchEnabled(false);
    for (const Ref<Node>& child : node.children()) haltTree(*child);
}

}  // namespace

void dropSheets(SceneAssets& assets, const GameFiles& files) {
    for (const std::string& sheet :
         {std::string(kHeadSheet), files.picture(kBasicSheet), files.picture(kEndSheet)})
        assets.dropSheet(sheet);
}

bool DuelRoot::init() {
    // Set before anything is measured: fit() and the positions below depend on the window's size.
    director().setDesignSize({1280, 1920});
    if (!Layer::init()) return false;
    host().qmKaiQiduoDian();
    readTitleDefault();
    jieXi();
    // Seeded before the children are made, since the ready screen draws its characters while it is
    // set up.
    rng::seedFromClockMilliseconds();

    PersonalApi::myPreLoadMusic({files().clip(kBoardMusic)});
    for (const std::string& effect : {files().clip(kLoser), files().clip(kParentReady),
                                      files().clip(kWrongPlate), issuePath(wordVoice(1))})
        PersonalApi::myPreLoadEffect({effect});
    files().sheet(assets_, kBasicSheet);
    files().sheet(assets_, kEndSheet);
    assets_.sheet(issuePath(kIssueSheet));
    assets_.sheet(kHeadSheet);

    const Fit screen = fit();
    add(Sprite::fromFile(files().picture(kBackdrop)),
        {.at = windowCentre(), .z = 0, .scale = screen.r < 1 ? 2 : 2 * screen.r, .rotation = 90});

    // Both children are made before either is added, so a failed one ends the set-up with neither
    // in the tree.
    const Ref<Layer> ready = makeReady();
    const Ref<DuelBoard> board = makeBoard();
    if (!ready || !board) return false;
    add(ready, {.z = 1, .tag = kReadyTag});
    add(board, {.z = 2, .tag = kBoardTag});

    const bool tablet = host().isPadDevice();
    const auto back = MenuItem::fromFiles(look_.backNormal, look_.backPressed, [this] { fanHuiCallBack(); });
    const Vec2 at = tablet ? look_.backOnTablet : look_.backOnPhone;
    back->setPosition({windowSize().width * at.x / 100, windowSize().height * at.y / 100});
    if (look_.backScaled) back->setScale(screen.k);
    if (tablet && look_.backTurnsOnTablets) back->setRotation(90);
    backMenu_ = add(Menu::of(back), {.at = {0, 0}, .z = kBackMenuZ});
    // One press asks the host once: until the board starts, only the root hears the back key.
    setBackKeyEnabled(takesBackKey());
    return true;
}

void DuelRoot::jieXi() {
    // For a file that holds only "yes", the flag is set, the six words are empty, and a title set
    // by readTitleDefault stays.
    const Issue parsed = readIssue();
    issue_.flag = parsed.flag;
    issue_.words = parsed.words;
    // The second duel's stored title stands when the file ends before its own.
    if (parsed.hasTitle || issue_.title.empty()) issue_.title = parsed.title;
}

void DuelRoot::onEnterFinished() {
    PersonalApi::myPlayMusic(files().clip(kReadyMusic), true);
}

void DuelRoot::goToFightLayer() {
    // The board turns on its own back key here, and the root's goes off below, so one press is not
    // handled twice.
    if (auto* board = child<DuelBoard>(kBoardTag)) board->onEnterFightLayer();
    backMenu_->setVisible(false);
    setBackKeyEnabled(false);
}

void DuelRoot::fanHuiCallBack() {
    leave();
}

void DuelRoot::halt() {
    haltTree(*this);
}

void DuelRoot::leave() {
    unloadAndStop();
    JNItools::callJavaPaseKeyBack();
}

void DuelRoot::unloadAndStop() {
    // Everything stops before the sheets go, so no running animation or timer still works with
    // their frames.
    halt();
    dropSheets(assets_, files());
    host().qmGuanBiduoDian();
    audio::stopAllEffects();
    audio::stopMusic();
}

// ---- The first duel ----

Ref<Scene> zongLayer::scene(int issue) {
    // Stored before the root is made, because its init builds the issue's paths from this number.
    session().qiShu = issue;
    const Ref<zongLayer> root = shareZongLayer();
    if (!root) return nullptr;
    Ref<Scene> scene = make<Scene>();
    scene->add(root);
    return scene;
}

Ref<zongLayer> zongLayer::shareZongLayer() {
    // A live root is handed back as it stands, without reading the issue again.
    if (zongLayer* live = Current<zongLayer>::get()) return live;
    return make<zongLayer>();
}

void zongLayer::fanHuiCallBack() {
    debugLog("来过了");
    host().AVOSCloud_ViewPageEnd(kPage);
    DuelRoot::fanHuiCallBack();
}

Ref<Layer> zongLayer::makeReady() {
    return make<readyLayer>(*this);
}

Ref<DuelBoard> zongLayer::makeBoard() {
    return make<fightLayer>(*this);
}

// ---- The relay ----

bool zhongJianLayer::init() {
    if (!Layer::init()) return false;
    setBackKeyEnabled(true);
    return true;
}

void zhongJianLayer::onEnterFinished() {
    // The session outlives the old root, so the new one gets the same issue and the characters
    // already drawn.
    director().runScene(zongLayer::scene(session().qiShu));
}

void zhongJianLayer::onBackKey() {
    JNItools::callJavaPaseKeyBack();
}

}  // namespace game::wordDuel
