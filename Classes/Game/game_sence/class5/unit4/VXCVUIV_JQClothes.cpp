/*
 * Sets up the scene, brings the mascot in, and prepares each level, either a board of clothes or
 * four dressed travellers. style_ ties it together: initRW uses it to choose the showing level's
 * clothes, and onTouchBegan uses it to choose who handles a tap. The speeches are chained by timed
 * sequences and by the numbered steps registered in onEnterFinished. Level, touch permission and
 * the friend's outfit sit in h47_App, which outlives the layer, so initRes and onExit both reset
 * parts of it.
 */
#include "Game/game_sence/class5/unit4/VXCVUIV_JQClothes.h"

namespace game {

using namespace airportClothes;
using StepGameKit::Role;

namespace {

// Six traveller types share three sets of pictures for the third garment. Type 3 with zb[2] = 1,
// for example, uses "zb21_1.png".
constexpr int kRwId[] = {0, 0, 1, 1, 2, 2};
constexpr Vec2 kTravellerPlaces[] = {{970, 570}, {1570, 570}, {1200, 0}, {1800, 0}};

}  // namespace

h47_Sp::h47_Sp(int kind)
    : Role(fmt::format("rw{}_0.png", kind),
           {{0, fmt::format("rw{}_", kind), 1, 0.5f}, {1, fmt::format("rw{}_", kind), 2, 0.2f}}),
      type(kind) {
    rng::seedFromClock();
    // Each garment is 0-3, the range that the lookup tables in getZb and initRW need. Only the
    // friend keeps this draw; initRW overwrites the outfits of the others.
    for (int& garment : zb) garment = rng::draw() % 4;
    const int unused = rng::draw() % 3;
    for (int value : {zb[0], zb[1], zb[2], unused}) debugLog("zb_index = {}", value);
}

// Reads zb as it stands, so it has to run after initRW has settled the outfits. A second call
// would add a second set of sprites under the same tags.
void h47_Sp::getZb() {
    const float w = width(), h = height();
    struct Garment {
        std::string frame;
        Vec2 anchor;
        Vec2 at;
        int z;
    };
    // Depth follows the garment's number. The first garment lies at 2; an even second garment lies
    // over it at 3 and an odd one under it at 1. The third lies at 4 when even and at 0 when odd,
    // so over or under both.
    const Garment garments[] = {
        {fmt::format("zb0{}.png", zb[0]), {0.5f, 1}, {w / 2 + 9, h - 348}, 2},
        {fmt::format("zb1{}.png", zb[1]), {0.5f, 1}, {w / 2 + 7, h - 490}, std::array{3, 1, 3, 1}[zb[1]]},
        {fmt::format("zb2{}_{}.png", zb[2], kRwId[type]),
         {0, 1},
         {84, h - 584},
         std::array{4, 0, 4, 0}[zb[2]]},
    };
    for (int slot = 0; slot < 3; ++slot) {
        const Garment& garment = garments[slot];
        add(Sprite::fromFrame(garment.frame), {.at = garment.at, .z = garment.z, .anchor = garment.anchor});
        // The highlight sits exactly on its garment at depth 10, above the highest garment at 4,
        // and is found by tag 100, 101 or 102 for its slot.
        add(Sprite::fromFrame("g_" + garment.frame),
            {.at = garment.at, .z = 10, .tag = 100 + slot, .anchor = garment.anchor, .hidden = true});
    }
}

bool VXCVUIV_JQClothes::initRes() {
    rng::seedFromClock();
    if (!TempGameBaseLayer::init()) return false;
    addTivokLogo(*this, 5, 1, false);
    style_ = 0;
    slot_ = 0;
    reviewSlot_ = 0;
    idle_ = 0;
    // The app object lives for the whole process, so the lock and touch permission from an earlier
    // visit must be cleared before anything here can react.
    app().clearLock();
    app().can_touch = false;
    add(Sprite::fromFile(kFiles.picture(kExit)), {.at = fit(1756, 1022, Pin::Right), .z = 8, .scale = 2});
    setTouchOptions({.swallows = true, .oneFinger = true});
    setTouchEnabled(true);
    kFiles.preload(assets_, {"pen.mp3", "pubpotato.mp3"});
    for (const char* sheet : kSheets) assets_.sheet(kFiles.picture(sheet) + ".plist");
    kFiles.particles(assets_, {kPressOk, kGood, kGameEnd});
    add(Sprite::fromFile(kFiles.picture(kBackdrop)), {.z = 0, .scale = 2, .anchor = {0, 0}});
    // Kept as a member because hiddenAllRW and rebuildBoard put the board back at this x. A width
    // of 2048 gives 1024 - 431 = 593.
    boardLeft_ = int(width() / 2 - 431);
    board_ = add(Sprite::fromFrame("g_ui0.png"),
                 {.at = fit(float(boardLeft_), 315, Pin::Left), .z = 100, .anchor = {0, 1}, .hidden = true});
    addRole();
    // Must precede initRW, which would set up the second showing level for any style but 1.
    style_ = 1;
    initRW(app().level_index);
    teach_.addHand(*this);  // no step shows it
    return true;
}

void VXCVUIV_JQClothes::addRole() {
    // setAction selects an act by its first number, here 0-4 and 10, so these numbers are shared
    // with the calls elsewhere. The mascot starts at x = -600, and onEnterFinished moves it in by
    // 500.
    role_ = add(make<Role>("pz_stay0.png", std::vector<Role::Act>{{0, "pz_stay", 4, 0.3f},
                                                                  {1, "pz_say", 2, 0.2f},
                                                                  {2, "pz_happy", 4, 0.3f},
                                                                  {3, "pz_no", 4, 0.2f, 1},
                                                                  {4, "pz_think", 2, 0.3f, 2},
                                                                  {10, "pz_roat", 7, 0.3f, 1}}),
                {.at = {-600, -130}, .z = 120, .scale = 2, .anchor = {0, 0}});
    bubble_ = add(Sprite::fromFrame("say_k0.png"),
                  {.at = {320, height() - 900}, .z = 160, .anchor = {0, 1}, .hidden = true});
    secondBubble_ = add(Sprite::fromFrame("say_k1.png"),
                        {.at = {10, height() - 600}, .z = 160, .anchor = {0, 1}, .hidden = true});
}

void VXCVUIV_JQClothes::onEnterFinished() {
    StepGameKit::startTicking(*this, "updateGame", 0.02, [this] { updateGame(); });
    // Steps 20 and 1 have the numbers that make_act0_0 and make_act1 pass to playSound; change
    // them together.
    app().driveLock(*this, {{20, 99,
                             [this] {
                                 doWabriStopSay();
                                 make_act_x10();
                             }},
                            {1, 99, [this] { make_act_x1(); }},
                            {10, 69, [this] { make_act_x2(); }},
                            {11, 49},
                            {12, 99, [this] { reviewNext(); }}});
    audio::playMusic(kFiles.clip(kMusic), true);
    app().playAudio("h47_arrive.mp3");
    role_->run(sequence(wait(0.5f), moveBy(1, {500, 0}), wait(0.5f), call([this] { make_act0(); })));
}

void VXCVUIV_JQClothes::onExit() {
    // level_index would otherwise survive into the next visit, which has to begin with the showing
    // levels.
    app().level_index = 0;
    // Pending timers call back into this layer, so they are stopped before its children go. The
    // two vectors hold references of their own and are emptied as well.
    stopTimers();
    setTouchEnabled(false);
    removeAllChildren();
    travellers_.clear();
    slotPictures_.clear();
}

void VXCVUIV_JQClothes::updateGame() {
    if (!app().can_touch) return;
    // With a tick every 0.02 s, the 301st one, after about six seconds, makes the mascot think
    // aloud. While touch is closed the count pauses here; it does not go back to zero.
    if (++idle_ <= 300) return;
    role_->setAction(4);
    app().playAudio("h47_d_juzi_wu.mp3");
    idle_ = 0;
}

bool VXCVUIV_JQClothes::onTouchBegan(const Touch& touch) {
    if (!app().acceptsTouch()) return false;
    return style_ == 0 ? touchTraveller(touch.position) : touchFigure(touch.position);
}

void VXCVUIV_JQClothes::untint() {
    for (const auto& picture : slotPictures_) picture->setPressed(false);
    for (const auto& traveller : travellers_) traveller->setTint(kWhite);
}

// ---- The opening ----

void VXCVUIV_JQClothes::make_act0() {
    app().playSound("h47_d_juzi_friend.mp3", 0);
    role_->setAction(1);
    // Counted from the mascot's first words, the calls come at 3.5, 6 and 7.5 s.
    run(sequence(wait(3.5f), call([this] { playSoundNotFound(); }), wait(2.5f),
                 call([this] { make_act0_0(); }), wait(1.5f), call([this] { doWabriStopSay(); })));
}

void VXCVUIV_JQClothes::playSoundNotFound() {
    kFiles.play(kCannotFind);
}

void VXCVUIV_JQClothes::make_act0_0() {
    app().playSound(kHelp, 20);
}

void VXCVUIV_JQClothes::doWabriStopSay() {
    role_->setAction(0);
}

// Empties the board of the last level's pictures before showing it, and starts describing from the
// first slot again.
void VXCVUIV_JQClothes::make_act_x10() {
    board_->removeAllChildren();
    board_->setVisible(true);
    make_act1();
    slot_ = 0;
}

void VXCVUIV_JQClothes::make_act1() {
    const bool showing = app().level_index == 0;
    app().playSound(showing ? kSwearing : "h47_d_juzi_wearing.mp3", 1);
    role_->setAction(1);
    bubble_->removeAllChildren();
    bubble_->add(Sprite::fromFrame(showing ? "l5_u4_shewearing.png" : "he_word0.png"),
                 {.at = {34, bubble_->height() - 36}, .anchor = {0, 1}});
    // A hide still pending from the previous speech would otherwise cut the new bubble short of
    // its three seconds.
    bubble_->stopActions();
    bubble_->setVisible(true);
    bubble_->run(sequence(wait(3), hide()));
}

// ---- Levels ----

void VXCVUIV_JQClothes::initRW(int levelIndex) {
    for (int& type : types_) type = rng::draw() % 6;
    // Both showing levels take this branch and return; only the search levels create travellers.
    if (levelIndex <= 1) {
        app().rw_count = 2;
        app().rw_ok_index = rng::draw() % app().rw_count;
        app().can_touch = false;
        debugLog("CURRENT STYLE IS----------------------++++=++++++--->{}", style_);
        if (style_ == 1) {
            board_->setFrame("ban.png");
            // A relative shift, applied for the first level alone; hiddenAllRW has to set x back
            // before the second.
            board_->setX(board_->x() + 168);
            createSp("style1_xiezi_wu.png", {1168, 140}, 1001, 103, true);
            createSp("style1_qunzi_wu.png", {904, 168}, 1002, 103, true);
            // The longer wait at level 0 leaves room for the opening: two seconds until the mascot
            // speaks and six more until make_act0_0 plays its clip.
            runAfter(levelIndex == 0 ? 12 : 5, [this] { showCloth(); });
        } else {
            board_->setFrame("g_ui0.png");
            createSp("style3_xiezi_wu.png", {748, 168}, 1015, 103, true);
            createSp("style3_qunzi_wu.png", {1024, 164}, 1016, 103, true);
            createSp("style3_yifu_wu.png", {1296, 176}, 1017, 103, true);
            runAfter(levelIndex == 0 ? 11 : 4, [this] { showCloth(); });
        }
        return;
    }
    app().rw_count = 4;
    app().rw_ok_index = rng::draw() % 4;
    debugLog("rw_ok_index = {}", app().rw_ok_index);
    travellers_.clear();
    for (int i = 0; i < 4; ++i) {
        const auto traveller =
            add(make<h47_Sp>(types_[i]),
                {.at = kTravellerPlaces[i], .z = 110, .anchor = {0.5f, 0}, .hidden = true});
        traveller->setAction(0);
        travellers_.push_back(traveller);
    }
    const h47_Sp& friendOf = *travellers_[app().rw_ok_index];
    // Copied before the loop below, which gives this outfit to the other three travellers and then
    // changes one slot in each. With three others, slot runs 0-2 and stays inside zb.
    app().ok_zb = friendOf.zb;
    // Each other traveller differs from the friend in one slot: the first in the top, and so on.
    int slot = 0;
    for (const auto& traveller : travellers_) {
        if (traveller == &friendOf) continue;
        traveller->zb = app().ok_zb;
        int& v = traveller->zb[slot++];
        // Both forms stay within 0-3 and always change the value. Up to level 3 the swaps are 0
        // with 2 and 1 with 3, which share a number in ok_word; later they are 0 with 1 and 2 with
        // 3, which do not.
        v = levelIndex <= 3 ? (v < 2 ? v + 2 : v - 2) : v ^ 1;
    }
    for (const auto& traveller : travellers_) traveller->getZb();
    // An outfit of {2, 1, 3} gives {0, 11, 21, 30}: tens for the slot, units for the garment's
    // number modulo 2, and a fixed last entry.
    app().ok_word = {std::array{0, 1, 0, 1}[app().ok_zb[0]], std::array{10, 11, 10, 11}[app().ok_zb[1]],
                     std::array{20, 21, 20, 21}[app().ok_zb[2]], 30};
}

// The new board starts hidden, at its first place and with its first picture, whatever the showing
// levels did to the old one.
void VXCVUIV_JQClothes::rebuildBoard() {
    if (board_) board_->removeFromParent();
    board_ = add(Sprite::fromFrame("g_ui0.png"),
                 {.at = {float(boardLeft_), 315}, .z = 100, .anchor = {0, 1}, .hidden = true});
}

// ---- Effects ----

void VXCVUIV_JQClothes::addPar(int type, Vec2 at, float scale) {
    // The type is an index into this table, so callers must pass 0, 1 or 2.
    constexpr std::pair<const char*, int> kParticles[] = {{kPressOk, 109}, {kGood, 110}, {kGameEnd, 110}};
    const auto& [file, z] = kParticles[type];
    add(Particles::once(kFiles.picture(file)), {.at = at, .z = z, .scale = scale});
}

void VXCVUIV_JQClothes::addEfx(Vec2 at) {
    const auto puff = add(Sprite::fromFrame("dis_efx0.png"), {.at = at + Vec2{0, 370}, .z = 800, .scale = 2});
    puff->setFlippedY(true);
    puff->run(sequence(StepGameKit::loadAct("dis_efx", 5, 0.08f), removeSelf()));
}

void VXCVUIV_JQClothes::showWordAtPosition(const std::string& word, Vec2 point, bool keep) {
    // An unknown word is reported and nothing is drawn.
    if (!wordDictionary().contains(word)) return reportMissing("the word " + word);
    const auto board = add(Sprite::fromFrame("pub_Word_board1.png"), {.at = point, .z = 900});
    board->add(Sprite::fromFrame(getWordImgBy(word)), {.at = board->middle()});
    // The word picture is a child of the board and goes with it. At 2.2 s it slightly outlasts the
    // two seconds between clothes, so the next word comes up before the last has gone.
    if (!keep) board->run(sequence(wait(2.2f), removeSelf()));
}

}  // namespace game
