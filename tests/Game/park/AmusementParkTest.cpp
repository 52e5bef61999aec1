#include "Game/park/ParkGameGameRewardLayer.h"
#include "Game/park/kursaal/VXQDKursaalLayer.h"
#include "support/Player.h"

namespace test {
namespace {

VXQDKursaalLayer* game(Device& device) {
    return device.first<VXQDKursaalLayer>();
}

const std::string& pictureOf(const Sprite& box) {
    static const std::string none;
    const auto* picture = box.child<Sprite>(VXQDKursaalLayer::kPictureTag);
    return picture && picture->isVisible() ? picture->frameName() : none;
}

// The picture of the word that was named last, as a child hears it.
std::string namedPicture(Device& device) {
    const VXQDKursaalLayer* layer = game(device);
    if (!layer) return {};
    for (auto sound = device.sounds().rbegin(); sound != device.sounds().rend(); ++sound) {
        for (const std::string& word : layer->words()) {
            if (*sound == layer->clipOf(word)) return layer->getObjImgBy(word);
        }
    }
    return {};
}

bool isAsking(Device& device) {
    const VXQDKursaalLayer* layer = game(device);
    return layer && layer->isTouchEnabled() && !device.findAll("h18box.png").empty();
}

void waitForQuestion(Device& device) {
    device.waitUntil([&] { return isAsking(device); }, "the boxes' question");
}

// A box that shows the named picture, or one that does not.
Sprite* box(Device& device, bool right) {
    const std::string named = namedPicture(device);
    for (const Ref<Sprite>& each : device.findAll("h18box.png")) {
        if (!pictureOf(*each).empty() && (pictureOf(*each) == named) == right) return each;
    }
    return nullptr;
}

const Player kPlayer("amusement-park", [](Device& device) {
    if (isAsking(device)) {
        if (Sprite* right = box(device, true)) device.tap(right);
    }
});

int starsShown(Device& device) {
    const auto* reward = device.first<ParkGameGameRewardLayer>();
    return reward ? reward->stars() : 0;
}

using AmusementPark = OnBothDisplays;
ON_BOTH_DISPLAYS(AmusementPark);

TEST_P(AmusementPark, TenQuestionsWithOneWrongBoxEndOnThreeStars) {
    Device device(GetParam());
    device.open("amusement-park");
    device.wait(2);
    device.shot("0-start");
    waitForQuestion(device);
    EXPECT_EQ(device.findAll("h18box.png").size(), 3);
    EXPECT_EQ(device.findAll("h18horn0001.png").size(), 3);
    device.wait(0.6);
    device.shot("1-question");

    device.tap(box(device, false));
    device.wait(1);
    EXPECT_EQ(device.findAll("h18horn0004.png").size(), 1) << "the wrong box's horn pops";
    device.wait(1.5);
    device.shot("2-wrong");
    EXPECT_TRUE(device.find("pub_Bubble.png")) << "the word is shown after a wrong box";
    EXPECT_EQ(device.findAll("h18box.png").size(), 2);

    kPlayer.playUntil(device, [&] { return device.find("*_word.png"); });
    device.wait(1);
    device.shot("3-caught");
    kPlayer.playToEnd(device);
    device.wait(4);
    device.shot("4-reward");

    EXPECT_EQ(starsShown(device), 3);
    EXPECT_EQ(game(device)->score, 9);
    EXPECT_EQ(game(device)->progressCount, 10);
    EXPECT_EQ(device.timesHeard("h18bow.mp3"), 11);
    EXPECT_THAT(device.reports(), IsEmpty());
    EXPECT_THAT(device.host().calls("getStarByLevelAndUnit"), IsEmpty());
}

TEST(AmusementParkRules, TheShortGameHasSixQuestions) {
    Device device;
    userDefaults::setInteger("nanducishu", 0);
    device.open("amusement-park");
    waitForQuestion(device);
    device.tap(box(device, false));
    kPlayer.playToEnd(device);
    device.wait(4);
    EXPECT_EQ(device.timesHeard("h18bow.mp3"), 7);
    EXPECT_EQ(game(device)->progressCount, 6);
    EXPECT_EQ(starsShown(device), 2) << "5 of 6";
    EXPECT_THAT(device.reports(), IsEmpty());
}

}  // namespace
}  // namespace test
