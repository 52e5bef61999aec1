#include "Game/speakingGame/VXM_SpeechLoadScene.h"

#include "Game/speakingGame/SaySentenceLayer.h"
#include "Game/speakingGame/SpeakWordsLayer.h"
#include "Game/speakingGame/SpeakingStage.h"
#include "app/Catalogue.h"
#include "common/NinePointScene.h"
#include "common/PersonalApi.h"

namespace game {
namespace {

using speaking::path;

constexpr const char* kClickSound = "res/PublicAudio/pubBtnClickaudio.mp3";
constexpr const char* kPracticeMascot = "speakDouble_anynSmile1.png";
constexpr const char* kTitleFont = "FZY4JW--GB1-0";

// The teachers' and the mascot's three spots in the sentence intro.
constexpr std::pair<Vec2, Vec2> kSpots[] = {
    {{1087, 632}, {1082, 587}}, {{1593, 589}, {1588, 544}}, {{1024, 506}, {1034, 461}}};
constexpr int kFirstTeacherTag = 4;

Vec2 at(float x, float y) {
    return getFitPosition({x, y}, Pin::Auto);
}

// A strip of the one-pixel-high white picture, stretched to a size.
Ref<Sprite> whiteStrip(Size size, Colour tint = kWhite) {
    const auto strip = Sprite::fromFile("res/doubleItem/image/speak_doublewhite.png");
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
    stored() = {first, second, title, fourth, type};
    debugLog("_loadtitleString --- {}", title);
    return sceneOf<VXM_SpeechLoadScene>();
}

bool VXM_SpeechLoadScene::init() {
    const int type = type_ = stored().type;
    if (type == 0 || type == 1) PersonalApi::resetDesignSize();
    if (type == 2) director().setDesignSize(kMainDesign, Fit::FixedWidth);
    if (type == 3) director().setDesignSize({1920, 1080}, Fit::FixedHeight);
    if (!Layer::init()) return false;
    handedOver_ = false;
    armed_ = true;
    setTouchEnabled(true);

    addBackButton();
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
            return {path(speaking::kWordSheet), path(speaking::kMascotSheet)};
        case 1:
            return {path(speaking::kSentenceSheet), path(speaking::kMascotSheet)};
        case 2:
            return {"res/doubleItem/image/speakDoubleIpadFrame.plist",
                    "res/doubleItem/image/Tivoks_IpadIphoneFrame.plist"};
        case 3:
            return {"res/doubleItem/image/speakDoubleIphoneFrame.plist",
                    "res/doubleItem/image/Tivoks_IpadIphoneFrame.plist"};
        default:
            return {};
    }
}

VXM_SpeechLoadScene::~VXM_SpeechLoadScene() {
    stored().title.clear();
    // The game it handed over to uses the same sheets, so they stay.
    if (handedOver_) return;
    for (const std::string& sheet : sheets()) frameCache().removeSheet(sheet);
    textureCache().removeUnused();
}

void VXM_SpeechLoadScene::addBackButton() {
    const int type = stored().type;
    if (type == 0 || type == 1) {
        const bool mainDesign = windowSize().height == kMainDesign.height;
        const Vec2 where = mainDesign ? oldGetFitPosition({110, 1455}, Pin::TopLeft)
                                      : getFitPosition({80, 1200}, Pin::TopLeft);
        // Its back-key handler is empty: the button only clicks.
        const auto back =
            MenuItem::fromFiles("res/PublicImage/pub_back_1.png", "res/PublicImage/pub_back_2.png",
                                [] { audio::playEffect(kClickSound); });
        add(Menu::of(back), {.at = where, .z = 9900, .tag = kBackTag});
    } else if (type == 2) {
        const auto back =
            MenuItem::fromFiles("fanhuiniu.png", "fanhuiniuPast.png", [] { audio::stopAllEffects(); });
        add(Menu::of(back), {.at = oldGetFitPosition({64, 1465}, Pin::Auto), .z = 9900, .tag = kBackTag});
    }
}

void VXM_SpeechLoadScene::wordsIntro() {
    add(Sprite::fromFile(path("record/image/h37_bg.png")), {.at = getFitPosition({960, 640}, Pin::Centre)});
    const Vec2 speakers[] = {{186.7f, 615}, {1715, 620}, {945, 102}};
    for (int i = 0; i < 3; ++i)
        add(Sprite::fromFile(path(fmt::format("record/image/h37_yinxiang{}.png", i + 1))),
            {.at = at(speakers[i].x, speakers[i].y), .z = 3});
    for (int i = 1; i <= 4; ++i) {
        add(Sprite::fromFrame(fmt::format("h37_teacher{}.png", i)),
            {.at = at(194.2f, 655), .z = 2 * i - 1, .tag = i == 4 ? 1 : kNoTag});
    }
    add(Sprite::fromFrame(speaking::kMascotFirstFrame), {.at = at(192, 633), .z = 2, .tag = kMascotTag});
    add(Sprite::fromFile(path("record/image/h37_blackBg.png")), {.at = at(960, 724), .z = 2, .tag = 6});
    for (int i = 2; i <= 3; ++i)
        add(Sprite::fromFrame(fmt::format("h37_study{}.png", i)),
            {.at = at(1707, 659.5f), .z = 3, .tag = i + 2});
    for (int i = 1; i <= 16; ++i) {
        add(Sprite::fromFrame(fmt::format("h37_tiaotiao{}.png", i)),
            {.at = at(1702.7f, 667), .z = 10, .tag = 20 + i, .hidden = true});
    }
    for (const Vec2 waves : {Vec2{140, 962}, Vec2{1762, 955}})
        add(Sprite::fromFrame("h37bigVoice7.png"), {.at = at(waves.x, waves.y), .z = 4});
}

void VXM_SpeechLoadScene::sentencesIntro() {
    add(Sprite::fromFile(path("record/sentenceImg/speakSen_bg.png")),
        {.at = getFitPosition({960, 640}, Pin::Centre), .z = -1, .scale = 2});
    add(Sprite::fromFile(path("record/sentenceImg/speakSen_sonbg.png")), {.at = at(1008, 112), .scale = 2});
    screen_ = add(Sprite::fromFrame("speakSen_pingmu1.png"),
                  {.at = at(960, 1009), .z = 3, .scale = 1.3f, .anchor = {0.5f, 1}});
    wire_ = add(Sprite::fromFrame("speakSen_diaoxian.png"),
                {.at = at(950, 985), .z = 1, .scale = 1.2f, .anchor = {0.5f, 0.017f}});
    add(Sprite::fromFrame(speaking::kMascotFirstFrame),
        {.at = at(kSpots[0].second.x, kSpots[0].second.y), .z = 101, .tag = kMascotTag, .opacity = 0});
    struct Piece {
        const char* frame;
        Vec2 at, anchor;
        float rotation;
    };
    const Piece pieces[] = {{"speakSen_line1.png", {778.9f, 130.4f}, {0.42f, 0.012f}, 0},
                            {"speakSen_line1.png", {782.6f, 412.5f}, {0.42f, 0.012f}, 90},
                            {"speakSen_line2.png", {822.2f, 357}, {0.502f, 0.665f}, 0},
                            {"speakSen_line2.png", {821.4f, 354}, {0.5f, 0.656f}, -90},
                            {"speakSen_light.png", {1010, 90.4f}, {0.5f, 0}, 0}};
    for (const Piece& piece : pieces) {
        const auto line = add(
            Sprite::fromFrame(piece.frame),
            {.at = at(piece.at.x, piece.at.y), .z = 3, .anchor = piece.anchor, .rotation = piece.rotation});
        line->setScaleY(0);
        lines_.push_back(line);
    }
    lines_.push_back(
        add(Sprite::fromFrame("speakSen_i5_line.png"), {.at = at(1404.1f, 281), .z = 3, .opacity = 0}));
    for (int i = 0; i < 3; ++i) {
        add(Sprite::fromFrame(fmt::format("speakSen_teacher{}.png", i + 1)),
            {.at = at(kSpots[0].first.x, kSpots[0].first.y),
             .z = 100 + 3 * i,
             .tag = kFirstTeacherTag + i,
             .opacity = 0});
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
    const float bottom = middle.y - kPanel.height / 2;
    for (float y = bottom; y <= bottom + kPanel.height; y += 220)
        add(Sprite::fromFrame("speakIpad_huixian.png"), {.at = {middle.x, y}, .z = 1});
    add(Sprite::fromFrame("speakIpad_shuxian.png"), {.at = middle, .z = 1});
    const float strip = (window.height - kPanel.height) / 2;
    add(whiteStrip({window.width, strip}), {.at = {middle.x, window.height - strip / 2}, .z = 0});
    add(whiteStrip({window.width, strip}, {0, 197, 198}), {.at = {middle.x, strip / 2}, .z = 0});
    add(Sprite::fromFrame("speakIpad_baiban.png"), {.at = middle, .z = 2, .tag = 8, .opacity = 0});
    add(Sprite::fromFile("res/doubleItem/image/speakIpad_bluebg.png"), {.at = middle, .z = 3});
    add(Sprite::fromFrame(kPracticeMascot), {.at = {middle.x - 420, middle.y}, .z = 4, .tag = kMascotTag});
    addPracticeTitles({middle.x, middle.y + 120}, {middle.x, middle.y - 40}, 70, 60);
}

void VXM_SpeechLoadScene::phonePracticeIntro() {
    const Size window = windowSize();
    const Vec2 middle = window.centre();
    // The panel lies on its side: its stripes run up the window.
    add(whiteStrip({2850, 1080}, {250, 246, 236}), {.at = middle, .z = -1});
    for (int i = 0; i * 300 <= 2850; ++i) {
        add(Sprite::fromFrame(i % 2 ? "speak_doubleXuLine.png" : "speak_doubleBlueTiao.png"),
            {.at = {middle.x - 1425 + i * 300.0f, middle.y}, .z = 1, .rotation = 90});
    }
    for (const float y : {40.0f, window.height - 40})
        add(whiteStrip({window.width, 80}), {.at = {middle.x, y}, .z = 0});
    add(Sprite::fromFile("res/doubleItem/image/speakIpad_bluebg.png"), {.at = middle, .z = 3});
    add(Sprite::fromFrame(kPracticeMascot), {.at = {middle.x - 420, middle.y}, .z = 4, .tag = kMascotTag});
    add(Sprite::fromFrame("speak_doubleLaba.png"),
        {.at = {middle.x + 420, middle.y}, .z = 4, .tag = kSpeakerTag, .opacity = 0});
    add(Sprite::fromFile("res/PublicImage/phone_past_back.png"), {.at = {70, window.height - 70}, .z = 5});
    addPracticeTitles({middle.x, middle.y + 110}, {middle.x, middle.y - 30}, 55, 50);
}

void VXM_SpeechLoadScene::onEnter() {
    const int type = stored().type;
    if (type == 1) {
        lines_.back()->run(fadeIn(0.1f));
        const auto& [teachers, mascot] = kSpots[1];
        for (int tag = kFirstTeacherTag; tag < kFirstTeacherTag + 3; ++tag) {
            Node* teacher = child(tag);
            teacher->setPosition(at(teachers.x, teachers.y));
            teacher->run(sequence(wait(0.1f), fadeIn(0.1f)));
        }
        child(kMascotTag)->setPosition(at(mascot.x, mascot.y));
        child(kMascotTag)->run(sequence(wait(0.1f), fadeIn(0.1f)));
    }
    if (type >= 0 && type <= 3) {
        auto* mascot = child<Sprite>(kMascotTag);
        speaking::anynInit_Action(*mascot, type <= 1 ? "speak100_anynSmile" : "speakDouble_anynSmile", 1, 8,
                                  0.29f, false, 0, -1, 0,
                                  type <= 1 ? speaking::kMascotFirstFrame : kPracticeMascot);
    }
    clickYesBtn();
}

void VXM_SpeechLoadScene::clickYesBtn() {
    debugLog("click 是 按钮");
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
