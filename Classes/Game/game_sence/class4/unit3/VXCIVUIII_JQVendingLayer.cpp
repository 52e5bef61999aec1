#include "Game/game_sence/class4/unit3/VXCIVUIII_JQVendingLayer.h"

namespace game {

namespace {

struct Goods {
    const char* word;
    const char* verb;  // of the consumption clip
    bool lies;         // on its side in the outlet
};
// By goods number 1-12.
constexpr Goods kGoods[] = {
    {"cola", "drink", true},     {"milk", "drink", false},  {"juice", "drink", true},
    {"chocolate", "eat", false}, {"water", "drink", false}, {"juice", "drink", true},
    {"cola", "drink", true},     {"coffee", "drink", true}, {"tea", "drink", true},
    {"tea", "drink", true},      {"candy", "eat", false},   {"cookies", "eat", false}};
constexpr const char* kPrices[] = {"one",   "two",   "three", "four", "five",   "six",
                                   "seven", "eight", "nine",  "ten",  "eleven", "twelve"};
constexpr int kTen = 200, kOne = 202;  // the five is 201
constexpr float kStripTop = 3666;
constexpr float kPurseHomeY = -192;

const Goods& goods(int n) {
    return kGoods[std::clamp(n, 1, 12) - 1];
}

std::string path(std::string_view name) {
    return PersonalApi::getSystemPath(fmt::format("QJ_vending/{}", name));
}

void play(std::string_view clip) {
    audio::playEffect(path(fmt::format("audio/{}", clip)));
}

Vec2 fit(float x, float y, Pin pin = Pin::Auto) {
    return oldGetFitPosition(x, y, pin);
}

// Grows and settles, twice or for ever.
Action pulse(float high, float low, int times = 0) {
    const Action once = sequence(scaleTo(0.2f, high), scaleTo(0.2f, low));
    return times ? repeat(times, once) : forever(once);
}

bool ownBoard(std::string_view word) {
    return word == "chocolate" || word == "candy" || word == "cookies";
}

}  // namespace

bool VXCIVUIII_JQVendingLayer::init() {
    if (!TempGameBaseLayer::init()) return false;
    rng::seedFromClock();
    assets_.sound(path("audio/h9_bg1.mp3"));
    assets_.sound(path("audio/h9_bg2.mp3"));
    for (const Goods& each : kGoods) {
        assets_.sound(path(fmt::format("audio/h9_like{}.mp3", each.word)));
        assets_.sound(path(fmt::format("audio/h9_{}{}.mp3", each.verb, each.word)));
    }
    for (const char* clip :
         {"h9_open.mp3", "h9_qianbao.mp3", "h9_zhaoling.mp3", "h9_chushiwu.mp3", "h9_tuodongshiwu.wav",
          "h9_tuodongzhibi.mp3", "h9_tuodongyingbi.mp3", "h9_tenyuan_luyin.mp3", "h9_oneyuan_luyin.mp3",
          "h9_dianjijiaqian.wav", "h9_shiwu.wav", "h9_zhuanbian.mp3", "h9_anzhuangjiaqian.wav",
          "h9_jiaqianwancheng.mp3", "h9_jiaqianxiaoshi.mp3", "h9_touyingbi.mp3", "h9_touzhibi.mp3"})
        assets_.sound(path(fmt::format("audio/{}", clip)));
    for (const char* price : kPrices) assets_.sound(path(fmt::format("audio/h9_{}yuan.mp3", price)));
    for (const char* sheet : {"VendingImage", "VendingImage2", "VendingImage3"})
        assets_.sheet(path(fmt::format("image/{}.plist", sheet)));
    addMachine();
    audio::playMusic(path("audio/h9_bg1.mp3"), true);
    setTouchEnabled(true);
    return true;
}

void VXCIVUIII_JQVendingLayer::onExit() {
    audio::stopMusic();
    audio::stopAllEffects();
}

void VXCIVUIII_JQVendingLayer::addMachine() {
    add(Sprite::fromFile(path("image/h9_bg.png")), {.at = fit(1024, 768), .z = -3, .tag = 1, .scale = 2});
    addTivokLogo(*this, 5, 9900, false);
    add(Sprite::fromFrame("h9_fensedi.png"), {.at = fit(246.3f, 681), .tag = 2});
    add(Sprite::fromFrame("h9_dangban.png"), {.at = fit(247.8f, 768), .z = 10, .tag = 3});
    strip_ = add(PagingScrollView::create({281, 1145}), {.at = fit(113, 112)});
    strip_->direction = PagingScrollView::Direction::Vertical;
    strip_->setContentSize({281, 3435});
    strip_->setContentOffset({0, -kStripTop});
    strip_->setTouchEnabled(false);
    strip_->delegate = this;
    for (int i = 0; i < 12; ++i)
        strip_->add(Sprite::fromFrame("h9_baisexiaokuang.png"),
                    {.at = fit(0, 15 + 282.0f * float(i)), .anchor = {0, 0}});
    for (int n = 1; n <= 12; ++n) {
        const auto item = add(Sprite::fromFrame(fmt::format("h9_dan{:04}.png", n)),
                              {.at = fit(246.7f, 262.4f + 282.0f * float(n - 1) - kStripTop),
                               .z = 0,
                               .tag = n + 9,
                               .scale = 0.88f});
        item->run(moveBy(1.5f, {0, kStripTop}));
        stripItems_.push_back(item);
    }
    // The white frames roll in with the goods.
    strip_->setContentOffsetInDuration({0, 0}, 1.5f);
    runAfter(1.5f, [this] {
        strip_->setTouchEnabled(true);
        strip_->setContentOffset({0, 0});
        stripOpen_ = true;
    });

    machineParts_ = {
        add(Sprite::fromFrame("h9_chuhuokou2.png"), {.at = {2241.4f, 304.1f}, .z = -2, .tag = 9}),
        add(Sprite::fromFrame("h9_qianbidangban.png"), {.at = {2247.3f, 934.6f}, .z = 10, .tag = 8})};
    display_ = add(Sprite::fromFrame("h9_xianshipin.png"), {.at = {2247.6f, 1290.9f}, .z = 10, .tag = 7});
    machineParts_.push_back(display_);
    add(Sprite::fromFile(path("image/h9_kongkuang.png")), {.at = fit(1716.6f, 736.9f, Pin::Left), .tag = 4});
    for (int r = 0; r < 3; ++r)
        machineParts_.push_back(add(Sprite::fromFrame("h9_huojia.png"),
                                    {.at = fit(1426.7f, 192.5f + 356.0f * float(r), Pin::Left), .z = 9}));
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            freeSlots_.push_back(
                add(Sprite::fromFrame("h9_dian0002.png"),
                    {.at = fit(1087 + 342.0f * float(c), 191 + 356.0f * float(r), Pin::Left), .z = 9}));
    for (int i = 0; i < 3; ++i) {
        const auto slot = freeSlots_.begin() + rng::draw() % int(freeSlots_.size());
        soldOut_.push_back(*slot);
        soldOut_.push_back(add(Sprite::fromFrame("s93soldout.png"),
                               {.at = (*slot)->position() + Vec2{0, 155}, .z = 9, .scale = 1.5f}));
        freeSlots_.erase(slot);
    }
    add(Sprite::fromFrame("h9_xiaodeng0001.png"), {.at = fit(1388, 1414.1f, Pin::Left), .tag = 5});
    add(Sprite::fromFrame("h9_zidengzongse.png"), {.at = fit(1388.3f, 1415.5f, Pin::Left), .tag = 6});
    purse_ = add(Sprite::fromFrame("h9_purse1.png"), {.at = fit(183.3f, kPurseHomeY)});
    purseLight_ = add(Sprite::fromFrame("h9_light.png"), {.at = fit(200.6f, 952.3f), .hidden = true});
    for (int i = 1; i <= 3; ++i)
        money_.push_back(add(Sprite::fromFrame(fmt::format("h9_money{}.png", i)),
                             {.at = fit(203.1f, 102.3f), .z = 9, .tag = 199 + i, .scale = 0}));
    hand_ = add(Sprite::fromFrame("h9_shou.png"), {.at = {1774, -458}, .z = 20});
    hand_->setFlippedX(true);
}

// ---- The strip ----

void VXCIVUIII_JQVendingLayer::reSetLeftThing() {
    const float y = std::trunc(strip_->contentOffset().y);
    for (int i = 0; i < std::ssize(stripItems_); ++i) {
        stripItems_[i]->stopActions();
        stripItems_[i]->setPosition(fit(246.7f, 262.4f + 282.0f * float(i) + y));
    }
}

bool VXCIVUIII_JQVendingLayer::onTouchBegan(const Touch& touch) {
    const Vec2 p = touch.position;
    if (draggedTag_ == -1 && stripOpen_ && p.y > 120 && p.y < 1240 && pickFromStrip(p)) return true;
    if (draggedTag_ == -1 && moneyOpen_ && pay(p)) return false;
    if (choiceOpen_) choose(p);
    return false;
}

// The first item under the finger is taken; every other goes back to its own drawing order.
bool VXCIVUIII_JQVendingLayer::pickFromStrip(Vec2 p) {
    Sprite* item = nullptr;
    for (const auto& each : stripItems_) {
        const int tag = each->tag();
        const bool isGoods = tag < 100;
        if (item || !each->bounds().contains(p) || (isGoods ? tag > 49 : tag >= 150))
            each->setZ(isGoods ? 1 : 9);
        else
            item = each.get();
    }
    if (!item) return false;
    const int tag = item->tag();
    if (tag < 100) {
        item->setVisible(false);
        play("h9_tuodongshiwu.wav");
        dragged_ = add(Sprite::fromFrame(fmt::format("h9_dan{:04}.png", tag - 9)),
                       {.at = item->position(), .z = 10, .tag = tag + 50});
    } else {
        if (Node* number = item->child(1)) number->setVisible(false);
        dragged_ = add(Sprite::fromFrame(fmt::format("h9_jiaqian{:04}.png", tag - 99)),
                       {.at = item->position(), .z = 10, .tag = tag + 50});
    }
    draggedTag_ = dragged_->tag();
    item->setTag(tag + 70);
    return true;
}

void VXCIVUIII_JQVendingLayer::onTouchMoved(const Touch& touch) {
    if (dragged_) dragged_->setPosition(touch.position);
}

namespace {

// The square of a slot or a price tag that takes a touch or a tag.
Rect pricingSquare(const Node& node) {
    return Rect{node.position() - Vec2{0.75f * node.width(), 0.5f * node.height()}, Size{300, 300}};
}

}  // namespace

void VXCIVUIII_JQVendingLayer::drop() {
    const Ref<Sprite> copy = std::exchange(dragged_, nullptr);
    draggedTag_ = -1;
    if (!copy || !stripOpen_) {
        if (copy) sendBack(copy);
        return;
    }
    if (copy->tag() < 100) {
        const auto slot = std::ranges::find_if(freeSlots_, [&](const auto& each) {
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
    const int itemTag = copy->tag() + 20;
    const auto item = std::ranges::find(stripItems_, itemTag, [](const auto& each) { return each->tag(); });
    const Vec2 home = item != stripItems_.end() ? (*item)->position() : copy->position();
    copy->run(sequence(moveTo(0.2f, home), call([this, itemTag, copy] {
                           const auto found = std::ranges::find(stripItems_, itemTag,
                                                                [](const auto& each) { return each->tag(); });
                           if (found != stripItems_.end()) {
                               Sprite& back = **found;
                               const bool isGoods = copy->tag() < 100;
                               back.setZ(isGoods ? 1 : 9);
                               if (Node* number = back.child(1)) number->setVisible(true);
                               back.setVisible(true);
                               back.setTag(copy->tag() - 50);
                           }
                           copy->removeFromParent();
                       })));
}

void VXCIVUIII_JQVendingLayer::stock(Sprite& copy, Sprite& slot) {
    const int n = copy.tag() - 59;
    play("h9_shiwu.wav");
    copy.setZ(1);
    copy.setFrame(fmt::format("h9_{:04}.png", n));
    copy.run(moveTo(0.2f, slot.position() + Vec2{0, 125}));
    stockedSlots_.push_back(&slot);
    std::erase(freeSlots_, &slot);
    goodsInMachine_.push_back(&copy);
    stripOpen_ = false;
    const Goods& item = goods(n);
    play(fmt::format("h9_like{}.mp3", item.word));
    const bool wide = item.word == std::string_view("chocolate") || item.word == std::string_view("cookies");
    add(Sprite::fromFile(wide ? "res/PublicImage/h24_kuang03.png" : "res/PublicImage/h24_kuang02.png"),
        {.at = wide ? fit(1664, 1308, Pin::Left) : fit(1636, 1324, Pin::Left), .z = 10001})
        ->run(sequence(wait(2), removeSelf()));
    const Ref<Sprite> stocked = &copy;
    add(Sprite::fromFrame(fmt::format("unit17_{}_juzi.png", item.word)),
        {.at = wide ? fit(1692, 1304, Pin::Left) : fit(1604, 1324, Pin::Left), .z = 10001, .tag = -(n + 10)})
        ->run(sequence(wait(2), hide(), call([this, n, stocked] { wordSHow(n, stocked->position(), false); }),
                       wait(1.5f), call([this] { stripOpen_ = true; }), removeSelf()));
    if (stockedSlots_.size() < 6) return;

    // Six stocked: the goods go, and the price tags come.
    for (const auto& left : stripItems_) left->run(moveBy(1.5f, {0, -kStripTop}));
    strip_->container()->run(moveBy(1.5f, {0, -kStripTop}));
    play("h9_zhuanbian.mp3");
    freeSlots_.clear();
    stripItems_.clear();
    strip_->setTouchEnabled(false);
    runAfter(3.1f, [this] { jiaQianComeOut(); });
}

// The outlet stands by the window's edge: a word board shown above it is kept whole in the window.
void VXCIVUIII_JQVendingLayer::wordSHow(int n, Vec2 at, bool centred) {
    const std::string word = goods(n).word;
    if (!ownBoard(word)) {
        Vec2 point = centred ? fit(at.x, at.y + 200, Pin::Centre) : fit(at.x, at.y + 200);
        if (wordDictionary().contains(word)) {
            const auto measured = Sprite::fromFrame(getWordBoardImgBy(word));
            measured->setPosition(point);
            point.x += intoWindow(*measured);
        }
        return showWord(word, point, 1.0f, true);
    }
    const bool chocolate = word == "chocolate";
    const Vec2 point = chocolate ? fit(at.x - (centred ? 150 : 50), at.y + 200, Pin::Centre)
                                 : (centred ? fit(at.x, at.y + 200, Pin::Centre) : fit(at.x, at.y + 200));
    const auto board = add(Sprite::fromFrame(chocolate ? "pub_Word_board2.png" : "pub_Word_board1.png"),
                           {.at = point, .z = 900});
    board->setX(board->x() + intoWindow(*board));
    const std::string stem = word == "cookies" ? "cookie" : word;
    board->add(Sprite::fromFrame(fmt::format("pub_unit16_{}_word.png", stem)),
               {.at = {board->bounds().width / 2, board->bounds().height / 2}});
    board->run(sequence(wait(1.5f), removeSelf()));
    play(fmt::format("pub_unit16_{}_audio1.mp3", stem));
}

void VXCIVUIII_JQVendingLayer::jiaQianComeOut() {
    if (auto* panel = child<Sprite>(2)) {
        panel->setFrame("h9_hongdi.png");
        panel->setZ(2);
    }
    for (int p = 1; p <= 12; ++p) {
        const auto tag = add(Sprite::fromFrame("h9_dian0003.png"),
                             {.at = fit(246.7f, 262.4f + 282.0f * float(p - 1) - kStripTop),
                              .z = 9,
                              .tag = 99 + p,
                              .scale = 0.88f});
        tag->add(Sprite::fromFrame(fmt::format("h9_jiaqian{:04}.png", p)),
                 {.at = fit(179, 126.1f), .tag = 1});
        tag->run(moveBy(1.5f, {0, kStripTop}));
        stripItems_.push_back(tag);
    }
    runAfter(1.6f, [this] {
        stripOpen_ = true;
        strip_->container()->stopActions();
        strip_->setContentOffset({0, 0});
        strip_->setTouchEnabled(true);
    });
}

void VXCIVUIII_JQVendingLayer::price(Sprite& copy, size_t index) {
    const Ref<Sprite> slot = stockedSlots_[index];
    play("h9_anzhuangjiaqian.wav");
    copy.run(spawn(scaleTo(0.2f, 0.8f), moveTo(0.2f, slot->position())));
    freeSlots_.push_back(slot);
    stockedSlots_.erase(stockedSlots_.begin() + std::ptrdiff_t(index));
    priceTags_.push_back(&copy);
    pricedGoods_.push_back(goodsInMachine_[index]);
    goodsInMachine_.erase(goodsInMachine_.begin() + std::ptrdiff_t(index));
    play(fmt::format("h9_{}yuan.mp3", kPrices[std::clamp(copy.tag() - 150, 0, 11)]));
    if (priceTags_.size() < 6) return;

    stripOpen_ = false;
    play("h9_jiaqianwancheng.mp3");
    strip_->setTouchEnabled(false);
    for (const auto& left : stripItems_) left->run(moveBy(1.5f, {0, -4230}));
    stripItems_.clear();
    play("h9_jiaqianxiaoshi.mp3");
    runAfter(1.5f, [this] { lightIsLighting(); });
}

// The machine opens.
void VXCIVUIII_JQVendingLayer::lightIsLighting() {
    std::vector<Node*> moving{strip_.get(), child(4), child(5), child(6)};
    for (const auto* list : {&freeSlots_, &machineParts_, &pricedGoods_, &priceTags_, &soldOut_})
        for (const auto& each : *list) moving.push_back(each.get());
    for (const auto& slot : freeSlots_) slot->setFrame("h9_dian0001.png");
    for (Node* each : moving)
        if (each) each->run(moveBy(0.5f, {-420, 0}));
    if (auto* letters = child<Sprite>(6)) letters->setFrame("h9_zidenglanse.png");
    if (auto* lamp = child<Sprite>(5))
        lamp->run(forever(animate(framesNumbered("h9_xiaodeng{:04}.png", 2, 5), 0.1f)));
    runAfter(0.5f, [this] {
        for (int tag : {2, 3})
            if (Node* strip = child(tag)) strip->setVisible(false);
        jiaqianSandong();
    });
    audio::playMusic(path("audio/h9_bg2.mp3"), true);
    play("h9_open.mp3");
}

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
    play("h9_dianjijiaqian.wav");
    for (size_t i = 0; i < priceTags_.size(); ++i) {
        for (const auto* list : {&freeSlots_, &pricedGoods_, &priceTags_}) {
            Sprite& each = *(*list)[i];
            each.stopActions();
            each.setScale(list == &priceTags_ ? 0.8f : 1);
        }
        if (i != chosen) continue;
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
    play(fmt::format("h9_like{}.mp3", goods(chosen_).word));
    display_
        ->add(Sprite::fromFrame(fmt::format("h9_jiaqian{:04}.png", price_)),
              {.at = fit(181.5f, 152.1f), .tag = 1})
        ->run(forever(sequence(moveBy(0.5f, {-80, 0}), moveBy(0.5f, {80, 0}), moveBy(0.5f, {80, 0}),
                               moveBy(0.5f, {-80, 0}))));
    // The wait runs on the purse, so that a second choice meanwhile does not raise it twice.
    if (purse_->isIdle() && !purseOut_) purse_->run(sequence(wait(1), call([this] { qianbaoOut(); })));
}

void VXCIVUIII_JQVendingLayer::qianbaoOut() {
    purseOut_ = true;
    play("h9_qianbao.mp3");
    purse_->run(sequence(moveBy(0.25f, {0, 300}), call([this] {
                             purse_->setFrame("h9_purse2.png");
                             purseLight_->setVisible(true);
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
    moneyOpen_ = false;
    choiceOpen_ = false;
    play(tag == kOne ? "h9_tuodongyingbi.mp3" : "h9_tuodongzhibi.mp3");
    const auto copy = add(Sprite::fromFrame(fmt::format("h9_money{}.png", tag - 199)),
                          {.at = (*piece)->position(), .z = 20, .tag = tag + 100});
    copy->run(scaleTo(0.2f, 1.2f));
    const auto inserted = call([this] {
        moneyOpen_ = true;
        jiesuanQiandian();
    });
    if (tag == kOne) {
        paid_ += 1;
        play("h9_oneyuan_luyin.mp3");
        copy->run(sequence(moveTo(1, fit(1919.9f, 732.5f, Pin::Left)), call([](Node& node) { node.setZ(9); }),
                           call([] { play("h9_touyingbi.mp3"); }),
                           spawn(scaleTo(0.5f, 0.5f), moveBy(0.5f, {-150, 0})), inserted, removeSelf()));
    } else {
        paid_ += tag == kTen ? 10 : 5;
        play(tag == kTen ? "h9_tenyuan_luyin.mp3" : "h9_fiveyuan_luyin.mp3");
        copy->run(sequence(moveTo(1, fit(1832, 918, Pin::Left)), call([](Node& node) { node.setZ(9); }),
                           spawn(scaleTo(0.2f, 0.5f, 1.0f), rotateTo(0.2f, 90)),
                           call([] { play("h9_touzhibi.mp3"); }), rotateTo(0.2f, 90), moveBy(0.5f, {0, 170}),
                           inserted, removeSelf()));
    }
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
    for (int i = 0; i < paid_ - price_; ++i) {
        const float x = 1696.7f + float(rng::draw() % 250), y = 643.8f + float(rng::draw() % 171);
        const auto coin = add(Sprite::fromFrame("h9_money3.png"), {.at = fit(x, y, Pin::Left), .z = -1});
        coin->run(sequence(wait(d), moveBy(0.5f, {0, -500})));
        coins.push_back(coin);
    }
    if (coins.empty()) return hand_->run(sequence(wait(0.5f), call([this] { huoComeOut(); })));
    hand_->run(sequence(wait(d + 0.5f), moveBy(0.5f, {0, 500}), call([coins] {
                            for (const auto& coin : coins) {
                                coin->setZ(19);
                                coin->run(sequence(moveTo(0.2f, fit(1769.5f, 248.5f, Pin::Left)),
                                                   moveTo(1, fit(193.5f, 96.5f, Pin::Left)), scaleTo(0.2f, 0),
                                                   removeSelf()));
                            }
                            play("h9_zhaoling.mp3");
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
        add(Sprite::fromFrame(fmt::format("h9_dan{:04}.png", n)),
            {.at = {1831.5f, 700.5f}, .z = -1, .tag = 666, .rotation = goods(n).lies ? 90.0f : 0.0f});
    bought->run(sequence(wait(0.2f), call([] { play("h9_chushiwu.mp3"); }), moveBy(0.5f, {0, -500}),
                         call([this, n](Node& node) {
                             add(Particles::once(path("image/h9_yinliaoji_list.plist")),
                                 {.at = node.position(), .z = 1000});
                             wordSHow(n, node.position(), true);
                         }),
                         scaleTo(0.2f, 1.2f), scaleTo(0.1f, 1), wait(2.4f), wait(1), call([this](Node& node) {
                             display_->removeAllChildren();
                             node.setZ(19);
                         }),
                         moveBy(0.5f, {0, -500})));
    hand_->run(sequence(wait(2.2f), moveTo(0.5f, {1774, 42}), wait(0.7f),
                        call([n] { play(fmt::format("h9_{}{}.mp3", goods(n).verb, goods(n).word)); }),
                        wait(1), moveBy(0.5f, {0, -500}), call([this] { qianbaoChuQu(); })));
}

void VXCIVUIII_JQVendingLayer::qianbaoChuQu() {
    ++buyCount_;
    for (int i = 0; i < 3; ++i) {
        money_[i]->stopActions();
        money_[i]->run(sequence(moveBy(0.2f + 0.2f * float(2 - i), {0, -(960 - 320.0f * float(i))}),
                                eased(ease::bounceOut, scaleTo(0.2f, 0))));
    }
    purseLight_->run(sequence(wait(0.8f), hide()));
    purse_->run(sequence(wait(0.8f), call([this] { purse_->setFrame("h9_purse1.png"); }),
                         moveBy(0.25f, {0, -300}), wait(0.5f), call([this] {
                             purseOut_ = false;
                             buyCount_ < 3 ? jiaqianSandong() : gameCompleted();
                         })));
}

}  // namespace game
