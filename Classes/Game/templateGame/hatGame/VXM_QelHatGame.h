// Hats. Pictures of the unit's words stand on a table and are named one by one; hats come down over them and
// are shuffled, the game asks for one word, and the child taps the hat that hides it. Twelve rounds: four
// with two hats, four with three hats over two different pictures, four over three; the hats speed up.
#pragma once

#include "Game/templateGame/hatGame/HatGameFiles.h"
#include "common/MySprite.h"
#include "course/TempGameBaseLayer.h"

namespace game {

class VXM_QelHatGame : public TempGameBaseLayer {
public:
    static Ref<Scene> scene() { return sceneOf<VXM_QelHatGame>(); }

    static constexpr int kLeastWords = 6;
    static constexpr int kRounds = 12;
    static constexpr int kAnswerTag = 10000;
    static constexpr int kFirstHatTag = 100;

    // The seconds one swap takes in a round.
    static float getExchangeDuration(int round);
    static int stageOf(int round) { return round < 4 ? 0 : round < 8 ? 1 : 2; }

    int round() const { return round_; }

private:
    // A hat and the picture under it, which always move together.
    struct Hat {
        Ref<Sprite> hat;
        Ref<MySprite> picture;
        bool up = false;
    };

    bool init() override;
    void onEnterFinished() override;
    bool onTouchBegan(const Touch& touch) override;

    int stage() const { return stageOf(round_); }

    // A round, in its order.
    void placeObjAndHats();
    Ref<MySprite> addPicture(const std::string& word, Vec2 at, float scale);
    void addHat(Ref<MySprite> picture, Vec2 at);
    void showObjs();
    void showWord(MySprite& picture);
    void promftToFindWhat();
    void hatsBack();
    void exchange();
    void reStart() { exchange(); }
    // Where the hats and their pictures will stand once the swaps so far are done.
    struct Places {
        std::vector<Vec2> hats;
        std::vector<Vec2> pictures;
    };
    // Swaps two hats and their pictures, `delay` seconds from now.
    void swapHats(size_t a, size_t b, float delay, Places& places);
    void exchangeTwoHats(Node& a, Node& b, Vec2 pa, Vec2 pb, float delay, bool hats);
    void setIsCanChooseTure();
    void chooseRight(MySprite& picture);
    void showWordWhenRight(MySprite& picture);
    void chooseWrong(Hat& hat);
    void allHatsUp();
    void allHatsDown();
    void cleanScreen();
    void GameEndded() { gameCompleted(); }
    void setBucketZOrder();

    void playUpAudio() const;
    void playDownAudio() const;
    void playExchangeAudio() const;

    std::vector<std::string> words_;
    std::string answer_;
    int round_ = 0;
    int level_ = 0;
    bool smallPictures_ = false;
    int wrongTaps_ = 0;
    bool canChoose_ = false;
    bool layering_ = false;
    std::vector<Hat> hats_;  // by tag, from 100
};

}  // namespace game
