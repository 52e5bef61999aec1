// Some pieces fall: they shake, drop to the floor and lie loose in a world of their own, leaving their holes.
#include "Game/publicClass/GB2ShapeCache.h"
#include "Game/templateGame/potatoSpell/PotatoLayout.h"
#include "Game/templateGame/potatoSpell/VXM_QDPotatoSpellLayer.h"

namespace game {

using namespace potatoSpell;

// Chooses the pieces that fall, shakes them, moves them to the floor and then hands them to a
// physics stage. Each step starts the next by timer, and touches open only after the drop. toDrop_
// holds what falls, while placingOrder_ holds the indexes of the holes to refill; up to level 4
// toDrop_ also has a decoy, which has no hole. Indexes are shared by pieces_, holes_ and chips_.
void VXM_QDPotatoSpellLayer::warnIngShakeIpad() {
    const int count = int(pieces_.size());
    if (level >= 5 && level <= 8) {
        std::vector<int> numbers = PersonalApi::getNumbersArr(count, lettersToPlace_);
        for (int number : PersonalApi::bubblingSort(numbers)) {
            // The drawn numbers count from 1, so number 3 means pieces_[2].
            placingOrder_.push_back(number - 1);
            toDrop_.push_back(pieces_[number - 1]);
        }
    } else {
        for (int i = 0; i < lettersToPlace_ && i < count; ++i) {
            placingOrder_.push_back(i);
            toDrop_.push_back(pieces_[i]);
        }
    }
    if (level <= 4) {
        const Sprite& first = *pieces_.front();
        const int firstVoice = voiceNumber(backString(letters_.front()));
        // Redrawn from 1 to 26 until it differs from the word's first letter; the other letters
        // are not ruled out.
        int other = firstVoice;
        while (other == firstVoice) other = 1 + rng::drawBelow(26);
        // An exact copy one layer behind the first piece, so it stays hidden until the two drop to
        // their places.
        decoy_ = add(Sprite::fromFrame(first.frameName()),
                     {.at = first.position(), .z = first.z() - 1, .rotation = first.rotation()});
        decoy_->setScale(first.scaleX(), first.scaleY());
        decoy_->setFlippedX(first.isFlippedX());
        decoy_->add(Sprite::fromFrame(letterFrame(other)), {.at = kLetterAt, .z = 1, .tag = kLetterTag})
            ->setTint(letterColour(objectSet));
        toDrop_.push_back(decoy_);
    }
    runAfter(1, [this] { shakeLister(); });
}

void VXM_QDPotatoSpellLayer::shakeLister() {
    // Drawn once for the whole group, so the decoy shakes in step with the piece covering it. A
    // draw of 30 gives 50 points and 5 degrees; the eight swings last 1.28 seconds, just inside
    // the 1.3 second timer.
    const float b = float(rng::drawBelow(60));
    for (const auto& piece : toDrop_) {
        piece->run(repeat(8, sequence(moveBy(0.08f, {b + 20, 0}), moveBy(0.08f, {-(b + 20), 0}))));
        piece->run(repeat(8, sequence(rotateBy(0.08f, (b + 20) * 0.1f), rotateBy(0.08f, -(b + 20) * 0.1f))));
    }
    runAfter(1.3f, [this] { poptatoDown(); });
}

void VXM_QDPotatoSpellLayer::poptatoDown() {
    expected_ = placingOrder_.empty() ? 0 : placingOrder_.front();
    for (int index : placingOrder_) {
        Sprite& hole = *holes_[index];
        hole.setFrame(kOpenHole);
        hole.run(fadeIn(0.1f));
        openHoles_.push_back(&hole);
        if (level <= 2) {
            if (auto* hint = hole.child<Sprite>(kLetterTag)) hint->run(fadeIn(0.1f));
        }
    }
    std::vector<int> floorPlaces(chips_.size());
    std::iota(floorPlaces.begin(), floorPlaces.end(), 0);
    PersonalApi::shuffleBySwaps(floorPlaces, 50);
    for (size_t i = 0; i < toDrop_.size(); ++i) {
        // The remainder covers the decoy: if all 3 pieces of a word fall, toDrop_ has 4 entries
        // and the last reuses the first place.
        const ChipRecord& place = chips_[floorPlaces[i % floorPlaces.size()]];
        float tilt = float(rng::drawBelow(15));
        if (rng::draw() % 2) tilt = -tilt;
        Sprite& piece = *toDrop_[i];
        piece.run(eased(ease::backInOut, moveTo(0.25f, fromBottom(place.chipThree))));
        piece.run(scaleTo(0.25f, place.chipThree_scalex));
        piece.run(rotateTo(0.25f, tilt));
    }
    runAfter(0.25f, [this] {
        playEfc(Effect::Drop);
        openTouch();
        openTick();
    });
}

void VXM_QDPotatoSpellLayer::openTouch() {
    touchOpen_ = true;
    notDragging_ = true;
}

void VXM_QDPotatoSpellLayer::openTick() {
    initPhysics();
}

void VXM_QDPotatoSpellLayer::initPhysics() {
    shapeScale_ = chips_.front().chipThree_scalex;
    GB2ShapeCache::sharedGB2ShapeCache().addShapes(shapes_, kFiles.picture(kShapes), shapeScale_);

    // Both point into the old world, so they are cleared before it is destroyed.
    mouseJoint_ = nullptr;
    selected_ = nullptr;
    stage_.reset();
    stage_ = std::make_unique<PhysicsStage>(kGravity, listener_.get());
    const float w = W / kPointsPerMetre, h = H / kPointsPerMetre;
    stage_->addWall({0, 0}, {w, 0});
    stage_->addWall({0, h + 5}, {w, h + 5});
    stage_->addWall({0, 3 * h}, {0, 0});
    stage_->addWall({(W - 20) / kPointsPerMetre, 0}, {(W - 10) / kPointsPerMetre, 3 * h});
    startTimer("tick", 0, [this](float seconds) { tick(seconds); });

    for (const auto& piece : toDrop_) {
        const Vec2 at = piece->position() / kPointsPerMetre;
        addPhy(*piece, recordOf(*piece), {at.x - 4, at.y + 2});
    }
    judging_ = true;
}

void VXM_QDPotatoSpellLayer::tick(float seconds) {
    if (stage_) stage_->step(seconds);
}

// The shape is looked up by the same name as the picture, without ".png". Rotation is fixed, so a
// piece keeps its angle when it lands or is pushed.
void VXM_QDPotatoSpellLayer::addPhy(Sprite& piece, const ChipRecord& record, b2Vec2 position) {
    if (stage_) stage_->addBody(piece, position, record.chipTwo_name, {.fixedRotation = true});
}

const potatoSpell::ChipRecord& VXM_QDPotatoSpellLayer::recordOf(const Sprite& piece) const {
    const auto found = std::ranges::find(pieces_, &piece, &Ref<Sprite>::get);
    // The decoy is not in pieces_ and gets the first record, which fits because it copies the
    // first piece.
    return found == pieces_.end() ? chips_.front() : chips_[found - pieces_.begin()];
}

}  // namespace game
