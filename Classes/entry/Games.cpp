// The one table of screens: a row for each, with where the course and the host find it and how the table of
// screens opens it. docs/games.md has a line for each row.
#include "entry/Screens.h"

#include "Game/game_sence/class1/unit1/VXCIUI_NuvLab.h"
#include "Game/game_sence/class1/unit2/VXCIUII_QelIceCreamAndJuice.h"
#include "Game/game_sence/class1/unit3/VXCIUIII_QDBrithday.h"
#include "Game/game_sence/class1/unit4/VXCIUIV_JQfoundPetLayer.h"
#include "Game/game_sence/class1/unit5/VXCIUV_QelClothes.h"
#include "Game/game_sence/class2/unit1/VXCIIUI_QelColorfulJuice.h"
#include "Game/game_sence/class2/unit2/VXCIIUII_QelMyFace.h"
#include "Game/game_sence/class2/unit3/VXCIIUIII_QDFalafel.h"
#include "Game/game_sence/class2/unit4/VXCIIUIV_JQTransPuzzleLayer.h"
#include "Game/game_sence/class2/unit5/VXCIIUV_JQMakeClockLayer.h"
#include "Game/game_sence/class3/unit1/VXCIIIUI_QelFamily.h"
#include "Game/game_sence/class3/unit2/VXCIIIUII_QelMonster.h"
#include "Game/game_sence/class3/unit3/VXCIIIUIII_QDFixVehicle.h"
#include "Game/game_sence/class3/unit4/VXCIIIUIV_JQlitterFoodLayer.h"
#include "Game/game_sence/class3/unit5/VXCIIIUV_QelJobs.h"
#include "Game/game_sence/class4/unit1/VXCIVUI_QDFarm.h"
#include "Game/game_sence/class4/unit2/VXCIVUI_QDToy.h"
#include "Game/game_sence/class4/unit3/VXCIVUIII_JQVendingLayer.h"
#include "Game/game_sence/class4/unit4/VXCIVUIV_QelPlayground.h"
#include "Game/game_sence/class4/unit5/VXCIVUV_JQHomeLightLayer.h"
#include "Game/game_sence/class5/unit1/VXCVUI_Nuv_Aquarium.h"
#include "Game/game_sence/class5/unit2/VXCVUII_QDZoo.h"
#include "Game/game_sence/class5/unit3/VXCVUIII_JQstationery.h"
#include "Game/game_sence/class5/unit4/VXCVUIV_JQClothes.h"
#include "Game/game_sence/class5/unit5/VXCVUV_qelAccessory.h"
#include "Game/game_sence/class6/unit1/VXCVIUI_QelHamburger.h"
#include "Game/game_sence/class6/unit2/VXCVIUII_JQWesternFood.h"
#include "Game/game_sence/class6/unit3/QDForestAnimalsLayer.h"
#include "Game/game_sence/class6/unit4/VXCVIUIV_JQSensory.h"
#include "Game/game_sence/class6/unit5/VXCVIIUV_QelAtHome.h"
#include "Game/park/beatMonster/VXQDBeatMonsterLayer.h"
#include "Game/park/findLaw/FindLawLayer.h"
#include "Game/park/kursaal/VXQDKursaalLayer.h"
#include "Game/park/pyramid/VXQDPyramidLayer.h"
#include "Game/park/seaCatchBox/VXPubSeaCatchBox.h"
#include "Game/park/wheel/selectLayer.h"
#include "Game/speakingGame/SaySentenceLayer.h"
#include "Game/speakingGame/SpeakWordsLayer.h"
#include "Game/speakingGame/VXM_SpeechLoadScene.h"
#include "Game/speakingGame/double/DoublePractice.h"
#include "Game/spokenGame/SG_gameLayer/SG_gameLayerBase.h"
#include "Game/spokenGame/SG_mainLayer.h"
#include "Game/storyBook/VX_BookRecordScene_Ipad.h"
#include "Game/storyBook/VX_BookRecordScene_Iphone.h"
#include "Game/templateGame/conveyorbelt/VXM_JQConveyorbelt.h"
#include "Game/templateGame/daBa/VXM_QelDaBa.h"
#include "Game/templateGame/hatGame/VXM_QelHatGame.h"
#include "Game/templateGame/jqSentence/VXM_JQSentence.h"
#include "Game/templateGame/potatoSpell/VXM_QDPotatoSpellLayer.h"
#include "Game/templateGame/qdSentence/VXM_QDSentence.h"
#include "Game/templateGame/selectCard/VXM_NuvSelectCard.h"
#include "Game/templateGame/television/VXM_QelTelevision.h"
#include "Game/templateGame/tivokMatch/VXM_QDTivokMatchLayer.h"
#include "Game/unitTest/ReadAloudLayer.h"
#include "Game/unitTest/TestScene.h"
#include "Game/wordDuel/DuelRoot.h"
#include "Game/wordDuel/SecondDuel.h"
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
using Opener = Catalogue::Opener;

// A screen, and what it puts in the catalogue.
struct GameRow {
    Screen screen;
    // Does nothing unless a row gives its own, so that fileGames can call it on every row without
    // a test. An empty std::function would throw there. Rows such as "reward" and "launcher" rely
    // on this.
    std::function<void(Catalogue&)> file = [](Catalogue&) {};
};

// A course step of its own kind, opened at the course position given.
GameRow courseStep(std::string name, Opener Catalogue::*slot, Opener game, int level, int unit,
                   StepKind kind) {
    // The same opener serves twice: the screen opens it by name, and filing writes it to the
    // catalogue member that slot points at. For "word-cards" that member is wordCards. Level and
    // unit go to the screen alone, so changing them moves where the screen opens and leaves the
    // catalogue as it was.
    return {{std::move(name), game, level, unit, kind}, [=](Catalogue& games) { games.*slot = game; }};
}

// A listening or sentence game, by its number in the selection tables.
GameRow chosenGame(std::string name, std::map<int, Opener> Catalogue::*table, int number, Opener game,
                   int level, int unit, StepKind kind) {
    // The number is the key in the table, so "hat-shuffle" ends up as listeningGames[6]. It has to
    // be unique within its table, since a second row with the same number would replace the first
    // without a word. The two tables count separately: listening game 2 and sentence game 2 are
    // different games.
    return {{std::move(name), game, level, unit, kind},
            [=](Catalogue& games) { (games.*table)[number] = game; }};
}

// Opened as the loading screen opens it.
GameRow unitGame(std::string name, int level, int unit, Opener game) {
    // Here level and unit are also the catalogue's key, unlike in courseStep and chosenGame.
    // "birthday-party" is filed under {1, 3}, so changing its numbers changes which unit gets the
    // game, and a second row for the same pair would replace the first.
    return {{std::move(name), game, level, unit, StepKind::UnitGame}, [=](Catalogue& games) {
                games.unitGames[{level, unit}] = game;
            }};
}

// Opened as the wheel opens a game that is on the device: in a park visit of its own, with its number set and
// its folder searched.
GameRow parkGame(std::string name, int number, Opener game) {
    // Runs when the screen is opened, not when the table is built, so listing the screens begins
    // no park visit and sends the host nothing.
    const auto open = [=] {
        app().beginParkVisit();
        app().setPakeGameCurrentNumber(number);
        // Comes before game(), so that the host has been asked for the folder by the time the
        // scene is built.
        JNItools::callJavaMathod_ParkGameActivity_sendMSG_addSearchPath(number);
        return game();
    };
    // The screen gets the wrapped opener, but the catalogue gets the bare game. Filing the wrapped
    // one would begin a new park visit each time the game is opened through the catalogue. No
    // level, unit or kind is given, so the screen keeps the defaults of Screen for them.
    return {{std::move(name), open}, [=](Catalogue& games) { games.parkGames[number] = game; }};
}

// Opens the loading screen of the kind on a fixed issue, number 1 with the title "Issue 1".
// Nothing is filed, so these rows are reached only through the table of screens.
GameRow daily(std::string name, Daily kind, Screen::Orientation orientation) {
    return {{.name = std::move(name),
             .open = [=] { return VX_EveryDayLoadingLayer::scene(1, "Issue 1", 0, kind); },
             .orientation = orientation}};
}

// The child-and-parent practice, on issue 1 of the sample pack.
GameRow practice(std::string name, Catalogue::Practice game, Screen::Orientation orientation,
                 Screen::Devices devices, auto file) {
    // The caller passes its own filing step because a practice has a tablet and a phone scene,
    // each in its own half of a catalogue pair. The devices value must agree with the half that is
    // filed: "double-speaking" is TabletOnly and fills doubleSpeaking.tablet.
    return {{.name = std::move(name),
             .open = [=] { return game(1, 0, "Issue 1", 0); },
             .orientation = orientation,
             .devices = devices},
            file};
}

// Kind 0 opens the words and 1 the sentences, as the two rows that call this show. Both pass
// through one loading scene, which is why only "speak-words" files it, as the catalogue's speaking
// entry.
Ref<Scene> speakingEntry(int kind) {
    return VXM_SpeechLoadScene::scene(0, 0, "0", 0, kind);
}

// The loading row files the scene function itself, so the catalogue's caller chooses both flags,
// while the screen opens it with false for each.
std::vector<GameRow> shellRows() {
    return {
        {{"loading", [] { return VXLoadingLayer::scene(false, false); }, 1, 1, StepKind::WordCards},
         [](Catalogue& games) { games.loadingScreen = VXLoadingLayer::scene; }},
        {{"reward", GameRewardLayer::scene, 1, 1, StepKind::Test}},
        {{"launcher", VXMainMenuLayer::scene}},
        daily("daily-speaking", Daily::Speaking, PortraitOnPhones),
        daily("daily-playing", Daily::Playing, Portrait),
    };
}

// The level and unit in these rows are just a sample position for opening the screen. In the
// catalogue the games are found by member or by number, so "television" is listening game 4
// whatever unit is being played.
std::vector<GameRow> wordAndSentenceRows() {
    return {
        courseStep("word-cards", &Catalogue::wordCards, VXM_NuvSelectCard::scene, 1, 2, StepKind::WordCards),
        courseStep("potato-spelling", &Catalogue::spelling, VXM_QDPotatoSpellLayer::scene, 5, 4,
                   StepKind::Spelling),
        chosenGame("pair-matching", &Catalogue::listeningGames, 2, VXM_QDTivokMatchLayer::scene, 1, 2,
                   StepKind::Listening),
        chosenGame("hat-shuffle", &Catalogue::listeningGames, 6, VXM_QelHatGame::scene, 1, 4,
                   StepKind::Listening),
        chosenGame("television", &Catalogue::listeningGames, 4, VXM_QelTelevision::scene, 3, 1,
                   StepKind::Listening),
        chosenGame("conveyor-belt", &Catalogue::listeningGames, 5, VXM_JQConveyorbelt::scene, 2, 3,
                   StepKind::Listening),
        chosenGame("tap-the-sign", &Catalogue::listeningGames, 7, VXM_QelDaBa::scene, 1, 5,
                   StepKind::Listening),
        chosenGame("sentence-building", &Catalogue::sentenceGames, 1, VXM_JQSentence::scene, 1, 1,
                   StepKind::SentenceGame),
        chosenGame("sentence-monsters", &Catalogue::sentenceGames, 2, VXM_QDSentence::scene, 5, 5,
                   StepKind::SentenceGame),
    };
}

// Six levels of five units, with each pair from {1, 1} to {6, 5} present once. Keep it so when
// rows are added or moved: a pair used twice loses its earlier game, and a pair left out has no
// game filed.
std::vector<GameRow> unitGameRows() {
    return {
        // Level 1.
        unitGame("colour-lab", 1, 1, VXCIUI_NuvLab::scene),
        unitGame("ice-cream-shop", 1, 2, VXCIUII_QelIceCreamAndJuice::scene),
        unitGame("birthday-party", 1, 3, VXCIUIII_QDBrithday::scene),
        unitGame("pets-in-the-dark", 1, 4, VXCIUIV_JQfoundPetLayer::scene),
        unitGame("clothes-shop", 1, 5, VXCIUV_QelClothes::scene),

        // Level 2.
        unitGame("juice-bar", 2, 1, VXCIIUI_QelColorfulJuice::scene),
        unitGame("face-grooming", 2, 2, VXCIIUII_QelMyFace::scene),
        unitGame("fruit-salad", 2, 3, VXCIIUIII_QDFalafel::scene),
        unitGame("vehicle-puzzle", 2, 4, VXCIIUIV_JQTransPuzzleLayer::scene),
        unitGame("build-a-clock", 2, 5, VXCIIUV_JQMakeClockLayer::scene),

        // Level 3.
        unitGame("family-photo", 3, 1, VXCIIIUI_QelFamily::scene),
        unitGame("monster-face", 3, 2, VXCIIIUII_QelMonster::scene),
        unitGame("vehicle-repair", 3, 3, VXCIIIUIII_QDFixVehicle::scene),
        unitGame("snack-shop", 3, 4, VXCIIIUIV_JQlitterFoodLayer::scene),
        unitGame("jobs", 3, 5, VXCIIIUV_QelJobs::scene),

        // Level 4.
        unitGame("farm", 4, 1, VXCIVUI_QDFarm::scene),
        unitGame("gift", 4, 2, VXCIVUI_QDToy::scene),
        unitGame("vending-machine", 4, 3, VXCIVUIII_JQVendingLayer::scene),
        unitGame("playground", 4, 4, VXCIVUIV_QelPlayground::scene),
        unitGame("home-lights", 4, 5, VXCIVUV_JQHomeLightLayer::scene),

        // Level 5.
        unitGame("aquarium", 5, 1, VXCVUI_Nuv_Aquarium::scene),
        unitGame("zoo", 5, 2, VXCVUII_QDZoo::scene),
        unitGame("stationery-shop", 5, 3, VXCVUIII_JQstationery::scene),
        unitGame("airport-clothes", 5, 4, VXCVUIV_JQClothes::scene),
        unitGame("accessory-show", 5, 5, VXCVUV_qelAccessory::scene),

        // Level 6.
        unitGame("hamburger-shop", 6, 1, VXCVIUI_QelHamburger::scene),
        unitGame("western-food", 6, 2, VXCVIUII_JQWesternFood::scene),
        unitGame("forest-animals", 6, 3, QDForestAnimalsLayer::scene),
        unitGame("vegetable-faces", 6, 4, VXCVIUIV_JQSensory::scene),
        unitGame("furniture", 6, 5, VXCVIIUV_QelAtHome::scene),
    };
}

// Openers that need a flag, such as scene(true) for the words said twice, are wrapped in a lambda
// so that the catalogue can call them without arguments. The double practices come in pairs of
// rows, one filling the tablet half and one the phone half, so removing one row leaves its half
// unfilled. "review-test" opens the same scene as "unit-test" but at kReviewUnit and as a unit
// game, and files nothing.
std::vector<GameRow> speakingRows() {
    return {
        {{"speak-words", [] { return speakingEntry(0); }, 1, 2, StepKind::SpeakWords},
         [](Catalogue& games) { games.speaking = VXM_SpeechLoadScene::scene; }},
        {{"speak-words-twice", [] { return VXM_SpeechLayer::scene(true); }, 1, 2, StepKind::SpeakWords},
         [](Catalogue& games) { games.speakWordsTwice = [] { return VXM_SpeechLayer::scene(true); }; }},
        {{"speak-words-unscored", [] { return VXM_NOSpeechLayer::scene(false); }, 1, 2, StepKind::SpeakWords},
         [](Catalogue& games) { games.unscoredSpeakWords = [] { return VXM_NOSpeechLayer::scene(false); }; }},
        {{"speak-sentences", [] { return speakingEntry(1); }, 1, 2, StepKind::SpeakSentences}},
        {{"speak-sentences-unscored", VXM_NOSaySentenceScene::scene, 1, 2, StepKind::SpeakSentences},
         [](Catalogue& games) { games.unscoredSpeakSentences = VXM_NOSaySentenceScene::scene; }},
        practice("double-speaking", VXM_DoubleItemScene::scene, Landscape, TabletOnly,
                 [](Catalogue& games) { games.doubleSpeaking.tablet = VXM_DoubleItemScene::scene; }),
        practice("double-speaking-phone", VXM_DoubleIphoneLayer::scene, Portrait, PhoneOnly,
                 [](Catalogue& games) { games.doubleSpeaking.phone = VXM_DoubleIphoneLayer::scene; }),
        practice(
            "double-speaking-unscored", VXM_NODoubleItemScene::scene, Landscape, TabletOnly,
            [](Catalogue& games) { games.unscoredDoubleSpeaking.tablet = VXM_NODoubleItemScene::scene; }),
        practice(
            "double-speaking-unscored-phone", VXM_NODoubleIphoneLayer::scene, Portrait, PhoneOnly,
            [](Catalogue& games) { games.unscoredDoubleSpeaking.phone = VXM_NODoubleIphoneLayer::scene; }),

        // The unit test.
        courseStep("unit-test", &Catalogue::unitTest, TestScene::scene, 5, 3, StepKind::Test),
        {{"review-test", TestScene::scene, 1, kReviewUnit, StepKind::UnitGame}},
    };
}

// "word-duel" and "word-duel-in-order" open one scene with mode 1 or 2. The first row files the
// scene function with its argument still open, so the second has nothing to add. "spoken-duel" is
// opened through the catalogue rather than directly, so the catalogue must have been filled before
// it is opened, and the device is asked at that moment.
std::vector<GameRow> duelRows() {
    return {
        // The word duel.
        {{.name = "word-duel", .open = [] { return zongLayer::scene(1); }, .orientation = Portrait},
         [](Catalogue& games) { games.wordDuel = zongLayer::scene; }},
        {{.name = "word-duel-in-order", .open = [] { return zongLayer::scene(2); }, .orientation = Portrait}},
        {{.name = "word-duel-2", .open = [] { return VXM_XKLoading::scene(1, 2); }, .orientation = Portrait},
         [](Catalogue& games) { games.secondWordDuel = VXM_XKLoading::scene; }},

        // The spoken duel.
        {{.name = "spoken-duel",
          .open = [] { return catalogue().spokenDuel.on(host().isPadDevice())(1, "Issue 1", 0); },
          .orientation = PortraitOnPhones},
         [](Catalogue& games) {
             // The order matters: the tablet scene first, then the phone scene.
             games.spokenDuel = {SG_mainLayerPad::scene, SG_mainLayerPhone::scene};
         }},
        {{.name = "spoken-duel-device",
          .open = [] { return SG_mainLayerPadForKestu::scene(1, "Issue 1", 0); },
          .devices = TabletOnly}},
    };
}

// A park game's number is its key in parkGames and also what is sent to the host for its folder,
// so it cannot be renumbered here alone. The numbers in use are 1 to 4 and 6. The story book's two
// halves are filed by separate rows, while the park row files both of its halves together.
std::vector<GameRow> parkAndStoryRows() {
    return {
        // The game park: the wheel as the park start opens it, and its games.
        {{"park",
          [] {
              // The visit begins before the wheel's scene is built, as in parkGame.
              app().beginParkVisit();
              return catalogue().park.on(host().isPadDevice())();
          }},
         [](Catalogue& games) {
             // Tablet wheel first, phone wheel second; the row's opener picks one by the device.
             games.park = {selectLayer::scene, selectLayer::phoneScene};
         }},
        parkGame("monster-hunt", 1, VXQDBeatMonsterLayer::scene),
        parkGame("sea-chests", 2, VXPubSeaCatchBox::scene),
        parkGame("bus-sequence", 3, FindLawLayer::scene),
        parkGame("pyramid", 4, VXQDPyramidLayer::scene),
        parkGame("amusement-park", 6, VXQDKursaalLayer::scene),

        // The story book.
        daily("story", Daily::Reading, PortraitOnPhones),
        {{.name = "story-tablet",
          .open = [] { return VX_BookRecordScene_Ipad::scene(1, "Issue 1"); },
          .devices = TabletOnly},
         [](Catalogue& games) { games.storyBook.tablet = VX_BookRecordScene_Ipad::scene; }},
        {{.name = "story-phone",
          .open = [] { return VX_BookRecordScene_Iphone::scene(1, "Issue 1"); },
          .orientation = Portrait,
          .devices = PhoneOnly},
         [](Catalogue& games) { games.storyBook.phone = VX_BookRecordScene_Iphone::scene; }},
    };
}

// In the order of docs/games.md.
std::vector<GameRow> gameRows() {
    // Builds all the rows afresh on each call, so a caller owns what it gets and may move parts
    // out of it, as screens() does. The order of the parts is the order in which screens() lists
    // them and fileGames files them.
    std::vector<GameRow> rows;
    for (auto part : {shellRows, wordAndSentenceRows, unitGameRows, speakingRows, duelRows, parkAndStoryRows})
        std::ranges::move(part(), std::back_inserter(rows));
    return rows;
}

}  // namespace

// Runs on each load, after the catalogue has been emptied. The rows are gone when it returns,
// which does no harm because each filing step copies its opener into the catalogue.
void fileGames(Catalogue& games) {
    for (const GameRow& row : gameRows()) row.file(games);
}

// The list is built once, on the first call, and then stays unchanged to the end of the program.
// Pointers to its screens therefore remain valid, which findScreen and openScreen depend on; a
// list that was rebuilt or grew would break them.
const std::vector<Screen>& screens() {
    static const std::vector<Screen> all = [] {
        std::vector<Screen> listed;
        // Only the screen is kept. The filing steps are dropped here, so calling this files
        // nothing in the catalogue.
        for (GameRow& row : gameRows()) listed.push_back(std::move(row.screen));
        return listed;
    }();
    return all;
}

// The name must match exactly, case included: "farm" is found and "Farm" gives null. If two rows
// had the same name, only the earlier could be reached.
const Screen* findScreen(std::string_view name) {
    const auto found = std::ranges::find(screens(), name, &Screen::name);
    return found == screens().end() ? nullptr : &*found;
}

// False means that the name is unknown and nothing was queued. True means only that the start was
// queued; the scene is built later, inside the task. The task keeps a pointer to the screen rather
// than the name, whose text may be gone by then.
bool openScreen(std::string_view name) {
    const Screen* screen = findScreen(name);
    if (!screen) return false;
    postStart([screen] {
        // The course position is set before open() so that a scene that reads it while being built
        // finds its own. For "farm" that is level 4, unit 1 and UnitGame.
        app().level = screen->level;
        app().unit = screen->unit;
        app().stepKind = screen->kind;
        // Done after the step is known and before open() builds the scene; keep it between the
        // two.
        PersonalApi::initDesignSize();
        director().runScene(screen->open());
    });
    return true;
}

}  // namespace game
