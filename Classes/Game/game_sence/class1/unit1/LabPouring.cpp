// What follows a drop: the colour, the vinegar and the soda go in, the foam bubbles over, the mascot names
// the colour and the board ticks it.
#include "Game/game_sence/class1/unit1/NuvLabFiles.h"
#include "Game/game_sence/class1/unit1/VXCIUI_NuvLab.h"
#include "Game/publicClass/Stagecraft.h"

namespace game {

using namespace nuvLab;
using stagecraft::swell;

namespace {

// At this pace the vinegar's 21 steps take 1.05 s and the soda's 10 steps take 0.5 s.
constexpr float kStepSeconds = 0.05f;
constexpr int kRise = 10;  // of the liquid, in the picture's units, each step
constexpr Vec2 kMascotAway{460, -400}, kMascotUp{460, 390};
constexpr Vec2 kWordAt{1024, 1220};

// Frames 2 and 3 four times, and then the first.
Action pouring(std::string_view item) {
    return animate(framesNumbered(labFrames(item), {2, 3, 2, 3, 2, 3, 2, 3, 1}), 0.12f);
}

// The bottom `steps` rises of the picture, centred where the bottom stays put.
void showBottom(Sprite& layer, int steps, Size picture, float firstCentre) {
    // With no steps the rectangle has no height, so nothing shows until the first tick. Each step
    // adds 10 to the height and 5 to the centre, so the growth goes upward: the vinegar's centre
    // runs from 417.5 at step 1 to 517.5 at step 21.
    layer.setTextureRect({0, picture.height - kRise * steps, picture.width, float(kRise * steps)});
    layer.setY(firstCentre + 5 * (steps - 1));
}

}  // namespace

// Runs once a tube has finished tilting over the beaker. It records the colour, leaves a drop in
// the beaker, and sends the tube back to its place on the belt. Only when the tube stands there
// again does colorInEnd decide how the round goes on.
void VXCIUI_NuvLab::colorIn(MySprite& sprite, Tube tube) {
    // The order must follow the Tube enum, which indexes this table. The bit is set to 1 rather
    // than counted up, because kMixes holds only zeros and ones and any other value would find no
    // name.
    int _myColor::*const bits[] = {&_myColor::red, &_myColor::yellow, &_myColor::blue};
    colour_.*bits[tube] = 1;
    debugLog("{}", kTubeNames[tube]);
    if (!drops_[tube]) {
        // Somewhere from 940 to 1059, so that two or three drops seldom lie exactly on each other.
        const float x = 940 + float(rng::draw() % 120);
        drops_[tube] =
            add(Sprite::fromFrame(labFrame(kTubeNames[tube], 3)), {.at = centred({x, 460}), .z = 2});
    }
    sprite.setFrame(labFrame(kTubeNames[tube], 0));
    sprite.run(sequence(moveTo(0.25f, sprite.oriPosition()), call([this] { colorInEnd(); })));
    kFiles.play(kInk);
}

void VXCIUI_NuvLab::colorInEnd() {
    setTouchEnabled(true);
    canDrag_ = true;
    // drop() adds each tube to used_ as it is let go, and bringIn empties the list before new
    // items come, so here its size is the number of tubes poured this round.
    const int poured = int(used_.size());
    // These counts must agree with kRoundTubes: one tube up to three rounds done, two for four to
    // six, three for seven. With four rounds done, the first tube gives 1 and the game waits with
    // dragging on; the second gives 2 and the vinegar comes.
    const bool allIn =
        roundsDone_ <= 3 || (roundsDone_ <= 6 && poured == 2) || (roundsDone_ == 7 && poured == 3);
    // This has to come after canDrag_ is set above, since bringIn turns it off again until the
    // vinegar has arrived.
    if (allIn) cuMoveIn();
}

// The index, 0 for vinegar and 1 for soda, is also the one for layers_ and pourSteps_. The last
// field chains the steps: after the vinegar the soda rides in, and after the soda the foam starts.
const VXCIUI_NuvLab::Pour VXCIUI_NuvLab::kPours[2] = {
    {"vinegar",
     kPour,
     kVinegarLiquid,
     0.86f,
     {307, 201},
     417.5f,
     21,
     "waterInSchedule",
     &VXCIUI_NuvLab::sodaMoveIn},
    {"soda", kPowder, kSodaLiquid, 0.84f, {292, 96}, 432, 10, "sodaInSchedule", &VXCIUI_NuvLab::sodaInEnd},
};

void VXCIUI_NuvLab::pour(int which, MySprite& pourer) {
    const Pour& pour = kPours[which];
    // Kept for pourStep, which the timer calls with nothing but the index.
    pourer_ = &pourer;
    pourer.run(pouring(pour.item));
    kFiles.play(pour.clip);
    if (which == 0) {
        for (auto& drop : drops_) {
            // Emptying the slot matters as much as taking the sprite away: colorIn adds a drop
            // only to an empty slot, and onTouchBegan won't lift a tube whose slot is filled.
            if (drop) std::exchange(drop, nullptr)->removeFromParent();
        }
    }
    const float beakerX = beaker_ ? beaker_->x() : windowCentre().x;
    auto& layer = layers_[which];
    layer = add(Sprite::fromFile(kFiles.picture(pour.layer)),
                {.at = {beakerX, pour.firstCentre}, .z = 2, .scale = pour.scale});
    layer->setTint(getYeTiRGBByColorName(colourName()));
    showBottom(*layer, 0, pour.picture, pour.firstCentre);
    startTimer(pour.timer, kStepSeconds, [this, which] { pourStep(which); });
}

void VXCIUI_NuvLab::pourStep(int which) {
    const Pour& pour = kPours[which];
    if (which == 0) debugLog("waterInSchedule");
    showBottom(*layers_[which], ++pourSteps_[which], pour.picture, pour.firstCentre);
    // The timer ticks until the last step has been shown. The counter then goes back to 0, so that
    // the next round's pour starts from the bottom again.
    if (pourSteps_[which] < pour.lastStep) return;
    stopTimer(pour.timer);
    pourSteps_[which] = 0;
    // It stands again, even if its last tilt is still to come.
    pourer_->stopActions();
    // The tilt lasts nine frames of 0.12 s, or 1.08 s, longer than either rise. Without the stop
    // above it would go on changing frames after this one is set.
    pourer_->setFrame(labFrame(pour.item, 0));
    pourer_->run(
        sequence(moveTo(0.25f, pourer_->oriPosition()), call([this, then = pour.then] { (this->*then)(); })));
}

void VXCIUI_NuvLab::sodaInEnd() {
    for (auto& layer : layers_) {
        // The liquid gives way to the foam. The slots are emptied here because pour() simply
        // stores a new sprite in them next round.
        if (layer) std::exchange(layer, nullptr)->removeFromParent();
    }
    const std::string name = colourName();
    const float beakerX = beaker_ ? beaker_->x() : windowCentre().x;
    // Only the top foam calls the board, or a round would be ticked twice.
    for (const char* layer : {"yeti", "pao"}) {
        const bool top = layer == std::string_view("pao");
        const auto foam =
            add(Sprite::fromFrame(labFrame(layer, 4)), {.at = {beakerX + 25, 900}, .z = 4, .scale = 0.8f});
        foam->setTint(top ? getPaoRGBByColorName(name) : getYeTiRGBByColorName(name));
        const Frames frames = framesNumbered(labFrames(layer), {4, 4, 4, 4, 4, 4, 4, 5, 6});
        top ? debugLog("frames2 = {}", frames.size()) : debugLog("frames1 = {}", frames.size());
        // The wait of 1.5 s, nine frames of 0.12 s and the fade of 0.25 s bring the board out
        // about 2.8 s after the soda is back in place.
        foam->run(sequence(wait(1.5f), animate(frames, 0.12f), fadeOut(0.25f), call([this, top] {
                               if (top) renwuBoardOut();
                           }),
                           removeSelf()));
    }
    kFiles.play(kPopOut);
    lionOutToSayBeautiful();
}

void VXCIUI_NuvLab::lionOutToSayBeautiful() {
    // Made in the first round and kept. Its run ends where it started, out of sight, so the next
    // round can move it in again.
    if (!mascot_) mascot_ = add(Sprite::fromFrame(kMascot), {.at = centred(kMascotAway), .z = 5});
    std::vector<int> talk;
    for (int times = 0; times < 2; ++times)
        for (int frame = 1; frame <= 8; ++frame) talk.push_back(frame);
    // Seventeen frames at 0.12 s make about 2 s of talk, while the bubble from lionSay stays for
    // 2.5 s, until the mascot has nearly left.
    talk.push_back(1);
    mascot_->run(sequence(moveTo(0.5f, centred(kMascotUp)), call([this] { lionSay(); }),
                          animate(framesNumbered(kMascotTalk, talk), 0.12f),
                          moveTo(0.5f, centred(kMascotAway))));
}

void VXCIUI_NuvLab::lionSay() {
    const std::string name = colourName();
    const auto bubble = add(Sprite::fromFile(kSpeechBubble), {.at = centred({1056, 1386}), .z = 10001});
    bubble->add(Sprite::fromFrame(sentenceFrame(name)), {.at = {30 + bubble->width() / 2, 80}});
    bubble->run(sequence(wait(2.5f), removeSelf()));
    if (!name.empty()) kFiles.play(colourSentence(name));
}

// ---- The task board ----

void VXCIUI_NuvLab::renwuBoardOut() {
    debugLog("renwuBoardOut");
    kFiles.play(kBoardIn);
    board_->run(
        sequence(spawn(eased(ease::out(2), moveTo(0.5f, fit(1716, 912, Pin::TopRight))), rotateTo(0.5f, 0)),
                 wait(0.25f), call([this] { RightTagOut(); })));
}

void VXCIUI_NuvLab::RightTagOut() {
    debugLog("RightTagOut");
    const std::string name = colourName();
    const Mix* mix = mixOf(name);
    // For red this reads the entry "red" and in it "red_pos". The stored point is halved to give
    // the place on the board; without one the tick goes on the colour's slot, and without a slot
    // to the middle of the board.
    const Value& info = colourInfo_[name][name + "_pos"];
    if (!info) debugLog("no place for the tick of {}", name);
    Sprite* slot = mix ? slots_[mix->slot - 1].get() : nullptr;
    const Vec2 tickAt = info ? info.toPoint() / 2 : slot ? slot->position() : board_->middle();
    board_->add(Sprite::fromFrame(kTick), {.at = tickAt, .z = 2});
    // Counted before the test below and before nextColor, which uses the new number to choose the
    // next tubes. After the eighth tick the count is 8 and the parade starts instead.
    ++roundsDone_;
    kFiles.play(kRight);
    if (slot) {
        showWordByTag(mix->slot);
        slot->run(swell(0.25f, 1.2f));
        board_->add(Particles::once(kSparkle), {.at = slot->position(), .z = 3});
    }
    if (roundsDone_ < 8) return runAfter(1.5f, [this] { renwuBoardBack(); });
    debugLog("结束");
    wordParade();
}

void VXCIUI_NuvLab::renwuBoardBack() {
    debugLog("renwuBoardBack");
    board_->run(spawn(moveTo(0.5f, boardAway()), rotateTo(0.5f, kBoardTurn)));
    // The belt starts at once, while the board is still swinging out.
    nextColor();
}

void VXCIUI_NuvLab::showWordByTag(int slot) {
    // The result is used without a check, so the slot must be one of the table's, 1 to 8.
    const Mix& mix = *std::ranges::find(kMixes, slot, &Mix::slot);
    const std::string name = mix.name;
    if (slot != 1 && slot != 8) return showWord(name, centred(kWordAt), 1, true);
    // White and black are not the unit's words: the game has its own board and clips for them.
    debugLog("black {}", name);
    showOnBoard(*this, Sprite::fromFrame(kWordBoard), Sprite::fromFrame(ownWordFrame(name)),
                {.at = centred(kWordAt), .z = 900});
    kFiles.play(ownWordClip(name));
}

// The eight words, from white to black, and then the end.
void VXCIUI_NuvLab::wordParade() {
    constexpr int kOrder[] = {1, 3, 5, 7, 2, 4, 6, 8};
    for (int place = 0; place < 8; ++place) {
        const int slot = kOrder[place];
        const bool last = place == 7;
        // Places start 1.25 s apart, which is the growing (0.25 s) plus the pause (1 s), so one
        // slot shrinks as the next grows. The last starts at 9.75 s and ends the game at 11 s,
        // after its word has had its second.
        slots_[slot - 1]->run(sequence(wait(1 + 1.25f * place), scaleTo(0.25f, 1.3f),
                                       call([this, slot] { showWordByTag(slot); }), wait(1),
                                       call([this, last] {
                                           if (last) gameCompleted();
                                       }),
                                       scaleTo(0.25f, 1)));
    }
}

Colour VXCIUI_NuvLab::tintOf(const std::string& name, std::string_view layer) const {
    const Value& entry = colourInfo_[name];
    // The keys join the name, the layer and the channel, such as "purple_pao_green". One missing
    // channel makes the whole tint white, and the mask keeps each number within 0 to 255.
    const std::string stem = fmt::format("{}_{}_", name, layer);
    int channels[3];
    for (int i = 0; const char* channel : {"red", "green", "blue"}) {
        const Value& value = entry[stem + channel];
        if (!value) {
            debugLog("no {} tint for {}", layer, name);
            return kWhite;
        }
        channels[i++] = value.toInt() & 0xFF;
    }
    const auto [r, g, b] = channels;
    layer == "pao" ? debugLog("({},{},{})", r, g, b) : debugLog("{},{},{}", r, g, b);
    return {channels[0], channels[1], channels[2]};
}

}  // namespace game
