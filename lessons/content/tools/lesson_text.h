// Lesson texts as the lesson programs expect them: Windows-1252 bytes with
// CR LF line ends, short enough for the programs' 63,999-byte text limit.
#pragma once

#include <cstddef>
#include <string>

namespace lesson_text {

constexpr size_t kLimit = 63999;  // counted with the CR LF put before each line

// The number of bytes a lesson program shows for a file: CR LF before
// every line, lines ending at CR LF, CR, LF or NUL.
size_t shown_size(const std::string &file_bytes);

// Converts a source text to its installed form: every LF or CR LF becomes
// CR LF. Returns false, with a reason, for a NUL byte, a byte that
// Windows-1252 leaves undefined, a lone CR, or a text over the limit.
bool to_installed(const std::string &source, std::string &installed, std::string &reason);

}  // namespace lesson_text
