// A turn: the deal, the timer, the taps, a hit or a time-out, and the next word or stage.
#include "Game/wordDuel/DuelBoard.h"

#include "common/PersonalApi.h"

namespace game::wordDuel {
namespace {

constexpr int kPictureBatchTag = 6;
constexpr float kFade = 0.4f;
// The six rows are the possible orders of three words. The last column is the place of the 0,
// counted from 1: in {2, 0, 1, 2} the target lies on plate 2.
constexpr int kPlateLayouts[6][4] = {
    // plate 1, plate 2, plate 3 (0 target, 1 distractor 1, 2 distractor 2), right plate
    {0, 1, 2, 1}, {0, 2, 1, 1}, {1, 0, 2, 2}, {1, 2, 0, 3}, {2, 0, 1, 2}, {2, 1, 0, 3},
};

}  // namespace

void DuelBoard::onEnterFightLayer() {
    const Fit screen = fit();
    setBackKeyEnabled(true);
    cross_->run(forever(rotateBy(look().spinSeconds, look().spinDegrees)));
    cross_->run(scaleTo(1, 2 * screen.k));
    sides_[0].board->run(moveTo(1, {screen.middle(), screen.h}));
    // Both boards move for 1 second, so the end of this one means that both are in place.
    sides_[1].board->run(sequence(moveTo(1, {screen.middle(), 0}), call([this] { endTanChu(); })));
}

void DuelBoard::endTanChu() {
    const Fit screen = fit();
    pictureBatch_ = add(make<Node>(), {.z = 1, .tag = kPictureBatchTag});
    for (int index = 0; index < 2; ++index) {
        Side& side = sides_[index];
        for (int plate = 0; plate < 3; ++plate) {
            const Sprite& dish = *side.plates[plate];
            // The pictures hang in the layer's own node and not on the boards, so each plate's
            // place is converted through world coordinates. This is right only once the boards
            // have stopped moving. The tags run from 1 to 3 for the first side and from 4 to 6 for
            // the second.
            side.pictures[plate] = pictureBatch_->add(Sprite::fromFrame(wordPicture(1)),
                                                      {.at = toLocal(side.board->toWorld(dish.position())),
                                                       .tag = 1 + plate + 3 * index,
                                                       .scale = 0.37f * screen.k,
                                                       .rotation = index == 0 ? 180.0f : 0.0f,
                                                       .opacity = 0});
        }
    }
    baiFang();
    for (Side& side : sides_) {
        if (side.timer) {
            side.timer->setPosition(toLocal(side.board->toWorld(ofSize(*side.board, {68.3f, 69.3f}))));
            side.timer->run(fadeIn(0.5f));
        }
        side.score->setPosition(toLocal(side.board->toWorld(ofSize(*side.board, look().scoreAt))));
        side.score->run(fadeIn(0.5f));
    }
    PersonalApi::myPlayMusic(files().clip(kBoardMusic), true);
}

// Deals one turn. The order matters: the target is picked first, the distractors come from the
// words left over, and the pictures need all three.
void DuelBoard::baiFang() {
    timer_ = 100;
    for (Side& side : sides_) {
        if (side.timer) side.timer->setPercent(100);
    }
    setMuBiaoHao();
    setGanRaoHao();
    setMuBiaoSpr();
    setGanRaoSpr();
    // The pictures fade in for 0.4 seconds, so the timer and the taps start only when they are
    // fully visible.
    runAfter(0.5f, [this] { setLive(true); });
}

void DuelBoard::setMuBiaoHao() {
    target_ = rowInUse()[turn_];
    others_.clear();
    for (int word = 0; word < 6; ++word) {
        if (word != target_) others_.push_back(word);
    }
}

void DuelBoard::setGanRaoHao() {
    // others_ holds five words here and four after the erase, which is why the factors are 4.9 and
    // 3.9. The three words of a turn are therefore different from one another.
    distractor1_ = others_[drawScaled(4.9)];
    std::erase(others_, distractor1_);
    distractor2_ = others_[drawScaled(3.9)];
}

void DuelBoard::setMuBiaoSpr() {
    const int word = target_ + 1;
    // Stages 1 and 2 show the cue in colour and stage 3 in grey. Stage 4 has no picture, only the
    // written word and the voice, and these move to 45 % of the cross plate's height.
    if (stage_ <= 3) cue_->setFrame(stage_ == 3 ? greyPicture(word) : wordPicture(word));
    if (stage_ == 4) {
        for (Node* node : std::initializer_list<Node*>{cueLabel_.get(), speaker_.get()})
            node->setY(cross_->height() * 0.45f);
    }
    PersonalApi::myPlayEffect(issuePath(wordVoice(word)));
    cueLabel_->setText(issue().words[target_]);
    cueLabel_->run(fadeIn(kFade));
    speaker_->run(sequence(fadeIn(0.2f), repeat(4, animate(framesNamed({kSpeakerOn, kSpeaker}), 0.1f))));
    if (stage_ == 4) return;
    Action show = fadeIn(kFade);
    // The flicker has no end of its own; sprFadeOut stops it.
    if (tally_.shanDong)
        show = sequence(show, forever(sequence(wait(0.3f), fadeOut(0.3f), wait(0.3f), fadeIn(0.3f))));
    cue_->run(show);
}

void DuelBoard::setGanRaoSpr() {
    const bool grey = greyPlates();
    const std::array<int, 3> words{target_, distractor1_, distractor2_};
    for (Side& side : sides_) {
        // Each side draws its own layout, so the players see the same three words, often in a
        // different order. With target 4, distractors 0 and 2 and the row {2, 0, 1, 2}, the plates
        // show pictures 3, 5 and 1, and plate 2 is right.
        const int* layout = kPlateLayouts[drawScaled(5.9)];
        for (int plate = 0; plate < 3; ++plate) {
            const int word = words[layout[plate]] + 1;
            side.pictures[plate]->setFrame(grey ? greyPicture(word) : wordPicture(word));
            side.pictures[plate]->run(fadeIn(kFade));
        }
        side.rightPlate = layout[3];
    }
}

void DuelBoard::setLive(bool live) {
    running_ = live;
    setTouchEnabled(live);
}

void DuelBoard::update(float) {
    if (!running_) return;
    // Counted in frames, not in seconds: a step of 1/3 empties the timer in about 300 frames, and
    // 1/6 in about 600. It also runs in a duel that shows no timer.
    timer_ = float(double(timer_) - look().turnStep);
    for (Side& side : sides_) {
        if (side.timer) side.timer->setPercent(timer_);
    }
    if (timer_ <= 0) timeTo0();
}

void DuelBoard::timeTo0() {
    // Stops update and the taps first, so the time-out can't fire again or meet a hit during the
    // fades.
    setLive(false);
    files().play(kTimeUp);
    files().play(kTimeUpToo);
    for (int index = 0; index < 2; ++index) {
        int& score = index == 0 ? tally_.fen1 : tally_.fen2;
        Label& label = *sides_[index].score;
        // The number changes while the label is shrunk to nothing. A score of 0 stays 0.
        label.run(sequence(scaleTo(0.05f, 0), call([&score, &label] {
                               if (score > 0) --score;
                               label.setText(fmt::format("{}", score));
                           }),
                           scaleTo(0.3f, fit().k)));
    }
    sprFadeOut();
    Row& row = rows_[issue().flag ? 0 : row_];
    // Moves the missed word to the end of its row and leaves turn_ as it is. At turn 2 the row {1,
    // 3, 2, 4, 5, 0} becomes {1, 3, 4, 5, 0, 2}, so word 4 is next. On the last turn nothing moves
    // and the same word is dealt again; a stage goes on until its sixth hit.
    for (int i = turn_; i < 5; ++i) std::swap(row[i], row[i + 1]);
    runAfter(0.6f, [this] { baiFang(); });
}

void DuelBoard::onTouches(TouchPhase phase, std::span<const Touch> touches) {
    if (phase != TouchPhase::Ended || !isLive()) return;
    debugLog("{}-----------------", touches.size());
    for (const Touch& touch : touches) {
        for (const Side& side : sides_) {
            if (myWorldBoundingBox(*side.pause).contains(touch.position)) {
                // The pause wins over every plate of the event.
                for (Side& each : sides_) each.hit = false;
                return inZanTing();
            }
        }
        for (int index = 0; index < 2; ++index) {
            Side& side = sides_[index];
            for (int plate = 0; plate < 3; ++plate) {
                if (!myWorldBoundingBox(*side.plates[plate]).contains(touch.position)) continue;
                if (plate + 1 == side.rightPlate) {
                    debugLog("rect_pan{}_{}", index + 1, plate + 1);
                    // Only noted here and counted after the loop, so two players who lift their
                    // fingers in the same event both score.
                    side.hit = true;
                    pop(*side.plates[plate]);
                    pop(*side.pictures[plate]);
                } else {
                    // A wrong plate costs no point and does not end the turn; the player may try
                    // again.
                    huangDong(*side.pictures[plate]);
                }
            }
        }
    }
    if (sides_[0].hit || sides_[1].hit) jiZhong();
}

void DuelBoard::pop(Node& node) {
    // A node that is still swelling would pass its enlarged scale on as the resting one and grow
    // with every tap.
    if (!node.isIdle()) return;
    const float scale = node.scale();
    node.run(sequence(scaleTo(0.05f, 1.3f * scale), scaleTo(0.3f, scale)));
}

void DuelBoard::huangDong(Node& picture) {
    // As in pop, the resting angle may only be read while nothing runs. This also keeps quick taps
    // from repeating the sound.
    if (!picture.isIdle()) return;
    files().play(kWrongPlate);
    const float rotation = picture.rotation();
    picture.run(
        sequence(rotateTo(0.2f, rotation - 30), rotateTo(0.2f, rotation + 30), rotateTo(0.2f, rotation)));
}

void DuelBoard::jiZhong() {
    // Closes the turn, so a hit that comes in a later event no longer counts.
    setLive(false);
    for (int index = 0; index < 2; ++index) {
        Side& side = sides_[index];
        // Reads and clears the flag in one step; left set, it would score again in the next turn.
        if (!std::exchange(side.hit, false)) continue;
        files().play(index == 0 ? kParentScores : kChildScores);
        int& score = index == 0 ? tally_.fen1 : tally_.fen2;
        Label& label = *side.score;
        label.run(sequence(scaleTo(0.05f, 1.5f * fit().k), call([&score, &label] {
                               ++score;
                               label.setText(fmt::format("{}", score));
                           }),
                           scaleTo(0.3f, fit().k)));
        scored(index);
    }
    files().play(kGood);
    files().play(kWon);
    sprFadeOut();
    // Half a second lets the 0.4 second fade-out finish before the next deal changes the pictures.
    runAfter(0.5f, [this] { delay_0point5(); });
}

void DuelBoard::sprFadeOut() {
    if (stage_ != 4) {
        // A flickering cue would otherwise go on fading in against the fade-out.
        cue_->stopActions();
        cue_->run(fadeOut(kFade));
    }
    for (Node* node : std::initializer_list<Node*>{cueLabel_.get(), speaker_.get()})
        node->run(fadeOut(kFade));
    fadeOutPictures();
}

void DuelBoard::fadeOutPictures() {
    for (Side& side : sides_) {
        for (const auto& picture : side.pictures) picture->run(fadeOut(kFade));
    }
}

void DuelBoard::delay_0point5() {
    // turn_ runs from 0 to 5. After the sixth hit it goes back to 0, and the duel either ends, if
    // this was stage 4, or moves on a stage and deals again after 1 second.
    if (turn_ < 5) {
        ++turn_;
        return baiFang();
    }
    turn_ = 0;
    if (stage_ == 4) return jieShu();
    files().play(kStageWon);
    nextStage();
    runAfter(1, [this] { baiFang(); });
}

void DuelBoard::nextStage() {
    if (tally_.shanDong && stage_ == 2) {
        stage_ = 4;
    } else {
        // The comparison uses the stage before it is raised. With the flag, leaving stage 1 turns
        // the flicker on and stage 2 then skips to 4, so the stages are 1, 2, 4; without it they
        // are 1, 2, 3, 4.
        if (stage_++ == 1 && issue().flag) tally_.shanDong = 1;
    }
}

}  // namespace game::wordDuel
