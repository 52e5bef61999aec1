// The vending machine's files, named once for the game and its test.
#pragma once

#include "Game/publicClass/GameKit.h"

namespace game::jqVending {

inline constexpr GameFiles kFiles{.folder = "QJ_vending/", .pictures = "image/"};

inline constexpr const char* kSheets[] = {"VendingImage.plist", "VendingImage2.plist", "VendingImage3.plist"};
inline constexpr const char* kBackdrop = "h9_bg.png";
// The strip on the left: its panel for the goods and for the price tags, its cover and its white frames.
inline constexpr const char* kGoodsPanel = "h9_fensedi.png";
inline constexpr const char* kPricesPanel = "h9_hongdi.png";
inline constexpr const char* kStripCover = "h9_dangban.png";
inline constexpr const char* kStripFrame = "h9_baisexiaokuang.png";
// The machine: outlet, coin flap, display, empty picture frame, shelves, lamps and sold-out signs.
inline constexpr const char* kOutlet = "h9_chuhuokou2.png";
inline constexpr const char* kCoinFlap = "h9_qianbidangban.png";
inline constexpr const char* kDisplay = "h9_xianshipin.png";
inline constexpr const char* kEmptyFrame = "h9_kongkuang.png";
inline constexpr const char* kShelf = "h9_huojia.png";
inline constexpr const char* kSmallLamp = "h9_xiaodeng0001.png";
inline constexpr const char* kSmallLampFrames = "h9_xiaodeng{:04}.png";
inline constexpr const char* kLettersOff = "h9_zidengzongse.png";
inline constexpr const char* kLettersOn = "h9_zidenglanse.png";
inline constexpr const char* kSoldOut = "s93soldout.png";
// A slot's light: priced and lit when the machine opens, free, or a price tag on the strip.
inline std::string lightFrame(auto kind) {
    return fmt::format("h9_dian000{}.png", kind);
}
inline constexpr int kLit = 1, kFree = 2, kPriceTag = 3;
inline constexpr const char* kPurseShut = "h9_purse1.png";
inline constexpr const char* kPurseOpen = "h9_purse2.png";
inline constexpr const char* kPurseLight = "h9_light.png";
inline constexpr const char* kHand = "h9_shou.png";
inline constexpr const char* kBurst = "h9_yinliaoji_list.plist";
// The bubble of a sentence, wider for the chocolate and the cookies, and the boards of the game's own words.
inline constexpr const char* kBubble = "res/PublicImage/h24_kuang02.png";
inline constexpr const char* kWideBubble = "res/PublicImage/h24_kuang03.png";
inline constexpr const char* kChocolateBoard = "pub_Word_board2.png";
inline constexpr const char* kWordBoard = "pub_Word_board1.png";

// A goods (1-12) on the strip and in the outlet, and in the machine; a price (1-12) on its tag.
inline std::string goodsFrame(int goods) {
    return fmt::format("h9_dan{:04}.png", goods);
}
inline std::string shelvedFrame(int goods) {
    return fmt::format("h9_{:04}.png", goods);
}
inline constexpr const char* kAnyShelved = "h9_00??.png";
inline std::string priceFrame(int price) {
    return fmt::format("h9_jiaqian{:04}.png", price);
}
// A money piece: 1 a ten, 2 a five, 3 a one, which is also the coin of the change.
inline std::string moneyFrame(auto piece) {
    return fmt::format("h9_money{}.png", piece);
}
inline std::string sentenceFrame(std::string_view word) {
    return fmt::format("unit17_{}_juzi.png", word);
}
// The words that the game shows on its own boards, by the stem of their pictures and clips.
inline std::string ownWordFrame(std::string_view stem) {
    return fmt::format("pub_unit16_{}_word.png", stem);
}
inline std::string ownWordClip(std::string_view stem) {
    return fmt::format("pub_unit16_{}_audio1.mp3", stem);
}

inline constexpr const char* kMusic = "h9_bg1.mp3";
inline constexpr const char* kShopMusic = "h9_bg2.mp3";
inline constexpr const char* kOpen = "h9_open.mp3";
inline constexpr const char* kPurseUp = "h9_qianbao.mp3";
inline constexpr const char* kChange = "h9_zhaoling.mp3";
inline constexpr const char* kGoodsOut = "h9_chushiwu.mp3";
inline constexpr const char* kGoodsLifted = "h9_tuodongshiwu.wav";
inline constexpr const char* kNoteLifted = "h9_tuodongzhibi.mp3";
inline constexpr const char* kCoinLifted = "h9_tuodongyingbi.mp3";
inline constexpr const char* kTenSaid = "h9_tenyuan_luyin.mp3";
inline constexpr const char* kFiveSaid = "h9_fiveyuan_luyin.mp3";
inline constexpr const char* kOneSaid = "h9_oneyuan_luyin.mp3";
inline constexpr const char* kPriceChosen = "h9_dianjijiaqian.wav";
inline constexpr const char* kStocked = "h9_shiwu.wav";
inline constexpr const char* kStripChange = "h9_zhuanbian.mp3";
inline constexpr const char* kPriced = "h9_anzhuangjiaqian.wav";
inline constexpr const char* kPricingDone = "h9_jiaqianwancheng.mp3";
inline constexpr const char* kPricesGone = "h9_jiaqianxiaoshi.mp3";
inline constexpr const char* kCoinIn = "h9_touyingbi.mp3";
inline constexpr const char* kNoteIn = "h9_touzhibi.mp3";
inline constexpr const char* kAnyMoneyIn = "h9_tou*.mp3";
// A goods asked for and consumed ("drink" or "eat"), and a price said.
inline std::string requestClip(std::string_view word) {
    return fmt::format("h9_like{}.mp3", word);
}
inline std::string consumptionClip(std::string_view verb, std::string_view word) {
    return fmt::format("h9_{}{}.mp3", verb, word);
}
inline std::string priceClip(std::string_view price) {
    return fmt::format("h9_{}yuan.mp3", price);
}

}  // namespace game::jqVending
