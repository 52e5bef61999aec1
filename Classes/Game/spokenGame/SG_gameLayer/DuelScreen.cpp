// The duel's screen as it stands before the first sentence: the two halves and their score bars, the board
// off screen, the microphone and the stars hidden, the mascot in its corner.
#include "Game/spokenGame/SG_end.h"
#include "Game/spokenGame/SG_gameLayer/DuelSides.h"
#include "Game/spokenGame/SG_gameLayer/SG_gameLayerBase.h"
#include "bridge/VXInterface.h"

namespace game {

using namespace spokenGame;

// The order matters: addBackdrop makes content_, which the bars hang on, and the heads and the
// versus sign hang on the bars. On the device no heads are made, so headFrames_ and heads_ stay
// empty there and setSide leaves before it needs them.
void SG_gameLayerBase::initSprite() {
    addBackdrop();
    for (int side : {kParent, kChild}) {
        addScoreBar(side);
        if (!device()) addHead(side);
    }
    addVersus();
    addBoard();
    addMicrophone();
    addStars();
    addMascotAndBack();
    addEnd();
}

void SG_gameLayerBase::addBackdrop() {
    const Fit screen = fit();
    const Colour cream = device() ? kDeviceCream : kCream;
    add(make<ColourLayer>(cream, windowSize()), {.at = {}, .z = 1});
    // Two separate halves let setSide grey one player's side alone. The phone has none, so code
    // that uses halves_ must test for null.
    if (!phone()) {
        for (int side : {kParent, kChild}) {
            halves_[side] = make<ColourLayer>(cream, Size{screen.w / 2, screen.h});
            // A colour layer otherwise ignores its anchor when placed. The anchor {0, 0} then lets
            // the halves start at 0 and at half the width and meet in the middle.
            halves_[side]->setPositionIgnoresAnchor(false);
            halves_[side]->setAnchor({0, 0});
            halves_[side]->setPosition({side == kParent ? 0 : screen.w / 2, 0});
            add(halves_[side], {.z = 1});
        }
    }
    content_ = make<Node>();
    content_->setSize({screen.W, screen.h});
    content_->setAnchor({0.5f, 0.5f});
    add(content_, {.at = windowSize().centre(), .z = 101});
}

// The side's bar along the top, and on it the score bar that fills towards the middle.
void SG_gameLayerBase::addScoreBar(int side) {
    const Size barSize = phone() ? Size{640, 148} : Size{1024, device() ? 120.0f : 108.0f};
    // Both arrays are indexed by side with the parent's colour first, so they rely on kParent
    // being 0 and kChild 1.
    const Colour barColours[2] = {device() ? kDeviceYellow : kYellow, device() ? kDeviceOrange : kOrange};
    const Colour scoreColours[2] = {kYellow, kOrange};
    auto bar = make<ColourLayer>(barColours[side], barSize);
    bar->setPositionIgnoresAnchor(false);
    // Both bars are pinned to the top centre, the parent's by its right corner and the child's by
    // its left, so they spread outwards from the middle at whatever scale.
    bars_[side] =
        SG_spriteSet(*content_, bar, 50, 100, fit().k, {side == kParent ? 1.0f : 0.0f, 1}, true, 100);

    auto back = Sprite::fromFile(kFiles.picture(kScoreBack));
    // The phone's bar is shorter: the back is cut to 192.6 and its filling to 189.6, so the two
    // cuts must change together.
    if (phone()) back->setTextureRect({0, 0, 192.6f, 42});
    scoreBacks_[side] =
        SG_spriteSet(*bars_[side], back, side == kParent ? 100 : 0, barY(), 1, {1, 0.5f}, true, 1);
    // Mirrored about its right edge, which sits at the child's inner end, the back reaches
    // outwards to the right. The progress on it is mirrored too, so one setting fills both sides
    // from the outer end towards the middle.
    if (side == kChild) scoreBacks_[side]->setScaleX(-1);
    auto filling = Sprite::fromFile(kFiles.picture(kScoreFilling));
    if (phone()) filling->setTextureRect({0, 0, 189.6f, 29});
    auto progress = make<Progress>(filling, Progress::Shape::Bar);
    // The filling grows from the left edge of the unmirrored bar, and the rate {1, 0} changes its
    // width and leaves its height alone.
    progress->setMidpoint({0, 0.5f});
    progress->setBarChangeRate({1, 0});
    progress->setTint(scoreColours[side]);
    progress->setPercent(0);
    scoreBars_[side] = SG_spriteSet(*scoreBacks_[side], progress, 51, 50, 1, {0.5f, 0.5f}, true, 1);
}

// The side's photo in its frame, at the inner end of its bar.
void SG_gameLayerBase::addHead(int side) {
    // The two sides mirror each other, so the figures add up to 100: 62 and 38 on the phone, 63.5
    // and 36.5 elsewhere.
    const float frameX = side == kParent ? (phone() ? 62 : 63.5f) : (phone() ? 38 : 36.5f);
    headFrames_[side] = SG_spriteSet(
        *bars_[side], Sprite::fromFile(kFiles.picture(side == kParent ? kParentHeadFrame : kChildHeadFrame)),
        frameX, barY(), 1, {0.5f, 0.5f}, true, 1);
    if (side == kParent) {
        heads_[side] = SG_spriteSet(*headFrames_[side], host().everyDayAddParents_Icon(), 53, 52.1f, 0.315f,
                                    {0.5f, 0.5f}, true, -1);
        heads_[side]->setRotation(25);
    } else {
        heads_[side] = SG_spriteSet(*headFrames_[side], host().everyDayAddChild_Icon(), 48.5f, 51.7f, 0.3f,
                                    {0.5f, 0.5f}, true, -1);
        heads_[side]->setRotation(-14);
    }
}

void SG_gameLayerBase::addVersus() {
    // The left end of the child's bar is the middle of the screen, where the two bars meet, so x
    // is 0.
    SG_spriteSet(*bars_[kChild], Sprite::fromFile(kFiles.picture(kVersus)), 0, barY(), 1, {0.5f, 0.5f}, true,
                 1);
    if (!device()) return;
    SG_spriteSet(*content_, Sprite::fromFile(kFiles.picture(kDeviceHeads[0])), 200, 204, 1, {0.5f, 0.5f},
                 true, 2000);
    SG_spriteSet(*content_, Sprite::fromFile(kFiles.picture(kDeviceHeads[1])), 300, 302, 1, {0.5f, 0.5f},
                 true, 2001);
}

// The board and its card ride on one carrier that flies off between sentences.
void SG_gameLayerBase::addBoard() {
    const Fit screen = fit();
    carrier_ = make<Node>();
    // On the phone the carrier hangs on the layer itself, elsewhere on content_, so its position
    // is measured against different parents.
    if (phone())
        SG_spriteSet(*this, carrier_, 50, -50, 1, {0.5f, 0.5f}, true, 1, this);
    else
        SG_spriteSet(*content_, carrier_, 50, -50, 1, {0.5f, 0.5f}, true, 101);
    board_ = Sprite::fromFile(kFiles.picture(kBoard));
    const float boardWidth = board_->width() * (phone() ? 1.1f : screen.k);
    board_->setAnchor({0, 0.3f});
    // The anchor is on the left edge, so the board is moved left by half its opened width to end
    // up centred on the carrier: 400 wide at scale 1 it starts at -200. The scale used for
    // boardWidth must match the one openBoard finishes with, 1.1 on the phone and k elsewhere.
    board_->setPosition({-boardWidth / 2, (phone() ? 0.98f : 0.8f) * screen.h});
    // Starts as a strip 3 % high, which openBoard first brings to its width and then unfolds.
    board_->setScale(device() ? 2 : 0, 0.03f);
    // Added before the board: both have z 0, and of two equals the later one is drawn on top.
    if (!phone()) addCard();
    carrier_->add(board_, {.z = 0});
    addBoardFaces();
}

// A rounded card 400 x 482, its lower 30 % below the board's anchor line.
void SG_gameLayerBase::addCard() {
    const Fit screen = fit();
    const float k = screen.k;
    // 0.8 of the height is the line the board's anchor stands on, so it must change together with
    // the position in addBoard. Of the 482, 144.6 lie below that line and 337.4 above. The corner
    // radius is not scaled by k.
    const float r = 50, x0 = -200 * k, x1 = 200 * k, y0 = 0.8f * screen.h - 144.6f * k,
                y1 = 0.8f * screen.h + 337.4f * k;
    auto card = make<DrawNode>();
    // The outline goes round a cross, the rectangle with a square of side r cut from each corner.
    card->addPolygon({{x0 + r, y0 + r},
                      {x0, y0 + r},
                      {x0, y1 - r},
                      {x0 + r, y1 - r},
                      {x0 + r, y1},
                      {x1 - r, y1},
                      {x1 - r, y1 - r},
                      {x1, y1 - r},
                      {x1, y0 + r},
                      {x1 - r, y0 + r},
                      {x1 - r, y0},
                      {x0 + r, y0}},
                     kCream, 1, kCream);
    carrier_->add(card, {.z = 0});
    // A dot of radius r at the inner corner of each notch fills it with a quarter circle, which
    // makes the corners round.
    for (Vec2 corner :
         {Vec2{x0 + r, y0 + r}, Vec2{x0 + r, y1 - r}, Vec2{x1 - r, y1 - r}, Vec2{x1 - r, y0 + r}}) {
        auto dot = make<DrawNode>();
        dot->addDot(corner, r, kCream);
        carrier_->add(dot, {.z = 0});
    }
}

// The speaker and its waves, the sentence's picture and its text, hidden until the board opens.
void SG_gameLayerBase::addBoardFaces() {
    speaker_ = SG_spriteSet(*board_, Sprite::fromFile(kFiles.picture(kSpeaker)), 82, 85.5f, 1, {0.5f, 0.5f},
                            true, 1);
    for (int i = 0; i < 3; ++i) {
        waves_[i] = SG_spriteSet(*board_, Sprite::fromFile(kFiles.picture(kWaves[i])), 82, 85.5f, 1,
                                 {0.5f, 0.5f}, true, 1);
    }
    // Starts without a picture; showQuestion sets one for each sentence.
    picture_ = SG_spriteSet(*board_, make<Sprite>(), 50, 60, 1, {0.5f, 0.5f}, true, 1);
    label_ = SG_spriteSet(
        *board_,
        make<Label>(
            "",
            TextStyle{
                .font = kFont, .size = 60, .align = Align::Centre, .verticalAlign = VerticalAlign::Centre},
            kBlack),
        50, 20, 1, {0.5f, 0.5f}, true, 1);
    // Hidden by opacity, which openBoard fades in. The visible flag is left to laBaAction, which
    // blinks the waves with it.
    for (Node* node : boardFaces()) node->setOpacity(0);
}

// The microphone button inside the ring that runs round while a take is under way, both hidden.
void SG_gameLayerBase::addMicrophone() {
    // The ring, its back and the button share one centre. Off the phone that is the child's side
    // at first, and maCoShow moves them to whoever speaks.
    const float k = fit().k;
    const Vec2 micAt = phone() ? Vec2{50, 20} : Vec2{83.5f, 45};
    const float ringScale = phone() ? 1.1f : device() ? 1 : k;
    const float micScale = phone() ? 1.1f : device() ? 1.5f : k;
    ringBack_ = SG_spriteSet(*content_, Sprite::fromFile(kFiles.picture(kRingBack)), micAt.x, micAt.y,
                             ringScale, {0.5f, 0.5f}, true, 1);
    mic_ = SG_spriteSet(*content_, Sprite::fromFile(kFiles.picture(kMicResting)), micAt.x, micAt.y, micScale,
                        {0.5f, 0.5f}, true, 1);
    // Lets the icon inside fade together with the button.
    mic_->setCascadesOpacity(true);
    auto inner = SG_spriteSet(*mic_, Sprite::fromFile(kFiles.picture(kMicIcon)), 50, 52.6f,
                              device() ? 1 : 0.95f, {0.5f, 0.5f}, true, -1);
    inner->setTag(kInnerIcon);
    ring_ = SG_spriteSet(*content_,
                         make<Progress>(Sprite::fromFile(kFiles.picture(kRing)), Progress::Shape::Radial),
                         micAt.x, micAt.y, device() ? 1.5f : micScale, {0.5f, 0.5f}, true, 1);
    ring_->setPercent(100);
    // Clear rather than invisible, so that a fade is enough to show them.
    for (Node* node : microphoneParts()) node->setOpacity(0);
}

// The three stars (centre, left, right), large and clear until a score raises them.
void SG_gameLayerBase::addStars() {
    for (int i = 0; i < 3; ++i) {
        // The stars start on the same point and differ by their turn alone.
        stars_[i] = SG_spriteSet(*content_, Sprite::fromFile(kFiles.picture(kStar)), 50, 50, restScale(),
                                 {0.5f, 0.5f}, true, 101);
        stars_[i]->setOpacity(0);
    }
    stars_[1]->setRotation(-35);
    stars_[2]->setRotation(35);
}

void SG_gameLayerBase::addMascotAndBack() {
    const Fit screen = fit();
    const float k = screen.k;
    if (phone()) {
        mascot_ =
            add(Sprite::fromFrame(kMascot), {.at = {100, 0.06f * screen.h}, .z = 101, .scale = 0.8f * k});
        // As far below the top as on a 9:16 phone, like the bars that hang from it: on a taller phone 3.5 %
        // of the height would bring the button down onto the parent's head.
        constexpr float kBackBelowTop = 0.035f * 1136;
        // The distance is 0.035 * 1136 = 39.76, times k, however tall the screen is.
        back_ = add(Sprite::fromFile(kBack),
                    {.at = {35, screen.h - kBackBelowTop * k}, .z = 101, .scale = 0.5f * k});
        return;
    }
    auto disc = make<DrawNode>();
    // With its centre at 87 and a radius of 87 the disc touches the left edge and spans 0 to 174.
    // The mascot stands on the same middle line and is added later with the same z, so it is drawn
    // over the disc.
    disc->addDot({87, 0.105f * screen.h}, 87, kCream);
    add(disc, {.z = 150});
    mascot_ = add(Sprite::fromFrame(kMascot), {.at = {87, 0.07f * screen.h}, .z = 150, .scale = 0.7f * k});
    back_ = device()
                ? add(Sprite::fromFile(kBack), {.at = {100, screen.h - 66}, .z = 200, .scale = 0.8f})
                : add(Sprite::fromFile(kBack), {.at = {41, 0.94f * screen.h}, .z = 150, .scale = 0.5f * k});
}

// The end screen is built with the rest and stays invisible, as its init hides it. Both branches
// are turned into a Ref to the base because the conditional needs one type. The father is set
// before the screen is added, and z 999 puts it above the other children added here, which go up
// to 200.
void SG_gameLayerBase::addEnd() {
    const Ref<SG_endBase> end =
        phone() ? Ref<SG_endBase>(SG_endPhone::create()) : Ref<SG_endBase>(SG_endPad::create());
    if (end) {
        end->setFather(this);
        end_ = add(end, {.z = 999}).get();
    }
}

}  // namespace game
