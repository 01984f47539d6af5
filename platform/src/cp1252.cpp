/*
 * Converts between Windows-1252 bytes and UTF-16, one code unit per byte each way. Bytes outside
 * 0x80-0x9F map to the code unit of the same value. The 32 bytes in that range go through kHigh,
 * which encode searches in reverse to find a unit's byte.
 */
#include "platform/cp1252.h"

namespace platform::cp1252 {

namespace {

// Characters of the bytes 0x80-0x9F; 0xFFFD marks the five undefined bytes.
constexpr char16_t kHigh[32] = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178,
};

}  // namespace

std::u16string decode(std::string_view bytes) {
    std::u16string out;
    out.reserve(bytes.size());
    // Each byte is read as unsigned char, so 0x80-0xFF stay positive. For example 0xE9 becomes
    // U+00E9, while 0x80 becomes kHigh[0].
    for (const unsigned char b : bytes) out.push_back(b >= 0x80 && b < 0xA0 ? kHigh[b - 0x80] : char16_t(b));
    return out;
}

std::string encode(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char16_t u : text) {
        // Units below 0x80 and from 0xA0 to 0xFF are their own byte. A unit in 0x80-0x9F is not,
        // and falls through to the table search.
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            out.push_back(char(u));
            continue;
        }
        char byte = '?';
        // Linear search of kHigh. The 0xFFFD test keeps the replacement character from encoding as
        // an undefined byte, so it becomes '?', as does any unit not in the table. A surrogate
        // pair gives two '?'.
        for (int i = 0; i < 32; ++i)
            if (kHigh[i] == u && u != 0xFFFD) {
                byte = char(0x80 + i);
                break;
            }
        out.push_back(byte);
    }
    return out;
}

}  // namespace platform::cp1252
