/*
 * Runs the first half of the gift game: a box is picked, grows and opens, four toys go in and the
 * lid closes. Each step starts the next from a call at the end of its action or from a timer, so
 * control passes from chooseBox through initHandleBox and initGiftBoard to dropToy and doCover,
 * which hands over to the ribbon stage. Touches are switched off while a step plays and on again
 * when the child may act. One sprite, drag_, stands in for whatever is being carried, while the
 * board's own item is merely hidden.
 */
#include "Game/game_sence/class4/unit2/VXCIVUI_QDToy.h"

#include "Game/game_sence/class4/unit2/GiftStage.h"

namespace game {

using namespace qdToy;

// ---- Boxing the toys ----

void VXCIVUI_QDToy::initBoxInterface() {
    const Vec2 places[] = {fit(676, 738, Pin::TopLeft), fit(1390, 738, Pin::TopRight),
                           fit(676, 260, Pin::BottomLeft), fit(1396, 250, Pin::BottomRight)};
    for (int n = 1; n <= 4; ++n)
        boxes_.push_back(front_->add(Sprite::fromFrame(boxPart(n, kSmallBox)),
                                     {.at = places[n - 1], .z = 1, .tag = 1000 + n, .scale = 0.7f}));
}

bool VXCIVUI_QDToy::chooseBox(Vec2 p) {
    const Vec2 local = front_->toLocal(p);
    const auto chosen =
        std::ranges::find_if(boxes_, [&](const auto& box) { return box->bounds().contains(local); });
    if (chosen == boxes_.end()) return false;
    // Holds its own reference, because erasing from boxes_ below shifts the later boxes and the
    // iterator would then mean a neighbour.
    const Ref<Sprite> box = *chosen;
    audio::stopAllEffects();
    kFiles.play(kBoxPicked);
    setTouchEnabled(false);
    chosenBox_ = box->tag();
    kFiles.play(kMagnify);
    box->run(
        sequence(spawn(moveTo(0.8f, fit(1026, 266)), scaleTo(0.8f, 2)), call([this] { initHandleBox(); })));
    rng::seedFromClock();
    kFiles.play(niceBoxClip(rng::draw() % 3 + 1));

    // Tags run from 1001 to 1004, so tag 1003 gives box 3, with box0301.png as its lid and
    // box0303.png as its body.
    const int n = chosenBox_ - 1000;
    // Stays hidden at the spot where the small box is growing; initHandleBox shows it and removes
    // the small one in the same step, so the swap is not seen.
    bigBox_ = front_->add(Sprite::fromFile(kFiles.picture(boxPart(n, kBoxBody))),
                          {.at = fit(1026, 266), .z = 1, .tag = 1, .hidden = true});
    const Vec2 middle = bigBox_->middle();
    lid_ = bigBox_->add(Sprite::fromFile(kFiles.picture(boxPart(n, kBoxLid))),
                        {.at = middle, .z = 10, .tag = 1});
    bigBox_->add(Sprite::fromFrame(boxPart(n, 2)), {.at = middle, .z = 9, .scale = 2});
    bigBox_->add(Sprite::fromFrame(boxPart(n, 5)), {.at = middle, .z = 1, .scale = 2});
    bigBox_->add(Sprite::fromFrame(boxPart(n, 6)), {.at = middle, .z = 3, .scale = 2});
    boxes_.erase(chosen);
    for (const auto& other : boxes_)
        other->run(spawn(moveBy(0.8f, {other->x() < 800 ? -900.0f : 900.0f, 0}), fadeOut(1)));
    return false;
}

void VXCIVUI_QDToy::initHandleBox() {
    boxes_.clear();
    bigBox_->setVisible(true);
    const Vec2 slots[] = {{549.2f, 979.2f}, {945.2f, 979.2f}, {549.2f, 721.2f}, {945.2f, 721.2f}};
    for (int i = 0; i < 4; ++i)
        bigBox_->add(Sprite::fromFrame(toyFrame(1)),
                     {.at = slots[i], .z = 4, .tag = kFirstSlot + i, .hidden = true});
    // Ribbon, card and stamp hang on the lid from the start, so they rise, tilt and fall with it;
    // later stages just fill and show them.
    lid_->add(make<Sprite>(), {.at = {700, 1030}, .z = 2, .tag = kRibbonSlot, .hidden = true});
    card_ = lid_->add(Sprite::fromFrame(cardFrame(kPhotoFriend)),
                      {.at = {934, 732}, .z = 1, .tag = kCard, .hidden = true});
    cardPicture_ = card_->add(Sprite::fromFrame(cardFrame(1)), {.at = {194.6f, 267.6f}, .hidden = true});
    lid_->add(Sprite::fromFrame(cardFrame(kPhotoFriend)), {.z = 1, .tag = kStampSlot, .hidden = true});
    front_->removeChild(chosenBox_);
    kFiles.play(kOpenBox);
    // The lid rises 200 + 1600 = 1800 and tilts by 15 degrees; doCover takes back exactly these
    // amounts, so change both together.
    lid_->run(sequence(spawn(moveBy(0.2f, {0, 200}), rotateTo(0.1f, 15)), moveBy(0.8f, {0, 1600}),
                       call([this] { initGiftBoard(); })));
}

void VXCIVUI_QDToy::initGiftBoard() {
    toyBoardSprite_ = front_->add(Sprite::fromFrame(kBoard), {.at = fit(1020, 1848), .z = 2, .tag = 2});
    for (int n = 1; n <= 8; ++n)
        toyBoardSprite_->add(Sprite::fromFrame(toyFrame(n)),
                             {.at = {240 + 400.0f * float((n - 1) % 4), n <= 4 ? 470.0f : 170.0f}, .tag = n});
    toyBoard_ = true;
    toyBoardSprite_->run(
        sequence(eased(ease::backIn, moveTo(0.3f, fit(1020, 1212))), call([this] { boardGiftBlink(); })));
    // Lives on after the toys: the ribbon and recipient stages carry their pieces with this same
    // sprite.
    drag_ = front_->add(Sprite::fromFrame(toyFrame(1)), {.z = 3, .hidden = true});
}

void VXCIVUI_QDToy::boardGiftBlink() {
    kFiles.play(kBoardDown);
    setTouchEnabled(true);
    for (const auto& toy : toyBoardSprite_->children()) toy->run(wiggle({10, 0, -10, 0, 10, 0}));
}

// Puts a toy or a ribbon of the board on the finger.
bool VXCIVUI_QDToy::lift(Node& board, std::string_view frameFormat, Vec2 p) {
    const Vec2 local = board.toLocal(p);
    for (const auto& item : board.children()) {
        // Items already placed, or still flying home, are hidden and so cannot be lifted a second
        // time.
        if (!item->isVisible() || !item->bounds().contains(local)) continue;
        // Must come before drag_ is changed: an earlier item may still be flying home on it, and
        // its late callback would hide the new one.
        finishReturn();
        item->stopActions();
        kFiles.play(kClick);
        drag_->setFrame(fmt::vformat(frameFormat, fmt::make_format_args(item->tag())));
        drag_->setTag(item->tag());
        drag_->setScale(1);
        drag_->setRotation(0);
        drag_->setPosition(front_->toLocal(board.toWorld(item->position())));
        drag_->setVisible(true);
        item->setVisible(false);
        liftedItem_ = dynamic_cast<Sprite*>(item.get());
        liftPosition_ = drag_->position();
        lifted_ = true;
        return true;
    }
    return false;
}

// The rest of the return is kept as a closure, so that it runs once, either when the flight ends
// or earlier, when the next lift calls finishReturn.
void VXCIVUI_QDToy::sendBack(std::string_view clip) {
    kFiles.play(clip);
    const Ref<Sprite> item = liftedItem_;
    const bool toy = toyBoard_;
    pendingReturn_ = [this, item, toy] {
        drag_->setVisible(false);
        if (!item) return;
        item->setVisible(true);
        if (toy) item->run(wiggle({10, 0, -10, 0}));
    };
    drag_->stopActions();
    drag_->run(sequence(moveTo(0.2f, liftPosition_), call([this] { finishReturn(); })));
}

// A toy or ribbon on its way back is shown on its board at once when another is lifted meanwhile.
void VXCIVUI_QDToy::finishReturn() {
    if (!pendingReturn_) return;
    drag_->stopActions();
    // Emptied before it is called, so a second finishReturn finds nothing to do.
    std::exchange(pendingReturn_, nullptr)();
}

void VXCIVUI_QDToy::dropToy() {
    // Only the height in front_ counts, and both limits are excluded: at 689 the toy goes in, at
    // 690 it flies back and no slot is used up.
    if (!(drag_->y() > 160 && drag_->y() < 690)) return sendBack(kPull);
    const int toy = drag_->tag();
    drag_->setVisible(false);
    Sprite* slot = bigBox_->child<Sprite>(nextSlot_++);
    if (!slot) return;
    slot->setFrame(drag_->frameName());
    audio::stopEffect(sentence_);
    // Stopping bubbleInner_ also drops its pending call to playToyWordVideo, so a toy placed
    // within about 3.6 s of the last one replaces its word as well as its sentence.
    for (const Ref<Sprite>& bubble : {bubble_, bubbleInner_}) {
        bubble->stopActions();
        bubble->setOpacity(0);
    }
    const Ref<Sprite> kept = slot;
    if (toy <= kNamedToys) {
        bubbleInner_->setFrame(toySentence(toy));
        const auto showing = [](Action after) {
            return sequence(wait(0.1f), fadeIn(0.5f), wait(2.5f), fadeOut(0.5f), std::move(after));
        };
        bubble_->run(showing(wait(0)));
        bubbleInner_->run(showing(call([this, kept, toy] { playToyWordVideo(*kept, toy); })));
        sentence_ = kFiles.play(toyClip(toy));
        // Surprises are not listed, as they have no word; readWordVideo later works through this
        // list.
        namedToys_.push_back({toy, kept});
    } else {
        rng::seedFromClock();
        slot->setFrame(surpriseFrame(rng::draw() % 4 + 1));
        sentence_ = kFiles.play(kSurprise);
        slot->setScale(0);
        const Vec2 home = slot->position();
        slot->setPosition({bigBox_->width() / 2, bigBox_->height() / 2 + 250});
        slot->setVisible(true);
        slot->run(sequence(eased(ease::elasticOut(0.5f), scaleTo(0.5f, 1.8f)),
                           spawn(moveTo(0.5f, home - Vec2{0, 20}), scaleTo(0.5f, 1.2f))));
    }
    kFiles.play(kPull);
    if (toy <= kNamedToys) {
        slot->setScale(1.2f);
        slot->setVisible(true);
        slot->run(moveBy(0.15f, {0, -20}));
    }
    // A named toy bursts at its slot, but a surprise was just moved to 250 above the box's middle
    // and bursts there, since its flight home has not begun.
    createParticleEffect(kFiles.picture(kToyBurst), toLocal(bigBox_->toWorld(slot->position())));
    // The slots are tags 11 to 14, so the fourth toy brings nextSlot_ to 15 and ends the stage.
    if (nextSlot_ < kSlotsEnd) return;
    setTouchEnabled(false);
    toyBoard_ = false;
    // Outlasts the last toy's show: 3.6 s of bubble and 0.8 s of pulsing make 4.4 s.
    runAfter(4.5f, [this] { doCover(); });
}

void VXCIVUI_QDToy::playToyWordVideo(Node& slot, int toy) {
    slot.run(sequence(scaleTo(0.4f, 1.4f), scaleTo(0.4f, 1.2f)));
    showWord(kToyWords[toy - 1], fit(372, 824), 1, true);
}

void VXCIVUI_QDToy::createParticleEffect(const std::string& name, Vec2 at) {
    // The shared tag keeps one burst at a time. Positions are in the layer's own coordinates,
    // hence the toLocal in the callers.
    removeChild(kParticleTag);
    add(Particles::once(name), {.at = at, .z = 999, .tag = kParticleTag});
}

void VXCIVUI_QDToy::doCover() {
    // Puts the board behind the box, which has z 1, so the falling lid is drawn in front of it.
    toyBoardSprite_->setZ(0);
    kFiles.play(kLidDown);
    lid_->run(sequence(moveBy(0.8f, {0, -1600}), spawn(moveBy(0.2f, {0, -200}), rotateTo(0.2f, 0)),
                       call([this] { initGiftLineBoard(); })));
    const Size w = window();
    // Waits far to the right in back_ with animal 1's picture as a placeholder, as no recipient is
    // known yet; presentGiftToMaster sets the right one or removes it.
    animal_ = back_->add(Sprite::fromFrame(animalFrame(1, 1)),
                         {.at = {(w.width + 682) * 2, 0.75f * w.height}, .z = 0, .scale = 2});
}

}  // namespace game
