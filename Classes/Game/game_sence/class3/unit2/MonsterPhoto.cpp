// A kind is named the first time it lands; with all on the head the camera comes out and takes the photo.
#include "Game/game_sence/class3/unit2/MonsterTags.h"
#include "Game/game_sence/class3/unit2/VXCIIIUII_QelMonster.h"
#include "Game/publicClass/Snapshot.h"

namespace game {

using namespace qelMonster;

// ---- Naming a kind ----

void VXCIIIUII_QelMonster::present(int kind) {
    // Kinds count from 1 and the table from 0, so a kind of 0 would read before its start.
    const Presentation& shown = kPresentations[kind - 1];
    // Tucks the camera away while the kind is named; photoComeOut() may bring it back once the
    // frame is hidden.
    camera_->run(scaleTo(0.2f, 0));
    const std::string picture = sentencePicture(look(kind).word);
    const auto say = call([this, kind] { sayWord(kind); });
    if (kind == Mouth) {
        add(Sprite::fromFile(shown.frameFile), {.at = stretched(shown.frameAt), .z = 10001, .hidden = true})
            ->run(sequence(wait(1), show(), wait(2.5f), hide(), call([this] { photoComeOut(); }),
                           removeSelf()));
        add(Sprite::fromFrame(picture),
            {.at = stretched(shown.pictureAt), .z = 10001, .tag = -10 * kind, .scale = 2, .hidden = true})
            ->run(sequence(wait(1), kFiles.playing(kMouthLine), show(), wait(2.5f), hide(), wait(0.5f), say,
                           wait(1.5f), removeSelf()));
        // Runs on the layer, beside the sprites' own sequences. The picture is up from 1 s to 3.5
        // s, so this clip starts while it shows, and sayWord() follows at 1 + 2.5 + 0.5 = 4 s.
        run(sequence(wait(2.5f), kFiles.playing(kMouthWord)));
        return;
    }
    add(Sprite::fromFile(shown.frameFile), {.at = stretched(shown.frameAt), .z = 10001})
        ->run(sequence(wait(2.5f), hide(), call([this] { photoComeOut(); }), removeSelf()));
    add(Sprite::fromFrame(picture),
        {.at = stretched(shown.pictureAt), .z = 10001, .tag = -10 * kind, .scale = 2})
        ->run(sequence(wait(2.5f), hide(), say, wait(1.5f), removeSelf()));
    // An empty name means that there is no clip. The pointers must not be null, because their
    // first character is read.
    if (*shown.atOnce) kFiles.play(shown.atOnce);
    if (*shown.afterwards) run(sequence(wait(1.5f), kFiles.playing(shown.afterwards)));
}

// Runs from a timer, so the part may be gone by then, and in that case no word is shown. The head
// is handled apart because it is kept in faceHead_.
void VXCIIIUII_QelMonster::sayWord(int kind) {
    if (kind == Head) {
        if (faceHead_) showWord("head", faceHead_->position() + Vec2{0, 200}, 1, true);
        return;
    }
    const Sprite* last = nullptr;
    for (const auto& each : faceParts_)
        if (kindOf(each->tag()) == kind && each->tag() < 700) last = each.get();
    if (!last) return;
    Vec2 at = last->position();
    if (kind == Eyebrows || kind == Eyes) at.x += 145;
    // The word goes above a part at 1234 or lower and below a higher one: 1000 gives 1200, while
    // 1300 gives 1100.
    at.y += at.y <= 1234 ? 200 : -200;
    showWord(look(kind).word, at, 1, true);
}

// ---- The photo ----

void VXCIIIUII_QelMonster::photoComeOut() {
    // Counted afresh on each call. The range ends below 700, where the right halves begin, so a
    // pair counts once.
    int count = 0;
    for (const auto& each : faceParts_)
        if (between(each->tag(), 620, 669)) {
            debugLog("photo faceSpt ->getag == {}", each->tag());
            ++count;
        }
    debugLog("wgNum ======= {}", count);
    partCount_ = count;
    // At least five parts are needed along with the head. A scale of 1 or more means the camera is
    // already out, so a repeated call does not restart it.
    if (!headPlaced_ || count <= 4 || !touchOpen_ || camera_->scale() >= 1) return;
    kFiles.play(kCameraOut);
    camera_->stopActions();
    camera_->run(sequence(eased(ease::backOut, scaleTo(0.2f, 1)),
                          forever(sequence(scaleTo(0.2f, 2.4f), scaleTo(0.1f, 2)))));
}

void VXCIIIUII_QelMonster::takePhoto() {
    // Keeps photoComeOut() from bringing the camera back while the photo is taken.
    touchOpen_ = false;
    // Without this the endless pulsing would work against the shrinking to 0 below.
    camera_->stopActions();
    camera_->setScale(2);
    camera_->run(sequence(frames(kCameraFrames, {1, 2, 3}, 0.1f), scaleTo(0.1f, 0)));
    const Vec2 down{0, -stretched({0, 600}).y};
    for (const auto* list : {&shelfParts_, &shelfHeads_, &backBoards_, &frontCovers_})
        for (const auto& each : *list) each->run(moveBy(0.2f, down));
    if (Node* flash = child(kFlash)) flash->run(sequence(wait(0.4f), fadeTo(0.1f, 255), fadeTo(0.1f, 0)));
    kFiles.play(kCheeses[rng::draw() % 2 == 0 ? 0 : 1]);
    // By 0.6 s the shelves have moved for 0.2 s, the camera has shrunk away at 0.4 s, and the
    // flash has faded (0.4 + 0.1 + 0.1).
    run(sequence(wait(0.6f), call([this] { snapshotScreen(); })));
}

void VXCIIIUII_QelMonster::snapshotScreen() {
    run(sequence(wait(0), call([this] { snapshotScreen2(); })));
    kFiles.play(kShutter);
    if (Node* veil = child(kVeil)) veil->setOpacity(160);
    run(sequence(wait(0.5f), call([this] { addPhotoParticle(); })));
}

void VXCIIIUII_QelMonster::snapshotScreen2() {
    // The lens is not added to the layer; it is only placed to tell the capture where to cut.
    const auto lens = Sprite::fromFile(kFiles.picture(kLens));
    lens->setPosition(windowSize().at(0.5f, 0.6f));
    const auto photo = Qel_cutOffScreen::giveMeASceneAndARect(*this, *lens, kFiles.picture(kPhotoFrame),
                                                              kFiles.picture(kPhotoMask));
    // Without a photo the game still ends, because addPhotoParticle() runs on its own timer.
    if (photo) add(photo, {.at = windowSize().centre(), .z = 1000, .scale = 2});
}

void VXCIIIUII_QelMonster::addPhotoParticle() {
    removeChild(kBurstTag);
    add(Particles::once(kFiles.picture(kBurst)), {.at = stretched({1024, 768}), .z = 3000, .tag = kBurstTag});
    // The end comes 0.6 + 0.5 + 6 = 7.1 s after takePhoto() began.
    run(sequence(wait(6), call([this] { gameEnd(); })));
}

void VXCIIIUII_QelMonster::gameEnd() {
    clearAwayAndComplete();
}

}  // namespace game
