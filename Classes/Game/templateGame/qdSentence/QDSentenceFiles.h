// The sentence monsters' files, named once for the game and its test.
#pragma once

#include "Game/publicClass/GameKit.h"

namespace game::qdSentence {

inline constexpr GameFiles kFiles{.shelf = Shelf::Template, .folder = "QD_sentenceGame/"};
// What the sentences' parts say is named from the folder of all the template games.
inline constexpr GameFiles kTemplateShelf{.shelf = Shelf::Template};

inline constexpr const char* kSheet = "i7_scentencegame.plist";
// The sentences of every unit, among the pictures.
inline constexpr const char* kSentences = "i7_gamedata.plist";
inline constexpr const char* kBackdrop = "i7_bg.png";
inline constexpr const char* kAirship = "i7_erji_feichuan.png";
inline constexpr const char* kExhaust = "lizi_small.plist";

inline constexpr const char* kMusic = "i7_bg.mp3";
inline constexpr const char* kPopUp = "i7_m_show.mp3";
inline constexpr const char* kShipsUp = "i7_ship_up.mp3";
inline constexpr const char* kPickUp = "i7_m_click.mp3";
inline constexpr const char* kAboard = "i7_m_right.mp3";
inline constexpr const char* kWrongShip = "i7_m_wrong.mp3";
inline constexpr const char* kSpinBack = "i7_m_rotate.mp3";
// The airships close up round a whole sentence.
inline constexpr const char* kSentenceDone = "i7_ship_success.mp3";
inline constexpr const char* kShipsDown = "i7_ship_down.mp3";

}  // namespace game::qdSentence
