// The accessory show. Four models come one after another: a mouse, a rabbit, a girl and a boy. The lion
// presents a model wearing one to four accessories and names each; then the child dresses a second model from
// a shelf that offers two of each kind. The show checks the outfit item by item and scores it on a
// thermometer: enough right moves on to the next model, too few dress the same model again.
#pragma once

#include "Game/game_sence/class5/unit5/AccessoryFiles.h"
#include "Game/game_sence/class5/unit5/AccessoryParts.h"
#include "Game/publicClass/AnimatePacker.h"
#include "course/TempGameBaseLayer.h"

namespace game {

class VXCVUV_qelAccessory : public TempGameBaseLayer {
public:
    static Ref<Scene> scene();
    ~VXCVUV_qelAccessory() override;

private:
    struct Level {
        const char* model;  // in the names of its animation packs
        int items;
        int gender;
        Vec2 dressedAt, targetAt;  // y down from the top
    };
    static const Level kLevels[4];
    static void setShown(std::initializer_list<Node*> nodes, bool shown) {
        for (Node* node : nodes) node->setVisible(shown);
    }

    bool init() override;
    const Level& level() const;
    Action animation(const std::string& name) const;
    Action standing() const;

    // ---- The stage and the presentation: VXCVUV_qelAccessory.cpp ----
    struct Layout;
    void addLayout();
    void addShowStage(Layout& put);
    void addFittingRoom(Layout& put);
    void addShelfItems(Layout& put);
    void addCurtains(Layout& put);
    void addPanels(Layout& put);
    void loadAllAnimations();
    void loadAudio();
    void startGame();
    void startLevel();
    void initLevelData();
    void updateWearingItemList();
    void moveWabriIn(std::function<void()> next);
    void WabriWelcome();
    void createTargetRole();
    void showWearings();
    void WabriIntroWearing();
    void lightWearings();
    void scaleWearing();
    void showWearingItemWord();
    void removeWearingItemWord();
    void WabriIntroOver();
    std::string getStartDlg();
    void moveWabriOut();
    void endShowWearing();
    void closeLight();
    void openLight();
    void openCurtain();
    void closeCurtain();
    void displayItemWordByID(int id, Vec2 point, float seconds);
    void changeWearing(H48GameRole& model, int id, bool lit);
    // Three pulses at the front, then back to its place among its siblings.
    Action pulses(Node& sprite, float seconds, std::function<void()> between = {});

    // ---- Dressing and the check: AccessoryDressing.cpp ----
    void countDown();
    void startMatch();
    void createItems();
    void createMatchRole();
    void selectItem();
    void guideSelect();
    void pointAt(H48ItemSprite& item);
    void dropGuide();
    void scheduleGuide();
    void pressedItem(H48ItemSprite& item);
    void checkMatchRoleWithItem(H48ItemSprite& item);
    void ensureSelected();
    void initScorePanel();
    void hideListItem();
    void updateScorePanel();
    void drawNum(int score);
    void startCheck();
    void showCheckWearing();
    void checkWearing();
    void showCheckResult();
    void checkLevelResult();
    void winLevel();
    void updateLevelStatus();
    void loseLevel();
    void addEndParticle();
    void callBase();
    int getLevelScore(int right) const;
    bool checkRoleMatchRes(int slot) const;
    int wornIn(int slot) const;

    int level_ = 0;
    std::vector<int> slots_, targetList_, choiceList_, wornList_;

    Ref<Sprite> stage_, leftDark_, leftLit_, rightDark_, rightLit_, wall_, fittingStage_, shelfShadow_;
    std::vector<Ref<Sprite>> ceilingLamps_, boards_, openCurtains_, heads_, questions_, digits_;
    std::vector<Ref<H48TouchSprite>> closedCurtains_;
    std::vector<Ref<H48ItemSprite>> items_;
    Ref<H48GameRole> dressed_, target_;
    Ref<ColourLayer> dimmer_;
    Ref<Sprite> mascot_, longBoard_, shortBoard_, wordPicture_, thermometer_, fill_, speechBoard_,
        speechLine_, number_;
    Ref<H48BtnSprite> ok_;
    std::unique_ptr<H48GameGuider> guider_;
    int showWearIndex_ = 0;
    int checkWearItemIndex_ = 0;
    int rightItemNum_ = 0;
    bool checkRes_ = false;
    Vec2 showPoint_, showCheckPos_, roleShowCheckPos_;
};

}  // namespace game
