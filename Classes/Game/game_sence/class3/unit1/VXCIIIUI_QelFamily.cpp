#include "Game/game_sence/class3/unit1/VXCIIIUI_QelFamily.h"

#include "Game/publicClass/AnimatePacker.h"
#include "Game/publicClass/Stagecraft.h"

namespace game {

using namespace stagecraft;

namespace {

constexpr Files kFiles{"qel_famliy/image/", "qel_famliy/audio/"};
constexpr Size kFigure{349, 319};
constexpr int kFigureTag = 59795;
constexpr int kCrossTag = 59792;
constexpr int kWobbleTag = 59796;
constexpr int kRopeGuide = 45038;
constexpr int kDragGuide = 45041;
constexpr int kLastGrade = 4;
constexpr const char* kGuideTimer = "guide";
constexpr const char* kWalls[] = {"quanjiafu_qiang1.png", "quanjiafu_qiang2.png", "quanjiafu_qiang3.png",
                                  "quanjiafu_qiang4.png"};
constexpr const char* kStool = "quanjiafu_dengzi1.png";
constexpr const char* kFramedBubbles[] = {"grandma.png", "brother.png", "father.png",
                                          "grandpa.png", "mother.png",  "sister.png"};

h45_AnimatePacker& packs() {
    return *Singleton<h45_AnimatePacker>::getInstance();
}

std::string packPath(const std::string& animation) {
    return kFiles.image(animation + ".xml");
}

float windowWidth() {
    return windowSize().width;
}
float windowHeight() {
    return windowSize().height;
}

Vec2 narratorLeft() {
    return {15 + 174.5f, 130};
}
Vec2 narratorRight() {
    return {windowWidth() - 274.5f, 25};
}
Vec2 offLeft(float y) {
    return {-184.5f, y};
}
Vec2 offRight(float y) {
    return {windowWidth() + 184.5f, y};
}

Action wobble() {
    return forever(
        sequence(rotateBy(0.12f, 20), rotateBy(0.12f, -20), rotateBy(0.12f, -20), rotateBy(0.12f, 20)));
}

// Three hops of a third of the way each.
Action hops(Vec2 from, Vec2 to, const std::function<void()>& eachHop) {
    const float seconds = distance(from, to) / 1000 / 3;
    std::vector<Action> steps;
    for (int third = 1; third <= 3; ++third)
        steps.push_back(
            sequence(call(eachHop), jumpTo(seconds, from + (to - from) * (third / 3.0f), 100, 1)));
    return sequence(std::move(steps));
}

}  // namespace

// ---- Set-up and the grades ----

bool VXCIIIUI_QelFamily::init() {
    if (!TempGameBaseLayer::init()) return false;
    camera_.emplace(std::string(kFiles.imageFolder) + "quanjiafu_xiaoxiangkuang.png");
    for (const auto& [clip, seconds] : h45_QNGame::m_Sound2PlayTime) assets_.sound(kFiles.clip(clip));
    addTivokLogo(*this, 6, 6, false);
    assets_.sheet(kFiles.image("quanjiafu_diban.plist"));
    setTouchEnabled(true);
    composeMenu();
    return true;
}

VXCIIIUI_QelFamily::~VXCIIIUI_QelFamily() {
    // The guides hold nodes of this layer, and let them go first.
    guider_.reset();
    freeCurGradeResource();
    for (const char* always : {"shanguang", "quanjiafu_daoshu", "anniu", "xiaoxiangji"})
        packs().freeAnimations(packPath(always));
    if (const h45_QNRole* me = h45_QNGame::role(h45_QNGame::kMe))
        for (const std::string* animation :
             {&me->m_AnimationSpeak, &me->m_AnimationAnger, &me->m_AnimationHappy, &me->m_AnimationWait})
            packs().freeAnimations(packPath(*animation));
    h45_QNGame::Release();
    removeAllChildren();
}

void VXCIIIUI_QelFamily::composeMenu() {
    gameLayer_ = add(make<Layer>(), {.at = {0, 0}, .z = 6});
    gameLayer_->setSize(windowSize());
    add(Sprite::fromFrame("quanjiafu_diban.png"),
        {.at = oldGetFitPosition(1024, 0, Pin::Bottom), .z = 5, .scale = 4, .anchor = {0.5f, 0}});
    for (const char* sheet : {"uiThings", "dialogWords", "uiWord"})
        assets_.sheet(kFiles.image(sheet) + ".plist", kFiles.image(sheet) + ".png");
    packs().loadAnimations(packPath("shanguang"));
    if (const h45_QNRole* me = h45_QNGame::role(h45_QNGame::kMe)) {
        for (const std::string* animation :
             {&me->m_AnimationSpeak, &me->m_AnimationHappy, &me->m_AnimationWait})
            packs().loadAnimations(packPath(*animation));
        narrator_ = add(Sprite::fromFrame(packs().getFirstSprNameFromPlist(me->m_AnimationWait)),
                        {.z = 6, .scale = 2, .anchor = {0.5f, 0}, .hidden = true});
    } else {
        debugLog("the family has no {}", h45_QNGame::kMe);
        narrator_ = add(make<Sprite>(), {.z = 6, .scale = 2, .anchor = {0.5f, 0}, .hidden = true});
    }
    narrator_->setSize(kFigure);
    audio::playMusic(kFiles.clip("h45backgroud.mp3"), true);
    gameStartAnimation();
}

bool VXCIIIUI_QelFamily::valInit() {
    side_ = _h45getRandom(0, 1);
    if (grade_ > kLastGrade) {
        ended_ = true;
        audio::stopAllEffects();
        audio::stopMusic();
        gameCompleted();
        gameLayer_->removeAllChildren();
        freeCurGradeResource();
        return false;
    }
    gameLayer_->removeAllChildren();
    freeCurGradeResource();
    for (Ref<Sprite>* node : {&photo_, &flash_, &bubble_, &board_, &lens_}) *node = nullptr;
    okButton_ = nullptr;
    itemRoles_.clear();
    places_.clear();
    checks_.clear();
    ticks_.clear();
    memberItems_.clear();
    current_ = nullptr;
    dragState_ = kDropped;
    leaveCount_ = 0;
    guidesAllowed_ = true;
    dragGuideShown_ = false;
    ropeSoundPlayed_ = false;
    if (!h45_QNGame::ResetCurGradeData(grade_)) return false;

    if (!ropeMenu_) {
        ropeMenu_ = add(make<h45_QNDownMenu>(), {.at = {0, 0}, .z = 5});
        ropeMenu_->setSize(windowSize());
        ropeMenu_->setTouchPriority(kMenuTouchPriority - 10);
        ropeMenu_->setTouchLayer(this);
    }
    boxMenu_ = gameLayer_->add(make<h45_QNDownMenu>(), {.at = {0, 0}, .z = 3});
    boxMenu_->setSize(windowSize());
    boxMenu_->setTouchLayer(this);
    if (grade_ == 0) changeBackground();

    // The game layer was emptied, so the lens is made again every grade.
    lens_ = gameLayer_->add(Sprite::fromFile(kFiles.image("quanjiafu_jingtou2.png")),
                            {.at = windowCentre(), .z = 6, .hidden = true});
    lens_->add(Sprite::fromFile(kFiles.image("quanjiafu_jingtou.png")), {.at = lens_->middle()});
    if (!rope_) {
        rope_ = make<MenuItem>(Sprite::fromFrame("quanjiafu_shengzi.png"), nullptr,
                               [this] { menuXialaCallback(); });
        rope_->setAnchor({0.5f, 1});
        rope_->setPosition(oldGetFitPosition(1880, windowHeight() + rope_->height() / 3, Pin::Centre));
        ropeMenu_->add(rope_);
    }
    loadCurGradeResource();
    step_ = 0;
    narrator_->setZ(6);
    if (grade_ == 1 && !guider_) {
        auto basic = std::make_unique<h45_QNGuider_Info>();
        basic->image = std::string(kFiles.imageFolder) + "tip.png";
        basic->parent = this;
        basic->layer = gameLayer_.get();
        basic->startSide = h45_QNGuider_Info::kAbove;
        guider_ = std::make_unique<h45_QNGuiderSystem>(std::move(basic));
    }
    if (guider_) guider_->Reset();
    return true;
}

void VXCIIIUI_QelFamily::loadPack(const std::string& animation) {
    if (gradePacks_.insert(animation).second) packs().loadAnimations(packPath(animation));
}

void VXCIIIUI_QelFamily::loadCurGradeResource() {
    const auto each = [](const h45_QNGame::Ids& ids, auto load) {
        for (const std::string& id : ids)
            if (h45_QNRole* role = h45_QNGame::role(id)) load(*role);
    };
    if (grade_ == 0) {
        each(h45_QNGame::m_CurGradeScreenViewRolesID,
             [&](h45_QNRole& role) { loadPack(role.m_AnimationWait); });
        return;
    }
    each(h45_QNGame::m_CurGradeScreenViewRolesID, [&](h45_QNRole& role) { loadPack(role.m_AnimationWait); });
    each(h45_QNGame::m_CurGradeBoxExceptLackRolesID, [&](h45_QNRole& role) {
        loadPack(role.m_AnimationAnger);
        loadPack(role.m_AnimationWait);
    });
    each(h45_QNGame::m_CurGradeScreenLackRolesID, [&](h45_QNRole& role) {
        loadPack(role.m_AnimationAnger);
        loadPack(role.m_AnimationWait);
        loadPack(role.m_AnimationHappy);
    });
}

// Role-me's packs stay: the narrator plays them all game long.
void VXCIIIUI_QelFamily::freeCurGradeResource() {
    const h45_QNRole* me = h45_QNGame::role(h45_QNGame::kMe);
    for (const std::string& animation : gradePacks_) {
        const bool mine = me && (animation == me->m_AnimationWait || animation == me->m_AnimationHappy ||
                                 animation == me->m_AnimationSpeak);
        if (!mine) packs().freeAnimations(packPath(animation));
    }
    gradePacks_.clear();
    if (photo_) photo_->removeFromParent();
    photo_ = nullptr;
}

// ---- Grade 0: the introduction ----

void VXCIIIUI_QelFamily::gameStartAnimation() {
    if (!valInit()) return;
    const auto& photo = h45_QNGame::m_CurGradeAllPhotoRolesID;
    for (size_t i = 0; i < photo.size(); ++i) {
        h45_QNRole& role = *h45_QNGame::role(photo[i]);
        gameLayer_->add(Sprite::fromFrame(kStool),
                        {.at = centred(role.m_PhotoPos + Vec2{0, 60}), .z = 1, .anchor = {0.5f, 1}});
        if (role.m_ID == h45_QNGame::kMe) continue;
        memberItems_.push_back(figureItem(role, centred(role.m_PhotoPos), 4));
    }
    narrator_->setPosition(narratorRight());
    narrator_->setVisible(false);
    runAfter(0.8f, [this] { loadWait(); });
}

void VXCIIIUI_QelFamily::loadWait() {
    narrator_->setVisible(true);
    if (const h45_QNRole* me = h45_QNGame::role(h45_QNGame::kMe))
        playForever(*narrator_, me->m_AnimationSpeak);
    sound("h45_bubu_juzi_look.mp3");
    runAfter(h45_QNGame::playTime("h45_bubu_juzi_look.mp3"), [this] { gamePlayerStartProcess_Introduce(0); });
}

Ref<Sprite> VXCIIIUI_QelFamily::showBoard(const h45_QNRole& role, Vec2 itemAt) {
    if (board_) board_->removeFromParent();
    board_ = Sprite::fromFrame(role.m_WordBoard);
    board_->add(Sprite::fromFrame(role.m_WordImg), {.at = board_->middle()});
    gameLayer_->add(board_,
                    {.at = itemAt + Vec2{0, kFigure.height + board_->height() / 2 + 35}, .z = 8, .scale = 0});
    board_->run(sequence(scaleTo(0.2f, 1), wait(0.05f)));
    return board_;
}

void VXCIIIUI_QelFamily::gamePlayerStartProcess_Introduce(size_t index) {
    if (grade_ != 0) return introduceLater(index);
    removeBubble();
    if (index >= memberItems_.size()) return meWalksToHisPlace();
    MenuItem& item = *memberItems_[index];
    const h45_QNRole& role = *roleOf(&item);
    showBoard(role, item.position());
    sound(role.m_SoundWord);
    const float saying = h45_QNGame::playTime(role.m_SoundWord);
    runAfter(saying, [this, &role] {
        dialogView({.frameName = role.m_Img, .z = 8, .rightEdge = 1});
        sound(role.m_SoundWord3);
    });
    runAfter(2 + saying, [this, index] { gamePlayerStartProcess_Introduce(index + 1); });
}

void VXCIIIUI_QelFamily::meWalksToHisPlace() {
    if (board_) board_->removeFromParent();
    board_ = nullptr;
    const h45_QNRole* me = h45_QNGame::role(h45_QNGame::kMe);
    const Vec2 place = me ? centred(me->m_PhotoPos) : narratorRight();
    narrator_->stopActions();
    if (me) playForever(*narrator_, me->m_AnimationWait);
    narrator_->run(sequence(moveTo(0.75f, offRight(25)), moveTo(0.1f, offRight(place.y)),
                            call([this] { sound("h45bubu.mp3"); }), moveTo(1, place), wait(0.3f),
                            call([this] { testCaram(); })));
}

void VXCIIIUI_QelFamily::gameStart() {
    narrator_->setPosition(narratorLeft());
    if (grade_ != 0) {
        if (!valInit()) return;
        story_ = kNewGrade;
    } else {
        story_ = kIntroduced;
        grade_ = 1;
    }
    if (!ended_) meSpeak();
}

void VXCIIIUI_QelFamily::meSpeak() {
    const h45_QNRole* me = h45_QNGame::role(h45_QNGame::kMe);
    switch (story_) {
        case kIntroduced:
            photo_->run(sequence(moveTo(0.7f, p1_), call([this] { gameStart(); })));
            return;
        case kNewGrade:
            narrator_->setVisible(true);
            if (me) playForever(*narrator_, me->m_AnimationSpeak);
            dialogView({.frameName = "another-picture.png", .z = 8});
            sound("h45_bubu_juzi_let.mp3");
            step_ = 1;
            runAfter(2.5f, [this] { sound("l3u1_bubu_background.mp3"); });
            runAfter(h45_QNGame::playTime("h45_bubu_juzi_let.mp3"), [this] { pullDown2(); });
            return;
        case kMissing:
            photo_->setScale(0.35f);
            photo_->setPosition(p2_);
            narrator_->setVisible(true);
            if (me) playForever(*narrator_, me->m_AnimationSpeak);
            dialogView({.frameName = "missing.png", .z = 8});
            sound("h45_bubu_juzi_who.mp3");
            runAfter(2.5f, [this] { sound("l3u1_bubu_drag.mp3"); });
            runAfter(h45_QNGame::playTime("h45_bubu_juzi_who.mp3"), [this] { gamePlayerStartProcess(); });
            return;
    }
}

// ---- The rope and the wall ----

void VXCIIIUI_QelFamily::pullDown2() {
    narrator_->stopActions();
    removeBubble();
    ropeReady_ = true;
    clearGuide();
    if (!guider_) return;
    if (!guider_->IsExist(kRopeGuide)) {
        auto info = h45_QNGuiderSystem::getCurBasicInfoCopy();
        info->effect = h45_QNGuider_Info::kOnlyMove;
        info->mode = h45_QNGuider_Info::kTopToBottom;
        info->startSide = h45_QNGuider_Info::kAbove;
        guider_->AddTarget(kRopeGuide, rope_, std::move(info));
    }
    if (firstGuidePending_) {
        firstGuidePending_ = false;
        guider_->NextByTag(kRopeGuide);
    } else if (!timerArmed_) {
        armGuide(0);
    }
}

void VXCIIIUI_QelFamily::menuXialaCallback() {
    if (!ropeReady_) return;
    if (ropeMenu_->touchState() == h45_QNDownMenu::TouchState::Began) {
        clearGuide();
        pullDistance_ = 0;
        ropeAt_ = rope_->position();
        ropeTouchAt_ = ropeMenu_->getCurTouchPos();
        return;
    }
    if (ropeTouchAt_.y <= 0 || ropeAt_.y <= 0) return;
    // However short the pull, a release changes the wall.
    ropeReady_ = false;
    rope_->run(sequence(moveTo(0.2f, ropeAt_), call([this] { changeBackground(); })));
    if (!ropeSoundPlayed_) {
        ropeSoundPlayed_ = true;
        sound("h45lahuan.mp3");
    }
}

void VXCIIIUI_QelFamily::changeBackground() {
    clearGuide();
    removeBubble();
    const std::string frame = kWalls[grade_ % 4];
    if (frame == "quanjiafu_qiang2.png") sound("h4jinzitabeijing.mp3");
    const auto wall = Sprite::fromFrame(frame);
    if (wall_) {
        add(wall, {.at = oldGetFitPosition(1024, windowHeight() + wall->height(), Pin::Top),
                   .z = 3,
                   .scale = 4,
                   .anchor = {0.5f, 1}});
        const float drop = wall->height();
        wall->run(sequence(moveBy(drop / 1300, {0, -drop}), call([this] {
                               ropeReady_ = false;
                               pullDistance_ = 0;
                           })));
        const float oldDrop = wall_->height();
        wall_->run(sequence(moveBy(oldDrop / 1300, {0, -oldDrop}), removeSelf()));
    } else {
        add(wall, {.at = oldGetFitPosition(1024, windowHeight(), Pin::Top),
                   .z = 3,
                   .scale = 4,
                   .anchor = {0.5f, 1}});
    }
    wall_ = wall;
    if (grade_ != 0) runAfter(2.8f, [this] { gameStart_RolesEnter(side_ == 1); });
}

// ---- Coming in, being named, the photo ----

void VXCIIIUI_QelFamily::gameStart_RolesEnter(bool rolling) {
    step_ = 2;
    const auto& photo = h45_QNGame::m_CurGradeAllPhotoRolesID;
    const size_t n = photo.size();
    float last = 0;
    for (size_t i = 0; i < n; ++i) {
        h45_QNRole& role = *h45_QNGame::role(photo[i]);
        gameLayer_->add(Sprite::fromFrame(kStool),
                        {.at = centred(role.m_PhotoPos + Vec2{0, 60}), .z = 1, .anchor = {0.5f, 1}});
        const bool fromLeft = i < n / 2;
        const Vec2 to = centred(role.m_PhotoPos);
        const Vec2 from = fromLeft ? offLeft(to.y) : Vec2{windowWidth() + 174.5f, to.y};
        const auto item = figureItem(role, from, 4);
        memberItems_.push_back(item);
        const float delay = 0.25f * float(fromLeft ? i : i - n / 2), travel = distance(from, to) / 1000;
        last = std::max(last, delay + travel);
        if (!rolling) {
            item->run(sequence(wait(delay), hops(from, to, [this] { sound("h45tiaoruhuamian.mp3"); })));
            continue;
        }
        // The rolling sound stops when this member arrives.
        const auto rollingSound = std::make_shared<audio::EffectId>();
        item->run(sequence(wait(delay), call([rollingSound](Node& node) {
                               *rollingSound = audio::playEffect(kFiles.clip("enter.mp3"));
                               node.run(wobble(), kWobbleTag);
                           }),
                           moveTo(travel, to), call([rollingSound](Node& node) {
                               node.stopAction(kWobbleTag);
                               node.setRotation(1);
                               audio::stopEffect(*rollingSound);
                           })));
    }
    runAfter(last + 0.5f, [this] { introduceLater(0); });
}

void VXCIIIUI_QelFamily::introduceLater(size_t index) {
    if (index >= memberItems_.size()) {
        if (board_) board_->removeFromParent();
        board_ = nullptr;
        return gameStart_NeedPhotograph();
    }
    MenuItem& item = *memberItems_[index];
    const h45_QNRole& role = *roleOf(&item);
    showBoard(role, item.position());
    sound(role.m_SoundWord);
    runAfter(0.8f + h45_QNGame::playTime(role.m_SoundWord), [this, index] { introduceLater(index + 1); });
}

void VXCIIIUI_QelFamily::gameStart_NeedPhotograph() {
    step_ = 3;
    testCaram();
}

void VXCIIIUI_QelFamily::testCaram() {
    lens_->setVisible(true);
    flash_ = gameLayer_->add(make<Sprite>(),
                             {.at = {windowWidth() / 2, 350 + windowHeight() / 2}, .z = 8, .scale = 4});
    sound("h45paizhaoxiaoguo.mp3");
    std::vector<Action> steps;
    if (auto flash = packs().getSequence("shanguang")) steps.push_back(*flash);
    steps.push_back(call([this] { startPhoto(); }));
    flash_->run(sequence(std::move(steps)));
}

void VXCIIIUI_QelFamily::startPhoto() {
    if (grade_ != 0) narrator_->setVisible(false);
    if (flash_) flash_->removeFromParent();
    flash_ = nullptr;
    if (photo_) photo_->removeFromParent();
    lens_->setVisible(false);
    photo_ = add(camera_->Photograph(*this, *lens_), {.at = windowCentre(), .z = 7, .anchor = {0.5f, 0.5f}});
    const float ph = photo_->height();
    p0_ = {windowWidth() / 2, -ph / 2};
    p1_ = {windowWidth() / 2, windowHeight() + ph};
    p2_ = {windowWidth() / 4 - 150, windowHeight() + 0.35f * ph / 2 + 15};
    runAfter(2, [this] { grade_ == 0 ? gameStart() : gameStart_LackRoles(); });
}

void VXCIIIUI_QelFamily::gameStart_LackRoles() {
    for (const std::string& id : h45_QNGame::m_CurGradeScreenLackRolesID) {
        h45_QNRole* member = h45_QNGame::role(id);
        const auto mark = gameLayer_->add(Sprite::fromFrame("quanjiafu_tubiao4.png"),
                                          {.at = centred(member->m_PhotoPos), .z = 1, .anchor = {0.5f, 0}});
        places_.push_back({mark, member});
        const auto entry =
            std::ranges::find(itemRoles_, member, &std::pair<Ref<MenuItem>, h45_QNRole*>::second);
        if (entry == itemRoles_.end()) continue;
        entry->first->removeFromParent();
        itemRoles_.erase(entry);
    }
    for (Place& place : places_) checks_.push_back(&place);
    story_ = kMissing;
    photo_->run(sequence(wait(0.5f), call([this] { sound("h45photoout.mp3"); }), moveTo(0.75f, p1_),
                         call([this] { meSpeak(); })));
}

void VXCIIIUI_QelFamily::dialogView(const QNDialogInfo& info) {
    removeBubble();
    bubble_ = Sprite::fromFrame(info.frameName);
    bubble_->setAnchor({0.5f, 0});
    Vec2 at = narrator_->position() + Vec2{0, kFigure.height + 10};
    const float half = bubble_->width() / 2, right = gameLayer_->width();
    if (info.rightEdge && at.x + half > right)
        at.x = right - half;
    else if (at.x - half < 0)
        at.x = half;
    if (std::ranges::find(kFramedBubbles, info.frameName) != std::end(kFramedBubbles)) {
        at.x -= 300;
        bubble_->add(Sprite::fromFile("res/PublicImage/h24_kuang02.png"),
                     {.at = bubble_->middle(), .z = -1, .scale = 1.3f});
    }
    gameLayer_->add(bubble_, {.at = at, .z = info.z});
}

void VXCIIIUI_QelFamily::removeBubble() {
    if (bubble_) bubble_->removeFromParent();
    bubble_ = nullptr;
}

// ---- The box, dragging and dropping ----

void VXCIIIUI_QelFamily::gamePlayerStartProcess() {
    narrator_->stopActions();
    narrator_->setVisible(false);
    removeBubble();
    step_ = 4;
    const auto& box = h45_QNGame::m_CurGradeBoxRoleID;
    const int n = int(box.size());
    const auto boxPicture =
        gameLayer_->add(Sprite::fromFrame(n >= 4 ? "boxBig.png" : "boxSmall.png"),
                        {.at = {gameLayer_->width() / 2, 30}, .z = 1, .anchor = {0.5f, 0}});
    const float w = boxPicture->width();
    boxPicture->setSize({w - 60, boxPicture->height()});
    for (int i = 0; i < n; ++i) {
        h45_QNRole& role = *h45_QNGame::role(box[i]);
        role.m_BoxPos = {boxPicture->x() - w / 2 + (w - kFigure.width * float(n)) / 2 + kFigure.width / 2 +
                             kFigure.width * float(i),
                         105};
        figureItem(role, role.m_BoxPos, 5);
    }
    if (!timerArmed_) armGuide(5);
    if (guider_ && !guider_->IsExist(kDragGuide) && !places_.empty()) {
        const Place& first = places_.front();
        const auto entry =
            std::ranges::find(itemRoles_, first.member, &std::pair<Ref<MenuItem>, h45_QNRole*>::second);
        if (entry == itemRoles_.end()) return;
        auto info = h45_QNGuiderSystem::getCurBasicInfoCopy();
        info->effect = h45_QNGuider_Info::kMoveByLine;
        info->mode = h45_QNGuider_Info::kCurved;
        info->startSide = h45_QNGuider_Info::kAbove;
        info->secondNode = first.mark;
        info->destination = centred(first.member->m_PhotoPos);
        guider_->AddTarget(kDragGuide, entry->first, std::move(info));
    }
}

void VXCIIIUI_QelFamily::menuRoleTouchCallback(MenuItem* item) {
    if (step_ != 4) return;
    if (boxMenu_->touchState() != h45_QNDownMenu::TouchState::Began) return dropCurrent();
    clearGuide();
    current_ = item;
    cancelGuide();
    guidesAllowed_ = false;
    item->setZ(item->z() + 25);
    dragState_ = kDropped;
    const h45_QNRole* role = roleOf(item);
    if (role && !role->m_IsMoving && role->m_State == h45_QNRole::kInBox) {
        sound(role->m_SoundWord);
        dragState_ = kReady;
    }
}

bool VXCIIIUI_QelFamily::onTouchBegan(const Touch& touch) {
    clearGuide();
    if (step_ == 4 && dragState_ == kReady && current_) {
        dragOffset_.UpdatePosInfo(current_->position(), touch.position);
        dragState_ = kDragging;
        dragFinger_ = touch.id;
    }
    return true;
}

void VXCIIIUI_QelFamily::onTouchMoved(const Touch& touch) {
    if (ropeReady_ && ropeMenu_->touchState() == h45_QNDownMenu::TouchState::Moved) {
        if (touch.position.y <= ropeTouchAt_.y) pullDistance_ = ropeTouchAt_.y - touch.position.y;
        if (pullDistance_ >= 15 && !ropeSoundPlayed_) {
            ropeSoundPlayed_ = true;
            sound("h45lahuan.mp3");
        }
    }
    // Another finger on the layer does not take the member along.
    if (dragState_ != kDragging || !current_ || touch.id != dragFinger_) return;
    current_->setPosition(dragOffset_.Convert2TargetPos(touch.position));
    cancelGuide();
}

void VXCIIIUI_QelFamily::onTouchEnded(const Touch&) {
    if (guider_ && !guider_->IsWorking() && !timerArmed_) armGuide(5);
}

// A lost touch is a drop that misses, and a pull of the rope that never was: the rope waits, and its guide
// may come again.
void VXCIIIUI_QelFamily::onTouchCancelled(const Touch& touch) {
    if (ropeReady_) {
        pullDistance_ = 0;
        cancelGuide();
        onTouchEnded(touch);
    }
    if (dragState_ == kDragging && touch.id != dragFinger_) return;
    if (dragState_ == kDragging && current_) gamePlayerStartProcess_MatchError(*current_);
    if (dragState_ == kDragging || dragState_ == kReady) dragState_ = kDropped;
    current_ = nullptr;
}

void VXCIIIUI_QelFamily::dropCurrent() {
    if (dragState_ == kDragging && current_) {
        const auto place = std::ranges::find_if(places_, [&](const Place& each) {
            return h45_QNUtil::IsMatchSuccessByNode(*current_, *each.mark);
        });
        place == places_.end() ? gamePlayerStartProcess_MatchError(*current_)
                               : gamePlayerStartProcess_MatchSuccess(*place);
    }
    dragState_ = kDropped;
    current_ = nullptr;
}

void VXCIIIUI_QelFamily::gamePlayerStartProcess_MatchSuccess(Place& place) {
    MenuItem& item = *current_;
    h45_QNRole& dropped = *roleOf(&item);
    if (place.item && place.item != &item) {
        if (ticks_.contains(place.item.get())) return gamePlayerStartProcess_MatchError(item);
        MenuItem& occupant = *place.item;
        place.item = nullptr;
        place.right = false;
        sendToBox(occupant, 1500, call([] {}));
    }
    place.mark->setVisible(false);
    item.setZ(4);
    sound("h45xizhu.mp3");
    item.setPosition(centred(place.member->m_PhotoPos));
    place.item = &item;
    dropped.m_State = h45_QNRole::kPlaced;
    place.right = dropped.m_ID == place.member->m_ID;

    if (!std::ranges::all_of(places_, [](const Place& each) { return bool(each.item); })) return;
    if (!okButton_) {
        okButton_ = MenuItem::fromFrames("anniuUp.png", "anniuDown.png", [this] { menuOKBtnCallback(); });
        okButton_->setAnchor({0.5f, 0});
        okButton_->setSize({317, 240});
        okButton_->setPosition({gameLayer_->width() - okButton_->width() / 2, gameLayer_->height() / 3});
        boxMenu_->add(okButton_, {.z = 6});
    }
    okButton_->setNormalLook(Sprite::fromFrame("anniuUp.png"));
    okButton_->setEnabled(true);
    okButton_->setVisible(true);
    okEnabled_ = true;
    runAfter(1, [this] { sound("l3u1_bubu_button.mp3"); });
}

void VXCIIIUI_QelFamily::gamePlayerStartProcess_MatchError(MenuItem& item) {
    if (Place* place = placeHolding(&item)) {
        place->mark->setVisible(true);
        place->item = nullptr;
        place->right = false;
    }
    const float seconds = distance(item.position(), roleOf(&item)->m_BoxPos) / 1500;
    sendToBox(item, 1500, call([] {}));
    if (!timerArmed_) armGuide(seconds + 3);
}

void VXCIIIUI_QelFamily::sendToBox(MenuItem& item, float speed, Action then) {
    h45_QNRole& role = *roleOf(&item);
    role.m_State = h45_QNRole::kInBox;
    role.m_IsMoving = true;
    item.run(sequence(moveTo(distance(item.position(), role.m_BoxPos) / speed, role.m_BoxPos),
                      call([&role] { role.m_IsMoving = false; }), std::move(then)));
}

// ---- OK and the check ----

void VXCIIIUI_QelFamily::menuOKBtnCallback() {
    if (!okEnabled_ || step_ != 4) return;
    audio::playEffect(PersonalApi::getSystemPath("h45family/audio/h45ok.mp3"));
    okButton_->setNormalLook(Sprite::fromFrame("anniuDown.png"));
    okButton_->setEnabled(false);
    okEnabled_ = false;
    step_ = 6;
    clearGuide();
    isAllSuccess_ = true;
    checkIndex_ = 0;
    sound("h45photo.mp3");
    const Vec2 up{p2_.x, 0.8f * windowHeight()};
    photo_->run(sequence(moveTo(distance(photo_->position(), up) / 1000, up), jumpBy(0.5f, {0, 20}, 50, 1),
                         call([this] { checkNext(); })));
}

void VXCIIIUI_QelFamily::checkNext() {
    if (checkIndex_ >= checks_.size()) return checkEnded();
    Place& place = *checks_[checkIndex_];
    place.right ? checkRight(place) : checkWrong(place);
}

void VXCIIIUI_QelFamily::checkRight(Place& place) {
    MenuItem& item = *place.item;
    h45_QNRole& role = *roleOf(&item);
    sound("h45right.mp3");
    item.run(sequence(scaleTo(0.2f, 1.4f), scaleTo(0.2f, 1), scaleTo(0.2f, 0.65f), scaleTo(0.2f, 1)));
    runAfter(0.1f, [this, &item, &role, &place] {
        showBoard(role, item.position());
        sound(role.m_SoundWord2);
        runAfter(
            5, [this] { sound(rng::draw() % 2 == 0 ? "l3u1_bubu_goodjob.mp3" : "l3u1_bubu_welldone.mp3"); });
        runAfter(h45_QNGame::playTime(role.m_SoundWord2), [this, &item, &role, &place] {
            if (board_) board_->removeFromParent();
            board_ = nullptr;
            Node* figure = item.child<Node>(kFigureTag);
            sound("h45laugh.mp3");
            if (figure)
                playTimes(*figure, role.m_AnimationHappy, 2,
                          [this, figure, &role] { playForever(*figure, role.m_AnimationWait); });
            ticks_[&item] =
                gameLayer_->add(Sprite::fromFrame("quanjiafu_tubiao2.png"),
                                {.at = centred(role.m_PhotoPos - Vec2{0, 65}), .z = 6, .anchor = {0.5f, 0}});
            std::erase(checks_, &place);
            runAfter(0.5f, [this] { checkNext(); });
        });
    });
}

void VXCIIIUI_QelFamily::checkWrong(Place& place) {
    isAllSuccess_ = false;
    MenuItem& item = *place.item;
    h45_QNRole& role = *roleOf(&item);
    runAfter(0.1f, [this, &item, &role, &place] {
        item.add(Sprite::fromFrame("quanjiafu_tubiao3.png"),
                 {.at = {kFigure.width / 2, 0}, .z = 2, .tag = kCrossTag, .anchor = {0.5f, 0}});
        sound("h45wrong.mp3");
        Node* figure = item.child<Node>(kFigureTag);
        const auto sendBack = [this, &item, &role, &place, figure] {
            item.removeChild(kCrossTag);
            place.mark->setVisible(true);
            place.item = nullptr;
            place.right = false;
            const float seconds = distance(item.position(), role.m_BoxPos) / 1350;
            sendToBox(item, 1350, call([this, figure, &role] {
                          if (figure) playForever(*figure, role.m_AnimationWait);
                          ++checkIndex_;
                          runAfter(0.2f, [this] { checkNext(); });
                      }));
            if (!timerArmed_) armGuide(seconds + 3);
        };
        if (figure)
            playTimes(*figure, role.m_AnimationAnger, 2, sendBack);
        else
            sendBack();
    });
}

void VXCIIIUI_QelFamily::checkEnded() {
    okButton_->setVisible(false);
    sound("h45photoout.mp3");
    const bool allRight = isAllSuccess_;
    if (allRight) {
        cancelGuide();
        ++grade_;
        step_ = 8;
    }
    photo_->run(sequence(moveTo(distance(photo_->position(), p2_) / 1300, p2_), call([this, allRight] {
                             if (allRight) return effectBeforLeave();
                             step_ = 4;
                         })));
}

// ---- Celebration and leaving ----

void VXCIIIUI_QelFamily::effectBeforLeave() {
    gameLayer_->add(Particles::once(kFiles.image("flower1.plist")),
                    {.at = gameLayer_->middle(), .z = 24, .scale = 3});
    step_ = 7;
    runAfter(1.3f, [this] { gameStart_RolesLeave(side_ == 1); });
}

void VXCIIIUI_QelFamily::gameStart_RolesLeave(bool sliding) {
    step_ = 8;
    for (const auto& [item, role] : itemRoles_) {
        if (role->m_State != h45_QNRole::kStanding && role->m_State != h45_QNRole::kPlaced) continue;
        if (const auto tick = ticks_.find(item.get()); tick != ticks_.end()) {
            tick->second->removeFromParent();
            ticks_.erase(tick);
        }
        const Vec2 from = item->position();
        const Vec2 to = from.x < windowWidth() / 2 ? offLeft(from.y) : offRight(from.y);
        Action away = hops(from, to, [this] { sound("h45tiaoruhuamian.mp3"); });
        if (sliding) {
            item->run(wobble(), kWobbleTag);
            away = moveTo(distance(from, to) / 1000, to);
        }
        item->run(sequence(std::move(away),
                           call([this](Node& node) { clearnAndStartNextGrade(*node.as<MenuItem>()); })));
    }
}

void VXCIIIUI_QelFamily::clearnAndStartNextGrade(MenuItem& item) {
    item.stopActions();
    std::lock_guard hold(leaveLock_);
    if (++leaveCount_ == int(memberItems_.size())) runAfter(0, [this] { gameStart(); });
}

// ---- Guides ----

void VXCIIIUI_QelFamily::armGuide(float seconds) {
    timerArmed_ = true;
    startTimerOnce(kGuideTimer, seconds, [this] { guiderStart(); });
}

void VXCIIIUI_QelFamily::cancelGuide() {
    if (!timerArmed_) return;
    stopTimer(kGuideTimer);
    timerArmed_ = false;
}

void VXCIIIUI_QelFamily::clearGuide() {
    if (guider_) guider_->Clearn();
}

void VXCIIIUI_QelFamily::guiderStart() {
    if (!guider_ || !guidesAllowed_ || guider_->IsWorking() || pullDistance_ != 0 || dragGuideShown_) return;
    timerArmed_ = false;
    if (step_ == 1) {
        ropeReady_ ? guider_->NextByTag(kRopeGuide) : clearGuide();
    } else if (step_ == 4) {
        guider_->NextByTag(kDragGuide);
        dragGuideShown_ = true;
    } else {
        armGuide(5);
    }
}

// ---- Small helpers ----

Ref<MenuItem> VXCIIIUI_QelFamily::figureItem(h45_QNRole& role, Vec2 at, int z) {
    auto item = make<MenuItem>(kFigure, nullptr);
    item->setCallback([this, raw = item.get()] { menuRoleTouchCallback(raw); });
    item->setAnchor({0.5f, 0});
    const auto figure = item->add(Sprite::fromFrame(packs().getFirstSprNameFromPlist(role.m_AnimationWait)),
                                  {.at = {kFigure.width / 2, 0}, .tag = kFigureTag, .anchor = {0.5f, 0}});
    playForever(*figure, role.m_AnimationWait);
    boxMenu_->add(item, {.at = at, .z = z});
    itemRoles_.emplace_back(item, &role);
    return item;
}

h45_QNRole* VXCIIIUI_QelFamily::roleOf(const MenuItem* item) const {
    const auto found =
        std::ranges::find_if(itemRoles_, [&](const auto& entry) { return entry.first == item; });
    return found == itemRoles_.end() ? nullptr : found->second;
}

VXCIIIUI_QelFamily::Place* VXCIIIUI_QelFamily::placeHolding(const MenuItem* item) {
    const auto found = std::ranges::find_if(places_, [&](const Place& each) { return each.item == item; });
    return found == places_.end() ? nullptr : &*found;
}

void VXCIIIUI_QelFamily::sound(const std::string& name) {
    if (!ended_) kFiles.play(name);
}

void VXCIIIUI_QelFamily::playForever(Node& figure, const std::string& animation) {
    figure.stopActions();
    if (auto frames = packs().getSequence(animation)) figure.run(forever(*frames));
}

void VXCIIIUI_QelFamily::playTimes(Node& figure, const std::string& animation, int times,
                                   std::function<void()> then) {
    figure.stopActions();
    std::vector<Action> steps;
    if (auto frames = packs().getSequence(animation)) steps.push_back(repeat(times, *frames));
    steps.push_back(call(std::move(then)));
    figure.run(sequence(std::move(steps)));
}

}  // namespace game
