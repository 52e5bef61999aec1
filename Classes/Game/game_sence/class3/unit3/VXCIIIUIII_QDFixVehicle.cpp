#include "Game/game_sence/class3/unit3/VXCIIIUIII_QDFixVehicle.h"

namespace game {

namespace {

constexpr int kMascotTag = 999;
constexpr int kEndEffectTag = 1000;
constexpr int kStarsTag = 1010;
constexpr int kBeltOn = 1001, kBeltOff = 1002;
constexpr int kSecondCar = 50;
constexpr float kWide = 2048, kHigh = 1536;

// One part of a vehicle, in the vehicle's own space. Tag 0 ends a list.
struct Part {
    int tag;
    const char* frame;
    Vec2 at;
    const char* broken;  // null for a part that never breaks
    float scaleX = 1, scaleY = 1;
    int z = 1;
};

// By vehicle number 1-6.
struct Vehicle {
    const char* word;
    const char* body;
    float scale;
    int z;
    Vec2 start;
    float inDistance, inSeconds;
    const char* sound;
    float offDistance, offSeconds;
    float wheelTurn;
    float boardY;
    Vec2 stand;
    std::vector<Part> parts;
};

const Vehicle kVehicles[] = {
    {"bus",
     "gongjiao.png",
     1.2f,
     3,
     {2314, 2664},
     2560,
     4.266667f,
     "l3u3_yinxiao_bus.mp3",
     2560,
     2560.0f / 600,
     1,
     962,
     {1108, 925},
     {{1, "gjchemen_0001.png", {395, 231.5f}, "gjchemenbad_0001.png"},
      {2, "lunzi_0003.png", {124, 71}, "lunzibad_0001.png"},
      {3, "lunzi_0003.png", {620, 71}, "lunzibad_0001.png"},
      {4, "bchedeng_0003.png", {67, 156.5f}, "bchedengbad_0001.png"},
      {5, "bhoushijig_0004.png", {5.5f, 324}, "bhoushijigbad_0001.png"},
      {6, "haomapai_0001.png", {120, 399.5f}, "haomapaibad_0001.png"}}},
    {"double-deckerbus",
     "daba.png",
     1.2f,
     3,
     {2314, 2232},
     2560,
     4.6545453f,
     "l3u3_yinxiao_bus.mp3",
     2560,
     2560.0f / 550,
     1,
     568,
     {1108, 925},
     {{1, "dbchemen_0001.png", {424.5f, 166.5f}, "dbchemenbad_0001.png"},
      {2, "lunzi_0003.png", {178, 64}, "lunzibad_0001.png"},
      {3, "lunzi_0003.png", {625.5f, 64}, "lunzibad_0001.png"},
      {4, "bchedeng_0002.png", {82, 142}, "bchedengbad_0001.png", 0.7f, 0.7f},
      {5, "bhoushijig_0002.png", {118.5f, 186.5f}, "bhoushijigbad_0001.png", 0.5f, 0.5f},
      {6, "haomapai_0001.png", {160, 307}, "haomapaibad_0001.png", 0.85f, 0.85f},
      {7, "dbpaizi_0001.png", {429, 307}, "dbpaizibad_0001.png", 2, 0.85f}}},
    {"taxi",
     "chuzu.png",
     0.7f,
     2,
     {2325, 2534},
     2484,
     5.52f,
     "l3u3_yinxiao_car.mp3",
     2484,
     2484.0f / 450,
     0.5f,
     962,
     {1112, 928},
     {{1, "czchemen_0002.png", {393, 232}, "czchemenbad_0001.png"},
      {2, "lunzi_0002.png", {205, 66}, "lunzibad_0001.png"},
      {3, "lunzi_0002.png", {668, 66}, "lunzibad_0001.png"},
      {4, "schedeng_0001.png", {118, 187}, "schedengbad_0001.png"},
      {5, "shoushijig_0001.png", {285, 230}, "shoushijigbad_0001.png", 0.85f, 0.85f},
      {6, "czpaizi_0001.png", {457.5f, 430.5f}, "czpaizibad_0001.png", 1, 1, 6}}},
    {"bike",
     "danche.png",
     0.7f,
     2,
     {2238, 2642},
     3284,
     9.382857f,
     "l3u3_yinxiao_bike.mp3",
     2460,
     2460.0f / 350,
     5,
     1192,
     {1124, 920},
     {{1, "lanzi_0001.png", {41.5f, 235}, "lanzibad_0001.png"},
      {2, "dclunzi_0001.png", {27, 62}, "dclunzibad_0001.png"},
      {3, "dclunzi_0001.png", {421, 62}, "dclunzibad_0001.png"},
      {4, "caide_0001.png", {198.5f, 57.5f}, "caidebad_0001.png", 0.75f, 0.75f},
      {5, "lingdang_0001.png", {147, 311}, "lingdangbad_0001.png", 0.5f, 0.5f},
      {6, "lianzi_0001.png", {298, 57}, nullptr}}},
    {"car",
     "xiaojiaoche_0001.png",
     0.7f,
     1,
     {2290, 2261},
     3284,
     6.568f,
     "l3u3_yinxiao_car.mp3",
     3284,
     3284.0f / 500,
     0.5f,
     700,
     {1100, 926},
     {{1, "jcchemen_0001.png", {408, 282}, "sjcchemenbad_0001.png"},
      {2, "lunzi_0001.png", {178, 77}, "lunzibad_0001.png", 1, 1, 2},
      {3, "lunzi_0001.png", {639, 77}, "lunzibad_0001.png", 1, 1, 2},
      {4, "schedeng_0001.png", {56, 201.5f}, "schedengbad_0001.png"},
      {5, "shoushijig_0002.png", {273.5f, 285}, "shoushijigbad_0001.png"}}},
    {"subway",
     "h35_ditie01.png",
     0.692f,
     1,
     {2258, 1709},
     3284,
     6.568f,
     "h35subway.mp3",
     3284,
     3284.0f / 500,
     2,
     234,
     {1019, 884},
     {{101, "h35_ditie_luntai0004.png", {111, 3}, "h35_ditie_luntai0001.png", 1, 1, -1},
      {102, "h35_ditie_luntai0004.png", {396, 3}, "h35_ditie_luntai0002.png", 1, 1, -1},
      {103, "h35_ditie_luntai0004.png", {536, 3}, "h35_ditie_luntai0003.png", 1, 1, -1},
      {104, "h35_ditie_luntai0004.png", {816.5f, 3}, nullptr, 1, 1, -1},
      {2, "h35_ditie_deng0001.png", {41.5f, 330}, "h35_ditie_deng_huai.png"},
      {3, "h35_ditie_chuanghu0001.png", {576.5f, 159}, "h35_ditie_chuanghu_huai.png"}}},
};
constexpr int kSubway = 6, kCar = 5, kBike = 4;
// The repair steps of each vehicle; the step table must hold at least these.
constexpr int kStepCounts[] = {5, 6, 5, 4, 5, 3};
constexpr const char* kSecondCarWheels = "h35_ditie_luntai0004.png";
constexpr float kSecondCarWheelX[] = {86, 356, 506, 782, 935, 1209};

const Vehicle& vehicle(int v) {
    return kVehicles[std::clamp(v, 1, 6) - 1];
}

std::string path(std::string_view name) {
    return PersonalApi::getSystemPath(name);
}

std::string clip(std::string_view name) {
    return path(fmt::format("qd_fixvehicle/audio/{}", name));
}

audio::EffectId play(std::string_view name, bool loop = false) {
    return audio::playEffect(clip(name), loop);
}

Vec2 fit(float x, float y, int pin) {
    return PersonalApi::oldGetFitPosition(x, y, Pin(pin));
}

float k() {
    return windowSize().width / windowSize().height / 1.3333334f;
}

float scaledX(float x) {
    return x * windowSize().width / kWide;
}

// Grows by `by` and settles again, once.
Action pulseOnce(float seconds, float from, float by) {
    return sequence(scaleTo(seconds, from + by), scaleTo(seconds, from));
}

Action turning(float seconds) {
    return forever(rotateBy(seconds, -360));
}

Rect square(Vec2 centre, float side) {
    return Rect::around(centre, Size{side, side});
}

const std::vector<std::string> kEffects = {"h35_juzi_1.mp3",
                                           "h35_juzi_2.mp3",
                                           "h35_juzi_3.mp3",
                                           "h35_juzi_4.mp3",
                                           "h35_juzi_5.mp3",
                                           "h35_juzi_6.mp3",
                                           "l3u3_yinxiao_car.mp3",
                                           "l3u3_yinxiao_bus.mp3",
                                           "l3u3_yinxiao_bike.mp3",
                                           "h35subway.mp3",
                                           "h35change.mp3",
                                           "h35changescene.mp3",
                                           "h35click.wav",
                                           "h35fixin.mp3",
                                           "h35broke.mp3",
                                           "h35penqi.wav",
                                           "h35_d4_1.mp3",
                                           "h35_d4_2.mp3",
                                           "h35_d4_3.mp3",
                                           "h35_d4_4.mp3",
                                           "h35_d4_5.mp3",
                                           "h35_d4_6.mp3",
                                           "h35_d1.mp3",
                                           "h35_d2.mp3",
                                           "h35_d3.mp3"};

}  // namespace

VXCIIIUIII_QDFixVehicle::~VXCIIIUIII_QDFixVehicle() {
    unLoadEfc();
}

bool VXCIIIUIII_QDFixVehicle::init() {
    if (!TempGameBaseLayer::init()) return false;
    setTouchOptions({.priority = INT_MIN + 1, .swallows = false, .oneFinger = true});
    preLoadEfc();
    const float stretch = k();

    layerOne_ = add(make<Node>(), {.z = 1});
    const auto street = layerOne_->add(Sprite::fromFile(path("qd_fixvehicle/images/h35_bg.png")),
                                       {.at = fit(1024, 768, 10), .z = -1});
    street->setScale(2 * stretch, 2);
    layerOne_->add(Sprite::fromFile("res/PublicImage/logo_brown.png"),
                   {.at = fit(1024, 1470, 10), .z = 1, .scale = 0.75f});

    layerTwo_ = add(make<Node>(), {.at = fit(0, -1536, 10), .z = 2});
    const auto shop = layerTwo_->add(Sprite::fromFile(path("qd_fixvehicle/images/h35_bg01.png")),
                                     {.at = fit(1024, 768, 10), .z = -1});
    shop->setScale(2 * stretch, 2);
    addTivokLogo(*layerTwo_, 0, -1, true);

    for (const char* sheet : {"h35_vehicle_image1", "h35_vehicle_image2", "tivok"})
        assets_.sheet(path(fmt::format("qd_fixvehicle/images/{}.plist", sheet)));
    assets_.sheet(PersonalApi::pubGetSystemPath("images/Sentence_L3U3.plist"));

    boardFrame_ = add(Sprite::fromFrame("h24_kuang02.png"), {.z = 999, .opacity = 0});
    boardFrame_->setFlippedX(true);
    boardInner_ = boardFrame_->add(Sprite::fromFrame("h24_kuang02.png"), {.z = 1, .opacity = 0});
    mascot_ = add(Sprite::fromFrame("h35_wabri.png"),
                  {.at = fit(1795, 1372, 10), .z = 999, .tag = kMascotTag, .scale = 2, .opacity = 0});
    speech_ = add(Sprite::fromFrame("h24_kuang04.png"), {.at = fit(354, 768, 10), .z = 999, .hidden = true});
    speech_->setFlippedX(true);
    speech_->setX(speech_->x() + intoWindow(*speech_));
    speechPicture_ = speech_->add(Sprite::fromFrame("h35_wabri.png"), {.at = {398, 114}, .z = 1});
    bubble_ = add(Sprite::fromFrame("pubtivok_say1.png"), {.at = fit(300, 768, 10), .z = 1998, .opacity = 0});

    createCloud();
    createVeihcle();
    order_ = PersonalApi::getNumbersArr(6, 6);
    return true;
}

void VXCIIIUIII_QDFixVehicle::preLoadEfc() {
    audio::preload(clip("h35bg.mp3"));
    for (const std::string& each : kEffects) assets_.sound(clip(each));
    assets_.sound(path("qd_brithday/audio/h15_end.mp3"));
}

void VXCIIIUIII_QDFixVehicle::unLoadEfc() {
    for (const std::string& each : kEffects) audio::unload(clip(each));
    audio::unload(path("qd_brithday/audio/h15_end.mp3"));
}

void VXCIIIUIII_QDFixVehicle::onEnter() {
    setTouchEnabled(true);
    runAfter(1, [this] { randVeihcle(); });
}

void VXCIIIUIII_QDFixVehicle::onExit() {
    setTouchEnabled(false);
    audio::stopMusic();
}

void VXCIIIUIII_QDFixVehicle::createCloud() {
    const float wide = scaledX(1800), narrow = scaledX(1024);
    layerOne_->add(Sprite::fromFrame("h35_yuncai.png"), {.at = fit(1784, 1467, 10), .z = 0, .scale = 0.8f})
        ->run(forever(sequence(moveBy(wide / 60, {-wide, 0}), moveBy(wide / 55, {wide, 0}))));
    layerOne_->add(Sprite::fromFrame("h35_yuncai.png"), {.at = fit(873, 1464, 10), .z = 1, .scale = 0.4f})
        ->run(forever(sequence(moveBy(narrow / 40, {narrow, 0}), moveBy(narrow / 45, {-narrow, 0}))));
}

void VXCIIIUIII_QDFixVehicle::createVeihcle() {
    sign_ = layerTwo_->add(Sprite::fromFrame("h35_tanhao.png"), {.z = 999, .scale = 2, .hidden = true});
    const auto smoke = sign_->add(Sprite::fromFrame("h35_yan0001.png"), {.at = {37, 54.5f}, .z = -1});
    smoke->run(forever(animate(PersonalApi::getArrayOfFramesNew(3, "h35_yan000", true), 0.25f)));
    initLayerTwo();
}

// ---- The street ----

void VXCIIIUIII_QDFixVehicle::randVeihcle() {
    if (order_.empty()) return;
    v_ = order_.front();
    order_.erase(order_.begin());
    runAfter(
        5.0f, [this] { showDangerousSymbol(); }, 7001);
    audio::stopAllEffects();
    showWordBoard();
    runAfter(2, [this] { veihcleAction(); });
}

void VXCIIIUIII_QDFixVehicle::showWordBoard() {
    const bool wide = v_ == 2 || v_ == kSubway;
    boardInner_->setFrame(fmt::format("unit12_{}_juzi.png", v_));
    boardFrame_->setFrame(wide ? "h24_kuang04.png" : "h24_kuang02.png");
    boardInner_->setPosition(wide ? Vec2{386, 119} : Vec2{381, 74});
    const float y = vehicle(v_).boardY;
    mascot_->setPosition(fit(186, y, 4));
    boardFrame_->setPosition(fit(658, y, 4));
    for (Sprite* each : {mascot_.get(), boardFrame_.get(), boardInner_.get()})
        each->run(sequence(fadeIn(0.3f), wait(3), fadeOut(0.2f)));
    play(fmt::format("h35_d4_{}.mp3", v_));
}

void VXCIIIUIII_QDFixVehicle::turnWheels(Node& wheel, float seconds) {
    wheel.stopActions();
    wheel.run(turning(seconds));
}

Ref<Sprite> VXCIIIUIII_QDFixVehicle::buildVehicle() {
    const Vehicle& table = vehicle(v_);
    const auto body =
        layerTwo_->add(Sprite::fromFrame(table.body), {.z = table.z, .tag = v_, .scale = table.scale});
    for (const Part& each : table.parts) {
        const auto sprite =
            body->add(Sprite::fromFrame(each.frame), {.at = each.at, .z = each.z, .tag = each.tag});
        sprite->setScale(each.scaleX, each.scaleY);
        const bool wheel = each.tag == 2 || each.tag == 3;
        if (v_ == kSubway) {
            if (each.tag > 100) turnWheels(*sprite, 2);
            if (each.tag == 2)
                sprite->add(Sprite::fromFrame("h35_ditiedengguang.png"), {.at = {-144.5f, 40}, .tag = 1});
        } else if (wheel) {
            turnWheels(*sprite, table.wheelTurn);
        }
        if (v_ == kBike && each.tag == 4) {
            sprite->setAnchor({0.151f, 0.111f});
            turnWheels(*sprite, 5);
        }
        if (v_ == kBike && each.tag == 6) PersonalApi::init_Action("lianzi_", 2, *sprite, 1, false, 0.25f);
    }
    if (v_ == kSubway) {
        const auto second = body->add(Sprite::fromFile(path("qd_fixvehicle/images/h35_ditie02.png")),
                                      {.at = {1550.5f, 186.5f}, .tag = kSecondCar});
        for (float x : kSecondCarWheelX)
            turnWheels(*second->add(Sprite::fromFrame(kSecondCarWheels), {.at = {x, 3}, .z = -1}), 2.5f);
    }
    vehicles_[v_] = body;
    return body;
}

void VXCIIIUIII_QDFixVehicle::veihcleAction() {
    const Vehicle& table = vehicle(v_);
    word_ = table.word;
    Ref<Sprite> body = vehicles_.contains(v_) ? vehicles_[v_] : buildVehicle();
    body->setPosition(fit(table.start.x, table.start.y, 5));
    body->run(
        sequence(moveBy(table.inSeconds, {-scaledX(table.inDistance), 0}), call([this] { randVeihcle(); })));
    drivingSounds_[v_] = play(table.sound, true);
}

void VXCIIIUIII_QDFixVehicle::showDangerousSymbol() {
    Sprite* body = vehicles_.contains(v_) ? vehicles_[v_].get() : nullptr;
    if (!body) return;
    body->stopActions();
    for (const auto& child : body->children()) child->stopActions();
    breakdownAt_ = body->position();
    breakdownScale_ = body->scale();
    showWord(word_, fit(1520, 1186, 10), 1, true);
    runAfter(1.5f, [this] { playVeihcleVideo(); });
}

void VXCIIIUIII_QDFixVehicle::playVeihcleVideo() {
    rng::seedFromClock();
    sign_->setPosition(breakdownAt_);
    audio::pauseEffect(drivingSounds_[v_]);
    Sprite* body = vehicles_[v_].get();
    if (v_ == kSubway) {
        if (Node* beam = part(2) ? part(2)->child<Node>(1) : nullptr) beam->setVisible(false);
        if (Node* second = body->child<Node>(kSecondCar))
            for (const auto& child : second->children()) child->pauseActions();
    }
    sign_->setVisible(true);
    sign_->run(forever(sequence(scaleTo(0.5f, 2.4f), scaleTo(0.5f, 2))));
    play("h35broke.mp3");
    runAfter(0.5f, [this] { showSentenceBoard(); });
}

void VXCIIIUIII_QDFixVehicle::showSentenceBoard() {
    speechPicture_->setFrame(entry(word_, "s_img"));
    speech_->run(sequence(show(), wait(3), hide()));
    play(fmt::format("l3u3_tivok_{}1.mp3", word_));
}

bool VXCIIIUIII_QDFixVehicle::onTouchBegan(const Touch& touch) {
    if (streetPhase_) {
        breakdownTap(touch.position);
        return false;
    }
    return pickUp(touch.position);
}

bool VXCIIIUIII_QDFixVehicle::breakdownTap(Vec2 p) {
    Sprite* body = vehicles_.contains(v_) ? vehicles_[v_].get() : nullptr;
    if (!sign_->isVisible() || !body || !body->bounds().contains(onLayerTwo(p) + Vec2{0, 0})) return false;
    play("h35clickdangerous.wav");
    setTouchEnabled(false);
    sign_->setVisible(false);
    sign_->stopActions();
    sign_->setScale(2);
    streetPhase_ = false;
    layerOne_->run(sequence(wait(1.5f), moveBy(1, {0, kHigh})));
    layerTwo_->run(sequence(wait(1.5f), call([this] { playChangeVideo(); }), moveBy(1, {0, kHigh}),
                            call([this] { replayBlackMusic(); }), call([this] { setVeihclePart(); })));
    pasueAllVeihcleAction();
    audio::playEffect(clipOf(word_, "audio2"));
    if (v_ <= kBike) {
        const float s = v_ <= 2 ? 1.2f : 0.7f;
        body->run(pulseOnce(0.5f, s, 0.1f));
    }
    return true;
}

void VXCIIIUIII_QDFixVehicle::pasueAllVeihcleAction() {
    Sprite* body = vehicles_[v_].get();
    body->setTimersPaused(true);
    body->pauseActions();
    if (v_ == kSubway)
        if (Node* second = body->child<Node>(kSecondCar))
            for (const auto& child : second->children()) child->pauseActions();
    audio::pauseEffect(drivingSounds_[v_]);
}

void VXCIIIUIII_QDFixVehicle::playChangeVideo() {
    play("h35changescene.mp3");
    for (Menu* menu : {backMenu.get(), nextMenu.get()}) {
        if (!menu) continue;
        menu->run(fadeOut(1));
        menu->setTouchEnabled(false);
    }
    resetPosition();
}

void VXCIIIUIII_QDFixVehicle::replayBlackMusic() {
    audio::playMusic(clip("h35bg.mp3"), true);
}

void VXCIIIUIII_QDFixVehicle::playLionCanGoHome() {
    audio::playEffect(path("qd_brithday/audio/h15_end.mp3"));
    removeChild(kEndEffectTag);
    const auto effect = Particles::once(path(fmt::format("qd_fixvehicle/images/effect{}.plist", v_)));
    add(effect, {.at = fit(1024, 768, 5), .z = 1000, .tag = kEndEffectTag});
    vehicles_[v_]->run(sequence(wait(1), wait(3), hide(), call([this] { repairEndAndShow(); })));
}

void VXCIIIUIII_QDFixVehicle::repairEndAndShow() {
    audio::stopMusic();
    Sprite* body = vehicles_[v_].get();
    body->setPosition(breakdownAt_);
    body->setScale(breakdownScale_);
    body->setRotation(0);
    body->setVisible(true);
    streetPhase_ = true;
    layerOne_->run(moveBy(1, {0, -kHigh}));
    if (v_ == kSubway)
        if (Node* second = body->child<Node>(kSecondCar)) second->setVisible(true);
    layerTwo_->run(sequence(moveBy(1, {0, -kHigh}), wait(0.5f), call([this] { resumeAllVeihcleAction(); })));
}

void VXCIIIUIII_QDFixVehicle::resumeAllVeihcleAction() {
    setCanTouch();
    repeatMoveAction();
    resetDeferent();
}

void VXCIIIUIII_QDFixVehicle::repeatMoveAction() {
    const Vehicle& table = vehicle(v_);
    Sprite* body = vehicles_[v_].get();
    showWord(word_, fit(1520, 1186, 10), 1, true);
    audio::resumeEffect(drivingSounds_[v_]);
    if (v_ == kBike)
        if (Sprite* pedal = part(4)) turnWheels(*pedal, 5);
    if (v_ == kSubway) {
        if (Node* second = body->child<Node>(kSecondCar))
            for (const auto& child : second->children()) child->resumeActions();
        if (Node* beam = part(2) ? part(2)->child<Node>(1) : nullptr) beam->setVisible(true);
    }
    body->setTimersPaused(false);
    body->resumeActions();
    if (v_ != kSubway) {
        for (int tag : {2, 3})
            if (Sprite* wheel = part(tag)) turnWheels(*wheel, table.wheelTurn);
        body->run(pulseOnce(0.5f, breakdownScale_, 0.1f));
    }
    body->run(sequence(wait(1.5f), moveBy(table.offSeconds, {-scaledX(table.offDistance), 0}),
                       call([this] { randVeihcle(); })));
    if (order_.empty())
        runAfter(3.5f, [this] {
            stopVideo();
            gameCompleted();
        });
    if (backMenu) {
        backMenu->run(fadeIn(0.2f));
        backMenu->setTouchEnabled(true);
    }
    if (nextMenu) {
        nextMenu->run(fadeTo(1, 255));
        nextMenu->setTouchEnabled(true);
    }
}

void VXCIIIUIII_QDFixVehicle::stopVideo() {
    audio::stopAllEffects();
    audio::stopMusic();
}

// ---- The repair shop ----

Vec2 VXCIIIUIII_QDFixVehicle::onLayerTwo(Vec2 window) const {
    return window - layerTwo_->position();
}

Vec2 VXCIIIUIII_QDFixVehicle::inWindow(const Node& piece) const {
    return PersonalApi::newGetJueDuiPoint(*vehicles_.at(v_), piece.position()) + layerTwo_->position();
}

Sprite* VXCIIIUIII_QDFixVehicle::part(int tag) const {
    const auto found = vehicles_.find(v_);
    return found == vehicles_.end() ? nullptr : found->second->child<Sprite>(tag);
}

int VXCIIIUIII_QDFixVehicle::currentPartTag() const {
    if (v_ == kSubway) return r_ == 3 ? 0 : r_ == 2 ? 2 : 3;
    if (r_ == n_) return 1;
    if (r_ == n_ - 1) return 0;
    if (v_ == kCar && r_ == 1) return -1;
    return n_ + 2 - r_;
}

void VXCIIIUIII_QDFixVehicle::initLayerTwo() {
    const float stretch = k();
    const auto left =
        layerTwo_->add(Sprite::fromFrame("h35_dangban.png"), {.at = fit(139, 165, 10), .z = 5, .scale = 2});
    left->setFlippedX(true);
    layerTwo_->add(Sprite::fromFrame("h35_dangban.png"), {.at = fit(1948, 166, 10), .z = 5, .scale = 2});
    for (auto [tag, x] : {std::pair{kBeltOn, 1100.0f}, std::pair{kBeltOff, 3020.0f}}) {
        const auto piece =
            layerTwo_->add(Sprite::fromFrame("h35_guidao.png"), {.at = fit(x, 179, 5), .z = 2, .tag = tag});
        piece->setScale(2 * stretch, 2);
    }
    for (int i = 0; i < 5; ++i)
        layerTwo_->add(Sprite::fromFrame("h35_csdgl.png"),
                       {.at = fit(535 + 270 * float(i) * stretch, 118, 5), .z = 1, .scale = 2});
    for (int i = 0; i < 4; ++i) {
        const Vec2 at = fit(395 + 1920 + 365 * float(i) * stretch, 0, 5);
        setA_.push_back(
            layerTwo_->add(Sprite::fromFrame("h35_ditie_luntai0004.png"), {.at = at, .z = 3, .scale = 2}));
        setB_.push_back(
            layerTwo_->add(Sprite::fromFrame("h35_ditie_luntai0002.png"), {.at = at, .z = 3, .scale = 2}));
    }
    dragged_ = add(Sprite::fromFrame("lunzi_0001.png"), {.z = 5, .scale = 2, .hidden = true});
    steps_ = Value::load(files::fullPath(path("qd_fixvehicle/images/veihclePlist.plist")))["kinds"];
}

void VXCIIIUIII_QDFixVehicle::resetPosition() {
    const Vehicle& table = vehicle(v_);
    Sprite* body = vehicles_[v_].get();
    body->stopActions();
    body->setPosition(fit(table.stand.x, table.stand.y, 5));
    wheelList_.clear();
    if (v_ == kSubway) {
        body->setScale(1.6f);
        body->setRotation(-2);
        if (Node* second = body->child<Node>(kSecondCar)) second->setVisible(false);
        if (Node* beam = part(2) ? part(2)->child<Node>(1) : nullptr) beam->setVisible(false);
        wheelList_ = {101, 102, 103};
    } else {
        body->setScale(1.8f);
        wheelList_ = {2, 3};
    }
    for (const Part& each : table.parts) {
        Sprite* piece = part(each.tag);
        if (!each.broken || !piece) continue;
        piece->setFrame(each.broken);
        body->removeChild(each.tag + 200);
        body->add(Sprite::fromFrame("h35_tanhao.png"),
                  {.at = each.at, .z = 999, .tag = each.tag + 200, .hidden = true});
    }
    const int listed = steps_.at(v_ - 1).size(), count = kStepCounts[v_ - 1];
    n_ = listed;
    if (listed < count) {
        debugLog("vehicle {} has {} of its {} repair steps; it goes back unrepaired", v_, listed, count);
        n_ = 0;
    } else if (listed > count) {
        // A step beyond the vehicle's own would name a part it lacks, and the shop would never end.
        debugLog("vehicle {} has {} repair steps, {} more than its {}; they are left out", v_, listed,
                 listed - count, count);
        n_ = count;
    }
    r_ = n_;
    beltFlag_ = true;
    finished_ = false;
    body->setVisible(true);
}

void VXCIIIUIII_QDFixVehicle::setVeihclePart() {
    if (r_ <= 0) {
        // No steps at all: the vehicle goes back as it is, so the game still ends.
        if (n_ == 0 && !finished_) finish();
        return;
    }
    const Value& step = steps_.at(v_ - 1).at(n_ - r_);
    play("h35change.mp3");
    const std::string prefix = step["spriteframe"].text();
    const float scale = step["scale"].toFloat(), y = step["y"].toFloat();
    const float stretch = k(), roll = scaledX(1920);
    std::vector<Ref<Sprite>>& receiving = beltFlag_ ? setA_ : setB_;
    std::vector<Ref<Sprite>>& other = beltFlag_ ? setB_ : setA_;
    for (int i = 0; i < 4; ++i) {
        Sprite& sprite = *receiving[i];
        sprite.stopActions();
        sprite.setRotation(0);
        sprite.setFrame(prefix + (v_ == kSubway ? "4" : std::to_string(i + 1)) + ".png");
        sprite.setPosition(fit(450 + 1920 + 320 * float(i) * stretch, y, 5));
        sprite.setScale(2 * scale);
        sprite.setTag(101 + i);
        sprite.setVisible(true);
        sprite.run(moveBy(2, {-roll, 0}));
    }
    for (const auto& sprite : other) {
        if (sprite->x() >= windowSize().width) continue;
        sprite->setTag(0);
        sprite->run(moveBy(2, {-roll, 0}));
    }
    cautionAction();
    boardAction();
}

void VXCIIIUIII_QDFixVehicle::cautionAction() {
    const int tag = currentPartTag();
    std::vector<int> signs;
    if (tag == 0)
        for (int wheel : wheelList_) signs.push_back(wheel + 200);
    else if (tag > 0)
        signs.push_back(tag + 200);
    for (int each : signs)
        if (Sprite* sign = part(each)) {
            sign->setVisible(true);
            sign->run(forever(sequence(blink(1, 2), show(), wait(2))));
        }
}

void VXCIIIUIII_QDFixVehicle::boardAction() {
    const float roll = scaledX(1920);
    Node* on = layerTwo_->child<Node>(beltFlag_ ? kBeltOn : kBeltOff);
    Node* off = layerTwo_->child<Node>(beltFlag_ ? kBeltOff : kBeltOn);
    off->run(moveBy(2, {-roll, 0}));
    on->run(sequence(moveBy(2, {-roll, 0}), call([this, on] { judgeBoard(*on); })));
}

void VXCIIIUIII_QDFixVehicle::judgeBoard(Node& piece) {
    setTouchEnabled(true);
    if (piece.x() < 100) piece.setPosition(fit(3020, 179, 5));
    beltFlag_ = !beltFlag_;
}

bool VXCIIIUIII_QDFixVehicle::pickUp(Vec2 p) {
    if (dragging_ || finished_) return false;
    const bool inB = beltFlag_;
    for (const auto& sprite : holdingSet()) {
        if (!sprite->bounds().contains(onLayerTwo(p)) || (inB && !sprite->isVisible())) continue;
        dragged_->setFrame(sprite->frameName());
        dragged_->setTag(sprite->tag());
        dragged_->setRotation(sprite->rotation());
        dragged_->setPosition(sprite->position() + layerTwo_->position());
        dragged_->setVisible(true);
        sprite->setVisible(false);
        play("h35click.wav");
        dragging_ = true;
        return true;
    }
    return false;
}

void VXCIIIUIII_QDFixVehicle::onTouchMoved(const Touch& touch) {
    if (!dragging_) return;
    dragged_->setPosition(touch.position);
    if (paintMode_) paint(touch.position);
}

void VXCIIIUIII_QDFixVehicle::paint(Vec2 p) {
    Sprite* car = vehicles_[v_].get();
    const Rect carBox{car->bounds().origin() + layerTwo_->position(), car->bounds().size()};
    if (!dragged_->bounds().intersects(carBox)) {
        foam_->setVisible(false);
        return;
    }
    const int can = dragged_->tag() - 100;
    if (strokes_ == 0) {
        foam_->stopActions();
        foam_->setFrame(fmt::format("h35_mc_xiaohua{}_0001.png", can));
        foam_->run(forever(animate(
            PersonalApi::getArrayOfFramesNew(2, fmt::format("h35_mc_xiaohua{}_000", can), true), 0.2f)));
        foam_->setVisible(true);
    }
    foam_->setPosition(onLayerTwo(p + Vec2{-100, 100}));
    strokes_ += 1;
    if (strokes_ % 5 == 0) play("h35penqi.wav");
    if (strokes_ < 70) return;
    paintMode_ = false;
    foam_->removeFromParent();
    foam_ = nullptr;
    dragged_->setVisible(false);
    r_ = 0;
    car->setFrame(fmt::format("xiaojiaochec_000{}.png", can));
    if (Sprite* door = part(1)) door->setVisible(false);
    runAfter(0.2f, [this] { setVeihclePart(); });
}

void VXCIIIUIII_QDFixVehicle::onTouchEnded(const Touch& touch) {
    if (!dragging_) return;
    dragging_ = false;
    judgeVeihclePart(touch.position);
}

void VXCIIIUIII_QDFixVehicle::onTouchCancelled(const Touch&) {
    if (!dragging_) return;
    dragging_ = false;
    cancelled_ = true;
    judgeVeihclePart({});
    cancelled_ = false;
}

void VXCIIIUIII_QDFixVehicle::judgeVeihclePart(Vec2) {
    setTouchEnabled(false);
    // The lift that ends the repaint has nothing left to judge.
    if (r_ > 0) {
        const int tag = currentPartTag();
        if (tag == -1 && paintMode_) {
            strokes_ = 0;
            dragged_->setVisible(false);
            for (const auto& can : holdingSet())
                if (can->tag() == dragged_->tag()) can->setVisible(true);
            setTouchEnabled(true);
        } else if (cancelled_) {
            missed();
        } else if (tag == 0) {
            if (!repairWheel()) missed();
        } else {
            Sprite* piece = part(tag);
            const float side = v_ == 1 ? 200 : v_ == kSubway && tag == 3 ? 200 : 400;
            if (!piece || !repairSingle(*piece, side)) missed();
        }
    }
    if (r_ == 0 && !finished_) finish();
}

bool VXCIIIUIII_QDFixVehicle::repairSingle(Sprite& piece, float side) {
    const Vec2 at = inWindow(piece);
    if (!dragged_->bounds().intersects(square(at, side))) return false;
    piece.setFrame(dragged_->frameName());
    vehicles_[v_]->removeChild(piece.tag() + 200);
    dragged_->setVisible(false);
    piece.setVisible(true);
    float o = 50;
    if (v_ <= 2)
        o = r_ == 2 ? 80 : r_ == 3 ? -50 : 50;
    else if (v_ <= kCar)
        o = r_ == 1 ? -10 : r_ == 2 ? 80 : 50;
    else
        o = piece.tag() == 2 ? 50 : -80;
    const Vec2 home = piece.position();
    piece.stopActions();
    piece.setPosition(home + Vec2{o, o});
    piece.run(sequence(moveBy(0.2f, {-o, -o}), call([this] { setVeihclePart(); })));
    if (v_ == kCar && r_ == 2) {
        paintMode_ = true;
        strokes_ = 0;
        if (foam_) foam_->removeFromParent();
        foam_ = layerTwo_->add(Sprite::fromFrame("h35_mc_xiaohua1_0001.png"),
                               {.z = 9, .scale = 2, .hidden = true});
    }
    r_ -= 1;
    play("h35fixin.mp3");
    runAfter(0.2f, [this, at] { addParticleEffect(at); });
    return true;
}

bool VXCIIIUIII_QDFixVehicle::repairWheel() {
    const float side = v_ == kSubway ? 300 : 100;
    for (auto each = wheelList_.begin(); each != wheelList_.end(); ++each) {
        Sprite* wheel = part(*each);
        if (!wheel || !dragged_->isVisible()) continue;
        const Vec2 at = inWindow(*wheel);
        if (!dragged_->bounds().intersects(square(at, side))) continue;
        wheel->setFrame(dragged_->frameName());
        vehicles_[v_]->removeChild(*each + 200);
        wheelList_.erase(each);
        dragged_->setVisible(false);
        wheel->setVisible(true);
        wheel->stopActions();
        wheel->setPosition(wheel->position() - Vec2{50, 50});
        play("h35fixin.mp3");
        runAfter(0.2f, [this, at] { addParticleEffect(at); });
        if (!wheelList_.empty()) {
            wheel->run(moveBy(0.2f, {50, 50}));
            setTouchEnabled(true);
            return true;
        }
        r_ -= 1;
        if (v_ == kSubway) vehicles_[v_]->run(rotateTo(0.2f, 0));
        wheel->run(sequence(moveBy(0.2f, {50, 50}), call([this] { setVeihclePart(); })));
        return true;
    }
    return false;
}

void VXCIIIUIII_QDFixVehicle::missed() {
    dragged_->setVisible(false);
    for (const auto& sprite : holdingSet()) {
        if (sprite->tag() != dragged_->tag()) continue;
        sprite->setVisible(true);
        sprite->run(pulseOnce(0.1f, sprite->scale(), 0.2f));
    }
    setTouchEnabled(true);
    play("h35click.wav");
}

void VXCIIIUIII_QDFixVehicle::finish() {
    finished_ = true;
    setTouchEnabled(false);
    bubble_->stopActions();
    bubble_->run(
        sequence(wait(0.5f), fadeIn(0.2f),
                 repeat(3, animate(PersonalApi::getArrayOfFramesNew(2, "pubtivok_say", false), 0.3f)),
                 wait(2), fadeOut(0.2f)));
    play(fmt::format("h35_juzi_{}.mp3", v_));
    runAfter(3, [this] { playLionCanGoHome(); });
}

void VXCIIIUIII_QDFixVehicle::addParticleEffect(Vec2 point) {
    removeChild(kStarsTag);
    add(Particles::once(path("qd_fixvehicle/images/h22star.plist")),
        {.at = point, .z = 1010, .tag = kStarsTag});
}

void VXCIIIUIII_QDFixVehicle::resetDeferent() {
    const float stretch = k();
    if (Node* piece = layerTwo_->child<Node>(kBeltOn)) piece->setPosition(fit(1100, 179, 10));
    if (Node* piece = layerTwo_->child<Node>(kBeltOff)) piece->setPosition(fit(3020, 179, 10));
    for (auto* set : {&setA_, &setB_})
        for (int i = 0; i < 4; ++i) {
            (*set)[i]->stopActions();
            (*set)[i]->setPosition(fit(600 + 1920 + 200 * float(i) * stretch, 0, 5));
        }
}

}  // namespace game
