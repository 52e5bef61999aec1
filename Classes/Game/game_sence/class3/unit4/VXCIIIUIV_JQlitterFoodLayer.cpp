#include "Game/game_sence/class3/unit4/VXCIIIUIV_JQlitterFoodLayer.h"

namespace game {

namespace {

// The eight kinds of snack, one to a shelf slot. A kind has one to three numbers, and a number is also
// the snack's picture.
struct Kind {
    int first, count;     // numbers first .. first + count - 1
    const char* word;     // dictionary word, or the stem of an own board
    bool ownBoard;        // not in the dictionary: a board of the game's own
    const char* request;  // the picture in the customer's speech bubble
    float requestScale;
    const char* rabbitClip;  // after "h38_r_juzi_"
    const char* dogClip;     // after "h38_d_juzi_"
};
constexpr Kind kKinds[] = {
    {1, 1, "chips", false, "unit16_chips1_juzi.png", 1, "chips", "chips"},
    {2, 2, "cake", false, "unit16_cake1_juzi.png", 1, "cake", "cakes"},
    {4, 3, "cookie", false, "unit16_cookies1_juzi.png", 1, "cookies", "cookies"},
    {7, 3, "chocolate", false, "unit16_chocolate1_juzi.png", 1, "chocolate", "chocolate"},
    {10, 2, "tivok", true, "unit16-tivoks.png", 0.76f, "tivoks", "tivoks"},
    {12, 2, "icecream", false, "unit16-icecream.png", 1, "icecream", "icecream"},
    {14, 1, "candy", false, "unit16_candy1_juzi.png", 1, "candy", "candy"},
    {15, 3, "jello", true, "unit16_jello1_juzi0005.png", 1, "jello", "jello"},
};
// The scale of a piece in its box, by snack number 1-17.
constexpr float kPieceScale[] = {0.67f, 0.58f, 0.6f,  0.47f, 0.46f, 0.48f, 0.6f,  0.6f, 0.57f,
                                 0.54f, 0.55f, 0.59f, 0.54f, 0.55f, 0.42f, 0.42f, 0.42f};
constexpr int kLidTag = 51, kPieceTag = 500, kCopyTag = 200, kCoinTag = 1000, kPriceTag = 1200;
constexpr float kShelfStep = 416.5f;
constexpr Vec2 kRabbitStart{-556.1f, 1134}, kDogStart{-569.2f, 986.4f}, kBigLidHome{1615.2f, 2106.9f};

const Kind& kindOf(int n) {
    for (const Kind& kind : kKinds)
        if (n >= kind.first && n < kind.first + kind.count) return kind;
    return kKinds[0];
}

std::string path(std::string_view name) {
    return PersonalApi::getSystemPath(fmt::format("jq_litterFood/{}", name));
}

void play(std::string_view clip) {
    audio::playEffect(path(fmt::format("audio/{}", clip)));
}

Vec2 fit(float x, float y, Pin pin) {
    return oldGetFitPosition(x, y, pin);
}

std::string food(int n) {
    return fmt::format("h38_food_{:04}.png", n);
}

// The word board of a snack that the dictionary lacks: said, shown for 1.5 s.
void ownBoard(Node& layer, const Kind& kind, Vec2 at, float scale) {
    play(fmt::format("pub_unit16_{}_audio1.mp3", kind.word));
    const auto board =
        layer.add(Sprite::fromFrame("pub_Word_board1.png"), {.at = at, .z = 900, .scale = scale});
    board->add(Sprite::fromFrame(fmt::format("pub_unit16_{}_word.png", kind.word)),
               {.at = {board->width() / 2, board->height() / 2}});
    board->run(sequence(wait(1.5f), removeSelf()));
}

}  // namespace

bool VXCIIIUIV_JQlitterFoodLayer::init() {
    if (!TempGameBaseLayer::init()) return false;
    addTivokLogo(*this, 0, 1, false);
    rng::seedFromClock();
    assets_.sound(path("audio/h38bg_audio.mp3"));
    for (const char* clip :
         {"h38cover.wav", "h38cover2.mp3", "h38clickfood.wav", "h38drag.mp3", "h38change.mp3", "h38_n2.mp3",
          "h38_n4.mp3", "h38in.mp3", "h38box.wav", "h38inbox.wav", "h38scaleTo.mp3", "h38machine.mp3",
          "h38drawer.mp3", "h38coin.wav", "h38coinin.wav"})
        assets_.sound(path(fmt::format("audio/{}", clip)));
    for (const char* sheet :
         {"litterFoodImage", "litterFoodImage2", "litterFoodImage3", "litterFoodImage4", "VendingImage"})
        assets_.sheet(path(fmt::format("image/{}.plist", sheet)));
    addShop();
    audio::playMusic(path("audio/h38bg_audio.mp3"), true);
    setTouchEnabled(true);
    return true;
}

void VXCIIIUIV_JQlitterFoodLayer::onExit() {
    audio::stopMusic();
    audio::stopAllEffects();
}

std::string VXCIIIUIV_JQlitterFoodLayer::customerFrames() const {
    return customer_ ? "h38_rabbit_{:04}.png" : "h38_dog_{:04}.png";
}

std::string VXCIIIUIV_JQlitterFoodLayer::customerFrame(int number) const {
    return fmt::format(fmt::runtime(customerFrames()), number);
}

void VXCIIIUIV_JQlitterFoodLayer::addShop() {
    add(Sprite::fromFile(path("image/h38_bg1.png")), {.at = fit(1024, 1193, Pin::Auto), .scale = 2});
    customer_ = rng::draw() % 2;
    animal_ = add(Sprite::fromFrame(customerFrame(1)), {.at = customer_ ? kRabbitStart : kDogStart});
    add(Sprite::fromFile(path("image/h38_bg2.png")), {.at = fit(1024, 424, Pin::Auto), .scale = 2});
    tray_ = add(Sprite::fromFile(path("image/h38_tray.png")), {.at = {1596.3f, 1900}});
    for (const Vec2 spot :
         {Vec2{1470, 2001.7f}, Vec2{1462, 1841.7f}, Vec2{1754, 2005.7f}, Vec2{1778, 1850.7f}})
        freeSpots_.push_back(add(Sprite::fromFrame("h38_shadow.png"), {.at = spot}));
    bigLid_ = add(Sprite::fromFrame("h38_box2_lid.png"), {.at = kBigLidHome, .z = 10});
    register_ = add(Sprite::fromFrame("h38_cashier1.png"), {.at = {3127, 885.4f}});

    // The shelf slides in from the left; its snacks stand on the layer and follow it.
    shelf_ = add(PagingScrollView::create({3000, 400}), {.at = {0, 868}});
    shelf_->direction = PagingScrollView::Direction::Horizontal;
    shelf_->setContentSize({4048, 400});
    shelf_->setTouchEnabled(false);
    shelf_->delegate = this;
    shelf_->setContentOffset({-3396, 0});
    play("l3u4_man_welcome.mp3");
    shelf_->setContentOffsetInDuration({0, 0}, 5);
    runAfter(5, [this] {
        touchOpen_ = true;
        shelf_->setTouchEnabled(true);
        for (const auto& lid : closedLids_)
            lid->run(forever(
                sequence(rotateTo(0.1f, 5), rotateTo(0.1f, 0), rotateTo(0.1f, -5), rotateTo(0.1f, 0))));
    });
    for (int i = 0; i < 8; ++i) {
        const float x = kShelfStep * float(i);
        shelf_->add(Sprite::fromFrame("h38_food_0018.png"), {.at = {x, 0}});
        const Kind& kind = kKinds[i];
        const int n = kind.first + rng::draw() % kind.count;
        shelfSnacks_.push_back(add(Sprite::fromFrame(food(n)),
                                   {.at = {191 + x + shelf_->contentOffset().x, 1030.5f}, .z = 1, .tag = n}));
    }
    reSetLeftThing();

    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 4; ++c)
            closedLids_.push_back(
                add(Sprite::fromFrame("h38_box1_lid.png"),
                    {.at = fit(302 + 470.0f * float(c), 192 + 290.0f * float(r), Pin::Centre),
                     .tag = kLidTag + 4 * r + c}));
    bubble_ =
        add(Sprite::fromFrame("pub_Bubble.png"), {.at = {1070, 1191}, .z = 2, .scale = 1.5f, .hidden = true});
}

// ---- Stocking ----

void VXCIIIUIV_JQlitterFoodLayer::reSetLeftThing() {
    const float x = std::trunc(shelf_->contentOffset().x);
    for (int i = 0; i < std::ssize(shelfSnacks_); ++i)
        shelfSnacks_[i]->setPosition({191 + kShelfStep * float(i) + x, 1030.5f});
}

bool VXCIIIUIV_JQlitterFoodLayer::onTouchBegan(const Touch& touch) {
    if (currentTag_ != -1) return false;  // one finger at a time
    const Vec2 p = touch.position;
    if (touchOpen_) {
        for (const auto& lid : std::vector(closedLids_))
            if (lid->bounds().contains(p)) openBox(*lid);
        if (closedLids_.empty() && !putPromptGiven_) {
            play("l3u4_man_put.mp3");
            putPromptGiven_ = true;
        }
        if (!takeFromShelf(p)) liftPiece(p);
        if (currentTag_ >= kPieceTag && currentTag_ < kCoinTag) held_->run(scaleTo(0.2f, 0.8f));
    }
    if (coinsOpen_ && currentTag_ == -1) liftCoin(p);
    wordOnPickUp();
    return true;
}

void VXCIIIUIV_JQlitterFoodLayer::openBox(Sprite& lid) {
    lid.stopActions();
    lid.setRotation(0);
    lid.setZ(1);
    play("h38cover.wav");
    const Ref<Sprite> flying = &lid;
    lid.run(sequence(spawn(moveBy(0.4f, {500, 200}), sequence(rotateBy(0.2f, 180), rotateBy(0.2f, 180)),
                           scaleTo(0.4f, 0.5f)),
                     fadeOut(0.2f), call([this, flying] { openBoxes_.push_back(flying); })));
    std::erase(closedLids_, flying);
}

bool VXCIIIUIV_JQlitterFoodLayer::takeFromShelf(Vec2 p) {
    for (const auto& snack : shelfSnacks_) {
        const int n = snack->tag();
        if (n > 99 || !snack->bounds().contains(p)) continue;
        snack->setVisible(false);
        snack->setTag(n + 100);
        play("h38clickfood.wav");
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
        if (!piece->isIdle() || !piece->bounds().contains(p)) continue;
        play("h38clickfood.wav");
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
        play("h38coin.wav");
        return true;
    }
    return false;
}

void VXCIIIUIV_JQlitterFoodLayer::wordOnPickUp() {
    if (currentTag_ <= kCopyTag || currentTag_ >= kPieceTag) return;
    const int n = currentTag_ - kCopyTag;
    const Kind& kind = kindOf(n);
    const float x = held_->x(), y = held_->y();
    if (kind.word == std::string_view("tivok")) return ownBoard(*this, kind, {x, y - 200}, 1);
    if (kind.word == std::string_view("jello")) return ownBoard(*this, kind, {x - 120, y - 200}, 1);
    const std::string_view word = kind.word;
    if (word == "icecream") return showWord(kind.word, fit(x, y - 200, Pin::Left), 1, true);
    if (word == "candy") return showWord(kind.word, fit(x - 200, y - 200, Pin::Left), 1, true);
    showWord(kind.word, fit(x, y - 200, Pin::Centre), 1, true);
}

void VXCIIIUIV_JQlitterFoodLayer::onTouchMoved(const Touch& touch) {
    if (held_) held_->setPosition(touch.position);
}

void VXCIIIUIV_JQlitterFoodLayer::drop(Vec2 p, bool cancelled) {
    const Ref<Sprite> held = std::exchange(held_, nullptr);
    const int tag = std::exchange(currentTag_, -1);
    if (held && tag < kPieceTag)
        dropCopy(held, cancelled);
    else if (held && tag < kCoinTag)
        dropPiece(held, cancelled);
    else if (held)
        dropCoin(held, p, cancelled);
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
    const Vec2 centre = (*box)->position() - Vec2{500, 200};
    openBoxes_.erase(box);
    play("h38drag.mp3");
    copy->run(sequence(scaleTo(0.2f, 0), place(centre),
                       call([this](Node& node) { oneChangeTomore(static_cast<Sprite&>(node)); })));
    // Stocking ends on the eighth filled box, not on empty lists: a lid in flight is in neither.
    if (++filledBoxes_ == 8) endStocking();
}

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
    shelfSnacks_.clear();
    runAfter(1, [] {
        play("h38change.mp3");
        play("h38_n2.mp3");
    });
    runAfter(2, [this] { animalComeIn(); });
}

// ---- Serving ----

void VXCIIIUIV_JQlitterFoodLayer::dropPiece(Ref<Sprite> piece, bool cancelled) {
    const int number = piece->tag() - kPieceTag;
    const bool wanted = 10 * wanted_ < number && number <= 10 * wanted_ + 10;
    const auto spot = std::ranges::find_if(freeSpots_, [&](const auto& each) {
        return !cancelled && piece->bounds().contains(each->position());
    });
    if (spot == freeSpots_.end() || !wanted || !touchOpen_) {
        animalWrongAction();
        piece->run(spawn(scaleTo(0.2f, liftScale_), moveTo(0.2f, liftPosition_)));
        return;
    }
    debugLog("WantNum == {}", wanted_);
    const Vec2 s = (*spot)->position();
    serveWord(wanted_, s);
    touchOpen_ = false;
    runAfter(1, [this] { animalHappyAction(); });
    ++servedCount_;
    // A served piece leaves the boxes, so that it cannot be served twice from the tray.
    servedPieces_.push_back(piece);
    std::erase(boxPieces_, piece);
    bubble_->setVisible(false);
    play("h38inbox.wav");
    if (servedCount_ <= 3) {
        piece->run(sequence(moveTo(0.2f, {s.x, s.y + 50}), wait(4.5f), call([this] { animalWant(); })));
    } else {
        piece->run(moveTo(0.2f, {s.x, s.y + 50}));
        bigLid_->run(sequence(wait(1.5f), call([] { play("h38cover2.mp3"); }), moveBy(1, {0, -1000}),
                              wait(1.5f), call([this] { moveToAnimal(); })));
    }
    usedSpots_.push_back(*spot);
    freeSpots_.erase(spot);
}

void VXCIIIUIV_JQlitterFoodLayer::serveWord(int n, Vec2 s) {
    const Kind& kind = kindOf(n);
    const std::string_view word = kind.word;
    if (word == "tivok") return ownBoard(*this, kind, {s.x, s.y + 150}, 0.7f);
    if (word == "jello") return ownBoard(*this, kind, {s.x, s.y + 150}, 1);
    if (word == "icecream") return showWord(kind.word, fit(s.x, s.y + 150, Pin::Left), 1, true);
    showWord(kind.word, {s.x, s.y + 150}, 0.7f, true);
}

void VXCIIIUIV_JQlitterFoodLayer::dropCoin(Ref<Sprite> coin, Vec2 p, bool cancelled) {
    if (cancelled || !register_->bounds().contains(p)) {
        coin->run(moveTo(0.2f, liftPosition_));
        return;
    }
    std::erase(counterCoins_, coin);
    paidCoins_.push_back(coin);
    play("h38coinin.wav");
    const float x = 1704 + float(rng::draw() % 50), y = 770 + float(rng::draw() % 50);
    coin->run(spawn(scaleTo(0.2f, 0.5f), moveTo(0.2f, {x, y})));
    ++paidCount_;
    play(fmt::format("l3u4_man_{}.mp3", paidCount_));
    if (paidCount_ != price_) return;
    coinsOpen_ = false;
    runAfter(0.5f, [this] { animalOut(); });
}

void VXCIIIUIV_JQlitterFoodLayer::animalComeIn() {
    play("h38in.mp3");
    animal_->run(sequence(eased(ease::backOut, moveBy(1, {1000, 0})), call([this] { animalWant(); })));
    tray_->run(sequence(wait(1.5f), call([] { play("h38box.wav"); }), moveBy(1, {0, -1000})));
    for (const auto& spot : freeSpots_) {
        debugLog("shaSpt {:f} {:f}", spot->x(), spot->y());
        spot->run(sequence(wait(1.5f), moveBy(1, {0, -1000})));
    }
}

void VXCIIIUIV_JQlitterFoodLayer::animalWant() {
    animalSayAction();
    if (stock_.empty()) return debugLog("no snack left to ask for");
    const auto index = stock_.begin() + rng::draw() % std::ssize(stock_);
    wanted_ = *index;
    stock_.erase(index);
    const Kind& kind = kindOf(wanted_);
    const bool rabbit = customer_ == 1;
    const auto speech = add(Sprite::fromFile("res/PublicImage/h24_kuang03.png"),
                            {.at = rabbit ? Vec2{1016, 1214} : Vec2{1134, 1088}, .z = 10001});
    speech->setFlippedX(true);
    speech->run(sequence(wait(2), removeSelf()));
    add(Sprite::fromFrame(kind.request),
        {.at = rabbit ? Vec2{1068, 1210} : Vec2{1182, 1088}, .z = 10001, .scale = kind.requestScale})
        ->run(sequence(wait(2), removeSelf()));
    play(rabbit ? fmt::format("h38_r_juzi_{}.mp3", kind.rabbitClip)
                : fmt::format("h38_d_juzi_{}.mp3", kind.dogClip));
    const auto answer = add(Sprite::fromFile("res/PublicImage/h24_kuang01.png"),
                            {.at = {1758, 1164}, .z = 10001, .hidden = true});
    const float inside = intoWindow(*answer);
    answer->setX(answer->x() + inside);
    answer->run(sequence(wait(2), show(), wait(1.5f), removeSelf()));
    add(Sprite::fromFrame("unit16_sure_juzi.png"), {.at = {1770 + inside, 1164}, .z = 10001, .hidden = true})
        ->run(sequence(wait(2), show(), call([] { play("h38_n4.mp3"); }), wait(1.5f), removeSelf()));
    bubble_->removeAllChildren();
    bubble_->add(Sprite::fromFrame(food(wanted_)), {.at = {257.3f, 165.7f}, .scale = 0.5f});
    bubble_->stopActions();
    bubble_->run(sequence(wait(2), show()));
    runAfter(2.5f, [this] { touchOpen_ = true; });
}

void VXCIIIUIV_JQlitterFoodLayer::animalSayAction() {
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
    if (customer_ == 1)
        play(first ? "l3u4_rabbit_great.mp3" : "l3u4_rabbit_like.mp3");
    else
        play(first ? "l3u4_dog_wow.mp3" : "l3u4_dog_yeah.mp3");
}

void VXCIIIUIV_JQlitterFoodLayer::animalWrongAction() {
    animal_->stopActions();
    animal_->run(sequence(repeat(2, animate(framesNumbered(customerFrames(), 12, customer_ ? 14 : 13), 0.2f)),
                          call([this] { animalWationAction(); })));
}

// ---- Packing and paying ----

void VXCIIIUIV_JQlitterFoodLayer::moveToAnimal() {
    for (const auto& piece : servedPieces_) piece->setVisible(false);
    for (const auto& spot : usedSpots_) {
        spot->setVisible(false);
        spot->setPosition(spot->position() + Vec2{0, 1000});
        freeSpots_.push_back(spot);
    }
    usedSpots_.clear();
    tray_->setVisible(false);
    tray_->setPosition(tray_->position() + Vec2{0, 1000});
    play("h38scaleTo.mp3");
    bigLid_->run(sequence(spawn(moveTo(0.5f, fit(1592.1f, 805.7f, Pin::Auto)), scaleTo(0.5f, 0.46f)),
                          call([this] { hegaiChange(); })));
}

void VXCIIIUIV_JQlitterFoodLayer::hegaiChange() {
    bigLid_->setFrame("h38_box2_flat.png");
    bigLid_->run(sequence(moveTo(0.5f, {255.3f, 805.7f}), call([this] { shouyinjiComeIn(); })));
}

void VXCIIIUIV_JQlitterFoodLayer::shouyinjiComeIn() {
    price_ = 4 + rng::draw() % 4;
    register_->removeAllChildren();
    register_->add(Sprite::fromFrame(fmt::format("h9_jiaqian{:04}.png", price_)),
                   {.at = {223, 368}, .tag = kPriceTag});
    play("h38machine.mp3");
    register_->run(sequence(moveBy(1, {-1400, 0}), wait(0.5f), call([this] { shouyinjiChange(); })));
}

void VXCIIIUIV_JQlitterFoodLayer::shouyinjiChange() {
    play("h38drawer.mp3");
    if (Node* price = register_->child(kPriceTag)) price->setPosition({223, 488});
    register_->setFrame("h38_cashier2.png");
    runAfter(0.5f, [this] { monyComeIn(); });
}

void VXCIIIUIV_JQlitterFoodLayer::monyComeIn() {
    for (int i = 0; i < price_; ++i) {
        const auto coin =
            add(Sprite::fromFrame("h38_coin.png"),
                {.at = {516 + 115.0f * float(i), 789.9f}, .z = 3, .tag = kCoinTag + i, .scale = 0});
        coin->run(sequence(wait(0.2f * float(i)), eased(ease::backOut, scaleTo(0.2f, 1))));
        counterCoins_.push_back(coin);
    }
    runAfter(1, [this] { coinsOpen_ = true; });
}

void VXCIIIUIV_JQlitterFoodLayer::animalOut() {
    play(customer_ == 1 ? "l3u4_rabbit_byebye.mp3" : "l3u4_dog_see.mp3");
    animal_->run(moveBy(1, {-1000, 0}));
    bigLid_->run(moveBy(1, {-1000, 0}));
    play("h38drawer.mp3");
    register_->setFrame("h38_cashier1.png");
    register_->run(sequence(wait(0.5f), moveBy(1, {1400, 0}), wait(0.5f),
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
    bigLid_->stopActions();
    bigLid_->setScale(1);
    bigLid_->setFrame("h38_box2_lid.png");
    bigLid_->setPosition(kBigLidHome);
}

}  // namespace game
