/*
 * Builds the stage of the sentence game, plays its opening and supplies the moves of screens,
 * panel and teacher that the takes are timed around. init loads the assets, picks the words and
 * places the movable pieces out of sight; onEnter then starts a set of independent timers that
 * lead to the first item. Screens and wires move together in relative steps, so a slide or an
 * enlargement relies on the one before having finished. scored_ chooses the prompts, the layout of
 * the panel and whether the host's scorer is opened and closed.
 */
#include "Game/speakingGame/SaySentenceLayer.h"

#include "Game/speakingGame/SpeakingStage.h"
#include "bridge/VXInterface.h"

namespace game {
namespace {

using namespace speaking;

// 9 and 11 are played but not preloaded.
constexpr int kScoredPrompts[] = {33, 3, 4, 5, 6, 7, 15, 16, 19, 17, 20};
// Differs from the scored list only in its first entry, the opening prompt: 1 here, 33 there.
constexpr int kUnscoredPrompts[] = {1, 3, 4, 5, 6, 7, 15, 16, 19, 17, 20};

// Where the screens and their wires wait, off the right edge of the design, before they slide in.
constexpr Vec2 kScreenStarts[] = {{2295, 1009}, {2955, 1009}, {3621, 1009}};
// Each wire waits 10 to the left of its screen and 24 below the screen's y. Both move by the same
// steps, so the offset holds while they slide.
constexpr Vec2 kWireStarts[] = {{2285, 985}, {2945, 985}, {3611, 985}};
// How far an enlarged screen steps towards the middle.
constexpr float kEnlargeSteps[] = {100, 0, -100};
constexpr float kPanelDrop = 331;

constexpr int kItems = 6;
// A clip of 12 seconds is timed as 2, while one of exactly 10 keeps its length.
constexpr float kLongestClip = 10;  // longer clips count as kStandInClip
constexpr float kStandInClip = 2;

// The units that have their own sentence pictures.
constexpr std::pair<int, int> kSentenceSheetUnits[] = {{1, 2}, {1, 3}, {1, 5}, {2, 3}, {2, 4},
                                                       {2, 5}, {3, 3}, {4, 2}, {5, 3}};

}  // namespace

// ---- Set-up ----

bool SaySentenceLayer::init() {
    PersonalApi::resetDesignSize();
    if (!TempGameBaseLayer::init()) return false;
    // Paired with sbc_dealloc in onExit; the unscored game calls neither.
    if (scored_) host().sbc_initSBC();
    setTouchOptions({.priority = 0, .oneFinger = true});
    setTouchEnabled(true);
    add(Sprite::fromFile(kSentenceFiles.picture(kSentenceBackdrop)),
        {.at = fitSecond(960, 640), .z = -1, .scale = 2});
    add(Sprite::fromFile(kSentenceFiles.picture(kSentenceFloor)),
        {.at = fitSecond(1008, 112), .z = 0, .scale = 2});
    kFiles.preload(assets_, {kEnergy, kPictureShows, kScoreShows, kNoVoice, kVoice});
    kSentenceFiles.preload(assets_, {kEnlarges, kRunsIn, kRunsInAgain, kPanelShows});
    kPracticeFiles.preload(assets_, {kMicrophone});
    for (int prompt : scored_ ? std::span<const int>(kScoredPrompts) : std::span<const int>(kUnscoredPrompts))
        assets_.sound(promptClip(prompt));
    debugLog("getLevelNumber--{},unit.--{}", level, unit);
    // For these units the extra sheet is loaded and pictureOf reads another field of the word.
    // Sheet and flag belong together, since the frames named in that field are looked up when a
    // set is shown.
    if (std::ranges::find(kSentenceSheetUnits, std::pair{level, unit}) != std::end(kSentenceSheetUnits)) {
        kUnitWords.sheet(assets_, sentenceSheet(level, unit));
        sentencePictures_ = true;
    }
    fillItemList();
    debugLog("_infoArray->count() --- {}", itemList_.size());
    kSentenceFiles.sheet(assets_, kSentenceSheet);
    kFiles.sheet(assets_, kMascotSheet);
    buildScreen();
    return true;
}

// Four words w1-w4 become w1 w2 w3 w4 w1 w2, and five get the first one again at the end. An empty
// list stays empty, and one of more than six keeps its length.
void SaySentenceLayer::fillItemList() {
    itemList_ = words();
    PersonalApi::shuffleBySwaps(itemList_, 50, rng::freshBelow);
    // Copied before the padding, so that lookPicShow draws its other words from the unit's keys
    // without the repeats.
    otherList_ = itemList_;
    if (itemList_.size() == 4) {
        itemList_.push_back(itemList_[0]);
        itemList_.push_back(itemList_[1]);
    }
    // Units of other sizes: the keys come round again up to the six that the game plays.
    for (size_t i = 0; !itemList_.empty() && itemList_.size() < kItems; ++i)
        itemList_.push_back(itemList_[i]);
}

// Used both to build the pieces and to put them back after they have slid out, so that every set
// starts from the same places.
Vec2 SaySentenceLayer::startPoint(int index, bool wire) const {
    return fitSecond(wire ? kWireStarts[index] : kScreenStarts[index]);
}

float SaySentenceLayer::slide() const {
    // The start points lie one window to the right of their places: 2000 on the 3:2 design.
    return windowSize().width + 80;
}

// Teacher and mascot start transparent and outside the window; the show methods place them and
// fade them in. The code uses lines_ up to index 4, four lines for the opening and one for the
// look part, so addSentenceLines has to give at least five.
void SaySentenceLayer::buildScreen() {
    for (int i = 0; i < 3; ++i) addScreen(i);
    lines_ = addSentenceLines(*this);
    mascot_ = add(Sprite::fromFrame(kMascotFirstFrame), {.at = {-200, -200}, .z = 101, .opacity = 0});
    for (int i = 0; i < 3; ++i) {
        teachers_[i] = add(Sprite::fromFrame(sentenceTeacher(i + 1)),
                           {.at = {-200, -200}, .z = 100 + 3 * i, .tag = 4 + i, .opacity = 0});
    }
    buildPanel();
}

// A screen on its wire, with the item's picture, its sentence and the speaker that reads it.
void SaySentenceLayer::addScreen(int index) {
    const bool smallPictures = (level == 1 && unit == 5) || (level == 4 && unit == 5);
    // The anchor at the top edge keeps the hanging point still while the screen grows. The scale
    // 0.9 is also the one that pingmuSamllMove returns to, so the two must change together.
    const auto screen = add(Sprite::fromFrame(kScreen),
                            {.at = startPoint(index, false), .z = 3, .scale = 0.9f, .anchor = {0.5f, 1}});
    screen->add(Sprite::fromFrame(kScreenPicture),
                {.at = {315, 309}, .z = 1, .tag = kPictureTag, .scale = smallPictures ? 0.67f : 0.8f});
    TextStyle style{
        .font = "Arial-BoldMT", .size = 40, .align = Align::Left, .verticalAlign = VerticalAlign::Centre};
    screen->add(make<Label>("", style), {.at = {315, 141}, .z = 1, .tag = kLabelTag});
    screen->add(Sprite::fromFrame(kScreenSpeaker), {.at = {315, 309}, .z = 1, .tag = kSpeakerTag});
    screens_.push_back(screen);
    wires_.push_back(
        add(Sprite::fromFrame(kWire),
            {.at = startPoint(index, true), .z = 1, .tag = index + 1, .anchor = {0.5f, 0.017f}}));
}

// The panel that drops below a screen for the take: microphone, ring, waves, face and score.
void SaySentenceLayer::buildPanel() {
    // The panel is parked here until dropPanel places it. Its pieces are its children, so a panel
    // scale of 0 hides them all whatever their own scales are.
    panel_ = add(Sprite::fromFrame(kPanelFrame), {.at = {-200, -200}, .z = 2});
    for (int i = 1; i <= 2; ++i)
        panel_->add(Sprite::fromFrame(panelButton(i)), {.at = {96, 70}, .z = 2, .tag = i, .scale = 0});
    panel_->add(Sprite::fromFrame(panelButton(4)), {.at = {96, 70}, .z = 2, .tag = 3, .scale = 0});
    ring_ = panel_->add(make<Progress>(Sprite::fromFrame(kSentenceRing), Progress::Shape::Radial),
                        {.at = {96, 70}, .z = 7, .scale = 0.5f});
    waves_ = panel_->add(Sprite::fromFrame(fmt::format("{}1.png", kSentenceWaves)),
                         {.at = {319, 70}, .z = 2, .tag = 4, .scale = 0});
    face_ = panel_->add(Sprite::fromFrame(faceFrame(1)),
                        {.at = scored_ ? Vec2{270, 70} : Vec2{378, 70}, .z = 2, .tag = 5, .scale = 0});
    if (!scored_) {
        // A label that nothing shows.
        scoreLabel_ =
            panel_->add(Label::create("", "Arial-BoldMT", 60), {.at = {171, 70}, .z = 5, .scale = 0});
        return;
    }
    scoreLabel_ =
        panel_->add(Label::create("", "Arial-BoldMT", 100), {.at = {420, 70}, .z = 2, .tag = 6, .scale = 0});
    // The order matters: left bars 1-8 take the indices 0-7 and right bars 1-8 the indices 8-15,
    // and sen_HaveVoice pairs k with 8 + k.
    for (const char* side : {"L", "R"}) {
        for (int i = 1; i <= 8; ++i)
            bars_.push_back(add(Sprite::fromFrame(sentenceBar(side, i)), {.z = 100, .hidden = true}));
    }
}

// Without enough words nothing is started, so the timed steps never index an empty list.
void SaySentenceLayer::onEnter() {
    if (!hasWords(1)) return;
    saySenCall();
}

void SaySentenceLayer::onExit() {
    if (scored_) host().sbc_dealloc();
}

// The waits of an item are built on this length, so the cap keeps one odd clip from holding up the
// game.
float SaySentenceLayer::audioSeconds(const std::string& clip) const {
    const float seconds = clipSeconds(clip, 0);
    if (!scored_) debugLog("tttttt-----{:f}", seconds);
    return seconds > kLongestClip ? kStandInClip : seconds;
}

// An empty result means the word has no such picture; showSet reports it.
std::string SaySentenceLayer::pictureOf(const std::string& word) const {
    return entry(word, sentencePictures_ ? "pic_img" : "img");
}

// ---- The opening and the teacher ----

void SaySentenceLayer::saySenCall() {
    // The timers below run side by side, so changing one moves none of the others. Prompts come at
    // 3 and about 7.5 seconds, the teacher leaves and the first set slides in at 7, the mascot
    // rests at 10.3 and the first item begins at 11.8.
    if (scored_) {
        playPrompt(33);
    } else {
        run(sequence(wait(0.3f), prompting(1)));
    }
    run(sequence(wait(3), prompting(3), wait(4.5f), prompting(4)));
    anynInit_Action(*mascot_, kSmile, 1, 8, 0.29f, false, 0, -1, 0);
    runAfter(10.3f, [this] { setFirstFrame(); });
    arynOneShow();
    runAfter(7, [this] {
        dis_oneAryn();
        showSet(itemList_, 0);
    });
    runAfter(11.8f, [this] { callOneTimes(); });
}

// Stops every action of the mascot, a running fade too, so it has to fall outside the fades. In
// the opening it comes at 10.3 seconds, after the fade at 7; before the look part it comes at 9,
// ahead of the fade at 10.5.
void SaySentenceLayer::setFirstFrame() {
    mascot_->stopActions();
    mascot_->setFrame(kMascotFirstFrame);
}

void SaySentenceLayer::arynOneShow() {
    const float delays[] = {0, 0.1f, 0.2f, 0.2f};
    for (int i = 0; i < 4; ++i) lines_[i]->run(sequence(wait(delays[i]), scaleTo(0.1f, 1, 1)));
    // The three teacher sprites share one position and are always moved and faded together.
    for (const auto& teacher : teachers_) {
        teacher->setPosition(fitSecond(1087, 632));
        teacher->run(sequence(wait(0.1f), fadeIn(0.1f)));
    }
    mascot_->setPosition(fitSecond(1082, 587));
    mascot_->run(sequence(wait(0.1f), fadeIn(0.1f)));
}

// Only the opacity and the lines' height go back. The sprites stay where they are, unseen, until
// arynThreeShow moves them.
void SaySentenceLayer::dis_oneAryn() {
    for (const auto& teacher : teachers_) teacher->run(fadeOut(0.1f));
    mascot_->run(fadeOut(0.1f));
    const float delays[] = {0, 0.1f, 0.2f, 0.2f};
    for (int i = 0; i < 4; ++i) lines_[i]->run(sequence(wait(delays[i]), scaleTo(0.1f, 1, 0)));
}

void SaySentenceLayer::arynThreeShow() {
    lines_[4]->run(scaleTo(0.1f, 1, 1));
    for (const auto& teacher : teachers_) {
        teacher->setPosition(fitSecond(1024, 506));
        teacher->run(sequence(wait(0.1f), fadeIn(0.1f)));
    }
    mascot_->setPosition(fitSecond(1034, 461));
    mascot_->run(sequence(wait(0.1f), fadeIn(0.1f)));
}

void SaySentenceLayer::dis_threeAryn() {
    for (const auto& teacher : teachers_) teacher->run(fadeOut(0.1f));
    mascot_->run(fadeOut(0.1f));
    lines_[4]->run(scaleTo(0.1f, 1, 0));
}

// ---- The screens ----

void SaySentenceLayer::showSet(const std::vector<std::string>& list, int start) {
    // Only the address is kept, for clickLaba to find a tapped screen's word later. The list must
    // therefore be a member that outlives the set, and it must not be empty because its size is a
    // divisor below.
    shownList_ = &list;
    shownStart_ = start;
    if (lookPart_) debugLog("lookGameN ---- {},{}", lookCounter_, start);
    for (int i = 0; i < 3; ++i) {
        const std::string& word = list[(start + i) % list.size()];
        Sprite& screen = *screens_[i];
        const std::string picture = pictureOf(word);
        if (picture.empty()) reportMissing("the sentence picture of " + word);
        screen.child<Sprite>(kPictureTag)->setFrame(picture);
        auto* label = screen.child<Label>(kLabelTag);
        label->setText(getNewLine(word, getObjLabelOneBy(word), level, unit, scored_));
        auto* speaker = screen.child<Sprite>(kSpeakerTag);
        // The text has to be set first, since the speaker is placed 50 left of the label's edge. A
        // label 300 wide at x 315 puts it at 315 - 150 - 50 = 115.
        speaker->setPosition({label->x() - label->width() / 2 - 50, label->y()});
        speaker->run(scaleTo(0.05f, 0.75f));
        // A relative move, so the screens must rest at their start points. On the 3:2 design the x
        // values 2295, 2955 and 3621 end at 295, 955 and 1621.
        screen.run(moveBy(0.6f, {-slide(), 0}));
        wires_[i]->run(moveBy(0.6f, {-slide(), 0}));
        debugLog("{}infostring --{},s_img--{},labelString--{}", lookPart_ ? "lookShowPic " : "", word,
                 picture, label->text());
    }
    kSentenceFiles.play(kRunsIn);
}

// Grows from the present scale, the screen from 0.9 to 1.2 and the wire from 1 to 1.3. A second
// call without pingmuSamllMove between would add another 0.3 and another step.
void SaySentenceLayer::pingmuBigMove(int index) {
    kSentenceFiles.play(kEnlarges);
    const Vec2 step{kEnlargeSteps[index], 0};
    screens_[index]->run(
        eased(ease::sineOut, spawn(scaleTo(0.35f, screens_[index]->scale() + 0.3f), moveBy(0.35f, step))));
    wires_[index]->run(
        eased(ease::sineOut, spawn(scaleTo(0.35f, wires_[index]->scale() + 0.3f), moveBy(0.35f, step))));
    // The enlarged screen stays in front of its neighbours, also while it shrinks, until the next
    // one is enlarged.
    for (int i = 0; i < 3; ++i) screens_[i]->setZ(i == index ? 5 : 3);
}

// The scales are absolute but the step back is relative, so it must follow exactly one
// pingmuBigMove of the same screen.
void SaySentenceLayer::pingmuSamllMove(int index) {
    const Vec2 step{-kEnlargeSteps[index], 0};
    screens_[index]->run(eased(ease::sineOut, spawn(scaleTo(0.35f, 0.9f), moveBy(0.35f, step))));
    wires_[index]->run(eased(ease::sineOut, spawn(scaleTo(0.35f, 1), moveBy(0.35f, step))));
}

void SaySentenceLayer::dropPanel(int index, float when) {
    const Sprite& screen = *screens_[index];
    panel_->stopActions();
    // The sideways step is added in advance, so this has to be called while the screen is still in
    // its resting place, at the latest in the same frame as pingmuBigMove. The right screen at x
    // 1621 gives 1521, where it will stand enlarged.
    panel_->setPosition({screen.x() + kEnlargeSteps[index], screen.y() - 255});
    panel_->setScale(0);
    // The panel waits at scale 0 behind the screen, appears at full size and drops at once; its
    // two button pieces pop up 0.35 seconds later.
    panel_->run(sequence(wait(when), call([this] {
                             panel_->setScale(1);
                             kSentenceFiles.play(kPanelShows);
                             for (int tag : {1, 2})
                                 panel_->child(tag)->run(sequence(wait(0.35f), scaleTo(0.05f, 0.5f)));
                         }),
                         moveBy(0.1f, {0, -kPanelDrop})));
}

void SaySentenceLayer::liftPanel() {
    // Also calls off a drop that is still waiting, which would otherwise show the panel again. The
    // scale ends at 0, and the next dropPanel sets the position anew.
    panel_->stopActions();
    panel_->run(spawn(moveBy(0.1f, {0, kPanelDrop}), scaleTo(0.1f, 0)));
}

// ---- The two games ----

void VXM_SaySentenceScene::onExit() {
    // The scene leaves current_ before the base class closes the host's scorer.
    current_.leave();
    SaySentenceLayer::onExit();
}

void VXM_NOSaySentenceScene::onExit() {
    current_.leave();
    SaySentenceLayer::onExit();
}

}  // namespace game
