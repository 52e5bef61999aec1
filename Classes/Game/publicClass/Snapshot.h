// Photos of a part of the scene, each cut by a mask and shown in a picture frame. Nothing is saved.
#pragma once

#include "Prelude.h"
#include "common/SceneAssets.h"

namespace game {

// The family's camera: its photos hang a little askew.
class QNCamera {
public:
    // Relative to the unit's game folder.
    explicit QNCamera(const std::string& framePicture);

    // Reads its frame and mask ahead, so that a photo later on finds them ready.
    void readAhead(SceneAssets& assets) const;
    Ref<Sprite> Photograph(Node& scene, const Rect& area) const;
    Ref<Sprite> Photograph(Node& scene, const Node& lens) const { return Photograph(scene, lens.bounds()); }
    // The bare picture.
    static Ref<Sprite> _cutoutScen(Node& scene, const Rect& area);

private:
    std::string frameFile_;
};

struct Qel_cutOffScreen {
    static Ref<Sprite> giveMeASceneAndARect(Node& scene, const Node& lens, const std::string& frameFile,
                                            const std::string& maskFile);
};

}  // namespace game
