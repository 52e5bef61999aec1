/*
 * Builds an intro picture for one of four game types and replaces it with the matching game as
 * soon as the scene is entered. scene() first writes its arguments to one process-wide record;
 * init() then reads the type from it, sets the design size, loads the type's sheets and lays out
 * the pieces. onEnter() starts the mascot and calls clickYesBtn(), which picks the game by the
 * stored type. The destructor releases the sheets unless that hand-over has taken place.
 */
#include "Game/speakingGame/VXM_SpeechLoadScene.h"

#include "Game/speakingGame/SaySentenceLayer.h"
#include "Game/speakingGame/SpeakWordsLayer.h"
#include "Game/speakingGame/SpeakingStage.h"
#include "app/Catalogue.h"
#include "common/NinePointScene.h"
#include "common/PersonalApi.h"

namespace game {
namespace {

using namespace speaking;

constexpr const char* kClickSound = "pubBtnClickaudio.mp3";
constexpr const char* kTitleFont = "FZY4JW--GB1-0";

// The teachers' and the mascot's three spots in the sentence intro.
constexpr std::pair<Vec2, Vec2> kSpots[] = {
    {{1087, 632}, {1082, 587}}, {{1593, 589}, {1588, 544}}, {{1024, 506}, {1034, 461}}};
constexpr int kFirstTeacherTag = 4;

// A strip of the one-pixel-high white picture, stretched to a size.
Ref<Sprite> whiteStrip(Size size, Colour tint = kWhite) {
    const auto strip = Sprite::fromFile(kPracticeFiles.picture(kWhiteBand));
    // Scale is wanted size over picture size; the lower bound of 1 keeps an empty picture from
    // dividing by zero. A picture one pixel high and 202 wanted gives a vertical scale of 202.
    strip->setScale(size.width / std::max(1.0f, strip->width()),
                    size.height / std::max(1.0f, strip->height()));
    strip->setTint(tint);
    return strip;
}

}  // namespace

VXM_SpeechLoadScene::Stored& VXM_SpeechLoadScene::stored() {
    return processWide<Stored>();
}

Ref<Scene> VXM_SpeechLoadScene::scene(int first, int second, const std::string& title, int fourth, int type) {
    // The record must be filled before the scene is made, because init() takes no arguments and
    // reads it.
    stored() = {first, second, title, fourth, type};
    debugLog("_loadtitleString --- {}", title);
    return sceneOf<VXM_SpeechLoadScene>();
}

bool VXM_SpeechLoadScene::init() {
    // A copy is kept because another call of scene() can overwrite the record while this layer
    // lives; sheets() must still name what was loaded here.
    const int type = type_ = stored().type;
    // The design size is settled before anything is laid out: the intros below measure
    // windowSize() to place their pieces.
    if (type == 0 || type == 1) PersonalApi::resetDesignSize();
    if (type == 2) director().setDesignSize(kMainDesign, Fit::FixedWidth);
    if (type == 3) director().setDesignSize({1920, 1080}, Fit::FixedHeight);
    if (!Layer::init()) return false;
    handedOver_ = false;
    armed_ = true;
    setTouchEnabled(true);

    // The words' large backdrop is read on the reading threads while the rest is set up.
    if (type == 0) textureCache().readAhead(kFiles.picture(kBackdrop));
    addBackButton();
    // The intros look frames up by name, so their sheets have to be in the cache by then.
    for (const std::string& sheet : sheets()) frameCache().loadSheet(sheet);
    if (type == 0) wordsIntro();
    if (type == 1) sentencesIntro();
    if (type == 2) tabletPracticeIntro();
    if (type == 3) phonePracticeIntro();
    return true;
}

std::vector<std::string> VXM_SpeechLoadScene::sheets() const {
    switch (type_) {
        case 0:
            return {kFiles.picture(kWordSheet), kFiles.picture(kMascotSheet)};
        case 1:
            return {kSentenceFiles.picture(kSentenceSheet), kFiles.picture(kMascotSheet)};
        case 2:
            return {kPracticeFiles.picture(kTabletSheet), kPracticeFiles.picture(kPracticeMascotSheet)};
        case 3:
            return {kPracticeFiles.picture(kPhoneSheet), kPracticeFiles.picture(kPracticeMascotSheet)};
        default:
            return {};
    }
}

VXM_SpeechLoadScene::~VXM_SpeechLoadScene() {
    stored().title.clear();
    // The game it handed over to uses the same sheets, so they stay.
    if (handedOver_) return;
    // Left without a hand-over: the sheets go first, so that textures only they held count as
    // unused.
    for (const std::string& sheet : sheets()) frameCache().removeSheet(sheet);
    textureCache().removeUnused();
}

// The phone practice, type 3, gets no button here; its back picture is a plain sprite of the
// intro.
void VXM_SpeechLoadScene::addBackButton() {
    const int type = stored().type;
    if (type == 0 || type == 1) {
        // The corner is given for two designs; the exact height of the main one tells which is in
        // force.
        const bool mainDesign = windowSize().height == kMainDesign.height;
        const Vec2 where = mainDesign ? fit(110, 1455, Pin::TopLeft) : fitSecond(80, 1200, Pin::TopLeft);
        // Its back-key handler is empty: the button only clicks.
        const auto back =
            MenuItem::fromFiles(kPublic.picture("pub_back_1.png"), kPublic.picture("pub_back_2.png"),
                                [] { kPublic.play(kClickSound); });
        add(Menu::of(back), {.at = where, .z = 9900, .tag = kBackTag});
    } else if (type == 2) {
        const auto back =
            MenuItem::fromFiles("fanhuiniu.png", "fanhuiniuPast.png", [] { audio::stopAllEffects(); });
        add(Menu::of(back), {.at = fit(64, 1465), .z = 9900, .tag = kBackTag});
    }
}

void VXM_SpeechLoadScene::wordsIntro() {
    add(Sprite::fromFile(kFiles.picture(kBackdrop)), {.at = fitSecond(960, 640, Pin::Centre)});
    const Vec2 speakers[] = {{186.7f, 615}, {1715, 620}, {945, 102}};
    for (int i = 0; i < 3; ++i)
        add(Sprite::fromFile(kFiles.picture(loudspeaker(i + 1))), {.at = fitSecond(speakers[i]), .z = 3});
    for (int i = 1; i <= 4; ++i) {
        // Depths come out as 1, 3, 5 and 7, which leaves 2 for the mascot, between the first and
        // second frame; only the fourth carries a tag.
        add(Sprite::fromFrame(teacherFrame(i)),
            {.at = fitSecond(194.2f, 655), .z = 2 * i - 1, .tag = i == 4 ? 1 : kNoTag});
    }
    add(Sprite::fromFrame(kMascotFirstFrame), {.at = fitSecond(192, 633), .z = 2, .tag = kMascotTag});
    add(Sprite::fromFile(kFiles.picture(kPanel)), {.at = fitSecond(960, 724), .z = 2, .tag = 6});
    // The tag test compares pointers, which holds because the loop takes its marks from the same
    // constants.
    for (const char* mark : {kStudyMark, kStudyFrame})
        add(Sprite::fromFrame(mark),
            {.at = fitSecond(1707, 659.5f), .z = 3, .tag = mark == kStudyMark ? 4 : 5});
    for (int i = 1; i <= 16; ++i) {
        add(Sprite::fromFrame(barFrame(i)),
            {.at = fitSecond(1702.7f, 667), .z = 10, .tag = 20 + i, .hidden = true});
    }
    for (const Vec2 waves : {Vec2{140, 962}, Vec2{1762, 955}})
        add(Sprite::fromFrame(kWavesStill), {.at = fitSecond(waves), .z = 4});
}

void VXM_SpeechLoadScene::sentencesIntro() {
    add(Sprite::fromFile(kSentenceFiles.picture(kSentenceBackdrop)),
        {.at = fitSecond(960, 640, Pin::Centre), .z = -1, .scale = 2});
    add(Sprite::fromFile(kSentenceFiles.picture(kSentenceFloor)), {.at = fitSecond(1008, 112), .scale = 2});
    // Anchored at its top edge, so the scale grows it downwards from the given point.
    screen_ = add(Sprite::fromFrame(kScreen),
                  {.at = fitSecond(960, 1009), .z = 3, .scale = 1.3f, .anchor = {0.5f, 1}});
    wire_ = add(Sprite::fromFrame(kWire),
                {.at = fitSecond(950, 985), .z = 1, .scale = 1.2f, .anchor = {0.5f, 0.017f}});
    // Depth 101 puts the mascot between the first teacher at 100 and the second at 103. All four
    // start transparent; onEnter() moves them to the second spot and fades them in.
    add(Sprite::fromFrame(kMascotFirstFrame),
        {.at = fitSecond(kSpots[0].second), .z = 101, .tag = kMascotTag, .opacity = 0});
    lines_ = addSentenceLines(*this);
    for (int i = 0; i < 3; ++i) {
        add(Sprite::fromFrame(sentenceTeacher(i + 1)),
            {.at = fitSecond(kSpots[0].first), .z = 100 + 3 * i, .tag = kFirstTeacherTag + i, .opacity = 0});
    }
}

void VXM_SpeechLoadScene::addPracticeTitles(Vec2 title, Vec2 issue, float titleSize, float issueSize) {
    add(Label::create("口语对练", kTitleFont, titleSize, {117, 41, 23}), {.at = title, .z = 5});
    add(Label::create(fmt::format("本期：{}", stored().title), kTitleFont, issueSize, {0, 197, 198}),
        {.at = issue, .z = 5});
}

void VXM_SpeechLoadScene::tabletPracticeIntro() {
    const Size window = windowSize();
    const Vec2 middle = window.centre();
    constexpr Size kPanel{2048, 1132};
    // A ruled white panel between a white strip above and a tinted one below.
    add(whiteStrip(kPanel, {250, 246, 236}), {.at = middle, .z = -1});
    // For a window 1536 high the panel's bottom is at 768 - 566 = 202, and the rules lie at 202,
    // 422 and so on up to 1302, six in all.
    const float bottom = middle.y - kPanel.height / 2;
    for (float y = bottom; y <= bottom + kPanel.height; y += 220)
        add(Sprite::fromFrame("speakIpad_huixian.png"), {.at = {middle.x, y}, .z = 1});
    add(Sprite::fromFrame("speakIpad_shuxian.png"), {.at = middle, .z = 1});
    // What the panel leaves is halved: with the same window each strip is 202 high and is centred
    // 101 from its edge.
    const float strip = (window.height - kPanel.height) / 2;
    add(whiteStrip({window.width, strip}), {.at = {middle.x, window.height - strip / 2}, .z = 0});
    add(whiteStrip({window.width, strip}, {0, 197, 198}), {.at = {middle.x, strip / 2}, .z = 0});
    add(Sprite::fromFrame("speakIpad_baiban.png"), {.at = middle, .z = 2, .tag = 8, .opacity = 0});
    add(Sprite::fromFile(kPracticeFiles.picture(kBluePanel)), {.at = middle, .z = 3});
    add(Sprite::fromFrame(kPracticeMascot), {.at = {middle.x - 420, middle.y}, .z = 4, .tag = kMascotTag});
    addPracticeTitles({middle.x, middle.y + 120}, {middle.x, middle.y - 40}, 70, 60);
}

void VXM_SpeechLoadScene::phonePracticeIntro() {
    const Size window = windowSize();
    const Vec2 middle = window.centre();
    // The panel lies on its side: its stripes run up the window.
    add(whiteStrip({2850, 1080}, {250, 246, 236}), {.at = middle, .z = -1});
    // Ten stripes, i from 0 to 9: the first is 1425 left of the middle, the last 1275 right of it,
    // and the two frames alternate.
    for (int i = 0; i * 300 <= 2850; ++i) {
        add(Sprite::fromFrame(i % 2 ? "speak_doubleXuLine.png" : "speak_doubleBlueTiao.png"),
            {.at = {middle.x - 1425 + i * 300.0f, middle.y}, .z = 1, .rotation = 90});
    }
    for (const float y : {40.0f, window.height - 40})
        add(whiteStrip({window.width, 80}), {.at = {middle.x, y}, .z = 0});
    add(Sprite::fromFile(kPracticeFiles.picture(kBluePanel)), {.at = middle, .z = 3});
    add(Sprite::fromFrame(kPracticeMascot), {.at = {middle.x - 420, middle.y}, .z = 4, .tag = kMascotTag});
    // Transparent, yet onTouchBegan() still finds it, since that tests only its bounds.
    add(Sprite::fromFrame("speak_doubleLaba.png"),
        {.at = {middle.x + 420, middle.y}, .z = 4, .tag = kSpeakerTag, .opacity = 0});
    add(Sprite::fromFile(kPublic.picture(kPhoneBack)), {.at = {70, window.height - 70}, .z = 5});
    addPracticeTitles({middle.x, middle.y + 110}, {middle.x, middle.y - 30}, 55, 50);
}

void VXM_SpeechLoadScene::onEnter() {
    const int type = stored().type;
    if (type == 1) {
        // The last of the line pieces is the beam; only the sentence intro fills the list.
        lines_.back()->run(fadeIn(0.1f));
        const auto& [teachers, mascot] = kSpots[1];
        for (int tag = kFirstTeacherTag; tag < kFirstTeacherTag + 3; ++tag) {
            Node* teacher = child(tag);
            teacher->setPosition(fitSecond(teachers));
            teacher->run(sequence(wait(0.1f), fadeIn(0.1f)));
        }
        child(kMascotTag)->setPosition(fitSecond(mascot));
        child(kMascotTag)->run(sequence(wait(0.1f), fadeIn(0.1f)));
    }
    // The mascot exists for these four types alone; the lookup would find none for another.
    if (type >= 0 && type <= 3) {
        auto* mascot = child<Sprite>(kMascotTag);
        // Frames 1 to 9 loop for ever at 0.29 s each, so the restore and tail arguments have no
        // effect.
        anynInit_Action(*mascot, type <= 1 ? kSmile : kPracticeSmile, 1, 8, 0.29f, false, 0, -1, 0,
                        type <= 1 ? kMascotFirstFrame : kPracticeMascot);
    }
    clickYesBtn();
}

void VXM_SpeechLoadScene::clickYesBtn() {
    debugLog("click 是 按钮");
    // Set before the scene change, which can lead to this layer's destruction: the destructor must
    // find it true to keep the sheets.
    handedOver_ = true;
    audio::stopAllEffects();
    const Stored& the = stored();
    const Catalogue& games = catalogue();
    switch (the.type) {
        case 0:
            return director().runScene(VXM_SpeechLayer::scene(false));
        case 1:
            return director().runScene(VXM_SaySentenceScene::scene());
        case 2:
            return director().runScene(
                games.doubleSpeaking.tablet(the.first, the.second, the.title, the.fourth));
        case 3:
            return director().runScene(
                games.doubleSpeaking.phone(the.first, the.second, the.title, the.fourth));
        default:
            return;
    }
}

// For sentences the pieces are moved out first: the slide of 0.35 s is over when the scene changes
// at 0.4 s. The other types change at once.
void VXM_SpeechLoadScene::jumpToScene() {
    const Stored& the = stored();
    const Catalogue& games = catalogue();
    switch (the.type) {
        case 0:
            return director().runScene(VXM_NOSpeechLayer::scene(false));
        case 1:
            pingmuMoveout();
            return runAfter(0.4f, [this] { intoSentNo(); });
        case 2:
            return director().runScene(
                games.unscoredDoubleSpeaking.tablet(the.first, the.second, the.title, the.fourth));
        case 3:
            return director().runScene(
                games.unscoredDoubleSpeaking.phone(the.first, the.second, the.title, the.fourth));
        default:
            return;
    }
}

void VXM_SpeechLoadScene::pingmuMoveout() {
    // sentencesIntro() sets the screen, the wire and the lines together, so this one check covers
    // all three.
    if (!screen_) return;
    screen_->run(moveBy(0.35f, {-2000, 0}));
    wire_->run(moveBy(0.35f, {-2000, 0}));
    // Then the teachers, the mascot and the beam go.
    runAfter(0.35f, [this] {
        for (int tag : {kFirstTeacherTag, kFirstTeacherTag + 1, kFirstTeacherTag + 2, kMascotTag})
            child(tag)->run(fadeOut(0.1f));
        lines_.back()->run(fadeOut(0.1f));
    });
}

void VXM_SpeechLoadScene::intoSentNo() {
    director().runScene(VXM_NOSaySentenceScene::scene());
}

bool VXM_SpeechLoadScene::onTouchBegan(const Touch& touch) {
    // Only the phone practice watches its speaker, and just once: the first hit clears the flag.
    // Each path returns true, so the touch is claimed either way.
    if (stored().type != 3 || !armed_) return true;
    const Node* speaker = child(kSpeakerTag);
    if (speaker && speaker->bounds().contains(toLocal(touch.position))) {
        armed_ = false;
        audio::stopAllEffects();
        debugLog("click tag 26");
    }
    return true;
}

}  // namespace game
