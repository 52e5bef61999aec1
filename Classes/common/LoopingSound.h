// An effect that loops for as long as something goes on, and never outlives its screen.
#pragma once

#include "Prelude.h"

namespace game {

class LoopingSound {
public:
    LoopingSound() = default;
    LoopingSound(const LoopingSound&) = delete;
    ~LoopingSound() { stop(); }

    bool isPlaying() const { return id_ != 0; }
    // Does nothing if it is playing already.
    void start(const std::string& file) {
        if (!id_) id_ = audio::playEffect(file, true);
    }
    void startOrResume(const std::string& file) { id_ ? audio::resumeEffect(id_) : start(file); }
    void pause() { audio::pauseEffect(id_); }
    void stop() { audio::stopEffect(std::exchange(id_, 0)); }

private:
    audio::EffectId id_ = 0;
};

}  // namespace game
