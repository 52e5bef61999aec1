/*
 * Carries a drag from the goods strip through stocking, pricing and the opening of the machine.
 * pickFromStrip lifts a copy of an item, and drop hands that copy to stock, price or sendBack,
 * depending on its tag and where it lies. Tags hold the state: below 100 for goods, from 100 on
 * for prices, with 50 added for the copy and 70 for the strip item it came from. The sixth stocked
 * item swaps the goods for prices, and the sixth price leads to lightIsLighting. stockedSlots_ and
 * goodsInMachine_ must stay parallel, since price uses one index for both.
 */
#include "Game/game_sence/class4/unit3/VXCIVUIII_JQVendingLayer.h"

#include "Game/game_sence/class4/unit3/VendingStage.h"

namespace game {

using namespace jqVending;

namespace {

// These words get a board that wordSHow builds itself; other words go through showWord.
bool ownBoard(std::string_view word) {
    return word == "chocolate" || word == "candy" || word == "cookies";
}

}  // namespace

// ---- Stocking and pricing ----

// The first item under the finger is taken; every other goes back to its own drawing order.
bool VXCIVUIII_JQVendingLayer::pickFromStrip(Vec2 p) {
    Sprite* item = nullptr;
    for (const auto& each : stripItems_) {
        const int tag = each->tag();
        const bool isGoods = tag < 100;
        // A taken item carries its tag plus 70, so goods above 49 and prices from 150 on cannot be
        // lifted again: goods tag 10 becomes 80, price tag 100 becomes 170.
        if (item || !each->bounds().contains(p) || (isGoods ? tag > 49 : tag >= 150))
            each->setZ(isGoods ? 1 : 9);
        else
            item = each.get();
    }
    if (!item) return false;
    const int tag = item->tag();
    if (tag < 100) {
        item->setVisible(false);
        kFiles.play(kGoodsLifted);
        dragged_ =
            add(Sprite::fromFrame(goodsFrame(tag - 9)), {.at = item->position(), .z = 10, .tag = tag + 50});
    } else {
        // Only the number is hidden here, so the tag itself stays on the strip.
        if (Node* number = item->child(1)) number->setVisible(false);
        dragged_ =
            add(Sprite::fromFrame(priceFrame(tag - 99)), {.at = item->position(), .z = 10, .tag = tag + 50});
    }
    draggedTag_ = dragged_->tag();
    item->setTag(tag + 70);
    return true;
}

void VXCIVUIII_JQVendingLayer::drop() {
    // The exchange empties dragged_ first, so whichever way the drop ends, no drag is left over.
    const Ref<Sprite> copy = std::exchange(dragged_, nullptr);
    draggedTag_ = -1;
    if (!copy || !stripOpen_) {
        if (copy) sendBack(copy);
        return;
    }
    if (copy->tag() < 100) {
        const auto slot = std::ranges::find_if(freeSlots_, [&](const auto& each) {
            // The test point, 125 above the slot's position, is where stock then sets the goods
            // down.
            return copy->bounds().contains(each->position() + Vec2{0, 125});
        });
        if (slot != freeSlots_.end()) return stock(*copy, **slot);
    } else {
        for (size_t i = 0; i < stockedSlots_.size(); ++i)
            if (pricingSquare(*stockedSlots_[i]).contains(copy->position())) return price(*copy, i);
    }
    sendBack(copy);
    if (stripOpen_ && !stripItems_.empty()) reSetLeftThing();
}

void VXCIVUIII_JQVendingLayer::sendBack(Ref<Sprite> copy) {
    // Item and copy differ by 20 (plus 70 against plus 50), so copy 60 belongs to item 80.
    const int itemTag = copy->tag() + 20;
    const auto item = std::ranges::find(stripItems_, itemTag, [](const auto& each) { return each->tag(); });
    const Vec2 home = item != stripItems_.end() ? (*item)->position() : copy->position();
    copy->run(sequence(moveTo(0.2f, home), call([this, itemTag, copy] {
                           // The item is looked up again after the move, because the strip may
                           // have been cleared in the meantime; the copy is removed in either
                           // case.
                           const auto found = std::ranges::find(stripItems_, itemTag,
                                                                [](const auto& each) { return each->tag(); });
                           if (found != stripItems_.end()) {
                               Sprite& back = **found;
                               const bool isGoods = copy->tag() < 100;
                               back.setZ(isGoods ? 1 : 9);
                               if (Node* number = back.child(1)) number->setVisible(true);
                               back.setVisible(true);
                               // Taking off the 50 gives the item its first tag back, 60 to 10,
                               // and makes it liftable again.
                               back.setTag(copy->tag() - 50);
                           }
                           copy->removeFromParent();
                       })));
}

void VXCIVUIII_JQVendingLayer::stock(Sprite& copy, Sprite& slot) {
    // Copy tag 60 is goods number 1, the same number that tag - 9 gave in pickFromStrip.
    const int n = copy.tag() - 59;
    kFiles.play(kStocked);
    copy.setZ(1);
    copy.setFrame(shelvedFrame(n));
    copy.run(moveTo(0.2f, slot.position() + Vec2{0, 125}));
    // The slot joins stockedSlots_ before it leaves freeSlots_, and goodsInMachine_ grows along
    // with it, so equal indexes mean the same place.
    stockedSlots_.push_back(&slot);
    std::erase(freeSlots_, &slot);
    goodsInMachine_.push_back(&copy);
    // No drop is accepted while the sentence is shown; the sequence below opens the strip again
    // after 3.5 seconds.
    stripOpen_ = false;
    const Goods& item = goods(n);
    kFiles.play(requestClip(item.word));
    const bool wide = item.word == std::string_view("chocolate") || item.word == std::string_view("cookies");
    add(Sprite::fromFile(wide ? kWideBubble : kBubble),
        {.at = wide ? fit(1664, 1308, Pin::Left) : fit(1636, 1324, Pin::Left), .z = 10001})
        ->run(sequence(wait(2), removeSelf()));
    const Ref<Sprite> stocked = &copy;
    add(Sprite::fromFrame(sentenceFrame(item.word)),
        {.at = wide ? fit(1692, 1304, Pin::Left) : fit(1604, 1324, Pin::Left), .z = 10001, .tag = -(n + 10)})
        ->run(sequence(wait(2), hide(), call([this, n, stocked] { wordSHow(n, stocked->position(), false); }),
                       wait(1.5f), call([this] { stripOpen_ = true; }), removeSelf()));
    if (stockedSlots_.size() < 6) return;

    // Six stocked: the goods go, and the price tags come.
    for (const auto& left : stripItems_) left->run(moveBy(1.5f, {0, -kStripTop}));
    strip_->container()->run(moveBy(1.5f, {0, -kStripTop}));
    kFiles.play(kStripChange);
    // Slots left unstocked are dropped here, because price fills freeSlots_ anew with the priced
    // ones.
    freeSlots_.clear();
    stripItems_.clear();
    strip_->setTouchEnabled(false);
    runAfter(3.1f, [this] { jiaQianComeOut(); });
}

// The outlet stands by the window's edge: a word board shown above it is kept whole in the window.
void VXCIVUIII_JQVendingLayer::wordSHow(int n, Vec2 at, bool atCentre) {
    const std::string word = goods(n).word;
    if (!ownBoard(word)) {
        Vec2 point = atCentre ? centred({at.x, at.y + 200}) : fit(at.x, at.y + 200);
        if (wordDictionary().contains(word)) {
            const auto measured = Sprite::fromFrame(getWordBoardImgBy(word));
            // This sprite is not added to the layer; it only measures how far the board must shift
            // to fit the window.
            measured->setPosition(point);
            point.x += intoWindow(*measured);
        }
        return showWord(word, point, 1.0f, true);
    }
    const bool chocolate = word == "chocolate";
    const Vec2 point = chocolate ? centred({at.x - (atCentre ? 150 : 50), at.y + 200})
                                 : (atCentre ? centred({at.x, at.y + 200}) : fit(at.x, at.y + 200));
    const auto board =
        add(Sprite::fromFrame(chocolate ? kChocolateBoard : kWordBoard), {.at = point, .z = 900});
    board->setX(board->x() + intoWindow(*board));
    const std::string stem = word == "cookies" ? "cookie" : word;
    board->add(Sprite::fromFrame(ownWordFrame(stem)),
               {.at = {board->bounds().width / 2, board->bounds().height / 2}});
    board->run(sequence(wait(1.5f), removeSelf()));
    kFiles.play(ownWordClip(stem));
}

void VXCIVUIII_JQVendingLayer::jiaQianComeOut() {
    if (auto* panel = child<Sprite>(2)) {
        panel->setFrame(kPricesPanel);
        panel->setZ(2);
    }
    for (int p = 1; p <= 12; ++p) {
        // Price p has tag 99 + p, so 100 to 111. Each starts kStripTop below its place and rises
        // into it.
        const auto tag = add(Sprite::fromFrame(lightFrame(kPriceTag)),
                             {.at = fit(246.7f, 262.4f + 282.0f * float(p - 1) - kStripTop),
                              .z = 9,
                              .tag = 99 + p,
                              .scale = 0.88f});
        tag->add(Sprite::fromFrame(priceFrame(p)), {.at = fit(179, 126.1f), .tag = 1});
        tag->run(moveBy(1.5f, {0, kStripTop}));
        stripItems_.push_back(tag);
    }
    // The wait outlasts the 1.5 second rise; resetting the offset then undoes the slide that stock
    // gave the container.
    runAfter(1.6f, [this] {
        stripOpen_ = true;
        strip_->container()->stopActions();
        strip_->setContentOffset({0, 0});
        strip_->setTouchEnabled(true);
    });
}

void VXCIVUIII_JQVendingLayer::price(Sprite& copy, size_t index) {
    // Holds a reference of its own, since the entry is erased from stockedSlots_ below.
    const Ref<Sprite> slot = stockedSlots_[index];
    kFiles.play(kPriced);
    copy.run(spawn(scaleTo(0.2f, 0.8f), moveTo(0.2f, slot->position())));
    freeSlots_.push_back(slot);
    stockedSlots_.erase(stockedSlots_.begin() + std::ptrdiff_t(index));
    priceTags_.push_back(&copy);
    pricedGoods_.push_back(goodsInMachine_[index]);
    // Erased at the same index as the slot, or later prices would be paired with the wrong goods.
    goodsInMachine_.erase(goodsInMachine_.begin() + std::ptrdiff_t(index));
    // Copy tags 150 to 161 map to entries 0 to 11 of kPrices.
    kFiles.play(priceClip(kPrices[std::clamp(copy.tag() - 150, 0, 11)]));
    if (priceTags_.size() < 6) return;

    stripOpen_ = false;
    kFiles.play(kPricingDone);
    strip_->setTouchEnabled(false);
    for (const auto& left : stripItems_) left->run(moveBy(1.5f, {0, -4230}));
    stripItems_.clear();
    kFiles.play(kPricesGone);
    runAfter(1.5f, [this] { lightIsLighting(); });
}

// The machine opens.
void VXCIVUIII_JQVendingLayer::lightIsLighting() {
    std::vector<Node*> moving{strip_.get(), child(4), child(5), child(6)};
    for (const auto* list : {&freeSlots_, &machineParts_, &pricedGoods_, &priceTags_, &soldOut_})
        for (const auto& each : *list) moving.push_back(each.get());
    // By now freeSlots_ holds the six priced slots, so only these are lit.
    for (const auto& slot : freeSlots_) slot->setFrame(lightFrame(kLit));
    for (Node* each : moving)
        if (each) each->run(moveBy(0.5f, {-420, 0}));
    if (auto* letters = child<Sprite>(6)) letters->setFrame(kLettersOn);
    if (auto* lamp = child<Sprite>(5))
        lamp->run(forever(animate(framesNumbered(kSmallLampFrames, 2, 5), 0.1f)));
    runAfter(0.5f, [this] {
        for (int tag : {2, 3})
            if (Node* strip = child(tag)) strip->setVisible(false);
        jiaqianSandong();
    });
    audio::playMusic(kFiles.clip(kShopMusic), true);
    kFiles.play(kOpen);
}

}  // namespace game
