/*
 * Decodes TIFF pictures with libtiff, which reads through a Stream serving bytes either from
 * memory or from an open file on demand. A small directory walker of its own runs first, so data
 * without a TIFF header is refused before libtiff sees it, and the second directory is chosen
 * whenever the chain has one. Grey, palette, bilevel and 8-bit RGB or four-sample pictures in
 * contiguous strips are decoded strip by strip into DIB rows. Other layouts go through libtiff's
 * RGBA interface band by band into 24 bits. libtiff's messages are silenced and its single
 * allocations capped, and dib is set only on success.
 */
#include "medialib/images/tiff_reader.h"

#include "base/file_read.h"
#include "medialib/images/image_limits.h"
#include "medialib/images/path_util.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include <tiffio.h>

namespace {

// The directory walker stops after this many directories, so a looping chain cannot keep it going.
constexpr int kMaxDirectories = 6;
// 256 MiB, given to libtiff as the largest single allocation it may make.
constexpr tmsize_t kMaxLibraryAllocation = tmsize_t{256} << 20;

// What libtiff reads: a file held in memory, or an open regular file read where it is asked for
// (uncompressed strips then go straight from the file into the strip buffer).
struct Stream {
    std::span<const std::uint8_t> data;  // when file is null
    std::FILE* file = nullptr;
    std::uint64_t size = 0;
    std::uint64_t pos = 0;
};

// Fails instead of reading short. The check is written as count > size - at so that at + count
// cannot overflow. A file offset must also fit in a long for fseek.
bool ReadAt(Stream& s, std::uint64_t at, void* out, std::size_t count) {
    if (at > s.size || count > s.size - at) return false;
    if (!s.file) {
        std::memcpy(out, s.data.data() + at, count);
        return true;
    }
    if (at > static_cast<std::uint64_t>(std::numeric_limits<long>::max())) return false;
    return std::fseek(s.file, static_cast<long>(at), SEEK_SET) == 0 &&
           std::fread(out, 1, count, s.file) == count;
}

// Clamps each read to the bytes left. It gives 0 at or past the end and -1 when the underlying
// read fails, which is how libtiff tells end of data from an error.
tmsize_t StreamRead(thandle_t handle, void* buffer, tmsize_t size) {
    auto* s = static_cast<Stream*>(handle);
    if (size <= 0 || s->pos >= s->size) return 0;
    const std::uint64_t n = std::min<std::uint64_t>(static_cast<std::uint64_t>(size), s->size - s->pos);
    if (!ReadAt(*s, s->pos, buffer, static_cast<std::size_t>(n))) return -1;
    s->pos += n;
    return static_cast<tmsize_t>(n);
}
// The stream is read-only, so every write fails.
tmsize_t StreamWrite(thandle_t, void*, tmsize_t) { return -1; }
// The position is not bounded here; a position past the end makes the next StreamRead return 0.
toff_t StreamSeek(thandle_t handle, toff_t offset, int whence) {
    auto* s = static_cast<Stream*>(handle);
    std::uint64_t base = 0;
    if (whence == SEEK_CUR) base = s->pos;
    if (whence == SEEK_END) base = s->size;
    s->pos = base + offset;
    return s->pos;
}
int StreamClose(thandle_t) { return 0; }
toff_t StreamSize(thandle_t handle) { return static_cast<Stream*>(handle)->size; }
int StreamMap(thandle_t handle, void** base, toff_t* size) {
    auto* s = static_cast<Stream*>(handle);
    // A file-backed stream reports no mapping, so libtiff falls back to StreamRead. A memory
    // stream exposes its span directly.
    if (s->file) return 0;
    // libtiff only reads through the mapping of a file opened for reading.
    *base = const_cast<std::uint8_t*>(s->data.data());
    *size = s->size;
    return 1;
}
void StreamUnmap(thandle_t, void*, toff_t) {}

// Swallows every error and warning message; failures still show up through libtiff's return
// values.
int Quiet(TIFF*, void*, const char*, const char*, va_list) { return 1; }

struct TiffCloser {
    void operator()(TIFF* tif) const { TIFFClose(tif); }
};
using TiffPtr = std::unique_ptr<TIFF, TiffCloser>;

// Returns null when either the options or the open fail. The Stream passed in must outlive the
// returned handle, because libtiff calls back into it until TIFFClose.
TiffPtr OpenQuietly(Stream& stream) {
    TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
    if (!options) return nullptr;
    TIFFOpenOptionsSetErrorHandlerExtR(options, Quiet, nullptr);
    TIFFOpenOptionsSetWarningHandlerExtR(options, Quiet, nullptr);
    TIFFOpenOptionsSetMaxSingleMemAlloc(options, kMaxLibraryAllocation);
    TIFF* tif = TIFFClientOpenExt("memory", "r", &stream, StreamRead, StreamWrite, StreamSeek, StreamClose,
                                  StreamSize, StreamMap, StreamUnmap, options);
    TIFFOpenOptionsFree(options);
    return TiffPtr(tif);
}

// Assembles an unsigned value of the given byte count in either byte order: the bytes {0x01, 0x02}
// give 0x0102 big-endian and 0x0201 little-endian.
std::uint64_t Value(const std::uint8_t* p, int bytes, bool big) {
    std::uint64_t v = 0;
    for (int i = 0; i < bytes; ++i) {
        const std::uint64_t b = p[i];
        v |= big ? b << (8 * (bytes - 1 - i)) : b << (8 * i);
    }
    return v;
}

// Reads the 8-byte classic header, with II or MM giving the byte order and bytes 4 to 7 giving the
// first directory. Each directory is a 2-byte entry count and 12 bytes per entry, followed by a
// 4-byte link to the next one. For example, a directory at offset 8 with 10 entries has its link
// at 8 + 2 + 120 = 130. A directory counts only when both its count and its link can be read.
int CountDirectories(Stream& s) {
    std::uint8_t header[8];
    if (!ReadAt(s, 0, header, sizeof header)) return 0;
    bool big;
    if (header[0] == 'I' && header[1] == 'I') {
        big = false;
    } else if (header[0] == 'M' && header[1] == 'M') {
        big = true;
    } else {
        return 0;
    }
    std::uint64_t offset = Value(header + 4, 4, big);
    int count = 0;
    while (offset != 0 && count < kMaxDirectories) {
        std::uint8_t entries[2];
        if (!ReadAt(s, offset, entries, sizeof entries)) break;
        std::uint8_t link[4];
        if (!ReadAt(s, offset + 2 + Value(entries, 2, big) * 12, link, sizeof link)) break;
        ++count;
        offset = Value(link, 4, big);
    }
    return count;
}

struct Fields {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::uint16_t samples = 1;
    std::uint16_t bits = 1;
    std::uint16_t compression = COMPRESSION_NONE;
    std::uint16_t photometric = PHOTOMETRIC_MINISBLACK;
    std::uint16_t planar = PLANARCONFIG_CONTIG;
    std::uint16_t orientation = ORIENTATION_TOPLEFT;
    float xres = 0;
    float yres = 0;
};

// Tags that are missing and have no default in libtiff keep the values set in Fields; a missing
// photometric tag is taken as min-is-black.
Fields ReadFields(TIFF* tif) {
    Fields f;
    TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &f.width);
    TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &f.height);
    TIFFGetFieldDefaulted(tif, TIFFTAG_SAMPLESPERPIXEL, &f.samples);
    TIFFGetFieldDefaulted(tif, TIFFTAG_BITSPERSAMPLE, &f.bits);
    TIFFGetFieldDefaulted(tif, TIFFTAG_COMPRESSION, &f.compression);
    if (!TIFFGetField(tif, TIFFTAG_PHOTOMETRIC, &f.photometric)) f.photometric = PHOTOMETRIC_MINISBLACK;
    TIFFGetFieldDefaulted(tif, TIFFTAG_PLANARCONFIG, &f.planar);
    TIFFGetFieldDefaulted(tif, TIFFTAG_ORIENTATION, &f.orientation);
    TIFFGetField(tif, TIFFTAG_XRESOLUTION, &f.xres);
    TIFFGetField(tif, TIFFTAG_YRESOLUTION, &f.yres);
    return f;
}

// NaN and values outside the int32 range give 0. Any other value loses its fraction and is stored
// as it is.
std::int32_t Truncate(float v) {
    if (!(v > -2147483648.0f && v < 2147483647.0f)) return 0;
    return static_cast<std::int32_t>(v);
}

// The size is worked out in 64 bits and checked against kMaxDibBytes before anything is allocated.
// The resolution numbers are truncated and stored in the header without conversion.
std::optional<PackedDib> NewDib(const Fields& f, int depth, int colours) {
    const std::uint64_t stride = DibStride(f.width, depth);
    const std::uint64_t size = kBitmapInfoHeaderSize + std::uint64_t(colours) * 4 + stride * f.height;
    if (size > kMaxDibBytes) return std::nullopt;
    auto dib = PackedDib::Allocate(static_cast<std::size_t>(size));
    if (!dib) return std::nullopt;
    BITMAPINFOHEADER h;
    h.biWidth = static_cast<std::int32_t>(f.width);
    h.biHeight = static_cast<std::int32_t>(f.height);
    h.biBitCount = static_cast<std::uint16_t>(depth);
    h.biSizeImage = static_cast<std::uint32_t>(stride * f.height);
    h.biXPelsPerMeter = Truncate(f.xres);
    h.biYPelsPerMeter = Truncate(f.yres);
    h.biClrUsed = static_cast<std::uint32_t>(colours);
    dib->SetHeader(h);
    return dib;
}

// True when the file's first row is the picture's bottom row: libtiff turns each band it delivers
// upright, but the bands themselves come in the file's order.
bool StoredBottomUp(std::uint16_t orientation) {
    return orientation == ORIENTATION_BOTLEFT || orientation == ORIENTATION_BOTRIGHT ||
           orientation == ORIENTATION_LEFTBOT || orientation == ORIENTATION_RIGHTBOT;
}

// The rows libtiff decodes in one piece: a strip, or a row of tiles. Reading band by band decodes
// each strip or tile once; a smaller band would decode a taller strip again for every band.
std::uint32_t BandRows(TIFF* tif, const Fields& f) {
    std::uint32_t rows = f.height;
    if (TIFFIsTiled(tif)) {
        TIFFGetField(tif, TIFFTAG_TILELENGTH, &rows);
    } else {
        TIFFGetFieldDefaulted(tif, TIFFTAG_ROWSPERSTRIP, &rows);
    }
    // A row count of 0 becomes 1, and one beyond the height, as a single-strip file may give, is
    // cut to the height. A tiled file without a tile length keeps the full height.
    return std::clamp<std::uint32_t>(rows, 1, f.height);
}

// Everything libtiff delivers only as RGBA, read band by band into a 24-bit DIB.
int ReadRgba(TIFF* tif, const Fields& f, std::optional<PackedDib>& out) {
    // The capability check and the size checks come before Begin, so an early return never leaves
    // a begun image without its End call.
    char message[1024] = "";
    if (!TIFFRGBAImageOK(tif, message)) return tiffcode::kReadFailure;
    auto dib = NewDib(f, 24, 0);
    if (!dib) return tiffcode::kOutOfMemory;
    const std::uint32_t band = BandRows(tif, f);
    std::vector<std::uint32_t> raster;
    try {
        raster.resize(std::size_t{f.width} * band);
    } catch (const std::bad_alloc&) {
        return tiffcode::kOutOfMemory;
    }
    TIFFRGBAImage image;
    if (!TIFFRGBAImageBegin(&image, tif, 0, message)) return tiffcode::kReadFailure;
    // libtiff is asked to turn each band upright, and rows are then placed in the DIB by
    // StoredBottomUp below.
    image.req_orientation = ORIENTATION_TOPLEFT;
    const bool bottomUp = StoredBottomUp(image.orientation);
    const std::uint64_t stride = DibStride(f.width, 24);
    std::uint8_t* bits = dib->Data() + kBitmapInfoHeaderSize;
    int result = tiffcode::kOk;
    // On failure the loop breaks instead of returning, so TIFFRGBAImageEnd still runs.
    for (std::uint32_t top = 0; top < f.height; top += band) {
        const std::uint32_t rows = std::min(band, f.height - top);
        image.row_offset = static_cast<int>(top);
        image.col_offset = 0;
        if (!TIFFRGBAImageGet(&image, raster.data(), f.width, rows)) {
            result = tiffcode::kReadFailure;
            break;
        }
        // The picture row of the band's first raster row.
        const std::uint32_t first = bottomUp ? f.height - top - rows : top;
        for (std::uint32_t r = 0; r < rows; ++r) {
            const std::uint32_t* in = raster.data() + std::size_t{r} * f.width;
            // DIB rows are stored bottom first, so picture row p goes to buffer row height - 1 -
            // p.
            std::uint8_t* row = bits + (f.height - 1 - (first + r)) * stride;
            for (std::uint32_t x = 0; x < f.width; ++x) {
                row[x * 3] = static_cast<std::uint8_t>(TIFFGetB(in[x]));
                row[x * 3 + 1] = static_cast<std::uint8_t>(TIFFGetG(in[x]));
                row[x * 3 + 2] = static_cast<std::uint8_t>(TIFFGetR(in[x]));
            }
        }
    }
    TIFFRGBAImageEnd(&image);
    if (result == tiffcode::kOk) out = std::move(dib);
    return result;
}

void FillPalette(TIFF* tif, const Fields& f, PackedDib& dib) {
    // Only reached with one sample per pixel, where Decode allows 1, 4 or 8 bits, so n is 2, 16 or
    // 256.
    const int n = 1 << f.bits;
    if (f.photometric == PHOTOMETRIC_PALETTE) {
        std::uint16_t *red = nullptr, *green = nullptr, *blue = nullptr;
        if (TIFFGetField(tif, TIFFTAG_COLORMAP, &red, &green, &blue) && red && green && blue) {
            bool wide = false;
            // If any entry is above 255 the map holds 16-bit values and all entries are scaled, so
            // 65535 gives 255 and 32768 gives 127. Otherwise each value's low byte is used as it
            // is.
            for (int j = 0; j < n; ++j) wide = wide || red[j] > 255 || green[j] > 255 || blue[j] > 255;
            auto scale = [wide](std::uint16_t v) {
                return static_cast<std::uint8_t>(wide ? std::uint32_t{v} * 255 / 65535 : v & 0xFF);
            };
            for (int j = 0; j < n; ++j) dib.SetColour(j, {scale(blue[j]), scale(green[j]), scale(red[j]), 0});
        }
    } else {
        // Even grey steps: 255 for 1 bit, 17 for 4 bits and 1 for 8 bits. The order is reversed
        // for white-is-zero.
        const int step = 255 / (n - 1);
        const bool whiteIsZero = f.photometric == PHOTOMETRIC_MINISWHITE;
        for (int j = 0; j < n; ++j) {
            const auto v = static_cast<std::uint8_t>(step * (whiteIsZero ? n - 1 - j : j));
            dib.SetColour(j, {v, v, v, 0});
        }
    }
    if (f.bits == 1) {
        // Bilevel pictures always end with black at 0 and white at 1; white-is-zero pixels are
        // inverted when they are read.
        dib.SetColour(0, {0, 0, 0, 0});
        dib.SetColour(1, {0xFF, 0xFF, 0xFF, 0});
    }
}

// Copies pixels of red, green, blue into blue, green, red. Plain indexing without aliasing lets
// the compiler vectorise the loop.
void SwapRedBlue(const std::uint8_t* __restrict in, std::uint8_t* __restrict out, std::size_t pixels) {
    for (std::size_t x = 0; x < pixels; ++x) {
        out[x * 3] = in[x * 3 + 2];
        out[x * 3 + 1] = in[x * 3 + 1];
        out[x * 3 + 2] = in[x * 3];
    }
}

// One decoded line of a contiguous picture into its DIB row.
void StoreLine(const Fields& f, int depth, const std::uint8_t* line, std::size_t lineSize, std::uint8_t* row,
               std::size_t stride) {
    // A single-sample libtiff scanline packs its pixels the same way a DIB row does, so it is
    // copied, cut to the shorter of the two lengths.
    if (f.samples < 2) {
        const std::size_t n = std::min(lineSize, stride);
        // Only 1-bit white-is-zero data is inverted, because FillPalette makes the bilevel table
        // black-then-white; other white-is-zero depths use a reversed ramp instead.
        if (f.bits == 1 && f.photometric == PHOTOMETRIC_MINISWHITE) {
            for (std::size_t i = 0; i < n; ++i) row[i] = static_cast<std::uint8_t>(~line[i]);
        } else {
            std::memcpy(row, line, n);
        }
        return;
    }
    const std::size_t step = f.samples;
    // Never more than the width, and never more whole pixels than the line holds.
    const std::size_t pixels = std::min<std::size_t>(f.width, lineSize / step);
    if (step == 3) {
        SwapRedBlue(line, row, pixels);
        return;
    }
    // Four-sample pictures are either CMYK or RGB with a fourth sample. depth is 32 for both, so
    // outStep is 4.
    const bool cmyk = f.photometric == PHOTOMETRIC_SEPARATED;
    const std::size_t outStep = static_cast<std::size_t>(depth) / 8;
    for (std::size_t x = 0; x < pixels; ++x) {
        const std::uint8_t* p = line + x * step;
        std::uint8_t* o = row + x * outStep;
        if (cmyk) {
            // Each colour is 255 minus its ink and black, clamped at 0. For example, Y 100 with K
            // 50 gives blue 105.
            o[0] = static_cast<std::uint8_t>(std::max(0, 255 - p[2] - p[3]));
            o[1] = static_cast<std::uint8_t>(std::max(0, 255 - p[1] - p[3]));
            o[2] = static_cast<std::uint8_t>(std::max(0, 255 - p[0] - p[3]));
        } else {
            o[0] = p[2];
            o[1] = p[1];
            o[2] = p[0];
            if (outStep == 4) o[3] = p[3];
        }
    }
}

// Contiguous stripped pictures, decoded a whole strip at a time.
int ReadStrips(TIFF* tif, const Fields& f, int depth, std::optional<PackedDib>& out) {
    // Single-sample pictures get 2, 16 or 256 table entries; colour ones get none.
    const int colours = f.samples < 2 ? 1 << f.bits : 0;
    auto dib = NewDib(f, depth, colours);
    if (!dib) return tiffcode::kOutOfMemory;
    if (colours) FillPalette(tif, f, *dib);
    const tmsize_t lineSize = TIFFScanlineSize(tif);
    if (lineSize <= 0) return tiffcode::kReadFailure;
    const std::uint32_t band = BandRows(tif, f);
    const std::uint64_t stripBytes = static_cast<std::uint64_t>(lineSize) * band;
    // A strip is lineSize * band bytes and is checked against the same cap as a DIB before the
    // buffer is made.
    if (stripBytes > kMaxDibBytes) return tiffcode::kOutOfMemory;
    std::vector<std::uint8_t> strip;
    try {
        strip.resize(static_cast<std::size_t>(stripBytes));
    } catch (const std::bad_alloc&) {
        return tiffcode::kOutOfMemory;
    }
    const std::uint64_t stride = DibStride(f.width, depth);
    std::uint8_t* bits = dib->Data() + kBitmapInfoHeaderSize + std::size_t(colours) * 4;
    // Rows normally go to buffer row height - 1 - r. For example, with height 10, file row 0 lands
    // in buffer row 9, which is the top of a DIB.
    const bool bottomUp = f.orientation == ORIENTATION_BOTLEFT;
    for (std::uint32_t top = 0, index = 0; top < f.height; top += band, ++index) {
        const std::uint32_t rows = std::min(band, f.height - top);
        // Tiled files never reach here, so band equals the rows per strip and the loop index is
        // the strip number. The last strip may hold fewer rows, and a strip that decodes short is
        // a read failure.
        const tmsize_t wanted = lineSize * static_cast<tmsize_t>(rows);
        if (TIFFReadEncodedStrip(tif, index, strip.data(), wanted) < wanted) return tiffcode::kReadFailure;
        for (std::uint32_t k = 0; k < rows; ++k) {
            const std::uint32_t r = top + k;
            std::uint8_t* row = bits + (bottomUp ? r : f.height - 1 - r) * stride;
            StoreLine(f, depth, strip.data() + std::size_t{k} * static_cast<std::size_t>(lineSize),
                      static_cast<std::size_t>(lineSize), row, static_cast<std::size_t>(stride));
        }
    }
    // dib is handed out only after every strip is stored, so a failure leaves out empty.
    out = std::move(dib);
    return tiffcode::kOk;
}

int Decode(Stream& stream, std::optional<PackedDib>& dib) {
    // Data that does not look like a TIFF is refused before libtiff is opened. When a second
    // directory exists, it is the one decoded.
    const int directories = CountDirectories(stream);
    if (directories == 0) return tiffcode::kCannotOpen;
    TiffPtr tif = OpenQuietly(stream);
    if (!tif) return tiffcode::kCannotOpen;
    if (directories >= 2 && !TIFFSetDirectory(tif.get(), 1)) return tiffcode::kReadFailure;

    const Fields f = ReadFields(tif.get());
    if (f.bits == 0) return tiffcode::kNoBitsPerSample;
    if (f.compression == COMPRESSION_DEFLATE) return tiffcode::kDeflateUnsupported;
    if (f.compression == COMPRESSION_OJPEG) return tiffcode::kOldJpegUnsupported;
    if (f.samples == 4 && f.photometric == PHOTOMETRIC_SEPARATED && f.bits < 8) return tiffcode::kShallowCmyk;
    if (!ImageSizeAllowed(f.width, f.height)) return tiffcode::kOutOfMemory;

    // For example, 3 samples of 8 bits give 24, 4 samples give 32, and 1 sample of 4 bits gives 4.
    const int depth = f.samples * f.bits;
    const bool grey = f.samples < 2 && (f.bits == 1 || f.bits == 4 || f.bits == 8) &&
                      (f.photometric == PHOTOMETRIC_MINISBLACK || f.photometric == PHOTOMETRIC_MINISWHITE ||
                       f.photometric == PHOTOMETRIC_PALETTE);
    const bool colour =
        f.bits == 8 &&
        ((f.samples == 3 && f.photometric == PHOTOMETRIC_RGB) ||
         (f.samples == 4 && (f.photometric == PHOTOMETRIC_RGB || f.photometric == PHOTOMETRIC_SEPARATED)));
    // Anything that is neither the grey case nor the colour case, along with tiles, separate
    // planes, YCbCr and CIELab, is decoded through RGBA.
    const bool rgbaOnly = TIFFIsTiled(tif.get()) || f.planar == PLANARCONFIG_SEPARATE ||
                          f.photometric == PHOTOMETRIC_YCBCR || f.photometric == PHOTOMETRIC_CIELAB ||
                          !(grey || colour);
    if (rgbaOnly) return ReadRgba(tif.get(), f, dib);
    return ReadStrips(tif.get(), f, depth, dib);
}

}  // namespace

int CountTiffDirectories(std::span<const std::uint8_t> data) {
    // A memory stream has no file and is as large as its span.
    Stream stream{data, nullptr, data.size(), 0};
    return CountDirectories(stream);
}

int DecodeTiff(std::span<const std::uint8_t> data, std::optional<PackedDib>& dib) {
    dib.reset();
    Stream stream{data, nullptr, data.size(), 0};
    return Decode(stream, dib);
}

int ReadTiffFile(const std::string& path, std::optional<PackedDib>& dib) {
    dib.reset();
    std::FILE* opened = nullptr;
    switch (OpenRegularFile(NativePath(path), opened)) {
    case FileReadResult::Ok: break;
    case FileReadResult::ReadFailure: return tiffcode::kReadFailure;
    case FileReadResult::TooLarge: return tiffcode::kOutOfMemory;
    default: return tiffcode::kCannotOpen;
    }
    // The file is closed on every return, after Decode has already closed the TIFF handle that
    // reads from it.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(opened, &std::fclose);
    // The size is measured once, and Stream uses it to bound every read and seek from the end.
    if (std::fseek(opened, 0, SEEK_END) != 0) return tiffcode::kReadFailure;
    const long size = std::ftell(opened);
    if (size < 0) return tiffcode::kReadFailure;
    Stream stream{{}, opened, static_cast<std::uint64_t>(size), 0};
    return Decode(stream, dib);
}
