// Enciphers a resource file: the sign, then XXTEA over the content and its length.
#pragma once

#include <string>

namespace pack {

struct Cipher {
    std::string key;
    std::string sign;

    std::string encipher(const std::string& plain) const;
};

}  // namespace pack
