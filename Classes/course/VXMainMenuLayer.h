// A text menu for developers: pick a level, a unit and a step, and its loading screen opens.
#pragma once

#include "app/StepKind.h"
#include "common/PagingScrollView.h"

namespace game {

class VXMainMenuLayer : public Layer, public PagingScrollViewDelegate {
public:
    static Ref<Scene> scene() { return sceneOf<VXMainMenuLayer>(); }

private:
    bool init() override;
    bool onTouchBegan(const Touch& touch) override;

    void reloadUnitLayer();
    void reloadChooseLayer();
    void enterChooseStyle(StepKind kind);
    void enterLoadingStyle() { enterChooseStyle(StepKind::Daily); }

    Ref<Layer> levelPage_;
    Ref<Layer> unitPage_;
    Ref<Layer> stepPage_;
};

}  // namespace game
