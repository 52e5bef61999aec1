#include "Game/storyBook/StoryIntroduction.h"

#include "Game/storyBook/StoryStyle.h"
#include "bridge/VXInterface.h"

namespace game {
namespace {

constexpr const char* kSpeech = "s_tivokSpeakAudio.mp3";

}  // namespace

StoryIntroduction::StoryIntroduction(float fullScale, float pause, std::function<void()> over)
    : pause_(pause), over_(std::move(over)) {
    setFrame("s_orangecircle.png");
    setScale(0);
    run(sequence(wait(1), call([this] { delayActionShow(); }), scaleTo(0.6f, fullScale),
                 call([this] { showTivok(); })));
    add(Sprite::fromFrame("s_orangewhite.png"), {.at = {155, 155}, .scale = 0})
        ->run(sequence(wait(1.1f), scaleTo(0.3f, 2)));
}

void StoryIntroduction::delayActionShow() {
    audio::playEffect(story::path("s_tivokShow.mp3"));
    runAfter(host().getAudioDuration(story::path(kSpeech)) + pause_, [this] { tivokActionFinished(); });
}

void StoryIntroduction::showTivok() {
    add(Sprite::fromFrame("s_tivok1.png"), {.at = {158, 138.5}, .z = 1})
        ->run(animate(PersonalApi::getArrayOfFrames(4, "s_tivok", 1), 0.15f));
    runAfter(0.6f, [this] { tivokSayAction(); });
}

void StoryIntroduction::tivokSayAction() {
    mouth_ = add(Sprite::fromFrame("s_d_mouth1.png"), {.at = {159.4, 96.8}, .z = 2});
    PersonalApi::buildActionStayFirst(2, "s_d_mouth", 1, 0.15f, 0.15f, *mouth_, 0);
    audio::playEffect(story::path(kSpeech));
}

// With a host that cannot measure the speech, this comes before there is a mouth.
void StoryIntroduction::tivokActionFinished() {
    if (mouth_) mouth_->stopActions();
    run(sequence(scaleTo(0.3f, 0), wait(1), call([this] { circleRemoveSelf(); })));
    audio::playEffect(story::path("s_tivokDisappear.mp3"));
}

void StoryIntroduction::circleRemoveSelf() {
    removeFromParent();
    over_();
}

}  // namespace game
