// Face grooming. A big face gets six problems in random order: pimples on the forehead and on the chin, muddy
// hair, a beard, dirty teeth and a germy tongue. A hand holds out a tool, and the child drags it over the
// face until the job is done.
#pragma once

#include "Game/game_sence/class2/unit2/QelMyFaceFiles.h"
#include "Game/publicClass/Stagecraft.h"
#include "common/LoopingSound.h"
#include "course/TempGameBaseLayer.h"

namespace game {

class VXCIIUII_QelMyFace : public TempGameBaseLayer {
public:
    static Ref<Scene> scene() { return sceneOf<VXCIIUII_QelMyFace>(); }

private:
    static constexpr Vec2 kCleanHairAt{989.2, 853};
    static constexpr Vec2 kMuddyHairAt{964.5, 966.4};
    static constexpr Vec2 kForeheadWordAt{1612, 1248};
    static constexpr float kMouthY = 414.8f;

    enum class Style { Forehead, Hair, Beard, Teeth, Tongue, Chin, AllDone };
    enum class Stage {
        Ointment,
        Shampoo,
        Shower,
        Towel,
        ShavingFoam,
        Razor,
        Toothpick,
        TeethBrush,
        TongueBrush
    };
    using Sprites = std::vector<Ref<Sprite>>;
    using Face = VXCIIUII_QelMyFace;
    using Method = void (Face::*)();
    using Work = void (Face::*)(Vec2 finger);

    bool init() override;
    Action calling(Method method) {
        return call([this, method] { (this->*method)(); });
    }

    // ---- The face and its problems: VXCIIUII_QelMyFace.cpp ----
    void loadAssets();
    void addFace();
    void ChooseStyl();
    void xuXianKuangOut();
    void showProblem();
    void zhangDoudou();
    void zhangDoudou2();
    void addPimple(Vec2 at, float rotation);
    void toufabianzhang();
    void zhangHuzi();
    void yachiBianZhang();
    void addHuang();
    void shenSheTou();
    void xijunOut();
    void myFaceGameOver() { gameCompleted(); }
    Vec2 aboveFrame(float height) const { return dashedFrame_->position() + Vec2{0, height}; }
    void addSparkle(const char* file, Vec2 at);
    void addParter() { addSparkle(qelMyFace::kSmileSparkles, dashedFrame_->position()); }

    // ---- Expressions: FaceExpressions.cpp ----
    void look(Action eyes);
    void setMouth(float y, const char* frame);
    void eyeWaiteAction();
    void kanHuziAction();
    void kantoufaAction();
    void zhoumeitouAction();
    void nayaogaoAction();
    void kanmaojininAction();
    void kanguahupaoAction();
    void HappyAction();
    void mouthChange();

    // ---- The hand and its tools: FaceTools.cpp ----
    void yaogaoComeIn();
    void shampooComeIn();
    void pengTouComIn();
    void maojinComeIn();
    void guaHuyeComeIn();
    void guaHuDaoComeIn();
    void yaQianComeIn();
    void yaShuaComeIn();
    void toolComeIn(Stage stage);
    void completeStage(float pause, Method next);
    void stopToolEffects();
    Vec2 toolRest() const;
    bool isMouthTool() const { return stage_ >= Stage::Toothpick; }
    bool isToothbrush() const { return stage_ >= Stage::TeethBrush; }
    float restingScale() const { return isMouthTool() ? 1 : 0.62f; }
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch&) override;
    void onTouchCancelled(const Touch& touch) override { onTouchEnded(touch); }

    // ---- What each tool does under the finger: FaceStages.cpp ----
    void rubOintment(Vec2 finger);
    void shampoo(Vec2 finger);
    void rinse(Vec2 finger);
    void dry(Vec2 finger);
    void lather(Vec2 finger);
    void shave(Vec2 finger);
    void pickTeeth(Vec2 finger);
    void brushTeeth(Vec2 finger);
    void brushTongue(Vec2 finger);
    void finishBrushing(Word word, float pause);
    // The point is measured from the sprite's lower left, in its parent's units.
    static bool isHaveAlpha(Vec2 point, Sprite& sprite);

    std::vector<Style> stylesLeft_{Style::Forehead, Style::Hair,   Style::Beard,
                                   Style::Teeth,    Style::Tongue, Style::Chin};
    Style style_{};
    Stage stage_{};
    bool toolOffered_ = false;
    bool toolHeld_ = false;
    LoopingSound toolSound_;

    Ref<Sprite> dashedFrame_, arrow_, hair_, eyes_, mouth_, hand_, tool_, beard_, yellowTeeth_, razorShadow_;
    Ref<RenderTexture> stubble_;  // a copy of the beard, for the razor to erase
    Ref<Particles> showerWater_;
    Sprites pimples_, mud_, foam_, drops_, teethGerms_, tongueGerms_, bubbles_;
};

}  // namespace game
