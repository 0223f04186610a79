/*
 * Decodes arbitrary bytes as a PCX picture into an out parameter, then converts any decoded
 * picture into a device bitmap and its palette.
 */
#include "fuzz/fuzz_image_readers.h"
#include "medialib/images/pcx_reader.h"

#include <cstddef>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SilenceMessages();
    const std::span<const std::uint8_t> bytes(data, size);
    std::optional<PackedDib> dib;
    DecodePcx(bytes, dib);
    ConvertDecoded(dib);
    return 0;
}
