// The games' toolbox: layout, resource paths, sprites, frame animations, chance and sound.
#pragma once

#include "Prelude.h"

namespace game {

// What a design point keeps its distance to on a window of another shape. Data files use these numbers.
enum class Pin {
    BottomLeft = 1,
    Bottom = 2,
    BottomRight = 3,
    Left = 4,
    Centre = 5,
    Right = 6,
    TopLeft = 7,
    Top = 8,
    TopRight = 9,
    Auto = 10,  // the nearest edge from the outer quarters, otherwise the centre
};

constexpr Size kMainDesign{2048, 1536};
constexpr Size kSecondDesign{1920, 1280};
constexpr Size kPortraitDesign{1080, 1920};

// A point of a design on the window. Gives (0, 0) for a number that is no pin.
Vec2 pinned(Vec2 point, Size design, Pin pin);

// A node's box in window coordinates from its position, anchor, size and scale, turned by its parents but
// not by its own rotation: what the games' buttons and plates are hit-tested against.
Rect myWorldBoundingBox(const Node& node);
// How far along x a node has to move for all of it to stand in the window: nothing when it does already or
// is wider than the window. For a bubble or a board that would run past an edge.
float intoWindow(const Node& node);
// The same along both axes: for a board that may run past a side or the top.
Vec2 intoWindowBothWays(const Node& node);

namespace PersonalApi {

// The sound switch, which nothing turns off.
inline bool voiceOnOff = true;

// ---- Layout ----

void initDesignSize();   // the main design
void resetDesignSize();  // the second design

// From the main design, and from the second. Whole design screens in a point become whole windows.
Vec2 oldGetFitPosition(Vec2 point, Pin pin);
Vec2 getFitPosition(Vec2 point, Pin pin);
inline Vec2 oldGetFitPosition(float x, float y, Pin pin) {
    return oldGetFitPosition({x, y}, pin);
}
inline Vec2 getFitPosition(float x, float y, Pin pin) {
    return getFitPosition({x, y}, pin);
}

// ---- Paths ----

std::string getSystemPath(std::string_view name);       // the unit game's folder
std::string pubGetSystemPath(std::string_view name);    // the unit's words
std::string modelGetSystemPath(std::string_view name);  // the template games' folder
std::string getParkGamePath(std::string_view name);
// The words of any unit.
std::string unitPath(int level, int unit, std::string_view name);

// ---- Sprites ----

// Each loads the sheet "<name>.plist" and adds a container for its sprites. To have the sheet unloaded
// again, name it in a SceneAssets too.
Ref<Node> addBatchNode(const std::string& name, Node& layer, int z);
Ref<Node> addBatch(const std::string& name, Node& layer, int tag);
// A sprite of a scene file: a frame's "name", an "x" and a "y", and texts for the rest of its fields.
bool isWholeSprite(const Value& entry);
// Adds the sprites listed under the key, and returns them in that order. One that is not whole is logged by
// the file's name and left out.
std::vector<Ref<Sprite>> creatSpriteByPlist(const std::string& file, const std::string& key, Node& parent,
                                            bool rawPositions, Pin pin);
// The same from the file's contents, read before.
std::vector<Ref<Sprite>> creatSpriteByPlist(const Value& contents, const std::string& file,
                                            const std::string& key, Node& parent, bool rawPositions, Pin pin);
// Placed by percentages of the word duel's screen.
Ref<Sprite> qmNewSpriteWithFrameName(const std::string& frame, float xPercent, float yPercent, float scale,
                                     float rotation, float anchorX, float anchorY);

// From a centred sprite's own space to its parent's: the first ignores its scale.
Vec2 getJueDuiPoint(const Node& sprite, Vec2 point);
Vec2 newGetJueDuiPoint(const Node& sprite, Vec2 point);
// Whether the sprite is not transparent at this point of its parent's space.
bool isHaveAlpha(Vec2 point, Node& sprite);

// ---- Frame animations. A repeat count of 0 is for ever. ----

// "<prefix>1.png" and on, padded with zeros to `digits`.
Frames getArrayOfFrames(int count, const std::string& prefix, int digits);
Frames getArrayOfFramesNew(int count, const std::string& prefix, bool closeLoop);
Action repeated(int repeat, Action body);
// Runs "<prefix>0001.png" and on.
void init_Action(const std::string& prefix, int count, Node& node, int repeat, bool reverse, float delay,
                 int tag = kNoTag);
void buildAction(int count, const std::string& prefix, int digits, float delay, float pause, Node& node);
void buildActionStayFirst(int count, const std::string& prefix, int digits, float delay, float pause,
                          Node& node, int repeat);

// ---- Chance ----

// Empties the list into a new one, in the order that `below` draws: rng::drawBelow or rng::freshBelow.
template <class T>
std::vector<T> drawAll(std::vector<T>& items, int (*below)(int)) {
    std::vector<T> drawn;
    while (!items.empty()) {
        const auto item = items.begin() + below(int(items.size()));
        drawn.push_back(std::move(*item));
        items.erase(item);
    }
    return drawn;
}

// Exchanges two drawn positions, so many times.
void shuffleBySwaps(auto& items, int swaps, int (*below)(int) = rng::drawBelow) {
    for (int count = int(std::size(items)); count > 0 && swaps > 0; --swaps) {
        const int first = below(count);
        std::swap(items[first], items[below(count)]);
    }
}

// Reseeds, and draws k different numbers from 1..n (all of them if k is more).
std::vector<int> getNumbersArr(int n, int k);

// Does not reseed.
void randomlySort(auto& items) {
    for (int i = 0, count = int(std::size(items)); i < count; ++i)
        std::swap(items[i], items[i + rng::drawBelow(count - i)]);
}

// Reseeds, and leaves the list empty.
template <class T>
std::vector<T> randomArrayIndex(std::vector<T>& items) {
    rng::seedFromClock();
    return drawAll(items, rng::drawBelow);
}

std::vector<int>& bubblingSort(std::vector<int>& numbers);

// ---- Sound, behind the switch ----

void myPlayMusic(const std::string& file, bool loop);
audio::EffectId myPlayEffect(const std::string& file, bool loop = false);
// Only the first name is loaded.
void myPreLoadEffect(const std::vector<std::string>& names);
void myPreLoadMusic(const std::vector<std::string>& names);

}  // namespace PersonalApi

// Used on nearly every line of a game's set-up.
using PersonalApi::getFitPosition;
using PersonalApi::oldGetFitPosition;

}  // namespace game
