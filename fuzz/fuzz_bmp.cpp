/*
 * Reads arbitrary bytes as a DIB picture and converts any picture the reader accepts into a device
 * bitmap and its palette.
 */
#include "fuzz/fuzz_image_readers.h"
#include "medialib/images/bmp_reader.h"

#include <cstddef>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    SilenceMessages();
    const std::span<const std::uint8_t> bytes(data, size);
    ConvertDecoded(ReadDibFromBytes(bytes));
    return 0;
}
