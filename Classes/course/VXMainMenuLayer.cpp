/*
 * Leads through three pages of text labels, of which at most one is visible. A touch is resolved
 * to the tag of the label under it; that number is stored in the app as the level, unit or step,
 * and the next page is filled from it. The last choice opens the loading screen, which reads all
 * three back from the app.
 */
#include "course/VXMainMenuLayer.h"

#include "app/GameApplication.h"
#include "common/PersonalApi.h"
#include "course/VXLoadingLayer.h"

namespace game {
namespace {

// Indexed by level and unit, each less one: level 2, unit 3 is [1][2], "水果沙拉". The review unit has
// no column.
constexpr const char* kGameTitles[kLevelCount][kReviewUnit - 1] = {
    {"lab颜色", "Qel_冰淇凌与果汁", "生日派对", "寻宠物", "Qel_Clothes"},
    {"Qel_ColorfulJuice", "Qel_MyFace", "水果沙拉", "交通工具", "钟表情景游戏"},
    {"Qel_family照相", "Qel_怪兽情景", "Go Home修理交通工具", "零食", "Qel_Jobs"},
    {"农场", "玩具", "饮料-自动售卖机", "Qel_Playground", "我的家"},
    {"鱼缸游戏", "动物园", "文具", "机场换衣", "Qel_Accessory舞台换装"},
    {"Qel_Hamburger", "西方食品", "森林动物", "lvl6unit4", "Qel_AtHome"},
};
// From StepKind::Video on.
constexpr const char* kStepTitles[] = {"视频",     "模版游戏", "情景游戏", "歌曲",   "单词听力",
                                       "单词拼写", "句型游戏", "说单词",   "说句子", "测评"};

// The first number after the levels, so it can't be taken for one of them.
constexpr int kDailyTag = kLevelCount + 1;
constexpr float kRowsAboveCentre = (kLevelCount - 1) * 0.5f;
constexpr float kRowHeight = 200;

// Rows are spread evenly about y = 640. With six levels, row 1 stands at 640 + 2.5 * 200 = 1140
// and row 6 at 140.
Vec2 rowOf(int number) {
    return {960, 640 + (kRowsAboveCentre - (number - 1)) * kRowHeight};
}

void addChoice(Node& page, const std::string& text, int tag, Vec2 point, float fontSize = 100) {
    page.add(Label::create(text, "Helvetica-Bold", fontSize),
             {.at = getFitPosition(point, Pin::Auto), .tag = tag});
}

// The tag of the label under the point, or 0.
int choiceAt(const Node& page, Vec2 point) {
    // A hidden page gives 0, so its labels can't be hit. Since 0 means no choice, each tag has to
    // start from 1. Where labels overlap, the first child wins.
    for (const Ref<Node>& label : page.children()) {
        if (page.isVisible() && label->bounds().contains(point)) return label->tag();
    }
    return 0;
}

}  // namespace

bool VXMainMenuLayer::init() {
    PersonalApi::resetDesignSize();
    if (!Layer::init()) return false;
    levelPage_ = add(make<Layer>());
    unitPage_ = add(make<Layer>(), {.hidden = true});
    stepPage_ = add(make<Layer>(), {.hidden = true});
    debugLog("disLNum ={:f}", kRowsAboveCentre);
    for (int level = 1; level <= kLevelCount; ++level)
        addChoice(*levelPage_, fmt::format("Level{}", level), level, rowOf(level));
    addChoice(*levelPage_, "每日亲子", kDailyTag, {560, 640}, 50);
    setTouchEnabled(true);
    return true;
}

bool VXMainMenuLayer::onTouchBegan(const Touch& touch) {
    const Vec2 point = toLocal(touch.position);
    // All three pages are asked before they are hidden below; afterwards each would answer 0.
    const int level = choiceAt(*levelPage_, point), unit = choiceAt(*unitPage_, point),
              step = choiceAt(*stepPage_, point);
    for (Layer* page : {levelPage_, unitPage_, stepPage_}) page->setVisible(false);

    if (level && level != kDailyTag) {
        app().level = level;
        reloadUnitLayer();
    } else if (unit) {
        app().unit = unit;
        // The review unit needs no step page: its loading screen goes to the test whatever step is
        // passed on.
        unit == kReviewUnit ? enterChooseStyle(app().stepKind) : reloadChooseLayer();
    } else {
        // A touch beside the labels also ends up here, and so returns from any page to the levels.
        if (level == kDailyTag) enterLoadingStyle();
        if (step) enterChooseStyle(StepKind(step));
        levelPage_->setVisible(true);
    }
    return false;
}

void VXMainMenuLayer::reloadUnitLayer() {
    // The labels depend on the level, so they are made anew each time; `app().level` has to be set
    // before.
    unitPage_->removeAllChildren();
    for (int unit = 1; unit <= kReviewUnit; ++unit) {
        // The review unit is tested first, as its index would lie past the end of the row.
        addChoice(*unitPage_, unit == kReviewUnit ? "Levev测试" : kGameTitles[app().level - 1][unit - 1],
                  unit, rowOf(unit));
    }
    unitPage_->setVisible(true);
}

void VXMainMenuLayer::reloadChooseLayer() {
    constexpr int kRows = 5;
    stepPage_->removeAllChildren();
    for (int i = 0; i < std::ssize(kStepTitles); ++i) {
        // The tag is cast straight to a `StepKind` when touched, so the titles have to keep the
        // order of that enum. Five rows fill the left column, then the right: i = 7 gives x = 1280
        // and y = 1040 - 200 * 2 = 640.
        addChoice(*stepPage_, kStepTitles[i], i + 1,
                  {i < kRows ? 300 : 1280, 1040 - kRowHeight * (i % kRows)});
    }
    stepPage_->setVisible(true);
}

void VXMainMenuLayer::enterChooseStyle(StepKind kind) {
    // Stored before the scene is made, because the loading layer reads it in its `init`.
    app().stepKind = kind;
    director().runScene(VXLoadingLayer::scene(false, false));
}

}  // namespace game
