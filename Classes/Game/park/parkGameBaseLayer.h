// The base of the park's games. Each plays on the words of one course unit, drawn at random among those
// whose words are present; targets come in passes, so no word is asked twice before every word has been.
// The base has the back button and key, the word board and the tip bubble, the score, and the end: the star
// reward laid over the game, whose tap leads back to the wheel.
#pragma once

#include "course/WordGameLayer.h"

namespace game {

class parkGameBaseLayer : public WordGameLayer {
public:
    static constexpr int kBackMenuTag = 1000000;
    static constexpr int kSpeakerTag = 999;  // the speaker button's top picture, which pulses

    int level = 0;
    int unit = 0;

    // Back to the wheel, once; a press after that only logs.
    void backStudyLayer();
    // Lays the star reward over the game. Only the first call counts.
    void gameCompleted();

    // Replaces the running scene by the wheel of the device's kind.
    static void openWheel();
    // One to three stars for right answers out of a total.
    static int starsFor(int score, int total);

    // The two settings that the host writes: a long game (10 questions, else 6), and a prompt that speaks
    // the target (else shows it in a tip bubble, which speaks it too).
    static bool isLongGame();
    static bool promptSpeaks();

    // The words not yet drawn as a target in this pass.
    const std::vector<std::string>& remainingWords() const { return remaining_; }

protected:
    // A game sets its design size and then calls this first.
    bool init() override;
    void onBackKey() override { backStudyLayer(); }

    // A game that needs more words than the unit has logs it, starts nothing, and can still be left.
    using WordGameLayer::hasWords;

    // Starts a new pass once every word has been a target.
    void randCurrentSelectArr();
    // The next target, drawn from the remaining words after seeding with the clock's seconds, and taken
    // out of them.
    std::string drawTarget();
    // `count` different words of the unit other than the target.
    std::vector<std::string> wrongWords(Word target, int count = 2) const;

    // The park's bubble sits above the scenery (z 100).
    void showTipBubble(Word word, Vec2 position) { WordGameLayer::showTipBubble(word, position, 100); }

    // The speaker button that replays the target: two pictures at (100, 1136), the top one tagged 999.
    void addSpeakerButton();
    bool isOnSpeaker(Vec2 point) const;
    bool isSpeakerPulsing() const;
    // Grows the speaker to `scale` and back; the times are the games' own.
    void pulseSpeaker(float scale = 1.2f, float growSeconds = 0.5f, float shrinkSeconds = 0.5f);
    // Says the target, or shows it in the tip bubble at (450, 1266), as the host has set. Returns the
    // spoken clip's id, or 0 for the bubble.
    audio::EffectId promptTarget(Word target);

    Ref<Menu> backMenu;

private:
    void chooseUnit();

    std::vector<std::string> remaining_;
};

}  // namespace game
