// The vehicle puzzle's files, named once for the game and its test.
#pragma once

#include "Game/publicClass/GameKit.h"

namespace game::jqTransPuzzle {

inline constexpr GameFiles kFiles{.folder = "JQ_transport/"};

inline constexpr const char* kSheets[] = {"s12transWord.plist", "transportWord.plist", "transportDH.plist",
                                          "transport_JUZI.plist"};
// A vehicle's sheet, by the stem of its name, without its ending.
inline std::string vehicleSheet(std::string_view stem) {
    return fmt::format("{}Image", stem);
}
inline constexpr const char* kBackground = "s12VehiclePublicbg.png";
// Each vehicle's outlines, and its pieces.
inline constexpr const char* kOutlines = "LineList.plist";
inline constexpr const char* kPieces = "VehicleChild.plist";
inline constexpr const char* kSuccess = "successPuzzle.plist";
// The bubbles of the animals' sentences.
inline constexpr const char* kBubble = "res/PublicImage/h24_kuang02a.png";
inline constexpr const char* kWideBubble = "res/PublicImage/h24_kuang03a.png";

// Frames: a piece in the tray, and a vehicle's sentence.
inline constexpr const char* kAnyPieceInTray = "*_small*";
inline constexpr const char* kAnySentence = "i2_u4_*";

inline constexpr const char* kMusic = "s12backgroundmusic.wav";
inline constexpr const char* kFlyIn = "s12flyin.wav";
inline constexpr const char* kPiecePlaced = "s12partusing.wav";
inline constexpr const char* kSucceed = "s12succeed.wav";
// The mascot's hello and words, and what an animal says of its vehicle.
inline constexpr const char* kHello = "l2u4_tivok_hello.mp3";
inline constexpr const char* kMakeVehicles = "l2u4_tivok_makevehicles.mp3";
inline constexpr const char* kLooksLike = "l2u4_tivok_looklike.mp3";
inline std::string mascotSays(std::string_view word) {
    return fmt::format("l2u4_tivok_{}.mp3", word);
}
inline std::string animalSays(std::string_view animal, std::string_view word) {
    return fmt::format("l2u4_{}_{}.mp3", animal, word);
}

}  // namespace game::jqTransPuzzle
