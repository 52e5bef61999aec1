// Shows a child what to do next: a lock over the scene swallows every touch but those on the node to act on
// (and those in a band along the top), while that node pulses and a pointer moves beside it.
//
//     h45_QNGuiderSystem guides(info);          // the template: parent, pointer picture
//     guides.AddTarget(1, rope, copy);          // copy = getCurBasicInfoCopy(), with its effect and mode
//     guides.NextByTag(1); ... guides.Clearn();
#pragma once

#include "Prelude.h"

namespace game {

class h45_QNGuideLockLayer;

struct h45_QNGuider_Info {
    enum Effect : int { kClick = 0xEEF0, kMoveByLine = 0xEEF1, kOnlyMove = 0xEEF2 };
    enum Side : int { kLeft = 238, kRight = 239, kBelow = 240, kAbove = 241 };
    enum Mode : int {
        kStraight = 242,
        kCurved = 243,
        kLeftToRight = 244,
        kRightToLeft = 245,
        kTopToBottom = 246,
        kBottomToTop = 247,
    };

    Node* parent = nullptr;  // outlives the guides
    Node* layer = nullptr;
    std::string image;  // relative to the unit's game folder
    Ref<Sprite> pointer;
    // Held, so that a guide drawn as the scene goes never touches a freed node.
    Ref<Node> target;
    Ref<Node> secondNode;
    Vec2 destination;
    Ref<h45_QNGuideLockLayer> lockLayer;
    int mode = kCurved;
    int effect = kMoveByLine;
    int startSide = 0;
};

struct Configer {
    static constexpr float m_Default_SegmentsOffest = 65;
    static constexpr float m_Default_ScaleCount_Small = 0.85f;
    static constexpr float m_Default_ScaleCount_Big = 1.4f;
    static constexpr float m_Default_TipClickSpeed = 50;
    static constexpr float m_Default_TipMoveSpeed = 700;
    static constexpr float m_Default_MoveScope = 0.65f;
};

class h45_QNGuideLockLayer : public Layer {
public:
    explicit h45_QNGuideLockLayer(Ref<Node> target, Ref<Node> secondNode = nullptr);

    // Runs a pulse on one of the two nodes, to be stopped with the lock.
    void pulse(Node& node, Action action);

protected:
    bool onTouchBegan(const Touch& touch) override;
    void onExit() override { stopPulses(); }

private:
    void stopPulses();

    Ref<Node> target_;
    Ref<Node> secondNode_;
    std::vector<std::pair<Ref<Node>, int>> pulses_;
};

class _Painter {
public:
    explicit _Painter(std::unique_ptr<h45_QNGuider_Info> info) : info_(std::move(info)) {}
    _Painter(const _Painter&) = delete;
    virtual void DrawLockLayer() = 0;
    virtual ~_Painter();

    h45_QNGuider_Info& info() const { return *info_; }

protected:
    // The lock and its pointer; false without a parent.
    bool DrawBasicLayer();
    // Where the pointer starts beside the target, given its start side; sets the pointer's anchor.
    Vec2 PosOfStart() const;

    std::unique_ptr<h45_QNGuider_Info> info_;
};

class Painter_Effect_Click : public _Painter {
public:
    using _Painter::_Painter;
    void DrawLockLayer() override;
};

class Painter_Effect_MoveByLine : public _Painter {
public:
    using _Painter::_Painter;
    void DrawLockLayer() override;
};

class Painter_Effect_OnlyMove : public _Painter {
public:
    using _Painter::_Painter;
    void DrawLockLayer() override;
};

class h45_QNGuiderSystem {
public:
    explicit h45_QNGuiderSystem(std::unique_ptr<h45_QNGuider_Info> basic);
    h45_QNGuiderSystem(const h45_QNGuiderSystem&) = delete;
    virtual ~h45_QNGuiderSystem();

    // The template's parent, layer and pointer picture, ready for a target's own effect and mode.
    static std::unique_ptr<h45_QNGuider_Info> getCurBasicInfoCopy();

    // Keeps the painter that a tag already has.
    void AddTarget(int tag, Ref<Node> target, std::unique_ptr<h45_QNGuider_Info> info);
    void NextByTag(int tag);
    bool IsExist(int tag) const { return painters_.contains(tag); }
    _Painter* getPainterByTag(int tag) const;
    bool IsWorking() const;
    // Takes the lock away; the painter can be drawn again.
    void Clearn();
    void Reset();

private:
    static inline h45_QNGuider_Info* m_BasicCommonInfo = nullptr;

    std::unique_ptr<h45_QNGuider_Info> basic_;
    std::map<int, std::unique_ptr<_Painter>> painters_;
    _Painter* current_ = nullptr;
};

}  // namespace game
