// The child drags the fallen pieces, hanging on a spring above the finger, back into their holes.
#include "Game/templateGame/potatoSpell/PotatoLayout.h"
#include "Game/templateGame/potatoSpell/VXM_QDPotatoSpellLayer.h"

namespace game {

using namespace potatoSpell;

// Ties a touched piece to the finger with a Box2D mouse joint and, on release, checks it against
// the open holes. notDragging_ limits this to one piece at a time, so letGo has to end each drag
// before another can begin. A matching piece leaves the physics stage for good, a mismatched one
// shakes and gets a new body, and one released over no open hole stays loose.
bool VXM_QDPotatoSpellLayer::onTouchBegan(const Touch& touch) {
    if (!touchOpen_ || !notDragging_ || !stage_) return false;
    const b2Vec2 point = toMetres(toLocal(touch.position));
    b2Body* body = stage_->bodyAt(point);
    Sprite* piece = body ? PhysicsStage::spriteOf(*body) : nullptr;
    if (!piece) return false;
    notDragging_ = false;
    piece->setZ(kDraggedZ);

    b2MouseJointDef joint;
    joint.bodyA = &stage_->ground();
    joint.bodyB = body;
    joint.target = point;
    joint.maxForce = 1000 * body->GetMass();
    joint.collideConnected = false;
    b2LinearStiffness(joint.stiffness, joint.damping, 5, 0.7f, joint.bodyA, joint.bodyB);
    mouseJoint_ = static_cast<b2MouseJoint*>(stage_->world().CreateJoint(&joint));
    body->SetAwake(true);
    selected_ = body;
    return true;
}

void VXM_QDPotatoSpellLayer::onTouchMoved(const Touch& touch) {
    if (!mouseJoint_ || !selected_) return;
    const Vec2 point = toLocal(touch.position);
    // Half the scaled piece. With the finger nearer than this to a screen edge the joint keeps its
    // last target.
    const Size margin = PhysicsStage::spriteOf(*selected_)->size() * (0.5f * shapeScale_);
    if (point.x > margin.width && point.x < W - margin.width && point.y > margin.height &&
        point.y < H - margin.height) {
        mouseJoint_->SetTarget({point.x / kPointsPerMetre, point.y / kPointsPerMetre + kHangMetres});
    }
}

void VXM_QDPotatoSpellLayer::onTouchEnded(const Touch&) {
    // Kept aside because letGo clears selected_. The joint must go before judge runs: destroying a
    // body in Box2D also destroys its joints, which would leave mouseJoint_ dangling.
    b2Body* released = std::exchange(selected_, nullptr);
    letGo();
    if (judging_ && released) judge(*PhysicsStage::spriteOf(*released));
}

void VXM_QDPotatoSpellLayer::letGo() {
    notDragging_ = true;
    selected_ = nullptr;
    if (mouseJoint_ && stage_) stage_->world().DestroyJoint(mouseJoint_);
    mouseJoint_ = nullptr;
}

void VXM_QDPotatoSpellLayer::judge(Sprite& piece) {
    const Rect box = piece.bounds();
    for (const auto& hole : openHoles_) {
        // The first open hole whose position lies in the piece's box settles the result, even if
        // the box covers another.
        if (!box.contains(hole->position()) || hole->tag() > 99) continue;
        // Returns at once, since placeIn erases from the list being walked.
        if (hole->tag() - kHoleMatchesPieceBy == piece.tag()) return placeIn(piece, *hole);

        ++wrongCount_;
        playEfc(Effect::Wrong);
        b2Body* body = stage_->bodyOf(piece);
        stage_->destroyBody(body);
        // With no body, only these actions move the sprite: 2 x (0.05 + 0.05) = 0.2 seconds, when
        // the new body is due.
        piece.run(repeat(2, sequence(moveBy(0.05f, {10, 0}), moveBy(0.05f, {-10, 0}))));
        piece.runAfter(0.2f, [this, shaken = &piece] {
            addPhy(*shaken, recordOf(*shaken), toMetres(shaken->position()));
        });
        return;
    }
}

void VXM_QDPotatoSpellLayer::placeIn(Sprite& piece, Sprite& hole) {
    if (!placingOrder_.empty()) placingOrder_.erase(placingOrder_.begin());
    expected_ = placingOrder_.empty() ? 0 : placingOrder_.front();
    playEfc(Effect::Right);
    b2Body* body = stage_->bodyOf(piece);
    stage_->destroyBody(body);
    piece.setZ(recordOf(piece).chip_z);
    hole.setTag(kFilledHoleTag);
    hole.setOpacity(0);
    piece.setAnchor({0.5f, 0.5f});
    piece.setPosition(hole.position());
    piece.setScale(hole.scaleX(), hole.scaleY());
    piece.setRotation(hole.rotation());
    // Must come before the tag is replaced, as the tag still carries the letter.
    playLetter(piece.tag() - kPieceTagBase);
    piece.setTag(kPlacedPieceTag);
    ++placedCount_;
    std::erase(openHoles_, &hole);
    if (placedCount_ < lettersToPlace_) return;
    touchOpen_ = false;
    judging_ = false;
    runAfter(0.5f, [this] { potatoHeti(); });
}

}  // namespace game
