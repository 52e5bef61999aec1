// The spelling question of the unit test. A card shows a word's picture and says the word; below it the word
// stands in letter tiles, one or more of them dashed blanks, and a tray below holds tiles to drag into the
// blanks. The first style blanks the first letter and shows its outline, the second blanks it without one,
// the third blanks half of the letters; with one blank the tray also holds a wrong letter. When every blank
// is filled the word is checked: the tiles pulse and a tick shows on the card, or each placed tile gets a
// tick or a cross and the written word is shown and said.
#pragma once

#include "Game/unitTest/TestQuestionLayer.h"
#include "Game/unitTest/TestSprite.h"

namespace game {

// A letter tile: in the word's row, in the tray, or a blank.
class SpellSprite : public Sprite {
public:
    using Sprite::Sprite;
    static Ref<SpellSprite> CreateSpriteWithFrameName(const std::string& frame) {
        return make<SpellSprite>(frameCache().get(frame));
    }

    // Its letter: the frame of its picture.
    void createGraphemeSprite(const std::string& letter);
    // Makes it a blank, showing the letter's outline or nothing.
    void setShadowSpirteImage(const std::string& tileFrame, const std::string& outlineFrame, bool hint);
    void setGraphemeName(std::string letter) { currentLetter_ = std::move(letter); }
    void setMathGSprite(SpellSprite* partner) { partner_ = partner; }
    // On a tile that lies in a blank: a tick, or a cross if the letter is not the blank's.
    void addSpriteMark();

    const std::string& ownLetterName() const { return ownLetter_; }
    const std::string& currentLetterName() const { return currentLetter_; }
    SpellSprite* partner() const { return partner_; }

private:
    Ref<Sprite> letterPicture_;
    std::string currentLetter_;
    SpellSprite* partner_ = nullptr;  // the tile in a blank, or the blank a tile lies in
    std::string ownLetter_;
};

class WordSpellingLayer : public TestQuestionLayer {
public:
    WordSpellingLayer() : TestQuestionLayer(TestQuestionKind::WordSpelling) {}
    static Ref<WordSpellingLayer> create() { return make<WordSpellingLayer>(); }

    // Words that the letters cannot spell.
    static constexpr std::array<std::string_view, 6> kNeverAsked = {
        "pencil-case", "TV", "DVDplayer", "T-shirt", "double-deckerbus", "cauliflower"};

    const std::vector<Ref<SpellSprite>>& blanks() const { return blanks_; }
    const std::vector<Ref<SpellSprite>>& trayTiles() const { return trayTiles_; }

protected:
    bool init() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    // A drag that is cancelled or cut off is a drop that misses.
    void onTouchCancelled(const Touch&) override { onTouchesForgotten(); }
    void onTouchesForgotten() override;

    void gameLayerEnter() override;
    void doTestSceneEnterOtherKind() override;

private:
    void initQuestionData();
    bool randomQuestion();
    // The word's letters, and the numbers of their pictures; nothing, and the word dropped from the pool,
    // when the letters cannot spell it.
    std::optional<std::vector<int>> spell(const std::string& word);
    // By the style: which letters are blank, and whether they show their outlines.
    void chooseBlanks();
    // Nothing when a letter of the word has no picture.
    std::optional<std::vector<int>> letterNumbers() const;
    void beginSpellGame(const std::vector<int>& numbers);
    void showWordQuestion();
    void drop(SpellSprite& tile, SpellSprite& blank);
    void checkWord();
    void showWordBoard();
    static int randOtherNumber(int number);

    Value letterTable_;
    int blanksLeft_ = 0;
    std::vector<std::string> letters_;
    std::vector<int> blankPositions_;
    std::vector<Ref<SpellSprite>> blanks_;
    std::vector<Ref<SpellSprite>> trayTiles_;
    std::vector<Ref<SpellSprite>> wordTiles_;
    bool hint_ = false;
    SpellSprite* dragged_ = nullptr;
    std::string word_;
    std::string rightAudio_;
    std::string normalAudio_;
    std::string wordImage_;
    std::string wordBoard_;
    Ref<TestSprite> card_;
    bool touchFree_ = true;
    Vec2 dragStart_;
};

}  // namespace game
