// What the story book is on both devices: the picture and the speaker, the introduction, the host's answers,
// making, sharing and leaving. How pages are turned and recorded is each device's own.
#pragma once

#include "Game/storyBook/StoryBook.h"
#include "Game/storyBook/VX_StoryLoadingLayer.h"

namespace game {

class StoryBookLayer : public Layer {
public:
    // The host's answers. Each counts only while it is awaited.
    void callBackRecordFinishedSucessed() { takeAnswered(true); }
    void callBackRecordFinishedFailed() { takeAnswered(false); }
    void storyMakeFinishedCallBack();
    void shareMakeStoryFinishedCallBack();

    int page() const { return page_; }
    const StoryBook& book() const { return book_; }

protected:
    enum class Mode {
        Recording,
        Made,       // the book turns its own pages and plays the takes
        Listening,  // as Recording, but a page that has a take plays that in place of its narration
    };

    StoryBookLayer(int book, const std::string& title, const char* deviceName)
        : book_(book, title), deviceName_(deviceName) {}

    bool init() override;
    void onEnter() override;
    void onBackKey() override;

    virtual void initInterface() = 0;
    virtual void showFirstPage() = 0;
    virtual void resetBookSpriteContent() = 0;
    virtual void playPageAudio() = 0;
    // The take of the page that is shown has ended.
    virtual void takeEnded(bool stored) = 0;
    // A page, whether shown or not, has got a take.
    virtual void pageRecorded(int page) = 0;
    virtual void showMadeBook() = 0;

    void addTitleBar(Vec2 barAt, float barHeight, Vec2 headingAt, float fontSize);
    void introduce(Vec2 position, float fullScale, float pause, std::function<void()> over);
    void endIntroduction();

    // Fades the picture out, gives it the page, and fades it in. Then `next` runs on it.
    void changePicture(float fadeSeconds, Action next = engine::wait(0));
    Action thenPageAudio(float delay = 0);
    // Skips to the end of that change, but for `next`.
    void finishPictureChange();
    void setSpeakerOn(bool on);
    void playNarration() { effect_ = audio::playEffect(book_.backBookPageAudio(page_)); }
    // A page without one is silent.
    void playTake();
    void stopEffect() { audio::stopEffect(effect_); }
    bool isBusy() const { return recording_ || playing_; }

    bool isCovered() const { return overlay(); }
    Ref<MenuItem> makeBookItem(MenuItem::Callback storyMakeMethod);
    Ref<Menu> makeShareMenu(Vec2 shareAt, MenuItem::Callback share, Vec2 listenAt, MenuItem::Callback listen);
    // False, with a prompt, if nothing has been recorded.
    bool startMaking();
    void upload();
    void sendMadeEvent() const;
    void backStudyLayer();

    StoryBook book_;
    int page_ = StoryBook::kCover;
    Mode mode_ = Mode::Recording;
    bool recording_ = false;
    bool playing_ = false;
    bool speakerOn_ = false;
    Ref<Sprite> picture_;
    Ref<Sprite> speaker_;
    Ref<Menu> shareMenu_;
    SceneAssets assets_;

private:
    void takeAnswered(bool stored);
    VX_StoryLoadingLayer* overlay() const;
    VX_StoryLoadingLayer& showOverlay(VX_StoryLoadingLayer::Type type);

    const char* deviceName_;  // as the analytics events have it
    Ref<Node> introduction_;
    audio::EffectId effect_ = 0;
    bool pictureIsStale_ = false;
    bool bookMade_ = false;
    bool making_ = false;
    bool uploaded_ = false;  // by the host, and not yet shared
};

}  // namespace game
