/*
 * Runs a clothes shop in which the child dresses one customer after another. The mascot walks in,
 * plays its welcome steps and leaves; then roleAppears brings a customer, clothAppears holds out a
 * garment, and a drop on the customer leads through rightDrop to afterRight, which starts the next
 * customer or calls the mascot back for its praise and the end. draw_ fixes at the start who wears
 * what and in which order, and served_ counts the customers done. Control passes by timed
 * sequences, so touch is open only between clothAppears and a right drop.
 */
#include "Game/game_sence/class1/unit5/VXCIUV_QelClothes.h"

namespace game {

using namespace stagecraft;
using namespace qelClothes;

namespace {

constexpr int kSentenceTag = 2002000;
constexpr int kWordTag = 3003003;
constexpr const char* kPulseTimer = "addWarning";
constexpr float kPulseSeconds = 3;
constexpr float kReachSeconds = 0.5f;

// The garments' pictures, sentences and words.
struct GarmentLook {
    const char* name;
    const char* clipName;  // of its word clip in the unit's folder
    // In the mascot's hand, from the hand's position.
    float scale;
    float rotation;
    Vec2 inHand;
    // On the customer: its anchor, and its place as shares of the customer's size from the customer's feet.
    Vec2 anchor;
    Vec2 onCustomer;
};
// Indexed by garment number, as are kPicks and the rows of kWearers, so the three must keep the
// same order. The number also names the request clip.
constexpr GarmentLook kLooks[] = {
    {"pants", "pants", 1.6f, 0, {-80, 90}, {0.5f, 0}, {0, 0.05f}},
    {"jacket", "jackets", 1.2f, 45, {20, 90}, {0.5f, 0.5f}, {0, 0.46f}},
    {"shirt", "shirt", 1.2f, 45, {20, 90}, {0.5f, 0.5f}, {0, 0.46f}},
    {"cap", "cap", 2, 0, {-80, 90}, {0.5f, 1}, {0, 1.02f}},
    {"socks", "socks", 1, 0, {-60, 100}, {0.5f, 0}, {0, 0.02f}},
    {"shoes", "shoes", 1, 0, {-50, 90}, {0.5f, 0}, {0, 0}},
};
// Socks and shoes that come back from a wrong drop lie here, in their neutral pictures.
constexpr Vec2 kBackInHand{-80, 90};

// How each garment's wearer is drawn from its row: over how many cells, and whether an empty cell is drawn
// again.
struct Pick {
    int cells;
    bool again;
};
constexpr Pick kPicks[] = {{2, false}, {3, false}, {3, true}, {4, true}, {6, true}, {7, true}};

// The mascot's script: its frames, and the pause before what follows.
struct MascotStep {
    const char* frames;
    std::vector<int> numbers;
    float secondsPerFrame;
    int repeats;
    const char* clip;
    float pause;
};
// step_ walks through these rows and is not reset between the two visits: the welcome uses rows 0
// to 4, the praise goes on at 5.
const MascotStep kMascotSteps[] = {
    {"c1u5_tivok_0_{}.png", {1, 0, 2, 0}, 0.8f, 1, kWelcomes[0], 2.2f},
    {"c1u5_tivok_4_{}.png", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 0.2f, 3, kWelcomes[1], 2.2f},
    {"c1u5_tivok_2_{}.png", {0, 1, 0}, 0.2f, 3, kWelcomes[2], 2.2f},
    {"c1u5_tivok_8_{}.png", {0, 1, 0}, 0.2f, 3, kWelcomes[3], 2.2f},
    {"c1u5_tivok_5_{}.png", {0, 1, 0}, 0.2f, 3, kWelcomes[4], 2.2f},
    {"c1u5_tivok_3_{}.png", {0, 1, 2, 3, 4, 5}, 0.2f, 2, kPraise, 1.2f},
    {"c1u5_tivok_7_{}.png", {0, 1, 2, 3}, 0.2f, 1, nullptr, 0.8f},
    {"c1u5_tivok_6_{}.png", {0, 1, 0}, 0.2f, 1, nullptr, 1.2f},
};
// Rows of kMascotSteps after which the mascot leaves; they must move along if rows are added.
constexpr int kLastWelcome = 4;
constexpr int kLastStep = 7;

// Erases a type from every row.
void check(VXCIUV_QelClothes::Table& table, int type) {
    for (auto& row : table) std::ranges::replace(row, type, -1);
}

}  // namespace

// One row for each garment, filled from the left with the types that may wear it; -1 is an empty
// cell. The filled cells number 2, 3, 3, 4, 6 and 7, which kPicks repeats.
const VXCIUV_QelClothes::Table VXCIUV_QelClothes::kWearers = {{
    {2, 0, -1, -1, -1, -1, -1},
    {4, 6, 3, -1, -1, -1, -1},
    {4, 6, 3, -1, -1, -1, -1},
    {4, 3, 0, 1, -1, -1, -1},
    {4, 3, 0, 2, 1, 5, -1},
    {4, 6, 3, 0, 2, 1, 5},
}};

// Draws a different wearer for each garment, then a random order of the garments. The table comes
// by value, so erasing types leaves kWearers whole. Say pants go to 0, the jacket to 4 and the
// shirt to 6: the cap's row 4, 3, 0, 1 has become -1, 3, -1, 1, and drawing repeats until it meets
// 3 or 1.
VXCIUV_QelClothes::Draw VXCIUV_QelClothes::randomQuestion(Table table) {
    Draw draw{};
    rng::seedFromClock();
    for (int garment = 0; garment < kGarments; ++garment) {
        const auto& [cells, again] = kPicks[garment];
        // The first two rows need no second draw: neither 2 nor 0, the types pants can take,
        // stands among the jacket's 4, 6 and 3.
        int type = table[garment][rng::drawBelow(cells)];
        // The table always leaves a free cell in the next row, so this ends.
        while (type < 0 && again) type = table[garment][rng::drawBelow(cells)];
        draw.wearer[garment] = type;
        check(table, type);
    }
    // randomQuestion_Index
    rng::seedFromClock();
    std::vector<int> order;
    while (order.size() < kGarments) {
        const int garment = rng::drawBelow(kGarments);
        // A garment already in the order is drawn again, so each comes exactly once.
        if (std::ranges::find(order, garment) == order.end()) order.push_back(garment);
    }
    std::ranges::copy(order, draw.order.begin());
    return draw;
}

bool VXCIUV_QelClothes::init() {
    PersonalApi::resetDesignSize();
    if (!TempGameBaseLayer::init()) return false;
    tools_ = &VXCIUV_QelClothes_Tools::getToolsInstence();
    for (const char* sheet : kSheets) kFiles.sheet(assets_, sheet);
    kUnitWords.sheet(assets_, kSentences);
    kFiles.preload(assets_, {kMusic});
    kFiles.particles(assets_, {kRightChoice});
    draw_ = randomQuestion();
    // Every customer's sheet is read now, so that none is read as the customer comes in; each goes after its
    // customer.
    for (int wearer : draw_.wearer) kFiles.sheet(assets_, roleSheet(wearer));

    addTivokLogo(*this, 4, 99, false);
    addTivokLogo(*this, 3, 0, false);
    const auto white = add(Sprite::fromFile(kFiles.picture(kWhite)), {.at = windowCentre(), .z = -1});
    // Keeps a picture without a size out of the divisions.
    if (white->width() > 0 && white->height() > 0)
        white->setScale(windowSize().width / white->width(), windowSize().height / white->height());
    add(Sprite::fromFrame("c1u5_BG.png"), {.at = windowCentre(), .scale = 2});

    // Anchored at its right edge on the window's left border, so it is out of sight until
    // clothAppears moves it in.
    hand_ =
        add(Sprite::fromFrame("c1u5_tivok_hand.png"), {.at = windowSize().at(0, 0.3f), .anchor = {1, 0.5f}});
    finger_ =
        add(Sprite::fromFrame("wabri_shouzhi.png"), {.at = hand_->position() + Vec2{-130, 140}, .z = 100});
    mascot_ = add(Sprite::fromFrame("c1u5_tivok_0_0.png"), {.scale = 2});
    // One width beyond the left edge; walk moves it by two, so it stops one width inside.
    mascot_->setPosition({-mascot_->width(), windowSize().height / 2});
    smoke_ = add(Sprite::fromFrame("i2_yan_0000.png"),
                 {.at = windowCentre(), .z = 1000, .scale = 2, .hidden = true});

    sentence_ = add(make<Sprite>(), {.z = 10000, .tag = kSentenceTag, .anchor = {0, 0.5f}, .hidden = true});
    sentence_->add(Sprite::fromFile("res/PublicImage/h24_kuang02a.png"), {.z = -1});
    word_ = add(make<Sprite>(), {.z = 10000, .tag = kWordTag, .hidden = true});
    word_->add(Sprite::fromFrame("pub_Word_board2.png"), {.z = -1});
    // Lets the fades of showBriefly reach the board behind the text, which is a child.
    for (Sprite* board : {sentence_.get(), word_.get()}) board->setCascadesOpacity(true);
    return true;
}

void VXCIUV_QelClothes::onEnter() {
    audio::playMusic(kFiles.clip(kMusic), true);
    tivok_walk();
}

void VXCIUV_QelClothes::onExit() {
    audio::stopAllEffects();
    audio::stopMusic();
}

// ---- The mascot ----

void VXCIUV_QelClothes::walk(const std::string& framePrefix) {
    // Even calls walk in and odd ones walk out, mirrored, so entrances and exits must alternate.
    // Only an entrance goes on to tivok_Actions, a second later when the move is over.
    mascot_->stopActions();
    const bool entering = walks_ % 2 == 0;
    mascot_->setFlippedX(!entering);
    mascot_->run(moveBy(1, {(entering ? 2 : -2) * mascot_->width(), 0}));
    if (entering) runAfter(1, [this] { tivok_Actions(); });
    mascot_->run(repeat(5, animate(framesNumbered(framePrefix + "{}.png", 0, 3), 0.2f)));
    kFiles.play(kWalk);
    ++walks_;
}

// Plays one step and schedules what follows: the next step, the first customer after the welcome,
// or the end of the game after the last row.
void VXCIUV_QelClothes::tivok_Actions() {
    mascot_->stopActions();
    if (step_ < 0 || step_ > kLastStep) return;
    const MascotStep& step = kMascotSteps[step_];
    mascot_->run(
        repeat(step.repeats, animate(framesNumbered(step.frames, step.numbers), step.secondsPerFrame)));
    Action next = call([this] { tivok_Actions(); });
    if (step_ == kLastWelcome) {
        next = sequence(call([this] { tivok_walk(); }), wait(2), call([this] {
                            smokeOnStage1();
                            roleAppears();
                        }));
    } else if (step_ == kLastStep) {
        next = sequence(call([this] { tivok_walk2(); }), wait(1), call([this] { gameOver(); }));
    }
    // Runs on the layer, because the mascot's own actions are stopped at each step. The pause sets
    // the pace, not the animation: the first step's four frames at 0.8 would take 3.2 seconds but
    // are cut off at 2.2.
    run(sequence(wait(step.pause), next));
    if (step.clip) kFiles.play(step.clip);
    ++step_;
}

void VXCIUV_QelClothes::smokeOnStage() {
    puff({0, 1, 2, 3, 4, 3, 2, 1, 0});
}

void VXCIUV_QelClothes::smokeOnStage1() {
    puff({0, 1, 2, 3, 4});
}

// Stops a puff still playing, whose hide would otherwise end the new one early. The long form
// takes 9 times 0.2, or 1.8 seconds, the short one 1.
void VXCIUV_QelClothes::puff(const std::vector<int>& frames) {
    smoke_->stopActions();
    smoke_->run(sequence(show(), animate(framesNumbered("i2_yan_{:04}.png", frames), 0.2f), hide()));
}

// ---- A customer ----

void VXCIUV_QelClothes::roleAppears() {
    if (customer_) std::exchange(customer_, nullptr)->removeFromParent();
    const int type = customerType();
    const std::string sheet = kFiles.picture(roleSheet(type));
    // The last customer is already removed, so its sheet can go. No later customer needs it, since
    // randomQuestion gives no type twice.
    if (served_ > 0 && !roleSheet_.empty()) {
        assets_.dropSheet(roleSheet_);
        debugLog("textures: {}", fmt::join(textureCache().files(), ", "));
    }
    roleSheet_ = sheet;

    // Comes before create, which is not told the type itself.
    tools_->setTypeOfRole(type);
    customer_ = add(VXCIUV_QelClothes_Roles::create(),
                    {.at = windowSize().at(0.5f, 0.2f), .scale = 2, .anchor = {0.5f, 0}});
    VXCIUV_QelClothes_Roles* customer = customer_;
    // The mascot greets at 1.5 seconds, the customer answers at 4 and falls idle at 5; the garment
    // follows at 6.
    customer_->run(sequence(wait(1.5f), call([this] { playTivokHello(); }), wait(2.5f),
                            call([this, customer] {
                                customer->speak();
                                playRolesHello();
                            }),
                            wait(1), call([customer] { customer->idle(); })));
    runAfter(6, [this] { clothAppears(); });
}

void VXCIUV_QelClothes::clothAppears() {
    closeTouch();
    if (garment_) std::exchange(garment_, nullptr)->removeFromParent();
    const Vec2 reach{0.6f * hand_->bounds().size().width, 0};
    // Where the hand will be after its reach, noted before the move starts, since wrongDrop puts
    // the garment back there.
    palm_ = hand_->position() + reach;
    for (Sprite* arm : {hand_.get(), finger_.get()}) arm->run(moveBy(kReachSeconds, reach));
    kFiles.play(kClothesOut);

    garment_ =
        add(Sprite::fromFrame(garmentFrame(changesWhenDragged() ? kNeutral : customerType(), garment())),
            {.z = 100});
    // Posed at the hand's present place and then moved by the same reach in the same time, so
    // garment and hand arrive together.
    poseInHand(hand_->position(), true);
    garment_->run(moveBy(kReachSeconds, reach));
    finger_->setZ(100);

    playJuZiSound();
    openTouch();
    warning_ = true;
    startTimer(kPulseTimer, kPulseSeconds, [this] { addWarning(); });
}

// Also undoes what a drag changed: scale, rotation and, for socks and shoes, the picture. These
// two have one place when first offered and another when they come back.
void VXCIUV_QelClothes::poseInHand(Vec2 hand, bool asOffered) {
    const GarmentLook& look = kLooks[garment()];
    garment_->setAnchor({0.5f, 0.5f});
    garment_->setScale(look.scale);
    garment_->setRotation(look.rotation);
    garment_->setPosition(hand + (asOffered || !changesWhenDragged() ? look.inHand : kBackInHand));
    if (changesWhenDragged()) garment_->setFrame(garmentFrame(kNeutral, garment()));
}

void VXCIUV_QelClothes::showBriefly(Sprite& node) {
    // A showing still under way would otherwise hide the node in the middle of the new one. The
    // whole takes 2 seconds.
    node.stopActions();
    node.setVisible(true);
    node.run(sequence(fadeIn(0.5f), wait(1), fadeOut(0.5f), hide()));
}

void VXCIUV_QelClothes::playJuZiSound() {
    sentence_->setFrame(requestFrame(kLooks[garment()].name));
    sentence_->setPosition(windowSize().at(0.08f, 0.15f));
    // The bubble is the only child. It is placed after setFrame, because the sentence's width
    // changes with its picture.
    if (Node* bubble = sentence_->children().front())
        bubble->setPosition({sentence_->width() / 2 - 40, sentence_->height() / 2});
    showBriefly(*sentence_);
    kFiles.play(requestClip(int(garment())));
}

void VXCIUV_QelClothes::addWarning() {
    if (!warning_ || !garment_) return stopTimer(kPulseTimer);
    // The pulse ends at the scale it began with. It takes 0.8 seconds and comes every 3, so it
    // never reads a scale halfway through the last pulse and the size does not drift.
    const float scale = garment_->scale();
    garment_->run(sequence(scaleTo(0.2f, scale + 0.1f), scaleTo(0.2f, scale - 0.1f),
                           scaleTo(0.2f, scale + 0.1f), scaleTo(0.2f, scale)));
}

bool VXCIUV_QelClothes::onTouchBegan(const Touch& touch) {
    // The other touch handlers use garment_ unchecked and rely on this test.
    if (!garment_ || !garment_->bounds().contains(touch.position)) return false;
    // The pulse ends for good with the first grab; a wrong drop does not start it again.
    warning_ = false;
    stopTimer(kPulseTimer);
    // Ends a reach or a pulse still running, which would pull against the finger.
    garment_->stopActions();
    garment_->setScale(1);
    garment_->setRotation(0);
    garment_->setZ(100);
    kFiles.play(kDrag);
    swap_ = changesWhenDragged();
    return true;
}

void VXCIUV_QelClothes::onTouchMoved(const Touch& touch) {
    // Changes the picture once in a drag, at the first move, so a mere tap leaves socks and shoes
    // neutral.
    if (std::exchange(swap_, false)) garment_->setFrame(garmentFrame(customerType(), garment()));
    debugLog("sp_Cloth:X:{:f},Y:{:f}     ===============", garment_->x(), garment_->y());
    garment_->setScale(2);
    garment_->setPosition(touch.position);
}

void VXCIUV_QelClothes::onTouchEnded(const Touch&) {
    // Judged by the garment's middle, not the touch. Without a customer the drop is wrong.
    customer_ && customer_->bounds().contains(garment_->position()) ? rightDrop() : wrongDrop();
}

void VXCIUV_QelClothes::wrongDrop() {
    swap_ = false;
    poseInHand(palm_, false);
    finger_->setZ(100);
}

void VXCIUV_QelClothes::rightDrop() {
    // Closed at once, so the garment cannot be taken off again while the customer thanks and
    // leaves.
    closeTouch();
    // The exact reverse of the reach in clothAppears, so the next one starts from the same place.
    const Vec2 back{-0.6f * hand_->bounds().size().width, 0};
    for (Sprite* arm : {hand_.get(), finger_.get()}) arm->run(moveBy(kReachSeconds, back));

    const GarmentLook& look = kLooks[garment()];
    const Size body = customer_->bounds().size();
    garment_->setAnchor(look.anchor);
    garment_->setRotation(0);
    // The customer is anchored at its feet, so shares of its size count upwards from there. On a
    // body 1000 high a shirt's middle lies at 460, and a cap, anchored at its top, reaches 1020.
    garment_->setPosition(customer_->position() +
                          Vec2{look.onCustomer.x * body.width, look.onCustomer.y * body.height});
    debugLog("sp_Cloth:X:{:f},Y:{:f}", garment_->x(), garment_->y());
    garment_->setScale(2);
    kFiles.play(kPutOn);
    add(Particles::once(kFiles.picture(kRightChoice)), {.at = garment_->position(), .z = 1000});

    VXCIUV_QelClothes_Roles* customer = customer_;
    // The word comes at 0.5 seconds, the joy at 2, the farewell at 4 and the smoke at 4.8. The
    // plain pointer to the customer holds until then, as afterRight removes it in the last step.
    run(sequence(wait(0.5f), call([this] { addWord(); }), wait(1.5f), call([this, customer] {
                     customer->happy();
                     playRolesPretty();
                 }),
                 wait(2), call([this, customer] {
                     customer->idle();
                     customer->speak();
                     playRolesBye();
                 }),
                 wait(0.3f), call([customer] { customer->idle(); }), wait(0.5f), call([this] {
                     smokeOnStage();
                     afterRight();
                 })));
}

void VXCIUV_QelClothes::addWord() {
    // Clip and picture are named apart, as the jacket's clip says "jackets".
    kUnitWords.play(wordClip(kLooks[garment()].clipName));
    word_->setFrame(fmt::format("l1_u5_{}.png", kLooks[garment()].name));
    word_->setPosition(windowSize().at(0.5f, 0.1f));
    if (Node* board = word_->children().front()) board->setPosition(word_->middle());
    showBriefly(*word_);
}

void VXCIUV_QelClothes::playTivokHello() {
    kFiles.play(mascotHello(customerType()));
}

void VXCIUV_QelClothes::playRolesHello() {
    kFiles.play(customerHello(customerType()));
}

void VXCIUV_QelClothes::playRolesPretty() {
    kFiles.play(customerPleased(customerType(), rng::drawBelow(3)));
}

void VXCIUV_QelClothes::playRolesBye() {
    kFiles.play(customerBye(customerType()));
}

void VXCIUV_QelClothes::afterRight() {
    ++served_;
    if (garment_) std::exchange(garment_, nullptr)->removeFromParent();
    if (customer_) std::exchange(customer_, nullptr)->removeFromParent();
    // Counted up first, so the sixth garment fails this test and the mascot comes back instead.
    if (served_ < kGarments) return runAfter(1.5f, [this] { roleAppears(); });
    runAfter(1, [this] { tivok_walk2(); });
}

}  // namespace game
