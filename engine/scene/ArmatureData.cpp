/*
 * Reads skeletal exports into bones, displays and movements, and keeps them by full path. load()
 * fetches the sheets first, then builds the bones, whose displays look up frames, and last the
 * movements, whose tracks follow the order of the bones. Reading is lenient: a missing or mistyped
 * member becomes a fallback, so a damaged export gives a poorer figure instead of an exception.
 * get() shares the data, which therefore outlives its removal from the cache.
 */
#include "engine/scene/ArmatureData.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Sorting.h"
#include "engine/graphics/FrameCache.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// A member that is absent or of another type reads as the fallback.
const Json& member(const Json& object, const char* key) {
    static const Json none;
    // A miss returns a shared null, which is itself no object and iterates as empty, so look-ups
    // can be chained and looped over without checks. A hit refers into the parsed tree and is
    // valid as long as that tree.
    return object.is_object() && object.contains(key) ? object[key] : none;
}

float number(const Json& object, const char* key, float fallback = 0) {
    constexpr double kLargest = 1e6;
    const Json& value = member(object, key);
    // Booleans read as 1 or 0. The clamp keeps the later casts to int within range.
    return value.is_boolean()  ? value.get<bool>()
           : value.is_number() ? std::clamp(value.get<double>(), -kLargest, kLargest)
                               : fallback;
}

std::string text(const Json& value) {
    return value.is_string() ? value.get<std::string>() : "";
}

const Json& named(const Json& list, const std::string& name) {
    static const Json none;
    const auto found = std::find_if(list.begin(), list.end(),
                                    [&](const Json& item) { return text(member(item, "name")) == name; });
    return found == list.end() ? none : *found;
}

BonePose poseOf(const Json& json) {
    return {{number(json, "x"), number(json, "y")},
            {number(json, "cX", 1), number(json, "cY", 1)},
            {number(json, "kX"), number(json, "kY")}};
}

ArmatureData::Display displayOf(const Json& json, const Json& textures) {
    // An empty display still takes its place in the list, because keys choose displays by index.
    if (number(json, "displayType") != 0) return {};
    // Without a dot, rfind() gives npos and the whole name is the stem: "arm" and "arm.psd" both
    // look for "arm.png".
    const std::string name = text(member(json, "name")), stem = name.substr(0, name.rfind('.'));
    const Ref<Frame> frame = frameCache().get(stem + ".png");
    if (!frame) return {};
    const Json& texture = named(textures, stem);
    const Json& skins = member(json, "skin_data");
    const Vec2 pivot = frame->size().at(number(texture, "pX", 0.5f), number(texture, "pY", 0.5f));
    // The pivot is moved to the origin first, so that the skin's pose turns and scales the picture
    // about it. Of several skins the first counts.
    return {frame,
            (skins.empty() ? BonePose{} : poseOf(skins.front())).transform() * Transform::shift(-pivot)};
}

// Parents come before their children; a bone whose parent is unknown is left out.
void addBones(const Json& bones, const Json& textures, const std::string& parentName, int parent,
              ArmatureData& data) {
    // Every call scans the whole list for the children of one parent. If a hand is listed before
    // the arm it hangs from, the arm still becomes bone 0 and the hand bone 1 with parent 0. Of
    // bones with the same name the first one added stays, which also ends the recursion, as each
    // level must add a new name.
    for (const Json& json : bones) {
        ArmatureData::Bone bone{text(member(json, "name")), parent, int(number(json, "z")), poseOf(json)};
        const bool isNew =
            !bone.name.empty() && !std::ranges::count(data.bones, bone.name, &ArmatureData::Bone::name);
        if (!isNew || text(member(json, "parent")) != parentName) continue;
        for (const Json& display : member(json, "display_data"))
            bone.displays.push_back(displayOf(display, textures));
        data.bones.push_back(bone);
        // The parent is handed on as an index, since the vector may move its bones as it grows.
        addBones(bones, textures, bone.name, int(data.bones.size()) - 1, data);
    }
}

ArmatureData::Key keyOf(const Json& json) {
    // A missing channel is 255, so a key without a colour leaves the picture's own unchanged.
    const auto channel = [&](const char* key) { return int(number(member(json, "color"), key, 255)); };
    return {.frame = number(json, "fi"),
            .pose = poseOf(json),
            .colour = {channel("r"), channel("g"), channel("b"), channel("a")},
            .display = int(number(json, "dI")),
            .z = int(number(json, "z")),
            .easing = int(number(json, "twE")),
            .tweens = number(json, "tweenFrame", 1) != 0};
}

ArmatureData::Movement movementOf(const Json& json, const std::vector<ArmatureData::Bone>& bones) {
    // The speed is a factor on 60 frames a second: 0.5 gives 30. Its floor of 0.01, or 0.6 frames
    // a second, keeps a movement going forward even when the export says zero or less.
    ArmatureData::Movement movement{text(member(json, "name")), std::max(0.0f, number(json, "dr")),
                                    60 * std::max(0.01f, number(json, "sc", 1)), number(json, "lp", 1) != 0};
    for (const auto& bone : bones) {
        // A bone without keys gets an empty track all the same, because paint() finds a track by
        // the bone's index.
        auto& track = movement.tracks.emplace_back();
        for (const Json& key : member(named(member(json, "mov_bone_data"), bone.name), "frame_data"))
            track.push_back(keyOf(key));
        // keyAt() searches by bisection and needs this order. Stability lets the later of two keys
        // on the same frame win.
        sortStably(track, &ArmatureData::Key::frame);
    }
    return movement;
}

}  // namespace

Transform BonePose::transform() const {
    // The columns are the two axes, leaned separately. A plain clockwise turn by an angle has that
    // angle in skew.x and its negative in skew.y.
    return {Vec2{std::cos(skew.y), std::sin(skew.y)} * scale.x,
            Vec2{std::sin(skew.x), std::cos(skew.x)} * scale.y, position};
}

void ArmatureCache::load(const std::string& exportFile, const std::string& sheet,
                         const std::string& texture) {
    // The frames may have gone from their cache meanwhile.
    if (const auto loaded = exports_.find(files::fullPath(exportFile)); loaded != exports_.end()) {
        // The sheets noted at the first load are used here, whatever sheet is passed now.
        for (const std::string& name : loaded->second.sheets) frameCache().loadSheet(name, texture);
        return;
    }
    const auto content = files::readText(exportFile);
    if (!content) return;
    // With exceptions off, broken JSON parses to a discarded value, which is no object and so is
    // reported on the next line.
    const Json root = Json::parse(*content, nullptr, false);
    if (!member(root, "armature_data").is_array()) return reportMissing(exportFile);

    Export loaded;
    if (!sheet.empty()) {
        loaded.sheets = {sheet};
    } else {
        for (const Json& name : member(root, "config_file_path"))
            loaded.sheets.push_back(files::folderOf(exportFile) + text(name));
    }
    // This must come before addBones(): a display whose frame is not in the cache yet would stay
    // empty.
    for (const std::string& name : loaded.sheets) frameCache().loadSheet(name, texture);

    for (const Json& armature : member(root, "armature_data")) {
        const std::string name = text(member(armature, "name"));
        auto data = std::make_shared<ArmatureData>();
        addBones(member(armature, "bone_data"), member(root, "texture_data"), "", -1, *data);
        for (const Json& movement : member(named(member(root, "animation_data"), name), "mov_data")) {
            data->movements.push_back(movementOf(movement, data->bones));
        }
        loaded.armatures[name] = std::move(data);
    }
    // Stored last, so an export that failed above leaves no entry and can be loaded again.
    exports_[files::fullPath(exportFile)] = std::move(loaded);
}

void ArmatureCache::remove(const std::string& exportFile) {
    // The extracted node still owns the entry, so its sheet names can be read after it has left
    // the map.
    const auto removed = exports_.extract(files::fullPath(exportFile));
    if (!removed) return;
    for (const std::string& sheet : removed.mapped().sheets) frameCache().removeSheet(sheet);
}

void ArmatureCache::removeAll() {
    exports_.clear();
}

std::shared_ptr<const ArmatureData> ArmatureCache::get(const std::string& armatureName) const {
    // Files are searched in the order of their paths; if two hold the same name, the first path
    // wins.
    for (const auto& [file, loaded] : exports_) {
        if (auto found = loaded.armatures.find(armatureName); found != loaded.armatures.end())
            return found->second;
    }
    reportMissing(armatureName);
    return nullptr;
}

}  // namespace engine
