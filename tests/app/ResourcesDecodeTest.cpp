/*
 * Runs decodeData over files with and without the sign, looking both at its result and at the
 * bytes it leaves in place of the file.
 */
#include "app/ResourcesDecode.h"
#include "support/Device.h"

namespace test {
namespace {

// Appends the hex after the text, two digits to a byte, so "3936" adds 0x39 and 0x36.
Bytes bytesOf(std::string_view text, std::string_view hex = "") {
    Bytes bytes(text.begin(), text.end());
    for (size_t i = 0; i < hex.size(); i += 2)
        bytes.push_back(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    return bytes;
}

TEST(Deciphering, AgreesWithAnotherImplementationAndRefusesDamage) {
    constexpr std::string_view kSign = "thirteen-byte";
    struct Case {
        Bytes file;
        std::optional<std::string> plain;
    };
    // The cipher texts were made with the npm package xxtea-node.
    const Case cases[] = {
        {bytesOf(kSign, "3936025c03e5c7d0"), "a"},
        {bytesOf(kSign, "2ccc0a5bb83b0c2b"), "four"},
        {bytesOf(kSign, "7b9f9f88ff8800165996091667d883498e6120bf"), "Hello, world!"},
        {bytesOf(kSign,
                 "abf326f808d9a36ac589e5d8d8e8764063c472370174d030e85be206af12750c2c9dc692e16094a74c304bb0"
                 "67f28dd4e401ee21e2f5171778f227505bff26d5ba86033389c44c4d"),
         "The quick brown fox jumps over the lazy dog, and does so twice over."},
        {bytesOf("thirteen-bytX plain"), "thirteen-bytX plain"},
        {bytesOf("thirteen"), "thirteen"},
        {bytesOf(kSign), {}},
        {bytesOf(kSign, "3936025c"), {}},
        {bytesOf(kSign, "3936025c03e5c7d1"), {}},
    };
    ResourcesDecode decoder;
    decoder.setXXTeaKey("apples_bananas", kSign);
    files::setDecodeHook({});
    // The file is a copy, since decodeData overwrites it and cases[0] is needed again below.
    for (auto [file, plain] : cases) {
        EXPECT_EQ(decoder.decodeData(file), plain.has_value());
        // A refused file must end up empty: with no plain text, value_or gives "", that is, no
        // bytes.
        EXPECT_EQ(file, bytesOf(plain.value_or("")));
    }

    // With key and sign both empty, even a file that was decoded above must pass through
    // unchanged.
    decoder.setXXTeaKey("", "");
    Bytes file = cases[0].file;
    EXPECT_TRUE(decoder.decodeData(file));
    EXPECT_EQ(file, cases[0].file);
}

}  // namespace
}  // namespace test
