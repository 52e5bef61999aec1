// The customers: each asks for four snacks, the tray is packed and the child pays the register.
#include "Game/game_sence/class3/unit4/SnackShop.h"
#include "Game/game_sence/class3/unit4/VXCIIIUIV_JQlitterFoodLayer.h"

namespace game {

using namespace jqLitterFood;

// ---- Serving ----

void VXCIIIUIV_JQlitterFoodLayer::dropPiece(Ref<Sprite> piece, bool cancelled) {
    // A piece's number is ten times its snack number plus 1 to 6, so a range test finds the snack.
    // With 3 wanted, 31 to 40 pass: the pieces of snack 3 carry 31 to 36, and 41 already belongs
    // to snack 4.
    const int number = piece->tag() - kPieceTag;
    const bool wanted = 10 * wanted_ < number && number <= 10 * wanted_ + 10;
    const auto spot = std::ranges::find_if(freeSpots_, [&](const auto& each) {
        return !cancelled && piece->bounds().contains(each->position());
    });
    if (spot == freeSpots_.end() || !wanted || !touchOpen_) {
        animalWrongAction();
        // liftPiece noted both values while the piece lay still. The scale must go back too, since
        // onTouchBegan sets it to 0.8 for the drag.
        piece->run(spawn(scaleTo(0.2f, liftScale_), moveTo(0.2f, liftPosition_)));
        return;
    }
    debugLog("WantNum == {}", wanted_);
    const Vec2 s = (*spot)->position();
    serveWord(wanted_, s);
    // Stays closed until animalWant opens it for a later request, so one request cannot be served
    // twice.
    touchOpen_ = false;
    runAfter(1, [this] { animalHappyAction(); });
    ++servedCount_;
    // A served piece leaves the boxes, so that it cannot be served twice from the tray.
    servedPieces_.push_back(piece);
    std::erase(boxPieces_, piece);
    bubble_->setVisible(false);
    kFiles.play(kOnTray);
    // The count already includes this piece. The first three lead to another request after 4.7 s
    // (0.2 + 4.5); the fourth brings the lid down and starts the packing after 4 s (1.5 + 1 +
    // 1.5).
    if (servedCount_ <= 3) {
        piece->run(sequence(moveTo(0.2f, {s.x, s.y + 50}), wait(4.5f), call([this] { animalWant(); })));
    } else {
        piece->run(moveTo(0.2f, {s.x, s.y + 50}));
        bigLid_->run(sequence(wait(1.5f), call([] { kFiles.play(kBigLidDown); }), moveBy(1, {0, -1000}),
                              wait(1.5f), call([this] { moveToAnimal(); })));
    }
    // Copied before the erase, which invalidates the iterator. moveToAnimal hands the used spots
    // back for the next customer.
    usedSpots_.push_back(*spot);
    freeSpots_.erase(spot);
}

// The branches go by the word and not by the kind's ownBoard flag, so another snack with a board
// of the game's own needs a branch here and in wordOnPickUp.
void VXCIIIUIV_JQlitterFoodLayer::serveWord(int n, Vec2 s) {
    const Kind& kind = kindOf(n);
    const std::string_view word = kind.word;
    if (word == "tivok") return ownBoard(*this, kind, {s.x, s.y + 150}, 0.7f);
    if (word == "jello") return ownBoard(*this, kind, {s.x, s.y + 150}, 1);
    if (word == "icecream") return showWord(kind.word, fit(s.x, s.y + 150, Pin::Left), 1, true);
    showWord(kind.word, {s.x, s.y + 150}, 0.7f, true);
}

// A coin is judged by the finger's point, not by its own bounds as a piece is. A miss sends it
// back to where liftCoin found it.
void VXCIIIUIV_JQlitterFoodLayer::dropCoin(Ref<Sprite> coin, Vec2 p, bool cancelled) {
    if (cancelled || !register_->bounds().contains(p)) {
        coin->run(moveTo(0.2f, liftPosition_));
        return;
    }
    // Once out of counterCoins_ the coin cannot be lifted again, so it is counted once. paidCoins_
    // keeps it for animalOut to clear away.
    std::erase(counterCoins_, coin);
    paidCoins_.push_back(coin);
    kFiles.play(kCoinIn);
    const float x = 1704 + float(rng::draw() % 50), y = 770 + float(rng::draw() % 50);
    coin->run(spawn(scaleTo(0.2f, 0.5f), moveTo(0.2f, {x, y})));
    ++paidCount_;
    kFiles.play(countClip(paidCount_));
    if (paidCount_ != price_) return;
    coinsOpen_ = false;
    // The half second lets the last coin finish its 0.2 s drop before animalOut shrinks it.
    runAfter(0.5f, [this] { animalOut(); });
}

void VXCIIIUIV_JQlitterFoodLayer::animalComeIn() {
    kFiles.play(kCustomerIn);
    animal_->run(sequence(eased(ease::backOut, moveBy(1, {1000, 0})), call([this] { animalWant(); })));
    tray_->run(sequence(wait(1.5f), call([] { kFiles.play(kTrayIn); }), moveBy(1, {0, -1000})));
    // The spots are nodes of the layer, not of the tray, so they need the same delay and distance
    // to stay on it.
    for (const auto& spot : freeSpots_) {
        debugLog("shaSpt {:f} {:f}", spot->x(), spot->y());
        spot->run(sequence(wait(1.5f), moveBy(1, {0, -1000})));
    }
}

// Plays the dialogue by delays that all count from this call: the request shows for 2 s, the
// answer from 2 to 3.5 s, the wanted snack above the tray from 2 s. Change them together.
void VXCIIIUIV_JQlitterFoodLayer::animalWant() {
    animalSayAction();
    if (stock_.empty()) return debugLog("no snack left to ask for");
    const auto index = stock_.begin() + rng::draw() % std::ssize(stock_);
    wanted_ = *index;
    // Erasing keeps a snack from being asked for twice. Eight stocked snacks at four a customer
    // make two customers.
    stock_.erase(index);
    const Kind& kind = kindOf(wanted_);
    const bool rabbit = customer_ == 1;
    const auto speech =
        add(Sprite::fromFile(kSpeechFrame), {.at = rabbit ? Vec2{1016, 1214} : Vec2{1134, 1088}, .z = 10001});
    speech->setFlippedX(true);
    speech->run(sequence(wait(2), removeSelf()));
    add(Sprite::fromFrame(kind.request),
        {.at = rabbit ? Vec2{1068, 1210} : Vec2{1182, 1088}, .z = 10001, .scale = kind.requestScale})
        ->run(sequence(wait(2), removeSelf()));
    kFiles.play(rabbit ? rabbitRequest(kind.rabbitClip) : dogRequest(kind.dogClip));
    const auto answer = add(Sprite::fromFile(kAnswerFrame), {.at = {1758, 1164}, .z = 10001, .hidden = true});
    // The picture in the answer frame gets the same shift, so it keeps its place inside the frame.
    const float inside = intoWindow(*answer);
    answer->setX(answer->x() + inside);
    answer->run(sequence(wait(2), show(), wait(1.5f), removeSelf()));
    add(Sprite::fromFrame(kSure), {.at = {1770 + inside, 1164}, .z = 10001, .hidden = true})
        ->run(
            sequence(wait(2), show(), call([] { kFiles.play(kShopkeeperSure); }), wait(1.5f), removeSelf()));
    bubble_->removeAllChildren();
    bubble_->add(Sprite::fromFrame(food(wanted_)), {.at = {257.3f, 165.7f}, .scale = 0.5f});
    bubble_->stopActions();
    bubble_->run(sequence(wait(2), show()));
    runAfter(2.5f, [this] { touchOpen_ = true; });
}

void VXCIIIUIV_JQlitterFoodLayer::animalSayAction() {
    // The waiting animation repeats forever, so it has to be stopped before another one may change
    // the frames.
    animal_->stopActions();
    animal_->run(sequence(repeat(2, animate(framesNumbered(customerFrames(), {6, 5}), 0.2f)),
                          call([this] { animalWationAction(); })));
}

void VXCIIIUIV_JQlitterFoodLayer::animalWationAction() {
    animal_->stopActions();
    animal_->run(forever(sequence(animate(framesNumbered(customerFrames(), 1, 4), 0.2f), wait(2.5f))));
}

void VXCIIIUIV_JQlitterFoodLayer::animalHappyAction() {
    animal_->stopActions();
    animal_->run(sequence(repeat(2, animate(framesNumbered(customerFrames(), 7, 11), 0.2f)),
                          call([this] { animalWationAction(); })));
    const bool first = rng::draw() % 2 != 0;
    kFiles.play((customer_ == 1 ? kRabbitPleased : kDogPleased)[first ? 0 : 1]);
}

void VXCIIIUIV_JQlitterFoodLayer::animalWrongAction() {
    animal_->stopActions();
    animal_->run(sequence(repeat(2, animate(framesNumbered(customerFrames(), 12, customer_ ? 14 : 13), 0.2f)),
                          call([this] { animalWationAction(); })));
}

// ---- Packing and paying ----

void VXCIIIUIV_JQlitterFoodLayer::moveToAnimal() {
    // Pieces, spots and tray are hidden, and the spots and tray go back up the 1000 they came
    // down, because animalTwoComeIn slides them down by the same distance again.
    for (const auto& piece : servedPieces_) piece->setVisible(false);
    for (const auto& spot : usedSpots_) {
        spot->setVisible(false);
        spot->setPosition(spot->position() + Vec2{0, 1000});
        freeSpots_.push_back(spot);
    }
    usedSpots_.clear();
    tray_->setVisible(false);
    tray_->setPosition(tray_->position() + Vec2{0, 1000});
    kFiles.play(kPacked);
    bigLid_->run(sequence(spawn(moveTo(0.5f, fit(1592.1f, 805.7f)), scaleTo(0.5f, 0.46f)),
                          call([this] { hegaiChange(); })));
}

void VXCIIIUIV_JQlitterFoodLayer::hegaiChange() {
    bigLid_->setFrame(kBigLidFlat);
    bigLid_->run(sequence(moveTo(0.5f, {255.3f, 805.7f}), call([this] { shouyinjiComeIn(); })));
}

void VXCIIIUIV_JQlitterFoodLayer::shouyinjiComeIn() {
    // Gives 4 to 7, the range that priceFrame covers.
    price_ = 4 + rng::draw() % 4;
    register_->removeAllChildren();
    register_->add(Sprite::fromFrame(priceFrame(price_)), {.at = {223, 368}, .tag = kPriceTag});
    kFiles.play(kRegisterIn);
    register_->run(sequence(moveTo(1, kRegisterPlace), wait(0.5f), call([this] { shouyinjiChange(); })));
}

void VXCIIIUIV_JQlitterFoodLayer::shouyinjiChange() {
    kFiles.play(kDrawer);
    // The price is a child of the register and does not follow a change of frame, so it is raised
    // by 120 here and lowered again in animalOut.
    if (Node* price = register_->child(kPriceTag)) price->setPosition({223, 488});
    register_->setFrame(kRegisterOpen);
    runAfter(0.5f, [this] { monyComeIn(); });
}

void VXCIIIUIV_JQlitterFoodLayer::monyComeIn() {
    for (int i = 0; i < price_; ++i) {
        const auto coin =
            add(Sprite::fromFrame(kCoin),
                {.at = {516 + 115.0f * float(i), 789.9f}, .z = 3, .tag = kCoinTag + i, .scale = 0});
        coin->run(sequence(wait(0.2f * float(i)), eased(ease::backOut, scaleTo(0.2f, 1))));
        counterCoins_.push_back(coin);
    }
    // With seven coins the last one starts to grow at 1.2 s, after this opens; the idle test in
    // liftCoin holds it back until it has grown.
    runAfter(1, [this] { coinsOpen_ = true; });
}

void VXCIIIUIV_JQlitterFoodLayer::animalOut() {
    kFiles.play(customer_ == 1 ? kRabbitBye : kDogBye);
    animal_->run(moveBy(1, {-1000, 0}));
    bigLid_->run(moveBy(1, {-1000, 0}));
    kFiles.play(kDrawer);
    register_->setFrame(kRegisterClosed);
    // The next step comes after 2 s, when the customer and the lid have finished their 1 s exits
    // and can be reset out of sight.
    register_->run(sequence(wait(0.5f), moveTo(1, registerAway()), wait(0.5f),
                            call([this] { stock_.empty() ? gameCompleted() : animalTwoComeIn(); })));
    if (Node* price = register_->child(kPriceTag)) price->setPosition({223, 368});
    for (const auto& coin : paidCoins_) coin->run(sequence(scaleTo(0.2f, 0), removeSelf()));
    for (const auto& coin : counterCoins_) coin->removeFromParent();
    paidCoins_.clear();
    counterCoins_.clear();
}

void VXCIIIUIV_JQlitterFoodLayer::animalTwoComeIn() {
    customer_ = 1 - customer_;
    animal_->stopActions();
    animal_->setFrame(customerFrame(1));
    animal_->setPosition(customer_ ? kRabbitStart : kDogStart);
    animal_->run(sequence(eased(ease::backOut, moveBy(1, {1000, 0})), call([this] { animalWant(); })));
    tray_->setVisible(true);
    tray_->run(sequence(wait(1.5f), moveBy(1, {0, -1000})));
    for (const auto& spot : freeSpots_) {
        spot->setVisible(true);
        debugLog("shaSpt {:f} {:f}", spot->x(), spot->y());
        spot->run(sequence(wait(1.5f), moveBy(1, {0, -1000})));
    }
    servedCount_ = 0;
    paidCount_ = 0;
    // Packing left the lid flat, at scale 0.46 and moved away, so picture, scale and place are all
    // restored for the next tray.
    bigLid_->stopActions();
    bigLid_->setScale(1);
    bigLid_->setFrame(kBigLid);
    bigLid_->setPosition(kBigLidHome);
}

}  // namespace game
