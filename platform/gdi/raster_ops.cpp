/*
 * Implements the block transfers BitBlt, PatBlt, StretchBlt, a masked blit and scaled image
 * drawing on 32-bit bitmaps. Each path takes the destination bitmap from the DC, clips against the
 * bitmaps and prepares a PatternSource only when the raster operation reads the pattern. Source
 * pixels are converted when exactly one of the two bitmaps is monochrome, and each row is combined
 * by ApplyRow, which has direct loops for common operation codes and a general bitwise evaluation
 * otherwise. Afterwards the written rectangle goes to the DC's Changed, so window surfaces
 * repaint. When source and destination are the same bitmap, reads come from a copy.
 */
#include "platform/gdi/raster_ops.h"

#include "platform/gdi/pattern_source.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

namespace gdi {

namespace {

// OR-ed into most written pixels so the destination stays fully opaque.
constexpr std::uint32_t kAlpha = 0xFF000000u;

// The row loops get a wider-vector variant where the processor has one.
#if defined(__x86_64__) && defined(__linux__) && !defined(__SANITIZE_ADDRESS__) && !defined(__clang__)
#define TAVRIN_ROW_LOOP __attribute__((target_clones("avx2", "default")))
#else
#define TAVRIN_ROW_LOOP
#endif

// Bit i of the operation index is the result for pattern bit (i & 4), source bit (i & 2) and
// destination bit (i & 1); applied bitwise, this is every ternary operation.
inline std::uint32_t Rop3(unsigned index, std::uint32_t p, std::uint32_t s, std::uint32_t d) {
    // Example: 0xCC sets bits 2, 3, 6 and 7, and each of these has (i & 2) set. Their terms OR
    // together to s, so the result copies the source.
    std::uint32_t r = 0;
    for (unsigned i = 0; i < 8; ++i) {
        if (index & (1u << i)) r |= ((i & 4) ? p : ~p) & ((i & 2) ? s : ~s) & ((i & 1) ? d : ~d);
    }
    return r | kAlpha;
}

// Combines one row. s is the converted source row (or null), p the pattern row (or null),
// opaque marks the pattern pixels that take part (null when all do).
TAVRIN_ROW_LOOP void ApplyRow(unsigned index, std::uint32_t* __restrict d, const std::uint32_t* __restrict s,
                              const std::uint32_t* __restrict p, const std::uint8_t* opaque, int n) {
    // With a mask, only participating pixels are written, always through the general Rop3; a
    // missing source reads as 0.
    if (opaque) {
        for (int i = 0; i < n; ++i)
            if (opaque[i]) d[i] = Rop3(index, p[i], s ? s[i] : 0, d[i]);
        return;
    }
    // The fast cases are: 0xCC copies the source, 0x88 ANDs it in, 0x66 XORs it, 0xEE ORs it and
    // 0x33 writes its inverse. Further, 0xF0 copies the pattern, 0x5A XORs the pattern, 0x55
    // inverts the destination, 0x00 writes black, 0xFF writes white, and 0xAA leaves the
    // destination as it is.
    switch (index) {
    case 0xCC: std::memcpy(d, s, static_cast<size_t>(n) * 4); return;
    case 0x88:
        for (int i = 0; i < n; ++i) d[i] &= s[i];
        return;
    case 0x66:
        for (int i = 0; i < n; ++i) d[i] = (d[i] ^ s[i]) | kAlpha;
        return;
    case 0xEE:
        for (int i = 0; i < n; ++i) d[i] |= s[i];
        return;
    case 0x33:
        for (int i = 0; i < n; ++i) d[i] = ~s[i] | kAlpha;
        return;
    case 0xF0: std::memcpy(d, p, static_cast<size_t>(n) * 4); return;
    case 0x5A:
        for (int i = 0; i < n; ++i) d[i] = (d[i] ^ p[i]) | kAlpha;
        return;
    case 0x55:
        for (int i = 0; i < n; ++i) d[i] = ~d[i] | kAlpha;
        return;
    case 0x00: std::fill(d, d + n, kAlpha); return;
    case 0xFF: std::fill(d, d + n, 0xFFFFFFFFu); return;
    case 0xAA: return;
    default:
        for (int i = 0; i < n; ++i) d[i] = Rop3(index, p ? p[i] : 0, s ? s[i] : 0, d[i]);
    }
}

// Turns source pixels into the destination's format by the conversion rules of the header.
class SourceConverter {
public:
    // No conversion is set up without a source, or when both bitmaps are monochrome or both
    // colour. Mono to colour maps black to the destination's text colour and other pixels to its
    // background colour. Colour to mono makes pixels equal to the source DC's background colour
    // white and all others black.
    SourceConverter(const DC& dst, const Bitmap& target, const DC* src, const Bitmap* source) {
        if (!source || source->IsMonochrome() == target.IsMonochrome()) return;
        if (source->IsMonochrome()) {
            mode_ = Mode::MonoToColour;
            zero_ = ToPixel(dst.Resolve(dst.GetTextColor()));
            one_ = ToPixel(dst.Resolve(dst.GetBkColor()));
        } else {
            mode_ = Mode::ColourToMono;
            key_ = ToPixel(src->Resolve(src->GetBkColor())) & 0x00FFFFFFu;
        }
    }
    bool Needed() const { return mode_ != Mode::None; }
    void Convert(const std::uint32_t* in, std::uint32_t* out, int n) const {
        if (mode_ == Mode::MonoToColour) {
            for (int i = 0; i < n; ++i) out[i] = (in[i] & 0x00FFFFFFu) ? one_ : zero_;
        } else {
            for (int i = 0; i < n; ++i) out[i] = ((in[i] & 0x00FFFFFFu) == key_) ? 0xFFFFFFFFu : kAlpha;
        }
    }

private:
    enum class Mode { None, MonoToColour, ColourToMono };
    Mode mode_ = Mode::None;
    std::uint32_t zero_ = 0, one_ = 0, key_ = 0;
};

// Cuts a span so that it lies inside the destination (and the source, when sourceLimit >= 0).
void ClipAxis(std::int64_t& d, std::int64_t& s, std::int64_t& n, std::int64_t destLimit,
              std::int64_t sourceLimit) {
    // Example: d = -3, s = 0, n = 10 against a limit of 20 becomes d = 0, s = 3, n = 7. A negative
    // sourceLimit means there is no source to clip against.
    if (d < 0) {
        s -= d;
        n += d;
        d = 0;
    }
    if (sourceLimit >= 0 && s < 0) {
        d -= s;
        n += s;
        s = 0;
    }
    n = std::min(n, destLimit - d);
    if (sourceLimit >= 0) n = std::min(n, sourceLimit - s);
}

bool Transfer(DC& dst, int x, int y, int width, int height, const DC* src, int srcX, int srcY,
              std::uint32_t rop, const Brush& brush) {
    HBITMAP target = dst.Target();
    if (!target) return false;
    // The ternary operation index sits in bits 16 to 23 of the raster code.
    const unsigned index = (rop >> 16) & 0xFF;
    const bool useSource = RopUsesSource(rop);
    const bool usePattern = RopUsesPattern(rop);
    HBITMAP source;
    if (useSource) {
        if (!src) return false;
        source = src->Target();
        if (!source) return false;
    }
    // An empty size succeeds without drawing, but only after the target and any needed source have
    // been checked.
    if (width <= 0 || height <= 0) return true;

    std::int64_t dx = x, dy = y, sx = srcX, sy = srcY, cw = width, ch = height;
    ClipAxis(dx, sx, cw, target->Width(), useSource ? source->Width() : -1);
    ClipAxis(dy, sy, ch, target->Height(), useSource ? source->Height() : -1);
    if (cw <= 0 || ch <= 0) return true;

    // Only operations that read the pattern pay for preparing it.
    std::optional<PatternSource> pattern;
    if (usePattern) {
        pattern.emplace(dst, brush, target->IsMonochrome());
        // A null brush under an operation that reads the pattern draws nothing and still reports
        // success.
        if (pattern->IsNull()) return true;
    }

    const QImage* sourceImage = useSource ? &source->Image() : nullptr;
    QImage overlapCopy;
    // The same bitmap is both source and destination, so only the clipped source rectangle is
    // copied and the source coordinates are rebased to its corner.
    if (useSource && source == target) {
        overlapCopy = source->Image().copy(static_cast<int>(sx), static_cast<int>(sy), static_cast<int>(cw),
                                           static_cast<int>(ch));
        sourceImage = &overlapCopy;
        sx = 0;
        sy = 0;
    }
    const SourceConverter converter(dst, *target, src, source.get());
    const int n = static_cast<int>(cw);
    // The buffers are sized once per call and reused for every row.
    std::vector<std::uint32_t> converted(converter.Needed() ? n : 0);
    std::vector<std::uint32_t> patternRow(usePattern ? n : 0);
    std::vector<std::uint8_t> opaque(usePattern ? n : 0);

    QImage& image = target->Image();
    for (int r = 0; r < ch; ++r) {
        auto* d = reinterpret_cast<std::uint32_t*>(image.scanLine(static_cast<int>(dy) + r)) + dx;
        const std::uint32_t* s = nullptr;
        if (useSource) {
            s = reinterpret_cast<const std::uint32_t*>(sourceImage->constScanLine(static_cast<int>(sy) + r)) +
                sx;
            if (converter.Needed()) {
                converter.Convert(s, converted.data(), n);
                s = converted.data();
            }
        }
        const std::uint32_t* p = nullptr;
        const std::uint8_t* mask = nullptr;
        if (usePattern) {
            const bool allOpaque = pattern->FillRow(static_cast<int>(dx), static_cast<int>(dy) + r, n,
                                                    patternRow.data(), opaque.data());
            p = patternRow.data();
            // The mask is passed only when some pixel is transparent, so fully opaque rows can use
            // ApplyRow's fast cases.
            mask = allOpaque ? nullptr : opaque.data();
        }
        ApplyRow(index, d, s, p, mask, n);
    }
    dst.Changed(RECT{static_cast<int>(dx), static_cast<int>(dy), static_cast<int>(dx + cw),
                     static_cast<int>(dy + ch)});
    return true;
}

// Destination span [first, last) of a stretched axis that lies inside both bitmaps, with the
// source coordinate of each destination pixel in it.
struct AxisMap {
    int destStart = 0;
    std::vector<int> source;
};

// A negative extent means the span runs backwards from its coordinate: dest = 10 with extent -4
// covers 7 to 10. When exactly one extent is negative the mapping is mirrored. Each destination
// pixel samples the source at its centre: with 4 destination and 2 source pixels, j = 0 to 3 give
// offsets 2/8, 6/8, 10/8 and 14/8, which truncate to 0, 0, 1, 1.
AxisMap MapAxis(int dest, int destExtent, int src, int srcExtent, int destLimit, int srcLimit) {
    AxisMap map;
    const bool flip = (destExtent < 0) != (srcExtent < 0);
    const std::int64_t dl = destExtent < 0 ? std::int64_t{dest} + destExtent + 1 : dest;
    const std::int64_t dn = destExtent < 0 ? -std::int64_t{destExtent} : destExtent;
    const std::int64_t sl = srcExtent < 0 ? std::int64_t{src} + srcExtent + 1 : src;
    const std::int64_t sn = srcExtent < 0 ? -std::int64_t{srcExtent} : srcExtent;
    // first and last keep the destination pixels within 0 to destLimit.
    const std::int64_t first = std::max<std::int64_t>(0, -dl);
    const std::int64_t last = std::min<std::int64_t>(dn, destLimit - dl);
    for (std::int64_t i = first; i < last; ++i) {
        const std::int64_t j = flip ? dn - 1 - i : i;
        const std::int64_t s = sl + ((2 * j + 1) * sn) / (2 * dn);
        if (s < 0 || s >= srcLimit) {
            if (!map.source.empty()) break;  // the valid part is contiguous: it has ended
            continue;
        }
        if (map.source.empty()) map.destStart = static_cast<int>(dl + i);
        map.source.push_back(static_cast<int>(s));
    }
    return map;
}

}  // namespace

// An operation reads the source when some result bit with the source bit set differs from the bit
// two places lower, where the source bit is clear. SRCCOPY (0xCC) differs and so reads the source,
// while 0xF0 does not. RopUsesPattern makes the same test four places apart.
bool RopUsesSource(std::uint32_t rop) { return (((rop >> 2) ^ rop) & 0x00330000u) != 0; }
bool RopUsesPattern(std::uint32_t rop) { return (((rop >> 4) ^ rop) & 0x000F0000u) != 0; }

// BitBlt uses the brush currently selected in the destination DC for any pattern term.
bool BitBlt(DC& dst, int x, int y, int width, int height, const DC* src, int srcX, int srcY,
            std::uint32_t rop) {
    return Transfer(dst, x, y, width, height, src, srcX, srcY, rop, dst.GetBrush());
}

bool PatBlt(DC& dst, int x, int y, int width, int height, std::uint32_t rop) {
    return PatBltWithBrush(dst, RECT{x, y, x + width, y + height}, dst.GetBrush(), rop);
}

bool PatBltWithBrush(DC& dst, const RECT& rect, const Brush& brush, std::uint32_t rop) {
    // Operations that read the source are refused. Reversed corners are normalised, so left 10 and
    // right 4 give x = 4 and width 6.
    if (RopUsesSource(rop)) return false;
    const int left = std::min(rect.left, rect.right), top = std::min(rect.top, rect.bottom);
    const int width = std::abs(rect.right - rect.left), height = std::abs(rect.bottom - rect.top);
    return Transfer(dst, left, top, width, height, nullptr, 0, 0, rop, brush);
}

namespace {

TAVRIN_ROW_LOOP void AndThenXorRow(std::uint32_t* __restrict d, const std::uint32_t* __restrict a,
                                   const std::uint32_t* __restrict b, std::int64_t n) {
    // Equal to SRCAND with the mask followed by SRCINVERT with the image, done in a single pass.
    for (std::int64_t i = 0; i < n; ++i) d[i] = ((d[i] & a[i]) ^ b[i]) | kAlpha;
}

}  // namespace

bool MaskedBitBlt(DC& dst, int x, int y, int width, int height, const DC& mask, const DC& image, int srcX,
                  int srcY) {
    HBITMAP target = dst.Target(), maskBitmap = mask.Target(), imageBitmap = image.Target();
    // The single-pass path needs distinct bitmaps of the same size, with the mask, image and
    // target all monochrome or all colour, so no conversion or overlap copy is needed. Anything
    // else takes the two-BitBlt route.
    const bool fusable = target && maskBitmap && imageBitmap && maskBitmap != target &&
                         imageBitmap != target && maskBitmap->Width() == imageBitmap->Width() &&
                         maskBitmap->Height() == imageBitmap->Height() &&
                         maskBitmap->IsMonochrome() == target->IsMonochrome() &&
                         imageBitmap->IsMonochrome() == target->IsMonochrome();
    if (!fusable) {
        if (!BitBlt(dst, x, y, width, height, &mask, srcX, srcY, SRCAND)) return false;
        return BitBlt(dst, x, y, width, height, &image, srcX, srcY, SRCINVERT);
    }
    if (width <= 0 || height <= 0) return true;
    std::int64_t dx = x, dy = y, sx = srcX, sy = srcY, cw = width, ch = height;
    // Clipping against the mask's size also covers the image, since both sizes were required to be
    // equal.
    ClipAxis(dx, sx, cw, target->Width(), maskBitmap->Width());
    ClipAxis(dy, sy, ch, target->Height(), maskBitmap->Height());
    if (cw <= 0 || ch <= 0) return true;
    QImage& out = target->Image();
    const QImage& m = maskBitmap->Image();
    const QImage& im = imageBitmap->Image();
    for (int r = 0; r < ch; ++r) {
        AndThenXorRow(reinterpret_cast<std::uint32_t*>(out.scanLine(static_cast<int>(dy) + r)) + dx,
                      reinterpret_cast<const std::uint32_t*>(m.constScanLine(static_cast<int>(sy) + r)) + sx,
                      reinterpret_cast<const std::uint32_t*>(im.constScanLine(static_cast<int>(sy) + r)) + sx,
                      cw);
    }
    dst.Changed(RECT{static_cast<int>(dx), static_cast<int>(dy), static_cast<int>(dx + cw),
                     static_cast<int>(dy + ch)});
    return true;
}

bool StretchBlt(DC& dst, int x, int y, int width, int height, const DC* src, int srcX, int srcY, int srcWidth,
                int srcHeight, std::uint32_t rop) {
    // An operation that does not read the source becomes a PatBlt over the destination rectangle,
    // and equal positive sizes become a plain BitBlt.
    if (!RopUsesSource(rop)) return PatBlt(dst, x, y, width, height, rop);
    if (width == srcWidth && height == srcHeight && width > 0 && height > 0)
        return BitBlt(dst, x, y, width, height, src, srcX, srcY, rop);
    HBITMAP target = dst.Target();
    if (!target || !src) return false;
    HBITMAP source = src->Target();
    if (!source) return false;
    // A zero extent succeeds without drawing; negative extents reach MapAxis as mirrored spans.
    if (width == 0 || height == 0 || srcWidth == 0 || srcHeight == 0) return true;

    const AxisMap columns = MapAxis(x, width, srcX, srcWidth, target->Width(), source->Width());
    const AxisMap rows = MapAxis(y, height, srcY, srcHeight, target->Height(), source->Height());
    if (columns.source.empty() || rows.source.empty()) return true;
    const bool usePattern = RopUsesPattern(rop);
    std::optional<PatternSource> pattern;
    if (usePattern) {
        pattern.emplace(dst, dst.GetBrush(), target->IsMonochrome());
        if (pattern->IsNull()) return true;
    }

    // The full image is copied only when it is also the target; otherwise the implicitly shared
    // image is read through constScanLine.
    const QImage sourceImage = source == target ? source->Image().copy() : source->Image();
    const SourceConverter converter(dst, *target, src, source.get());
    const unsigned index = (rop >> 16) & 0xFF;
    const int n = static_cast<int>(columns.source.size());
    std::vector<std::uint32_t> sampled(n), converted(n), patternRow(usePattern ? n : 0);
    std::vector<std::uint8_t> opaque(usePattern ? n : 0);
    QImage& image = target->Image();
    // A straight copy with no conversion or pattern samples directly into the destination row.
    const bool plainCopy = index == 0xCC && !converter.Needed() && !usePattern;
    for (size_t r = 0; r < rows.source.size(); ++r) {
        const int dy = rows.destStart + static_cast<int>(r);
        auto* d = reinterpret_cast<std::uint32_t*>(image.scanLine(dy)) + columns.destStart;
        const auto* s = reinterpret_cast<const std::uint32_t*>(sourceImage.constScanLine(rows.source[r]));
        if (plainCopy) {
            // Enlarging repeats source rows: a repeated row is a copy of the row just written.
            if (r > 0 && rows.source[r] == rows.source[r - 1]) {
                std::memcpy(
                    d,
                    reinterpret_cast<const std::uint32_t*>(image.constScanLine(dy - 1)) + columns.destStart,
                    static_cast<size_t>(n) * 4);
            } else {
                for (int i = 0; i < n; ++i) d[i] = s[columns.source[i]];
            }
            continue;
        }
        for (int i = 0; i < n; ++i) sampled[i] = s[columns.source[i]];
        const std::uint32_t* row = sampled.data();
        if (converter.Needed()) {
            converter.Convert(row, converted.data(), n);
            row = converted.data();
        }
        const std::uint32_t* p = nullptr;
        const std::uint8_t* mask = nullptr;
        if (usePattern) {
            const bool allOpaque =
                pattern->FillRow(columns.destStart, dy, n, patternRow.data(), opaque.data());
            p = patternRow.data();
            mask = allOpaque ? nullptr : opaque.data();
        }
        ApplyRow(index, d, row, p, mask, n);
    }
    // The changed area spans the mapped destination columns and rows, which may be smaller than
    // the requested rectangle after clipping.
    dst.Changed(RECT{columns.destStart, rows.destStart, columns.destStart + n,
                     rows.destStart + static_cast<int>(rows.source.size())});
    return true;
}

// Draws an image scaled from the source rectangle into the destination rectangle with SRCCOPY,
// going through a temporary memory DC. The image is converted to RGB32 when needed, and the
// previous stretch mode is restored afterwards.
bool DrawImageScaled(DC& dst, const RECT& destination, const QImage& image, const RECT& source) {
    if (image.isNull()) return false;
    // The bitmap shares the image's pixels; nothing writes to it.
    Bitmap view(image.format() == QImage::Format_RGB32 ? image : image.convertToFormat(QImage::Format_RGB32),
                false);
    // The no-op deleter is needed because view lives on this stack frame. The memory DC holding it
    // is destroyed before the function returns, so nothing refers to view afterwards.
    HBITMAP shared(&view, [](Bitmap*) {});
    DCPtr memory = CreateCompatibleDC(&dst);
    memory->SelectBitmap(shared);
    const int oldMode = dst.SetStretchBltMode(COLORONCOLOR);
    const bool ok =
        StretchBlt(dst, destination.left, destination.top, destination.Width(), destination.Height(),
                   memory.get(), source.left, source.top, source.Width(), source.Height(), SRCCOPY);
    dst.SetStretchBltMode(oldMode);
    return ok;
}

}  // namespace gdi
