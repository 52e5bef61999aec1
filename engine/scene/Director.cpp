/*
 * Changes scenes, orders the work of a frame and tears everything down. runScene() merely notes a
 * request in next_; advance() carries it out after the timed work, so a scene is not replaced in
 * the middle of its own step. During a cross-fade the old scene lives on in fading_, and draw()
 * lays a picture of it over the new one.
 */
#include "engine/scene/Director.h"

#include "engine/core/Clock.h"
#include "engine/graphics/FrameCache.h"
#include "engine/graphics/GlyphPages.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/TextureCache.h"
#include "engine/input/Dispatcher.h"
#include "engine/scene/ArmatureData.h"
#include "engine/scene/Particles.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scheduler.h"

namespace engine {

// Defined here because the header only declares RenderTexture, whose full type the Ref member
// needs.
Director::Director() = default;
Director::~Director() = default;

void Director::runScene(Ref<Scene> scene, float crossFadeSeconds) {
    if (!scene || scene == next_) return;
    // A request that is overtaken was never entered, so it is cleaned up without leave(), and kept
    // to the frame's end in case its own code is still running.
    if (next_) {
        next_->cleanUp();
        scheduler().keepToEndOfFrame(next_);
    }
    // Asking for the running scene cancels the pending change.
    next_ = scene == running_ ? nullptr : std::move(scene);
    nextFadeSeconds_ = crossFadeSeconds;
}

bool Director::isOnItsWayOut(const Node& node) const {
    if (!next_ || nextFadeSeconds_ > 0 || !running_) return false;
    const Node* root = &node;
    while (root->parent()) root = root->parent();
    return root == running_.get();
}

void Director::purge() {
    textureCache().removeUnused();
    files::forgetLookUps();
}

void Director::setDesignSize(Size size, Fit fit) {
    design_ = size;
    fit_ = fit;
}

Size Director::windowSize() const {
    // A 1024 by 768 design on 2048 by 1152 pixels becomes 1024 by 576 here, and about 1365 by 768
    // with the height fixed.
    if (fit_ == Fit::FixedWidth) return {design_.width, surface_.height * design_.width / surface_.width};
    return {surface_.width * design_.height / surface_.height, design_.height};
}

void Director::advance(double seconds) {
    if (!paused_) {
        textureCache().deliverBackgroundLoads();
        scheduler().advance(seconds);
        fadeElapsed_ += seconds;
    }
    // A new request cuts a fade short. This has to precede changeScene(), which may put another
    // scene into fading_. Both also happen while paused.
    if (fading_ && (next_ || fadeElapsed_ + kTimeTolerance >= fadeSeconds_)) finishCrossFade();
    if (next_) changeScene();
    scheduler().releaseRemoved();
    frameCache().settle();
}

void Director::changeScene() {
    // Emptied first, so that a runScene() made from enter() is kept for the next frame.
    const Ref<Scene> incoming = std::exchange(next_, nullptr);
    if (running_ && nextFadeSeconds_ > 0) {
        fadeSeconds_ = nextFadeSeconds_;
        fadeElapsed_ = 0;
        dispatcher().cancelAllTouches();
        fading_ = running_;
    } else {
        dismiss(running_);
    }
    running_ = incoming;
    running_->enter();
    // With a fade this waits for finishCrossFade().
    if (!fading_) running_->finishEntering();
    // What the new scene reads ahead, and a page for its text, reach the GPU before its first frame.
    textureCache().finishReading();
    glyphPages().makeFirstPage();
}

void Director::dismiss(Ref<Scene>& scene) {
    if (!scene) return;
    scene->leave();
    scene->cleanUp();
    scene = nullptr;
    scheduler().releaseRemoved();
}

void Director::finishCrossFade() {
    dismiss(fading_);
    fadePicture_ = nullptr;
    running_->finishEntering();
}

const DrawList& Director::record() {
    list_.clear();
    if (running_) running_->record(list_);
    list_.joinBatches();
    return list_;
}

void Director::draw() {
    record();
    if (fading_) {
        if (!fadePicture_) fadePicture_ = make<RenderTexture>(windowSize());
        fadePicture_->clear(kBlack);
        fadePicture_->draw(*fading_);
        fadePicture_->setPosition(windowCentre());
        // fading_ is set only for a fade longer than zero, so the division holds; halfway the
        // opacity is 127.
        fadePicture_->setOpacity(int(255 * (1 - fadeElapsed_ / fadeSeconds_)));
        fadePicture_->record(list_);
    }
    renderer().drawToSurface(list_, windowSize(), surface_);
}

void Director::shutDown() {
    dismiss(fading_);
    dismiss(running_);
    // A loop, because leaving or cleaning up a scene may request yet another.
    while (next_) {
        Ref<Scene> unentered = std::exchange(next_, nullptr);
        dismiss(unentered);
    }
    fadePicture_ = nullptr;
    paused_ = false;
    skipsNextFrameTime_ = false;
    dispatcher().cancelAllTouches();
    textureCache().abandonBackgroundLoads();
    scheduler().stopAllActions();
    scheduler().stopAllTimers();
    scheduler().releaseRemoved();
    armatureCache().removeAll();
    animationCache().removeAll();
    Particles::letGoOfAll();
    frameCache().removeAll();
    textureCache().removeAll();
    renderer().release();
}

}  // namespace engine
