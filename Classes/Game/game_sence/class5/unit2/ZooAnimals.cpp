#include "Game/game_sence/class5/unit2/ZooAnimals.h"

namespace game::zoo {

std::string_view eatClip(std::string_view foodFrame) {
    constexpr std::pair<std::string_view, std::string_view> kClips[] = {
        {"h8_sw_0002.png", "h8eat5.mp3"}, {"h8_sw_0006.png", "h8eat1.mp3"}, {"h8_sw_0007.png", "h8eat1.mp3"},
        {"h8_sw_0008.png", "h8eat3.mp3"}, {"h8_sw_0009.png", "h8eat3.mp3"}, {"h8_sw_0010.png", "h8eat2.mp3"},
        {"h8_sw_0003.png", "h8eat4.mp3"}, {"h8_sw_0005.png", "h8eat4.mp3"},
    };
    const auto found =
        std::ranges::find(kClips, foodFrame, &std::pair<std::string_view, std::string_view>::first);
    return found == std::end(kClips) ? std::string_view() : found->second;
}

namespace {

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
    std::vector<std::string> lacks;
    if (scene["boxsprites"].size() < 6 || scene["mxsprites"].size() < 6)
        lacks.push_back("six heads and boxes");
    if (!hasTags(scene["foodsprites"], 1, 3)) lacks.push_back("the food slots 1-3");
    if (!hasTags(scene["dungsprites"], 1001, 1009)) lacks.push_back("the dropping spots 1001-1009");
    for (const Animal& animal : kAnimals)
        if (scene["cookbook"][animal.key].size() < 3)
            lacks.push_back(fmt::format("three foods for {}", animal.key));
    if (lacks.empty()) return true;
    debugLog("h8_zooScene.plist lacks {}", fmt::join(lacks, ", "));
    return false;
}

}  // namespace game::zoo
