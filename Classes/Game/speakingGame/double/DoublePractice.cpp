#include "Game/speakingGame/double/DoublePractice.h"

#include "Game/speakingGame/SpeakingStage.h"
#include "Game/speakingGame/double/DoubleScoreBoard.h"
#include "app/GameApplication.h"
#include "bridge/JNItools.h"
#include "bridge/RecordType.h"
#include "bridge/VXInterface.h"
#include "common/NinePointScene.h"

namespace game {

// ---- The issue and its items ----

namespace doublePractice {

std::string issuePath(int issue, std::string_view name) {
    return fmt::format("updateRes/ti_{}/{}", issue, name);
}

std::string infoFile(int issue) {
    return issuePath(issue, fmt::format("img/speakPublic_nper{}info.plist", issue));
}

std::string frameSheet(int issue) {
    return issuePath(issue, fmt::format("img/speakPublic_nper{}Frame.plist", issue));
}

std::vector<Item> playList(const Value& info, bool hyphensAsBlanks) {
    std::vector<Item> items;
    const int keys = int(info.keys().size());
    for (int order = 1; order <= keys; ++order) {
        for (const std::string& key : info.keys()) {
            const Value& entry = info[key];
            if (entry["order"].toInt() != order) continue;
            // The entry stays known by its key; only what is shown and scored loses its hyphens.
            items.push_back({key, hyphensAsBlanks ? host().replaceCharacter(key) : key,
                             entry["isword"].text(), entry["chinese"].text(), entry["img"].text(),
                             entry["audio1"].text()});
            debugLog("---{}", items.back().text);
        }
    }
    return items;
}

std::vector<std::string> characters(std::string_view text) {
    std::vector<std::string> each;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        size_t length = 1;
        if (lead >= 0xF0 && lead < 0xF8) {
            length = 4;
        } else if (lead >= 0xE0) {
            length = lead < 0xF0 ? 3 : 1;
        } else if (lead >= 0xC0) {
            length = 2;
        }
        // A character cut short by the end of the text keeps what there is.
        length = std::min(length, text.size() - i);
        each.emplace_back(text.substr(i, length));
        i += length;
    }
    return each;
}

std::string photoFile(bool parent) {
    const std::string folder =
        JNItools::callJavaStaticStringMathodgetstring(hostClass::kPathUtils, "getPhotoPath");
    const std::vector<std::string> names = parent ? std::vector<std::string>{"userphoto.temp", "parent.png"}
                                                  : std::vector<std::string>{"childphoto.temp"};
    for (const std::string& name : names) {
        if (files::exists(folder + name)) return folder + name;
    }
    return "";
}

Band bandOf(int score, bool wordItem) {
    if (score >= 90) return {6, 1, 1};
    if (score >= 60) return {7, 2, 1};
    return {wordItem ? 10 : 11, 3, 3.5f};
}

Band unscoredBand(bool voice, bool wordItem, bool tablet, bool bit) {
    if (voice) return {bit ? 7 : 6, 1, 1};
    return {tablet || wordItem ? 10 : 11, 3, 3.5f};
}

}  // namespace doublePractice

namespace {

using namespace doublePractice;
using speaking::playPrompt;

const std::string kMicrophoneSound = speaking::kShared.clip(speaking::kMicrophone);
constexpr const char* kStarSound = "res/doubleItem/audio/double_h25star.mp3";
constexpr const char* kEndSound = "res/doubleItem/audio/double_end.mp3";
constexpr const char* kScoreSound = "record/audio/speak_pubShowScroe.mp3";
constexpr const char* kPictureSound = "record/audio/speak_pubShowPicEfc.mp3";
constexpr const char* kEnergySound = "record/audio/speak_pubNengliang.mp3";
constexpr const char* kWhiteFile = "res/doubleItem/image/speak_doublewhite.png";
constexpr const char* kBluePanel = "res/doubleItem/image/speakIpad_bluebg.png";
constexpr const char* kTabletSheet = "res/doubleItem/image/speakDoubleIpadFrame.plist";
constexpr const char* kPhoneSheet = "res/doubleItem/image/speakDoubleIphoneFrame.plist";
constexpr const char* kSharedSheet = "res/doubleItem/image/Tivoks_IpadIphoneFrame.plist";
constexpr const char* kRest = "speakDouble_anynSmile1.png";
constexpr const char* kSmile = "speakDouble_anynSmile";
constexpr const char* kThumbs = "speakDouble_anynMuzhi";
constexpr const char* kTalk = "speakDouble_anynSpeak";
constexpr const char* kTitleFont = "FZY4JW--GB1-0";
constexpr const char* kBold = "Arial-BoldMT";
constexpr Colour kBrown{117, 41, 23};
constexpr Colour kTeal{0, 197, 198};
constexpr Colour kGradeColour{28, 164, 184};

// Prompts: the opening, the first item, later items, after the child's grade.
constexpr int kOpening[] = {1, 28, 4};
constexpr int kFirstItemPrompt = 29, kFirstItemTurnPrompt = 22, kLaterItemPrompt = 31;
constexpr int kParentNextFirst = 30, kParentNextLater = 32;
constexpr int kPlayedPrompts[] = {1, 28, 4, 29, 22, 10, 11, 6, 7, 30, 31, 32};

constexpr float kFade = 0.23f;
constexpr float kRingSeconds = 6;
constexpr float kTeacherLead = 0.73f;

// Timers that a later tap or a restart sets anew.
constexpr const char* kMicrophoneTimer = "openMicoTouch";
constexpr const char* kRecordTimer = "startNowRecod";
constexpr const char* kCounter = "beginTime";

enum { kTop, kMiddle, kLow };

int bandNumber(int face) {
    return face - 1;
}

Ref<Sprite> whiteBand(float width, float height, Colour tint) {
    const auto band = Sprite::fromFile(kWhiteFile);
    band->setScale(width, height);
    band->setTint(tint);
    return band;
}

}  // namespace

// What tells the two screens apart, beyond their places.
struct DoublePracticeLayer::Layout {
    const char* recordReady;
    const char* recordPressed;
    const char* recordRing;
    const char* recordWaiting;
    const char* stopShows;  // what the record button shows when a take is stopped
    const char* faceFormat;
    int lowTalkFirst;  // the talking mascot's first frame below the pass mark
    float lowTalkLead;
    float thumbsDelay;
    int middleChildSmiles;  // the child's smile at a middling grade: this many times, then rest
    float parentTurnWait;   // before the parent's turn on the first item
};

const DoublePracticeLayer::Layout& DoublePracticeLayer::layout() const {
    static const Layout kTablet{.recordReady = "speakIpad_recordBtn1.png",
                                .recordPressed = "speakIpad_recordBtn2.png",
                                .recordRing = "speakIpad_recordBtn3.png",
                                .recordWaiting = "speakIpad_recordBtn4.png",
                                .stopShows = "speakIpad_recordBtn2.png",
                                .faceFormat = "speakIpad_face{}.png",
                                .lowTalkFirst = 3,
                                .lowTalkLead = 0.4f,
                                .thumbsDelay = 0.2f,
                                .middleChildSmiles = 1,
                                .parentTurnWait = 3.5f};
    static const Layout kPhone{.recordReady = "speak_doubleButton1.png",
                               .recordPressed = "speak_doubleButton2.png",
                               .recordRing = "speak_doubleButton3.png",
                               .recordWaiting = "speak_doubleButton4.png",
                               .stopShows = "speak_doubleButton1.png",
                               .faceFormat = "speak_doubleFace{}.png",
                               .lowTalkFirst = 2,
                               .lowTalkLead = 0.2f,
                               .thumbsDelay = 0.22f,
                               .middleChildSmiles = 5,
                               .parentTurnWait = 4};
    return form_.tablet ? kTablet : kPhone;
}

Vec2 DoublePracticeLayer::at(float x, float y) const {
    return form_.tablet ? oldGetFitPosition({x, y}, Pin::Auto)
                        : NinePointScene::isbackIponePoint(NinePointScene::kTopLeft, x, y);
}

// On a tablet wider than the design the list stands in the middle, and so does all that belongs to its two
// columns: the heads, faces, grades and the microphone. Placed by the nearest edge, they would drift apart.
Vec2 DoublePracticeLayer::inList(float x, float y) const {
    return form_.tablet ? oldGetFitPosition({x, y}, Pin::Centre) : at(x, y);
}

// ---- Set-up ----

DoublePracticeLayer::DoublePracticeLayer(Form form, Issue issue) : form_(form), issue_(std::move(issue)) {}

DoublePracticeLayer::~DoublePracticeLayer() {
    // Played, not preloaded: they are let go here.
    for (int prompt : kPlayedPrompts) audio::unload(speaking::promptClip(prompt));
    if (form_.tablet && form_.scored) app().updateLearnTime(seconds_);
    if (!form_.tablet && form_.scored) host().AVOSCloud_ViewPageEnd("退出每日Iphone游戏");
}

bool DoublePracticeLayer::init() {
    if (form_.tablet) {
        PersonalApi::initDesignSize();
    } else {
        director().setDesignSize(kPortraitDesign, Fit::FixedWidth);
    }
    if (!Layer::init()) return false;
    setTouchOptions({.priority = 0});
    setTouchEnabled(true);
    setCurrent(true);

    assets_.sheet(form_.tablet ? kTabletSheet : kPhoneSheet);
    assets_.sheet(kSharedSheet);
    assets_.sound(kMicrophoneSound);
    for (const char* sound : {kEnergySound, kPictureSound, kScoreSound})
        assets_.sound(PersonalApi::modelGetSystemPath(sound));
    if (form_.tablet) {
        assets_.sound(kEndSound);
        assets_.sound(kStarSound);
    }
    if (form_.scored) host().sbc_initSBC();
    buildScreen();
    addButtons();
    return true;
}

void DoublePracticeLayer::buildScreen() {
    const bool tablet = form_.tablet;
    const bool scored = form_.scored;
    if (!tablet) debugLog("winSize {:f} {:f}", windowSize().width, windowSize().height);

    // The restart control, hidden until the board has closed.
    const Vec2 restartText = tablet ? at(988, 1016) : scored ? at(687, 1415) : at(687, 1410);
    add(Label::create(tablet ? "重新开始" : "重新挑战", kBold, tablet ? 62 : 78),
        {.at = restartText, .z = 111, .tag = kRestartTextTag, .scale = 0});
    const auto restart = MenuItem::fromFrames(tablet ? "speakIpad_lvniu1.png" : "speak_doubleUpBtn.png",
                                              tablet ? "speakIpad_lvniu2.png" : "speak_doubleDownBtn.png",
                                              [this] { resetGame(); });
    if (!tablet) restart->setScaleX(1.4f);
    restart_ =
        add(Menu::of(restart),
            {.at = tablet ? at(988, 1016) : at(687, 1410), .z = 100, .tag = tablet ? 100 : 101, .scale = 0});
    restart_->setCascadesOpacity(true);

    const Value info = Value::load(infoFile(issue_.number));
    items_ = playList(info, scored);
    if (items_.empty()) debugLog("the issue has no items to play");
    assets_.sheet(frameSheet(issue_.number));
    buildList();

    if (tablet) {
        add(whiteBand(2, 740, {0, 197, 198}), {.at = at(1024, 1166), .z = 8});
        add(Sprite::fromFile(kBluePanel), {.at = at(1024, 1084), .z = 8});
        recordButton_ =
            add(Sprite::fromFrame(layout().recordReady), {.at = inList(1024, 439), .z = 21, .opacity = 0});
        ring_ = add(make<Progress>(Sprite::fromFrame(layout().recordRing), Progress::Shape::Radial),
                    {.at = inList(1024, 439), .z = 22});
        facePlaces_[0] = inList(952, 693), facePlaces_[1] = inList(1984, 693);
        gradePlaces_[0] = inList(952, 621), gradePlaces_[1] = inList(1984, 621);
    } else {
        add(whiteBand(1, scored ? 136 : 106, {255, 198, 0}), {.at = at(540, 1867), .z = 26});
        add(whiteBand(1, 540, {0, 198, 197}), {.at = at(540, 1544), .z = 25});
        const auto panel = add(Sprite::fromFile(kBluePanel), {.at = at(682, 1499), .z = 25});
        panel->setScale(0.66f, 0.8f);
        const auto edge = add(Sprite::fromFrame("speak_doubleBlueTiao.png"), {.at = at(540, 1274), .z = 28});
        edge->setScaleY(0.5f);
        facePlaces_[0] = at(990, 1124), facePlaces_[1] = at(990, 824);
        gradePlaces_[0] = at(990, 1044), gradePlaces_[1] = at(990, 744);
    }
    for (int speaker = 0; speaker < 2; ++speaker) {
        faces_[speaker] = add(Sprite::fromFrame(fmt::format(fmt::runtime(layout().faceFormat), 1)),
                              {.at = facePlaces_[speaker],
                               .z = tablet ? 6 : 5,
                               .tag = speaker ? kParentFaceTag : kChildFaceTag,
                               .opacity = 0});
        grades_[speaker] =
            add(make<Label>("93", TextStyle{kBold, 28, {100, 122}, Align::Centre, VerticalAlign::Centre},
                            kGradeColour),
                {.at = gradePlaces_[speaker],
                 .z = tablet ? 6 : 5,
                 .tag = speaker ? kParentGradeTag : kChildGradeTag,
                 .scale = scored ? 1.0f : 0.0f,
                 .opacity = 0});
    }

    mascot_ = add(Sprite::fromFrame(kRest), {.at = tablet ? at(234, 956.5f) : at(151, 1442), .z = 27});
    const float itemX = tablet ? 1006 : scored ? 692 : 700;
    picture_ = add(Sprite::fromFrame(tablet ? "speakIpad_face1.png" : "speak_doubleFace1.png"),
                   {.at = tablet ? at(itemX, 1210) : at(itemX, 1600), .z = 30, .opacity = 0});
    sentence_ = add(Label::create("", kBold, tablet ? 60 : 55, tablet ? kWhite : kBrown),
                    {.at = tablet ? at(itemX, 970) : at(itemX, 1385), .z = 30, .opacity = 0});
    if (tablet) {
        horn_ = add(Sprite::fromFrame("speakIpad_laba1.png"), {.z = 21, .tag = kHornTag, .scale = 0});
    } else {
        const char* pieces[] = {"speak_doubleLaba.png", "speak_doubleLabaline4.png",
                                "speak_doubleLabaVoice.png"};
        for (int i = 0; i < 3; ++i) {
            hornPieces_[i] =
                add(Sprite::fromFrame(pieces[i]), {.at = {-300, -300}, .z = 40 + i, .tag = 1 + i});
        }
        horn_ = hornPieces_[0];
    }

    const std::string issueTitle = fmt::format("本期：{}", issue_.title);
    if (tablet) {
        add(Label::create("口语对练", kTitleFont, 70, kBrown), {.at = at(1024, 1450), .z = 40});
        add(Label::create(issueTitle, kTitleFont, 60, kTeal), {.at = at(1012, 834), .z = 40});
    } else {
        add(Label::create("口语对练", kTitleFont, scored ? 60 : 55, kBrown),
            {.at = scored ? at(555, 1853) : at(555, 1864), .z = 40});
        // Centred on the panel's white foot, clear of the list's top edge just below it.
        add(Label::create(issueTitle, kTitleFont, 50, kTeal), {.at = at(685, 1306), .z = 40});
    }
    addHeads();
}

void DoublePracticeLayer::buildList() {
    const bool tablet = form_.tablet;
    const int n = int(items_.size());
    if (tablet) {
        list_ = add(make<Node>(), {.at = inList(0, 796), .z = 1});
        list_->setSize({2048, n * 220.0f + 252});
    } else {
        list_ = add(make<ColourLayer>(Colour{166, 166, 166}, Size{1080, n * 600.0f + 150}),
                    {.at = at(0, 1274), .z = 1});
    }
    const float listHeight = list_->height();

    for (int k = 0; k < 2 * n; ++k) {
        const Item& item = items_[k / 2];
        const std::string text = item.text + "\r" + item.chinese;
        if (!form_.scored) debugLog("wordstr === {}", text);
        const Vec2 place = tablet ? Vec2{k % 2 ? 1140.0f : 55.0f, -362 - 220.0f * (k / 2)}
                                  : Vec2{form_.scored ? 230.0f : 236.0f, -141 - 300.0f * k};
        textLabels_.push_back(list_->add(textLabel(text), {.at = place, .z = tablet ? 100 : 50}));
        labelPlaces_.push_back(place);
    }

    if (tablet) {
        for (int i = 0; i < n; ++i) {
            const Vec2 place{1024, -472 - 220.0f * i};
            separators_.push_back(
                list_->add(Sprite::fromFrame("speakIpad_huixian.png"), {.at = place, .z = 4}));
            separatorPlaces_.push_back(place);
        }
        for (int i = 0; i < n; ++i) {
            // The current item's number stands at the top of the list.
            const Vec2 place{40, i == 0 ? -40 : -292 - 220.0f * i};
            const auto frame =
                list_->add(Sprite::fromFrame("speakIpad_zhangjiekuang.png"), {.at = place, .z = 200});
            frame->add(
                make<Label>(fmt::format("{}/{}", i + 1, n),
                            TextStyle{kBold, 26, {100, 122}, Align::Centre, VerticalAlign::Centre}, kBrown),
                {.at = frame->middle()});
            numberFrames_.push_back(frame);
            numberPlaces_.push_back(place);
        }
        const auto divider = list_->add(Sprite::fromFrame("speakIpad_shuxian.png"),
                                        {.at = {1024, 0}, .z = 2, .anchor = {0, 1}});
        divider->setScaleY(7);
        list_->add(whiteBand(2, listHeight, {254, 225, 138}), {.at = {1024, 0}, .z = 0, .anchor = {0.5f, 1}});
        marker_ = list_->add(Sprite::fromFrame("speakIpad_baiban.png"),
                             {.at = {1024, 0}, .z = 5, .tag = kMarkerTag, .opacity = 0});
        marker_->setTint({254, 239, 197});
    } else {
        recordButton_ =
            list_->add(Sprite::fromFrame(layout().recordReady), {.z = 21, .scale = 0.8f, .opacity = 0});
        ring_ = list_->add(make<Progress>(Sprite::fromFrame(layout().recordRing), Progress::Shape::Radial),
                           {.z = 22});
        for (int k = 0; k < 2 * n; ++k) {
            const Vec2 place{540, -300.0f * (k + 1)};
            const auto stripe =
                list_->add(Sprite::fromFrame(k % 2 ? "speak_doubleBlueTiao.png" : "speak_doubleXuLine.png"),
                           {.at = place, .z = 100});
            if (k % 2) stripe->setScaleY(0.5f);
            separators_.push_back(stripe);
            separatorPlaces_.push_back(place);
        }
        list_->add(whiteBand(1, listHeight, {254, 239, 197}), {.at = {0, 0}, .z = 1, .anchor = {0, 1}});
        marker_ = list_->add(whiteBand(1, 450, {254, 225, 138}),
                             {.at = {0, 0}, .z = 3, .tag = kMarkerTag, .anchor = {0, 1}, .opacity = 0});
    }
}

// One label a character, each the child of the one before it; the carriage return starts a new line below the
// line's first label.
Ref<Node> DoublePracticeLayer::textLabel(const std::string& text) const {
    constexpr float kAcross = 0, kDown = 18;
    constexpr int kNewLineTag = 13;
    const char* font = form_.tablet ? "Verdana" : "Helvetica";
    Ref<Label> first;
    Label* previous = nullptr;
    Label* lineFirst = nullptr;
    for (const std::string& character : characters(text)) {
        const auto label = Label::create(character == "\r" ? "" : character, font, 45, kBlack);
        label->setAnchor({0, 0.5f});
        if (!first) {
            first = label;
            if (!form_.tablet) first->setAnchor({0, 1});
            previous = lineFirst = label;
            continue;
        }
        if (character == "\r") {
            label->setTag(kNewLineTag);
            // A line's height and the spacing below the one above.
            lineFirst->add(label, {.at = {0, -lineFirst->height() / 2 - kDown}});
            lineFirst = label;
        } else {
            previous->add(label, {.at = {previous->width() + kAcross, previous->height() / 2}});
        }
        previous = label;
    }
    return first ? Ref<Node>(first) : make<Node>();
}

void DoublePracticeLayer::addHeads() {
    const bool tablet = form_.tablet;
    const Vec2 places[2] = {tablet ? inList(468, 686) : at(120, 1124),
                            tablet ? inList(1535, 686) : at(120, 824)};
    for (int speaker = 0; speaker < 2; ++speaker) {
        const bool parent = speaker == 1;
        const auto head =
            add(Sprite::fromFrame("speak_double_head1.png"),
                {.at = places[speaker], .z = tablet ? 6 : 5, .tag = parent ? kParentHeadTag : kChildHeadTag});
        head->setCascadesOpacity(true);
        const std::string file = photoFile(parent);
        const Ref<Texture> photo = file.empty() ? nullptr : Texture::load(file);
        Ref<Sprite> face;
        if (photo && photo->size().width > 0) {
            face = Sprite::fromTexture(photo);
            face->setScale(180 / photo->size().width);
        } else {
            face = Sprite::fromFrame(parent ? "speak_double_head3.png" : "speak_double_head2.png");
        }
        head->add(face, {.at = head->middle(), .z = 1, .tag = 1});
        heads_[speaker] = head;
        headPlaces_[speaker] = places[speaker];
    }
}

void DoublePracticeLayer::addButtons() {
    if (form_.tablet && form_.scored) {
        add(Menu::of(
                MenuItem::fromFrames("story_backi1.png", "story_backi2.png", [this] { backStudyLayer(); })),
            {.at = at(64, 1465), .z = 9900, .tag = kBackTag});
    } else if (form_.tablet) {
        add(Menu::of(MenuItem::fromFiles("fanhuiniu.png", "fanhuiniuPast.png", [this] { backStudyLayer(); })),
            {.at = at(64, 1465), .z = 9900, .tag = kBackTag});
        add(Menu::of(MenuItem::fromFiles("xuexiniu1.png", "xuexiniu2.png", [this] { openBenQI(); })),
            {.at = at(1970, 1465), .z = 9900, .tag = kBackTag});
    } else {
        const bool scored = form_.scored;
        add(Sprite::fromFrame("speak_doubleLaba.png"),
            {.at = scored ? at(79, 1851) : at(64, 1858), .z = 100, .tag = kLeftPieceTag, .opacity = 0});
        add(Sprite::fromFrame("speak_doubleLaba.png"),
            {.at = scored ? at(1024, 1851) : at(1009, 1858), .z = 100, .tag = kRightPieceTag, .opacity = 0});
        add(Sprite::fromFile("res/PublicImage/phone_past_back.png"),
            {.at = scored ? at(58, 1860) : at(43, 1867), .z = 100});
        if (!scored) {
            add(Sprite::fromFile("res/PublicImage/phone_video_showPush.png"),
                {.at = at(1017, 1885), .z = 100});
            add(Label::create("本期", kBold, 28, kBrown), {.at = at(1017, 1837), .z = 100});
            piecesArmed_ = true;
        }
        // The back arrow is drawn; an invisible button over it takes the tap.
        const auto back = make<MenuItem>(Size{300, 88}, [] { JNItools::callJavaPaseKeyBack(); });
        back->setTag(1);
        add(Menu::of(back), {.at = at(70, 1867), .z = 100});
    }
}

void DoublePracticeLayer::onEnter() {
    // The unscored tablet game takes no back key.
    if (form_.scored || !form_.tablet) setBackKeyEnabled(true);
    startTimer(kCounter, 1, [this] { tick(); });
    showLabel();
}

void DoublePracticeLayer::tick() {
    ++seconds_;
    if (form_.tablet && form_.scored) debugLog(" beginTime==== {}", seconds_);
}

void DoublePracticeLayer::onExit() {
    setCurrent(false);
    if (!form_.tablet && form_.scored) debugLog("ms ---{}", seconds_);
    if (form_.scored) host().sbc_dealloc();
}

void DoublePracticeLayer::onBackKey() {
    JNItools::callJavaPaseKeyBack();
}

void DoublePracticeLayer::backStudyLayer() {
    audio::stopAllEffects();
    // The unscored tablet game has no back key; without this its button would be no way out.
    JNItools::callJavaPaseKeyBack();
}

void DoublePracticeLayer::openBenQI() {
    if (!form_.tablet && !form_.scored)
        JNItools::callJavaStaticVoidMathod(hostClass::kSpokenDuel, "sendMSG_openCurrentTheme");
}

// ---- The mascot ----

void DoublePracticeLayer::setFirstFrame() {
    mascot_->stopActions();
    mascot_->setFrame(kRest);
}

void DoublePracticeLayer::playSmile() {
    speaking::anynInit_Action(*mascot_, kSmile, 1, 8, 0.29f, false, 0, -1, 0, kRest);
}

// ---- The opening and the items ----

void DoublePracticeLayer::showLabel() {
    playSmile();
    runAfter(9.5f, [this] { setFirstFrame(); });
    run(sequence(speaking::prompting(kOpening[0]), wait(2.5f), speaking::prompting(kOpening[1]), wait(4),
                 speaking::prompting(kOpening[2])));
    runAfter(10.5f, [this] { showQuestion(); });
}

const Item* DoublePracticeLayer::currentItem() const {
    const int i = std::max(index_ - 1, 0);
    return i < int(items_.size()) ? &items_[i] : nullptr;
}

void DoublePracticeLayer::showQuestion() {
    const int q = index_;
    if (q >= int(items_.size())) return;
    recording_ = false;
    const Item& item = items_[q];
    teacherAudio_ = issuePath(issue_.number, item.audio);
    const float t = host().sbc_getAudioDuration(teacherAudio_);
    if (!form_.scored) debugLog("t---------{:f}", t);

    PersonalApi::myPlayEffect(PersonalApi::modelGetSystemPath(kPictureSound));
    if (item.picture.empty()) {
        debugLog("no picture for {}", item.key);
    } else {
        picture_->setFrame(item.picture);
    }
    picture_->run(fadeIn(kFade));
    sentence_->setText(item.text);
    const int length = int(characters(item.text).size());
    sentence_->setScale(!form_.scored || length <= 28 ? 1 : length <= 33 ? 0.71f : 0.64f);
    sentence_->run(sequence(wait(0.5f), fadeIn(kFade)));
    const Vec2 hornAt{sentence_->x() - sentence_->width() * sentence_->scale() / 2 - 100, sentence_->y()};
    if (form_.tablet) {
        horn_->setScale(1);
        horn_->setPosition(hornAt);
    } else {
        for (const auto& piece : hornPieces_) piece->setPosition(hornAt);
        showHornPieces(1);
    }
    runAfter(kTeacherLead, [this] { PersonalApi::myPlayEffect(teacherAudio_); });

    const bool first = q == 0;
    const float t0 = t + kTeacherLead;
    if (form_.tablet) {
        runAfter(t0, [this, first] {
            playPrompt(first ? kFirstItemPrompt : kLaterItemPrompt);
            playSmile();
        });
        const auto turn = [this] {
            setFirstFrame();
            openBiaozhun();
        };
        if (first) {
            runAfter(t0 + 3, [this] { maCoShow(); });
            runAfter(t0 + 3.5f, [] { playPrompt(kFirstItemTurnPrompt); });
            runAfter(t0 + 6, turn);
        } else {
            runAfter(t0 + 1.5f, [this, turn] {
                maCoShow();
                turn();
            });
        }
    } else {
        // The phone's turns keep their own times, whatever the teacher's length.
        runAfter(1.73f, [this] { playSmile(); });
        runAfter(t0, [first] { playPrompt(first ? kFirstItemPrompt : kLaterItemPrompt); });
        if (first) {
            runAfter(4.73f, [this] { maCoShow(); });
            runAfter(5.23f, [] { playPrompt(kFirstItemTurnPrompt); });
            runAfter(7.73f, [this] { setFirstFrame(); });
            runAfter(8.23f, [this] { voiceAction(); });
        } else {
            runAfter(3.23f, [this] {
                maCoShow();
                setFirstFrame();
            });
        }
    }
    childTurn_ = true;
    index_ = q + 1;
}

void DoublePracticeLayer::showHornPieces(float scale) {
    for (const auto& piece : hornPieces_) {
        if (piece) piece->setScale(scale);
    }
}

void DoublePracticeLayer::voiceAction() {
    Sprite& waves = *hornPieces_[2];
    waves.stopActions();
    waves.run(
        sequence(wait(0.5f), forever(animate(framesNumbered("speak_doubleLabaline{}.png", 1, 4), 0.2f))));
}

void DoublePracticeLayer::hornReady(bool ready) {
    if (form_.tablet) {
        horn_->stopActions();
        horn_->setScale(1);
        horn_->setFrame(ready ? "speakIpad_laba1.png" : "speakIpad_laba2.png");
    } else {
        hornPieces_[2]->stopActions();
        hornPieces_[2]->setScale(1);
        hornPieces_[2]->setFrame(ready ? "speak_doubleLabaVoice.png" : "speak_doubleLabaVoiceZong.png");
    }
}

void DoublePracticeLayer::openBiaozhun() {
    hornEnabled_ = true;
    if (form_.tablet) {
        horn_->setFrame("speakIpad_laba1.png");
    } else {
        hornPieces_[2]->setFrame("speak_doubleLabaVoice.png");
    }
}

void DoublePracticeLayer::openMicoTouch() {
    microphoneOpen_ = true;
}

// ---- Turns ----

void DoublePracticeLayer::maCoShow() {
    const int q = index_;
    if (q < 1) return;
    const bool child = childTurn_;
    const bool first = q == 1;
    recordButton_->setFrame(layout().recordReady);
    if (form_.tablet) {
        const float y = separators_[q - 1]->y();
        if (child) {
            marker_->setFlippedX(false);
            marker_->setPosition({483, y + 239});
            marker_->run(sequence(wait(0.2f), call([] { audio::playEffect(kStarSound); }), fadeIn(0.05f)));
            recordButton_->run(sequence(wait(0.2f), fadeIn(0.05f)));
        } else {
            marker_->setFlippedX(true);
            audio::playEffect(kStarSound);
            marker_->setPosition({1570, y + 239});
        }
        startTimerOnce(kMicrophoneTimer, child && first ? 3.2f : 0.25f, [this] { openMicoTouch(); });
        return;
    }

    // The phone opens the speaker's row to make room for the button.
    const int row = child ? 2 * q - 2 : 2 * q - 1;
    Sprite& stripe = *separators_[row];
    const Vec2 was = stripe.position();
    stripe.run(moveBy(0.2f, {0, -150}));
    for (int k = row + 1; k < int(separators_.size()); ++k) {
        separators_[k]->run(moveBy(0.2f, {0, -150}));
        textLabels_[k]->run(moveBy(0.2f, {0, -150}));
    }
    marker_->setPosition({0, was.y + 300});
    marker_->run(sequence(wait(0.2f), fadeIn(0.05f)));
    recordButton_->run(sequence(wait(0.2f), fadeIn(0.05f)));
    recordButton_->setPosition({was.x, was.y - 150 + recordButton_->height() / 2});
    ring_->setPosition(recordButton_->position());
    startTimerOnce(kMicrophoneTimer, child && first ? 3.2f : 0.25f, [this] {
        openMicoTouch();
        openBiaozhun();
    });
    if (child || !form_.scored) heads_[1]->run(moveBy(0.2f, {0, -150}));
    for (int speaker = 0; speaker < 2; ++speaker) {
        grades_[speaker]->setPosition(gradePlaces_[speaker]);
        faces_[speaker]->setPosition(facePlaces_[speaker]);
    }
}

void DoublePracticeLayer::maCoDis(bool child) {
    const int q = index_;
    if (q < 1) return;
    marker_->run(fadeOut(0.1f));
    const int row = child ? 2 * q - 2 : 2 * q - 1;
    separators_[row]->run(sequence(wait(0.1f), moveBy(0.25f, {0, 150})));
    for (int k = row + 1; k < int(separators_.size()); ++k) {
        separators_[k]->run(sequence(wait(0.1f), moveBy(0.25f, {0, 150})));
        textLabels_[k]->run(moveBy(0.25f, {0, 150}));
    }
    recordButton_->run(fadeOut(0.1f));
    if (child) {
        heads_[1]->run(moveBy(0.25f, {0, 150}));
    } else if (form_.scored) {
        for (const auto& head : heads_) head->run(sequence(wait(2.25f), fadeOut(0.1f)));
    } else {
        heads_[1]->run(sequence(moveBy(0.25f, {0, 150}), wait(2), fadeOut(0.1f)));
        heads_[0]->run(sequence(wait(2.25f), fadeOut(0.1f)));
    }
}

// ---- Touch ----

bool DoublePracticeLayer::onTouchBegan(const Touch& touch) {
    const Vec2 point = toLocal(touch.position);
    const Vec2 inList = list_->toLocal(touch.position);
    const bool onButton = recordButton_->bounds().contains(form_.tablet ? point : inList);
    if (microphoneOpen_ && !awaitingTake_ && onButton) {
        microphoneOpen_ = false;
        audio::playEffect(kMicrophoneSound);
        recordButton_->setFrame(layout().recordPressed);
        if (!form_.tablet && form_.scored) {
            hornEnabled_ = false;
            startTimerOnce(kRecordTimer, 0.2f, [this] { startNowRecod(); });
        } else {
            startNowRecod();
        }
    }
    if (hornEnabled_ && horn_->scale() > 0 && horn_->bounds().contains(point)) clickHorn();
    if (!form_.tablet && !form_.scored) {
        Node* left = child(kLeftPieceTag);
        Node* right = child(kRightPieceTag);
        if (piecesArmed_ && left && left->bounds().contains(point)) {
            piecesArmed_ = false;
            setTouchEnabled(false);
            runAfter(0.1f, [this] { backStudyLayer(); });
            debugLog("click tag 26");
        } else if (right && right->bounds().contains(point)) {
            debugLog("click tag 27");
            openBenQI();
        }
    }
    // The phone leaves every touch to others too.
    return form_.tablet;
}

void DoublePracticeLayer::clickHorn() {
    if (form_.scored ? recording_ || hasTimer(kRecordTimer) : !microphoneOpen_) stopRecordN();
    microphoneOpen_ = false;
    hornEnabled_ = false;
    hornReady(false);
    if (form_.tablet) recordButton_->setFrame(layout().recordReady);
    const float t = host().sbc_getAudioDuration(teacherAudio_);
    PersonalApi::myPlayEffect(teacherAudio_);
    // The one pending opening: the microphone opens only when the teacher is done.
    startTimerOnce(kMicrophoneTimer, t, [this] {
        openBiaozhun();
        openMicoTouch();
    });
}

// ---- Takes ----

void DoublePracticeLayer::startNowRecod() {
    const Item* item = currentItem();
    if (!item) return;
    awaitingTake_ = true;
    ring_->stopActions();
    ring_->run(progressFromTo(kRingSeconds, 0, 100));
    if (form_.scored) {
        recording_ = true;
        hornEnabled_ = true;
        JNItools::callJavaStaticStringInteger2Method_Record("sendMSG_SBC_startRecord", item->text,
                                                            int(RecordType::Duel), item->kind == "1" ? 1 : 0);
    } else {
        JNItools::callJavaStaticIntegerMethod_Record(
            "sendMSG_startRecord",
            int(form_.tablet ? RecordType::UnscoredDoubleTablet : RecordType::UnscoredDoublePhone));
    }
}

void DoublePracticeLayer::stopRecordN() {
    stopTimer(kRecordTimer);
    recording_ = false;
    awaitingTake_ = false;
    ring_->stopActions();
    ring_->setPercent(0);
    recordButton_->setFrame(layout().stopShows);
    JNItools::callJavaStaticVoidMethod_Record(form_.scored ? "sendMSG_SBC_resetRecord"
                                                           : "sendMSG_resetRecord");
}

void DoublePracticeLayer::nativeRecordFinished() {
    if (!awaitingTake_) return;
    maciChangePlay();
}

void DoublePracticeLayer::maciChangePlay() {
    ring_->stopActions();
    ring_->setPercent(0);
    recordButton_->setFrame(layout().recordWaiting);
    hornEnabled_ = false;
    hornReady(true);
}

void DoublePracticeLayer::nativePlayRecordAudioFinished(int value) {
    // One answer for one take; a repeated one, or one for a take that was stopped, is dropped.
    if (!std::exchange(awaitingTake_, false)) return;
    const auto answer = [this, value] { value < 1 ? doubleNOVoice() : doubleHaveVoice(); };
    // The scored phone game takes it up in its next frame.
    if (!form_.tablet && form_.scored) return run(call(answer));
    answer();
}

void DoublePracticeLayer::doubleHaveVoice() {
    if (form_.scored) {
        score_ = host().sbc_GotScore();
        hornEnabled_ = false;
        (childTurn_ ? childTotal_ : parentTotal_) += unsigned(std::max(score_, 0));
    }
    gradeStep(true);
}

void DoublePracticeLayer::doubleNOVoice() {
    PersonalApi::myPlayEffect(PersonalApi::modelGetSystemPath(kScoreSound));
    ring_->stopActions();
    ring_->setPercent(0);
    recordButton_->setFrame(layout().recordWaiting);
    score_ = 0;
    gradeStep(false);
}

// ---- Grades ----

void DoublePracticeLayer::gradeStep(bool voice) {
    const bool child = childTurn_;
    const Item* item = currentItem();
    const bool wordItem = item && item->kind == "1";
    PersonalApi::myPlayEffect(PersonalApi::modelGetSystemPath(kScoreSound));
    const Band band = form_.scored ? bandOf(score_, wordItem)
                                   : unscoredBand(voice, wordItem, form_.tablet, rng::fresh() % 2 == 1);
    Label& grade = gradeOf(child);
    grade.setText(fmt::format("{}", score_));
    if (form_.scored) grade.run(fadeIn(0.1f));
    Sprite& face = faceOf(child);
    face.setFrame(fmt::format(fmt::runtime(layout().faceFormat), band.face));
    face.run(fadeIn(0.1f));
    playPrompt(band.prompt);
    moveMascot(bandNumber(band.face), child);
    afterGrade(child, band.wait);
}

void DoublePracticeLayer::moveMascot(int band, bool child) {
    const bool tablet = form_.tablet;
    Sprite& mascot = *mascot_;
    if (band == kTop) {
        // Thumbs up once; on the phone the parent's ends at rest.
        const bool rest = !tablet && !child;
        speaking::anynInit_Action(mascot, kThumbs, 1, 5, form_.scored ? layout().thumbsDelay : 0.22f, rest, 0,
                                  1, 0, kRest);
    } else if (band == kMiddle) {
        if (child) {
            speaking::anynInit_Action(mascot, kSmile, 1, 8, 0.29f, true, 0, layout().middleChildSmiles, 0,
                                      kRest);
        } else {
            playSmile();
        }
    } else {
        // The unscored phone game talks with the tablet's frames.
        const int first = form_.scored ? layout().lowTalkFirst : 3;
        speaking::anynInit_Action(mascot, kTalk, first, 1, 0.29f, true, 0, 4, layout().lowTalkLead, kRest);
    }
}

void DoublePracticeLayer::afterGrade(bool child, float w) {
    const bool first = index_ == 1;
    const bool more = index_ < int(items_.size());
    if (!form_.tablet) maCoDis(child);
    if (child) {
        if (form_.tablet) recordButton_->setFrame(layout().recordWaiting);
        childTurn_ = false;
        const float d = first ? layout().parentTurnWait : 1.5f;
        runAfter(w + 1.5f, [this, first] {
            playSmile();
            playPrompt(first ? kParentNextFirst : kParentNextLater);
        });
        if (form_.tablet) {
            runAfter(w + d + 1.5f, [this] {
                setFirstFrame();
                maCoShow();
                openBiaozhun();
            });
        } else {
            runAfter(w + d + 1, [this] { setFirstFrame(); });
            runAfter(w + d + 1.5f, [this] {
                maCoShow();
                openBiaozhun();
            });
        }
        return;
    }
    if (form_.tablet) {
        runAfter(w, [this] {
            marker_->run(fadeOut(0.1f));
            recordButton_->run(fadeOut(0.1f));
            setFirstFrame();
        });
        runAfter(more ? w + 1.5f : w + 2, [this, more] { more ? nextTopDis() : showScoreLayer(); });
    } else {
        runAfter(w, [this] { setFirstFrame(); });
        runAfter(w + 1, [this, more] { more ? nextTopDis() : showScoreLayer(); });
    }
}

void DoublePracticeLayer::nextTopDis() {
    childTurn_ = true;
    runAfter(0.5f, [this] { layerSlideUp(); });
}

void DoublePracticeLayer::layerSlideUp() {
    const int done = index_ - 1;
    if (form_.tablet) {
        constexpr float kSlide = 0.5f;
        const auto up = [](float by) { return eased(ease::inOut(2), moveBy(kSlide, {0, by})); };
        for (int i = done; i < int(separators_.size()); ++i) {
            separators_[i]->run(up(i == done ? 472 : 220));
            numberFrames_[i]->run(up(i <= done + 1 ? 472 : 220));
        }
        for (int k = 2 * done; k < int(textLabels_.size()); ++k)
            textLabels_[k]->run(up(k <= 2 * done + 1 ? 472 : 220));
        for (int speaker = 0; speaker < 2; ++speaker) {
            for (Node* shown :
                 {static_cast<Node*>(grades_[speaker].get()), static_cast<Node*>(faces_[speaker].get())})
                shown->run(sequence(spawn(up(220), fadeOut(0.1f)), moveBy(0, {0, -220})));
        }
        picture_->run(fadeOut(kFade));
        sentence_->run(fadeOut(kFade));
        debugLog("layerSlideUp");
        runAfter(1, [this] { showQuestion(); });
        return;
    }
    constexpr float kSlide = 0.8f;
    const auto up = [](float by) { return eased(ease::inOut(2), moveBy(kSlide, {0, by})); };
    list_->run(up(300));
    for (const auto& label : textLabels_) label->run(up(300));
    for (const auto& stripe : separators_) stripe->run(up(300));
    for (int speaker = 0; speaker < 2; ++speaker) {
        grades_[speaker]->run(spawn(moveBy(kSlide, {0, 600}), fadeOut(0.1f)));
        faces_[speaker]->run(spawn(moveBy(kSlide, {0, 600}), fadeOut(0.1f)));
    }
    picture_->run(fadeOut(kFade));
    sentence_->run(fadeOut(kFade));
    showHornPieces(0);
    if (heads_[0]->opacity() == 0) {
        for (const auto& head : heads_) head->run(sequence(wait(0.8f), fadeIn(0.1f)));
    }
    debugLog("layerSlideUp");
    runAfter(1.5f, [this] { showQuestion(); });
}

// ---- The end, the board and a new game ----

void DoublePracticeLayer::showScoreLayer() {
    if (!form_.scored) {
        // The unscored practice stays on its last screen.
        debugLog("showScoreLayer");
        return;
    }
    if (form_.tablet) {
        horn_->setScale(0);
    } else {
        showHornPieces(0);
    }
    sentence_->run(fadeOut(0.2f));
    picture_->run(fadeOut(0.2f));
    const unsigned n = unsigned(items_.size());
    const int childAverage = n ? int(childTotal_ / n) : 0;
    const int parentAverage = n ? int(parentTotal_ / n) : 0;
    if (board_) board_->removeFromParent();
    if (form_.tablet) {
        const auto board = VXM_IpadGotScroeLayer::create();
        if (board && board->initWithSome(childAverage, parentAverage, 0)) board_ = add(board, {.z = 100000});
    } else {
        const auto board = VXM_IphoneGotScroeLayer::create();
        if (board && board->initWithS(true, childAverage, parentAverage, 0))
            board_ = add(board, {.z = 10000});
    }
    host().setAudioTestFinished();
}

void DoublePracticeLayer::removeGotLayer() {
    debugLog("removeGotLayer~~~~~~~");
    if (board_) std::exchange(board_, nullptr)->removeFromParent();
    if (form_.tablet) horn_->setScale(0);
    // A restart faded the control and turned it off: it comes back whole.
    for (Node* control : {static_cast<Node*>(restart_.get()), child(kRestartTextTag)}) {
        control->stopActions();
        control->setScale(1);
        control->setOpacity(255);
    }
    restart_->setEnabled(true);
    if (!form_.tablet && !form_.scored) openBenQI();
}

void DoublePracticeLayer::resetGame() {
    hornEnabled_ = false;
    microphoneOpen_ = false;
    stopActions();
    stopTimer(kMicrophoneTimer);
    stopTimer(kRecordTimer);
    audio::stopAllEffects();
    if (std::exchange(awaitingTake_, false)) stopRecordN();
    childTotal_ = parentTotal_ = 0;
    index_ = 0;
    score_ = 0;
    teacherAudio_.clear();

    list_->stopActions();
    list_->setPosition(form_.tablet ? inList(0, 796) : at(0, 1274));
    const auto back = [](auto& nodes, const std::vector<Vec2>& places) {
        for (size_t i = 0; i < nodes.size(); ++i) {
            nodes[i]->stopActions();
            nodes[i]->setPosition(places[i]);
        }
    };
    back(textLabels_, labelPlaces_);
    back(separators_, separatorPlaces_);
    back(numberFrames_, numberPlaces_);
    for (int speaker = 0; speaker < 2; ++speaker) {
        for (Node* shown :
             {static_cast<Node*>(grades_[speaker].get()), static_cast<Node*>(faces_[speaker].get())}) {
            shown->stopActions();
            shown->setOpacity(0);
        }
        grades_[speaker]->setPosition(gradePlaces_[speaker]);
        faces_[speaker]->setPosition(facePlaces_[speaker]);
        // The phone faded the heads after the last turn.
        heads_[speaker]->stopActions();
        heads_[speaker]->setPosition(headPlaces_[speaker]);
        heads_[speaker]->setOpacity(255);
    }
    for (Node* shown : {static_cast<Node*>(sentence_.get()), static_cast<Node*>(picture_.get())}) {
        shown->stopActions();
        shown->setOpacity(0);
    }
    marker_->stopActions();
    marker_->setPosition(form_.tablet ? Vec2{1024, 0} : Vec2{0, 0});
    marker_->setOpacity(0);
    recordButton_->stopActions();
    recordButton_->setFrame(layout().recordReady);
    recordButton_->setOpacity(0);
    ring_->stopActions();
    ring_->setPercent(0);
    if (form_.tablet) {
        horn_->setScale(0);
    } else {
        showHornPieces(0);
    }
    if (!mascot_->isIdle()) setFirstFrame();
    showLabel();

    restart_->setEnabled(false);
    for (Node* control : {static_cast<Node*>(restart_.get()), child(kRestartTextTag)})
        control->run(sequence(wait(0.2f), fadeOut(kFade)));
}

}  // namespace game
