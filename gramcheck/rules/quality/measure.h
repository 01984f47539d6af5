// Runs texts through one gramcheck session and collects its problems.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quality {

struct Problem {
    int category = 0;
    int subCode = 0;
    int offset = 0;
    int length = 0;
    std::string description;
    std::string replacement;
};

class Checker {
public:
    // Opens a session on suiteDir's lexicon and loads both pattern files.
    explicit Checker(const std::string &suiteDir);
    ~Checker();
    Checker(const Checker &) = delete;
    Checker &operator=(const Checker &) = delete;

    bool isOpen() const { return m_handle != 0; }
    // True when the session opened but a pattern file did not load: an
    // error in the rules, not a missing lexicon.
    bool patternsFailed() const { return m_patternsFailed; }
    const std::string &error() const { return m_error; }

    // Every problem of one pass over text, statistics records left out.
    std::vector<Problem> check(const std::string &text);

private:
    std::uint16_t m_handle = 0;
    std::string m_error;
    bool m_patternsFailed = false;
};

}  // namespace quality
