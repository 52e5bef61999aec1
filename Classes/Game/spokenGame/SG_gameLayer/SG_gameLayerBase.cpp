#include "Game/spokenGame/SG_gameLayer/SG_gameLayerBase.h"

#include "Game/spokenGame/SG_end.h"
#include "bridge/JNItools.h"
#include "bridge/RecordType.h"
#include "bridge/VXInterface.h"
#include "common/PersonalApi.h"

namespace game {
namespace {

using namespace spoken;

constexpr Colour kCream{255, 254, 239};
constexpr Colour kDeviceCream{255, 252, 221};
constexpr Colour kYellow{255, 224, 0};
constexpr Colour kOrange{255, 174, 71};
constexpr Colour kDeviceYellow{253, 218, 57};
constexpr Colour kDeviceOrange{253, 158, 71};
constexpr Colour kGreyHalf{173, 170, 173};
constexpr Colour kGreyBar{192, 192, 192};

constexpr const char* kSheets[] = {"res/doubleItem/image/speakDoubleIphoneFrame.plist",
                                   "res/doubleItem/image/Tivoks_IpadIphoneFrame.plist",
                                   "res/spokenGame/spokenGame_tivokSay.plist"};
// Preloaded only; 29 is listed twice.
constexpr int kPrompts[] = {1, 28, 4, 29, 22, 10, 11, 6, 7, 29, 30, 31, 32};
constexpr const char* kModelEffects[] = {"record/audio/speak_pubShowPicEfc.mp3",
                                         "record/audio/speak_pubShowScroe.mp3"};
constexpr const char* kEffects[] = {"SG_luYinAnXia.mp3", "SG_xingXing.wav", "SG_kaFeiZou.mp3",
                                    "SG_tiaozhanwaijiao.mp3"};
constexpr const char* kMicrophoneSound = "res/doubleItem/audio/speak_pubMacFengLiang.wav";
constexpr int kInnerIcon = 1;
constexpr int kPhoto = 1;
constexpr int kParent = 0, kChild = 1;

std::string promptFile(int number) {
    return PersonalApi::modelGetSystemPath(fmt::format("record/pubAudio/speak_PubAudio{}.mp3", number));
}

// The feedback of a take: its clip, its stars and how long the mascot talks.
struct Band {
    int clip;
    int stars;
    bool good;
};
Band bandOf(int score, int wordFlag) {
    if (score >= 90) return {6, 3, true};
    if (score >= 60) return {7, 2, true};
    return {wordFlag != 0 ? 10 : 11, 1, false};
}

}  // namespace

// ---- Set-up ----

spoken::Fit SG_gameLayerBase::fit() const {
    return phone() ? Fit::phone() : Fit::tablet();
}

bool SG_gameLayerBase::init() {
    if (skin_ == Skin::Device)
        debugLog("--------------------------------------------SG_gameLayerPadForKestu--------");
    director().setDesignSize(phone() ? Size{640, 1136} : Size{1024, 768});
    if (!Layer::init()) return false;
    for (const char* sheet : kSheets) assets_.sheet(sheet);
    host().sbc_initSBC();
    for (int prompt : kPrompts) assets_.sound(promptFile(prompt));
    for (const char* effect : kModelEffects) assets_.sound(PersonalApi::modelGetSystemPath(effect));
    for (const char* effect : kEffects) assets_.sound(effectFile(effect));
    assets_.sound(kMicrophoneSound);
    readSentences();
    initSprite();
    setTouchOptions({.priority = -1, .swallows = true});
    setTouchEnabled(true);
    return true;
}

SG_gameLayerBase::~SG_gameLayerBase() {
    host().AVOSCloud_ViewPageEnd("退出每日Ipad游戏");
    host().sbc_dealloc();
}

void SG_gameLayerBase::readSentences() {
    const Value info = Value::load(fmt::format("updateRes/ti_{}/img/speakinfo.plist", issue_));
    const int count = info.size();
    for (int order = 1; order <= count; ++order) {
        for (const std::string& text : info.keys()) {
            const Value& entry = info[text];
            if (entry["order"].toInt() != order) continue;
            for (const char* key : {"isword", "img", "audio1"}) {
                if (!entry.contains(key)) debugLog("spoken duel: \"{}\" has no {}", text, key);
            }
            sentences_.push_back(text);
            wordFlags_.push_back(entry["isword"].text());
            pictures_.push_back(entry["img"].text());
            teacherClips_.push_back(entry["audio1"].text());
        }
    }
}

void SG_gameLayerBase::initSprite() {
    const Fit screen = fit();
    const float k = screen.k;
    const bool device = skin_ == Skin::Device;
    const Colour cream = device ? kDeviceCream : kCream;

    add(make<ColourLayer>(cream, windowSize()), {.at = {}, .z = 1});
    if (!phone()) {
        for (int side : {kParent, kChild}) {
            halves_[side] = make<ColourLayer>(cream, Size{screen.w / 2, screen.h});
            halves_[side]->setPositionIgnoresAnchor(false);
            halves_[side]->setAnchor({0, 0});
            halves_[side]->setPosition({side == kParent ? 0 : screen.w / 2, 0});
            add(halves_[side], {.z = 1});
        }
    }

    content_ = make<Node>();
    content_->setSize({screen.W, screen.h});
    content_->setAnchor({0.5f, 0.5f});
    add(content_, {.at = windowSize().centre(), .z = 101});

    const Size barSize = phone() ? Size{640, 148} : Size{1024, device ? 120.0f : 108.0f};
    const Colour barColours[2] = {device ? kDeviceYellow : kYellow, device ? kDeviceOrange : kOrange};
    const Colour scoreColours[2] = {kYellow, kOrange};
    const float barY = phone() ? 30 : 50;
    for (int side : {kParent, kChild}) {
        auto bar = make<ColourLayer>(barColours[side], barSize);
        bar->setPositionIgnoresAnchor(false);
        bars_[side] = SG_spriteSet(*content_, bar, 50, 100, k, {side == kParent ? 1.0f : 0.0f, 1}, true, 100);

        auto back = Sprite::fromFile(file("spokenGame_jifen1.png"));
        if (phone()) back->setTextureRect({0, 0, 192.6f, 42});
        scoreBacks_[side] =
            SG_spriteSet(*bars_[side], back, side == kParent ? 100 : 0, barY, 1, {1, 0.5f}, true, 1);
        if (side == kChild) scoreBacks_[side]->setScaleX(-1);
        auto filling = Sprite::fromFile(file("spokenGame_jifen2.png"));
        if (phone()) filling->setTextureRect({0, 0, 189.6f, 29});
        auto progress = make<Progress>(filling, Progress::Shape::Bar);
        progress->setMidpoint({0, 0.5f});
        progress->setBarChangeRate({1, 0});
        progress->setTint(scoreColours[side]);
        progress->setPercent(0);
        scoreBars_[side] = SG_spriteSet(*scoreBacks_[side], progress, 51, 50, 1, {0.5f, 0.5f}, true, 1);

        if (device) continue;
        const float frameX = side == kParent ? (phone() ? 62 : 63.5f) : (phone() ? 38 : 36.5f);
        headFrames_[side] =
            SG_spriteSet(*bars_[side],
                         Sprite::fromFile(file(side == kParent ? "spokenGame_tivok_tou2.png"
                                                               : "spokenGame_tivok_tou4.png")),
                         frameX, barY, 1, {0.5f, 0.5f}, true, 1);
        if (side == kParent) {
            heads_[side] = SG_spriteSet(*headFrames_[side], host().everyDayAddParents_Icon(), 53, 52.1f,
                                        0.315f, {0.5f, 0.5f}, true, -1);
            heads_[side]->setRotation(25);
        } else {
            heads_[side] = SG_spriteSet(*headFrames_[side], host().everyDayAddChild_Icon(), 48.5f, 51.7f,
                                        0.3f, {0.5f, 0.5f}, true, -1);
            heads_[side]->setRotation(-14);
        }
    }
    SG_spriteSet(*bars_[kChild], Sprite::fromFile(file("spokenGame_vs.png")), 0, barY, 1, {0.5f, 0.5f}, true,
                 1);
    if (device) {
        SG_spriteSet(*content_, Sprite::fromFile(file("spokenGame_zup_vap_head1.png")), 200, 204, 1,
                     {0.5f, 0.5f}, true, 2000);
        SG_spriteSet(*content_, Sprite::fromFile(file("spokenGame_zup_vap_head2.png")), 300, 302, 1,
                     {0.5f, 0.5f}, true, 2001);
    }

    // The board and its card ride on one carrier that flies off between sentences.
    carrier_ = make<Node>();
    if (phone())
        SG_spriteSet(*this, carrier_, 50, -50, 1, {0.5f, 0.5f}, true, 1, this);
    else
        SG_spriteSet(*content_, carrier_, 50, -50, 1, {0.5f, 0.5f}, true, 101);
    board_ = Sprite::fromFile(file("spokenGame_board.png"));
    const float boardWidth = board_->width() * (phone() ? 1.1f : k);
    board_->setAnchor({0, 0.3f});
    board_->setPosition({-boardWidth / 2, (phone() ? 0.98f : 0.8f) * screen.h});
    board_->setScale(device ? 2 : 0, 0.03f);
    if (!phone()) {
        // A rounded card 400 x 482, its lower 30 % below the board's anchor line.
        const float r = 50, x0 = -200 * k, x1 = 200 * k, y0 = 0.8f * screen.h - 144.6f * k,
                    y1 = 0.8f * screen.h + 337.4f * k;
        auto card = make<DrawNode>();
        card->addPolygon({{x0 + r, y0 + r},
                          {x0, y0 + r},
                          {x0, y1 - r},
                          {x0 + r, y1 - r},
                          {x0 + r, y1},
                          {x1 - r, y1},
                          {x1 - r, y1 - r},
                          {x1, y1 - r},
                          {x1, y0 + r},
                          {x1 - r, y0 + r},
                          {x1 - r, y0},
                          {x0 + r, y0}},
                         kCream, 1, kCream);
        carrier_->add(card, {.z = 0});
        for (Vec2 corner :
             {Vec2{x0 + r, y0 + r}, Vec2{x0 + r, y1 - r}, Vec2{x1 - r, y1 - r}, Vec2{x1 - r, y0 + r}}) {
            auto dot = make<DrawNode>();
            dot->addDot(corner, r, kCream);
            carrier_->add(dot, {.z = 0});
        }
    }
    carrier_->add(board_, {.z = 0});
    speaker_ = SG_spriteSet(*board_, Sprite::fromFile(file("spokenGame_laba1.png")), 82, 85.5f, 1,
                            {0.5f, 0.5f}, true, 1);
    for (int i = 0; i < 3; ++i) {
        waves_[i] = SG_spriteSet(*board_, Sprite::fromFile(file(fmt::format("spokenGame_laba{}.png", i + 2))),
                                 82, 85.5f, 1, {0.5f, 0.5f}, true, 1);
    }
    picture_ = SG_spriteSet(*board_, make<Sprite>(), 50, 60, 1, {0.5f, 0.5f}, true, 1);
    label_ = SG_spriteSet(
        *board_,
        make<Label>(
            "",
            TextStyle{
                .font = kFont, .size = 60, .align = Align::Centre, .verticalAlign = VerticalAlign::Centre},
            kBlack),
        50, 20, 1, {0.5f, 0.5f}, true, 1);
    for (Node* node : boardFaces()) node->setOpacity(0);

    const Vec2 micAt = phone() ? Vec2{50, 20} : Vec2{83.5f, 45};
    const float ringScale = phone() ? 1.1f : device ? 1 : k;
    const float micScale = phone() ? 1.1f : device ? 1.5f : k;
    ringBack_ = SG_spriteSet(*content_, Sprite::fromFile(file("spokenGame_circle1.png")), micAt.x, micAt.y,
                             ringScale, {0.5f, 0.5f}, true, 1);
    mic_ = SG_spriteSet(*content_, Sprite::fromFile(file("spokenGame_recordbutton3.png")), micAt.x, micAt.y,
                        micScale, {0.5f, 0.5f}, true, 1);
    mic_->setCascadesOpacity(true);
    auto inner = SG_spriteSet(*mic_, Sprite::fromFile(file("huaTongDiXia.png")), 50, 52.6f,
                              device ? 1 : 0.95f, {0.5f, 0.5f}, true, -1);
    inner->setTag(kInnerIcon);
    ring_ = SG_spriteSet(
        *content_, make<Progress>(Sprite::fromFile(file("spokenGame_circle2.png")), Progress::Shape::Radial),
        micAt.x, micAt.y, device ? 1.5f : micScale, {0.5f, 0.5f}, true, 1);
    ring_->setPercent(100);
    for (Node* node : microphoneParts()) node->setOpacity(0);

    for (int i = 0; i < 3; ++i) {
        stars_[i] = SG_spriteSet(*content_, Sprite::fromFile(file("spokenGame_star.png")), 50, 50,
                                 restScale(), {0.5f, 0.5f}, true, 101);
        stars_[i]->setOpacity(0);
    }
    stars_[1]->setRotation(-35);
    stars_[2]->setRotation(35);

    if (phone()) {
        mascot_ = add(Sprite::fromFrame("tivok1.png"),
                      {.at = {100, 0.06f * screen.h}, .z = 101, .scale = 0.8f * k});
        // As far below the top as on a 9:16 phone, like the bars that hang from it: on a taller phone 3.5 %
        // of the height would bring the button down onto the parent's head.
        constexpr float kBackBelowTop = 0.035f * 1136;
        back_ = add(Sprite::fromFile("my_back_btn1.png"),
                    {.at = {35, screen.h - kBackBelowTop * k}, .z = 101, .scale = 0.5f * k});
    } else {
        auto disc = make<DrawNode>();
        disc->addDot({87, 0.105f * screen.h}, 87, kCream);
        add(disc, {.z = 150});
        mascot_ =
            add(Sprite::fromFrame("tivok1.png"), {.at = {87, 0.07f * screen.h}, .z = 150, .scale = 0.7f * k});
        back_ = device ? add(Sprite::fromFile("my_back_btn1.png"),
                             {.at = {100, screen.h - 66}, .z = 200, .scale = 0.8f})
                       : add(Sprite::fromFile("my_back_btn1.png"),
                             {.at = {41, 0.94f * screen.h}, .z = 150, .scale = 0.5f * k});
    }

    const Ref<SG_endBase> end =
        phone() ? Ref<SG_endBase>(SG_endPhone::create()) : Ref<SG_endBase>(SG_endPad::create());
    if (end) {
        end->setFather(this);
        end_ = add(end, {.z = 999}).get();
    }
}

float SG_gameLayerBase::restScale() const {
    return phone() ? 3 : 3 * fit().k;
}
float SG_gameLayerBase::risenScale() const {
    return phone() ? 0.5f : 0.5f * fit().k;
}
std::vector<Node*> SG_gameLayerBase::boardFaces() const {
    return {speaker_.get(), waves_[0].get(), waves_[1].get(), waves_[2].get(), picture_.get(), label_.get()};
}

std::vector<Node*> SG_gameLayerBase::microphoneParts() const {
    return {ringBack_.get(), mic_.get(), ring_.get()};
}

Vec2 SG_gameLayerBase::restSpot() const {
    return content_->size().centre();
}

// ---- The flow ----

void SG_gameLayerBase::onEnter() {
    setBackKeyEnabled(true);
    host().sbc_isOpenMac();
    if (sentences_.empty()) {
        // Nothing to play: the screen stays, and back still leaves.
        debugLog("spoken duel: issue {} has no playable sentence", issue_);
        return;
    }
    showLabel();
}

void SG_gameLayerBase::playPrompt(int number) const {
    PersonalApi::myPlayEffect(promptFile(number));
}

void SG_gameLayerBase::callZhenDongHua(float seconds) {
    mascot_->stopActions();
    PersonalApi::buildActionStayFirst(8, "tivok", 1, 0.2f, 0, *mascot_, 0);
    mascot_->run(sequence(wait(seconds), call([this] {
                              mascot_->stopActions();
                              mascot_->setFrame("tivok1.png");
                          })));
}

void SG_gameLayerBase::showLabel() {
    callZhenDongHua(2);
    playPrompt(1);
    runAfter(2.5f, [this] {
        callZhenDongHua(7);
        playPrompt(28);
    });
    runAfter(6.5f, [this] { playPrompt(4); });
    runAfter(10.5f, [this] { showQuestion(); });
}

void SG_gameLayerBase::showQuestion() {
    const int i = shown_;
    takeUnderWay_ = replayEnabled_ = micEnabled_ = false;
    const std::string& text = sentences_[i];
    const int wordFlag = Value(wordFlags_[i]).toInt();
    host().sbc_InitRecordValue(wordFlag != 0, text);
    teacherAudio_ = fmt::format("updateRes/ti_{}/{}", issue_, teacherClips_[i]);
    const float d = host().sbc_getAudioDuration(teacherAudio_, 2, 0);

    PersonalApi::myPlayEffect(PersonalApi::modelGetSystemPath("record/audio/speak_pubShowPicEfc.mp3"));
    picture_->setFile(fmt::format("updateRes/ti_{}/img/{}", issue_, pictures_[i]));
    label_->setText(text);
    ttfToFitScreen(*label_, board_->width());
    openBoard();

    runAfter(0.73f, [this] { PersonalApi::myPlayEffect(teacherAudio_); });
    const float T = d + 0.73f;
    if (i == 0) {
        runAfter(T, [this] {
            callZhenDongHua(3);
            playPrompt(29);
        });
        runAfter(T + 3.5f, [this] {
            callZhenDongHua(2.5f);
            playPrompt(22);
        });
        runAfter(T + 3, [this] { maCoShow(); });
        runAfter(T + 6, [this] { openBiaozhun(); });
    } else {
        runAfter(T, [this] {
            callZhenDongHua(2);
            playPrompt(31);
        });
        runAfter(T + 1.5f, [this] {
            maCoShow();
            openBiaozhun();
        });
    }
    childTurn_ = true;
    shown_ = i + 1;
}

void SG_gameLayerBase::openBoard() {
    const float x = phone() ? 1.1f : fit().k;
    const float tall = phone() ? 1.177f : 1.07f * x, short_ = phone() ? 1.067f : 0.97f * x,
                mid = phone() ? 1.122f : 1.02f * x;
    board_->run(sequence(scaleTo(0.2f, x, 0.03f), wait(0.25f), scaleTo(0.2f, x, tall),
                         scaleTo(0.15f, x, short_), scaleTo(0.15f, x, mid), scaleTo(0.1f, x, x)));
    for (Node* node : boardFaces()) node->run(sequence(wait(0.5f), fadeIn(0.01f)));
}

void SG_gameLayerBase::openBiaozhun() {
    replayEnabled_ = true;
    takeUnderWay_ = false;
}

void SG_gameLayerBase::openMicoTouch() {
    // A replay or a take under way enables it when it is over.
    if (replaying_ || takeUnderWay_) return;
    micEnabled_ = true;
}

void SG_gameLayerBase::maCoShow() {
    maCoDis();
    const Fit screen = fit();
    mic_->setFile(file("spokenGame_recordbutton2.png"));
    if (!phone()) {
        mic_->stopActions();
        mic_->setOpacity(0);
        const Vec2 at{screen.W * (childTurn_ ? 0.835f : 0.165f), screen.h * 0.45f};
        for (Node* node : microphoneParts()) node->setPosition(at);
        mic_->run(sequence(wait(0.2f), fadeIn(0.05f)));
    } else if (childTurn_ && shown_ == 1) {
        mic_->run(sequence(wait(0.2f), fadeIn(0.05f)));
    }
    runAfter(childTurn_ && shown_ == 1 ? 3.2f : 0.25f, [this] { openMicoTouch(); });
}

void SG_gameLayerBase::maCoDis() {
    if (skin_ == Skin::Device) return;
    const int speaking = childTurn_ ? kChild : kParent, idle = childTurn_ ? kParent : kChild;
    if (bars_[idle]->tint().red == 255) setSide(idle == kChild, true);
    if (bars_[speaking]->tint().red != 255) setSide(speaking == kChild, false);
}

void SG_gameLayerBase::setSide(bool child, bool grey) {
    if (skin_ == Skin::Device) return;
    const int side = child ? kChild : kParent;
    const Colour colour = grey ? kGreyBar : (child ? kOrange : kYellow);
    if (halves_[side]) halves_[side]->setTint(grey ? kGreyHalf : kCream);
    // On the phone the bar turns over half a second; its score bar turns at once, as on the tablet.
    if (phone()) {
        bars_[side]->run(tintTo(0.5f, colour));
    } else {
        bars_[side]->setTint(colour);
    }
    scoreBars_[side]->setTint(colour);
    scoreBacks_[side]->setGrey(grey);
    if (headFrames_[side]) headFrames_[side]->setGrey(grey);
    if (heads_[side]) {
        if (auto* photo = heads_[side]->child<Sprite>(kPhoto)) photo->setGrey(grey);
    }
}

// ---- Takes ----

void SG_gameLayerBase::startNowRecod() {
    micEnabled_ = false;
    PersonalApi::myPlayEffect(kMicrophoneSound);
    mic_->setFile(file("spokenGame_recordbutton1.png"));
    mic_->child(kInnerIcon)->run(sequence(wait(0.15f), hide()));
    ringBack_->run(fadeIn(0.2f));
    ring_->run(spawn(fadeIn(0.2f), progressFromTo(6, 0, 100)));
    const int current = std::max(shown_ - 1, 0);
    JNItools::callJavaStaticStringInteger2Method_Record("sendMSG_SBC_startRecord", sentences_[current],
                                                        int(RecordType::Duel),
                                                        Value(wordFlags_[current]).toInt());
    takeUnderWay_ = true;
    replayEnabled_ = true;
    recordingOpen_ = resultPending_ = true;
}

void SG_gameLayerBase::resetRing() {
    ring_->stopActions();
    ring_->setPercent(0);
    if (phone()) {
        ring_->run(fadeOut(0.2f));
        ringBack_->run(fadeOut(0.2f));
    } else {
        ring_->setOpacity(0);
        ringBack_->stopActions();
        ringBack_->setOpacity(0);
    }
    mic_->child(kInnerIcon)->stopActions();
    mic_->child(kInnerIcon)->setVisible(true);
    mic_->setFile(file("spokenGame_recordbutton3.png"));
}

void SG_gameLayerBase::maciIpadChangePlay() {
    if (!recordingOpen_) return;
    recordingOpen_ = false;
    debugLog("来过---------maciIpadChangePlay");
    resetRing();
}

void SG_gameLayerBase::answerPlayback(int value) {
    if (!resultPending_) return;
    resultPending_ = recordingOpen_ = false;
    if (value >= 1)
        doubleHaveVoice();
    else
        doubleNOVoice();
}

void SG_gameLayerBase::doubleHaveVoice() {
    debugLog("来过---------doubleHaveVoice");
    replayEnabled_ = false;
    lastScore_ = host().sbc_GotScore();
    if (childTurn_) {
        childTotal_ += lastScore_;
        gotChildScroe();
    } else {
        parentTotal_ += lastScore_;
        gotParentScroe();
    }
}

void SG_gameLayerBase::doubleNOVoice() {
    debugLog("来过---------doubleNOVoice");
    PersonalApi::myPlayEffect(PersonalApi::modelGetSystemPath("record/audio/speak_pubShowScroe.mp3"));
    resetRing();
    lastScore_ = 0;
    if (childTurn_)
        gotChildScroe();
    else
        gotParentScroe();
}

void SG_gameLayerBase::gotChildScroe() {
    PersonalApi::myPlayEffect(PersonalApi::modelGetSystemPath("record/audio/speak_pubShowScroe.mp3"));
    const int current = shown_ - 1;
    const Band band = bandOf(lastScore_, Value(wordFlags_[current]).toInt());
    raiseStars(band.stars, 1);
    auto& list = band.good ? goodList_ : weakList_;
    list.push_back(fmt::format("{}", label_->text()));
    list.push_back(fmt::format("{}分", lastScore_));
    const float b = band.good ? 2.5f : 3.5f;
    callZhenDongHua(b);
    playPrompt(band.clip);
    const bool first = shown_ == 1;
    const float e = first ? 3.5f : 1.5f;
    runAfter(b + 1.5f, [this, first, e] {
        callZhenDongHua(e);
        playPrompt(first ? 30 : 32);
    });
    childTurn_ = false;
    runAfter(b + e + 1.5f, [this] {
        maCoShow();
        openBiaozhun();
    });
}

void SG_gameLayerBase::gotParentScroe() {
    PersonalApi::myPlayEffect(PersonalApi::modelGetSystemPath("record/audio/speak_pubShowScroe.mp3"));
    const Band band = bandOf(lastScore_, Value(wordFlags_[shown_ - 1]).toInt());
    raiseStars(band.stars, 2);
    const float b = band.good ? 2.8f : 3.5f;
    callZhenDongHua(b);
    playPrompt(band.clip);
    if (shown_ >= sentenceCount()) return theEnd();
    runAfter(phone() ? b : b + 0.7f, [this] { boardFliesOff(); });
    runAfter(phone() ? b + 1.5f : b + 2.2f, [this] {
        childTurn_ = true;
        runAfter(1, [this] { showQuestion(); });
    });
}

void SG_gameLayerBase::theEnd() {
    allowTouch_ = replayEnabled_ = micEnabled_ = false;
    if (end_) {
        end_->setChengJi();
        end_->setPAndCPoint();
        runAfter(4, [this] { end_->setVisible(true); });
        runAfter(4.3f, [this] { end_->revealBoard(); });
    }
    host().setAudioTestFinished(skin_ == Skin::Phone    ? SG_gameLayerPhone::sta_qiShu
                                : skin_ == Skin::Device ? SG_gameLayerPadForKestu::sta_qiShu
                                                        : SG_gameLayerPad::sta_qiShu);
}

int SG_gameLayerBase::everyScore(int score, int sentences) {
    const int v = sentences > 0 ? score / sentences : score;
    if (v <= 5) return 5;
    if (v <= 10) return 10;
    if (v <= 16) return 16;
    return v;
}

void SG_gameLayerBase::ttfToFitScreen(Label& label, float boardWidth) {
    const float limit = boardWidth * 0.75f;
    if (label.width() > limit) label.setScale(limit / label.width());
}

// ---- Touch ----

bool SG_gameLayerBase::onTouchBegan(const Touch& touch) {
    touchStart_ = touch.position;
    if (allowTouch_ && hits(back_, touchStart_)) back_->setFile("my_back_btn.png");
    return true;
}

void SG_gameLayerBase::onTouchEnded(const Touch& touch) {
    const Vec2 end = touch.position;
    if (hits(back_, touchStart_) && allowTouch_) {
        if (!hits(back_, end)) return back_->setFile("my_back_btn1.png");
        allowTouch_ = false;
        return onBackKey();
    }
    if (hits(mic_, touchStart_) && hits(mic_, end) && micEnabled_) {
        PersonalApi::myPlayEffect(effectFile("SG_luYinAnXia.mp3"));
        return startNowRecod();
    }
    if (hits(speaker_, touchStart_) && hits(speaker_, end) && replayEnabled_ && !takeUnderWay_)
        replayTeacher();
}

void SG_gameLayerBase::replayTeacher() {
    replayEnabled_ = micEnabled_ = false;
    replaying_ = true;
    laBaAction();
    const float d = host().sbc_getAudioDuration(teacherAudio_, 2, 0);
    PersonalApi::myPlayEffect(teacherAudio_);
    runAfter(d, [this] { stopLaBaAction(); });
    runAfter(d + 0.5f, [this] {
        replaying_ = false;
        openMicoTouch();
        openBiaozhun();
    });
}

void SG_gameLayerBase::laBaAction() {
    for (int i = 0; i < 3; ++i) {
        std::vector<Action> steps{hide(), wait(0.06f * i), show(), wait(0.18f), hide()};
        if (i == 2) {
            steps.push_back(wait(0.12f));
            steps.push_back(call([this] { laBaAction(); }));
        }
        waves_[i]->stopActions();
        waves_[i]->run(sequence(std::move(steps)));
    }
}

void SG_gameLayerBase::stopLaBaAction() {
    for (const auto& wave : waves_) {
        wave->stopActions();
        wave->setVisible(true);
    }
}

// ---- Stars ----

void SG_gameLayerBase::riseStar(Sprite& star, Vec2 target) {
    star.run(sequence(spawn(fadeIn(0.1f), callPlayEffect(effectFile("SG_xingXing.wav")), moveTo(0.5f, target),
                            scaleTo(0.5f, risenScale())),
                      scaleTo(0.1f, risenScale() * 2), scaleTo(0.1f, risenScale())));
}

void SG_gameLayerBase::raiseStars(int count, int side) {
    const Fit screen = fit();
    Vec2 targets[3];
    if (phone()) {
        targets[0] = {0.5f * screen.W, 0.3f * screen.h};
        targets[1] = {0.385f * screen.W, 0.275f * screen.h};
        targets[2] = {0.615f * screen.W, 0.275f * screen.h};
    } else {
        const Vec2 m = mic_->position();
        targets[0] = {m.x, m.y + 0.13f * screen.h};
        targets[1] = {m.x - 0.065f * screen.W, m.y + 0.1f * screen.h};
        targets[2] = {m.x + 0.065f * screen.W, m.y + 0.1f * screen.h};
    }
    // Which stars rise, and when: the centre alone, left then centre, or left, centre and right.
    std::vector<std::pair<int, float>> order;
    if (count == 1) order = {{0, 0}};
    if (count == 2) order = {{1, 0}, {0, 0.5f}};
    if (count == 3) order = {{1, 0}, {0, 0.5f}, {2, 1}};
    for (const auto& [star, after] : order) {
        runAfter(after, [this, star, target = targets[star]] { riseStar(*stars_[star], target); });
    }
    // A rise takes 0.7 s; the flight starts 0.2 s after the last.
    runAfter(order.back().second + 0.9f, [this, side] { xingGoToScore(side); });
}

void SG_gameLayerBase::xingGoToScore(int side) {
    Vec2 target;
    const Sprite* frame = headFrames_[side == 1 ? kChild : kParent];
    if (frame) {
        target = content_->toLocal(frame->parent()->toWorld(frame->position()));
        headFrames_[side == 1 ? kChild : kParent]->run(scaleTo(0.2f, 1.4f));
    } else {
        target = content_->toLocal({0, 0});
    }
    const auto risen = [this](int i) { return std::abs(stars_[i]->scale() - risenScale()) < 0.1f; };
    const int last = risen(2) ? 2 : risen(1) ? 1 : 0;
    const float delays[3] = {0, 0.2f, 0.4f};
    for (int i = 0; i < 3; ++i) {
        if (!risen(i)) continue;
        Action flight = sequence(wait(delays[i]), eased(ease::exponentialOut, moveTo(1, target)));
        if (i == last)
            flight = sequence(flight, call([this, side] {
                                  xingFuYuan();
                                  touBianXiao(side);
                              }));
        stars_[i]->run(flight);
    }
}

void SG_gameLayerBase::xingFuYuan() {
    for (const auto& star : stars_) {
        if (std::abs(star->scale() - risenScale()) >= 0.1f) continue;
        star->run(sequence(fadeOut(0.2f), call([this, star = star.get()] {
                               star->setPosition(restSpot());
                               star->setScale(restScale());
                           })));
    }
}

void SG_gameLayerBase::touBianXiao(int side) {
    const int index = side == 1 ? kChild : kParent;
    if (side == 2 && !phone()) mic_->run(sequence(wait(0.2f), fadeOut(0.2f)));
    if (headFrames_[index]) {
        Action shrink = scaleTo(0.2f, 1);
        if (side == 2) shrink = sequence(shrink, call([this] { setSide(true, false); }));
        headFrames_[index]->run(shrink);
    }
    Progress& bar = *scoreBars_[index];
    const float from = bar.percent();
    bar.run(
        progressFromTo(0.2f, from, std::min(100.0f, from + float(everyScore(lastScore_, sentenceCount())))));
}

// ---- The board between sentences ----

void SG_gameLayerBase::boardFliesOff() {
    const Fit screen = fit();
    carrier_->run(sequence(rotateTo(0.1f, 8), wait(0.2f),
                           spawn(rotateTo(0.01f, -8), callPlayEffect(effectFile("SG_kaFeiZou.mp3")),
                                 moveTo(0.25f, {-screen.w / 2, -screen.h / 2})),
                           call([this] { shiYiBanFuYuan(); })));
}

void SG_gameLayerBase::shiYiBanFuYuan() {
    board_->setScale(skin_ == Skin::Device ? 2 : 0, 0.03f);
    for (Node* node : boardFaces()) node->setOpacity(0);
    carrier_->setRotation(0);
    if (phone())
        carrier_->setPosition({windowSize().width / 2, -windowSize().height / 2});
    else
        carrier_->setPosition({content_->width() / 2, -content_->height() / 2});
}

}  // namespace game
