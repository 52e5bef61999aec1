// A customer of the clothes shop: one of seven types, with a mouth that talks and smiles over its body.
#pragma once

#include "common/PersonalApi.h"

namespace game {

// Tells a customer that is being made which type it is.
class VXCIUV_QelClothes_Tools {
public:
    static VXCIUV_QelClothes_Tools& getToolsInstence() { return processWide<VXCIUV_QelClothes_Tools>(); }

    void setTypeOfRole(int type) { type_ = type; }
    int getTypeOfRole() const { return type_; }

private:
    int type_ = -1;
};

class VXCIUV_QelClothes_Roles : public Sprite {
public:
    // Of the type that the tools were last given.
    static Ref<VXCIUV_QelClothes_Roles> create();

    int type() const { return type_; }
    void idle();
    void speak();
    void happy();

    explicit VXCIUV_QelClothes_Roles(int type) : type_(type) {}

private:
    bool init() override;

    int type_ = 0;
    Ref<Sprite> mouth_;
};

}  // namespace game
