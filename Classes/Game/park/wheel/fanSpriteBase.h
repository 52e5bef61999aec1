// A backdrop of the park's wheel: a sector of landscape with a few things standing on it, which turns with
// the wheel about a centre far below the screen. While it is at the front the wheel takes its colour. The
// five backdrops differ only in their rows; the phone places some things differently.
#pragma once

#include "Game/park/ParkVisit.h"

namespace game {

class fanSpriteBase : public Sprite, public ParkWheelItem {
public:
    struct Decoration {
        const char* picture;  // in the wheel's folder
        Vec2 at;              // in the backdrop picture's own space
        float scale = 1;
        int z = 1;
        float rotation = 0;
    };
    struct Data {
        char letter;
        int number;  // the park game of the card with the same letter
        Colour colour;
        const char* picture;  // in the wheel's folder
        std::vector<Decoration> tablet;
        std::vector<Decoration> phone;
    };
    static const std::vector<Data>& rows();

    // Null if there is no such backdrop or its picture is missing.
    static Ref<fanSpriteBase> createFunSprite(char letter, bool phone);

    explicit fanSpriteBase(const Data& data, bool phone) : data_(data), phone_(phone) {}

    int gameNumber() const override { return data_.number; }
    Colour colour() const { return data_.colour; }
    char letter() const { return data_.letter; }

protected:
    bool init() override;

private:
    const Data& data_;
    bool phone_;
};

}  // namespace game
