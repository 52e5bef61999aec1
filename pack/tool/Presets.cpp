/*
 * Expands short manifest entries into the text of data files: particles and physics bodies as
 * property lists, armatures as JSON and animations as XML. The public writers do not depend on
 * each other and keep nothing between calls; each checks its input, fills in defaults and returns
 * the whole text. The property lists are first built as a tree of items, while writeArmature()
 * also needs the frames, whose names and sizes it copies.
 */
#include "Presets.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <numbers>

#include "Palette.h"
#include "PropertyList.h"

namespace pack {
namespace {

using Json = nlohmann::ordered_json;

// The base of every particle definition, written as manifest text and parsed on each use. A preset
// lists just what differs from it, so a change here reaches all presets that do not set the same
// key.
constexpr const char* kParticleDefaults =
    "{emitterType: 0, maxParticles: 24, duration: 0.15, particleLifespan: 0.6, particleLifespanVariance: 0.2,"
    " angle: 90, angleVariance: 180, speed: 380, speedVariance: 160, gravityx: 0, gravityy: 0,"
    " sourcePositionVariancex: 10, sourcePositionVariancey: 10, startParticleSize: 64,"
    " startParticleSizeVariance: 20, finishParticleSize: 16, rotationStart: 0, rotationEnd: 0,"
    " rotationEndVariance: 180, blendFuncSource: 1, blendFuncDestination: 771}";

const std::map<std::string, const char*> kParticlePresets = {
    {"burst", "{}"},
    {"confetti",
     "{maxParticles: 70, duration: 0.6, particleLifespan: 1.4, angleVariance: 50, speed: 900, gravityy: "
     "-1100}"},
    {"fountain",
     "{maxParticles: 40, duration: -1, particleLifespan: 0.9, angleVariance: 20, speed: 600, gravityy: "
     "-1100}"},
    {"shower",
     "{maxParticles: 50, duration: -1, angle: 270, angleVariance: 15, speed: 500, gravityy: -700, "
     "startParticleSize: 32}"},
    {"rise",
     "{maxParticles: 14, duration: -1, particleLifespan: 2, angleVariance: 15, speed: 160, speedVariance: "
     "50, sourcePositionVariancex: 50}"},
    {"swirl", "{emitterType: 1, duration: 0.6, maxRadius: 200, minRadius: 20, rotatePerSecond: 240}"},
};

// The place, scale and turn that bones and key frames have in common.
Json poseOf(const Item& item) {
    // The angle goes out in radians as two values of opposite sign: 90 degrees becomes 1.571 and
    // -1.571.
    const double turn = item["rotate"].numberOr(0) * std::numbers::pi / 180;
    // A list gives each axis its own number, a single number serves both, and a missing key gives
    // the fallback. An empty item therefore yields the pose at rest: place 0, scale 1, no turn.
    const auto part = [&](const char* key, int axis, double fallback) {
        const Item& value = item[key];
        return value.kind == Item::Kind::List ? value.pair()[axis].number() : value.numberOr(fallback);
    };
    return {{"x", part("at", 0, 0)},
            {"y", part("at", 1, 0)},
            {"cX", part("scale", 0, 1)},
            {"cY", part("scale", 1, 1)},
            {"kX", turn},
            {"kY", -turn}};
}

// `z` is the bone's place in the manifest's list, so the order in which bones are written matters.
Json boneOf(const Item& bone, int z, const std::vector<Frame>& frames) {
    bone.allowOnly({"shows", "parent", "at", "scale", "rotate"});
    Json json = poseOf(bone);
    json.update({{"name", bone.key}, {"parent", bone["parent"].textOr("")}, {"z", z}, {"dI", 0}});
    json["display_data"] = Json::array();
    for (const Item& frame : bone["shows"].list()) {
        // Names are compared whole, file extension included, so that a misspelt frame is refused
        // here with its place in the manifest.
        if (std::ranges::find(frames, frame.text(), &Frame::name) == frames.end()) {
            frame.fail("the armature has no frame '" + frame.text() + "'");
        }
        json["display_data"].push_back(
            {{"name", frame.text()}, {"displayType", 0}, {"skin_data", Json::array({poseOf({})})}});
    }
    return json;
}

// The keys of a bone are spread evenly over the movement; a bone without keys rests.
Json movementOf(const Item& movement, const Item& bones) {
    constexpr int kFramesPerSecond = 60;
    movement.allowOnly({"seconds", "loop", "keys"});
    // Half a second becomes 30 frames.
    const int length = std::lround(movement.need("seconds").number() * kFramesPerSecond);
    // The loop below goes by the bones, so keys for an unknown bone would be dropped without a
    // word if they were not looked for here.
    for (const Item& track : movement["keys"].entries()) {
        if (!bones[track.key]) track.fail("the armature has no bone '" + track.key + "'");
    }
    Json tracks = Json::array();
    for (const Item& bone : bones.entries()) {
        std::vector<Item> keys = movement["keys"][bone.key].list();
        // The list is a copy, so an empty key can be added to it. It poses the bone at rest, fully
        // opaque, and every bone gets a track.
        if (keys.empty()) keys.emplace_back();
        Json frames = Json::array();
        for (size_t i = 0; i < keys.size(); ++i) {
            keys[i].allowOnly({"at", "scale", "rotate", "opacity", "show"});
            // The fraction is cut off, so an opacity of 50% gives 127.
            const int alpha = keys[i]["opacity"] ? keys[i]["opacity"].length(1) * 255 : 255;
            frames.push_back(poseOf(keys[i]));
            // Four keys over 30 frames fall at 0, 10, 20 and 30. Division rounds down, so over 25
            // frames they fall at 0, 8, 16 and 25, the last still on the end. Testing `i` first
            // avoids dividing by zero when there is one key.
            frames.back().update({{"fi", i ? length * i / (keys.size() - 1) : 0},
                                  {"dI", int(keys[i]["show"].numberOr(0))},
                                  {"z", 0},
                                  {"twE", 0},
                                  {"tweenFrame", true},
                                  {"color", {{"a", alpha}, {"r", 255}, {"g", 255}, {"b", 255}}}});
        }
        tracks.push_back({{"name", bone.key}, {"dl", 0}, {"frame_data", frames}});
    }
    return {{"name", movement.key},
            {"dr", length},
            {"lp", movement["loop"].flag()},
            {"sc", 1},
            {"mov_bone_data", tracks}};
}

Item pointText(double x, double y) {
    // Doubled braces stand for literal ones, so 0.5 and 0.5 give "{ 0.5,0.5 }".
    return scalar(fmt::format("{{ {:g},{:g} }}", x, y));
}

// Starts from defaults and overwrites what the body gives. If several outlines are present,
// "circle" goes before "polygon" and that before "box"; with none of them, the missing "box" is
// reported.
Item fixtureOf(const Item& body) {
    body.allowOnly({"box", "circle", "polygon", "density", "friction", "restitution"});
    Item fixture = Item::parse(
        "{density: 2, friction: 0.4, restitution: 0.1, filter_categoryBits: 1, filter_maskBits: 65535,"
        " filter_groupIndex: 0, isSensor: false, userdataCbValue: 0}",
        body);
    for (const char* key : {"density", "friction", "restitution"}) {
        if (body[key]) fixture.set(key, scalar(body[key].number()));
    }
    fixture.set("fixture_type", scalar(body["circle"] ? "CIRCLE" : "POLYGON"));
    if (body["circle"]) {
        fixture.set("circle",
                    mapOf({{"radius", scalar(body["circle"].number())}, {"position", pointText(0, 0)}}));
    } else if (body["polygon"]) {
        const auto& corners = body["polygon"].list();
        if (corners.size() < 3 || corners.size() > 8) body["polygon"].fail("a polygon has 3 to 8 points");
        Item points = listOf({});
        for (const Item& corner : corners)
            points.children.push_back(pointText(corner.pair()[0].number(), corner.pair()[1].number()));
        // "polygons" is a list of polygons, each a list of points, hence the extra level around a
        // single one.
        fixture.set("polygons", listOf({points}));
    } else {
        // The box is centred on the origin: 40 by 20 gives corners at 20 and 10 to either side,
        // listed in order around the outline.
        const double x = body.need("box").pair()[0].number() / 2, y = body["box"].pair()[1].number() / 2;
        fixture.set(
            "polygons",
            listOf({listOf({pointText(-x, -y), pointText(x, -y), pointText(x, y), pointText(-x, y)})}));
    }
    return fixture;
}

}  // namespace

// Without a picture of its own, the particle gets a white star 64 pixels across.
Item particlePicture(const Item& particles) {
    if (particles["picture"]) return particles["picture"];
    return Item::parse("{size: 64, shape: star, fill: white}", particles);
}

// Builds the definition in layers where the later one wins: defaults, then colour, then preset,
// then "set". The texture name comes last, so that not even "set" can replace it.
std::string writeParticles(const Item& particles, const std::string& textureName) {
    particles.allowOnly({"preset", "colour", "picture", "set"});
    Item definition = Item::parse(kParticleDefaults, particles);
    const Colour colour = particles["colour"] ? parseColour(particles["colour"]) : kWhite;
    for (const std::string end : {"start", "finish"}) {
        definition.set(end + "ColorRed", scalar(colour.red));
        definition.set(end + "ColorGreen", scalar(colour.green));
        definition.set(end + "ColorBlue", scalar(colour.blue));
        // The colour's opacity counts at the start only; particles finish at 0.2 unless a later
        // layer says otherwise.
        definition.set(end + "ColorAlpha", scalar(end == "start" ? colour.alpha : 0.2));
    }
    const Item preset = Item::parse(choose(particles.need("preset"), kParticlePresets), particles);
    for (const Item* changes : {&preset, &particles["set"]}) {
        for (const Item& entry : changes->entries()) definition.set(entry.key, entry);
    }
    definition.set("textureFileName", scalar(textureName));
    return writePropertyList(definition);
}

// `frames` has to contain each frame that a bone shows. The JSON type keeps keys in the order they
// are inserted.
std::string writeArmature(const Item& armature, const std::string& name, const std::vector<Frame>& frames) {
    armature.allowOnly({"frames", "bones", "movements"});
    Json bones = Json::array(), movements = Json::array(), textures = Json::array();
    for (const Item& bone : armature.need("bones").entries())
        bones.push_back(boneOf(bone, bones.size(), frames));
    // Movement names may be patterns, and each variant becomes a movement of its own over the same
    // bones.
    for (const Variant& movement : expandEntries(armature.need("movements"))) {
        movements.push_back(movementOf(movement.item, armature["bones"]));
    }
    for (const Frame& frame : frames) {
        // Here the extension is dropped, "cat.png" becoming "cat", while the bones' display data
        // keeps it. A name without a dot stays whole.
        textures.push_back({{"name", frame.name.substr(0, frame.name.rfind('.'))},
                            {"width", frame.bitmap.width},
                            {"height", frame.bitmap.height},
                            {"pX", 0.5},
                            {"pY", 0.5}});
    }
    return Json{{"content_scale", 1},
                {"armature_data", Json::array({{{"name", name}, {"bone_data", bones}}})},
                {"animation_data", Json::array({{{"name", name}, {"mov_data", movements}}})},
                {"texture_data", textures},
                {"config_file_path", Json::array({name + "0.plist"})},
                {"config_png_path", Json::array({name + "0.png"})}}
        .dump(1);
}

std::string writeAnimationPack(const Item& animations) {
    animations.allowOnly({"sheets", "animations"});
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<animations>\n";
    // Only the text is escaped; the element names are literals from this function.
    const auto element = [&](int depth, const char* name, const std::string& text) {
        xml += fmt::format("{0}<{1}>{2}</{1}>\n", std::string(depth, '\t'), name, escapeXml(text));
    };
    for (const Item& sheet : animations["sheets"].list()) element(1, "plist", sheet.text());
    for (const Variant& variant : expandEntries(animations.need("animations"))) {
        const Item& animation = variant.item;
        animation.allowOnly({"delay", "flipX", "flipY", "frames"});
        xml += "\t<animation>\n";
        element(2, "name", animation.key);
        element(2, "delay", animation.need("delay").text());
        for (const char* flip : {"flipX", "flipY"})
            element(2, flip, animation[flip].flag() ? "true" : "false");
        for (Item pattern : animation.need("frames").list()) {
            const std::string names = pattern.text();
            // A frame pattern is a plain text, so it is made the key of a one-entry map for
            // expandEntries() to unfold: "cat_{01..03}.png" gives three frames. As each list entry
            // is expanded by itself, an animation may list the same frame again.
            for (const Variant& frame : expandEntries(mapOf({{names, pattern}})))
                element(2, "spriteFrame", frame.item.key);
        }
        xml += "\t</animation>\n";
    }
    return xml + "</animations>\n";
}

// The keys of `shapes` may be patterns too, each variant getting its own body with one fixture and
// its anchor point at the middle.
std::string writePhysicsShapes(const Item& shapes) {
    Item bodies = mapOf({});
    for (const Variant& body : expandEntries(shapes)) {
        bodies.set(body.item.key, mapOf({{"anchorpoint", pointText(0.5, 0.5)},
                                         {"fixtures", listOf({fixtureOf(body.item)})}}));
    }
    return writePropertyList(
        mapOf({{"metadata", mapOf({{"format", scalar(1)}, {"ptm_ratio", scalar(32)}})}, {"bodies", bodies}}));
}

}  // namespace pack
