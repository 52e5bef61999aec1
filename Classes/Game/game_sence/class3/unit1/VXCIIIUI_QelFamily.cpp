/*
 * Carries the photo game from its set-up through its grades. init() loads the family data and the
 * assets, composeMenu() builds the nodes that outlast a grade, and valInit() clears and rebuilds
 * what belongs to one grade. gameStart() and meSpeak() then hand control to each other, with
 * story_ choosing what is said next and grade_ choosing the data. Grade nodes go under gameLayer_,
 * so emptying it also means dropping the members that refer to them. Timed steps wait for the
 * lengths that family_ holds for its sounds.
 */
#include "Game/game_sence/class3/unit1/VXCIIIUI_QelFamily.h"

#include "Game/game_sence/class3/unit1/FamilyStage.h"
#include "Game/game_sence/class3/unit1/QelFamilyFiles.h"

namespace game {

using namespace qelFamily;

// The turns add up to zero (20 - 20 - 20 + 20), so a cycle of 0.48 s leans to both sides and ends
// at the angle it began with.
Action qelFamily::wobble() {
    return forever(
        sequence(rotateBy(0.12f, 20), rotateBy(0.12f, -20), rotateBy(0.12f, -20), rotateBy(0.12f, 20)));
}

// Covers the way in three equal jumps at 1000 units a second, calling eachHop before each. From x
// = 0 to x = 1500 a jump takes 1500 / 1000 / 3 = 0.5 s, and the landings are at 500, 1000 and
// 1500.
Action qelFamily::hops(Vec2 from, Vec2 to, const std::function<void()>& eachHop) {
    const float seconds = distance(from, to) / 1000 / 3;
    std::vector<Action> steps;
    for (int third = 1; third <= 3; ++third)
        steps.push_back(
            sequence(call(eachHop), jumpTo(seconds, from + (to - from) * (third / 3.0f), 100, 1)));
    return sequence(std::move(steps));
}

// ---- Set-up and the grades ----

bool VXCIIIUI_QelFamily::init() {
    // The data has to be loaded before the sound loop below and before composeMenu(), which both
    // look things up in it. If the base init() fails, nothing has been built yet and camera_ stays
    // empty.
    family_.LoadGameData();
    if (!TempGameBaseLayer::init()) return false;
    camera_.emplace(unitPicture(kPhotoFrame));
    camera_->readAhead(assets_);
    // What the grades show later: the guides' pointer, the bubbles' frame and the celebration's flowers.
    kFiles.readAhead(assets_, {kPointer});
    assets_.picture(kBubbleFrame);
    kFiles.particles(assets_, {kFlowers});
    for (const auto& [clip, seconds] : family_.m_Sound2PlayTime) assets_.sound(kFiles.clip(clip));
    addTivokLogo(*this, 6, 6, false);
    kFiles.sheet(assets_, kFloorSheet);
    setTouchEnabled(true);
    // Comes last because it ends by starting the introduction, when camera_ must exist.
    composeMenu();
    return true;
}

VXCIIIUI_QelFamily::~VXCIIIUI_QelFamily() {
    // The guides hold nodes of this layer, and let them go first.
    guider_.reset();
    // The photo is taken off here, and the packs are freed only after it.
    freeCurGradeResource();
    for (const std::string& animation : memberPacks_) packs().freeAnimations(packFile(animation));
    for (const char* always : kGamePacks) packs().freeAnimations(packFile(always));
    // The pointer leads into family_, so the pack names are read through it before Release()
    // destroys the roles.
    if (const h45_QNRole* me = family_.role(h45_QNGame::kMe))
        for (const std::string* animation :
             {&me->m_AnimationSpeak, &me->m_AnimationAnger, &me->m_AnimationHappy, &me->m_AnimationWait})
            packs().freeAnimations(packFile(*animation));
    family_.Release();
    removeAllChildren();
}

void VXCIIIUI_QelFamily::composeMenu() {
    gameLayer_ = add(make<Layer>(), {.at = {0, 0}, .z = 6});
    gameLayer_->setSize(windowSize());
    add(Sprite::fromFrame(kFloor),
        {.at = fit(1024, 0, Pin::Bottom), .z = 5, .scale = 4, .anchor = {0.5f, 0}});
    for (const char* sheet : kSheets)
        assets_.sheet(kFiles.picture(fmt::format("{}.plist", sheet)),
                      kFiles.picture(fmt::format("{}.png", sheet)));
    // The packs are loaded before the narrator is made from the first frame of his waiting pack.
    packs().loadAnimations(packFile(kFlash));
    if (const h45_QNRole* me = family_.role(h45_QNGame::kMe)) {
        for (const std::string* animation :
             {&me->m_AnimationSpeak, &me->m_AnimationHappy, &me->m_AnimationWait})
            packs().loadAnimations(packFile(*animation));
        narrator_ = add(Sprite::fromFrame(packs().getFirstSprNameFromPlist(me->m_AnimationWait)),
                        {.z = 6, .scale = 2, .anchor = {0.5f, 0}, .hidden = true});
    } else {
        debugLog("the family has no {}", h45_QNGame::kMe);
        // An empty sprite keeps narrator_ non-null, so the code that moves, shows or animates him
        // needs no check for a family without this member.
        narrator_ = add(make<Sprite>(), {.z = 6, .scale = 2, .anchor = {0.5f, 0}, .hidden = true});
    }
    loadMembersPacks();
    narrator_->setSize(kFigure);
    audio::playMusic(kFiles.clip(kMusic), true);
    gameStartAnimation();
}

// Returns false when the grades are used up, in which case endGame() has run, or when the data has
// no usable grade. gameStart() goes no further in either case.
bool VXCIIIUI_QelFamily::valInit() {
    side_ = _h45getRandom(0, 1);
    if (grade_ > kLastGrade) {
        endGame();
        return false;
    }
    gameLayer_->removeAllChildren();
    // Must come before forgetGrade(), which sets photo_ to null: after that the photo could no
    // longer be taken off its parent.
    freeCurGradeResource();
    forgetGrade();
    if (!family_.ResetCurGradeData(grade_)) return false;
    buildMenus();
    if (grade_ == 0) changeBackground();
    // The game layer was emptied, so the lens is made again every grade.
    lens_ = gameLayer_->add(Sprite::fromFile(kFiles.picture(kLens)),
                            {.at = windowCentre(), .z = 6, .hidden = true});
    lens_->add(Sprite::fromFile(kFiles.picture(kLensGlass)), {.at = lens_->middle()});
    // The rope hangs in ropeMenu_, a child of this layer and not of gameLayer_, so it survives the
    // emptying above and is made once. buildMenus() has to run first, since it creates that menu.
    if (!rope_) hangRope();
    step_ = Step::SetUp;
    narrator_->setZ(6);
    // Grade 0 has no guides. The system made in grade 1 is kept and only reset for later grades.
    if (grade_ == 1 && !guider_) makeGuider();
    if (guider_) guider_->Reset();
    return true;
}

void VXCIIIUI_QelFamily::endGame() {
    // Set first, so that timers still running find sound() silent when they fire.
    ended_ = true;
    audio::stopAllEffects();
    audio::stopMusic();
    gameCompleted();
    gameLayer_->removeAllChildren();
    freeCurGradeResource();
}

// Drops the references to nodes that the emptied game layer held, and the bookkeeping built on
// them. checks_ points into places_, so the two must be cleared together.
void VXCIIIUI_QelFamily::forgetGrade() {
    for (Ref<Sprite>* node : {&photo_, &flash_, &bubble_, &board_, &lens_}) *node = nullptr;
    okButton_ = nullptr;
    itemRoles_.clear();
    places_.clear();
    checks_.clear();
    ticks_.clear();
    memberItems_.clear();
    current_ = nullptr;
    dragState_ = Drag::Dropped;
    leaveCount_ = 0;
    guidesAllowed_ = true;
    dragGuideShown_ = false;
    ropeSoundPlayed_ = false;
}

// The rope menu once, and the box menu for every grade.
void VXCIIIUI_QelFamily::buildMenus() {
    if (!ropeMenu_) {
        ropeMenu_ = add(make<h45_QNDownMenu>(), {.at = {0, 0}, .z = 5});
        ropeMenu_->setSize(windowSize());
        ropeMenu_->setTouchPriority(kMenuTouchPriority - 10);
        ropeMenu_->setTouchLayer(this);
    }
    boxMenu_ = gameLayer_->add(make<h45_QNDownMenu>(), {.at = {0, 0}, .z = 3});
    boxMenu_->setSize(windowSize());
    boxMenu_->setTouchLayer(this);
}

void VXCIIIUI_QelFamily::hangRope() {
    rope_ = make<MenuItem>(Sprite::fromFrame(kRope), nullptr, [this] { menuXialaCallback(); });
    // Anchored at the middle of its top edge. The height given to centred() is a third of the rope
    // above the window's top: a rope 600 high gets its top 200 above it.
    rope_->setAnchor({0.5f, 1});
    rope_->setPosition(centred({1880, windowSize().height + rope_->height() / 3}));
    ropeMenu_->add(rope_);
}

void VXCIIIUI_QelFamily::makeGuider() {
    auto basic = std::make_unique<h45_QNGuider_Info>();
    basic->image = unitPicture(kPointer);
    basic->parent = this;
    // A bare pointer, which stays good from grade to grade because valInit() empties gameLayer_
    // but does not replace it.
    basic->layer = gameLayer_.get();
    basic->startSide = h45_QNGuider_Info::kAbove;
    guider_ = std::make_unique<h45_QNGuiderSystem>(std::move(basic));
}

// Whichever members a grade draws, their packs are there: all of them are read as the game sets up, so that
// no grade reads a file as it starts. Role-me's are the narrator's.
void VXCIIIUI_QelFamily::loadMembersPacks() {
    // Members may share a pack, so memberPacks_ lets a name through only the first time. The
    // destructor walks the same set and frees each pack once.
    for (const std::string& id : family_.m_RolesID) {
        const h45_QNRole* role = family_.role(id);
        if (id == h45_QNGame::kMe || !role) continue;
        for (const std::string* animation :
             {&role->m_AnimationWait, &role->m_AnimationAnger, &role->m_AnimationHappy})
            if (memberPacks_.insert(*animation).second) packs().loadAnimations(packFile(*animation));
    }
}

// The packs stay for the whole game.
void VXCIIIUI_QelFamily::freeCurGradeResource() {
    // May be called repeatedly, as valInit(), endGame() and the destructor do: with photo_ null it
    // does nothing.
    if (photo_) photo_->removeFromParent();
    photo_ = nullptr;
}

// Runs twice around the introduction. With grade_ at 0 it sets Introduced and moves grade_ to 1;
// meSpeak() slides the photo to p1_ and calls back here, and now valInit() prepares grade 1.
void VXCIIIUI_QelFamily::gameStart() {
    narrator_->setPosition(narratorLeft());
    if (grade_ != 0) {
        if (!valInit()) return;
        story_ = Story::NewGrade;
    } else {
        // valInit() is not called on this pass, because it would remove the photo that meSpeak()
        // is about to move.
        story_ = Story::Introduced;
        grade_ = 1;
    }
    if (!ended_) meSpeak();
}

void VXCIIIUI_QelFamily::meSpeak() {
    switch (story_) {
        case Story::Introduced:
            photo_->run(sequence(moveTo(0.7f, p1_), call([this] { gameStart(); })));
            return;
        case Story::NewGrade:
            narratorSays(kAnotherPicture, kAnother, kPullHint);
            step_ = Step::Rope;
            // The wait is the stored length of the line, in whole seconds. A line without a stored
            // length gives 0, so the next step follows without a pause.
            runAfter(family_.playTime(kAnother), [this] { pullDown2(); });
            return;
        case Story::Missing:
            photo_->setScale(0.35f);
            photo_->setPosition(p2_);
            narratorSays(kWhoIsMissing, kWho, kDragHint);
            runAfter(family_.playTime(kWho), [this] { gamePlayerStartProcess(); });
            return;
    }
}

// The narrator speaks in a bubble, and adds a hint 2.5 s later.
void VXCIIIUI_QelFamily::narratorSays(const char* bubble, const char* line, const char* hint) {
    // Returns at once; callers time their own next step. The hint's pointer is kept for 2.5 s, so
    // it must be a constant or otherwise live that long.
    narrator_->setVisible(true);
    if (const h45_QNRole* me = family_.role(h45_QNGame::kMe)) playForever(*narrator_, me->m_AnimationSpeak);
    dialogView({.frameName = bubble, .z = 8});
    sound(line);
    runAfter(2.5f, [this, hint] { sound(hint); });
}

// ---- Small helpers ----

Ref<MenuItem> VXCIIIUI_QelFamily::figureItem(h45_QNRole& role, Vec2 at, int z) {
    auto item = make<MenuItem>(kFigure, nullptr);
    // The callback holds a bare pointer, since a Ref to the item inside its own callback would
    // form a cycle and keep it alive.
    item->setCallback([this, raw = item.get()] { menuRoleTouchCallback(raw); });
    item->setAnchor({0.5f, 0});
    const auto figure = item->add(Sprite::fromFrame(packs().getFirstSprNameFromPlist(role.m_AnimationWait)),
                                  {.at = {kFigure.width / 2, 0}, .tag = kFigureTag, .anchor = {0.5f, 0}});
    playForever(*figure, role.m_AnimationWait);
    boxMenu_->add(item, {.at = at, .z = z});
    // This pair is how roleOf() gets from a touched item to its member. It stays until
    // forgetGrade(), and the role must live as long.
    itemRoles_.emplace_back(item, &role);
    return item;
}

h45_QNRole* VXCIIIUI_QelFamily::roleOf(const MenuItem* item) const {
    const auto found =
        std::ranges::find_if(itemRoles_, [&](const auto& entry) { return entry.first == item; });
    return found == itemRoles_.end() ? nullptr : found->second;
}

// The result points into places_ and is good only while that vector keeps its size. A null item
// would match the first empty place.
VXCIIIUI_QelFamily::Place* VXCIIIUI_QelFamily::placeHolding(const MenuItem* item) {
    const auto found = std::ranges::find_if(places_, [&](const Place& each) { return each.item == item; });
    return found == places_.end() ? nullptr : &*found;
}

void VXCIIIUI_QelFamily::sound(const std::string& name) {
    if (!ended_) kFiles.play(name);
}

void VXCIIIUI_QelFamily::playForever(Node& figure, const std::string& animation) {
    // Ends every action on the figure, a walk included, so a move that should go with the
    // animation has to be started after this call.
    figure.stopActions();
    if (auto frames = packs().getSequence(animation)) figure.run(forever(*frames));
}

// The callback also runs when the pack has no sequence, only without delay, so the game does not
// stall. If the figure's actions are stopped before the end, it is not called.
void VXCIIIUI_QelFamily::playTimes(Node& figure, const std::string& animation, int times,
                                   std::function<void()> then) {
    figure.stopActions();
    std::vector<Action> steps;
    if (auto frames = packs().getSequence(animation)) steps.push_back(repeat(times, *frames));
    steps.push_back(call(std::move(then)));
    figure.run(sequence(std::move(steps)));
}

}  // namespace game
