// The board's set-up: the two sides' boards, plates, heads and counters, and the cross plate.
#include "Game/wordDuel/DuelBoard.h"

#include "bridge/VXInterface.h"
#include "common/PersonalApi.h"

namespace game::wordDuel {
namespace {

constexpr Colour kCueColour{65, 76, 72};
constexpr Colour kScoreColour{254, 166, 78};
constexpr int kCrossTag = 7;

}  // namespace

DuelBoard::~DuelBoard() {
    // The board only refers to the tally, which for fightLayer is a static that outlives it.
    // Without this the next duel would open with the old scores.
    tally_ = {};
}

bool DuelBoard::init() {
    if (!Layer::init()) return false;
    // The sheets come first, because the builders below look their pictures up by frame name. The
    // effects are read here rather than in the constructor, where a derived class's readAhead
    // would not yet be reached.
    assets_.sheet(kHeadSheet);
    files().sheet(assets_, kBasicSheet);
    files().sheet(assets_, kEndSheet);
    readAhead(assets_);

    rows_ = kTurnOrders;
    const Fit screen = fit();
    setSize({screen.W, screen.h});
    setPosition({(windowSize().width - screen.W) / 2, 0});
    timer_ = 100;
    distractor1_ = 2;
    distractor2_ = 4;
    target_ = -1;
    turn_ = 0;
    stage_ = 1;
    running_ = false;
    // Row 0 belongs to the flagged issue, as rowInUse shows, so the draw is moved up by one: a
    // draw of 0 gives row 1.
    row_ = drawScaled(9.9) + 1;

    for (int side = 0; side < 2; ++side) buildSide(side);

    // At scale 0 neither the plate nor what buildCross hangs on it can be seen. Its z of 10 puts
    // it over the boards at 1 and the counters at 2.
    cross_ = add(Sprite::fromFile(files().picture(kCrossPlate)),
                 {.at = {screen.middle(), screen.h / 2}, .z = 10, .tag = kCrossTag, .scale = 0});
    buildCross();

    buildMenus();
    buildEnd();
    // Updates and touches are switched on last, when the sprites they work with exist.
    setUpdating(true);
    setTouchOptions({.priority = 0, .wholeEvents = true});
    return true;
}

void DuelBoard::buildCross() {
    cue_ = cross_->add(Sprite::fromFrame(kPause),
                       {.at = ofSize(*cross_, {50, 35}), .z = 1, .tag = 1, .scale = 0.4f, .opacity = 0});
    cueLabel_ = cross_->add(Label::create(" ", kTitleFont, 60, kCueColour),
                            {.at = ofSize(*cross_, {35, 60}), .z = 1, .tag = 2, .scale = 0.5f, .opacity = 0});
    speaker_ = cross_->add(Sprite::fromFrame(kSpeaker),
                           {.at = ofSize(*cross_, {65, 60}), .z = 1, .tag = 3, .scale = 0.5f, .opacity = 0});
}

void DuelBoard::particles(const std::string& file, float scale) {
    const auto burst = Particles::once(file);
    burst->setBinding(Particles::Binding::Relative);
    // One step above the cross plate's z of 10, so the burst is drawn over it.
    add(burst, {.at = {fit().middle(), fit().h / 2}, .z = 11, .scale = scale});
}

void DuelBoard::buildSide(int index) {
    const Fit screen = fit();
    Side& side = sides_[index];
    const bool top = index == 0;
    const float boardScale = look().boardScaledDown ? screen.k / 1.1f : 2 * screen.k;
    // Positions are percentages, so 200 and -100 leave the boards outside the screen until they
    // slide in. The top side is index 0, the parent's; the two are turned opposite ways to face
    // their players.
    side.board = add(PersonalApi::qmNewSpriteWithFrameName(kBoard, 50, top ? 200 : -100, boardScale,
                                                           top ? 90 : -90, 0, 0.5f),
                     {.z = 1, .tag = 1 + index});
    // The plates, the pause picture and the head hang on the board, and this lets the single fade
    // in jieShu take them along.
    side.board->setCascadesOpacity(true);
    // Flipped both ways, the picture stands as if turned by half a circle.
    side.board->setFlippedX(look().boardScaledDown);
    side.board->setFlippedY(look().boardScaledDown);
    Sprite& board = *side.board;

    side.pause = board.add(
        look().pauseIsFile ? Sprite::fromFile(files().picture(kPausePicture)) : Sprite::fromFrame(kPause),
        {.at = ofSize(board, look().pauseAt),
         .z = -1,
         .tag = 4,
         .scale = look().pauseScale,
         .anchor = {0, 0.5f},
         .rotation = look().pauseRotation});
    for (int plate = 0; plate < 3; ++plate) {
        // The tags 1 to 3 match the numbering of rightPlate, so the array index is one less than
        // the plate's number.
        side.plates[plate] =
            board.add(Sprite::fromFrame(kPlate), {.at = ofSize(board, look().platesAt[plate]),
                                                  .z = 1,
                                                  .tag = 1 + plate,
                                                  .scale = look().plateScale});
    }
    addHead(board, top);
    addCounters(index, screen);
}

// The head frame is never drawn here, but its head is, and fades with the board: what holds the head is a
// bare node of the frame's size.
void DuelBoard::addHead(Sprite& board, bool top) {
    const auto frame = board.add(make<Node>(), {.at = ofSize(board, look().headAt),
                                                .z = 1,
                                                .tag = 5,
                                                .scale = look().headScale,
                                                .anchor = {0.5f, 0.5f},
                                                .rotation = 90});
    // The sprite is made just to be measured; fitHead needs a holder with a size.
    frame->setSize(Sprite::fromFrame(top ? kParentHead : kChildHead)->size());
    // The bare node has to pass opacity on as well, or the board's fade would stop here and leave
    // the head standing.
    frame->setCascadesOpacity(true);
    fitHead(*frame, top ? host().everyDayAddParents_Icon() : host().everyDayAddChild_Icon(), 1.3f);
}

void DuelBoard::addCounters(int index, const Fit& screen) {
    Side& side = sides_[index];
    const bool top = index == 0;
    // In a look without timers side.timer stays null, so code that uses it must check first, as
    // jieShu does. Timer and score are children of the layer, not of the board, and need fades of
    // their own.
    if (look().hasTimers) {
        side.timer = add(make<Progress>(Sprite::fromFrame(kTimer), Progress::Shape::Bar),
                         {.z = 2, .tag = 2 + index, .scale = screen.k, .rotation = 90, .opacity = 0});
        // The bar changes along its height only, which the quarter turn lays across the screen.
        // The midpoints hold the two sides' bars at opposite ends.
        side.timer->setMidpoint(top ? Vec2{0, 1} : Vec2{0, 0});
        side.timer->setBarChangeRate({0, 1});
        side.timer->setPercent(100);
    }
    side.score =
        add(Label::create("0", kScoreFont, 96, kScoreColour),
            {.z = 2, .tag = 4 + index, .scale = screen.k, .rotation = top ? 180.0f : 0.0f, .opacity = 0});
}

}  // namespace game::wordDuel
