// The count-down, dressing the model from the shelf, and the check with its thermometer.
#include "Game/game_sence/class5/unit5/VXCVUV_qelAccessory.h"

namespace game {

using namespace accessory;

namespace {

constexpr const char* kGuideTimer = "guideSelect";
// Used to turn a distance from the top of the design into a height from the bottom: 1536 - 1336 =
// 200.
constexpr float kDesignHeight = 1536;
// Stays false, once the child has dressed a model, for the rest of the process.
bool firstSelectGuide = true;

// Small shifts, by slot, for the right or wrong mark that checkWearing places on the model. Slots
// outside 2-5 need none.
Vec2 checkOffset(int slot) {
    switch (slot) {
        case 2:
            return {0, 20};
        case 3:
            return {0, 5};
        case 4:
            return {-50, -30};
        case 5:
            return {-100, 0};
        default:
            return {0, 0};
    }
}

}  // namespace

void VXCVUV_qelAccessory::countDown() {
    const Vec2 centre = windowCentre();
    for (int i = 0; i < 3; ++i) {
        // The digits are stored in ascending order and used from the end. They appear at 0.5, 1
        // and 1.5 s for half a second each, and only the last one carries the call to startMatch,
        // at 2 s.
        Sprite& digit = *digits_[2 - i];  // 3, 2, 1
        digit.setPosition(centre);
        std::vector<Action> steps{wait(0.5f * float(i + 1)), show(), call([] { kFiles.play(kCountDown); }),
                                  wait(0.5f), hide()};
        if (i == 2) steps.push_back(call([this] { startMatch(); }));
        digit.run(sequence(std::move(steps)));
    }
}

// ---- Dressing ----

void VXCVUV_qelAccessory::startMatch() {
    // The shelf and the model are changed behind the closed curtain; createMatchRole opens it
    // again half a second later.
    setShown({target_.get(), dressed_.get(), stage_.get()}, false);
    openLight();
    closeCurtain();
    createItems();
    createMatchRole();
}

void VXCVUV_qelAccessory::createItems() {
    wall_->setVisible(false);
    fittingStage_->setVisible(false);
    shelfShadow_->setVisible(true);
    for (const auto& board : boards_) board->setVisible(true);
    const auto& table = H48WearingItem::getItemList();
    for (int i = 0; i < std::ssize(items_); ++i) {
        H48ItemSprite& item = *items_[i];
        // A place on the shelf stays empty when choiceList_ is too short for it or holds a
        // negative number there. The number is tested before it is used as an index into the
        // table.
        const bool offered = i < std::ssize(choiceList_) && choiceList_[i] >= 0;
        item.setVisible(offered);
        if (!offered) continue;
        item.setItemID(choiceList_[i]);
        item.setFrame(table[choiceList_[i]].iconFrame);
        item.setPosition(item.home);
    }
}

void VXCVUV_qelAccessory::createMatchRole() {
    dressed_->setVisible(true);
    dressed_->run(fadeIn(0.5f));
    dressed_->run(standing());
    stage_->setPosition(fit(1484, kDesignHeight - 1336));
    stage_->setVisible(true);
    stage_->run(fadeIn(0.5f));
    // The curtain opens only when the fades are done, and the guide starts with it.
    runAfter(0.5f, [this] {
        openCurtain();
        selectItem();
    });
}

void VXCVUV_qelAccessory::selectItem() {
    if (!firstSelectGuide) return scheduleGuide();
    if (guider_) return;
    // On the first go the hand points at once, at whichever of the first two items is the target's
    // first. If neither is, no hand appears.
    for (int i = 0; i < 2 && i < std::ssize(items_); ++i)
        if (!targetList_.empty() && items_[i]->itemId() == targetList_.front()) return pointAt(*items_[i]);
}

void VXCVUV_qelAccessory::scheduleGuide() {
    startTimerOnce(kGuideTimer, 5, [this] { guideSelect(); });
}

void VXCVUV_qelAccessory::pointAt(H48ItemSprite& item) {
    // The hand sets out from the model, a quarter of its height above its position. While guider_
    // is set, selectItem and guideSelect add no second hand; dropGuide clears it.
    const Vec2 start{dressed_->x(), dressed_->y() + dressed_->height() * 0.25f};
    guider_ = std::make_unique<H48GameGuider>(*this, kHand, false, start);
    guider_->AddTarget(&item);
    guider_->Next(0);
}

void VXCVUV_qelAccessory::dropGuide() {
    guider_.reset();
}

// The first item of the target that is not on yet and that the shelf holds.
void VXCVUV_qelAccessory::guideSelect() {
    if (guider_) return;
    const auto& table = H48WearingItem::getItemList();
    for (int id : targetList_) {
        // Compared by slot, not by item, so a wrong item in the right slot also counts as done and
        // the hand moves on to a slot that is still empty.
        const bool dressed =
            std::ranges::any_of(wornList_, [&](int worn) { return table[worn].slot == table[id].slot; });
        if (dressed) continue;
        for (const auto& item : items_)
            if (item->isVisible() && item->itemId() == id) return pointAt(*item);
    }
}

// Keeps the hint from appearing while the child holds an item; checkMatchRoleWithItem starts the
// wait again after the drop.
void VXCVUV_qelAccessory::pressedItem(H48ItemSprite&) {
    stopTimer(kGuideTimer);
}

// Returns -1 for an empty slot, which callers must test before using the result as an index.
int VXCVUV_qelAccessory::wornIn(int slot) const {
    const auto& table = H48WearingItem::getItemList();
    const auto found = std::ranges::find_if(wornList_, [&](int id) { return table[id].slot == slot; });
    return found == wornList_.end() ? -1 : *found;
}

void VXCVUV_qelAccessory::checkMatchRoleWithItem(H48ItemSprite& item) {
    // A drop that misses the model, or comes while it is hidden, sends the item home and changes
    // nothing else.
    if (!H48GameTools::isRectCollide(item.bounds(), dressed_->bounds()) || !dressed_->isVisible()) {
        item.setPosition(item.home);
        return scheduleGuide();
    }
    dropGuide();
    item.hideWord();
    firstSelectGuide = false;
    const auto& table = H48WearingItem::getItemList();
    const int id = item.itemId(), slot = table[id].slot;
    const auto position = std::ranges::find(choiceList_, id) - choiceList_.begin();
    // choiceList_ holds alternatives in pairs, so the partner of position 2 is at 3 and that of 3
    // is at 2. This needs an even number of entries. An item that isn't in the list gets -1,
    // meaning no partner.
    const int partner =
        position < std::ssize(choiceList_) ? choiceList_[position % 2 ? position - 1 : position + 1] : -1;
    const bool swapped = dressed_->child(slot) != nullptr;
    if (swapped) {
        // The slot was taken, so the partner goes back to its place on the shelf before its sprite
        // is removed from the model.
        for (const auto& other : items_) {
            if (other->itemId() != partner || other.get() == &item) continue;
            other->setVisible(true);
            other->setPosition(other->home);
        }
        dressed_->removeChild(slot);
        // Slot 5 is drawn as two sprites, tagged 5 and 6, and both must go.
        if (slot == 5) dressed_->removeChild(6);
        // Puts the new item in the partner's place in the list, so the count below finds it and
        // doesn't add it twice.
        std::ranges::replace(wornList_, partner, id);
    }
    item.setVisible(false);
    changeWearing(*dressed_, id, false);
    if (std::ranges::count(wornList_, id) == 0) wornList_.push_back(id);
    // Once enough is on, the button shows and no further hint is scheduled. Swapping an item
    // afterwards comes through here again, and stopActions keeps the pulses from piling up.
    if (dressed_->getClothCount() >= level().items) {
        ok_->stopActions();
        ok_->setVisible(true);
        ok_->run(forever(sequence(scaleTo(0.5f, 1.1f), scaleTo(0.5f, 1))));
        return;
    }
    scheduleGuide();
}

// ---- The check ----

void VXCVUV_qelAccessory::ensureSelected() {
    ok_->setVisible(false);
    ok_->stopActions();
    for (const auto& item : items_) item->setVisible(false);
    stopTimer(kGuideTimer);
    dropGuide();
    // The panel is set up at once, and the check itself begins 1.1 s later.
    initScorePanel();
    run(sequence(wait(1), wait(0.1f), call([this] { startCheck(); })));
}

void VXCVUV_qelAccessory::initScorePanel() {
    // Zeroed before updateScorePanel so that the thermometer starts at 0; the target is then
    // dressed in full for comparison.
    rightItemNum_ = 0;
    hideListItem();
    setShown({target_.get(), thermometer_.get(), fill_.get()}, true);
    updateScorePanel();
    for (int id : targetList_) changeWearing(*target_, id, false);
    openCurtain();
}

void VXCVUV_qelAccessory::hideListItem() {
    wall_->setVisible(true);
    fittingStage_->setVisible(true);
    shelfShadow_->setVisible(false);
    for (const auto& board : boards_) board->setVisible(false);
    for (const auto& item : items_) item->setVisible(false);
}

int VXCVUV_qelAccessory::getLevelScore(int right) const {
    // Whole-number division rounds down: two of three right gives 66, and three of three gives
    // 100. The level must have at least one item.
    return std::min(100, right * 100 / level().items);
}

void VXCVUV_qelAccessory::updateScorePanel() {
    const int score = getLevelScore(rightItemNum_);
    drawNum(score);
    const int w = int(thermometer_->width()), h = int(thermometer_->height());
    // The cut is taken from the top of the picture, and the bottom 252 stays at any score. With a
    // height of 652 and a score of 50, t is 400 * 50 / 100 = 200 and the lower 452 is shown. The
    // anchor at the bottom edge keeps the base still while the column grows.
    const int t = (h - 252) * (100 - score) / 100;
    fill_->setFile(kFiles.picture(kThermometerFill));
    fill_->setTextureRect(Rect(0, t, w, h - t));
    fill_->setAnchor({0.5f, 0});
    fill_->setPosition({width() / 2 - 50, 400});
}

// The score, in digits drawn into a picture of their own.
void VXCVUV_qelAccessory::drawNum(int score) {
    number_->setVisible(true);
    const std::string digits = std::to_string(score);
    const int count = int(digits.size());
    const auto canvas = make<RenderTexture>(Size{60.0f * count, 75});
    for (int i = 0; i < count; ++i) {
        const auto digit = Sprite::fromFrame(fmt::format("h48_shuzi{}.png", digits[count - 1 - i]));
        // Digits are laid from the right in cells 60 wide. For 75 the canvas is 120 wide, with the
        // 5 centred at 90 and the 7 at 30.
        digit->setPosition({60.0f * count - 30 - 60.0f * i, 37});
        canvas->draw(*digit);
    }
    number_->setTexture(canvas->texture());
    number_->setFlippedY(true);  // a render texture's picture stands the other way up
}

void VXCVUV_qelAccessory::startCheck() {
    // The check runs from the last target item back to the first, so targetList_ must hold at
    // least level().items entries.
    checkWearItemIndex_ = level().items - 1;
    rightItemNum_ = 0;
    showCheckWearing();
}

void VXCVUV_qelAccessory::showCheckWearing() {
    const int id = targetList_[checkWearItemIndex_];
    const int slot = H48WearingItem::getItemList()[id].slot;
    changeWearing(*target_, id, true);
    // The end of this pulse carries the check forward. When the target has no sprite in the slot,
    // checkWearing is called directly, or the chain would stop here.
    if (Node* worn = target_->child(slot))
        worn->run(pulses(*worn, 0.2f, [this] { checkWearing(); }));
    else
        checkWearing();
    // The second sprite pulses without a callback, so the slot is still checked only once.
    if (slot == 5)
        if (Node* second = target_->child(6)) second->run(pulses(*second, 0.2f));
    const int dressedId = wornIn(slot);
    // With nothing worn in the slot, only the target pulses; the check goes on and counts it as
    // wrong.
    if (dressedId < 0) return;
    changeWearing(*dressed_, dressedId, true);
    for (int tag : slot == 5 ? std::vector{5, 6} : std::vector{slot})
        if (Node* sprite = dressed_->child(tag)) sprite->run(pulses(*sprite, 0.2f));
}

bool VXCVUV_qelAccessory::checkRoleMatchRes(int slot) const {
    const int dressedId = wornIn(slot);
    if (dressedId < 0) return false;
    const auto& table = H48WearingItem::getItemList();
    return std::ranges::any_of(targetList_,
                               [&](int id) { return id == dressedId && table[id].slot == slot; });
}

void VXCVUV_qelAccessory::checkWearing() {
    const int slot = H48WearingItem::getItemList()[targetList_[checkWearItemIndex_]].slot;
    checkRes_ = checkRoleMatchRes(slot);
    // An empty slot has no sprite, so zero position and width stand in and the mark still gets a
    // place.
    const Node* worn = dressed_->child(slot);
    const Vec2 at = worn ? worn->position() : Vec2{};
    const float wornWidth = worn ? worn->width() : 0;
    const Vec2 origin = dressed_->position() - Vec2{dressed_->anchor().x * dressed_->width(),
                                                    dressed_->anchor().y * dressed_->height() * 0.5f};
    // Two places for one result: this one is in the layer's coordinates, for the particles, and
    // the next is in the model's, for the mark added to it as a child.
    showCheckPos_ = origin + Vec2{at.x, 2 * at.y};
    // With a sprite at x = 100 that is 80 wide, the mark lands at 100 + 20 + 20 = 140; in slot 4
    // the offset brings it to 90.
    roleShowCheckPos_ = Vec2{at.x + wornWidth * 0.25f + 20, at.y} + checkOffset(slot);
    showCheckResult();
}

void VXCVUV_qelAccessory::showCheckResult() {
    if (checkRes_) {
        // Counted before the panel is redrawn, so the thermometer rises along with the mark.
        ++rightItemNum_;
        updateScorePanel();
    }
    kFiles.play(checkRes_ ? kShowRight : kShowWrong);
    dressed_->add(Sprite::fromFrame(checkRes_ ? "h48_dui.png" : "h48_cuo.png"),
                  {.at = roleShowCheckPos_, .z = 100, .tag = 100, .scale = 0.4f});
    if (checkRes_) add(Particles::once(kFiles.picture(kRightChoice)), {.at = showCheckPos_, .z = 1000});
    runAfter(0.5f, [this] { checkLevelResult(); });
}

void VXCVUV_qelAccessory::checkLevelResult() {
    // Ends the pulses and returns both models to standing before the next item or the verdict.
    for (H48GameRole* model : {dressed_.get(), target_.get()}) {
        model->stopActions();
        model->run(standing());
    }
    // With three items the index goes 2, 1, 0; the next decrement gives -1 and falls through to
    // the verdict.
    if (--checkWearItemIndex_ >= 0) return runAfter(1, [this] { showCheckWearing(); });
    const int score = getLevelScore(rightItemNum_);
    updateScorePanel();
    setShown({thermometer_.get(), fill_.get(), number_.get()}, false);
    int mood = 0;
    if (score == 100) {
        rng::seedFromClock();
        kFiles.play(rng::draw() % 2 ? line("gj") : line("wd"));
        mood = 3;
    } else if (score > 50) {
        kFiles.play(line("nb"));
        mood = score > 75 ? 3 : 1;
    } else {
        kFiles.play(kWearWrong);
        kFiles.play(line("no"));
        mood = 2;
    }
    constexpr const char* kMoods[] = {"zhanli", "weixiao", "ku", "daxiao"};
    for (H48GameRole* model : {dressed_.get(), target_.get()}) {
        model->stopActions();
        model->run(animation(fmt::format("h48_{}{}", level().model, kMoods[mood])));
    }
    // The same limit of 50 as for the mood, so the face shown and the outcome agree.
    if (score > 50)
        runAfter(1, [this] { winLevel(); });
    else
        runAfter(2, [this] { loseLevel(); });
}

void VXCVUV_qelAccessory::winLevel() {
    // The curtain closes at 1.5 s, and the stage and model slide out together at 1.7 s.
    // updateLevelStatus moves level_ on in that same step, a second before startLevel runs.
    run(sequence(wait(0.5f), call([] { kFiles.play(kWearRight); }), wait(1), call([this] { closeCurtain(); }),
                 wait(0.2f), call([this] {
                     kFiles.play(kStageOut);
                     // Out of the window on the right, as far past its edge as on the main design.
                     const Vec2 away{1500 + (windowSize().width - kMainDesign.width) / 2, 0};
                     stage_->run(moveBy(0.2f, away));
                     dressed_->run(moveBy(0.2f, away));
                     updateLevelStatus();
                 }),
                 wait(1), call([this] { startLevel(); })));
}

void VXCVUV_qelAccessory::updateLevelStatus() {
    debugLog("-------------------------------------------------level:{}", level_);
    // The head, the question mark and the particles all belong to the level just won, so level_ is
    // raised only after they are done.
    heads_[level_]->setVisible(true);
    questions_[level_]->setVisible(false);
    add(Particles::once(kFiles.picture(kHeadShadow)), {.at = heads_[level_]->position(), .z = 1000});
    ++level_;
    kFiles.play(kHeadLit);
}

void VXCVUV_qelAccessory::loseLevel() {
    // Forgets what was worn so that the next try starts empty. level_ is left alone, so the same
    // level comes again.
    wornList_.clear();
    moveWabriIn([this] {
        mascot_->stopActions();
        mascot_->run(animation("h48_shizishuohua2"));
        kFiles.play(line("nm"));
        // Runs once the mascot has arrived: the second line follows after 0.8 s, standing resumes
        // a second later, and it leaves a second after that.
        run(sequence(wait(0.8f), call([] { kFiles.play(line("again")); }), wait(1), call([this] {
                         mascot_->run(animation(kStandingLion));
                         runAfter(1, [this] { moveWabriOut(); });
                     })));
    });
}

void VXCVUV_qelAccessory::addEndParticle() {
    const auto flowers =
        add(Particles::once(kFiles.picture(kFlowers)), {.at = windowCentre(), .z = 1000, .scale = 3});
    // The flowers live one second longer than their file says; the ending follows four seconds
    // after they start.
    flowers->setLife(flowers->life() + 1);
    runAfter(4, [this] { callBase(); });
}

// Everything stops, and the caches let go of the show, before the reward comes over it.
void VXCVUV_qelAccessory::callBase() {
    clearAwayAndComplete();
}

}  // namespace game
