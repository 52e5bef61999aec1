// The screen before every course step. It names the step and, three seconds later, opens its game; or, at the
// end of a unit, asks the host to leave.
#pragma once

#include "app/StepKind.h"
#include "course/LoadingScreen.h"

namespace game {

class VXLoadingLayer : public LoadingScreen {
public:
    VXLoadingLayer(bool backToHost, bool finishedCourse)
        : backToHost_(backToHost), finishedCourse_(finishedCourse) {}
    static Ref<Scene> scene(bool backToHost, bool finishedCourse) {
        return sceneOf<VXLoadingLayer>(backToHost, finishedCourse);
    }

private:
    bool init() override;
    void onEnter() override;

    void dispatch();
    void backMainLayer() const;
    void selectSceneGameStyle() const;
    void selectModelGameStyle() const;
    void selectSentenceGameStyle() const;
    int gameNumberIn(const std::string& table) const;

    const bool backToHost_;
    const bool finishedCourse_;
    int level_ = 0;
    int unit_ = 0;
    StepKind kind_ = StepKind::Daily;
};

}  // namespace game
