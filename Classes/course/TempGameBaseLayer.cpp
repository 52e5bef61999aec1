#include "course/TempGameBaseLayer.h"

#include "app/GameApplication.h"
#include "bridge/VXInterface.h"
#include "course/GameRewardLayer.h"

namespace game {

bool TempGameBaseLayer::init() {
    if (!Layer::init()) return false;
    unit = app().unit;
    level = app().level;
    const bool mascotTalks = (level == 1 && unit == 1) || (level == 2 && unit == 4);
    if (mascotTalks) assets_.sheet("res/PublicImage/publion_say.plist");
    if (unit >= 1 && unit < kReviewUnit) loadWords(level, unit);
    assets_.sheet("res/PublicImage/pub_pics1.plist");
    GameRewardLayer::readAhead(*this, rewardSheet_);
    addButtons();
    setBackKeyEnabled(true);
    return true;
}

void TempGameBaseLayer::addButtons() {
    constexpr int kButtonZ = 9900;
    const auto back = MenuItem::fromFiles("res/PublicImage/pub_back_1.png", "res/PublicImage/pub_back_2.png",
                                          [this] { backStudyLayer(); });
    backMenu = add(
        Menu::of(back),
        {.at = inEitherDesign({110, 1455}, {80, 1200}, Pin::TopLeft), .z = kButtonZ, .tag = kBackMenuTag});

    if (app().stepKind < StepKind::Video || app().stepKind >= StepKind::Test || unit == kReviewUnit) return;
    const auto next =
        MenuItem::fromFiles("res/PublicImage/pub_next1.png", "res/PublicImage/pub_next2.png", [this] {
            gameCompleted();
            nextMenu->setVisible(false);
            nextMenu->setTouchEnabled(false);
        });
    nextMenu = add(Menu::of(next), {.at = inEitherDesign({1938, 1455}, {1840, 1200}, Pin::TopRight),
                                    .z = kButtonZ,
                                    .tag = kNextMenuTag,
                                    .hidden = true});
    nextMenu->setTouchEnabled(false);
}

void TempGameBaseLayer::backStudyLayer() {
    audio::playEffect("res/PublicAudio/pubBtnClickaudio.mp3");
    onBackKey();
}

void TempGameBaseLayer::onBackKey() {
    debugLog("keyBackClicked===============");
    host().clickBackToAppController();
}

void TempGameBaseLayer::completeStep(int score) {
    // A game with nothing to play ends in its set-up, while the loading screen is still the running scene.
    if (!isEntered()) return startTimerOnce("gameCompleted", 0, [this, score] { completeStep(score); });
    if (std::exchange(completed_, true)) return;
    GameRewardLayer::layOverRunningScene(GameRewardLayer::create());
    app().updateLearnProgressTable(score);
}

}  // namespace game
