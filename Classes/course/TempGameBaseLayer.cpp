/*
 * Prepares a course game for the app's current level and unit, and ends it. The next button,
 * `gameCompleted` and `clearAwayAndComplete` all lead to `completeStep`, where `completeOnce` lets
 * a single call lay the reward and report the score.
 */
#include "course/TempGameBaseLayer.h"

#include "app/GameApplication.h"
#include "bridge/VXInterface.h"
#include "course/GameRewardLayer.h"

namespace game {

bool TempGameBaseLayer::init() {
    if (!Layer::init()) return false;
    // Copied first, because the choice of sheets, the words and the next button below depend on
    // them.
    unit = app().unit;
    level = app().level;
    const bool mascotTalks = (level == 1 && unit == 1) || (level == 2 && unit == 4);
    if (mascotTalks) assets_.sheet("res/PublicImage/publion_say.plist");
    if (unit >= 1 && unit < kReviewUnit) loadWords(level, unit);
    assets_.sheet("res/PublicImage/pub_pics1.plist");
    readRewardAhead();
    addButtons();
    setBackKeyEnabled(true);
    return true;
}

void TempGameBaseLayer::addButtons() {
    backMenu = addBackButton(kBackMenuTag, [this] { backStudyLayer(); });

    // Outside these steps `nextMenu` stays null, so a game has to check it before showing it.
    if (app().stepKind < StepKind::Video || app().stepKind >= StepKind::Test || unit == kReviewUnit) return;
    const auto next =
        MenuItem::fromFiles("res/PublicImage/pub_next1.png", "res/PublicImage/pub_next2.png", [this] {
            // The handler reaches the menu through `this`, since `nextMenu` is assigned only after
            // the item has been made.
            gameCompleted();
            nextMenu->setVisible(false);
            nextMenu->setTouchEnabled(false);
        });
    nextMenu = add(Menu::of(next), {.at = inEitherDesign({1938, 1455}, {1840, 1200}, Pin::TopRight),
                                    .z = kButtonZ,
                                    .tag = kNextMenuTag,
                                    .hidden = true});
    // Hiding and disabling go together: a game that offers the button has to undo both.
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

void TempGameBaseLayer::clearAwayAndComplete() {
    // Animations and actions go first, so that they no longer keep in use what the last two calls
    // would clear.
    animationCache().removeAll();
    scheduler().stopAllActions();
    frameCache().removeUnused();
    textureCache().removeUnused();
    gameCompleted();
}

void TempGameBaseLayer::completeStep(int score) {
    // The score is captured by value, as `completeOnce` may run this after the call has returned.
    completeOnce([score] {
        GameRewardLayer::layOverRunningScene(GameRewardLayer::create());
        app().updateLearnProgressTable(score);
    });
}

}  // namespace game
