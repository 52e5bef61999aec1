/*
 * Makes small sample files in memory for the tests: pictures as PNG, JPEG, PVR and CCZ, zip
 * archives and short tones. Libraries that write to a path do so through written, which lends them
 * a temporary file and returns its bytes, while PVR and CCZ are put together byte by byte.
 */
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

Bytes png(const Image& image, PngForm form) {
    // Both tables are indexed by the form's enumerators, so their order must match the
    // enumerations.
    constexpr int kTypes[] = {PNG_COLOR_TYPE_RGBA, PNG_COLOR_TYPE_RGB, PNG_COLOR_TYPE_PALETTE};
    constexpr int kFilters[] = {PNG_FILTER_NONE, PNG_FILTER_SUB, PNG_FILTER_UP, PNG_FILTER_AVG,
                                PNG_FILTER_PAETH};
    const int channels = form.colours == PngForm::Rgba ? 4 : form.colours == PngForm::Rgb ? 3 : 1;
    std::vector<png_color> palette;
    std::vector<png_byte> alphas;
    Bytes data;
    for (size_t at = 0; at < image.rgba.size(); at += 4) {
        const uint8_t* pixel = &image.rgba[at];
        if (channels > 1) {
            data.insert(data.end(), pixel, pixel + channels);
            continue;
        }
        // Looks for the colour among those already met and adds it if it is new. Alpha is part of
        // the comparison, so opaque and transparent white get separate entries.
        size_t index = 0;
        while (index < palette.size() &&
               (palette[index].red != pixel[0] || palette[index].green != pixel[1] ||
                palette[index].blue != pixel[2] || alphas[index] != pixel[3])) {
            ++index;
        }
        if (index == palette.size()) {
            palette.push_back({pixel[0], pixel[1], pixel[2]});
            alphas.push_back(pixel[3]);
        }
        // The index is stored in one byte, so the palette form suits only pictures of at most 256
        // different colours.
        data.push_back(index);
    }
    return written([&](const char* path) {
        FILE* file = std::fopen(path, "wb");
        png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        png_infop info = png_create_info_struct(png);
        png_init_io(png, file);
        png_set_IHDR(png, info, image.width, image.height, 8, kTypes[form.colours],
                     form.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                     PNG_FILTER_TYPE_DEFAULT);
        if (channels == 1) {
            png_set_PLTE(png, info, palette.data(), palette.size());
            // A palette holds no alpha of its own, so the alphas go in a separate table with one
            // entry for each colour.
            png_set_tRNS(png, info, alphas.data(), alphas.size(), nullptr);
        }
        png_set_filter(png, PNG_FILTER_TYPE_BASE, kFilters[form.filter]);
        // The tiny buffer splits the compressed data into many small chunks, so a decoder has to
        // join them.
        png_set_compression_buffer_size(png, 64);
        png_write_info(png, info);
        std::vector<png_bytep> rows;
        // A row takes width * channels bytes: 57 for 19 RGB pixels, 19 for palette indices. The
        // pointers lead into data, which must stay unchanged until the picture is written.
        for (int y = 0; y < image.height; ++y) rows.push_back(&data[size_t(y) * image.width * channels]);
        png_write_image(png, rows.data());
        png_write_end(png, nullptr);
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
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
        // The library takes four bytes a pixel in this layout and drops the fourth. It has to be
        // set before the defaults, which depend on it.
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
    // Both headers have 13 words, 52 bytes, so the size of one serves for either below. The words
    // are copied in the machine's own byte order, and the pixels follow unchanged.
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
    // The unpacked length goes in with its highest byte first: 308 becomes 0, 0, 1, 52. These four
    // bytes complete the header of 16.
    for (int shift : {24, 16, 8, 0}) file.push_back(content.size() >> shift);
    // Room is made for the worst case; compress then sets size to what it used, and the second
    // resize cuts off the rest.
    uLongf size = compressBound(content.size());
    file.resize(kHeader + size);
    compress(&file[kHeader], &size, content.data(), content.size());
    file.resize(kHeader + size);
    return file;
}

Bytes zipOf(const std::map<std::string, std::string>& entries) {
    return written([&](const char* path) {
        const zipFile archive = zipOpen(path, APPEND_STATUS_CREATE);
        // The map yields the entries in order of name. Empty content still makes an entry, which a
        // test relies on.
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
    // The product is cut to a whole number: 0.01 seconds give 220 samples, from 220.5.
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
