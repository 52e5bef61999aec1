// A card of the park's wheel, one for each park game: a framed picture of the game (the face), hands that
// hold a sign with its title above it, and legs below that carry what it is and what it trains. A game that
// is not on the device yet is greyed, with a download badge; while it downloads a dark ring runs down.
//
// The card sits at the wheel's centre and its face stands far above it, so turning the card moves the face
// round the wheel. Points of the hands and legs are in the face's own space.
#pragma once

#include "Game/park/ParkVisit.h"

namespace game {

class tuLayerBase : public Node, public ParkWheelItem {
public:
    struct Data {
        char letter;
        int number;           // the park game
        const char* picture;  // in the wheel's folder
        const char* title;
        const char* description;
        const char* focus;
    };
    static const std::vector<Data>& rows();

    static constexpr Vec2 kHandsUp{224, 352};
    static constexpr float kHandsDownOnTablets = 271;
    static constexpr float kHandsDownOnPhones = 249;
    static constexpr Vec2 kLegsOut{224, 0};
    static constexpr Vec2 kLegsIn{224, 147};

    // Null if there is no such card.
    static Ref<tuLayerBase> createFunSprite(char letter, bool phone);

    tuLayerBase(const Data& data, bool phone) : data_(data), phone_(phone) {}

    int gameNumber() const override { return data_.number; }
    char letter() const { return data_.letter; }

    // Starts a download: the badge turns into the ring, and the host is asked after 0.8 s.
    void xiaZaiAction();
    // Back to not downloaded after the host reports a failure.
    void resetDownload();
    // Replaces the running scene by the card's game. False, after logging, if there is none.
    bool tiaoZhuan();

    bool isDownloaded() const { return downloaded_; }
    bool isDownloading() const { return downloading_; }
    Sprite* face() const { return face_; }
    Sprite* hands() const { return hands_; }
    Sprite* legs() const { return legs_; }
    Progress* ring() const { return ring_; }
    Sprite* ringHolder() const { return ringHolder_; }
    Sprite* mask() const { return mask_; }
    Label* titleLabel() const { return title_; }
    // The face's scale at the front; half of it elsewhere.
    float baseScale() const { return baseScale_; }
    float handsDown() const { return phone_ ? kHandsDownOnPhones : kHandsDownOnTablets; }

    // Fits a label into a box without ever enlarging it.
    static void ttfScale(Label& label, float maxWidth, float maxHeight);

protected:
    bool init() override;

private:
    void toCentralLen();
    void addLabels();
    void xiaZaiActionEnd();
    void updateJinDu(float);
    void setIsDownTrue() { downloaded_ = true; }

    const Data& data_;
    bool phone_;
    Ref<Sprite> face_, hands_, legs_, picture_;
    Ref<Label> title_, description_, focus_;
    Ref<Sprite> mask_, ringBase_, icon_, ringHolder_;
    Ref<Progress> ring_;
    bool downloaded_ = false;
    bool downloading_ = false;
    float baseScale_ = 0;
    float faceDistance_ = 0;
};

}  // namespace game
