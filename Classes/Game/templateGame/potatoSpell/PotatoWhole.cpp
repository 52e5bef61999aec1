// The word is whole again: the pieces close up, the potato runs off, and the next word comes or the game
// ends.
#include "Game/templateGame/potatoSpell/PotatoLayout.h"
#include "Game/templateGame/potatoSpell/VXM_QDPotatoSpellLayer.h"

namespace game {

using namespace potatoSpell;

// Starts the whole closing at once; only the delays keep its steps in order, so a change to one
// has to be carried into the others. Counted from the call, the letters pulse until 2.4 s, the
// pieces change their look at 2.5, close up from 3 to 3.5 and fade while the potato fades in, the
// limbs start at 5.05, the run-off lasts from 5.55 to 7.05 and the clearing comes at 7.3.
void VXM_QDPotatoSpellLayer::potatoHeti() {
    if (decoy_) {
        // The body goes before its sprite, so that the world is not left with a body whose sprite
        // is gone. toDrop_ is searched while decoy_ still holds the sprite to compare with.
        if (b2Body* body = stage_ ? stage_->bodyOf(*decoy_) : nullptr) stage_->destroyBody(body);
        std::erase(toDrop_, decoy_);
        std::exchange(decoy_, nullptr)->removeFromParent();
    }
    expected_ = 0;
    playWordEfc(word_.audio2);

    for (size_t i = 0; i < pieces_.size(); ++i) {
        Sprite& piece = *pieces_[i];
        if (auto* letter = piece.child<Sprite>(kLetterTag)) {
            const float rest = letter->scale();
            letter->run(sequence(scaleTo(0.15f, rest + 0.45f), wait(2), scaleTo(0.25f, rest)));
        }
        // pieces_ and chips_ run in parallel: record i describes piece i.
        piece.run(sequence(wait(3), moveTo(0.35f, fromCentre(chips_[i].chipOne)),
                           moveTo(0.15f, fromCentre(chips_[i].chip)), fadeOut(0.05f)));
    }
    runAfter(2.5f, [this] { setChipFrame(); });
    runAfter(3.3f, [this] { playEfc(Effect::Separate); });

    potato_->run(sequence(wait(3.5f), fadeIn(0.05f), wait(1.5f), call([this] { armsAndLegs(); })));
    for (const auto& part : headAndAdornment_)
        part->run(sequence(wait(3.6f), eased(ease::backInOut, scaleTo(0.15f, 1))));
    for (const auto& limb : limbs_) {
        if (limb) limb->run(sequence(wait(3.6f), eased(ease::backInOut, scaleTo(0.15f, 1))));
    }

    paper_->setFrame(kPaperAfter);
    paper_->setPosition(fromCentre({960, 360}));
    // Taken now, while the potato stands still. The paper's steps add up to 0.5 + 3 + 0.5 + 0.5 =
    // 4.5 s, which is when setJiaodaiPaper changes its frame.
    const Vec2 underPotato = potato_->position() - Vec2{0, kPotatoRaise};
    paper_->run(sequence(eased(ease::backInOut, scaleTo(0.5f, 1)), wait(3), jumpTo(0.5f, underPotato, 400, 1),
                         jumpTo(0.5f, underPotato, 50, 1)));
    runAfter(4.5f, [this] { setJiaodaiPaper(); });

    runAfter(5.55f, [this] {
        const Action runOff = eased(ease::sineInOut, moveBy(1.5f, {-(W + 600), 0}));
        // Once out on the left, both are set beyond the right edge; they are kept from word to
        // word.
        potato_->run(sequence(runOff, place({W + 1100, H / 2 + kPotatoRaise})));
        paper_->run(sequence(runOff, place({W + 1100, H / 2})));
        playEfc(Effect::Walk);
    });
    runAfter(6.3f, [this] { recordScroe(); });
    runAfter(7.3f, [this] { removeSprite(); });
}

void VXM_QDPotatoSpellLayer::setChipFrame() {
    for (size_t i = 0; i < pieces_.size(); ++i) {
        Sprite& piece = *pieces_[i];
        const ChipRecord& chip = chips_[i];
        piece.setPosition(fromCentre(chip.chipTwo));
        piece.setFrame(chip.chip_name);
        if (auto* letter = piece.child<Sprite>(kLetterTag)) letter->run(fadeOut(0.1f));
        piece.run(scaleTo(0.05f, chip.chipScale.x, chip.chipScale.y));
        piece.setRotation(0);
    }
    // Taken off the layer before the vectors let go, since the layer would otherwise go on showing
    // them.
    for (const auto& hole : holes_) hole->removeFromParent();
    holes_.clear();
    openHoles_.clear();
}

void VXM_QDPotatoSpellLayer::setJiaodaiPaper() {
    paper_->setFrame(kPaper);
}

// ---- The next word, or the end ----

void VXM_QDPotatoSpellLayer::removeSprite() {
    // Empties what belongs to the finished word. The potato, the paper and the knife stay, and
    // wordSlots_ alone decides whether another word follows.
    letters_.clear();
    for (const auto& piece : pieces_) piece->removeFromParent();
    for (const auto& part : headAndAdornment_) part->removeFromParent();
    for (const auto& limb : limbs_) {
        if (limb) limb->removeFromParent();
    }
    pieces_.clear();
    toDrop_.clear();
    placingOrder_.clear();
    limbs_.clear();
    headAndAdornment_.clear();
    chips_.clear();
    word_ = {};
    placedCount_ = 0;
    wordSlots_.empty() ? gameOver() : addAsyncImage();
}

// The food sheet stays loaded from the set-up, so the next word waits only for its picture.
void VXM_QDPotatoSpellLayer::addAsyncImage() {
    getCharacter();
    // getCharacter can itself end the game; loading on would then call goNext in a finished game.
    if (gameIsOver_) return;
    loadInBackground(kFiles.picture(foodTexture(objectSet)), [this](Ref<Texture>) { goNext(); });
}

void VXM_QDPotatoSpellLayer::gameOver() {
    // The exchange lets just the first call through, so gameCompleted is reported once.
    if (std::exchange(gameIsOver_, true)) return;
    stopActions();
    scheduler().stopAllActions();
    animationCache().removeAll();
    frameCache().removeUnused();
    textureCache().removeUnused();
    gameCompleted();
}

}  // namespace game
