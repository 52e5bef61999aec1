#include "Game/game_sence/class5/unit1/VXCVUI_Nuv_Aquarium.h"

namespace game {

using namespace stagecraft;

// A decoration, as it comes up on the shelf and as it lies in the tank.
struct VXCVUI_Nuv_Aquarium::Piece {
    int tag;
    const char* frame;
    const char* swayFrame;  // corals only
    float shelfScale;
    float shelfRotation;
    Vec2 shelfStart;  // fitted with the automatic pin
    Vec2 inTank;      // by the tank
    float inTankScale;
    bool big;
    Vec2 wordAt;
};

namespace {

using Piece = VXCVUI_Nuv_Aquarium::Piece;

constexpr Piece kPieces[] = {
    {23,
     "h32_shanhu_da1.png",
     "h32_shanhu_da2.png",
     0.34f,
     0,
     {826, -220},
     {442, 276},
     0.5f,
     true,
     {600, 1200}},
    {24,
     "h32_shanhu_xiao1.png",
     "h32_shanhu_xiao2.png",
     0.5f,
     0,
     {1222, -208},
     {683, 220},
     0.5f,
     false,
     {1448, 1026}},
    {17, "h32_haixing_da.png", nullptr, 0.38f, 20, {826, -214}, {1230, 206}, 0.24f, true, {612, 1182}},
    {18, "h32_haixing_xiao.png", nullptr, 0.6f, -18, {1228, -208}, {1345, 214}, 0.24f, false, {1454, 1000}},
    {21, "h32_beike_da1.png", nullptr, 0.6f, 0, {844, -212}, {1566, 195}, 0.44f, true, {568, 1000}},
    {22, "h32_beike_da1.png", nullptr, 0.4f, 0, {1242, -214}, {1698, 182}, 0.3f, false, {1472, 952}},
};

// The two pieces of each kind, in the table's order.
std::span<const Piece> piecesOf(std::string_view kind) {
    const int first = kind == "shanhu" ? 0 : kind == "haixing" ? 2 : 4;
    return std::span(kPieces).subspan(first, 2);
}

const Piece* pieceTagged(int tag) {
    const auto found = std::ranges::find(kPieces, tag, &Piece::tag);
    return found == std::end(kPieces) ? nullptr : &*found;
}

bool isStarfish(int tag) {
    return tag == 17 || tag == 18;
}

Vec2 fit10(Vec2 point) {
    return oldGetFitPosition(point, Pin::Auto);
}

}  // namespace

bool VXCVUI_Nuv_Aquarium::init() {
    if (!TempGameBaseLayer::init()) return false;
    assets_.sound(kFiles.clip("h32_bgaudio.mp3"));
    kFiles.preload(assets_, {"h32_dianposhuipao.mp3", "h32_cayugang.wav", "h32_xiaoyuansu.wav",
                             "h32_daoyushi.wav", "h32_narrator_big.mp3", "h32_narrator_small.mp3",
                             "h32_narrator_clean.mp3", "h32_narrator_dirty.mp3", "h32_narrator_fast.mp3",
                             "h32_narrator_slow.mp3", "h32_narrator_them.mp3", "h32_narrator_fish.mp3"});
    rng::seedFromClock();
    kinds_ = {"beike", "haixing", "shanhu"};
    PersonalApi::randomlySort(kinds_);
    fishKind_ = rng::draw() % 3 + 1;
    for (const char* sheet : {"h32pics1.plist", "h32pics2.plist", "bg_List.plist"})
        assets_.sheet(kFiles.image(sheet));

    add(Sprite::fromFrame("h32_touming.png"), {.at = windowCentre(), .z = 0, .scale = 2});
    add(Sprite::fromFrame("h32_bg1.png"), {.at = windowCentre(), .z = 0, .scale = 2});
    addTivokLogo(*this, 0, 0, false);
    tank_ =
        add(Sprite::fromFile(kFiles.image("yugang1.png")), {.at = windowCentre(), .z = 1, .tag = kTankTag});
    tank_->setScale(0.85f, 1.1f);
    glass_ = tank_->add(Sprite::fromFile(kFiles.image("yugang2.png")),
                        {.at = {0.5f * tank_->width(), 0.49f * tank_->height()}, .z = -1, .tag = kGlassTag});
    glass_->setScaleY(0.85f);
    canvas_ = tank_->add(make<RenderTexture>(glass_->size()), {.at = tank_->middle(), .z = -1});
    shelf_ = add(Sprite::fromFrame("h32_gezi.png"), {.at = fit10({1024, -180}), .z = 11, .tag = kShelfTag});
    continue_ = add(Sprite::fromFile(kFiles.image("niou.png")),
                    {.at = fit10({1024, 768}), .z = 99, .tag = kContinueTag, .hidden = true});
    hand_ = add(Sprite::fromFrame("h32_wabrishou0002.png"), {.z = 15, .tag = kHandTag});
    hand_->setPosition({width() + hand_->width() / 2, height() - hand_->height() / 2});
    clothShadow_ = Sprite::fromFrame("h32_qingjiebu_shadow.png");
    clothShadow_->setBlend(kErasingBlend);

    audio::stopMusic();
    audio::playMusic(kFiles.clip("h32_bgaudio.mp3"), true);
    setTouchEnabled(true);
    return true;
}

void VXCVUI_Nuv_Aquarium::onEnterFinished() {
    stage_ = 1;
    boardOut();
}

// ---- Touch ----

bool VXCVUI_Nuv_Aquarium::onTouchBegan(const Touch& touch) {
    const Vec2 point = touch.position;
    if (reactInTank(point)) return true;  // the octopus swallows the touch
    if (stage_ >= 1 && stage_ <= 3) return pickPiece(point);
    if ((stage_ == 4 || stage_ == 7) && pressContinue(point)) return false;
    if (stage_ == 4 || stage_ == 6) return pickCreature(point);
    if (stage_ == 7) return takeBottle(point) || takeCloth(point);
    if (stage_ == 8) return tapOctopus(point);
    if (stage_ == 9) return takeCloth(point);
    return false;
}

void VXCVUI_Nuv_Aquarium::onTouchMoved(const Touch& touch) {
    if (!held_ || !tank_) return;
    held_->setPosition(touch.position);
    if (held_->tag() == kClothTag) rub(touch);
}

void VXCVUI_Nuv_Aquarium::release() {
    const Ref<Node> held = std::exchange(held_, nullptr);
    if (!held) return;
    if (held->tag() == kBottleTag) {
        held_ = held;
        return releaseBottle();
    }
    if (held->tag() == kClothTag) {
        held_ = held;
        return releaseCloth();
    }
    if (auto* piece = held->as<MySprite>()) dropPiece(*piece);
}

// ---- The shelf ----

void VXCVUI_Nuv_Aquarium::boardOut() {
    placed_ = 0;
    const std::string& kind = kinds_[stage_ - 1];
    offered_.clear();
    for (const Piece& each : piecesOf(kind)) {
        const auto piece =
            add(MySprite::createWithSpriteFrameName(each.frame), {.at = fit10(each.shelfStart),
                                                                  .z = 12,
                                                                  .tag = each.tag,
                                                                  .scale = each.shelfScale,
                                                                  .rotation = each.shelfRotation});
        offered_.push_back(piece);
        piece->run(moveBy(0.5f, {0, 340}), kSlideTag);
    }
    kFiles.play(kind == "shanhu"    ? "l5u1_man_coral.mp3"
                : kind == "haixing" ? "l5u1_man_star.mp3"
                                    : "l5u1_man_shell.mp3");
    if (stage_ == 1)
        shelf_->run(
            sequence(moveBy(0.5f, {0, 340}), wait(0.2f), wait(1.5f), call([this] { setCanTouchTrue(); })));
    else
        shelf_->run(moveBy(0.5f, {0, 340}));
}

void VXCVUI_Nuv_Aquarium::boardBack() {
    shelf_->run(moveBy(0.5f, {0, -340}));
}

bool VXCVUI_Nuv_Aquarium::pickPiece(Vec2 point) {
    if (!mayPick_) return false;
    const auto found =
        std::ranges::find_if(offered_, [&](const auto& piece) { return piece->bounds().contains(point); });
    if (found == offered_.end()) return false;
    MySprite& piece = **found;
    mayPick_ = false;
    piece.stopAction(kSlideTag);
    piece.setPosition(point);
    piece.setZ(99);
    held_ = &piece;
    const Piece& kind = *pieceTagged(piece.tag());
    piece.setScale(piece.tag() == kSmallShellTag ? 0.5f : 1);
    if (kind.swayFrame) piece.run(forever(animate(framesNamed({kind.frame, kind.swayFrame}), 0.15f)));
    return true;
}

void VXCVUI_Nuv_Aquarium::dropPiece(MySprite& piece) {
    const Piece& kind = *pieceTagged(piece.tag());
    piece.setZ(12);
    const Vec2 spot = kind.big ? Vec2{600, 768} : Vec2{1448, 768};
    const bool second = ++placed_ == 2;
    std::vector<Action> steps{moveTo(distance(piece.position(), spot) / 2000, fit10(spot))};
    if (piece.tag() == kSmallShellTag)
        steps.push_back(call([](Node& node) { changeFlipX(*node.as<Sprite>()); }));
    steps.push_back(call([this](Node& node) { showSentence(*node.as<MySprite>()); }));
    steps.push_back(wait(1.5f));
    steps.push_back(call([this] { setCanTouchTrue(); }));
    if (second) steps.push_back(call([this] { beforeScaleToOrinalPosition(); }));
    piece.run(sequence(std::move(steps)));
    if (second) boardBack();
    std::erase(offered_, &piece);
}

void VXCVUI_Nuv_Aquarium::beforeScaleToOrinalPosition() {
    const auto pieces = piecesOf(kinds_[stage_ - 1]);
    MySprite* big = creature(pieces[0].tag);
    MySprite* small = creature(pieces[1].tag);
    if (!big || !small) return;
    const auto sayIt = [this](float scale) {
        return sequence(scaleTo(0.15f, 1.1f * scale),
                        call([this](Node& node) { showWordWomenSound(*node.as<MySprite>()); }), wait(0.5f),
                        scaleTo(0.15f, scale));
    };
    big->run(sayIt(big->scale()));
    small->run(
        sequence(wait(1.5f), sayIt(small->scale()), wait(0.5f), call([this] { scaleToOrinalPosition(); })));
}

void VXCVUI_Nuv_Aquarium::showWordWomenSound(MySprite& sprite) {
    if (const Piece* piece = pieceTagged(sprite.tag())) {
        showWord(piece->big ? "big" : "small", fit10(piece->wordAt), 1, true);
        return;
    }
    // A creature: its board rides on it.
    struct Board {
        int tag;
        const char* word;
        Vec2 at;
    };
    const Vec2 fishBoards[] = {{191, 311}, {171, 343}, {165, 198}};
    const Board boards[] = {{kCrabTag, "fast", {91, 270}},
                            {kTurtleTag, "slow", {112, 282}},
                            {kFishTag, "fast", fishBoards[fishKind_ - 1]},
                            {kSnailTag, "slow", {80, 244}}};
    const auto board = std::ranges::find(boards, sprite.tag(), &Board::tag);
    if (board == std::end(boards)) return;
    const std::string word = board->word;
    if (!wordDictionary().contains(word)) return reportMissing("the word " + word);
    showOnBoard(sprite, Sprite::fromFrame(getWordBoardImgBy(word)), Sprite::fromFrame(getWordImgBy(word)),
                {.at = board->at, .z = 900});
    audio::playEffect(PersonalApi::pubGetSystemPath(getObjAudio2By(word)));
}

void VXCVUI_Nuv_Aquarium::scaleToOrinalPosition() {
    for (const Piece& each : piecesOf(kinds_[stage_ - 1])) {
        const Ref<MySprite> piece = creature(each.tag);
        if (!piece) continue;
        std::vector<Action> moves{moveTo(0.5f, byTheTank(each.inTank)), scaleTo(0.5f, each.inTankScale)};
        if (isStarfish(each.tag)) moves.push_back(rotateTo(0.5f, 0));
        piece->run(sequence(spawn(std::move(moves)), call([this, piece] {
                                addToInWaterArray(piece);
                                if (isStarfish(piece->tag())) haiXingScaleForeverAction(*piece);
                            })));
    }
    if (++stage_ == 4) {
        setTouchEnabled(false);
        run(sequence(wait(1), call([this] { addPaoPaoParticle(); }), wait(2),
                     call([this] { nextButtonOut(); })));
    } else {
        runAfter(1, [this] { boardOut(); });
    }
}

void VXCVUI_Nuv_Aquarium::haiXingScaleForeverAction(MySprite& starfish) {
    starfish.run(forever(sequence(scaleTo(1, 0.28f), scaleTo(1, 0.24f), scaleTo(1, 0.2f), scaleTo(1, 0.24f))),
                 kPulseTag);
}

void VXCVUI_Nuv_Aquarium::addToInWaterArray(Ref<MySprite> sprite) {
    inTank_.insert(inTank_.begin(), std::move(sprite));
}

void VXCVUI_Nuv_Aquarium::addPaoPaoParticle() {
    const auto bubbles = add(Particles::once(kFiles.image("h32_shuipao_list.plist")),
                             {.at = oldGetFitPosition(1024, 160, Pin::Bottom), .z = 100});
    bubbles->setScale(2.2f, 2);
}

// ---- The continue button ----

void VXCVUI_Nuv_Aquarium::nextButtonOut() {
    continue_->stopActions();
    continue_->setVisible(true);
    continue_->setOpacity(255);
    continue_->setScale(1);
    continue_->run(forever(
        sequence(scaleTo(0.25f, 1.15f), scaleTo(0.25f, 1), scaleTo(0.25f, 0.85f), scaleTo(0.25f, 1))));
    setTouchTrue();
}

bool VXCVUI_Nuv_Aquarium::pressContinue(Vec2 point) {
    if (!continue_->isVisible() || continue_->opacity() != 255 || !continue_->bounds().contains(point))
        return false;
    setTouchEnabled(false);
    continue_->stopActions();
    continue_->run(sequence(scaleTo(0.15f, 1.2f), fadeOut(0.1f)));
    runAfter(0.5f, [this] {
        setTouchTrue();
        TivokGiveObj();
    });
    return true;
}

// ---- The mascot's hand ----

Vec2 VXCVUI_Nuv_Aquarium::besideHand() const {
    return hand_->position() - Vec2{100, 0};
}

void VXCVUI_Nuv_Aquarium::TivokGiveObj() {
    const Vec2 reach{-0.9f * hand_->width(), 0};
    hand_->run(moveBy(0.5f, reach));
    const auto bring = [&](Ref<Sprite> thing, int tag, int z) {
        add(thing, {.at = besideHand(), .z = z, .tag = tag});
        thing->run(moveBy(0.5f, reach));
    };
    if (cleaning_) {
        bring(Sprite::fromFrame("h32_qingjiebu.png"), kClothTag, 16);
    } else if (stage_ == 4 || stage_ == 6) {
        bringBag(stage_ == 4 ? 15 : 16, true);
    } else if (stage_ == 7) {
        runAfter(0.5f, [] { kFiles.play("l5u1_man_feed.mp3"); });
        bring(Sprite::fromFrame("h32_yushi.png"), kBottleTag, 16);
    } else if (stage_ == 8) {
        runAfter(0.5f, [] { kFiles.play("l5u1_man_octopus.mp3"); });
        bringBag(16, false);
    }
    kFiles.play("h32_xiaoyuansu.wav");
}

void VXCVUI_Nuv_Aquarium::bringBag(int z, bool announce) {
    const Vec2 reach{-0.9f * hand_->width(), 0};
    const auto bag =
        add(Sprite::fromFrame("h32_suliaodai_0001.png"), {.at = besideHand(), .z = z, .tag = kBagTag});
    std::vector<Action> steps{moveBy(0.5f, reach)};
    if (announce) steps.push_back(kFiles.playing("h32_narrator_them.mp3"));
    steps.push_back(animate(framesNumbered("h32_suliaodai_{:04}.png", 1, 3), 0.12f));
    bag->run(sequence(std::move(steps)));

    offered_.clear();
    const auto offer = [&](const std::string& frames, int count, float delay, int tag, Vec2 offset,
                           float scale) {
        const auto creature = addToBag(*bag, fmt::format(fmt::runtime(frames), 1), offset, scale);
        creature->setTag(tag);
        creature->run(forever(animate(framesNumbered(frames, 1, count), delay)));
        creature->run(moveBy(0.5f, reach), kSlideTag);
        return creature;
    };
    if (stage_ == 4) {
        offer("h32_pangxie{:04}.png", 4, 0.12f, kCrabTag, {-50, 0}, 0.9f);
        offer("h32_wugui{:04}.png", 3, 0.2f, kTurtleTag, {50, -100}, 0.7f)->setFlippedX(true);
    } else if (stage_ == 6) {
        offer(fmt::format("h32_yu{}{{:04}}.png", fishKind_), 4, 0.12f, kFishTag, {-50, 0}, 0.6f);
        offer("h32_woniu{:04}.png", 2, 0.2f, kSnailTag, {50, -100}, 0.8f);
    } else {
        offer("h32_wuzei{:04}.png", 4, 0.12f, kOctopusTag, {0, 0}, 0.5f);
    }
}

Ref<MySprite> VXCVUI_Nuv_Aquarium::addToBag(Node& bag, const std::string& frame, Vec2 offset, float scale) {
    const auto creature = add(MySprite::createWithSpriteFrameName(frame),
                              {.at = bag.position() + offset, .z = 16, .scale = scale});
    offered_.push_back(creature);
    return creature;
}

void VXCVUI_Nuv_Aquarium::TivokHandBackWith(int tag) {
    const Vec2 back{0.9f * hand_->width(), 0};
    hand_->run(moveBy(0.5f, back));
    if (Node* thing = child(tag)) thing->run(sequence(moveBy(0.5f, back), removeSelf()));
    kFiles.play("h32_xiaoyuansu.wav");
}

// ---- The bags ----

bool VXCVUI_Nuv_Aquarium::pickCreature(Vec2 point) {
    if (!mayPick_) return false;
    const auto found = std::ranges::find_if(
        offered_, [&](const auto& creature) { return creature->bounds().contains(point); });
    if (found == offered_.end()) return false;
    const Ref<MySprite> picked = *found;
    offered_.erase(found);
    mayPick_ = false;
    picked->stopAction(kSlideTag);
    picked->setPosition(point);
    picked->setScale(1);
    picked->setZ(16);

    Vec2 to;
    float seconds = 0;
    std::function<void()> firstLeg;
    switch (picked->tag()) {
        case kCrabTag: {
            const Vec2 unfitted{float(rng::draw() % 1000 + 400), 210};
            to = byTheTank(unfitted);
            seconds = distance(point, unfitted) / 1000;
            crabDash_ = true;
            firstLeg = [this] { pangxieMove(); };
            break;
        }
        case kTurtleTag: {
            const float x1 = float(rng::draw() % 650 + 50);
            to = byTheTank({float(rng::draw() % 650 + 250), 768});
            seconds = distance(point, {x1, 768}) / 150;
            firstLeg = [this] { wuguiMove(); };
            break;
        }
        case kFishTag:
            to = {width() - 0.7f * tank_->width() + float(rng::draw() % 450), 768};
            seconds = distance(point, to) / 1000;
            fishDash_ = true;
            firstLeg = [this] { fishMove(); };
            break;
        default: {
            const float x1 = float(rng::draw() % 1000 + 200);
            const float x2 = float(rng::draw() % 1000 + 500);
            to = byTheTank({x2, 180});
            seconds = distance(point, {x1, 180}) / 100;
            firstLeg = [this] { woniuMove(); };
        }
    }
    showSentence(*picked);
    picked->run(sequence(moveTo(seconds, to), call([this, picked, firstLeg] {
                             addToInWaterArray(picked);
                             firstLeg();
                         })));
    run(sequence(wait(1.5f), call([this, picked] { showWordWomenSound(*picked); }), wait(1.5f),
                 call([this] { setCanTouchTrue(); })));

    if (!offered_.empty()) return true;
    TivokHandBackWith(kBagTag);
    if (stage_ == 4) {
        stage_ = 6;
        runAfter(2, [this] { TivokGiveObj(); });
    } else {
        stage_ = 7;
        run(sequence(wait(2), call([this] { addPaoPaoParticle(); }), wait(2),
                     call([this] { nextButtonOut(); })));
    }
    return true;
}

// ---- What is in the tank answers a tap ----

bool VXCVUI_Nuv_Aquarium::reactInTank(Vec2 point) {
    const auto found =
        std::ranges::find_if(inTank_, [&](const auto& member) { return member->bounds().contains(point); });
    if (found == inTank_.end()) return false;
    const Ref<MySprite> member = *found;
    if (member->tag() == kOctopusTag) return true;
    if (speaking_) return false;
    speaking_ = true;
    const auto speakFor = [this](float seconds) {
        startTimerOnce("speaking", seconds, [this] { setIsPlaySoundFalse(); });
    };
    switch (member->tag()) {
        case kCrabTag:
            addSentence("fast");
            speakFor(2.5f);
            crabDash_ = true;
            pangxieMove();
            break;
        case kTurtleTag:
            addSentence("slow");
            speakFor(2.5f);
            turtleDash_ = true;
            wuguiMove();
            break;
        case kFishTag:
            addSentence("fast");
            speakFor(2.5f);
            fishDash_ = true;
            break;
        case kSnailTag:
            addSentence("slow");
            speakFor(2.5f);
            woniuMove();
            break;
        case kBigCoralTag:
        case kSmallCoralTag: {
            const float peak = member->tag() == kBigCoralTag ? 0.6f : 0.4f;
            member->run(sequence(scaleTo(0.15f, peak), call([this, member] { showSentence(*member); }),
                                 wait(1), scaleTo(0.15f, 0.5f), call([this] { setIsPlaySoundFalse(); })));
            break;
        }
        case kBigStarTag:
        case kSmallStarTag: {
            member->stopAction(kPulseTag);
            const float peak = member->tag() == kBigStarTag ? 0.3f : 0.2f;
            member->run(sequence(scaleTo(0.15f, peak), call([this, member] { showSentence(*member); }),
                                 wait(1), scaleTo(0.15f, 0.24f), call([this, member] {
                                     setIsPlaySoundFalse();
                                     haiXingScaleForeverAction(*member);
                                 })));
            break;
        }
        default: {  // the shells
            Frames opening(10, frameCache().get("h32_beike_da2.png"));
            opening.push_back(frameCache().get("h32_beike_da1.png"));
            member->run(sequence(animate(std::move(opening), 0.15f), wait(1),
                                 call([this] { setIsPlaySoundFalse(); })));
            showSentence(*member);
        }
    }
    return false;
}

}  // namespace game
