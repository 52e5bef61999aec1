/*
 * Runs a purchase as a chain of touches and timed actions. jiaqianSandong opens the choice, choose
 * shows the price and has the purse raised, and pay adds pieces to paid_ until it reaches price_;
 * then come the change, the goods and the purse's return, and the chain starts again until three
 * purchases are done. choiceOpen_ and moneyOpen_ shut out touches that would disturb a running
 * step.
 */
#include "Game/game_sence/class4/unit3/VXCIVUIII_JQVendingLayer.h"

#include "Game/game_sence/class4/unit3/VendingStage.h"

namespace game {

using namespace jqVending;

// ---- Buying ----

void VXCIVUIII_JQVendingLayer::jiaqianSandong() {
    choiceOpen_ = true;
    for (const auto& slot : freeSlots_) slot->run(pulse(1.1f, 1.0f));
    for (const auto& tag : priceTags_) tag->run(pulse(0.9f, 0.8f));
}

bool VXCIVUIII_JQVendingLayer::choose(Vec2 p) {
    const auto hit =
        std::ranges::find_if(priceTags_, [&](const auto& tag) { return pricingSquare(*tag).contains(p); });
    if (hit == priceTags_.end()) return false;
    const size_t chosen = size_t(hit - priceTags_.begin());
    kFiles.play(kPriceChosen);
    // The index pairs the three lists, so slot, goods and tag i must belong together, and
    // freeSlots_ and pricedGoods_ must be at least as long as priceTags_. Each entry loses its
    // pulse and returns to its resting size; only the chosen goods and tag then pulse, twice.
    for (size_t i = 0; i < priceTags_.size(); ++i) {
        for (const auto* list : {&freeSlots_, &pricedGoods_, &priceTags_}) {
            Sprite& each = *(*list)[i];
            each.stopActions();
            each.setScale(list == &priceTags_ ? 0.8f : 1);
        }
        if (i != chosen) continue;
        // Goods n carries tag n + 59 in the machine, so tag 63 gives goods 4, the chocolate.
        chosen_ = pricedGoods_[i]->tag() - 59;
        priceTags_[i]->run(pulse(0.9f, 0.8f, 2));
        pricedGoods_[i]->run(pulse(1.1f, 1.0f, 2));
        pingmusandong(*priceTags_[i]);
    }
    return true;
}

void VXCIVUIII_JQVendingLayer::pingmusandong(Sprite& tag) {
    paid_ = 0;
    display_->removeAllChildren();
    price_ = tag.tag() - 149;
    kFiles.play(requestClip(goods(chosen_).word));
    // The four moves add up to zero, so the price sways 80 to each side without drifting.
    display_->add(Sprite::fromFrame(priceFrame(price_)), {.at = fit(181.5f, 152.1f), .tag = 1})
        ->run(forever(sequence(moveBy(0.5f, {-80, 0}), moveBy(0.5f, {80, 0}), moveBy(0.5f, {80, 0}),
                               moveBy(0.5f, {-80, 0}))));
    // The wait runs on the purse, so that a second choice meanwhile does not raise it twice.
    if (purse_->isIdle() && !purseOut_) purse_->run(sequence(wait(1), call([this] { qianbaoOut(); })));
}

void VXCIVUIII_JQVendingLayer::qianbaoOut() {
    purseOut_ = true;
    kFiles.play(kPurseUp);
    purse_->run(sequence(moveBy(0.25f, {0, 300}), call([this] {
                             purse_->setFrame(kPurseOpen);
                             purseLight_->setVisible(true);
                             // The ten rises 960 in 0.6 seconds, the five 640 in 0.4 and the one
                             // 320 in 0.2, which spreads them out; moneyOpen_ follows at 0.8, when
                             // all have arrived.
                             for (int i = 0; i < 3; ++i) {
                                 money_[i]->stopActions();
                                 money_[i]->run(sequence(
                                     spawn(eased(ease::bounceOut, scaleTo(0.2f, 1)),
                                           moveBy(0.2f + 0.2f * float(2 - i), {0, 960 - 320.0f * float(i)})),
                                     pulse(1.2f, 1.0f)));
                             }
                             runAfter(0.8f, [this] { moneyOpen_ = true; });
                         })));
}

bool VXCIVUIII_JQVendingLayer::pay(Vec2 p) {
    const auto piece = std::ranges::find_if(
        money_, [&](const auto& each) { return each->scale() > 0 && each->bounds().contains(p); });
    if (piece == money_.end()) return false;
    const int tag = (*piece)->tag();
    // One piece at a time: payment reopens when this one is in, but the choice stays shut until
    // the next purchase, so price_ cannot change under paid_.
    moneyOpen_ = false;
    choiceOpen_ = false;
    kFiles.play(tag == kOne ? kCoinLifted : kNoteLifted);
    // A copy flies while the piece stays in place, so the child can pay with the same piece again.
    const auto copy = add(Sprite::fromFrame(moneyFrame(tag - 199)),
                          {.at = (*piece)->position(), .z = 20, .tag = tag + 100});
    copy->run(scaleTo(0.2f, 1.2f));
    const auto inserted = call([this] {
        // Set before settling, because jiesuanQiandian closes it again once enough is paid.
        moneyOpen_ = true;
        jiesuanQiandian();
    });
    if (tag == kOne) {
        paid_ += 1;
        kFiles.play(kOneSaid);
        copy->run(sequence(moveTo(1, fit(1919.9f, 732.5f, Pin::Left)), call([](Node& node) { node.setZ(9); }),
                           kFiles.playing(kCoinIn), spawn(scaleTo(0.5f, 0.5f), moveBy(0.5f, {-150, 0})),
                           inserted, removeSelf()));
    } else {
        paid_ += tag == kTen ? 10 : 5;
        kFiles.play(tag == kTen ? kTenSaid : kFiveSaid);
        copy->run(sequence(moveTo(1, fit(1832, 918, Pin::Left)), call([](Node& node) { node.setZ(9); }),
                           spawn(scaleTo(0.2f, 0.5f, 1.0f), rotateTo(0.2f, 90)), kFiles.playing(kNoteIn),
                           rotateTo(0.2f, 90), moveBy(0.5f, {0, 170}), inserted, removeSelf()));
    }
    // paid_ grows at the touch, before the piece lands. With a price of 7 a five keeps the money
    // pulsing; a second five makes 10 and stills it.
    if (paid_ >= price_)
        for (const auto& each : money_) {
            each->stopActions();
            each->setScale(1);
        }
    return true;
}

void VXCIVUIII_JQVendingLayer::jiesuanQiandian() {
    if (paid_ < price_) return;
    moneyOpen_ = false;
    for (const auto& tag : priceTags_) {
        tag->stopActions();
        tag->setScale(0.8f);
    }
    for (const auto& slot : freeSlots_) {
        slot->stopActions();
        slot->setScale(1);
    }
    if (Node* shown = display_->child(1)) {
        shown->stopActions();
        shown->run(spawn(moveTo(0.2f, fit(181.5f, 152.1f)), sequence(scaleTo(0.2f, 1.2f), scaleTo(0.2f, 1),
                                                                     scaleTo(0.2f, 1.2f), scaleTo(0.2f, 1))));
    }
    runAfter(0.6f, [this] { jiesuanqian(); });
}

void VXCIVUIII_JQVendingLayer::jiesuanqian() {
    const float d = float(rng::draw() % 5) / 10;
    std::vector<Ref<Sprite>> coins;
    // Paying 10 for a price of 7 gives three coins; an exact payment gives none, and the hand
    // stays down.
    for (int i = 0; i < paid_ - price_; ++i) {
        const float x = 1696.7f + float(rng::draw() % 250), y = 643.8f + float(rng::draw() % 171);
        const auto coin = add(Sprite::fromFrame(moneyFrame(3)), {.at = fit(x, y, Pin::Left), .z = -1});
        coin->run(sequence(wait(d), moveBy(0.5f, {0, -500})));
        coins.push_back(coin);
    }
    if (coins.empty()) return hand_->run(sequence(wait(0.5f), call([this] { huoComeOut(); })));
    // The hand sets out when the coins have dropped, after d + 0.5 seconds. They then go to z 19,
    // just behind the hand at 20, and travel in step with it.
    hand_->run(sequence(wait(d + 0.5f), moveBy(0.5f, {0, 500}), call([coins] {
                            for (const auto& coin : coins) {
                                coin->setZ(19);
                                coin->run(sequence(moveTo(0.2f, fit(1769.5f, 248.5f, Pin::Left)),
                                                   moveTo(1, fit(193.5f, 96.5f, Pin::Left)), scaleTo(0.2f, 0),
                                                   removeSelf()));
                            }
                            kFiles.play(kChange);
                        }),
                        wait(0.2f), moveTo(1, {210, -74.3f}), wait(0.2f), call([this] { huoComeOut(); })));
}

void VXCIVUIII_JQVendingLayer::huoComeOut() {
    for (const auto& each : pricedGoods_) {
        each->stopActions();
        each->setScale(1);
    }
    removeChild(666);
    const int n = chosen_;
    const auto bought =
        add(Sprite::fromFrame(goodsFrame(n)),
            {.at = {1831.5f, 700.5f}, .z = -1, .tag = 666, .rotation = goods(n).lies ? 90.0f : 0.0f});
    bought->run(sequence(wait(0.2f), kFiles.playing(kGoodsOut), moveBy(0.5f, {0, -500}),
                         call([this, n](Node& node) {
                             add(Particles::once(kFiles.picture(kBurst)), {.at = node.position(), .z = 1000});
                             wordSHow(n, node.position(), true);
                         }),
                         scaleTo(0.2f, 1.2f), scaleTo(0.1f, 1), wait(2.4f), wait(1), call([this](Node& node) {
                             display_->removeAllChildren();
                             node.setZ(19);
                         }),
                         moveBy(0.5f, {0, -500})));
    // The steps before the last move add up to 4.4 seconds here and for the goods above, so both
    // sink together; change both or neither. moveTo suits either start, at the purse after giving
    // change or below the screen. The hand ends at 42 - 500 = -458, the height from which
    // jiesuanqian raises it.
    hand_->run(sequence(wait(2.2f), moveTo(0.5f, {1774, 42}), wait(0.7f),
                        call([n] { kFiles.play(consumptionClip(goods(n).verb, goods(n).word)); }), wait(1),
                        moveBy(0.5f, {0, -500}), call([this] { qianbaoChuQu(); })));
}

void VXCIVUIII_JQVendingLayer::qianbaoChuQu() {
    ++buyCount_;
    for (int i = 0; i < 3; ++i) {
        money_[i]->stopActions();
        money_[i]->run(sequence(moveBy(0.2f + 0.2f * float(2 - i), {0, -(960 - 320.0f * float(i))}),
                                eased(ease::bounceOut, scaleTo(0.2f, 0))));
    }
    purseLight_->run(sequence(wait(0.8f), hide()));
    // The ten needs 0.6 seconds to sink and 0.2 to shrink, so the purse shuts just when the last
    // piece is gone.
    purse_->run(sequence(wait(0.8f), call([this] { purse_->setFrame(kPurseShut); }), moveBy(0.25f, {0, -300}),
                         wait(0.5f), call([this] {
                             // Cleared before the choice reopens, or pingmusandong would not raise
                             // the purse again.
                             purseOut_ = false;
                             buyCount_ < 3 ? jiaqianSandong() : gameCompleted();
                         })));
}

}  // namespace game
