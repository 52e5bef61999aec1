/*
 * Runs the checkout from the goods' arrival to the moment the till keys open to the child. initRes
 * builds the scene and onEnterFinished starts the chain: make_act0 brings in the current list,
 * make_act2 and make_act3 ask the question, and counting and the customer's answer lead to
 * make_act4, which allows presses. Some steps follow on timers, others on the id a clip was armed
 * with, so delays and ids have to stay in step with the table in onEnterFinished. goodsCount and
 * kind read the shared h43_App, whose gk_index and list_index decide what is counted and which key
 * is hinted.
 */
#include "Game/game_sence/class5/unit3/h43_JieSuan.h"

namespace game {

using namespace stationery;

namespace {

// Key offsets from the till's top left corner, two rows of four. The y values count downwards, so
// addTill subtracts them: key 4 stands at x 648 + 45 = 693, 425 below tillTop.
constexpr float kKeyX[] = {45, 203, 364, 524, 45, 202, 361, 523};
constexpr float kKeyY[] = {262, 267, 275, 283, 425, 435, 444, 454};
// The good pictured on each key. Divided by ten it gives the key's own index (53 / 10 = 5), so key
// k stands for kind k and keys_[kind()] is the key to press. A changed order here would break that
// match.
constexpr int kKeyGoods[] = {1, 11, 21, 31, 41, 53, 62, 71};
constexpr const char* kCounts[] = {"one", "two", "three", "four"};

// Picks the combinations of count and kind whose answer goes into the other bubble frame, at
// another height. Kind 6 qualifies with a count of three but not with four.
bool wideAnswer(int count, int kind) {
    const auto among = [kind](std::initializer_list<int> kinds) {
        return std::ranges::count(kinds, kind) > 0;
    };
    return ((count == 1 || count == 2) && among({4, 7})) || (count == 3 && among({0, 3, 4, 6, 7})) ||
           (count == 4 && among({0, 4, 7}));
}

}  // namespace

bool h43_JieSuan::initRes() {
    if (!TempGameBaseLayer::init()) return false;
    addTivokLogo(*this, 0, 909, false);
    kFiles.sheet(assets_, kCheckoutSheet);
    // The shop that loaded these goes while this scene lives.
    loadShopSheets(assets_, app().role_type);
    kFiles.particles(assets_, {kStar, kCustomerLeaves, kLevelDone, kSuccess});
    rng::seedFromClock();
    // The index is shared with the shop, and the checkout goes through bought_lists from the first
    // one.
    app().list_index = 0;
    till_state = kKeys;
    hint_on = false;
    hint_ticks = 0;
    count_index = 0;
    app().clearLock();
    // Touches stay refused through the arrival, the question and the counting; make_act4 lifts
    // this.
    app().can_touch = false;
    setTouchOptions({.swallows = true, .oneFinger = true});
    setTouchEnabled(true);
    kFiles.preload(assets_, {"pubpotato.mp3"});
    addChildren();
    return true;
}

void h43_JieSuan::addChildren() {
    const float h = height();
    add(make<ColourLayer>(kClear), {.z = 1});
    add(Sprite::fromFile(kFiles.picture(kCheckoutBackdrop)),
        {.at = {0, h}, .z = 0, .scale = 2, .anchor = {0, 1}});
    for (int i = 0; i < 2; ++i) {
        const Vec2 at{238 + 190.0f * i, h - 20};
        add(Sprite::fromFrame("g_ui1.png"), {.at = at, .z = 100, .anchor = {0, 1}});
        // The lit mark covers the plain one for each level already passed: none at gk_index 0, the
        // first at gk_index 1.
        add(Sprite::fromFrame("g_ui2.png"),
            {.at = at, .z = 101, .tag = 100 + i, .anchor = {0, 1}, .hidden = i >= app().gk_index});
    }
    // The z values layer the packing: belt 200, box 205, goods 210, lid 215. The goods thus show
    // in front of the box and belt but go behind the lid.
    belt_ = add(Sprite::fromFrame(kBelt), {.at = {-50, h - 988}, .z = 200, .scale = 4, .anchor = {0, 1}});
    box_ = add(Sprite::fromFrame("good_box0.png"), {.at = {78, h - 1045}, .z = 205, .anchor = {0, 1}});
    lid_ = add(Sprite::fromFrame(kBoxLid), {.at = {310, h - 994}, .z = 215, .hidden = true});
    addTill();
    addFigures();
}

// The till with its keys of the goods and its two displays, and the receipt it prints.
void h43_JieSuan::addTill() {
    const float h = height();
    // Till and keys are both placed from this rounded top, so they keep their distance to each
    // other.
    const float tillTop = std::floor(h - 270);
    till_ = add(Sprite::fromFrame(kTill), {.at = {648, tillTop}, .z = 100, .anchor = {0, 1}});
    receipt_ = add(Sprite::fromFrame(kReceipt), {.at = {1215, h - 208}, .z = 110, .hidden = true});
    for (int k = 0; k < 8; ++k) {
        const auto key =
            add(BSP::createNode("js_ui1.png"),
                {.at = {648 + kKeyX[k], tillTop - kKeyY[k]}, .z = 110, .tag = 2000 + k, .anchor = {0, 1}});
        // Child 100 is the key's highlight, which the hint and the flashing look up by this tag.
        key->add(Sprite::fromFrame("js_ui2.png"), {.at = key->middle(), .z = 1, .tag = 100, .hidden = true});
        key->add(Sprite::fromFrame(goodsFrame(kKeyGoods[k])),
                 {.at = key->middle(), .z = 2, .tag = 200, .scale = 0.6f});
        keys_.push_back(key);
    }
    add(Sprite::fromFrame("js_d0.png"), {.at = {1388, h - 606}, .z = 101, .anchor = {0, 1}});
    add(Sprite::fromFrame("js_d2.png"), {.at = {1388, h - 728}, .z = 101, .anchor = {0, 1}});
    // Tags 600 and 601 are the lit states of the two displays: 600 blinks while the goods travel,
    // 601 shows once they have arrived.
    add(Sprite::fromFrame("js_d1.png"),
        {.at = {1388, h - 606}, .z = 102, .tag = 600, .anchor = {0, 1}, .hidden = true});
    add(Sprite::fromFrame("js_d3.png"),
        {.at = {1388, h - 728}, .z = 102, .tag = 601, .anchor = {0, 1}, .hidden = true});
}

// The mascot at the till and the customer, each with a speech bubble.
void h43_JieSuan::addFigures() {
    const float h = height();
    mascot_ = add(make<Role>("r_walk0.png",
                             std::vector<Role::Act>{{0, "r_stay", 2, 0.8f},
                                                    {1, "r_walk", 4, 0.2f},
                                                    {2, "r_say", 2, 0.2f},
                                                    {3, "r_happy", 4, 0.2f}},
                             Role::OnRepeat::Freezes),
                  {.at = {1520, h - 920}, .z = 1000, .scale = 2, .anchor = {0, 1}});
    // role_type picks the customer's frames here and the standing height below, where the array
    // has three entries, so it must be 0 to 2.
    const std::string me = fmt::format("r{}_my_", app().role_type);
    customer_ = add(make<Role>(me + "stay0.png",
                               std::vector<Role::Act>{{0, me + "stay", 2, 0.8f},
                                                      {1, me + "say", 2, 0.3f},
                                                      {2, me + "box", 1, 1.0f},
                                                      {3, me + "over", 2, 0.5f}},
                               Role::OnRepeat::Freezes),
                    {.at = {300, h - std::array{1110.0f, 1110.0f, 1160.0f}[app().role_type]},
                     .z = 50,
                     .anchor = {0.5f, 0}});
    mascotBubble_ = add(Sprite::fromFrame("say_k1.png"),
                        {.at = {1080, h - 700}, .z = 1100, .anchor = {0, 1}, .hidden = true});
    customerBubble_ = add(Sprite::fromFrame("say_k0.png"),
                          {.at = {0, h - 590}, .z = 1100, .anchor = {0, 0}, .hidden = true});
}

void h43_JieSuan::onEnterFinished() {
    StepGameKit::startTicking(*this, "updateGame", 0.03, [this] { updateGame(); });
    const auto stands = [this] { customer_->setAction(0); };
    // Each entry names the id that a clip is armed with and the step that follows it: 0 is the
    // question and leads to the counting, 1 to 3 are the counted numbers, 4 is the customer's
    // answer and leads to the keys.
    app().driveLock(*this, {{0, 149,
                             [this] {
                                 mascotBubble_->setVisible(false);
                                 make_act_x0();
                             }},
                            {1, 49, stands},
                            {2, 49, stands},
                            {3, 49, stands},
                            {4, 99,
                             [this, stands] {
                                 stands();
                                 customerBubble_->setVisible(false);
                                 make_act_x1();
                             }},
                            {5, 99},
                            {6, 99, [this] { answerThanks(); }},
                            {9, 99, [this] { levelDone(); }}});
    customer_->setAction(0);
    mascot_->setAction(0);
    mascot_->setPosition({1520, height() - 920});
    make_act0();
}

// The timers stop before keys_ is emptied, because updateGame indexes keys_ without checking its
// size.
void h43_JieSuan::onExit() {
    stopTimers();
    setTouchEnabled(false);
    removeAllChildren();
    keys_.clear();
}

void h43_JieSuan::updateGame() {
    if (!hint_on || ++hint_ticks <= 49) return;
    hint_on = false;
    hint_ticks = 0;
    if (Node* highlight = keys_[kind()]->child(100)) {
        highlight->setVisible(true);
        highlight->run(forever(blink(2, 2)));
    }
}

// ---- One list ----

int h43_JieSuan::goodsCount() const {
    const auto& bought = app().bought_lists[app().list_index];
    // Level 0 takes the whole trolley. Level 1 expects two, three and four goods for lists 0, 1
    // and 2; the minimum below keeps the loops inside a list that holds fewer.
    const int wanted = app().gk_index == 0 ? int(bought.size()) : app().list_index + 2;
    return std::min(wanted, int(bought.size()));
}

// The first good stands for the whole list: 53 gives kind 5. An empty list gives 0, and the clamp
// keeps the result a valid index for the eight keys.
int h43_JieSuan::kind() const {
    const auto& bought = app().bought_lists[app().list_index];
    return bought.empty() ? 0 : std::clamp(bought.front() / 10, 0, 7);
}

void h43_JieSuan::make_act0() {
    mascot_->setAction(0);
    // make_act2 leaves this display lit, so it is put out before goods arrive again.
    child(601)->setVisible(false);
    child(600)->run(forever(blink(1, 2)));
    belt_->run(forever(StepGameKit::loadAct("js_tn", 2, 0.2f)));
    app().playAudio("chuan_song.mp3");
    make_act1();
    // The same two seconds as the goods' slide in make_act1, so the belt stops just as they do.
    runAfter(2, [this] { make_act2(); });
}

// Places the goods off to the right and slides them 1400 to the left: the second starts at 2327
// and stops at 927. The tags hold the list index, so that good is 5001 in list 0 and 6001 in list
// 1, which is how item() finds it.
void h43_JieSuan::make_act1() {
    const int n = goodsCount();
    if (n == 0) debugLog("the trolley of list {} is empty", app().list_index);
    for (int i = 0; i < n; ++i) {
        const int goods = app().bought_lists[app().list_index][i];
        add(Sprite::fromFrame(goodsFrame(goods)), {.at = {2097 + 230.0f * i, height() - 1070},
                                                   .z = 210,
                                                   .tag = 5000 + 1000 * app().list_index + i,
                                                   .anchor = {0, 1}})
            ->run(moveBy(2, {-1400, 0}));
    }
    addSay0(kind(), n);
}

// Fills both bubbles for the list but leaves them hidden; make_act3 and make_act11 show them in
// turn. The old pictures go first, or the texts of two lists would overlap.
void h43_JieSuan::addSay0(int kind, int count) {
    mascotBubble_->removeAllChildren();
    mascotBubble_->add(Sprite::fromFrame(fmt::format("how{}.png", kind)),
                       {.at = {30, mascotBubble_->height() - 22}, .scale = 2, .anchor = {0, 1}});
    customerBubble_->removeAllChildren();
    const bool wide = wideAnswer(count, kind);
    customerBubble_->setFrame(wide ? "say_k0_b.png" : "say_k0.png");
    customerBubble_->add(
        Sprite::fromFrame(fmt::format("i_have{}_{}.png", count, kind)),
        {.at = {20, customerBubble_->height() - (wide ? 20.0f : 98.0f)}, .scale = 2, .anchor = {0, 1}});
    mascotBubble_->setVisible(false);
    customerBubble_->setVisible(false);
}

void h43_JieSuan::make_act2() {
    belt_->stopActions();
    child(600)->stopActions();
    // A blink stopped midway can leave the sprite in either state, so it is hidden explicitly.
    child(600)->setVisible(false);
    child(601)->setVisible(true);
    runAfter(0.5f, [this] { make_act3(); });
}

void h43_JieSuan::make_act3() {
    mascot_->setAction(2);
    mascotBubble_->setVisible(true);
    app().playSound(fmt::format("w/h43_d_juzi_{}.mp3", kKindNames[kind()]), 0);
}

// Queues the counting as one sequence: a second's pause, then 1.5 seconds for each good. Three
// goods bring the customer's answer after 1 + 3 * 1.5 = 5.5 seconds.
void h43_JieSuan::make_act_x0() {
    mascot_->setAction(0);
    count_index = 0;
    std::vector<Action> counting{wait(1)};
    for (int i = 0; i < goodsCount(); ++i) {
        counting.push_back(call([this] { make_act10(); }));
        counting.push_back(wait(1.5f));
    }
    counting.push_back(call([this] { make_act11(); }));
    run(sequence(std::move(counting)));
}

void h43_JieSuan::make_act10() {
    if (Node* counted = item(count_index)) counted->run(blink(1, 2));
    // Both the clip and the id are capped: goods 0 to 3 are armed with ids 1, 2, 3 and 3, since 4
    // is kept for the customer's answer.
    app().playSound(fmt::format("w/pub_unit3_{}_audio.mp3", kCounts[std::min(count_index, 3)]),
                    std::min(count_index + 1, 3));
    ++count_index;
}

void h43_JieSuan::make_act11() {
    const int n = goodsCount();
    for (int i = 0; i < n; ++i)
        if (Node* each = item(i)) each->run(blink(2, 4));
    customer_->setAction(1);
    customerBubble_->setVisible(true);
    playSound(fmt::format("w/h43_{}_juzi_{}{}.mp3", kVoices[app().role_type], n, kKindNames[kind()]), 4);
}

// On level 0 the highlights first run once over the eight keys, 0.1 seconds each, to show where to
// press. Level 1 goes straight to make_act4.
void h43_JieSuan::make_act_x1() {
    std::vector<Action> steps;
    if (app().gk_index == 0) {
        flash_index = 0;
        debugLog("btn_js_index## = {}", flash_index);
        app().playAudio("btn_flash.mp3");
        for (int i = 0; i < 8; ++i) {
            steps.push_back(call([this] { make_act12(); }));
            steps.push_back(wait(0.1f));
            steps.push_back(call([this] { make_act13(); }));
        }
    }
    steps.push_back(call([this] { make_act4(); }));
    run(sequence(std::move(steps)));
}

void h43_JieSuan::make_act12() {
    debugLog("btn_js_index = {}", flash_index);
    if (Node* highlight = keys_[flash_index]->child(100)) highlight->setVisible(true);
    // Wraps to 0 after key 7, so the index stays valid for keys_.
    flash_index = (flash_index + 1) % 8;
}

void h43_JieSuan::make_act13() {
    for (const auto& key : keys_)
        if (Node* highlight = key->child(100)) highlight->setVisible(false);
}

void h43_JieSuan::make_act4() {
    app().can_touch = true;
    hint_on = true;
    // Starting at 40 instead of 0 brings the first hint after ten ticks, about 0.3 seconds.
    hint_ticks = 40;
}

// Writes the kind and the number on the till's display. The word is pinned by its left edge and
// the number by its right, so pictures of any width stay inside the same margins.
void h43_JieSuan::addWord(int kind, int count) {
    till_->add(Sprite::fromFrame(fmt::format("word{}.png", kind)),
               {.at = {74, till_->height() - 163}, .z = 20, .tag = 800, .anchor = {0, 1}});
    till_->add(Sprite::fromFrame(fmt::format("w_num{}.png", count)),
               {.at = {652, till_->height() - 186}, .z = 20, .tag = 801, .anchor = {1, 1}});
}

void h43_JieSuan::playSound(const std::string& file, int id) {
    kFiles.play(file);
    app().arm(id);
    debugLog("palySound {}", file);
}

// Plays a one-off effect chosen by type; an unknown type does nothing. The z values matter: 109
// lies just under the keys and the receipt at 110, and 40 behind the customer at 50.
void h43_JieSuan::addPar(Vec2 at, int type) {
    struct Effect {
        int type;
        const char* file;
        float scale;
        int z;
    };
    constexpr Effect kEffects[] = {{0, kStar, 3, 80000},
                                   {1, kStar, 1.2f, 109},
                                   {10, kCustomerLeaves, 1, 40},
                                   {11, kLevelDone, 1, 10000},
                                   {20, kSuccess, 3, 10000}};
    const auto effect = std::ranges::find(kEffects, type, &Effect::type);
    if (effect == std::end(kEffects)) return;
    add(Particles::once(kFiles.picture(effect->file)), {.at = at, .z = effect->z, .scale = effect->scale});
}

}  // namespace game
