/*
 * Checks the zoo's scene file before sprites are built from it, and matches a food's frame with
 * its eating sound. isComplete is the gate: init and the turns index records and use search
 * results unchecked on the strength of its answer. Anything more they come to rely on in the scene
 * should be tested there too.
 */
#include "Game/game_sence/class5/unit2/ZooAnimals.h"

#include "common/PersonalApi.h"

namespace game::zoo {

std::string_view eatClip(std::string_view foodFrame) {
    constexpr std::pair<std::string_view, std::string_view> kClips[] = {
        {"h8_sw_0002.png", "h8eat5.mp3"}, {"h8_sw_0006.png", "h8eat1.mp3"}, {"h8_sw_0007.png", "h8eat1.mp3"},
        {"h8_sw_0008.png", "h8eat3.mp3"}, {"h8_sw_0009.png", "h8eat3.mp3"}, {"h8_sw_0010.png", "h8eat2.mp3"},
        {"h8_sw_0003.png", "h8eat4.mp3"}, {"h8_sw_0005.png", "h8eat4.mp3"},
    };
    const auto found =
        std::ranges::find(kClips, foodFrame, &std::pair<std::string_view, std::string_view>::first);
    // A food without an entry gives an empty view, and eatFood then plays no crunch.
    return found == std::end(kClips) ? std::string_view() : found->second;
}

namespace {

// Every sprite is whole; a head's name is that of the heads' frames before the animal's number.
bool isWhole(const Value& sprites, bool heads = false) {
    return std::ranges::all_of(sprites, [&](const Value& sprite) {
        if (!heads) return PersonalApi::isWholeSprite(sprite);
        // Works on a copy, since the record is const and its name lacks the number. Only the frame
        // of animal 1 is looked up, not all eight.
        Value named = sprite;
        named.set("name", Value(sprite["name"].text() + "1.png"));
        return PersonalApi::isWholeSprite(named);
    });
}

bool hasTags(const Value& sprites, int first, int last) {
    for (int tag = first; tag <= last; ++tag) {
        const bool found =
            std::ranges::any_of(sprites, [&](const Value& sprite) { return sprite["tag"].toInt() == tag; });
        if (!found) return false;
    }
    return true;
}

}  // namespace

bool isComplete(const Value& scene) {
    // Faults are gathered first, so that one log line names them all.
    std::vector<std::string> lacks;
    if (scene["boxsprites"].size() < 6 || scene["mxsprites"].size() < 6)
        lacks.push_back("six heads and boxes");
    if (!hasTags(scene["foodsprites"], 1, 3)) lacks.push_back("the food slots 1-3");
    if (!hasTags(scene["dungsprites"], 1001, 1009)) lacks.push_back("the dropping spots 1001-1009");
    if (!isWhole(scene["boxsprites"], true) || !isWhole(scene["mxsprites"]) ||
        !isWhole(scene["foodsprites"]) || !isWhole(scene["dungsprites"]))
        lacks.push_back("a whole sprite in every record");
    for (const Animal& animal : kAnimals) {
        const Value& foods = scene["cookbook"][animal.key];
        const bool known = std::ranges::all_of(
            foods, [](const Value& food) { return frameCache().contains(foodFrame(food.toInt())); });
        // all_of is true of an empty list, so it is the size test that catches an animal with no
        // foods.
        if (foods.size() < 3 || !known) lacks.push_back(fmt::format("three known foods for {}", animal.key));
    }
    if (lacks.empty()) return true;
    debugLog("h8_zooScene.plist lacks {}", fmt::join(lacks, ", "));
    return false;
}

}  // namespace game::zoo
