// A tap on the front card downloads its game, or opens it; the back button leaves the park.
#include "Game/park/wheel/ParkWheelFiles.h"
#include "Game/park/wheel/selectLayer.h"
#include "bridge/JNItools.h"
#include "bridge/VXInterface.h"

namespace game {
namespace {

using namespace wheel;

constexpr float kTapSlack = 15;

}  // namespace

void selectLayer::gotoGame() {
    // Runs once the wheel has settled after a release. Waiting legs or a missing front card mean
    // there is nothing to open yet.
    tuLayerBase* front = frontCard();
    if (!front || !legsOut_) return;
    const Rect face = myWorldBoundingBox(*front->face());
    // A tap must start and end on the card's face and move less than 15 units along the drag axis:
    // 14 counts, 15 does not.
    if (!face.contains(begin_) || !face.contains(end_) || std::abs(along(begin_) - along(end_)) >= kTapSlack)
        return;
    if (front->isDownloaded()) return enterGame(*front);
    if (front->isDownloading()) return;
    const int network = tiShi::networkType();
    if (network == tiShi::kNoNetwork || network == tiShi::kMobileData) {
        // The wheel takes no touches while the prompt is up.
        touchAllowed_ = false;
        if (prompt_) prompt_->tiShiIn(network);
        return;
    }
    front->xiaZaiAction();
}

void selectLayer::enterGame(tuLayerBase& card) {
    touchAllowed_ = false;
    // With parkFirstEntry cleared, the next wheel skips its opening and calls showOpened().
    app().parkSelectShown = false;
    app().parkFirstEntry = false;
    // The phone's host finds a downloaded game's folder by itself.
    if (layout_.asksForSearchPath)
        JNItools::callJavaMathod_ParkGameActivity_sendMSG_addSearchPath(card.gameNumber());
    card.face()->run(sequence(toPlayParkEffect(kParkSounds.clip(kEnterSound)), scaleTo(0.15f, f_ - 0.3f),
                              scaleTo(0.07f, f_), call([this, &card] {
                                  if (card.tiaoZhuan()) return;
                                  // No such game here: the wheel stays, and works.
                                  app().parkSelectShown = true;
                                  toOpenTouch();
                              })));
}

// ---- The host ----

void selectLayer::downFail(int id) {
    // The card may have been turned off the wheel while its game was downloading, so the spares
    // are searched too.
    for (const auto* list : {&cards_, &spareCards_}) {
        const auto found =
            std::ranges::find(*list, id, [](const Ref<tuLayerBase>& card) { return card->gameNumber(); });
        if (found == list->end()) continue;
        (*found)->resetDownload();
        return;
    }
}

void selectLayer::fanHuiCallBack() {
    // The button can be pressed while the wheel is opening, turning or entering a game; this check
    // keeps it from leaving then.
    if (!touchAllowed_) return debugLog("选择不允许点返回");
    host().AVOSCloud_ViewPageEnd("乐园");
    touchAllowed_ = false;
    // Played once as music, not as an effect, so it takes the place of the looping park tune.
    audio::playMusic(kParkSounds.clip(kBackSound), false);
    app().parkSelectShown = false;
    host().clickBackToAppController();
}

}  // namespace game
