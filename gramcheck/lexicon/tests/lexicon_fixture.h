// The lexicon built from the real sources, loaded once for all tests.
#pragma once

#include "lexicon/lexicon.h"

#include <gtest/gtest.h>

#include <string>

namespace gramcheck::test {

// Opens pos.p1 with pos.m1 once, on the first call. If that fails, the failure is reported to the
// running test, and that call and every later one throw instead of returning a null reference.
inline const Lexicon &builtLexicon() {
    static std::shared_ptr<const Lexicon> lexicon = [] {
        std::string error;
        auto l = Lexicon::open(std::string(GRAMCHECK_SUITE_DIR) + "/pos.p1",
                               std::string(GRAMCHECK_SUITE_DIR) + "/pos.m1", &error);
        if (!l) ADD_FAILURE() << error;
        return l;
    }();
    if (!lexicon) throw std::runtime_error("the built lexicon does not load");
    return *lexicon;
}

// Names each set bit, lowest first, joined by dots, as in "noun.plur"; zero gives an empty string.
inline std::string tagList(std::uint32_t tags) {
    std::string s;
    for (int i = 0; i < 32; ++i)
        if (tags & (1u << i)) s += std::string(s.empty() ? "" : ".") + kTagNames[i];
    return s;
}

// Upper-cases ASCII letters and moves bytes 0xE0 to 0xFE, except 0xF7, down by 0x20, so "\xE9"
// becomes "\xC9". Every other byte is left unchanged.
inline std::string upper(std::string s) {
    for (char &c : s) {
        const auto b = static_cast<unsigned char>(c);
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        else if (b >= 0xE0 && b <= 0xFE && b != 0xF7) c = static_cast<char>(b - 0x20);
    }
    return s;
}

}  // namespace gramcheck::test
