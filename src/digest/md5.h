// The digest the UUID generator condenses its seed material with, and lowercase
// hexadecimal text of bytes.
#pragma once

#include <cstddef>

namespace talvo {

inline constexpr std::size_t kMd5Size = 16;

// The MD5 digest of data[0..length), for any length.
void md5_of(const void* data, std::size_t length, unsigned char digest[kMd5Size]);

// Two lowercase hexadecimal digits per byte of bytes[0..n) at out (no terminator).
inline char* write_hex(const unsigned char* bytes, std::size_t n, char* out)
{
    constexpr char kDigits[] = "0123456789abcdef";
    for (std::size_t i = 0; i < n; ++i) {
        *out++ = kDigits[bytes[i] >> 4];
        *out++ = kDigits[bytes[i] & 0xF];
    }
    return out;
}

}  // namespace talvo
