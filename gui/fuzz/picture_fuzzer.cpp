// libFuzzer target: any bytes given to the picture decoders give a picture
// or none, never a crash, a hang or a read outside the data.
#include "picture_decoder.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char *>(data), size);
    const QImage image = gui::detail::decode_picture(bytes);
    if (!image.isNull() &&
        (image.width() > gui::detail::kMaxPictureSide || image.height() > gui::detail::kMaxPictureSide))
        __builtin_trap();
    return 0;
}
