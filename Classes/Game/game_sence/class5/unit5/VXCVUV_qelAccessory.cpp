/*
 * Builds the accessory show and runs each level's presentation, in which the lion comes in, names
 * the accessories a model wears one by one and leaves again. The game moves on by timed actions:
 * each step starts the next from a callback at its end, so a step that drops its callback stops
 * the game. The steps share level_, which picks the model and the number of items, targetList_
 * with the ids drawn for the level, and showWearIndex_, which counts through them. endShowWearing
 * closes the presentation and hands over to countDown.
 */
#include "Game/game_sence/class5/unit5/VXCVUV_qelAccessory.h"

namespace game {

using namespace accessory;

namespace {

// The enum below indexes this array, so both must keep the same order.
constexpr const char* kMoods[] = {"zhanli", "weixiao", "ku", "daxiao"};  // stand, smile, cry, laugh
enum Mood { kStand, kSmile, kCry, kLaugh };
// Two places for each of the four boards, with y measured from the top of the design height: 470
// becomes 1536 - 470 = 1066.
constexpr Vec2 kShelfHomes[] = {{300, 470}, {640, 470}, {300, 742},  {640, 742},
                                {300, 980}, {640, 980}, {300, 1200}, {640, 1200}};
constexpr Vec2 kHeadPlaces[] = {{284, 100}, {455, 100}, {633, 100}, {818, 100}};
constexpr float kDesignHeight = 1536;

h48_AnimatePacker& packs() {
    return *Singleton<h48_AnimatePacker>::getInstance();
}

}  // namespace

// The number after the name is how many accessories the level has, from 1 to 4. The row's index is
// also passed as the model to wearPlace, and the heads in the corner follow the same order, so
// rows cannot be moved alone.
const VXCVUV_qelAccessory::Level VXCVUV_qelAccessory::kLevels[4] = {
    {"laoshu", 1, H48WearingItem::kBoys, {1480, 1230}, {465, 1228}},
    {"tuzi", 2, H48WearingItem::kGirls, {1480, 1230}, {465, 1228}},
    {"nvhai", 3, H48WearingItem::kGirls, {1380, 1230}, {365, 1228}},
    {"nanhai", 4, H48WearingItem::kBoys, {1480, 1230}, {465, 1228}},
};

Ref<Scene> VXCVUV_qelAccessory::scene() {
    const Ref<Scene> scene = sceneOf<VXCVUV_qelAccessory>();
    if (scene) scene->setTag(5657);
    return scene;
}

const VXCVUV_qelAccessory::Level& VXCVUV_qelAccessory::level() const {
    // level_ may stand at 4 once the last level is done; clamping then gives the last row instead
    // of reading past the table.
    return kLevels[std::clamp(level_, 0, 3)];
}

// A missing animation is reported and replaced by an empty wait, so that a sequence built around
// it still reaches its later steps and callbacks.
Action VXCVUV_qelAccessory::animation(const std::string& name) const {
    if (auto sequence = packs().getSequence(name)) return *sequence;
    reportMissing("the animation " + name);
    return wait(0);
}

// Built from the current level's model, so it has to be asked for again once level_ has changed.
Action VXCVUV_qelAccessory::standing() const {
    return forever(sequence(animation(fmt::format("h48_{}{}", level().model, kMoods[kStand])), wait(2)));
}

bool VXCVUV_qelAccessory::init() {
    if (!TempGameBaseLayer::init()) return false;
    // A touch that was cut short by leaving must not lock the shelf of the next visit.
    H48ItemSprite::touchLocked = false;
    // Sheets and animations have to be in before addLayout, which makes sprites from frames and
    // sets the lamps and the lion moving, and the sounds before startGame, which plays one at
    // once.
    for (const char* sheet : kSheets) kFiles.sheet(assets_, fmt::format("{}.plist", sheet));
    kFiles.particles(assets_, {kRightChoice, kHeadShadow, kFlowers});
    assets_.picture(kHand);
    level_ = 0;
    loadAllAnimations();
    addLayout();
    loadAudio();
    startGame();
    return true;
}

// The packs belong to a process-wide singleton and do not go with this layer, so what
// loadAllAnimations took is given back here: 8 shared packs and 4 moods for each of 4 models. Both
// methods must walk the same lists.
VXCVUV_qelAccessory::~VXCVUV_qelAccessory() {
    guider_.reset();
    for (const char* pack : kSharedPacks) packs().freeAnimations(kFiles.picture(accessory::pack(pack)));
    for (const Level& each : kLevels)
        for (const char* mood : kMoods) packs().freeAnimations(kFiles.picture(moodPack(each.model, mood)));
}

void VXCVUV_qelAccessory::loadAllAnimations() {
    for (const char* pack : kSharedPacks) packs().loadAnimations(kFiles.picture(accessory::pack(pack)));
    // Every model's, for the level that brings it on.
    for (const Level& each : kLevels)
        for (const char* mood : kMoods) packs().loadAnimations(kFiles.picture(moodPack(each.model, mood)));
}

void VXCVUV_qelAccessory::loadAudio() {
    kFiles.preload(assets_, {kMusic});
    // These names have to match the ones that initWearingItems puts into the table: "cap" gives
    // h48_cap.mp3, h48_hewearingcap.mp3 and h48_shewearingcap.mp3.
    for (const char* word : kWords) {
        for (const std::string& clip : {wordClip(word), heWearing(word), sheWearing(word)})
            assets_.sound(kFiles.clip(clip));
    }
    for (const char* each : kLines) assets_.sound(kFiles.clip(line(each)));
    for (const char* effect : kEffects) assets_.sound(kFiles.clip(effect));
    audio::playMusic(kFiles.clip(kMusic), true);
}

// Puts the layout's sprites on the layer, each in front of the one before.
struct VXCVUV_qelAccessory::Layout {
    Node& layer;
    int z = 0;

    // Nodes added without the call operator take their z from here as well, so the order of the
    // code is the order of drawing.
    int next() { return z++; }
    Ref<Sprite> operator()(Ref<Sprite> sprite, Vec2 at, Vec2 anchor, float scale = 1, bool hidden = false,
                           bool mirror = false) {
        sprite->setFlippedX(mirror);
        return layer.add(sprite, {.at = at, .z = next(), .scale = scale, .anchor = anchor, .hidden = hidden});
    }
};

// One counter runs through all five calls, so their order decides what covers what: the show's
// stage lies at the back and the panels in front.
void VXCVUV_qelAccessory::addLayout() {
    Layout put{*this};
    addShowStage(put);
    addFittingRoom(put);
    addShelfItems(put);
    addCurtains(put);
    addPanels(put);
}

// The show's stage with its lamps, and the model presented on it.
void VXCVUV_qelAccessory::addShowStage(Layout& put) {
    const float H = kDesignHeight, W = width();
    const auto backdrop = put(Sprite::fromFrame(kBackdrop), {W / 2, H / 2}, {0.5f, 0.5f});
    // Width and height are stretched separately to fill the screen. The test keeps a picture
    // without a width from causing a division by zero.
    if (backdrop->width() > 0) backdrop->setScale(W / backdrop->width(), H / backdrop->height());
    stage_ = put(Sprite::fromFrame(kShowStage), fit(1484, H - 1336), {0.5f, 0.5f}, 1, true);
    for (Vec2 at : {Vec2{1003, H + 36}, Vec2{1410, H + 45}, Vec2{1833, H + 56}}) {
        const auto lamp = put(make<Sprite>(), fit(at.x, at.y, Pin::Centre), {0, 1}, 1, true);
        // Plays while the lamp is hidden; openLight shows the lamp and puts a loop in its place.
        lamp->run(animation("h48_dingdeng2"));
        ceilingLamps_.push_back(lamp);
    }
    put(Sprite::fromFrame("h48_tanzhaodengjia.png"), fit(1060, H), {0.5f, 1}, 1, false, true);
    // Each spotlight is a dark and a lit picture at almost the same point, one of them hidden.
    // openLight and closeLight swap them.
    leftDark_ = put(Sprite::fromFrame("h48_tanzhaodeng2.png"), fit(1020, H - 122), {0, 1}, 1, true, true);
    leftLit_ = put(Sprite::fromFrame("h48_tanzhaodeng1.png"), fit(1019, H - 124), {0, 1}, 1, false, true);
    put(Sprite::fromFrame("h48_tanzhaodengjia.png"), fit(1962, H), {0.5f, 1});
    rightDark_ = put(Sprite::fromFrame("h48_tanzhaodeng2.png"), fit(1584, H - 116), {0, 1}, 1, true);
    rightLit_ = put(Sprite::fromFrame("h48_tanzhaodeng1.png"), fit(1582, H - 119), {0, 1});
    // The scale of 2 makes up for the 0.5 that addSingelWearingItem gives an accessory, so worn
    // pictures appear at their own size.
    dressed_ = add(H48GameRole::create(), {.z = put.next(), .scale = 2, .hidden = true});
    // Covers only what was added before it, which is the show's side. The fitting room comes later
    // and stays bright.
    dimmer_ = add(make<ColourLayer>(kBlack), {.z = put.next(), .opacity = 200, .hidden = true});
}

// The fitting room with the model that the child dresses, and the shelf's boards.
void VXCVUV_qelAccessory::addFittingRoom(Layout& put) {
    const float H = kDesignHeight;
    wall_ = put(Sprite::fromFrame("h48_gengyishibeijing.png"), fit(-378, H - 17), {0, 1}, 4);
    fittingStage_ = put(Sprite::fromFrame("h48_shiyijianzhantai.png"), fit(20, H - 1124), {0, 1}, 1, true);
    target_ = add(H48GameRole::create(), {.z = put.next(), .scale = 2, .hidden = true});
    shelfShadow_ =
        put(Sprite::fromFrame("h48_shiyijianyinying.png"), fit(-375, H - 30, Pin::Left), {0, 1}, 4, true);
    for (Vec2 at : {Vec2{38, H - 484}, Vec2{33, H - 726}, Vec2{37, H - 968}, Vec2{28, H - 1206}})
        boards_.push_back(put(Sprite::fromFrame("h48_shiyijianbanzi.png"), fit(at.x, at.y), {0, 1}, 1, true));
    put(Sprite::fromFrame("h48_shiyijiandiban.png"), fit(27, H - 1294), {0, 1});
    addTivokLogo(*this, 4, put.next(), false);
}

void VXCVUV_qelAccessory::addShelfItems(Layout& put) {
    for (Vec2 home : kShelfHomes) {
        const auto item =
            add(H48ItemSprite::create(),
                {.at = fit(home.x, kDesignHeight - home.y, Pin::Left), .z = put.next(), .hidden = true});
        // Read back from the placed node, so home holds the fitted position and not the design
        // numbers.
        item->home = item->position();
        // The cast holds because these callbacks are set on shelf items only.
        item->setPressedCallBack(
            [this](H48TouchSprite& touched) { pressedItem(static_cast<H48ItemSprite&>(touched)); });
        item->setReleaseCallBack([this](H48TouchSprite& touched) {
            checkMatchRoleWithItem(static_cast<H48ItemSprite&>(touched));
        });
        items_.push_back(item);
    }
}

// The fitting room's curtains, closed and open, and what hangs them.
void VXCVUV_qelAccessory::addCurtains(Layout& put) {
    const float H = kDesignHeight;
    for (const auto& [at, mirror] :
         {std::pair{Vec2{-5, H - 18}, false}, std::pair{Vec2{420, H - 19}, true}}) {
        // A touch sprite even without callbacks: while it is shown, a closed curtain claims the
        // touches that fall on it.
        const auto curtain = add(H48TouchSprite::create(kClosedCurtain),
                                 {.at = fit(at.x, at.y), .z = put.next(), .scale = 2, .anchor = {0, 1}});
        curtain->setFlippedX(mirror);
        closedCurtains_.push_back(curtain);
    }
    openCurtains_.push_back(
        put(Sprite::fromFrame("h48_shiyijiancelianopen.png"), fit(47, H - 19, Pin::Left), {0, 1}, 1, true));
    openCurtains_.push_back(put(Sprite::fromFrame("h48_shiyijiancelianopen.png"), fit(800, H - 18, Pin::Left),
                                {0, 1}, 1, true, true));
    put(Sprite::fromFrame("h48_shiyijiantinglian.png"), fit(-25, H - 49), {0, 1}, 2);
    put(Sprite::fromFrame("h48_shiyijiandangban.png"), fit(-13, H + 281), {0, 1}, 2);
}

// The models' heads in the corner, the lion, and the boards, digits, button, thermometer and speech of the
// show.
void VXCVUV_qelAccessory::addPanels(Layout& put) {
    const float H = kDesignHeight, W = width();
    // In the order of kLevels. The question marks are added after the heads at the same places and
    // so cover them.
    const char* headFrames[] = {"h48_laoshuweixiaoicon.png", "h48_tuziweixiaoicon.png",
                                "h48_xiaonvhaixiaoxiaoicon.png", "h48_xiaonanhaixiaoxiaoicon.png"};
    for (int i = 0; i < 4; ++i)
        heads_.push_back(put(Sprite::fromFrame(headFrames[i]),
                             fit(kHeadPlaces[i].x, H - kHeadPlaces[i].y, Pin::Left), {0.5f, 0.5f}, 1, true));
    for (Vec2 at : kHeadPlaces)
        questions_.push_back(put(Sprite::fromFrame("h48_zuoshangjiaowenhao.png"),
                                 fit(at.x, H - at.y, Pin::Left), {0.5f, 0.5f}));
    put(Sprite::fromFrame("h48_bangqiumaoicon.png"), fit(W / 2, H / 2), {0, 1}, 1, true);
    mascot_ = put(make<Sprite>(), fit(2556, H - 1520), {0.5f, 0}, 2, true);
    mascot_->run(animation("h48_shiziruchang1"));
    // The boards and the word are left without a position, since displayItemWordByID places them
    // each time. The word comes after both boards so that it is drawn over them.
    longBoard_ = put(Sprite::fromFrame("h48_dancichang.png"), {}, {0.5f, 0.5f}, 1, true);
    shortBoard_ = put(Sprite::fromFrame("h48_danciduan.png"), {}, {0.5f, 0.5f}, 1, true);
    wordPicture_ = put(Sprite::fromFrame("h48_duihua.png"), {}, {0.5f, 0.5f}, 1, true);
    for (const char* digit : {"h48_1.png", "h48_2.png", "h48_3.png"})
        digits_.push_back(put(Sprite::fromFrame(digit), {}, {0.5f, 0.5f}, 1, true));
    ok_ = add(H48BtnSprite::create(kOk), {.at = fit(1484, H - 1350), .z = put.next(), .hidden = true});
    // The button plays this path as it stands, so it gets the full path of the clip and not the
    // bare name.
    ok_->setClickSound(kFiles.clip(kOkClicked));
    ok_->setReleaseCallBack([this](H48TouchSprite&) { ensureSelected(); });
    put(Sprite::fromFrame("h48_dui.png"), {}, {0.5f, 0.5f}, 1, true);
    thermometer_ = put(Sprite::fromFrame("h48_wenduji1.png"), {W / 2 - 50, 400}, {0.5f, 0}, 1, true);
    fill_ = put(Sprite::fromFile(kFiles.picture(kThermometerFill)), {W / 2 - 50, 400}, {0.5f, 0}, 1, true);
    speechBoard_ = put(Sprite::fromFrame("h48_duihuaban1.png"), fit(1556, H / 2), {0.5f, 0.5f}, 1, true);
    speechLine_ =
        put(Sprite::fromFrame("h48_Hewearinghat.png"), fit(1556, H / 2 + 25), {0.5f, 0.5f}, 1, true);
    number_ = put(make<Sprite>(), {W / 2 - 50, 550}, {0.5f, 0.5f}, 1, true);
}

// ---- A level ----

void VXCVUV_qelAccessory::startGame() {
    // Comes first because drawing a level's items reads the table.
    H48WearingItem::initWearingItems();
    openLight();
    level_ = 0;
    runAfter(1, [this] { startLevel(); });
}

void VXCVUV_qelAccessory::startLevel() {
    // Levels run from 0 to 3, so 4 means that all of them are done.
    if (level_ == 4) {
        kFiles.play(kGameOver);
        return addEndParticle();
    }
    initLevelData();
    showWearIndex_ = 0;
    // Draws as many of the six slots as the level has items, each at most once. Sorting makes the
    // lion go through them from slot 0 upwards: a level of three may get 0, 2 and 5.
    slots_ = H48GameTools::getWashArray(6, level().items, true);
    updateWearingItemList();
    // The spoken welcome belongs to the first level only; the others go straight to the model.
    moveWabriIn([this] { level_ == 0 ? WabriWelcome() : createTargetRole(); });
}

void VXCVUV_qelAccessory::initLevelData() {
    for (H48GameRole* model : {dressed_.get(), target_.get()}) {
        model->stopActions();
        model->run(standing());
        // Anchored at the feet, so the position below is where the model stands. A y of 1230 from
        // the top becomes 306 from the bottom.
        model->setAnchor({0.5f, 0});
    }
    dressed_->setPosition(fit(level().dressedAt.x, kDesignHeight - level().dressedAt.y));
    target_->setPosition(fit(level().targetAt.x, kDesignHeight - level().targetAt.y));
    dressed_->setVisible(false);
}

// Draws two items for each slot, puts both among the choices and makes one of them the target. If
// slot 2 gives 11 and 8 and the draw is odd, the target is 8 and the choices get 11, 8. The
// choices are thus twice the level's items, at most 8, which is the number of shelf places.
void VXCVUV_qelAccessory::updateWearingItemList() {
    dressed_->removeAllChildren();
    target_->removeAllChildren();
    targetList_.clear();
    choiceList_.clear();
    wornList_.clear();
    rng::seedFromClock();
    for (int slot : slots_) {
        const auto pair = H48GameTools::getPair(slot, level().gender);
        targetList_.push_back(pair[rng::draw() % 2]);
        choiceList_.push_back(pair[0]);
        choiceList_.push_back(pair[1]);
    }
}

void VXCVUV_qelAccessory::moveWabriIn(std::function<void()> next) {
    kFiles.play(kMoveIn);
    // Ends whatever the lion was doing, including a sequence that still had a callback to run.
    mascot_->stopActions();
    // Starts 400 beyond the right edge, goes 900 to the left and 100 back, and so comes to rest at
    // width() - 400. The next step begins only then.
    mascot_->run(sequence(
        show(), place({width() + 400, mascot_->y()}), animation("h48_shiziruchang1"), moveBy(0.8f, {-900, 0}),
        spawn(moveBy(0.8f, {100, 0}), animation("h48_shiziruchang2")), call(std::move(next))));
}

void VXCVUV_qelAccessory::WabriWelcome() {
    kFiles.play(kMoveInCheer);
    mascot_->run(forever(animation(kStandingLion)));
    // The lion speaks after 2 seconds and the model is presented after 4. The talking loop has no
    // end of its own; createTargetRole stops it.
    run(sequence(wait(2), call([this] {
                     mascot_->stopActions();
                     mascot_->run(forever(animation("h48_shizishuohua1")));
                     kFiles.play(line("let"));
                 }),
                 wait(2), call([this] { createTargetRole(); })));
}

// ---- The presentation ----

void VXCVUV_qelAccessory::createTargetRole() {
    mascot_->stopActions();
    wall_->setVisible(true);
    fittingStage_->setVisible(true);
    target_->setVisible(true);
    // updateWearingItemList has already emptied the model, so nothing is put on twice.
    target_->addWearingItem(level_, targetList_);
    target_->stopActions();
    target_->run(standing());
    mascot_->run(forever(animation(kStandingLion)));
    // The curtain opens after half a second and the first accessory is named half a second later.
    run(sequence(wait(0.5f), call([this] { openCurtain(); }), wait(0.5f), call([this] { showWearings(); })));
}

void VXCVUV_qelAccessory::showWearings() {
    WabriIntroWearing();
}

// One round of the presentation, for the accessory at showWearIndex_. The speech hides itself
// after 2 seconds, while scaleWearing carries the chain on.
void VXCVUV_qelAccessory::WabriIntroWearing() {
    mascot_->stopActions();
    mascot_->run(repeat(2, animation("h48_shizishuohua1")));
    // The id is used without a range check. That holds because each of the six slots has at least
    // two items for either gender, so getPair does not answer -1 for a level.
    const H48WearingItem& item = H48WearingItem::getItemList()[targetList_[showWearIndex_]];
    const bool she = level().gender == H48WearingItem::kGirls;
    speechLine_->setFrame(she ? item.sheLineFrame : item.heLineFrame);
    kFiles.play(she ? item.sheLineAudio : item.heLineAudio);
    for (Sprite* each : {speechBoard_.get(), speechLine_.get()}) each->run(sequence(show(), wait(2), hide()));
    lightWearings();
    scaleWearing();
}

void VXCVUV_qelAccessory::lightWearings() {
    kFiles.play(kItemShines);
    changeWearing(*target_, targetList_[showWearIndex_], true);
}

// Grows and shrinks an accessory three times around its worn scale of 0.5, which takes 1.8 seconds
// at 0.3 a step. The z is raised as soon as the action is built, not when it runs, so run it at
// once. Building a second one before the first has ended would save 10000 as the old z.
Action VXCVUV_qelAccessory::pulses(Node& sprite, float seconds, std::function<void()> between) {
    const int oldZOrder = sprite.z();
    sprite.setZ(10000);
    std::vector<Action> steps{repeat(3, sequence(scaleTo(seconds, 0.6f), scaleTo(seconds, 0.5f)))};
    // Runs after the pulses but before the z is put back; it may be empty.
    if (between) steps.push_back(call(std::move(between)));
    steps.push_back(call([oldZOrder](Node& node) { node.setZ(oldZOrder); }));
    return sequence(std::move(steps));
}

void VXCVUV_qelAccessory::scaleWearing() {
    const H48WearingItem& item = H48WearingItem::getItemList()[targetList_[showWearIndex_]];
    Node* worn = target_->child(item.slot);
    // Without the accessory on the model the word is shown directly, so the round still goes on.
    if (!worn) return showWearingItemWord();
    // For gloves the word is shown by the second one, tagged 6.
    Node* shown = item.slot == 5 && target_->child(6) ? target_->child(6) : worn;
    const Vec2 origin = target_->position() -
                        Vec2{target_->anchor().x * target_->width(), target_->anchor().y * target_->height()};
    // The accessory's y is in the model's own units, and the model is drawn at scale 2 from its
    // feet, so 200 there is 400 above the stage. The 600 moves the word to the right of it.
    showPoint_ = origin + Vec2{shown->x() + 600, 2 * shown->y()};
    // Only this sequence carries the callback. Were the second glove to have it too, the round
    // would advance twice.
    worn->run(sequence(pulses(*worn, 0.3f), wait(0.4f), call([this] { showWearingItemWord(); })));
    if (shown != worn) shown->run(pulses(*shown, 0.3f));
}

void VXCVUV_qelAccessory::showWearingItemWord() {
    mascot_->stopActions();
    mascot_->run(animation(kStandingLion));
    displayItemWordByID(targetList_[showWearIndex_], showPoint_, 2);
    runAfter(2, [this] { removeWearingItemWord(); });
}

void VXCVUV_qelAccessory::removeWearingItemWord() {
    // Counts before it compares: with three items the index goes to 1 and 2 for further rounds,
    // and at 3 the lion closes the introduction. The word hides by its own timer.
    if (++showWearIndex_ < level().items) return showWearings();
    WabriIntroOver();
}

void VXCVUV_qelAccessory::displayItemWordByID(int id, Vec2 point, float seconds) {
    const H48WearingItem& item = H48WearingItem::getItemList()[id];
    Sprite& wordPanel = item.shortBoard ? *shortBoard_ : *longBoard_;
    kFiles.play(item.wordAudio);
    wordPicture_->setFrame(item.wordFrame);
    for (Sprite* each : {&wordPanel, wordPicture_.get()}) {
        each->setPosition(fit(point.x, point.y));
        // An earlier timed hide would otherwise cut the new word short.
        each->stopActions();
        // With a time of zero or less the word stays until something else hides it.
        if (seconds > 0)
            each->run(sequence(show(), wait(seconds), hide()));
        else
            each->setVisible(true);
    }
}

void VXCVUV_qelAccessory::WabriIntroOver() {
    mascot_->stopActions();
    mascot_->run(animation("h48_shizishuohua2"));
    kFiles.play(getStartDlg());
    runAfter(1, [this] { moveWabriOut(); });
}

std::string VXCVUV_qelAccessory::getStartDlg() {
    // Kept for the life of the process, so the fixed first line is heard once per run of the
    // program and not on every visit. After that one of three is drawn, "hwg" among them.
    static bool firstStartDlg = true;
    if (std::exchange(firstStartDlg, false)) return line("hwg");
    rng::seedFromClock();
    constexpr const char* kStartLines[] = {"go", "hwg", "luck"};
    return line(kStartLines[rng::draw() % 3]);
}

void VXCVUV_qelAccessory::moveWabriOut() {
    kFiles.play(kMoveOut);
    mascot_->stopActions();
    // The spawn lasts as long as its longer part, so the presentation ends only when both the
    // animation and the slide are over.
    mascot_->run(sequence(spawn(animation("h48_shizituichang"), moveTo(0.5f, {width() + 400, mascot_->y()})),
                          call([this] { endShowWearing(); })));
}

void VXCVUV_qelAccessory::endShowWearing() {
    dressed_->removeAllChildren();
    dressed_->setVisible(false);
    // Both models go back to standing from the start; target_ keeps its accessories, while
    // dressed_ has just been emptied.
    for (H48GameRole* model : {dressed_.get(), target_.get()}) {
        model->stopActions();
        model->run(standing());
    }
    closeLight();
    countDown();
}

// ---- Lights and curtains ----

void VXCVUV_qelAccessory::closeLight() {
    // The wall and the fitting stage lie in front of the dimmer, so they stay bright when the
    // show's side goes dark.
    setShown({dimmer_.get(), wall_.get(), fittingStage_.get(), leftDark_.get(), rightDark_.get()}, true);
    setShown({leftLit_.get(), rightLit_.get()}, false);
    for (const auto& lamp : ceilingLamps_) {
        // Stopped as well as hidden, so that the loops do not run on unseen.
        lamp->stopActions();
        lamp->setVisible(false);
    }
}

void VXCVUV_qelAccessory::openLight() {
    kFiles.play(kLightOn);
    dimmer_->setVisible(false);
    setShown({leftLit_.get(), rightLit_.get()}, true);
    setShown({leftDark_.get(), rightDark_.get()}, false);
    for (const auto& lamp : ceilingLamps_) {
        lamp->setVisible(true);
        // Without this, each call would add another loop on top of the one already running.
        lamp->stopActions();
        lamp->run(forever(animation("h48_dingdeng2")));
    }
}

void VXCVUV_qelAccessory::openCurtain() {
    kFiles.play(kCurtainOpens);
    for (const auto& curtain : closedCurtains_) curtain->setVisible(false);
    for (const auto& curtain : openCurtains_) curtain->setVisible(true);
}

// The reverse of openCurtain, but without a sound. The closed curtains take touches again from
// here on.
void VXCVUV_qelAccessory::closeCurtain() {
    for (const auto& curtain : closedCurtains_) curtain->setVisible(true);
    for (const auto& curtain : openCurtains_) curtain->setVisible(false);
}

// Puts an item on a model by slot. A sprite already tagged with the slot only changes its frame,
// so a scarf turns into a tie on the same child 2; an empty slot gets a new sprite in the plain
// frame, whatever lit says. level_ picks the row of places, so the model must be the current
// level's.
void VXCVUV_qelAccessory::changeWearing(H48GameRole& model, int id, bool lit) {
    const H48WearingItem& item = H48WearingItem::getItemList()[id];
    if (auto* worn = model.child<Sprite>(item.slot)) {
        worn->setFrame(lit ? item.litFrame : item.wornFrame);
        // A pulse that was stopped midway can leave the sprite between 0.5 and 0.6.
        worn->setScale(0.5f);
        worn->setFlippedX(false);
        if (item.slot == 5)
            if (auto* second = model.child<Sprite>(6)) {
                second->setFrame(lit ? item.litFrame : item.wornFrame);
                second->setScale(0.5f);
                // The second glove is the first one's mirror image, as in addSingelWearingItem.
                second->setFlippedX(true);
                second->setAnchor(wearPlace(level_, 6).anchor);
            }
    } else {
        model.addSingelWearingItem(level_, item);
    }
    kFiles.play(kWearing);
}

}  // namespace game
