/*
 * Draws one page's card on the phone, with its texts, record button and play button. setActive
 * switches between two sets of looks and places the parts, while recorded_ and active_ together
 * decide whether the play button shows. The cover leaves this scheme through setStoryFirstPage.
 */
#include "Game/storyBook/StoryPageSprite.h"

#include "Game/storyBook/StoryStyle.h"

namespace game {

using namespace story;

namespace {

constexpr Colour kGrey{105, 105, 105};

// What differs between an active card and the others. The x positions are the same for both, so
// they stand in setActive.
struct Look {
    const char* card;
    const char* recordButton;
    float recordScale, recordY, englishY, chineseY, pageY;
    Colour text;
};
constexpr Look kInactive{kCard, kSmallRecord, 0.45f, 88, 104, 70, 158, kGrey};
constexpr Look kActive{kActiveCard, kRecord, 0.35f, 140, 160, 126, 210, kBlack};

}  // namespace

// Most parts are added without a position, and setActive(false) places them. It also puts on the
// inactive card, so the given frame has to be set after it.
StoryPageSprite::StoryPageSprite(const std::string& frame) {
    recordButton_ = add(make<Sprite>(), {.z = 1});
    recordRing_ = add(make<Progress>(Sprite::fromFrame(kRecordRing), Progress::Shape::Radial),
                      {.z = 2, .scale = 0.45f});
    playButton_ = add(Sprite::fromFrame(kPlay), {.at = {464, 49}, .z = 1, .scale = 0.5f});
    english_ = add(Label::create("Where is my turtle?", kTextFont, 22), {.z = 2, .anchor = {0, 0.5}});
    chinese_ = add(Label::create("我的乌龟在哪里？", kTextFont, 22), {.z = 2, .anchor = {0, 0.5}});
    pageGround_ = add(Sprite::fromFrame(kPageGround), {.z = 1, .scale = 0.6f});
    pageGround_->setTint({208, 205, 206});
    pageLabel_ = add(Label::create("1/5", kTextFont, 15, kGrey), {.z = 2});
    setActive(false);
    setFrame(frame);
}

void StoryPageSprite::setStoryFirstPage() {
    // From here on setActive returns at once, so the cover keeps its own frame. If it was never
    // active, setRecordStyle passes it over too.
    cover_ = true;
    recordButton_->setVisible(false);
}

void StoryPageSprite::pageLabelIsVisible(bool visible) {
    pageGround_->setVisible(visible);
    pageLabel_->setVisible(visible);
}

void StoryPageSprite::setLabeText(const std::string& english, const std::string& chinese,
                                  const std::string& page) {
    english_->setText(english);
    chinese_->setText(chinese);
    pageLabel_->setText(page);
}

void StoryPageSprite::setActive(bool active) {
    if (cover_) return;
    active_ = active;
    const Look& look = active ? kActive : kInactive;
    setFrame(look.card);
    recordButton_->setFrame(look.recordButton);
    recordButton_->setScale(look.recordScale);
    recordButton_->setPosition({464, look.recordY});
    // The ring follows the button, so moving the button in a Look moves both.
    recordRing_->setPosition(recordButton_->position());
    playButton_->setVisible(active && recorded_);
    english_->setPosition({12, look.englishY});
    chinese_->setPosition({12, look.chineseY});
    english_->setTint(look.text);
    chinese_->setTint(look.text);
    pageGround_->setPosition({257, look.pageY});
    pageLabel_->setPosition(pageGround_->position());
}

void StoryPageSprite::setRecorded() {
    recorded_ = true;
    // active_ is read a second later, so a card that was left meanwhile keeps the button hidden. A
    // setActive(true) within that second shows it at once.
    playButton_->runAfter(1, [this] { playButton_->setVisible(active_); });
}

void StoryPageSprite::setPlayStyle(bool on) {
    playButton_->setFrame(on ? kPause : kPlay);
}

// End the record style before making a card inactive: an inactive card ignores this call, and its
// ring would go on filling.
void StoryPageSprite::setRecordStyle(bool on) {
    if (!active_) return;
    stopActions();
    recordButton_->setFrame(on ? kRecording : kRecord);
    recordRing_->stopActions();
    // Emptied on both switches, so that a new take does not start from where the last one stopped.
    // The ring is full after kLongestTake.
    recordRing_->setPercent(0);
    if (on) recordRing_->run(progressTo(kLongestTake, 100));
}

}  // namespace game
