/*
 * Builds the end screen once, hidden, and then runs it as two pages: the results board, and the
 * group that holds the podium with its buttons. A finished touch is acted on while exactly one of
 * buttonsActive_ and boardActive_ is set; with both off, as at the start and while the board fades
 * in, it does nothing. setFather has to come before setChengJi and setPAndCPoint, which read the
 * lists and totals of the father. revealBoard then shows the board, and closing it brings in the
 * podium. Pad and phone share this code and differ in their Layout.
 */
#include "Game/spokenGame/SG_end.h"

#include "Game/spokenGame/SG_gameLayer/SG_gameLayerBase.h"
#include "bridge/JNItools.h"
#include "bridge/VXInterface.h"

namespace game {
namespace {

using namespace spokenGame;

constexpr Colour kInk{112, 44, 35};
// Between a sentence on the end board and its score, in the board's points.
constexpr float kColumnGap = 12;

// Positions are percentages of the parent's size, from its lower left corner, so {80.6, 94} is
// near the board's upper right. The layer keeps a reference to its Layout, so these tables must
// live as long as the program.
const SG_endBase::Layout kPad{.phone = false,
                              .board = kResults,
                              .boardScale = 1,
                              .heading = 30,
                              .line = 25,
                              .score = 40,
                              .scoreX = 66,
                              .boardClose = {80.6f, 94},
                              .boardCloseScale = 1,
                              .link = {65.5f, 14},
                              .linkScale = 1,
                              .glow = {34, 119},
                              .glowScaleY = 1,
                              .closeScaledByK = false};

// The board is drawn at half scale here, so what stands on it is doubled to look alike: a line of
// 50 at 0.5 comes out at 25, as on the pad, and the close button's 2 at 0.5 comes out at 1.
const SG_endBase::Layout kPhone{.phone = true,
                                .board = kPhoneResults,
                                .boardScale = 0.5f,
                                .heading = 60,
                                .line = 50,
                                .score = 80,
                                .scoreX = 67,
                                .boardClose = {84, 94},
                                .boardCloseScale = 2,
                                .link = {69, 12},
                                .linkScale = 1.5f,
                                .glow = {28, 179},
                                .glowScaleY = 2,
                                .closeScaledByK = true};

}  // namespace

SG_endPad::SG_endPad() : SG_endBase(kPad) {}
SG_endPhone::SG_endPhone() : SG_endBase(kPhone) {}

// The steps build on one another: the sheet is loaded before a pose frame is looked up, group_
// exists before the podium and buttons hang on it, and the players exist before addHeads hangs the
// photos on them.
bool SG_endBase::init() {
    if (!ColourLayer::init()) return false;
    kFiles.sheet(assets_, kEndSheet);
    setVisible(false);
    group_ = make<Node>();
    group_->setSize(windowSize());
    // Opacity passes down one level for each node that cascades it. The group, the podium, the
    // players and the heads all do, so one fade of group_ reaches the photos.
    group_->setCascadesOpacity(true);
    group_->setOpacity(0);
    add(group_, {.z = 1});
    addPodium();
    addButtons();
    addHeads();
    addBoard();
    // Touches are not swallowed, so they still reach whatever listens behind this layer.
    setTouchOptions({.priority = -1, .swallows = false});
    setTouchEnabled(true);
    return true;
}

// The podium, with the two players flat on it until the board first closes.
void SG_endBase::addPodium() {
    podium_ = SG_spriteSet(*group_, Sprite::fromFile(kFiles.picture(kPodium)), 50, 40, fit().k, {0.5f, 0.5f},
                           true, 1);
    podium_->setCascadesOpacity(true);
    parent_ =
        SG_spriteSet(*podium_, Sprite::fromFrame(poseFrame(1, "0001")), 30, 159.5f, 1, {0.5f, 0.5f}, true, 1);
    child_ =
        SG_spriteSet(*podium_, Sprite::fromFrame(poseFrame(3, "0001")), 76, 101.7f, 1, {0.5f, 0.5f}, true, 1);
    for (Sprite* who : {parent_.get(), child_.get()}) {
        // Flat means a height scale of 0 with the width left at 1; raisePlayers later scales both
        // to 1, which changes the height alone.
        who->setScaleY(0);
        who->setCascadesOpacity(true);
    }
    glow_ = SG_spriteSet(*podium_, Sprite::fromFile(kFiles.picture(kGlow)), layout_.glow.x, layout_.glow.y, 1,
                         {0.5f, 0.5f}, true, 1);
    glow_->setScaleY(layout_.glowScaleY);
}

void SG_endBase::addButtons() {
    share_ =
        SG_spriteSet(*group_, Sprite::fromFile(kFiles.picture(kShare)), 50, 16, 1, {0.5f, 0.5f}, true, 1);
    boardButton_ = SG_spriteSet(*group_, Sprite::fromFile(kFiles.picture(kResultsAgain)), 92, 10, 1,
                                {0.5f, 0.5f}, true, 1);
    close_ = SG_spriteSet(*group_, Sprite::fromFile(kFiles.picture(kLeave)), 95, 94,
                          layout_.closeScaledByK ? fit().k : 1, {0.5f, 0.5f}, true, 1);
}

// Places the photos for the case where the parent wins. setPAndCPoint moves them if the child
// does.
void SG_endBase::addHeads() {
    parentHead_ =
        SG_spriteSet(*parent_, host().everyDayAddParents_Icon(), 44.6f, 46.2f, 0.69f, {0.5f, 0.5f}, true, -1);
    parentHead_->setRotation(25);
    childHead_ =
        SG_spriteSet(*child_, host().everyDayAddChild_Icon(), 42.4f, 72.7f, 0.55f, {0.5f, 0.5f}, true, -1);
    childHead_->setRotation(-14);
    for (Sprite* head : {parentHead_.get(), childHead_.get()}) head->setCascadesOpacity(true);
}

// The results board, clear until it is revealed, with its close button and the link to the lessons.
void SG_endBase::addBoard() {
    // The board hangs on the layer and not on group_, so that either page can be clear while the
    // other shows.
    board_ = SG_spriteSet(*this, Sprite::fromFile(kFiles.picture(layout_.board)), 50, 50,
                          layout_.boardScale * fit().k, {0.5f, 0.5f}, true, 2, this);
    board_->setCascadesOpacity(true);
    board_->setOpacity(0);
    boardClose_ = SG_spriteSet(*board_, Sprite::fromFile(kFiles.picture(kResultsClose)), layout_.boardClose.x,
                               layout_.boardClose.y, layout_.boardCloseScale, {0.5f, 0.5f}, true, 1);
    link_ = SG_spriteSet(*board_, Sprite::fromFile(kFiles.picture(kLessons)), layout_.link.x, layout_.link.y,
                         layout_.linkScale, {0.5f, 0.5f}, true, 1);
}

// Writes downwards from 75 % of the board's height; y is shared with the lambdas, so lowering it
// moves whatever is written next. With two good sentences and one weak, the first heading is at
// 75, its sentences at 70 and 65, the second heading at 60, its sentence at 55 and the score at
// 45. Call it once, after setFather: every call adds new labels.
void SG_endBase::setChengJi() {
    if (!father_) return;
    float y = 75;
    const auto write = [&](const std::string& text, float size, float x, Align align) {
        const auto label = make<Label>(
            text,
            TextStyle{.font = kFont, .size = size, .align = align, .verticalAlign = VerticalAlign::Centre},
            kInk);
        // Left-aligned lines still stand on their middles, under the heading.
        return SG_spriteSet(*board_, label, x, y, 1, {0.5f, 0.5f}, true, 1);
    };
    // A sentence too long for its column is written smaller, so that it ends short of its score.
    const auto fitBeside = [&](Label& sentence, const Label& score) {
        // The sentence stands on its middle, so it may reach as far to the left as to the right,
        // hence the 2. With its middle at 200 and the score's left edge at 300 the room is 2 *
        // (300 - 12 - 200) = 176, and a sentence 220 wide is scaled to 0.8.
        const float room = 2 * (score.bounds().x - kColumnGap - sentence.x());
        // With no room at all the scale would be zero or negative, so the sentence then keeps its
        // size.
        if (sentence.width() > room && room > 0) sentence.setScale(room / sentence.width());
    };
    bool written = false;
    const auto list = [&](const std::vector<std::string>& pairs, const char* heading) {
        if (pairs.empty()) return;
        if (written) y -= 5;
        write(heading, layout_.heading, 40, Align::Centre);
        // The list alternates sentence and score. The bound i + 1 skips a last sentence that has
        // no score.
        for (size_t i = 0; i + 1 < pairs.size(); i += 2) {
            y -= 5;
            const auto sentence = write(pairs[i], layout_.line, 40, Align::Left);
            fitBeside(*sentence, *write(pairs[i + 1], layout_.line, 65, Align::Left));
        }
        written = true;
    };
    list(father_->goodList(), "读的不错：");
    list(father_->weakList(), "值得加强：");
    y -= 10;
    // The child's average over the duel's sentences.
    const int sentences = std::max(1, father_->sentenceCount());
    // The divisor is at least 1, so a duel without sentences does not divide by zero.
    write(fmt::format("{} 分", father_->childTotal() / sentences), layout_.score, layout_.scoreX,
          Align::Centre);
}

// A tie goes to the child, and so does a missing father.
bool SG_endBase::parentWins() const {
    return father_ && father_->parentTotal() > father_->childTotal();
}

// Needs the final totals. The winner stands at 30 across and 159.5 up, the loser at 76 and 101.7,
// in percent of the podium; heights above 100 are over its top edge. Poses 1 and 2 are the winning
// parent and child, 3 and 4 the losing ones.
void SG_endBase::setPAndCPoint() {
    const Size size = podium_->size();
    const auto put = [&](Sprite& who, float x, float y) {
        who.setPosition({size.width * x / 100, size.height * y / 100});
    };
    if (parentWins()) {
        put(*parent_, 30, 159.5f);
        pOrCAction(*parent_, 1);
        put(*child_, 76, 101.7f);
        pOrCAction(*child_, 4);
    } else {
        put(*parent_, 76, 101.7f);
        pOrCAction(*parent_, 3);
        put(*child_, 30, 159.5f);
        pOrCAction(*child_, 2);
        const auto move = [](Sprite& head, const Sprite& on, float x, float y, float scale, float turn) {
            head.setPosition({on.width() * x / 100, on.height() * y / 100});
            head.setScale(scale);
            head.setRotation(turn);
        };
        // Runs after pOrCAction has set the new poses, because move measures the body by the frame
        // it shows now.
        move(*childHead_, *child_, 44.9f, 46.2f, 0.71f, 25);
        move(*parentHead_, *parent_, 42.4f, 72.1f, 0.57f, -14);
    }
}

void SG_endBase::pOrCAction(Sprite& sprite, int pose) {
    sprite.setFrame(poseFrame(pose, "0001"));
    sprite.run(forever(animate(framesNumbered(poseFrame(pose, "{:04}"), 1, 17), 0.15f)));
}

void SG_endBase::revealBoard() {
    kFiles.play(kResultsShow);
    // The board takes taps when the fade is over, not while it is still appearing.
    board_->run(sequence(fadeIn(0.2f), call([this] { setEndAllowTouch(); })));
}

void SG_endBase::reArmAfterGate() {
    buttonsActive_ = true;
    // A tap on share leaves the pressed picture up while the gate is open, so it is put back here.
    share_->setFile(kFiles.picture(kShare));
}

// Keeps the starting point, which tapped and slidOff need when the touch ends. It claims the touch
// even if no button was hit, since otherwise its end would not be reported.
bool SG_endBase::onTouchBegan(const Touch& touch) {
    touchStart_ = touch.position;
    const bool podium = buttonsActive_ && !boardActive_;
    if (podium && hits(close_, touchStart_)) close_->setFile(kFiles.picture(kLeavePressed));
    if (podium && hits(share_, touchStart_)) share_->setFile(kFiles.picture(kSharePressed));
    if (boardActive_ && !buttonsActive_ && hits(link_, touchStart_))
        link_->setFile(kFiles.picture(kLessonsPressed));
    return true;
}

void SG_endBase::onTouchEnded(const Touch& touch) {
    if (buttonsActive_ && !boardActive_) return podiumTouchEnded(touch.position);
    if (boardActive_ && !buttonsActive_) boardTouchEnded(touch.position);
}

// A touch that starts elsewhere and ends on the button is neither a tap nor a slide off, so it
// does nothing.
bool SG_endBase::tapped(const Sprite* button, Vec2 end) const {
    return hits(button, touchStart_) && hits(button, end);
}

bool SG_endBase::slidOff(const Sprite* button, Vec2 end) const {
    return hits(button, touchStart_) && !hits(button, end);
}

void SG_endBase::podiumTouchEnded(Vec2 end) {
    if (slidOff(close_, end)) {
        close_->setFile(kFiles.picture(kLeave));
    } else if (tapped(close_, end)) {
        // Turned off before leaving, so a second tap cannot ask for it again.
        buttonsActive_ = false;
        JNItools::callJavaPaseKeyBack();
    } else if (slidOff(share_, end)) {
        share_->setFile(kFiles.picture(kShare));
    } else if (tapped(share_, end)) {
        // The gate sends the share and gives the buttons back.
        buttonsActive_ = false;
        add(ShareParentDoor::create(0, father_ ? father_->childTotal() : 0,
                                    father_ ? father_->parentTotal() : 0, {}, {}),
            {.z = ParentGateBase::kOverScreen});
        kFiles.play(kStart);
    } else if (tapped(boardButton_, end)) {
        buttonsActive_ = false;
        group_->setOpacity(0);
        kFiles.play(kStart);
        board_->run(fadeIn(0.2f));
        // Set at once here, so the board can be closed during its fade, unlike in revealBoard.
        boardActive_ = true;
    }
}

void SG_endBase::boardTouchEnded(Vec2 end) {
    if (tapped(boardClose_, end)) {
        boardActive_ = false;
        // Stops the sounds before raisePlayers starts its own, which would otherwise be cut off.
        audio::stopAllEffects();
        board_->setOpacity(0);
        group_->run(fadeIn(0.2f));
        if (firstClose_ == 1) raisePlayers();
        buttonsActive_ = true;
    } else if (slidOff(link_, end)) {
        link_->setFile(kFiles.picture(kLessons));
    } else if (tapped(link_, end)) {
        // Both flags stay as they are, so the board still works when the player comes back from
        // the lessons.
        audio::stopAllEffects();
        link_->setFile(kFiles.picture(kLessons));
        host().AVOSCloud_ViewEvent("ads_speaking");
        host().openLessonBrowser();
    }
}

// The first time the board closes, the players stand up on the podium: the winner first.
void SG_endBase::raisePlayers() {
    // Moves firstClose_ off 1, so later closings just fade the podium in.
    firstClose_ = 2;
    kFiles.play(kPodiumShows);
    Sprite& winner = parentWins() ? *parent_ : *child_;
    Sprite& other = parentWins() ? *child_ : *parent_;
    // The winner rises from 0.2 to 0.7 s and the other from 0.7 to 1.2 s, one straight after the
    // other.
    winner.run(sequence(wait(0.2f), eased(ease::elasticOut(), scaleTo(0.5f, 1))));
    other.run(sequence(wait(0.7f), eased(ease::elasticOut(), scaleTo(0.5f, 1))), 7);
}

}  // namespace game
