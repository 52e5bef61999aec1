// The park's network prompt, asked before a game is downloaded: without a network a notice that only
// closes; on mobile data a question whose button downloads all the same. It is made once a park visit and
// moves from wheel to wheel; on phones it is drawn turned, like the wheel.
#pragma once

#include "Prelude.h"

namespace game {

class tiShi : public Layer {
public:
    enum Type { kNoNetwork = 0, kMobileData = 1 };

    explicit tiShi(bool phone) : phone_(phone) {}
    static Ref<tiShi> create(bool phone) { return make<tiShi>(phone); }

    // The host's network: 0 none, 1 mobile data, anything else usable.
    static int networkType();

    void tiShiIn(int type);
    void tiShiOut();
    bool isShowing() const { return panel_ && panel_->scale() > 0; }
    Node* noNetworkGroup() const { return noNetwork_; }
    Node* mobileDataGroup() const { return mobileData_; }

    // The buttons: the close cross, "知道了" and "确定".
    void chaHao() { tiShiOut(); }
    void zhiDaoLe() { tiShiOut(); }
    void queDing();

protected:
    bool init() override;

private:
    Ref<Node> addGroup(int z, const char* firstLine, float firstHeight, const char* secondLine,
                       float secondHeight, const char* button, void (tiShi::*pressed)());

    bool phone_;
    Size window_;
    Ref<ColourLayer> dim_;
    Ref<Sprite> panel_;
    Size panelSize_;
    Ref<Node> noNetwork_, mobileData_;
};

}  // namespace game
