#include "medialib/images/dib_file.h"

#include "medialib/images/dib_convert.h"
#include "medialib/images/path_util.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace {

void Put16(std::uint8_t* p, std::uint16_t v) {
    p[0] = static_cast<std::uint8_t>(v);
    p[1] = static_cast<std::uint8_t>(v >> 8);
}

void Put32(std::uint8_t* p, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

}  // namespace

bool WriteDibFile(const std::string& path, const PackedDib& dib) {
    const auto layout = CheckDib(dib);
    if (!layout || dib.Size() > 0xFFFFFFFFu - kBitmapFileHeaderSize) return false;
    std::uint8_t header[kBitmapFileHeaderSize] = {};
    Put16(header, kBitmapSignature);
    Put32(header + 2, static_cast<std::uint32_t>(dib.Size() + kBitmapFileHeaderSize));
    Put32(header + 10, static_cast<std::uint32_t>(kBitmapFileHeaderSize + layout->bitsOffset));

    const std::filesystem::path target(NativePath(path));
    std::filesystem::path temporary = target;
    temporary += ".tmp~";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(reinterpret_cast<const char*>(header), kBitmapFileHeaderSize);
        out.write(reinterpret_cast<const char*>(dib.Data()), static_cast<std::streamsize>(dib.Size()));
        out.close();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, target, ec);
    if (ec) {
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

bool LoadDibFileAsBitmap(const std::string& path, gdi::HBITMAP& bitmap, gdi::HPALETTE& palette) {
    bitmap = nullptr;
    palette = nullptr;
    auto dib = ReadDibFile(path);
    if (!dib) return false;
    gdi::HPALETTE built = CreateDibPalette(*dib);
    gdi::HBITMAP converted = DibToBitmap(*dib, built);
    if (!converted) return false;
    bitmap = std::move(converted);
    palette = std::move(built);
    return true;
}
