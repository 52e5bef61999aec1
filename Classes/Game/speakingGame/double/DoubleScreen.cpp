/*
 * Builds the practice's screen for its four forms, tablet or phone, scored or unscored. The init
 * method fixes the design size and loads the sheets before buildScreen creates any sprite from
 * them, and the buttons come last. Fixed parts hang on the layer itself, while the rows of text
 * hang on list_, which slides as a whole. Many views have their starting place stored beside them
 * under the same index, so views and places must be added in step. Index 0 or an even index means
 * the child, 1 or an odd index the parent.
 */
#include "Game/speakingGame/double/DoublePractice.h"

#include "Game/speakingGame/SpeakingStage.h"
#include "Game/speakingGame/double/DoubleScoreBoard.h"
#include "app/GameApplication.h"
#include "bridge/JNItools.h"
#include "bridge/VXInterface.h"
#include "common/NinePointScene.h"

namespace game {
namespace {

using namespace doublePractice;
using speaking::kPublic;

constexpr const char* kTitleFont = "FZY4JW--GB1-0";
constexpr const char* kBold = "Arial-BoldMT";
constexpr Colour kBrown{117, 41, 23};
constexpr Colour kTeal{0, 197, 198};
constexpr Colour kGradeColour{28, 164, 184};

// Played, not preloaded: they are let go as the game goes.
constexpr int kPlayedPrompts[] = {1, 28, 4, 29, 22, 10, 11, 6, 7, 30, 31, 32};

// Width and height are scale factors of the white picture, not sizes: (2, 740) makes it twice as
// wide and 740 times as high. The tint gives the band its colour.
Ref<Sprite> whiteBand(float width, float height, Colour tint) {
    const auto band = Sprite::fromFile(kPracticeFiles.picture(speaking::kWhiteBand));
    band->setScale(width, height);
    band->setTint(tint);
    return band;
}

}  // namespace

// Each table is built on first use and then shared by all layers. The device alone chooses between
// them; whether the practice is scored plays no part.
const DoublePracticeLayer::Layout& DoublePracticeLayer::layout() const {
    static const Layout kTablet{.recordReady = tabletRecordButton(1),
                                .recordPressed = tabletRecordButton(2),
                                .recordRing = tabletRecordButton(3),
                                .recordWaiting = tabletRecordButton(4),
                                .stopShows = tabletRecordButton(2),
                                .face = tabletFace,
                                .lowTalkFirst = 3,
                                .lowTalkLead = 0.4f,
                                .thumbsDelay = 0.2f,
                                .middleChildSmiles = 1,
                                .parentTurnWait = 3.5f};
    // More than the frames differ here: stopShows is the ready frame where the tablet has the
    // pressed one, and the waits and the first low talk have their own values.
    static const Layout kPhone{.recordReady = phoneRecordButton(1),
                               .recordPressed = phoneRecordButton(2),
                               .recordRing = phoneRecordButton(3),
                               .recordWaiting = phoneRecordButton(4),
                               .stopShows = phoneRecordButton(1),
                               .face = phoneFace,
                               .lowTalkFirst = 2,
                               .lowTalkLead = 0.2f,
                               .thumbsDelay = 0.22f,
                               .middleChildSmiles = 5,
                               .parentTurnWait = 4};
    return form_.tablet ? kTablet : kPhone;
}

// The phone measures from the window's top left corner, so the upper parts keep their distance
// from the top on taller screens.
Vec2 DoublePracticeLayer::at(float x, float y) const {
    return form_.tablet ? fit(x, y) : NinePointScene::isbackIponePoint(NinePointScene::kTopLeft, x, y);
}

// On a tablet wider than the design the list stands in the middle, and so does all that belongs to its two
// columns: the heads, faces, grades and the microphone. Placed by the nearest edge, they would drift apart.
Vec2 DoublePracticeLayer::inList(float x, float y) const {
    // On the phone this is the same as at, so shared code can call it for either device.
    return form_.tablet ? centred({x, y}) : at(x, y);
}

// ---- Set-up ----

DoublePracticeLayer::DoublePracticeLayer(Form form, Issue issue) : form_(form), issue_(std::move(issue)) {}

// The prompts were played without being preloaded, so they are unloaded one by one here. The
// learning time is reported by the scored tablet game alone, the end of the page by the scored
// phone game alone.
DoublePracticeLayer::~DoublePracticeLayer() {
    for (int prompt : kPlayedPrompts) audio::unload(speaking::promptClip(prompt));
    if (form_.tablet && form_.scored) app().updateLearnTime(seconds_);
    if (!form_.tablet && form_.scored) host().AVOSCloud_ViewPageEnd("退出每日Iphone游戏");
}

bool DoublePracticeLayer::init() {
    if (form_.tablet) {
        // Set before the layer is initialised and anything is placed, as the positions below are
        // in the design's units.
        PersonalApi::initDesignSize();
    } else {
        director().setDesignSize(kPortraitDesign, Fit::FixedWidth);
    }
    if (!Layer::init()) return false;
    setTouchOptions({.priority = 0});
    setTouchEnabled(true);
    setCurrent(true);

    // The frames must be loaded before buildScreen, which makes its sprites from them by name.
    kPracticeFiles.sheet(assets_, form_.tablet ? speaking::kTabletSheet : speaking::kPhoneSheet);
    kPracticeFiles.sheet(assets_, speaking::kPracticeMascotSheet);
    kPracticeFiles.preload(assets_, {speaking::kMicrophone});
    speaking::kFiles.preload(assets_, {speaking::kEnergy, speaking::kPictureShows, speaking::kScoreShows});
    if (form_.tablet) kPracticeFiles.preload(assets_, {kEnd, kStar});
    // An unscored practice skips this call as well as the score board's pictures.
    if (form_.scored) host().sbc_initSBC();
    if (form_.scored) DoubleScoreBoard::readAhead(assets_);
    buildScreen();
    addButtons();
    return true;
}

// The order matters: the items are read before buildList counts them, and the panel sets
// facePlaces_ and gradePlaces_ before addGrades uses them.
void DoublePracticeLayer::buildScreen() {
    if (!form_.tablet) debugLog("winSize {:f} {:f}", windowSize().width, windowSize().height);
    addRestart();
    const Value info = Value::load(infoFile(issue_.number));
    items_ = playList(info, issue_.number, form_.scored);
    assets_.sheet(frameSheet(issue_.number));
    buildList();
    form_.tablet ? addTabletPanel() : addPhonePanel();
    addGrades();
    addItemViews();
    addTitles();
    addHeads();
}

// The restart control, hidden until the board has closed.
void DoublePracticeLayer::addRestart() {
    // Caption and button are separate nodes, both hidden by scale 0, so both have to be scaled up
    // to show the control. Their tags differ too: the menu has 100 on the tablet and 101 on the
    // phone.
    const bool tablet = form_.tablet;
    const Vec2 restartText = tablet ? at(988, 1016) : form_.scored ? at(687, 1415) : at(687, 1410);
    add(Label::create(tablet ? "重新开始" : "重新挑战", kBold, tablet ? 62 : 78),
        {.at = restartText, .z = 111, .tag = kRestartTextTag, .scale = 0});
    const auto restart =
        MenuItem::fromFrames(tablet ? kTabletRestart : kPhoneRestart,
                             tablet ? kTabletRestartPressed : kPhoneRestartPressed, [this] { resetGame(); });
    if (!tablet) restart->setScaleX(1.4f);
    restart_ =
        add(Menu::of(restart),
            {.at = tablet ? at(988, 1016) : at(687, 1410), .z = 100, .tag = tablet ? 100 : 101, .scale = 0});
    // Lets a fade of the menu reach the button inside it.
    restart_->setCascadesOpacity(true);
}

// The item's panel, with the tablet's microphone below it.
void DoublePracticeLayer::addTabletPanel() {
    add(whiteBand(2, 740, {0, 197, 198}), {.at = at(1024, 1166), .z = 8});
    add(Sprite::fromFile(kPracticeFiles.picture(speaking::kBluePanel)), {.at = at(1024, 1084), .z = 8});
    // The tablet's button belongs to the layer and stays put while the list slides; on the phone
    // buildPhoneList puts it in the list instead.
    recordButton_ =
        add(Sprite::fromFrame(layout().recordReady), {.at = inList(1024, 439), .z = 21, .opacity = 0});
    // Lies exactly over the record button and one step above it, so both must move together.
    ring_ = add(make<Progress>(Sprite::fromFrame(layout().recordRing), Progress::Shape::Radial),
                {.at = inList(1024, 439), .z = 22});
    // The columns meet at x 1024, so 952 is near the right end of the child's column and 1984 near
    // that of the parent's. Each grade stands 72 below its face.
    facePlaces_[0] = inList(952, 693), facePlaces_[1] = inList(1984, 693);
    gradePlaces_[0] = inList(952, 621), gradePlaces_[1] = inList(1984, 621);
}

void DoublePracticeLayer::addPhonePanel() {
    // The scored game has a taller bar at the top, 136 against 106.
    add(whiteBand(1, form_.scored ? 136 : 106, {255, 198, 0}), {.at = at(540, 1867), .z = 26});
    add(whiteBand(1, 540, {0, 198, 197}), {.at = at(540, 1544), .z = 25});
    const auto panel =
        add(Sprite::fromFile(kPracticeFiles.picture(speaking::kBluePanel)), {.at = at(682, 1499), .z = 25});
    panel->setScale(0.66f, 0.8f);
    const auto edge = add(Sprite::fromFrame(kBlueStripe), {.at = at(540, 1274), .z = 28});
    edge->setScaleY(0.5f);
    // These match the list's rows of 300 below its top at 1274: the child's row runs from 1274 to
    // 974 with its middle at 1124, the parent's from 974 to 674 with its middle at 824.
    facePlaces_[0] = at(990, 1124), facePlaces_[1] = at(990, 824);
    gradePlaces_[0] = at(990, 1044), gradePlaces_[1] = at(990, 744);
}

// Each speaker's face and grade, hidden until a take is graded.
void DoublePracticeLayer::addGrades() {
    const int z = form_.tablet ? 6 : 5;
    for (int speaker = 0; speaker < 2; ++speaker) {
        faces_[speaker] =
            add(Sprite::fromFrame(layout().face(1)), {.at = facePlaces_[speaker],
                                                      .z = z,
                                                      .tag = speaker ? kParentFaceTag : kChildFaceTag,
                                                      .opacity = 0});
        // The 93 is only a first text, invisible at opacity 0. In an unscored practice the scale
        // of 0 keeps the grade hidden even if its opacity is raised.
        grades_[speaker] =
            add(make<Label>("93", TextStyle{kBold, 28, {100, 122}, Align::Centre, VerticalAlign::Centre},
                            kGradeColour),
                {.at = gradePlaces_[speaker],
                 .z = z,
                 .tag = speaker ? kParentGradeTag : kChildGradeTag,
                 .scale = form_.scored ? 1.0f : 0.0f,
                 .opacity = 0});
    }
}

// The mascot, and the item's picture, sentence and horn.
void DoublePracticeLayer::addItemViews() {
    const bool tablet = form_.tablet;
    mascot_ = add(Sprite::fromFrame(speaking::kPracticeMascot),
                  {.at = tablet ? at(234, 956.5f) : at(151, 1442), .z = 27});
    const float itemX = tablet ? 1006 : form_.scored ? 692 : 700;
    // A face frame fills the sprite until the item's own picture replaces it; opacity 0 keeps it
    // out of sight.
    picture_ = add(Sprite::fromFrame(tablet ? tabletFace(1) : phoneFace(1)),
                   {.at = tablet ? at(itemX, 1210) : at(itemX, 1600), .z = 30, .opacity = 0});
    sentence_ = add(Label::create("", kBold, tablet ? 60 : 55, tablet ? kWhite : kBrown),
                    {.at = tablet ? at(itemX, 970) : at(itemX, 1385), .z = 30, .opacity = 0});
    if (tablet) {
        // The tablet's horn is one sprite, hidden by its scale and given no place yet.
        horn_ = add(Sprite::fromFrame(tabletHorn(1)), {.z = 21, .tag = kHornTag, .scale = 0});
        return;
    }
    // The phone's horn is three sprites with tags 1 to 3, stacked from disc to picture and parked
    // outside the window. All three have to move together, while horn_ refers to the disc alone.
    const std::string pieces[] = {kHornDisc, kHornWaves(4), kHornPicture};
    for (int i = 0; i < 3; ++i)
        hornPieces_[i] = add(Sprite::fromFrame(pieces[i]), {.at = {-300, -300}, .z = 40 + i, .tag = 1 + i});
    horn_ = hornPieces_[0];
}

void DoublePracticeLayer::addTitles() {
    const std::string issueTitle = fmt::format("本期：{}", issue_.title);
    if (form_.tablet) {
        add(Label::create("口语对练", kTitleFont, 70, kBrown), {.at = at(1024, 1450), .z = 40});
        add(Label::create(issueTitle, kTitleFont, 60, kTeal), {.at = at(1012, 834), .z = 40});
        return;
    }
    const bool scored = form_.scored;
    add(Label::create("口语对练", kTitleFont, scored ? 60 : 55, kBrown),
        {.at = scored ? at(555, 1853) : at(555, 1864), .z = 40});
    // Centred on the panel's white foot, clear of the list's top edge just below it.
    add(Label::create(issueTitle, kTitleFont, 50, kTeal), {.at = at(685, 1306), .z = 40});
}

// ---- The list ----

void DoublePracticeLayer::buildList() {
    const int n = int(items_.size());
    if (form_.tablet) {
        // The node stands at the list's top edge and its rows hang below it at negative heights.
        // Three items give a height of 3 * 220 + 252 = 912.
        list_ = add(make<Node>(), {.at = inList(0, 796), .z = 1});
        list_->setSize({2048, n * 220.0f + 252});
    } else {
        // Each item after the first slides the list up by a row; on a phone taller than 16:9 its foot would
        // then come into sight above the window's bottom, so it reaches down that far.
        const Vec2 top = at(0, 1274);
        // With one item the first figure is 750 and the second is top.y alone, so even the
        // shortest list reaches down to the window's bottom.
        const float height = std::max(n * 600.0f + 150, top.y + kPhoneRow * (n - 1));
        list_ = add(make<ColourLayer>(Colour{166, 166, 166}, Size{1080, height}), {.at = top, .z = 1});
    }
    addTextLabels();
    form_.tablet ? buildTabletList() : buildPhoneList();
}

// Two an item: the child's and the parent's.
void DoublePracticeLayer::addTextLabels() {
    const bool tablet = form_.tablet;
    // An even k is the child's label and an odd one the parent's, both for item k / 2. For k = 5
    // that is the parent's label of item 2: y is -362 - 440 = -802 on the tablet and -141 - 1500 =
    // -1641 on the phone.
    for (int k = 0; k < 2 * int(items_.size()); ++k) {
        const Item& item = items_[k / 2];
        // The carriage return is what textLabel breaks the line at, so the Chinese stands under
        // the sentence.
        const std::string text = item.text + "\r" + item.chinese;
        if (!form_.scored) debugLog("wordstr === {}", text);
        const Vec2 place = tablet ? Vec2{k % 2 ? 1140.0f : 55.0f, -362 - 220.0f * (k / 2)}
                                  : Vec2{form_.scored ? 230.0f : 236.0f, -141 - 300.0f * k};
        textLabels_.push_back(list_->add(textLabel(text), {.at = place, .z = tablet ? 100 : 50}));
        labelPlaces_.push_back(place);
    }
}

// A row an item, the two columns side by side, each item's number in its frame.
void DoublePracticeLayer::buildTabletList() {
    const int n = int(items_.size());
    for (int i = 0; i < n; ++i) {
        // The lines stand at -472, -692 and so on, each 110 below the text of its item.
        const Vec2 place{1024, -472 - 220.0f * i};
        separators_.push_back(list_->add(Sprite::fromFrame(kSeparator), {.at = place, .z = 4}));
        separatorPlaces_.push_back(place);
    }
    // Apart from the first, each number stands 40 below the line that closes the item before: item
    // 1 is at -292 - 220 = -512, and the line above it at -472.
    for (int i = 0; i < n; ++i) {
        // The current item's number stands at the top of the list.
        const Vec2 place{40, i == 0 ? -40 : -292 - 220.0f * i};
        const auto frame = list_->add(Sprite::fromFrame(kNumberFrame), {.at = place, .z = 200});
        // The number is a child of the frame, so moving the frame carries it along.
        frame->add(
            make<Label>(fmt::format("{}/{}", i + 1, n),
                        TextStyle{kBold, 26, {100, 122}, Align::Centre, VerticalAlign::Centre}, kBrown),
            {.at = frame->middle()});
        numberFrames_.push_back(frame);
        numberPlaces_.push_back(place);
    }
    const auto divider = list_->add(Sprite::fromFrame(kDivider), {.at = {1024, 0}, .z = 2, .anchor = {0, 1}});
    divider->setScaleY(7);
    // Takes its height from the list, whose size must therefore be set already. Depth 0 keeps it
    // behind the divider and the marker.
    list_->add(whiteBand(2, list_->height(), {254, 225, 138}),
               {.at = {1024, 0}, .z = 0, .anchor = {0.5f, 1}});
    // Depth 5 puts the marker over the separators at 4 and under the labels at 100, so it can lie
    // behind a row without hiding its text.
    marker_ = list_->add(Sprite::fromFrame(kTabletMarker),
                         {.at = {1024, 0}, .z = 5, .tag = kMarkerTag, .opacity = 0});
    marker_->setTint({254, 239, 197});
}

// A row a speaker, one above the other, with the record button in the list.
void DoublePracticeLayer::buildPhoneList() {
    // Being in the list, the button slides with the rows. It has no place yet and is invisible
    // until it is given one.
    recordButton_ =
        list_->add(Sprite::fromFrame(layout().recordReady), {.z = 21, .scale = 0.8f, .opacity = 0});
    ring_ = list_->add(make<Progress>(Sprite::fromFrame(layout().recordRing), Progress::Shape::Radial),
                       {.z = 22});
    // A dashed line at -300 parts the child from the parent, and a blue stripe at -600 closes the
    // item; the pattern repeats every 600.
    for (int k = 0; k < 2 * int(items_.size()); ++k) {
        const Vec2 place{540, -300.0f * (k + 1)};
        const auto stripe =
            list_->add(Sprite::fromFrame(k % 2 ? kBlueStripe : kDashedLine), {.at = place, .z = 100});
        if (k % 2) stripe->setScaleY(0.5f);
        separators_.push_back(stripe);
        separatorPlaces_.push_back(place);
    }
    list_->add(whiteBand(1, list_->height(), {254, 239, 197}), {.at = {0, 0}, .z = 1, .anchor = {0, 1}});
    // Hangs from its top left corner, so its position is the top of the row it marks.
    marker_ = list_->add(whiteBand(1, 450, {254, 225, 138}),
                         {.at = {0, 0}, .z = 3, .tag = kMarkerTag, .anchor = {0, 1}, .opacity = 0});
}

// One label a character, each the child of the one before it; the carriage return starts a new line below the
// line's first label.
Ref<Node> DoublePracticeLayer::textLabel(const std::string& text) const {
    // For "ab", a return and "c", b is the child of a, the return's empty label is also a child of
    // a, and c is the child of that empty label. Moving the first label thus moves the whole text,
    // but a change to one label reaches the others only through its children.
    constexpr float kAcross = 0, kDown = 18;
    constexpr int kNewLineTag = 13;
    const char* font = form_.tablet ? "Verdana" : "Helvetica";
    Ref<Label> first;
    Label* previous = nullptr;
    Label* lineFirst = nullptr;
    for (const std::string& character : characters(text)) {
        const auto label = Label::create(character == "\r" ? "" : character, font, 45, kBlack);
        label->setAnchor({0, 0.5f});
        if (!first) {
            first = label;
            // On the phone the label's place is the top of its first line, on the tablet the
            // middle of it.
            if (!form_.tablet) first->setAnchor({0, 1});
            previous = lineFirst = label;
            continue;
        }
        if (character == "\r") {
            // The label's text is empty, so the tag is what tells a line's start from an ordinary
            // character.
            label->setTag(kNewLineTag);
            // A line's height and the spacing below the one above.
            lineFirst->add(label, {.at = {0, -lineFirst->height() / 2 - kDown}});
            // A further line would hang from this one, so lines are chained downwards in the same
            // way as characters are across.
            lineFirst = label;
        } else {
            previous->add(label, {.at = {previous->width() + kAcross, previous->height() / 2}});
        }
        previous = label;
    }
    // An empty text yields a plain node, so the caller can add the result without a check.
    return first ? Ref<Node>(first) : make<Node>();
}

void DoublePracticeLayer::addHeads() {
    const bool tablet = form_.tablet;
    const Vec2 places[2] = {tablet ? inList(468, 686) : at(120, 1124),
                            tablet ? inList(1535, 686) : at(120, 824)};
    for (int speaker = 0; speaker < 2; ++speaker) {
        const bool parent = speaker == 1;
        const auto head =
            add(Sprite::fromFrame(kHeadFrame),
                {.at = places[speaker], .z = tablet ? 6 : 5, .tag = parent ? kParentHeadTag : kChildHeadTag});
        // The face is a child of the frame, and this makes it fade along with the frame.
        head->setCascadesOpacity(true);
        const std::string file = photoFile(parent);
        const Ref<Texture> photo = file.empty() ? nullptr : Texture::load(file);
        Ref<Sprite> face;
        // Also guards the division below: a photo 360 wide is scaled by 0.5 to a width of 180, and
        // one without a width falls back to the drawn head.
        if (photo && photo->size().width > 0) {
            face = Sprite::fromTexture(photo);
            face->setScale(180 / photo->size().width);
        } else {
            face = Sprite::fromFrame(parent ? speaking::kParentHead : speaking::kChildHead);
        }
        head->add(face, {.at = head->middle(), .z = 1, .tag = 1});
        heads_[speaker] = head;
        headPlaces_[speaker] = places[speaker];
    }
}

void DoublePracticeLayer::addButtons() {
    if (form_.tablet && form_.scored) {
        add(Menu::of(MenuItem::fromFrames(kScoredBack, kScoredBackPressed, [this] { backStudyLayer(); })),
            {.at = at(64, 1465), .z = 9900, .tag = kBackTag});
    } else if (form_.tablet) {
        // This form takes its buttons from single files instead of a sheet's frames, and has a
        // second button for the issue's theme. Both carry the same tag, so a search by kBackTag
        // alone cannot tell them apart.
        add(Menu::of(MenuItem::fromFiles(kUnscoredBack, kUnscoredBackPressed, [this] { backStudyLayer(); })),
            {.at = at(64, 1465), .z = 9900, .tag = kBackTag});
        add(Menu::of(MenuItem::fromFiles(kLearn, kLearnPressed, [this] { openBenQI(); })),
            {.at = at(1970, 1465), .z = 9900, .tag = kBackTag});
    } else {
        const bool scored = form_.scored;
        // The two discs start invisible behind the top corners' pictures and are reached by their
        // tags.
        add(Sprite::fromFrame(kHornDisc),
            {.at = scored ? at(79, 1851) : at(64, 1858), .z = 100, .tag = kLeftPieceTag, .opacity = 0});
        add(Sprite::fromFrame(kHornDisc),
            {.at = scored ? at(1024, 1851) : at(1009, 1858), .z = 100, .tag = kRightPieceTag, .opacity = 0});
        add(Sprite::fromFile(kPublic.picture(speaking::kPhoneBack)),
            {.at = scored ? at(58, 1860) : at(43, 1867), .z = 100});
        // Only the unscored phone game shows the theme picture with its caption. These are plain
        // sprites without a callback, and piecesArmed_ is set along with them.
        if (!scored) {
            add(Sprite::fromFile(kPublic.picture(kThemeButton)), {.at = at(1017, 1885), .z = 100});
            add(Label::create("本期", kBold, 28, kBrown), {.at = at(1017, 1837), .z = 100});
            piecesArmed_ = true;
        }
        // The back arrow is drawn; an invisible button over it takes the tap.
        const auto back = make<MenuItem>(Size{300, 88}, [] { JNItools::callJavaPaseKeyBack(); });
        // A tap here makes the same call to the Java side as the back key does on the phone's
        // score board, so leaving is decided there and not in this layer.
        back->setTag(1);
        add(Menu::of(back), {.at = at(70, 1867), .z = 100});
    }
}

}  // namespace game
