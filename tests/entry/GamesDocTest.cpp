// docs/games.md holds a line for every row of the table of screens, and what each line says is true of the
// tree: the class is declared in the code's folder, the manifest fills the resource folder, the test plays
// the screen, and the kit column says whether the game goes through the kit.
#include <filesystem>
#include <fstream>

#include "entry/Screens.h"
#include "support/Player.h"

namespace test {
namespace {

namespace fs = std::filesystem;

const fs::path kSource = SOURCE_FOLDER;

std::string textOf(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
}

struct Line {
    std::string screen, position, type, code, resources, manifest, test, kit;
};

// The cells of a row of the table, without their backticks; "—" stands for none.
std::vector<std::string> cellsOf(std::string_view row) {
    std::vector<std::string> cells;
    std::istringstream parts(std::string(row.substr(1, row.size() - 2)));
    for (std::string cell; std::getline(parts, cell, '|');) {
        std::erase(cell, '`');
        const auto first = cell.find_first_not_of(' '), last = cell.find_last_not_of(' ');
        cells.push_back(first == std::string::npos ? "" : cell.substr(first, last - first + 1));
    }
    return cells;
}

std::vector<Line> linesOfThePage() {
    std::vector<Line> lines;
    std::istringstream page(textOf(kSource / "docs/games.md"));
    bool inTable = false;
    for (std::string row; std::getline(page, row);) {
        if (row.starts_with("| screen |")) inTable = true;
        if (!inTable || !row.starts_with("| `")) {
            if (inTable && row.empty()) break;
            continue;
        }
        auto cells = cellsOf(row);
        cells.resize(8);
        lines.push_back({cells[0], cells[1], cells[2], cells[3], cells[4], cells[5], cells[6], cells[7]});
    }
    return lines;
}

std::string positionOf(const Screen& screen) {
    return screen.kind == StepKind::Daily ? "—" : fmt::format("{} {}", screen.level, screen.unit);
}

bool anyFileIn(const fs::path& folder, const std::function<bool(const std::string&)>& holds) {
    if (!fs::is_directory(folder)) return false;
    return std::ranges::any_of(fs::directory_iterator(folder), [&](const fs::directory_entry& entry) {
        return entry.is_regular_file() && holds(textOf(entry.path()));
    });
}

std::string folderOfManifest(const fs::path& manifest) {
    std::istringstream text(textOf(manifest));
    for (std::string row; std::getline(text, row);) {
        if (row.starts_with("folder: ")) return row.substr(8);
    }
    return "";
}

TEST(GamesPage, HasALineForEveryScreenInTheTablesOrder) {
    std::vector<std::string> listed, table;
    for (const Line& line : linesOfThePage()) listed.push_back(line.screen);
    for (const Screen& screen : screens()) table.push_back(screen.name);
    EXPECT_EQ(listed, table);
}

TEST(GamesPage, SaysWhatIsTrueOfEachScreen) {
    for (const Line& line : linesOfThePage()) {
        SCOPED_TRACE(line.screen);
        const Screen* screen = findScreen(line.screen);
        if (!screen) continue;  // the test above names it
        EXPECT_EQ(line.position, positionOf(*screen));

        const fs::path code = kSource / "Classes" / line.code;
        EXPECT_TRUE(anyFileIn(code,
                              [&](const std::string& text) {
                                  return text.find(fmt::format("class {} ", line.type)) != std::string::npos;
                              }))
            << line.type << " is declared in " << line.code;

        if (line.manifest != "—") {
            EXPECT_EQ(folderOfManifest(kSource / line.manifest), line.resources);
        }

        const std::string tests = textOf(kSource / "tests" / line.test);
        EXPECT_TRUE(tests.find(fmt::format("\"{}\"", line.screen)) != std::string::npos ||
                    tests.find(line.type) != std::string::npos)
            << line.test << " plays it";

        const bool usesKit = anyFileIn(code, [](const std::string& text) {
            return text.find("#include \"Game/publicClass/GameKit.h\"") != std::string::npos;
        });
        EXPECT_EQ(line.kit, usesKit ? "yes" : "no");
    }
}

}  // namespace
}  // namespace test
