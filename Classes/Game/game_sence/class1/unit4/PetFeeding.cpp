// A found pet at the table: it is fed two foods, three bites each, and its mouth is wiped.
#include "Game/game_sence/class1/unit4/Pets.h"
#include "Game/game_sence/class1/unit4/PetsLayout.h"

namespace game {

using namespace stagecraft;
using namespace jqFoundPet;

namespace {

// Both bite counters are compared with this by equality, so a food eaten in one go must set its
// counter to exactly 3 for the table to clear.
constexpr int kPiecesOfAFood = 3;
constexpr int kHeldZ = 3000, kFoodZ = 2000;
constexpr int kSentBackTag = 9999;
// A release of the dog's or the bird's food hits when this square around it holds the mouth.
constexpr float kMouthSquare = 300;

// Whatever rises is first placed kRise short of its layout place, so this move ends exactly on it.
Action rising() {
    return eased(ease::backIn, moveBy(0.5f, layout::kRise));
}

// Only the vertical part of the rise is undone. The argument is a distance downwards, so a
// positive number sinks.
Action sinking(float by = layout::kRise.y) {
    return sequence(wait(0.25f), moveBy(0.5f, {0, -by}));
}

}  // namespace

// ---- Touch ----

bool VXCIUIV_JQfoundPetLayer::onTouchBegan(const Touch& touch) {
    const Vec2 point = touch.position;
    if (torchOn_) {
        drawDarkness(point + Vec2{getFixWithScreenWidth(), 0});
        aimTorch(point);
    }
    if (petTappable_ && pet_->bounds().contains(point)) dianzhong();
    if (feeding_) {
        // A second touch cannot take another food while one is held, since there is room for only
        // one held sprite and its origin.
        if (held_ == kNothing) pickUp(point);
        if (pet_->bounds().contains(point))
            showWord(pet().tapWord, fit(pet_->position() + Vec2{-700, 180}), 1, false);
    }
    if (towelOn_ && towel_->bounds().contains(point)) {
        // The waiting towel swells without end, and the stop may catch it in mid-swell, so its
        // scale is put back to 1 before it is carried.
        towel_->stopActions();
        towel_->setScale(1);
        hold(*towel_, kTowel, kHeldZ);
    }
    return true;
}

void VXCIUIV_JQfoundPetLayer::onTouchMoved(const Touch& touch) {
    const Vec2 point = touch.position;
    if (torchOn_) {
        drawDarkness(point + Vec2{getFixWithScreenWidth(), 0});
        aimTorch(point);
    }
    if (held_ == kTowel) return wipe(point);
    // If feeding closes during a drag, the food stops following the finger and waits where it is
    // until the release sends it to its origin.
    if (feeding_ && heldSprite_) heldSprite_->setPosition(point);
}

// A cancelled touch misses.
void VXCIUIV_JQfoundPetLayer::release(Vec2 point, bool counts) {
    if (torchOn_) {
        drawDarkness(point + Vec2{getFixWithScreenWidth(), 0});
        aimTorch(point);
    }
    const bool holdsFood = held_ != kNothing && held_ != kTowel;
    if (feeding_) {
        // The drop comes before afterRelease because it changes the bite counters and, when the
        // cat gets its second food, closes feeding. Reading feeding_ afterwards tells afterRelease
        // that this has just happened.
        if (holdsFood) dropFood(point, counts);
        afterRelease(!feeding_);
    } else if (holdsFood) {
        // Feeding ended under the finger.
        heldSprite_->run(moveTo(0.2f, heldOrigin_));
    }
    // With the towel out, every release comes here, held or not. The argument says only whether
    // the towel has to be carried back.
    if (towelOn_) dropTowel(held_ == kTowel);
    // Cleared last, because the drop methods above still read the code, the sprite and the origin.
    held_ = kNothing;
    heldSprite_ = nullptr;
}

// Must be called before the sprite is moved, as its present position becomes the origin to which a
// miss returns it. The code tells the drop methods which food it is.
void VXCIUIV_JQfoundPetLayer::hold(Sprite& sprite, int code, int z) {
    held_ = code;
    heldSprite_ = &sprite;
    heldOrigin_ = sprite.position();
    sprite.setZ(z);
}

// ---- At the table ----

void VXCIUIV_JQfoundPetLayer::eatAnimalComeIn() {
    pet_->stopActions();
    pet_->setFrame(pet().seatedFrame);
    pet_->setFlippedX(false);
    pet_->setPosition(fit(layout::kSeat));
    // The waiting frames run alongside the scaling and the move, so the old actions have to be
    // stopped before either begins.
    animalWaitAction();
    pet_->run(sequence(spawn(scaleTo(0.5f, 2), moveBy(0.5f, {0, 500})), call([this] { addBanbiao(); })));
}

void VXCIUIV_JQfoundPetLayer::animalWaitAction() {
    // This loop never ends by itself. Whoever plays other frames on the pet must stop its actions
    // first and call this again afterwards.
    pet_->run(
        sequence(wait(0.5f), forever(animate(framesNumbered(pet().waitingFrames, pet().waiting), 0.2f))));
}

void VXCIUIV_JQfoundPetLayer::addBanbiao() {
    kFiles.play(pet().sentence);
    // Both from its x, as the sentence has always been placed.
    showWordJuzi(pet_->x() - 700, pet_->x() - 700, pet().sentenceImage);
    if (pet().overlay) {
        const auto overlay = add(Sprite::fromFrame(pet().overlay), {.at = fit(layout::kOverlay),
                                                                    .z = 99,
                                                                    .tag = kOverlayTag,
                                                                    .opacity = 0,
                                                                    .hidden = pet().overlayHidden});
        overlay->run(fadeIn(0.5f));
    }
    // The pet is counted before it has eaten, so the later comparisons with kPetsToFind already
    // include the one at the table.
    ++foundCount_;
    runAfter(3, [this] { eatThingComeIn(); });
}

void VXCIUIV_JQfoundPetLayer::showWordJuzi(float x, float y, const std::string& image) {
    showSpeechBubble(*this, {.file = kBubble,
                             .at = fit(x, y, Pin::Left),
                             .sentenceFrame = image,
                             .sentenceAt = fit(x + 20, y, Pin::Left),
                             .mirrored = true});
}

void VXCIUIV_JQfoundPetLayer::eatThingComeIn() {
    // The plates, saucers and sources are the same sprites for every pet, so the counters and all
    // that the last meal changed in them, such as fading, scale and visibility, are set afresh
    // here.
    eatA_ = eatB_ = 0;
    const Pet& eater = pet();
    const auto setUp = [](Sprite& sprite, const char* frame, Vec2 place) {
        sprite.stopActions();
        sprite.setFrame(frame);
        sprite.setOpacity(255);
        sprite.setScale(1);
        sprite.setVisible(true);
        // Starts short of its place by kRise, which rising() then adds back.
        sprite.setPosition(fit(place) - layout::kRise);
        sprite.run(rising());
    };
    for (int i = 0; i < 2; ++i) {
        setUp(*plates_[i], eater.plate, layout::kPlates[i]);
        setUp(*saucers_[i], eater.saucer, layout::kSaucers[i]);
    }
    // Has to follow the loop, since setUp makes both plates visible.
    plates_[1]->setVisible(!eater.oneplate);
    const auto layPieces = [&](const Food& food, Vec2 first) {
        for (int i = 0; i < kPiecesOfAFood; ++i) {
            // The tag becomes the held code. A food with code c has pieces c, c + 1 and c + 2, so
            // comparing with c alone finds only the first of them.
            const auto piece = add(Sprite::fromFrame(food.frame), {.z = kFoodZ, .tag = food.code + i});
            setUp(*piece, food.frame, first + layout::kPieceStep * float(i));
            food_.push_back(piece);
        }
    };
    if (eater.foodA.kind == Food::Pieces) {
        layPieces(eater.foodA, layout::kPiecesA);
    } else {
        setUp(*sourceA_, eater.foodA.frame, layout::kSourceA);
    }
    if (eater.foodB.kind == Food::Pieces) {
        layPieces(eater.foodB, layout::kPiecesB);
        // Half a second is the length of the rise, so nothing can be taken until the food has
        // arrived. The other branch waits the same time on the source itself.
        runAfter(0.5f, [this] { OpeneatClick(); });
    } else {
        setUp(*sourceB_, eater.foodB.frame, layout::kSourceB);
        sourceB_->run(sequence(wait(0.5f), call([this] { OpeneatClick(); })));
    }
    kFiles.play(kFoodComes);
    kFiles.play(eater.prompt);
}

void VXCIUIV_JQfoundPetLayer::OpeneatClick() {
    // The cat's bottle calls this on its return, at about the moment the table may be cleared. The
    // check keeps feeding closed if clearing came first, and if it comes second, tableCleared
    // closes feeding again.
    if (!fed_) feeding_ = true;
}

// ---- Taking food ----

Ref<Sprite> VXCIUIV_JQfoundPetLayer::takeNewPiece(const std::string& frame, int code, Vec2 point) {
    // The new piece is not put in food_, so pickUp and allThingOut will not find it. It has to be
    // removed when it is eaten or sent back.
    const auto piece = add(Sprite::fromFrame(frame), {.at = point, .z = kFoodZ, .tag = code, .scale = 1.5f});
    hold(*piece, code, kFoodZ);
    return piece;
}

// A later find overrides an earlier one.
void VXCIUIV_JQfoundPetLayer::pickUp(Vec2 point) {
    const Pet& eater = pet();
    for (const auto& piece : food_) {
        if (piece->bounds().contains(point)) hold(*piece, piece->tag(), kFoodZ + 1);
    }
    const auto fromSource = [&](const Food& food, Sprite& source) {
        // A dispenser stays where it is and gives out a new piece under the finger, while a source
        // is itself carried to the mouth.
        if (food.kind == Food::Dispenser) return void(takeNewPiece(food.pieceFrame, food.code, point));
        if (food.kind == Food::Source) hold(source, food.code, kHeldZ);
    };
    // A source that has been used up is closed, because its sprite still has bounds that a touch
    // could fall in after it has faded.
    if (sourceAOpen_ && eater.foodA.kind != Food::Pieces && sourceA_->bounds().contains(point))
        fromSource(eater.foodA, *sourceA_);
    if (sourceBOpen_ && eater.foodB.kind != Food::Pieces && sourceB_->bounds().contains(point)) {
        fromSource(eater.foodB, *sourceB_);
        // The saucer is hidden while the bottle is away. A miss shows it at once, and a hit shows
        // it when the bottle is back.
        if (eater.number == 3) saucers_[1]->setVisible(false);
    }
}

// ---- Giving it ----

Vec2 VXCIUIV_JQfoundPetLayer::mouthFor(int code) const {
    // Pet 3 takes its second food at a point of its own; otherwise the mouth is the same for both
    // foods.
    return fit(code == pet().foodB.code && pet().number == 3 ? pet().bottleMouth : pet().mouth);
}

bool VXCIUIV_JQfoundPetLayer::hits(Vec2 point, Vec2 mouth) const {
    // The square is centred on the finger, so the mouth may be up to 150 away on each axis. With
    // the finger at (1000, 700), a mouth at (1140, 600) is hit and one at (1160, 600) is not. For
    // the other pets the food's own bounds must cover the mouth, so a food must be held.
    if (pet().squareHit)
        return Rect{point - Vec2{kMouthSquare, kMouthSquare} / 2, {kMouthSquare, kMouthSquare}}.contains(
            mouth);
    return heldSprite_->bounds().contains(mouth);
}

void VXCIUIV_JQfoundPetLayer::feedTo(Ref<Sprite> food, Vec2 mouth, bool removed) {
    // Taken off the list at once, so that it cannot be picked up again while it shrinks. The
    // sprite is passed by value, which keeps it alive through the erase.
    std::erase(food_, food);
    food->stopActions();
    std::vector<Action> steps{spawn(scaleTo(0.2f, 0), moveTo(0.2f, mouth)),
                              call([this] { animalEatAction(); })};
    if (removed) steps.push_back(call([this](Node& node) { RemFoP(node); }));
    food->run(sequence(std::move(steps)));
}

void VXCIUIV_JQfoundPetLayer::sendBack(Sprite& food, Vec2 to, bool removed) {
    if (removed) {
        food.setTag(kSentBackTag);
        food.run(sequence(moveTo(0.2f, to), call([this](Node& node) { RemFoP(node); })));
    } else {
        food.run(moveTo(0.2f, to));
    }
}

void VXCIUIV_JQfoundPetLayer::dropFood(Vec2 point, bool counts) {
    // A cancelled touch can never be a hit, wherever the food was let go.
    const bool hit = counts && hits(point, mouthFor(held_));
    switch (pet().number) {
        case 1:
            return dropForDog(hit);
        case 2:
            return dropForMouse(hit);
        case 3:
            return dropForCat(hit);
        case 4:
            return dropForBird(hit);
        case 5:
            return dropForRabbit(hit);
        default:
            return dropForTortoise(hit);
    }
}

void VXCIUIV_JQfoundPetLayer::dropForDog(bool hit) {
    const Ref<Sprite> food = heldSprite_;
    const bool fromBowl = held_ == pet().foodB.code;
    if (hit) {
        feedTo(food, mouthFor(held_));
        if (!fromBowl) return void(++eatA_);
        // The first food's pieces vanish one by one as they are eaten, but the bowl gives pieces
        // without end, so it has to be closed at the third bite.
        if (++eatB_ == kPiecesOfAFood) {
            sourceBOpen_ = false;
            sourceB_->run(fadeOut(0.2f));
        }
    } else if (fromBowl) {
        // Whatever it covers, a piece from the bowl goes back into it.
        sendBack(*food, heldOrigin_, true);
    } else if (!food->bounds().contains(mouthFor(held_))) {
        // A piece that did not count but still covers the mouth, as after a cancelled touch, stays
        // where it was let go and can be taken again from there.
        sendBack(*food, heldOrigin_);
    }
}

// The mouse bites from the dish itself, which is carried to it and back, so no piece is made or
// removed.
void VXCIUIV_JQfoundPetLayer::dropForMouse(bool hit) {
    const bool isA = held_ == pet().foodA.code;
    Sprite& source = isA ? *sourceA_ : *sourceB_;
    const Food& food = isA ? pet().foodA : pet().foodB;
    int& bites = isA ? eatA_ : eatB_;
    if (hit) {
        animalEatAction();
        ++bites;
        // Bites 1 and 2 show bitten[0] and bitten[1]. At the third the first food fades and the
        // second turns into its empty dish.
        if (bites <= 2) {
            source.setFrame(food.bitten[bites - 1]);
        } else if (isA) {
            source.run(fadeOut(0.2f));
        } else {
            source.setFrame(kEmptyDish);
        }
        if (bites == kPiecesOfAFood) (isA ? sourceAOpen_ : sourceBOpen_) = false;
    }
    source.setZ(kFoodZ);
    // A first food eaten up fades where it is; after any other release the dish goes back to where
    // it was taken from.
    if (!isA || eatA_ <= 2) source.run(sequence(wait(0.2f), moveTo(0.2f, heldOrigin_)));
}

void VXCIUIV_JQfoundPetLayer::dropForCat(bool hit) {
    const Ref<Sprite> food = heldSprite_;
    if (held_ != pet().foodB.code) {
        if (!hit) return sendBack(*food, heldOrigin_);
        ++eatA_;
        return feedTo(food, mouthFor(held_));
    }
    if (!hit) {
        saucers_[1]->setVisible(true);
        return sendBack(*food, heldOrigin_);
    }
    // Feeding is closed while the cat drinks, so no other food can interrupt it. The bottle
    // reaches the mouth at 0.2 s, changes at 0.7 s, leaves at 1.2 s and is back at 1.4 s, when
    // feeding opens again.
    feeding_ = false;
    sourceBOpen_ = false;
    sourceB_->run(sequence(moveTo(0.2f, mouthFor(held_)), call([this] { animalHeAction(); }), wait(0.5f),
                           call([this] { niuNaiChange(); }), wait(0.5f), moveTo(0.2f, heldOrigin_),
                           call([this] { OpeneatClick(); })));
    // The wait matches the bottle's 0.2 + 0.5 + 0.5 + 0.2 s. Only then does the second food count
    // as eaten.
    saucers_[1]->run(sequence(wait(1.4f), show(), call([this] { eatnum2Add(); })));
}

void VXCIUIV_JQfoundPetLayer::dropForBird(bool hit) {
    const Ref<Sprite> food = heldSprite_;
    // Both of the bird's foods come as new pieces, so a missed one is removed after its flight
    // back instead of being left on the table.
    if (!hit) return sendBack(*food, heldOrigin_, true);
    const bool isA = held_ == pet().foodA.code;
    Sprite& source = isA ? *sourceA_ : *sourceB_;
    int& bites = isA ? eatA_ : eatB_;
    feedTo(food, mouthFor(held_));
    if (++bites <= 2) {
        source.setFrame((isA ? pet().foodA : pet().foodB).bitten[bites - 1]);
    } else {
        source.run(fadeOut(0.2f));
        (isA ? sourceAOpen_ : sourceBOpen_) = false;
    }
}

void VXCIUIV_JQfoundPetLayer::dropForRabbit(bool hit) {
    const Ref<Sprite> food = heldSprite_;
    if (held_ == pet().foodB.code && hit) {
        sourceBOpen_ = false;
        // One hit finishes the second food, so the counter goes straight from 0 to 3.
        eatB_ = kPiecesOfAFood;
        sourceB_->setZ(kFoodZ);
        sourceB_->run(sequence(spawn(scaleTo(0.2f, 0), moveTo(0.2f, mouthFor(held_))),
                               call([this] { animalEatAction(); }), call([this] {
                                   // Made transparent before it regains its size, so that it does
                                   // not flash up at the mouth. The next meal's setUp makes it
                                   // opaque again.
                                   sourceB_->setOpacity(0);
                                   sourceB_->setScale(1);
                               })));
        return;
    }
    if (held_ != pet().foodB.code) {
        if (hit) {
            ++eatA_;
            feedTo(food, mouthFor(held_));
        } else {
            sendBack(*food, heldOrigin_);
        }
    }
    sourceB_->setZ(kFoodZ);
    // Reached after a missed second food and after any release of the first. The second food goes
    // to its layout place, not to the held origin, which may belong to a piece of the first.
    if (!sourceB_->bounds().contains(mouthFor(pet().foodB.code)))
        sourceB_->run(moveTo(0.2f, fit(layout::kSourceB)));
}

void VXCIUIV_JQfoundPetLayer::dropForTortoise(bool hit) {
    const Ref<Sprite> food = heldSprite_;
    if (!hit) return sendBack(*food, heldOrigin_);
    // Every piece has its own code, and the test relies on all codes of the first food being lower
    // than the second food's.
    ++(held_ < pet().foodB.code ? eatA_ : eatB_);
    feedTo(food, mouthFor(held_));
}

void VXCIUIV_JQfoundPetLayer::afterRelease(bool switchedOff) {
    if (eatA_ == 1) showSmear(*smear1_);
    if (eatB_ == 1) showSmear(*smear2_);
    debugLog("eatNum1 == {} && eatNum2 == {}", eatA_, eatB_);
    // When the cat has finished its first food and just been given the bottle, the reminder plays
    // at the release. The second counter is not yet 3, so the table is cleared later, by
    // eatnum2Add, without repeating it.
    if (pet().number == 3 && eatA_ == kPiecesOfAFood && switchedOff) kFiles.play(kForget);
    if (eatA_ == kPiecesOfAFood && eatB_ == kPiecesOfAFood) tableCleared(true);
}

void VXCIUIV_JQfoundPetLayer::showSmear(Sprite& smear) {
    smear1_->setFrame(pet().smears[0]);
    smear2_->setFrame(pet().smears[1]);
    // Both smears get this pet's frame and place, though only the one passed in is shown, so wipe
    // can test the first one's bounds even for the other.
    for (Sprite* each : {smear1_.get(), smear2_.get()}) each->setPosition(fit(pet().mouth));
    smear.setVisible(true);
    smear.run(fadeIn(0.2f));
}

// Once for each pet, however the last bites fall.
void VXCIUIV_JQfoundPetLayer::tableCleared(bool withAudio) {
    // The exchange sets the flag and returns its old value, so a second call stops here.
    if (std::exchange(fed_, true)) return;
    feeding_ = false;
    if (withAudio) kFiles.play(kForget);
    basin_->setPosition(fit(layout::kBasin) - layout::kRise);
    towel_->setPosition(fit(layout::kTowel) - layout::kRise);
    basin_->run(sequence(wait(0.25f), moveBy(0.5f, layout::kRise)));
    // The towel can be taken after 0.25 + 0.5 + 0.5 = 1.25 s, and only then starts to swell as a
    // prompt.
    towel_->run(sequence(wait(0.25f), moveBy(0.5f, layout::kRise), wait(0.5f),
                         call([this] { openMaojinClick(); }), forever(swell(0.2f, 1.2f))));
}

void VXCIUIV_JQfoundPetLayer::animalEatAction() {
    // The endless waiting loop has to be stopped, or it would go on changing frames under the
    // eating ones.
    pet_->stopActions();
    pet_->run(sequence(repeat(2, animate(framesNumbered(pet().eatingFrames, pet().eating), 0.2f)),
                       call([this] { animalWaitAction(); })));
    kFiles.play(pet().eatingSound);
    // The steps add up to zero, so the smears end where they began, on the mouth.
    const Action bob =
        sequence(moveBy(0.1f, {0, 5}), moveBy(0.1f, {0, -5}), moveBy(0.1f, {0, 5}), moveBy(0.1f, {0, -5}));
    smear1_->run(bob);
    smear2_->run(bob);
}

void VXCIUIV_JQfoundPetLayer::animalHeAction() {
    pet_->stopActions();
    pet_->run(sequence(repeat(2, animate(framesNumbered(pet().eatingFrames, {4, 1, 1}), 0.2f)),
                       call([this] { animalWaitAction(); })));
    kFiles.play(kCatDrinks);
}

void VXCIUIV_JQfoundPetLayer::eatnum2Add() {
    eatB_ = kPiecesOfAFood;
    // With the first food unfinished, feeding goes on, and the release that gives its last bite
    // clears the table through afterRelease.
    if (eatA_ != kPiecesOfAFood) return;
    smear1_->setFrame(pet().smears[0]);
    smear2_->setFrame(pet().smears[1]);
    for (Sprite* each : {smear1_.get(), smear2_.get()}) {
        each->setPosition(fit(pet().mouth));
        each->setVisible(true);
        each->run(fadeIn(0.2f));
    }
    tableCleared(false);
}

// ---- The towel ----

void VXCIUIV_JQfoundPetLayer::wipe(Vec2 point) {
    towel_->setPosition(point);
    // The towel goes on following the finger, but only its first touch on the smear counts;
    // otherwise each further move would slide the board again.
    if (wipeGuard_ || !smear1_->bounds().contains(point)) return;
    wipeGuard_ = true;
    kFiles.play(kWipe);
    smear1_->run(fadeOut(0.2f));
    smear2_->run(fadeOut(0.2f));
    // The next release reads this and moves the game on.
    wiped_ = true;
    add(Particles::once(kFiles.picture(kSmiles)), {.at = smear1_->position(), .z = 1000});
    kFiles.play(pet().fullSound);
    board_->run(eased(ease::backIn, moveBy(0.5f, {-500, 0})));
    runAfter(2.5f, [this] { banbiaoChange(); });
}

void VXCIUIV_JQfoundPetLayer::dropTowel(bool held) {
    if (held) {
        towel_->setZ(kFoodZ);
        towel_->run(moveTo(0.2f, fit(layout::kTowel)));
    }
    // Letting go before the mouth is wiped only puts the towel back, and it can be taken again.
    if (!wiped_) return;
    // Closed before the next stage is timed, so that another release cannot start it twice.
    towelOn_ = false;
    if (foundCount_ < kPetsToFind) {
        runAfter(4, [this] { allThingOut(); });
    } else {
        finale();
    }
}

// ---- The board and the end ----

void VXCIUIV_JQfoundPetLayer::banbiaoChange() {
    // The board's heads are tagged with the pet's number and the ticks with that number plus 10.
    // For pet 1 the head becomes h19_touxiang0007.png and the tick is child 11.
    if (auto* head = board_->child<Sprite>(current_)) head->setFrame(boardHead(current_ + 6));
    if (Node* tick = board_->child(current_ + 10))
        tick->run(
            sequence(wait(0.5f), call([this] { dagouSound(); }), eased(ease::backOut, scaleTo(0.2f, 1))));
}

void VXCIUIV_JQfoundPetLayer::dagouSound() {
    kFiles.play(kTick);
    const float left = current_ == 6 ? 750 : 550;
    showWord(pet().boardWord, board_->position() - Vec2{left, 0}, 1, true);
}

void VXCIUIV_JQfoundPetLayer::allThingOut() {
    if (Node* overlay = child(kOverlayTag)) overlay->run(sequence(fadeOut(0.2f), removeSelf()));
    for (const auto& piece : food_) piece->removeFromParent();
    // Pieces left in the list would still be found by pickUp at the next pet's meal.
    food_.clear();
    pet_->run(sequence(moveBy(0.75f, {0, -1400})));
    for (Sprite* each : {sourceA_.get(), sourceB_.get(), table_.get(), plates_[0].get(), plates_[1].get(),
                         saucers_[0].get(), saucers_[1].get(), basin_.get(), towel_.get()}) {
        // Ends the towel's endless swelling too, so that it sinks at a steady size.
        each->stopActions();
        each->run(sinking());
    }
    // After the last pet the board stays, since finale has its own move for it.
    if (foundCount_ >= kPetsToFind) return;
    board_->run(sequence(wait(0.25f), moveBy(0.5f, {500, 0}), wait(0.5f), call([this] { bianHei(); })));
}

void VXCIUIV_JQfoundPetLayer::finale() {
    // The table starts to clear at 4 s, the board leaves for the centre at 4.55 s and arrives at
    // 5.05 s with its sparkles, and successScene follows at 6.5 s.
    board_->run(sequence(wait(4.55f), spawn(moveTo(0.5f, centred({1024, 768})), scaleTo(0.5f, 1.5f)),
                         call([this] { parexterAdd(); })));
    run(sequence(wait(4), call([this] { allThingOut(); }), wait(2.5f), call([this] { successScene(); })));
}

void VXCIUIV_JQfoundPetLayer::parexterAdd() {
    const auto sparkles =
        add(Particles::once(kFiles.picture(kBoardSparkles)), {.at = centred({1024, 768}), .z = 1000});
    sparkles->run(sequence(wait(2), hide()));
}

}  // namespace game
