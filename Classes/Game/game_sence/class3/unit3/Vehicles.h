// The six vehicles, their parts and what each does on the street and in the shop.
#pragma once

#include "Game/game_sence/class3/unit3/FixVehicleFiles.h"

namespace game::qdFixVehicle {

inline constexpr int kMascotTag = 999;
inline constexpr int kEndEffectTag = 1000;
inline constexpr int kStarsTag = 1010;
inline constexpr int kBeltOn = 1001, kBeltOff = 1002;
inline constexpr int kSecondCar = 50;
// The size the layout is drawn for. kHigh is also the distance both layers slide between street
// and shop, so it must match the shop layer's offset of 1536 in init.
inline constexpr float kWide = 2048, kHigh = 1536;

// One part of a vehicle, in the vehicle's own space. Tag 0 ends a list.
struct Part {
    // Code finds parts by this number, so it must be unique within a vehicle. buildVehicle turns 2
    // and 3 as wheels, except on the subway, where tags above 100 turn.
    int tag;
    const char* frame;
    Vec2 at;
    const char* broken;  // null for a part that never breaks
    // Multiplied by the body's scale, as the part is its child: a lamp at 0.7 on a body at 1.2
    // shows at 0.84.
    float scaleX = 1, scaleY = 1;
    // Negative values put a part behind the body, as with the subway's wheels.
    int z = 1;
};

// By vehicle number 1-6.
struct Vehicle {
    // Also the key by which the street code looks up the vehicle's picture and spoken lines.
    const char* word;
    const char* body;
    float scale;
    int z;
    // In the shop layer's space, which lies 1536 below the window during the street scene. The bus
    // at 2664 thus shows at height 1128, and its x of 2314 is beyond the right edge of a 2048 wide
    // view.
    Vec2 start;
    // The distance is stretched by scaledX but the time is not, so vehicles drive faster in a
    // wider window. Keep the time above 3 seconds, or the drive ends before the breakdown can stop
    // it.
    float inDistance, inSeconds;
    const char* sound;
    // Gives the same speed as the way in: the bike covers 3284 in about 9.38 seconds coming and
    // 2460 in about 7.03 leaving, both 350 a second.
    float offDistance, offSeconds;
    // Seconds for one full turn, so a smaller number spins faster.
    float wheelTurn;
    // Height of the mascot and word board in the window, not on the shop layer.
    float boardY;
    Vec2 stand;
    std::vector<Part> parts;
};

// The place in this list is the vehicle's number, counted from 1. Reordering it means changing the
// named numbers and step counts below, and the comparisons with v_ in the street code.
inline const Vehicle kVehicles[] = {
    {"bus",
     "gongjiao.png",
     1.2f,
     3,
     {2314, 2664},
     2560,
     4.266667f,
     "l3u3_yinxiao_bus.mp3",
     2560,
     2560.0f / 600,
     1,
     962,
     {1108, 925},
     {{1, "gjchemen_0001.png", {395, 231.5f}, "gjchemenbad_0001.png"},
      {2, "lunzi_0003.png", {124, 71}, "lunzibad_0001.png"},
      {3, "lunzi_0003.png", {620, 71}, "lunzibad_0001.png"},
      {4, "bchedeng_0003.png", {67, 156.5f}, "bchedengbad_0001.png"},
      {5, "bhoushijig_0004.png", {5.5f, 324}, "bhoushijigbad_0001.png"},
      {6, "haomapai_0001.png", {120, 399.5f}, "haomapaibad_0001.png"}}},
    {"double-deckerbus",
     "daba.png",
     1.2f,
     3,
     {2314, 2232},
     2560,
     4.6545453f,
     "l3u3_yinxiao_bus.mp3",
     2560,
     2560.0f / 550,
     1,
     568,
     {1108, 925},
     {{1, "dbchemen_0001.png", {424.5f, 166.5f}, "dbchemenbad_0001.png"},
      {2, "lunzi_0003.png", {178, 64}, "lunzibad_0001.png"},
      {3, "lunzi_0003.png", {625.5f, 64}, "lunzibad_0001.png"},
      {4, "bchedeng_0002.png", {82, 142}, "bchedengbad_0001.png", 0.7f, 0.7f},
      {5, "bhoushijig_0002.png", {118.5f, 186.5f}, "bhoushijigbad_0001.png", 0.5f, 0.5f},
      {6, "haomapai_0001.png", {160, 307}, "haomapaibad_0001.png", 0.85f, 0.85f},
      {7, "dbpaizi_0001.png", {429, 307}, "dbpaizibad_0001.png", 2, 0.85f}}},
    {"taxi",
     "chuzu.png",
     0.7f,
     2,
     {2325, 2534},
     2484,
     5.52f,
     "l3u3_yinxiao_car.mp3",
     2484,
     2484.0f / 450,
     0.5f,
     962,
     {1112, 928},
     {{1, "czchemen_0002.png", {393, 232}, "czchemenbad_0001.png"},
      {2, "lunzi_0002.png", {205, 66}, "lunzibad_0001.png"},
      {3, "lunzi_0002.png", {668, 66}, "lunzibad_0001.png"},
      {4, "schedeng_0001.png", {118, 187}, "schedengbad_0001.png"},
      {5, "shoushijig_0001.png", {285, 230}, "shoushijigbad_0001.png", 0.85f, 0.85f},
      {6, "czpaizi_0001.png", {457.5f, 430.5f}, "czpaizibad_0001.png", 1, 1, 6}}},
    {"bike",
     "danche.png",
     0.7f,
     2,
     {2238, 2642},
     3284,
     9.382857f,
     "l3u3_yinxiao_bike.mp3",
     2460,
     2460.0f / 350,
     5,
     1192,
     {1124, 920},
     {{1, "lanzi_0001.png", {41.5f, 235}, "lanzibad_0001.png"},
      {2, "dclunzi_0001.png", {27, 62}, "dclunzibad_0001.png"},
      {3, "dclunzi_0001.png", {421, 62}, "dclunzibad_0001.png"},
      {4, "caide_0001.png", {198.5f, 57.5f}, "caidebad_0001.png", 0.75f, 0.75f},
      {5, "lingdang_0001.png", {147, 311}, "lingdangbad_0001.png", 0.5f, 0.5f},
      {6, "lianzi_0001.png", {298, 57}, nullptr}}},
    {"car",
     kUnpaintedCar,
     0.7f,
     1,
     {2290, 2261},
     3284,
     6.568f,
     "l3u3_yinxiao_car.mp3",
     3284,
     3284.0f / 500,
     0.5f,
     700,
     {1100, 926},
     {{1, "jcchemen_0001.png", {408, 282}, "sjcchemenbad_0001.png"},
      {2, "lunzi_0001.png", {178, 77}, "lunzibad_0001.png", 1, 1, 2},
      {3, "lunzi_0001.png", {639, 77}, "lunzibad_0001.png", 1, 1, 2},
      {4, "schedeng_0001.png", {56, 201.5f}, "schedengbad_0001.png"},
      {5, "shoushijig_0002.png", {273.5f, 285}, "shoushijigbad_0001.png"}}},
    {"subway",
     "h35_ditie01.png",
     0.692f,
     1,
     {2258, 1709},
     3284,
     6.568f,
     "h35subway.mp3",
     3284,
     3284.0f / 500,
     2,
     234,
     {1019, 884},
     {{101, "h35_ditie_luntai0004.png", {111, 3}, "h35_ditie_luntai0001.png", 1, 1, -1},
      {102, "h35_ditie_luntai0004.png", {396, 3}, "h35_ditie_luntai0002.png", 1, 1, -1},
      {103, "h35_ditie_luntai0004.png", {536, 3}, "h35_ditie_luntai0003.png", 1, 1, -1},
      {104, "h35_ditie_luntai0004.png", {816.5f, 3}, nullptr, 1, 1, -1},
      {2, "h35_ditie_deng0001.png", {41.5f, 330}, "h35_ditie_deng_huai.png"},
      {3, "h35_ditie_chuanghu0001.png", {576.5f, 159}, "h35_ditie_chuanghu_huai.png"}}},
};
inline constexpr int kSubway = 6, kCar = 5, kBike = 4;
// The repair steps of each vehicle; the step table must hold at least these.
inline constexpr int kStepCounts[] = {5, 6, 5, 4, 5, 3};
// Measured in the second car's own space. buildVehicle makes one wheel sprite for each entry.
inline constexpr float kSecondCarWheelX[] = {86, 356, 506, 782, 935, 1209};

inline const Vehicle& vehicle(int v) {
    // Numbers out of range give the nearest end, 0 the bus and 9 the subway, so the array is never
    // read outside its bounds. A wrong number therefore shows up as a wrong vehicle, not as a
    // failure.
    return kVehicles[std::clamp(v, 1, 6) - 1];
}

// How much wider than 4:3 the window is.
inline float k() {
    // A 2048 by 1536 window gives 1, and a 1920 by 1080 one about 1.33.
    return windowSize().width / windowSize().height / 1.3333334f;
}

inline float scaledX(float x) {
    // Fits distances as well as positions: 1800 stays 1800 in a window 2048 wide and becomes 2250
    // in one 2560 wide.
    return x * windowSize().width / kWide;
}

// Grows by `by` and settles again, once.
inline Action pulseOnce(float seconds, float from, float by) {
    // Takes twice the given seconds and begins at whatever scale the node has, so `from` should be
    // its current scale to avoid a drift. With 0.5, 1.2 and 0.1 it goes to 1.3 and back to 1.2 in
    // 1 second.
    return sequence(scaleTo(seconds, from + by), scaleTo(seconds, from));
}

inline Action turning(float seconds) {
    // The negative angle turns counterclockwise, which suits wheels rolling to the left. It has no
    // end, so the caller has to stop or pause it.
    return forever(rotateBy(seconds, -360));
}

inline Rect square(Vec2 centre, float side) {
    // Reaches half the side each way: a side of 40 round x 100 spans 80 to 120.
    return Rect::around(centre, Size{side, side});
}

}  // namespace game::qdFixVehicle
