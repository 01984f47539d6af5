// Windows-1252, the single-byte code page of the suite's texts and files.
// Qt has no codec for it, so the 32 bytes 0x80-0x9F that differ from
// Latin-1 are mapped by a table.
#pragma once

#include <QString>
#include <string>

namespace cp1252 {

// Every byte decodes to one character (undefined bytes to U+FFFD).
QString decode(const std::string &bytes);
// One byte per character; a character the code page lacks becomes '?'.
std::string encode(const QString &text);

}  // namespace cp1252
