/*
 * Builds the vending machine's screen, loads its media and sorts touches between the strip, the
 * money and the priced goods. The scroll view is given the white frames, while the goods lie on
 * the layer itself and reSetLeftThing moves them along when the view reports a scroll. A touch on
 * the strip starts a drag that later moves follow, while paying and choosing are finished with the
 * first contact. stripOpen_, moneyOpen_ and choiceOpen_ decide which of these may answer.
 */
#include "Game/game_sence/class4/unit3/VXCIVUIII_JQVendingLayer.h"

#include "Game/game_sence/class4/unit3/VendingStage.h"

namespace game {

using namespace jqVending;

bool VXCIVUIII_JQVendingLayer::init() {
    if (!TempGameBaseLayer::init()) return false;
    // Comes before addMachine, whose addSlots draws the sold-out slots at random. The sheets must
    // be loaded by then too, since the sprites are made from their frames.
    rng::seedFromClock();
    preloadClips();
    for (const char* sheet : kSheets) kFiles.sheet(assets_, sheet);
    for (const char* bubble : {kBubble, kWideBubble}) assets_.picture(bubble);
    kFiles.particles(assets_, {kBurst});
    addMachine();
    audio::playMusic(kFiles.clip(kMusic), true);
    setTouchEnabled(true);
    return true;
}

void VXCIVUIII_JQVendingLayer::preloadClips() {
    kFiles.preload(assets_, {kMusic, kShopMusic});
    for (const Goods& each : kGoods)
        kFiles.preload(assets_, {requestClip(each.word), consumptionClip(each.verb, each.word)});
    kFiles.preload(assets_, {kOpen, kPurseUp, kChange, kGoodsOut, kGoodsLifted, kNoteLifted, kCoinLifted,
                             kTenSaid, kOneSaid, kPriceChosen, kStocked, kStripChange, kPriced, kPricingDone,
                             kPricesGone, kCoinIn, kNoteIn});
    for (const char* price : kPrices) kFiles.preload(assets_, {priceClip(price)});
}

void VXCIVUIII_JQVendingLayer::onExit() {
    audio::stopMusic();
    audio::stopAllEffects();
}

void VXCIVUIII_JQVendingLayer::addMachine() {
    add(Sprite::fromFile(kFiles.picture(kBackdrop)), {.at = fit(1024, 768), .z = -3, .tag = 1, .scale = 2});
    addTivokLogo(*this, 5, 9900, false);
    addStrip();
    addMachineParts();
    addSlots();
    addPurse();
}

void VXCIVUIII_JQVendingLayer::addStrip() {
    add(Sprite::fromFrame(kGoodsPanel), {.at = fit(246.3f, 681), .tag = 2});
    add(Sprite::fromFrame(kStripCover), {.at = fit(247.8f, 768), .z = 10, .tag = 3});
    strip_ = add(PagingScrollView::create({281, 1145}), {.at = fit(113, 112)});
    strip_->direction = PagingScrollView::Direction::Vertical;
    // The content is three views high, 3 x 1145 = 3435, and holds twelve frames 282 apart.
    strip_->setContentSize({281, 3435});
    strip_->setContentOffset({0, -kStripTop});
    strip_->setTouchEnabled(false);
    strip_->delegate = this;
    for (int i = 0; i < 12; ++i)
        strip_->add(Sprite::fromFrame(kStripFrame), {.at = fit(0, 15 + 282.0f * float(i)), .anchor = {0, 0}});
    for (int n = 1; n <= 12; ++n) {
        // Goods n starts kStripTop below its resting place and climbs by as much: goods 3 goes
        // from -2839.6 to 826.4, before fitting. Its tag is n + 9, so 10 to 21, clear of the 1 to
        // 9 used by the backdrop, the panel and the machine parts.
        const auto item = add(Sprite::fromFrame(goodsFrame(n)),
                              {.at = fit(246.7f, 262.4f + 282.0f * float(n - 1) - kStripTop),
                               .z = 0,
                               .tag = n + 9,
                               .scale = 0.88f});
        item->run(moveBy(1.5f, {0, kStripTop}));
        stripItems_.push_back(item);
    }
    // The white frames roll in with the goods.
    strip_->setContentOffsetInDuration({0, 0}, 1.5f);
    // Scrolling and picking wait until the 1.5 second roll-in is over.
    runAfter(1.5f, [this] {
        strip_->setTouchEnabled(true);
        strip_->setContentOffset({0, 0});
        stripOpen_ = true;
    });
}

void VXCIVUIII_JQVendingLayer::addMachineParts() {
    machineParts_ = {add(Sprite::fromFrame(kOutlet), {.at = {2241.4f, 304.1f}, .z = -2, .tag = 9}),
                     add(Sprite::fromFrame(kCoinFlap), {.at = {2247.3f, 934.6f}, .z = 10, .tag = 8})};
    display_ = add(Sprite::fromFrame(kDisplay), {.at = {2247.6f, 1290.9f}, .z = 10, .tag = 7});
    machineParts_.push_back(display_);
    add(Sprite::fromFile(kFiles.picture(kEmptyFrame)), {.at = fit(1716.6f, 736.9f, Pin::Left), .tag = 4});
    for (int r = 0; r < 3; ++r)
        machineParts_.push_back(add(Sprite::fromFrame(kShelf),
                                    {.at = fit(1426.7f, 192.5f + 356.0f * float(r), Pin::Left), .z = 9}));
    add(Sprite::fromFrame(kSmallLamp), {.at = fit(1388, 1414.1f, Pin::Left), .tag = 5});
    add(Sprite::fromFrame(kLettersOff), {.at = fit(1388.3f, 1415.5f, Pin::Left), .tag = 6});
}

void VXCIVUIII_JQVendingLayer::addSlots() {
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            freeSlots_.push_back(
                add(Sprite::fromFrame(lightFrame(kFree)),
                    {.at = fit(1087 + 342.0f * float(c), 191 + 356.0f * float(r), Pin::Left), .z = 9}));
    for (int i = 0; i < 3; ++i) {
        // Each draw takes from the slots still free, 9, then 8, then 7, so no slot is sold out
        // twice and six remain.
        const auto slot = freeSlots_.begin() + rng::draw() % int(freeSlots_.size());
        soldOut_.push_back(*slot);
        soldOut_.push_back(add(Sprite::fromFrame(kSoldOut),
                               {.at = (*slot)->position() + Vec2{0, 155}, .z = 9, .scale = 1.5f}));
        // Erased last, because erasing invalidates the iterator that the lines above still read.
        freeSlots_.erase(slot);
    }
}

void VXCIVUIII_JQVendingLayer::addPurse() {
    purse_ = add(Sprite::fromFrame(kPurseShut), {.at = fit(183.3f, kPurseHomeY)});
    purseLight_ = add(Sprite::fromFrame(kPurseLight), {.at = fit(200.6f, 952.3f), .hidden = true});
    // The pieces get tags 200, 201 and 202 for ten, five and one, and scale 0 keeps them unseen
    // and, in pay, out of reach.
    for (int i = 1; i <= 3; ++i)
        money_.push_back(add(Sprite::fromFrame(moneyFrame(i)),
                             {.at = fit(203.1f, 102.3f), .z = 9, .tag = 199 + i, .scale = 0}));
    hand_ = add(Sprite::fromFrame(kHand), {.at = {1774, -458}, .z = 20});
    hand_->setFlippedX(true);
}

// ---- The strip ----

void VXCIVUIII_JQVendingLayer::reSetLeftThing() {
    const float y = std::trunc(strip_->contentOffset().y);
    for (int i = 0; i < std::ssize(stripItems_); ++i) {
        // A roll-in move still running would otherwise carry the goods away from the place set
        // here.
        stripItems_[i]->stopActions();
        stripItems_[i]->setPosition(fit(246.7f, 262.4f + 282.0f * float(i) + y));
    }
}

bool VXCIVUIII_JQVendingLayer::onTouchBegan(const Touch& touch) {
    const Vec2 p = touch.position;
    if (draggedTag_ == -1 && stripOpen_ && p.y > 120 && p.y < 1240 && pickFromStrip(p)) return true;
    // False although the touch was used: the paid piece flies by itself, so no moves or end are
    // wanted, and choose must not see the point.
    if (draggedTag_ == -1 && moneyOpen_ && pay(p)) return false;
    if (choiceOpen_) choose(p);
    return false;
}

void VXCIVUIII_JQVendingLayer::onTouchMoved(const Touch& touch) {
    if (dragged_) dragged_->setPosition(touch.position);
}

}  // namespace game
