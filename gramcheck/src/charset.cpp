#include "charset.h"

namespace gramcheck {

char toLower(char ch)
{
    unsigned char c = byteOf(ch);
    if (c >= 'A' && c <= 'Z') return static_cast<char>(c + 32);
    if (c == 0x8A || c == 0x8C || c == 0x8E) return static_cast<char>(c + 16);
    if (c == 0x9F) return static_cast<char>(0xFF);
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<char>(c + 32);
    return ch;
}

char toUpper(char ch)
{
    unsigned char c = byteOf(ch);
    if (c >= 'a' && c <= 'z') return static_cast<char>(c - 32);
    if (c == 0x9A || c == 0x9C || c == 0x9E) return static_cast<char>(c - 16);
    if (c == 0xFF) return static_cast<char>(0x9F);
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<char>(c - 32);
    return ch;  // ß and ƒ have no single-byte capital
}

std::string lowerCopy(std::string_view s)
{
    std::string out(s);
    for (char &c : out) c = toLower(c);
    return out;
}

std::string upperCopy(std::string_view s)
{
    std::string out(s);
    for (char &c : out) c = toUpper(c);
    return out;
}

char straightened(char c)
{
    unsigned char b = byteOf(c);
    if (b == 0x91 || b == 0x92) return '\'';
    if (b == 0x93 || b == 0x94) return '"';
    return c;
}

std::string foldKey(std::string_view s)
{
    std::string out(s);
    for (char &c : out) c = toLower(straightened(c));
    return out;
}

}  // namespace gramcheck
