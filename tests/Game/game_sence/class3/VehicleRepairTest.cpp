#include "Game/game_sence/class3/unit3/FixVehicleFiles.h"
#include "support/Player.h"
#include "support/Windows.h"

namespace test {
namespace {

using namespace game::qdFixVehicle;

// The warning sign of the broken vehicle in the street (the signs of the shop are the vehicle's own).
Sprite* streetSign(Device& device) {
    for (const auto& sign : device.findAll(kWarning))
        if (sign->tag() == kNoTag && Device::canSee(*sign)) return sign.get();
    return nullptr;
}

// The blinking signs on the broken parts, shown or between two blinks.
std::vector<Sprite*> partSigns(Device& device) {
    std::vector<Sprite*> found;
    for (const auto& sign : device.findAll(kWarning))
        if (sign->tag() > 200 && sign->parent()->isShown() && sign->actionCount() > 0)
            found.push_back(sign.get());
    return found;
}

// The new parts resting on the belt, ready to be taken (the subway's wheels have such tags too).
std::vector<Sprite*> offered(Device& device) {
    std::vector<Sprite*> found;
    for (const auto& each : device.all<Sprite>())
        if (each->tag() >= 101 && each->tag() <= 104 && !each->parent()->as<Sprite>() && each->isIdle() &&
            Device::canSee(*each) && each->worldBounds().centre().y < 500)
            found.push_back(each.get());
    return found;
}

Sprite* car(Device& device) {
    for (const auto& each : device.findAll(kAnyCar))
        if (Device::canSee(*each)) return each.get();
    return nullptr;
}

// Rubs the can over the car with many small moves.
void paint(Device& device, Sprite* can, Sprite* body, int moves) {
    const Vec2 middle = Spot(body);
    device.press(can);
    device.moveTo(middle, 0.2);
    for (int i = 0; i < moves; ++i) device.moveTo(middle + Vec2{i % 2 ? 60.0f : -60.0f, 0});
    device.release();
}

void play(Device& device) {
    if (Sprite* sign = streetSign(device)) return device.tap(sign);
    const std::vector<Sprite*> parts = offered(device);
    if (parts.empty()) return;
    if (parts.front()->frameName().starts_with(kPaintCans)) {
        if (Sprite* body = car(device)) paint(device, parts.front(), body, 80);
        return;
    }
    const std::vector<Sprite*> signs = partSigns(device);
    if (!signs.empty()) device.drag(parts.front(), signs.front(), 0.3);
}

const Player kPlayer("vehicle-repair", play);

using VehicleRepair = OnBothDisplays;
ON_BOTH_DISPLAYS(VehicleRepair);

TEST_P(VehicleRepair, SixVehiclesAreRepairedAndDriveOff) {
    Device device(GetParam());
    device.startStep(3, 3, StepKind::UnitGame);
    device.wait(1.2);
    EXPECT_EQ(device.timesHeard(announcement("*")), 1);

    // A tap on the vehicle before its sign shows, and a tap beside it later, do nothing.
    device.wait(3);
    device.shot("1-street");
    for (const auto& body : device.all<Sprite>())
        if (body->tag() >= 1 && body->tag() <= 6 && Device::canSee(*body)) device.tap(body.get());
    device.waitUntil([&] { return streetSign(device) != nullptr; }, "the warning sign");
    device.tap(Vec2{40, 40});
    device.wait(0.5);
    EXPECT_EQ(device.timesHeard(kTapBroken), 0);
    EXPECT_EQ(device.timesHeard(kBroke), 1);
    device.shot("2-broken");
    const Rect said = device.find("h24_kuang04.png")->worldBounds();
    EXPECT_TRUE(said.x >= 0 && said.right() <= windowSize().width) << "the mascot's sentence stands whole";

    // Into the shop: no touch until the first parts have rolled in.
    device.tap(streetSign(device));
    EXPECT_EQ(device.timesHeard(kTapBroken), 1);
    EXPECT_EQ(device.timesHeard("l3u3_*_2.mp3"), 2);  // at the breakdown, and now
    device.waitUntil([&] { return !offered(device).empty(); }, "the first parts");
    device.wait(0.2);
    device.shot("3-shop");

    // A part dropped away from the marked one goes back to the belt.
    Sprite* part = offered(device).front();
    const int clicks = device.timesHeard(kClick);
    device.drag(part, Vec2{40, 1400}, 0.3);
    device.wait(0.3);
    EXPECT_EQ(device.timesHeard(kClick), clicks + 2);
    EXPECT_EQ(device.timesHeard(kFixIn), 0);
    EXPECT_TRUE(Device::canSee(*part));
    ASSERT_FALSE(partSigns(device).empty());

    // So does one whose drag is cancelled over the marked part.
    device.press(part);
    device.moveTo(partSigns(device).front(), 0.3);
    device.cancel();
    device.wait(0.3);
    EXPECT_EQ(device.timesHeard(kFixIn), 0);
    EXPECT_TRUE(Device::canSee(*part));

    // Through every vehicle; the car is painted by hand, to see the lift after the last stroke.
    int cars = 0;
    kPlayer.playUntil(device, [&] {
        const std::vector<Sprite*> parts = offered(device);
        const bool unpainted = device.find(kUnpaintedCar) != nullptr;
        if (parts.empty() || !parts.front()->frameName().starts_with(kPaintCans) || !unpainted)
            return device.showsReward();
        cars += 1;
        Sprite* can = parts[2];
        const int before = device.timesHeard(kClick);
        paint(device, can, car(device), 40);  // not enough: the count starts again
        device.wait(2.5);
        EXPECT_EQ(device.timesHeard(repairedSentence(5)), 0);
        device.shot("4-painting");
        paint(device, can, car(device), 75);
        EXPECT_TRUE(device.find(paintedCar(3)));
        EXPECT_EQ(device.timesHeard(kClick), before + 2);  // two pick-ups, no miss
        device.wait(2);
        EXPECT_EQ(device.timesHeard(repairedSentence(5)), 1);
        return device.showsReward();
    });
    device.shot("5-end");
    EXPECT_EQ(cars, 1);
    EXPECT_EQ(device.timesHeard(announcement("*")), 6);
    EXPECT_EQ(device.timesHeard(repairedSentence("?")), 6);
    EXPECT_EQ(device.timesHeard(kFixIn), 6 + 7 + 6 + 5 + 5 + 5);
    EXPECT_EQ(device.timesHeard(kEnd), 6);
    EXPECT_THAT(device.reports(), ElementsAre("3 3 3 0 0 0"));
}

TEST(VehicleRepairData, VehiclesWithShortRepairListsGoBackUnrepaired) {
    Device device;
    device.editPropertyList(kSteps, [](Value& table) {
        Value kinds = Value::array();
        for (int v = 0; v < 6; ++v) kinds.append(v == 0 ? table["kinds"].at(0) : Value::array());
        table.set("kinds", kinds);
    });
    device.startStep(3, 3, StepKind::UnitGame);
    kPlayer.playToEnd(device);
    EXPECT_EQ(device.timesHeard(repairedSentence("?")), 6);
    EXPECT_EQ(device.timesHeard(kFixIn), 6);  // the bus's alone
    EXPECT_EQ(device.timesLogged("*repair steps*"), 5);
    EXPECT_THAT(device.reports(), ElementsAre("3 3 3 0 0 0"));
}

// A step whose parts show nothing, or at no size, could never be done: every vehicle goes back unrepaired,
// and the shop still ends.
TEST(VehicleRepairData, AStepWithoutPartsToPickSendsEveryVehicleBackUnrepaired) {
    const struct {
        const char* key;
        std::optional<Value> value;
    } damages[] = {{"spriteframe", std::nullopt}, {"scale", std::nullopt}, {"scale", Value("0")}};
    for (const auto& [key, value] : damages) {
        SCOPED_TRACE(fmt::format("{} {}", key, value ? value->text() : "removed"));
        Device device;
        device.editPropertyList(kSteps, [&](Value& table) {
            Value kinds = Value::array();
            for (const Value& steps : table["kinds"]) {
                Value damaged = Value::array();
                for (Value step : steps) {
                    value ? step.set(key, *value) : step.erase(key);
                    damaged.append(step);
                }
                kinds.append(damaged);
            }
            table.set("kinds", kinds);
        });
        device.startStep(3, 3, StepKind::UnitGame);
        kPlayer.playToEnd(device);
        EXPECT_EQ(device.timesHeard(kFixIn), 0);
        EXPECT_EQ(device.timesLogged(
                      fmt::format("*veihclePlist.plist: step 1 of vehicle * no usable \"{}\"*", key)),
                  6);
        EXPECT_THAT(device.reports(), ElementsAre("3 3 3 0 0 0"));
    }
}

// A step beyond a vehicle's own would name a part it lacks: each is left out, and every vehicle is mended.
TEST(VehicleRepairData, VehiclesWithLongRepairListsTakeTheirOwnSteps) {
    Device device;
    device.editPropertyList(kSteps, [](Value& table) {
        Value kinds = Value::array();
        for (int v = 0; v < 6; ++v) {
            Value steps = table["kinds"].at(v);
            steps.append(steps.at(0));
            kinds.append(steps);
        }
        table.set("kinds", kinds);
    });
    device.startStep(3, 3, StepKind::UnitGame);
    kPlayer.playToEnd(device);
    EXPECT_EQ(device.timesHeard(kFixIn), 6 + 7 + 6 + 5 + 5 + 5);
    EXPECT_EQ(device.timesLogged("*1 more than*"), 6);
    EXPECT_THAT(device.reports(), ElementsAre("3 3 3 0 0 0"));
}

// The street and the shop are drawn at their own proportions, round things round, and still reach both sides
// of every window.
TEST(VehicleRepairLayout, TheStreetAndTheShopKeepTheirProportionsOnEveryWindow) {
    for (const Display& window : kWindows) {
        Device device(window);
        device.startStep(3, 3, StepKind::UnitGame);
        for (const char* backdrop : {kStreet, kShop}) {
            const auto sprites = device.all<Sprite>();
            const auto found = std::ranges::find_if(sprites, [&](const auto& each) {
                return matches(fmt::format("*{}", backdrop), each->frameName());
            });
            ASSERT_NE(found, sprites.end()) << backdrop;
            const Sprite& picture = **found;
            EXPECT_FLOAT_EQ(picture.scaleX(), picture.scaleY()) << backdrop << " on " << window.name;
            const Rect box = picture.worldBounds();
            EXPECT_LE(box.x, 0) << backdrop << " on " << window.name;
            EXPECT_GE(box.right(), windowSize().width) << backdrop << " on " << window.name;
        }
    }
}

}  // namespace
}  // namespace test
