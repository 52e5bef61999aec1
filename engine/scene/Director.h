// Owns the running scene and the design size, and runs one frame at a time.
#pragma once

#include <atomic>

#include "engine/graphics/DrawList.h"
#include "engine/scene/Layer.h"

namespace engine {

class RenderTexture;

// Which side of the design size is exact; the other follows the surface's shape.
enum class Fit { FixedHeight, FixedWidth };

class Director {
public:
    Director();
    ~Director();

    // Takes effect at the frame's scene change; the last request wins, and a null scene is ignored.
    void runScene(Ref<Scene> scene, float crossFadeSeconds = 0);
    Scene* runningScene() const { return running_; }
    bool isCrossFading() const { return fading_; }
    // Whether the node belongs to a scene that another one is about to replace without a cross-fade. Such a
    // scene is over for the child: its actions, updates and timers do not run again.
    bool isOnItsWayOut(const Node& node) const;

    // Holds actions, updates and timers.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }
    // Drops unused textures and path look-ups.
    void purge();
    // The next frame runs no step: the time since the frame before is dropped, so that a long piece of work
    // (a snapshot, say) is not made up for with a jump.
    void skipNextFrameTime(bool skip = true) { skipsNextFrameTime_ = skip; }
    bool skipsNextFrameTime() const { return skipsNextFrameTime_; }

    void setDesignSize(Size size, Fit fit = Fit::FixedHeight);
    void setSurface(Size pixels) { surface_ = pixels; }
    // From any thread: the host may tell it before the surface or between an end and a start.
    void setDpi(float dpi) { dpi_ = dpi; }
    // In design units; all of it is visible.
    Size windowSize() const;
    Size surfaceSize() const { return surface_; }
    float pixelsPerUnit() const { return surface_.height / windowSize().height; }
    float dpi() const { return dpi_; }

    // The platform's side: see Platform.h.
    void advance(double seconds);
    // All of drawing that comes before GL.
    const DrawList& record();
    void draw();
    void shutDown();

private:
    void changeScene();
    void dismiss(Ref<Scene>& scene);
    void finishCrossFade();

    Ref<Scene> running_;
    Ref<Scene> next_;
    float nextFadeSeconds_ = 0;

    Ref<Scene> fading_;
    Ref<RenderTexture> fadePicture_;
    double fadeSeconds_ = 0;
    double fadeElapsed_ = 0;

    Size surface_{1024, 768};
    Size design_{1024, 768};
    Fit fit_ = Fit::FixedHeight;
    std::atomic<float> dpi_ = 160;
    bool paused_ = false;
    bool skipsNextFrameTime_ = false;
    DrawList list_;
};

inline Director& director() {
    return processWide<Director>();
}

inline Size windowSize() {
    return director().windowSize();
}

inline Vec2 windowCentre() {
    return windowSize().centre();
}

}  // namespace engine
