// The upright loading screen before an issue's daily content: the spoken duel, the word duel or the story
// book.
#pragma once

#include "course/LoadingScreen.h"

namespace game {

class VX_EveryDayLoadingLayer : public LoadingScreen {
public:
    enum class Kind { Speaking, Playing, Reading };

    VX_EveryDayLoadingLayer(int issue, const char* title, Kind kind);
    // The title may be null.
    static Ref<Scene> scene(int issue, const char* title, int /*value*/, Kind kind) {
        return sceneOf<VX_EveryDayLoadingLayer>(issue, title, kind);
    }

    static Vec2 returnMatchPosition(Vec2 point);

private:
    bool init() override;
    void onEnter() override;
    void schedule_enterGameScene();
    void replace();

    int issue_;
    std::string title_;
    Kind kind_;
};

}  // namespace game
