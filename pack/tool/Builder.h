// Turns one manifest into files, in memory: nothing is written until all of it is known to be good.
#pragma once

#include "Cipher.h"
#include "Item.h"
#include "Painter.h"
#include "Sheet.h"

namespace pack {

class Builder {
public:
    Builder(const Item& figures, Cipher cipher);

    void build(const Item& manifest);
    // Contents by path below the pack's output folder.
    const std::map<std::string, std::string>& files() const { return files_; }

private:
    void addImage(const Variant& image);
    void addSheet(const Variant& sheet);
    void addSound(const Variant& sound);
    void addData(const Variant& data);
    void addParticles(const Variant& particles);
    void addArmature(const Variant& armature);
    void addAnimationPack(const Variant& animations);
    void addPhysicsShapes(const Variant& shapes);

    std::vector<Frame> paintFrames(const Item& frames);
    void writeSheet(const std::string& name, const std::string& texture, const std::vector<Frame>& frames,
                    const Item& origin);
    void write(const std::string& name, const std::string& content, const Item& origin);
    void writePlain(const std::string& name, std::string content, const Item& origin);

    Painter painter_;
    Cipher cipher_;
    std::string folder_;
    bool enciphered_ = false;
    std::map<std::string, std::string> files_;
};

}  // namespace pack
