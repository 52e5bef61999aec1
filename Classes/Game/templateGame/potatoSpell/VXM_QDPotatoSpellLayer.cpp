#include "Game/templateGame/potatoSpell/VXM_QDPotatoSpellLayer.h"

#include <charconv>

#include "Game/publicClass/GB2ShapeCache.h"
#include "common/NinePointScene.h"

namespace game {

using namespace potatoSpell;

namespace {

// The effects by their numbers; any other number plays nothing.
constexpr const char* kEffects[] = {
    "h56_cut.mp3",      "h56_drop.wav",       "h56_hide.mp3",  "h56_in.mp3",     "h56_right.mp3",
    "h56_seperate.mp3", "h56_showletter.mp3", "h56_wrong.mp3", "h56_wrong1.wav", "h56_wrong2.wav",
};

constexpr int kPotatoTag = 200, kPaperTag = 201, kBackgroundTag = 10000;
constexpr int kLetterTag = 1;  // on a piece, and the hint in a hole
constexpr int kPieceTagBase = 20, kHoleTagBase = 60, kHoleMatchesPieceBy = 40;
constexpr int kPlacedPieceTag = 100, kFilledHoleTag = 101;
constexpr int kLimbCount = 4;
constexpr int kDraggedZ = 100;
constexpr Vec2 kLetterAt{210, 280};
constexpr float kPotatoRaise = 52;
const b2Vec2 kGravity{0, -40};
constexpr float kHangMetres = 4;                // a dragged piece hangs 128 points above the finger
constexpr int kAdornmentWithOtherLeg = 3;       // the fifth limb then takes the fourth one's place
constexpr int kPotatoItem = 4, kPaperItem = 5;  // of "bg"

std::string path(std::string_view name) {
    return PersonalApi::modelGetSystemPath(fmt::format("potatoSpell/{}", name));
}

std::string voiceOf(int letter) {
    return path(fmt::format("audio/h26_{}_w.mp3", voiceNumber(letter)));
}

Colour letterColour(int objectSet) {
    return objectSet == 2 ? Colour{205, 78, 24} : Colour{216, 151, 43};
}

// A limb swings between two angles for ever.
Action swinging(float seconds, float from, float to, bool eased) {
    const auto turn = [&](float degrees) {
        return eased ? engine::eased(ease::sineIn, rotateTo(seconds, degrees)) : rotateTo(seconds, degrees);
    };
    return forever(sequence(turn(from), turn(to)));
}

}  // namespace

void MyListener::PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) {
    if (!PhysicsStage::spriteOf(*contact->GetFixtureA()->GetBody())) return;
    if (contact->GetManifold()->localNormal.y <= 0.9f) return;
    const float push = impulse->normalImpulses[0];
    const bool againstPiece = PhysicsStage::spriteOf(*contact->GetFixtureB()->GetBody());
    if (push > 2000) {
        layer_.playEfc("8");
    } else if (!againstPiece && push < 1000) {
        layer_.playEfc("9");
    }
}

Ref<Scene> VXM_QDPotatoSpellLayer::scene() {
    Ref<Scene> scene = sceneOf<VXM_QDPotatoSpellLayer>();
    if (scene) scene->setTag(kSceneTag);
    return scene;
}

VXM_QDPotatoSpellLayer::~VXM_QDPotatoSpellLayer() {
    stage_.reset();
}

std::string VXM_QDPotatoSpellLayer::image(std::string_view name) const {
    return path(fmt::format("images/{}", name));
}

Vec2 VXM_QDPotatoSpellLayer::centred(Vec2 point) const {
    return NinePointScene::isbackNinePoint(NinePointScene::kCentre, point.x, point.y);
}

void VXM_QDPotatoSpellLayer::playEfc(std::string_view number) const {
    int n = -1;
    std::from_chars(number.data(), number.data() + number.size(), n);
    if (n >= 0 && n < int(std::size(kEffects))) audio::playEffect(path(fmt::format("audio/{}", kEffects[n])));
}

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
    objectSet = level == 3 && unit == 3 ? 3 : 1 + rng::drawBelow(3);
    assets_.sheet(image("h56PubImages.plist"));
    assets_.sheet(image("h56pubTwo.plist"));
    assets_.sheet(image(fmt::format("h56foodImg{}.plist", objectSet)),
                  image(fmt::format("h56foodImg{}.png", objectSet)));
    assets_.armature(image("pinzidaoju.ExportJson"));
    for (const char* effect : kEffects) assets_.sound(path(fmt::format("audio/{}", effect)));
    for (int letter = 1; letter <= 27; ++letter) assets_.sound(voiceOf(letter));
    W = width();
    H = height();
    objects_ = Value::load(image(fmt::format("h56object{}.plist", objectSet)));

    add(Sprite::fromFile(image("h56_bg3.png")), {.at = windowCentre(), .z = -1, .tag = kBackgroundTag})
        ->setScale(5.6f, 4);
    addTivokLogo(*this, 4, 2, false);

    const int played = std::min(kWordsPlayed, int(words().size()));
    for (int slot = 0; slot < played; ++slot) wordSlots_.push_back(slot);
    initSprite();
    if (!potato_ || !paper_) {
        debugLog("the object file has no potato or no paper");
        return true;
    }
    getCharacter();
    if (!gameIsOver_) goNext();
    return true;
}

void VXM_QDPotatoSpellLayer::onEnter() {
    PersonalApi::myPlayMusic(path("audio/h7_bgaudio.mp3"), true);
}

void VXM_QDPotatoSpellLayer::initSprite() {
    const Value& items = objects_["bg"];
    for (int i = 0; i < items.size(); ++i) {
        const Value& item = items.at(i);
        const auto sprite = add(Sprite::fromFrame(item["name"].text()),
                                {.at = NinePointScene::isbackNinePoint(
                                     item["jiudian"].toInt(), item["po_x"].toFloat(), item["po_y"].toFloat()),
                                 .z = item["z"].toInt()});
        if (i == kPotatoItem) {
            potato_ = sprite;
            potato_->setTag(kPotatoTag);
        } else if (i == kPaperItem) {
            paper_ = sprite;
            paper_->setTag(kPaperTag);
        }
    }
    if (paper_)
        paper_->add(Sprite::fromFrame("h56_face.png"),
                    {.at = paper_->middle(), .z = 1, .tag = 1, .scale = 0.8f});
    knife_ = add(make<Armature>("pinzidaoju"), {.at = windowCentre(), .z = 100, .scale = 2, .opacity = 0});
}

// ---- A word comes ----

void VXM_QDPotatoSpellLayer::getCharacter() {
    rng::seedFromClock();
    while (!wordSlots_.empty()) {
        const auto slot = wordSlots_.begin() + rng::drawBelow(int(wordSlots_.size()));
        const std::string& word = words()[*slot];
        wordSlots_.erase(slot);
        std::vector<std::string> letters = spelledLetters(word);
        std::vector<ChipRecord> chips =
            letters.empty() ? std::vector<ChipRecord>{} : readChips(objects_, int(letters.size()));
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
    potato_->setFrame("h56_potato.png");
    potato_->run(moveTo(2, {W / 2, H / 2 + kPotatoRaise}));
    runAfter(0.3f, [this] { playEfc("3"); });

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
        limbs_.push_back(arm ? potato_->add(Sprite::fromFrame(arm["arm_name"].text()),
                                            {.at = {arm["arm_x"].toFloat(), arm["arm_y"].toFloat()},
                                             .z = arm["arm_z"].toInt(),
                                             .anchor = {arm["armAn_x"].toFloat(), arm["armAn_y"].toFloat()},
                                             .rotation = arm["arm_r"].toFloat()})
                             : nullptr);
    }
    armsAndLegs();
    runAfter(2, [this] {
        if (limbsMoving_) stopArmAngLegs();
    });

    paper_->run(moveTo(2, windowCentre()));
    if (auto* face = paper_->child<Sprite>(1)) face->setFrame(word_.img);

    const Colour colour = letterColour(objectSet);
    for (const ChipRecord& chip : chips_) {
        const auto piece =
            add(Sprite::fromFrame(chip.chip_name),
                {.at = centred(chip.chip), .z = chip.chip_z, .scale = chip.chipScale.x, .opacity = 0});
        piece->setFlippedX(chip.chipTwo_fix);
        piece
            ->add(Sprite::fromFrame("h56small1.png"),
                  {.at = kLetterAt, .z = 1, .tag = kLetterTag, .opacity = 0})
            ->setTint(colour);
        pieces_.push_back(piece);

        const auto hole =
            add(Sprite::fromFrame("h56_potato_grey.png"),
                {.at = centred(chip.chipTwo), .z = 1, .rotation = chip.chipTwo_rotation, .opacity = 0});
        hole->setScale(chip.chipTwoScale.x, chip.chipTwoScale.y);
        hole->setFlippedX(chip.chipTwo_fix);
        hole->add(Sprite::fromFrame("h56_xsmall1.png"), {.at = kLetterAt, .tag = kLetterTag, .opacity = 0});
        holes_.push_back(hole);
    }
    lettersToPlace_ = potatoSpell::lettersToPlace(level, int(pieces_.size()));
    runAfter(1.8f, [this] { playWordEfc(word_.audio1); });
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
        const auto& [seconds, degrees, isEased] = kRests[i];
        limbs_[i]->stopActions();
        const Action rest =
            isEased ? eased(ease::sineOut, rotateTo(seconds, degrees)) : rotateTo(seconds, degrees);
        limbs_[i]->run(sequence(rest, wait(1.5f), scaleTo(0.15f, 0)));
    }
    for (const auto& part : headAndAdornment_) part->run(sequence(wait(1.25f), scaleTo(0.15f, 0)));
    runAfter(1.25f, [this] { playEfc("2"); });
    paper_->run(sequence(wait(1.65f), scaleTo(0.15f, 0)));
    runAfter(2, [this] { knifeComing(); });
}

void VXM_QDPotatoSpellLayer::knifeComing() {
    knife_->run(fadeIn(0.1f));
    knife_->play(0);
    runAfter(0.4f, [this] { playEfc("0"); });
    runAfter(1.5f, [this] { knife_->run(fadeOut(0.01f)); });
    runAfter(1.7f, [this] { potatoFenSan(); });
}

void VXM_QDPotatoSpellLayer::potatoFenSan() {
    potato_->run(fadeOut(0.05f));
    for (size_t i = 0; i < pieces_.size(); ++i) {
        pieces_[i]->setOpacity(255);
        pieces_[i]->run(eased(ease::sineInOut, moveTo(0.25f, centred(chips_[i].chipOne))));
    }
    playEfc("5");
    runAfter(1, [this] { potatoChangeFrame(); });
}

void VXM_QDPotatoSpellLayer::potatoChangeFrame() {
    for (size_t i = 0; i < pieces_.size(); ++i)
        pieces_[i]->run(eased(ease::sineInOut, moveTo(0.5f, centred(chips_[i].chipTwo))));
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
        piece.setTag(letter + kPieceTagBase);
        holes_[i]->setTag(letter + kHoleTagBase);
        if (auto* shown = piece.child<Sprite>(kLetterTag)) {
            shown->setFrame(letterFrame(letter));
            shown->setOpacity(255);
        }
        if (auto* hint = holes_[i]->child<Sprite>(kLetterTag)) hint->setFrame(hintFrame(letter));
    }
    playEfc("6");
    warnIngShakeIpad();
}

// ---- Some pieces fall ----

void VXM_QDPotatoSpellLayer::warnIngShakeIpad() {
    const int count = int(pieces_.size());
    if (level >= 5 && level <= 8) {
        std::vector<int> numbers = PersonalApi::getNumbersArr(count, lettersToPlace_);
        for (int number : PersonalApi::bubblingSort(numbers)) {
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
        int other = firstVoice;
        while (other == firstVoice) other = 1 + rng::drawBelow(26);
        decoy_ = add(Sprite::fromFrame(first.frameName()),
                     {.at = first.position(), .z = first.z() - 1, .rotation = first.rotation()});
        decoy_->setScale(first.scaleX(), first.scaleY());
        decoy_->setFlippedX(first.isFlippedX());
        decoy_
            ->add(Sprite::fromFrame(fmt::format("h56small{}.png", other)),
                  {.at = kLetterAt, .z = 1, .tag = kLetterTag})
            ->setTint(letterColour(objectSet));
        toDrop_.push_back(decoy_);
    }
    runAfter(1, [this] { shakeLister(); });
}

void VXM_QDPotatoSpellLayer::shakeLister() {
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
        hole.setFrame("h56_potato4.png");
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
        const ChipRecord& place = chips_[floorPlaces[i % floorPlaces.size()]];
        float tilt = float(rng::drawBelow(15));
        if (rng::draw() % 2) tilt = -tilt;
        Sprite& piece = *toDrop_[i];
        piece.run(eased(ease::backInOut,
                        moveTo(0.25f, NinePointScene::isbackNinePoint(
                                          NinePointScene::kBottom, place.chipThree.x, place.chipThree.y))));
        piece.run(scaleTo(0.25f, place.chipThree_scalex));
        piece.run(rotateTo(0.25f, tilt));
    }
    runAfter(0.25f, [this] {
        playEfc("1");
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
    GB2ShapeCache::sharedGB2ShapeCache().addShapesWithFile(image("h56boxBuilder.plist"), shapeScale_);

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

void VXM_QDPotatoSpellLayer::addPhy(Sprite& piece, const ChipRecord& record, b2Vec2 position) {
    if (stage_) stage_->addBody(piece, position, record.chipTwo_name, {.fixedRotation = true});
}

const potatoSpell::ChipRecord& VXM_QDPotatoSpellLayer::recordOf(const Sprite& piece) const {
    const auto found = std::ranges::find(pieces_, &piece, &Ref<Sprite>::get);
    return found == pieces_.end() ? chips_.front() : chips_[found - pieces_.begin()];
}

// ---- Dragging ----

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
    const Size margin = PhysicsStage::spriteOf(*selected_)->size() * (0.5f * shapeScale_);
    if (point.x > margin.width && point.x < W - margin.width && point.y > margin.height &&
        point.y < H - margin.height) {
        mouseJoint_->SetTarget({point.x / kPointsPerMetre, point.y / kPointsPerMetre + kHangMetres});
    }
}

void VXM_QDPotatoSpellLayer::onTouchEnded(const Touch&) {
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
        if (!box.contains(hole->position()) || hole->tag() > 99) continue;
        if (hole->tag() - kHoleMatchesPieceBy == piece.tag()) return placeIn(piece, *hole);

        ++wrongCount_;
        playEfc("7");
        b2Body* body = stage_->bodyOf(piece);
        stage_->destroyBody(body);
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
    playEfc("4");
    b2Body* body = stage_->bodyOf(piece);
    stage_->destroyBody(body);
    piece.setZ(recordOf(piece).chip_z);
    hole.setTag(kFilledHoleTag);
    hole.setOpacity(0);
    piece.setAnchor({0.5f, 0.5f});
    piece.setPosition(hole.position());
    piece.setScale(hole.scaleX(), hole.scaleY());
    piece.setRotation(hole.rotation());
    audio::playEffect(voiceOf(piece.tag() - kPieceTagBase));
    piece.setTag(kPlacedPieceTag);
    ++placedCount_;
    std::erase(openHoles_, &hole);
    if (placedCount_ < lettersToPlace_) return;
    touchOpen_ = false;
    judging_ = false;
    runAfter(0.5f, [this] { potatoHeti(); });
}

// ---- The word is whole again ----

void VXM_QDPotatoSpellLayer::potatoHeti() {
    if (decoy_) {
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
        piece.run(sequence(wait(3), moveTo(0.35f, centred(chips_[i].chipOne)),
                           moveTo(0.15f, centred(chips_[i].chip)), fadeOut(0.05f)));
    }
    runAfter(2.5f, [this] { setChipFrame(); });
    runAfter(3.3f, [this] { playEfc("5"); });

    potato_->run(sequence(wait(3.5f), fadeIn(0.05f), wait(1.5f), call([this] { armsAndLegs(); })));
    for (const auto& part : headAndAdornment_)
        part->run(sequence(wait(3.6f), eased(ease::backInOut, scaleTo(0.15f, 1))));
    for (const auto& limb : limbs_) {
        if (limb) limb->run(sequence(wait(3.6f), eased(ease::backInOut, scaleTo(0.15f, 1))));
    }

    paper_->setFrame("h56_paper2.png");
    paper_->setPosition(centred({960, 360}));
    const Vec2 underPotato = potato_->position() - Vec2{0, kPotatoRaise};
    paper_->run(sequence(eased(ease::backInOut, scaleTo(0.5f, 1)), wait(3), jumpTo(0.5f, underPotato, 400, 1),
                         jumpTo(0.5f, underPotato, 50, 1)));
    runAfter(4.5f, [this] { setJiaodaiPaper(); });

    runAfter(5.55f, [this] {
        const Action runOff = eased(ease::sineInOut, moveBy(1.5f, {-(W + 600), 0}));
        potato_->run(sequence(runOff, place({W + 1100, H / 2 + kPotatoRaise})));
        paper_->run(sequence(runOff, place({W + 1100, H / 2})));
        playEfc("3");
    });
    runAfter(6.3f, [this] { recordScroe(); });
    runAfter(7.3f, [this] { removeSprite(); });
}

void VXM_QDPotatoSpellLayer::setChipFrame() {
    for (size_t i = 0; i < pieces_.size(); ++i) {
        Sprite& piece = *pieces_[i];
        const ChipRecord& chip = chips_[i];
        piece.setPosition(centred(chip.chipTwo));
        piece.setFrame(chip.chip_name);
        if (auto* letter = piece.child<Sprite>(kLetterTag)) letter->run(fadeOut(0.1f));
        piece.run(scaleTo(0.05f, chip.chipScale.x, chip.chipScale.y));
        piece.setRotation(0);
    }
    for (const auto& hole : holes_) hole->removeFromParent();
    holes_.clear();
    openHoles_.clear();
}

void VXM_QDPotatoSpellLayer::setJiaodaiPaper() {
    paper_->setFrame("h56_paper.png");
}

// ---- The next word, or the end ----

void VXM_QDPotatoSpellLayer::removeSprite() {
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

void VXM_QDPotatoSpellLayer::addAsyncImage() {
    objects_ = Value::load(image(fmt::format("h56object{}.plist", objectSet)));
    getCharacter();
    if (gameIsOver_) return;
    loadInBackground(image(fmt::format("h56foodImg{}.png", objectSet)), [this](Ref<Texture>) { addPlist(); });
}

void VXM_QDPotatoSpellLayer::addPlist() {
    assets_.sheet(image(fmt::format("h56foodImg{}.plist", objectSet)),
                  image(fmt::format("h56foodImg{}.png", objectSet)));
    goNext();
}

void VXM_QDPotatoSpellLayer::gameOver() {
    if (std::exchange(gameIsOver_, true)) return;
    stopActions();
    scheduler().stopAllActions();
    animationCache().removeAll();
    frameCache().removeUnused();
    textureCache().removeUnused();
    gameCompleted();
}

}  // namespace game
