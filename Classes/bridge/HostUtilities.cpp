// What the library does for the host: converting its recordings, and extracting from zip archives.
#include <lame/lame.h>

#include <filesystem>
#include <fstream>

#include "bridge/JNItools.h"
#include "engine/files/Zip.h"

namespace game::JNItools {
namespace {

// The encoder is fed pairs of samples and takes one of each, so 8 kHz mono comes out at its own length.
constexpr int kEncodedRate = 4000;
constexpr int kPairsInBlock = 8192;
// LAME's worst case, for a block that it has resampled to twice the rate.
constexpr int kLargestEncodedBlock = 2 * kPairsInBlock * 5 / 4 + 7200;

bool encode(std::istream& wav, std::ostream& mp3) {
    const std::unique_ptr<lame_global_flags, decltype(&lame_close)> lame(lame_init(), lame_close);
    lame_set_in_samplerate(lame.get(), kEncodedRate);
    lame_set_num_channels(lame.get(), 1);
    lame_set_brate(lame.get(), 128);
    lame_set_quality(lame.get(), 1);
    lame_set_VBR(lame.get(), vbr_default);
    if (lame_init_params(lame.get()) < 0) return false;

    std::vector<short> samples(2 * kPairsInBlock);
    Bytes block(kLargestEncodedBlock);
    for (int pairs = 1; pairs > 0;) {
        wav.read(reinterpret_cast<char*>(samples.data()), samples.size() * sizeof(short));
        pairs = wav.gcount() / (2 * sizeof(short));
        const int size = pairs > 0 ? lame_encode_buffer_interleaved(lame.get(), samples.data(), pairs,
                                                                    block.data(), block.size())
                                   : lame_encode_flush(lame.get(), block.data(), block.size());
        if (size < 0 || !mp3.write(reinterpret_cast<char*>(block.data()), size)) return false;
    }
    // The first frame was kept free for the length, which a decoder cannot tell from a variable bit rate.
    const size_t tagSize = lame_get_lametag_frame(lame.get(), block.data(), block.size());
    return bool(mp3.seekp(0).write(reinterpret_cast<char*>(block.data()), tagSize).flush());
}

}  // namespace

void convertWAV2MP3(Text wavPath, Text mp3Path) {
    const auto cannotOpen = [](Text path) { fmt::print(stderr, "无法打开{},请重试", path); };
    for (Text line : {std::string("----------开始转换"), wavPath, mp3Path}) debugLog("{}", line);
    std::ifstream wav(wavPath, std::ios::binary);
    if (!wav) return cannotOpen(wavPath);
    std::ofstream mp3(mp3Path, std::ios::binary);
    if (!mp3) return cannotOpen(mp3Path);
    if (!encode(wav, mp3)) debugLog("{} could not be encoded", wavPath);
    debugLog("----------转换结束");
}

std::optional<Bytes> getFileDataFromZip(Text zipPath, Text entryName) {
    auto content = zip::read(zipPath, entryName);
    if (!content && zip::contains(zipPath, entryName)) debugLog("the file size is wrong");
    return content;
}

std::string getZipFilePath(Text spec, Text folder) {
    const size_t mark = spec.rfind('#');
    if (mark == std::string::npos || mark + 1 == spec.size()) return spec;
    const std::string entry = spec.substr(mark + 2);
    std::string fileName = entry;
    std::ranges::replace(fileName, '/', '_');
    const std::string path = folder + fileName + ".temp";

    std::error_code error;
    const bool extracted = std::filesystem::exists(path, error);
    debugLog("filename:{}", path);
    debugLog("filename:{}", extracted ? 0 : -1);
    if (extracted) return path;
    if (const auto content = getFileDataFromZip(spec.substr(0, mark), entry))
        files::writeWhole(path, *content);
    return path;
}

}  // namespace game::JNItools
