/*
 * Covers the scene with a dimmed layer that holds back touches and, by type_, shows a wait, a
 * prompt or the question whether to leave. A wait or prompt ends through replace, reached by a
 * timer or, for Saving, after uploadAnswered; the question ends at a button. uploaded_ has three
 * states, no answer yet, success and failure, and replace and removeSelf go by it together with
 * type_.
 */
#include "Game/storyBook/VX_StoryLoadingLayer.h"

#include "Game/storyBook/StoryStyle.h"
#include "bridge/VXInterface.h"

namespace game {

using namespace story;

void VX_StoryLoadingLayer::loadFrames(SceneAssets& assets) {
    kFiles.sheet(assets, kOverlaySheet);
}

bool VX_StoryLoadingLayer::init() {
    if (!Layer::init()) return false;
    loadFrames(assets_);
    add(make<ColourLayer>(kBlack.withAlpha(200)));
    message_ = add(Label::create("loading……", kHeadingFont, 50, kGold),
                   {.at = middle() - Vec2{0, 300}, .z = 2, .hidden = true});
    // A lower number is asked first, so the layer takes touches ahead of the menus, and by
    // swallowing them keeps them from what lies below.
    setTouchOptions({.priority = kMenuTouchPriority - 1, .swallows = true});
    setTouchEnabled(true);
    return true;
}

void VX_StoryLoadingLayer::onEnter() {
    audio::stopMusic();
    switch (type_) {
        case Type::Making:
            runAfter(3, [this] { replace(); });
            return showWaiting("正在制作你的故事书，请稍候...");
        case Type::Saving:
            return showWaiting("正在保存你的故事书，请稍候...");
        case Type::Login:
            return showPrompt(kLoginPrompt, 2.5f);
        case Type::Leave:
            return showLeaveQuestion();
        case Type::NoRecording:
            return showPrompt(kNoRecordingPrompt, 3);
    }
}

void VX_StoryLoadingLayer::showWaiting(const std::string& text) {
    const auto busy =
        add(Sprite::fromFrame(firstFrame(kBusy)), {.at = middle() + Vec2{0, 100}, .z = 1, .scale = 2});
    PersonalApi::buildActionStayFirst(3, kBusy, 1, 0.2f, 0.2f, *busy, 0);
    message_->setText(text);
    message_->setVisible(true);
}

void VX_StoryLoadingLayer::showPrompt(const std::string& picture, float seconds) {
    audio::stopAllEffects();
    add(Sprite::fromFile(kFiles.picture(picture)), {.at = middle(), .z = 5});
    runAfter(seconds, [this] { replace(); });
}

void VX_StoryLoadingLayer::showLeaveQuestion() {
    const bool tablet = host().isPadDevice();
    // Fractions are taken from the centred content, not the window: if the window is 1000 wide and
    // the content 800, 0.299 gives 500 - 0.201 * 800 = 339.2.
    const auto onPhone = [&](float across, float up) {
        return Vec2{width() / 2 + (across - 0.5f) * phoneContentWidth(), up * height()};
    };
    add(Sprite::fromFile(kFiles.picture(kLeaveBoard)),
        {.at = tablet ? middle() : onPhone(0.5f, 0.552f), .z = 5});
    leaveButton_ = addButton("确认离开", tablet ? fit(801, 584) : onPhone(0.299f, 0.457f));
    stayButton_ = addButton("留下继续", tablet ? fit(1255, 584) : onPhone(0.694f, 0.457f));
}

// Gives back the picture rather than the label, since its bounds are what onTouchBegan tests.
Ref<Sprite> VX_StoryLoadingLayer::addButton(const std::string& text, Vec2 position) {
    add(Label::create(text, kHeadingFont, 55), {.at = position, .z = 12});
    return add(Sprite::fromFile(kFiles.picture(kButton)), {.at = position, .z = 10});
}

// The buttons exist only for Leave, so other types return before touching them. Each way returns
// true, which lets the layer swallow the touch.
bool VX_StoryLoadingLayer::onTouchBegan(const Touch& touch) {
    if (type_ != Type::Leave) return true;
    const Vec2 point = toLocal(touch.position);
    if (leaveButton_->bounds().contains(point)) {
        menuBackCallBack();
    } else if (stayButton_->bounds().contains(point)) {
        menuCloseCallBack();
    }
    return true;
}

void VX_StoryLoadingLayer::menuBackCallBack() {
    kFiles.play(kClick);
    host().clickBackToAppController();
}

void VX_StoryLoadingLayer::menuCloseCallBack() {
    kFiles.play(kClick);
    removeSelf();
}

// Only the first answer counts; a set uploaded_, even one that says failure, turns later ones
// away. saved_ may be empty and is called at once on success, a second before the message changes.
void VX_StoryLoadingLayer::uploadAnswered(bool succeeded) {
    if (type_ != Type::Saving || uploaded_) return;
    uploaded_ = succeeded;
    if (succeeded && saved_) saved_();
    runAfter(1, [this] { replace(); });
}

void VX_StoryLoadingLayer::replace() {
    if (type_ == Type::Making) {
        host().AVOSCloud_ViewEvent("故事书录音制作");
        kFiles.play(kEndPageShows);
        closeAfterSaying("哇哦~你的故事书做好啦！", 1);
    } else if (uploaded_ == true) {
        host().AVOSCloud_ViewEvent("故事书录音分享");
        closeAfterSaying("保存成功", 1);
    } else if (uploaded_ == false) {
        closeAfterSaying("网络好像不太给力哦，请检查网络后重新操作。", 2);
    } else {
        removeSelf();
        if (type_ == Type::Login) host().callLogin();
    }
}

// The layer does not pass its fade on, so the message stays readable to the end.
void VX_StoryLoadingLayer::closeAfterSaying(const std::string& text, float seconds) {
    message_->setText(text);
    run(sequence(fadeOut(seconds), call([this] { removeSelf(); })));
}

// The host hears of a finished book or a successful upload only now, after the closing message has
// faded; a failed upload is not reported to it.
void VX_StoryLoadingLayer::removeSelf() {
    if (type_ == Type::Making) host().storyMakeFinishedCallBack();
    if (uploaded_ == true) host().storyShareFinishedCallBack();
    removeFromParent();
}

}  // namespace game
