// The gift's files, named once for the game and its test.
#pragma once

#include "Game/publicClass/GameKit.h"

namespace game::qdToy {

inline constexpr GameFiles kFiles{.folder = "qd_toy/"};

// The sheets, each also drawn as a batch.
inline constexpr const char* kSheets[] = {"h23_toy_images1", "h23_animal1", "h23_animal2", "h23_animal3"};
inline constexpr const char* kBackdrop = "giftbg1.png";
// The backdrop at the friend's door, and the table there.
inline constexpr const char* kDoorBackdrop = "giftbg2.png";
inline constexpr const char* kTable = "table.png";
inline constexpr const char* kBubble = "res/PublicImage/h24_kuang03a.png";
// The boards of toys and of ribbons.
inline constexpr const char* kBoard = "white1.png";

// Box n (1-4) in its parts: 1 the lid, 2-6 the rest, 4 the small box to choose.
inline std::string boxPart(auto box, int part) {
    return fmt::format("box0{}0{}.png", box, part);
}
inline constexpr int kBoxLid = 1, kBoxBody = 3, kSmallBox = 4;
// A toy on the board (1-8; 7 and 8 are surprises), and what a surprise turns out to be (1-4).
inline constexpr const char* kToyFrames = "h23_toy{}.png";
inline std::string toyFrame(auto toy) {
    return fmt::format(kToyFrames, toy);
}
inline std::string surpriseFrame(int which) {
    return fmt::format("h23_rand_0{}.png", which);
}
inline std::string toySentence(int toy) {
    return fmt::format("unit18_{}_juzi.png", toy);
}
inline constexpr const char* kRibbonFrames = "cravat{}.png";
inline std::string ribbonFrame(auto ribbon) {
    return fmt::format(kRibbonFrames, ribbon);
}
// The recipients (1-3 the animals, 4 the friend), their cards on the lid (4 an empty one) and the stamps.
inline std::string targetFrame(auto target) {
    return fmt::format("target{}.png", target);
}
inline std::string cardFrame(int recipient) {
    return fmt::format("h23_zp_000{}.png", recipient);
}
inline std::string stampFrame(auto stamp) {
    return fmt::format("stamp{}.png", stamp);
}
inline constexpr const char* kCameraButton = "camere.png";
inline constexpr const char* kHand = "gifthand.png";
// Animal n's thank-you frames, from 1.
inline std::string animalFrames(int animal) {
    return fmt::format("animal0{}0{{}}.png", animal);
}
inline std::string animalFrame(int animal, int frame) {
    return fmt::format(fmt::runtime(animalFrames(animal)), frame);
}
inline constexpr const char* kToyBurst = "h23_liwu_list.plist";
inline constexpr const char* kBoxBurst = "h23_hezi_list.plist";

inline constexpr const char* kMusic = "giftBgMusic.mp3";
inline constexpr const char* kPickABox = "h23_pickabox.mp3";
inline constexpr const char* kBoxPicked = "clickcover.wav";
inline constexpr const char* kMagnify = "boxMagnify.mp3";
inline constexpr const char* kClick = "clickbox.wav";
inline constexpr const char* kOpenBox = "openBox.mp3";
inline constexpr const char* kBoardDown = "giftdown.mp3";
inline constexpr const char* kPull = "pull.mp3";
inline constexpr const char* kSurprise = "h23_surprise.mp3";
inline constexpr const char* kLidDown = "boxcoverdown.mp3";
inline constexpr const char* kRibbonsDown = "flowerboarddown.wav";
inline constexpr const char* kPutDown = "putdownflower.wav";
inline constexpr const char* kSnap = "cameredoing.wav";
inline constexpr const char* kFriend = "h23_friend.mp3";
inline constexpr const char* kCardOn = "lieflower.wav";
inline constexpr const char* kBoxShow = "boxShow.wav";
inline constexpr const char* kDoorbell = "doorbell.wav";
inline constexpr const char* kPullGift = "pullgift.wav";
// Praise of the box (1-3) and of the ribbon (1-4), a named toy's sentence, and an animal's thanks.
inline std::string niceBoxClip(auto which) {
    return fmt::format("h23_nicebox{}.mp3", which);
}
inline std::string niceClip(int which) {
    return fmt::format("h23_nice{}.mp3", which);
}
inline std::string toyClip(auto toy) {
    return fmt::format("h23_{}_luyin.mp3", toy);
}
inline std::string thanksClip(auto animal) {
    return fmt::format("thankAnimalV{}.mp3", animal);
}
// A toy's word, among the unit's words.
inline std::string wordClip(std::string_view word) {
    return fmt::format("l4u2_{}_2.mp3", word);
}

// What the host keeps for the game: whether a photo was taken, and the photo, in the writable folder.
inline constexpr const char* kPhotoKey = "giftPhoto";
inline constexpr const char* kPhotoFile = "mygifthead.png";

}  // namespace game::qdToy
