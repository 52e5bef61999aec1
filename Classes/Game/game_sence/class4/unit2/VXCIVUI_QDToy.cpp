/*
 * Loads the gift game's pictures and sounds, lays out its layers and hands each touch to the stage
 * that is open. Flags and lists shared with the other methods say which stage that is: a filled
 * boxes_ comes first, then the toy board, the ribbon board, the recipients and the stamps. Moves
 * and releases go by lifted_, chosenTarget_ and draggedStamp_ instead of testing the point again.
 */
#include "Game/game_sence/class4/unit2/VXCIVUI_QDToy.h"

#include "Game/game_sence/class4/unit2/GiftStage.h"

namespace game {

using namespace qdToy;

// Gives null unless the layer is the first child of the running scene, so a camera answer that
// comes while another scene is running finds no game to act on.
VXCIVUI_QDToy* VXCIVUI_QDToy::shareGiftLayer() {
    VXCIVUI_QDToy* game = Current<VXCIVUI_QDToy>::get();
    Scene* running = director().runningScene();
    if (!game || !running) return nullptr;
    const auto children = running->children();
    return !children.empty() && children.front().get() == game ? game : nullptr;
}

bool VXCIVUI_QDToy::init() {
    if (!TempGameBaseLayer::init()) return false;
    loadWords(4, 2);
    preLoadEfc();
    for (const char* sheet : kSheets) {
        kFiles.sheet(assets_, fmt::format("{}.plist", sheet));
        PersonalApi::addBatchNode(kFiles.picture(sheet), *this, 1);
    }
    // The box that the child picks comes close in pictures of its own; they are read ahead.
    for (int n = 1; n <= 4; ++n) {
        for (int part : {kBoxLid, kBoxBody}) assets_.picture(kFiles.picture(boxPart(n, part)));
    }
    nextSlot_ = kFirstSlot;
    touchHandling_ = true;
    cameraButton_ = true;
    // Toward the viewer come background_ at -2, back_ at -1 and front_ at 0, so whatever is added
    // to back_ stays behind the content of front_.
    front_ = add(make<Node>(), {.z = 0});
    back_ = add(make<Node>(), {.z = -1});
    background_ =
        add(Sprite::fromFile(kFiles.picture(kBackdrop)), {.at = fit(1024, 768), .z = -2, .scale = 4});
    addTivokLogo(*this, 4, -2, true);
    bubble_ = add(Sprite::fromFile(kBubble), {.at = fit(372, 824), .z = 999, .opacity = 0});
    bubbleInner_ = bubble_->add(Sprite::fromFile(kBubble), {.at = {380, 114}, .opacity = 0});
    setTouchPriority(kFirstTouchPriority + 1);
    initBoxInterface();
    return true;
}

void VXCIVUI_QDToy::preLoadEfc() {
    kFiles.preload(assets_, {kMusic});
    kFiles.readAhead(assets_, {kDoorBackdrop});
    kFiles.particles(assets_, {kToyBurst, kBoxBurst});
    for (int n = 1; n <= 3; ++n) kFiles.preload(assets_, {thanksClip(n), niceBoxClip(n)});
    for (int n = 1; n <= 4; ++n) kFiles.preload(assets_, {niceClip(n)});
    for (int n = 1; n <= kNamedToys; ++n) kFiles.preload(assets_, {toyClip(n)});
    kFiles.preload(assets_,
                   {kPickABox, kBoxPicked, kMagnify, kClick, kOpenBox, kBoardDown, kPull, kSurprise, kLidDown,
                    kRibbonsDown, kPutDown, kSnap, kFriend, kCardOn, kBoxShow, kDoorbell, kPullGift});
}

void VXCIVUI_QDToy::onEnter() {
    audio::playMusic(kFiles.clip(kMusic), true);
    runAfter(1, [] { kFiles.play(kPickABox); });
    setTouchEnabled(true);
}

void VXCIVUI_QDToy::onExit() {
    audio::stopMusic();
    audio::stopAllEffects();
    setTouchEnabled(false);
}

// ---- Touches ----

bool VXCIVUI_QDToy::onTouchBegan(const Touch& touch) {
    const Vec2 p = touch.position;
    if (!touchHandling_) return false;
    // While boxes_ holds anything, chooseBox alone answers, and a miss does not fall through to
    // the later stages.
    if (!boxes_.empty()) return chooseBox(p);
    if (toyBoard_ && toyBoardSprite_ && lift(*toyBoardSprite_, kToyFrames, p)) return true;
    if (ribbonBoard_ && ribbonBoardSprite_ && lift(*ribbonBoardSprite_, kRibbonFrames, p)) return true;
    if (choosingRecipient_) {
        const Vec2 local = back_->toLocal(p);
        // Only the part of a target above 1150 in back_'s coordinates takes a touch: a point at y
        // 1100 misses even inside its bounds.
        for (const auto& target : targets_)
            if (local.y > 1150 && target->bounds().contains(local)) {
                chosenTarget_ = target;
                kFiles.play(kClick);
                return true;
            }
    }
    if (stamping_) {
        const Vec2 local = front_->toLocal(p);
        for (const auto& stamp : stamps_)
            if (stamp->isVisible() && stamp->bounds().contains(local)) {
                kFiles.play(kClick);
                draggedStamp_ = stamp;
                // Kept before the first move changes the stamp's position.
                liftPosition_ = stamp->position();
                stamp->run(sequence(scaleTo(0.15f, 1.1f), scaleTo(0.15f, 1)));
                return true;
            }
    }
    return false;
}

void VXCIVUI_QDToy::onTouchMoved(const Touch& touch) {
    if (!choosingRecipient_ && !stamping_ && lifted_) drag_->setPosition(front_->toLocal(touch.position));
    if (stamping_ && draggedStamp_) draggedStamp_->setPosition(front_->toLocal(touch.position));
}

void VXCIVUI_QDToy::release(bool counts) {
    if (lifted_) {
        // Cleared before the drop, so that later moves no longer pull drag_ and a second release
        // cannot drop the same item again.
        lifted_ = false;
        if (toyBoard_) {
            if (counts) return dropToy();
            return sendBack(kPull);
        }
        if (ribbonBoard_) {
            if (counts) return dropRibbon();
            return sendBack(kClick);
        }
        return;
    }
    if (choosingRecipient_ && chosenTarget_) {
        if (counts) return dropRecipient();
        // A cancelled touch forgets the target, or the next release would still find it and act on
        // it.
        chosenTarget_ = nullptr;
        return;
    }
    if (stamping_ && draggedStamp_) dropStamp(counts);
}

}  // namespace game
