/*
 * Plays the introduction as a chain of timed steps on the circle itself. One timer brings in the
 * mascot and then his speech, while another, started as the circle begins to grow, ends it all.
 */
#include "Game/storyBook/StoryIntroduction.h"

#include "Game/storyBook/StoryStyle.h"
#include "bridge/VXInterface.h"

namespace game {

using namespace story;

StoryIntroduction::StoryIntroduction(float fullScale, float pause, std::function<void()> over)
    : pause_(pause), over_(std::move(over)) {
    setFrame(kCircle);
    setScale(0);
    run(sequence(wait(1), call([this] { delayActionShow(); }), scaleTo(0.6f, fullScale),
                 call([this] { showTivok(); })));
    add(Sprite::fromFrame(kCircleInside), {.at = {155, 155}, .scale = 0})
        ->run(sequence(wait(1.1f), scaleTo(0.3f, 2)));
}

void StoryIntroduction::delayActionShow() {
    kFiles.play(kMascotShows);
    // This timer starts 1.2 s before the speech does: 0.6 s of growing and 0.6 s of the mascot
    // alone. A pause of 2 therefore leaves 0.8 s of quiet after the speech, and one under 1.2
    // would start shrinking the circle before the speech ends.
    runAfter(host().getAudioDuration(kFiles.clip(kMascotSpeech)) + pause_, [this] { tivokActionFinished(); });
}

void StoryIntroduction::showTivok() {
    add(Sprite::fromFrame(firstFrame(kMascot)), {.at = {158, 138.5}, .z = 1})
        ->run(animate(PersonalApi::getArrayOfFrames(4, kMascot, 1), 0.15f));
    runAfter(0.6f, [this] { tivokSayAction(); });
}

void StoryIntroduction::tivokSayAction() {
    mouth_ = add(Sprite::fromFrame(firstFrame(kMouth)), {.at = {159.4, 96.8}, .z = 2});
    PersonalApi::buildActionStayFirst(2, kMouth, 1, 0.15f, 0.15f, *mouth_, 0);
    kFiles.play(kMascotSpeech);
}

// With a host that cannot measure the speech, this comes before there is a mouth.
void StoryIntroduction::tivokActionFinished() {
    if (mouth_) mouth_->stopActions();
    run(sequence(scaleTo(0.3f, 0), wait(1), call([this] { circleRemoveSelf(); })));
    kFiles.play(kMascotGoes);
}

void StoryIntroduction::circleRemoveSelf() {
    // StoryBookLayer still holds the circle in introduction_, so over_ can be called after the
    // removal.
    removeFromParent();
    over_();
}

}  // namespace game
