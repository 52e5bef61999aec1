// Every unit's listening and sentence steps that open these games play to their end on the unit's own words
// and sentences, with nothing missing from the pack.
#include "support/Player.h"

namespace test {
namespace {

struct Step {
    const char* table;
    StepKind kind;
    std::map<int, const char*> players;  // by the game's number in the table
};

const Step kSteps[] = {
    {"ModelMatch.plist", StepKind::Listening, {{7, "tap-the-sign"}}},
    {"SentenceMatch.plist", StepKind::SentenceGame, {{1, "sentence-building"}, {2, "sentence-monsters"}}},
};

TEST(EveryUnitsTemplateGames, PlayToTheirEnd) {
    for (const Step& step : kSteps) {
        int played = 0;
        for (int level = 1; level <= 6; ++level) {
            for (int unit = 1; unit <= 5; ++unit) {
                Device device;
                const int game =
                    Value::load(std::string("res/PublicImage/model_plist/") +
                                step.table)[fmt::format("level{}", level)][fmt::format("unit{}", unit)]
                        .toInt();
                if (!step.players.contains(game)) continue;
                SCOPED_TRACE(fmt::format("{} in L{}U{}", step.players.at(game), level, unit));
                device.startStep(level, unit, step.kind);
                Player::of(step.players.at(game))->playToEnd(device);
                EXPECT_THAT(device.reports(),
                            ElementsAre(fmt::format("{} {} {} 0 0 0", level, unit, int(step.kind))));
                ++played;
            }
        }
        EXPECT_GT(played, 0) << step.table;
    }
}

}  // namespace
}  // namespace test
