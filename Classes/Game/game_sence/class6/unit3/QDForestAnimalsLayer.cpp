/*
 * Runs a hide-and-seek in three levels over one forest scene. init loads the pictures and sounds,
 * places the scenery from a property list and hides ten animals, which move from hidden_ to found_
 * as they are tapped. gameBegin opens a level with the girl's question; find then plays one timed
 * sequence for a tapped animal, in which the lion names it and its card and word appear, and ends
 * in nextAnimal, which goes on with the search or closes the level. Touch is off during that
 * sequence, and the lion falls back to breathing after whatever else he does.
 */
#include "Game/game_sence/class6/unit3/QDForestAnimalsLayer.h"

namespace game {

using namespace stagecraft;
using namespace forest;

namespace forest {

namespace {

// The tags must match those in the property list, as they are the link from a sprite to its row.
// The last two values are the card picture's rotation and whether the word is shown by this class
// on its own board; panda gives a rotation of 0 just to reach the latter.
constexpr Animal kAnimals[] = {
    {21, "bat", kGreenCard, "h29_bat_1.png", {113, 115}, 1},
    {22, "panda", kGreenCard, "h29_panda_1.png", {125, 118}, 1, 0, true},
    {23, "fox", kGreenCard, "h29_fox_show1.png", {113, 115}, 1},
    {24, "tiger", kGreenCard, "h29_tiger_show1.png", {113, 115}, 0.6f},
    {25, "lion", kPinkCard, "h29_lion_show1.png", {113, 115}, 0.6f},
    {26, "snake", kPinkCard, "h29_snake_show1.png", {113, 115}, 1},
    {27, "bear", kPinkCard, "h29_bear_show1.png", {124, 127}, 0.9f, -60, true},
    {28, "wolf", kGreenCard, "h29_wolf_show1.png", {113, 115}, 0.9f},
    {29, "woodpecker", kGreenCard, "h29_woodpecker_show1.png", {113, 115}, 0.9f},
    {30, "owl", kGreenCard, "h29_owl_show1.png", {113, 115}, 0.9f},
};

}  // namespace

// Null for a tag outside the table; the callers then skip what depends on the animal's name.
const Animal* animalOf(int tag) {
    for (const Animal& animal : kAnimals)
        if (animal.tag == tag) return &animal;
    return nullptr;
}

}  // namespace forest

namespace {

constexpr int kBearTag = 27;
constexpr int kPandaTag = 22;
constexpr int kAnimalsOnStage = 10;
// The timer's name: repeatShowing starts it and find stops it, so both must use the same one.
const std::string kShowing = "showL2Animals";

}  // namespace

bool QDForestAnimalsLayer::init() {
    if (!TempGameBaseLayer::init()) return false;
    kFiles.preload(assets_, {kMusic, kUnplayed[0], kAnimalAdded, kUnplayed[1], kUnplayed[2], kUnplayed[3],
                             kBirds, kAnimalPointed, kWhatsThat});
    for (const char* animal : kNamed) kFiles.preload(assets_, {namingClip(animal)});
    for (const char* animal : kWordsLoaded) kFiles.preload(assets_, {wordClip(animal)});
    rng::seedFromClock();
    // The sheets come before the scenery and the animals, since both are made from frames looked
    // up by name.
    for (const char* sheet : kSheets) kFiles.sheet(assets_, sheet);
    for (const char* picture : {kBubble, kWideBubble, kLogo}) assets_.picture(picture);
    kFiles.particles(assets_, {kFlash});
    assets_.particles(kWordBurst);

    // Kept in a member because level 3 reads its own set of animals from it later.
    info_ = Value::load(kFiles.picture(kInfo));
    placeScenery(info_["infoAry"]);
    girl_ = add(Sprite::fromFrame(fmt::format(kGirlFrames, 1)),
                {.at = fitted({-160, 600}), .z = 20, .tag = kGirlTag, .scale = 2});
    addAllHideAnimal();
    setTouchPriority(kFirstTouchPriority + 1);
    return true;
}

void QDForestAnimalsLayer::placeScenery(const Value& entries) {
    for (const Value& entry : entries) {
        // The list's coordinates are for half the layer's size: an entry at (100, 50) goes to
        // (200, 100). Sprites without a scale of their own are doubled to match.
        const Vec2 at{2 * entry["img_x"].toInt(), 2 * entry["img_y"].toInt()};
        const Placement placement{.at = fitted(at),
                                  .z = entry["zOrder"].toInt(),
                                  .tag = entry["tag"].toInt(),
                                  .scale = entry.contains("scale") ? float(entry["scale"].toInt()) : 2.f};
        const auto sprite = add(Sprite::fromFrame(entry["img"].text()), placement);
        debugLog("({:g},{:g})", sprite->x(), sprite->y());
        if (entry["img"].text() == kFrontGrass) {
            // The second clump copies height, tag and scale, and stands 135 to the right in the
            // list's units, which is 270 here: an img_x of 100 gives 2 * 235 = 470.
            Placement second = placement;
            second.at = centred({2 * (entry["img_x"].toInt() + 135.f), at.y});
            add(Sprite::fromFrame(kFrontGrass), second);
        }
        // The lion is known by his tag alone. A list without him leaves lion_ null, and lionActs
        // then does nothing.
        if (sprite->tag() == kLionTag) lion_ = sprite;
    }
    if (lion_) lionBreath();
}

// An animal shows its frames, at a size, under a tag of its own; one that cannot is left out.
std::vector<std::string> QDForestAnimalsLayer::usableAnimals(const Value& animals,
                                                             const std::string& faceless) {
    std::vector<std::string> usable;
    std::set<int> tags;
    for (const std::string& key : animals.keys()) {
        const Value& entry = animals[key];
        const int tag = entry["tag"].toInt();
        const std::string first = fmt::format("h29_{}{}_1.png", entry["img"].text(), faceless);
        // The tag is entered last, after the other tests have passed, so a rejected entry does not
        // use it up for a later one. Of two good entries with the same tag the first is kept.
        if (tag > 0 && frameCache().contains(first) && entry["scale"].toFloat() > 0 &&
            tags.insert(tag).second) {
            usable.push_back(key);
        } else {
            debugLog("{}: the animal {} has no usable tag, picture or scale; it is left out", kInfo, key);
        }
    }
    return usable;
}

// Ten animals hide, in a drawn order: the faceless set in level 3.
void QDForestAnimalsLayer::addAllHideAnimal() {
    // The set's name is put together from level and style: level 3 in style 1 reads
    // animalNoFaceAry1, the other levels animalAry1.
    const Value& animals = info_[fmt::format("{}{}", level_ == 3 ? "animalNoFaceAry" : "animalAry", style_)];
    debugLog(" stylenum === {},levelTag======{}", style_, level_);
    const std::string faceless = level_ == 3 ? "NoFace" : "";
    std::vector<std::string> keys = usableAnimals(animals, faceless);
    // With too few animals nothing is added and ready_ is not set, so on the first call
    // onEnterFinished does not begin the game.
    if (keys.size() < kAnimalsOnStage) {
        debugLog("{}: the forest has fewer than {} animals", kInfo, kAnimalsOnStage);
        return;
    }
    PersonalApi::randomlySort(keys);
    for (int i = 0; i < kAnimalsOnStage; ++i) {
        const Value& entry = animals[keys[i]];
        const int tag = entry["tag"].toInt();
        // In level 3 the sprites of the earlier levels are still on the layer; the one with this
        // tag goes before its successor takes the tag over.
        removeChild(tag);
        const std::string prefix = fmt::format("h29_{}{}_", entry["img"].text(), faceless);
        const auto animal = MySprite::createWithSpriteFrameName(prefix + "1.png");
        animal->setFlippedX(entry["flipx"].toInt() != 0);
        Pin pin = Pin::Auto;
        if (style_ == 1 && level_ != 3 && tag == kBearTag) pin = Pin::Left;
        if (style_ == 1 && level_ != 3 && tag == kPandaTag) pin = Pin::Centre;
        // This is where the animal will stand once found; find() reads it. Bear and panda are
        // pinned to a side or to the middle in style 1, except in level 3.
        animal->point = oldGetFitPosition({2 * entry["outx"].toInt(), 2 * entry["outy"].toInt()}, pin);
        // Opacity 0 hides the animal but leaves it in place, so its bounds can be tapped even when
        // it cannot be seen.
        add(animal, {.at = fitted({2 * entry["img_x"].toInt(), 2 * entry["img_y"].toInt()}),
                     .z = entry["zOrder"].toInt(),
                     .tag = tag,
                     .scale = 2 * entry["scale"].toFloat(),
                     .rotation = entry["rotation"].toFloat(),
                     .opacity = 0});
        animal->run(
            forever(animate(framesNumbered(prefix + "{}.png", 1, 4), entry["frameInterval"].toFloat())));
        hidden_.push_back(animal);
    }
    ready_ = true;
}

void QDForestAnimalsLayer::onEnter() {
    audio::playMusic(kFiles.clip(kMusic), true);
    kFiles.play(kBirds, true);
}

void QDForestAnimalsLayer::onEnterFinished() {
    // Touch is switched on in gameBegin, so without enough animals the scene stays as scenery with
    // music.
    if (ready_) gameBegin();
}

void QDForestAnimalsLayer::onExit() {
    // The bird song loops, so it would go on if the effects were not stopped here.
    audio::stopAllEffects();
    audio::stopMusic();
    setTouchEnabled(false);
}

// ---- Levels ----

void QDForestAnimalsLayer::gameBegin() {
    setTouchEnabled(true);
    debugLog("GAME BEGIN");
    // The parameter hides the function of the same name, which is why the calls inside are written
    // engine::wait.
    const auto girlAsks = [this](float wait) {
        return actionList(call([this] { littleGirlAniamtion(); }), engine::wait(0.5f),
                          call([this] { sayWhatsthat(); }), engine::wait(wait));
    };
    if (level_ == 1) {
        if (hidden_.empty()) return;
        // These steps run on the animal itself, which appears after 0.5 + 0.5 + 2 = 3 s. find()
        // leaves its actions running in level 1, so an animal tapped sooner still fades in at that
        // time.
        auto steps = girlAsks(2);
        steps.insert(steps.begin(), wait(0.5f));
        steps.push_back(fadeIn(0.01f));
        hidden_.front()->run(sequence(std::move(steps)));
        return;
    }
    if (level_ == 3) {
        // Both lists are emptied first because addAllHideAnimal appends to hidden_, and what was
        // left over from level 2 must not mix with the new ten.
        hidden_.clear();
        found_.clear();
        addAllHideAnimal();
    }
    auto steps = girlAsks(1.5f);
    steps.push_back(call([this] { level_ == 2 ? L2Begin() : L3Begin(); }));
    run(sequence(std::move(steps)));
}

void QDForestAnimalsLayer::repeatShowing(float interval) {
    // The first round is shown at once, and the timer brings the later ones.
    showL2Animals();
    startTimer(kShowing, interval, [this] { showL2Animals(); });
}

// Each hidden animal peeps out for a second, one after another. A round may start before the last has
// ended: their flashes then overlap.
void QDForestAnimalsLayer::showL2Animals() {
    debugLog("showL2Animals");
    // Animal i waits i seconds, so shuffling the list changes who peeps out when. The flash tag
    // lets find() stop these flashes without touching the frame animation of the others.
    PersonalApi::randomlySort(hidden_);
    for (int i = 0; i < std::ssize(hidden_); ++i)
        hidden_[i]->run(sequence(wait(float(i)), fadeIn(0.01f), wait(1), fadeOut(0.01f)), kFlashTag);
}

void QDForestAnimalsLayer::selectHideAnmial() {
    debugLog("selectHideAnmial");
    kFiles.play(kAnimalAdded);
    if (!hidden_.empty()) hidden_.front()->setOpacity(255);
    setTouchEnabled(true);
}

// ---- Touch: a tap on a hidden animal finds it, seen or not ----

bool QDForestAnimalsLayer::onTouchBegan(const Touch& touch) {
    const Vec2 point = touch.position;
    debugLog("======{:f} ======={:f}   ", point.x, point.y);
    // The lion's corner is tested first but does not use up the tap, so the same tap can also find
    // an animal there.
    if (Rect(fitted({34, 30}), {360, 400}).contains(point)) lionDoubt();
    const auto hit = [&](const Ref<MySprite>& animal) { return animal->bounds().contains(point); };
    // In level 1 only the front animal counts, the one being shown. In the others any hidden
    // animal does, and where several overlap the first in the shuffled list is taken.
    if (level_ == 1) {
        if (!hidden_.empty() && hit(hidden_.front())) find(hidden_.front());
    } else if (const auto found = std::ranges::find_if(hidden_, hit); found != hidden_.end()) {
        find(*found);
    }
    return true;
}

// The animal is passed by value so that this Ref keeps its own hold on it: a reference into
// hidden_ would stop naming it once it is erased there.
void QDForestAnimalsLayer::find(Ref<MySprite> animal) {
    kFiles.play(kAnimalPointed);
    // In level 1 the animal comes out in its own time; in the others the flashes stop and it stays out.
    if (level_ != 1) {
        // No new round starts until nextAnimal calls repeatShowing. The inner loop below repeats
        // because overlapping rounds may have left several flashes on one animal.
        stopTimer(kShowing);
        for (const auto& other : hidden_) {
            if (other == animal) continue;
            while (other->hasAction(kFlashTag)) other->stopAction(kFlashTag);
            other->setOpacity(0);
        }
        animal->stopActions();
        animal->setOpacity(255);
    }
    if (level_ == 3 && animal->tag() == kBearTag) animal->setRotation(-50);
    // From here found_ holds the animal, which lets the steps below use a plain pointer instead of
    // a Ref inside the animal's own action.
    std::erase(hidden_, animal);
    found_.push_back(animal);
    animal->setFlippedX(false);
    animalShow(*animal);
    MySprite* raw = animal.get();
    const Action going = level_ == 3 ? place(animal->point) : moveTo(0.25f, animal->point);
    // Counted from the tap, the lion speaks at 0.5 s, the card comes at 1.75 s, the word at 2.25 s
    // and the next search at 4.55 s. The move runs beside this, 0.25 s long, while level 3 puts
    // the animal in place at once.
    animal->run(spawn(going, sequence(wait(0.5f), call([this, raw] { lionsay(*raw); }), wait(1.25f),
                                      call([this] { lionSayEnd(); }), call([this, raw] { animalOut(*raw); }),
                                      wait(0.5f), call([this, raw] { wildAnimalShowWord(*raw); }), wait(2.3f),
                                      call([this] { nextAnimal(); }))));
    // Further taps would start a second sequence over this one. nextAnimal or the start of the
    // next level switches touch on again.
    setTouchEnabled(false);
}

void QDForestAnimalsLayer::nextAnimal() {
    if (level_ == 1) {
        // The test comes before the count is raised, so counting from 0 the fourth find closes the
        // level. Below, level 2 also ends with its fourth and level 3 with its eighth.
        if (foundCount_ == 3) return allSelectShow();
        ++foundCount_;
        return selectHideAnmial();
    }
    if (foundCount_ == (level_ == 2 ? 3 : 7)) return allSelectShow();
    setTouchEnabled(true);
    ++foundCount_;
    // The interval outlasts a round: with 5 hidden, the last starts at 4 s and is gone by 5.02 s,
    // before the next round at 5.5 s.
    repeatShowing(float(hidden_.size()) + 0.5f);
}

// The animals of the level come out together, each in a flash of light.
void QDForestAnimalsLayer::allSelectShow() {
    kFiles.play(kWin);
    for (int i = 0; i < std::ssize(found_); ++i) {
        MySprite& animal = *found_[i];
        // The animals faded out after their own showing, so they are brought back here for three
        // seconds.
        animal.run(sequence(fadeIn(0.01f), wait(3), fadeOut(0.1f)));
        // The bursts reuse tags from 110 up in each level, so one left from an earlier level is
        // taken away first.
        removeChild(110 + i);
        add(Particles::once(kFiles.picture(kFlash)),
            {.at = animal.position(), .z = animal.z(), .tag = 110 + i});
    }
    lionHappy();
    debugLog("allSelectShow == {}", level_);
    if (level_ == 3) return runAfter(3, [this] { wildAnimalGameEnd(); });
    // Level 2 then celebrates only its own finds. After level 2 the list is emptied by gameBegin
    // instead.
    if (level_ == 1) found_.clear();
    foundCount_ = 0;
    ++level_;
    // Four seconds let the animals' 3.11 s of showing end before the next level begins.
    runAfter(4, [this] { gameBegin(); });
}

// ---- A found animal ----

void QDForestAnimalsLayer::animalShow(MySprite& animal) {
    const forest::Animal* kind = forest::animalOf(animal.tag());
    if (!kind) return;
    // The doubled braces survive the first formatting as a plain pair, which framesNumbered then
    // fills in: fox gives h29_fox_show{}.png and from it h29_fox_show1.png to 4. The fade runs as
    // a separate action, since the endless animation has no end to follow.
    animal.run(forever(animate(framesNumbered(fmt::format("h29_{}_show{{}}.png", kind->name), 1, 4), 0.12f)));
    animal.run(sequence(wait(3.75f), fadeOut(0.01f)));
}

void QDForestAnimalsLayer::lionsay(const MySprite& animal) {
    lionActs(framesNumbered("h29_lion_say_{}.png", {4, 5, 6, 4, 5, 6}), 0.2f);
    debugLog("animal tag == {}", animal.tag());
    if (const forest::Animal* kind = forest::animalOf(animal.tag())) sayThatis(kind->name);
}

void QDForestAnimalsLayer::sayThatis(const std::string& name) {
    kFiles.play(namingClip(name));
    const auto bubble = Sprite::fromFile(name == "woodpecker" ? kWideBubble : kBubble);
    // The sentence sits a little right of the bubble's middle, by 20 and for the owl by 90: in a
    // bubble 400 wide that is x 220 or 290.
    bubble->add(Sprite::fromFrame(sentenceFrame(name)),
                {.at = {(name == "owl" ? 90 : 20) + bubble->width() / 2, bubble->height() / 2}});
    add(bubble, {.at = oldGetFitPosition({760, 156}, Pin::BottomLeft), .z = 100});
    bubble->run(sequence(wait(1.5f), removeSelf()));
}

void QDForestAnimalsLayer::animalOut(const MySprite& animal) {
    const forest::Animal* kind = forest::animalOf(animal.tag());
    if (!kind) return;
    const auto card =
        add(Sprite::fromFrame(kind->cardBackground), {.at = fitted({1024, 768}), .z = 100, .scale = 0});
    card->add(Sprite::fromFrame(kind->cardPicture),
              {.at = kind->pictureAt, .scale = kind->pictureScale, .rotation = kind->pictureRotation});
    // The card lasts 0.25 + 1.75 = 2 s. As it comes 1.75 s after the tap, it goes at 3.75 s, just
    // when animalShow fades the animal out.
    card->run(sequence(scaleTo(0.25f, 2), wait(1.75f), removeSelf()));
    addTivokLogo(*this, 4, 100, false);
}

void QDForestAnimalsLayer::wildAnimalShowWord(const MySprite& animal) {
    // The burst comes before the lookup, so it is shown even for an animal without a row in the
    // table.
    add(Particles::once(kWordBurst), {.at = fitted({1024, 768}), .z = 100});
    const forest::Animal* kind = forest::animalOf(animal.tag());
    if (!kind) return;
    const Vec2 at = fitted({1020, 460});
    if (!kind->ownBoard) return showWord(kind->name, at, 1, true);
    showOnBoard(*this, Sprite::fromFrame("pub_Word_board1.png"), Sprite::fromFrame(wordFrame(kind->name)),
                {.at = at, .z = 900});
    kFiles.play(wordClip(kind->name));
}

// ---- The girl and the lion ----

void QDForestAnimalsLayer::littleGirlAniamtion() {
    // The visit takes 0.25 + 16 * 0.2 + 0.25 = 3.7 s, longer than the waits in gameBegin, so she
    // is still on her way back when the level goes on.
    girl_->run(
        sequence(moveTo(0.25f, fitted({170, 1000})),
                 animate(framesNumbered(kGirlFrames, {3, 4, 5, 6, 7, 4, 5, 6, 6, 6, 4, 5, 6, 6, 6, 1}), 0.2f),
                 moveTo(0.25f, fitted({-160, 600}))));
}

void QDForestAnimalsLayer::sayWhatsthat() {
    kFiles.play(kWhatsThat);
    const auto bubble = add(Sprite::fromFile(kBubble), {.at = fitted({412, 1264}), .z = 100});
    bubble->add(Sprite::fromFrame(kQuestion), {.at = {301, 72}});
    bubble->run(sequence(wait(2), removeSelf()));
}

void QDForestAnimalsLayer::lionBreath() {
    // Whatever ran before is stopped so that two animations do not fight over the lion's frame.
    // lion_ must not be null here; placeScenery and lionActs check it first.
    lion_->stopActions();
    lion_->run(forever(animate(framesNumbered("h29_lion_breath_{}.png", 1, 8), 0.12f)));
}

void QDForestAnimalsLayer::lionActs(Frames frames, float delay) {
    if (!lion_) return;
    lion_->stopActions();
    // A new act cuts off the one before it together with its return to breathing, so each act
    // brings its own return at the end.
    lion_->run(sequence(animate(std::move(frames), delay), call([this] { lionBreath(); })));
}

void QDForestAnimalsLayer::lionDoubt() {
    lionActs(framesNumbered(kLionWondering, 1, 10), 0.12f);
}

void QDForestAnimalsLayer::lionHappy() {
    lionActs(framesNumbered("h29_lion_happy_{}.png", {2, 3, 2, 3}), 0.25f);
}

}  // namespace game
