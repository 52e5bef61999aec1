/*
 * Packs key and content into little-endian 32-bit words, mixes the content's words in place and
 * appends them to the sign.
 */
#include "Cipher.h"

#include <algorithm>

#include "Bitmap.h"

namespace pack {
namespace {

// Missing bytes count as zero and surplus ones are dropped, so a key is padded or cut to 16 bytes.
std::vector<uint32_t> wordsOf(const std::string& bytes, size_t count) {
    std::vector<uint32_t> words(count);
    for (size_t i = 0; i < std::min(bytes.size(), count * 4); ++i)
        words[i / 4] |= uint32_t(uint8_t(bytes[i])) << i % 4 * 8;
    return words;
}

}  // namespace

std::string Cipher::encipher(const std::string& plain) const {
    constexpr uint32_t kDelta = 0x9e3779b9;
    if (plain.empty() || key.empty() || sign.empty()) return plain;
    const auto keyWords = wordsOf(key, 4);
    auto words = wordsOf(plain, (plain.size() + 3) / 4);
    // Padding blurs the length, so it is kept: 5 bytes fill two words, and a third holds 5.
    words.push_back(plain.size());

    const size_t count = words.size();
    uint32_t sum = 0;
    // Fewer words get more rounds: three get 6 + 17 = 23.
    for (size_t round = 0; round < 6 + 52 / count; ++round) {
        sum += kDelta;
        for (size_t i = 0; i < count; ++i) {
            const uint32_t before = words[(i + count - 1) % count], after = words[(i + 1) % count];
            words[i] += ((before >> 5 ^ after << 2) + (after >> 3 ^ before << 4)) ^
                        ((sum ^ after) + (keyWords[(i ^ sum >> 2) & 3] ^ before));
        }
    }
    std::string file = sign;
    for (uint32_t word : words) appendLittleEndian(file, word);
    return file;
}

}  // namespace pack
