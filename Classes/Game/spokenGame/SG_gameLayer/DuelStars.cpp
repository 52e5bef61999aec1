// The stars of a grade rise from the microphone and fly into the speaker's score bar; between sentences the
// board flies off and comes back closed.
#include "Game/spokenGame/SG_gameLayer/DuelSides.h"
#include "Game/spokenGame/SG_gameLayer/SG_gameLayerBase.h"

namespace game {

using namespace spokenGame;

// The three steps take 0.5, 0.1 and 0.1 s and must end exactly at risenScale(): xingGoToScore and
// xingFuYuan find the raised stars by that scale alone.
void SG_gameLayerBase::riseStar(Sprite& star, Vec2 target) {
    star.run(sequence(
        spawn(fadeIn(0.1f), kFiles.playing(kStarRises), moveTo(0.5f, target), scaleTo(0.5f, risenScale())),
        scaleTo(0.1f, risenScale() * 2), scaleTo(0.1f, risenScale())));
}

// Targets and stars_ share one index: 0 centre, 1 left, 2 right. The count must be 1, 2 or 3, as
// bandOf gives it; any other leaves order empty, and order.back() then has no element to read.
// With three stars the last rises at 1 s and the flight starts at 1.9 s.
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

// The head frame stands under another parent, so its position goes through world coordinates into
// those of content_, where the stars move. Without a frame the target is the world's origin.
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
    // Only the highest raised index carries the callback, so the bar grows once per grade. With
    // two stars that is the left one, landing after 0.2 + 1 s; with three it is the right one,
    // after 1.4 s.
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

// The flight leaves the scale alone, so the same test still finds the stars that flew. Position
// and scale change after the fade, which hides the jump; back at restScale() a star no longer
// counts as raised.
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
    // The step is taken from lastScore_ at landing, up to 3.3 s after the grade, so the score must
    // stay unchanged until then. Small shares are rounded up and can add up to more than 100: 90
    // points over 8 sentences give a step of 16, and from 96 the sum of 112 is cut to 100.
    const float from = bar.percent();
    bar.run(
        progressFromTo(0.2f, from, std::min(100.0f, from + float(everyScore(lastScore_, sentenceCount())))));
}

// ---- The board between sentences ----

void SG_gameLayerBase::boardFliesOff() {
    const Fit screen = fit();
    carrier_->run(sequence(rotateTo(0.1f, 8), wait(0.2f),
                           spawn(rotateTo(0.01f, -8), kFiles.playing(kBoardFliesOff),
                                 moveTo(0.25f, {-screen.w / 2, -screen.h / 2})),
                           call([this] { shiYiBanFuYuan(); })));
}

// Runs once the carrier is out of view. The device's board is flattened in height, the others' is
// closed in width, and the carrier waits below the bottom edge, upright again.
void SG_gameLayerBase::shiYiBanFuYuan() {
    board_->setScale(device() ? 2 : 0, 0.03f);
    for (Node* node : boardFaces()) node->setOpacity(0);
    carrier_->setRotation(0);
    if (phone())
        carrier_->setPosition({windowSize().width / 2, -windowSize().height / 2});
    else
        carrier_->setPosition({content_->width() / 2, -content_->height() / 2});
}

}  // namespace game
