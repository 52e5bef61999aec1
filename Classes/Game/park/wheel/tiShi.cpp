/*
 * Builds a panel over a dimmed window and shows one of two groups of text and button on it. Both
 * groups are made hidden in init, and tiShiIn chooses between them before it grows the panel and
 * darkens the window. The cross and both group buttons end in tiShiOut, which also reopens touches
 * on the wheel. That last step, like the download in queDing, reaches the wheel through parent(),
 * so it works only while the prompt is a direct child of a selectLayer.
 */
#include "Game/park/wheel/tiShi.h"

#include "Game/park/wheel/ParkWheelFiles.h"
#include "Game/park/wheel/selectLayer.h"
#include "bridge/VXInterface.h"

namespace game {
namespace {

using namespace wheel;

constexpr const char* kFont = "FZCuYuan-M03S";
constexpr Colour kRed{255, 0, 0};

// A yellow button with its text on it, a little lower when pressed.
Ref<MenuItem> textButton(const char* text, std::function<void()> pressed) {
    const auto look = [&](const char* picture, float y) {
        Ref<Sprite> button = Sprite::fromFile(picture);
        button->add(Label::create(text, kFont, 60), {.at = {254, y}});
        return button;
    };
    return make<MenuItem>(look(kPromptButton[0], 64), look(kPromptButton[1], 59), std::move(pressed));
}

}  // namespace

int tiShi::networkType() {
    return host().checkNetStatus();
}

bool tiShi::init() {
    if (!Layer::init()) return false;
    if (phone_) debugLog("tiShi_phone::init");
    window_ = windowSize();
    dim_ = add(make<ColourLayer>(Colour{0, 0, 0, 0}), {.z = 0});
    // The scale doubles as the open or closed state: isShowing() tests for a scale above 0, so the
    // panel has to start at exactly 0.
    panel_ = add(Sprite::fromFile(kPromptPanel),
                 {.at = window_.centre(), .z = 1, .scale = 0, .rotation = phone_ ? -90.0f : 0.0f});
    panelSize_ = panel_->size();

    const auto close = MenuItem::fromFiles(kPromptClose, kPromptClose, [this] { chaHao(); });
    panel_->add(make<Menu>(std::vector{close}), {.at = {0, 0}, .z = 3});
    close->setPosition({483, 390});
    close->setScale(0.5f);

    noNetwork_ = addGroup(1, "哎呀！网络好像有点问题！", 0.55f, "建议检查您的网络。", 0.4f, "知道了",
                          &tiShi::zhiDaoLe);
    mobileData_ = addGroup(2, "当前处于3G/4G状态\n继续下载会消耗流量", 0.55f, "是否继续下载？", 0.35f, "确定",
                           &tiShi::queDing);
    if (phone_) debugLog("tiShi_phone::init done");
    return true;
}

Ref<Node> tiShi::addGroup(int z, const char* firstLine, float firstHeight, const char* secondLine,
                          float secondHeight, const char* button, void (tiShi::*pressed)()) {
    const auto group = panel_->add(make<Node>(), {.z = z, .hidden = true});
    group->setSize({0.001f, 0.001f});
    // Heights are shares of the panel's height, so 0.55 on a panel 400 points high puts a line at
    // 220.
    for (auto [text, height] : {std::pair{firstLine, firstHeight}, {secondLine, secondHeight}}) {
        group->add(make<Label>(text, TextStyle{.font = kFont, .size = 35}, kRed),
                   {.at = {panelSize_.width / 2, height * panelSize_.height}});
    }
    const auto item = textButton(button, [this, pressed] { (this->*pressed)(); });
    item->setPosition({panelSize_.width / 2, 0.15f * panelSize_.height});
    item->setScale(0.6f);
    group->add(make<Menu>(std::vector{item}), {.at = {0, 0}});
    return group;
}

void tiShi::tiShiIn(int type) {
    if (type == kNoNetwork || type == kMobileData) {
        noNetwork_->setVisible(type == kNoNetwork);
        mobileData_->setVisible(type == kMobileData);
    }
    panel_->run(scaleTo(0.2f, 1));
    dim_->run(fadeTo(0.2f, 200));
}

// At once, even while it is still coming in.
void tiShi::tiShiOut() {
    // The actions have to stop first: a scaleTo or fadeTo still running would go on opening the
    // prompt after the two resets below.
    panel_->stopActions();
    dim_->stopActions();
    panel_->setScale(0);
    dim_->setOpacity(0);
    if (auto* hub = parent() ? parent()->as<selectLayer>() : nullptr) hub->toOpenTouch();
}

void tiShi::queDing() {
    if (auto* hub = parent() ? parent()->as<selectLayer>() : nullptr) {
        // The front card is looked up at the press, not when the prompt opened. A card that is
        // present or already downloading is left alone, so a second press cannot start a second
        // download; the prompt closes either way.
        tuLayerBase* card = hub->frontCard();
        if (card && !card->isDownloaded() && !card->isDownloading()) card->xiaZaiAction();
    }
    tiShiOut();
}

}  // namespace game
