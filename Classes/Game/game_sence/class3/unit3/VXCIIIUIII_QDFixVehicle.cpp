/*
 * Builds the scene for the repair game and handles its start and end, while the street and shop
 * methods run the play. init loads sheets and sounds, then places the street in the window and the
 * shop one window height below it, so that sliding both layers swaps the views. The boards, mascot
 * and warning sign are made once, hidden or transparent, and shared by the vehicles. onEnter sets
 * off the first vehicle, and the destructor unloads the effects.
 */
#include "Game/game_sence/class3/unit3/VXCIIIUIII_QDFixVehicle.h"

#include "Game/game_sence/class3/unit3/Vehicles.h"

namespace game {

using namespace qdFixVehicle;

VXCIIIUIII_QDFixVehicle::~VXCIIIUIII_QDFixVehicle() {
    unLoadEfc();
}

bool VXCIIIUIII_QDFixVehicle::init() {
    if (!TempGameBaseLayer::init()) return false;
    setTouchOptions({.priority = INT_MIN + 1, .swallows = false, .oneFinger = true});
    preLoadEfc();

    // The street and the shop keep their proportions, so that the houses, the school's clock and the shop's
    // wall are not pulled wide: their pictures reach the sides of the widest window at twice their size.
    layerOne_ = add(make<Node>(), {.z = 1});
    layerOne_->add(Sprite::fromFile(kFiles.picture(kStreet)), {.at = fit(1024, 768), .z = -1, .scale = 2});
    layerOne_->add(Sprite::fromFile(kLogo), {.at = fit(1024, 1470), .z = 1, .scale = 0.75f});

    layerTwo_ = add(make<Node>(), {.at = fit(0, -1536), .z = 2});
    layerTwo_->add(Sprite::fromFile(kFiles.picture(kShop)), {.at = fit(1024, 768), .z = -1, .scale = 2});
    addTivokLogo(*layerTwo_, 0, -1, true);

    // Sprites made by frame name need these sheets, so they load before the boards, clouds and
    // sign below. The street, logo and shop pictures above come straight from files.
    for (const char* sheet : kSheets) kFiles.sheet(assets_, sheet);
    kFiles.readAhead(assets_, {kSecondCarBody});
    kUnitWords.sheet(assets_, kSentences);
    kFiles.particles(assets_, {kStars});
    for (int vehicle = 1; vehicle <= std::ssize(kVehicles); ++vehicle)
        assets_.particles(kFiles.picture(endEffect(vehicle)));

    boardFrame_ = add(Sprite::fromFrame(kSmallFrame), {.z = 999, .opacity = 0});
    boardFrame_->setFlippedX(true);
    boardInner_ = boardFrame_->add(Sprite::fromFrame(kSmallFrame), {.z = 1, .opacity = 0});
    mascot_ = add(Sprite::fromFrame(kMascot),
                  {.at = fit(1795, 1372), .z = 999, .tag = kMascotTag, .scale = 2, .opacity = 0});
    speech_ = add(Sprite::fromFrame(kWideFrame), {.at = fit(354, 768), .z = 999, .hidden = true});
    speech_->setFlippedX(true);
    speech_->setX(speech_->x() + intoWindow(*speech_));
    speechPicture_ = speech_->add(Sprite::fromFrame(kMascot), {.at = {398, 114}, .z = 1});
    bubble_ = add(Sprite::fromFrame(kSaying), {.at = fit(300, 768), .z = 1998, .opacity = 0});

    createCloud();
    createVeihcle();
    // randVeihcle takes numbers off the front, so an empty list means the last vehicle has been
    // announced.
    order_ = PersonalApi::getNumbersArr(6, 6);
    return true;
}

void VXCIIIUIII_QDFixVehicle::preLoadEfc() {
    audio::preload(kFiles.clip(kMusic));
    for (const std::string& each : kEffects) assets_.sound(kFiles.clip(each));
    assets_.sound(kBirthdayFiles.clip(kEnd));
}

void VXCIIIUIII_QDFixVehicle::unLoadEfc() {
    for (const std::string& each : kEffects) audio::unload(kFiles.clip(each));
    audio::unload(kBirthdayFiles.clip(kEnd));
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
    // Dividing a distance by a speed gives the duration. In a window 2048 wide the big cloud
    // drifts 1800 left in 30 seconds at 60 a second, then returns at 55 in about 32.7.
    const float wide = scaledX(1800), narrow = scaledX(1024);
    layerOne_->add(Sprite::fromFrame(kCloud), {.at = fit(1784, 1467), .z = 0, .scale = 0.8f})
        ->run(forever(sequence(moveBy(wide / 60, {-wide, 0}), moveBy(wide / 55, {wide, 0}))));
    layerOne_->add(Sprite::fromFrame(kCloud), {.at = fit(873, 1464), .z = 1, .scale = 0.4f})
        ->run(forever(sequence(moveBy(narrow / 40, {narrow, 0}), moveBy(narrow / 45, {-narrow, 0}))));
}

void VXCIIIUIII_QDFixVehicle::createVeihcle() {
    // One sign serves the vehicles in turn: playVeihcleVideo moves it to the broken one and shows
    // it. The smoke is its child, so it moves and hides with it.
    sign_ = layerTwo_->add(Sprite::fromFrame(kWarning), {.z = 999, .scale = 2, .hidden = true});
    const auto smoke = sign_->add(Sprite::fromFrame(kSmoke), {.at = {37, 54.5f}, .z = -1});
    smoke->run(forever(animate(PersonalApi::getArrayOfFramesNew(3, kSmokeFrames, true), 0.25f)));
    initLayerTwo();
}

}  // namespace game
