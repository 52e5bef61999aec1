/*
 * Starts the engine on an empty temporary folder for each test, drives it frame by frame in
 * virtual time, and checks on the way out that no node or texture is left. The helpers build input
 * files and plain pictures for the tests.
 */
#include "Fixture.h"

#include <filesystem>

namespace engine {

void PrintTo(Vec2 point, std::ostream* out) {
    *out << fmt::format("({}, {})", point.x, point.y);
}

void PrintTo(Size size, std::ostream* out) {
    *out << fmt::format("{} x {}", size.width, size.height);
}

void PrintTo(Colour colour, std::ostream* out) {
    *out << fmt::format("rgba({}, {}, {}, {})", colour.red, colour.green, colour.blue, colour.alpha);
}

EngineTest::EngineTest() : folder(testing::TempDir() + "engine-XXXXXX") {
    // mkdtemp fills in the X's in place. The slash is needed because names are appended directly.
    folder = mkdtemp(folder.data()) + std::string("/");
    files::setResourceRoot(folder);
    files::setWritablePath(folder);
    setClock(clock);
    setMissingAssetSink([this](const std::string& name) { missing.push_back(name); });
    audio::restart(audio::Output::None);
    director().setDesignSize({kWidth, kHeight});
    platform::surfaceMade(kWidth, kHeight);
    newScene();
}

EngineTest::~EngineTest() {
    // Ending the engine comes first, so that what it still holds is released before the counts are
    // checked.
    platform::end();
    EXPECT_EQ(Node::livingCount(), 0);
    EXPECT_EQ(Texture::census().count, 0);
    setMissingAssetSink({});
    files::setDecodeHook({});
    files::removeSearchPaths();
    std::filesystem::remove_all(folder);
}

void EngineTest::newScene() {
    director().runScene(make<Scene>());
    // The step comes before the clearing, so words noted during the change of scene are forgotten
    // too.
    step();
    trace.clear();
}

void EngineTest::step(int frames, double seconds) {
    for (int i = 0; i < frames; ++i) {
        clock->advance(seconds);
        platform::step(seconds);
    }
}

void EngineTest::touch(TouchPhase phase, Vec2 point, int finger) {
    // The platform counts y from the top and tests from the bottom: 30 becomes 100 - 30 = 70.
    platform::touches(phase, {{finger, {point.x, kHeight - point.y}}});
    step();
}

void EngineTest::tap(Vec2 point) {
    touch(TouchPhase::Began, point);
    touch(TouchPhase::Ended, point);
}

void EngineTest::write(const std::string& name, const Bytes& content) {
    std::filesystem::create_directories(files::folderOf(folder + name));
    // A failed assertion here leaves only this method; the test goes on.
    ASSERT_TRUE(files::writeWhole(folder + name, content));
}

void EngineTest::write(const std::string& name, std::string_view content) {
    write(name, Bytes(content.begin(), content.end()));
}

Image plainImage(int width, int height, Colour colour) {
    Image image(width, height);
    for (int i = 0; i < width * height; ++i) image.setPixel(i % width, i / width, colour);
    return image;
}

Ref<Sprite> plainSprite(int width, int height, Colour colour) {
    return Sprite::fromTexture(make<Texture>(plainImage(width, height, colour)));
}

}  // namespace engine
