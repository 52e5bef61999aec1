// The spelling game's set-up and its sounds. Its script goes on in PotatoArrives.cpp (a word comes and is
// cut), PiecesFall.cpp, PiecesBack.cpp (the child drags them home) and PotatoWhole.cpp.
#include "Game/templateGame/potatoSpell/VXM_QDPotatoSpellLayer.h"

#include "Game/templateGame/potatoSpell/PotatoLayout.h"

namespace game {

using namespace potatoSpell;

// Sounds a bump by the impulse at the first contact point, if the first body carries a sprite and
// the normal's y is above 0.9. An impulse of 2500 gives the hard bump; 500 gives the soft one, but
// only against a body without a sprite; 1500 stays silent.
void MyListener::PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) {
    if (!PhysicsStage::spriteOf(*contact->GetFixtureA()->GetBody())) return;
    if (contact->GetManifold()->localNormal.y <= 0.9f) return;
    const float push = impulse->normalImpulses[0];
    const bool againstPiece = PhysicsStage::spriteOf(*contact->GetFixtureB()->GetBody());
    if (push > 2000) {
        layer_.playEfc(Effect::HardBump);
    } else if (!againstPiece && push < 1000) {
        layer_.playEfc(Effect::SoftBump);
    }
}

Ref<Scene> VXM_QDPotatoSpellLayer::scene() {
    Ref<Scene> scene = sceneOf<VXM_QDPotatoSpellLayer>();
    if (scene) scene->setTag(kSceneTag);
    return scene;
}

VXM_QDPotatoSpellLayer::~VXM_QDPotatoSpellLayer() {
    // Runs before the members are destroyed, so the world goes while the sprites and the listener
    // are still held.
    stage_.reset();
}

void VXM_QDPotatoSpellLayer::playEfc(Effect effect) const {
    kFiles.play(kEffects[int(effect)]);
}

void VXM_QDPotatoSpellLayer::playLetter(int letter) const {
    kFiles.play(voiceClip(voiceNumber(letter)));
}

// Asks the world, not pieces_, so a piece counts exactly while it has a body there. Bodies without
// a sprite are passed over, and without a stage the list is empty.
std::vector<Sprite*> VXM_QDPotatoSpellLayer::loosePieces() const {
    std::vector<Sprite*> loose;
    if (!stage_) return loose;
    for (b2Body* body = stage_->world().GetBodyList(); body; body = body->GetNext()) {
        if (Sprite* piece = PhysicsStage::spriteOf(*body)) loose.push_back(piece);
    }
    return loose;
}

// ---- Set-up ----

bool VXM_QDPotatoSpellLayer::init() {
    PersonalApi::initDesignSize();
    if (!TempGameBaseLayer::init()) return false;
    setTouchEnabled(true);
    listener_ = std::make_unique<MyListener>(*this);

    rng::seedFromClock();
    // Drawn before preload, which loads the food sheet of this set; the object file below must
    // belong to the same set. Level 3, unit 3 is fixed to set 3, and the others draw from 1 to 3.
    objectSet = level == 3 && unit == 3 ? 3 : 1 + rng::drawBelow(3);
    preload();
    W = width();
    H = height();
    objects_ = Value::load(kFiles.picture(objectFile(objectSet)));
    shapes_ = Value::load(kFiles.picture(kShapes));

    add(Sprite::fromFile(kFiles.picture(kBackdrop)), {.at = windowCentre(), .z = -1, .tag = kBackgroundTag})
        ->setScale(5.6f, 4);
    addTivokLogo(*this, 4, 2, false);

    const int played = std::min(kWordsPlayed, int(words().size()));
    // Slots are indices into words(); a unit of four words gives 0 to 3.
    for (int slot = 0; slot < played; ++slot) wordSlots_.push_back(slot);
    initSprite();
    if (!potato_ || !paper_) {
        debugLog("{} has no potato or no paper", objectFile(objectSet));
        // Still a success: the layer comes up with its backdrop, but no word is started, as the
        // later steps use both sprites unchecked.
        return true;
    }
    getCharacter();
    if (!gameIsOver_) goNext();
    return true;
}

void VXM_QDPotatoSpellLayer::preload() {
    for (const char* sheet : kSheets) kFiles.sheet(assets_, sheet);
    addFoodSheet();
    assets_.armature(kFiles.picture(kKnifeFile));
    for (const char* effect : kEffects) assets_.sound(kFiles.clip(effect));
    // Up to 27 is enough, since voiceNumber maps "T" and "S" to 20 and 19.
    for (int letter = 1; letter <= 27; ++letter) assets_.sound(kFiles.clip(voiceClip(voiceNumber(letter))));
}

void VXM_QDPotatoSpellLayer::addFoodSheet() {
    assets_.sheet(kFiles.picture(foodSheet(objectSet)), kFiles.picture(foodTexture(objectSet)));
}

void VXM_QDPotatoSpellLayer::onEnter() {
    PersonalApi::myPlayMusic(kFiles.clip(kMusic), true);
}

void VXM_QDPotatoSpellLayer::initSprite() {
    const Value& items = objects_["bg"];
    for (int i = 0; i < items.size(); ++i) {
        const Value& item = items.at(i);
        const auto sprite = add(Sprite::fromFrame(item["name"].text()),
                                {.at = NinePointScene::isbackNinePoint(
                                     item["jiudian"].toInt(), item["po_x"].toFloat(), item["po_y"].toFloat()),
                                 .z = item["z"].toInt()});
        // The potato and the paper are known only by their places in "bg", the fifth and the sixth
        // entry, so reordering that list changes which sprites play these parts. A shorter list
        // leaves the pointers null, which init tests for.
        if (i == kPotatoItem) {
            potato_ = sprite;
            potato_->setTag(kPotatoTag);
        } else if (i == kPaperItem) {
            paper_ = sprite;
            paper_->setTag(kPaperTag);
        }
    }
    if (paper_)
        paper_->add(Sprite::fromFrame(kFace), {.at = paper_->middle(), .z = 1, .tag = 1, .scale = 0.8f});
    // Made once and invisible; it serves all the words.
    knife_ = add(make<Armature>(kKnife), {.at = windowCentre(), .z = 100, .scale = 2, .opacity = 0});
}

}  // namespace game
