#include "lexicon/lexicon_numbers.h"

#include <string>

namespace gramcheck::lex {

namespace {

// zero..nineteen and the tens twenty..ninety.
constexpr int kSmall[20] = {2, 1, 1, 1, 1, 1, 1, 2, 1, 1, 1, 3, 1, 2, 2, 2, 2, 3, 2, 2};
constexpr int kTens[10] = {0, 0, 2, 2, 2, 2, 2, 3, 2, 2};
constexpr int kHundred = 2;
constexpr int kScaleWord = 2;  // thousand, million, billion, trillion...

// Syllables of 1..99; lastIsTens/lastIsTwo describe the final word for the
// ordinal ending.
int belowHundred(int n, bool *lastIsTens, bool *lastIsTwo) {
    if (n < 20) {
        *lastIsTwo = n == 2;
        return kSmall[n];
    }
    if (n % 10 == 0) {
        *lastIsTens = true;
        return kTens[n / 10];
    }
    *lastIsTwo = n % 10 == 2;
    return kTens[n / 10] + kSmall[n % 10];
}

// 1..999
int belowThousand(int n, bool *lastIsTens, bool *lastIsTwo) {
    int count = 0;
    if (n >= 100) {
        count += kSmall[n / 100] + kHundred;
        n %= 100;
    }
    if (n) count += belowHundred(n, lastIsTens, lastIsTwo);
    return count;
}

}  // namespace

int numberSyllables(std::string_view text, bool ordinal) {
    std::string digits;
    for (char c : text)
        if (c >= '0' && c <= '9') digits += c;
    if (digits.empty()) return 1;
    bool lastIsTens = false, lastIsTwo = false;
    int count = 0;
    if (digits.size() > 1 && digits[0] == '0') {
        // "007": each digit read on its own ("oh" for zero).
        for (char c : digits) count += c == '0' ? 1 : kSmall[c - '0'];
        lastIsTwo = digits.back() == '2';
    } else if (digits.size() > 15) {
        // Too long to read as a number: read digit by digit.
        for (char c : digits) count += kSmall[c - '0'];
    } else {
        const long long n = std::stoll(digits);
        if (n == 0) {
            count = kSmall[0];
        } else if (digits.size() == 4 && n % 1000 != 0 && (n < 2000 || n >= 2010)) {
            // A year: "nineteen ninety", "eighteen oh five", "nineteen hundred".
            const int high = static_cast<int>(n / 100), low = static_cast<int>(n % 100);
            count = belowHundred(high, &lastIsTens, &lastIsTwo);
            lastIsTens = lastIsTwo = false;
            if (low == 0) count += kHundred;
            else if (low < 10) count += 1 + belowHundred(low, &lastIsTens, &lastIsTwo);
            else count += belowHundred(low, &lastIsTens, &lastIsTwo);
        } else {
            long long rest = n;
            long long scale = 1;
            while (scale * 1000 <= rest) scale *= 1000;
            for (; scale >= 1; scale /= 1000) {
                const int part = static_cast<int>(rest / scale);
                rest %= scale;
                if (!part) continue;
                lastIsTens = lastIsTwo = false;
                count += belowThousand(part, &lastIsTens, &lastIsTwo);
                if (scale > 1) count += kScaleWord;
                if (scale > 1 && rest == 0) lastIsTens = lastIsTwo = false;
            }
        }
    }
    // "second" and "twentieth" have one syllable more than "two" and "twenty".
    if (ordinal && (lastIsTens || lastIsTwo)) ++count;
    return count < 1 ? 1 : count;
}

}  // namespace gramcheck::lex
