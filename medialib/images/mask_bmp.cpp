/*
 * Implements CMaskBmp. Load and LoadKeyAtPixel read a picture file and pass it to Build, which
 * copies it twice: one copy becomes the mask and the other has its key colour turned black, and
 * both are stored with the palette. Draw selects the two bitmaps into temporary compatible DCs and
 * blits them through MaskedBitBlt; DrawOnBitmap wraps Draw with a memory DC that holds the target.
 * Each loader and Build call Free first, so a failed load leaves the holder empty.
 */
#include "medialib/images/mask_bmp.h"

#include "medialib/images/blit.h"
#include "medialib/images/image_file.h"
#include "platform/gdi/raster_ops.h"

using namespace gdi;

void CMaskBmp::Free() {
    m_image = nullptr;
    m_mask = nullptr;
    m_palette = nullptr;
}

bool CMaskBmp::GetSize(int& width, int& height) const {
    if (!m_image) return false;
    width = m_image->Width();
    height = m_image->Height();
    return true;
}

bool CMaskBmp::Build(const HBITMAP& image, const HPALETTE& palette, COLORREF key) {
    Free();
    if (!image) return false;
    HBITMAP prepared = CopyBitmap(image);
    // The mask has exactly the picture's size and format; it starts as a copy of the picture.
    HBITMAP mask = CopyBitmap(image);
    if (!prepared || !mask) return false;
    // The key's top byte is cleared before conversion, so only its red, green and blue take part
    // in the comparison.
    const std::uint32_t keyPixel = ToPixel(key & 0x00FFFFFF);
    const std::uint32_t white = ToPixel(RGB(255, 255, 255)), black = ToPixel(RGB(0, 0, 0));
    for (int y = 0; y < prepared->Height(); ++y) {
        auto* p = reinterpret_cast<std::uint32_t*>(prepared->Image().scanLine(y));
        auto* m = reinterpret_cast<std::uint32_t*>(mask->Image().scanLine(y));
        for (int x = 0; x < prepared->Width(); ++x) {
            // kClrInvalid as the key matches nothing: the mask stays all black and the picture
            // unchanged, so drawing copies the picture opaque.
            const bool keyed = key != kClrInvalid && p[x] == keyPixel;
            m[x] = keyed ? white : black;
            // Blackening the keyed pixels makes the later XOR leave the background untouched
            // there: the AND with white keeps it, and the XOR with black keeps it again.
            if (keyed) p[x] = black;
        }
    }
    m_image = std::move(prepared);
    m_mask = std::move(mask);
    m_palette = palette;
    return true;
}

bool CMaskBmp::Load(const std::string& path, COLORREF key) {
    Free();
    HBITMAP image;
    HPALETTE palette;
    if (!LoadImageFile(path, image, palette) || !image) return false;
    return Build(image, palette, key);
}

bool CMaskBmp::LoadKeyAtPixel(const std::string& path, DC& dc, int x, int y) {
    Free();
    HBITMAP image;
    HPALETTE palette;
    if (!LoadImageFile(path, image, palette) || !image) return false;
    if (palette) {
        dc.SelectPalette(palette, false);
        dc.RealizePalette();
    }
    // The key is read from the loaded image itself, so every pixel of the chosen pixel's colour
    // becomes transparent, not only that one.
    return Build(image, palette, image->GetPixel(x, y));
}

bool CMaskBmp::Draw(DC& dc, int srcX, int srcY, int width, int height, int dstX, int dstY) {
    if (!m_image || !m_mask) return false;
    // Only -1 means the picture's full width or height; any other value, including one past the
    // picture, is passed on as given.
    if (width == -1) width = m_image->Width();
    if (height == -1) height = m_image->Height();
    DCPtr maskDc = CreateCompatibleDC(&dc);
    DCPtr imageDc = CreateCompatibleDC(&dc);
    // The previous selections are kept and put back below, so m_mask and m_image do not stay
    // selected into the temporary DCs.
    HBITMAP previousMask = maskDc->SelectBitmap(m_mask);
    HBITMAP previousImage = imageDc->SelectBitmap(m_image);
    // Mask with SRCAND, then the picture with SRCINVERT, fused into one pass where possible.
    const bool ok = MaskedBitBlt(dc, dstX, dstY, width, height, *maskDc, *imageDc, srcX, srcY);
    maskDc->SelectBitmap(previousMask);
    imageDc->SelectBitmap(previousImage);
    return ok;
}

bool CMaskBmp::DrawOnBitmap(const HBITMAP& target, int srcX, int srcY, int width, int height, int dstX,
                            int dstY) {
    if (!m_image || !m_mask || !target) return false;
    // A DC compatible with the screen (null argument), into which target is selected so that Draw
    // paints on it.
    DCPtr dc = CreateCompatibleDC(nullptr);
    HBITMAP previous = dc->SelectBitmap(target);
    const bool ok = Draw(*dc, srcX, srcY, width, height, dstX, dstY);
    dc->SelectBitmap(previous);
    return ok;
}
