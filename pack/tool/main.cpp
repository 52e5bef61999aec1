// Builds the sample pack. docs/sample-pack.md describes the manifests.
#include <filesystem>
#include <fstream>
#include <iostream>

#include "Builder.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage =
    "usage: packtool build MANIFEST OUTPUT RECEIPT FIGURES CIPHER\n"
    "       packtool sweep OUTPUT RECEIPT...\n";

// Each element is one line without its newline. A blank line comes back as an empty string, and a
// last line needs no newline to count.
std::vector<std::string> linesOf(const fs::path& file) {
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error(file.string() + ": cannot be read");
    std::vector<std::string> lines;
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

void writeWhole(const fs::path& file, const std::string& content) {
    // A bare file name has an empty parent path, which is no directory to create; made absolute,
    // it has the current one.
    fs::create_directories(fs::absolute(file).parent_path());
    // The content goes to a neighbour first and is renamed when complete, so a failed write never
    // leaves half a file under the real name.
    const fs::path partial = file.string() + ".partial";
    std::ofstream stream(partial, std::ios::binary);
    stream << content;
    // Closing flushes the buffer, so the test that follows also sees a write that fails at the
    // very end, as on a full disk.
    stream.close();
    if (!stream) throw std::runtime_error(file.string() + ": cannot be written");
    fs::rename(partial, file);
}

// The receipt lists the files made. It goes first and comes back last, so only a whole run is trusted.
void build(const std::string& manifest, const fs::path& output, const fs::path& receipt,
           const std::string& figures, const fs::path& cipherFile) {
    fs::remove(receipt);
    auto cipher = linesOf(cipherFile);
    // Both elements exist after this: a shorter file is filled up with empty strings, and lines
    // past the second are dropped.
    cipher.resize(2);
    pack::Builder builder(pack::Item::load(figures), {cipher[0], cipher[1]});
    builder.build(pack::Item::load(manifest));
    std::string names;
    for (const auto& [name, content] : builder.files()) {
        writeWhole(output / name, content);
        names += name + "\n";
    }
    writeWhole(receipt, names);
}

// Refuses a file that two manifests make, and deletes those that none makes any more.
void sweep(const fs::path& output, const std::vector<std::string>& receipts) {
    std::map<fs::path, std::string> makers;
    for (const std::string& receipt : receipts) {
        for (const std::string& name : linesOf(receipt)) {
            // An existing entry is not overwritten by emplace, so on a clash the entry still names
            // the earlier receipt.
            const auto [first, isNew] = makers.emplace(output / name, receipt);
            if (isNew) continue;
            fs::remove(first->second);  // whichever of the two keeps the file has to write it again
            fs::remove(receipt);
            throw std::runtime_error(name + " is made by both " + fs::path(first->second).stem().string() +
                                     " and " + fs::path(receipt).stem().string());
        }
    }
    // The iterator throws on a directory that does not exist, so a first sweep needs it made.
    fs::create_directories(output);
    // Paths are gathered first and deleted afterwards, because the iterator may not cope with
    // entries that vanish while it walks.
    std::vector<fs::path> stale;
    for (const auto& entry : fs::recursive_directory_iterator(output)) {
        // Both sides start with the same output path as it was given, so they compare equal. A
        // leftover "x.partial" is in no receipt and goes too.
        if (entry.is_regular_file() && !makers.contains(entry.path())) stale.push_back(entry.path());
    }
    for (const fs::path& file : stale) fs::remove(file);
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> words(argv + 1, argv + argc);
    try {
        // The command itself counts: build has exactly five arguments after it. Wrong usage exits
        // with 2, a failed run with 1.
        if (words.size() == 6 && words[0] == "build") {
            build(words[1], words[2], words[3], words[4], words[5]);
        } else if (words.size() >= 2 && words[0] == "sweep") {
            sweep(words[1], {words.begin() + 2, words.end()});
        } else {
            std::cerr << kUsage;
            return 2;
        }
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
