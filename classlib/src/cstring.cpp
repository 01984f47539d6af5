/*
 * Implements CString's searching, slicing, case changes, trimming, replacement and printf-style
 * formatting on its std::string, plus CStringArray::RemoveAt. Case folding and blank detection
 * cover ASCII only and ignore the locale. A null LPCTSTR argument counts as an empty string, and
 * indexes out of range are clamped or give -1 instead of throwing.
 */
#include "afxstr.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace {

char upperAscii(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }
char lowerAscii(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }
// Blanks are the space and the bytes from tab through carriage return.
bool isSpaceC(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

}  // namespace

int CString::Compare(LPCTSTR other) const { return m_str.compare(other ? other : ""); }

int CString::CompareNoCase(LPCTSTR other) const {
    const std::string b = other ? other : "";
    const size_t n = std::min(m_str.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const unsigned char x = (unsigned char)lowerAscii(m_str[i]);
        const unsigned char y = (unsigned char)lowerAscii(b[i]);
        // Bytes compare as unsigned, so bytes above 127 sort after all ASCII.
        if (x != y) return x < y ? -1 : 1;
    }
    // On a shared prefix the shorter string is less: "abc" against "ABCD" gives -1.
    return m_str.size() == b.size() ? 0 : (m_str.size() < b.size() ? -1 : 1);
}

int CString::Find(char ch, int start) const {
    if (start < 0 || size_t(start) >= m_str.size()) return -1;
    const size_t at = m_str.find(ch, size_t(start));
    return at == std::string::npos ? -1 : int(at);
}

int CString::Find(LPCTSTR sub, int start) const {
    // Unlike the character search, start may equal the length, so an empty sub is found at the
    // end.
    if (!sub || start < 0 || size_t(start) > m_str.size()) return -1;
    const size_t at = m_str.find(sub, size_t(start));
    return at == std::string::npos ? -1 : int(at);
}

int CString::ReverseFind(char ch) const {
    const size_t at = m_str.rfind(ch);
    return at == std::string::npos ? -1 : int(at);
}

// With first below 0 the count is the whole length: "hello".Mid(-2) gives "hello".
CString CString::Mid(int first) const { return Mid(first, GetLength() - std::max(first, 0)); }

CString CString::Mid(int first, int count) const {
    first = std::max(first, 0);
    count = std::max(count, 0);
    if (first >= GetLength()) return CString();
    count = std::min(count, GetLength() - first);
    return CString(m_str.substr(size_t(first), size_t(count)));
}

CString CString::Left(int count) const { return Mid(0, count); }

CString CString::Right(int count) const {
    // "hello".Right(3) takes from offset 2 and gives "llo"; a count past the length gives the
    // whole string.
    count = std::clamp(count, 0, GetLength());
    return CString(m_str.substr(m_str.size() - size_t(count)));
}

CString &CString::MakeUpper() {
    std::transform(m_str.begin(), m_str.end(), m_str.begin(), upperAscii);
    return *this;
}

CString &CString::MakeLower() {
    std::transform(m_str.begin(), m_str.end(), m_str.begin(), lowerAscii);
    return *this;
}

CString &CString::TrimLeft() {
    size_t i = 0;
    while (i < m_str.size() && isSpaceC(m_str[i])) ++i;
    m_str.erase(0, i);
    return *this;
}

CString &CString::TrimRight() {
    size_t n = m_str.size();
    while (n > 0 && isSpaceC(m_str[n - 1])) --n;
    m_str.resize(n);
    return *this;
}

int CString::Replace(LPCTSTR oldText, LPCTSTR newText) {
    const std::string from = oldText ? oldText : "";
    const std::string to = newText ? newText : "";
    // An empty search text would match at every position without advancing pos, so nothing is
    // replaced.
    if (from.empty()) return 0;
    int count = 0;
    std::string out;
    size_t pos = 0;
    // Matches are found left to right without overlap, and inserted text is not rescanned: "aaa"
    // with "aa" replaced by "b" gives "ba" and returns 1.
    for (size_t at; (at = m_str.find(from, pos)) != std::string::npos; pos = at + from.size()) {
        out.append(m_str, pos, at - pos).append(to);
        ++count;
    }
    out.append(m_str, pos, std::string::npos);
    m_str.swap(out);
    return count;
}

void CString::Format(LPCTSTR format, ...) {
    va_list args;
    va_start(args, format);
    va_list copy;
    // The first vsnprintf consumes its va_list, so the measuring pass runs on a copy.
    va_copy(copy, args);
    const int needed = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string out;
    if (needed > 0) {
        // One extra byte holds the terminating NUL that vsnprintf writes; it is cut off
        // afterwards.
        out.resize(size_t(needed) + 1);
        std::vsnprintf(&out[0], out.size(), format, args);
        out.resize(size_t(needed));
    }
    va_end(args);
    m_str.swap(out);
}

void CStringArray::RemoveAt(int index, int count) {
    if (index < 0 || count <= 0 || index >= GetSize()) return;
    // A count past the end is clamped: on 5 items, RemoveAt(3, 10) removes items 3 and 4.
    const int end = std::min(GetSize(), index + count);
    m_items.erase(m_items.begin() + index, m_items.begin() + end);
}
