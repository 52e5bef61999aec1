// The shop's tables, its set-up and its room.
#include "Game/game_sence/class6/unit1/VXCVIUI_QelHamburger.h"
#include "Game/game_sence/class6/unit1/HamburgerFiles.h"

namespace game {

using namespace qelHamburger;

// The position in this table is the ingredient's number, used in the menu draw and in the tags, so
// the size must match the draw's 14. The names go into frame names letter by letter; changing a
// spelling here breaks the lookup of its picture.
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
     kAha,
     kYummy,
     &VXCVIUI_QelHamburger::smile},
    {{"hujiaoping_caise1.png", "hujiaoping_caise2.png"},
     "taoxin.png",
     {0.2f, 0.5f, 0.8f},
     kWow,
     kLike,
     &VXCVIUI_QelHamburger::love},
    {{"hujiaoping_xingxing0001.png", "hujiaoping_xingxing0004.png"},
     "xingxing.png",
     {0.2f, 0.4f, 0.6f},
     kAwesome,
     "",
     &VXCVIUI_QelHamburger::spicy},
};

namespace {

// Clips whose names are fixed. The customers' lines are absent because their names need a voice
// prefix, which init adds.
constexpr std::string_view kClips[] = {
    kMusic,         kBell,        kWaitAMoment, kCanIHelpYou, kHamburgerReady, kBoardRotates,
    kToppingShaken, kSizeChanges, kEating,      kHearts,      kCustomerWalk,   kTivokSteps,
    kRight,         kWrong,       kServed,      kAllServed,   kBunClip};

}  // namespace

// Loads the sheets, particles and sounds first, then builds the room from their frames, and starts
// the first round last.
bool VXCVIUI_QelHamburger::init() {
    if (!TempGameBaseLayer::init()) return false;
    menuPlaces_.fill(-1);
    // The word frames of the unit's sheets stay loaded: the base has just loaded them.
    for (const char* sheet : kSheets) kFiles.sheet(assets_, fmt::format("{}.plist", sheet));
    // Every customer's sheets, for whichever comes in a round.
    for (const Customer& each : kCustomerTable)
        for (const char* sheet : kRoleSheets) kFiles.sheet(assets_, roleSheet(each.sheetPrefix, sheet));
    kFiles.particles(assets_, {kSparkle, kBurst});
    for (std::string_view clip : kClips) assets_.sound(kFiles.clip(clip));
    for (const Ingredient& each : kIngredients) assets_.sound(kFiles.clip(each.clip));
    // Loads every line for all three customers, 21 clips, since the role is drawn anew later and
    // any of them may speak.
    for (const Customer& each : kCustomerTable)
        for (const char* name : kVoices) assets_.sound(kFiles.clip(fmt::format("{}{}", each.voice, name)));
    audio::playMusic(kFiles.clip(kMusic), true);
    buildLayout();
    setTouchOptions({.priority = 0, .swallows = false, .oneFinger = true});
    // The round starts from an action and not by a direct call, so init can finish before the
    // first customer is drawn.
    run(sequence(wait(0), call([this] { startGame(); })));
    return true;
}

VXCVIUI_QelHamburger::~VXCVIUI_QelHamburger() = default;

// Sets up what stays for the whole game, with the moving parts parked outside the screen. The z
// values matter: the customer is added later at 0, so the counter at 1 stands in front of it and
// the boards and the lion at 2 in front of both.
void VXCVIUI_QelHamburger::buildLayout() {
    const float w = width(), h = height();
    add(Sprite::fromFrame(kBackdrop), {.at = {w / 2, h / 2}, .z = 0, .scale = 2});
    // The anchor is the bar's top edge, so the bar starts with that edge 120 above the screen.
    topBar_ =
        add(Sprite::fromFile(kFiles.picture(kTopBar)), {.at = {w / 2, h + 120}, .z = 5, .anchor = {0.5f, 1}});
    // Stretches the bar to 1.2 screen widths, sideways only. The check avoids a division by zero
    // if the picture has no width.
    if (topBar_->width() > 0) topBar_->setScaleX(w * 1.2f / topBar_->width());
    for (int k = 0; k < kCustomers; ++k) {
        // These are the bar's own units before stretching, so the gaps of 200 widen or narrow with
        // the bar. The fifth slot is 800 to the right of the first.
        const Vec2 at{0.3f * topBar_->width() + 200 * k, topBar_->height() / 2};
        topBar_->add(Sprite::fromFrame(kBurgerSlot), {.at = at});
        // The served hamburgers are stored in slot order, hidden over their empty places.
        topBurgers_.push_back(
            topBar_->add(Sprite::fromFrame(kServedBurger), {.at = at, .z = 1, .hidden = true}));
    }
    const auto counter = add(Sprite::fromFrame(kCounter), {.at = {w / 2, 0.3f * h}, .z = 1, .scale = 2});
    counter->add(Sprite::fromFrame(kPlateBox),
                 {.at = {counter->width() / 2, 0.78f * counter->height()}, .z = 1, .scale = 0.6f});
    // Looping over the addresses lets the body fill the two members themselves.
    for (Ref<Sprite>* board : {&board1_, &board2_}) {
        *board = add(Sprite::fromFile(kFiles.picture(kMenuBoard)), {.z = 2, .anchor = {1, 0.5f}});
        (*board)->setPosition({w + (*board)->width(), h / 2});
    }
    mascot_ = add(Sprite::fromFrame(kTivokIdle), {.z = 2, .scale = 2, .anchor = {0, 0}});
    // The anchor is the lower left corner, so the lion starts a full width beyond the right edge.
    mascot_->setPosition({w + mascot_->width(), 0.005f * h});
    add(Sprite::fromFile(kFiles.picture(kPlate)),
        {.at = {w / 2, 0}, .z = 2, .scale = 1.2f, .anchor = {0.5f, 0}});
    addTivokLogo(*this, 1, 3, true);
    // One hand serves for the hints; its high z keeps it above the items it points at.
    hand_ = add(Sprite::fromFile(kFiles.picture(kHand)), {.z = 1000, .hidden = true});
}

// Depends on the role drawn. While that is still -1, customer() clamps it to 0 and the first
// customer's voice is given.
std::string VXCVIUI_QelHamburger::voice(std::string_view name) const {
    return fmt::format("{}{}", customer().voice, name);
}

// Layer 0 lies at 0.45 of the screen's height and each further layer 70 higher, so layer 2 is 140
// above the first.
Vec2 VXCVIUI_QelHamburger::plateSlot(int layer) const {
    return {width() / 2, 70.0f * layer + 0.45f * height()};
}

// The buns must be tested first: their tags are above kMenuTag too, and 1100 - 1000 would read
// entry 100 of a table of 14. Any other tag must lie from 1000 to 1013. For example, tag 1005 with
// look 2 gives "imgDgn-Cheese_2.png".
std::string VXCVIUI_QelHamburger::itemFrame(int tag, int look) const {
    if (tag == kBottomBunTag) return bottomBunFrame(bunKind_ + 1, look);
    if (tag == kTopBunTag) return topBunFrame(bunKind_ + 1, look);
    return ingredientFrame(kIngredients[tag - kMenuTag].name, look);
}

}  // namespace game
