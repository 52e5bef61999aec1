// What holds for every row of the table of screens.
#include <filesystem>

#include "Game/templateGame/jqSentence/VXM_JQSentence.h"
#include "course/GameRewardLayer.h"
#include "support/DamagedFields.h"
#include "support/Player.h"
#include "support/RandomInput.h"
#include "support/Windows.h"

namespace test {
namespace {

using EveryScreen = TestWithParam<Screen>;

// "word-cards" gives "WordCards".
std::string testNameOf(const TestParamInfo<Screen>& info) {
    std::string name;
    for (char previous = '-'; char letter : info.param.name) {
        if (letter != '-') name += previous == '-' ? std::toupper(letter) : letter;
        previous = letter;
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(, EveryScreen, ValuesIn(screens()), testNameOf);

TEST_P(EveryScreen, SurvivesRandomInput) {
    for (uint32_t seed : {1, 2}) stress(GetParam(), seed, RandomInput::Manner::MayLeave);
}

TEST_P(EveryScreen, CanBeFinishedAfterRandomInput) {
    for (uint32_t seed : {3, 4}) stress(GetParam(), seed, RandomInput::Manner::Stays);
}

// A bar, even with something laid across it: over a twentieth of the edge pure black. An edge is a column
// at a side or a row at the top or bottom, so that a tall phone's bar below a screen shows as well.
bool isBlackBar(const Image& picture, bool column, int at) {
    const int length = column ? picture.height : picture.width;
    int black = 0;
    for (int i = 0; i < length; ++i) {
        const Colour pixel = column ? picture.pixel(at, i) : picture.pixel(i, at);
        black += !pixel.red && !pixel.green && !pixel.blue;
    }
    return black * 20 > length;
}

// The edges with a bar, as "left, bottom", or "".
std::string blackSides(const Image& picture) {
    const std::pair<const char*, bool> sides[] = {
        {"left", isBlackBar(picture, true, 0)},
        {"right", isBlackBar(picture, true, picture.width - 1)},
        {"top", isBlackBar(picture, false, 0)},
        {"bottom", isBlackBar(picture, false, picture.height - 1)},
    };
    std::string found;
    for (const auto& [side, bar] : sides) {
        if (bar) found += (found.empty() ? "" : ", ") + std::string(side);
    }
    return found;
}

// The screens that draw a backdrop: the developers' text menu has none, and is black all over.
std::vector<Screen> screensWithABackdrop() {
    std::vector<Screen> drawn = screens();
    std::erase_if(drawn, [](const Screen& screen) { return screen.name == "launcher"; });
    return drawn;
}

// The screens that a player plays to their end.
std::vector<Screen> playedScreens() {
    std::vector<Screen> played = screens();
    std::erase_if(played, [](const Screen& screen) { return !Player::of(screen.name); });
    return played;
}

using EveryBackdrop = TestWithParam<Screen>;
INSTANTIATE_TEST_SUITE_P(, EveryBackdrop, ValuesIn(screensWithABackdrop()), testNameOf);

using EveryPlayedScreen = TestWithParam<Screen>;
INSTANTIATE_TEST_SUITE_P(, EveryPlayedScreen, ValuesIn(playedScreens()), testNameOf);

// What fills the window reaches all its edges on every window, as the screen opens and once the loading
// screen has given way to the step's own. Pictured a quarter of the size, which shows the same part of the
// scene.
TEST_P(EveryBackdrop, ShowsNoBlackBarAtAnyEdge) {
    const std::string& name = GetParam().name;
    for (const Display& window : windowsFor(GetParam())) {
        Device device(reduced(window, 4));
        device.open(name);
        const double opened = device.now();
        for (double seconds : {2, 5}) {
            device.wait(seconds - (device.now() - opened));
            EXPECT_EQ(blackSides(device.picture()), "")
                << name << " on " << window.width << " x " << window.height << " after " << seconds << " s";
        }
    }
}

// The scenes that come later too, on the widest window the screen is meant for: its player plays it to its
// end, and the scene is pictured without the reward that lies over it.
TEST_P(EveryPlayedScreen, ShowsNoBlackBarAtItsEnd) {
    const Display window = windowsFor(GetParam()).back();
    Device device(reduced(window, 4));
    device.open(GetParam().name);
    Player::of(GetParam().name)->playToEnd(device);
    if (GameRewardLayer* reward = device.first<GameRewardLayer>()) reward->setVisible(false);
    EXPECT_EQ(blackSides(device.picture()), "")
        << GetParam().name << " on " << window.width << " x " << window.height;
}

// The sentence game draws one of three landscapes; each of them reaches the right edge of a 20:9 phone once
// the last rounds have scrolled it. The landscape is the layer's first copy of it, tag 1.
TEST(SentenceBuildingOnAWidePhone, EveryLandscapeReachesTheRightEdgeAtTheEnd) {
    std::set<std::string> landscapes;
    for (uint32_t seed = 1; seed < 40 && landscapes.size() < 3; ++seed) {
        Device device(reduced(kWindows[3], 4), seed);
        device.open("sentence-building");
        device.wait(2);
        const auto* game = device.first<VXM_JQSentence>();
        ASSERT_NE(game, nullptr);
        const std::string landscape = game->child<Sprite>(1)->frameName();
        if (!landscapes.insert(landscape).second) continue;
        Player::of("sentence-building")->playToEnd(device);
        if (GameRewardLayer* reward = device.first<GameRewardLayer>()) reward->setVisible(false);
        device.shot(std::filesystem::path(landscape).stem().string());
        EXPECT_EQ(blackSides(device.picture()), "") << landscape;
    }
    EXPECT_EQ(landscapes.size(), 3);
}

// Still a property list, with half of every array and dictionary.
Value halved(const Value& value) {
    if (!value.isArray() && !value.isDictionary()) return value;
    Value half = value.isArray() ? Value::array() : Value::dictionary();
    for (int i = 0; i < (value.size() + 1) / 2; ++i) {
        const Value& kept = value.at(i);
        // A record's fields are kept; it is the lists of records that come up short.
        const bool isRecord = kept.isDictionary() && !kept.at(0).isDictionary() && !kept.at(0).isArray();
        value.isArray() ? half.append(isRecord ? kept : halved(kept))
                        : half.set(value.keys()[i], isRecord ? kept : halved(kept));
    }
    return half;
}

bool isDataFile(const std::string& path) {
    return std::ranges::any_of(std::array{".plist", ".xml", ".txt", ".ExportJson"},
                               [&](const char* ending) { return path.ends_with(ending); });
}

// The back key, or a tap on the shared back button, takes the child away from the screen.
bool backLeaves(Device& device, bool byButton = false) {
    const int requests = device.host().leaveRequests();
    const Ref<Scene> scene = director().runningScene();
    if (!byButton) {
        device.back();
    } else if (Sprite* button = device.find("*pub_back_1.png")) {
        device.tap(button);
    }
    return device.host().leaveRequests() > requests || director().runningScene() != scene;
}

constexpr uint32_t kSeed = 5;

// What a screen does with its pack whole.
struct Undamaged {
    // Every file that it reads as it opens, and as its player plays it to its end.
    std::set<std::string> files;
    // Whether the back key, or the shared back button that it shows, leaves it a second after it opened.
    bool hasBackKey = false;
    bool hasBackButton = false;
    double playSeconds = 0;
    // The keys of each game table among them, as the game reads it.
    std::map<std::string, std::vector<Field>> tables;

    void noteFilesOf(const Device& device) {
        for (const std::string& file : device.filesRead()) {
            files.insert(file);
            if (!isGameTable(file) || tables.contains(file)) continue;
            tables[file] = file.ends_with(".txt") ? fieldsOf(files::readText(file).value_or(""))
                                                  : fieldsOf(Value::load(file));
        }
    }
};

Undamaged undamaged(const Screen& screen) {
    Undamaged whole;
    {
        Device device(displayFor(screen, kSeed), kSeed);
        device.open(screen.name);
        device.wait(1);
        whole.noteFilesOf(device);
        whole.hasBackButton = device.find("*pub_back_1.png") && backLeaves(device, true);
    }
    {
        Device device(displayFor(screen, kSeed), kSeed);
        device.open(screen.name);
        device.wait(1);
        whole.hasBackKey = backLeaves(device);
    }
    if (const Player* player = Player::of(screen.name)) {
        Device device(displayFor(screen, kSeed), kSeed);
        device.open(screen.name);
        const double start = device.now();
        player->playToEnd(device);
        whole.playSeconds = device.now() - start;
        whole.noteFilesOf(device);
    }
    return whole;
}

// Each data file that the screen reads is then damaged in turn, and the screen played until it has read that
// file.
TEST_P(EveryScreen, SurvivesAnyOneDataFileMissingOrShort) {
    constexpr double kMostPlay = 600;
    const Screen& screen = GetParam();
    const Player* player = Player::of(screen.name);
    const Undamaged whole = undamaged(screen);
    for (const std::string& file : whole.files) {
        if (!isDataFile(file)) continue;
        for (bool missing : {true, false}) {
            SCOPED_TRACE(file + (missing ? " is missing" : " is short"));
            Device device(displayFor(screen, kSeed), kSeed);
            if (missing) {
                device.hideFiles(file);
            } else if (file.ends_with(".plist")) {
                device.editPropertyList(file, [](Value& list) { list = halved(list); });
            } else {
                device.editFiles(file, [](std::string& text) { text.resize(text.size() / 2); });
            }
            device.open(screen.name);
            device.wait(1);
            if (player) {
                const double end = device.now() + kMostPlay;
                const auto hasRead = [&] { return device.filesRead().contains(file) || device.now() > end; };
                player->playUntil(device, [&] { return hasRead() || player->isDone(device); });
                device.wait(2);
            }
            EXPECT_TRUE(backLeaves(device) || !whole.hasBackKey || device.showsReward());
            // A screen that has only asked the host to leave is still there; one that has gone is opened
            // again.
            if (!device.host().leaveRequests()) device.open(screen.name);
            device.wait(8);
            RandomInput(device, kSeed, RandomInput::Manner::Stays).run(15);
        }
    }
}

// One run of the screen with a field damaged: it ends, or it has logged what it skipped and can be left.
void playDamaged(const Screen& screen, const Undamaged& whole, const std::string& file, const Field& field,
                 const Damage& damage) {
    const std::string name = std::filesystem::path(file).filename();
    SCOPED_TRACE(fmt::format("{}: {} {}", name, field.key.empty() ? "the file" : field.key, damage.name));
    Device device(displayFor(screen, kSeed), kSeed);
    if (file.ends_with(".txt")) {
        device.editFiles(file, [&](std::string& text) { text = damaged(text, field.key, damage); });
    } else {
        device.editPropertyList(file, [&](Value& list) { list = damaged(list, field.key, damage); });
    }
    device.open(screen.name);
    device.wait(1);
    const Player* player = Player::of(screen.name);
    if (player) {
        // A list three times over is played three times over.
        const double times = std::string_view(damage.name) == "over-long" ? 4 : 2;
        const double most = times * whole.playSeconds + 30, end = device.now() + most;
        player->playUntil(
            device, [&] { return player->isDone(device) || device.now() > end; }, most + 1);
        if (player->isDone(device)) return;
    }
    if (!whole.hasBackButton && !whole.hasBackKey) return;
    EXPECT_GT(device.timesLogged("*" + name + "*"), 0) << "it did not end, and logged nothing of " << name;
    EXPECT_TRUE(backLeaves(device, whole.hasBackButton))
        << (player ? "it neither ended nor could be left" : "it could not be left");
}

// Each key of each data table that the screen reads, damaged everywhere in the file at once: the screen is
// played to its end, or, where its player cannot get there in twice the time that the whole pack takes (four
// times for an over-long list), it has logged what it skipped by the file's name and its back button leaves
// it (the back key where it shows none). The sanitizers catch what else goes wrong. The kinds of damage that
// fit a key take turns over the keys, from a turn of the screen's own, so that a file that many screens read
// has each key damaged in many ways; the file as a whole is both emptied and made over-long. Sprite sheets,
// particles, physics shapes, skeletal exports and animation packs are the engine's to read, and its own test
// damages them.
TEST_P(EveryScreen, SurvivesADamagedField) {
    const Screen& screen = GetParam();
    const Undamaged whole = undamaged(screen);
    const std::vector<Screen> rows = screens();
    size_t turn = std::ranges::find(rows, screen.name, &Screen::name) - rows.begin();
    for (const auto& [file, fields] : whole.tables) {
        for (const Field& field : fields) {
            const std::vector<const Damage*> fitting = damagesOf(field);
            // The file as a whole takes every damage that fits it.
            if (field.key.empty()) {
                for (const Damage* damage : fitting) playDamaged(screen, whole, file, field, *damage);
            } else {
                playDamaged(screen, whole, file, field, *fitting[turn++ % fitting.size()]);
            }
        }
    }
}

}  // namespace
}  // namespace test
