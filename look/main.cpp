// Pictures of screens at their start, middle and end on the windows children have, on one contact sheet for
// a person to look at. Everything runs in virtual time from fixed seeds, so the same tree gives the same
// pictures; --pictures writes each one by itself too, for comparing two trees.
#include <filesystem>

#include "Sheet.h"
#include "course/GameRewardLayer.h"
#include "entry/Entries.h"
#include "support/Player.h"
#include "support/Windows.h"

namespace look {
namespace {

using namespace test;

constexpr char kUsage[] =
    "usage: ./run look [SCREEN...] [--size WxH] [--out FILE] [--pictures FOLDER]\n"
    "Every screen, or those named, at its start, middle and end on each of the windows 1024x768, 1280x800,\n"
    "1136x640 and 2400x1080 (turned for a screen that stands upright), or on the one --size gives. The\n"
    "middle and end are where the screen's test player gets to, the end without the reward laid over it.\n"
    "Prints the path of the sheet.\n";

// The run that measures a screen and the run that is pictured both start from this seed, so that
// the end found in the first also holds for the second.
constexpr uint32_t kSeed = 1;
// Since the screen was opened.
constexpr double kStartSeconds = 2;
// Also the end assumed when the measuring run throws.
constexpr double kEndWithoutPlayer = 10;
// The limit given to the player in both runs.
constexpr double kMostPlaySeconds = 1200;

// The screens are borrowed pointers, and an empty `pictures` means that no single pictures are
// written.
struct Options {
    std::vector<const Screen*> screens;
    std::vector<Display> windows{std::begin(kWindows), std::end(kWindows)};
    std::string out = "look.png";
    std::string pictures;
};

std::optional<Display> parseSize(const std::string& text) {
    int width = 0, height = 0;
    char by = 0, rest = 0;
    // The fourth conversion is there to catch trailing text: "1280x800" fills three, "1280x800a"
    // fills four and is refused, and so is "1280", which fills one.
    if (std::sscanf(text.c_str(), "%d%c%d%c", &width, &by, &height, &rest) != 3 || by != 'x') return {};
    if (width < 64 || height < 64 || width > kLargestImageSide || height > kLargestImageSide) return {};
    return windowOfSize(width, height);
}

// An empty result makes main print the usage and stop.
std::optional<Options> parse(std::span<char*> words) {
    Options options;
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string word = words[i];
        // An option that comes last has no value, so it falls through to the screen names and, if
        // none matches, to the usage.
        const bool hasValue = i + 1 < words.size();
        if (word == "--size" && hasValue) {
            const auto window = parseSize(words[++i]);
            if (!window) return {};
            // Replaces the standard windows instead of adding to them; if --size is repeated, the
            // last one counts.
            options.windows = {*window};
        } else if (word == "--out" && hasValue) {
            options.out = words[++i];
        } else if (word == "--pictures" && hasValue) {
            options.pictures = words[++i];
        } else if (const Screen* screen = findScreen(word)) {
            options.screens.push_back(screen);
        } else {
            fmt::print(stderr, "{}",
                       word.starts_with("-") ? "" : fmt::format("no screen is named {}\n", word));
            return {};
        }
    }
    if (options.screens.empty()) {
        for (const Screen& screen : screens()) options.screens.push_back(&screen);
    }
    return options;
}

// Plays until `condition` or the player's end; a screen without a player is only watched.
void playUntil(Device& device, const Player* player, const std::function<bool()>& condition) {
    if (!player) {
        while (!condition()) device.step();
        return;
    }
    // The player's own end is joined to the condition, so a play that finishes early stops there.
    player->playUntil(
        device, [&] { return condition() || player->isDone(device); }, kMostPlaySeconds);
}

// How long the screen's player takes to reach its end.
double playingSeconds(const Screen& screen, const Display& window) {
    // Plays on a device of its own, which is then thrown away. The steps before playing must match
    // those in look, including the wait, because the result is measured from the opening and is
    // used there as a time on the second device. Exceptions pass through to look.
    const Player* player = Player::of(screen.name);
    if (!player) return kEndWithoutPlayer;
    Device device(window, kSeed);
    device.open(screen.name);
    const double opened = device.now();
    device.wait(kStartSeconds);
    player->playToEnd(device, kMostPlaySeconds);
    return device.now() - opened;
}

// Runs the screen twice: once to learn when it ends, then on a fresh device to take the pictures.
// An exception in the second run becomes the row's note, and the pictures taken before it are
// kept.
Row look(const Screen& screen, const Display& window) {
    Row row{window};
    const Player* player = Player::of(screen.name);
    double end = kEndWithoutPlayer;
    try {
        // If this throws, `end` keeps its ten seconds and the note is set, which also changes how
        // the last stretch is run below.
        end = playingSeconds(screen, window);
    } catch (const std::exception&) {
        row.note = "not played to its end";
    }
    try {
        Device device(window, kSeed);
        device.open(screen.name);
        const double opened = device.now();
        const auto since = [&] { return device.now() - opened; };
        const auto take = [&](const char* moment) {
            row.pictures.push_back({moment, since(), device.picture()});
        };
        device.wait(kStartSeconds);
        // The reward's own screen shows it from the start; the reward laid over a game comes at its end.
        const bool showsReward = device.first<GameRewardLayer>() != nullptr;
        take("start");
        // Half of a short play may lie before the start picture: an end at 3 s would put the
        // middle at 1.5 s, so it is held at 2 s or later. An end at 60 s gives 30 s.
        playUntil(device, player, [&] { return since() >= std::max(kStartSeconds, end / 2); });
        take("middle");
        // A player that failed to reach its end in the first run is left out here, and the screen
        // is only watched until `end`.
        playUntil(device, row.note.empty() ? player : nullptr, [&] { return since() >= end; });
        // The scene as the child leaves it: the reward laid over it has a row of its own.
        if (GameRewardLayer* reward = device.first<GameRewardLayer>(); reward && !showsReward)
            reward->setVisible(false);
        take("end");
    } catch (const std::exception& error) {
        // Replaces an earlier note, as this error says why pictures are lacking.
        row.note = error.what();
    }
    return row;
}

void writePictures(const Block& block, const std::string& folder) {
    std::filesystem::create_directories(folder);
    for (const Row& row : block.rows) {
        for (const Picture& picture : row.pictures) {
            // Screen, window and moment together keep the names apart, for example
            // NAME-1280x800-middle.png.
            const std::string name = fmt::format("{}-{}x{}-{}.png", block.screen, row.window.width,
                                                 row.window.height, picture.moment);
            picture.image.savePng(std::filesystem::path(folder) / name);
        }
    }
}

}  // namespace
}  // namespace look

int main(int argc, char** argv) {
    using namespace look;
    game::entry::load();
    const auto options = parse({argv + 1, argv + argc});
    if (!options) {
        fmt::print(stderr, "{}", kUsage);
        return 2;
    }
    std::vector<Block> blocks;
    for (const Screen* screen : options->screens) {
        const std::vector<Display> windows = windowsFor(*screen, options->windows);
        if (windows.empty()) {
            fmt::print(stderr, "{} is not shown on a {}\n", screen->name,
                       options->windows.front().tablet ? "tablet" : "phone");
            continue;
        }
        // The reference holds only until the next emplace_back, so it must not be kept beyond this
        // turn of the loop.
        Block& block = blocks.emplace_back(Block{screen->name});
        for (const Display& window : windows) {
            // Qualified because the function and its namespace share a name.
            block.rows.push_back(look::look(*screen, window));
            // A note is reported but does not stop the run or change the exit code; that is 2 for
            // bad arguments and 1 for a sheet that cannot be written.
            if (!block.rows.back().note.empty())
                fmt::print(stderr, "{} on {}x{}: {}\n", screen->name, window.width, window.height,
                           block.rows.back().note);
        }
        if (!options->pictures.empty()) writePictures(block, options->pictures);
    }
    // A plain file name such as look.png has no parent, so there is no folder to make.
    if (const auto folder = std::filesystem::path(options->out).parent_path(); !folder.empty())
        std::filesystem::create_directories(folder);
    if (!writeSheet(blocks, options->out)) {
        fmt::print(stderr, "cannot write {}\n", options->out);
        return 1;
    }
    fmt::print("{}\n", std::filesystem::absolute(options->out).string());
    return 0;
}
