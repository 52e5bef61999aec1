// The two showing levels: the clothes come up on the board, and the child taps the figure who wears them.
#include "Game/game_sence/class5/unit4/VXCVUIV_JQClothes.h"

namespace game {

using namespace airportClothes;

namespace {

struct FigurePiece {
    const char* frame;
    Vec2 at;
};
// Pieces take consecutive tags from firstTag in list order, so the order is part of the data. In
// the first figure the sixth piece gets 1003 + 5 = 1008, a tag that kMarkings and kReadings use
// directly; inserting or moving a piece means renumbering those tables.
struct Figure {
    int firstTag;
    std::vector<FigurePiece> pieces;
};

// The friend and the other figure of each showing level.
const Figure kFigures[2][2] = {
    {{1003,
      {{"rw00_0.png", {740, 872}},
       {"meizitui_0004.png", {676, 552}},
       {"meizitui_0004.png", {748, 552}},
       {"style1_qunzi_wu.png", {737, 714}},
       {"style1_xiezi_wu.png", {672, 488}},
       {"style1_xiezi_wu.png", {748, 480}}}},
     {1009,
      {{"rw02_0.png", {1300, 888}},
       {"meizitui_0002.png", {1244, 560}},
       {"meizitui_0002.png", {1312, 556}},
       {"style2_qunzi_wu.png", {1304, 728}},
       {"style2_xiezi_wu.png", {1240, 496}},
       {"style2_xiezi_wu.png", {1313, 484}}}}},
    {{1020,
      {{"rw03_0.png", {1236, 872}},
       {"meizitui_0002.png", {1184, 548}},
       {"meizitui_0002.png", {1244, 552}},
       {"style3_yifu_wu.png", {1232, 752}},
       {"style3_qunzi_wu.png", {1232, 648}},
       {"style3_xiezi_wu.png", {1180, 492}},
       {"style3_xiezi_wu.png", {1240, 488}}}},
     {1027,
      {{"rw04_0.png", {756, 868}},
       {"meizitui_0004.png", {700, 540}},
       {"meizitui_0004.png", {764, 536}},
       {"style4_yifu_wu.png", {754, 750}},
       {"style4_qunzi_wu.png", {756, 640}},
       {"style4_xiezi_wu.png", {696, 476}},
       {"style4_xiezi_wu.png", {772, 472}}}}},
};

// Inclusive: six pieces from 1003 end at 1008.
int lastTagOf(const Figure& figure) {
    return figure.firstTag + int(figure.pieces.size()) - 1;
}

// The marking steps: each sets these frames on these pieces.
struct Marking {
    std::string_view name;
    std::vector<std::pair<const char*, std::vector<int>>> frames;
};
// Tags 1001-1002 and 1015-1017 are the clothes on the board; the others here are pieces of the
// friend's figure. A step can therefore mark a garment on the board and the same garment on the
// friend together.
const Marking kMarkings[] = {
    {"doHelper1", {{"style1_xiezi_huang.png", {1001}}}},
    {"doHelper11", {{"style1_xiezi_bai.png", {1007, 1008}}}},
    {"doHelper111", {{"style1_xiezi_wu.png", {1007, 1008, 1001}}}},
    {"doHelper2", {{"style1_qunzi_huang.png", {1002}}}},
    {"doHelper22", {{"style1_qunzi_bai.png", {1006}}}},
    {"doHelper222", {{"style1_qunzi_wu.png", {1006, 1002}}}},
    {"doHelper3", {{"style3_xiezi_huang.png", {1015}}, {"style3_xiezi_bai.png", {1025, 1026}}}},
    {"doHiddenXieziWhite", {{"style3_xiezi_wu.png", {1015, 1025, 1026}}}},
    {"doHelper33", {{"style3_qunzi_huang.png", {1016}}, {"style3_qunzi_bai.png", {1024}}}},
    {"doHiddenQunziWhite", {{"style3_qunzi_wu.png", {1016, 1024}}}},
    {"doHelper4", {{"style3_yifu_huang.png", {1017}}, {"style3_yifu_bai.png", {1023}}}},
    {"dohiddenTxWhite", {{"style3_yifu_wu.png", {1017, 1023}}}},
};

// What showAndRead marks for each number, with the word said.
struct Reading {
    std::vector<std::pair<const char*, std::vector<int>>> frames;
    const char* word;  // null for the last of a level
};
// showAndRead reads this with number - 1: numbers 1-3 belong to the first showing level and 4-7 to
// the second.
const Reading kReadings[] = {
    {{{"style1_qunzi_bai.png", {1006}}}, "dress"},
    {{{"style1_qunzi_wu.png", {1006}}, {"style1_xiezi_bai.png", {1007, 1008}}}, "shoes"},
    {{{"style1_xiezi_wu.png", {1007, 1008}}}, nullptr},
    {{{"style3_yifu_bai.png", {1023}}}, "T-shirt"},
    {{{"style3_qunzi_bai.png", {1024}}}, "skirt"},
    {{{"style3_xiezi_bai.png", {1025, 1026}}}, "sandals"},
    {{{"style3_yifu_wu.png", {1023}}, {"style3_qunzi_wu.png", {1024}}, {"style3_xiezi_wu.png", {1025, 1026}}},
     nullptr},
};

// The clip's name has no hyphen or capital, so "T-shirt" is mapped to "tshirt"; other words go in
// unchanged.
std::string clipOfWord(std::string_view word) {
    return fmt::format("h47_d_juzi_{}.mp3", word == "T-shirt" ? "tshirt" : word);
}

}  // namespace

// The sprite becomes a child of the layer, not of board_. That is why doUpBorad moves the clothes
// separately from the board and hiddenAllRW clears them by tag.
Ref<Sprite> VXCVUIV_JQClothes::createSp(const std::string& frame, Vec2 at, int tag, int z, bool hidden) {
    return add(Sprite::fromFrame(frame), {.at = centred(at), .z = z, .tag = tag, .hidden = hidden});
}

// A tag with no sprite is skipped, so a marking step that runs after the pieces are removed does
// nothing.
void VXCVUIV_JQClothes::setHelperFrame(const std::string& frame, int tag) {
    if (Sprite* piece = child<Sprite>(tag)) piece->setFrame(frame);
}

// If the cloth is gone, the word and the clip are skipped along with it.
void VXCVUIV_JQClothes::showBoardCloth(int tag, const std::string& word, const std::string& clip) {
    Node* cloth = child(tag);
    if (!cloth) return;
    cloth->setVisible(true);
    addPar(1, cloth->position(), 1);
    showWordAtPosition(word, fit(1288, 416, Pin::Bottom), false);
    app().playAudio(clip);
}

// Starts a chain of timers two seconds apart. Style 1 shows the dress at 0 s and the shoes at 2 s,
// and the board rises at 4 s; style 2 has three clothes, so its board rises at 6 s.
void VXCVUIV_JQClothes::showCloth() {
    if (style_ == 1)
        showBoardCloth(1002, "dress", "h47_d_juzi_dress.mp3");
    else
        showBoardCloth(1015, "sandals", "h47_d_juzi_sandals.mp3");
    runAfter(2, [this] { showCloth2(); });
}

void VXCVUIV_JQClothes::showCloth2() {
    if (style_ == 1) {
        showBoardCloth(1001, "shoes", "h47_d_juzi_shoes.mp3");
        runAfter(2, [this] { doUpBorad(); });
        // Counted from the last cloth, so the mascot stops talking one second before the board
        // goes up.
        runAfter(1, [this] { doWabriStopSay(); });
        return;
    }
    showBoardCloth(1016, "skirt", "h47_d_juzi_skirt.mp3");
    runAfter(2, [this] { showCloth3(); });
}

void VXCVUIV_JQClothes::showCloth3() {
    showBoardCloth(1017, "T-shirt", "h47_d_juzi_tshirt.mp3");
    runAfter(2, [this] { doUpBorad(); });
    runAfter(1, [this] { doWabriStopSay(); });
}

void VXCVUIV_JQClothes::doUpBorad() {
    app().can_touch = true;
    board_->run(moveTo(0.8f, {board_->x(), height()}));
    for (int tag : style_ == 1 ? std::vector{1001, 1002} : std::vector{1015, 1016, 1017})
        if (Node* cloth = child(tag)) cloth->run(moveTo(0.8f, {cloth->x(), height() - 160}));
    runAfter(1, [this] { doShowRw(); });
}

void VXCVUIV_JQClothes::doShowRw() {
    for (const Figure& figure : kFigures[style_ - 1]) {
        int tag = figure.firstTag;
        for (const FigurePiece& piece : figure.pieces) createSp(piece.frame, piece.at, tag++, 110);
    }
    // The demonstration runs only while level_index is 0. That covers the second showing level
    // too, because hiddenAllRW passes 1 to initRW without changing level_index.
    if (app().level_index != 0) return;
    if (style_ == 1)
        runHelpers({"", "doHelper2", "doHelper22", "", "doHelper222", "", "doHelper1", "doHelper11", "",
                    "doHelper111", ""});
    else
        runHelpers({"doHelper3", "", "doHiddenXieziWhite", "", "doHelper33", "", "doHiddenQunziWhite", "",
                    "doHelper4", "", "dohiddenTxWhite", ""});
}

// A step of "" is a second's wait.
void VXCVUIV_JQClothes::runHelpers(std::initializer_list<const char*> steps) {
    // Steps without a wait between them run together. For style 1 the dress is marked on board and
    // friend at 1 s and cleared at 2 s, then the shoes are marked at 3 s and cleared at 4 s.
    std::vector<Action> demonstration;
    for (std::string_view step : steps) {
        if (step.empty()) {
            demonstration.push_back(wait(1));
            continue;
        }
        // The result is used without a check, so each non-empty step must be a name in kMarkings.
        // The call can keep a reference to the entry because the table lives as long as the
        // program.
        const Marking& marking = *std::ranges::find(kMarkings, step, &Marking::name);
        demonstration.push_back(call([this, &marking] {
            for (const auto& [frame, tags] : marking.frames)
                for (int tag : tags) setHelperFrame(frame, tag);
        }));
    }
    board_->run(sequence(std::move(demonstration)));
}

bool VXCVUIV_JQClothes::touchFigure(Vec2 point) {
    if (!app().can_touch) return false;
    const Figure& friendOf = kFigures[style_ - 1][0];
    const Figure& other = kFigures[style_ - 1][1];
    // The range spans both figures, 1003-1014 or 1020-1033, and leaves out the clothes on the
    // board. Where pieces overlap, the lowest tag under the finger wins.
    const int first = std::min(friendOf.firstTag, other.firstTag),
              last = std::max(lastTagOf(friendOf), lastTagOf(other));
    int hit = 0;
    for (int tag = first; tag <= last && !hit; ++tag) {
        const Node* piece = child(tag);  // the pieces come a second after touch is allowed
        // The visibility test matters after a wrong tap: the other figure is then hidden but still
        // has its tags and bounds.
        if (piece && piece->isVisible() && piece->bounds().contains(point)) hit = tag;
    }
    if (!hit) return false;
    const auto setShown = [this](const Figure& figure, bool shown) {
        for (int tag = figure.firstTag; tag <= lastTagOf(figure); ++tag)
            if (Node* piece = child(tag)) piece->setVisible(shown);
    };
    // A wrong tap hides the whole other figure and leaves can_touch on, so the child can go on to
    // tap the friend.
    if (hit < friendOf.firstTag || hit > lastTagOf(friendOf)) {
        setShown(other, false);
        role_->setAction(3);
        app().playAudio("h47_d_juzi_no.mp3");
        app().playAudio(kWrongPerson);
        return false;
    }
    debugLog("-----------------------选中----------");
    role_->setAction(2);
    app().playAudio("h47_d_juzi_yeah.mp3");
    app().playAudio(kRightPerson);
    setShown(other, false);
    // The friend stands on the left in the first level and on the right in the second, so the
    // sideways step changes sign: 740 + 240 = 980 and 1236 - 240 = 996, nearly the same place.
    const Vec2 step{style_ == 1 ? 240.0f : -240.0f, -200};
    for (int tag = friendOf.firstTag; tag <= lastTagOf(friendOf); ++tag)
        if (Node* piece = child(tag)) piece->run(moveBy(0.2f, step));
    // The move has only just been started, so the step is added to put the particles where the
    // figure will arrive.
    if (Node* first = child(friendOf.firstTag)) addPar(0, first->position() + step, 1.5f);
    std::vector<Action> reading;
    const std::vector<int> numbers = style_ == 1 ? std::vector{1, 2, 3} : std::vector{4, 5, 6, 7};
    for (int number : numbers) {
        // No wait before the first number: three readings start at 0, 1.5 and 3 s, four end with
        // one at 4.5 s. The timers below, 5 and 7 s, leave the last one time to be heard.
        if (number != numbers.front()) reading.push_back(wait(1.5f));
        reading.push_back(call([this, number] { showAndRead(number); }));
    }
    run(sequence(std::move(reading)));
    // Closed until the next level opens it, so a second tap can't start the reading and its timers
    // again.
    app().can_touch = false;
    if (style_ == 1) {
        runAfter(5, [this] { hiddenAllRW(); });
    } else {
        // Set before the timers fire because goToNextLevel reads it to build the first search
        // level. style_ stays 2 until then, since hiddenAllRW still chooses its branch by it.
        app().level_index = 2;
        runAfter(7, [this] { hiddenAllRW(); });
        runAfter(8.5f, [this] { goToNextLevel(); });
    }
    return true;
}

// The number counts from 1. Number 2, for example, clears the dress, marks both shoes and says
// "shoes"; an entry without a word clears the marks and ends with the mascot's own line.
void VXCVUIV_JQClothes::showAndRead(int number) {
    const Reading& reading = kReadings[number - 1];
    for (const auto& [frame, tags] : reading.frames)
        for (int tag : tags) setHelperFrame(frame, tag);
    if (reading.word) {
        showWordAtPosition(reading.word, centred({1528, 740}), false);
        app().playAudio(clipOfWord(reading.word));
        return;
    }
    role_->setAction(10);
    app().playSound("h47_d_juzi_smyfriend.mp3", 100);
}

void VXCVUIV_JQClothes::hiddenAllRW() {
    const auto removeTags = [this](int first, int last) {
        for (int tag = first; tag <= last; ++tag)
            if (Node* piece = child(tag)) piece->removeFromParent();
    };
    if (style_ == 1) {
        make_act1();
        removeTags(1001, 1014);
        // Undoes both the rise from doUpBorad and the 168 that initRW added to x for the first
        // level.
        board_->setPosition({float(boardLeft_), 315});
        if (app().level_index != 2) {
            // style_ has to change before initRW, which picks the board and clothes by it. The
            // argument 1 only shortens the wait before the clothes appear, from 11 s to 4 s.
            style_ = 2;
            initRW(1);
        }
        return;
    }
    removeTags(1020, 1033);
    for (int tag = 1015; tag <= 1017; ++tag)
        if (Node* cloth = child(tag)) cloth->setVisible(false);
}

// Builds the hidden travellers and a fresh board, and half a second later make_act_x10 shows the
// board and starts the speech. Setting style_ to 0 sends later touches to touchTraveller; initRW
// does not read style_ at this level index.
void VXCVUIV_JQClothes::goToNextLevel() {
    initRW(app().level_index);
    rebuildBoard();
    doWabriStopSay();
    role_->runAfter(0.5f, [this] { make_act_x10(); });
    style_ = 0;
}

}  // namespace game
