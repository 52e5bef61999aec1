/*
 * Reads and splits the issue's word list, and supplies the turn orders, draws and screen measures
 * that the duels build on. readIssue finds its file through the issue number in the session, so
 * that number must be set first. A file that can't be read is parsed as empty text and gives the
 * same result as an empty one.
 */
#include "Game/wordDuel/DuelIssue.h"

#include "Game/wordDuel/DuelFiles.h"

namespace game::wordDuel {

Session& session() {
    return processWide<Session>();
}

const std::array<Row, 11> kTurnOrders = {{
    {0, 1, 2, 3, 4, 5},
    {1, 3, 2, 4, 5, 0},
    {2, 1, 4, 3, 0, 5},
    {4, 2, 3, 5, 1, 0},
    {1, 5, 2, 0, 4, 3},
    {5, 2, 1, 0, 3, 4},
    {0, 3, 1, 2, 5, 4},
    {3, 2, 0, 5, 4, 1},
    {3, 0, 1, 4, 5, 2},
    {3, 5, 0, 2, 1, 4},
    {4, 3, 5, 1, 0, 2},
}};

Issue parseIssue(std::string_view text) {
    constexpr int kFields = 8;
    std::array<std::string, kFields> fields;
    int found = 0;
    size_t from = 0;
    for (; found < kFields - 1; ++found) {
        const size_t comma = text.find(',', from);
        if (comma == std::string_view::npos) break;
        fields[found] = std::string(text.substr(from, comma - from));
        from = comma + 1;
    }
    // Text that ends right after a comma adds no field unless that was the seventh comma: "yes,"
    // counts one field and leaves hasTitle false, while "yes,cat" counts two.
    if (from < text.size() || found == kFields - 1) fields[found++] = std::string(text.substr(from));
    if (found < kFields) debugLog("the word list has {} of its {} fields", found, kFields);

    Issue issue;
    issue.flag = fields[0] == "yes";
    issue.title = fields[1];
    issue.hasTitle = found >= 2;
    for (int word = 0; word < 6; ++word) issue.words[word] = fields[2 + word];
    return issue;
}

std::string issuePath(const std::string& file) {
    return fmt::format("updateResH5/ti_{}/{}", session().qiShu, file);
}

Issue readIssue() {
    const std::optional<std::string> text = files::readText(issuePath(kWordList));
    if (!text) debugLog("the issue has no word list");
    return parseIssue(text.value_or(""));
}

float unitDraw() {
    return float(rng::draw()) * (1.0f / 2147483648.0f);
}

int drawScaled(double factor) {
    // The cast drops the fraction, so a factor of 3.9 gives 0 to 3 even when unitDraw() is 1; a
    // factor of 4 could then give 4.
    return int(double(unitDraw()) * factor);
}

Fit fit() {
    // A 900 x 1600 surface gives r = 0.5625 x 1.5, about 0.84, and a content width of 1080.
    const Size surface = director().surfaceSize();
    const float r = surface.width / surface.height / (2.0f / 3);
    const float k = std::min(1.0f, r);
    return {r, k, 1280 * k, windowSize().height};
}

float outOfSight(const Node& node, float percent) {
    const float h = fit().h, at = h * percent / 100;
    const Rect box = node.bounds();
    return percent > 100 ? std::max(at, h + node.y() - box.y) : std::min(at, node.y() - box.top());
}

Vec2 ofSize(const Node& node, Vec2 percent) {
    return {node.width() * percent.x / 100, node.height() * percent.y / 100};
}

void fitHead(Node& frame, Ref<Sprite> head, float extra) {
    const bool sized = head->width() > 0 && head->height() > 0;
    const float scale = sized ? std::min(frame.width() / head->width(), frame.height() / head->height()) : 1;
    frame.add(head, {.at = frame.middle(), .scale = extra * scale});
}

}  // namespace game::wordDuel
