/*
 * Runs one birthday party after another as a chain of actions and delayed calls, which stops for
 * the child at three points: placing candles, blowing them out and feeding the cake. candleMode_,
 * blowAllowed_ and pieces_ tell the touch handler which of these is open, and touch is switched
 * off between them. One sprite, dragged_, stands in for whichever candle or piece is held while
 * the real one is hidden. A party uses up one guest and one age; the age sets the holes, the hat,
 * the answer and the popper's burst. At the end the scene is put back and beginGame draws again.
 */
#include "Game/game_sence/class1/unit3/VXCIUIII_QDBrithday.h"

namespace game {

using namespace stagecraft;
using namespace qdBrithday;

namespace {

constexpr int kHoleTags = 1;    // 1 to 6
constexpr int kPieceTags = 11;  // 11 to 16
constexpr int kHoles = 6;
constexpr int kPopperTag = 1000;
constexpr int kPopperParticlesTag = 9991;
constexpr int kConfettiTag = 911;
// The dimming layer lies at z 3 and is raised to 17 by cutCake; repeatChangeTexture lowers it
// again.
constexpr int kDarkZ = 3, kDarkZWhileEating = 17;
constexpr int kDarkOpacity = 65;

// The walks and the cake's rise are offsets, not places. The way back uses the same values
// negated, so the mascot and the cake return exactly to their start and do not drift from party to
// party.
constexpr Vec2 kMascotWalk{611, 0};
constexpr Vec2 kGuestWalk{-635, 0};
constexpr Vec2 kCakeRise{0, 904};
constexpr Vec2 kPlateUp{1099, 1844}, kPlateDown{1099, 1320};
constexpr Vec2 kBannerUp{1022, 1770}, kBannerDown{1022, 1356};
constexpr Vec2 kPopperRest{1140, 204};
constexpr Vec2 kMascotMouth{394, 804};
// On the candle plate, in its own space.
constexpr Vec2 kPlateCandles[kHoles] = {{233, 259}, {374, 188}, {568, 177},
                                        {785, 285}, {653, 390}, {453, 395}};

// The fixed steps of a bubble: in, a while, out.
Action bubbleShowing() {
    // It lasts 2.5 s in all, and lionSayAudio lets the guest answer when it ends.
    return sequence(fadeIn(0.5f), wait(1.5f), fadeOut(0.5f));
}

Ref<Animation> animationOf(const std::string& prefix, std::initializer_list<int> numbers, float delay) {
    // The prefix carries the leading zeros: "h15_xsz_000" with 1 gives "h15_xsz_0001.png". This
    // holds for one-digit numbers, which is what the callers pass.
    return make<Animation>(framesNumbered(prefix + "{}.png", numbers), delay);
}

}  // namespace

bool VXCIUIII_QDBrithday::init() {
    if (!TempGameBaseLayer::init()) return false;
    addTivokLogo(*this, 4, 99, true);
    for (const char* sheet : kSheets) kFiles.sheet(assets_, sheet);
    kFiles.readAhead(assets_, {kDarkRoom});  // the room with the lights out, read ahead for the party
    assets_.picture(kHand);
    kFiles.particles(assets_, {kConfetti});
    kFiles.preload(assets_, {kMusic});

    const Value list = Value::load(kFiles.picture(kScene));
    // The names serve both as keys into contents_ and as the beginning of the guests' frame names.
    for (const Value& name : list["imageName"]) guestsLeft_.push_back(name.text());
    contents_ = list["imageContent"];

    background_ =
        add(Sprite::fromFile(kFiles.picture(kLitRoom)), {.at = windowCentre(), .z = -2, .scale = 2});
    mascot_ = add(Sprite::fromFrame(fmt::format("{}0001.png", kMascot)),
                  {.at = fit({-311, 830}), .z = 2, .scale = 2});
    table_ = add(Sprite::fromFrame(kTableLit), {.at = fit({1024.5, 347})});
    table_->setScale(4, 2);
    // The cake waits below the screen at half size. Rising by 904 takes it from -452 to 452.
    cake_ = add(Sprite::fromFrame("h15_dg_0001.png"), {.at = fit({1055, -452}), .z = 3, .scale = 0.5f});
    stand_ = cake_->add(Sprite::fromFrame(kStandLit), {.at = {575, 500}, .z = -1, .scale = 2});
    // The holes and pieces are later looked up as children of this layer by tag, 1 to 6 and 11 to
    // 16, so the scene list has to be built before the first party.
    PersonalApi::creatSpriteByPlist(kFiles.picture(kScene), "sprites", *this, false, Pin::Auto);
    // The ages are drawn once for the whole game, which allows their bursts to be loaded here.
    agesLeft_ = PersonalApi::getNumbersArr(6, 6);
    for (int age : agesLeft_) assets_.particles(kFiles.picture(popperBurst(age)));
    dark_ = add(make<ColourLayer>(kBlack.withAlpha(kDarkOpacity)), {.z = kDarkZ, .hidden = true});
    setTouchPriority(kFirstTouchPriority + 1);
    return true;
}

void VXCIUIII_QDBrithday::onEnter() {
    candlePlate_ = add(Sprite::fromFrame(kCandlePlate), {.at = fit(kPlateUp), .z = 6});
    for (int i = 0; i < kHoles; ++i) {
        // The tag is also the candle's frame number. takeCandle copies it to dragged_, and
        // dropCandle uses it to find the candle to show again.
        plateCandles_.push_back(
            candlePlate_->add(Sprite::fromFrame(candleFrame(i + 1)), {.at = kPlateCandles[i], .tag = i + 1}));
    }
    dragged_ = add(Sprite::fromFrame(candleFrame(1)), {.z = 100, .hidden = true});
    glow_ = add(Sprite::fromFile(kFiles.picture(kGlow)),
                {.at = windowCentre(), .z = 100, .scale = 2, .opacity = 0});
    banner_ = add(Sprite::fromFrame(kBannerWaiting), {.at = fit(kBannerUp), .z = 100});
    popper_ = add(Sprite::fromFrame(kPopper), {.at = fit(kPopperRest), .z = 1000, .tag = kPopperTag});
    lionSay_ = animationOf(fmt::format("{}000", kMascot), {1, 2, 1}, 0.2f);
    // Without guests or their data no party starts; the room and the music remain.
    if (guestsLeft_.empty() || !contents_) {
        debugLog("{}: the party has no guests", kScene);
    } else {
        beginGame();
    }
    audio::playMusic(kFiles.clip(kMusic), true);
}

void VXCIUIII_QDBrithday::onExit() {
    audio::stopMusic();
    audio::stopAllEffects();
    setTouchEnabled(false);
}

// ---- A party ----

void VXCIUIII_QDBrithday::beginGame() {
    rng::seedFromClock();
    // Guest and age are erased once drawn, so neither entry is used twice in a game.
    const auto drawn = guestsLeft_.begin() + rng::drawBelow(int(guestsLeft_.size()));
    guest_ = *drawn;
    guestsLeft_.erase(drawn);
    const Value& content = contents_[guest_];
    // The sprite is made at the first party and afterwards given a new frame and sent back to its
    // start at 2370; the walk of -635 brings it to 1735.
    if (!guestSprite_) guestSprite_ = add(make<Sprite>(), {.z = 1, .scale = 2});
    guestSprite_->setFrame(guest_ + "1.png");
    guestSprite_->setPosition(fit({2370, 805}));

    if (!hat_) {
        hat_ = guestSprite_->add(Sprite::fromFrame("h15_mz_0001.png"), {.z = 4});
        hat_->add(Sprite::fromFrame("h15_mz.png"), {.at = {67.25, 105.5}, .z = -1});
    }
    hat_->setPosition({content["hatX"].toInt(), content["hatY"].toInt()});
    const auto age = agesLeft_.begin() + rng::drawBelow(int(agesLeft_.size()));
    age_ = *age;
    agesLeft_.erase(age);
    // The hat shows the age. chooseHoles reads age_ as well and so must come after the draw.
    hat_->setFrame(fmt::format("h15_mz_{:04}.png", age_));
    chooseHoles();

    kFiles.play(kMascotIn);
    mascot_->run(moveBy(0.4147f, kMascotWalk));
    guestSprite_->run(sequence(wait(0.5f), moveBy(0.4233f, kGuestWalk)));
    kFiles.play(guestIn(rng::drawBelow(3) + 1));
    // The cake starts up after 1.244 s and arrives at 2.148 s, when the talking begins. From the
    // second party on it is already at full size, because only its position is put back, so the
    // scaling changes nothing.
    cake_->run(sequence(wait(1.244f), call([this] { playCakeAudio(); }),
                        spawn(moveBy(0.904f, kCakeRise), scaleTo(0.904f, 1)),
                        call([this] { beginDialog(); })));
    makeBubbles();
}

// The holes of this party are the first `age` numbers drawn; a hole that the scene lacks is left out.
void VXCIUIII_QDBrithday::chooseHoles() {
    holes_.clear();
    for (int number : PersonalApi::getNumbersArr(kHoles, age_)) {
        // With kHoleTags at 1, hole number 3 is the child with tag 3.
        Sprite* hole = child<Sprite>(kHoleTags - 1 + number);
        if (!hole) {
            debugLog("{}: the cake has no hole {}", kScene, number);
            continue;
        }
        // Candle, flame and glow hang inside one another and start hidden. They are new at every
        // party because blowing out removes them, while the hole itself stays in the scene.
        const auto candle =
            hole->add(Sprite::fromFrame(candleFrame(1)), {.at = {20, 133}, .z = 4, .tag = 1, .hidden = true});
        const auto flame = candle->add(Sprite::fromFrame(fmt::format("{}0001.png", kFlame)),
                                       {.at = {39, 263}, .z = 6, .tag = 1, .hidden = true});
        const auto glow = flame->add(Sprite::fromFrame("h15_xg_0001.png"),
                                     {.at = {18, 38}, .z = -1, .tag = 1, .hidden = true});
        holes_.push_back({hole, candle, flame, glow});
    }
}

void VXCIUIII_QDBrithday::makeBubbles() {
    const Value& content = contents_[guest_];
    // The bubbles are built once. Only the answer bubble moves from party to party, as it is
    // placed by the guest's mouth: a mouth at (1700, 800) puts it at (1250, 880).
    if (!askBubble_) {
        askBubble_ = add(Sprite::fromFile("res/PublicImage/h24_kuang02.png"),
                         {.at = fit(883, 940, Pin::Left), .z = 100, .opacity = 0});
        askBubble_->setFlippedX(true);
        askBubble_->setCascadesOpacity(true);
        askBubble_->add(Sprite::fromFrame("unit3_howold_juzi.png"), {.at = {390, 69}});
        answerBubble_ = add(Sprite::fromFile("res/PublicImage/h24_kuang01.png"), {.z = 100, .opacity = 0});
        answerBubble_->setCascadesOpacity(true);
        answer_ = answerBubble_->add(make<Sprite>(), {.at = {255, 69}});
    }
    answerBubble_->setPosition(
        fit(content["eatX"].toFloat() - 450, content["eatY"].toFloat() + 80, Pin::Right));
}

void VXCIUIII_QDBrithday::playGuest(std::string_view ending) const {
    kUnitGame.play(fmt::format("{}{}", contents_[guest_]["wordAudioFile"].text(), ending));
}

void VXCIUIII_QDBrithday::beginDialog() {
    // Rebuilt for every party, since the frames belong to the guest. The mascot's talking
    // animation is shared by all parties.
    animalSmile_ = animationOf(guest_, {1, 2, 1}, 0.3f);
    guestSprite_->run(repeat(2, animate(animalSmile_)));
    playGuest(kGuestWelcome);
    runAfter(3, [this] { lionSayAudio(); });
}

void VXCIUIII_QDBrithday::lionSayAudio() {
    mascot_->run(repeat(3, animate(lionSay_)));
    kFiles.play(kAsk);
    askBubble_->run(sequence(bubbleShowing(), call([this] { animalAskAudio(); })));
}

void VXCIUIII_QDBrithday::animalAskAudio() {
    guestSprite_->run(animate(animalSmile_));
    playGuest(guestAge(age_));
    answer_->setFrame(fmt::format("unit3_{}_juzi.png", age_));
    answerBubble_->run(bubbleShowing());
    hat_->run(repeat(2, swell(0.3f, 1.1f)));
    // The plate waits until the answer has mostly been shown, then comes down in 0.5 s, and the
    // holes follow once it has arrived.
    candlePlate_->run(sequence(wait(1.8f), call([this] { playCandlePlateAudio(); }),
                               moveTo(0.5f, fit(kPlateDown)), call([this] { candleHoleAppear(); })));
}

// The holes pop up half a second apart, the third one after 1 s, and then pulse until a candle is
// put in. Scale and opacity are set each time because the last party left its holes faded out.
void VXCIUIII_QDBrithday::candleHoleAppear() {
    for (size_t i = 0; i < holes_.size(); ++i) {
        Sprite& hole = *holes_[i].hole;
        hole.setVisible(true);
        hole.setScale(0);
        hole.setOpacity(255);
        hole.run(sequence(wait(0.5f * float(i)), call([this] { playCandleHoleAudio(); }),
                          eased(ease::elasticOut(), scaleTo(0.25f, 0.5f)), call(holePrompt)));
    }
    // With no hole no candle could ever be placed, so the party goes on as if all were done
    // instead of waiting for good.
    if (holes_.empty()) {
        debugLog("{}: the cake has no holes for candles", kScene);
        return candlesDone(false);
    }
    candleMode_ = true;
    setCanTouch();
    if (firstParty_ && !hand_) hand_ = add(Sprite::fromFile(kHand), {.z = 999, .hidden = true});
}

void VXCIUIII_QDBrithday::holePrompt(Node& hole) {
    hole.run(forever(swell(0.5f, 1.15f)));
}

// ---- Touch ----

bool VXCIUIII_QDBrithday::onTouchBegan(const Touch& touch) {
    // A second finger is refused while something is held. In candle mode only candles can be
    // taken; otherwise a cake piece is tried first. While the candles burn pieces_ is empty, so a
    // touch anywhere falls through to the blowing.
    if (holding_) return false;
    if (candleMode_) return holding_ = takeCandle(touch.position);
    if (takePiece(touch.position)) return holding_ = true;
    if (blowAllowed_) {
        if (hand_) std::exchange(hand_, nullptr)->removeFromParent();
        // Cleared at once, so that one touch blows the candles out and further touches do nothing.
        blowAllowed_ = false;
        candleFireExtinguish();
    }
    return false;
}

void VXCIUIII_QDBrithday::onTouchMoved(const Touch& touch) {
    if (holding_) dragged_->setPosition(touch.position);
}

void VXCIUIII_QDBrithday::release(bool counts) {
    // The flag is cleared as it is read, so a second release finds nothing to drop. Whether
    // heldPiece_ is set tells a cake piece from a candle, and with counts false the thing goes
    // back wherever it was let go.
    if (!std::exchange(holding_, false)) return;
    heldPiece_ ? dropPiece(counts) : dropCandle(counts);
}

// ---- Candles ----

bool VXCIUIII_QDBrithday::takeCandle(Vec2 point) {
    // The candles are children of the plate, so the point is compared in the plate's space, and
    // the found position is turned back to place dragged_.
    const Vec2 onPlate = candlePlate_->toLocal(point);
    const auto candle = std::ranges::find_if(
        plateCandles_, [&](const Ref<Sprite>& each) { return each->bounds().contains(onPlate); });
    if (candle == plateCandles_.end()) return false;
    // feed leaves dragged_ shrunk and faded, perhaps still in motion, so everything it may have
    // changed is reset before reuse.
    dragged_->stopActions();
    dragged_->setScale(1);
    dragged_->setOpacity(255);
    dragged_->setTag((*candle)->tag());
    dragged_->setFrame(candleFrame((*candle)->tag()));
    dragged_->setPosition(candlePlate_->toWorld((*candle)->position()));
    dragged_->setVisible(true);
    dragged_->run(swell(0.1f, 1.1f));
    (*candle)->setVisible(false);
    kFiles.play(kClick);
    return true;
}

// A hole is free as long as its candle is hidden. If the area meets several, the first in holes_
// wins, not the nearest. The pointer holds until holes_ is next changed.
VXCIUIII_QDBrithday::Hole* VXCIUIII_QDBrithday::freeHoleMeeting(const Rect& area) {
    for (Hole& hole : holes_) {
        if (!hole.candle->isVisible() && hole.hole->bounds().intersects(area)) return &hole;
    }
    return nullptr;
}

// A candle let go on a free hole goes in there; anywhere else on the cake it goes to the first
// free hole; off the cake it returns to the plate. The good-drop sound is played here in the
// second case, which is why putCandle gets false and leaves it out.
void VXCIUIII_QDBrithday::dropCandle(bool counts) {
    const Rect area = dragged_->bounds();
    if (Hole* hole = counts ? freeHoleMeeting(area) : nullptr) return putCandle(*hole, true);
    if (counts && cake_->bounds().intersects(area)) {
        kFiles.play(kGoodDrop);
        const auto free =
            std::ranges::find_if(holes_, [](const Hole& each) { return !each.candle->isVisible(); });
        if (free != holes_.end()) return putCandle(*free, false);
    }
    dragged_->setVisible(false);
    if (Node* candle = candlePlate_->child(dragged_->tag())) candle->setVisible(true);
    kFiles.play(kClick);
}

void VXCIUIII_QDBrithday::putCandle(Hole& hole, bool straightOnHole) {
    if (straightOnHole) kFiles.play(kGoodDrop);
    dragged_->setVisible(false);
    // Stops the hole's endless pulse.
    hole.hole->stopActions();
    hole.candle->setFrame(dragged_->frameName());
    hole.candle->setVisible(true);
    // Counted against the holes really found, which can be fewer than the age when the scene lacks
    // some.
    if (++candlesPlaced_ == int(holes_.size())) candlesDone(straightOnHole);
}

void VXCIUIII_QDBrithday::candlesDone(bool straightOnHole) {
    candleMode_ = false;
    // Reset here for the next party.
    candlesPlaced_ = 0;
    setTouchEnabled(false);
    // The hat celebrates only when the last candle was put straight on its hole.
    if (straightOnHole) hat_->run(repeat(2, swell(0.3f, 1.2f)));
    candlePlate_->run(sequence(moveTo(0.5f, fit(kPlateUp)), call([this] { beginHappyBrithday(); })));
}

// ---- Lights out, the song and blowing ----

void VXCIUIII_QDBrithday::beginHappyBrithday() {
    kFiles.play(kLightsOut);
    background_->setFile(kFiles.picture(kDarkRoom));
    table_->setFrame(kTableDark);
    stand_->setFrame(kStandDark);
    // Built at the first party, whatever the number of guests.
    if (!fireAction_) {
        fireAction_ = make<Animation>(PersonalApi::getArrayOfFrames(2, kFlame, 4), 0.25f);
        lionAction_ = animationOf(fmt::format("{}000", kMascot), {3, 4, 5, 4, 5, 1}, 0.3f);
    }
    // The guest's own frames, so unlike the two above this is made again for every party.
    animalAction_ = animationOf(guest_, {3, 4, 5, 4, 5, 1}, 0.3f);
    dark_->setVisible(true);
    // The last party's end faded the layer to 0 without hiding it, so showing it is not enough.
    dark_->setOpacity(kDarkOpacity);
    runAfter(1.5f, [this] { makeFire(); });
}

void VXCIUIII_QDBrithday::makeFire() {
    kFiles.play(kCandlesLight);
    // Flames light 0.2 s apart. For age 5 with all its holes the last one lights after 0.8 s,
    // which is also how long the big glow takes to appear; the banner starts after 1.5 s.
    for (size_t i = 0; i < holes_.size(); ++i)
        holes_[i].candle->runAfter(0.2f * float(i), [this, i] { childSpriteSetVisible(holes_[i]); });
    mascot_->setFrame(fmt::format("{}0006.png", kMascot));
    guestSprite_->setFrame(guest_ + "6.png");
    if (age_ > 3) glow_->run(fadeIn(float(age_ - 1) * 0.2f));
    banner_->run(sequence(wait(0.5f + 0.2f * float(age_)),
                          eased(ease::elasticOut(0.5f), moveTo(1, fit(kBannerDown))), call([this] {
                              lpAction();
                              happyWordChange();
                          })));
}

void VXCIUIII_QDBrithday::childSpriteSetVisible(Hole& hole) {
    hole.flame->setVisible(true);
    hole.flame->run(forever(animate(fireAction_)));
    hole.glow->setVisible(true);
}

void VXCIUIII_QDBrithday::lpAction() {
    Node* popper = child(kPopperTag);
    if (!popper) return;
    // The popper is gone after 2.5 s, so repeatChangeTexture has to add a new one for the next
    // party.
    popper->run(sequence(spawn(moveTo(0.5f, fit({1180, 685})), rotateBy(0.5f, 7)), wait(1.5f),
                         moveTo(0.5f, fit(kPopperRest)), removeSelf()));
    grainEffect();
}

void VXCIUIII_QDBrithday::grainEffect() {
    // A burst left from an earlier party is taken away first, so that the tag stands for one node.
    removeChild(kPopperParticlesTag);
    kFiles.play(kPopperOut);
    add(Particles::once(kFiles.picture(popperBurst(age_))),
        {.at = fit({700, 304}), .z = 9999, .tag = kPopperParticlesTag});
    mascot_->run(repeat(3, animate(lionSay_)));
}

void VXCIUIII_QDBrithday::happyWordChange() {
    banner_->setFrame(kBannerLit);
    kFiles.play(kCheer);
    mascot_->setFrame(fmt::format("{}0001.png", kMascot));
    guestSprite_->setFrame(guest_ + "1.png");
    guestSprite_->run(animate(animalSmile_));
    kFiles.play(kHappyBirthday);
    runAfter(3, [this] { setLight(); });
}

void VXCIUIII_QDBrithday::setLight() {
    blowAllowed_ = true;
    setCanTouch();
    // The hand belongs to the first party. It is shown here for the blowing and removed by the
    // touch that blows.
    if (firstParty_ && hand_) {
        hand_->setPosition(fit({1106, 683}));
        hand_->setVisible(true);
        hand_->run(forever(sequence(fadeIn(0.1f), wait(0.5f), blink(2, 3), fadeOut(0.2f), wait(2))));
    }
    firstParty_ = false;
}

// Touch is off until the cake is cut. Flames fade first, the holes after 1 s, and the candles fly
// up from 1.2 s to 2.2 s, the moment at which cutCake takes over.
void VXCIUIII_QDBrithday::candleFireExtinguish() {
    setTouchEnabled(false);
    if (glow_->opacity() != 0) glow_->run(fadeOut(0.2f));
    for (const Hole& hole : holes_) {
        for (const auto& light : {hole.flame, hole.glow}) light->run(sequence(fadeOut(0.3f), removeSelf()));
        hole.hole->run(sequence(wait(1), fadeOut(0.2f)));
        hole.candle->run(
            sequence(wait(1.2f), spawn(moveBy(1, {0, 1150}), rotateBy(0.2f, -15)), removeSelf()));
    }
    kFiles.play(kBlownOut);
    runAfter(2.2f, [this] { cutCake(); });
}

void VXCIUIII_QDBrithday::cutCake() {
    // Made clear and not removed, as the same cake comes back at the next party. The pieces appear
    // in its stead.
    cake_->setOpacity(0);
    dark_->setZ(kDarkZWhileEating);
    pieces_.clear();
    for (int tag = kPieceTags; tag < kPieceTags + kHoles; ++tag) {
        if (Sprite* piece = child<Sprite>(tag)) {
            piece->setVisible(true);
            pieces_.push_back(piece);
        }
    }
    // Without pieces nothing could be fed and the party would stand still, so it goes straight to
    // its end.
    if (pieces_.empty()) {
        debugLog("the cake has no pieces");
        return addParticlEffect();
    }
    setCanTouch();
}

// ---- Feeding ----

bool VXCIUIII_QDBrithday::takePiece(Vec2 point) {
    const auto piece = std::ranges::find_if(pieces_, [&](const Ref<Sprite>& each) {
        // Bounds are tested first, and isHaveAlpha is asked only about a visible piece whose
        // rectangle holds the point.
        return each->isVisible() && each->bounds().contains(point) && PersonalApi::isHaveAlpha(point, *each);
    });
    if (piece == pieces_.end()) return false;
    heldPiece_ = *piece;
    dragged_->stopActions();
    dragged_->setScale(1);
    dragged_->setOpacity(255);
    dragged_->setFrame(heldPiece_->frameName());
    dragged_->setPosition(heldPiece_->position());
    dragged_->setTag(heldPiece_->tag());
    dragged_->setVisible(true);
    heldPiece_->setVisible(false);
    kFiles.play(kDrag);
    return true;
}

Rect VXCIUIII_QDBrithday::mascotMouth() const {
    // The area starts at the mascot's position and reaches to its right. After the walk the mascot
    // stands at (300, 830), so in layout units it covers 300 to 500 across and 730 to 930 up,
    // around kMascotMouth.
    return {mascot_->x(), mascot_->y() - 100, 200, 200};
}

Rect VXCIUIII_QDBrithday::guestMouth() const {
    // Wider than the mascot's: from 1735 to 2035 across for a guest standing at 1735.
    return {guestSprite_->x(), guestSprite_->y() - 100, 300, 200};
}

void VXCIUIII_QDBrithday::dropPiece(bool counts) {
    const Rect area = dragged_->bounds();
    // heldPiece_ is emptied on every path, since a leftover would make release treat the next
    // candle as a piece.
    const Ref<Sprite> piece = std::exchange(heldPiece_, nullptr);
    // The mascot is asked first, so a piece touching both areas is the mascot's.
    if (counts && area.intersects(mascotMouth())) {
        feed(fit(kMascotMouth));
        mascot_->run(animate(lionAction_));
    } else if (counts && area.intersects(guestMouth())) {
        const Value& content = contents_[guest_];
        feed(fit({content["eatX"].toFloat(), content["eatY"].toFloat()}));
        guestSprite_->run(animate(animalAction_));
    } else {
        piece->setVisible(true);
        dragged_->setVisible(false);
        kFiles.play(kDrag);
        return;
    }
    // An eaten piece stays hidden in the scene and only leaves the list; cutCake finds it again by
    // its tag at the next party.
    std::erase(pieces_, piece);
    if (pieces_.empty()) addParticlEffect();
}

void VXCIUIII_QDBrithday::feed(Vec2 mouth) {
    kFiles.play(kEat);
    // This takes 0.4 s. A new piece may be picked up meanwhile, because takePiece stops these
    // actions.
    dragged_->run(
        sequence(moveBy(0.15f, {0, 100}), spawn(moveTo(0.15f, mouth), scaleTo(0.15f, 0.2f)), fadeOut(0.1f)));
}

void VXCIUIII_QDBrithday::addParticlEffect() {
    kFiles.play(kPartyEnd);
    removeChild(kConfettiTag);
    add(Particles::once(kFiles.picture(kConfetti)), {.at = fit({1024, 1556}), .z = 999, .tag = kConfettiTag});
    runAfter(3, [this] { repeatInitScene(); });
}

void VXCIUIII_QDBrithday::repeatInitScene() {
    // A new party needs more than two guests left. With five in the list, three parties are held:
    // after them 4, 3 and then 2 remain, and the third one ends the game.
    if (guestsLeft_.size() <= 2 || agesLeft_.empty()) return runAfter(2, [this] { back(); });
    mascot_->run(sequence(wait(1), moveBy(0.4147f, -kMascotWalk)));
    // The guest's exit ends after about 1.42 s. By then the cake, which needs 1 s, and the banner,
    // 0.5 s, are out of the way, so their change back to the lit look happens out of sight.
    guestSprite_->run(
        sequence(wait(1), moveBy(0.4233f, -kGuestWalk), call([this] { repeatChangeTexture(); })));
    cake_->run(moveBy(1, -kCakeRise));
    banner_->run(moveTo(0.5f, fit(kBannerUp)));
}

void VXCIUIII_QDBrithday::repeatChangeTexture() {
    background_->setFile(kFiles.picture(kLitRoom));
    table_->setFrame(kTableLit);
    stand_->setFrame(kStandLit);
    banner_->setFrame(kBannerWaiting);
    cake_->setOpacity(255);
    // From the dimness it has, not from black.
    dark_->run(fadeTo(0.5f, 0));
    dark_->setZ(kDarkZ);
    // The candles used at the last party were hidden on the plate, which is up and out of the way
    // at this point.
    for (const auto& candle : plateCandles_) candle->setVisible(true);
    popper_ = add(Sprite::fromFrame(kPopper),
                  {.at = fit(kPopperRest), .z = 1000, .tag = kPopperTag, .scale = 1.3f});
    dragged_->setVisible(false);
    dragged_->setOpacity(255);
    dragged_->setScale(1);
    // The next party starts after the dimness has faded, which takes 0.5 s.
    runAfter(2, [this] { beginGame(); });
}

}  // namespace game
