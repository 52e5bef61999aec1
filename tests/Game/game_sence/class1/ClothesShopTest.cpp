/*
 * Serves the customers of the clothes shop on a simulated device, through kPlayer, which drags the
 * garment on offer to the customer. The first test follows a whole step and its timing on both
 * displays, with one wrong drop. The second looks at how a garment's picture changes during a
 * drag. The third calls the random draw directly, without opening the game.
 */
#include "Game/game_sence/class1/unit5/VXCIUV_QelClothes.h"
#include "support/Player.h"

namespace test {
namespace {

using namespace game::qelClothes;

using Clothes = VXCIUV_QelClothes;

// Gives null while the game is absent or takes no touches, so the player holds still between
// customers instead of dragging a garment that cannot be taken.
Sprite* offered(Device& device) {
    const auto* game = device.first<Clothes>();
    return game && game->isTouchEnabled() ? device.find(kAnyGarment) : nullptr;
}

// Takes the garment in the hand to the customer.
void play(Device& device) {
    Sprite* garment = offered(device);
    const auto* customer = device.first<VXCIUV_QelClothes_Roles>();
    if (garment && customer) device.drag(garment, customer->bounds().centre());
}

const Player kPlayer("clothes-shop", play);

using ClothesShop = OnBothDisplays;
ON_BOTH_DISPLAYS(ClothesShop);

TEST_P(ClothesShop, SixCustomersAreDressedAndTheStepIsReportedOnce) {
    Device device(GetParam());
    device.startStep(1, 5, StepKind::UnitGame);
    device.wait(3);
    device.shot("0-welcome");
    EXPECT_EQ(device.timesHeard(kWelcomes[0]), 1);

    device.waitUntil([&] { return offered(device); }, "the first garment", 30);
    Sprite* garment = offered(device);
    const float offeredScale = garment->scale();
    device.wait(0.6);
    const Vec2 inHand = garment->position();
    device.shot("1-offered");
    EXPECT_TRUE(device.find(requestFrame("*"))) << "the request is shown";
    // This makes 2.1 s since the garment was offered, just past the 2 s for which the request
    // stays.
    device.wait(1.5);
    EXPECT_FALSE(device.find(requestFrame("*"))) << "the request stays 2 s";
    // Now 3.2 s have gone by, so the first pulse, due at 3 s, is under way and the scale differs.
    device.wait(1.1);
    EXPECT_NE(garment->scale(), offeredScale) << "an untouched garment pulses every 3 s";
    device.wait(1);

    // A drop beside the customer: back in the hand, and no more pulse.
    device.drag(garment, {10, windowSize().height - 10});
    // Socks and shoes come back a little beside where they were offered.
    EXPECT_LT(distance(garment->position(), inHand), 31);
    EXPECT_EQ(garment->scale(), offeredScale);
    // Longer than the 3 s between pulses, so one would have started by now.
    device.wait(4);
    EXPECT_EQ(garment->scale(), offeredScale) << "the pulse does not come back";
    EXPECT_EQ(device.timesHeard(kPutOn), 0);

    for (int served = 1; served <= 6; ++served) {
        // Stops at each garment put on, so the check below finds no report after any of them, not
        // even the sixth. The report is looked for after the reward.
        kPlayer.playUntil(device, [&] { return device.timesHeard(kPutOn) == served; });
        device.wait(0.6);
        if (served == 3) device.shot("2-dressed");
        EXPECT_THAT(device.reports(), IsEmpty());
    }
    device.waitToHear(kPraise);
    device.shot("3-cheering");
    device.waitForReward(5);
    device.wait(3);
    device.shot("4-reward");
    for (int garmentNumber = 0; garmentNumber < 6; ++garmentNumber)
        EXPECT_EQ(device.timesHeard(requestClip(garmentNumber)), 1);
    for (const char* word : {"pants", "jackets", "shirt", "cap", "socks", "shoes"})
        EXPECT_EQ(device.timesHeard(wordClip(word)), 1) << word;
    EXPECT_EQ(device.timesHeard("role_Bye_*"), 6);
    EXPECT_THAT(device.reports(), ElementsAre("1 5 3 0 0 0"));
}

TEST(ClothesShopRules, SocksAndShoesTakeTheCustomersPictureOnlyWhileDragged) {
    Device device;
    device.startStep(1, 5, StepKind::UnitGame);
    // The draw decides when garment 7 comes up, so the player serves whoever is before it.
    kPlayer.playUntil(device, [&] { return offered(device) && device.find(garmentFrame(7, "*")); });
    Sprite* garment = offered(device);
    const std::string neutral = garment->frameName();
    device.wait(0.6);
    device.press(garment);
    EXPECT_EQ(garment->frameName(), neutral) << "a touch alone changes nothing";
    // A move of 5 each way is already a drag and changes the picture.
    device.moveTo(Vec2{garment->position()} + Vec2{5, 5});
    EXPECT_NE(garment->frameName(), neutral);
    EXPECT_THAT(garment->frameName(), Not(HasSubstr("clothes_7_")));
    device.moveTo({10, 10});
    device.cancel();
    EXPECT_EQ(garment->frameName(), neutral) << "a cancelled drag is a drop that misses";
    // Given to the customer this time, it keeps the picture it took in the drag.
    play(device);
    device.wait(0.1);
    EXPECT_THAT(garment->frameName(), Not(HasSubstr("clothes_7_")));
}

TEST(ClothesShopRules, EachGarmentGoesToADifferentCustomerWhoMayWearIt) {
    Device device;
    std::set<std::vector<int>> orders;
    // The wait in the loop's step moves the clock on by a second, so each draw is made at a
    // different time.
    for (int second = 0; second < 40; ++second, device.wait(1)) {
        const Clothes::Draw draw = Clothes::randomQuestion();
        // Six different wearers for six garments: no customer is drawn twice and none is left out.
        EXPECT_EQ(std::set(draw.wearer.begin(), draw.wearer.end()).size(), 6);
        for (int garment = 0; garment < Clothes::kGarments; ++garment)
            EXPECT_THAT(Clothes::kWearers[garment], Contains(draw.wearer[garment]));
        // Checked against plain numbers, so a change to the table of wearers shows up here as
        // well.
        EXPECT_THAT(draw.wearer[Clothes::Pants], AnyOf(0, 2));
        EXPECT_THAT(draw.order, UnorderedElementsAre(0, 1, 2, 3, 4, 5));
        orders.insert({draw.order.begin(), draw.order.end()});
    }
    // Six garments have 720 orders, so repeats among 40 draws are few; a draw that ignored the
    // clock would give far fewer than 20.
    EXPECT_GT(orders.size(), 20) << "the draw follows the clock";
}

}  // namespace
}  // namespace test
