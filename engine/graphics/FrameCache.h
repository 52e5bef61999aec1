// Sprite frames and animations by name. Sprites and actions hold their own, so either cache may be
// emptied under a live scene.
#pragma once

#include <unordered_map>

#include "engine/files/Value.h"
#include "engine/graphics/Frame.h"

namespace engine {

class FrameCache {
public:
    // The texture is the one that the sheet names, unless another is given. Of two sheets with a name in
    // common, the one loaded last has it. Its picture is read on the reading threads, beside the pictures of
    // the other sheets loaded before the cache is next asked anything; it is waited for then, or at the end
    // of the step. A sheet whose frames are all still its own, on the same texture, is not read again, unless
    // other sheets are on their way in.
    void loadSheet(const std::string& sheet, const std::string& textureFile = "");
    void removeSheet(const std::string& sheet);
    void removeUnused();
    void removeAll();

    // Null, and reported as missing, if no loaded sheet has the name.
    Ref<Frame> get(const std::string& name);
    bool contains(const std::string& name);
    // Takes in the sheets whose pictures are being read.
    void settle();

private:
    struct Entry {
        Ref<Frame> frame;
        std::string sheet;
    };
    struct Pending {
        Value list;
        std::string texture;
        std::string path;
        std::string textureFile;
    };

    // What a sheet gave when it was last taken in.
    struct Taken {
        std::string textureFile;  // as it was asked for
        std::vector<std::string> names;
    };

    void take(const Pending& sheet);
    bool isWhole(const std::string& path, const std::string& textureFile) const;

    std::unordered_map<std::string, Entry> entries_;
    std::unordered_map<std::string, Taken> taken_;
    std::vector<Pending> pending_;
};

class AnimationCache {
public:
    void add(const std::string& name, Ref<Animation> animation) { animations_[name] = std::move(animation); }
    void remove(const std::string& name) { animations_.erase(name); }
    void removeAll() { animations_.clear(); }

    // Null, and reported as missing, if there is none.
    Ref<Animation> get(const std::string& name) const;
    bool contains(const std::string& name) const { return animations_.contains(name); }

private:
    std::unordered_map<std::string, Ref<Animation>> animations_;
};

inline FrameCache& frameCache() {
    return processWide<FrameCache>();
}

inline AnimationCache& animationCache() {
    return processWide<AnimationCache>();
}

// The cached frames of these names.
Frames framesNamed(const std::vector<std::string>& names);
// The cached frames that a format with one field names: framesNumbered("cat_{:04}.png", 1, 6). Counts
// down if `last` is the smaller.
Frames framesNumbered(const std::string& format, int first, int last);
Frames framesNumbered(const std::string& format, const std::vector<int>& numbers);

}  // namespace engine
