// The host's side of the park: every game is on the device, and a game's folder is searched once the
// wheel asks for it. The downloadable games lie apart from the base pack, as on a device.
#include "engine/files/Files.h"
#include "support/Device.h"

namespace test {
namespace {

struct ParkGames {
    explicit ParkGames(FakeHost& host) {
        host.on("sendMSG_addMySearChpath", [](const FakeHost::Arguments& arguments) {
            files::addSearchPath(
                fmt::format("{}/downloads/park_game_{}/", Device::packFolder(), std::get<int>(arguments[0])));
            return java::Argument{};
        });
    }
};
const HostService<ParkGames> kParkGames;

}  // namespace
}  // namespace test
