/*
 * Turns an issue's number and info file into what the practice screens use: file paths, the items
 * in playing order, texts split into characters, the family's photos and the answer to a grade.
 * The functions keep no state, and the issue's own paths all go through issuePath.
 */
#include "Game/speakingGame/double/DoublePractice.h"

#include "Game/publicClass/IssueItems.h"
#include "bridge/JNItools.h"
#include "bridge/VXInterface.h"

namespace game {

// ---- The issue and its items ----

namespace doublePractice {

std::string issuePath(int issue, std::string_view name) {
    return fmt::format("updateRes/ti_{}/{}", issue, name);
}

std::string infoFile(int issue) {
    return issuePath(issue, fmt::format("img/{}", infoName(issue)));
}

std::string frameSheet(int issue) {
    return issuePath(issue, fmt::format("img/speakPublic_nper{}Frame.plist", issue));
}

std::vector<Item> playList(const Value& info, int issue, bool hyphensAsBlanks) {
    std::vector<Item> items;
    for (const std::string& key : itemsInOrder(info, infoName(issue))) {
        const Value& entry = info[key];
        // The entry stays known by its key; only what is shown and scored loses its hyphens.
        items.push_back({key, hyphensAsBlanks ? host().replaceCharacter(key) : key, entry["isword"].text(),
                         entry["chinese"].text(), entry["img"].text(), entry["audio1"].text()});
        debugLog("---{}", items.back().text);
    }
    return items;
}

std::vector<std::string> characters(std::string_view text) {
    std::vector<std::string> each;
    for (size_t i = 0; i < text.size();) {
        // The lead byte alone sets the length; the bytes after it are not checked. 0xC3 gives 2
        // and 0xE4 gives 3, while a stray 0x80 gives 1, so the loop always moves on.
        const auto lead = static_cast<unsigned char>(text[i]);
        size_t length = 1;
        if (lead >= 0xF0 && lead < 0xF8) {
            length = 4;
        } else if (lead >= 0xE0) {
            length = lead < 0xF0 ? 3 : 1;
        } else if (lead >= 0xC0) {
            length = 2;
        }
        // A character cut short by the end of the text keeps what there is.
        length = std::min(length, text.size() - i);
        each.emplace_back(text.substr(i, length));
        i += length;
    }
    return each;
}

std::string photoFile(bool parent) {
    const std::string folder =
        JNItools::callJavaStaticStringMathodgetstring(hostClass::kPathUtils, "getPhotoPath");
    // The first file that exists wins, so userphoto.temp goes before parent.png. Folder and name
    // are joined with nothing between, so the folder must end in a slash.
    const std::vector<std::string> names = parent ? std::vector<std::string>{"userphoto.temp", "parent.png"}
                                                  : std::vector<std::string>{"childphoto.temp"};
    for (const std::string& name : names) {
        if (files::exists(folder + name)) return folder + name;
    }
    return "";
}

Band bandOf(int score, bool wordItem) {
    // Both limits belong to the higher band: 90 gets face 1, 89 and 60 get face 2, and 59 gets
    // face 3 with the longer wait.
    if (score >= 90) return {6, 1, 1};
    if (score >= 60) return {7, 2, 1};
    return {wordItem ? 10 : 11, 3, 3.5f};
}

Band unscoredBand(bool voice, bool wordItem, bool tablet, bool bit) {
    if (voice) return {bit ? 7 : 6, 1, 1};
    return {tablet || wordItem ? 10 : 11, 3, 3.5f};
}

}  // namespace doublePractice

}  // namespace game
