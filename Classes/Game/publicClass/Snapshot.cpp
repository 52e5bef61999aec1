/*
 * Takes a photo in two steps: the wanted part of the scene is drawn into an off-screen picture,
 * then that picture is clipped by a mask and hung in a frame sprite. Both ways of taking one share
 * these steps, but only the camera, which keeps its own frame file, tilts the result.
 */
#include "Game/publicClass/Snapshot.h"

#include "Game/publicClass/h45_QNUtil.h"
#include "common/PersonalApi.h"

namespace game {
namespace {

constexpr float kLowerMargin = 110;
constexpr float kTilt = -3.5f;

std::string maskFile() {
    return PersonalApi::getSystemPath("qel_famliy/image/zhezhao.png");
}

// The picture is stretched over the mask, whatever that does to its proportions.
Ref<Sprite> framed(Ref<Sprite> picture, const std::string& frameFile, const std::string& maskFile) {
    const auto frame = Sprite::fromFile(frameFile), mask = Sprite::fromFile(maskFile);
    mask->setAnchor({0, 0});
    picture->setAnchor({0, 0});

    const auto clip = make<ClippingNode>(mask);
    clip->setAlphaThreshold(0);
    _addChildByScaleSuitableSize(*clip, std::move(picture), mask->bounds(), 0);
    // The mask's anchor is its lower left corner, so this spot is that corner: a frame 500 wide
    // with a mask 400 wide puts it at x = 50.
    frame->add(clip, {.at = {(frame->width() - mask->width()) / 2, kLowerMargin}, .z = 1});
    return frame;
}

}  // namespace

QNCamera::QNCamera(const std::string& framePicture) : frameFile_(PersonalApi::getSystemPath(framePicture)) {}

Ref<Sprite> QNCamera::_cutoutScen(Node& scene, const Rect& area) {
    // Drawing the scene again takes long; the next frame does not make up for it.
    director().skipNextFrameTime();
    // An empty area still gets a texture of at least 1 by 1: 300 by 0 becomes 300 by 1.
    const auto picture = make<RenderTexture>(Size{std::max(area.width, 1.0f), std::max(area.height, 1.0f)});
    // Moves the area's origin to the texture's: with an area at (200, 80), what stands there is
    // drawn at (0, 0).
    picture->draw(scene, Transform::shift(-area.origin()));
    return picture;
}

void QNCamera::readAhead(SceneAssets& assets) const {
    for (const std::string& file : {frameFile_, maskFile()}) assets.picture(file);
}

Ref<Sprite> QNCamera::Photograph(Node& scene, const Rect& area) const {
    const auto photo = framed(_cutoutScen(scene, area), frameFile_, maskFile());
    photo->setRotation(kTilt);
    return photo;
}

Ref<Sprite> Qel_cutOffScreen::giveMeASceneAndARect(Node& scene, const Node& lens,
                                                   const std::string& frameFile,
                                                   const std::string& maskFile) {
    debugLog("{}", frameFile);
    debugLog("{}", maskFile);
    return framed(QNCamera::_cutoutScen(scene, lens.bounds()), frameFile, maskFile);
}

}  // namespace game
