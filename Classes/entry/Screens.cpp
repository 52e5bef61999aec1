/*
 * Builds the table of screens and opens any of them by name. Each row holds a closure that makes
 * its scene, so listing the table opens nothing. The games come from the catalogue, which must be
 * filled before screens() is first called: the rows look many of them up with at(), which throws
 * if an entry is missing, and the table is then kept for good. openScreen finds a row and posts
 * the work of opening it, which sets the course position and the design size before the scene is
 * made.
 */
#include "entry/Screens.h"

#include "Game/spokenGame/SG_mainLayer.h"
#include "app/Catalogue.h"
#include "app/GameApplication.h"
#include "bridge/JNItools.h"
#include "bridge/VXInterface.h"
#include "common/PersonalApi.h"
#include "course/GameRewardLayer.h"
#include "course/VXLoadingLayer.h"
#include "course/VXMainMenuLayer.h"
#include "course/VX_EveryDayLoadingLayer.h"

namespace game {
namespace {

using enum Screen::Orientation;
using enum Screen::Devices;
using Daily = VX_EveryDayLoadingLayer::Kind;

// Opened as the loading screen opens it, with the data it reads first.
[[maybe_unused]] Screen unitGame(std::string name, int level, int unit) {
    const Catalogue& games = catalogue();
    // A copy of the opener, taken while the table is built. A unit with no game filed throws
    // std::out_of_range here, and not later when the screen is opened.
    auto open = games.unitGames.at({level, unit});
    // Not every unit needs data, so a missing entry is an ordinary case and leads to the plain row
    // below.
    if (const auto data = games.unitGameData.find({level, unit}); data != games.unitGameData.end()) {
        // The comma runs load first, drops its result and returns the scene from open. Both run at
        // each opening, so the data is read anew every time.
        return {std::move(name), [load = data->second, open] { return load(), open(); }, level, unit,
                StepKind::UnitGame};
    }
    return {std::move(name), open, level, unit, StepKind::UnitGame};
}

// Opened as the wheel opens a game that is on the device: in a park visit of its own, with its number set and
// its folder searched.
[[maybe_unused]] Screen parkGame(std::string name, int number) {
    // Only the number is captured. The game itself is looked up at opening, so a number that is
    // not filed throws then, unlike in unitGame.
    return {std::move(name), [number] {
                app().beginParkVisit();
                app().setPakeGameCurrentNumber(number);
                JNItools::callJavaMathod_ParkGameActivity_sendMSG_addSearchPath(number);
                return catalogue().parkGames.at(number)();
            }};
}

Screen daily(std::string name, Daily kind, Screen::Orientation orientation) {
    // kind is captured by value because the closure outlives this call. Level, unit and step kind
    // are left at their defaults: 1, 1 and Daily.
    return {.name = std::move(name),
            .open = [=] { return VX_EveryDayLoadingLayer::scene(1, "Issue 1", 0, kind); },
            .orientation = orientation};
}

std::vector<Screen> listScreens() {
    const Catalogue& games = catalogue();
    std::vector<Screen> all;
    const auto add = [&](Screen screen) { all.push_back(std::move(screen)); };

    // Rows in this short form give name, opener, level, unit and step kind in the order of the
    // struct's fields. What is left out keeps its default, so these rows are landscape and for
    // both kinds of device.
    add({"loading", [] { return VXLoadingLayer::scene(false, false); }, 1, 1, StepKind::WordCards});
    add({"reward", GameRewardLayer::scene, 1, 1, StepKind::Test});
    add({"launcher", VXMainMenuLayer::scene});
    add(daily("daily-speaking", Daily::Speaking, PortraitOnPhones));
    add(daily("daily-playing", Daily::Playing, Portrait));

    // Word and sentence games.
    add({"word-cards", games.wordCards, 1, 2, StepKind::WordCards});
    add({"potato-spelling", games.spelling, 5, 4, StepKind::Spelling});
    // The key in at() picks the game, while the numbers after it are the course position it is
    // opened at: here game 2 at level 1, unit 2.
    add({"pair-matching", games.listeningGames.at(2), 1, 2, StepKind::Listening});
    add({"hat-shuffle", games.listeningGames.at(6), 1, 4, StepKind::Listening});
    add({"television", games.listeningGames.at(4), 3, 1, StepKind::Listening});
    add({"conveyor-belt", games.listeningGames.at(5), 2, 3, StepKind::Listening});
    add({"tap-the-sign", games.listeningGames.at(7), 1, 5, StepKind::Listening});
    add({"sentence-building", games.sentenceGames.at(1), 1, 1, StepKind::SentenceGame});
    add({"sentence-monsters", games.sentenceGames.at(2), 5, 5, StepKind::SentenceGame});

    // Level 1.
    add(unitGame("colour-lab", 1, 1));
    add(unitGame("ice-cream-shop", 1, 2));
    add(unitGame("birthday-party", 1, 3));
    add(unitGame("pets-in-the-dark", 1, 4));
    add(unitGame("clothes-shop", 1, 5));

    // Level 2.
    add(unitGame("juice-bar", 2, 1));
    add(unitGame("face-grooming", 2, 2));
    add(unitGame("fruit-salad", 2, 3));
    add(unitGame("vehicle-puzzle", 2, 4));
    add(unitGame("build-a-clock", 2, 5));

    // Level 3.
    add(unitGame("family-photo", 3, 1));
    add(unitGame("monster-face", 3, 2));
    add(unitGame("vehicle-repair", 3, 3));
    add(unitGame("snack-shop", 3, 4));
    add(unitGame("jobs", 3, 5));

    // Level 4.
    add(unitGame("farm", 4, 1));
    add(unitGame("gift", 4, 2));
    add(unitGame("vending-machine", 4, 3));
    add(unitGame("playground", 4, 4));
    add(unitGame("home-lights", 4, 5));

    // Level 5.
    add(unitGame("aquarium", 5, 1));
    add(unitGame("zoo", 5, 2));
    add(unitGame("stationery-shop", 5, 3));
    add(unitGame("airport-clothes", 5, 4));
    add(unitGame("accessory-show", 5, 5));

    // Level 6.
    add(unitGame("hamburger-shop", 6, 1));
    add(unitGame("western-food", 6, 2));
    add(unitGame("forest-animals", 6, 3));
    add(unitGame("vegetable-faces", 6, 4));
    add(unitGame("furniture", 6, 5));

    // Speaking games.
    add({"speak-words", [&] { return games.speaking(0, 0, "0", 0, 0); }, 1, 2, StepKind::SpeakWords});
    add({"speak-words-twice", games.speakWordsTwice, 1, 2, StepKind::SpeakWords});
    add({"speak-words-unscored", games.unscoredSpeakWords, 1, 2, StepKind::SpeakWords});
    // Differs from the call for speak-words only in the last argument, 1 in place of 0.
    add({"speak-sentences", [&] { return games.speaking(0, 0, "0", 0, 1); }, 1, 2, StepKind::SpeakSentences});
    add({"speak-sentences-unscored", games.unscoredSpeakSentences, 1, 2, StepKind::SpeakSentences});
    // The child-and-parent practice, on issue 1 of the sample pack.
    const auto practice = [&](const Catalogue::Practice& game) {
        // The closure keeps a reference to game, not a copy, and runs long after listScreens has
        // returned. What is passed in must live as long as the table, as the catalogue's members
        // do and a local or a temporary would not.
        return [&] { return game(1, 0, "Issue 1", 0); };
    };
    // Named fields let a row skip level, unit and kind, which stay at 1, 1 and Daily.
    add({.name = "double-speaking", .open = practice(games.doubleSpeaking.tablet), .devices = TabletOnly});
    add({.name = "double-speaking-phone",
         .open = practice(games.doubleSpeaking.phone),
         .orientation = Portrait,
         .devices = PhoneOnly});
    add({.name = "double-speaking-unscored",
         .open = practice(games.unscoredDoubleSpeaking.tablet),
         .devices = TabletOnly});
    add({.name = "double-speaking-unscored-phone",
         .open = practice(games.unscoredDoubleSpeaking.phone),
         .orientation = Portrait,
         .devices = PhoneOnly});

    // The unit test.
    add({"unit-test", games.unitTest, 5, 3, StepKind::Test});
    // The opener is the same as for unit-test. Only the course position and the step kind, which
    // openScreen sets before it calls the opener, make it the review.
    add({"review-test", games.unitTest, 1, kReviewUnit, StepKind::UnitGame});

    // The word duel.
    add({.name = "word-duel", .open = [&] { return games.wordDuel(1); }, .orientation = Portrait});
    // The argument sets this duel apart from the one above: 2 here, 1 there.
    add({.name = "word-duel-in-order", .open = [&] { return games.wordDuel(2); }, .orientation = Portrait});
    add({.name = "word-duel-2", .open = [&] { return games.secondWordDuel(1, 2); }, .orientation = Portrait});

    // The spoken duel.
    add({.name = "spoken-duel",
         .open = [&] { return games.spokenDuel.on(host().isPadDevice())(1, "Issue 1", 0); },
         .orientation = PortraitOnPhones});
    // Names its scene directly, where the row above asks the host at each opening which of the two
    // versions to use.
    add({.name = "spoken-duel-device",
         .open = [] { return SG_mainLayerPadForKestu::scene(1, "Issue 1", 0); },
         .devices = TabletOnly});

    // The game park: the wheel as the park start opens it, and its games.
    add({"park", [] {
             app().beginParkVisit();
             return catalogue().park.on(host().isPadDevice())();
         }});
    add(parkGame("monster-hunt", 1));
    add(parkGame("sea-chests", 2));
    add(parkGame("bus-sequence", 3));
    add(parkGame("pyramid", 4));
    add(parkGame("amusement-park", 6));

    // The story book.
    add(daily("story", Daily::Reading, PortraitOnPhones));
    // These two rows make the story book's scenes directly, each for its own device, while the row
    // above goes through the daily loading layer.
    add({.name = "story-tablet",
         .open = [&] { return games.storyBook.tablet(1, "Issue 1"); },
         .devices = TabletOnly});
    add({.name = "story-phone",
         .open = [&] { return games.storyBook.phone(1, "Issue 1"); },
         .orientation = Portrait,
         .devices = PhoneOnly});

    return all;
}

}  // namespace

// The table is built at the first call and never changed afterwards, so pointers to its rows stay
// good until the program ends.
const std::vector<Screen>& screens() {
    static const std::vector<Screen> all = listScreens();
    return all;
}

const Screen* findScreen(std::string_view name) {
    // The name must match exactly. If two rows shared one, the first would be found and the second
    // could not be opened by name.
    const auto found = std::ranges::find(screens(), name, &Screen::name);
    return found == screens().end() ? nullptr : &*found;
}

bool openScreen(std::string_view name) {
    const Screen* screen = findScreen(name);
    if (!screen) return false;
    // Capturing the bare pointer is enough, since the row lives in the static table. The name is
    // not captured: its view may point to text that is gone by the time this runs.
    post([screen] {
        app().level = screen->level;
        app().unit = screen->unit;
        app().stepKind = screen->kind;
        PersonalApi::initDesignSize();
        // open() is evaluated before runScene is entered, so the scene is made with the position
        // and design size set above.
        director().runScene(screen->open());
    });
    // True says that the name was found and the work handed to post, not that the scene has been
    // made.
    return true;
}

}  // namespace game
