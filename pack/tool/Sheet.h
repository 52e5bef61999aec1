// Packs frames into a sprite sheet: trimmed, turned where that saves room, equal frames stored once.
#pragma once

#include "Bitmap.h"
#include "Item.h"

namespace pack {

struct Frame {
    std::string name;
    Bitmap bitmap;
};

struct Sheet {
    Bitmap texture;
    std::string propertyList;
};

Sheet packSheet(const std::vector<Frame>& frames, const std::string& textureName, const Item& origin);

}  // namespace pack
