/*
 * Calls the host bridge and the JNItools helpers on a simulated device and checks what reaches the
 * log, the screen or the device's folder. The bridge tests take methods away from the host or give
 * it one good and one broken picture. The utility tests write their own recordings and archives,
 * so a Device has to exist before their paths can be built.
 */
#include <minizip/zip.h>

#include <filesystem>
#include <fstream>

#include "bridge/JNItools.h"
#include "bridge/VXInterface.h"
#include "engine/audio/Clip.h"
#include "support/Device.h"

namespace test {
namespace {

TEST(HostBridge, AMissingMethodIsLoggedAndGivesANeutralValue) {
    Device device;
    for (const char* method :
         {"isPad", "sendMSG_SBC_audioAnalysis", "sendMSG_checkParkRes", "sendMSG_AVOSCLOUD_VIEWEVENT"})
        device.host().lack(method);
    EXPECT_FALSE(host().isPadDevice());
    // This count has to come before the calls below, which do log; a missing isPad gives false in
    // silence.
    EXPECT_EQ(device.timesLogged("jni:*"), 0);
    EXPECT_EQ(host().sbc_GotScore(), 0);
    EXPECT_FALSE(host().checkParkRes(3));
    host().AVOSCloud_ViewEvent("x");
    for (const char* line : {"jni:此方法不存在", "jni:sendMSG_checkParkRes此方法不存在",
                             "jni:MSG_AVOSCLOUD_VIEWEVENT此方法不存在"}) {
        EXPECT_EQ(device.timesLogged(line), 1) << line;
    }
}

TEST(HostBridge, APhotoIsCutRoundAndAnUnreadableOneGivesTheDrawnHead) {
    Device device;
    device.allowMissingAssets();
    frameCache().loadSheet("res/doubleItem/image/speakDoubleIphoneFrame.plist");
    Image photo(360, 360);
    // The index runs row by row, so rows 0 to 179 are red and the rest blue; red must later show
    // above the centre.
    for (int i = 0; i < 360 * 360; ++i)
        photo.setPixel(i % 360, i / 360, i < 360 * 180 ? Colour{255, 0, 0} : Colour{0, 0, 255});
    photo.savePng(device.host().folder() + "parent.png");
    std::ofstream(device.host().folder() + "childphoto.temp") << "not a picture";

    const auto parent = host().everyDayAddParents_Icon();
    Node& face = *parent->child(1);
    EXPECT_EQ(pixelOf(face, face.position() + Vec2{0, 60}), Colour(255, 0, 0));
    EXPECT_EQ(pixelOf(face, face.position() - Vec2{0, 60}), Colour(0, 0, 255));
    // This point is about 113 from the centre, outside the round cut, while the two points tested
    // above are only 60 away.
    EXPECT_EQ(pixelOf(face, face.position() + Vec2{80, 80}).alpha, 0);
    EXPECT_TRUE(host().everyDayAddChild_Icon()->child<Sprite>(1)->shows("speak_double_head2.png"));
}

TEST(HostUtilities, ARecordingConvertsToAnMp3OfItsOwnLength) {
    // Twenty-two 16-bit samples take 44 bytes, the length of a plain WAV header. They stay zero,
    // so the converter can read no rate or length from them.
    constexpr int kRate = 8000, kSeconds = 5, kHeaderSamples = 22;
    Device device;
    const std::string wav = device.host().folder() + "take.wav", mp3 = device.host().folder() + "take.mp3";
    std::vector<int16_t> samples(kHeaderSamples + kRate * kSeconds);
    for (size_t i = kHeaderSamples; i < samples.size(); ++i)
        samples[i] = 12000 * std::sin(2 * kPi * 440 * i / kRate);
    std::ofstream(wav, std::ios::binary).write(reinterpret_cast<char*>(samples.data()), samples.size() * 2);

    JNItools::convertWAV2MP3(wav, mp3);
    const Bytes converted = files::read(mp3).value();
    const audio::Clip clip = audio::decodeClip(converted, audio::Decode::Samples).value();
    EXPECT_NEAR(clip.seconds, kSeconds, 0.1);
    EXPECT_GT(std::ranges::max(clip.samples), 8000);

    JNItools::convertWAV2MP3(wav + ".absent", mp3);
    EXPECT_EQ(files::read(mp3), converted) << "a missing recording must not cost the earlier take";
}

TEST(HostUtilities, AZipEntryIsExtractedOnceAndOnlyWhole) {
    Device device;
    const std::string folder = device.host().folder(), archive = folder + "a#b.zip";
    const auto pack = [&](const std::string& content) {
        const zipFile zip = zipOpen(archive.c_str(), APPEND_STATUS_CREATE);
        zipOpenNewFileInZip(zip, "img/x.png", nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, 6);
        zipWriteInFileInZip(zip, content.data(), content.size());
        zipClose(zip, nullptr);
    };
    // The archive's own name contains a #, so the path must not be split at the first one. The
    // entry's slash becomes an underscore in the extracted name.
    const std::string spec = archive + "#/img/x.png", extracted = folder + "img_x.png.temp";
    EXPECT_EQ(JNItools::getZipFilePath(spec, folder), extracted);
    EXPECT_FALSE(std::filesystem::exists(extracted));

    // The second round replaces the archive, yet the text stays "first", because a file already
    // extracted is kept.
    for (const char* content : {"first", "second"}) {
        pack(content);
        EXPECT_EQ(files::readText(JNItools::getZipFilePath(spec, folder)), "first");
    }
    // Neither names an entry: one has no #, the other nothing after it, so both come back as
    // given.
    for (const char* plain : {"plain.png", "ends#"})
        EXPECT_EQ(JNItools::getZipFilePath(plain, folder), plain);
}

TEST(HostUtilities, AnEntryOfAZip64ArchiveIsExtracted) {
    Device device;
    const std::string folder = device.host().folder();
    std::filesystem::create_directories(folder + "img");
    files::writeWhole(folder + "img/x.png", Bytes{'p', 'n', 'g'});
    // Changing folder first stores the entry as img/x.png, and -fz forces the Zip64 format even on
    // three bytes.
    ASSERT_EQ(std::system(fmt::format("cd '{}' && zip -q -fz big.zip img/x.png", folder).c_str()), 0);
    EXPECT_EQ(files::readText(JNItools::getZipFilePath(folder + "big.zip#/img/x.png", folder)), "png");
}

}  // namespace
}  // namespace test
