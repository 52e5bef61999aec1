// The way into the speaking games. It builds the intro picture of its type and, in the frame in which it
// comes on the screen, hands over to the game of that type: 0 speak words, 1 speak sentences, 2 and 3 the
// child-and-parent speaking practice on a tablet and on a phone. The child never has to touch it.
#pragma once

#include "Prelude.h"

namespace game {

class VXM_SpeechLoadScene : public Layer {
public:
    // The four values go on to the practice games: the issue, a number, the issue's title and a number.
    static Ref<Scene> scene(int first, int second, const std::string& title, int fourth, int type);

    VXM_SpeechLoadScene() = default;
    ~VXM_SpeechLoadScene() override;

    // The hand-over to the scored game of the type.
    void clickYesBtn();
    // The hand-over to the unscored game of the type, which no screen asks for.
    void jumpToScene();

    // Tags of the intro's pieces.
    static constexpr int kMascotTag = 44;
    static constexpr int kSpeakerTag = 26;
    static constexpr int kBackTag = 10001;

private:
    struct Stored {
        int first = 0;
        int second = 0;
        std::string title;
        int fourth = 0;
        int type = 0;
    };
    static Stored& stored();

    bool init() override;
    void onEnter() override;
    bool onTouchBegan(const Touch& touch) override;

    void addBackButton();
    void wordsIntro();
    void sentencesIntro();
    void tabletPracticeIntro();
    void phonePracticeIntro();
    void addPracticeTitles(Vec2 title, Vec2 issue, float titleSize, float issueSize);
    void pingmuMoveout();
    void intoSentNo();
    // The sheets of the type's intro.
    std::vector<std::string> sheets() const;

    int type_ = -1;  // as it was stored when the layer was made
    bool armed_ = false;
    bool handedOver_ = false;
    std::vector<Ref<Sprite>> lines_;  // the sentence intro's line pieces
    Ref<Sprite> screen_;
    Ref<Sprite> wire_;
};

}  // namespace game
