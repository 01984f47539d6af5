// The Windows-1252 codec on Qt strings, for the Qt layers (gui, classlib).
// Header only: the platform library itself does not link Qt.
#pragma once

#include "platform/cp1252.h"

#include <QString>

namespace platform::cp1252 {

inline QString to_qstring(std::string_view bytes) { return QString::fromStdU16String(decode(bytes)); }

inline std::string from_qstring(const QString &text) {
    return encode(
        std::u16string_view(reinterpret_cast<const char16_t *>(text.utf16()), std::size_t(text.size())));
}

}  // namespace platform::cp1252
