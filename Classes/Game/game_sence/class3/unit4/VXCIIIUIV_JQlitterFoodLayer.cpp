/*
 * Builds the shop, turns touches into drags and runs the stocking up to the first customer. A
 * touch may open boxes and then lifts at most one sprite, kept in held_ with its tag in
 * currentTag_; the tag's range decides which drop method receives it on release. Shelf snacks
 * carry their number, or number + 100 once taken, dragged copies + 200, box pieces start above 500
 * and coins at 1000. Filling the eighth box ends the stocking and hands over to animalComeIn. From
 * then on touchOpen_ and coinsOpen_, switched by the serving steps, decide what can be lifted.
 */
#include "Game/game_sence/class3/unit4/VXCIIIUIV_JQlitterFoodLayer.h"

#include "Game/game_sence/class3/unit4/SnackShop.h"

namespace game {

using namespace jqLitterFood;

bool VXCIIIUIV_JQlitterFoodLayer::init() {
    if (!TempGameBaseLayer::init()) return false;
    addTivokLogo(*this, 0, 1, false);
    rng::seedFromClock();
    assets_.sound(kFiles.clip(kMusic));
    for (const char* clip : kPreloaded) assets_.sound(kFiles.clip(clip));
    // The sheets have to be loaded before addShop, which builds sprites from their frames.
    for (const char* sheet : kSheets) kFiles.sheet(assets_, sheet);
    for (const char* frame : {kSpeechFrame, kAnswerFrame}) assets_.picture(frame);
    addShop();
    audio::playMusic(kFiles.clip(kMusic), true);
    setTouchEnabled(true);
    return true;
}

void VXCIIIUIV_JQlitterFoodLayer::onExit() {
    audio::stopMusic();
    audio::stopAllEffects();
}

std::string VXCIIIUIV_JQlitterFoodLayer::customerFrames() const {
    return customer_ ? kRabbitFrames : kDogFrames;
}

// The pattern is chosen while the game runs, so fmt needs it marked as runtime. For the dog,
// number 1 gives "h38_dog_0001.png".
std::string VXCIIIUIV_JQlitterFoodLayer::customerFrame(int number) const {
    return fmt::format(fmt::runtime(customerFrames()), number);
}

void VXCIIIUIV_JQlitterFoodLayer::addShop() {
    add(Sprite::fromFile(kFiles.picture(kBack)), {.at = fit(1024, 1193), .scale = 2});
    customer_ = rng::draw() % 2;
    // Added between the back and the counter, so that the customer stands in front of one and
    // behind the other.
    animal_ = add(Sprite::fromFrame(customerFrame(1)), {.at = customer_ ? kRabbitStart : kDogStart});
    add(Sprite::fromFile(kFiles.picture(kCounter)), {.at = fit(1024, 424), .scale = 2});
    // The tray and its four spots start 1000 above their serving place and slide down with each
    // customer.
    tray_ = add(Sprite::fromFile(kFiles.picture(kTray)), {.at = {1596.3f, 1900}});
    for (const Vec2 spot :
         {Vec2{1470, 2001.7f}, Vec2{1462, 1841.7f}, Vec2{1754, 2005.7f}, Vec2{1778, 1850.7f}})
        freeSpots_.push_back(add(Sprite::fromFrame(kSpot), {.at = spot}));
    bigLid_ = add(Sprite::fromFrame(kBigLid), {.at = kBigLidHome, .z = 10});
    register_ = add(Sprite::fromFrame(kRegisterClosed), {.at = registerAway()});

    // The shelf slides in from the left; its snacks stand on the layer and follow it.
    shelf_ = add(PagingScrollView::create({3000, 400}), {.at = {0, 868}});
    shelf_->direction = PagingScrollView::Direction::Horizontal;
    shelf_->setContentSize({4048, 400});
    shelf_->setTouchEnabled(false);
    shelf_->delegate = this;
    shelf_->setContentOffset({-3396, 0});
    kFiles.play(kWelcome);
    shelf_->setContentOffsetInDuration({0, 0}, 5);
    // Touches stay closed until the 5 s slide ends. The lids are added further down, but this runs
    // later and finds them in the list.
    runAfter(5, [this] {
        touchOpen_ = true;
        shelf_->setTouchEnabled(true);
        for (const auto& lid : closedLids_)
            lid->run(forever(
                sequence(rotateTo(0.1f, 5), rotateTo(0.1f, 0), rotateTo(0.1f, -5), rotateTo(0.1f, 0))));
    });
    for (int i = 0; i < 8; ++i) {
        const float x = kShelfStep * float(i);
        shelf_->add(Sprite::fromFrame(kShelfBoard), {.at = {x, 0}});
        const Kind& kind = kKinds[i];
        // Picks one variant of each kind, such as 7, 8 or 9 for chocolate. No two shelf snacks
        // share a number, so a tag identifies one of them.
        const int n = kind.first + rng::draw() % kind.count;
        shelfSnacks_.push_back(add(Sprite::fromFrame(food(n)),
                                   {.at = {191 + x + shelf_->contentOffset().x, 1030.5f}, .z = 1, .tag = n}));
    }
    reSetLeftThing();

    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 4; ++c)
            closedLids_.push_back(add(Sprite::fromFrame(kLid),
                                      {.at = centred({302 + 470.0f * float(c), 192 + 290.0f * float(r)}),
                                       .tag = kLidTag + 4 * r + c}));
    bubble_ =
        add(Sprite::fromFrame(kWantBubble), {.at = {1070, 1191}, .z = 2, .scale = 1.5f, .hidden = true});
}

// ---- Stocking ----

void VXCIIIUIV_JQlitterFoodLayer::reSetLeftThing() {
    // The offset is cut to whole units: at -416.5 it counts as -416, which puts the second snack
    // at 191 + 416.5 - 416 = 191.5. Hidden snacks move along too, so a returning copy finds its
    // place.
    const float x = std::trunc(shelf_->contentOffset().x);
    for (int i = 0; i < std::ssize(shelfSnacks_); ++i)
        shelfSnacks_[i]->setPosition({191 + kShelfStep * float(i) + x, 1030.5f});
}

bool VXCIIIUIV_JQlitterFoodLayer::onTouchBegan(const Touch& touch) {
    if (currentTag_ != -1) return false;  // one finger at a time
    const Vec2 p = touch.position;
    if (touchOpen_) {
        // Walks a copy of the list, because openBox erases from closedLids_.
        for (const auto& lid : std::vector(closedLids_))
            if (lid->bounds().contains(p)) openBox(*lid);
        if (closedLids_.empty() && !putPromptGiven_) {
            kFiles.play(kPutPrompt);
            putPromptGiven_ = true;
        }
        // The shelf comes first, and a box piece is tried only if no snack was hit. Only pieces
        // are scaled to 0.8; copies and coins keep their size.
        if (!takeFromShelf(p)) liftPiece(p);
        if (currentTag_ >= kPieceTag && currentTag_ < kCoinTag) held_->run(scaleTo(0.2f, 0.8f));
    }
    if (coinsOpen_ && currentTag_ == -1) liftCoin(p);
    wordOnPickUp();
    return true;
}

// The lid leaves closedLids_ at once, so it cannot be opened twice, but joins openBoxes_ only
// after 0.6 s of flight and fading. dropCopy works out the box from where the lid lands, so the
// (500, 200) must match there.
void VXCIIIUIV_JQlitterFoodLayer::openBox(Sprite& lid) {
    lid.stopActions();
    lid.setRotation(0);
    lid.setZ(1);
    kFiles.play(kLidOff);
    const Ref<Sprite> flying = &lid;
    lid.run(sequence(spawn(moveBy(0.4f, {500, 200}), sequence(rotateBy(0.2f, 180), rotateBy(0.2f, 180)),
                           scaleTo(0.4f, 0.5f)),
                     fadeOut(0.2f), call([this, flying] { openBoxes_.push_back(flying); })));
    std::erase(closedLids_, flying);
}

bool VXCIIIUIV_JQlitterFoodLayer::takeFromShelf(Vec2 p) {
    for (const auto& snack : shelfSnacks_) {
        const int n = snack->tag();
        // A tag above 99 marks a snack already taken. Snack 3 becomes 103 and hidden, while its
        // copy is dragged with tag 203.
        if (n > 99 || !snack->bounds().contains(p)) continue;
        snack->setVisible(false);
        snack->setTag(n + 100);
        kFiles.play(kPick);
        held_ = add(Sprite::fromFrame(food(n)), {.at = snack->position(), .z = 2, .tag = n + kCopyTag});
        currentTag_ = held_->tag();
        return true;
    }
    return false;
}

bool VXCIIIUIV_JQlitterFoodLayer::liftPiece(Vec2 p) {
    // Pieces wait until every box is stocked.
    if (filledBoxes_ < 8) return false;
    for (const auto& piece : boxPieces_) {
        // A piece still growing or flying back is refused, since its passing position and scale
        // would be noted as the ones to return to.
        if (!piece->isIdle() || !piece->bounds().contains(p)) continue;
        kFiles.play(kPick);
        piece->setZ(2);
        held_ = piece;
        currentTag_ = piece->tag();
        liftPosition_ = piece->position();
        liftScale_ = piece->scale();
        return true;
    }
    return false;
}

bool VXCIIIUIV_JQlitterFoodLayer::liftCoin(Vec2 p) {
    for (const auto& coin : counterCoins_) {
        if (!coin->isIdle() || !coin->bounds().contains(p)) continue;
        coin->setZ(3);
        held_ = coin;
        currentTag_ = coin->tag();
        liftPosition_ = coin->position();
        kFiles.play(kCoinPicked);
        return true;
    }
    return false;
}

void VXCIIIUIV_JQlitterFoodLayer::wordOnPickUp() {
    // Lets through copies only, tags 201 to 217; pieces are named when served. A tag in this range
    // also means that held_ is set.
    if (currentTag_ <= kCopyTag || currentTag_ >= kPieceTag) return;
    const int n = currentTag_ - kCopyTag;
    const Kind& kind = kindOf(n);
    const float x = held_->x(), y = held_->y();
    if (kind.word == std::string_view("tivok")) return ownBoard(*this, kind, {x, y - 200}, 1);
    if (kind.word == std::string_view("jello")) return ownBoard(*this, kind, {x - 120, y - 200}, 1);
    const std::string_view word = kind.word;
    if (word == "icecream") return showWord(kind.word, fit(x, y - 200, Pin::Left), 1, true);
    if (word == "candy") return showWord(kind.word, fit(x - 200, y - 200, Pin::Left), 1, true);
    showWord(kind.word, centred({x, y - 200}), 1, true);
}

void VXCIIIUIV_JQlitterFoodLayer::onTouchMoved(const Touch& touch) {
    if (held_) held_->setPosition(touch.position);
}

void VXCIIIUIV_JQlitterFoodLayer::drop(Vec2 p, bool cancelled) {
    // Both are cleared before the handler runs, so a new touch can begin while the dropped sprite
    // is still moving.
    const Ref<Sprite> held = std::exchange(held_, nullptr);
    const int tag = std::exchange(currentTag_, -1);
    if (held && tag < kPieceTag)
        dropCopy(held, cancelled);
    else if (held && tag < kCoinTag)
        dropPiece(held, cancelled);
    else if (held)
        dropCoin(held, p, cancelled);
    // Puts the snacks back in line with the shelf. After stocking the list is empty and this does
    // nothing.
    if (touchOpen_) reSetLeftThing();
}

void VXCIIIUIV_JQlitterFoodLayer::dropCopy(Ref<Sprite> copy, bool cancelled) {
    // A lid lies at its box's centre + (500, 200) once it has flown off. A copy fills one box only.
    const auto box = std::ranges::find_if(openBoxes_, [&](const auto& lid) {
        return !cancelled && copy->bounds().contains(lid->position() - Vec2{500, 200});
    });
    if (box == openBoxes_.end()) {
        const int n = copy->tag() - kCopyTag;
        const auto snack =
            std::ranges::find(shelfSnacks_, n + 100, [](const auto& each) { return each->tag(); });
        // The taken snack is hidden but still follows the shelf, so its position is where the copy
        // returns. On arrival the snack is shown and gets its plain number back, which makes it
        // available again.
        const Vec2 home = snack != shelfSnacks_.end() ? (*snack)->position() : copy->position();
        copy->run(sequence(moveTo(0.2f, home), call([this, n] {
                               for (const auto& each : shelfSnacks_)
                                   if (each->tag() == n + 100) {
                                       each->setVisible(true);
                                       each->setTag(n);
                                   }
                           }),
                           removeSelf()));
        return;
    }
    // Worked out before the erase, which invalidates the iterator.
    const Vec2 centre = (*box)->position() - Vec2{500, 200};
    openBoxes_.erase(box);
    kFiles.play(kIntoBox);
    copy->run(sequence(scaleTo(0.2f, 0), place(centre),
                       call([this](Node& node) { oneChangeTomore(static_cast<Sprite&>(node)); })));
    // Stocking ends on the eighth filled box, not on empty lists: a lid in flight is in neither.
    if (++filledBoxes_ == 8) endStocking();
}

// Replaces the shrunken copy by five pieces for snack 1 and six for the others, and enters the
// snack in stock_, from which animalWant draws. Snack 4 gets tags 541 to 546; the step of ten
// between snacks is what dropPiece relies on.
void VXCIIIUIV_JQlitterFoodLayer::oneChangeTomore(Sprite& copy) {
    const int n = copy.tag() - kCopyTag;
    stock_.push_back(n);
    const float X = copy.x(), Y = copy.y(), A = X + 20, B = Y + 30;
    const std::vector<Vec2> places =
        n == 1
            ? std::vector<Vec2>{{A, B}, {A - 110, Y + 6}, {A + 96, Y + 6}, {A - 91, B - 82}, {A + 62, B - 82}}
            : std::vector<Vec2>{{A, B},      {A - 116, B},      {A + 114, B},
                                {A, B - 96}, {A - 116, B - 96}, {A + 114, B - 96}};
    for (int i = 0; i < std::ssize(places); ++i) {
        const auto piece = add(Sprite::fromFrame(food(n)),
                               {.at = places[i], .z = 2, .tag = kPieceTag + 10 * n + 1 + i, .scale = 0});
        piece->run(eased(ease::backOut, scaleTo(0.2f, kPieceScale[std::clamp(n, 1, 17) - 1])));
        boxPieces_.push_back(piece);
    }
}

void VXCIIIUIV_JQlitterFoodLayer::endStocking() {
    touchOpen_ = false;
    shelf_->setTouchEnabled(false);
    for (const auto& board : shelf_->container()->children()) board->run(moveBy(1.5f, {11142, 0}));
    for (const auto& snack : shelfSnacks_) snack->run(moveBy(1.5f, {11142, 0}));
    // Emptied so that reSetLeftThing cannot pull the snacks back while they slide away.
    shelfSnacks_.clear();
    runAfter(1, [] {
        kFiles.play(kShelfAway);
        kFiles.play(kShopkeeperReady);
    });
    // Half a second after the shelf has finished its 1.5 s exit.
    runAfter(2, [this] { animalComeIn(); });
}

}  // namespace game
