// Single-byte strings of the class library. A CString holds bytes
// (Windows-1252 text): lengths and indices count bytes, and case conversion
// touches only the letters a-z and A-Z, as the C locale does.
#pragma once

#include <string>
#include <vector>

#include "afxtypes.h"

class CString {
public:
    CString() = default;
    CString(const char *text) : m_str(text ? text : "") {}
    CString(const char *text, int length) : m_str(text, size_t(length)) {}
    CString(const std::string &text) : m_str(text) {}
    CString(char ch, int repeat = 1) : m_str(size_t(repeat > 0 ? repeat : 0), ch) {}

    int GetLength() const { return int(m_str.size()); }
    BOOL IsEmpty() const { return m_str.empty(); }
    void Empty() { m_str.clear(); }
    char GetAt(int index) const { return m_str.at(size_t(index)); }
    void SetAt(int index, char ch) { m_str.at(size_t(index)) = ch; }
    char operator[](int index) const { return GetAt(index); }

    operator LPCTSTR() const { return m_str.c_str(); }
    const std::string &str() const { return m_str; }

    CString &operator=(const char *text) {
        m_str = text ? text : "";
        return *this;
    }
    CString &operator=(const std::string &text) {
        m_str = text;
        return *this;
    }
    CString &operator+=(const CString &other) {
        m_str += other.m_str;
        return *this;
    }
    CString &operator+=(const char *text) {
        m_str += text ? text : "";
        return *this;
    }
    CString &operator+=(char ch) {
        m_str += ch;
        return *this;
    }

    friend CString operator+(const CString &a, const CString &b) { return CString(a.m_str + b.m_str); }
    friend CString operator+(const CString &a, const char *b) { return a + CString(b); }
    friend CString operator+(const char *a, const CString &b) { return CString(a) + b; }
    friend CString operator+(const CString &a, char b) { return CString(a.m_str + b); }
    friend bool operator==(const CString &a, const CString &b) { return a.m_str == b.m_str; }
    friend bool operator==(const CString &a, const char *b) { return a.m_str == (b ? b : ""); }
    friend bool operator!=(const CString &a, const CString &b) { return !(a == b); }
    friend bool operator!=(const CString &a, const char *b) { return !(a == b); }
    friend bool operator<(const CString &a, const CString &b) { return a.m_str < b.m_str; }

    // Byte-wise comparison: <0, 0, >0. CompareNoCase folds a-z only.
    int Compare(LPCTSTR other) const;
    int CompareNoCase(LPCTSTR other) const;

    // Index of the first occurrence at or after start, -1 when none.
    int Find(char ch, int start = 0) const;
    int Find(LPCTSTR sub, int start = 0) const;
    int ReverseFind(char ch) const;

    // Parts; out-of-range arguments are clamped as the class library does.
    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString Left(int count) const;
    CString Right(int count) const;

    CString &MakeUpper();
    CString &MakeLower();
    CString &TrimLeft();
    CString &TrimRight();
    int Replace(LPCTSTR oldText, LPCTSTR newText);

    // printf-style formatting into this string; pass CString arguments as
    // (LPCTSTR)s.
    void Format(LPCTSTR format, ...) __attribute__((format(printf, 2, 3)));

    // The program's string resource id; FALSE (and empty) when missing.
    BOOL LoadString(UINT id);

private:
    std::string m_str;
};

class CStringArray {
public:
    int GetSize() const { return int(m_items.size()); }
    int GetCount() const { return GetSize(); }
    int GetUpperBound() const { return GetSize() - 1; }
    BOOL IsEmpty() const { return m_items.empty(); }
    int Add(const CString &item) {
        m_items.push_back(item);
        return GetSize() - 1;
    }
    const CString &GetAt(int index) const { return m_items.at(size_t(index)); }
    CString &ElementAt(int index) { return m_items.at(size_t(index)); }
    void SetAt(int index, const CString &item) { m_items.at(size_t(index)) = item; }
    const CString &operator[](int index) const { return GetAt(index); }
    CString &operator[](int index) { return ElementAt(index); }
    void RemoveAll() { m_items.clear(); }
    void RemoveAt(int index, int count = 1);

private:
    std::vector<CString> m_items;
};
