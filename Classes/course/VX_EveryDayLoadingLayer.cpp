/*
 * Shows the loading screen in an upright design and opens one issue's content after two seconds.
 * `init` builds the screen with `returnMatchPosition` as the placing rule, `onEnter` picks titles
 * by kind and starts the timer, and `replace` reports the visit to the host before it runs the
 * scene.
 */
#include "course/VX_EveryDayLoadingLayer.h"

#include "app/Catalogue.h"
#include "bridge/JNItools.h"
#include "bridge/VXInterface.h"
#include "common/PersonalApi.h"
#include "course/CourseFiles.h"

namespace game {

// A null title is replaced here, since a `std::string` can't be made from null. The text is
// copied, so the caller's pointer need not outlive the call.
VX_EveryDayLoadingLayer::VX_EveryDayLoadingLayer(int issue, const char* title, Kind kind)
    : issue_(issue), title_(title ? title : "没有Title呀"), kind_(kind) {
    if (!title) debugLog("title=====");
}

bool VX_EveryDayLoadingLayer::init() {
    // Set before `build`, whose placing rule reads the window size.
    director().setDesignSize({1536, 2048});
    if (!Layer::init()) return false;
    build(returnMatchPosition);
    return true;
}

Vec2 VX_EveryDayLoadingLayer::returnMatchPosition(Vec2 point) {
    // A point keeps its distance from the right edge, while its height is scaled by the window's
    // aspect ratio against 4:3. In a window of 1536 by 2048 that is 0.75 / 1.3333 = 0.5625, so y =
    // 80 becomes 45.
    const Size window = windowSize();
    return {window.width - (kMainDesign.width - point.x),
            point.y * (window.width / window.height) / 1.3333334f};
}

void VX_EveryDayLoadingLayer::onEnter() {
    static const std::map<Kind, Titles> kTitles = {
        {Kind::Speaking, {"练口语", "Speaking", course::prompt("Every_Speaking.mp3")}},
        {Kind::Playing, {"玩游戏", "Playing", course::prompt("Every_Playing.mp3")}},
        {Kind::Reading, {"读故事", "Reading", course::kStoryPrompt}},
    };
    // Without titles for the kind no timer is started, and the screen stays.
    if (!kTitles.contains(kind_)) return present(nullptr);
    present(&kTitles.at(kind_));
    schedule_enterGameScene();
}

void VX_EveryDayLoadingLayer::schedule_enterGameScene() {
    runAfter(2, [this] { replace(); });
}

void VX_EveryDayLoadingLayer::replace() {
    debugLog("进入期数＝＝＝＝ {}", issue_);
    // Chooses between the tablet and phone openers of the spoken duel and the story book; the word
    // duel has one for both.
    const bool tablet = host().isPadDevice();
    switch (kind_) {
        case Kind::Speaking:
            host().AVOSCloud_ViewEvent("每日Iphone游戏开启智能语音");
            host().AVOSCloud_ViewEvent(tablet ? "每日Ipad游戏开启智能语音" : "每日Iphone游戏开启智能语音");
            return director().runScene(catalogue().spokenDuel.on(tablet)(issue_, title_, 0));
        case Kind::Playing:
            host().AVOSCloud_ViewEvent("每日亲子练习");
            return director().runScene(catalogue().wordDuel(issue_));
        case Kind::Reading:
            host().AVOSCloud_ViewEvent("故事书进入总量安卓");
            host().AVOSCloud_ViewEvent("故事书进入量安卓版");
            JNItools::callJavaMathod_ReadingRecordManager_sendMSG_checkRecord();
            return director().runScene(catalogue().storyBook.on(tablet)(issue_, title_));
    }
}

}  // namespace game
