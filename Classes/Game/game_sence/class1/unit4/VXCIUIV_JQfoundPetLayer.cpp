/*
 * Runs the search for pets in a dark room. A script on the torch darkens the room, lights the
 * torch and starts the first run; a run that nobody interrupts starts the next one, so the search
 * loops until dianzhong breaks it. pets_ holds the pets still hidden and shrinks with each find,
 * while boardPets_ keeps the first draw. A single sprite, pet_, plays whichever pet current_
 * names. After a find the room lights up, the table rises and control goes to eatAnimalComeIn;
 * bianHei sets the state back for another search.
 */
#include "Game/game_sence/class1/unit4/VXCIUIV_JQfoundPetLayer.h"

#include "Game/game_sence/class1/unit4/Pets.h"
#include "Game/game_sence/class1/unit4/PetsLayout.h"

namespace game {

using namespace stagecraft;
using namespace jqFoundPet;

namespace {

constexpr Size kDarknessSize{2760, 1536};
constexpr float kMaskScale = 8.1f;
constexpr Vec2 kDarkRoomLight{1024, 768};

// As the room's own darkness, or as wide as a window that is wider still.
Size darknessSize() {
    // A window 2048 wide keeps 2760, one 3000 wide gets 3000.
    return {std::max(kDarknessSize.width, windowSize().width), kDarknessSize.height};
}

}  // namespace

bool VXCIUIV_JQfoundPetLayer::init() {
    if (!TempGameBaseLayer::init()) return false;
    rng::seedFromClock();
    preLoadEfc();
    for (const char* sheet : kSheets) kFiles.sheet(assets_, sheet);
    assets_.sheet("res/PublicImage/pub_pics1.plist");
    assets_.picture(kBubble);
    kFiles.particles(assets_, {kSmiles, kBoardSparkles});

    std::vector<int> all{1, 2, 3, 4, 5, 6};
    PersonalApi::shuffleBySwaps(all, 100);
    pets_.assign(all.begin(), all.begin() + kPetsToFind);
    // Copied before animalZhunbeiIn shuffles pets_ again and dianzhong erases from it, so the
    // board keeps its rows, found pets included.
    boardPets_ = pets_;

    add(Sprite::fromFile(kFiles.picture(kRoom)), {.at = windowCentre(), .scale = 2});
    addTivokLogo(*this, 4, 0, false);

    const Size dark = darknessSize();
    darkness_ = add(make<RenderTexture>(dark), {.at = windowCentre(), .z = 98});
    mask_ = Sprite::fromFile(kFiles.picture(kDarknessMask));
    mask_->setScale(kMaskScale);
    // Must follow setScale, which sets both axes. Up to a width of 2760 the factor stays 8.1; at
    // 3000 it becomes about 8.8, so the mask widens with the texture.
    mask_->setScaleX(kMaskScale * dark.width / kDarknessSize.width);
    mask_->setPosition(dark.centre());
    light_ = Sprite::fromFrame("h19_guangquan.png");
    light_->setScale(2);
    light_->setBlend(kErasingBlend);
    drawDarkness(kDarkRoomLight);
    // The texture is left empty, so the room starts lit until beganbianHei draws the dark.
    clearDarkness();

    addFurniture();
    lion_ =
        add(Sprite::fromFrame("h19_shizi0001.png"), {.at = fit(layout::kLion), .z = 1001, .scale = 1.22f});
    // The talking runs alongside the rise, not after it: six rounds of three frames at 0.1 take
    // 1.8 seconds and the way down 0.5. The lion is done at 2.3, before the torch's script darkens
    // the room at 3.5.
    lion_->run(spawn(moveBy(0.5f, {0, 324}), scaleTo(0.5f, 1.82f), call([this] { lionStartSound(); }),
                     sequence(repeat(6, animate(framesNumbered("h19_shizi000{}.png", {1, 2, 1}), 0.1f)),
                              moveBy(0.5f, {0, -600}))));
    torch_ = add(Sprite::fromFrame("h19_shoudiantong.png"),
                 {.at = fit(layout::kTorch), .z = 1001, .scale = 0.7f, .rotation = -40.8f});
    // The torch moves by 500 relative to where it is, here and later, so the lowering in
    // bianLiangDongXiIn and the rise in bianHei must alternate.
    torch_->run(sequence(wait(3.5f), call([this] { beganbianHei(); }),
                         eased(ease::backOut, moveBy(0.25f, {0, 500})), call([this] { shiSound(); }),
                         call([this] { touChOpen(); }), wait(0.8f), call([this] { whoIsComingSound(); }),
                         call([this] { animalZhunbeiIn(); })));
    addTable();
    addBoard();
    audio::playMusic(kFiles.clip(kMusic), true);
    setTouchEnabled(true);
    return true;
}

void VXCIUIV_JQfoundPetLayer::onExit() {
    unLoadEfc();
    audio::stopMusic();
}

void VXCIUIV_JQfoundPetLayer::preLoadEfc() {
    kFiles.preload(assets_, {kMusic, kLookingFor, kHush, kWhoIsComing, kFound, kTableComes, kFoodComes,
                             kCatDrinks, kForget, kWipe, kTick});
    for (int number = 1; number <= 6; ++number) {
        const Pet& each = petOf(number);
        kFiles.preload(assets_,
                       {each.runningSound, each.sentence, each.eatingSound, each.fullSound, each.prompt});
    }
}

void VXCIUIV_JQfoundPetLayer::addFurniture() {
    add(Sprite::fromFile(kFiles.picture(kSofaPicture)), {.at = fit(layout::kSofa), .z = 96, .scale = 2});
    add(Sprite::fromFile(kFiles.picture(kLampPicture)), {.at = fit(layout::kLamp), .z = 96, .scale = 2});
    add(Sprite::fromFrame("h19_yugang0001.png"), {.at = fit(layout::kFishTank), .z = 97, .scale = 1.75f});
    // Shared by all pets: animalSptComeIn gives it a frame, place, scale and depth for each run.
    // Until then it waits beyond the left edge.
    pet_ = add(Sprite::fromFrame("h19_dwzd_gou0001.png"), {.at = fit({-600, 900}), .z = 1, .scale = 2});
}

// Below the bottom edge, 700 under their places; each pet's table is set anew.
void VXCIUIV_JQfoundPetLayer::addTable() {
    const auto below = [this](Ref<Sprite> sprite, Vec2 place, int z, float scale = 1) {
        return add(sprite, {.at = fit(place) - layout::kRise, .z = z, .scale = scale});
    };
    table_ = below(Sprite::fromFile(kFiles.picture(kTablePicture)), layout::kTable, 99);
    // Plates, saucers and foods differ from pet to pet, so these sprites start without a picture.
    for (int i = 0; i < 2; ++i) {
        plates_[i] = below(make<Sprite>(), layout::kPlates[i], 99);
        saucers_[i] = below(make<Sprite>(), layout::kSaucers[i], 99);
    }
    sourceA_ = below(make<Sprite>(), layout::kSourceA, 100);
    sourceB_ = below(make<Sprite>(), layout::kSourceB, 100);
    smear1_ = add(make<Sprite>(), {.z = 100, .hidden = true});
    smear2_ = add(make<Sprite>(), {.z = 100, .hidden = true});
    basin_ = below(Sprite::fromFrame("h19_shuipen.png"), layout::kBasin, 99, 2);
    towel_ = below(Sprite::fromFrame(kTowelFrame), layout::kTowel, 99);
}

void VXCIUIV_JQfoundPetLayer::addBoard() {
    board_ = add(Sprite::fromFrame("h19_banzi.png"), {.at = fit(layout::kBoard), .z = 100});
    for (size_t row = 0; row < boardPets_.size(); ++row) {
        const int number = boardPets_[row];
        // Heads stand at heights 390, 260 and 130. A head's tag is the pet's number and its tick's
        // is 10 more, so 1 to 6 never meet 11 to 16. The tick is there from the start, at scale 0.
        const Vec2 at = layout::kFirstHead - Vec2{0, 130.0f * float(row)};
        board_->add(Sprite::fromFrame(boardHead(number)), {.at = at, .tag = number});
        board_->add(Sprite::fromFrame("h19_duihao.png"),
                    {.at = at + layout::kTickFromHead, .tag = number + 10, .scale = 0});
    }
}

// ---- The dark ----

// The darkness is centred on the window and drawn from its own lower left: a point of the layer lies this
// much further right on it, so that the light comes under the finger on every window.
float VXCIUIV_JQfoundPetLayer::getFixWithScreenWidth() {
    // For a window 2048 wide this is (2760 - 2048) / 2 = 356; from 2760 on it is 0.
    return (darknessSize().width - windowSize().width) / 2;
}

// The mask must be drawn before the light, whose blend erases from what is already there; the
// other way round the mask would cover the hole. A caller with a point of the layer adds
// getFixWithScreenWidth to it first.
void VXCIUIV_JQfoundPetLayer::drawDarkness(Vec2 light) {
    darkness_->clear();
    darkness_->draw(*mask_);
    light_->setPosition(light);
    darkness_->draw(*light_);
}

void VXCIUIV_JQfoundPetLayer::aimTorch(Vec2 point) {
    const Vec2 to = point - torch_->position();
    // Other points leave the last angle, and a height of zero never reaches the division. A point
    // 300 to the left and 400 up gives atan(0.75), a rotation of about -36.9.
    if (to.y > 0 && to.x < 0) torch_->setRotation(-toDegrees(std::atan(std::abs(to.x) / std::abs(to.y))));
}

void VXCIUIV_JQfoundPetLayer::beganbianHei() {
    drawDarkness(kDarkRoomLight);
}

void VXCIUIV_JQfoundPetLayer::bianHei() {
    drawDarkness(kDarkRoomLight);
    // Every flag of the last feeding is reset before the torch comes up. The remaining pets are
    // not shuffled again.
    torchOn_ = petTappable_ = feeding_ = towelOn_ = wiped_ = wipeGuard_ = fed_ = false;
    sourceAOpen_ = sourceBOpen_ = true;
    eatA_ = eatB_ = 0;
    torch_->run(sequence(wait(0.5f), eased(ease::backOut, moveBy(0.25f, {0, 500})),
                         call([this] { touChOpen(); }), call([this] { animalSptComeIn(); })));
}

// ---- The search ----

void VXCIUIV_JQfoundPetLayer::animalZhunbeiIn() {
    PersonalApi::shuffleBySwaps(pets_, 100);
    runAfter(0.1f, [this] { animalSptComeIn(); });
}

void VXCIUIV_JQfoundPetLayer::playAnimalSound() {
    runningSound_.stop();
    runningSound_.start(kFiles.clip(pet().runningSound));
}

void VXCIUIV_JQfoundPetLayer::animalSptComeIn() {
    // Nothing more is scheduled once all are found, and the modulo below never sees a size of
    // zero.
    if (pets_.empty()) return;
    debugLog("coutnum == {}", pets_.size());
    // The counter runs on across finds, so the hidden pets take turns: 0, 1, 2, 0. If the second
    // of three is found, the counter stands at 2 and the next index is 2 % 2 = 0. dianzhong erases
    // by this index, so pets_ must not change during a run.
    currentIndex_ = runCounter_ % int(pets_.size());
    current_ = pets_[currentIndex_];
    debugLog("comnum == {} objnum == {}", currentIndex_, current_);
    ++runCounter_;
    pet_->stopActions();
    const Pet& running = pet();
    pet_->setZ(running.z);
    pet_->setPosition(fit(running.start));
    pet_->setScale(running.scale);
    // A tap cuts a mirrored run off before its own step back, so the flip is undone here too.
    pet_->setFlippedX(false);
    // The pattern comes from the pet's table at run time, so fmt cannot check it while compiling
    // and needs fmt::runtime.
    pet_->setFrame(fmt::format(fmt::runtime(running.runFrames), 1));
    pet_->run(runOf(running));
}

// Turns a pet's legs into one sequence. Taps count from its start to its last leg, then stay
// closed for the half second before the next pet.
Action VXCIUIV_JQfoundPetLayer::runOf(const Pet& running) {
    const Frames cycle = framesNumbered(running.runFrames, 1, 3);
    // The last picture is held for three frames, so one look around takes 5 times 0.2, a full
    // second.
    const Frames lookAround = framesNumbered(running.runFrames, {4, 5, 6, 6, 6});
    std::vector<Action> steps;
    if (running.mirrored) steps.push_back(call([this] { animalSetFliP(); }));
    steps.push_back(call([this] { OpenanimalClick(); }));
    steps.push_back(call([this] { playAnimalSound(); }));
    for (const Leg& leg : running.legs) {
        switch (leg.what) {
            case Leg::Run:
                steps.push_back(
                    spawn(moveBy(leg.seconds, {leg.by, 0}), repeat(leg.cycles, animate(cycle, 0.2f))));
                break;
            case Leg::Quiet:
                steps.push_back(call([this] { stopAnimalSound(); }));
                break;
            case Leg::Loud:
                steps.push_back(call([this] { playAnimalSound(); }));
                break;
            case Leg::LookAround:
                steps.push_back(repeat(leg.cycles, animate(lookAround, 0.2f)));
                break;
            case Leg::Pause:
                steps.push_back(wait(leg.seconds));
        }
    }
    steps.push_back(call([this] { stopAnimalSound(); }));
    steps.push_back(call([this] { ClockanimalClick(); }));
    steps.push_back(wait(0.5f));
    if (running.mirrored) steps.push_back(call([this] { animalSetFliPFl(); }));
    steps.push_back(call([this] { animalSptComeIn(); }));
    return sequence(std::move(steps));
}

void VXCIUIV_JQfoundPetLayer::dianzhong() {
    kFiles.play(kFound);
    stopAnimalSound();
    torchOn_ = petTappable_ = false;
    // Drops the rest of runOf, including the steps that end the sound and the taps and call the
    // next pet. That is why the lines above do the first two themselves.
    pet_->stopActions();
    // Above the darkness at 98, so the found pet shows while the room is still dark.
    pet_->setZ(100);
    pets_.erase(pets_.begin() + currentIndex_);
    drawDarkness(pet_->position() + Vec2{getFixWithScreenWidth(), 0});
    runAfter(3, [this] { bianLiangDongXiIn(); });
}

void VXCIUIV_JQfoundPetLayer::bianLiangDongXiIn() {
    clearDarkness();
    // Behind the table at 99, now that no darkness has to be overcome.
    pet_->setZ(98);
    torch_->run(eased(ease::backOut, moveBy(0.5f, {0, -500})));
    // The rise is relative, so the table is put back below first, wherever the last round left it.
    table_->setPosition(fit(layout::kTable) - layout::kRise);
    table_->run(eased(ease::backIn, moveBy(0.5f, layout::kRise)));
    kFiles.play(kTableComes);
    runAfter(0.5f, [this] { eatAnimalComeIn(); });
}

}  // namespace game
