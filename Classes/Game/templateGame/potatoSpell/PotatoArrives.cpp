// A word comes: the potato walks in with the word's picture, stops, and the knife cuts it into its letters.
#include "Game/templateGame/potatoSpell/PotatoLayout.h"
#include "Game/templateGame/potatoSpell/VXM_QDPotatoSpellLayer.h"

namespace game {

using namespace potatoSpell;

// Draws a word that can be spelled, then plays its arrival and cutting as a chain of timed steps,
// each scheduling the next. getCharacter has to fill letters_, chips_ and word_ before goNext uses
// them. From there the potato walks in, its limbs stop, the knife cuts, and the pieces spread out
// and receive their letters. The chain ends by calling warnIngShakeIpad.
void VXM_QDPotatoSpellLayer::getCharacter() {
    rng::seedFromClock();
    while (!wordSlots_.empty()) {
        const auto slot = wordSlots_.begin() + rng::drawBelow(int(wordSlots_.size()));
        const std::string& word = words()[*slot];
        // Removed before the word is checked, so a word that fails is not drawn again and the loop
        // must end. When no slot is left the game is over.
        wordSlots_.erase(slot);
        std::vector<std::string> letters = spelledLetters(word);
        std::vector<ChipRecord> chips = letters.empty()
                                            ? std::vector<ChipRecord>{}
                                            : readChips(objects_, objectFile(objectSet), int(letters.size()));
        if (chips.empty()) {
            debugLog("the word {} is not spelled", word);
            continue;
        }
        letters_ = std::move(letters);
        chips_ = std::move(chips);
        word_ = {getObjImgBy(word), clipOf(word, "audio1"), clipOf(word, "audio2")};
        return;
    }
    gameOver();
}

void VXM_QDPotatoSpellLayer::goNext() {
    limbsMoving_ = true;
    potato_->setFrame(kWholePotato);
    potato_->run(moveTo(2, {W / 2, H / 2 + kPotatoRaise}));
    runAfter(0.3f, [this] { playEfc(Effect::Walk); });

    dressPotato();
    armsAndLegs();
    runAfter(2, [this] {
        // Skipped if the limbs have been stopped already, so that the knife is not scheduled
        // twice.
        if (limbsMoving_) stopArmAngLegs();
    });

    paper_->run(moveTo(2, windowCentre()));
    if (auto* face = paper_->child<Sprite>(1)) face->setFrame(word_.img);

    for (const ChipRecord& chip : chips_) addPieceAndHole(chip);
    // Needs the pieces just added, since the number to place depends on how many there are.
    lettersToPlace_ = potatoSpell::lettersToPlace(level, int(pieces_.size()));
    runAfter(1.8f, [this] { playWordEfc(word_.audio1); });
}

// Its head, one of its adornments, and its arms and legs.
void VXM_QDPotatoSpellLayer::dressPotato() {
    const Value& boy = objects_["boy"];
    headAndAdornment_.push_back(
        potato_->add(Sprite::fromFrame(boy["head_name"].text()),
                     {.at = {boy["head_x"].toFloat(), boy["head_y"].toFloat()}, .z = boy["head_z"].toInt()}));
    const Value& adornments = boy["adorn"];
    const int adorned = rng::drawBelow(adornments.size());
    if (adornments.size() > 0) {
        const Value& adorn = adornments.at(adorned);
        headAndAdornment_.push_back(
            potato_->add(Sprite::fromFrame(adorn["adorn_name"].text()),
                         {.at = {adorn["adorn_x"].toFloat(), adorn["adorn_y"].toFloat()},
                          .z = adorn["adorn_z"].toInt(),
                          .rotation = adorn["adorn_r"].toFloat()}));
    }
    const Value& hands = objects_["hand"];
    for (int limb : {0, 1, 2, adorned == kAdornmentWithOtherLeg ? 4 : 3}) {
        const Value& arm = hands.at(limb);
        // A missing limb still takes up an entry, as null, because the swing and rest tables are
        // matched to limbs_ by index.
        limbs_.push_back(arm ? potato_->add(Sprite::fromFrame(arm["arm_name"].text()),
                                            {.at = {arm["arm_x"].toFloat(), arm["arm_y"].toFloat()},
                                             .z = arm["arm_z"].toInt(),
                                             .anchor = {arm["armAn_x"].toFloat(), arm["armAn_y"].toFloat()},
                                             .rotation = arm["arm_r"].toFloat()})
                             : nullptr);
    }
}

// Both out of sight until the knife has cut the potato.
void VXM_QDPotatoSpellLayer::addPieceAndHole(const ChipRecord& chip) {
    // The letter frame 1 here and the hint frame 1 below are placeholders; setDisFrame puts in the
    // real ones once the pieces have spread out.
    const auto piece =
        add(Sprite::fromFrame(chip.chip_name),
            {.at = fromCentre(chip.chip), .z = chip.chip_z, .scale = chip.chipScale.x, .opacity = 0});
    piece->setFlippedX(chip.chipTwo_fix);
    piece->add(Sprite::fromFrame(letterFrame(1)), {.at = kLetterAt, .z = 1, .tag = kLetterTag, .opacity = 0})
        ->setTint(letterColour(objectSet));
    pieces_.push_back(piece);

    // The hole lies where its piece will end up, with the same scale, rotation and flip, so the
    // piece covers it exactly. Pushing one piece and one hole per chip keeps the lists parallel.
    const auto hole =
        add(Sprite::fromFrame(kHiddenHole),
            {.at = fromCentre(chip.chipTwo), .z = 1, .rotation = chip.chipTwo_rotation, .opacity = 0});
    hole->setScale(chip.chipTwoScale.x, chip.chipTwoScale.y);
    hole->setFlippedX(chip.chipTwo_fix);
    hole->add(Sprite::fromFrame(hintFrame(1)), {.at = kLetterAt, .tag = kLetterTag, .opacity = 0});
    holes_.push_back(hole);
}

void VXM_QDPotatoSpellLayer::armsAndLegs() {
    struct Swing {
        float seconds, from, to;
        bool eased;
    };
    constexpr Swing kSwings[kLimbCount] = {
        {0.1f, -113.1f, 6.8f, false},
        {0.1f, -26.7f, -134.6f, false},
        {0.12f, -211.8f, -193.5f, true},
        {0.12f, 78, 65.3f, true},
    };
    for (size_t i = 0; i < limbs_.size() && i < std::size(kSwings); ++i) {
        // Entries beyond the table are ignored and null limbs are skipped.
        if (const auto& [seconds, from, to, eased] = kSwings[i]; limbs_[i])
            limbs_[i]->run(swinging(seconds, from, to, eased));
    }
}

// ---- The knife ----

void VXM_QDPotatoSpellLayer::stopArmAngLegs() {
    limbsMoving_ = false;
    struct Rest {
        float seconds, degrees;
        bool eased;
    };
    constexpr Rest kRests[kLimbCount] = {
        {0.1f, 3.5f, false}, {0.1f, -106, false}, {0.15f, -115.7f, true}, {0.15f, 0, true}};
    for (size_t i = 0; i < limbs_.size() && i < std::size(kRests); ++i) {
        if (!limbs_[i]) continue;
        // Named isEased because a binding called eased would hide the function used just below.
        const auto& [seconds, degrees, isEased] = kRests[i];
        // The swing has to stop first, or it would go on turning the limb against the move to
        // rest.
        limbs_[i]->stopActions();
        const Action rest =
            isEased ? eased(ease::sineOut, rotateTo(seconds, degrees)) : rotateTo(seconds, degrees);
        // A limb takes at most 0.15 + 1.5 + 0.15 = 1.8 seconds to vanish. The head goes by 1.4 and
        // the paper by 1.8, so the stage is clear when the knife comes at 2.
        limbs_[i]->run(sequence(rest, wait(1.5f), scaleTo(0.15f, 0)));
    }
    for (const auto& part : headAndAdornment_) part->run(sequence(wait(1.25f), scaleTo(0.15f, 0)));
    runAfter(1.25f, [this] { playEfc(Effect::Hide); });
    paper_->run(sequence(wait(1.65f), scaleTo(0.15f, 0)));
    runAfter(2, [this] { knifeComing(); });
}

void VXM_QDPotatoSpellLayer::knifeComing() {
    knife_->run(fadeIn(0.1f));
    knife_->play(0);
    runAfter(0.4f, [this] { playEfc(Effect::Cut); });
    runAfter(1.5f, [this] { knife_->run(fadeOut(0.01f)); });
    // The knife begins to fade at 1.5 and is gone by 1.51, before the potato comes apart.
    runAfter(1.7f, [this] { potatoFenSan(); });
}

void VXM_QDPotatoSpellLayer::potatoFenSan() {
    potato_->run(fadeOut(0.05f));
    for (size_t i = 0; i < pieces_.size(); ++i) {
        // The pieces have waited at their places in the potato, so showing them as it fades looks
        // like the cut potato itself. Their letters stay invisible.
        pieces_[i]->setOpacity(255);
        pieces_[i]->run(eased(ease::sineInOut, moveTo(0.25f, fromCentre(chips_[i].chipOne))));
    }
    playEfc(Effect::Separate);
    // The move takes 0.25 seconds, which leaves the pieces apart for 0.75 before they go on to the
    // places of their holes.
    runAfter(1, [this] { potatoChangeFrame(); });
}

void VXM_QDPotatoSpellLayer::potatoChangeFrame() {
    for (size_t i = 0; i < pieces_.size(); ++i)
        pieces_[i]->run(eased(ease::sineInOut, moveTo(0.5f, fromCentre(chips_[i].chipTwo))));
    runAfter(0.5f, [this] { setDisFrame(); });
}

void VXM_QDPotatoSpellLayer::setDisFrame() {
    for (size_t i = 0; i < pieces_.size(); ++i) {
        Sprite& piece = *pieces_[i];
        const ChipRecord& chip = chips_[i];
        piece.setFrame(chip.chipTwo_name + ".png");
        piece.setScale(chip.chipTwoScale.x, chip.chipTwoScale.y);
        piece.setRotation(chip.chipTwo_rotation);
        const int letter = backString(letters_[i]);
        // Piece and hole are both tagged by letter, not by position, and judge compares these
        // tags. In a word with a repeated letter, either piece therefore fits either hole.
        piece.setTag(letter + kPieceTagBase);
        holes_[i]->setTag(letter + kHoleTagBase);
        if (auto* shown = piece.child<Sprite>(kLetterTag)) {
            shown->setFrame(letterFrame(letter));
            shown->setOpacity(255);
        }
        // Only the frame changes. The hint stays at opacity 0 until poptatoDown fades it in, up to
        // level 2 and for opened holes only.
        if (auto* hint = holes_[i]->child<Sprite>(kLetterTag)) hint->setFrame(hintFrame(letter));
    }
    playEfc(Effect::ShowLetters);
    warnIngShakeIpad();
}

}  // namespace game
