// The family photo. A boy shows his family standing in front of a wall and names each of them, and a flash
// takes their photo. In each of four grades he asks for another picture: the child pulls the rope to change
// the wall, the family comes in and is named, the photo is taken, and some of them are gone from it. The
// child drags the missing members from a box into their empty places and presses OK; each right one gets a
// tick and a wrong one goes back to the box. When all are right the family cheers and leaves.
#pragma once

#include "Game/game_sence/class3/unit1/h45_QNGame.h"
#include "Game/publicClass/Snapshot.h"
#include "Game/publicClass/h45_QNDownMenu.h"
#include "Game/publicClass/h45_QNGuiderSystem.h"
#include "Game/publicClass/h45_QNUtil.h"
#include "course/TempGameBaseLayer.h"

namespace game {

class VXCIIIUI_QelFamily : public TempGameBaseLayer, public h45_QNDownMenu::TouchLayer {
public:
    static Ref<Scene> scene() { return sceneOf<VXCIIIUI_QelFamily>(); }
    ~VXCIIIUI_QelFamily() override;

    // The members, and who the current grade has put in the photo, left out of it and offered in the box.
    const h45_QNGame& family() const { return family_; }

    // The menus pass their touches on to these.
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    // Where the grade is: setting up, the rope, the members coming in and named, the photo, the box, the
    // check, the celebration and the leaving.
    enum class Step { SetUp, Rope, Entering, Photo, Dragging, Checking, Celebrating, Leaving };
    // What the narrator says next: a new grade starts, the introduction's photo is done, members are missing.
    enum class Story { NewGrade, Introduced, Missing };
    // A member picked from the box, being dragged, or dropped.
    enum class Drag { Ready, Dragging, Dropped };
    struct Place {
        Ref<Sprite> mark;
        h45_QNRole* member;  // who belongs here
        Ref<MenuItem> item;  // who is here now
        bool right = false;
    };

    bool init() override;
    void onTouchEnded(const Touch& touch) override;

    // The scene, and each grade's start.
    void composeMenu();
    void gameStartAnimation();
    bool valInit();
    void endGame();
    void forgetGrade();
    void buildMenus();
    void hangRope();
    void makeGuider();
    void loadMembersPacks();
    void freeCurGradeResource();
    void loadWait();
    void gameStart();
    void meSpeak();
    void narratorSays(const char* bubble, const char* line, const char* hint);

    // Naming, in grade 0 and after.
    void gamePlayerStartProcess_Introduce(size_t index);
    void introduceLater(size_t index);
    void meWalksToHisPlace();
    Ref<Sprite> showBoard(const h45_QNRole& role, Vec2 itemAt);

    // The rope and the wall.
    void pullDown2();
    void menuXialaCallback();
    void changeBackground();

    // Coming in, the photo, and who is missing.
    void gameStart_RolesEnter(bool rolling);
    void gameStart_NeedPhotograph();
    void testCaram();
    void startPhoto();
    void gameStart_LackRoles();
    void dialogView(const QNDialogInfo& info);
    void removeBubble();

    // The box, dragging and the check.
    void gamePlayerStartProcess();
    void menuRoleTouchCallback(MenuItem* item);
    void dropCurrent();
    void gamePlayerStartProcess_MatchSuccess(Place& place);
    void gamePlayerStartProcess_MatchError(MenuItem& item);
    void sendToBox(MenuItem& item, float speed, Action then);
    void menuOKBtnCallback();
    void checkNext();
    void checkRight(Place& place);
    void checkWrong(Place& place);
    void checkEnded();

    // Celebration and leaving.
    void effectBeforLeave();
    void gameStart_RolesLeave(bool sliding);
    void clearnAndStartNextGrade(MenuItem& item);

    // Guides.
    void armGuide(float seconds);
    void cancelGuide();
    void guiderStart();
    void clearGuide();

    Ref<MenuItem> figureItem(h45_QNRole& role, Vec2 at, int z);
    h45_QNRole* roleOf(const MenuItem* item) const;
    Place* placeHolding(const MenuItem* item);
    void sound(const std::string& name);
    void playForever(Node& figure, const std::string& animation);
    // Plays it `times` times, then the callback.
    void playTimes(Node& figure, const std::string& animation, int times, std::function<void()> then);

    h45_QNGame family_;
    std::optional<QNCamera> camera_;
    std::unique_ptr<h45_QNGuiderSystem> guider_;
    h45_QNUtil dragOffset_;

    Ref<Layer> gameLayer_;
    Ref<Sprite> wall_;
    Ref<h45_QNDownMenu> ropeMenu_;
    Ref<h45_QNDownMenu> boxMenu_;
    Ref<MenuItem> rope_;
    Ref<Sprite> narrator_;
    Ref<Sprite> lens_;
    Ref<Sprite> photo_;
    Ref<Sprite> flash_;
    Ref<Sprite> bubble_;
    Ref<Sprite> board_;
    Ref<MenuItem> okButton_;
    Vec2 p0_, p1_, p2_;

    int grade_ = 0;
    Step step_ = Step::SetUp;
    Story story_ = Story::NewGrade;
    int side_ = 0;
    bool ended_ = false;

    std::vector<std::pair<Ref<MenuItem>, h45_QNRole*>> itemRoles_;
    std::vector<Place> places_;
    std::vector<Place*> checks_;  // into places_, which does not change size within a grade
    size_t checkIndex_ = 0;
    std::map<const MenuItem*, Ref<Sprite>> ticks_;
    Ref<MenuItem> current_;
    Drag dragState_ = Drag::Dropped;
    int dragFinger_ = 0;  // the touch that drags the member
    bool isAllSuccess_ = true;
    bool okEnabled_ = false;
    std::vector<Ref<MenuItem>> memberItems_;
    int leaveCount_ = 0;
    std::set<std::string> memberPacks_;

    bool guidesAllowed_ = true;
    bool timerArmed_ = false;
    bool firstGuidePending_ = true;
    bool dragGuideShown_ = false;
    bool ropeReady_ = false;
    float pullDistance_ = 0;
    bool ropeSoundPlayed_ = false;
    Vec2 ropeAt_;
    Vec2 ropeTouchAt_;
};

}  // namespace game
