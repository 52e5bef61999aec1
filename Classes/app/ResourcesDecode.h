// Deciphers resource files as the engine reads them. An enciphered file is the sign, then XXTEA over the
// content and its length; any other file is used as it is.
#pragma once

#include "Prelude.h"

namespace game {

class ResourcesDecode {
public:
    static ResourcesDecode& sharedDecode() { return processWide<ResourcesDecode>(); }

    // Hooks into the engine's file reads. An empty key or sign switches deciphering off.
    void setXXTeaKey(std::string_view key, std::string_view sign);

    // False, with the buffer emptied, if it is signed but does not decipher.
    bool decodeData(Bytes& buffer) const;

private:
    bool enabled_ = false;
    std::array<uint32_t, 4> key_{};
    Bytes sign_;
};

}  // namespace game
