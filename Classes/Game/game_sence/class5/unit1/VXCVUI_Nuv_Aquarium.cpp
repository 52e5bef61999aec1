/*
 * Builds the aquarium's scene, sends touches to the handler for the current stage, and runs the
 * three rounds of decoration up to the continue button. In a round boardOut raises a pair,
 * pickPiece and dropPiece carry the pieces over one at a time, and the second drop leads through
 * beforeScaleToOrinalPosition to scaleToOrinalPosition, which lays them in the tank and moves
 * stage_ on. The steps are chained by timed actions rather than by an update loop. stage_ chooses
 * both the touch handler and the kind on the shelf, held_ is what the finger drags, and mayPick_
 * keeps a second piece from being taken too early.
 */
#include "Game/game_sence/class5/unit1/VXCVUI_Nuv_Aquarium.h"

namespace game {

using namespace aquarium;

// A decoration, as it comes up on the shelf and as it lies in the tank.
struct VXCVUI_Nuv_Aquarium::Piece {
    // Equal to the class's Tag value for the piece. The enum is private, so the table and the
    // helpers outside the class write the numbers.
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

// Kinds lie in pairs with the big piece first. piecesOf cuts the table by position and
// beforeScaleToOrinalPosition takes entry 0 as the big one, so rows can't be reordered freely.
constexpr Piece kPieces[] = {
    {23, kBigCoral, kBigCoralSway, 0.34f, 0, {826, -220}, {442, 276}, 0.5f, true, {600, 1200}},
    {24, kSmallCoral, kSmallCoralSway, 0.5f, 0, {1222, -208}, {683, 220}, 0.5f, false, {1448, 1026}},
    {17, kBigStar, nullptr, 0.38f, 20, {826, -214}, {1230, 206}, 0.24f, true, {612, 1182}},
    {18, kSmallStar, nullptr, 0.6f, -18, {1228, -208}, {1345, 214}, 0.24f, false, {1454, 1000}},
    {21, kShell, nullptr, 0.6f, 0, {844, -212}, {1566, 195}, 0.44f, true, {568, 1000}},
    {22, kShell, nullptr, 0.4f, 0, {1242, -214}, {1698, 182}, 0.3f, false, {1472, 952}},
};

// The two pieces of each kind, in the table's order.
std::span<const Piece> piecesOf(std::string_view kind) {
    // An unknown name is not caught: it gives the last pair, the shells.
    const int first = kind == "shanhu" ? 0 : kind == "haixing" ? 2 : 4;
    return std::span(kPieces).subspan(first, 2);
}

// Null for a tag that is no decoration, which is how showWordWomenSound tells creatures from
// pieces. pickPiece and dropPiece use the result untested, relying on offered_ holding nothing but
// pieces from the table.
const Piece* pieceTagged(int tag) {
    const auto found = std::ranges::find(kPieces, tag, &Piece::tag);
    return found == std::end(kPieces) ? nullptr : &*found;
}

bool isStarfish(int tag) {
    return tag == 17 || tag == 18;
}

}  // namespace

bool VXCVUI_Nuv_Aquarium::init() {
    if (!TempGameBaseLayer::init()) return false;
    kFiles.preload(assets_, {kMusic, kBubblePops, kRubbing, kHandMoves, kPellet});
    for (const char* sentence : {"big", "small", "clean", "dirty", "fast", "slow", "them"})
        assets_.sound(kFiles.clip(narrator(sentence)));
    kFiles.preload(assets_, {kFishSentence});
    // Must come before the sort and the fish's draw below, which would otherwise not depend on the
    // clock.
    rng::seedFromClock();
    // One name for each shelf stage. The same spellings are compared in piecesOf and boardOut.
    kinds_ = {"beike", "haixing", "shanhu"};
    PersonalApi::randomlySort(kinds_);
    // From 1 to 3, as the frame names count; tables indexed by it subtract 1.
    fishKind_ = rng::draw() % 3 + 1;
    // The large pictures are read beside the sheets, on the reading threads.
    kFiles.readAhead(assets_, {kTank, kGlass, kContinue});
    for (const char* sheet : kSheets) kFiles.sheet(assets_, sheet);
    assets_.picture(kSentenceBubble);
    kFiles.particles(assets_, {kBubbles});
    dirtSpotPlaces_ = Value::load(kFiles.picture(kDirtSpots));

    add(Sprite::fromFrame("h32_touming.png"), {.at = windowCentre(), .z = 0, .scale = 2});
    add(Sprite::fromFrame("h32_bg1.png"), {.at = windowCentre(), .z = 0, .scale = 2});
    addTivokLogo(*this, 0, 0, false);
    tank_ = add(Sprite::fromFile(kFiles.picture(kTank)), {.at = windowCentre(), .z = 1, .tag = kTankTag});
    // The glass and the canvas are children and take on this scale. With its own 0.85, the glass
    // ends up 0.85 * 1.1 = 0.935 of its picture's height.
    tank_->setScale(0.85f, 1.1f);
    glass_ = tank_->add(Sprite::fromFile(kFiles.picture(kGlass)),
                        {.at = {0.5f * tank_->width(), 0.49f * tank_->height()}, .z = -1, .tag = kGlassTag});
    glass_->setScaleY(0.85f);
    canvas_ = tank_->add(make<RenderTexture>(glass_->size()), {.at = tank_->middle(), .z = -1});
    // Waits below the window; boardOut lifts it by 340 and boardBack lowers it by as much.
    shelf_ = add(Sprite::fromFrame(kShelf), {.at = fit({1024, -180}), .z = 11, .tag = kShelfTag});
    continue_ = add(Sprite::fromFile(kFiles.picture(kContinue)),
                    {.at = fit({1024, 768}), .z = 99, .tag = kContinueTag, .hidden = true});
    hand_ = add(Sprite::fromFrame(kHand), {.z = 15, .tag = kHandTag});
    // Just outside the right edge, with its top level with the window's.
    hand_->setPosition({width() + hand_->width() / 2, height() - hand_->height() / 2});
    // Never added to the layer here, so the member's reference is what keeps it alive.
    clothShadow_ = Sprite::fromFrame(kClothShadow);
    clothShadow_->setBlend(kErasingBlend);

    audio::stopMusic();
    audio::playMusic(kFiles.clip(kMusic), true);
    setTouchEnabled(true);
    return true;
}

void VXCVUI_Nuv_Aquarium::onEnterFinished() {
    // Must be set before boardOut: while the stage is Entering, shelfRound() is -1, which is no
    // index into kinds_.
    stage_ = Stage::FirstShelf;
    boardOut();
}

// ---- Touch ----

bool VXCVUI_Nuv_Aquarium::onTouchBegan(const Touch& touch) {
    const Vec2 point = touch.position;
    if (reactInTank(point)) return true;  // the octopus swallows the touch
    switch (stage_) {
        case Stage::FirstShelf:
        case Stage::SecondShelf:
        case Stage::ThirdShelf:
            return pickPiece(point);
        case Stage::FirstBag:
            // A press on the button yields false, so the touch is not followed as a drag, and it
            // can't also pick a creature lying under the button.
            return !pressContinue(point) && pickCreature(point);
        case Stage::SecondBag:
            return pickCreature(point);
        case Stage::Feeding:
            return !pressContinue(point) && (takeBottle(point) || takeCloth(point));
        case Stage::OctopusBag:
            return tapOctopus(point);
        case Stage::Inked:
            return takeCloth(point);
        case Stage::Entering:
            break;
    }
    return false;
}

void VXCVUI_Nuv_Aquarium::onTouchMoved(const Touch& touch) {
    // Touches that took hold of nothing also move, and they end here.
    if (!held_ || !tank_) return;
    held_->setPosition(touch.position);
    if (held_->tag() == kClothTag) rub(touch);
}

void VXCVUI_Nuv_Aquarium::release() {
    // Emptied first, so a piece is no longer dragged once it is dropped and a second call does
    // nothing. The bottle and the cloth are put back into held_ before their own handlers run. The
    // local reference keeps the node alive meanwhile.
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
    const std::string& kind = kinds_[shelfRound()];
    offered_.clear();
    for (const Piece& each : piecesOf(kind)) {
        const auto piece =
            add(MySprite::createWithSpriteFrameName(each.frame), {.at = fit(each.shelfStart),
                                                                  .z = 12,
                                                                  .tag = each.tag,
                                                                  .scale = each.shelfScale,
                                                                  .rotation = each.shelfRotation});
        offered_.push_back(piece);
        // Tagged so that a grab can stop the rise by itself. Piece and shelf move by the same 340
        // in the same time and so stay together.
        piece->run(moveBy(0.5f, {0, 340}), kSlideTag);
    }
    kFiles.play(kind == "shanhu" ? kCoralOffered : kind == "haixing" ? kStarOffered : kShellOffered);
    // The first round opens picking after 0.5 + 0.2 + 1.5 = 2.2 seconds. Later rounds find
    // mayPick_ already set by the last drop, so their pieces can be taken while still rising.
    if (stage_ == Stage::FirstShelf)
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
    // Closed until dropPiece opens it again, 1.5 seconds after the piece has settled.
    mayPick_ = false;
    // A rise still running would go on pulling the piece away from the finger.
    piece.stopAction(kSlideTag);
    piece.setPosition(point);
    piece.setZ(99);
    held_ = &piece;
    const Piece& kind = *pieceTagged(piece.tag());
    // Both shells share one frame, so the small one is told apart by its half size.
    piece.setScale(piece.tag() == kSmallShellTag ? 0.5f : 1);
    if (kind.swayFrame) piece.run(forever(animate(framesNamed({kind.frame, kind.swayFrame}), 0.15f)));
    return true;
}

// Glides the released piece to its side, big left and small right, wherever it was let go, and
// shows its sentence there. The second drop of a round also sends the shelf down at once and
// queues the closing words.
void VXCVUI_Nuv_Aquarium::dropPiece(MySprite& piece) {
    const Piece& kind = *pieceTagged(piece.tag());
    piece.setZ(12);
    const Vec2 spot = kind.big ? Vec2{600, 768} : Vec2{1448, 768};
    const bool second = ++placed_ == 2;
    std::vector<Action> steps{moveTo(distance(piece.position(), spot) / 2000, fit(spot))};
    if (piece.tag() == kSmallShellTag)
        steps.push_back(call([](Node& node) { changeFlipX(*node.as<Sprite>()); }));
    steps.push_back(call([this](Node& node) { showSentence(*node.as<MySprite>()); }));
    steps.push_back(wait(1.5f));
    steps.push_back(call([this] { setCanTouchTrue(); }));
    if (second) steps.push_back(call([this] { beforeScaleToOrinalPosition(); }));
    piece.run(sequence(std::move(steps)));
    if (second) boardBack();
    // Taken off the list so that it can't be picked again; the layer still holds it. After the
    // second drop the list stays empty until the next boardOut, so an open mayPick_ does no harm
    // between rounds.
    std::erase(offered_, &piece);
}

void VXCVUI_Nuv_Aquarium::beforeScaleToOrinalPosition() {
    const auto pieces = piecesOf(kinds_[shelfRound()]);
    MySprite* big = creature(pieces[0].tag);
    MySprite* small = creature(pieces[1].tag);
    if (!big || !small) return;
    // Takes 0.15 + 0.5 + 0.15 = 0.8 seconds and returns to the scale it was given: the small shell
    // goes 0.5, 0.55, 0.5. The small piece starts at 1.5 seconds, after the big one is done, and
    // the move to the tank follows at 2.8.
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
        showWord(piece->big ? "big" : "small", fit(piece->wordAt), 1, true);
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
    // A tag without a board, such as the octopus's, is passed over silently.
    if (board == std::end(boards)) return;
    const std::string word = board->word;
    if (!wordDictionary().contains(word)) return reportMissing("the word " + word);
    showOnBoard(sprite, Sprite::fromFrame(getWordBoardImgBy(word)), Sprite::fromFrame(getWordImgBy(word)),
                {.at = board->at, .z = 900});
    PersonalApi::myPlayEffect(kUnitWords.file(getObjAudio2By(word)));
}

void VXCVUI_Nuv_Aquarium::scaleToOrinalPosition() {
    for (const Piece& each : piecesOf(kinds_[shelfRound()])) {
        // The closure below holds this reference too, so the piece outlives its move.
        const Ref<MySprite> piece = creature(each.tag);
        if (!piece) continue;
        std::vector<Action> moves{moveTo(0.5f, byTheTank(each.inTank)), scaleTo(0.5f, each.inTankScale)};
        if (isStarfish(each.tag)) moves.push_back(rotateTo(0.5f, 0));
        piece->run(sequence(spawn(std::move(moves)), call([this, piece] {
                                // Joins the list only on arrival, so it does not count as lying in
                                // the tank while it is still flying there.
                                addToInWaterArray(piece);
                                if (isStarfish(piece->tag())) haiXingScaleForeverAction(*piece);
                            })));
    }
    // Must follow the loop, which still needs the old round from shelfRound(). Adding one holds
    // for the shelf stages alone: after FirstBag the numbers skip one.
    stage_ = Stage(int(stage_) + 1);
    if (stage_ == Stage::FirstBag) {
        // Touches stay off for 3 seconds, through the bubbles, until nextButtonOut turns them on.
        setTouchEnabled(false);
        run(sequence(wait(1), call([this] { addPaoPaoParticle(); }), wait(2),
                     call([this] { nextButtonOut(); })));
    } else {
        runAfter(1, [this] { boardOut(); });
    }
}

void VXCVUI_Nuv_Aquarium::haiXingScaleForeverAction(MySprite& starfish) {
    // Swings around 0.24, the size both starfish have in the tank, so the loop begins and ends
    // without a jump.
    starfish.run(forever(sequence(scaleTo(1, 0.28f), scaleTo(1, 0.24f), scaleTo(1, 0.2f), scaleTo(1, 0.24f))),
                 kPulseTag);
}

void VXCVUI_Nuv_Aquarium::addToInWaterArray(Ref<MySprite> sprite) {
    // Newest first, so a walk from the front meets the latest arrival before the older ones.
    inTank_.insert(inTank_.begin(), std::move(sprite));
}

void VXCVUI_Nuv_Aquarium::addPaoPaoParticle() {
    const auto bubbles =
        add(Particles::once(kFiles.picture(kBubbles)), {.at = fit(1024, 160, Pin::Bottom), .z = 100});
    bubbles->setScale(2.2f, 2);
}

// ---- The continue button ----

void VXCVUI_Nuv_Aquarium::nextButtonOut() {
    // A press leaves the button enlarged and faded out, so its scale and opacity are restored
    // before it pulses again.
    continue_->stopActions();
    continue_->setVisible(true);
    continue_->setOpacity(255);
    continue_->setScale(1);
    continue_->run(forever(
        sequence(scaleTo(0.25f, 1.15f), scaleTo(0.25f, 1), scaleTo(0.25f, 0.85f), scaleTo(0.25f, 1))));
    setTouchTrue();
}

bool VXCVUI_Nuv_Aquarium::pressContinue(Vec2 point) {
    // The faded button is still visible as a node, so the opacity test is what keeps it from being
    // pressed again.
    if (!continue_->isVisible() || continue_->opacity() != 255 || !continue_->bounds().contains(point))
        return false;
    setTouchEnabled(false);
    // The pulse loops forever and would fight the closing swell over the scale.
    continue_->stopActions();
    continue_->run(sequence(scaleTo(0.15f, 1.2f), fadeOut(0.1f)));
    runAfter(0.5f, [this] {
        setTouchTrue();
        TivokGiveObj();
    });
    return true;
}

}  // namespace game
