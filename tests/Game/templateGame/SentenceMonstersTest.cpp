#include "Game/templateGame/qdSentence/VXM_QDSentence.h"
#include "support/Player.h"

namespace test {
namespace {

using namespace game::qdSentence;

struct Unit {
    int level;
    int unit;
    int rounds = 6;
};

bool isOpen(Device& device) {
    const auto* game = device.first<VXM_QDSentence>();
    return game && game->isTouchEnabled();
}

// Monsters that can be picked up, not those riding in airships.
std::vector<Ref<MonsterSprite>> freeMonsters(Device& device) {
    std::vector<Ref<MonsterSprite>> found;
    for (const auto& monster : device.all<MonsterSprite>())
        if (monster->parent()->as<VXM_QDSentence>() && Device::canSee(*monster)) found.push_back(monster);
    return found;
}

// The airship whose passenger has the monster's name, or one whose passenger has another.
Node* airshipFor(Device& device, const MonsterSprite& monster, bool own) {
    for (const auto& passenger : device.all<MonsterSprite>()) {
        if (passenger->parent()->as<VXM_QDSentence>()) continue;
        if ((passenger->name() == monster.name()) == own) return passenger->parent();
    }
    return nullptr;
}

// Touch comes on as the airships begin to rise from below the screen, where no finger can reach them.
const Player kPlayer("sentence-monsters", [](Device& device) {
    if (!isOpen(device)) return;
    for (const auto& monster : freeMonsters(device)) {
        Node* airship = airshipFor(device, *monster, true);
        if (airship && Device::canSee(*airship)) return device.drag(monster, airship);
    }
});

int roundsDone(Device& device) {
    return device.timesHeard(kSentenceDone);
}

using Shown = std::tuple<Display, Unit>;
class SentenceMonsters : public TestWithParam<Shown> {};

std::string nameOf(const TestParamInfo<Shown>& info) {
    const auto& [display, unit] = info.param;
    return fmt::format("{}L{}U{}", display.name, unit.level, unit.unit);
}

// 1-2 has sentences of three parts, 1-3 one question and three answers, 5-5 two questions and seven answers
// drawn by rules of its own, and 2-3 plays four rounds.
INSTANTIATE_TEST_SUITE_P(, SentenceMonsters,
                         Combine(Values(kTablet, kPhone),
                                 Values(Unit{1, 2}, Unit{1, 3}, Unit{5, 5}, Unit{2, 3, 4})),
                         nameOf);

TEST_P(SentenceMonsters, EveryRoundsMonstersBoardTheirShipsAndTheLastEndsInOneReport) {
    const auto& [display, unit] = GetParam();
    Device device(display);
    device.startStep(unit.level, unit.unit, StepKind::SentenceGame);
    device.wait(1);
    device.shot("0-sentence");
    device.waitUntil([&] { return isOpen(device); }, "the airships");
    device.wait(1);
    device.shot("1-monsters");

    // Dropped on another airship, a monster flies back.
    MonsterSprite* monster = freeMonsters(device).front();
    const Vec2 start = monster->position();
    device.drag(monster, airshipFor(device, *monster, false));
    EXPECT_EQ(device.timesHeard(kWrongShip), 1);
    device.wait(0.6);
    EXPECT_LT(distance(monster->position(), start), 11) << "back, and floating";
    EXPECT_TRUE(Device::canSee(*monster));

    kPlayer.playUntil(device, [&] { return roundsDone(device) == 1; });
    device.wait(1);
    device.shot("2-aboard");
    kPlayer.playToEnd(device);
    device.wait(3);
    device.shot("3-reward");
    EXPECT_EQ(roundsDone(device), unit.rounds);
    EXPECT_THAT(device.reports(), ElementsAre(fmt::format("{} {} 7 0 0 0", unit.level, unit.unit)));
}

// Each round reads its sentence as it begins and as it ends.
TEST(SentenceMonstersRules, TwoKindsAlternateAndAnOnlyQuestionComesBack) {
    Device device;
    device.startStep(1, 3, StepKind::SentenceGame);
    kPlayer.playToEnd(device);
    EXPECT_EQ(device.timesHeard("qd_ask_1.mp3"), 6);
    for (const char* answer : {"one", "two", "three"})
        EXPECT_EQ(device.timesHeard(fmt::format("l1u3_{}_3.mp3", answer)), 2) << answer;
}

TEST(SentenceMonstersRules, TwoQuestionsComeInTurnAndNoAnswerTwice) {
    Device device;
    device.startStep(5, 5, StepKind::SentenceGame);
    kPlayer.playUntil(device, [&] { return roundsDone(device) == 1; });
    device.wait(1);
    EXPECT_EQ(device.timesHeard("qd_ask_1.mp3"), 2);
    kPlayer.playToEnd(device);
    EXPECT_EQ(device.timesHeard("qd_ask_1.mp3"), 4);
    EXPECT_EQ(device.timesHeard("qd_ask_2.mp3"), 2);
    int answers = 0;
    for (const std::string& sound : device.sounds()) answers += matches("audio/l5u5_*_3.mp3", sound);
    EXPECT_EQ(answers, 6);
    for (const char* word : {"glasses", "scarf", "watch", "sunglasses", "hat", "gloves", "belt"})
        EXPECT_LE(device.timesHeard(fmt::format("l5u5_{}_3.mp3", word)), 2) << word;
}

// Unguarded, the key "isHalf" was taken for a sentence that is not there, a short list ran dry, and an
// unknown family gave a monster no look.
TEST(SentenceMonstersRules, AShortListWithAStrayKeyIsDrawnAgainAndUnknownFamiliesAreFurballs) {
    Device device;
    device.editPropertyList(kSentences, [](Value& units) {
        Value unit = units["L4U1"];
        Value sentences = unit["rand_st1"];
        sentences.erase("scentence6");
        sentences.erase("scentence5");
        Value odd = sentences["scentence1"];
        Value part = odd["st_2"];
        part.set("monster", Value("x"));
        odd.set("st_2", part);
        sentences.set("scentence1", odd);
        sentences.set("isHalf", Value("1"));
        unit.set("rand_st1", sentences);
        units.set("L4U1", unit);
    });
    device.startStep(4, 1, StepKind::SentenceGame);
    kPlayer.playToEnd(device);
    EXPECT_EQ(roundsDone(device), 6);
    EXPECT_EQ(device.timesLogged("*i7_gamedata.plist: the sentence scentence5 is missing*"), 1);
    EXPECT_THAT(device.missingAssets(), IsEmpty()) << "every monster has a look";
}

// In a sentence of two parts the airships stand 720 apart: 380 from its own, a monster is nearer the other.
TEST(SentenceMonstersRules, AMonsterBoardsItsOwnAirshipEvenNearerAnother) {
    Device device;
    device.startStep(4, 1, StepKind::SentenceGame);
    device.waitUntil([&] { return isOpen(device) && freeMonsters(device).size() == 2; }, "the monsters");
    device.wait(1);
    MonsterSprite* monster = freeMonsters(device).front();
    const Vec2 own = airshipFor(device, *monster, true)->worldBounds().centre();
    const Vec2 other = airshipFor(device, *monster, false)->worldBounds().centre();
    const Vec2 towards = (other - own) / distance(other, own);
    device.drag(monster, own + towards * 380);
    EXPECT_EQ(device.timesHeard(kAboard), 1);
    EXPECT_FALSE(monster->isVisible());
}

TEST(SentenceMonstersRules, ACancelledDragGoesBackSilently) {
    Device device;
    device.startStep(1, 2, StepKind::SentenceGame);
    device.waitUntil([&] { return isOpen(device) && !freeMonsters(device).empty(); }, "the monsters");
    MonsterSprite* monster = freeMonsters(device).front();
    const Vec2 start = monster->position();
    device.press(monster);
    device.moveTo(airshipFor(device, *monster, true), 0.2);
    device.cancel();
    device.wait(0.6);
    EXPECT_LT(distance(monster->position(), start), 11);
    EXPECT_EQ(device.timesHeard(kWrongShip) + device.timesHeard(kAboard), 0);
    kPlayer.playToEnd(device);
    EXPECT_THAT(device.reports(), SizeIs(1));
}

}  // namespace
}  // namespace test
