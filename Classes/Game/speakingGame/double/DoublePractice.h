// The child-and-parent speaking practice. One issue's items (a word or a short sentence, its translation, a
// picture and the teacher's recording) stand in a list, a row for the child and one for the parent. For each
// item the teacher speaks, then the child taps the microphone and says it, then the parent does. The scored
// practice shows each grade with a face and a number, and after the last item a board with both averages;
// the unscored one praises any voice and stays on its last screen. A tablet shows the rows side by side, a
// phone (upright) one above the other. The horn beside the item says it again and starts the turn afresh.
//
// One turn machine serves the four games; what differs between them is in their form and the Layout table.
#pragma once

#include "Game/speakingGame/double/DoublePracticeFiles.h"
#include "Prelude.h"
#include "common/Current.h"
#include "common/SceneAssets.h"

namespace game {

namespace doublePractice {

struct Form {
    bool tablet;
    bool scored;
};

// What a game's factory was given: the issue and its title, and two numbers that nothing reads.
struct Issue {
    int number = 0;
    int second = 0;
    std::string title;
    int fourth = 0;
};

// One entry of the issue's info file, in the order of play.
struct Item {
    std::string key;   // as the file has it
    std::string text;  // as shown and scored
    std::string kind;  // "1" a word, "0" a sentence
    std::string chinese;
    std::string picture;
    std::string audio;
};
// For i = 1 .. the number of keys, every key whose "order" is i, in the file's order; others are left out.
// The scored games show a hyphen as a blank.
std::vector<Item> playList(const Value& info, int issue, bool hyphensAsBlanks);

// The characters of a UTF-8 text, each whole; a byte that starts no character stands alone.
std::vector<std::string> characters(std::string_view text);

// The family's photo for the parent or the child, or "" when there is none.
std::string photoFile(bool parent);

// How a grade is answered: the prompt, the face's number and how long the game waits before going on.
struct Band {
    int prompt;
    int face;
    float wait;
};
Band bandOf(int score, bool wordItem);
// The unscored games: any voice is praised (prompt 7 when `bit` is set, else 6).
Band unscoredBand(bool voice, bool wordItem, bool tablet, bool bit);

}  // namespace doublePractice

class DoublePracticeLayer : public Layer {
public:
    // The host's answers for this game's takes.
    void nativeRecordFinished();
    void nativePlayRecordAudioFinished(int value);
    // The score board has closed.
    void removeGotLayer();
    void removeIphoneLayer() { removeGotLayer(); }
    // The restart button.
    void resetGame();
    // The last item's parent has been graded, and no new round has begun.
    bool isOver() const { return over_; }

    static constexpr int kHornTag = 1;
    static constexpr int kChildFaceTag = 10;
    static constexpr int kParentFaceTag = 11;
    static constexpr int kChildGradeTag = 15;
    static constexpr int kParentGradeTag = 16;
    static constexpr int kParentHeadTag = 20;
    static constexpr int kChildHeadTag = 21;
    static constexpr int kLeftPieceTag = 26;
    static constexpr int kRightPieceTag = 27;
    static constexpr int kRestartTextTag = 111;
    static constexpr int kBackTag = 10001;
    static constexpr int kMarkerTag = 8;
    // How far the phone's list slides up for each new item.
    static constexpr float kPhoneRow = 300;

protected:
    DoublePracticeLayer(doublePractice::Form form, doublePractice::Issue issue);
    ~DoublePracticeLayer() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const Touch& touch) override;
    void onBackKey() override;

    // The game's own current instance.
    virtual void setCurrent(bool current) = 0;

private:
    static constexpr float kFade = 0.23f;
    // Timers that a later tap or a restart sets anew.
    static constexpr const char* kMicrophoneTimer = "openMicoTouch";
    static constexpr const char* kRecordTimer = "startNowRecod";

    // What tells the two screens apart, beyond their places.
    struct Layout {
        std::string recordReady;
        std::string recordPressed;
        std::string recordRing;
        std::string recordWaiting;
        std::string stopShows;  // what the record button shows when a take is stopped
        Numbered face;
        int lowTalkFirst;  // the talking mascot's first frame below the pass mark
        float lowTalkLead;
        float thumbsDelay;
        int middleChildSmiles;  // the child's smile at a middling grade: this many times, then rest
        float parentTurnWait;   // before the parent's turn on the first item
    };
    const Layout& layout() const;
    Vec2 at(float x, float y) const;
    Vec2 inList(float x, float y) const;

    void buildScreen();
    void addRestart();
    void addTabletPanel();
    void addPhonePanel();
    void addGrades();
    void addItemViews();
    void addTitles();
    void buildList();
    void addTextLabels();
    void buildTabletList();
    void buildPhoneList();
    void addHeads();
    void addButtons();
    Ref<Node> textLabel(const std::string& text) const;

    void showLabel();
    void showQuestion();
    void showItem(const doublePractice::Item& item);
    void tabletTurns(bool first, float done);
    void phoneTurns(bool first, float done);
    void maCoShow();
    void maCoDis(bool child);
    void openMicoTouch();
    void openBiaozhun();
    void setFirstFrame();
    void playSmile();
    void startNowRecod();
    void stopRecordN();
    void clickHorn();
    void maciChangePlay();
    void doubleHaveVoice();
    void doubleNOVoice();
    void gradeStep(bool voice);
    void moveMascot(int band, bool child);
    void afterGrade(bool child, float w);
    void nextTopDis();
    void layerSlideUp();
    void showScoreLayer();
    void resetList();
    void resetSpeakers();
    void resetItemViews();
    void backStudyLayer();
    void openBenQI();
    void voiceAction();
    void hornReady(bool ready);
    void showHornPieces(float scale);
    void tick();

    const doublePractice::Item* currentItem() const;
    Sprite& faceOf(bool child) const { return *faces_[child ? 0 : 1]; }
    Label& gradeOf(bool child) const { return *grades_[child ? 0 : 1]; }
    Node& headOf(bool child) const { return *heads_[child ? 0 : 1]; }

    const doublePractice::Form form_;
    const doublePractice::Issue issue_;
    SceneAssets assets_;

    std::vector<doublePractice::Item> items_;
    std::vector<Ref<Node>> textLabels_;  // two an item: the child's and the parent's
    std::vector<Vec2> labelPlaces_;
    std::vector<Ref<Sprite>> separators_;  // tablet: one an item; phone: one a row
    std::vector<Vec2> separatorPlaces_;
    std::vector<Ref<Sprite>> numberFrames_;  // tablet only
    std::vector<Vec2> numberPlaces_;
    Ref<Node> list_;
    Ref<Sprite> marker_;
    Ref<Sprite> mascot_;
    Ref<Label> sentence_;
    Ref<Sprite> picture_;
    Ref<Progress> ring_;
    Ref<Sprite> recordButton_;
    Ref<Sprite> horn_;  // the tablet's horn, or the phone's disc that takes the taps
    Ref<Menu> restart_;
    Ref<Node> board_;
    Ref<Sprite> faces_[2];  // the child's, the parent's
    Ref<Label> grades_[2];
    Ref<Sprite> heads_[2];
    Vec2 headPlaces_[2];
    Vec2 gradePlaces_[2];
    Vec2 facePlaces_[2];
    Ref<Sprite> hornPieces_[3];  // the phone's: disc, outer wave, picture

    bool childTurn_ = false;
    bool microphoneOpen_ = false;
    bool hornEnabled_ = false;
    bool recording_ = false;
    bool awaitingTake_ = false;
    bool piecesArmed_ = false;
    bool over_ = false;
    int seconds_ = 0;
    int index_ = 0;
    int score_ = 0;
    unsigned childTotal_ = 0;
    unsigned parentTotal_ = 0;
    std::string teacherAudio_;
};

// A game of the four, with its own current instance and its own stored factory values.
template <class Self>
class DoublePracticeGame : public DoublePracticeLayer {
public:
    static Self* current() { return Current<Self>::get(); }

protected:
    DoublePracticeGame(doublePractice::Form form, const doublePractice::Issue& issue)
        : DoublePracticeLayer(form, issue) {}
    // From the set-up, once the game is whole, until it leaves the stage.
    void setCurrent(bool current) override {
        if (current) {
            current_.emplace(static_cast<Self*>(this));
        } else {
            current_.reset();
        }
    }
    static Ref<Scene> sceneWith(const doublePractice::Issue& issue) {
        stored() = issue;
        return sceneOf<Self>();
    }
    static doublePractice::Issue& stored() {
        static doublePractice::Issue issue;
        return issue;
    }

private:
    std::optional<Current<Self>> current_;
};

// Scored, on a tablet.
class VXM_DoubleItemScene : public DoublePracticeGame<VXM_DoubleItemScene> {
public:
    static Ref<Scene> scene(int issue, int second, const std::string& title, int fourth) {
        return sceneWith({issue, second, title, fourth});
    }
    static VXM_DoubleItemScene* _shareDoublefItemScece() { return current(); }
    VXM_DoubleItemScene() : DoublePracticeGame({.tablet = true, .scored = true}, stored()) {}
};

// Scored, on a phone.
class VXM_DoubleIphoneLayer : public DoublePracticeGame<VXM_DoubleIphoneLayer> {
public:
    static Ref<Scene> scene(int issue, int second, const std::string& title, int fourth) {
        return sceneWith({issue, second, title, fourth});
    }
    static VXM_DoubleIphoneLayer* _shareDoubleIphoneItemScece() { return current(); }
    VXM_DoubleIphoneLayer() : DoublePracticeGame({.tablet = false, .scored = true}, stored()) {}
};

// Unscored, on a tablet.
class VXM_NODoubleItemScene : public DoublePracticeGame<VXM_NODoubleItemScene> {
public:
    static Ref<Scene> scene(int issue, int second, const std::string& title, int fourth) {
        return sceneWith({issue, second, title, fourth});
    }
    static VXM_NODoubleItemScene* _shareDoublefItemScece() { return current(); }
    VXM_NODoubleItemScene() : DoublePracticeGame({.tablet = true, .scored = false}, stored()) {}
};

// Unscored, on a phone.
class VXM_NODoubleIphoneLayer : public DoublePracticeGame<VXM_NODoubleIphoneLayer> {
public:
    static Ref<Scene> scene(int issue, int second, const std::string& title, int fourth) {
        return sceneWith({issue, second, title, fourth});
    }
    static VXM_NODoubleIphoneLayer* _shareDoubleIphoneItemScece() { return current(); }
    VXM_NODoubleIphoneLayer() : DoublePracticeGame({.tablet = false, .scored = false}, stored()) {}
};

}  // namespace game
