/*
 * Builds the face and its hidden extras, then spoils it with one problem at a time. ChooseStyl
 * draws a style from stylesLeft_, and showProblem calls that style's method, which changes the
 * face and, some seconds later, has the first tool brought in. style_ links the steps, as it picks
 * both the row of kProblems and the method to run. The dashed frame must be placed before a word
 * is shown above it, so teeth and tongue, whose frame waits for the mouth, show their word from a
 * callback. With no styles left, the face is happy and the game completes.
 */
#include "Game/game_sence/class2/unit2/VXCIIUII_QelMyFace.h"

namespace game {

using namespace stagecraft;
using namespace qelMyFace;

namespace {

// By style.
struct Problem {
    const char* dashedFrame;
    Vec2 frameAt;
    Vec2 arrowAt;
    float arrowRotation;
    const char* sentenceFrame;
    // Seconds from showProblem until the bubble and its voice clip start together.
    float sentenceDelay;
    const char* sentenceClip;
    // A second line for the face to speak, or null for none.
    const char* dirtyClip = nullptr;
    // Also counted from showProblem, not from the first clip. For the hair, 3.5 against 1.5 leaves
    // the first sentence two seconds.
    float dirtyDelay = 0;
};
// Indexed by int(style_), so the rows keep the order of Style. AllDone has no row, and ChooseStyl
// returns before one would be looked up.
constexpr Problem kProblems[] = {
    {"h31_xuxian3.png", {984, 1020}, {1294, 942}, 0, "unit13_forehead__juzi.png", 1.5f, "h31_monster1.mp3"},
    {"h31_xuxian2.png",
     {966, 956},
     {633, 1447},
     180,
     "unit13_hair_juzi.png",
     1.5f,
     "h31_monster3 .mp3",
     "h31_monster4.mp3",
     3.5f},
    {"h31_xuxian1.png", {1009.4, 360}, {1236, 236}, 0, "unit13_beard_juzi.png", 1.5f, "h31_monster9.mp3"},
    {"h31_xuxian6.png",
     {1014, 400},
     {1252, 320},
     0,
     "unit13_teeth_juzi.png",
     2,
     "h31_monster5.mp3",
     "h31_monster6.mp3",
     3.5f},
    {"h31_xuxian5.png",
     {1016, 243},
     {1236, 180},
     0,
     "unit13_tongue_juzi.png",
     2.5f,
     "h31_monster7.mp3",
     "h31_monster4.mp3",
     4},
    {"h31_xuxian4.png", {1013, 265}, {1187, 231}, 0, "unit13_chin_juzi.png", 1.5f, "h31_monster2.mp3"},
};

struct Drop {
    Vec2 at;
    float scale;
    float rotation;
};
constexpr Drop kDrops[] = {
    {{474.8, 730.5}, 0.55f, -43},    {{526.8, 996.5}, 0.96f, -17},     {{698.8, 1100.5}, 0.69f, -13.8f},
    {{734.8, 1238.5}, 0.91f, -2.2f}, {{938.8, 1288.5}, 0.76f, 12.2f},  {{1024.8, 1200.5}, 0.53f, 15.5f},
    {{1212.8, 1204.5}, 0.58f, 15},   {{1356.8, 1118.5}, 0.96f, 42.8f}, {{1494.8, 920.5}, 0.53f, -73.5f},
};

struct Germ {
    // Picks the picture: 2 gives h31_xijun2.png.
    int kind;
    Vec2 at;
    float scale;
};
constexpr Germ kTeethGerms[] = {
    {1, {840.9, 453.3}, 0.51f}, {1, {943.9, 407.3}, 0.49f},  {1, {1093.9, 443.3}, 0.41f},
    {2, {803.4, 366.3}, 0.42f}, {2, {1212.4, 485.3}, 0.42f}, {2, {1199.4, 380.3}, 0.41f},
};
constexpr Germ kTongueGerms[] = {
    {1, {840.9, 353.3}, 0.51f},  {1, {943.9, 307.3}, 0.49f},  {2, {803.4, 266.3}, 0.42f},
    {2, {1212.4, 385.3}, 0.42f}, {2, {1199.4, 207.3}, 0.41f},
};
constexpr int kTeethBubbles = 100;

// The germs are made once, fully transparent, and stay unseen until bringOut fades them in.
std::vector<Ref<Sprite>> addGerms(Node& layer, std::span<const Germ> germs, int z) {
    std::vector<Ref<Sprite>> sprites;
    for (const auto& [kind, at, scale] : germs) {
        sprites.push_back(layer.add(Sprite::fromFrame(germFrame(kind)),
                                    {.at = centred(at), .z = z, .scale = scale, .opacity = 0}));
    }
    return sprites;
}

// Each germ starts half a second after the one before, so the sixth begins at 2.5 s and is fully
// visible at 3 s. From then on it pulses between 0.6 and smallestScale, and the scale from its
// table row no longer counts.
void bringOut(const std::vector<Ref<Sprite>>& germs, float smallestScale) {
    for (int index = 0; const auto& germ : germs)
        germ->run(sequence(wait(0.5f * index++), fadeIn(0.5f), forever(swell(0.2f, 0.6f, smallestScale))));
}

}  // namespace

// The assets come first because the sprites below take their frames from the loaded sheets.
// ChooseStyl comes after the face, tool and pointers, since the steps it schedules use them.
bool VXCIIUII_QelMyFace::init() {
    if (!TempGameBaseLayer::init()) return false;
    loadAssets();
    // Empty until zhangHuzi draws the beard into it.
    stubble_ = add(make<RenderTexture>(Size{1145, 625}), {.at = centred({1010.6, 390.9}), .z = 1});
    // Not added to the layer: with the erasing blend it serves as a stamp that removes what lies
    // under it in a render texture.
    razorShadow_ = Sprite::fromFrame("h31_guahudao_shadow.png");
    razorShadow_->setScale(2);
    razorShadow_->setBlend(kErasingBlend);

    const auto background = add(Sprite::fromFrame("h31_bg.png"), {.at = windowCentre()});
    // Each axis is scaled by itself to fill the layer, so the picture may be stretched. Without a
    // frame there is no size to divide by.
    if (background->frame())
        background->setScale(width() / background->width(), height() / background->height());
    addTivokLogo(*this, 5, 0, false);
    addFace();
    // Anchored by its left edge at the layer's right edge, so it starts just out of view and
    // toolComeIn slides it in.
    hand_ = add(Sprite::fromFrame("h31_wabrishou0002.png"), {.at = {width(), 255.4}, .anchor = {0, 0.5f}});
    // Has no picture until toolComeIn sets one. stage_ is still Ointment here, so the scale is
    // 0.62.
    tool_ = add(make<Sprite>(), {.z = 5, .scale = restingScale()});
    dashedFrame_ = add(make<Sprite>(), {.z = 10, .scale = 2, .hidden = true});
    arrow_ = add(Sprite::fromFrame("h31_jiantou1.png"), {.z = 10, .hidden = true});
    ChooseStyl();

    audio::playMusic(kFiles.clip(kMusic), true);
    debugLog("===================={:f}", width() / height());
    setTouchEnabled(true);
    return true;
}

void VXCIIUII_QelMyFace::loadAssets() {
    for (const char* sheet : kSheets) kFiles.sheet(assets_, sheet);
    for (const char* bubble : {kBubble, kTallBubble}) assets_.picture(bubble);
    kFiles.particles(assets_, {kShowerSpray, kWholeFaceSparkles, kHairSparkles, kSmileSparkles});
    kFiles.preload(assets_, {kMusic, faceSays(10), faceSays(11), faceSays(12), faceSays(13), kPleased,
                             kTongueOut, kPimplesGone, kFoaming, kShowering, kRubbingHair, kBrushing,
                             germSqueak(1), germSqueak(2), germSqueak(3), germSqueak(4)});
    // Taken from the table, so the clips of a new row are preloaded without a change here.
    for (const Problem& problem : kProblems) {
        kFiles.preload(assets_, {problem.sentenceClip});
        if (problem.dirtyClip) kFiles.preload(assets_, {problem.dirtyClip});
    }
}

void VXCIIUII_QelMyFace::addFace() {
    add(Sprite::fromFile(kFiles.picture(kBody)), {.at = centred({987.8, 582.6})});
    hair_ = add(Sprite::fromFrame("h31_toufa1.png"), {.at = centred(kCleanHairAt), .scale = 2});
    for (const auto& [at, scale, rotation] : kDrops) {
        drops_.push_back(
            add(Sprite::fromFrame(kWaterDrop),
                {.at = centred(at), .z = 1, .scale = scale, .rotation = rotation, .opacity = 0}));
    }
    eyes_ = add(Sprite::fromFrame("h31_meimaoyanjing0001.png"), {.at = centred({1001.3, 754.8})});
    mouth_ = add(Sprite::fromFrame("h31_zui1.png"), {.at = centred({1008, kMouthY})});
    eyeWaiteAction();
    // One level above the yellow teeth and the bubbles, which are at 1, so that these do not cover
    // the germs.
    teethGerms_ = addGerms(*this, kTeethGerms, 2);
    tongueGerms_ = addGerms(*this, kTongueGerms, 1);
}

void VXCIIUII_QelMyFace::ChooseStyl() {
    // The happy face comes after 1 s and the game completes 4 s later.
    if (stylesLeft_.empty()) {
        style_ = Style::AllDone;
        return run(sequence(wait(1), calling(&Face::HappyAction), wait(4), calling(&Face::myFaceGameOver)));
    }
    rng::seedFromClock();
    style_ = takeAtRandom(stylesLeft_);
    // The teeth and the tongue are pointed at only once the mouth has opened.
    if (style_ == Style::Teeth || style_ == Style::Tongue)
        return run(sequence(wait(1), calling(&Face::showProblem)));
    // The frame is placed before showProblem because most of the problem methods position their
    // word with aboveFrame(), which would otherwise use the previous problem's place.
    run(sequence(wait(1), calling(&Face::xuXianKuangOut), wait(0.01f), calling(&Face::showProblem)));
}

void VXCIIUII_QelMyFace::xuXianKuangOut() {
    const Problem& problem = kProblems[int(style_)];
    arrow_->setRotation(problem.arrowRotation);
    arrow_->setPosition(centred(problem.arrowAt));
    dashedFrame_->setPosition(centred(problem.frameAt));
    dashedFrame_->setFrame(problem.dashedFrame);
    // Three blinks of 0.5 s take 1.5 s and end hidden. For the forehead, with a sentence delay of
    // 1.5, the bubble thus appears just as the pointing stops.
    for (const auto& pointer : {arrow_, dashedFrame_})
        pointer->run(repeat(3, sequence(show(), wait(0.25f), hide(), wait(0.25f))));
}

void VXCIIUII_QelMyFace::showProblem() {
    // In the order of Style, like kProblems, and again without AllDone.
    constexpr Method kShow[] = {&Face::zhangDoudou,    &Face::toufabianzhang, &Face::zhangHuzi,
                                &Face::yachiBianZhang, &Face::shenSheTou,     &Face::zhangDoudou2};
    std::invoke(kShow[int(style_)], this);

    const Problem& problem = kProblems[int(style_)];
    const bool tall = style_ == Style::Forehead;
    const SpeechBubble bubble{.file = tall ? kTallBubble : kBubble,
                              .at = centred({1612, tall ? 1248 : 1244}),
                              .sentenceFrame = problem.sentenceFrame,
                              .sentenceAt = centred(tall ? Vec2{1648, 1248} : Vec2{1652, 1240}),
                              .mirrored = true};
    // The bubble is captured by value, since the local is gone by the time the action runs.
    run(sequence(wait(problem.sentenceDelay), call([this, bubble] { showSpeechBubble(*this, bubble); }),
                 kFiles.playing(problem.sentenceClip)));
    if (problem.dirtyClip) run(sequence(wait(problem.dirtyDelay), kFiles.playing(problem.dirtyClip)));
}

void VXCIIUII_QelMyFace::zhangDoudou() {
    addPimple({1055.3, 1072.4}, -164.8f);
    addPimple({1317.5, 971.1}, -125.2f);
    showWord("forehead", centred(kForeheadWordAt), 1, false);
    runAfter(4, [this] { yaogaoComeIn(); });
}

void VXCIIUII_QelMyFace::zhangDoudou2() {
    addPimple({856.2, 303.4}, 41);
    addPimple({1132, 236}, 0);
    showWord("chin", aboveFrame(200), 1, false);
    // The chin uses the same ointment stage as the forehead; style_ still tells the two apart.
    runAfter(4, [this] { yaogaoComeIn(); });
}

// Starts at scale 0 and pops up slightly past full size before settling, then swells twice. The
// expression is set again for each pimple, so twice per problem.
void VXCIIUII_QelMyFace::addPimple(Vec2 at, float rotation) {
    pimples_.push_back(
        add(Sprite::fromFrame(kPimple), {.at = centred(at), .scale = 0, .rotation = rotation}));
    pimples_.back()->run(sequence(eased(ease::backOut, scaleTo(0.2f, 1)), repeat(2, swell(0.2f, 1.2f))));
    zhoumeitouAction();
}

void VXCIIUII_QelMyFace::toufabianzhang() {
    // The muddy picture needs its own position, so frame and place change together.
    hair_->setPosition(centred(kMuddyHairAt));
    hair_->setFrame("h31_nibatoufa.png");
    mud_ = {add(Sprite::fromFrame("h31_niba1.png"), {.at = centred({662.4, 1143.9})}),
            add(Sprite::fromFrame("h31_niba2.png"), {.at = centred({1272.4, 1252.9}), .rotation = 198.8f})};
    mud_.back()->setFlippedX(true);
    showWord("hair", aboveFrame(400), 1, false);
    kantoufaAction();
    runAfter(1.5f, [this] { shampooComeIn(); });
}

void VXCIIUII_QelMyFace::zhangHuzi() {
    beard_ = add(Sprite::fromFrame("h31_huzi.png"), {.at = centred({1002.9, 351.6}), .z = 1});
    const auto copy = Sprite::fromFrame("h31_huzi.png");
    // In the texture's own units, from its lower left. The texture is 1145 by 625 around (1010.6,
    // 390.9), so its corner is at (438.1, 78.4) and this point falls at (1002.4, 351.1), almost
    // exactly on beard_.
    copy->setPosition({564.3, 272.7});
    stubble_->draw(*copy);
    showWord("beard", centred(aboveFrame(200)), 1, false);
    runAfter(2, [this] { guaHuyeComeIn(); });
}

void VXCIIUII_QelMyFace::yachiBianZhang() {
    kanHuziAction();
    mouth_->setY(398.3f);
    mouth_->run(animate(framesNumbered("h31_zui{}.png", 7, 8), 0.2f));
    yellowTeeth_ = add(Sprite::fromFrame("h31_huang1.png"), {.at = centred({1005, 402}), .z = 1});
    // The frame is placed only when this animation ends, and before addHuang, which puts the word
    // above it.
    yellowTeeth_->run(sequence(animate(framesNumbered("h31_huang{}.png", 1, 2), 0.2f), call([this] {
                                   xuXianKuangOut();
                                   addHuang();
                               })));
}

void VXCIIUII_QelMyFace::addHuang() {
    showWord("teeth", centred(aboveFrame(200)), 1, false);
    bringOut(teethGerms_, 0.4f);
    rng::seedFromClock();
    const Rect mouth = mouth_->bounds();
    // Scatters transparent bubbles over the mouth's rectangle. With a mouth 400 wide, the x offset
    // is a whole number below 400, added to the left edge.
    for (int count = 0; count < kTeethBubbles; ++count) {
        const Vec2 offset{rng::drawBelow(int(mouth.width)), rng::drawBelow(int(mouth.height))};
        bubbles_.push_back(add(Sprite::fromFrame("h31_paomo.png"),
                               {.at = mouth.origin() + offset, .z = 1, .scale = 0.52f, .opacity = 0}));
    }
    // The sixth germ has just finished fading in at 3 s.
    runAfter(3, [this] { yaQianComeIn(); });
}

// There are no yellow teeth here, so the mouth's own animation carries the callback that points at
// the tongue and brings out the germs.
void VXCIIUII_QelMyFace::shenSheTou() {
    kanHuziAction();
    mouth_->setY(314.8f);
    kFiles.play(kTongueOut);
    mouth_->run(sequence(animate(framesNumbered("h31_zui{}.png", 3, 6), 0.2f), call([this] {
                             xuXianKuangOut();
                             xijunOut();
                         })));
}

void VXCIIUII_QelMyFace::xijunOut() {
    showWord("tongue", centred(aboveFrame(200)), 1, false);
    bringOut(tongueGerms_, 0.5f);
    // The fifth germ is fully visible at 2.5 s, a second before the brush. It is called directly,
    // without the change of expression that yaShuaComeIn makes.
    runAfter(3.5f, [this] { toolComeIn(Stage::TongueBrush); });
}

// The point is used as given, without centred(), so callers pass one already in the layer's units,
// as addParter does with the dashed frame's position.
void VXCIIUII_QelMyFace::addSparkle(const char* file, Vec2 at) {
    add(Particles::once(kFiles.picture(file)), {.at = at, .z = 1000});
}

}  // namespace game
