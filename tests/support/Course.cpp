/*
 * Plays a unit by walking the list of its steps: each step is turned into the name of a screen,
 * and the player of that name plays it to its end. Only the first step is started from here; the
 * later ones are left to the game, except that the fake host, when asked for the song, starts the
 * listening step itself. What the host was told stays in its log of calls, from which the course's
 * own calls can be picked out afterwards as lines of text.
 */
#include "support/Course.h"

#include "bridge/JNItools.h"
#include "course/VXLoadingLayer.h"
#include "entry/Entries.h"
#include "entry/Screens.h"
#include "support/Player.h"

namespace test {
namespace {

using enum StepKind;

// Used only to set how long playUnit waits before it gives up.
constexpr double kLoadingSeconds = 3;

// playUnit expects the screens in this order.
constexpr StepKind kSteps[] = {WordCards,    UnitGame,   Song,           Listening,     Spelling,
                               SentenceGame, SpeakWords, SpeakSentences, StepKind::Test};
// Pairs of level and unit.
constexpr std::pair<int, int> kUnitsWithSong[] = {{1, 1}, {1, 2}, {1, 3}, {2, 3}, {2, 5},
                                                  {3, 2}, {3, 4}, {4, 1}, {5, 1}, {5, 2}};

// The listening and sentence games by their numbers in the tables that choose them.
const std::map<int, std::string> kListeningScreens = {
    {2, "pair-matching"}, {4, "television"}, {5, "conveyor-belt"}, {6, "hat-shuffle"}, {7, "tap-the-sign"}};
const std::map<int, std::string> kSentenceScreens = {{1, "sentence-building"}, {2, "sentence-monsters"}};

// For level 2 unit 3 this is the entry "unit3" inside "level2". The file is loaded again at each
// call.
int gameNumberIn(const std::string& table, int level, int unit) {
    return Value::load("res/PublicImage/model_plist/" +
                       table)[fmt::format("level{}", level)][fmt::format("unit{}", unit)]
        .toInt();
}

}  // namespace

std::vector<StepKind> stepsOf(int level, int unit) {
    // The review unit has one step, started as word cards although another screen opens for it;
    // screenFor therefore looks at the unit before the kind.
    if (unit == kReviewUnit) return {WordCards};
    std::vector<StepKind> steps(std::begin(kSteps), std::end(kSteps));
    if (!std::ranges::count(kUnitsWithSong, std::pair(level, unit))) std::erase(steps, Song);
    return steps;
}

std::string screenFor(int level, int unit, StepKind kind) {
    if (unit == kReviewUnit) return "review-test";
    switch (kind) {
        case WordCards:
            return "word-cards";
        case UnitGame:
            for (const Screen& screen : screens()) {
                if (screen.kind == UnitGame && screen.level == level && screen.unit == unit)
                    return screen.name;
            }
            // Empty when the table of screens has no game for this unit; the song, which has no
            // screen to play, gets the same from the default below.
            return "";
        case Listening:
            // at() throws std::out_of_range for a number that has no screen in the map, as it does
            // for the sentence games.
            return kListeningScreens.at(gameNumberIn("ModelMatch.plist", level, unit));
        case Spelling:
            return "potato-spelling";
        case SentenceGame:
            return kSentenceScreens.at(gameNumberIn("SentenceMatch.plist", level, unit));
        case SpeakWords:
            return "speak-words";
        case SpeakSentences:
            return "speak-sentences";
        case StepKind::Test:
            return "unit-test";
        default:
            return "";
    }
}

// Throws std::runtime_error, naming the level, unit, step and screen, when a screen does not come
// in time, has no player or cannot be played to its end.
void playUnit(Device& device, int level, int unit, double songSeconds) {
    FakeHost& host = device.host();
    // The request for the song names no unit, so the host remembers the one it started.
    host.on("startVipVedioActivity", [&host, level, unit, songSeconds](const FakeHost::Arguments&) {
        // This work runs later than the handler that asks for it, so the numbers are captured by
        // value.
        host.after(songSeconds, [=] { entry::startStep(level, unit, int(Listening)); });
        return java::Void{};
    });
    // Counted before the unit starts, so that a request left over from an earlier unit on the same
    // device does not end the last wait at once.
    const int leaves = host.leaveRequests();
    host.after(0, [=] { entry::startStep(level, unit, int(WordCards)); });
    for (StepKind kind : stepsOf(level, unit)) {
        // The host plays the song, so there is nothing to touch. Its time falls into the wait for
        // the listening step: with a song of 10 seconds the limit is 2 * 3 + 10 + 1 = 17 seconds.
        if (kind == Song) continue;
        const std::string screen = screenFor(level, unit, kind);
        try {
            // After the song, a second loading screen comes.
            device.waitUntil([&] { return !device.first<VXLoadingLayer>(); }, "the game",
                             2 * kLoadingSeconds + songSeconds + 1);
            const Player* player = Player::of(screen);
            if (!player) throw std::runtime_error("it has no player");
            player->playToEnd(device);
            device.tapReward();
        } catch (const std::exception& error) {
            // The first error ends the unit, since the later steps are reached only through this
            // one.
            throw std::runtime_error(fmt::format("level {} unit {}, step {} ({}): {}", level, unit, int(kind),
                                                 screen, error.what()));
        }
    }
    // The last step's reward must lead to one more request to leave within 3 + 1 = 4 seconds.
    device.waitUntil([&] { return host.leaveRequests() > leaves; },
                     fmt::format("level {} unit {} to ask the host to leave", level, unit),
                     kLoadingSeconds + 1);
}

// Keeps the order of the log. A caller that notes the log's size before a unit and passes it as
// `from` gets that unit's calls alone; a `from` past the end gives an empty list.
std::vector<std::string> courseCalls(const FakeHost& host, size_t from) {
    std::vector<std::string> found;
    const auto& calls = host.allCalls();
    for (size_t i = from; i < calls.size(); ++i) {
        const java::Call& call = calls[i];
        // The method's name is not enough here: the same call on another class is not the course
        // asking to leave.
        const bool leaves = call.method == "callClickBack" && call.className == hostClass::kCourse;
        static const std::set<std::string> kTold = {"updateCourseProgress", "updateTestScore",
                                                    "startVipVedioActivity", "sendMSG_SBC_checkRecord"};
        if (!leaves && !kTold.contains(call.method)) continue;
        std::vector<std::string> words{call.method};
        // std::get throws for an argument that is not an int, so a method added to kTold must take
        // ints only. updateTestScore with 3 and 90 would become "updateTestScore 3 90".
        for (const java::Argument& argument : call.arguments)
            words.push_back(fmt::to_string(std::get<int>(argument)));
        found.push_back(fmt::to_string(fmt::join(words, " ")));
    }
    return found;
}

}  // namespace test
