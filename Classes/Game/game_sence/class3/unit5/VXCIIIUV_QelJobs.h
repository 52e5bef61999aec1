// Jobs. Nine picture sums: a person plus a job's thing makes the person in that job. One or two of the three
// frames hold a question mark, and the child drags the missing picture up from a row of choices: the person
// in the first three, the person in the job in the next three, both in the last three. A sentence names the
// job before each, and the job's word is shown and said after.
#pragma once

#include "course/TempGameBaseLayer.h"

namespace game {

class VXCIIIUV_QelJobs : public TempGameBaseLayer {
public:
    static Ref<Scene> scene() { return sceneOf<VXCIIIUV_QelJobs>(); }

    struct Question {
        int sex = -1;  // 0 she, 1 he
        int variant = -1;
        int job = -1;
        bool operator==(const Question&) const = default;
    };
    // What a choice showing this person, or this person in the job, is tagged with.
    static int personTag(int sex, int variant) { return (sex + 1) * 1000 + (variant + 1) * 100; }
    static int workerTag(int sex, int variant, int job) { return personTag(sex, variant) + (job + 1) * 10; }

private:
    bool init() override;
    void onExit() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override { drop(touch.position); }
    void onTouchCancelled(const Touch&) override { drop(std::nullopt); }
    void openTouch() { setTouchEnabled(true); }
    void closeTouch() { setTouchEnabled(false); }
    Vec2 at(float x, float y) const { return {x * width(), y * height()}; }
    const Question& question() const { return questions_[index_]; }

    void randomQuestion();
    void startGame();
    void askQuestion();
    Ref<Sprite> addQuestionMark(const Sprite& frame);
    void giveChioces();
    void offerPeople();
    void offerWorkers();
    void offerBoth();
    void addChoice(const std::string& frame, int tag, Vec2 point);
    void addSentence();
    void playSentence();
    void addWord();
    void addHand();
    void drop(std::optional<Vec2> point);
    void sendBack(bool wrong);
    void placeRight(Sprite& frame, Sprite* mark);
    void finish(bool twoPlaced);
    void ScaleTo0_0();
    void afterRight();
    void gameOver() { gameCompleted(); }

    std::array<Question, 9> questions_{};
    int index_ = 0;
    int level_ = 0;
    int placed_ = 0;
    bool touched_ = false;
    bool sentenceShowing_ = false;
    Ref<Sprite> dragged_;
    Vec2 startPoint_;
    std::vector<Ref<Sprite>> questionPictures_, choices_;
    Ref<Sprite> left_, middle_, right_, hand_, leftMark_, rightMark_;
};

}  // namespace game
