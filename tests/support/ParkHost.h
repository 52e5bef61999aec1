// The host's side of the park, in virtual time. A game is on the device once it has been downloaded (the
// sea chests come with the base pack); a download runs from 0 to 100 percent over three seconds and then
// answers 101. A test sets the network, makes a game's next download fail, or lets the units' words be
// found: `device.host().service<ParkHost>()`.
#pragma once

#include "support/FakeHost.h"

namespace test {

class ParkHost {
public:
    static constexpr int kFinished = 101;
    static constexpr double kSecondsAPercent = 0.03;
    static constexpr int kWireless = 2;

    explicit ParkHost(FakeHost& host);

    bool isOnDevice(int game) const { return installed_.contains(game); }
    bool isDownloading(int game) const { return percents_.contains(game); }
    // How many times a download was started.
    int downloadsStarted(int game) const;

    int network = kWireless;  // 0 none, 1 mobile data, anything else wireless
    // Games whose next download fails half way, reported through the host's entry for a failed download.
    std::set<int> failing;
    // Games whose download stops at 100 percent and never finishes.
    std::set<int> stalling;
    // Level and unit pairs whose words the host finds.
    std::set<std::pair<int, int>> units;

private:
    void download(int game);
    void advance(int game);

    FakeHost& host_;
    std::set<int> installed_ = {2};
    std::map<int, int> percents_;
    std::map<int, int> started_;
};

}  // namespace test
