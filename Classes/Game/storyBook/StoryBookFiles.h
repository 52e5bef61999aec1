// The story book's files, named once for the book and its test. The book's pages are the host's download, and
// StoryBook finds them.
#pragma once

#include "Game/publicClass/GameKit.h"

namespace game::story {

inline constexpr GameFiles kFiles{
    .shelf = Shelf::Pack, .folder = "res/storybook/", .pictures = "", .clips = ""};
inline constexpr GameFiles kPublicFiles{.shelf = Shelf::Pack, .folder = "res/PublicImage/", .pictures = ""};

// ---- Sheets and pictures ----

inline constexpr const char* kSheets[] = {"storyRecord.plist", "storyRecord_Tivok.plist"};
inline constexpr const char* kOverlaySheet = "storyRecordLoading.plist";
inline constexpr const char* kBookGround = "s_bookGround.png";
// The end page, with what it says before the book is made and after.
inline constexpr const char* kEndPage = "s_end.png";
inline constexpr const char* kEndTexts[] = {"s_endText1.png", "s_endText2.png"};
inline constexpr const char* kLoginPrompt = "s_loginPromot.png";
inline constexpr const char* kNoRecordingPrompt = "s_noRecordPromot.png";
inline constexpr const char* kLeaveBoard = "s_backBoard.png";
// The leave question's buttons; as a frame, the button that leads back from the made book.
inline constexpr const char* kButton = "s_backBtn1.png";
inline constexpr const char* kButtonDown = "s_backBtn2.png";
inline constexpr const char* kTitleBar = "speak_doublewhite.png";
inline constexpr const char* kPhoneBack = "phone_past_back.png";

// ---- Frames ----

inline constexpr const char* kTabletBack[] = {"story_backi1.png", "story_backi2.png"};
// The speaker, silent and sounding.
inline constexpr const char* kSpeakerOff = "s_laba1.png";
inline constexpr const char* kSpeakerOn = "s_laba2.png";
inline constexpr const char* kRecord = "s_record.png";
inline constexpr const char* kRecording = "s_recorded.png";
// The ring that fills while a take goes on.
inline constexpr const char* kRecordRing = "s_recorded_s.png";
inline constexpr const char* kPlay = "s_play.png";
inline constexpr const char* kPause = "s_pause.png";
inline constexpr const char* kGreyBoard = "s_grayBoard.png";
inline constexpr const char* kPageGround = "s_pageGround.png";
inline constexpr const char* kPageArrow = "s_next.png";
inline constexpr const char* kPageArrowSymbol = "s_next_sysbol.png";
inline constexpr const char* kMakeBook = "s_makeBook.png";
inline constexpr const char* kMakeBookDown = "s_makeBooked.png";
inline constexpr const char* kShare = "s_share.png";
inline constexpr const char* kShareDown = "s_shared.png";
// The phone's cards: the current page's, the others', and the small record button of the others.
inline constexpr const char* kActiveCard = "s_whiteBoard_phone.png";
inline constexpr const char* kCard = "s_grayBoard_phone.png";
inline constexpr const char* kSmallRecord = "s_record_s.png";
// The introduction's circle, and the mascot and his mouth, whose frames count up from 1.
inline constexpr const char* kCircle = "s_orangecircle.png";
inline constexpr const char* kCircleInside = "s_orangewhite.png";
inline constexpr const char* kMascot = "s_tivok";
inline constexpr const char* kMouth = "s_d_mouth";
// The overlay's busy wheel, whose frames count up from 1.
inline constexpr const char* kBusy = "story_loading";

// The first frame of a run of them.
inline std::string firstFrame(std::string_view run) {
    return fmt::format("{}1.png", run);
}

// ---- Clips ----

inline constexpr const char* kClick = "s_clickBtn.mp3";
inline constexpr const char* kPageTurn = "story_pageBook.mp3";
inline constexpr const char* kRecordButton = "speak_pubMacFengLiang.wav";
inline constexpr const char* kMascotShows = "s_tivokShow.mp3";
inline constexpr const char* kMascotSpeech = "s_tivokSpeakAudio.mp3";
inline constexpr const char* kMascotGoes = "s_tivokDisappear.mp3";
inline constexpr const char* kEndPageShows = "s_endPageShow.mp3";
inline constexpr const char* kBookFinished = "s_storyRecordFinished.mp3";

}  // namespace game::story
