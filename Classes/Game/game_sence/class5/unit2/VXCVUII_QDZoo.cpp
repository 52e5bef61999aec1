/*
 * Builds the scene and plays the first half of a turn, from the falling board to the opened crate,
 * after which boardChange takes over with the feeding. The boards, crate, hand, bucket and brush
 * made in init serve every turn, so a turn resets what the last one changed. stage_ decides what a
 * touch means. Picking a box or opening the crate switches touch off, and a later call in the
 * chain of actions or timers switches it on again, so a broken chain leaves the game without
 * touch. count_ is shared by crate taps, foods and droppings, and each of these counts starts from
 * 0.
 */
#include "Game/game_sence/class5/unit2/VXCVUII_QDZoo.h"

namespace game {

using namespace zoo;

namespace {

// Children of the layer are found by tag: the animal uses 1-8 and the dropping spots 1001-1009, so
// 111 keeps clear of both.
constexpr int kGlowTag = 111;
constexpr int kSignTag = 1;
constexpr int kBoxes = 6;

}  // namespace

bool VXCVUII_QDZoo::init() {
    if (!TempGameBaseLayer::init()) return false;
    for (const char* sheet : kSheets) {
        assets_.sheet(kFiles.picture(sheet) + ".plist");
        PersonalApi::addBatchNode(kFiles.picture(sheet), *this, 1);
    }
    kFiles.preload(assets_, {kMusic, kSurroundings, kBoardDown, kWelcome, kPickHelp, kCrateHelp, kClick,
                             kBoxDown, kBoxMoves, kCrateTapped, kTurnEnds, kHappy, kHealth, kVictory, kPoo,
                             kSweepHelp, kDislike, kBrushTaken, kIntoTheBucket});
    kFiles.readAhead(assets_, {kGlow});
    add(Sprite::fromFile(kFiles.picture(kBackdrop)), {.at = fit({1024, 768}), .z = 0, .scale = 2});
    addTivokLogo(*this, 4, 0, true);
    headBoard_ = add(Sprite::fromFrame(kHeadBoard), {.at = fit({419, 2185}), .z = 9});
    foodBoard_ = add(Sprite::fromFrame(kFoodBoard), {.at = fit({402, 2185}), .z = 9});

    scene_ = Value::load(kFiles.picture(kScene));
    // With an incomplete scene file the lists of boxes and food slots stay empty; onEnterFinished
    // sees that and starts no turn.
    if (!zoo::isComplete(scene_)) return true;  // logged; back still works
    createAnimalHead();
    const auto foods = PersonalApi::creatSpriteByPlist(scene_, kFiles.picture(kScene), "foodsprites",
                                                       *foodBoard_, false, Pin::Auto);
    // The search result is used unchecked because isComplete has already found tags 1 to 3 among
    // the food records. The slot with tag n ends up at index n - 1.
    for (int slot = 1; slot <= 3; ++slot)
        foodSlots_.push_back(*std::ranges::find(foods, slot, [](const auto& food) { return food->tag(); }));

    hand_ = add(Sprite::fromFrame(kHand), {.z = 100, .hidden = true});
    crate_ = add(Sprite::fromFrame(crateFrame(1)), {.at = fit({2135, 1599}), .z = 9, .scale = 0.2f});
    crate_->add(Sprite::fromFrame("h8_jls.png"), {.at = {416, 951}, .z = -1, .tag = kSignTag});
    foodInHand_ = add(Sprite::fromFrame("h8_sw_0001.png"), {.z = 999, .hidden = true});
    bucket_ = add(Sprite::fromFrame(kBucket), {.at = fit({-157, 287}), .z = 9, .opacity = 0});
    // Tags 1 and 2 must agree with kBucketInsideTag and kBucketDroppingTag in ZooCare.cpp. The
    // inside has its own opacity and is faded by its own action beside the bucket's.
    bucket_->add(Sprite::fromFrame("h8_tong1.png"), {.at = {176, 165}, .z = -2, .tag = 1, .opacity = 0});
    bucket_->add(Sprite::fromFrame("h8_fb.png"), {.at = {153, 393}, .z = -1, .tag = 2, .hidden = true});
    brush_ = add(Sprite::fromFrame(kBrush), {.at = fit({350, 641}), .z = 999, .opacity = 0});
    // The tag must agree with kCarriedTag in ZooCare.cpp; this sprite is shown while the brush
    // carries a dropping.
    brush_->add(Sprite::fromFrame("h8_fb.png"), {.at = {50, 164}, .z = -1, .tag = 1, .hidden = true});
    setTouchPriority(kFirstTouchPriority + 1);
    return true;
}

// Six animals of the eight, each with its head under a covering box on the board.
void VXCVUII_QDZoo::createAnimalHead() {
    const std::vector<int> drawn = PersonalApi::getNumbersArr(8, kBoxes);
    const Value& heads = scene_["boxsprites"];
    const Value& boxes = scene_["mxsprites"];
    // A box is tagged with the animal's number and a head with that number plus 10, so the ranges
    // 1-8 and 11-18 never meet on the board. If 4 is drawn, the box is 4 and the head 14; pickBox
    // reads 4 from the box and playAnimalVideo finds the head at 4 + 10.
    for (int i = 0; i < std::ssize(drawn); ++i) {
        const int n = drawn[i];
        const Value& head = heads.at(i);
        headBoard_->add(Sprite::fromFrame(fmt::format("{}{}.png", head["name"].text(), n)),
                        {.at = {head["x"].toInt(), head["y"].toInt()},
                         .z = head["z"].toInt(),
                         .tag = n + 10,
                         .scale = 0.9f,
                         .hidden = head["hidden"].toBool()});
        const auto headSprite = headBoard_->child<Sprite>(n + 10);
        headSprite->setFlippedX(head["flipx"].toBool());
        headSprite->setFlippedY(head["flipy"].toBool());
        // The string_view makes this compare the letters; two char pointers would compare
        // addresses. The deer stays 0.9 wide but becomes 0.8 high.
        if (zoo::kAnimals[n - 1].word == std::string_view("deer")) headSprite->setScaleY(0.8f);

        const Value& cover = boxes.at(i);
        const auto box = headBoard_->add(Sprite::fromFrame(cover["name"].text()),
                                         {.at = {cover["x"].toInt(), cover["y"].toInt()},
                                          .z = cover["z"].toInt(),
                                          .tag = n,
                                          .hidden = !cover["hidden"].toBool()});
        box->setFlippedX(cover["flipx"].toBool());
        box->setFlippedY(cover["flipy"].toBool());
        box->setScale(1.2f, 1.3f);
        box->add(Sprite::fromFrame("h8_wh.png"), {.at = {123, 120}, .z = 2});
        boxesLeft_.push_back(box);
    }
}

void VXCVUII_QDZoo::onEnter() {
    audio::playMusic(kFiles.clip(kMusic), true);
    kFiles.play(kSurroundings, true);
}

void VXCVUII_QDZoo::onEnterFinished() {
    if (boxesLeft_.size() < kBoxes || foodSlots_.size() < 3) return;
    sharedAnimalActionCache();
    bubble_ = add(Sprite::fromFile("res/PublicImage/h24_kuang04.png"), {.z = 999, .opacity = 0});
    // The bubble's own picture only fills the place until boardChange sets the frame with the
    // animal's sentence.
    sentence_ = bubble_->add(Sprite::fromFile("res/PublicImage/h24_kuang04.png"),
                             {.at = {345, 114}, .z = 1, .opacity = 0});
    beginZooGame();
}

void VXCVUII_QDZoo::onExit() {
    audio::stopAllEffects();
    audio::stopMusic();
    setTouchEnabled(false);
}

// Fills the cache that playAnimation later searches by name, such as dxLike or dxHappy. It has to
// run before the first turn, since a name that is not found plays nothing.
void VXCVUII_QDZoo::sharedAnimalActionCache() {
    for (const zoo::Animal& each : zoo::kAnimals) {
        const std::string key = each.key;
        // For the key dx the two prefixes are h8_dx_ and h8_dxs_.
        const std::string own = "h8_" + key + "_", dung = "h8_" + key + "s_";
        // Puts frame 0001 at the end as well, so that a Like animation finishes on the frame the
        // animal is first shown with.
        const auto withFirst = [](Frames frames, const std::string& prefix) {
            frames.push_back(frameCache().get(prefix + "0001.png"));
            return frames;
        };
        assets_.animation(key + "Like",
                          withFirst(PersonalApi::getArrayOfFrames(each.likeFrames, own, 4), own), 0.25f);
        assets_.animation(key + "Hate", withFirst(PersonalApi::getArrayOfFrames(5, dung, 4), dung), 0.25f);
        Frames hateDung = framesNumbered(dung + "{:04}.png", 2, 5);
        if (key == "cjl") hateDung.push_back(frameCache().get("h8_cjls_0001.png"));
        assets_.animation(key + "HateDung", std::move(hateDung), 0.25f);
        assets_.animation(fmt::format("{}Happy", key),
                          framesNumbered(own + "{:04}.png", {each.happy.begin(), each.happy.end()}), 0.3f);
    }
    assets_.animation("boxOpen", framesNumbered("h8_xz_{:04}.png", 1, 3), 0.3f);
}

// Call this only after pickBox has set currentAnimal_ to 1-8; with the initial 0 the index would
// be -1.
const zoo::Animal& VXCVUII_QDZoo::animal() const {
    return zoo::kAnimals[currentAnimal_ - 1];
}

// For distances, not places: each axis is multiplied by the layer's size over the design's. On a
// layer half as wide as the design, an x of 20 becomes 10.
Vec2 VXCVUII_QDZoo::scaled(Vec2 offset) const {
    return {offset.x * width() / kMainDesign.width, offset.y * height() / kMainDesign.height};
}

// The moves cancel in pairs, so the node ends where it began and the shake can be repeated without
// drift. With {15, 8} they are (15, 8), (-15, -8), (-15, 8), (15, -8), (0, 10) and (0, -10); at
// 0.04 s each that takes 0.24 s.
Action VXCVUII_QDZoo::shake(float secondsEach, Vec2 first) const {
    std::vector<Action> moves;
    for (Vec2 move :
         {first, -first, Vec2{-first.x, first.y}, Vec2{first.x, -first.y}, Vec2{0, 10}, Vec2{0, -10}})
        moves.push_back(moveBy(secondsEach, scaled(move)));
    return sequence(std::move(moves));
}

// ---- A turn starts ----

void VXCVUII_QDZoo::beginZooGame() {
    setCanTouch();
    stage_ = Stage::PickBox;
    count_ = 0;
    kFiles.play(kBoardDown);
    std::vector<Action> drop{wait(1), eased(ease::elasticOut(0.5f), moveTo(1, fit(419, 969, Pin::Left)))};
    // helpOn_ holds until the first food is taken, so this happens in the first turn only. In
    // later turns the remaining boxes are still showing when the board comes down.
    if (helpOn_) {
        drop.push_back(wait(1));
        drop.push_back(call([this] { showHeadBox(); }));
    }
    headBoard_->run(sequence(std::move(drop)));
    // The first turn is welcomed while the board comes down, and the help runs from then on.
    if (helpOn_) {
        kFiles.play(kWelcome);
        // The boxes start to grow 3 s into the turn (1 wait, 1 drop, 1 wait), so a first wait of 5
        // s lets them settle before the hand points at them.
        runHelpLoop(5, {357, 1049}, kPickHelp);
    }
}

void VXCVUII_QDZoo::showHeadBox() {
    for (const auto& box : boxesLeft_) {
        box->setScale(0);
        box->setVisible(true);
        box->run(scaleTo(0.25f, 1.2f, 1.3f));
    }
    setCanTouch();
}

// firstWait lies inside the repeated sequence, so it comes before every round and not just the
// first. The tag lets stopHelp end the loop.
void VXCVUII_QDZoo::runHelpLoop(float firstWait, Vec2 point, const char* clip) {
    run(forever(sequence(wait(firstWait), call([this, point] { showHelp(point); }), kFiles.playing(clip),
                         wait(2))),
        kHelpTag);
}

void VXCVUII_QDZoo::showHelp(Vec2 point) {
    // The nudges are relative moves, so the old ones must stop and the position be set again, or
    // the hand would wander off its point.
    hand_->stopActions();
    hand_->setPosition(fit(point));
    hand_->setVisible(true);
    const Vec2 nudge{40 * width() / kMainDesign.width, 30};
    hand_->run(repeat(3, sequence(moveBy(0.4f, nudge), moveBy(0.4f, -nudge))));
}

void VXCVUII_QDZoo::stopHelp() {
    stopAction(kHelpTag);
    hand_->stopActions();
    hand_->setVisible(false);
}

// ---- Touch ----

bool VXCVUII_QDZoo::onTouchBegan(const Touch& touch) {
    // Boxes and the crate need only a tap and return false. Food and the brush return true once
    // something is held, because the drag depends on the moves and the end that follow.
    switch (stage_) {
        case Stage::PickBox:
            return pickBox(touch.position);
        case Stage::OpenCrate:
            if (crate_->isVisible() && crate_->bounds().contains(touch.position)) openCrate();
            return false;
        case Stage::Feed:
            return takeFood(touch.position);
        case Stage::Sweep:
            return takeBrush(touch.position);
    }
    return false;
}

void VXCVUII_QDZoo::onTouchMoved(const Touch& touch) {
    if (holdingFood_) moveFood(touch.position);
    if (holdingBrush_) moveBrush(touch.position);
}

// Only the brush needs the point: food let go before it reaches the mouth goes back either way.
void VXCVUII_QDZoo::release(std::optional<Vec2> point) {
    if (holdingFood_) putFoodBack();
    if (holdingBrush_) dropBrush(point);
}

// ---- The box and the crate ----

bool VXCVUII_QDZoo::pickBox(Vec2 point) {
    const Vec2 onBoard = headBoard_->toLocal(point);
    const auto found =
        std::ranges::find_if(boxesLeft_, [&](const auto& box) { return box->bounds().contains(onBoard); });
    if (found == boxesLeft_.end()) return false;
    // Keeps the box after erase, which makes the iterator unusable.
    const Ref<Sprite> box = *found;
    setTouchEnabled(false);
    kFiles.play(kClick);
    boxesLeft_.erase(found);
    if (helpOn_) stopHelp();
    stage_ = Stage::OpenCrate;
    currentAnimal_ = box->tag();
    // The word comes at 0.44 s (0.24 shake, 0.2 tilt), the crate at 1.44 s and the board's return
    // at 1.94 s. removeSelf must stay last, since the whole chain runs on the box.
    box->run(sequence(shake(0.04f, {15, 8}), spawn(rotateTo(0.2f, 15), moveBy(0.2f, scaled({20, 10}))),
                      call([this] { playAnimalVideo(); }), moveBy(1, {0, -1185}),
                      call([this] { bigBoxDescent(); }), wait(0.5f), call([this] { headBoardBack(); }),
                      removeSelf()));
    return false;
}

void VXCVUII_QDZoo::playAnimalVideo() {
    if (Sprite* head = headBoard_->child<Sprite>(currentAnimal_ + 10))
        head->run(sequence(scaleTo(0.3f, 1.2f), scaleTo(0.3f, 1)));
    showWord(animal().word, fit({1520, 1186}), 1, false);
}

void VXCVUII_QDZoo::headBoardBack() {
    headBoard_->run(moveTo(1, fit(419, 2185, Pin::Left)));
}

void VXCVUII_QDZoo::bigBoxDescent() {
    // The last turn left the crate hidden, on its third frame, at its landing place and full size,
    // with its sign faded out. All of that is undone here.
    crate_->stopActions();
    crate_->setFrame(crateFrame(1));
    crate_->setPosition(fit({2135, 1599}));
    crate_->setScale(0.2f);
    crate_->setVisible(true);
    if (Node* sign = crate_->child(kSignTag)) sign->setOpacity(255);
    kFiles.play(kBoxDown);
    const auto step = [](float seconds, Vec2 to, float scale) {
        return spawn(moveTo(seconds, fit(to)), scaleTo(seconds, scale));
    };
    // The first spawn lasts 0.8 s, as long as its longer part. jlsFadeIn closes the chain because
    // it switches touch on, so the crate cannot be tapped while it is still falling.
    crate_->run(sequence(spawn(moveTo(0.5f, fit({1361, 1144})), scaleTo(0.8f, 0.5f)),
                         kFiles.playing(crateOpened(currentAnimal_)), step(0.4f, {1638, 725}, 0.7f),
                         step(0.4f, {1497, 626}, 0.9f), step(0.4f, {1319, 555}, 1), wait(0.5f),
                         call([this] { jlsFadeIn(); })));

    const std::string firstFrame = fmt::format("h8_{}_0001.png", animal().key);
    // Made in the first turn and reused; later turns find it doubled in size and moved off to the
    // right. At z 2 it lies behind the crate at z 9, hidden until the first tap.
    if (!animal_) animal_ = add(Sprite::fromFrame(firstFrame), {.z = 2});
    animal_->stopActions();
    animal_->setFrame(firstFrame);
    animal_->setVisible(false);
    animal_->setPosition(fit(animal().place));
    animal_->setTag(currentAnimal_);
    animal_->setScale(1);
    // Made anew each turn, because openCrate removes it after its spin.
    add(Sprite::fromFile(kFiles.picture(kGlow)), {.z = 0, .tag = kGlowTag, .opacity = 0});

    // Every animal has at least three foods (checked at set-up), and the board has three slots.
    const Value& foods = scene_["cookbook"][animal().key];
    for (int slot = 0; slot < 3; ++slot) {
        foodSlots_[slot]->setScale(1.2f);
        foodSlots_[slot]->setVisible(true);
        // Food 7 gives h8_sw_0007.png and food 12 gives h8_sw_0012.png.
        foodSlots_[slot]->setFrame(zoo::foodFrame(foods.at(slot).toInt()));
    }
}

void VXCVUII_QDZoo::jlsFadeIn() {
    if (Node* sign = crate_->child(kSignTag)) sign->run(fadeOut(0.2f));
    // Runs until openCrate stops the crate's actions.
    crate_->run(
        forever(sequence(wait(0.5f), kFiles.playing(kBoxMoves), repeat(3, shake(0.05f, {15, 5})), wait(1))));
    if (helpOn_) runHelpLoop(1, {1410, 611}, kCrateHelp);
    setCanTouch();
}

// The first tap shows the animal and frame 2, the second shows frame 3, and the third opens the
// crate and sets count_ back to 0.
void VXCVUII_QDZoo::openCrate() {
    ++count_;
    if (count_ == 1) {
        animal_->setVisible(true);
        if (helpOn_) stopHelp();
    }
    if (count_ < 3) {
        kFiles.play(kCrateTapped);
        crate_->setFrame(crateFrame(count_ + 1));
        return;
    }
    count_ = 0;
    setTouchEnabled(false);
    stage_ = Stage::Feed;
    crate_->stopActions();
    crate_->setVisible(false);
    if (Node* glow = child(kGlowTag)) {
        glow->setPosition(animal_->position());
        // The spawn lasts 2 s, the time of the two quarter turns, though the fade is done after 1
        // s.
        glow->run(sequence(spawn(fadeIn(1), repeat(2, rotateBy(1, 90))), removeSelf()));
    }
    // The giraffe also rises from 610 to 755 in design units while it doubles in size.
    if (animal().word == std::string_view("giraffe"))
        animal_->run(spawn(scaleTo(1, 2), moveTo(1, fit({1436, 755}))));
    else
        animal_->run(scaleTo(1, 2));
    showWord(animal().word, fit({1520, 1186}), 1, true);
    kFiles.play(kTurnEnds);
    // Touch stays off through this wait and until the food board has come down.
    runAfter(1.8f, [this] { boardChange(); });
}

}  // namespace game
