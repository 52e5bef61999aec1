/*
 * Turns sprite sheet lists into frames found by name, in two phases. Loading a sheet parses its
 * list, asks for the texture ahead of time and queues both; settling later takes the queued sheets
 * in, in the order of loading. Lookups by name and removals settle first, so that they see what is
 * queued. Two tables work together: one leads from a name to its frame and the path of the sheet
 * that owns it, the other from a path to the names that sheet gave. Comparing them shows whether a
 * sheet still owns all it gave.
 */
#include "engine/graphics/FrameCache.h"

#include "engine/core/Log.h"
#include "engine/files/Value.h"
#include "engine/graphics/TextureCache.h"

namespace engine {
namespace {

Size sizeOf(const Value& value) {
    const Vec2 size = value.toPoint();
    return {size.x, size.y};
}

// Every format gives the shift from the untrimmed picture's centre to the trimmed one's.
Frame::Layout layoutOf(const Value& frame, int format) {
    Frame::Layout layout;
    Vec2 shift;
    if (format == 0) {
        layout.region = {frame["x"].toFloat(), frame["y"].toFloat(), frame["width"].toFloat(),
                         frame["height"].toFloat()};
        // The sign is dropped, since the corner below is worked out from half of this size.
        layout.size = {std::abs(frame["originalWidth"].toFloat()),
                       std::abs(frame["originalHeight"].toFloat())};
        shift = {frame["offsetX"].toFloat(), frame["offsetY"].toFloat()};
    } else if (format == 3) {
        layout.region = {frame["textureRect"].toRect().origin(), sizeOf(frame["spriteSize"])};
        layout.turned = frame["textureRotated"].toBool();
        layout.size = sizeOf(frame["spriteSourceSize"]);
        shift = frame["spriteOffset"].toPoint();
    } else {
        layout.region = frame["frame"].toRect();
        layout.turned = frame["rotated"].toBool();
        layout.size = sizeOf(frame["sourceSize"]);
        shift = frame["offset"].toPoint();
    }
    // A list without an original size is taken as untrimmed, and the corner is then the shift
    // alone.
    if (layout.size == Size{}) layout.size = layout.region.size();
    // An original of 100 by 80, trimmed to 40 by 20 and shifted by (5, 10), has its corner at (50
    // + 5 - 20, 40 + 10 - 10) = (35, 40).
    layout.corner = layout.size.centre() + shift - layout.region.size().centre();
    return layout;
}

}  // namespace

void FrameCache::loadSheet(const std::string& sheet, const std::string& textureFile) {
    if (isWhole(files::fullPath(sheet), textureFile)) return;
    Value list = Value::load(sheet);
    if (!list["frames"].isDictionary()) return;
    // This refers into the list, so the path has to be built from it before the list is moved away
    // below.
    const std::string& named = list["metadata"]["textureFileName"].text();
    const std::string usual =
        named.empty() ? sheet.substr(0, sheet.rfind('.')) + ".png" : files::folderOf(sheet) + named;
    Pending pending{.list = std::move(list),
                    .texture = textureFile.empty() ? usual : textureFile,
                    .path = files::fullPath(sheet),
                    .textureFile = textureFile};
    textureCache().readAhead(pending.texture);
    pending_.push_back(std::move(pending));
}

void FrameCache::settle() {
    // The queue is emptied before the first sheet is taken. Going in order lets the later of two
    // sheets win a shared name.
    for (const Pending& sheet : std::exchange(pending_, {})) take(sheet);
}

void FrameCache::take(const Pending& sheet) {
    const Ref<Texture> texture = textureCache().load(sheet.texture);
    // Without its texture a sheet is dropped whole, and what an earlier load of it gave stays as
    // it was.
    if (!texture) return;
    const Value& frames = sheet.list["frames"];
    const int format = sheet.list["metadata"]["format"].toInt();
    Taken& taken = taken_[sheet.path] = {sheet.textureFile, {}};
    for (int i = 0; i < frames.size(); ++i) {
        const std::string& name = frames.keys()[i];
        const Entry entry{make<Frame>(name, texture, layoutOf(frames.at(i), format)), sheet.path};
        // Overwriting also changes the owner, so the sheet that had the name before no longer
        // counts as whole.
        entries_[name] = entry;
        taken.names.push_back(name);
        for (const Value& alias : frames.at(i)["aliases"]) {
            entries_[alias.text()] = entry;
            taken.names.push_back(alias.text());
        }
    }
}

bool FrameCache::isWhole(const std::string& path, const std::string& textureFile) const {
    const auto taken = taken_.find(path);
    if (taken == taken_.end() || taken->second.textureFile != textureFile) return false;
    // A sheet on its way in may take its names.
    if (!pending_.empty()) return false;
    // A name fails here if it was removed as unused or has passed to another sheet.
    return std::ranges::all_of(taken->second.names, [&](const std::string& name) {
        const auto entry = entries_.find(name);
        return entry != entries_.end() && entry->second.sheet == path;
    });
}

void FrameCache::removeSheet(const std::string& sheet) {
    // A sheet still in the queue would otherwise come in after its removal.
    settle();
    const std::string path = files::fullPath(sheet);
    // Goes by the owner, so a name that another sheet has since taken over stays.
    std::erase_if(entries_, [&](const auto& entry) { return entry.second.sheet == path; });
    taken_.erase(path);
}

void FrameCache::removeUnused() {
    settle();
    std::erase_if(entries_, [](const auto& entry) { return entry.second.frame->isHeldOnce(); });
    // Has to follow the line above, as it looks at the entries that are left, and needs the queue
    // empty, or no sheet would count as whole. A sheet forgotten here is read again when next
    // loaded, while its frames still in use stay.
    std::erase_if(taken_, [&](const auto& taken) { return !isWhole(taken.first, taken.second.textureFile); });
}

void FrameCache::removeAll() {
    settle();
    entries_.clear();
    taken_.clear();
}

Ref<Frame> FrameCache::get(const std::string& name) {
    settle();
    if (auto found = entries_.find(name); found != entries_.end()) return found->second.frame;
    reportMissing(name);
    return nullptr;
}

bool FrameCache::contains(const std::string& name) {
    settle();
    return entries_.contains(name);
}

Ref<Animation> AnimationCache::get(const std::string& name) const {
    if (auto found = animations_.find(name); found != animations_.end()) return found->second;
    reportMissing(name);
    return nullptr;
}

Frames framesNamed(const std::vector<std::string>& names) {
    Frames frames;
    for (const std::string& name : names) frames.push_back(frameCache().get(name));
    return frames;
}

Frames framesNumbered(const std::string& format, int first, int last) {
    std::vector<int> numbers;
    const int step = last < first ? -1 : 1;
    // Both ends are included: 3 to 1 gives 3, 2, 1 and stops at 0, and equal ends give one number.
    for (int number = first; number != last + step; number += step) numbers.push_back(number);
    return framesNumbered(format, numbers);
}

Frames framesNumbered(const std::string& format, const std::vector<int>& numbers) {
    // Only the last field is a format: what comes before it may be a name from a data file.
    const size_t open = format.rfind('{'), close = format.find('}', open);
    // Without a field each number stands for the same frame.
    if (close == std::string::npos) return framesNamed(std::vector(numbers.size(), format));
    // In "cat_{:04}.png" the width is read from behind the colon, so 7 becomes cat_0007.png. In
    // "{}" there is nothing two places on, and the smaller bound keeps the start inside the text.
    const auto digits =
        int(leadingNumber(std::string_view(format).substr(std::min(open + 2, close), close - open - 1)));
    std::vector<std::string> names;
    for (int number : numbers) {
        names.push_back(fmt::format("{}{:0{}}{}", format.substr(0, open), number, std::clamp(digits, 1, 9),
                                    format.substr(close + 1)));
    }
    return framesNamed(names);
}

}  // namespace engine
