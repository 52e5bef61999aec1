// The birthday party. A guest comes to the lion's party; the lion asks how old it is and it answers. The
// child drags that many candles from a plate onto the cake's holes; the lights go out, the candles light, a
// banner drops and a popper goes off, and the child taps to blow them out. The cake falls into six pieces,
// which the child feeds to the guest or to the lion. Guests and ages never repeat; the parties go on while
// more than two guests are waiting.
#pragma once

#include "Game/game_sence/class1/unit3/QDBrithdayFiles.h"
#include "Game/publicClass/Stagecraft.h"
#include "course/TempGameBaseLayer.h"

namespace game {

class VXCIUIII_QDBrithday : public TempGameBaseLayer {
public:
    static Ref<Scene> scene() { return sceneOf<VXCIUIII_QDBrithday>(); }

private:
    // A hole of the cake with the candle, flame and glow it carries.
    struct Hole {
        Ref<Sprite> hole, candle, flame, glow;
    };

    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch&) override { release(true); }
    void onTouchCancelled(const Touch&) override { release(false); }
    // A release that does not count misses.
    void release(bool counts);
    void setCanTouch() { setTouchEnabled(true); }

    // A party.
    void beginGame();
    void chooseHoles();
    void makeBubbles();
    void playCakeAudio() { qdBrithday::kFiles.play(qdBrithday::kCakeUp); }
    void beginDialog();
    void lionSayAudio();
    void animalAskAudio();
    void playCandlePlateAudio() { qdBrithday::kFiles.play(qdBrithday::kPlateComesDown); }
    void candleHoleAppear();
    void playCandleHoleAudio() { qdBrithday::kFiles.play(qdBrithday::kHoleShows); }
    // It pulses until it has its candle.
    static void holePrompt(Node& hole);

    // Candles.
    bool takeCandle(Vec2 point);
    void dropCandle(bool counts);
    Hole* freeHoleMeeting(const Rect& area);
    void putCandle(Hole& hole, bool straightOnHole);
    void candlesDone(bool straightOnHole);

    // Lights out, the song and blowing.
    void beginHappyBrithday();
    void makeFire();
    void childSpriteSetVisible(Hole& hole);
    void lpAction();
    void grainEffect();
    void happyWordChange();
    void setLight();
    void candleFireExtinguish();
    void cutCake();

    // Feeding.
    bool takePiece(Vec2 point);
    void dropPiece(bool counts);
    void feed(Vec2 mouth);
    void addParticlEffect();
    void repeatInitScene();
    void repeatChangeTexture();
    void back() { gameCompleted(); }

    // A clip of the guest's, by the ending of its name.
    void playGuest(std::string_view ending) const;
    Rect mascotMouth() const;
    Rect guestMouth() const;

    Value contents_;
    std::vector<std::string> guestsLeft_;
    std::vector<int> agesLeft_;
    std::string guest_;
    int age_ = 0;
    std::vector<Hole> holes_;
    std::vector<Ref<Sprite>> plateCandles_;
    std::vector<Ref<Sprite>> pieces_;
    int candlesPlaced_ = 0;
    bool candleMode_ = false;
    bool blowAllowed_ = false;
    bool firstParty_ = true;
    bool holding_ = false;
    Ref<Sprite> heldPiece_;

    Ref<Animation> lionSay_, animalSmile_, fireAction_, lionAction_, animalAction_;
    Ref<Sprite> background_, mascot_, guestSprite_, cake_, stand_, table_, candlePlate_, dragged_, glow_,
        banner_, hat_, popper_, askBubble_, answerBubble_, answer_, hand_;
    Ref<ColourLayer> dark_;
};

}  // namespace game
