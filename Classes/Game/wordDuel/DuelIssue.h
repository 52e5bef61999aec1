// What both word duels share: what they keep between their scenes, the issue's word list, the turn orders,
// the draws, the screen's fit and the paths of a duel's assets.
#pragma once

#include "Prelude.h"

namespace game::wordDuel {

// What the duels keep from one scene to the next while the process lives: the issue and the mode that the
// host asked for, and the character that each side drew (-1 until it is drawn), which a replay and the next
// duel keep.
struct Session {
    int moShi = 1;
    int qiShu = 0;
    int qmDiBan1 = -1;
    int qmDiBan2 = -1;
};
Session& session();

// The flag, the title and the six words of an issue's "ziFuDuan.txt".
struct Issue {
    bool flag = false;  // the words in file order, and for the first duel one stage fewer
    std::string title;
    bool hasTitle = false;  // the file got as far as its second field
    std::array<std::string, 6> words;
};

// Eight fields: the seventh comma ends the last split, so the sixth word keeps whatever follows, commas and
// line breaks too. No field is trimmed; a missing one is empty, and logged.
Issue parseIssue(std::string_view text);
// The issue of session().qiShu. A missing file gives an empty issue, logged.
Issue readIssue();
std::string issuePath(const std::string& file);

using Row = std::array<int, 6>;
// Row 0 is the file order, which the flag asks for; the others are drawn.
extern const std::array<Row, 11> kTurnOrders;

// lrand48() x 2^-31 in single precision: 0 to 1, and 1 itself at the very top.
float unitDraw();
// The integer part of unitDraw() x factor.
int drawScaled(double factor);

// The upright design is 1280 x 1920 with a fixed height. k shrinks what is 1280 wide to a narrower window.
struct Fit {
    float r;  // the window's shape against 2:3
    float k;  // 1, or r on a narrower window
    float W;  // the content's width, 1280 k
    float h;  // the window's height
    float middle() const { return W / 2; }
};
Fit fit();

// A height of percent of the window's, above its top (over 100) or below its foot (under 0), pushed further
// out if the node, as it is turned and scaled, would reach into the window from there.
float outOfSight(const Node& node, float percent);

// A point at percentages of a node's size.
Vec2 ofSize(const Node& node, Vec2 percent);

// Puts a photo head in the middle of its frame, scaled by `extra` times what fits it.
void fitHead(Node& frame, Ref<Sprite> head, float extra);

}  // namespace game::wordDuel
