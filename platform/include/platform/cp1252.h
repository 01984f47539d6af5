// Windows-1252, the single-byte code page of the suite's texts and files.
// Texts stay bytes inside the programs; they are decoded for display and
// encoded back on input, exactly one byte per UTF-16 unit, so positions in
// an editor and offsets in the bytes agree. The 32 bytes 0x80-0x9F that
// differ from Latin-1 are mapped by a table (Qt has no codec for it).
#pragma once

#include <string>
#include <string_view>

namespace platform::cp1252 {

// Every byte decodes to one UTF-16 unit (the five undefined bytes to U+FFFD).
std::u16string decode(std::string_view bytes);
// One byte per UTF-16 unit; a unit the code page lacks becomes '?'.
std::string encode(std::u16string_view text);

}  // namespace platform::cp1252
