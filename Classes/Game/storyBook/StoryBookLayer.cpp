/*
 * Runs the part of the story book that does not depend on the device, and calls the device's
 * virtual methods for the rest. Recording, making and sharing each wait for the host: a request
 * leaves a mark (a queued page, making_, uploaded_), and the answer uses it up, so that an
 * unexpected or repeated answer does nothing. Overlays are added to the layer's parent under one
 * tag, and back actions look there first.
 */
#include "Game/storyBook/StoryBookLayer.h"

#include "Game/storyBook/StoryIntroduction.h"
#include "Game/storyBook/StoryStyle.h"
#include "bridge/VXInterface.h"

namespace game {

using namespace story;

namespace {

using Overlay = VX_StoryLoadingLayer::Type;
constexpr int kOverlayTag = 101;

}  // namespace

bool StoryBookLayer::init() {
    if (!Layer::init()) return false;
    for (const char* sheet : kSheets) kFiles.sheet(assets_, sheet);
    VX_StoryLoadingLayer::loadFrames(assets_);
    for (int page = StoryBook::kCover; page <= book_.pageCount(); ++page)
        assets_.picture(book_.backBookPageImage(page));
    // The sheets are loaded by now, so the device's interface can be built from their frames.
    initInterface();
    host().storyRecordDeleteRecordFiles();
    setTouchEnabled(true);
    setBackKeyEnabled(true);
    return true;
}

void StoryBookLayer::onEnter() {
    host().isOpenMicrophone();
    host().createCurrentRecordFilePage(book_.id());
    showFirstPage();
}

void StoryBookLayer::addTitleBar(Vec2 barAt, float barHeight, Vec2 headingAt, float fontSize) {
    const auto bar = add(Sprite::fromFile(kPracticeFiles.picture(kTitleBar)), {.at = barAt, .z = 8});
    // Twice its length spans the design; a wider window needs more.
    bar->setScale(std::max(2.0f, windowSize().width / std::max(1.0f, bar->width())), barHeight);
    bar->setTint({249, 201, 33});
    add(Label::create("读故事", kHeadingFont, fontSize, {117, 41, 23}), {.at = headingAt, .z = 40});
}

void StoryBookLayer::introduce(Vec2 position, float fullScale, float pause, std::function<void()> over) {
    introduction_ =
        add(make<StoryIntroduction>(fullScale, pause, std::move(over)), {.at = position, .z = 10});
}

// introduce must have run before this, as introduction_ is used without a check. backStudyLayer
// relies on that too.
void StoryBookLayer::endIntroduction() {
    introduction_->removeFromParent();
}

void StoryBookLayer::changePicture(float fadeSeconds, Action next) {
    // Until the fade-out is over the picture still shows the old page. The mark tells
    // finishPictureChange that the new content is still due.
    pictureIsStale_ = true;
    picture_->stopActions();
    picture_->run(sequence(fadeOut(fadeSeconds), call([this] {
                               pictureIsStale_ = false;
                               resetBookSpriteContent();
                           }),
                           show(), fadeIn(fadeSeconds), std::move(next)));
}

Action StoryBookLayer::thenPageAudio(float delay) {
    return sequence(wait(delay), call([this] {
                        // Tested when the wait is over, not when the action is built, since a
                        // recording may have begun in between and the narration would sound into
                        // it.
                        if (!recording_) playPageAudio();
                    }));
}

void StoryBookLayer::finishPictureChange() {
    picture_->stopActions();
    picture_->setOpacity(255);
    // Past the middle of the change the content is already set and the mark is clear, so just the
    // opacity needed mending. Clearing the mark here keeps the content from being set twice.
    if (std::exchange(pictureIsStale_, false)) resetBookSpriteContent();
}

void StoryBookLayer::setSpeakerOn(bool on) {
    speakerOn_ = on;
    speaker_->setFrame(on ? kSpeakerOn : kSpeakerOff);
}

void StoryBookLayer::playTake() {
    if (book_.hasTake(page_)) effect_ = audio::playEffect(book_.takePath(page_));
}

void StoryBookLayer::takeAnswered(bool stored) {
    const auto answer = book_.takeAnswered(stored);
    if (!answer) return;
    debugLog("{}", answer->stored ? "录音成功" : "无录音，录音失败");
    if (answer->stored) pageRecorded(answer->page);
    // A stored take counts for its own page, wherever the child is now. If page 3's answer comes
    // while page 4 is shown, pageRecorded(3) runs but takeEnded does not. It is also held back
    // while a newer take waits, or once the book is being made, as the controls then no longer
    // belong to this take.
    if (answer->isLatest && answer->page == page_ && mode_ != Mode::Made) takeEnded(answer->stored);
}

Ref<MenuItem> StoryBookLayer::makeBookItem(MenuItem::Callback storyMakeMethod) {
    Ref<MenuItem> item = MenuItem::fromFrames(kMakeBook, kMakeBookDown, std::move(storyMakeMethod));
    item->setScale(2);
    return item;
}

Ref<Menu> StoryBookLayer::makeShareMenu(Vec2 shareAt, MenuItem::Callback share, Vec2 listenAt,
                                        MenuItem::Callback listen) {
    Ref<Menu> menu = make<Menu>();
    menu->add(MenuItem::fromFrames(kShare, kShareDown, std::move(share)), {.at = shareAt});
    menu->add(MenuItem::fromFrames(kButton, kButtonDown, std::move(listen)), {.at = listenAt});
    return menu;
}

bool StoryBookLayer::startMaking() {
    kFiles.play(kClick);
    // Without a take, only the prompt appears and the mode stays as it was. Otherwise making_ lets
    // one finishing answer through.
    making_ = !book_.recordedPages().empty();
    showOverlay(making_ ? Overlay::Making : Overlay::NoRecording);
    if (!making_) return false;
    bookMade_ = true;
    mode_ = Mode::Made;
    stopActions();
    // The mode is already Made here, so content that was still due is set under the new mode.
    finishPictureChange();
    return true;
}

void StoryBookLayer::storyMakeFinishedCallBack() {
    if (!std::exchange(making_, false)) return;
    recording_ = playing_ = speakerOn_ = false;
    // Stopped first, as an action still running on the speaker could bring its opacity back.
    speaker_->stopActions();
    speaker_->setOpacity(0);
    showMadeBook();
}

void StoryBookLayer::sendMadeEvent() const {
    host().AVOSCloud_ViewEvent(fmt::format("故事书{}版制作", deviceName_));
}

void StoryBookLayer::upload() {
    // Each new attempt cancels an earlier save that was not shared, even if it ends at the login
    // prompt.
    uploaded_ = false;
    const bool loggedIn = host().isLoginStyle();
    VX_StoryLoadingLayer& shown = showOverlay(loggedIn ? Overlay::Saving : Overlay::Login);
    if (!loggedIn) return;
    // Only a book that the host has saved is shared: a stray answer before that, or after a failure, is not.
    shown.whenSaved([this] { uploaded_ = true; });
    debugLog("录音上传字符=={}", book_.shareList());
    host().storyShareUpLoadResource(book_.id(), book_.shareList());
}

void StoryBookLayer::shareMakeStoryFinishedCallBack() {
    if (!std::exchange(uploaded_, false)) return;
    host().AVOSCloud_ViewEvent(fmt::format("故事书{}版分享点击", deviceName_));
    host().setReadingFinished();
}

void StoryBookLayer::backStudyLayer() {
    // With an overlay up, a second press must not stack another one.
    if (isCovered()) return;
    audio::stopAllEffects();
    kFiles.play(kClick);
    // bookMade_ is set when making starts and is not cleared again, so from then on going back
    // skips the leave question.
    if (bookMade_) return host().clickBackToAppController();
    stopActions();
    endIntroduction();
    showOverlay(Overlay::Leave);
}

void StoryBookLayer::onBackKey() {
    isCovered() ? overlay()->menuCloseCallBack() : backStudyLayer();
}

// The overlay is this layer's sibling, not its child, so the layer must have a parent before this
// is called.
VX_StoryLoadingLayer* StoryBookLayer::overlay() const {
    return parent()->child<VX_StoryLoadingLayer>(kOverlayTag);
}

VX_StoryLoadingLayer& StoryBookLayer::showOverlay(Overlay type) {
    return *parent()->add(VX_StoryLoadingLayer::create(type), {.z = 1, .tag = kOverlayTag});
}

}  // namespace game
