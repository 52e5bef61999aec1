// Skeletal exports (".ExportJson"), and the cache that knows them by armature name.
#pragma once

#include <map>
#include <memory>

#include "engine/graphics/Frame.h"

namespace engine {

struct BonePose {
    Vec2 position;
    Vec2 scale{1, 1};
    Vec2 skew;  // radians: x leans the vertical axis clockwise, y the horizontal one anticlockwise

    Transform transform() const;
};

struct ArmatureData {
    struct Display {
        Ref<Frame> frame;
        Transform toBone;
    };
    struct Bone {
        std::string name;
        int parent = -1;  // always an earlier bone
        int z = 0;
        BonePose rest;
        std::vector<Display> displays;
    };
    struct Key {
        float frame = 0;
        BonePose pose;  // on top of the bone's rest
        Colour colour;
        int display = 0;  // negative shows nothing
        int z = 0;
        int easing = 0;
        bool tweens = true;
    };
    struct Movement {
        std::string name;
        float frames = 0;
        float framesPerSecond = 60;
        bool loops = false;
        std::vector<std::vector<Key>> tracks;  // by bone; a bone without keys is not shown
    };

    std::vector<Bone> bones;
    std::vector<Movement> movements;
};

class ArmatureCache {
public:
    // Also loads the frames of the export's sheets: those it names, unless a sheet is given. An export that
    // is loaded is not read again, only its sheets.
    void load(const std::string& exportFile, const std::string& sheet = "", const std::string& texture = "");
    // Also removes the frames of its sheets.
    void remove(const std::string& exportFile);
    void removeAll();

    // Null, and reported as missing, if no loaded export has it.
    std::shared_ptr<const ArmatureData> get(const std::string& armatureName) const;

private:
    struct Export {
        std::vector<std::string> sheets;
        std::map<std::string, std::shared_ptr<const ArmatureData>> armatures;
    };
    std::map<std::string, Export> exports_;
};

inline ArmatureCache& armatureCache() {
    return processWide<ArmatureCache>();
}

}  // namespace engine
