/*
 * Runs a guessing game in which an animal hides in a shaking barn and the lion asks who is inside.
 * randomAnswer picks the animal and sets the stage, openDoors opens the barn in three steps, and
 * uncover clears what still hides the animal. The lion's answer then follows on timers until
 * repeatInitScene closes the doors and calls randomAnswer again. doorsClosed_ and covered_ tell
 * onTouchBegan which stage the turn is in, and busy_ keeps a tap from starting a second action on
 * the animal. The game ends when remaining_ is empty.
 */
#include "Game/game_sence/class4/unit1/VXCIVUI_QDFarm.h"

#include "Game/game_sence/class4/unit1/FarmFiles.h"

namespace game {

using namespace qdFarm;

namespace {

constexpr int kFirstDoor = 1, kSecondDoor = 2;
constexpr int kInnerTag = 1;
const std::string kAskTimer = "beginFarmGame";

// The six moves add up to zero in both directions, so a full round leaves the barn where it stood.
// One round takes 0.3 seconds and the three together 0.9.
Action shaking() {
    std::vector<Action> moves;
    for (Vec2 move : {Vec2{15, 5}, Vec2{-15, -5}, Vec2{-15, 5}, Vec2{15, -5}, Vec2{0, 10}, Vec2{0, -10}})
        moves.push_back(moveBy(0.05f, move));
    return repeat(3, sequence(std::move(moves)));
}

}  // namespace

bool VXCIVUI_QDFarm::init() {
    if (!TempGameBaseLayer::init()) return false;
    for (const char* sheet : kSheets) {
        kFiles.sheet(assets_, fmt::format("{}.plist", sheet));
        PersonalApi::addBatchNode(kFiles.picture(sheet), *this, 1);
    }
    doorTaps_ = 0;
    add(Sprite::fromFile(kFiles.picture(kBackdrop)), {.at = fit(1024, 768), .z = -2, .scale = 2});
    addTivokLogo(*this, 6, -2, true);
    const Value scene = Value::load(kFiles.picture(kScene));
    names_ = scene["imageName"];
    contents_ = scene["imageContent"];
    for (const Value& name : names_) remaining_.push_back(name.text());
    // The barn comes first because the animal, the cover and the lamp are hung on it. randomAnswer
    // needs all of them as well as the names, so it runs after the scene is built.
    addBarn();
    addLionAndBoards();
    addSky();
    addCovers();
    preloadClips();
    setTouchPriority(kFirstTouchPriority + 1);
    randomAnswer();
    houseRunAction();
    return true;
}

void VXCIVUI_QDFarm::addBarn() {
    barn_ = add(Sprite::fromFile(kFiles.picture(kBarn)), {.at = fit(1268, 817), .z = 1});
    barn_->add(Sprite::fromFrame(kDoor), {.at = {484, 416}, .z = 3, .tag = kFirstDoor});
    const auto second = barn_->add(Sprite::fromFrame(kDoor), {.at = {858, 416}, .z = 3, .tag = kSecondDoor});
    second->setFlippedX(true);
    hand_ = add(Sprite::fromFile(kHand), {.at = fit(1370, 911), .z = 100, .hidden = true});
}

void VXCIVUI_QDFarm::addLionAndBoards() {
    lion_ = add(Sprite::fromFrame(kLion), {.at = fit(424, 363, Pin::Left), .z = 4});
    bubble_ = add(Sprite::fromFile(kBubble), {.at = fit(846, 132, Pin::Left), .z = 5, .opacity = 0});
    bubble_->setFlippedX(true);
    bubble_->setFlippedY(true);
    // The factor is the screen's shape measured against 4:3. A 1024 by 768 screen gives 1, and a
    // 1920 by 1080 one gives about 1.33.
    bubble_->setScale(width() / height() / 1.3333334f);
    bubble_->add(Sprite::fromFrame(kWhoAsked), {.at = {372, 72}, .tag = kInnerTag, .opacity = 0});
    sign_ = add(Sprite::fromFrame(kSign), {.at = fit(1660, -171), .z = 5});
    sign_->add(Sprite::fromFrame(kSignPrompt), {.at = {183, 170}, .tag = kInnerTag});
    // The animal has no picture until randomAnswer gives it one. At z 2 it stands behind the
    // doors, which are at 3.
    animal_ = barn_->add(make<Sprite>(), {.at = {670, 395}, .z = 2});
    // Adds the first frame again at the end so that the lion finishes in its resting pose. Eight
    // numbered pictures become nine frames, and eleven become twelve.
    const auto closedLoop = [](const std::string& prefix, int count) {
        Frames frames = framesNumbered(prefix + "{:04}.png", 1, count);
        frames.push_back(frameCache().get(prefix + "0001.png"));
        return frames;
    };
    assets_.animation("lion_answer", closedLoop("h10LionDa", 8), 0.2f);
    assets_.animation("lion_ask", closedLoop("h10LionWen", 11), 0.3f);
}

void VXCIVUI_QDFarm::addSky() {
    add(Sprite::fromFrame(kWindmillStand), {.at = centred({632, 850}), .z = 0});
    windmill_ = add(Sprite::fromFrame(kWindmill), {.at = centred({618, 1456}), .z = 0});
    // out and back are seconds and way is the distance, so a cloud can drift at one speed and
    // return at another. The first covers 1950 in 78 seconds, 25 a second, and the second goes out
    // at 15 a second.
    struct Cloud {
        const char* frame;
        Vec2 at;
        float out, back, way;
    };
    for (const Cloud& cloud : {Cloud{"h10cloud1.png", {264, 1193}, 78, 78, 1950},
                               Cloud{"h10cloud2.png", {162, 1061}, 130, 78, 1950},
                               Cloud{"h10cloud3.png", {1706, 1383}, 97, 78, -1950},
                               Cloud{"h10cloud4.png", {1877, 1461}, 195, 78, -1950}})
        add(Sprite::fromFrame(cloud.frame), {.at = fit(cloud.at), .z = -1})
            ->run(forever(sequence(moveBy(cloud.out, {cloud.way, 0}), moveBy(cloud.back, {-cloud.way, 0}))));
}

void VXCIVUI_QDFarm::addCovers() {
    // One sprite serves both kinds of cover, so randomAnswer sets its picture, place and scale
    // anew each turn.
    cover_ = barn_->add(make<Sprite>(), {.z = 2, .hidden = true});
    lamp_ = barn_->add(Sprite::fromFrame(kLamp), {.at = {681, 739}, .z = 2});
    lamp_->add(Sprite::fromFrame(kLampLight), {.at = {44.5f, -55}, .z = 1, .tag = kInnerTag, .opacity = 0});
}

void VXCIVUI_QDFarm::preloadClips() {
    kFiles.preload(assets_, {kMusic});
    for (const AnimalClips& clips : kAnimals) kFiles.preload(assets_, {clips.call, clips.action});
    for (int which = 1; which <= 4; ++which) kFiles.preload(assets_, {shakeClip(which)});
    for (int which = 1; which <= 3; ++which) kFiles.preload(assets_, {askClip(which)});
    kFiles.preload(assets_, {kWho, kGrass, kPowerOn, kMill});
    for (int tap = 1; tap <= 3; ++tap) kFiles.preload(assets_, {openClip(tap)});
    kFiles.preload(assets_, {kClose});
}

void VXCIVUI_QDFarm::onEnter() {
    audio::playMusic(kFiles.clip(kMusic), true);
    setTouchEnabled(true);
}

void VXCIVUI_QDFarm::onExit() {
    audio::stopMusic();
    setTouchEnabled(false);
}

void VXCIVUI_QDFarm::playAnimalAudio(bool action) const {
    // The current animal is known by the name of its first frame, which is also the key of the
    // table. A name that is not in the table plays nothing.
    const auto found =
        std::ranges::find_if(kAnimals, [&](const AnimalClips& clips) { return current_ == clips.name; });
    if (found != std::end(kAnimals)) kFiles.play(action ? found->action : found->call);
}

// ---- A turn ----

void VXCIVUI_QDFarm::randomAnswer() {
    audio::stopAllEffects();
    // The animal of the last turn is dropped here and not when it is picked, so current_ stays
    // valid all through its turn and no animal comes back.
    std::erase(remaining_, current_);
    animal_->stopActions();
    if (remaining_.empty()) {
        barn_->stopActions();
        return back();
    }
    rng::seedFromClock();
    current_ = remaining_[rng::draw() % int(remaining_.size())];
    animal_->setFrame(current_);
    const Value& entry = contents_[current_];
    wordKey_ = entry["wordAudioFile"].text();
    answerClip_ = entry["audioFile"].text();
    bubblePicture_ = entry["wordImage"].text();
    Frames action = framesNumbered(entry["name"].text() + "{:04}.png", 1, entry["actionCount"].toInt());
    // Ending on the first frame returns the animal to its resting pose. The chicken is left on its
    // last action frame instead, so shows(kChicken) no longer holds it back from taps by its first
    // picture. The test for empty keeps front() off an empty list.
    if (current_ != kChicken && !action.empty()) action.push_back(action.front());
    assets_.animation("animalAction", std::move(action), 0.2f);
    bubble_->child<Sprite>(kInnerTag)->setFrame(kWhoAsked);
    sign_->child<Sprite>(kInnerTag)->setFrame(entry["promptword"].text());
    // The wait delays the check of doorsClosed_ until well after the lines below have set it for
    // the new turn.
    run(sequence(wait(1), call([this] {
                     // Doors opened within the first second leave nothing to ask.
                     if (!doorsClosed_) return;
                     beginFarmGame();
                     beginListenLionAsk();
                 })));
    // Half the turns hide the animal behind a haystack with the lamp lit, and the other half
    // behind a dark barn with the lamp off. The kind chosen decides what must be tapped in
    // onTouchBegan.
    haystack_ = rng::draw() % 2 != 0;
    if (haystack_) {
        cover_->setFrame(kHaystack);
        cover_->setPosition({670, 244});
        cover_->setScale(1, 1.5f);
        lamp_->child(kInnerTag)->setOpacity(255);
    } else {
        cover_->setFrame(kDarkBarn);
        cover_->setPosition({670, 418});
        cover_->setScale(1, 1);
        lamp_->child(kInnerTag)->setOpacity(0);
    }
    // uncover faded the cover to 0 in the last turn, so being visible is not enough and the
    // opacity has to be restored.
    cover_->setOpacity(255);
    cover_->setVisible(true);
    // Stopping the animal's actions above may have cut off the step that clears this flag, and
    // taps on the animal would then stay blocked.
    busy_ = false;
    doorsClosed_ = true;
    covered_ = true;
    setTouchEnabled(true);
}

void VXCIVUI_QDFarm::houseRunAction() {
    barn_->run(forever(sequence(call([this] {
                                    rng::seedFromClock();
                                    // The effect is remembered so that openDoors can silence the
                                    // shake alone and leave other sounds playing. The draw gives 0
                                    // to 3, and adding 1 matches the clips numbered 1 to 4.
                                    shakeSound_ = kFiles.play(shakeClip(rng::draw() % 4 + 1));
                                }),
                                shaking(), wait(1.5f))));
}

void VXCIVUI_QDFarm::beginFarmGame() {
    rng::seedFromClock();
    kFiles.play(askClip(rng::draw() % 3 + 1));
    if (const Ref<Animation> ask = animationCache().get("lion_ask"))
        lion_->run(sequence(animate(ask), call([this] { talkBoardHidden(); })));
    run(sequence(call([this] { playAnimalAudio(false); }), wait(1), call([this] {
                     kFiles.play(kWho);
                     bubble_->run(fadeIn(0.5f));
                     bubble_->child(kInnerTag)->run(fadeIn(0.5f));
                 })));
}

void VXCIVUI_QDFarm::beginListenLionAsk() {
    startTimer(kAskTimer, 8, [this] {
        if (doorsClosed_) beginFarmGame();
    });
}

void VXCIVUI_QDFarm::talkBoardHidden() {
    // lionSayAndAction may already have cleared the bubble while the lion was still asking, and
    // then there is nothing to fade.
    if (bubble_->opacity() == 0) return;
    bubble_->run(fadeOut(0.5f));
    bubble_->child(kInnerTag)->run(fadeOut(0.5f));
}

// ---- Touch ----

Rect VXCIVUI_QDFarm::hitArea(const Node& child) const {
    // A child's position is relative to its parent, while a touch is not, so the point is
    // converted through the parent first. The node must therefore have a parent.
    return Rect::around(PersonalApi::getJueDuiPoint(*child.parent(), child.position()),
                        child.bounds().size());
}

bool VXCIVUI_QDFarm::onTouchBegan(const Touch& touch) {
    const Vec2 p = touch.position;
    if (doorsClosed_) {
        // A press on a closed door is the one case that returns true. The other targets act at
        // once on the press and are not followed further.
        for (int door : {kFirstDoor, kSecondDoor})
            if (hitArea(*barn_->child(door)).contains(p)) return true;
    } else if (covered_) {
        const bool hit = haystack_ ? hitArea(*cover_).contains(p) : hitArea(*lamp_).contains(p);
        if (hit) uncover();
    } else if (hitArea(*animal_).contains(p) && !busy_ && !animal_->shows(kChicken)) {
        busy_ = true;
        showWord(wordKey_, fit(1520, 1186), width() / height() / 1.3333334f, true);
        if (const Ref<Animation> action = animationCache().get("animalAction"))
            animal_->run(sequence(call([this] { playAnimalAudio(true); }), animate(action),
                                  call([this] { busy_ = false; })));
    }
    if (windmill_->bounds().contains(p)) spinWindmill();
    return false;
}

void VXCIVUI_QDFarm::spinWindmill() {
    // A new tap starts the spin over instead of adding a second one. The turns slow from 360
    // degrees a second to 120, 80 and 60.
    windmill_->stopActions();
    windmill_->run(
        sequence(repeat(3, rotateBy(1, 360)), rotateBy(3, 360), rotateBy(4.5f, 360), rotateBy(3, 180)));
    kFiles.play(kMill);
}

void VXCIVUI_QDFarm::uncover() {
    cover_->run(fadeOut(0.3f));
    if (haystack_) {
        kFiles.play(kGrass);
    } else {
        hand_->stopActions();
        hand_->setVisible(false);
        lamp_->child(kInnerTag)->run(fadeIn(0.3f));
        kFiles.play(kPowerOn);
    }
    // Cleared at once and not after the fade, so a second tap cannot uncover again and start the
    // lion's answer twice.
    covered_ = false;
    runAfter(0.3f, [this] { lionSayAndAction(); });
}

void VXCIVUI_QDFarm::openDoors() {
    if (!doorsClosed_) return;
    ++doorTaps_;
    // The doors part by 50, 100 and 200, which is 350 in all, the distance repeatInitScene brings
    // them back. Dividing by 400 keeps one speed, so the steps take 0.125, 0.25 and 0.5 seconds.
    const float step = doorTaps_ == 3 ? 200.0f : 50.0f * doorTaps_;
    kFiles.play(openClip(doorTaps_));
    barn_->child(kFirstDoor)->run(moveBy(step / 400, {-step, 0}));
    barn_->child(kSecondDoor)->run(moveBy(step / 400, {step, 0}));
    if (doorTaps_ < 3) return;
    doorsClosed_ = false;
    barn_->stopActions();
    audio::stopEffect(shakeSound_);
    stopTimer(kAskTimer);
    // The hand is shown for the dark barn alone, and uncover hides it when the lamp is tapped.
    if (!haystack_) {
        hand_->setVisible(true);
        hand_->run(forever(sequence(blink(1, 2), wait(2))));
    }
}

// ---- The answer ----

void VXCIVUI_QDFarm::lionSayAndAction() {
    // A fade left over from the question would show the bubble too early with its new picture, so
    // both parts are stopped and made clear before the picture changes.
    for (Node* each : {static_cast<Node*>(bubble_.get()), bubble_->child(kInnerTag)}) {
        each->stopActions();
        each->setOpacity(0);
    }
    bubble_->child<Sprite>(kInnerTag)->setFrame(bubblePicture_);
    sign_->run(moveBy(0.5f, {0, 283}));
    runAfter(0.5f, [this] { lionSayAnswer(); });
}

void VXCIVUI_QDFarm::lionSayAnswer() {
    // Blocks taps while the animal acts for the answer. If no action is found, the flag stays set
    // until randomAnswer clears it.
    busy_ = true;
    if (const Ref<Animation> answer = animationCache().get("lion_answer")) lion_->run(animate(answer));
    kUnitFolder.play(answerClip_);
    for (Node* each : {static_cast<Node*>(bubble_.get()), bubble_->child(kInnerTag)})
        each->run(sequence(fadeIn(0.5f), wait(1), fadeOut(0.5f)));
    if (const Ref<Animation> action = animationCache().get("animalAction"))
        animal_->run(sequence(call([this] { playAnimalAudio(true); }), animate(action),
                              call([this] { busy_ = false; })));
    runAfter(2.5f, [this] { sayWord(); });
    // Eight seconds cover the answer and the word, which starts at 2.5. The turn closes by itself,
    // with no tap needed.
    runAfter(8, [this] { repeatInitScene(); });
}

void VXCIVUI_QDFarm::sayWord() {
    showWord(wordKey_, fit(1520, 1186), width() / height() / 1.3333334f, true);
    animal_->run(sequence(scaleTo(0.5f, 1.2f), scaleTo(0.5f, 1)));
}

void VXCIVUI_QDFarm::repeatInitScene() {
    // Together with touch being off, this keeps the animal from answering taps while the doors
    // close.
    covered_ = true;
    setTouchEnabled(false);
    audio::stopAllEffects();
    sign_->run(moveBy(0.5f, {0, -283}));
    barn_->child(kFirstDoor)->run(moveBy(0.53846157f, {350, 0}));
    barn_->child(kSecondDoor)->run(moveBy(0.53846157f, {-350, 0}));
    kFiles.play(kClose);
    doorTaps_ = 0;
    // The doors need about 0.54 seconds, and half a second more passes before the animal behind
    // them is changed.
    runAfter(1.0384616f, [this] {
        randomAnswer();
        // With no animals left randomAnswer ends the game, and the barn must not start shaking
        // again.
        if (!isCompleted()) houseRunAction();
    });
}

}  // namespace game
