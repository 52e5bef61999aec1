/*
 * Writes two small animation packs and checks how AnimatePacker reads them, replaces a name and
 * frees it.
 */
#include "Game/publicClass/AnimatePacker.h"

#include "support/Device.h"

namespace test {
namespace {

// A pack in the device's own folder, on frames that every game has.
std::string writePack(Device& device, const std::string& name, const std::string& body) {
    // The returned path is also the key by which the pack is loaded and later freed.
    const std::string path = device.host().folder() + "/" + name, xml = "<pack>" + body + "</pack>";
    files::writeWhole(path, Bytes(xml.begin(), xml.end()));
    return path;
}

TEST(AnimationPacks, AreReadLooselyAndTheLastNameWinsUntilEitherPackIsFreed) {
    Device device;
    device.open("word-cards");
    // Needed because the first pack names absent.png, a frame that does not exist.
    device.allowMissingAssets();
    const std::string first = writePack(device, "first.xml", R"(
        <spriteFrame>too early</spriteFrame>
        <animation><name>wave</name><delay>0.5s</delay><flipX>true</flipX><flipY>TRUE</flipY>
          <deep><spriteFrame>pub_Bubble.png</spriteFrame></deep><spriteFrame>absent.png</spriteFrame>
          <spriteFrame>pub_Word_board1.png</spriteFrame></animation>)");
    const std::string second = writePack(device, "second.xml", R"(
        <animation><name>wave</name><delay>2</delay><spriteFrame>pub_Word_board2.png</spriteFrame></animation>)");

    AnimatePacker packs;
    packs.loadAnimations(first);
    EXPECT_EQ(packs.getFirstSprNameFromPlist(), "pub_Bubble.png");
    // Two frames of 0.5 s make 1 s: absent.png adds no time, the nested frame counts, and the "s"
    // after the delay does no harm.
    EXPECT_EQ(packs.getSequence("wave").value().duration(), 1);
    EXPECT_FALSE(AnimatePacker().getSequence("wave")) << "another loader has tables of its own";

    const auto sprite = director().runningScene()->add(make<Sprite>());
    sprite->run(*packs.getSequence("wave"));
    // At 1.1 s the sequence is over and the last frame stays. Only the lower-case "true" flips, so
    // flipY has no effect.
    device.wait(1.1);
    EXPECT_TRUE(sprite->shows("pub_Word_board1.png") && sprite->isFlippedX() && !sprite->isFlippedY());

    packs.loadAnimations(second);
    // One frame of 2 s: the second "wave" replaces the first and is not appended to it.
    EXPECT_EQ(packs.getSequence("wave").value().duration(), 2);
    packs.freeAnimations(first);
    // Freeing a pack twice is allowed. The first call has already removed "wave", although its
    // latest version came from the second pack.
    packs.freeAnimations(first);
    EXPECT_FALSE(packs.getSequence("wave"));
    EXPECT_EQ(packs.getFirstSprNameFromPlist(), "");
}

}  // namespace
}  // namespace test
