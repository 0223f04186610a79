/*
 * Reads PCX pictures from files or built-in resources into bottom-up DIBs and then into device
 * bitmaps. DecodePcx checks the header, refuses data too short for the picture and sizes too
 * large, and allocates the whole DIB. RunDecoder then expands one plane-joined line at a time, and
 * StoreLine repacks it into a DIB row, filling rows from the bottom. FillPalette sets the colour
 * table, looking for a 256-colour palette where decoding stopped. LoadPcxFile and LoadPcxResource
 * get the bytes, call DecodePcx and pass the result to MakeBitmap, returning pcx error codes.
 */
#include "medialib/images/pcx_reader.h"

#include "base/file_read.h"
#include "medialib/images/builtin_resources.h"
#include "medialib/images/dib_convert.h"
#include "medialib/images/image_limits.h"
#include "medialib/images/path_util.h"
#include "medialib/images/pcx_format.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// Run-length decoding that carries a run's remainder over into the next line.
class RunDecoder {
public:
    // data_ is only a view, so the bytes must outlive the decoder.
    explicit RunDecoder(std::span<const std::uint8_t> data) : data_(data) {}

    // Fills line; false when the data ends first.
    bool DecodeLine(std::vector<std::uint8_t>& line) {
        std::size_t filled = 0;
        while (filled < line.size()) {
            // A run longer than what is left of the line carries on at the start of the next line.
            // For example, pending 10 with 4 bytes left fills those 4 and keeps 6.
            if (pending_ > 0) {
                const std::size_t n = std::min<std::size_t>(pending_, line.size() - filled);
                std::memset(line.data() + filled, pendingValue_, n);
                filled += n;
                pending_ -= n;
                continue;
            }
            if (pos_ >= data_.size()) return false;
            const std::uint8_t b = data_[pos_++];
            // A byte with its top two bits set is a run count (its low six bits, 0 to 63) followed
            // by the value; any other byte is a literal. A count of 0 adds nothing and decoding
            // goes on.
            if (b >= 0xC0) {
                // A count byte at the very end of the data means the data ended before the line
                // was full.
                if (pos_ >= data_.size()) return false;
                pending_ = b & 0x3F;
                pendingValue_ = data_[pos_++];
            } else {
                line[filled++] = b;
            }
        }
        return true;
    }

    // The first byte after the image data.
    std::size_t Position() const { return pos_; }

private:
    std::span<const std::uint8_t> data_;
    std::size_t pos_ = 0;
    // pending_ survives between DecodeLine calls, which is how a run is carried from one line to
    // the next.
    std::size_t pending_ = 0;
    std::uint8_t pendingValue_ = 0;
};

void StoreLine(const pcx::Header& h, int bits, int width, const std::vector<std::uint8_t>& line,
               std::uint8_t* row, std::size_t stride) {
    // line holds planes × bytesPerLine bytes, one plane after another.
    const std::size_t bpl = h.bytesPerLine;
    if (bits == 4 && h.planes == 4) {
        // Four one-bit planes to two pixels per byte, high nibble first.
        for (int x = 0; x < width; ++x) {
            // Pixel x is bit 7 - x % 8 of byte x / 8 in each plane, and plane n gives bit n of the
            // 4-bit index. For example, x 9 is byte 1, shift 6.
            const std::size_t byte = static_cast<std::size_t>(x) / 8;
            const int shift = 7 - (x % 8);
            int value = 0;
            for (int plane = 0; plane < 4; ++plane) {
                const std::size_t at = plane * bpl + byte;
                if (at < line.size() && (line[at] >> shift) & 1) value |= 1 << plane;
            }
            const std::size_t out = static_cast<std::size_t>(x) / 2;
            // Plane bytes beyond the line count as 0 bits, and writing stops at the row's end.
            if (out >= stride) break;
            row[out] = static_cast<std::uint8_t>(x % 2 == 0 ? (row[out] & 0x0F) | (value << 4)
                                                            : (row[out] & 0xF0) | value);
        }
        return;
    }
    if (bits == 24) {
        // Three planes (red, green, blue) of bytes-per-line each; a single 24-bit plane is read
        // as interleaved red-green-blue.
        const bool planar = h.planes == 3;
        for (int x = 0; x < width; ++x) {
            const std::size_t out = static_cast<std::size_t>(x) * 3;
            if (out + 3 > stride) break;
            std::size_t r, g, b;
            if (planar) {
                r = x;
                g = bpl + x;
                b = 2 * bpl + x;
            } else {
                r = out;
                g = out + 1;
                b = out + 2;
            }
            // DIB rows store blue, green, red, so red goes in the last byte.
            row[out] = b < line.size() ? line[b] : 0;
            row[out + 1] = g < line.size() ? line[g] : 0;
            row[out + 2] = r < line.size() ? line[r] : 0;
        }
        return;
    }
    // Every other layout is copied byte for byte, up to the shorter of the row and the line.
    std::memcpy(row, line.data(), std::min(stride, line.size()));
}

void FillPalette(const pcx::Header& h, int colours, std::span<const std::uint8_t> data, std::size_t imageEnd,
                 PackedDib& dib) {
    // Versions 3 and 4 use fixed colours instead of the header's triplets.
    const bool defaults = h.version == 3 || h.version == 4;
    if (colours == 2) {
        // Two identical triplets in the header give black and white instead of a single colour
        // twice.
        const bool same = std::equal(h.palette.begin(), h.palette.begin() + 3, h.palette.begin() + 3);
        if (defaults || same) {
            dib.SetColour(0, {0, 0, 0, 0});
            dib.SetColour(1, {0xFF, 0xFF, 0xFF, 0});
        } else {
            for (int i = 0; i < 2; ++i) {
                // Header triplets are red, green, blue, while RGBQUAD wants blue, green, red,
                // hence the reversed indexes.
                dib.SetColour(i, {h.palette[i * 3 + 2], h.palette[i * 3 + 1], h.palette[i * 3], 0});
            }
        }
        return;
    }
    if (colours == 16) {
        for (int i = 0; i < 16; ++i) {
            dib.SetColour(i, defaults
                                 ? pcx::DefaultPalette16()[i]
                                 : RGBQUAD{h.palette[i * 3 + 2], h.palette[i * 3 + 1], h.palette[i * 3], 0});
        }
        return;
    }
    // 256 colours: the palette follows a 0x0C marker after the image data. Where none is found
    // (or the header's version promises none) the picture gets a grey ramp.
    for (int i = 0; i < 256; ++i) {
        const auto v = static_cast<std::uint8_t>(i);
        dib.SetColour(i, {v, v, v, 0});
    }
    if (defaults || imageEnd >= data.size()) return;
    // Worked example: with 10,000 bytes after the image data, available is 8192 and range 7424. A
    // marker at i = 7423 still leaves 7423 + 1 + 768 = 8192 bytes, which fits.
    const std::size_t available = std::min(data.size() - imageEnd, pcx::kPaletteSearchWindow);
    const std::size_t range = std::min(available, pcx::kPaletteMarkerRange);
    for (std::size_t i = 0; i < range; ++i) {
        if (data[imageEnd + i] != pcx::kPaletteMarker) continue;
        // A marker too close to the end stops the search, and the grey ramp stays.
        if (i + 1 + pcx::kPaletteBytes > available) break;
        const std::uint8_t* p = data.data() + imageEnd + i + 1;
        for (int c = 0; c < 256; ++c) dib.SetColour(c, {p[c * 3 + 2], p[c * 3 + 1], p[c * 3], 0});
        return;
    }
}

// The palette is selected and realised into dc while the bitmap is made, and the previous one is
// reselected afterwards. On failure the new palette is dropped, bitmap and palette are left as the
// caller set them, and failure is returned.
int MakeBitmap(gdi::DC& dc, const PackedDib& dib, gdi::HBITMAP& bitmap, gdi::HPALETTE& palette, int failure) {
    gdi::HPALETTE made = CreateDibPalette(dib);
    const gdi::HPALETTE previous = dc.SelectPalette(made, false);
    if (made) dc.RealizePalette();
    gdi::HBITMAP result = DibToBitmap(dib, made);
    dc.SelectPalette(previous, false);
    if (!result) return failure;
    bitmap = std::move(result);
    palette = std::move(made);
    return pcx::kOk;
}

}  // namespace

int DecodePcx(std::span<const std::uint8_t> data, std::optional<PackedDib>& dib) {
    // dib is cleared first, so every failure return leaves it empty.
    dib.reset();
    if (data.size() < pcx::kHeaderSize) return pcx::kReadFailure;
    const pcx::Header h = pcx::ParseHeader(data.first<pcx::kHeaderSize>());
    if (!pcx::HeaderValid(h)) return pcx::kBadHeader;
    const std::uint64_t width = std::uint64_t{h.xmax} - h.xmin + 1;
    const std::uint64_t height = std::uint64_t{h.ymax} - h.ymin + 1;
    if (!ImageSizeAllowed(width, height)) return pcx::kBadHeader;
    const int bits = h.bitsPerPixel * h.planes;
    const std::uint64_t lineLength = std::uint64_t{h.bytesPerLine} * h.planes;
    const std::span<const std::uint8_t> body = data.subspan(pcx::kHeaderSize);
    // Two input bytes give at most 63 decoded ones: data too short for the picture is refused
    // before anything is allocated.
    if (lineLength * height > (std::uint64_t{body.size()} + 1) * 32) return pcx::kReadFailure;

    const std::uint64_t stride = DibStride(width, bits);
    // colours is 2, 16 or 256 for 1, 4 and 8 bits, and 0 (no table) for 24.
    const int colours = bits <= 8 ? 1 << bits : 0;
    const std::uint64_t tableBytes = std::uint64_t(colours) * 4;
    const std::uint64_t total = kBitmapInfoHeaderSize + tableBytes + stride * height;
    // The whole DIB size is checked against kMaxDibBytes before anything is allocated.
    if (total > kMaxDibBytes) return pcx::kOutOfMemory;
    auto block = PackedDib::Allocate(static_cast<std::size_t>(total));
    if (!block) return pcx::kOutOfMemory;
    std::vector<std::uint8_t> line;
    // Resizing for planes × bytesPerLine may throw bad_alloc, which is reported as kOutOfMemory.
    try {
        line.resize(static_cast<std::size_t>(lineLength));
    } catch (const std::bad_alloc&) {
        return pcx::kOutOfMemory;
    }

    BITMAPINFOHEADER info;
    info.biWidth = static_cast<std::int32_t>(width);
    info.biHeight = static_cast<std::int32_t>(height);
    info.biBitCount = static_cast<std::uint16_t>(bits);
    info.biSizeImage = static_cast<std::uint32_t>(stride * height);
    block->SetHeader(info);
    std::uint8_t* bitsStart = block->Data() + kBitmapInfoHeaderSize + tableBytes;

    RunDecoder decoder(body);
    for (std::uint64_t y = 0; y < height; ++y) {
        // A line the data cannot finish gives kReadFailure, and the partly filled block is
        // discarded with it.
        if (!decoder.DecodeLine(line)) return pcx::kReadFailure;
        // A positive biHeight makes the DIB bottom-up, so the first decoded line goes into the
        // last row.
        std::uint8_t* row = bitsStart + (height - 1 - y) * stride;
        StoreLine(h, bits, static_cast<int>(width), line, row, static_cast<std::size_t>(stride));
    }
    // Position is just past the last byte the decoder read, which is where the palette search
    // starts.
    if (colours > 0) FillPalette(h, colours, body, decoder.Position(), *block);
    dib = std::move(block);
    return pcx::kOk;
}

int LoadPcxFile(gdi::DC& dc, const std::string& path, gdi::HBITMAP& bitmap, gdi::HPALETTE& palette) {
    bitmap = nullptr;
    palette = nullptr;
    std::vector<std::uint8_t> bytes;
    // Files over kMaxImageFileBytes are refused as kOutOfMemory without decoding, and a path that
    // is not a regular file counts as one that cannot be opened.
    switch (ReadWholeFile(NativePath(path), bytes, kMaxImageFileBytes)) {
    case FileReadResult::Ok: break;
    case FileReadResult::CannotOpen: return pcx::kCannotOpen;
    case FileReadResult::NotRegularFile: return pcx::kCannotOpen;
    case FileReadResult::ReadFailure: return pcx::kReadFailure;
    case FileReadResult::TooLarge: return pcx::kOutOfMemory;
    }
    std::optional<PackedDib> dib;
    const int result = DecodePcx(bytes, dib);
    if (result != pcx::kOk) return result;
    return MakeBitmap(dc, *dib, bitmap, palette, pcx::kNoBitmap);
}

int LoadPcxResource(gdi::DC& dc, std::string_view name, gdi::HBITMAP& bitmap, gdi::HPALETTE& palette) {
    bitmap = nullptr;
    palette = nullptr;
    const auto bytes = FindResource(ResourceKind::Pcx, name);
    if (!bytes) return pcx::kCannotOpen;
    std::optional<PackedDib> dib;
    const int result = DecodePcx(*bytes, dib);
    if (result != pcx::kOk) return result;
    // When the bitmap cannot be made, a resource reports kOutOfMemory while a file reports
    // kNoBitmap.
    return MakeBitmap(dc, *dib, bitmap, palette, pcx::kOutOfMemory);
}
