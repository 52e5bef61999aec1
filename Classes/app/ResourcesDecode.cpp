/*
 * Installs a hook on the engine's file reads and undoes XXTEA in place for content that begins
 * with the sign. The last deciphered word holds the content's length and doubles as the check that
 * the key fitted.
 */
#include "app/ResourcesDecode.h"

#include <bit>
#include <cstring>

namespace game {
namespace {

static_assert(std::endian::native == std::endian::little, "words are copied straight from the file");

// Needs at least two words, since each is mixed with its neighbours in a ring. Short data gets
// more rounds: 2 words take 32, more than 52 take 6.
void decipher(std::vector<uint32_t>& words, const std::array<uint32_t, 4>& key) {
    constexpr uint32_t kDelta = 0x9e3779b9;
    uint32_t* const first = words.data();
    const size_t last = words.size() - 1;
    for (uint32_t round = 6 + 52 / words.size(); round > 0; --round) {
        const uint32_t sum = round * kDelta, *const keys = key.data();
        uint32_t after = first[0];
        for (size_t i = last + 1; i-- > 0;) {
            const uint32_t before = first[i ? i - 1 : last];
            after = first[i] -= ((before >> 5 ^ after << 2) + (after >> 3 ^ before << 4)) ^
                                ((sum ^ after) + (keys[(i ^ sum >> 2) & 3] ^ before));
        }
    }
}

}  // namespace

void ResourcesDecode::setXXTeaKey(std::string_view key, std::string_view sign) {
    enabled_ = !key.empty() && !sign.empty();
    key_ = {};
    sign_.clear();
    if (!enabled_) return;
    // A longer key is cut to 16 bytes and a shorter one is filled up with zeros.
    std::memcpy(key_.data(), key.data(), std::min(key.size(), sizeof key_));
    sign_.assign(sign.begin(), sign.end());
    files::setDecodeHook([this](const std::string&, Bytes& content) { return decodeData(content); });
}

bool ResourcesDecode::decodeData(Bytes& buffer) const {
    if (!enabled_ || buffer.size() < sign_.size() || !std::equal(sign_.begin(), sign_.end(), buffer.begin()))
        return true;

    // The buffer is emptied at once, so each failure below leaves it empty.
    const Bytes file = std::exchange(buffer, {});
    const size_t cipherSize = file.size() - sign_.size();
    std::vector<uint32_t> words((cipherSize + 3) / 4);
    if (words.size() < 2) return false;
    std::memcpy(words.data(), &file[sign_.size()], cipherSize);
    decipher(words, key_);

    const size_t length = words.back(), room = 4 * (words.size() - 1);
    // The length must fit the words before it with at most 3 bytes of padding: for 3 words, 9 to
    // 12 pass.
    if (length > room || length + 3 < room) return false;
    buffer.resize(length);
    std::memcpy(buffer.data(), words.data(), length);
    return true;
}

}  // namespace game
