/*
 * Deals pairs of covered plates into a physics box, lets two be opened at a time and clears those
 * that match, while bombs drop in and burst. init prepares the first round and onEnter deals it;
 * then control runs from open through flyAway, removeEnd and gameUpGrade to lionCongratulationEnd,
 * which deals the next round, or to gameOver. pairs_ and places_ hold what is to be dealt, and a
 * round ends when plates_ is empty. firstPlate_ and onePlateOpen_ remember a lone open plate
 * between taps. Taps find plates and bombs through their physics bodies.
 */
#include "Game/templateGame/tivokMatch/VXM_QDTivokMatchLayer.h"

#include "Game/publicClass/GB2ShapeCache.h"
#include "Game/publicClass/Stagecraft.h"

namespace game {

using namespace tivokMatch;

namespace {

const b2Vec2 kGravity{0, -40};
constexpr int kPlateZ = 20, kBombZ = 19;
constexpr int kPictureFlyingZ = 500, kOtherFlyingZ = 499;
// Indexed by pointsLevel_, which is 1 or 2. The numbers are twice the pairs that initFruits makes:
// 3 pairs fill 6 places and 4 fill 8.
constexpr int kPlacesOfLevel[] = {0, 6, 8};
constexpr float kBlastRadius = 30, kBlastPower = 200;

// 0.1 s and up to a tenth more, once for a whole deal.
float dealInterval() {
    return 0.1f + float(rng::drawBelow(1001)) / 10000;
}

}  // namespace

class VXM_QDTivokMatchLayer::Bomb : public Sprite {
public:
    using Sprite::Sprite;
    bool tappable = true;
};

// The stage was given a bare pointer to listener_, so it is taken down first, while the listener
// still exists, whatever the order of the members.
VXM_QDTivokMatchLayer::~VXM_QDTivokMatchLayer() {
    stage_.reset();
}

void VXM_QDTivokMatchLayer::playEffectAudio(std::string_view name) const {
    kFiles.play(name);
}

void VXM_QDTivokMatchLayer::playMyAudio(const std::string& clip) const {
    debugLog("playMyAudio=========={}", clip);
    audio::playEffect(clip);
}

// ---- Set-up ----

// A place drops a plate of its shape from a point of the window; one that cannot is left out.
std::vector<Value> VXM_QDTivokMatchLayer::usablePlaces(int level) const {
    std::vector<Value> usable;
    for (const Value& place : allPlaces_[fmt::format("level{}", level)]) {
        const Vec2 at{place["x"].toFloat(), place["y"].toFloat()};
        if (frameCache().contains(place["image"].text() + ".png") && at.x > 0 && at.y > 0) {
            usable.push_back(place);
        } else {
            debugLog("{}: a place of level {} has no usable \"image\", \"x\" or \"y\"; it is left out",
                     kPoints, level);
        }
    }
    return usable;
}

bool VXM_QDTivokMatchLayer::init() {
    if (!TempGameBaseLayer::init()) return false;
    GB2ShapeCache::sharedGB2ShapeCache().addShapesWithFile(kFiles.picture(kShapes));
    kFiles.sheet(assets_, kSheet);
    if (level <= 2) kFiles.sheet(assets_, unitSheet(level, unit));
    kFiles.particles(assets_, {kStars});
    allPlaces_ = Value::load(kFiles.picture(kPoints));
    listener_ = std::make_unique<MyContactListener>();

    const auto box = add(Sprite::fromFile(kFiles.picture(kBox)), {.at = fit(1024, 768), .z = 0, .scale = 2});
    addTivokLogo(*this, 4, 0, false);
    setTouchPriority(kFirstTouchPriority + 1);

    initPhysics(box->bounds());
    kFiles.preload(assets_, {kMusic});
    for (const char* clip : kUnplayed) kFiles.preload(assets_, {clip});
    kFiles.preload(assets_, {kOpen, kClose, kRight, kFuse, kBurst});

    // Both lists are checked now, as the second is not used until round 2. If they or the words
    // fall short, playable_ stays false and onEnter and onTouchBegan do nothing.
    const bool placesEnough =
        std::ssize(usablePlaces(1)) >= kPlacesOfLevel[1] && std::ssize(usablePlaces(2)) >= kPlacesOfLevel[2];
    if (!placesEnough) debugLog("{} needs 6 places in level 1 and 8 in level 2", kPoints);
    playable_ = placesEnough && hasWords(kLeastWords);
    if (!playable_) return true;
    initFruits();
    initPoints();
    return true;
}

void VXM_QDTivokMatchLayer::onEnter() {
    if (!playable_) return;
    PersonalApi::myPlayMusic(kFiles.clip(kMusic), true);
    const float interval = dealInterval();
    // One plate for each place, then touches open; 6 plates at 0.1 to 0.2 s each take 1.2 s at
    // most.
    run(sequence(
        repeat(int(places_.size()), sequence(wait(interval), call([this] { addNewSpriteWithCoords(); }))),
        call([this] { setTouchTrue(); })));
    // The first bomb comes after 10 s and the others 13 s apart, at 23 s, 36 s and so on, until
    // the layer's actions are stopped.
    run(forever(sequence(wait(10), call([this] { addBomb(); }), wait(3))));
}

// The walls stand on the inner faces of the box's own where the window shows them, else by the window's
// sides.
void VXM_QDTivokMatchLayer::initPhysics(const Rect& box) {
    stage_ = std::make_unique<PhysicsStage>(kGravity, listener_.get());
    const float w = width() / kPointsPerMetre, h = height() / kPointsPerMetre;
    const float left = std::max(1.0f, (box.x + kBoxWall) / kPointsPerMetre);
    // The right wall leans outwards: the 50 points added here are taken off again at its foot,
    // which so stands kBoxWall inside the box's edge unless the window is narrower. Both side
    // walls rise ten window heights.
    const float right = std::min(w, (box.right() - kBoxWall + 50) / kPointsPerMetre);
    stage_->addWall({0, 1}, {w, 1});
    stage_->addWall({left, 10 * h}, {left, 0});
    stage_->addWall({right - 50 / kPointsPerMetre, 0}, {right, 10 * h});
    startTimer("tick", 0, [this](float seconds) { tick(seconds); });
}

void VXM_QDTivokMatchLayer::tick(float seconds) {
    stage_->step(seconds);
}

void VXM_QDTivokMatchLayer::initFruits() {
    pairs_.clear();
    std::vector<std::string> unused = words();
    for (int pair = 0; pair < (round_ == 1 ? 3 : 4); ++pair) {
        const std::string word = stagecraft::takeAtRandom(unused);
        // The two entries of a word must stay next to each other: addNewSpriteWithCoords tells the
        // second plate of a pair by how many are left.
        pairs_.insert(pairs_.end(), {word, word});
    }
}

bool VXM_QDTivokMatchLayer::initPoints() {
    pointsLevel_ = round_ == 1 ? 1 : 2;
    places_ = usablePlaces(pointsLevel_);
    if (std::ssize(places_) > kPlacesOfLevel[pointsLevel_]) places_.resize(kPlacesOfLevel[pointsLevel_]);
    PersonalApi::randomlySort(places_);
    nextPlace_ = 0;
    return !places_.empty();
}

// ---- The plates drop in ----

void VXM_QDTivokMatchLayer::addNewSpriteWithCoords() {
    // The timer that deals the later rounds has no count of its own: after 8 plates its ninth call
    // lands here, stops it and opens touches.
    if (nextPlace_ >= std::ssize(places_) || pairs_.empty()) {
        stopTimer("deal");
        setTouchTrue();
        return;
    }
    const Value& place = places_[nextPlace_++];
    // Read before the word is taken out: 6 words left mean the first plate of a pair, 5 mean its
    // second.
    const bool second = pairs_.size() % 2 == 1;
    const std::string word = pairs_.front();
    pairs_.erase(pairs_.begin());
    const std::string shape = place["image"].text();
    const auto plate = VXFruitPlateSprite::CreateSpriteWithFrameName(shape + ".png");
    if (!plate) return reportMissing(shape + ".png");

    const Vec2 at = fit(place["x"].toFloat(), place["y"].toFloat());
    add(plate, {.at = at, .z = kPlateZ});
    plate->setFruitName(getObjImgBy(word));
    plate->setAudioName(clipOf(word, "audio2"));
    plate->setNormalAudioName(clipOf(word, "audio1"));
    plate->setWordImage(getWordImgBy(word));
    if (level <= 2) plate->setFruitShadowImage(entry(word, "shadow"));
    plate->setwordboard(word);
    // A pair's first plate keeps the picture; its second shows a silhouette or the written word in
    // round 2 and a horn in round 3. This has to follow the setters above, as it changes the
    // sprite that setFruitName made and reads the frame names they stored.
    if (second && round_ == 2 && level <= 2) {
        plate->setShadowFrame(plate->shadowFrame());
    } else if (second && round_ == 2) {
        plate->setShadowFrame(plate->wordFrame());
        if (wordDictionary()[word].contains("wordScale")) plate->setFruitScale(entry(word, "wordScale"));
    } else if (second && round_ == 3) {
        plate->setHornFrame();
    }
    stage_->addBody(*plate, toMetres(at), shape, {});
    plates_.push_back(plate);
}

// ---- Two plates open ----

bool VXM_QDTivokMatchLayer::onTouchBegan(const Touch& touch) {
    if (!playable_) return false;
    b2Body* body = stage_->bodyAt(toMetres(toLocal(touch.position)));
    Sprite* touched = body ? PhysicsStage::spriteOf(*body) : nullptr;
    if (!touched) return false;
    if (auto* bomb = touched->as<Bomb>()) {
        if (bomb->tappable) {
            audio::stopAllEffects();
            // Ends the fuse together with its own call of bombEnd, which clickBomb's sequence then
            // makes instead.
            bomb->stopActions();
            clickBomb("h1_bomb", *bomb);
        }
        return false;
    }
    auto* plate = touched->as<VXFruitPlateSprite>();
    // A plate left open by the tap before is passed over, so it cannot be matched with itself.
    if (plate && !plate->opened) open(*plate);
    return false;
}

void VXM_QDTivokMatchLayer::open(VXFruitPlateSprite& plate) {
    // Touches stay off until touchOn, which ends each of the three sequences below; a path without
    // it would leave the plates dead to taps.
    setTouchEnabled(false);
    const float turn = float(40 + rng::drawBelow(50));
    const Action opening = spawn(call([&plate, this] { plate.setBackDisPlay(pointsLevel_); }),
                                 repeat(4, rotateBy(0.1f, turn)), call([this] { playEffectAudio(kOpen); }));
    const Action say = call([this, clip = plate.firstClip()] { playMyAudio(clip); });
    const Action touchOn = call([this] { setTouchTrue(); });
    plate.opened = true;

    if (!onePlateOpen_) {
        onePlateOpen_ = true;
        firstPlate_ = &plate;
        plate.run(sequence(opening, say, touchOn));
    } else {
        onePlateOpen_ = false;
        const Ref<VXFruitPlateSprite> first = std::exchange(firstPlate_, nullptr);
        if (first->fruitName() == plate.fruitName()) {
            // Touches return 2 s after the pair takes off, and the plates are removed at 0.2 + 0.7
            // + 2 = 2.9 s. In between they have no bodies, so no tap reaches them.
            plate.run(sequence(opening, say, wait(0.5f), call([this, first, &plate] {
                                   tivokRemove(*first);
                                   tivokShowWord(plate);
                               }),
                               wait(2), touchOn));
        } else {
            // One action serves both plates, since the callback is given the node that runs it;
            // the cast holds as long as only plates do.
            const Action closing = spawn(repeat(3, rotateBy(0.1f, -80)), call([](Node& node) {
                                             auto& closed = static_cast<VXFruitPlateSprite&>(node);
                                             closed.setOriginDisPlay();
                                             closed.opened = false;
                                         }));
            plate.run(sequence(opening, say, wait(0.8f), call([this, first, closing] {
                                   first->run(closing);
                                   playEffectAudio(kClose);
                               }),
                               closing, touchOn));
        }
    }
    plate.beginHornAction();
}

void VXM_QDTivokMatchLayer::tivokRemove(VXFruitPlateSprite& plate) {
    flyAway(plate, false);
}

void VXM_QDTivokMatchLayer::tivokShowWord(VXFruitPlateSprite& plate) {
    flyAway(plate, true);
}

void VXM_QDTivokMatchLayer::flyAway(VXFruitPlateSprite& plate, bool second) {
    b2Body* body = stage_->bodyOf(plate);
    stage_->destroyBody(body);
    // Both plates fly to the same spot, so the one with the picture goes on top of its partner's
    // silhouette, word or horn.
    plate.setZ(plate.showsPicture() ? kPictureFlyingZ : kOtherFlyingZ);
    const Action arrived =
        second ? call([this, &plate] { showWordAudio(plate); }) : call([this] { playEffectAudio(kRight); });
    plate.run(sequence(rotateTo(0.2f, 0), moveTo(0.7f, fit(1024, 1100)), arrived, wait(2),
                       call([this, &plate] { removeEnd(plate); })));
}

void VXM_QDTivokMatchLayer::showWordAudio(VXFruitPlateSprite& plate) {
    showWord(plate.word(), fit(1024, 768), 1, true);
    add(Particles::once(kFiles.picture(kStars)), {.at = plate.position(), .z = 1000});
}

void VXM_QDTivokMatchLayer::removeEnd(VXFruitPlateSprite& plate) {
    // Holds the plate while the list and the parent let go of it, as it is still used in between.
    const Ref<VXFruitPlateSprite> removed = &plate;
    std::erase(plates_, removed);
    plate.removeFromParent();
    gameUpGrade();
}

// ---- Rounds ----

void VXM_QDTivokMatchLayer::gameUpGrade() {
    // Called for each removed plate, but only the last one gets past this test, so a pair moves
    // the round on once.
    if (!plates_.empty()) return;
    // clickBomb just starts actions and the bomb is removed later, in bombEnd, so children() does
    // not change under this loop.
    for (const auto& child : children()) {
        auto* bomb = child->as<Bomb>();
        if (!bomb || !bomb->tappable) continue;
        audio::stopAllEffects();
        bomb->stopActions();
        clickBomb("h1_bomb", *bomb);
    }
    ++round_;
    // An unset setting counts as 1 and gives three rounds; a stored 0 gives two, without the
    // horns.
    roundCount_ = 2 + (userDefaults::integer("nanducishu", 1) != 0 ? 1 : 0);
    if (round_ > roundCount_) return gameOver();
    lionCongratulationEnd();
}

void VXM_QDTivokMatchLayer::lionCongratulationEnd() {
    initFruits();
    initPoints();
    startTimer("deal", dealInterval(), [this] { addNewSpriteWithCoords(); });
    // Also ends the bomb loop begun in onEnter, so the later rounds add no bombs. The deal goes on
    // because it is a timer, not an action.
    stopActions();
}

void VXM_QDTivokMatchLayer::gameOver() {
    stopActions();
    stopTimer("deal");
    gameCompleted();
}

// ---- Bombs ----

void VXM_QDTivokMatchLayer::addBomb() {
    const auto bomb = make<Bomb>(frameCache().get("h1_bomb1.png"));
    const Vec2 at = oldGetFitPosition(400 + float(rng::drawBelow(1401)), 1536, Pin::Centre);
    add(bomb, {.at = at, .z = kBombZ, .tag = kBombTag});
    stage_->addBody(*bomb, toMetres(at), "h1_bomb1", {.alwaysTurns = true});
    Bomb* lit = bomb.get();
    // The two actions run side by side: the burst begins at 2.5 + 3.8 = 6.3 s and tapping ends at
    // 5.5 s, so a bomb in its last 0.8 s of fuse cannot be set off early.
    bomb->run(sequence(bombAction("h1_bomb", 0.12f), call([this, lit] { bombEnd(*lit); })));
    bomb->run(sequence(wait(5.5f), call([this, lit] { bombCanNotClick(*lit); })));
}

// The fuse burns for 3.8 s while the bomb swells and shrinks, and then it bursts.
Action VXM_QDTivokMatchLayer::bombAction(const std::string& prefix, float delay) {
    // Frame 1 and nine times frames 2 and 3 make 19 frames of 0.2 s, or 3.8 s. The five swells
    // take 5 * 0.7 = 3.5 s and finish first.
    std::vector<int> burning{1};
    for (int i = 0; i < 9; ++i) burning.insert(burning.end(), {2, 3});
    const std::string format = prefix + "{}.png";
    return sequence(wait(2.5f), call([this] { playEffectAudio(kFuse); }),
                    spawn(animate(framesNumbered(format, burning), 0.2f),
                          repeat(5, sequence(scaleTo(0.3f, 1.1f), scaleTo(0.4f, 1)))),
                    animate(framesNumbered(format, 4, 6), delay));
}

void VXM_QDTivokMatchLayer::bombCanNotClick(Bomb& bomb) {
    bomb.tappable = false;
}

void VXM_QDTivokMatchLayer::clickBomb(const std::string& prefix, Bomb& bomb) {
    // Once it is bursting, another tap changes nothing.
    bomb.tappable = false;
    playEffectAudio(kBurst);
    Bomb* bursting = &bomb;
    bomb.run(sequence(animate(framesNumbered(prefix + "{}.png", 4, 6), 0.12f),
                      call([this, bursting] { bombEnd(*bursting); })));
}

void VXM_QDTivokMatchLayer::bombEnd(Bomb& bomb) {
    b2Body* body = stage_->bodyOf(bomb);
    // The blast is centred on the bomb's own body, so it has to come before that body is
    // destroyed.
    if (body) VXBox2DUtils::PhysExplosion(stage_->world(), body->GetPosition(), kBlastRadius, kBlastPower);
    stage_->destroyBody(body);
    bomb.removeFromParent();
}

}  // namespace game
