/*
 * Builds the screen's sprites once and then brings them to life. `build` clears the caches, loads
 * the sheet and creates the letters, dots, mascot and two hidden titles; `present` starts the
 * motion and fills the titles. It has to come second, since it uses the mascot and labels that
 * `build` made. From then on a timer calls `loadingAction`, which moves `nextLetter_` round the
 * word.
 */
#include "course/LoadingScreen.h"

#include "course/CourseFiles.h"

namespace game {

using namespace course;

namespace {

constexpr Vec2 kLetterPlaces[] = {{1062.1, 207},   {1122, 197},   {1193.4, 209},  {1279.5, 209},
                                  {1351.6, 212.5}, {1409, 195.1}, {1488.9, 184.7}};
constexpr Vec2 kDotPlaces[] = {{1576.4, 195}, {1628.2, 195}, {1679.9, 195}};

}  // namespace

void LoadingScreen::build(const std::function<Vec2(Vec2)>& inCorner) {
    // The caches are emptied before the sheet is loaded; the other way round, the frames needed
    // below would be thrown out again.
    animationCache().removeAll();
    scheduler().stopAllActions();
    frameCache().removeAll();
    textureCache().removeAll();
    assets_.sheet(kLoadingSheet);

    add(Sprite::fromFrame(kLoadingBackdrop), {.at = windowCentre(), .scale = 55});
    // Runs on through both loops, so the letters get 1 to 7 and the dots 8 to 10, as z order and
    // as tag.
    int number = 1;
    for (Vec2 point : kLetterPlaces) {
        letters_.push_back(add(Sprite::fromFrame(letterFrame(number)),
                               {.at = inCorner(point), .z = number, .tag = number, .scale = 2}));
        ++number;
    }
    for (Vec2 point : kDotPlaces) {
        dots_.push_back(add(Sprite::fromFrame(kDot),
                            {.at = inCorner(point), .z = number, .tag = number, .hidden = true}));
        ++number;
    }
    add(Sprite::fromFrame(kShadow), {.at = inCorner({1767.7, 207.4}), .scale = 2});
    mascot_ = add(Sprite::fromFrame(kMascot), {.at = inCorner({1838.5, 80}), .scale = 2, .anchor = {0.5, 0}});

    const auto addTitle = [&](float fontSize, float aboveCentre) {
        return add(Label::create(".", "FZY4JW--GB1-0", fontSize, {79, 42, 17}),
                   {.at = windowCentre() + Vec2{0, aboveCentre}, .z = 1, .hidden = true});
    };
    chineseTitle_ = addTitle(155, 106);
    englishTitle_ = addTitle(135, -46);
}

void LoadingScreen::present(const Titles* titles) {
    audio::stopAll();
    // One rock takes 0.1 + 0.1 + 0.3 + 0.3 = 0.8 s, so twenty last 16 s.
    mascot_->run(
        repeat(20, sequence(rotateTo(0.1f, -5), rotateTo(0.1f, 0), rotateTo(0.3f, 15), rotateTo(0.3f, 0))));
    startTimer("letters", 0.2f, [this] { loadingAction(); });
    if (!titles) return;

    for (const auto& [label, text] :
         {std::pair{chineseTitle_, titles->chinese}, {englishTitle_, titles->english}}) {
        label->setText(text);
        // Scaled to nothing before it is made visible, the title stays unseen for 0.75 s and
        // reaches full size at 1 s, just as the prompt starts.
        label->setScale(0);
        label->setVisible(true);
        label->run(sequence(wait(0.75f), scaleTo(0.25f, 1)));
    }
    if (!titles->prompt.empty()) runAfter(1, [prompt = titles->prompt] { audio::playEffect(prompt); });
}

// The dots come up one by one with the last three letters.
void LoadingScreen::loadingAction() {
    letters_[nextLetter_]->run(jumpBy(0.21f, {}, 25, 1));
    // With seven letters and three dots, dot i shows from letter index 4 + i: one dot at 4, two at
    // 5, three at 6, and none again when the index wraps to 0.
    for (size_t i = 0; i < dots_.size(); ++i)
        dots_[i]->setVisible(nextLetter_ >= letters_.size() - dots_.size() + i);
    nextLetter_ = (nextLetter_ + 1) % letters_.size();
}

}  // namespace game
