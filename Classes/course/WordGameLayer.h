// What the course's games and the park's have in common: a unit's words, boards that show and say them, the
// product logo, a few counters, the back button and the end.
#pragma once

#include "common/PersonalApi.h"
#include "common/SceneAssets.h"

namespace game {

// Adds a picture on a board (or in a bubble) that goes again after `seconds`. Returns the board.
Ref<Sprite> showOnBoard(Node& parent, Ref<Sprite> board, Ref<Sprite> picture, const Placement& placement,
                        float seconds = 1.5f);

class WordGameLayer : public Layer {
public:
    using Word = const std::string&;

    // The dictionary's keys, in the order of its file.
    const std::vector<std::string>& words() const { return wordDictionary_.keys(); }
    const Value& wordDictionary() const { return wordDictionary_; }
    const std::string& dictionaryFile() const { return dictionaryFile_; }

    // Frame names, and clips relative to the unit's folder. Empty for a word that the dictionary lacks.
    const std::string& getObjImgBy(Word word) const { return entry(word, "img"); }
    const std::string& getWordImgBy(Word word) const { return entry(word, "word_img"); }
    const std::string& getWordBoardImgBy(Word word) const { return entry(word, "word_board_img"); }
    const std::string& getObjAudioBy(Word word) const { return entry(word, "audio1"); }
    const std::string& getObjAudio2By(Word word) const { return entry(word, "audio2"); }
    const std::string& getObjLabelOneBy(Word word) const { return entry(word, "oneLabel"); }
    const std::string& entry(Word word, std::string_view key) const {
        return wordDictionary_[word][key].text();
    }
    // The playable path of one of the word's clips.
    std::string clipOf(Word word, std::string_view key = "audio1") const {
        return wordFolder_ + entry(word, key);
    }

    // Says the word and shows it for 1.5 s.
    void showWord(Word word, Vec2 position, float scale, bool secondAudio);
    // The same, moved as far as it takes for the whole board to stand in the window.
    void showWordInWindow(Word word, Vec2 position, float scale, bool secondAudio);
    void showTipBubble(Word word, Vec2 position, int z = 0);

    // At one of nine preset places; it replaces the logo added before.
    void addTivokLogo(Node& parent, int index, int z, bool white);

    void scorePlus(int amount);
    void addGameScore() { ++gameScoreCount; }
    void progressPlus() { ++progressCount; }
    void addProgressBar(Vec2 /*position*/, int total) { progressTotal = total; }
    static void myRemove(Node& node) { node.removeFromParent(); }

    bool isCompleted() const { return completed_; }

    int gameScoreCount = 0;
    int score = 0;
    int progressCount = 0;
    int progressTotal = 0;

protected:
    // A game follows one finger, at priority 0, once it switches touch on.
    WordGameLayer() { setTouchOptions({.oneFinger = true}); }

    // The unit's dictionary, with its word sheet and clips. A word that lacks one of them is logged and left
    // out.
    void loadWords(int level, int unit);
    // A word of a unit in `folder`, from its `dictionary`, is shown by its picture, its written word and its
    // board, and said by its clip. One that lacks any of them is logged.
    static bool isUsableWord(Word word, const Value& entry, const std::string& folder,
                             const std::string& dictionary);
    // Logs it if there are fewer. The game then starts nothing, and back still works.
    bool hasWords(int least) const;
    // The window's point for one place given in both designs.
    static Vec2 inEitherDesign(Vec2 main, Vec2 second, Pin pin);

    static constexpr int kButtonZ = 9900;
    // The back button at the top left, which runs `pressed`.
    Ref<Menu> addBackButton(int tag, std::function<void()> pressed);
    // Loads what the reward shows, so that the end reads no file.
    void readRewardAhead();
    // Runs `end` once, however often it is asked: there the game lays its reward over the running scene. In
    // the game's set-up that scene is still the one before, so the end waits until the game is on the stage.
    void completeOnce(std::function<void()> end);

    SceneAssets assets_;
    Ref<Sprite> logo;

private:
    // The board, or null for a word that the dictionary lacks.
    Ref<Sprite> showWordBoard(Word word, Vec2 position, float scale, bool secondAudio);
    Ref<Sprite> showBoard(Word word, std::string_view pictureKey, const Placement& placement,
                          bool secondAudio);

    Value wordDictionary_;
    std::string wordFolder_, dictionaryFile_;
    bool completed_ = false;
};

}  // namespace game
