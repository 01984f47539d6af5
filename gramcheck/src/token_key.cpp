/*
 * Interns token keys: a one-byte key points into a static table built once, others into this
 * text's set.
 */
#include "token_key.h"

#include <array>

namespace gramcheck {

namespace {

const std::array<std::string, 256> &singleBytes() {
    static const std::array<std::string, 256> table = [] {
        std::array<std::string, 256> t;
        for (int c = 0; c < 256; ++c) t[c] = std::string(1, static_cast<char>(c));
        return t;
    }();
    return table;
}

}  // namespace

TokenKey TokenKeys::intern(std::string key) {
    // The unsigned cast maps bytes above 127 to slots 128 to 255, never a negative index.
    if (key.size() == 1) return TokenKey(&singleBytes()[static_cast<unsigned char>(key[0])]);
    return TokenKey(&*keys_.insert(std::move(key)).first);
}

}  // namespace gramcheck
