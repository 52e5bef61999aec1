/*
 * Turns a manifest into a map from paths to file contents. build settles the folder and the
 * enciphering, expands the entries of each section and hands them to that section's add method,
 * which makes the contents and stores them through write, or through writePlain for sounds. The
 * painter, the folder, the flag and the files belong to the builder and outlast a call, so nested
 * manifests share them and a path can be taken only once in the whole pack. Bad input is reported
 * through the entry it came from.
 */
#include "Builder.h"

#include <filesystem>

#include "Presets.h"
#include "PropertyList.h"
#include "Sound.h"
#include "Unit.h"

namespace pack {
namespace {

using Path = std::filesystem::path;

// Inside a property list, keys may be patterns too, and {each: "{1..3}", ...} in a list stands for three
// elements.
Item expandData(const Item& data) {
    Item result = data;
    result.children.clear();
    if (data.kind == Item::Kind::Map) {
        for (const Variant& entry : expandEntries(data)) result.children.push_back(expandData(entry.item));
        return result;
    }
    // A copy, because "each" is taken out before the element is expanded.
    for (Item element : data.children) {
        const std::string pattern = element.kind == Item::Kind::Map ? element["each"].textOr("") : "";
        element.erase("each");
        // An element without "each" gets the empty pattern, which has no braces and so yields it
        // exactly once. Repeated values in "each" fail, as expandEntries refuses equal names.
        for (const Variant& one : expandEntries(mapOf({{pattern, element}})))
            result.children.push_back(expandData(one.item));
    }
    return result;
}

}  // namespace

Builder::Builder(const Item& figures, Cipher cipher) : cipher_(std::move(cipher)) {
    painter_.define(figures);
}

void Builder::build(const Item& manifest) {
    // A misspelt section stops the build here instead of being passed over.
    manifest.allowOnly({"folder", "root", "encipher", "define", "unit", "images", "sheets", "sounds", "data",
                        "particles", "armatures", "animationPacks", "physics", "also"});
    painter_.define(manifest["define"]);
    enciphered_ = manifest["encipher"].flag();
    if (manifest["unit"]) {
        Item expanded = manifestOfUnit(manifest["unit"]);
        // The nested build sets the flag afresh from its own manifest, so it has to be handed
        // down; without this the unit's files would be written plain. The folder, too, comes from
        // the unit's manifest.
        expanded.set("encipher", scalar(enciphered_ ? "true" : "false"));
        build(expanded);
    } else {
        folder_ = Path(manifest["root"].textOr("resources")) / manifest.need("folder").text();
    }

    using Adder = void (Builder::*)(const Variant&);
    // A section that is absent expands to no entries, so its method is not called.
    constexpr std::pair<const char*, Adder> kSections[] = {
        {"images", &Builder::addImage},
        {"sheets", &Builder::addSheet},
        {"sounds", &Builder::addSound},
        {"data", &Builder::addData},
        {"particles", &Builder::addParticles},
        {"armatures", &Builder::addArmature},
        {"animationPacks", &Builder::addAnimationPack},
        {"physics", &Builder::addPhysicsShapes},
    };
    for (const auto& [section, add] : kSections) {
        for (const Variant& variant : expandEntries(manifest[section])) (this->*add)(variant);
    }
    // Has to come last: each nested build overwrites the folder and the flag that the sections
    // above rely on.
    for (const Item& other : manifest["also"].list()) build(other);
}

void Builder::addImage(const Variant& image) {
    write(image.item.key, encodePicture(painter_.paint(image), image.item.key), image.item);
}

void Builder::addSheet(const Variant& sheet) {
    Item frames = sheet.item;
    // Without a "texture" the name follows the list: ui/buttons.plist gets buttons.png. The key is
    // erased afterwards because each remaining entry is painted as a frame.
    const std::string texture =
        frames["texture"].textOr(Path(frames.key).filename().replace_extension(".png"));
    frames.erase("texture");
    writeSheet(frames.key, texture, paintFrames(frames), frames);
}

// The host opens clips itself to measure them, so they are never enciphered.
void Builder::addSound(const Variant& sound) {
    writePlain(sound.item.key, makeSound(sound.item), sound.item);
}

void Builder::addData(const Variant& data) {
    const Item& item = data.item;
    write(item.key, item.kind == Item::Kind::Scalar ? item.text() : writePropertyList(expandData(item)),
          item);
}

void Builder::addParticles(const Variant& particles) {
    const Item& item = particles.item;
    // fx/snow.plist gets fx/snow_particle.png beside it. The list is given only the file name,
    // without the folder.
    const Path texture = Path(item.key).replace_extension().concat("_particle.png");
    write(item.key, writeParticles(item, texture.filename()), item);
    write(texture, encodePicture(painter_.paint({particlePicture(item)}), texture), item);
}

void Builder::addArmature(const Variant& armature) {
    const Item& item = armature.item;
    const Path stem = Path(item.key).replace_extension();
    // Painted once for both uses, so the armature and its sheet work from the same frames. For
    // a/cat.xml the sheet is a/cat0.plist with a/cat0.png.
    const auto frames = paintFrames(item.need("frames"));
    write(item.key, writeArmature(item, stem.filename(), frames), item);
    writeSheet(stem.string() + "0.plist", stem.filename().string() + "0.png", frames, item);
}

void Builder::addAnimationPack(const Variant& animations) {
    write(animations.item.key, writeAnimationPack(animations.item), animations.item);
}

void Builder::addPhysicsShapes(const Variant& shapes) {
    write(shapes.item.key, writePhysicsShapes(shapes.item), shapes.item);
}

std::vector<Frame> Builder::paintFrames(const Item& frames) {
    std::vector<Frame> painted;
    for (const Variant& frame : expandEntries(frames))
        painted.push_back({frame.item.key, painter_.paint(frame)});
    return painted;
}

void Builder::writeSheet(const std::string& name, const std::string& texture,
                         const std::vector<Frame>& frames, const Item& origin) {
    const Sheet sheet = packSheet(frames, texture, origin);
    write(name, sheet.propertyList, origin);
    // `texture` is a bare file name; this puts it in the folder of the property list.
    write(Path(name).replace_filename(texture), encodePicture(sheet.texture, texture), origin);
}

void Builder::write(const std::string& name, const std::string& content, const Item& origin) {
    writePlain(name, enciphered_ ? cipher_.encipher(content) : content, origin);
}

void Builder::writePlain(const std::string& name, std::string content, const Item& origin) {
    // Normalised before the check, so that a name climbing out through inner ".." parts shows it
    // at the front, and two spellings of one path count as the same. An absolute name replaces the
    // folder when joined, hence the first test.
    const Path path = (Path(folder_) / name).lexically_normal();
    if (path.is_absolute() || *path.begin() == "..") origin.fail("'" + name + "' lies outside the pack");
    if (!files_.emplace(path, std::move(content)).second) origin.fail("'" + name + "' is named twice");
}

}  // namespace pack
