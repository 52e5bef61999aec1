#include "Game/speakingGame/SaySentenceLayer.h"

#include "Game/speakingGame/SpeakingStage.h"
#include "Game/speakingGame/SpeechGradeBands.h"
#include "bridge/JNItools.h"
#include "bridge/RecordType.h"
#include "bridge/VXInterface.h"

namespace game {
namespace {

using namespace speaking;
namespace Bands = SpeechGradeBands;

// 9 and 11 are played but not preloaded.
constexpr int kScoredPrompts[] = {33, 3, 4, 5, 6, 7, 15, 16, 19, 17, 20};
constexpr int kUnscoredPrompts[] = {1, 3, 4, 5, 6, 7, 15, 16, 19, 17, 20};
constexpr const char* kEnergySound = "record/audio/speak_pubNengliang.mp3";
constexpr const char* kEffects[] = {kEnergySound,
                                    "record/audio/speak_pubShowPicEfc.mp3",
                                    "record/audio/speak_pubShowScroe.mp3",
                                    "record/sen_av/sen_pingmubig.mp3",
                                    "record/sen_av/sen_runin1.mp3",
                                    "record/sen_av/sen_runin2.mp3",
                                    "record/sen_av/sen_showMac.wav",
                                    "record/audio/speak_pubNo.mp3",
                                    "record/audio/speak_pubYes.mp3"};

// Where the screens and their wires wait, off the right edge of the design, before they slide in.
constexpr Vec2 kScreenStarts[] = {{2295, 1009}, {2955, 1009}, {3621, 1009}};
constexpr Vec2 kWireStarts[] = {{2285, 985}, {2945, 985}, {3611, 985}};
// How far an enlarged screen steps towards the middle.
constexpr float kEnlargeSteps[] = {100, 0, -100};
constexpr float kPanelDrop = 331;

constexpr int kPictureTag = 1;
constexpr int kLabelTag = 2;
constexpr int kSpeakerTag = 3;
constexpr int kItems = 6;
constexpr float kLongestClip = 10;  // longer clips count as kStandInClip
constexpr float kStandInClip = 2;

// The units that have their own sentence pictures.
constexpr std::pair<int, int> kSentenceSheetUnits[] = {{1, 2}, {1, 3}, {1, 5}, {2, 3}, {2, 4},
                                                       {2, 5}, {3, 3}, {4, 2}, {5, 3}};

constexpr const char* kRecordTimer = "beginRecod";
constexpr const char* kMicrophoneTimer = "microphoneLevel";

Vec2 at(Vec2 point) {
    return getFitPosition(point, Pin::Auto);
}

struct Line {
    const char* word;
    int level, unit;  // 0: in every unit
    const char* text;
};
// \r breaks a screen's label into its two lines; the blanks are as they are shown.
constexpr Line kLines[] = {
    {"watermelon", 0, 0, "I like watermelon \r ice cream. "},
    {"apple", 0, 0, "I like apple \r ice cream. "},
    {"peach", 0, 0, "I like peach \r ice cream. "},
    {"orange", 1, 2, "I like orange \r ice cream. "},
    {"pear", 0, 0, "I like pear \r ice cream. "},
    {"grapes", 0, 0, "I like grape \r ice cream. "},
    {"forehead", 0, 0, "Look at my \r forehead. "},
    {"banana", 0, 0, "Here are your \r bananas."},
    {"coconut", 0, 0, "Here are your \r coconuts."},
    {"lemon", 0, 0, "Here are your \r lemons."},
    {"lychee", 0, 0, "Here are your \r lychees."},
    {"mango", 0, 0, "Here are your \r mangoes."},
    {"pineapple", 0, 0, "Here are your \r pineapples."},
    {"motorbike", 0, 0, "I go home by \r motorbike."},
    {"eyebrows", 0, 0, "These are my \r eyebrows."},
    {"double-deckerbus", 0, 0, " The double-decker \r bus is broken. "},
    {"subway", 0, 0, "The subway is \r broken."},
    {"cake", 0, 0, "Can I have some \r cake? "},
    {"candy", 0, 0, "Can I have some \r candies? "},
    {"chips", 0, 0, "Can I have some \r chips? "},
    {"chocolate", 0, 0, "Can I have some \r chocolate? "},
    {"cookie", 0, 0, "Can I have some \r cookies? "},
    {"ball", 4, 2, "The ball is \r in the box."},
    {"blocks", 4, 2, "The blocks are \r in the box."},
    {"car", 4, 2, "The car is \r  in the box."},
    {"doll", 4, 2, "The doll is \r in the box."},
    {"robot", 4, 2, "The robot is \r in the box."},
    {"yo-yo", 4, 2, "The yo-yo is \r in the box."},
    {"bear", 0, 0, "There is a bear \r in the zoo."},
    {"elephant", 0, 0, "There is an elephant \r in the zoo."},
    {"giraffe", 0, 0, "There is a giraffe \r in the zoo."},
    {"monkey", 0, 0, "There is a monkey \r in the zoo. "},
    {"panda", 0, 0, "There is a panda \r in the zoo. "},
    {"zebra", 0, 0, "There is a zebra  \r in the zoo."},
    {"snake", 5, 2, "There is a snake \r in the zoo."},
    {"deer", 0, 0, "There is a deer \r in the zoo."},
    {"notebook", 0, 0, "I've got four \r notebooks."},
    {"eraser", 0, 0, "I've got two \r erasers."},
    {"pencil-case", 0, 0, "I've got three \r pencil-cases."},
    {"crayon", 0, 0, "I've got three \r crayons."},
    {"sandals", 0, 0, "He is wearing \r sandals."},
    {"icecream", 0, 0, "Can I have some \r ice cream? "},
    {"shirt", 5, 4, "He is wearing \r a shirt."},
    {"shoes", 5, 4, "He is wearing \r shoes."},
    {"shorts", 5, 4, "He is wearing \r shorts."},
    {"trousers", 5, 4, "He is wearing \r trousers."},
    {"T-shirt", 5, 4, "He is wearing \r a T-shirt."},
    {"skirt", 5, 4, "She is wearing \r a skirt."},
    {"dress", 5, 4, "She is wearing \r a dress."},
    {"glasses", 0, 0, "She is wearing \r glasses."},
    {"scarf", 0, 0, "She is wearing \r a scarf."},
    {"watch", 0, 0, "She is wearing \r a watch."},
    {"sunglasses", 0, 0, "She is wearing \r sunglasses."},
    {"cabbage", 0, 0, "I'd like the \r cabbage."},
    {"cauliflower", 0, 0, "I'd like the \r cauliflower."},
    {"cucumber", 0, 0, "I'd like the \r cucumber."},
    {"mushroom", 0, 0, "I'd like the \r mushroom."},
    {"bread", 0, 0, "Would you like \r some bread?"},
    {"burger", 0, 0, "Would you like \r some burgers?"},
    {"butter", 0, 0, "Would you like \r some butter?"},
    {"cheese", 0, 0, "Would you like \r some cheese?"},
    {"pizza", 0, 0, "Would you like \r some pizza?"},
    {"steak", 0, 0, "Would you like \r some steak?"},
    {"pasta", 0, 0, "Would you like \r some pasta?"},
    {"sandwich", 0, 0, "Would you like some \r sandwiches?"},
    {"woodpecker", 0, 0, "That's a \r woodpecker."},
    {"hear", 6, 4, "I can hear with \r my ears."},
    {"ears", 6, 4, "I can hear with \r my ears."},
    {"smell", 6, 4, "I can smell with \r my nose."},
    {"nose", 6, 4, "I can smell with \r my nose."},
    {"taste", 6, 4, "I can taste with \r my tongue."},
    {"tongue", 6, 4, "I can taste with \r my tongue."},
    {"see", 6, 4, "I can see with \r my eyes."},
    {"eyes", 6, 4, "I can see with \r my eyes."},
};

}  // namespace

std::string SaySentenceLayer::getNewLine(const std::string& word, const std::string& written, int level,
                                         int unit, bool scored) {
    if (!scored && word == "double-deckerbus") return " The double-decker bus \r is broken. ";
    for (const Line& line : kLines) {
        if (word == line.word && (line.level == 0 || (line.level == level && line.unit == unit)))
            return line.text;
    }
    return written;
}

// ---- Set-up ----

bool SaySentenceLayer::init() {
    PersonalApi::resetDesignSize();
    if (!TempGameBaseLayer::init()) return false;
    if (scored_) host().sbc_initSBC();
    setTouchOptions({.priority = 0, .oneFinger = true});
    setTouchEnabled(true);
    add(Sprite::fromFile(path("record/sentenceImg/speakSen_bg.png")),
        {.at = at({960, 640}), .z = -1, .scale = 2});
    add(Sprite::fromFile(path("record/sentenceImg/speakSen_sonbg.png")),
        {.at = at({1008, 112}), .z = 0, .scale = 2});
    for (const char* effect : kEffects) assets_.sound(path(effect));
    assets_.sound(kMicrophoneSound);
    for (int prompt : scored_ ? std::span<const int>(kScoredPrompts) : std::span<const int>(kUnscoredPrompts))
        assets_.sound(promptClip(prompt));
    debugLog("getLevelNumber--{},unit.--{}", level, unit);
    if (std::ranges::find(kSentenceSheetUnits, std::pair{level, unit}) != std::end(kSentenceSheetUnits)) {
        assets_.sheet(
            PersonalApi::pubGetSystemPath(fmt::format("images/Sentence_L{}U{}.plist", level, unit)));
        sentencePictures_ = true;
    }
    fillItemList();
    debugLog("_infoArray->count() --- {}", itemList_.size());
    assets_.sheet(path(kSentenceSheet));
    assets_.sheet(path(kMascotSheet));
    buildScreen();
    return true;
}

void SaySentenceLayer::fillItemList() {
    itemList_ = words();
    PersonalApi::shuffleBySwaps(itemList_, 50, rng::freshBelow);
    otherList_ = itemList_;
    if (itemList_.size() == 4) {
        itemList_.push_back(itemList_[0]);
        itemList_.push_back(itemList_[1]);
    }
    // Units of other sizes: the keys come round again up to the six that the game plays.
    for (size_t i = 0; !itemList_.empty() && itemList_.size() < kItems; ++i)
        itemList_.push_back(itemList_[i]);
}

Vec2 SaySentenceLayer::startPoint(int index, bool wire) const {
    return at(wire ? kWireStarts[index] : kScreenStarts[index]);
}

float SaySentenceLayer::slide() const {
    // The start points lie one window to the right of their places: 2000 on the 3:2 design.
    return windowSize().width + 80;
}

void SaySentenceLayer::buildScreen() {
    const bool smallPictures = (level == 1 && unit == 5) || (level == 4 && unit == 5);
    for (int i = 0; i < 3; ++i) {
        const auto screen = add(Sprite::fromFrame("speakSen_pingmu1.png"),
                                {.at = startPoint(i, false), .z = 3, .scale = 0.9f, .anchor = {0.5f, 1}});
        screen->add(Sprite::fromFrame("speakSen_pingmuL_8.png"),
                    {.at = {315, 309}, .z = 1, .tag = kPictureTag, .scale = smallPictures ? 0.67f : 0.8f});
        TextStyle style{
            .font = "Arial-BoldMT", .size = 40, .align = Align::Left, .verticalAlign = VerticalAlign::Centre};
        screen->add(make<Label>("", style), {.at = {315, 141}, .z = 1, .tag = kLabelTag});
        screen->add(Sprite::fromFrame("speakSen_voiceBtn5.png"),
                    {.at = {315, 309}, .z = 1, .tag = kSpeakerTag});
        screens_.push_back(screen);
        wires_.push_back(add(Sprite::fromFrame("speakSen_diaoxian.png"),
                             {.at = startPoint(i, true), .z = 1, .tag = i + 1, .anchor = {0.5f, 0.017f}}));
    }
    struct Piece {
        const char* frame;
        Vec2 at, anchor;
        float rotation;
    };
    constexpr Piece kPieces[] = {{"speakSen_line1.png", {778.9f, 130.4f}, {0.42f, 0.012f}, 0},
                                 {"speakSen_line1.png", {782.6f, 412.5f}, {0.42f, 0.012f}, 90},
                                 {"speakSen_line2.png", {822.2f, 357}, {0.502f, 0.665f}, 0},
                                 {"speakSen_line2.png", {821.4f, 354}, {0.5f, 0.656f}, -90},
                                 {"speakSen_light.png", {1010, 90.4f}, {0.5f, 0}, 0}};
    for (const Piece& piece : kPieces) {
        const auto line =
            add(Sprite::fromFrame(piece.frame),
                {.at = at(piece.at), .z = 3, .anchor = piece.anchor, .rotation = piece.rotation});
        line->setScaleY(0);
        lines_.push_back(line);
    }
    lines_.push_back(
        add(Sprite::fromFrame("speakSen_i5_line.png"), {.at = at({1404.1f, 281}), .z = 3, .opacity = 0}));
    mascot_ = add(Sprite::fromFrame(kMascotFirstFrame), {.at = {-200, -200}, .z = 101, .opacity = 0});
    for (int i = 0; i < 3; ++i) {
        teachers_[i] = add(Sprite::fromFrame(fmt::format("speakSen_teacher{}.png", i + 1)),
                           {.at = {-200, -200}, .z = 100 + 3 * i, .tag = 4 + i, .opacity = 0});
    }
    panel_ = add(Sprite::fromFrame("speakSen_shenchubg.png"), {.at = {-200, -200}, .z = 2});
    for (int i = 1; i <= 2; ++i)
        panel_->add(Sprite::fromFrame(fmt::format("speakSen_voiceBtn{}.png", i)),
                    {.at = {96, 70}, .z = 2, .tag = i, .scale = 0});
    panel_->add(Sprite::fromFrame("speakSen_voiceBtn4.png"), {.at = {96, 70}, .z = 2, .tag = 3, .scale = 0});
    ring_ = panel_->add(make<Progress>(Sprite::fromFrame("speakSen_voiceBtn3.png"), Progress::Shape::Radial),
                        {.at = {96, 70}, .z = 7, .scale = 0.5f});
    waves_ = panel_->add(Sprite::fromFrame("speakSen_voice1.png"),
                         {.at = {319, 70}, .z = 2, .tag = 4, .scale = 0});
    face_ = panel_->add(Sprite::fromFrame("h37_face1.png"),
                        {.at = scored_ ? Vec2{270, 70} : Vec2{378, 70}, .z = 2, .tag = 5, .scale = 0});
    if (scored_) {
        scoreLabel_ = panel_->add(Label::create("", "Arial-BoldMT", 100),
                                  {.at = {420, 70}, .z = 2, .tag = 6, .scale = 0});
        for (const char* side : {"L", "R"}) {
            for (int i = 1; i <= 8; ++i) {
                bars_.push_back(add(Sprite::fromFrame(fmt::format("speakSen_pingmu{}_{}.png", side, i)),
                                    {.z = 100, .hidden = true}));
            }
        }
    } else {
        // A label that nothing shows.
        scoreLabel_ =
            panel_->add(Label::create("", "Arial-BoldMT", 60), {.at = {171, 70}, .z = 5, .scale = 0});
    }
}

void SaySentenceLayer::onEnter() {
    if (itemList_.empty()) return reportMissing("the words of the unit");
    saySenCall();
}

void SaySentenceLayer::onExit() {
    if (scored_) host().sbc_dealloc();
}

float SaySentenceLayer::audioSeconds(const std::string& clip) const {
    const float seconds = clipSeconds(clip, 0);
    if (!scored_) debugLog("tttttt-----{:f}", seconds);
    return seconds > kLongestClip ? kStandInClip : seconds;
}

std::string SaySentenceLayer::pictureOf(const std::string& word) const {
    return entry(word, sentencePictures_ ? "pic_img" : "img");
}

// ---- The opening and the teacher ----

void SaySentenceLayer::saySenCall() {
    if (scored_) {
        playPrompt(33);
    } else {
        run(sequence(wait(0.3f), prompting(1)));
    }
    run(sequence(wait(3), prompting(3), wait(4.5f), prompting(4)));
    anynInit_Action(*mascot_, "speak100_anynSmile", 1, 8, 0.29f, false, 0, -1, 0);
    runAfter(10.3f, [this] { setFirstFrame(); });
    arynOneShow();
    runAfter(7, [this] {
        dis_oneAryn();
        showSet(itemList_, 0);
    });
    runAfter(11.8f, [this] { callOneTimes(); });
}

void SaySentenceLayer::setFirstFrame() {
    mascot_->stopActions();
    mascot_->setFrame(kMascotFirstFrame);
}

void SaySentenceLayer::arynOneShow() {
    const float delays[] = {0, 0.1f, 0.2f, 0.2f};
    for (int i = 0; i < 4; ++i) lines_[i]->run(sequence(wait(delays[i]), scaleTo(0.1f, 1, 1)));
    for (const auto& teacher : teachers_) {
        teacher->setPosition(at({1087, 632}));
        teacher->run(sequence(wait(0.1f), fadeIn(0.1f)));
    }
    mascot_->setPosition(at({1082, 587}));
    mascot_->run(sequence(wait(0.1f), fadeIn(0.1f)));
}

void SaySentenceLayer::dis_oneAryn() {
    for (const auto& teacher : teachers_) teacher->run(fadeOut(0.1f));
    mascot_->run(fadeOut(0.1f));
    const float delays[] = {0, 0.1f, 0.2f, 0.2f};
    for (int i = 0; i < 4; ++i) lines_[i]->run(sequence(wait(delays[i]), scaleTo(0.1f, 1, 0)));
}

void SaySentenceLayer::arynThreeShow() {
    lines_[4]->run(scaleTo(0.1f, 1, 1));
    for (const auto& teacher : teachers_) {
        teacher->setPosition(at({1024, 506}));
        teacher->run(sequence(wait(0.1f), fadeIn(0.1f)));
    }
    mascot_->setPosition(at({1034, 461}));
    mascot_->run(sequence(wait(0.1f), fadeIn(0.1f)));
}

void SaySentenceLayer::dis_threeAryn() {
    for (const auto& teacher : teachers_) teacher->run(fadeOut(0.1f));
    mascot_->run(fadeOut(0.1f));
    lines_[4]->run(scaleTo(0.1f, 1, 0));
}

// ---- The screens ----

void SaySentenceLayer::showSet(const std::vector<std::string>& list, int start) {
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
        speaker->setPosition({label->x() - label->width() / 2 - 50, label->y()});
        speaker->run(scaleTo(0.05f, 0.75f));
        screen.run(moveBy(0.6f, {-slide(), 0}));
        wires_[i]->run(moveBy(0.6f, {-slide(), 0}));
        debugLog("{}infostring --{},s_img--{},labelString--{}", lookPart_ ? "lookShowPic " : "", word,
                 picture, label->text());
    }
    playEffect("record/sen_av/sen_runin1.mp3");
}

void SaySentenceLayer::pingmuBigMove(int index) {
    playEffect("record/sen_av/sen_pingmubig.mp3");
    const Vec2 step{kEnlargeSteps[index], 0};
    screens_[index]->run(
        eased(ease::sineOut, spawn(scaleTo(0.35f, screens_[index]->scale() + 0.3f), moveBy(0.35f, step))));
    wires_[index]->run(
        eased(ease::sineOut, spawn(scaleTo(0.35f, wires_[index]->scale() + 0.3f), moveBy(0.35f, step))));
    for (int i = 0; i < 3; ++i) screens_[i]->setZ(i == index ? 5 : 3);
}

void SaySentenceLayer::pingmuSamllMove(int index) {
    const Vec2 step{-kEnlargeSteps[index], 0};
    screens_[index]->run(eased(ease::sineOut, spawn(scaleTo(0.35f, 0.9f), moveBy(0.35f, step))));
    wires_[index]->run(eased(ease::sineOut, spawn(scaleTo(0.35f, 1), moveBy(0.35f, step))));
}

void SaySentenceLayer::dropPanel(int index, float when) {
    const Sprite& screen = *screens_[index];
    panel_->stopActions();
    panel_->setPosition({screen.x() + kEnlargeSteps[index], screen.y() - 255});
    panel_->setScale(0);
    panel_->run(sequence(wait(when), call([this] {
                             panel_->setScale(1);
                             playEffect("record/sen_av/sen_showMac.wav");
                             for (int tag : {1, 2})
                                 panel_->child(tag)->run(sequence(wait(0.35f), scaleTo(0.05f, 0.5f)));
                         }),
                         moveBy(0.1f, {0, -kPanelDrop})));
}

void SaySentenceLayer::liftPanel() {
    panel_->stopActions();
    panel_->run(spawn(moveBy(0.1f, {0, kPanelDrop}), scaleTo(0.1f, 0)));
}

// ---- The items ----

void SaySentenceLayer::callOneTimes() {
    const std::string& word = itemList_[repeatCounter_];
    currentScreen_ = repeatCounter_;
    referenceText_ = scorerText(getObjLabelOneBy(word));
    debugLog("labelString =={}", referenceText_);
    teacherAudio_ = clipOf(word, "audio3");
    const float d = audioSeconds(teacherAudio_);
    runAfter(0.85f, [this] { PersonalApi::myPlayEffect(teacherAudio_); });
    pingmuBigMove(currentScreen_);
    float c = d + 1.35f;
    if (repeatCounter_ == 0) {
        run(sequence(wait(c), prompting(5)));
        c += 2.5f;
    }
    dropPanel(currentScreen_, c);
    runAfter(c, [this] {
        speakerOpen_[currentScreen_] = true;
        audio::playEffect(kMicrophoneSound);
    });
    recordAfter(c + 0.3f);
}

void SaySentenceLayer::callLookOneTimes() {
    const int c = lookCounter_++;
    const int m = c + 1;
    const std::string& word = lookList_[c];
    currentScreen_ = m <= 3 ? m - 1 : m - 4;
    teacherAudio_ = clipOf(word, "audio3");
    const float d = audioSeconds(teacherAudio_);
    const float a = d + 0.35f;
    if (m == 2) run(sequence(wait(a + 0.5f), prompting(20)));
    if (c == 0 || c == 1 || c == 3) {
        // The teacher reads it.
        pingmuBigMove(currentScreen_);
        runAfter(a + 0.5f, [this, screen = currentScreen_] { pingmuSamllMove(screen); });
        runAfter(0.85f, [this] { PersonalApi::myPlayEffect(teacherAudio_); });
        runAfter(d + 1.35f, [this] { callLookOneTimes(); });
        return;
    }
    // The child says it.
    if (m == 3) {
        runAfter(a + 1.5f, [this, screen = currentScreen_] { pingmuBigMove(screen); });
    } else {
        pingmuBigMove(currentScreen_);
    }
    referenceText_ = scorerText(getObjLabelOneBy(word));
    debugLog("labelString --{}", referenceText_);
    float t = m == 3 ? a + 2 : 1;
    dropPanel(currentScreen_, t);
    t += 0.25f;
    runAfter(t, [this, m] {
        audio::playEffect(kMicrophoneSound);
        const int open = m == 3 || m == 6 ? 3 : m == 5 ? 2 : 0;
        for (int i = 0; i < open; ++i) speakerOpen_[i] = true;
    });
    recordAfter(t + 0.3f);
    debugLog("add gameN ----{}", m);
}

void SaySentenceLayer::recordAfter(float seconds) {
    // Every start of a take waits on this one timer, so that a tap on a speaker can call it off.
    startTimerOnce(kRecordTimer, seconds, [this] { beginRecod(); });
}

void SaySentenceLayer::beginRecod() {
    debugLog("beginRecod---------");
    awaitingTake_ = true;
    ring_->stopActions();
    ring_->run(progressFromTo(6, 0, 100));
    if (scored_) {
        JNItools::callJavaStaticStringInteger2Method_Record("sendMSG_SBC_startRecord", referenceText_,
                                                            int(RecordType::Sentences), 0);
    } else {
        JNItools::callJavaStaticIntegerMethod_Record("sendMSG_startRecord",
                                                     int(RecordType::UnscoredSentences));
    }
}

// ---- The host's answers ----

void SaySentenceLayer::nativeRecordStart() {
    if (awaitingTake_) sen_Efcstart();
}

void SaySentenceLayer::nativeRecordFinished() {
    if (awaitingTake_) sen_endRecod();
}

void SaySentenceLayer::nativePlayRecordAudioFinished(int value) {
    // One answer for one take: a repeated one, or one for a take that was cancelled, is dropped.
    if (!std::exchange(awaitingTake_, false)) return;
    value < 1 ? sen_HaveNoVoice() : sen_HaveVoice();
}

void SaySentenceLayer::sen_Efcstart() {
    waves_->stopActions();
    waves_->setScale(1.3f);
    startWaves(*waves_, "speakSen_voice", 1);
}

void SaySentenceLayer::sen_endRecod() {
    debugLog("sen_endRecod---");
    ring_->stopActions();
    ring_->setPercent(0);
    waves_->stopActions();
    waves_->run(scaleTo(0.05f, 0));
    for (bool& open : speakerOpen_) open = false;
}

// ---- After a take ----

void SaySentenceLayer::showFace(const std::string& frame, bool withScore) {
    if (!frame.empty()) face_->setFrame(frame);
    std::vector<Node*> shown{face_.get()};
    if (withScore) shown.push_back(scoreLabel_.get());
    for (Node* node : shown) {
        node->stopActions();
        node->run(sequence(scaleTo(0.1f, 0.6f), wait(1.5f), scaleTo(0.1f, 0)));
    }
}

void SaySentenceLayer::sen_HaveVoice() {
    if (!scored_) {
        debugLog("sen_HaveVoice gameton=={}", repeatCounter_);
        ring_->setPercent(0);
        playEffect("record/audio/speak_pubYes.mp3");
        showFace("h37_face1.png", false);
        playPrompt(rng::fresh() % 2 ? 7 : 6);
        return continuation(2.5f);
    }
    score_ = host().sbc_GotScore();
    const int count = Bands::bars(score_);
    const Sprite& screen = *screens_[currentScreen_];
    for (int k = 0; k < count; ++k) {
        for (const int index : {k, 8 + k}) {
            bars_[index]->setPosition({screen.x(), screen.y() - 277.5f});
            bars_[index]->setScale(screen.scale());
        }
        runAfter(k * 0.2f, [this, k] {
            bars_[k]->setVisible(true);
            bars_[8 + k]->setVisible(true);
            playEffect(kEnergySound);
        });
    }
    runAfter(0.5f + count * 0.2f, [this] { sen_showScore(); });
}

void SaySentenceLayer::sen_showScore() {
    debugLog("sen_HaveVoice gameton=={}", repeatCounter_);
    ring_->setPercent(0);
    playEffect("record/audio/speak_pubYes.mp3");
    scoreLabel_->setText(fmt::format("{}", score_));
    const bool passed = Bands::passes(score_);
    float x = 1;
    if (!passed) {
        ++tries_;
        x = 3;
    }
    playPrompt(Bands::prompt(score_, tries_, true));
    showFace(Bands::face(score_), true);
    runAfter(x - 0.5f, [this] {
        for (const auto& bar : bars_) bar->setVisible(false);
    });
    if (passed) return continuation(2.5f);
    if (tries_ == 1) {
        startTimerOnce(kMicrophoneTimer, x + 0.5f, [] { audio::playEffect(kMicrophoneSound); });
        return recordAfter(x + 1);
    }
    tries_ = 0;
    continuation(x + 1);
}

void SaySentenceLayer::sen_HaveNoVoice() {
    debugLog("sen_HaveNoVoice gameton=={}", repeatCounter_);
    ring_->setPercent(0);
    showFace(Bands::kSilentFace, false);
    playEffect("record/audio/speak_pubNo.mp3");
    if (tries_ == 0) {
        tries_ = 1;
        playPrompt(rng::fresh() % 2 ? 16 : 15);
        startTimerOnce(kMicrophoneTimer, 2.8f, [] { audio::playEffect(kMicrophoneSound); });
        return recordAfter(3.1f);
    }
    tries_ = 0;
    sen_endRecod();
    run(sequence(wait(0.5f), prompting(11)));
    continuation(3.5f);
}

void SaySentenceLayer::continuation(float after) {
    runAfter(after, [this] { lookPart_ ? lookPubCallN() : pubCallN(); });
}

void SaySentenceLayer::pubCallN() {
    debugLog("pubCallN ----- {}", repeatCounter_);
    tries_ = 0;
    liftPanel();
    pingmuSamllMove(currentScreen_);
    ++repeatCounter_;
    debugLog("sen_HaveVoice gameton=={}", repeatCounter_);
    if (repeatCounter_ < 3) return runAfter(1.5f, [this] { callOneTimes(); });

    lookPart_ = true;
    slideOut();
    lookPicShow();
    playPrompt(19);
    run(sequence(wait(4.5f), prompting(17)));
    arynThreeShow();
    anynInit_Action(*mascot_, "speak100_anynSmile", 1, 8, 0.29f, false, 0, -1, 0);
    runAfter(9, [this] {
        setFirstFrame();
        showSet(lookList_, 0);
    });
    runAfter(10.5f, [this] {
        dis_threeAryn();
        callLookOneTimes();
    });
}

void SaySentenceLayer::slideOut() {
    panel_->stopActions();
    panel_->setPosition({-200, -700});
    runAfter(1, [] { playEffect("record/sen_av/sen_runin1.mp3"); });
    for (int i = 0; i < 3; ++i) {
        screens_[i]->run(sequence(wait(1), moveBy(0.6f, {-slide(), 0}), place(startPoint(i, false))));
        wires_[i]->run(sequence(wait(1), moveBy(0.6f, {-slide(), 0}), place(startPoint(i, true))));
    }
}

void SaySentenceLayer::lookPicShow() {
    // With six keys k1-k6 in the item list: k1, k2, k4, k1, k5, k6.
    std::vector<std::string> items(itemList_.begin() + 3, itemList_.end());
    std::vector<std::string> others = otherList_;
    const auto takeOther = [&](const std::string& word) {
        if (const auto found = std::ranges::find(others, word); found != others.end()) others.erase(found);
    };
    // Short of keys, the first one stands in.
    const auto otherAt = [&](size_t index) { return index < others.size() ? others[index] : itemList_[0]; };
    const std::string x = items[0];
    takeOther(x);
    lookList_ = {otherAt(0), otherAt(1), x};
    items.erase(items.begin());
    for (size_t i = 0; i < 2; ++i) {
        const std::string word = i < items.size() ? items[i] : itemList_[0];
        lookList_.push_back(word);
        takeOther(word);
    }
    lookList_.insert(lookList_.begin() + 3, otherAt(0));
}

void SaySentenceLayer::lookPubCallN() {
    const int m = lookCounter_;
    tries_ = 0;
    liftPanel();
    pingmuSamllMove(currentScreen_);
    debugLog("lookGameN ------{},index =={}", m, currentScreen_);
    if (m == 3) {
        slideOut();
        runAfter(2, [this] { showSet(lookList_, 3); });
        runAfter(3.5f, [this] { callLookOneTimes(); });
    } else if (m < 6) {
        runAfter(1.5f, [this] { callLookOneTimes(); });
    } else {
        debugLog("游戏结束");
        gameCompleted();
    }
}

// ---- The speakers ----

bool SaySentenceLayer::onTouchBegan(const Touch& touch) {
    static const char* const kTapped[] = {"点击左边屏幕喇叭", "点击中间屏幕喇叭", "点击右边屏幕喇叭"};
    for (int i = 0; i < 3; ++i) {
        const Node* speaker = screens_[i]->child(kSpeakerTag);
        if (!speakerOpen_[i] || !speaker->bounds().contains(screens_[i]->toLocal(touch.position))) continue;
        debugLog("{}", kTapped[i]);
        clickLaba(i);
        break;
    }
    return true;
}

void SaySentenceLayer::clickLaba(int index) {
    ring_->stopActions();
    ring_->setPercent(0);
    awaitingTake_ = false;
    JNItools::callJavaStaticVoidMethod_Record(scored_ ? "sendMSG_SBC_resetRecord" : "sendMSG_resetRecord");
    stopTimer(kRecordTimer);
    stopTimer(kMicrophoneTimer);
    // It waits for the length of the item's own sentence, whichever screen was tapped.
    const float d = audioSeconds(teacherAudio_);
    startTimerOnce(kMicrophoneTimer, d + 0.5f, [] { audio::playEffect(kMicrophoneSound); });
    recordAfter(d + 0.8f);
    screens_[index]->child(kSpeakerTag)->run(scaleTo(0.05f, 0.75f));
    waves_->stopActions();
    waves_->run(scaleTo(0.05f, 0));
    audio::stopAllEffects();
    const auto& list = *shownList_;
    PersonalApi::myPlayEffect(clipOf(list[(shownStart_ + index) % list.size()], "audio3"));
}

// ---- The two games ----

void VXM_SaySentenceScene::onExit() {
    current_.leave();
    SaySentenceLayer::onExit();
}

void VXM_NOSaySentenceScene::onExit() {
    current_.leave();
    SaySentenceLayer::onExit();
}

}  // namespace game
