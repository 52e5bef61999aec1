// Names every game, so that nothing below entry/ has to.
#include "app/Catalogue.h"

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
#include "bridge/VXInterface.h"
#include "course/VXLoadingLayer.h"
#include "entry/Entries.h"

namespace game::entry {
namespace {

// Calls a member of the screen that `current` gives, if there is one.
auto toCurrent(auto current, auto member) {
    return [=] {
        if (auto* screen = current()) (screen->*member)();
    };
}

// The host's answers for the takes of one speaking game.
template <class Game>
Catalogue::Recorder recorderOf(RecordType type, Game* (*current)()) {
    return {type, toCurrent(current, &Game::nativeRecordStart),
            toCurrent(current, &Game::nativeRecordFinished), [=](int value) {
                if (Game* game = current()) game->nativePlayRecordAudioFinished(value);
            }};
}

// The practice games hear when a take ends and when it has been played back.
template <class Game>
Catalogue::Recorder practiceRecorderOf(RecordType type, Game* (*current)()) {
    return {type, {}, toCurrent(current, &Game::nativeRecordFinished), [=](int value) {
                if (Game* game = current()) game->nativePlayRecordAudioFinished(value);
            }};
}

Catalogue::Story storyAnswersOf(auto current) {
    return {toCurrent(current, &StoryBookLayer::callBackRecordFinishedSucessed),
            toCurrent(current, &StoryBookLayer::callBackRecordFinishedFailed),
            toCurrent(current, &StoryBookLayer::storyMakeFinishedCallBack),
            toCurrent(current, &StoryBookLayer::shareMakeStoryFinishedCallBack)};
}

}  // namespace

void fillCatalogue() {
    Catalogue& games = catalogue();
    games.loadingScreen = VXLoadingLayer::scene;

    // Word and sentence games.
    games.wordCards = VXM_NuvSelectCard::scene;
    games.spelling = VXM_QDPotatoSpellLayer::scene;
    games.listeningGames[2] = VXM_QDTivokMatchLayer::scene;
    games.listeningGames[6] = VXM_QelHatGame::scene;
    games.listeningGames[4] = VXM_QelTelevision::scene;
    games.listeningGames[5] = VXM_JQConveyorbelt::scene;
    games.listeningGames[7] = VXM_QelDaBa::scene;
    games.sentenceGames[1] = VXM_JQSentence::scene;
    games.sentenceGames[2] = VXM_QDSentence::scene;

    // Level 1.
    games.unitGames[{1, 1}] = VXCIUI_NuvLab::scene;
    games.unitGames[{1, 2}] = VXCIUII_QelIceCreamAndJuice::scene;
    games.unitGames[{1, 3}] = VXCIUIII_QDBrithday::scene;
    games.unitGames[{1, 4}] = VXCIUIV_JQfoundPetLayer::scene;
    games.unitGames[{1, 5}] = VXCIUV_QelClothes::scene;

    // Level 2.
    games.unitGames[{2, 1}] = VXCIIUI_QelColorfulJuice::scene;
    games.unitGames[{2, 2}] = VXCIIUII_QelMyFace::scene;
    games.unitGames[{2, 3}] = VXCIIUIII_QDFalafel::scene;
    games.unitGames[{2, 4}] = VXCIIUIV_JQTransPuzzleLayer::scene;
    games.unitGames[{2, 5}] = VXCIIUV_JQMakeClockLayer::scene;

    // Level 3.
    games.unitGames[{3, 1}] = VXCIIIUI_QelFamily::scene;
    games.unitGameData[{3, 1}] = h45_QNGame::LoadGameData;
    games.unitGames[{3, 2}] = VXCIIIUII_QelMonster::scene;
    games.unitGames[{3, 3}] = VXCIIIUIII_QDFixVehicle::scene;
    games.unitGames[{3, 4}] = VXCIIIUIV_JQlitterFoodLayer::scene;
    games.unitGames[{3, 5}] = VXCIIIUV_QelJobs::scene;

    // Level 4.
    games.unitGames[{4, 1}] = VXCIVUI_QDFarm::scene;
    games.unitGames[{4, 2}] = VXCIVUI_QDToy::scene;
    games.unitGames[{4, 3}] = VXCIVUIII_JQVendingLayer::scene;
    games.unitGames[{4, 4}] = VXCIVUIV_QelPlayground::scene;
    games.unitGames[{4, 5}] = VXCIVUV_JQHomeLightLayer::scene;

    // Level 5.
    games.unitGames[{5, 1}] = VXCVUI_Nuv_Aquarium::scene;
    games.unitGames[{5, 2}] = VXCVUII_QDZoo::scene;
    games.unitGames[{5, 3}] = VXCVUIII_JQstationery::scene;
    games.unitGames[{5, 4}] = VXCVUIV_JQClothes::scene;
    games.unitGames[{5, 5}] = VXCVUV_qelAccessory::scene;

    // Level 6.
    games.unitGames[{6, 1}] = VXCVIUI_QelHamburger::scene;
    games.unitGames[{6, 2}] = VXCVIUII_JQWesternFood::scene;
    games.unitGames[{6, 3}] = QDForestAnimalsLayer::scene;
    games.unitGames[{6, 4}] = VXCVIUIV_JQSensory::scene;
    games.unitGames[{6, 5}] = VXCVIIUV_QelAtHome::scene;

    // Speaking games.
    games.speaking = VXM_SpeechLoadScene::scene;
    games.speakWordsTwice = [] { return VXM_SpeechLayer::scene(true); };
    games.unscoredSpeakWords = [] { return VXM_NOSpeechLayer::scene(false); };
    games.recorders.push_back(recorderOf(RecordType::Words, VXM_SpeechLayer::shareSpeechScene));
    games.recorders.push_back(recorderOf(RecordType::UnscoredWords, VXM_NOSpeechLayer::shareSpeechScene));
    games.unscoredSpeakSentences = VXM_NOSaySentenceScene::scene;
    games.recorders.push_back(recorderOf(RecordType::Sentences, VXM_SaySentenceScene::shareSenterceScene));
    games.recorders.push_back(
        recorderOf(RecordType::UnscoredSentences, VXM_NOSaySentenceScene::shareSenterceScene));
    games.doubleSpeaking = {VXM_DoubleItemScene::scene, VXM_DoubleIphoneLayer::scene};
    games.unscoredDoubleSpeaking = {VXM_NODoubleItemScene::scene, VXM_NODoubleIphoneLayer::scene};
    // The scored practice shares its type with the spoken duel; both hear its answers.
    games.recorders.push_back(
        practiceRecorderOf(RecordType::Duel, VXM_DoubleItemScene::_shareDoublefItemScece));
    games.recorders.push_back(
        practiceRecorderOf(RecordType::Duel, VXM_DoubleIphoneLayer::_shareDoubleIphoneItemScece));
    games.recorders.push_back(
        practiceRecorderOf(RecordType::UnscoredDoubleTablet, VXM_NODoubleItemScene::_shareDoublefItemScece));
    games.recorders.push_back(practiceRecorderOf(RecordType::UnscoredDoublePhone,
                                                 VXM_NODoubleIphoneLayer::_shareDoubleIphoneItemScece));

    // The unit test.
    games.unitTest = TestScene::scene;
    games.recorders.push_back({RecordType::TestWords,
                               {},
                               ReadWordsLayer::nativeRecordFinished,
                               ReadWordsLayer::nativePlayRecordAudioFinished});
    games.recorders.push_back({RecordType::TestSentences,
                               {},
                               ReadSentenceLayer::nativeRecordFinished,
                               ReadSentenceLayer::nativePlayRecordAudioFinished});

    // The word duel.
    games.wordDuel = zongLayer::scene;
    games.secondWordDuel = VXM_XKLoading::scene;

    // The spoken duel. Its answers go to the device skin while that is up, else to the layer of the device.
    games.spokenDuel = {SG_mainLayerPad::scene, SG_mainLayerPhone::scene};
    games.recorders.push_back({RecordType::Duel, [] {},
                               [] {
                                   if (SG_gameLayerPadForKestu::live())
                                       SG_gameLayerPadForKestu::nativeRecordFinished();
                                   else if (host().isPadDevice())
                                       SG_gameLayerPad::nativeRecordFinished();
                                   else
                                       SG_gameLayerPhone::nativeRecordFinished();
                               },
                               [](int value) {
                                   if (SG_gameLayerPadForKestu::live())
                                       SG_gameLayerPadForKestu::nativePlayRecordAudioFinished(value);
                                   else if (host().isPadDevice())
                                       SG_gameLayerPad::nativePlayRecordAudioFinished(value);
                                   else
                                       SG_gameLayerPhone::nativePlayRecordAudioFinished(value);
                               }});

    // The game park. A failed download reaches the wheel that is on screen, if any.
    games.park = {selectLayer::scene, selectLayer::phoneScene};
    const auto downloadFailed = [](int game) {
        if (selectLayer* wheel = selectLayer::live()) wheel->downFail(game);
    };
    games.parkDownloadFailed = {downloadFailed, downloadFailed};
    games.parkGames[1] = VXQDBeatMonsterLayer::scene;
    games.parkGames[2] = VXPubSeaCatchBox::scene;
    games.parkGames[3] = FindLawLayer::scene;
    games.parkGames[4] = VXQDPyramidLayer::scene;
    games.parkGames[6] = VXQDKursaalLayer::scene;

    // The story book.
    using Overlay = VX_StoryLoadingLayer;
    games.storyBook = {VX_BookRecordScene_Ipad::scene, VX_BookRecordScene_Iphone::scene};
    games.story.tablet = storyAnswersOf(VX_BookRecordScene_Ipad::shareStoryRecordScene);
    games.story.phone = storyAnswersOf(VX_BookRecordScene_Iphone::shareStoryRecordScene);
    games.storyUploaded = toCurrent(Overlay::shareStoryLoadingLayer, &Overlay::recordRecoreUploadSuccessed);
    games.storyUploadFailed = toCurrent(Overlay::shareStoryLoadingLayer, &Overlay::recordRecoreUploadFailed);

    // The gift game's camera.
    games.photoTaken = toCurrent(VXCIVUI_QDToy::shareGiftLayer, &VXCIVUI_QDToy::takeGiftEndPic);
    games.photoCancelled = toCurrent(VXCIVUI_QDToy::shareGiftLayer, &VXCIVUI_QDToy::removeGiftPhotoView);
}

}  // namespace game::entry
