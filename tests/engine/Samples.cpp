#include "Samples.h"

#include <minizip/zip.h>
#include <png.h>
#include <sndfile.h>
#include <unistd.h>

#include <cstdio>

// The JPEG header needs <cstdio> before it.
#include <jpeglib.h>

namespace engine::sample {
namespace {

// What a writer that needs a path puts there.
Bytes written(const std::function<void(const char* path)>& write) {
    char path[] = "/tmp/sample-XXXXXX";
    close(mkstemp(path));
    write(path);
    const Bytes content = files::read(path).value();
    std::remove(path);
    return content;
}

}  // namespace

Bytes png(const Image& image) {
    return written([&](const char* path) {
        png_image header{.version = PNG_IMAGE_VERSION,
                         .width = uint32_t(image.width),
                         .height = uint32_t(image.height),
                         .format = PNG_FORMAT_RGBA};
        png_image_write_to_file(&header, path, 0, image.rgba.data(), 0, nullptr);
    });
}

Bytes jpeg(const Image& image) {
    return written([&](const char* path) {
        FILE* file = std::fopen(path, "wb");
        jpeg_error_mgr errors;
        jpeg_compress_struct writer{.err = jpeg_std_error(&errors)};
        jpeg_create_compress(&writer);
        jpeg_stdio_dest(&writer, file);
        writer.image_width = image.width;
        writer.image_height = image.height;
        writer.input_components = 4;
        writer.in_color_space = JCS_EXT_RGBA;
        jpeg_set_defaults(&writer);
        jpeg_start_compress(&writer, TRUE);
        for (int y = 0; y < image.height; ++y) {
            auto row = const_cast<JSAMPROW>(&image.rgba[y * image.width * 4]);
            jpeg_write_scanlines(&writer, &row, 1);
        }
        jpeg_finish_compress(&writer);
        jpeg_destroy_compress(&writer);
        std::fclose(file);
    });
}

Bytes pvr(const Image& image, int version) {
    const uint32_t width = image.width, height = image.height;
    const uint32_t second[13] = {52, height, width, 0,          0x8012, width * height * 4, 32, 0,
                                 0,  0,      0,     0x21525650, 1};
    const uint32_t third[13] = {0x03525650, 0, 0x61626772, 0x08080808, 0, 0, height, width, 1, 1, 1, 1, 0};
    const auto* header = reinterpret_cast<const uint8_t*>(version == 2 ? second : third);
    Bytes file = image.rgba;
    file.insert(file.begin(), header, header + sizeof second);
    return file;
}

Bytes ccz(const Bytes& content) {
    constexpr size_t kHeader = 16;
    Bytes file{'C', 'C', 'Z', '!', 0, 0, 0, 2, 0, 0, 0, 0};
    for (int shift : {24, 16, 8, 0}) file.push_back(content.size() >> shift);
    uLongf size = compressBound(content.size());
    file.resize(kHeader + size);
    compress(&file[kHeader], &size, content.data(), content.size());
    file.resize(kHeader + size);
    return file;
}

Bytes zipOf(const std::map<std::string, std::string>& entries) {
    return written([&](const char* path) {
        const zipFile archive = zipOpen(path, APPEND_STATUS_CREATE);
        for (const auto& [name, content] : entries) {
            zipOpenNewFileInZip(archive, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                Z_DEFAULT_COMPRESSION);
            zipWriteInFileInZip(archive, content.data(), content.size());
            zipCloseFileInZip(archive);
        }
        zipClose(archive, nullptr);
    });
}

Bytes tone(Sound format, double seconds, float level) {
    constexpr int kRate = 22050, kPitch = 440;
    std::vector<float> samples(seconds * kRate);
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = level * std::sin(2 * kPi * kPitch * i / kRate);
    return written([&](const char* path) {
        SF_INFO info{.samplerate = kRate,
                     .channels = 1,
                     .format = format == Sound::Wav ? SF_FORMAT_WAV | SF_FORMAT_PCM_16
                                                    : SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III};
        SNDFILE* file = sf_open(path, SFM_WRITE, &info);
        sf_write_float(file, samples.data(), samples.size());
        sf_close(file);
    });
}

}  // namespace engine::sample
