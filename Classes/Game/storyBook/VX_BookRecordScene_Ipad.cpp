/*
 * Runs the tablet's story book from page_, mode_, recording_ and playing_, which decide what is
 * shown and heard. A page turn changes page_ and calls resetBookSprite, which swaps the picture,
 * locks the arrows for a moment and lets the page's audio follow. The record, play and speaker
 * buttons are hit-tested in onTouchBegan, while the arrows and the other buttons are menu items.
 * Delayed steps are actions on the layer or on one button, so stopping a node's actions cancels
 * just what was queued on that node.
 */
#include "Game/storyBook/VX_BookRecordScene_Ipad.h"

#include "Game/storyBook/StoryStyle.h"
#include "bridge/VXInterface.h"

namespace game {

using namespace story;

namespace {

constexpr int kCover = StoryBook::kCover;
constexpr float kFade = 0.1f;

// A hidden node still has bounds, so without the visibility test the play button could be hit on a
// page that has no take.
bool isHit(const Node& button, Vec2 point) {
    return button.isVisible() && button.bounds().contains(point);
}

}  // namespace

Ref<Scene> VX_BookRecordScene_Ipad::scene(int book, const std::string& title) {
    PersonalApi::initDesignSize();
    return sceneOf<VX_BookRecordScene_Ipad>(book, title);
}

void VX_BookRecordScene_Ipad::initInterface() {
    for (const char* picture : {kEndPage, kEndTexts[0], kEndTexts[1]})
        assets_.picture(kFiles.picture(picture));
    add(make<ColourLayer>(Colour{253, 253, 253, 253}), {.z = -1});
    add(Menu::of(MenuItem::fromFrames(kTabletBack[0], kTabletBack[1], [this] { backStudyLayer(); })),
        {.at = fit(85, 1455), .z = 9900});
    addTitleBar(fit(1024, 1482), 186, fit(1024, 1455), 62);
    add(Label::create(book_.title(), "Arial-BoldMT", 60, kGold),
        {.at = fit(300, 1327.4f), .z = 111, .anchor = {0, 0.5}});
    add(Sprite::fromFile(kFiles.picture(kBookGround)), {.at = fit(1024, 852), .z = 1, .scale = 2});
    picture_ = add(make<Sprite>(), {.at = fit(1024, 872.7f), .z = 2, .scale = 1.4f, .opacity = 0});
    // On the picture's corner, which keeps to the centre.
    speaker_ = add(Sprite::fromFrame(kSpeakerOn), {.at = centred({1622, 1180}), .z = 3, .opacity = 0});
    addControls();
    addPageButtons();
}

void VX_BookRecordScene_Ipad::addControls() {
    greyBoard_ = add(Sprite::fromFrame(kGreyBoard), {.at = fit(1024, 222), .scale = 2});
    recordButton_ = add(Sprite::fromFrame(kRecord), {.at = fit(1712, 222), .z = 1, .hidden = true});
    playButton_ = add(Sprite::fromFrame(kPlay), {.at = fit(1536.6f, 180.9f), .z = 1, .hidden = true});
    recordRing_ = add(make<Progress>(Sprite::fromFrame(kRecordRing), Progress::Shape::Radial),
                      {.at = recordButton_->position(), .z = 2, .scale = 1.3f});
    pageGround_ =
        add(Sprite::fromFrame(kPageGround), {.at = fit(1024, 356), .z = 1, .scale = 1.5f, .hidden = true});
    pageLabel_ = add(Label::create(book_.pageLabel(page_), "Arial-BoldMT", 40, {233, 231, 232}),
                     {.at = fit(1024, 356), .z = 2, .hidden = true});
    english_ =
        add(Label::create("", kTextFont, 55, kBlack), {.at = fit(330, 265), .z = 2, .anchor = {0, 0.5}});
    chinese_ =
        add(Label::create("", kTextFont, 55, kBlack), {.at = fit(330, 160), .z = 2, .anchor = {0, 0.5}});
}

void VX_BookRecordScene_Ipad::addPageButtons() {
    const auto previous = Sprite::fromFrame(kPageArrow), next = Sprite::fromFrame(kPageArrowSymbol);
    previous->setFlippedX(true);
    previous->add(Sprite::fromFrame(kPageArrowSymbol), {.at = {54, 132}})->setFlippedX(true);
    // Here the symbol is the button and the arrow hangs behind it, so that the arrow alone can
    // blink as the hint while the symbol stays in sight.
    nextHint_ = next->add(Sprite::fromFrame(kPageArrow), {.at = {26.4, 63.8}, .z = -1});

    const auto menu = add(make<Menu>(), {.z = 10});
    previousButton_ = menu->add(make<MenuItem>(previous, nullptr, [this] { upPage(); }),
                                {.at = fit(63, 898), .hidden = true});
    nextButton_ = menu->add(make<MenuItem>(next, nullptr, [this] { nextPage(); }), {.at = fit(1996.8f, 902)});
}

void VX_BookRecordScene_Ipad::showFirstPage() {
    resetBookSpriteContent();
    picture_->run(fadeIn(kFade));
    introduce(fit(1024, 845.5f), 1.85f, 1, [this] {
        playNarration();
        runAfter(book_.narrationSeconds(page_) + 1, [this] { nextHint_->run(forever(blink(2, 3))); });
    });
}

void VX_BookRecordScene_Ipad::onExit() {
    for (int page : book_.recordedPages()) audio::unload(book_.takePath(page));
    host().storyRecordManageDealloc();
}

// Acts as the finger goes down and returns false, so the rest of the touch is not followed. The
// record button also answers during a take, where the tap ends it; the speaker answers only at
// full opacity, not while fading.
bool VX_BookRecordScene_Ipad::onTouchBegan(const Touch& touch) {
    const Vec2 point = toLocal(touch.position);
    if (isHit(*recordButton_, point)) {
        tapRecordButton();
    } else if (!recording_ && isHit(*playButton_, point)) {
        tapPlayButton();
    } else if (!isBusy() && speaker_->opacity() == 255 && isHit(*speaker_, point)) {
        tapSpeaker();
    }
    return false;
}

// The end page is pageCount() + 1: with 5 pages page_ goes up to 6, and a call there returns at
// once.
void VX_BookRecordScene_Ipad::nextPage() {
    if (isBusy() || isEndPage()) return;
    stopEffect();
    ++page_;
    previousButton_->setVisible(true);
    if (isEndPage()) {
        nextButton_->setVisible(false);
        playButton_->setVisible(false);
    }
    if (page_ == kCover + 1 && mode_ != Mode::Made) {
        audio::stopAllEffects();
        nextHint_->stopActions();
        endIntroduction();
        showControls(true);
    }
    kFiles.play(kPageTurn);
    resetBookSprite();
}

void VX_BookRecordScene_Ipad::upPage() {
    if (isBusy() || page_ == kCover) return;
    stopEffect();
    if (--page_ == book_.pageCount()) {
        nextButton_->setVisible(true);
        if (makeMenu_) makeMenu_->removeFromParent();
        showControls(mode_ != Mode::Made);
    }
    if (page_ == kCover) {
        previousButton_->setVisible(false);
        playButton_->setVisible(false);
        // The cover keeps the grey board and its two texts but not the record button or page
        // number, so everything is hidden first and those three are shown again.
        showControls(false);
        for (Node* node : std::initializer_list<Node*>{greyBoard_, english_, chinese_})
            node->setVisible(mode_ != Mode::Made);
    }
    kFiles.play(kPageTurn);
    resetBookSprite();
}

void VX_BookRecordScene_Ipad::returnToCover() {
    stopActions();
    recording_ = false;
    page_ = kCover;
    nextButton_->setVisible(true);
    previousButton_->setVisible(false);
    enablePageButtons(true);
}

// Expects page_ to be set already and brings the screen into line with it. Old actions are stopped
// first, or a timer left from the last page could act on this one.
void VX_BookRecordScene_Ipad::resetBookSprite() {
    stopActions();
    recordButton_->stopActions();
    // Stopping the pulse midway leaves the button at some size up to 1.15, so the scale is put
    // back by hand.
    recordButton_->setScale(1);
    speaker_->stopActions();
    if (isEndPage()) {
        showControls(false);
        speaker_->setOpacity(0);
        return changePicture(kFade);
    }

    enablePageButtons(false);
    pageLabel_->setText(book_.pageLabel(page_));
    stopEffect();
    changePicture(kFade, sequence(wait(0.8f), call([this] { enablePageButtons(true); }), thenPageAudio()));
    if (mode_ == Mode::Made) return;

    playButton_->setVisible(book_.hasTake(page_));
    if (book_.hasTake(page_)) {
        audio::unload(book_.takePath(page_));
    } else if (mode_ == Mode::Recording) {
        // The pulse starts after the narration, at 4.2 s for one of 4 s. It is queued on the
        // button, so stopping the layer's actions does not cancel it.
        recordButton_->runAfter(book_.narrationSeconds(page_) + 0.2f, [this] {
            recordButton_->run(forever(sequence(scaleTo(0.5f, 1.15f), scaleTo(0.5f, 1))));
        });
    }
    speaker_->run(sequence(speaker_->opacity() == 255 ? fadeOut(kFade) : wait(kFade), call([this] {
                               if (!playing_) resetNormalPlayBtn();
                           }),
                           fadeIn(kFade)));
}

void VX_BookRecordScene_Ipad::resetBookSpriteContent() {
    if (isEndPage()) return showEndPage();
    picture_->setFile(book_.backBookPageImage(page_));
    english_->setText(book_.english(page_));
    chinese_->setText(book_.chinese(page_));
    if (endText_) endText_->setVisible(false);
}

void VX_BookRecordScene_Ipad::showEndPage() {
    const bool made = mode_ == Mode::Made;
    if (!made) storyRecordFinished();
    picture_->setFile(kFiles.picture(kEndPage));
    if (endText_) endText_->removeFromParent();
    endText_ =
        picture_->add(Sprite::fromFile(kFiles.picture(kEndTexts[made])), {.at = {545, 125}, .scale = 0});
    endText_->run(sequence(wait(made ? 1.4f : 1), scaleTo(0.4f, 1)));
    runAfter(1, [made] { kFiles.play(made ? kBookFinished : kEndPageShows); });
    enablePageButtons(true);
}

// On the cover the voice is always the narrator's. A made book turns the page one second after the
// sound's length, so a 3 s take turns at 4 s, and this goes on until the end page, where the
// method returns without a new timer. Listening to a page without a take sets no timer either.
void VX_BookRecordScene_Ipad::playPageAudio() {
    if (isEndPage()) return;
    const bool ownVoice =
        page_ != kCover && (mode_ == Mode::Made || (mode_ == Mode::Listening && book_.hasTake(page_)));
    ownVoice ? playTake() : playNarration();
    if (mode_ == Mode::Made) {
        runAfter((ownVoice ? book_.takeSeconds(page_) : book_.narrationSeconds(page_)) + 1,
                 [this] { nextPage(); });
    } else if (mode_ == Mode::Recording || ownVoice || page_ == kCover) {
        runAfter(book_.narrationSeconds(page_), [this] { resetNormalPlayBtn(); });
    }
}

// Leaves the speaker on only where the page has no take. It also stops the layer's actions, so
// whatever must follow has to be queued after this call.
void VX_BookRecordScene_Ipad::resetNormalPlayBtn() {
    setSpeakerOn(!book_.hasTake(page_));
    stopEffect();
    stopActions();
}

void VX_BookRecordScene_Ipad::tapSpeaker() {
    stopEffect();
    setSpeakerOn(!speakerOn_);
    if (!speakerOn_) return stopActions();
    mode_ == Mode::Listening ? playNarration() : playPageAudio();
}

void VX_BookRecordScene_Ipad::showControls(bool shown) {
    for (Node* node :
         std::initializer_list<Node*>{greyBoard_, recordButton_, pageGround_, pageLabel_, english_, chinese_})
        node->setVisible(shown);
}

void VX_BookRecordScene_Ipad::enablePageButtons(bool enabled) {
    previousButton_->setEnabled(enabled);
    nextButton_->setEnabled(enabled);
}

// The same button starts and ends a take. recording_ is set at once but the take begins 0.1 s
// later, so a second tap in between goes to listenRecord, which stops the button's actions and so
// drops the pending start.
void VX_BookRecordScene_Ipad::tapRecordButton() {
    kPracticeFiles.play(kRecordButton);
    if (recording_) return listenRecord();
    PlayRecordAudioFinished();
    if (playButton_->isVisible()) audio::unload(book_.takePath(page_));
    recording_ = true;
    recordButton_->stopActions();
    recordButton_->setScale(1);
    recordButton_->runAfter(0.1f, [this] { beginRecordStyle(); });
}

void VX_BookRecordScene_Ipad::beginRecordStyle() {
    stopEffect();
    stopActions();
    setSpeakerOn(false);
    // Ring and limit share kLongestTake: after 2 of the 8 s the ring stands at 25, and when it is
    // full listenRecord ends the take.
    recordRing_->run(progressFromTo(kLongestTake, 0, 100));
    recordButton_->setFrame(kRecording);
    recordButton_->runAfter(kLongestTake, [this] { listenRecord(); });
    book_.beginTake(page_);
}

void VX_BookRecordScene_Ipad::listenRecord() {
    stopRecordStyle();
    host().stopRecord();
}

void VX_BookRecordScene_Ipad::stopRecordStyle() {
    recording_ = false;
    recordButton_->stopActions();
    recordButton_->setScale(1);
    recordButton_->setFrame(kRecord);
    recordRing_->stopActions();
    recordRing_->setPercent(0);
}

// Without a stored take only the look is restored. Otherwise the take is played once; playing_
// stays false, so a tap on the play button then starts it anew instead of stopping it.
void VX_BookRecordScene_Ipad::takeEnded(bool stored) {
    stopRecordStyle();
    if (!stored) return;
    playButton_->setVisible(true);
    stopEffect();
    playTake();
}

void VX_BookRecordScene_Ipad::tapPlayButton() {
    audio::stopAllEffects();
    if (playing_) return PlayRecordAudioFinished();
    playing_ = true;
    stopActions();
    finishPictureChange();
    enablePageButtons(true);
    setSpeakerOn(false);
    playButton_->setFrame(kPause);
    playButton_->runAfter(book_.takeSeconds(page_), [this] { PlayRecordAudioFinished(); });
    playTake();
}

void VX_BookRecordScene_Ipad::PlayRecordAudioFinished() {
    playing_ = false;
    playButton_->stopActions();
    playButton_->setFrame(kPlay);
}

void VX_BookRecordScene_Ipad::storyRecordFinished() {
    showControls(false);
    makeMenu_ = add(Menu::of(makeBookItem([this] { storyMakeMethod(); })), {.at = fit(1024, 245), .z = 100});
}

void VX_BookRecordScene_Ipad::storyMakeMethod() {
    if (isCovered() || !startMaking()) return;
    makeMenu_->setEnabled(false);
    enablePageButtons(false);
    picture_->setVisible(false);
}

void VX_BookRecordScene_Ipad::showMadeBook() {
    sendMadeEvent();
    makeMenu_->removeFromParent();
    shareMenu_ = add(makeShareMenu(
                         fit(680, 195), [this] { shareMakeSelfStory(); }, fit(1342, 195),
                         [this] { changeMakeSelfStory(); }),
                     {.z = 100});
    // resetBookSprite returns before the play button when the book is made, so it is hidden here.
    playButton_->setVisible(false);
    returnToCover();
    resetBookSprite();
}

// The mode has to change before the audio is chosen and the pages are turned, since playPageAudio
// and nextPage go by it: from now on takes are heard and the record controls come back on the page
// after the cover.
void VX_BookRecordScene_Ipad::changeMakeSelfStory() {
    if (isCovered()) return;
    mode_ = Mode::Listening;
    returnToCover();
    audio::stopAllEffects();
    kFiles.play(kClick);
    changePicture(kFade, thenPageAudio(0.5f));
    shareMenu_->removeFromParent();
}

void VX_BookRecordScene_Ipad::shareMakeSelfStory() {
    if (isCovered()) return;
    audio::stopAllEffects();
    kFiles.play(kClick);
    returnToCover();
    changePicture(kFade);
    upload();
}

}  // namespace game
