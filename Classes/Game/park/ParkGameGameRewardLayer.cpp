/*
 * Plays the star show on top of the course's reward screen and loads its armature, sparks and
 * sounds beforehand. After the base layer's init a timer starts the first star; from there
 * showStar calls itself through the completion event of each armature until stars_ is reached.
 * Beside that chain, a timer for each star sets off its sparks and sound.
 */
#include "Game/park/ParkGameGameRewardLayer.h"

#include "Game/park/parkGameBaseLayer.h"
#include "common/PersonalApi.h"

namespace game {
namespace {

constexpr const char* kStarSound = "res/PublicAudio/success/xingXingPaiShangQu.mp3";

// Where each star lands, and how long after its armature starts its sparks fly.
struct StarPlace {
    Vec2 at;
    float sparksAfter;
};
constexpr StarPlace kStars[] = {{{752, 1300}, 0.1f}, {{1080, 1412}, 0.25f}, {{1400, 1317}, 0.4f}};
constexpr int kFirstStarTag = 3;
constexpr const char* kStarsFile = "res/PublicImage/success/xingxing.ExportJson";
constexpr const char* kBurstFile = "res/PublicImage/success/par_jiesuan_zashang.plist";

}  // namespace

void ParkGameGameRewardLayer::readAhead(SceneAssets& assets) {
    GameRewardLayer::readAhead(assets);
    assets.armature(kStarsFile);
    assets.particles(kBurstFile);
}

bool ParkGameGameRewardLayer::init() {
    for (const char* clip : {"functionLayer/pubshengli.mp3", "functionLayer/pub_d_jizhang.mp3",
                             "functionLayer/pub_d_cheer1.mp3", "success/xingXingPaiShangQu.mp3"})
        assets_.sound(std::string("res/PublicAudio/") + clip);
    if (!GameRewardLayer::init()) return false;
    assets_.armature(kStarsFile);
    startTimerOnce("stars", 1.5f, [this] { deleyShowStar(); });
    return true;
}

void ParkGameGameRewardLayer::deleyShowStar() {
    showStar(1);
}

// Each star's armature, once it has landed, brings the next while there are stars to show.
void ParkGameGameRewardLayer::showStar(int star) {
    const auto armature =
        add(make<Armature>("xingxing"),
            {.at = oldGetFitPosition({0, 0}, Pin::Centre), .z = 10, .tag = kFirstStarTag + star - 1});
    armature->play(fmt::format("xingxing{}", star));
    // With stars_ at 2, the end of star 1 brings star 2 and the shake; the end of star 2 finds 2
    // >= 2 and closes the chain.
    armature->setListener([this, star](Armature::Event event, const std::string&) {
        if (event != Armature::Event::Completed || star >= stars_) return;
        showStar(star + 1);
        zhenPing();
    });
    // The star is part of the timer's name, so each has a timer of its own. star - 1 stays inside
    // kStars because the constructor clamps stars_ to 1 to 3.
    startTimerOnce(fmt::format("sparks {}", star), kStars[star - 1].sparksAfter,
                   [this, star] { playParticle(star); });
}

void ParkGameGameRewardLayer::playParticle(int star) {
    add(Particles::once(kBurstFile), {.at = oldGetFitPosition(kStars[star - 1].at, Pin::Auto), .z = 8});
    audio::playEffect(kStarSound);
}

void ParkGameGameRewardLayer::zhenPing() {
    // The two moves cancel out, so each child is back in its place after 0.1 s.
    for (const Ref<Node>& each : director().runningScene()->children())
        each->run(sequence(moveBy(0.05f, {0, -20}), moveBy(0.05f, {0, 20})));
}

void ParkGameGameRewardLayer::jiquan() {
    parkGameBaseLayer::openWheel();
}

}  // namespace game
