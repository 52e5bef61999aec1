// What each grooming tool does as the finger moves it. A tool works at its tip, away from the finger, and the
// actions that it runs limit how fast.
#include "Game/game_sence/class2/unit2/VXCIIUII_QelMyFace.h"

namespace game {

using namespace stagecraft;
using namespace qelMyFace;

namespace {

constexpr int kHairFoams = 85;
constexpr int kBeardFoams = 100;
constexpr int kBubblesToBrush = 85;

// The squeak of each germ in turn, counted back from the last.
constexpr int kTeethSqueaks[] = {4, 3, 2, 1, 3, 4};
constexpr int kTongueSqueaks[] = {4, 3, 2, 1, 4};

// Lasts 0.8 s. A tool that must be idle to work is held back for that long.
Action wiggle() {
    return repeat(2, sequence(rotateBy(0.2f, -10), rotateBy(0.2f, 10)));
}

// Takes those that are hit off the list, and returns them.
std::vector<Ref<Sprite>> takeHit(std::vector<Ref<Sprite>>& sprites, const auto& isHit) {
    std::vector<Ref<Sprite>> hit;
    std::erase_if(sprites, [&](const Ref<Sprite>& sprite) {
        if (!isHit(*sprite)) return false;
        // The copied reference keeps the sprite at hand after the list has dropped it.
        hit.push_back(sprite);
        return true;
    });
    return hit;
}

void wipeAway(std::vector<Ref<Sprite>>& sprites, const auto& isHit) {
    // Sprites leave the list at once but shrink for 0.2 s more, so a stage can find its list empty
    // while the last ones are still in view.
    for (const auto& sprite : takeHit(sprites, isHit)) sprite->run(sequence(scaleTo(0.2f, 0), removeSelf()));
}

// False if there is no germ at the point.
bool flickGerm(std::vector<Ref<Sprite>>& germs, Vec2 point, Action flight) {
    // Finds the first germ at the point and no more, so one call takes at most one.
    const auto germ =
        std::ranges::find_if(germs, [&](const auto& each) { return each->bounds().contains(point); });
    if (germ == germs.end()) return false;
    (*germ)->stopActions();
    (*germ)->run(sequence(std::move(flight), removeSelf()));
    // Comes last, as the iterator is used until here. The germ flies on as a node of the scene
    // until it removes itself.
    germs.erase(germ);
    return true;
}

}  // namespace

bool VXCIIUII_QelMyFace::isHaveAlpha(Vec2 point, Sprite& sprite) {
    // The point counts from the sprite's own corner, and adding the origin turns it into the place
    // that pixelOf is given.
    return pixelOf(sprite, sprite.bounds().origin() + point) != kClear;
}

void VXCIIUII_QelMyFace::rubOintment(Vec2 finger) {
    // The tip lies left of and below the finger: with the finger at (500, 500) the reach is
    // centred on (351, 300).
    const Rect reach = Rect::around(finger - Vec2{149, 200}, {100, 100});
    // A pimple leaves the list when first touched, so further moves cannot start its sound and
    // animation again.
    for (const auto& pimple :
         takeHit(pimples_, [&](Sprite& each) { return reach.contains(each.position()); })) {
        kFiles.play(kPimplesGone);
        tool_->run(wiggle());
        pimple->run(sequence(repeat(2, swell(0.2f, 1.2f)), scaleTo(0.2f, 0), removeSelf()));
    }
    if (!pimples_.empty()) return;
    run(sequence(wait(1), calling(&Face::addParter), calling(&Face::HappyAction)));
    const bool forehead = style_ == Style::Forehead;
    showWord(forehead ? "forehead" : "chin", centred(forehead ? kForeheadWordAt : aboveFrame(200)), 1, true);
    completeStage(2, &Face::ChooseStyl);
}

void VXCIIUII_QelMyFace::shampoo(Vec2 finger) {
    const Vec2 fromMiddle = finger + Vec2{-0.33f * width(), 170} - kMuddyHairAt;
    // The short wait run on the tool serves as a clock: until it ends the tool is not idle, so
    // foam comes at most every 0.05 s. The 85 foams thus take over 4 s, however fast the finger
    // moves.
    if (tool_->isIdle() && isHaveAlpha(centred(fromMiddle + hair_->size().at(1, 1)), *hair_)) {
        tool_->run(wait(0.05f));
        toolSound_.start(kFiles.clip(kFoaming));
        foam_.push_back(add(Sprite::fromFrame(kHairFoam), {.at = centred(finger + Vec2{-595, 170}), .z = 1}));
        foam_.back()->run(swell(0.1f, 1.1f));
    }
    if (toolSound_.isPlaying() && !isHaveAlpha(centred(fromMiddle + hair_->middle()), *hair_))
        toolSound_.stop();
    if (foam_.size() < kHairFoams) return;
    // The mud goes once the foam is complete; the foam itself stays in foam_ for rinse to wipe
    // away.
    for (const auto& mud : std::exchange(mud_, {})) mud->removeFromParent();
    completeStage(1, &Face::pengTouComIn);
}

void VXCIIUII_QelMyFace::rinse(Vec2 finger) {
    // The spray reaches one tool width to the left of the finger and a quarter of the tool's
    // height up and down. A tool of 400 by 200 at (500, 500) wets x from 100 to 500 and y from 450
    // to 550.
    const Rect spray{finger - tool_->size().at(1, 0.25f), {tool_->width(), tool_->height() / 2}};
    wipeAway(foam_, [&](Sprite& foam) { return spray.contains(foam.position()); });
    if (!foam_.empty()) return;
    rng::seedFromClock();
    for (const auto& drop : drops_) {
        const Vec2 trickle = drop == drops_.back() ? Vec2{0, 50} : Vec2{-50, -50};
        // Each drop waits 0 to 0.9 s in every pass, so they do not run in step. place() takes the
        // position read now, before any movement, so each pass starts from the same spot.
        drop->run(
            forever(sequence(wait(rng::drawBelow(10) / 10.0f), spawn(moveBy(1.5f, trickle), fadeIn(1.5f)),
                             place(drop->position()), fadeOut(0))));
    }
    hair_->setPosition(centred({963.1, 866.2}));
    hair_->setFrame("h31_shuizhutoufa.png");
    completeStage(1, &Face::maojinComeIn);
}

void VXCIIUII_QelMyFace::dry(Vec2 finger) {
    // The drops are still trickling, so the test uses where each one is at this moment.
    wipeAway(drops_, [&](Sprite& drop) { return tool_->bounds().contains(drop.position()); });
    const bool onHair = isHaveAlpha(centred(finger - kMuddyHairAt + hair_->middle()), *hair_);
    // The sound follows the hair under the finger, whether or not a drop is wiped.
    onHair ? toolSound_.start(kFiles.clip(kRubbingHair)) : toolSound_.stop();
    if (!drops_.empty()) return;
    addSparkle(kHairSparkles, centred(aboveFrame(400)));
    showWord("hair", centred(aboveFrame(400)), 1, true);
    runAfter(1.5f, [this] { HappyAction(); });
    hair_->setPosition(centred(kCleanHairAt));
    hair_->setFrame("h31_toufa1.png");
    completeStage(2.5f, &Face::ChooseStyl);
}

void VXCIIUII_QelMyFace::lather(Vec2 finger) {
    if (tool_->isIdle() && isHaveAlpha(beard_->toLocal(finger + Vec2{-40, 40}), *beard_)) {
        // Far shorter than the wait in shampoo, so foam gathers almost as fast as the moves come
        // in.
        tool_->run(wait(0.001f));
        toolSound_.start(kFiles.clip(kFoaming));
        const auto foam = Sprite::fromFrame(kBeardFoam);
        foam_.push_back(add(foam, {.at = finger + foam->size().at(-1, 1), .z = 1, .scale = 3}));
        foam->run(swell(0.1f, 2.2f, 2));
        debugLog("paomo.w:{:f}:", foam->width());
        debugLog("paomo.h:{:f}:", foam->height());
    }
    if (toolSound_.isPlaying() && !isHaveAlpha(beard_->toLocal(finger), *beard_)) toolSound_.stop();
    if (foam_.size() < kBeardFoams) return;
    // By now the foam hides the place of the beard. It stays in foam_, as shave works through that
    // list.
    beard_->removeFromParent();
    completeStage(1, &Face::guaHuDaoComeIn);
}

void VXCIIUII_QelMyFace::shave(Vec2 finger) {
    // The shadow is drawn into stubble_, so its place must count from the origin of stubble_ and
    // not from the screen's.
    razorShadow_->setPosition(finger + Vec2{74, 109} - stubble_->bounds().origin());
    stubble_->draw(*razorShadow_);
    wipeAway(foam_, [&](Sprite& foam) {
        // Foam that is still swelling is passed over until its action ends.
        return foam.isIdle() && foam.bounds().contains(finger + Vec2{-126, 109});
    });
    // Even with all the foam gone, the stage waits until the tool has finished its own action.
    if (!foam_.empty() || !tool_->isIdle()) return;
    addParter();
    stubble_->clear();
    HappyAction();
    completeStage(1, &Face::ChooseStyl);
}

void VXCIIUII_QelMyFace::pickTeeth(Vec2 finger) {
    const Action flight = sequence(moveBy(0.1f, {-100, -100}), eased(ease::backOut, scaleTo(0.2f, 0)));
    // The idle test stands first, so while the tool wiggles no germ is looked for. This limits
    // picking to one germ in 0.8 s.
    if (!tool_->isIdle() || !flickGerm(teethGerms_, finger + Vec2{-316, 280}, flight)) return;
    // The germ is already off the list, so the size is the number left. With six germs the first
    // leaves 5 and plays squeak 4, the next leaves 4 and plays squeak 3. More than six would read
    // past the table.
    kFiles.play(germSqueak(kTeethSqueaks[teethGerms_.size()]));
    tool_->run(wiggle());
    if (teethGerms_.empty()) completeStage(1, &Face::yaShuaComeIn);
}

void VXCIIUII_QelMyFace::brushTeeth(Vec2 finger) {
    bool brushing = false;
    for (const auto& bubble : bubbles_) {
        if (!bubble->bounds().contains(finger + Vec2{-300, 50})) continue;
        brushing = true;
        // A touched bubble stays visible, so brushing over it again adds nothing to the count
        // below.
        bubble->setOpacity(255);
        // Lets a pulse run its 0.6 s before the next, instead of piling them up while the finger
        // rests on the bubble.
        if (bubble->isIdle())
            bubble->run(
                sequence(eased(ease::backOut, scaleTo(0.2f, 0.721f)), scaleTo(0.2f, 0.521f), wait(0.2f)));
    }
    brushing ? toolSound_.start(kFiles.clip(kBrushing)) : toolSound_.stop();
    // Counts visible bubbles and not strokes: 85 different ones must have been touched.
    if (std::ranges::count_if(bubbles_, [](const auto& bubble) { return bubble->opacity() > 0; }) <
        kBubblesToBrush)
        return;
    yellowTeeth_->removeFromParent();
    for (const auto& bubble : std::exchange(bubbles_, {}))
        bubble->run(sequence(wait(0.1f), scaleTo(0.1f, 0), removeSelf()));
    finishBrushing("teeth", 2.5f);
}

void VXCIIUII_QelMyFace::brushTongue(Vec2 finger) {
    const Action flight = sequence(moveBy(0.2f, {-100, -100}), scaleTo(0.2f, 0));
    // Takes every germ under the point in one move, without waiting for the tool. Each success
    // shortens the list, so the loop ends. The flight is passed by value, which leaves it whole
    // for the next germ.
    while (flickGerm(tongueGerms_, finger + Vec2{-300, 50}, flight))
        kFiles.play(germSqueak(kTongueSqueaks[tongueGerms_.size()]));
    if (tongueGerms_.empty()) finishBrushing("tongue", 3);
}

void VXCIIUII_QelMyFace::finishBrushing(Word word, float pause) {
    addParter();
    showWord(word, aboveFrame(200), 1, true);
    // The happy face comes at 1.5 s, before the pause of 2.5 s for teeth or 3 s for the tongue
    // runs out.
    runAfter(1.5f, [this] { HappyAction(); });
    tool_->run(rotateTo(0.2f, -10));
    completeStage(pause, &Face::ChooseStyl);
}

}  // namespace game
