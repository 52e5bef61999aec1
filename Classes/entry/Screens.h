// The table of screens (entry/Games.cpp): each can be opened by name, whether or not the host has a way to
// it. The desktop host, the random-input test and the benchmark walk it.
#pragma once

#include "Prelude.h"
#include "app/StepKind.h"

namespace game {

struct Screen {
    enum class Orientation { Landscape, Portrait, PortraitOnPhones };
    enum class Devices { Both, TabletOnly, PhoneOnly };

    std::string name;
    std::function<Ref<Scene>()> open;
    // The course position that it is opened at.
    int level = 1;
    int unit = 1;
    StepKind kind = StepKind::Daily;
    Orientation orientation = Orientation::Landscape;
    Devices devices = Devices::Both;

    bool isPortrait(bool tablet) const {
        return orientation == Orientation::Portrait ||
               (orientation == Orientation::PortraitOnPhones && !tablet);
    }
};

// The screens in the order of the table, which docs/games.md follows.
const std::vector<Screen>& screens();
// Puts every screen where the course and the host find it.
void fileGames(struct Catalogue& games);
// Null if there is none.
const Screen* findScreen(std::string_view name);
// From any thread, as a start entry is. False if there is no such screen.
bool openScreen(std::string_view name);

}  // namespace game
