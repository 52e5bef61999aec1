// The engine reads every file that the pack's tool has written, the enciphered ones too.
#include <filesystem>

#include "engine/audio/Clip.h"
#include "support/Device.h"

namespace test {
namespace {

// Looks through all the subfolders. The pattern is held against the whole path, not the file name
// alone.
std::vector<std::string> packFiles(std::string_view pattern) {
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Device::packFolder())) {
        if (entry.is_regular_file() && matches(pattern, entry.path().string())) paths.push_back(entry.path());
    }
    return paths;
}

struct IgnoringHandler : XmlHandler {
    void startElement(std::string_view) override {}
    void endElement(std::string_view) override {}
    void text(std::string_view) override {}
};

// Property lists of several kinds share one extension, so the keys inside decide what is loaded.
// It returns void because ASSERT_TRUE needs that; a failed assertion leaves only this function,
// and the caller goes on to the next file.
void loadPropertyList(const std::string& path) {
    const Value list = Value::load(path);
    if (list.contains("maxParticles")) make<Particles>(path);
    // Only a sheet of frames goes further; for any other list, loading it was the test.
    if (!list["metadata"].contains("format")) return;
    frameCache().loadSheet(path);
    for (const std::string& name : list["frames"].keys()) {
        const Ref<Frame> frame = frameCache().get(name);
        ASSERT_TRUE(frame) << name;
        // Cutting the visible part to the frame must change nothing. In a frame 100 wide, a part
        // from 60 that is 50 wide would be cut at 100 and fail.
        EXPECT_EQ(frame->visible().intersection({Vec2{}, frame->size()}), frame->visible()) << name;
        for (Vec2 corner : frame->cornerCoordinates()) EXPECT_TRUE(Rect(0, 0, 1, 1).contains(corner)) << name;
    }
}

// The device fails the test for whatever is reported as unreadable.
TEST(SamplePack, EveryPictureAndDataFileLoads) {
    const Device device;
    for (const std::string& path : packFiles("*")) {
        SCOPED_TRACE(path);
        if (path.ends_with(".png") || path.ends_with(".jpg") || path.ends_with(".pvr.ccz")) {
            textureCache().load(path);
        } else if (path.ends_with(".plist")) {
            loadPropertyList(path);
        } else if (path.ends_with(".ExportJson")) {
            armatureCache().load(path);
        } else if (IgnoringHandler handler; path.ends_with(".xml")) {
            readXml(path, handler);
        } else {
            files::read(path);
        }
        // Emptied after each file, so that nothing one file left behind stands in for what the
        // next has to load.
        armatureCache().removeAll();
        frameCache().removeAll();
        textureCache().removeAll();
    }
    // With a pack folder that is empty or nearly so, the loop would find nothing wrong; this makes
    // such a run fail.
    EXPECT_THAT(device.filesRead(), SizeIs(Gt(100)));
}

TEST(SamplePack, EveryClipDecodesAtTheLengthItDeclares) {
    const Device device;
    // Only the mp3 clips must exist; a pack with no wav passes.
    ASSERT_THAT(packFiles("*.mp3"), Not(IsEmpty()));
    for (const char* pattern : {"*.mp3", "*.wav"}) {
        for (const std::string& path : packFiles(pattern)) {
            const Bytes file = files::read(path).value();
            const auto declared = audio::decodeClip(file, audio::Decode::HeaderOnly);
            const auto decoded = audio::decodeClip(file, audio::Decode::Samples);
            // Both are dereferenced below, so a clip that does not decode ends the test here.
            ASSERT_TRUE(declared && decoded) << path;
            EXPECT_NEAR(decoded->seconds, declared->seconds, 0.001) << path;
            // One sample above 300 is enough; a clip with only faint noise counts as silent.
            EXPECT_TRUE(std::ranges::any_of(decoded->samples, [](int sample) { return sample > 300; }))
                << path << " is silent";
        }
    }
}

}  // namespace
}  // namespace test
