#include "Game/game_sence/class3/unit1/QelFamilyFiles.h"
#include "Game/game_sence/class3/unit1/VXCIIIUI_QelFamily.h"
#include "common/PersonalApi.h"
#include "support/Player.h"
#include "support/Windows.h"

namespace test {
namespace {

using game::h45_QNGame;
using game::h45_QNRole;
using game::VXCIIIUI_QelFamily;
using namespace game::qelFamily;

// Who the game on the screen has chosen.
const h45_QNGame& family(const Device& device) {
    const auto* game = device.first<VXCIIIUI_QelFamily>();
    if (!game) throw std::runtime_error("the family photo is not on the screen");
    return game->family();
}

// The figure of a member, by the frames of its waiting animation.
Sprite* figureOf(Device& device, const std::string& id) {
    const std::string stem = id == h45_QNGame::kMe ? "me" : id;
    for (const auto& sprite : device.findAll(stem + "_*"))
        if (sprite->frameName().starts_with(stem + "_")) return sprite.get();
    return nullptr;
}

// The member in the box who belongs on the first empty place, or another who does not.
Sprite* boxFigure(Device& device, bool rightOne) {
    const h45_QNGame& chosen = family(device);
    const auto& ids = rightOne ? chosen.m_CurGradeScreenLackRolesID : chosen.m_CurGradeBoxExceptLackRolesID;
    for (const std::string& id : ids) {
        const h45_QNRole* role = chosen.role(id);
        if (role && role->m_State == h45_QNRole::kInBox && !role->m_IsMoving)
            if (Sprite* figure = figureOf(device, id)) return figure;
    }
    return nullptr;
}

// Hidden while another member sits there: dropped on that place, the member sends the other back to the box.
Sprite* markOf(Device& device, const std::string& id) {
    const Vec2 place = game::centred(family(device).role(id)->m_PhotoPos);
    for (const auto& mark : device.all<Sprite>())
        if (mark->frameName().ends_with(kEmptyPlace) && distance(mark->position(), place) < 1)
            return mark.get();
    return nullptr;
}

void pullRope(Device& device) {
    Sprite* rope = device.find(kRope);
    if (rope) device.drag(rope, Spot(rope) - Vec2{0, 120});
}

// The guide's pointer runs down the rope.
bool ropeGuided(Device& device) {
    Sprite* rope = device.find(kRope);
    Sprite* tip = device.find(kPointer);
    return rope && tip && std::abs(Spot(tip).x - Spot(rope).x) < 200;
}

// Presses OK when it is up, takes a missing member to its place, or else pulls the rope, as a child would:
// the rope takes a pull only while it waits.
void play(Device& device) {
    if (!device.first<VXCIIIUI_QelFamily>()) return;
    if (Sprite* ok = device.find(kOkUp)) return device.tap(ok);
    const h45_QNGame& chosen = family(device);
    for (const std::string& id : chosen.m_CurGradeScreenLackRolesID) {
        const h45_QNRole* role = chosen.role(id);
        Sprite* mark = markOf(device, id);
        Sprite* figure = figureOf(device, id);
        if (!mark || !figure || role->m_State != h45_QNRole::kInBox || role->m_IsMoving) continue;
        return device.drag(figure, mark);
    }
    pullRope(device);
}

const Player kPlayer("family-photo", play);

using FamilyPhoto = OnBothDisplays;
ON_BOTH_DISPLAYS(FamilyPhoto);

TEST_P(FamilyPhoto, FourGradesOfMissingMembersEndInOneReport) {
    Device device(GetParam());
    device.startStep(3, 1, StepKind::UnitGame);
    device.waitToHear(kLook);
    device.wait(5);
    device.shot("0-introduction");
    device.waitToHear(kFlashSound, 90);
    for (const char* member : {"father", "mother", "grandpa", "grandma", "brother", "sister"}) {
        EXPECT_EQ(device.timesHeard(fmt::format("{}.mp3", member)), 1) << member;
        EXPECT_EQ(device.timesHeard(fmt::format("{}3.mp3", member)), 1) << member;
    }
    EXPECT_EQ(device.timesHeard("me.mp3"), 0) << "the narrator does not name himself";

    // Grade 1: the rope is guided at once; a pull changes the wall and brings the family in.
    device.waitToHear(kAnother);
    device.waitFor(kPointer, 10);
    device.shot("1-rope-guide");
    Sprite* narrator = figureOf(device, h45_QNGame::kMe);
    ASSERT_TRUE(narrator);
    EXPECT_TRUE(narrator->isIdle()) << "the narrator stands still while the rope waits";
    EXPECT_EQ(device.timesHeard(kPyramid), 0);
    pullRope(device);
    EXPECT_EQ(device.timesHeard(kRopePull), 1);
    device.waitToHear(kPyramid, 2);
    device.waitToHear(kWho, 60);
    device.wait(4);
    ASSERT_EQ(family(device).m_CurGrade, 1);
    const std::string missing = family(device).m_CurGradeScreenLackRolesID.at(0);
    Sprite* mark = markOf(device, missing);
    ASSERT_TRUE(mark);
    device.shot("1-who-is-missing");
    EXPECT_FALSE(device.find(kPointer)) << "the drag guide waits";
    EXPECT_TRUE(device.find(kSmallBox));

    // Left alone, the child is shown the drag; the lock keeps every other member in the box.
    device.waitFor(kPointer, 10);
    device.shot("2-drag-guide");
    Sprite* stranger = boxFigure(device, false);
    Sprite* member = boxFigure(device, true);
    ASSERT_TRUE(stranger && member);
    const Vec2 strangerHome = Spot(stranger), memberHome = Spot(member);
    device.drag(stranger, mark);
    EXPECT_LT(distance(Spot(stranger), strangerHome), 1) << "swallowed by the guide";
    EXPECT_EQ(device.timesHeard(kSnap), 0);

    // The guided member goes in; a stranger dropped on it sends it back and is crossed at the check.
    device.drag(member, mark);
    EXPECT_FALSE(device.find(kPointer));
    EXPECT_EQ(device.timesHeard(kSnap), 1);
    device.waitFor(kOkUp, 2);
    device.wait(1.1);
    EXPECT_EQ(device.timesHeard(kButtonHint), 1);
    device.drag(stranger, member);
    EXPECT_EQ(device.timesHeard(kSnap), 2);
    device.wait(1);
    EXPECT_LT(distance(Spot(member), memberHome), 2) << "the one who stood there went back";
    device.tap(device.waitFor(kOkUp, 2));
    device.waitToHear(kWrong, 5);
    device.shot("3-wrong");
    device.waitFor(kEmptyPlace, 10);
    device.wait(1);
    EXPECT_LT(distance(Spot(stranger), strangerHome), 2) << "back in the box";
    EXPECT_EQ(device.timesHeard(kRight), 0);

    // The right one gets a tick, and the family leaves.
    device.drag(member, markOf(device, missing));
    device.tap(device.waitFor(kOkUp, 2));
    device.waitFor(kTick, 10);
    device.shot("4-right");
    EXPECT_THAT(device.reports(), IsEmpty());

    kPlayer.playToEnd(device);
    device.shot("5-end");
    EXPECT_EQ(family(device).m_CurGrade, 4);
    EXPECT_EQ(device.timesHeard(kAnother), 4);
    EXPECT_EQ(device.timesHeard(kWho), 4);
    EXPECT_THAT(device.reports(), ElementsAre("3 1 3 0 0 0"));
    const int gameSounds = device.timesHeard("*class3/unit1/*");
    EXPECT_GT(gameSounds, 0);
    device.wait(8);
    EXPECT_EQ(device.timesHeard("*class3/unit1/*"), gameSounds) << "the game is silent under the reward";
}

// The OK button stands by the right side, clear of it on every window: beside the button the window's last
// column shows what lies above it, both when it comes up and when it is pressed.
TEST(FamilyPhotoRules, OnEveryWindowTheOkButtonStandsClearOfTheRightSide) {
    for (const Display& window : kWindows) {
        Device device(reduced(window, 4));
        device.startStep(3, 1, StepKind::UnitGame);
        kPlayer.playUntil(device, [&] { return device.find(kOkUp); });
        device.wait(0.5);
        for (const char* look : {kOkUp, kOkDown}) {
            const Sprite* ok = device.find(look);
            ASSERT_NE(ok, nullptr) << window.name << ": " << look;
            const Rect box = ok->worldBounds();
            EXPECT_TRUE(Device::liesInWindow(*ok)) << window.name << ": " << look;
            const float edge = windowSize().width - 1;
            const Colour behind = device.pixelAt(Vec2{edge, box.top() + 40});
            const Colour beside = device.pixelAt(Vec2{edge, box.centre().y});
            EXPECT_LT(std::abs(beside.red - behind.red) + std::abs(beside.green - behind.green) +
                          std::abs(beside.blue - behind.blue),
                      30)
                << window.name << ": " << look;
            if (look == kOkUp) {
                device.tap(device.find(kOkUp));
                device.wait(0.2);
            }
        }
    }
}

// Two places, one filled right and one wrong: the right one keeps its tick, and the next OK checks the other.
TEST(FamilyPhotoChecks, OnlyThePlacesStillWrongAreCheckedAgain) {
    Device device(kPhone);
    device.startStep(3, 1, StepKind::UnitGame);
    kPlayer.playUntil(device, [&] { return family(device).m_CurGrade == 2 && device.timesHeard(kWho) == 2; });
    device.wait(4);
    const auto lacking = family(device).m_CurGradeScreenLackRolesID;
    ASSERT_EQ(lacking.size(), 2u);
    const Vec2 firstAt = Spot(markOf(device, lacking[0])), secondAt = Spot(markOf(device, lacking[1]));
    const auto lenses = std::ranges::count_if(device.all<Sprite>(), [](const Ref<Sprite>& sprite) {
        return sprite->parent() && sprite->frameName().ends_with(kLens);
    });
    EXPECT_EQ(lenses, 1) << "the lens is made again for every grade";

    // A lost touch drops the member where it belongs: in the box.
    Sprite* lost = boxFigure(device, false);
    const Vec2 lostHome = Spot(lost);
    device.press(lost);
    device.moveTo(firstAt, 0.2);
    device.cancel();
    device.wait(1);
    EXPECT_LT(distance(Spot(lost), lostHome), 2);
    EXPECT_EQ(device.timesHeard(kSnap), 1) << "only grade 1's drop";

    // A second finger on the screen does not take the dragged member along, nor does its loss drop him.
    const Vec2 lifted = lostHome + Vec2{0, 150};
    device.press(lost, 0);
    device.moveTo(lifted, 0.2, 0);
    device.press({1024, 1200}, 1);
    device.moveTo({300, 1200}, 0.2, 1);
    device.cancel(1);
    EXPECT_LT(distance(Spot(lost), lifted), 2);
    device.release(0);
    device.wait(1);
    EXPECT_LT(distance(Spot(lost), lostHome), 2);
    Sprite* member = figureOf(device, lacking[0]);
    device.drag(member, firstAt);
    device.drag(member, secondAt);
    EXPECT_LT(distance(Spot(member), firstAt), 150) << "a placed member stays where it is";
    EXPECT_FALSE(device.find(kOkUp));
    Sprite* stranger = boxFigure(device, false);
    device.drag(stranger, secondAt);
    device.tap(device.waitFor(kOkUp, 2));
    device.waitToHear(kWrong, 20);
    device.waitToHear(kPhotoOut, 20);
    device.wait(1.5);
    EXPECT_EQ(device.timesHeard(kRight), 2) << "one in grade 1 and one now";
    EXPECT_EQ(device.findAll(kTick).size(), 1u);

    device.drag(figureOf(device, lacking[1]), secondAt);
    device.tap(device.waitFor(kOkUp, 2));
    device.waitToHear(kPhotoOut, 20);
    EXPECT_EQ(device.timesHeard(kRight), 3) << "only the place still wrong";
    EXPECT_EQ(device.timesHeard(kWrong), 1);
    kPlayer.playToEnd(device);
    EXPECT_THAT(device.reports(), ElementsAre("3 1 3 0 0 0"));
}

// A pull whose touch is lost is no pull: the wall stays, the rope waits, and its guide comes back.
TEST(FamilyPhotoRope, APullCutShortLeavesTheRopeWaiting) {
    Device device(kPhone);
    device.startStep(3, 1, StepKind::UnitGame);
    kPlayer.playUntil(device, [&] { return device.timesHeard(kAnother) == 2; });
    device.waitFor(kPointer, 10);
    EXPECT_TRUE(ropeGuided(device));
    Sprite* rope = device.find(kRope);
    ASSERT_TRUE(rope);
    device.press(rope);
    device.moveTo(Spot(rope) - Vec2{0, 120}, 0.3);
    EXPECT_EQ(device.timesHeard(kRopePull), 2);
    EXPECT_FALSE(device.find(kPointer));
    device.cancel();
    device.wait(4);
    EXPECT_FALSE(device.find(kStool)) << "the family did not come in";
    device.waitFor(kPointer, 5);
    EXPECT_TRUE(ropeGuided(device));
    device.shot("guide-again");

    pullRope(device);
    device.wait(4);
    EXPECT_TRUE(device.find(kStool));
}

// A second finger moving below the rope, while the first holds it, pulls nothing.
TEST(FamilyPhotoRope, OnlyTheFingerOnTheRopePullsIt) {
    Device device(kPhone);
    device.startStep(3, 1, StepKind::UnitGame);
    kPlayer.playUntil(device, [&] { return device.timesHeard(kAnother) == 2; });
    device.waitFor(kPointer, 10);
    Sprite* rope = device.find(kRope);
    ASSERT_TRUE(rope);
    const Vec2 held = Spot(rope);
    device.press(rope, 0);
    device.press({1024, 700}, 1);
    device.moveTo(held - Vec2{0, 5}, 0.1, 0);
    device.moveTo({1024, 400}, 0.3, 1);
    EXPECT_EQ(device.timesHeard(kRopePull), 1) << "only grade 1's pull";
    device.release(1);
    device.moveTo(held - Vec2{0, 120}, 0.3, 0);
    EXPECT_EQ(device.timesHeard(kRopePull), 2);
    device.release(0);
    device.wait(4);
    EXPECT_TRUE(device.find(kStool));
}

TEST(FamilyPhotoExit, LeavingDuringAGuideOrADragFreesEverything) {
    Device device;
    device.startStep(3, 1, StepKind::UnitGame);
    device.waitToHear(kAnother, 90);
    device.waitFor(kPointer, 10);
    device.press(device.find(kRope));
    device.back();
    device.wait(1);
    EXPECT_EQ(device.host().leaveRequests(), 1);
}

// The item data: what a record reads from a field that is missing, empty or repeated.
TEST(FamilyPhotoData, ItemDataKeepsFirstRecordsAndReadsOddFields) {
    Device device;
    device.editFiles(fmt::format("*{}", h45_QNGame::kItemData), [](std::string& xml) {
        const std::string extra = R"(
  <Note><m_ID>ignored</m_ID></Note>
  <QNRole><m_ID>father</m_ID><m_Img>second-father.png</m_Img></QNRole>
  <QNRole><m_ID>cousin </m_ID><m_SoundWord2></m_SoundWord2></QNRole>
  <Sound><m_SoundName>cousin.mp3</m_SoundName><m_PlayTime>1.75</m_PlayTime></Sound>
  <Sound><m_SoundName>father.mp3</m_SoundName><m_PlayTime>9</m_PlayTime></Sound>
  <QNGrade><m_Grade>1</m_Grade><m_ScreenAllRoleCount>9</m_ScreenAllRoleCount></QNGrade>
</itemData>)";
        xml.replace(xml.rfind("</itemData>"), std::string("</itemData>").size(), extra);
    });
    device.startStep(3, 1, StepKind::UnitGame);
    device.waitToHear(kLook);

    const h45_QNGame& read = family(device);
    const h45_QNRole* cousin = read.role("cousin ");
    ASSERT_TRUE(cousin) << "spaces are kept";
    EXPECT_FALSE(read.role("cousin"));
    EXPECT_EQ(cousin->m_SoundWord2, "NULL");
    EXPECT_EQ(cousin->m_SoundWord, "");
    EXPECT_EQ(cousin->m_RoleType, 0);
    EXPECT_EQ(read.role("father")->m_Img, "father.png");
    EXPECT_EQ(std::ranges::count(read.m_RolesID, "father"), 1) << "a repeated id is not drawn twice";
    EXPECT_EQ(read.playTime("cousin.mp3"), 1.0f);
    EXPECT_EQ(read.playTime("father.mp3"), 1.0f);
    EXPECT_EQ(read.playTime("nobody.mp3"), 0.0f);
    EXPECT_EQ(read.grade(1)->m_ScreenAllRoleCount, 4);
}

// Who stands where, who is missing and who is in the box, grade by grade.
TEST(FamilyPhotoData, GradesChooseTheirMembersAndPlaces) {
    Device device;
    device.startStep(3, 1, StepKind::UnitGame);
    device.waitToHear(kLook);
    const h45_QNGame& shown = family(device);
    ASSERT_EQ(shown.m_CurGrade, 0);
    ASSERT_EQ(shown.m_CurGradeAllPhotoRolesID.size(), 7u);
    EXPECT_EQ(shown.m_CurGradeAllPhotoRolesID.back(), h45_QNGame::kMe);
    EXPECT_EQ(shown.role(h45_QNGame::kMe)->m_PhotoPos, Vec2(1423, 520)) << "the right end of the bottom row";

    h45_QNGame data;
    data.LoadGameData();
    const auto& photo = data.m_CurGradeAllPhotoRolesID;
    for (int grade = 1; grade <= 4; ++grade) {
        ASSERT_TRUE(data.ResetCurGradeData(grade));
        const game::h45_QNGrade& record = *data.grade(grade);
        EXPECT_EQ(int(photo.size()), record.m_ScreenAllRoleCount);
        EXPECT_EQ(int(data.m_CurGradeScreenLackRolesID.size()), record.m_ScreenLackRoleCount);
        EXPECT_EQ(int(data.m_CurGradeBoxRoleID.size()), record.m_BoxRoleCount);
        EXPECT_THAT(photo, Not(Contains(h45_QNGame::kMe)));
        const auto& box = data.m_CurGradeBoxRoleID;
        EXPECT_TRUE(std::equal(data.m_CurGradeScreenLackRolesID.rbegin(),
                               data.m_CurGradeScreenLackRolesID.rend(), box.rbegin()))
            << "the missing come last";
        for (const std::string& id : data.m_RolesID) {
            const int state = data.role(id)->m_State;
            if (std::ranges::count(box, id))
                EXPECT_EQ(state, h45_QNRole::kInBox) << id;
            else if (std::ranges::count(photo, id))
                EXPECT_EQ(state, h45_QNRole::kStanding) << id;
            else
                EXPECT_EQ(state, h45_QNRole::kOutOfPlay) << id;
        }
    }
    ASSERT_TRUE(data.ResetCurGradeData(1));
    EXPECT_EQ(data.role(photo[0])->m_PhotoPos, Vec2(823, 825));
    EXPECT_EQ(data.role(photo[3])->m_PhotoPos, Vec2(1223, 520));

    // A grade past the last record takes the last one; one below every record chooses nothing.
    ASSERT_TRUE(data.ResetCurGradeData(9));
    EXPECT_EQ(data.m_CurGrade, 4);
    data.m_Grades.erase(0);
    EXPECT_FALSE(data.ResetCurGradeData(0));
    EXPECT_EQ(device.timesLogged("the family game has no grade 0"), 1);

    h45_QNGame::Ids one;
    h45_QNGame::RandomGetIDS(one, {"father"}, 3);
    data.ResetRolesPosition(one);
    EXPECT_EQ(one, h45_QNGame::Ids{"father"});
    EXPECT_EQ(data.role("father")->m_PhotoPos, Vec2(1023, 650));
    device.back();
}

TEST(FamilyPhotoData, WithoutItemDataTheSceneWaitsAndBackWorks) {
    Device device;
    device.hideFiles("*itemData.xml");
    device.startStep(3, 1, StepKind::UnitGame);
    device.wait(3);
    EXPECT_GE(device.timesLogged("can not read xml file"), 1);
    EXPECT_EQ(device.timesLogged("the family game has no grade 0"), 1);
    EXPECT_EQ(device.timesHeard(kLook), 0);
    device.back();
    EXPECT_EQ(device.host().leaveRequests(), 1);
}

}  // namespace
}  // namespace test
