#include "Game/game_sence/class6/unit1/VXCVIUI_QelHamburger.h"

namespace game {

using namespace stagecraft;

namespace {

constexpr const char* kSheets[] = {"uiThings",
                                   "uiFoods",
                                   "uiWords",
                                   "bigFoodPng",
                                   "shizi_dengdai",
                                   "shizi_zoulu",
                                   "shizi_shuohua",
                                   "shizi_xiao",
                                   "hujiaoping_zhima",
                                   "hujiaoping_taoxin",
                                   "hujiaoping_xingxing",
                                   "bg_List"};
constexpr const char* kRoleSheets[] = {"zoulu", "shuohua", "la", "xiao", "taoxin", "chi"};
constexpr std::string_view kClips[] = {
    "background.mp3",         "s134bell.wav",           "s134waitmoment.mp3",      "s134canihelpyou.mp3",
    "s135hamburgerready.mp3", "effect-boardrotate.mp3", "effect-item-zhima.mp3",   "effect-changesize.mp3",
    "effect-eat.mp3",         "effect-item-taoxin.mp3", "effcec-customerwalk.mp3", "effect-wabriwalk.mp3",
    "h1_right.mp3",           "effect-wrongback.mp3",   "effect-afterEat.mp3",     "allsuccess.mp3",
    "pubbread.mp3",           "sound-Asparagus.mp3",    "sound-Bacon.mp3",         "sound-Cabbage.mp3",
    "sound-Carrot.mp3",       "sound-Cauliflower.mp3",  "sound-Cheese.mp3",        "sound-Cucumber.mp3",
    "sound-Egg.mp3",          "sound-Murshroom.mp3",    "sound-Onion.mp3",         "sound-beans.mp3",
    "soundDgn-Pepper.mp3",    "sound-Potato.mp3",       "sound-Tomato.mp3"};
constexpr const char* kVoices[] = {"like.mp3",  "aha.mp3", "wow.mp3", "awesome.mp3",
                                   "yummy.mp3", "ty.mp3",  "good.mp3"};
const std::string kMenuHint = "addHandMenu";
const std::string kFeedHint = "addHand";
constexpr int kPictureTag = 1;
constexpr int kListTag = 0;
constexpr int kBubbleTag = 0;

// Menu places: three on board 1 and five on board 2, as fractions of the board's height, from the top.
constexpr float kBoard1Steps[] = {0.05f, 0.95f, 1.9f};
constexpr float kBoard2Steps[] = {0.15f, 1.1f, 2, 2.95f, 3.95f};

}  // namespace

const VXCVIUI_QelHamburger::Ingredient VXCVIUI_QelHamburger::kIngredients[14] = {
    {"Asparagus", "pub_Word_board1.png", "lettuce.png", "sound-Asparagus.mp3"},
    {"Bacon", "pub_Word_board2.png", "bacon.png", "sound-Bacon.mp3"},
    {"Cabbage", "pub_Word_board1.png", "cabbage.png", "sound-Cabbage.mp3"},
    {"Carrot", "pub_Word_board2.png", "carrot.png", "sound-Carrot.mp3"},
    {"Cauliflower", "pub_Word_board1.png", "cauliflower.png", "sound-Cauliflower.mp3"},
    {"Cheese", "pub_Word_board1.png", "cheese.png", "sound-Cheese.mp3"},
    {"Cucumber", "pub_Word_board1.png", "cucumber.png", "sound-Cucumber.mp3"},
    {"Egg", "pub_Word_board2.png", "egg.png", "sound-Egg.mp3"},
    {"Murshroom", "pub_Word_board1.png", "mushroom.png", "sound-Murshroom.mp3"},
    {"Onion", "pub_Word_board2.png", "onion.png", "sound-Onion.mp3"},
    {"pea", "pub_Word_board2.png", "l3_u3_beans_word.png", "sound-beans.mp3"},
    {"Pepper", "pub_Word_board2.png", "pepper.png", "soundDgn-Pepper.mp3"},
    {"Potato", "pub_Word_board1.png", "potato.png", "sound-Potato.mp3"},
    {"Tomato", "pub_Word_board1.png", "tomato.png", "sound-Tomato.mp3"},
};

// Sesame 0, hearts 1, stars 2.
const VXCVIUI_QelHamburger::Topping VXCVIUI_QelHamburger::kToppings[3] = {
    {{"hujiaoping_zhima0003.png", "hujiaoping_zhima0004.png"},
     "zhima.png",
     {0.2f, 0.5f, 0.8f},
     "aha.mp3",
     "yummy.mp3"},
    {{"hujiaoping_caise1.png", "hujiaoping_caise2.png"},
     "taoxin.png",
     {0.2f, 0.5f, 0.8f},
     "wow.mp3",
     "like.mp3"},
    {{"hujiaoping_xingxing0001.png", "hujiaoping_xingxing0004.png"},
     "xingxing.png",
     {0.2f, 0.4f, 0.6f},
     "awesome.mp3",
     ""},
};

bool VXCVIUI_QelHamburger::init() {
    if (!TempGameBaseLayer::init()) return false;
    menuPlaces_.fill(-1);
    // The word frames of the unit's sheets stay loaded: the base has just loaded them.
    for (const char* sheet : kSheets) assets_.sheet(kFiles.image(fmt::format("{}.plist", sheet)));
    // Each round loads the sheets of the customer who comes; their pictures are read ahead.
    for (const Customer& each : kCustomerTable)
        for (const char* sheet : kRoleSheets)
            assets_.picture(kFiles.image(fmt::format("{}{}.png", each.sheetPrefix, sheet)));
    for (std::string_view clip : kClips) assets_.sound(kFiles.clip(clip));
    for (const Customer& each : kCustomerTable)
        for (const char* name : kVoices) assets_.sound(kFiles.clip(fmt::format("{}{}", each.voice, name)));
    audio::playMusic(kFiles.clip("background.mp3"), true);
    buildLayout();
    setTouchOptions({.priority = 0, .swallows = false, .oneFinger = true});
    run(sequence(wait(0), call([this] { startGame(); })));
    return true;
}

VXCVIUI_QelHamburger::~VXCVIUI_QelHamburger() = default;

void VXCVIUI_QelHamburger::buildLayout() {
    const float w = width(), h = height();
    add(Sprite::fromFrame("background.png"), {.at = {w / 2, h / 2}, .z = 0, .scale = 2});
    topBar_ = add(Sprite::fromFile(kFiles.image("top_bar.png")),
                  {.at = {w / 2, h + 120}, .z = 5, .anchor = {0.5f, 1}});
    if (topBar_->width() > 0) topBar_->setScaleX(w * 1.2f / topBar_->width());
    for (int k = 0; k < kCustomers; ++k) {
        const Vec2 at{0.3f * topBar_->width() + 200 * k, topBar_->height() / 2};
        topBar_->add(Sprite::fromFrame("top_space.png"), {.at = at});
        topBurgers_.push_back(
            topBar_->add(Sprite::fromFrame("top_hum.png"), {.at = at, .z = 1, .hidden = true}));
    }
    const auto counter = add(Sprite::fromFrame("zhuozi.png"), {.at = {w / 2, 0.3f * h}, .z = 1, .scale = 2});
    counter->add(Sprite::fromFrame("box.png"),
                 {.at = {counter->width() / 2, 0.78f * counter->height()}, .z = 1, .scale = 0.6f});
    for (Ref<Sprite>* board : {&board1_, &board2_}) {
        *board = add(Sprite::fromFile(kFiles.image("menu.png")), {.z = 2, .anchor = {1, 0.5f}});
        (*board)->setPosition({w + (*board)->width(), h / 2});
    }
    mascot_ = add(Sprite::fromFrame("shizi_shuohua0015.png"), {.z = 2, .scale = 2, .anchor = {0, 0}});
    mascot_->setPosition({w + mascot_->width(), 0.005f * h});
    add(Sprite::fromFile(kFiles.image("guowan.png")),
        {.at = {w / 2, 0}, .z = 2, .scale = 1.2f, .anchor = {0.5f, 0}});
    addTivokLogo(*this, 1, 3, true);
    hand_ = add(Sprite::fromFile(kFiles.image("tip.png")), {.z = 1000, .hidden = true});
}

std::string VXCVIUI_QelHamburger::voice(std::string_view name) const {
    return fmt::format("{}{}", customer().voice, name);
}

Vec2 VXCVIUI_QelHamburger::plateSlot(int layer) const {
    return {width() / 2, 70.0f * layer + 0.45f * height()};
}

std::string VXCVIUI_QelHamburger::menuFrame(int tag) const {
    if (tag == kBottomBunTag) return fmt::format("itemDgn-Hamburger-Bottom{}_2.png", bunKind_ + 1);
    if (tag == kTopBunTag) return fmt::format("itemDgn-Hamburger-Top{}_2.png", bunKind_ + 1);
    return fmt::format("imgDgn-{}_2.png", kIngredients[tag - kMenuTag].name);
}

std::string VXCVIUI_QelHamburger::pickedFrame(int tag) const {
    std::string frame = menuFrame(tag);
    frame[frame.size() - 5] = '1';
    return frame;
}

// ---- A customer comes and orders ----

void VXCVIUI_QelHamburger::startGame() {
    kFiles.play("s134bell.wav");
    const auto step = [this](void (VXCVIUI_QelHamburger::*method)()) {
        return call([this, method] { (this->*method)(); });
    };
    run(sequence(spawn(step(&VXCVIUI_QelHamburger::randomRole), step(&VXCVIUI_QelHamburger::randomHamburger)),
                 served_ == 0 ? step(&VXCVIUI_QelHamburger::tivokWalkIn) : wait(0), wait(2),
                 step(&VXCVIUI_QelHamburger::walkIn), wait(2), step(&VXCVIUI_QelHamburger::tivokTalk),
                 wait(2), step(&VXCVIUI_QelHamburger::makeTheMenu),
                 call([this] { kFiles.play(voice("like.mp3")); }), step(&VXCVIUI_QelHamburger::orderTalk),
                 wait(2), kFiles.playing("s134waitmoment.mp3"), step(&VXCVIUI_QelHamburger::tivokTalk),
                 wait(2), step(&VXCVIUI_QelHamburger::tivokWalkOff), step(&VXCVIUI_QelHamburger::walkOff),
                 wait(2), step(&VXCVIUI_QelHamburger::menuRightIn), step(&VXCVIUI_QelHamburger::openTouch)));
}

void VXCVIUI_QelHamburger::randomRole() {
    if (role_ != -1) return;
    rng::seedFromClock();
    role_ = rng::draw() % 3;
    for (const char* sheet : kRoleSheets)
        assets_.sheet(kFiles.image(fmt::format("{}{}.plist", customer().sheetPrefix, sheet)));
    customer_ =
        add(Sprite::fromFrame(std::string(customer().first)), {.z = 0, .scale = 2, .anchor = {0, 0.5f}});
    customer_->setPosition({-3 * customer_->width(), 0.55f * height()});
}

// Seeded once: the retry loop must not see the same second's draws again and again.
void VXCVIUI_QelHamburger::randomHamburger() {
    rng::seedFromClock();
    bunKind_ = rng::draw() % 2;
    const int chance = rng::draw() % 100;
    topping_ = chance < 50 ? 0 : chance <= 74 ? 1 : 2;
    for (int i = 0; i < std::ssize(menu_); ++i) {
        int drawn = 0;
        do drawn = rng::draw() % 14;
        while (std::find(menu_.begin(), menu_.begin() + i, drawn) != menu_.begin() + i);
        menu_[i] = drawn;
    }
}

void VXCVIUI_QelHamburger::makeTheMenu() {
    const int n = offered();
    menuPlaces_.fill(-1);
    rng::seedFromClock();
    for (int i = 0; i < n; ++i) {
        int place = 0;
        do place = rng::draw() % n;
        while (std::find(menuPlaces_.begin(), menuPlaces_.begin() + i, place) != menuPlaces_.begin() + i);
        menuPlaces_[i] = place;
    }
    const Size one = board1_->size(), two = board2_->size();
    for (int k = 0; k < 3; ++k)
        places_[k] = {one.width / 2, 0.44f * one.height - 0.2f * one.height * kBoard1Steps[k]};
    for (int k = 0; k < 5; ++k)
        places_[k + 3] = {two.width / 2, 0.84f * two.height - 0.2f * two.height * kBoard2Steps[k]};

    for (int i = 0; i < n; ++i) {
        const int tag = kMenuTag + menu_[i];
        const int place = menuPlaces_[i];
        const bool first = place < 3;
        const auto item = (first ? board1_ : board2_)
                              ->add(Sprite::fromFrame(menuFrame(tag)),
                                    {.at = places_[place], .z = 100, .tag = tag, .anchor = {0.5f, 0}});
        (first ? board1Items_ : board2Items_).push_back(item);
    }
    for (const auto& [tag, step] : {std::pair{kBottomBunTag, 2.95f}, std::pair{kTopBunTag, 3.9f}})
        board1Items_.push_back(
            board1_->add(Sprite::fromFrame(menuFrame(tag)),
                         {.at = {one.width / 2, 0.2f * one.height * step + 0.04f * one.height},
                          .z = 100,
                          .tag = tag,
                          .anchor = {0.5f, 0}}));
    buildOrderBoard();
}

// The picture shows the hamburger; the hidden list names its layers from the top down.
void VXCVIUI_QelHamburger::buildOrderBoard() {
    const int F = fillings();
    orderBoard_ = add(Sprite::fromFrame("banzi.png"), {.at = {-3000, 1200}, .z = 11});
    const Size board = orderBoard_->size();
    const auto picture =
        orderBoard_->add(make<Node>(), {.at = {board.width / 2, 0.3f * board.height}, .tag = kPictureTag});
    for (int k = 0; k <= F + 1; ++k) {
        const int tag = k == 0 ? kBottomBunTag : k <= F ? kMenuTag + menu_[k - 1] : kTopBunTag;
        picture->add(Sprite::fromFrame(menuFrame(tag)),
                     {.at = {0, 20.0f * k}, .scale = (k == 0 || k > F) ? 1.0f : 0.8f});
    }
    const auto list = orderBoard_->add(make<Node>(), {.z = -1, .tag = kListTag, .hidden = true});
    list->add(Sprite::fromFrame("list_0.png"), {.at = {board.width / 2, 50}});
    for (int k = 0; k <= F + 1; ++k) {
        const auto row = list->add(Sprite::fromFrame("list_1.png"), {.z = 9 - k});
        const float top = k <= 3 ? 49.0f : 48.0f + k;
        row->setPosition({board.width / 2 + 5, top - row->height() * (k + 1) + k});
        const int tag = k == 0 ? kTopBunTag : k <= F ? kMenuTag + menu_[k - 1] : kBottomBunTag;
        orderIcons_.push_back(
            list->add(Sprite::fromFrame(menuFrame(tag)),
                      {.at = row->position(), .z = 9, .tag = tag, .scale = (k == 0 || k > F) ? 1.0f : 0.8f}));
        if (k == F + 1)
            row->add(Sprite::fromFrame("list_2.png"),
                     {.at = {row->width() / 2 - 5, 1}, .z = 9, .anchor = {0.5f, 1}});
    }
}

void VXCVIUI_QelHamburger::orderTalk() {
    if (!orderShown_[topping_]) {
        orderShown_[topping_] = true;
        const Vec2 at{customer().orderBubble.x * customer_->width(),
                      customer().orderBubble.y * customer_->height()};
        const auto bubble = addBubble(*customer_, "duihua_1.png", "jvzi0002.png", {0.32f, 0.6f}, at);
        orderBoard_->setPosition(customer_->position() +
                                 Vec2{1.15f * bubble->width(), 40 + customer_->height()});
        run(sequence(wait(2), call([this] {
                         if (customer_) customer_->removeChild(kBubbleTag);
                     }),
                     wait(1), call([this] { moveMenuLeft(); })));
    }
    customerTalk();
}

void VXCVIUI_QelHamburger::moveMenuLeft() {
    if (!orderBoard_) return;
    orderBoard_->run(sequence(eased(ease::backInOut, moveTo(0.5f, {orderBoard_->width(), 0.8f * height()})),
                              wait(1), spawn(rotateBy(0.2f, 30), kFiles.playing("effect-boardrotate.mp3")),
                              rotateBy(0.2f, -60), rotateBy(0.2f, 30), wait(1),
                              call([this] { showMenuLeft(); })));
}

void VXCVIUI_QelHamburger::showMenuLeft() {
    if (Node* list = orderBoard_->child(kListTag)) list->setVisible(true);
    for (const auto& icon : orderIcons_) {
        const Vec2 place = icon->position();
        icon->setPosition({orderBoard_->width() / 2 + 5, 100});
        icon->run(eased(ease::backInOut, moveTo(std::abs(150 - place.y) / 600, place)));
    }
}

void VXCVIUI_QelHamburger::menuRightIn() {
    const bool both = customerNumber() >= 2;
    board1_->run(eased(ease::backInOut, moveBy(0.5f, {-(both ? 2 : 1) * board1_->width(), 0})));
    if (both) board2_->run(eased(ease::backInOut, moveBy(0.5f, {-board2_->width(), 0})));
    startTimer(kMenuHint, 3.5f, [this] { addHandMenu(); });
}

void VXCVIUI_QelHamburger::menuRightOff() {
    const bool both = customerNumber() >= 2;
    board1_->run(eased(ease::backInOut, moveBy(0.5f, {(both ? 2 : 1) * board1_->width(), 0})));
    if (both) board2_->run(eased(ease::backInOut, moveBy(0.5f, {board2_->width(), 0})));
}

void VXCVIUI_QelHamburger::menuLeftOff() {
    if (orderBoard_) orderBoard_->run(eased(ease::backInOut, moveBy(0.5f, {-2 * orderBoard_->width(), 0})));
}

// ---- Building ----

bool VXCVIUI_QelHamburger::onTouchBegan(const Touch& touch) {
    const Vec2 point = touch.position;
    if (stage_ == 1) {
        if (feedHintOn_) {
            feedHintOn_ = false;
            hand_->setVisible(false);
        }
        grabbed_ =
            std::ranges::any_of(layers_, [&](const auto& layer) { return layer->bounds().contains(point); });
        return true;
    }
    return pickIngredient(point);
}

bool VXCVIUI_QelHamburger::pickIngredient(Vec2 point) {
    dragged_ = nullptr;
    const auto hit = [](const std::vector<Ref<Sprite>>& items, const Node& board, Vec2 at) -> Sprite* {
        const Vec2 local = board.toLocal(at);
        for (const auto& item : items)
            if (item->bounds().contains(local)) return item.get();
        return nullptr;
    };
    Sprite* touched = hit(board1Items_, *board1_, point);
    if (touched && menuHintOn_) {
        menuHintOn_ = false;
        hand_->setVisible(false);
    }
    if (!touched) touched = hit(board2Items_, *board2_, point);
    if (!touched) return false;

    const int tag = touched->tag();
    const bool bun = tag == kBottomBunTag || tag == kTopBunTag;
    const Ingredient* ingredient = bun ? nullptr : &kIngredients[tag - kMenuTag];
    dragged_ = add(Sprite::fromFrame(pickedFrame(tag)), {.at = point, .z = 6, .tag = tag, .scale = 2});
    wordBoard_ = add(Sprite::fromFrame(std::string(bun ? "pub_Word_board2.png" : ingredient->board)),
                     {.at = point + Vec2{-600, 100}, .z = 6});
    wordBoard_->add(Sprite::fromFrame(std::string(bun ? "bread.png" : ingredient->word)),
                    {.at = wordBoard_->middle()});
    kFiles.play(bun ? "pubbread.mp3" : ingredient->clip);
    return true;
}

void VXCVIUI_QelHamburger::onTouchMoved(const Touch& touch) {
    if (stage_ == 0) {
        if (dragged_) dragged_->setPosition(touch.position);
    } else if (grabbed_) {
        for (int n = 0; n < std::ssize(layers_); ++n)
            layers_[n]->setPosition(touch.position + Vec2{0, 70.0f * n});
    }
}

void VXCVIUI_QelHamburger::release(std::optional<Vec2> point) {
    if (stage_ == 0)
        dropIngredient(point);
    else
        deliver(point);
}

void VXCVIUI_QelHamburger::dropIngredient(std::optional<Vec2> point) {
    if (wordBoard_) wordBoard_->removeFromParent();
    wordBoard_ = nullptr;
    if (!dragged_) return;
    const Ref<Sprite> copy = std::exchange(dragged_, nullptr);
    const int F = fillings();
    const int s = buildStep_;
    const int expected = s == 0 ? kBottomBunTag : s <= F ? kMenuTag + menu_[F - s] : kTopBunTag;
    const Vec2 slot = plateSlot(s);
    if (point && copy->tag() == expected && copy->bounds().contains(slot)) {
        copy->setPosition(slot);
        layers_.push_back(copy);
        if (const int index = std::ssize(orderIcons_) - 1 - s; index >= 0) {
            Sprite& icon = *orderIcons_[index];
            const auto tick = icon.add(Sprite::fromFrame("gou.png"), {.at = icon.middle()});
            addParticle(*tick, "particle1.plist", {icon.width(), icon.height()});
        }
        kFiles.play("h1_right.mp3");
        ++buildStep_;
    } else {
        rejected_.push_back(copy);
        kFiles.play("effect-wrongback.mp3");
    }
    deleteErrorSprite();
    if (buildStep_ == F + 2) hamburgerComplete();
}

void VXCVIUI_QelHamburger::deleteErrorSprite() {
    for (const auto& item : rejected_) item->removeFromParent();
    rejected_.clear();
}

void VXCVIUI_QelHamburger::hamburgerComplete() {
    for (const auto& layer : layers_)
        layer->run(sequence(spawn(kFiles.playing("effect-changesize.mp3"), scaleTo(0.2f, 2.2f)),
                            scaleTo(0.2f, 1.8f), scaleTo(0.2f, 2.2f), scaleTo(0.2f, 2)));
    closeTouch();
    run(sequence(wait(1), call([this] { addSesame(); }), kFiles.playing("effect-item-zhima.mp3"), wait(2),
                 call([this] { hamburgerIsReady(); })));
}

void VXCVIUI_QelHamburger::addSesame() {
    if (layers_.empty()) return;
    Sprite& top = *layers_.back();
    const float tw = top.width(), th = top.height();
    const auto shaker = top.add(Sprite::fromFrame(std::string(topping().shaker[0])),
                                {.at = {tw / 2, th}, .z = 6, .scale = 0.5f});
    Frames frames;
    for (std::string_view name : topping().shaker) frames.push_back(frameCache().get(std::string(name)));
    shaker->run(sequence(repeat(3, animate(std::move(frames), 0.2f)), fadeOut(0.1f)));
    const Vec2 spots[] = {{tw / 2 - 30, th / 2 + 20}, {tw / 2, th / 2 + 50}, {tw / 2 + 45, th / 2 - 10}};
    for (int i = 0; i < 3; ++i)
        top.add(Sprite::fromFrame(std::string(topping().sprinkle)),
                {.at = spots[i], .scale = 0.5f, .hidden = true})
            ->run(sequence(wait(topping().delays[i]), show()));
}

void VXCVIUI_QelHamburger::hamburgerIsReady() {
    stage_ += 1;
    kFiles.play("s135hamburgerready.mp3");
    run(sequence(call([this] {
                     addParticle(*this, "particle2.plist", {width() / 2, height() / 2});
                 }),
                 call([this] { menuLeftOff(); }), call([this] { menuRightOff(); }),
                 call([this] { tivokWalkIn(); }), call([this] { walkIn(); }), wait(2),
                 call([this] { smile(); }), call([this] { kFiles.play(voice(topping().readyVoice)); }),
                 call([this] { openTouch(); })));
    if (feedHintOn_) startTimer(kFeedHint, 2, [this] { addHand(); });
}

// ---- Feeding ----

void VXCVIUI_QelHamburger::deliver(std::optional<Vec2> point) {
    if (!grabbed_) return;
    grabbed_ = false;
    const Rect customerBox = customer_->bounds();
    bool delivered = false;
    for (int n = 0; n < std::ssize(layers_) && !delivered; ++n) {
        if (point && customerBox.contains(layers_[n]->position()))
            delivered = true;
        else
            layers_[n]->setPosition(plateSlot(n));
    }
    if (!delivered) return;

    Sprite& burger = *topBurgers_[std::min(served_, kCustomers - 1)];
    burger.setVisible(true);
    addParticle(burger, "particle1.plist", burger.middle());
    kFiles.play("effect-afterEat.mp3");
    ++served_;
    const bool last = served_ > kCustomers - 1;
    run(sequence(
        call([this] { deleteTheBigHamburger(); }), call([this] { eat(); }), wait(1), call([this] {
            addParticle(*this, "particle2.plist", {1.5f * customer_->width(), 3 * customer_->height()});
        }),
        call([this] {
            if (!topping().eatenVoice.empty()) kFiles.play(voice(topping().eatenVoice));
        }),
        call([this] { afterEat(); }), wait(last ? 1 : 2), call([this] { eatTalk(); }),
        call([this] { closeTouch(); }), wait(2), call([this] { kFiles.play(voice("ty.mp3")); }), wait(1),
        call([this] { walkOff(); }), wait(1.5f), call([this, last] { last ? gameOver() : reInit(); })));
}

void VXCVIUI_QelHamburger::deleteTheBigHamburger() {
    for (const auto& layer : layers_) layer->removeFromParent();
    layers_.clear();
}

void VXCVIUI_QelHamburger::afterEat() {
    switch (topping_) {
        case 0:
            return smile();
        case 1:
            return love();
        default:
            return spicy();
    }
}

void VXCVIUI_QelHamburger::eatTalk() {
    kFiles.play(voice("good.mp3"));
    addBubble(*customer_, "duihua_2.png", "jvzi0018.png", {0.5f, 0.6f},
              {customer_->width(), customer_->height()})
        ->run(sequence(wait(2), removeSelf()));
}

void VXCVIUI_QelHamburger::reInit() {
    // The feed hint's next turn would otherwise point at the next customer while the child builds.
    stopTimer(kFeedHint);
    stopTimer(kMenuHint);
    hand_->stopActions();
    hand_->setVisible(false);
    greetingShown_ = grabbed_ = false;
    topping_ = stage_ = bunKind_ = buildStep_ = 0;
    orderShown_.fill(false);
    feedHintOn_ = menuHintOn_ = true;
    if (orderBoard_) orderBoard_->removeFromParent();
    orderBoard_ = nullptr;
    for (auto* list : {&layers_, &orderIcons_, &board1Items_, &board2Items_}) {
        for (const auto& item : *list) item->removeFromParent();
        list->clear();
    }
    if (customer_) customer_->removeFromParent();
    customer_ = nullptr;
    for (const char* sheet : kRoleSheets)
        assets_.dropSheet(kFiles.image(fmt::format("{}{}.plist", customer().sheetPrefix, sheet)));
    role_ = -1;
    run(sequence(wait(0), call([this] { startGame(); })));
}

void VXCVIUI_QelHamburger::gameOver() {
    kFiles.play("allsuccess.mp3");
    gameCompleted();
}

// ---- Hints ----

void VXCVIUI_QelHamburger::blinkHandTo(Vec2 from, Vec2 to) {
    hand_->stopActions();
    hand_->setPosition(from);
    hand_->setVisible(true);
    hand_->run(sequence(fadeIn(0.3f), fadeOut(0.3f), fadeIn(0.3f), fadeOut(0.3f), fadeIn(0.3f), moveTo(1, to),
                        wait(0.5f), hide()));
}

void VXCVIUI_QelHamburger::addHandMenu() {
    stopTimer(kMenuHint);
    if (!menuHintOn_) {
        hand_->setVisible(false);
        return;
    }
    const float itemWidth = board1Items_.empty() ? 0 : board1Items_.front()->width();
    blinkHandTo({board1_->x() - 0.7f * itemWidth, board1_->y() + 0.2f * board1_->height()},
                {width() / 2, 0.4f * height()});
    startTimer(kMenuHint, 6, [this] { addHandMenu(); });
}

void VXCVIUI_QelHamburger::addHand() {
    stopTimer(kFeedHint);
    if (!feedHintOn_ || !customer_) return;
    blinkHandTo({width() / 2, height() / 2},
                {customer_->x() + 1.5f * customer_->width(), customer_->y() - 100});
    startTimer(kFeedHint, 8, [this] { addHand(); });
}

}  // namespace game
