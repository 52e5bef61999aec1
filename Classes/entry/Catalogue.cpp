// Routes the host's answers to the games; entry/Games.cpp files the games themselves.
#include "app/Catalogue.h"

#include "Game/game_sence/class4/unit2/VXCIVUI_QDToy.h"
#include "Game/park/wheel/selectLayer.h"
#include "Game/speakingGame/SaySentenceLayer.h"
#include "Game/speakingGame/SpeakWordsLayer.h"
#include "Game/speakingGame/double/DoublePractice.h"
#include "Game/spokenGame/SG_gameLayer/SG_gameLayerBase.h"
#include "Game/storyBook/VX_BookRecordScene_Ipad.h"
#include "Game/storyBook/VX_BookRecordScene_Iphone.h"
#include "Game/unitTest/ReadAloudLayer.h"
#include "bridge/VXInterface.h"
#include "course/VXLoadingLayer.h"
#include "entry/Entries.h"
#include "entry/Screens.h"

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

// The host's answers to the speaking games.
void fileSpeakingAnswers(std::vector<Catalogue::Recorder>& recorders) {
    recorders.push_back(recorderOf(RecordType::Words, VXM_SpeechLayer::shareSpeechScene));
    recorders.push_back(recorderOf(RecordType::UnscoredWords, VXM_NOSpeechLayer::shareSpeechScene));
    recorders.push_back(recorderOf(RecordType::Sentences, VXM_SaySentenceScene::shareSenterceScene));
    recorders.push_back(
        recorderOf(RecordType::UnscoredSentences, VXM_NOSaySentenceScene::shareSenterceScene));
    // The scored practice shares its type with the spoken duel; both hear its answers.
    recorders.push_back(practiceRecorderOf(RecordType::Duel, VXM_DoubleItemScene::_shareDoublefItemScece));
    recorders.push_back(
        practiceRecorderOf(RecordType::Duel, VXM_DoubleIphoneLayer::_shareDoubleIphoneItemScece));
    recorders.push_back(
        practiceRecorderOf(RecordType::UnscoredDoubleTablet, VXM_NODoubleItemScene::_shareDoublefItemScece));
    recorders.push_back(practiceRecorderOf(RecordType::UnscoredDoublePhone,
                                           VXM_NODoubleIphoneLayer::_shareDoubleIphoneItemScece));
}

void fileTestAnswers(std::vector<Catalogue::Recorder>& recorders) {
    recorders.push_back({RecordType::TestWords,
                         {},
                         ReadWordsLayer::nativeRecordFinished,
                         ReadWordsLayer::nativePlayRecordAudioFinished});
    recorders.push_back({RecordType::TestSentences,
                         {},
                         ReadSentenceLayer::nativeRecordFinished,
                         ReadSentenceLayer::nativePlayRecordAudioFinished});
}

// The spoken duel. Its answers go to the device skin while that is up, else to the layer of the device.
void recordFinishedInDuel() {
    if (SG_gameLayerPadForKestu::live())
        SG_gameLayerPadForKestu::nativeRecordFinished();
    else if (host().isPadDevice())
        SG_gameLayerPad::nativeRecordFinished();
    else
        SG_gameLayerPhone::nativeRecordFinished();
}

void playedBackInDuel(int value) {
    if (SG_gameLayerPadForKestu::live())
        SG_gameLayerPadForKestu::nativePlayRecordAudioFinished(value);
    else if (host().isPadDevice())
        SG_gameLayerPad::nativePlayRecordAudioFinished(value);
    else
        SG_gameLayerPhone::nativePlayRecordAudioFinished(value);
}

void fileStoryAnswers(Catalogue& games) {
    using Overlay = VX_StoryLoadingLayer;
    games.story.tablet = storyAnswersOf(VX_BookRecordScene_Ipad::shareStoryRecordScene);
    games.story.phone = storyAnswersOf(VX_BookRecordScene_Iphone::shareStoryRecordScene);
    games.storyUploaded = toCurrent(Overlay::shareStoryLoadingLayer, &Overlay::recordRecoreUploadSuccessed);
    games.storyUploadFailed = toCurrent(Overlay::shareStoryLoadingLayer, &Overlay::recordRecoreUploadFailed);
}

}  // namespace

void fillCatalogue() {
    Catalogue& games = catalogue();
    fileGames(games);
    fileSpeakingAnswers(games.recorders);
    fileTestAnswers(games.recorders);
    games.recorders.push_back({RecordType::Duel, [] {}, recordFinishedInDuel, playedBackInDuel});

    // The game park. A failed download reaches the wheel that is on screen, if any.
    const auto downloadFailed = [](int game) {
        if (selectLayer* wheel = selectLayer::live()) wheel->downFail(game);
    };
    games.parkDownloadFailed = {downloadFailed, downloadFailed};

    fileStoryAnswers(games);
    // The gift game's camera.
    games.photoTaken = toCurrent(VXCIVUI_QDToy::shareGiftLayer, &VXCIVUI_QDToy::takeGiftEndPic);
    games.photoCancelled = toCurrent(VXCIVUI_QDToy::shareGiftLayer, &VXCIVUI_QDToy::removeGiftPhotoView);
}

}  // namespace game::entry
