// A customer comes: the draws, the greeting, the order and its board, and the menus that come in.
#include "Game/game_sence/class6/unit1/HamburgerFiles.h"
#include "Game/game_sence/class6/unit1/VXCVIUI_QelHamburger.h"

namespace game {

using namespace qelHamburger;

namespace {

// The picture hangs on the order board and the list beside it, so their two tags must differ. The
// bubble tag may also be 0 because it is looked up on the customer, which is another parent.
constexpr int kPictureTag = 1;
constexpr int kListTag = 0;
constexpr int kBubbleTag = 0;

// Menu places: three on board 1 and five on board 2, as fractions of the board's height, from the top.
constexpr float kBoard1Steps[] = {0.05f, 0.95f, 1.9f};
// Measured as 0.84 minus 0.2 times the step, these put the five places at about 0.81, 0.62, 0.44,
// 0.25 and 0.05 of the board's height.
constexpr float kBoard2Steps[] = {0.15f, 1.1f, 2, 2.95f, 3.95f};

}  // namespace

// Runs one customer's arrival as a single timed sequence, up to the moment the child may touch.
// The draws come first because the walk and the talk need a customer, and makeTheMenu comes before
// orderTalk because orderTalk places the board that makeTheMenu builds.
void VXCVIUI_QelHamburger::startGame() {
    kFiles.play(kBell);
    const auto step = [this](void (VXCVIUI_QelHamburger::*method)()) {
        return call([this, method] { (this->*method)(); });
    };
    // The voice line is built inside a call, so it is looked up when its turn comes. When the
    // sequence is put together no role may be drawn yet, and voice() would then fall back to the
    // first customer. The lion walks in only when nobody has been served; later rounds get an
    // empty wait in that slot.
    run(sequence(spawn(step(&VXCVIUI_QelHamburger::randomRole), step(&VXCVIUI_QelHamburger::randomHamburger)),
                 served_ == 0 ? step(&VXCVIUI_QelHamburger::tivokWalkIn) : wait(0), wait(2),
                 step(&VXCVIUI_QelHamburger::walkIn), wait(2), step(&VXCVIUI_QelHamburger::tivokTalk),
                 wait(2), step(&VXCVIUI_QelHamburger::makeTheMenu),
                 call([this] { kFiles.play(voice(kLike)); }), step(&VXCVIUI_QelHamburger::orderTalk), wait(2),
                 kFiles.playing(kWaitAMoment), step(&VXCVIUI_QelHamburger::tivokTalk), wait(2),
                 step(&VXCVIUI_QelHamburger::tivokWalkOff), step(&VXCVIUI_QelHamburger::walkOff), wait(2),
                 step(&VXCVIUI_QelHamburger::menuRightIn), step(&VXCVIUI_QelHamburger::openTouch)));
}

void VXCVIUI_QelHamburger::randomRole() {
    // A role of -1 means that no customer is chosen. With any other value the present customer and
    // sprite are kept, so a second call adds no second figure.
    if (role_ != -1) return;
    rng::seedFromClock();
    role_ = rng::draw() % 3;
    customer_ =
        add(Sprite::fromFrame(std::string(customer().first)), {.z = 0, .scale = 2, .anchor = {0, 0.5f}});
    // The anchor is on the left side and the sprite is drawn at double size, so three widths to
    // the left still leaves it wholly outside the screen.
    customer_->setPosition({-3 * customer_->width(), 0.55f * height()});
}

// Seeded once: the retry loop must not see the same second's draws again and again.
void VXCVIUI_QelHamburger::randomHamburger() {
    rng::seedFromClock();
    // Holds 0 or 1, while the bun frames are numbered 1 and 2; itemFrame adds the one.
    bunKind_ = rng::draw() % 2;
    const int chance = rng::draw() % 100;
    // Of the hundred values, 0 to 49 give topping 0, 50 to 74 give 1 and 75 to 99 give 2, so the
    // odds are 50, 25 and 25 percent.
    topping_ = chance < 50 ? 0 : chance <= 74 ? 1 : 2;
    // All eight entries are drawn whatever the round offers. The first fillings() of them are the
    // order, and those from there up to offered() are extra choices: the fifth customer wants 5
    // and is offered 8, which leaves 3 that do not belong.
    for (int i = 0; i < std::ssize(menu_); ++i) {
        int drawn = 0;
        // Draws again while the number already stands earlier in the menu. Eight different numbers
        // out of fourteen always exist, so a free one can be found.
        do drawn = rng::draw() % 14;
        while (std::find(menu_.begin(), menu_.begin() + i, drawn) != menu_.begin() + i);
        menu_[i] = drawn;
    }
}

// Deals the offered ingredients at random over the menu places, adds both buns, and then builds
// the order board from the same menu.
void VXCVIUI_QelHamburger::makeTheMenu() {
    const int n = offered();
    menuPlaces_.fill(-1);
    rng::seedFromClock();
    for (int i = 0; i < n; ++i) {
        int place = 0;
        // The places are a shuffle of 0 to n - 1, so no two items overlap and none of the first n
        // places stays empty. With n at 2 or 3 everything lands on board 1; only from n = 5 does
        // board 2 get items.
        do place = rng::draw() % n;
        while (std::find(menuPlaces_.begin(), menuPlaces_.begin() + i, place) != menuPlaces_.begin() + i);
        menuPlaces_[i] = place;
    }
    const Size one = board1_->size(), two = board2_->size();
    // Places 0 to 2 are in board 1's own coordinates and 3 to 7 in board 2's, so a place means
    // nothing without its board. On board 1 they come to 0.43, 0.25 and 0.06 of the height.
    for (int k = 0; k < 3; ++k)
        places_[k] = {one.width / 2, 0.44f * one.height - 0.2f * one.height * kBoard1Steps[k]};
    for (int k = 0; k < 5; ++k)
        places_[k + 3] = {two.width / 2, 0.84f * two.height - 0.2f * two.height * kBoard2Steps[k]};

    for (int i = 0; i < n; ++i) {
        // The tag carries the ingredient's number, from which itemFrame finds the picture again:
        // ingredient 5 has tag 1005.
        const int tag = kMenuTag + menu_[i];
        const int place = menuPlaces_[i];
        const bool first = place < 3;
        const auto item = (first ? board1_ : board2_)
                              ->add(Sprite::fromFrame(itemFrame(tag, kOnMenu)),
                                    {.at = places_[place], .z = 100, .tag = tag, .anchor = {0.5f, 0}});
        (first ? board1Items_ : board2Items_).push_back(item);
    }
    // The buns are on board 1 in every round, above its three places: the bottom bun at 0.63 of
    // the height and the top bun at 0.82.
    for (const auto& [tag, step] : {std::pair{kBottomBunTag, 2.95f}, std::pair{kTopBunTag, 3.9f}})
        board1Items_.push_back(
            board1_->add(Sprite::fromFrame(itemFrame(tag, kOnMenu)),
                         {.at = {one.width / 2, 0.2f * one.height * step + 0.04f * one.height},
                          .z = 100,
                          .tag = tag,
                          .anchor = {0.5f, 0}}));
    buildOrderBoard();
}

// The picture shows the hamburger; the hidden list names its layers from the top down.
void VXCVIUI_QelHamburger::buildOrderBoard() {
    const int F = fillings();
    // Built far outside the screen; orderTalk later sets it beside the customer.
    orderBoard_ = add(Sprite::fromFrame(kOrderBoard), {.at = {-3000, 1200}, .z = 11});
    const Size board = orderBoard_->size();
    const auto picture =
        orderBoard_->add(make<Node>(), {.at = {board.width / 2, 0.3f * board.height}, .tag = kPictureTag});
    // Runs over fillings plus two buns: with F = 2, k = 0 is the bottom bun, 1 and 2 are fillings
    // and 3 is the top bun. Each layer sits 20 higher than the last.
    for (int k = 0; k <= F + 1; ++k) {
        const int tag = k == 0 ? kBottomBunTag : k <= F ? kMenuTag + menu_[k - 1] : kTopBunTag;
        picture->add(Sprite::fromFrame(itemFrame(tag, kOnMenu)),
                     {.at = {0, 20.0f * k}, .scale = (k == 0 || k > F) ? 1.0f : 0.8f});
    }
    const auto list = orderBoard_->add(make<Node>(), {.z = -1, .tag = kListTag, .hidden = true});
    list->add(Sprite::fromFrame(kListTop), {.at = {board.width / 2, 50}});
    for (int k = 0; k <= F + 1; ++k) {
        // The falling z lets each row cover the edge of the one beneath it.
        const auto row = list->add(Sprite::fromFrame(kListRow), {.z = 9 - k});
        // The rows overlap slightly, and the overlap grows down the list: by 1 up to k = 3, by 4
        // between 3 and 4, and by 2 after that.
        const float top = k <= 3 ? 49.0f : 48.0f + k;
        row->setPosition({board.width / 2 + 5, top - row->height() * (k + 1) + k});
        const int tag = k == 0 ? kTopBunTag : k <= F ? kMenuTag + menu_[k - 1] : kBottomBunTag;
        // Each icon is created at its final position, which showMenuLeft reads back as the end of
        // its flight.
        orderIcons_.push_back(
            list->add(Sprite::fromFrame(itemFrame(tag, kOnMenu)),
                      {.at = row->position(), .z = 9, .tag = tag, .scale = (k == 0 || k > F) ? 1.0f : 0.8f}));
        if (k == F + 1)
            row->add(Sprite::fromFrame(kListBottom),
                     {.at = {row->width() / 2 - 5, 1}, .z = 9, .anchor = {0.5f, 1}});
    }
}

void VXCVIUI_QelHamburger::orderTalk() {
    if (!orderShown_[topping_]) {
        orderShown_[topping_] = true;
        const Vec2 at{customer().orderBubble.x * customer_->width(),
                      customer().orderBubble.y * customer_->height()};
        const auto bubble = addBubble(*customer_, kOrderBubble, kOrder, {0.32f, 0.6f}, at);
        // Puts the board to the right of the customer and above it, so that its move to the left
        // side starts from the one who orders.
        orderBoard_->setPosition(customer_->position() +
                                 Vec2{1.15f * bubble->width(), 40 + customer_->height()});
        // This runs beside startGame's own sequence and does not hold it up. The bubble goes after
        // 2 seconds and the board moves 1 second later; the customer is checked because it may be
        // gone by then.
        run(sequence(wait(2), call([this] {
                         if (customer_) customer_->removeChild(kBubbleTag);
                     }),
                     wait(1), call([this] { moveMenuLeft(); })));
    }
    customerTalk();
}

void VXCVIUI_QelHamburger::moveMenuLeft() {
    if (!orderBoard_) return;
    // The turns of 30, -60 and 30 degrees add up to zero, so the board is upright again before its
    // list opens.
    orderBoard_->run(sequence(eased(ease::backInOut, moveTo(0.5f, {orderBoard_->width(), 0.8f * height()})),
                              wait(1), spawn(rotateBy(0.2f, 30), kFiles.playing(kBoardRotates)),
                              rotateBy(0.2f, -60), rotateBy(0.2f, 30), wait(1),
                              call([this] { showMenuLeft(); })));
}

void VXCVIUI_QelHamburger::showMenuLeft() {
    if (Node* list = orderBoard_->child(kListTag)) list->setVisible(true);
    for (const auto& icon : orderIcons_) {
        // The place must be read before the icon is put at the common starting point, or it would
        // be lost. The flight time grows with the distance, so the upper icons settle first: one
        // resting at -150 takes half a second.
        const Vec2 place = icon->position();
        icon->setPosition({orderBoard_->width() / 2 + 5, 100});
        icon->run(eased(ease::backInOut, moveTo(std::abs(150 - place.y) / 600, place)));
    }
}

// Both boards wait just outside the right edge. From the third customer on, more than three items
// are offered, so board 1 travels two widths and leaves the edge to board 2.
void VXCVIUI_QelHamburger::menuRightIn() {
    const bool both = customerNumber() >= 2;
    board1_->run(eased(ease::backInOut, moveBy(0.5f, {-(both ? 2 : 1) * board1_->width(), 0})));
    if (both) board2_->run(eased(ease::backInOut, moveBy(0.5f, {-board2_->width(), 0})));
    startTimer(kMenuHint, 3.5f, [this] { addHandMenu(); });
}

// Works out the distance anew from served_, so it must run before served_ changes. If served_ went
// from 1 to 2 first, board 1 would go back two widths after coming in by one.
void VXCVIUI_QelHamburger::menuRightOff() {
    const bool both = customerNumber() >= 2;
    board1_->run(eased(ease::backInOut, moveBy(0.5f, {(both ? 2 : 1) * board1_->width(), 0})));
    if (both) board2_->run(eased(ease::backInOut, moveBy(0.5f, {board2_->width(), 0})));
}

void VXCVIUI_QelHamburger::menuLeftOff() {
    // The board rests at one width from the left edge, so two widths take it to minus one, out of
    // sight.
    if (orderBoard_) orderBoard_->run(eased(ease::backInOut, moveBy(0.5f, {-2 * orderBoard_->width(), 0})));
}

}  // namespace game
