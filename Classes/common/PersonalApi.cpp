/*
 * Moves design points onto a window of another shape, builds sprites and frame animations from
 * loaded sheets, and wraps number draws and sound. The two fit-position calls share one helper and
 * differ only in the design they measure against; listed sprites are placed through the main
 * design's unless raw positions are asked for. The animation calls start from one list of numbered
 * frames, reorder it where needed and run it on the node. Frames come from the shared frame cache,
 * so a sheet has to be loaded before its sprites are built: a listed sprite whose frame is not
 * there is left out.
 */
#include "common/PersonalApi.h"

#include <numeric>

#include "app/GameApplication.h"

namespace game {

// Adds none, half or all of the difference between window and design on each axis, by column and
// row 0 to 2. On a 2048 wide design and a 2400 wide window, Auto puts x 1800 in column 2, as it is
// past 1536, and moves it by 352 to 2152: still 248 from the right edge.
Vec2 pinned(Vec2 point, Size design, Pin pin) {
    const auto band = [](float at, float whole) { return at < whole / 4 ? 0 : at > whole * 3 / 4 ? 2 : 1; };
    if (pin < Pin::BottomLeft || pin > Pin::Auto) return {};
    const int column = pin == Pin::Auto ? band(point.x, design.width) : (int(pin) - 1) % 3;
    // Pins run row by row from the bottom left, three to a row: pin 6 gives column 5 % 3 = 2 and
    // row 5 / 3 = 1, the middle of the right side.
    const int row = pin == Pin::Auto ? band(point.y, design.height) : (int(pin) - 1) / 3;
    const Size window = windowSize();
    return point +
           Vec2{(window.width - design.width) * column / 2, (window.height - design.height) * row / 2};
}

Rect myWorldBoundingBox(const Node& node) {
    const Vec2 size{node.width() * node.scaleX(), node.height() * node.scaleY()};
    const Vec2 lowerLeft = node.position() - Vec2{size.x * node.anchor().x, size.y * node.anchor().y};
    const Node* parent = node.parent();
    const Vec2 a = parent ? parent->toWorld(lowerLeft) : lowerLeft;
    const Vec2 b = parent ? parent->toWorld(lowerLeft + size) : lowerLeft + size;
    // A negative scale, the node's own or a parent's, can swap the two corners, so the smaller
    // coordinate and the absolute difference keep the box's size positive.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

namespace {

// How far a span from `low`, `length` long, moves to lie within 0 to `window`.
float into(float low, float length, float window) {
    if (length > window) return 0;
    // A span from 900, 300 long, in a window of 1000 ends at 1200 and gives -200; one from -50
    // gives 50; one that fits gives 0.
    return low < 0 ? -low : std::min(0.0f, window - (low + length));
}

}  // namespace

float intoWindow(const Node& node) {
    const Rect box = myWorldBoundingBox(node);
    return into(box.x, box.width, windowSize().width);
}

Vec2 intoWindowBothWays(const Node& node) {
    const Rect box = myWorldBoundingBox(node);
    return {into(box.x, box.width, windowSize().width), into(box.y, box.height, windowSize().height)};
}

namespace PersonalApi {
namespace {

// Splits off whole design screens, pins the rest, and adds as many whole windows. With a 2048 wide
// design, x 2148 is one screen and 100, so it lands one window width beyond where 100 would.
// Truncation goes towards zero, so -100 stays on screen 0 as -100.
Vec2 fitPosition(Vec2 point, Size design, Pin pin) {
    // Checked here as well as in `pinned`, because the whole windows added below would otherwise
    // turn its (0, 0) into another point.
    if (pin < Pin::BottomLeft || pin > Pin::Auto) return {};
    const float across = std::trunc(point.x / design.width), up = std::trunc(point.y / design.height);
    return pinned(point - design.at(across, up), design, pin) + windowSize().at(across, up);
}

Ref<Node> addContainer(const std::string& name, const char* textureEnding, Node& layer,
                       const Placement& placement) {
    frameCache().loadSheet(name + ".plist", name + textureEnding);
    return layer.add(make<Node>(), placement);
}

}  // namespace

void initDesignSize() {
    director().setDesignSize(kMainDesign);
}

void resetDesignSize() {
    director().setDesignSize(kSecondDesign);
}

Vec2 oldGetFitPosition(Vec2 point, Pin pin) {
    return fitPosition(point, kMainDesign, pin);
}

Vec2 getFitPosition(Vec2 point, Pin pin) {
    return fitPosition(point, kSecondDesign, pin);
}

std::string getSystemPath(std::string_view name) {
    return fmt::format("res/game_scene/class{}/unit{}/{}", app().level, app().unit, name);
}

std::string pubGetSystemPath(std::string_view name) {
    return unitPath(app().level, app().unit, name);
}

std::string modelGetSystemPath(std::string_view name) {
    return fmt::format("res/game_model/{}", name);
}

std::string getParkGamePath(std::string_view name) {
    return fmt::format("res/parkGame/park_game_{}/{}", app().getPakeGameCurrentNumber(), name);
}

std::string unitPath(int level, int unit, std::string_view name) {
    return fmt::format("res/pub_element/L{}U{}/{}", level, unit, name);
}

Ref<Node> addBatchNode(const std::string& name, Node& layer, int z) {
    return addContainer(name, ".png", layer, {.z = z});
}

Ref<Node> addBatch(const std::string& name, Node& layer, int tag) {
    return addContainer(name, ".pvr.ccz", layer, {.z = 100, .tag = tag});
}

bool isWholeSprite(const Value& entry) {
    // Nested arrays and dictionaries rule an entry out, since the loader reads each field as a
    // plain text, number or flag. "x" and "y" must be present, while "tag", "z" and the flags may
    // be missing.
    const bool allTexts = std::ranges::all_of(
        entry, [](const Value& field) { return !field.isArray() && !field.isDictionary(); });
    return allTexts && entry.contains("x") && entry.contains("y") &&
           frameCache().contains(entry["name"].text());
}

std::vector<Ref<Sprite>> creatSpriteByPlist(const std::string& file, const std::string& key, Node& parent,
                                            bool rawPositions, Pin pin) {
    return creatSpriteByPlist(Value::load(file), file, key, parent, rawPositions, pin);
}

std::vector<Ref<Sprite>> creatSpriteByPlist(const Value& contents, const std::string& file,
                                            const std::string& key, Node& parent, bool rawPositions,
                                            Pin pin) {
    std::vector<Ref<Sprite>> sprites;
    for (const Value& entry : contents[key]) {
        if (!isWholeSprite(entry)) {
            debugLog("{}: a sprite of \"{}\" has no usable name, place or flags; it is left out", file, key);
            continue;
        }
        const Vec2 point{entry["x"].toInt(), entry["y"].toInt()};
        const int tag = entry["tag"].toInt();
        const auto sprite = Sprite::fromFrame(entry["name"].text());
        sprite->setFlippedX(entry["flipx"].toBool());
        sprite->setFlippedY(entry["flipy"].toBool());
        // A tag that is 0 becomes kNoTag, so a list cannot give a sprite the tag 0.
        sprites.push_back(parent.add(sprite, {.at = rawPositions ? point : oldGetFitPosition(point, pin),
                                              .z = entry["z"].toInt(),
                                              .tag = tag ? tag : kNoTag,
                                              .hidden = entry["hidden"].toBool()}));
    }
    return sprites;
}

Ref<Sprite> qmNewSpriteWithFrameName(const std::string& frame, float xPercent, float yPercent, float scale,
                                     float rotation, float anchorX, float anchorY) {
    constexpr float kDuelWidth = 1280, kDuelShape = 2.0f / 3;
    const Size screen = director().surfaceSize();
    // The width that x percentages refer to: the full 1280 on a surface of 2:3 or wider, less on a
    // narrower one. For 1080 by 1920 the shape is 0.5625, which gives 1280 * 0.84375 = 1080, so 50
    // percent is x 540. The y percentages use the window's height instead.
    const float base = kDuelWidth * std::min(1.0f, screen.width / screen.height / kDuelShape);
    Ref<Sprite> sprite = Sprite::fromFrame(frame);
    sprite->setAnchor({anchorX, anchorY});
    sprite->setScale(scale);
    sprite->setRotation(rotation);
    sprite->setPosition({base * xPercent / 100, windowSize().height * yPercent / 100});
    return sprite;
}

Vec2 getJueDuiPoint(const Node& sprite, Vec2 point) {
    return sprite.position() - sprite.middle() + point;
}

Vec2 newGetJueDuiPoint(const Node& sprite, Vec2 point) {
    return sprite.position() + (point - sprite.middle()) * sprite.scale();
}

bool isHaveAlpha(Vec2 point, Node& sprite) {
    return pixelOf(sprite, {std::trunc(point.x), std::trunc(point.y)}).alpha != 0;
}

// Builds a pattern first and numbers it from 1: the prefix "walk" with 4 digits makes
// "walk{:04}.png", then walk0001.png and on. The prefix becomes part of that pattern, so it must
// not contain braces. A count of 0 or less gives no frames.
Frames getArrayOfFrames(int count, const std::string& prefix, int digits) {
    return count > 0 ? framesNumbered(fmt::format("{}{{:0{}}}.png", prefix, digits), 1, count) : Frames();
}

Frames getArrayOfFramesNew(int count, const std::string& prefix, bool closeLoop) {
    Frames frames = getArrayOfFrames(count, prefix, 1);
    // Ends on the first frame again, by the same unpadded name that the list above uses for it.
    if (closeLoop) frames.push_back(frameCache().get(prefix + "1.png"));
    return frames;
}

Action repeated(int repeat, Action body) {
    return repeat == 0 ? forever(std::move(body)) : engine::repeat(repeat, std::move(body));
}

void init_Action(const std::string& prefix, int count, Node& node, int repeat, bool reverse, float delay,
                 int tag) {
    Frames frames = getArrayOfFrames(count, prefix, 4);
    if (reverse) std::ranges::reverse(frames);
    node.run(repeated(repeat, animate(frames, delay)), tag);
}

void buildAction(int count, const std::string& prefix, int digits, float delay, float pause, Node& node) {
    node.run(forever(sequence(animate(getArrayOfFrames(count, prefix, digits), delay), wait(pause))));
}

void buildActionStayFirst(int count, const std::string& prefix, int digits, float delay, float pause,
                          Node& node, int repeat) {
    Frames frames = getArrayOfFrames(count, prefix, digits);
    // Puts the first frame last, 1 2 3 becoming 2 3 1, so that the animation rests on frame 1
    // during the pause. An empty list has no second position to rotate to, hence the check.
    if (!frames.empty()) std::ranges::rotate(frames, frames.begin() + 1);
    node.run(repeated(repeat, sequence(animate(frames, delay), wait(pause))));
}

std::vector<int> getNumbersArr(int n, int k) {
    rng::seedFromClock();
    // A negative n counts as 0, as a vector cannot have a negative size.
    std::vector<int> left(std::max(n, 0)), drawn;
    std::iota(left.begin(), left.end(), 1);
    while (!left.empty() && std::ssize(drawn) < k) {
        // Fills the drawn slot with the last number, which is then popped, so nothing drawn can
        // come up again and no elements shift. From 1 2 3 4 5, drawing index 1 gives 2 and leaves
        // 1 5 3 4.
        drawn.push_back(std::exchange(left[rng::drawBelow(int(left.size()))], left.back()));
        left.pop_back();
    }
    return drawn;
}

std::vector<int>& bubblingSort(std::vector<int>& numbers) {
    std::ranges::sort(numbers);
    return numbers;
}

void myPlayMusic(const std::string& file, bool loop) {
    if (voiceOnOff) audio::playMusic(file, loop);
}

audio::EffectId myPlayEffect(const std::string& file, bool loop) {
    // With the switch off the caller gets 0 in place of an effect's id.
    return voiceOnOff ? audio::playEffect(file, loop) : 0;
}

void myPreLoadEffect(const std::vector<std::string>& names) {
    if (!names.empty()) audio::preload(names.front());
}

void myPreLoadMusic(const std::vector<std::string>& names) {
    myPreLoadEffect(names);
}

}  // namespace PersonalApi
}  // namespace game
