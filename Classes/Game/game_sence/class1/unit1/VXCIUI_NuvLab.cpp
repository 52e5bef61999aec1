/*
 * Builds the laboratory, runs the belt and turns touches into drops, up to the moment an item
 * starts to pour. After the mascot's introduction the belt brings a beaker; once it is placed,
 * vinegar and soda follow for the first round, which has no tubes. Later rounds start in
 * nextColor, which picks tubes by roundsDone_. Control passes along through callbacks: bringIn
 * reports the arrival, a touch picks up an item, and drop() moves it to the beaker and hands it to
 * the pouring code, which calls back for the next delivery. canDrag_ guards this chain, being off
 * while items ride in or pour, and used_ holds what the next delivery carries away.
 */
#include "Game/game_sence/class1/unit1/VXCIUI_NuvLab.h"

#include "Game/game_sence/class1/unit1/NuvLabFiles.h"

namespace game {

using namespace nuvLab;

namespace {

// The times given to bringIn are the belt's distance over this speed: 700 / 1500 = 0.4667 s and
// 760 / 1500 = 0.5067 s. On the main design the items cover the same distance, so they seem to
// stand on the belt; change one of these numbers and the others must follow.
constexpr float kBeltSpeed = 1500;  // units a second
constexpr float kDropSpeed = 2000;
constexpr float kLift = 60;
constexpr float kBeltY = 80;
constexpr float kTileWrap = -1024;
// The two tiles stay 2048 apart, and the way from here to kTileWrap is 4096, twice that. A tile
// that wraps therefore lands right behind the other one.
constexpr float kTileRestart = 3072;
constexpr Vec2 kOutlineAt{976, 530};
constexpr Vec2 kIntroAway{-220, 400}, kIntroHere{290, 400};
constexpr int kItemZ = 3;

// What a wide window has beyond the main design on either side.
float marginOfWideWindow() {
    return (windowSize().width - kMainDesign.width) / 2;
}

// What each round after the first brings, by the rounds done.
using Round = std::vector<int>;
// The numbers are Tube values, 0 red, 1 yellow and 2 blue, so {0, 2} makes purple and {1, 2}
// green. colorInEnd expects the same number of tubes for each round.
const Round kRoundTubes[] = {{}, {0}, {1}, {2}, {0, 2}, {1, 2}, {0, 1}, {0, 2, 1}};
// Start and rest of one, two and three tubes.
constexpr std::pair<float, float> kTubePlaces[3][3] = {
    {{2200, 1500}},
    {{2100, 1400}, {2400, 1700}},
    {{2100, 1340}, {2340, 1580}, {2580, 1820}},
};

float yOf(int kind) {
    // The order must follow the Kind enum. The two zeros belong to the rack tubes and the big
    // beakers, which never ride the belt.
    constexpr float kYs[] = {0, 0, 264, 234, 294, 210};  // by Kind
    return kYs[kind];
}

// Talking: frames 3 to 8 four times and then the first, twice.
Action introTalk() {
    std::vector<int> numbers;
    for (int times = 0; times < 4; ++times)
        for (int frame = 3; frame <= 8; ++frame) numbers.push_back(frame);
    // Twenty-five frames at 0.15 s take 3.75 s, and the repeat makes 7.5 s, which also sets how
    // long the introduction holds up the game.
    numbers.push_back(1);
    return repeat(2, animate(framesNumbered(kMascotTalk, numbers), 0.15f));
}

}  // namespace

// The eight rows cover every mix of three zeros and ones, so a colour built by colorIn always has
// a name. Slots are not in the order of the rounds: the single colours take the odd ones and the
// two-colour mixes the even ones.
const VXCIUI_NuvLab::Mix VXCIUI_NuvLab::kMixes[8] = {
    {{0, 0, 0}, "white", 1},  {{1, 0, 0}, "red", 3},   {{0, 1, 0}, "yellow", 5}, {{0, 0, 1}, "blue", 7},
    {{1, 0, 1}, "purple", 2}, {{0, 1, 1}, "green", 4}, {{1, 1, 0}, "orange", 6}, {{1, 1, 1}, "black", 8},
};

const VXCIUI_NuvLab::Mix* VXCIUI_NuvLab::mixOf(std::string_view name) {
    for (const Mix& mix : kMixes) {
        if (name == mix.name) return &mix;
    }
    return nullptr;
}

std::string VXCIUI_NuvLab::getColorNameBy(_myColor c) {
    debugLog("_c == {{{},{},{}}}", c.red, c.yellow, c.blue);
    for (const Mix& mix : kMixes) {
        if (mix.colour.red == c.red && mix.colour.yellow == c.yellow && mix.colour.blue == c.blue) {
            debugLog(" color ==== {}", mix.name);
            return mix.name;
        }
    }
    return "";
}

bool VXCIUI_NuvLab::init() {
    if (!TempGameBaseLayer::init()) return false;
    // The assets come first, since the room and the board are built from frames of the sheets
    // loaded here and colourInfo_ is read later for the tints and ticks.
    loadAssets();
    buildRoom();
    buildBoard();
    setTouchEnabled(true);
    return true;
}

void VXCIUI_NuvLab::loadAssets() {
    colourInfo_ = Value::load(kFiles.picture(kColourInfo));
    for (const char* sheet : kSheets) kFiles.sheet(assets_, sheet);
    kFiles.readAhead(assets_, {kVinegarLiquid, kSodaLiquid});
    assets_.picture(kSpeechBubble);
    assets_.particles(kSparkle);
    kFiles.preload(assets_, {kMusic, kInk, wiggleClip(1), wiggleClip(2), kBubbling, kClick, kPlaced, kPour,
                             kPowder, kPopOut, kBoardIn, kTip, kIntroduction, kBelt, kRight,
                             ownWordClip("white"), ownWordClip("black")});
    for (const Mix& mix : kMixes) kFiles.preload(assets_, {colourSentence(mix.name)});
}

void VXCIUI_NuvLab::buildRoom() {
    add(Sprite::fromFile(kFiles.picture(kBackdrop)), {.at = windowCentre(), .z = -1, .scale = 2});
    addTivokLogo(*this, 3, 1, true);
    add(Sprite::fromFrame(kStove), {.at = centred({976, 250})});
    add(Sprite::fromFrame(kBaffle), {.at = fit(1024, 175, Pin::Bottom)});

    // On the wall under the big beakers, where the task board swinging in over the right side leaves it in
    // sight, and its tubes above the head of the mascot that introduces the lab.
    const auto rack = add(Sprite::fromFrame(kRack), {.at = fit(420, 745, Pin::Left)});
    constexpr int kRackFrames[] = {1, 2, 3, 1, 3, 2};
    for (int i = 0; i < 6; ++i) {
        const auto tube = rack->add(MySprite::createWithSpriteFrameName(rackTubeFrame(kRackFrames[i])),
                                    {.at = {60 + 80 * i, 150}, .z = -1});
        // Scenery is listed before anything the belt brings, and onTouchBegan goes through the
        // list in this order.
        touchables_.push_back({.sprite = tube, .kind = Kind::RackTube});
    }

    constexpr std::pair<Vec2, float> kBigBeakers[] = {{{300, 1100}, 1}, {{580, 1060}, 0.8f}};
    for (const auto& [at, scale] : kBigBeakers) {
        const auto body = add(MySprite::createWithSpriteFrameName(kBigBeaker),
                              {.at = fit(at, Pin::TopLeft), .scale = scale});
        // Invisible until showBubbles raises its opacity, and faded out again at the end of that.
        const auto bubble = body->add(Sprite::fromFrame(fmt::format(kBubbleFrames, 1)),
                                      {.at = {body->width() / 2, body->height() * 0.9f}, .opacity = 0});
        body->add(Sprite::fromFrame(kBigBeakerFront), {.at = body->middle(), .z = 1});
        touchables_.push_back({.sprite = body, .kind = Kind::BigBeaker, .bubble = bubble});
    }

    for (int i = 0; i < 2; ++i) {
        belt_[i].second = add(Sprite::fromFile(kFiles.picture(kBeltTile)), {.z = 1, .scale = 2.4f});
        belt_[i].first = i == 0 ? 1024 : kTileRestart;
        setCsdPosition(*belt_[i].second, belt_[i].first);
    }
}

void VXCIUI_NuvLab::buildBoard() {
    board_ = add(Sprite::fromFile(kFiles.picture(kBoard)), {.z = 6, .rotation = kBoardTurn});
    board_->setPosition(boardAway());
    // Slots 1, 3, 5, 7 down the left, 2, 4, 6, 8 down the right.
    for (int slot = 1; slot <= 8; ++slot) {
        // Slots 1 and 2 share the top row at 700, slots 3 and 4 the next at 520, down to 7 and 8
        // at 160; the whole-number division pairs them.
        const Vec2 at{slot % 2 ? 170 : 470, 700 - 180 * ((slot - 1) / 2)};
        slots_[slot - 1] = board_->add(Sprite::fromFrame(slotFrame(slot)), {.at = at, .tag = slot});
    }
}

// Where the board waits, turned, beyond the right side: the design's place, or further out on a window where
// its turned corner would show there.
Vec2 VXCIUI_NuvLab::boardAway() const {
    const Vec2 place = fit(2486, 912);
    const float turn = toRadians(kBoardTurn);
    // Half the width of the upright box around the turned board. With the centre this far past the
    // window's edge, the leftmost corner only just touches it. The board must exist already, as
    // its size is read here.
    const float halfWidth = (board_->width() * std::cos(turn) + board_->height() * std::sin(turn)) / 2;
    return {std::max(place.x, windowSize().width + halfWidth), place.y};
}

void VXCIUI_NuvLab::onEnterFinished() {
    audio::playMusic(kFiles.clip(kMusic), true);
    lionSayBeforGameBegin();
}

void VXCIUI_NuvLab::lionSayBeforGameBegin() {
    // It keeps to the left edge, so that it leaves a wide window too.
    const Vec2 away = fit(kIntroAway, Pin::Left);
    const auto mascot = add(Sprite::fromFrame(kMascot), {.at = away, .z = 5});
    // The game begins only when the mascot has left again. This sprite then removes itself; the
    // one that names the colours is another, made later and kept in mascot_.
    mascot->run(sequence(moveTo(0.5f, fit(kIntroHere, Pin::Left)), wait(0.1f), kFiles.playing(kIntroduction),
                         introTalk(), moveTo(0.5f, away), call([this] { gameBegin(); }), removeSelf()));
}

// ---- The belt ----

void VXCIUI_NuvLab::bringIn(const std::vector<Arrival>& arrivals, float seconds, float belt,
                            std::function<void()> arrived) {
    // Stays off until `arrived` turns it on again, so nothing can be picked up from the moving
    // belt.
    canDrag_ = false;
    preSpriteMoveOut();
    csdMove(belt);
    for (size_t i = 0; i < arrivals.size(); ++i) {
        const Arrival& arrival = arrivals[i];
        std::string frame;
        switch (arrival.kind) {
            case Kind::LabBeaker:
                frame = kLabBeaker;
                break;
            case Kind::Vinegar:
                frame = labFrame("vinegar", 0);
                break;
            case Kind::Soda:
                frame = labFrame("soda", 0);
                break;
            default:
                frame = labFrame(kTubeNames[arrival.tube], 0);
        }
        const float y = yOf(int(arrival.kind));
        // To a place that keeps its distance to the middle, from as far beyond the right edge as on the
        // main design.
        const Vec2 rest = centred({arrival.restX, y});
        // The start is shifted by the window's margin on top of the design's distance. In a window
        // 2560 wide against a design of 2048 that is 256 more, so the item still begins beyond the
        // edge.
        const auto sprite =
            add(MySprite::createWithSpriteFrameName(frame),
                {.at = rest + Vec2{arrival.startX - arrival.restX + marginOfWideWindow(), 0}, .z = kItemZ});
        // colorIn and pourStep send the item back to this place after it has poured.
        sprite->setOriPosition(rest);
        touchables_.push_back({.sprite = sprite, .kind = arrival.kind, .tube = arrival.tube});
        // The items all travel equally long, so one report from the last is enough. With an empty
        // list `arrived` would never be called and dragging would stay off.
        const bool last = i + 1 == arrivals.size();
        sprite->run(sequence(moveTo(seconds, sprite->oriPosition()), call([arrived, last] {
                                 if (last) arrived();
                             })));
    }
}

void VXCIUI_NuvLab::preSpriteMoveOut() {
    // On a window 2048 wide this is 2000 to the left, and it grows with the window. The items
    // remove themselves afterwards, so the list can be cleared at once, which also starts the
    // count for the next round's tubes.
    for (const auto& item : used_)
        item->run(sequence(moveBy(1, {-windowSize().width * 2000 / 2048, 0}), removeSelf()));
    used_.clear();
}

void VXCIUI_NuvLab::csdMove(float d) {
    kFiles.play(kBelt);
    for (auto& [x, tile] : belt_) {
        // The stored place is updated at once, ahead of the movement. With steps of 700 a tile
        // goes from 1024 to 324 and then to -376; the next step would reach -1076, past the wrap.
        if (x - d > kTileWrap) {
            tile->run(moveBy(d / kBeltSpeed, {-d, 0}));
            x -= d;
            continue;
        }
        // To the wrapping point, then on from the far right.
        const float first = x - kTileWrap;
        // From -376 it moves 648 to the wrap, jumps to 3072 and covers the remaining 52, ending at
        // 3020. The other tile is then at 972, still 2048 away. Both parts keep the belt's speed,
        // so the jump doesn't show in the timing.
        tile->run(sequence(moveBy(first / kBeltSpeed, {-first, 0}),
                           call([this, tile = tile.get()] { setCsdPosition(*tile, kTileRestart); }),
                           moveBy((d - first) / kBeltSpeed, {first - d, 0})));
        x = kTileRestart - (d - first);
    }
}

// The tiles keep their distance on every window, so they are placed by their offset from the middle: a place
// of one screen's width to the right would open a gap in the belt on a wide window.
void VXCIUI_NuvLab::setCsdPosition(Sprite& tile, float designX) {
    tile.setPosition({designX + marginOfWideWindow(), kBeltY});
}

void VXCIUI_NuvLab::shaoBeiMoveIn() {
    // kRed only fills the tube field here; it is read just for colour tubes.
    bringIn({{Kind::LabBeaker, kRed, 2200, 1500}}, 0.4667f, 700, [this] { lineCupScale(); });
}

void VXCIUI_NuvLab::lineCupScale() {
    // Besides showing the child where the beaker goes, the outline gives drop() its target until
    // the beaker replaces it.
    outline_ = add(Sprite::fromFrame(kBeakerOutline), {.at = centred(kOutlineAt), .z = 2});
    outline_->run(forever(blink(1, 1)));
    setCanTouchTure();
    runAfter(0.5f, [this] { playXuXianTiShiAudio(); });
}

void VXCIUI_NuvLab::playXuXianTiShiAudio() {
    kFiles.play(kTip);
}

void VXCIUI_NuvLab::cuMoveIn() {
    debugLog("cu");
    bringIn({{Kind::Vinegar, kRed, 2200, 1500}}, 0.4667f, 700, [this] { setCanTouchTure(); });
}

void VXCIUI_NuvLab::sodaMoveIn() {
    bringIn({{Kind::Soda, kRed, 2200, 1500}}, 0.4667f, 700, [this] { setCanTouchTure(); });
}

void VXCIUI_NuvLab::nextColor() {
    debugLog("next color");
    canDrag_ = false;
    // The colour is cleared only now, because the foam, the mascot and the tick all read it after
    // the pouring.
    colour_ = {};
    setTouchEnabled(true);
    // The limit keeps the index within the eight entries.
    const Round& tubes = kRoundTubes[std::min(roundsDone_, 7)];
    if (tubes.empty()) return cuMoveIn();
    std::vector<Arrival> arrivals;
    for (size_t i = 0; i < tubes.size(); ++i) {
        // The row is chosen by the number of tubes: two tubes rest at 1400 and 1700, three at
        // 1340, 1580 and 1820.
        const auto [start, rest] = kTubePlaces[tubes.size() - 1][i];
        arrivals.push_back({Kind::Tube, Tube(tubes[i]), start, rest});
        if (tubes[i] == kRed) debugLog("redLinkMoveIn");
    }
    const bool three = tubes.size() == 3;
    // Three tubes start 760 from their places instead of 700, so the belt's distance and the time
    // grow with them.
    bringIn(arrivals, three ? 0.5067f : 0.4667f, three ? 760 : 700, [this] { setCanTouchTure(); });
}

// ---- Touch ----

bool VXCIUI_NuvLab::onTouchBegan(const Touch& touch) {
    const std::vector<Item> items = touchables_;
    for (const Item& item : items) {
        if (!item.sprite->worldBounds().contains(touch.position)) continue;
        if (item.kind == Kind::RackTube) {
            debugLog("试管");
            // A tube still wiggling is left alone, so turns never pile up. The loop goes on after
            // scenery, as an item that can be dragged may lie under the same touch.
            if (item.sprite->isIdle()) wiggle(*item.sprite);
            continue;
        }
        if (item.kind == Kind::BigBeaker) {
            debugLog("大烧杯");
            if (item.bubble->isIdle()) showBubbles(*item.bubble);
            continue;
        }
        // Tested after the scenery, so rack tubes and big beakers answer even while dragging is
        // off.
        if (!canDrag_) return true;
        kFiles.play(kClick);
        if (item.kind == Kind::Tube) {
            showWord(kTubeNames[item.tube], {windowSize().width / 2, 1220}, 1, false);
            if (drops_[item.tube]) continue;
        }
        held_ = item;
        // Lifted from where it stands, so it doesn't jump at the first touch; once the finger
        // moves, it follows 60 units above it.
        item.sprite->setPosition(item.sprite->position() + Vec2{0, kLift});
        return true;
    }
    return true;
}

void VXCIUI_NuvLab::onTouchMoved(const Touch& touch) {
    if (held_) held_->sprite->setPosition(touch.position + Vec2{0, kLift});
}

void VXCIUI_NuvLab::onTouchEnded(const Touch&) {
    if (!held_) return;
    // held_ is emptied before the drop, so a second end of touch does nothing. With dragging off
    // and the item out of touchables_, it can't be picked up again while it pours. A cancelled
    // touch comes here too and drops the item just the same.
    const Item item = *std::exchange(held_, std::nullopt);
    canDrag_ = false;
    std::erase_if(touchables_, [&](const Item& each) { return each.sprite == item.sprite; });
    drop(item);
}

void VXCIUI_NuvLab::wiggle(Sprite& tube) {
    // The four turns cancel out, as in 10, -10, 10, -10, so the tube ends as it stood.
    const float sign = rng::draw() % 2 ? 10 : -10;
    tube.run(sequence(rotateBy(0.15f, sign), rotateBy(0.15f, -sign), rotateBy(0.15f, sign),
                      rotateBy(0.15f, -sign)));
    kFiles.play(wiggleClip(rng::draw() % 20 < 10 ? 1 : 2));
}

void VXCIUI_NuvLab::showBubbles(Sprite& bubble) {
    bubble.setOpacity(255);
    bubble.run(sequence(repeat(2, animate(framesNumbered(kBubbleFrames, 1, 3), 0.2f)), fadeOut(0.25f)));
    kFiles.play(kBubbling);
}

// Wherever it was let go of, it goes to where it belongs, at one speed.
void VXCIUI_NuvLab::drop(const Item& item) {
    // The steps below run on the item itself, so they hold it by a plain pointer.
    MySprite* sprite = item.sprite.get();
    const Tube tube = item.tube;
    const float beakerX = outline_ ? outline_->x() : centred(kOutlineAt).x;
    // `target` is where the item goes; `reference` serves only to work out how long the move
    // takes. A distance of 1000 at kDropSpeed gives 0.5 s.
    Vec2 target, reference;
    std::function<void()> then;
    switch (item.kind) {
        case Kind::LabBeaker:
            target = reference = outline_ ? outline_->position() : centred(kOutlineAt);
            then = [this, sprite] {
                beaker_ = sprite;
                // One below kItemZ, so bottles and tubes are drawn in front of the beaker they
                // pour into.
                beaker_->setZ(2);
                if (outline_) std::exchange(outline_, nullptr)->removeFromParent();
                kFiles.play(kPlaced);
                // The first round starts here without tubes: colour_ is still all zeros, which the
                // table names white.
                cuMoveIn();
            };
            break;
        case Kind::Tube:
            target = {beakerX + 150, 956};
            reference = centred({1126, 956});
            then = [this, sprite, tube] {
                const Frames tilting = framesNumbered(labFrames(kTubeNames[tube]), {1, 2, 1});
                // The tube waits 0.1 s and tilts for three frames of 0.2 s before its colour
                // counts, about 0.7 s after it reaches the beaker.
                sprite->run(sequence(wait(0.1f), animate(tilting, 0.2f),
                                     call([this, sprite, tube] { colorIn(*sprite, tube); })));
            };
            break;
        case Kind::Vinegar:
            target = {beakerX + 200, 728};
            reference = centred({1200, 728});
            then = [this, sprite] { cuAnimation(*sprite); };
            break;
        case Kind::Soda:
            target = {beakerX + 150, 800};
            reference = centred({1128, 800});
            then = [this, sprite] { sodaAnimation(*sprite); };
            break;
        default:
            return;
    }
    // The lab beaker is left out, or the next delivery would carry it off. The others are added
    // before they move, so colorInEnd already counts the tube that has just been poured.
    if (item.kind != Kind::LabBeaker) used_.push_back(item.sprite);
    sprite->run(sequence(moveTo(distance(sprite->position(), reference) / kDropSpeed, target), call(then)));
}

}  // namespace game
