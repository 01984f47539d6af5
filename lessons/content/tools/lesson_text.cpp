#include "lesson_text.h"

namespace lesson_text {
namespace {

bool undefined_in_cp1252(unsigned char byte) {
    return byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
}

}  // namespace

size_t shown_size(const std::string &bytes) {
    size_t shown = 0, at = 0;
    do {  // one line per turn; an empty file still shows one CR LF
        shown += 2;
        while (at < bytes.size() && bytes[at] != '\r' && bytes[at] != '\n' && bytes[at] != '\0') {
            ++shown;
            ++at;
        }
        if (at < bytes.size()) {
            if (bytes[at] == '\r' && at + 1 < bytes.size() && bytes[at + 1] == '\n') ++at;
            ++at;
        }
    } while (at < bytes.size());
    return shown;
}

bool to_installed(const std::string &source, std::string &installed, std::string &reason) {
    installed.clear();
    for (size_t at = 0; at < source.size(); ++at) {
        const unsigned char byte = static_cast<unsigned char>(source[at]);
        if (byte == 0 || undefined_in_cp1252(byte)) {
            reason =
                "byte " + std::to_string(byte) + " at offset " + std::to_string(at) + " is not lesson text";
            return false;
        }
        if (byte == '\r') {
            if (at + 1 >= source.size() || source[at + 1] != '\n') {
                reason = "a CR without LF at offset " + std::to_string(at);
                return false;
            }
            continue;  // the LF that follows writes the line end
        }
        if (byte == '\n') installed += "\r\n";
        else installed += char(byte);
    }
    if (shown_size(installed) > kLimit) {
        reason =
            "longer than a lesson program can show (" + std::to_string(shown_size(installed)) + " bytes)";
        return false;
    }
    return true;
}

}  // namespace lesson_text
