// The story book on a phone, upright: the page's picture above a list of cards that the child scrolls. The
// card at the top is the current page and can be recorded; below the last one is the button that makes the
// book.
#pragma once

#include "Game/storyBook/StoryBookLayer.h"
#include "Game/storyBook/StoryPageSprite.h"
#include "common/PagingScrollView.h"

namespace game {

class VX_BookRecordScene_Iphone : public StoryBookLayer, public PagingScrollViewDelegate {
public:
    VX_BookRecordScene_Iphone(int book, const std::string& title) : StoryBookLayer(book, title, "Iphone") {}
    static Ref<Scene> scene(int book, const std::string& title);
    static VX_BookRecordScene_Iphone* shareStoryRecordScene() {
        return Current<VX_BookRecordScene_Iphone>::get();
    }

private:
    void initInterface() override;
    void addCardList();
    void showFirstPage() override;
    bool onTouchBegan(const Touch& touch) override;

    // Pages.
    StoryPageSprite& card() const { return *cards_[page_ - 1]; }
    void selectPage(int page);
    void enterRecordPage();
    void scrollViewTouchBegin(PagingScrollView& view, Vec2 point) override;
    void listenScrollViewMove();
    void scrollViewStopped(PagingScrollView& view) override;
    void updateScrollView(float stopOffset);
    void resetBookSpriteContent() override { picture_->setFile(book_.phonePicture(page_)); }
    void playPageAudio() override;
    void narrateOnce();

    // Takes.
    void tapRecordButton();
    void beginRecordAudio();
    void guardRecordButton(float seconds);
    void listenRecord();
    void leaveRecordingState();
    void pageRecorded(int page) override { cards_[page - 1]->setRecorded(); }
    void takeEnded(bool stored) override;
    void tapPlayButton();
    void PlayRecordAudioFinished();

    // The finished book.
    void storyMakeMethod();
    void showMadeBook() override;
    void storyStyleNextPage();
    void changeMakeSelfStory();
    void shareMakeSelfStory();

    Ref<PagingScrollView> list_;
    std::vector<Ref<StoryPageSprite>> cards_;
    float topOffset_ = 0;  // the list's, with the cover's card at the top
    Current<VX_BookRecordScene_Iphone> current_{this};
};

}  // namespace game
