/*
 * Turns two averages into a finished score board and takes it down again. Either initialiser leads
 * to setUp, which works out the verdict and hangs every visible part except the dimming layer on
 * content_; that node starts at scale 0 and grows once the board enters. The tablet flag picks
 * each position, depth and scale along the way. Sharing opens the parental gate and blocks both
 * buttons until the gate hands control back through reArmAfterGate. Closing asks the running game
 * to remove the board, so the board never removes itself.
 */
#include "Game/speakingGame/double/DoubleScoreBoard.h"

#include "Game/speakingGame/double/DoublePractice.h"
#include "bridge/JNItools.h"
#include "common/PersonalApi.h"

namespace game {

namespace scoreBoard {

// The steps run from high to low and the first one met wins, so their order matters. Averages of
// 85 and 90 give 87.5, which passes over 95 and 90 and stops at 80: 91 percent, kind 1, total 87.
Verdict verdictOf(int child, int parent) {
    // Dividing by 2.0 keeps the half for the comparisons. 79 and 80 give 79.5, which is still
    // below 80: kind 2, 83 percent, and a total cut down to 79.
    const double mean = (child + parent) / 2.0;
    constexpr struct {
        double least;
        int beaten;
    } kBeaten[] = {{95, 99}, {90, 94}, {80, 91}, {70, 83}, {60, 76},
                   {50, 67}, {40, 52}, {30, 43}, {20, 31}, {10, 13}};
    // Stands when no step is met, that is for a mean below 10.
    int beaten = 2;
    for (const auto& step : kBeaten) {
        if (mean >= step.least) {
            beaten = step.beaten;
            break;
        }
    }
    // Counts from 1, hence the kind - 1 when the title is looked up.
    const int kind = mean >= 80 ? 1 : mean >= 60 ? 2 : 3;
    const char* titles[] = {"学霸家庭", "亲子好声音", "口语未来之星"};
    return {kind, titles[kind - 1], beaten, int(mean)};
}

}  // namespace scoreBoard

namespace {

using namespace doublePractice;
using speaking::kPublic;

constexpr const char* kBold = "Arial-BoldMT";
constexpr Colour kBrown{117, 41, 23};

}  // namespace

Vec2 DoubleScoreBoard::at(float x, float y) const {
    return tablet_ ? fit(x, y) : VXM_IphoneGotScroeLayer::returnMatchIphonePosition(x, y);
}

// Puts the layout's centre (540, 960) on the window's centre without scaling. In a window of 1080
// x 2340, the point (540, 1200) lands at (540, 1410).
Vec2 VXM_IphoneGotScroeLayer::returnMatchIphonePosition(float x, float y) {
    return {x - 540 + windowSize().width / 2, y - 960 + windowSize().height / 2};
}

// The design size comes first, because setUp places its parts by it and reads the window's size.
bool VXM_IpadGotScroeLayer::initWithSome(int first, int second, int third) {
    PersonalApi::initDesignSize();
    return setUp(first, second, third);
}

// The flag has no effect; target decides which phone game backHome turns to.
bool VXM_IphoneGotScroeLayer::initWithS(bool /*flag*/, int first, int second, int target) {
    return setUp(first, second, target);
}

void VXM_IphoneGotScroeLayer::onBackKey() {
    JNItools::callJavaPaseKeyBack();
}

// A photo is brought to a width of 180 and then by a factor for device (row) and person (column).
// The parent's 360-wide photo on a tablet gets 180 / 360 * 0.95 = 0.475. With no file, a failed
// load or a zero width, the drawn head takes its place, with factors of its own.
Ref<Sprite> DoubleScoreBoard::headOf(bool parent) const {
    const std::string file = doublePractice::photoFile(parent);
    const Ref<Texture> photo = file.empty() ? nullptr : Texture::load(file);
    const int who = parent ? 1 : 0;
    static const float kPhoto[2][2] = {{0.8f, 0.95f}, {1, 1.25f}};
    static const float kFrame[2][2] = {{0.8f, 0.95f}, {1.05f, 1.23f}};
    if (photo && photo->size().width > 0) {
        const auto head = Sprite::fromTexture(photo);
        head->setScale(180 / photo->size().width * kPhoto[tablet_ ? 0 : 1][who]);
        return head;
    }
    const auto head = Sprite::fromFrame(parent ? speaking::kParentHead : speaking::kChildHead);
    head->setScale(kFrame[tablet_ ? 0 : 1][who]);
    return head;
}

// The averages and the target are stored before anything is built, since the add methods and
// backHome read them from the fields. content_ must exist before addButtons, the first to add to
// it.
bool DoubleScoreBoard::setUp(int first, int second, int target) {
    if (!Layer::init()) return false;
    first_ = first;
    second_ = second;
    target_ = target;
    setTouchOptions({.priority = 0});
    setTouchEnabled(true);
    titleKind_ = 0;
    // Only the tablet loads the closing sound ahead; onEnter plays it on both devices.
    if (tablet_) kPracticeFiles.preload(assets_, {kEnd});
    // Read already by the practice, unless its frames have gone from their cache since.
    kPracticeFiles.sheet(assets_, kScoreSheet);

    // Dims the game behind. It lies outside content_, so it covers the screen at once and does not
    // grow with the board.
    add(make<ColourLayer>(kBlack.withAlpha(tablet_ ? 180 : 190)), {.z = 1, .tag = 10});
    content_ = add(make<Layer>(), {.z = tablet_ ? 10 : 11, .scale = 0});
    addButtons();
    const scoreBoard::Verdict verdict = scoreBoard::verdictOf(first, second);
    titleKind_ = verdict.kind;
    familyTitle_ = content_->add(Label::create(verdict.title, kBold, 60),
                                 {.at = tablet_ ? at(1024, 1195) : at(540, 1458), .z = 30});
    addFrame();
    addAverages();
    addVerdict(verdict);
    return true;
}

// Static because it runs before any board exists; the caller's assets take the loads.
void DoubleScoreBoard::readAhead(SceneAssets& assets) {
    kPracticeFiles.sheet(assets, kScoreSheet);
    kPracticeFiles.readAhead(assets, {kShareLine, kCrown, kPlate});
    kPublic.readAhead(assets, {kBoardPanel});
}

// One shares the two averages, the other closes the board.
void DoubleScoreBoard::addButtons() {
    const bool tablet = tablet_;
    Layer& content = *content_;
    const auto share = MenuItem::fromFrames(kShare, kSharePressed, [this] { shareEvent(); });
    shareMenu_ = content.add(Menu::of(share), {.at = tablet ? at(1024, 483) : at(540, 630), .z = 100});
    // The caption is a separate label above the button, so moving one means moving the other.
    content.add(Label::create("炫耀一下", kBold, 62),
                {.at = tablet ? at(1024, 490) : at(540, 630), .z = 111});
    // The same frame serves for both states, so a press does not change the picture.
    const auto close = MenuItem::fromFrames(kClose, kClose, [this] { backHome(); });
    close->setScale(0.7f);
    closeMenu_ = content.add(Menu::of(close), {.at = tablet ? at(1488, 1145) : at(950, 1413), .z = 100});
}

// The rule, the panel and the ribbon under the family's title.
void DoubleScoreBoard::addFrame() {
    const bool tablet = tablet_;
    Layer& content = *content_;
    const auto rule = content.add(Sprite::fromFile(kPracticeFiles.picture(kShareLine)),
                                  {.at = tablet ? at(1024, 946) : at(540, 1200), .z = tablet ? 66 : 100});
    rule->setScaleX(tablet ? 2 : 4);
    const auto panel = content.add(Sprite::fromFile(kPublic.picture(kBoardPanel)),
                                   {.at = tablet ? at(1024, 768) : at(540, 960), .z = 3});
    // On the phone the panel keeps a margin within the window's sides, which a wide picture would pass.
    constexpr float kPhoneMargin = 30;
    // In a window 1080 wide a panel of 1200 gives (1080 - 60) / 1200 = 0.85, which wins over 0.88;
    // a panel of 1000 gives 1.02 and keeps 0.88. The lower bound of 1 prevents a division by zero.
    // Only the width adapts, the height stays at 1.2.
    const float fitting = (windowSize().width - 2 * kPhoneMargin) / std::max(panel->width(), 1.f);
    if (!tablet) panel->setScale(std::min(0.88f, fitting), 1.2f);
    const auto ribbon =
        content.add(Sprite::fromFrame(kRibbon), {.at = tablet ? at(1024, 1185) : at(540, 1448), .z = 11});
    tablet ? ribbon->setScale(2) : ribbon->setScale(1.5f, 2);
}

// The two heads, the crown over the better one and each average on its plate.
void DoubleScoreBoard::addAverages() {
    const bool tablet = tablet_;
    Layer& content = *content_;
    // Index 0 is the child, on the right, and 1 the parent, on the left. The plates and values
    // below use the same order. The heads stand on their bottom edge, so different scales keep one
    // base line.
    const Vec2 heads[2] = {tablet ? at(1200, 898) : at(745, 1115), tablet ? at(848, 898) : at(335, 1115)};
    for (int who = 0; who < 2; ++who)
        content.add(headOf(who == 1), {.at = heads[who], .z = tablet ? 6 : 30, .anchor = {0.5f, 0}});
    const auto crown = content.add(Sprite::fromFile(kPracticeFiles.picture(kCrown)),
                                   {.at = tablet ? at(1260, 1056) : at(820, 1290), .z = tablet ? 8 : 80});
    // The crown starts over the child's head. 80 against 85 moves it to the parent's side, and
    // equal averages hide it.
    if (first_ < second_) crown->setPosition(tablet ? at(910, 1078) : at(420, 1323));
    if (first_ == second_) crown->setVisible(false);

    const Vec2 plates[2] = {tablet ? at(1200, 840) : at(745, 1065), tablet ? at(848, 840) : at(335, 1065)};
    const int values[2] = {first_, second_};
    for (int who = 0; who < 2; ++who) {
        content.add(Sprite::fromFile(kPracticeFiles.picture(kPlate)), {.at = plates[who], .z = 6});
        content.add(Label::create(fmt::format("{}", values[who]), kBold, 40), {.at = plates[who], .z = 30});
    }
}

// The share of families beaten and the family's total.
void DoubleScoreBoard::addVerdict(const scoreBoard::Verdict& verdict) {
    const bool tablet = tablet_;
    Layer& content = *content_;
    // The run of spaces leaves room for the large number and the percent sign, which are separate
    // labels laid over it. Another text or font size would shift that gap.
    content.add(Label::create("超过了                    的家庭", kBold, 40, kBrown),
                {.at = tablet ? at(1054, 605) : at(570, 772), .z = 50});
    const auto beaten =
        content.add(Label::create(fmt::format("{}", verdict.beaten), kBold, 130, kBrown),
                    {.at = tablet ? at(1024, 562) : at(540, 728.2f), .z = 50, .anchor = {0.5f, 0}});
    const auto percent =
        content.add(Label::create("%", kBold, 65, kBrown),
                    {.at = tablet ? at(1124, 580) : at(640, 738.2f), .z = 50, .anchor = {0.5f, 0}});
    // Where a two-figure number reaches the sign, the sign stands just after it.
    constexpr float kSignGap = 6;
    // With the sign at x 640 and 60 wide, a number ending at 615 pushes it to 615 + 6 + 30 = 651;
    // one ending at 580 asks for 616, so the sign stays at 640.
    percent->setX(std::max(percent->x(), beaten->bounds().right() + kSignGap + percent->width() / 2));
    content.add(Label::create("总分", kBold, 55, kBrown),
                {.at = tablet ? at(959, 755) : at(475, 970), .z = 50});
    content.add(Label::create(fmt::format("{}", verdict.total), kBold, 60, kBrown),
                {.at = tablet ? at(1054, 755) : at(570, 970), .z = 50});
}

// The sound starts after the same half second as the growth, so the two begin together.
void DoubleScoreBoard::onEnter() {
    content_->run(sequence(wait(0.5f), scaleTo(0.5f, 1)));
    runAfter(0.5f, [] { kPracticeFiles.play(kEnd); });
}

void DoubleScoreBoard::shareEvent() {
    // Touches beside the gate's track reach the board, so its buttons wait.
    shareMenu_->setEnabled(false);
    closeMenu_->setEnabled(false);
    add(ShareParentDoor::create(0, first_, second_, {}, {}), {.z = ParentGateBase::kOverScreen});
}

// Undoes the lock set by shareEvent; without it neither button would answer after the gate.
void DoubleScoreBoard::reArmAfterGate() {
    shareMenu_->setEnabled(true);
    closeMenu_->setEnabled(true);
}

// The flag is set on the first call and not cleared, so a second tap while the tablet's board is
// shrinking does nothing.
void DoubleScoreBoard::backHome() {
    if (std::exchange(closing_, true)) return;
    // Target and device are copied into the lambda, so it does not read the board's fields while
    // the game is removing the board. If the game is already gone, its pointer is null and nothing
    // happens.
    const auto removeLayer = [target = target_, tablet = tablet_] {
        if (tablet) {
            if (auto* game = VXM_DoubleItemScene::_shareDoublefItemScece()) game->removeGotLayer();
        } else if (target) {
            if (auto* game = VXM_NODoubleIphoneLayer::_shareDoubleIphoneItemScece())
                game->removeIphoneLayer();
        } else if (auto* game = VXM_DoubleIphoneLayer::_shareDoubleIphoneItemScece()) {
            game->removeIphoneLayer();
        }
    };
    // The phone removes the board at once. The tablet first shrinks it, and the delay of 0.5
    // matches that animation.
    if (!tablet_) return removeLayer();
    content_->run(scaleTo(0.5f, 0));
    runAfter(0.5f, removeLayer);
}

}  // namespace game
