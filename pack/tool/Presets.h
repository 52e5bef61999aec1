// The files that art tools would export, made from a few lines of manifest each.
#pragma once

#include "Bitmap.h"
#include "Item.h"
#include "Sheet.h"

namespace pack {

// The picture that each particle shows, as a piece of manifest.
Item particlePicture(const Item& particles);
std::string writeParticles(const Item& particles, const std::string& textureName);

// `name` is the armature's; its sheet is "<name>0.plist".
std::string writeArmature(const Item& armature, const std::string& name, const std::vector<Frame>& frames);

std::string writeAnimationPack(const Item& animations);
std::string writePhysicsShapes(const Item& shapes);

}  // namespace pack
