/*
 * Builds the phone's story book: the picture stands above a vertical list of cards, and where the
 * list stops decides page_. A touch on the list starts a short watch; once the list has moved, the
 * sounds and timers of the old page end, and when it stops updateScrollView picks the new page and
 * its audio follows. Touches on the current card's buttons come in through the same list callback,
 * so list touches and movement are switched off and on around takes and play-back. Offsets run
 * from topOffset_, with the cover at the top, up to 0 at the bottom.
 */
#include "Game/storyBook/VX_BookRecordScene_Iphone.h"

#include "Game/storyBook/StoryStyle.h"
#include "bridge/VXInterface.h"

namespace game {

using namespace story;

namespace {

constexpr int kCover = StoryBook::kCover;
constexpr float kListHeight = 1109;
constexpr float kCardPitch = 441;
constexpr float kLastCardY = 862;
constexpr float kCoverBand = 414.5f;  // a stop within this of the top returns to the cover
constexpr float kReadingPause = 1.5f;

// The cards and the made book's words fill the design's width; on a phone narrower than that, such as a 20:9
// one, they are drawn smaller in proportion, so that a card keeps its text and buttons in sight.
float narrowed(float scale) {
    // phoneContentWidth never exceeds the design's width, so the factor is at most 1: at nine
    // tenths of the width a scale of 2 becomes 1.8.
    return scale * phoneContentWidth() / kPortraitDesign.width;
}

// The page's picture keeps its proportion to its frame, and the frame, outline and corners, lies within the
// phone's width with a little to spare.
constexpr float kFrameScale = 1.56f;
constexpr float kPictureScale = 1.1f;
constexpr float kFrameShare = 0.97f;

float cardScale() {
    return narrowed(2);
}

constexpr const char* kScrollWatch = "listenScrollViewMove";
constexpr const char* kRecordGuard = "resetLimitRecord";
constexpr const char* kPlayBack = "PlayRecordAudioFinished";

}  // namespace

Ref<Scene> VX_BookRecordScene_Iphone::scene(int book, const std::string& title) {
    director().setDesignSize(kPortraitDesign);
    Ref<Scene> scene = sceneOf<VX_BookRecordScene_Iphone>(book, title);
    scene->add(make<ColourLayer>(Colour{229, 229, 229}), {.z = -1});
    return scene;
}

void VX_BookRecordScene_Iphone::initInterface() {
    setPositionIgnoresAnchor(false);
    setPosition(windowCentre());
    setSize({phoneContentWidth(), height()});

    const std::string backPicture = kPublicFiles.picture(kPhoneBack);
    add(Menu::of(MenuItem::fromFiles(backPicture, backPicture, [this] { backStudyLayer(); })),
        {.at = windowSize().at(0.063f, 0.965f), .z = 9900});
    addTitleBar(size().at(0.5f, 0.976f), 176, size().at(0.5f, 0.964f), 60);
    const auto frame = Sprite::fromFile(kFiles.picture(kBookGround));
    // Shrinks only when needed: a frame 450 wide would take 702 at full scale, and in a width of
    // 640 it may take 620.8, so fit is about 0.88. The picture uses the same factor.
    const float fit = std::min(1.0f, kFrameShare * width() / (frame->width() * kFrameScale));
    add(frame, {.at = size().at(0.5f, 0.755f), .z = 1, .scale = kFrameScale * fit});
    picture_ = add(Sprite::fromFile(book_.backBookPageImage(kCover)),
                   {.at = size().at(0.5f, 0.762f), .z = 2, .scale = kPictureScale * fit});
    speaker_ = add(Sprite::fromFrame(kSpeakerOn), {.at = size().at(0.925f, 0.882f), .z = 3, .opacity = 0});
    addCardList();
}

void VX_BookRecordScene_Iphone::addCardList() {
    const int pages = book_.pageCount();
    const float contentHeight = 1076 + (pages - 1) * kCardPitch;
    debugLog("container===={:f}", contentHeight);
    // Below zero when the content is taller than the list: 5 pages give 1076 + 4 * 441 = 2840, so
    // the offset is -1731.
    topOffset_ = kListHeight - contentHeight;

    list_ = add(PagingScrollView::create({width(), kListHeight}), {.z = 2});
    list_->direction = PagingScrollView::Direction::Vertical;
    list_->setContentSize({width(), contentHeight});
    list_->setContentOffset({0, topOffset_});
    list_->stopOnRelease = true;
    list_->stopLimit = topOffset_;
    list_->spareDistance = 207.25f;
    list_->delegate = this;

    // card() finds a page's card at index page - 1, so the cards must be stored in page order; the
    // first page gets the highest place.
    for (int page = kCover; page <= pages; ++page) {
        const auto pageCard = StoryPageSprite::createWithSpriteFrameName(kCard);
        pageCard->setLabeText(book_.english(page), book_.chinese(page), book_.pageLabel(page));
        cards_.push_back(list_->add(pageCard, {.at = {width() / 2, kLastCardY + (pages - page) * kCardPitch},
                                               .z = 1,
                                               .tag = page,
                                               .scale = cardScale()}));
    }
    cards_.front()->setStoryFirstPage();
    cards_.front()->pageLabelIsVisible(false);
    list_->add(Menu::of(makeBookItem([this] { storyMakeMethod(); })),
               {.at = {width() / 2, kLastCardY - 434}, .z = 100});
}

void VX_BookRecordScene_Iphone::showFirstPage() {
    introduce(size().at(0.5f, 0.76f), 1.35f, 0.5f, [this] {
        playNarration();
        runAfter(book_.narrationSeconds(page_) + 0.8f, [this] { enterRecordPage(); });
    });
}

bool VX_BookRecordScene_Iphone::onTouchBegan(const Touch& touch) {
    if (isBusy() || speaker_->opacity() != 255 || !speaker_->bounds().contains(toLocal(touch.position)))
        return false;
    stopEffect();
    stopActions();
    setSpeakerOn(!speakerOn_);
    if (speakerOn_) narrateOnce();
    return false;
}

// card() goes by page_, so the old card has to be put back before page_ changes and the new one
// set up after. resetContectSpritePosition is the call that makes a card active.
void VX_BookRecordScene_Iphone::selectPage(int page) {
    card().restoreContectSpritePosition();
    page_ = page;
    card().resetContectSpritePosition();
}

void VX_BookRecordScene_Iphone::enterRecordPage() {
    if (book_.pageCount() == kCover) return;
    selectPage(kCover + 1);
    list_->container()->run(moveTo(0.2f, {0, topOffset_ + 388}));
    speaker_->run(fadeIn(0.2f));
    changePicture(0.1f, thenPageAudio());
}

// Buttons are tested on the current card alone, with the point taken from the space of the card's
// parent into the card's own. The record button does not answer while kRecordGuard runs.
void VX_BookRecordScene_Iphone::scrollViewTouchBegin(PagingScrollView&, Vec2 point) {
    if (!isBusy()) startTimer(kScrollWatch, 0.1f, [this] { listenScrollViewMove(); });
    const Vec2 onCard = card().toParent().inverse()(point);
    if (card().clickRecordBtn(onCard) && !hasTimer(kRecordGuard)) {
        tapRecordButton();
    } else if (!recording_ && card().clickPlayRecordBtn(onCard)) {
        tapPlayButton();
    }
}

// Once the list moves, whatever the page was doing ends.
void VX_BookRecordScene_Iphone::listenScrollViewMove() {
    if (!list_->moved || !hasTimer(kScrollWatch)) return;
    stopTimer(kScrollWatch);
    stopTimer(kRecordGuard);
    audio::stopAllEffects();
    speaker_->stopActions();
    finishPictureChange();
    stopActions();
    endIntroduction();
}

void VX_BookRecordScene_Iphone::scrollViewStopped(PagingScrollView&) {
    listenScrollViewMove();  // a flick can be over before the watch has seen it
    const float offset = list_->contentOffset().y;
    const bool atAnEnd = offset >= 0 || offset <= topOffset_ + kCoverBand;
    list_->container()->runAfter(atAnEnd ? 0.16f : 0, [=, this] { updateScrollView(offset); });
}

void VX_BookRecordScene_Iphone::updateScrollView(float stopOffset) {
    if (isBusy() || mode_ == Mode::Made) return;
    const int pages = book_.pageCount();
    // With 5 pages and a topOffset_ of -1731, a stop at -900 is 831 from the top; less the band of
    // 414.5 that leaves 416.5, not quite one pitch, which rounds up to 1 and gives the page after
    // the cover. The list then settles at -1316.5. The last page is reached only at offset 0 or
    // more.
    const int inBand = kCover + int(std::ceil((stopOffset - topOffset_ - kCoverBand) / kCardPitch));
    int page = page_;
    if (stopOffset >= 0) {
        page = pages;
    } else if (inBand <= kCover) {
        page = kCover;
        if (stopOffset > topOffset_) list_->container()->setY(topOffset_);
    } else if (inBand < pages) {
        page = inBand;
        list_->container()->run(moveTo(0.15f, {0, topOffset_ + (page - 1) * kCardPitch - 26.5f}));
    }
    selectPage(page);
    stopActions();
    changePicture(0.15f, thenPageAudio());
    speakerOn_ = true;
    speaker_->run(sequence(fadeOut(0.15f), call([this] { setSpeakerOn(speakerOn_); }), fadeIn(0.15f)));
}

// In Recording the narration repeats by calling this method again, every 5.5 s for one of 4 s,
// until the layer's actions are stopped. In a made book storyStyleNextPage comes 1.5 s after the
// cover's narration or 1 s after a take, and goes on to the last page.
void VX_BookRecordScene_Iphone::playPageAudio() {
    speakerOn_ = true;
    if (mode_ == Mode::Made) {
        page_ == kCover ? playNarration() : playTake();
        runAfter(
            page_ == kCover ? book_.narrationSeconds(page_) + kReadingPause : book_.takeSeconds(page_) + 1,
            [this] { storyStyleNextPage(); });
    } else if (page_ == kCover) {
        narrateOnce();
    } else if (mode_ == Mode::Recording) {
        playNarration();
        runAfter(book_.narrationSeconds(page_) + kReadingPause, [this] { playPageAudio(); });
    } else if (book_.hasTake(page_)) {
        speakerOn_ = false;
        playTake();
        runAfter(book_.narrationSeconds(page_) + kReadingPause, [this] { setSpeakerOn(speakerOn_); });
    } else {
        playNarration();
    }
}

void VX_BookRecordScene_Iphone::narrateOnce() {
    playNarration();
    runAfter(book_.narrationSeconds(page_) + kReadingPause, [this] { setSpeakerOn(false); });
}

// Starting blocks list touches until beginRecordAudio, so no second tap can come before the take
// has begun, and blocks movement until it ends. The limit counts from the tap, so a take has about
// 7.9 s at most. The old take is unloaded because the new one has the same path.
void VX_BookRecordScene_Iphone::tapRecordButton() {
    if (recording_) {
        guardRecordButton(2);
        listenRecord();
        kPracticeFiles.play(kRecordButton);
        return;
    }
    PlayRecordAudioFinished();
    recording_ = true;
    list_->setTouchEnabled(false);
    list_->moveEnabled = false;
    audio::stopAllEffects();
    stopActions();
    kPracticeFiles.play(kRecordButton);
    audio::unload(book_.takePath(page_));
    setSpeakerOn(false);
    card().setRecordStyle(true);
    card().runAfter(0.1f, [this] { beginRecordAudio(); });
    card().runAfter(kLongestTake, [this] { listenRecord(); });
}

void VX_BookRecordScene_Iphone::beginRecordAudio() {
    // For the first second the record button stays deaf, so a hasty second tap does not end the
    // take at once; after a stop it is deaf for 2 s.
    guardRecordButton(1);
    list_->setTouchEnabled(true);
    book_.beginTake(page_);
}

// The button is deaf for as long as the timer runs.
void VX_BookRecordScene_Iphone::guardRecordButton(float seconds) {
    startTimerOnce(kRecordGuard, seconds, [] {});
}

void VX_BookRecordScene_Iphone::listenRecord() {
    leaveRecordingState();
    host().stopRecord();
}

// Runs from listenRecord and again from takeEnded. If play-back has started by then, moveEnabled
// must stay off, so it follows playing_.
void VX_BookRecordScene_Iphone::leaveRecordingState() {
    recording_ = false;
    card().setRecordStyle(false);
    list_->setTouchEnabled(true);
    list_->moveEnabled = !playing_;
}

void VX_BookRecordScene_Iphone::takeEnded(bool stored) {
    leaveRecordingState();
    if (!stored) return;
    stopEffect();
    playTake();
}

void VX_BookRecordScene_Iphone::tapPlayButton() {
    if (playing_) {
        stopEffect();
        return PlayRecordAudioFinished();
    }
    playing_ = true;
    list_->moveEnabled = false;
    finishPictureChange();
    stopActions();
    audio::stopAllEffects();
    setSpeakerOn(false);
    card().setPlayStyle(true);
    playTake();
    startTimerOnce(kPlayBack, book_.takeSeconds(page_), [this] { PlayRecordAudioFinished(); });
}

void VX_BookRecordScene_Iphone::PlayRecordAudioFinished() {
    playing_ = false;
    list_->moveEnabled = true;
    stopTimer(kPlayBack);
    card().setPlayStyle(false);
}

void VX_BookRecordScene_Iphone::storyMakeMethod() {
    if (recording_ || isCovered()) return;
    audio::stopAllEffects();
    PlayRecordAudioFinished();
    if (!startMaking()) return;
    sendMadeEvent();
    stopTimer(kScrollWatch);
    list_->setVisible(false);
}

void VX_BookRecordScene_Iphone::showMadeBook() {
    shareMenu_ = add(makeShareMenu(
                         size().at(0.5f, 0.37f), [this] { shareMakeSelfStory(); }, size().at(0.5f, 0.235f),
                         [this] { changeMakeSelfStory(); }),
                     {.z = 100});
    for (auto [text, up] : {std::pair{"太棒啦！快把你的故事书分享给小伙伴吧！", 0.557f},
                            {"分享本周故事还可以获得金币奖励哦！", 0.517f}}) {
        // The words are children of the menu, so they go with it when changeMakeSelfStory removes
        // it.
        shareMenu_->add(Label::create(text, kTextFont, 45, kBlack),
                        {.at = size().at(0.5f, up), .scale = narrowed(1)});
    }
    list_->setTouchEnabled(false);
    selectPage(kCover);
    kFiles.play(kPageTurn);
    changePicture(0.1f, thenPageAudio());
}

// Moves page_ without selectPage, as the cards are hidden here. On the last page it returns, which
// ends the self-turning book.
void VX_BookRecordScene_Iphone::storyStyleNextPage() {
    if (page_ == book_.pageCount()) return;
    ++page_;
    kFiles.play(kPageTurn);
    changePicture(0.1f, thenPageAudio());
}

void VX_BookRecordScene_Iphone::changeMakeSelfStory() {
    if (isCovered()) return;
    audio::stopAllEffects();
    kFiles.play(kClick);
    shareMenu_->removeFromParent();
    stopActions();
    stopTimer(kRecordGuard);
    // Set before the picture changes, because playPageAudio would otherwise treat the cover as
    // part of a made book and turn on.
    mode_ = Mode::Listening;
    speakerOn_ = false;
    selectPage(kCover);
    list_->setVisible(true);
    list_->setTouchEnabled(true);
    list_->setContentOffset({0, topOffset_});
    changePicture(0.1f, thenPageAudio());
}

void VX_BookRecordScene_Iphone::shareMakeSelfStory() {
    if (isCovered()) return;
    audio::stopAllEffects();
    kFiles.play(kClick);
    upload();
}

}  // namespace game
