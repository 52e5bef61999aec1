// The story book on a tablet: one page at a time, read aloud. The child records each page, and on the end
// page makes the book, which then plays itself in the child's voice and can be shared.
#pragma once

#include "Game/storyBook/StoryBookLayer.h"

namespace game {

class VX_BookRecordScene_Ipad : public StoryBookLayer {
public:
    VX_BookRecordScene_Ipad(int book, const std::string& title) : StoryBookLayer(book, title, "pad") {}
    static Ref<Scene> scene(int book, const std::string& title);
    static VX_BookRecordScene_Ipad* shareStoryRecordScene() {
        return Current<VX_BookRecordScene_Ipad>::get();
    }

private:
    void initInterface() override;
    void addControls();
    void addPageButtons();
    void showFirstPage() override;
    void onExit() override;
    bool onTouchBegan(const Touch& touch) override;

    // Pages.
    bool isEndPage() const { return page_ > book_.pageCount(); }
    void nextPage();
    void upPage();
    void returnToCover();
    void resetBookSprite();
    void resetBookSpriteContent() override;
    void showEndPage();
    void playPageAudio() override;
    void resetNormalPlayBtn();
    void tapSpeaker();
    void showControls(bool shown);
    void enablePageButtons(bool enabled);

    // Takes.
    void tapRecordButton();
    void beginRecordStyle();
    void listenRecord();
    void stopRecordStyle();
    void pageRecorded(int) override {}
    void takeEnded(bool stored) override;
    void tapPlayButton();
    void PlayRecordAudioFinished();

    // The finished book.
    void storyRecordFinished();
    void storyMakeMethod();
    void showMadeBook() override;
    void changeMakeSelfStory();
    void shareMakeSelfStory();

    Ref<Sprite> greyBoard_, recordButton_, playButton_, pageGround_, nextHint_, endText_;
    Ref<Progress> recordRing_;
    Ref<Label> pageLabel_, english_, chinese_;
    Ref<MenuItem> previousButton_, nextButton_;
    Ref<Menu> makeMenu_;
    Current<VX_BookRecordScene_Ipad> current_{this};
};

}  // namespace game
