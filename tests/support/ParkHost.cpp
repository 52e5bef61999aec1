/*
 * Answers the park's calls to the host from sets and maps in memory, and moves downloads on with
 * timers of the host. download() enters a game in percents_ and starts a chain in which each
 * advance() books the next, until the game fails, stalls or moves to installed_. The handlers and
 * timers hold `this`, so the object must stay where it is for as long as the host may run them.
 */
#include "support/ParkHost.h"

#include "engine/files/Files.h"
#include "entry/Entries.h"
#include "support/Device.h"

namespace test {
namespace {

const HostService<ParkHost> kParkHost;

void searchFolderOf(int game) {
    files::addSearchPath(fmt::format("{}/downloads/park_game_{}/", Device::packFolder(), game));
}

// A missing argument, or one that is not an int, counts as 0.
int number(const FakeHost::Arguments& arguments, size_t index = 0) {
    return index < arguments.size() && std::holds_alternative<int>(arguments[index])
               ? std::get<int>(arguments[index])
               : 0;
}

}  // namespace

ParkHost::ParkHost(FakeHost& host) : host_(host) {
    // A downloaded game lies apart from the base pack, as on a device.
    host.on("sendMSG_addMySearChpath", [](const FakeHost::Arguments& arguments) {
        searchFolderOf(number(arguments));
        return java::Argument{};
    });
    host.on("sendMSG_checkParkRes", [this](const FakeHost::Arguments& arguments) {
        return java::Argument{isOnDevice(number(arguments))};
    });
    host.on("sendMSG_downloadParkRes", [this](const FakeHost::Arguments& arguments) {
        download(number(arguments));
        return java::Argument{};
    });
    host.on("sendMSG_getParkDownloadPercent", [this](const FakeHost::Arguments& arguments) {
        const int game = number(arguments);
        // Game 2 is installed from the start and gives 101 at once. A game never asked for gives
        // 0, like one that has just begun.
        if (isOnDevice(game)) return java::Argument{kFinished};
        const auto percent = percents_.find(game);
        return java::Argument{percent == percents_.end() ? 0 : percent->second};
    });
    host.on("sendMSG_checkNetStatus", [this](const FakeHost::Arguments&) { return java::Argument{network}; });
    host.on("sendMSG_isExitMathRes", [this](const FakeHost::Arguments& arguments) {
        return java::Argument{units.contains({number(arguments, 0), number(arguments, 1)})};
    });
}

int ParkHost::downloadsStarted(int game) const {
    const auto found = started_.find(game);
    return found == started_.end() ? 0 : found->second;
}

// A request for a game that is on its way or on the device changes nothing.
void ParkHost::download(int game) {
    if (isOnDevice(game) || isDownloading(game)) return;
    ++started_[game];
    percents_[game] = 0;
    host_.after(kSecondsAPercent, [this, game] { advance(game); });
}

void ParkHost::advance(int game) {
    if (!isDownloading(game)) return;
    int& percent = percents_[game];
    // erase() uses the failure up, so the next download of this game goes through. The game leaves
    // percents_ before the failure is reported; otherwise a retry made during that call would be
    // ignored as already under way.
    if (percent == 50 && failing.erase(game)) {
        percents_.erase(game);
        entry::parkGameDownFail(game);
        return;
    }
    if (percent == 100) {
        // No further step is booked, so the game stays at 100, and new requests for it are
        // ignored.
        if (stalling.contains(game)) return;
        percents_.erase(game);
        installed_.insert(game);
        // The phone's wheel never asks for the game's folder to be searched.
        if (!host_.isTablet()) searchFolderOf(game);
        return;
    }
    ++percent;
    host_.after(kSecondsAPercent, [this, game] { advance(game); });
}

}  // namespace test
