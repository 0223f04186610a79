/*
 * CBmp holds a device bitmap with its optional palette and loads, draws, tiles, copies, captures
 * and saves it. Each method that replaces the picture calls Free first, so the earlier picture is
 * gone even when the new one fails. The drawing methods make a memory DC compatible with the
 * target and select the bitmap (and the palette, when there is one) into it. They then blit and
 * select the previous objects back.
 */
#include "medialib/images/cbmp.h"

#include "medialib/images/blit.h"
#include "medialib/images/dib_convert.h"
#include "medialib/images/dib_file.h"
#include "medialib/images/image_file.h"
#include "medialib/images/path_util.h"
#include "medialib/images/pcx_format.h"
#include "medialib/images/pcx_writer.h"
#include "medialib/images/screen_capture.h"
#include "platform/gdi/raster_ops.h"

#include <algorithm>
#include <cctype>

using namespace gdi;

void CBmp::Attach(HBITMAP bitmap, HPALETTE palette) {
    Free();
    m_bitmap = std::move(bitmap);
    m_palette = std::move(palette);
}

void CBmp::Free() {
    m_bitmap = nullptr;
    m_palette = nullptr;
}

bool CBmp::Load(const std::string& name) {
    Free();
    return LoadImageFile(name, m_bitmap, m_palette);
}

bool CBmp::GetSize(int& width, int& height) const {
    if (!m_bitmap) return false;
    width = m_bitmap->Width();
    height = m_bitmap->Height();
    return true;
}

bool CBmp::Draw(DC& dc, int srcX, int srcY, int width, int height, int dstX, int dstY, bool realisePalette) {
    if (!m_bitmap) return false;
    // The palette is realised on dc and deselected again here, because DrawBitmapAt does no
    // palette work itself.
    if (m_palette && realisePalette) {
        HPALETTE previous = dc.SelectPalette(m_palette, false);
        dc.RealizePalette();
        dc.SelectPalette(previous, false);
    }
    return DrawBitmapAt(dc, m_bitmap, srcX, srcY, width, height, dstX, dstY, SRCCOPY);
}

bool CBmp::DrawCentred(DC& dc, const RECT& rect) {
    if (!m_bitmap) return false;
    const int w = m_bitmap->Width(), h = m_bitmap->Height();
    DCPtr memory = CreateCompatibleDC(&dc);
    HPALETTE previousTarget, previousMemory;
    // The palette goes into the memory DC and the target alike, is realised only on the target,
    // and both are restored after the copy.
    if (m_palette) {
        previousMemory = memory->SelectPalette(m_palette, false);
        previousTarget = dc.SelectPalette(m_palette, false);
        dc.RealizePalette();
    }
    HBITMAP previous = memory->SelectBitmap(m_bitmap);
    // Example: rect (0, 0, 100, 50) and a 40 × 20 picture give x = 31 and y = 16.
    const int x = (rect.right - rect.left - w) / 2 + rect.left + 1;
    const int y = (rect.bottom - rect.top - h) / 2 + rect.top + 1;
    const bool ok = BitBlt(dc, x, y, w, h, memory.get(), 0, 0, SRCCOPY);
    memory->SelectBitmap(previous);
    if (m_palette) {
        dc.SelectPalette(previousTarget, false);
        memory->SelectPalette(previousMemory, false);
    }
    return ok;
}

bool CBmp::TileOnto(DC& dc, const RECT& area) {
    if (!m_bitmap) return false;
    const int w = m_bitmap->Width(), h = m_bitmap->Height();
    DCPtr memory = CreateCompatibleDC(&dc);
    HBITMAP previous = memory->SelectBitmap(m_bitmap);
    bool ok = true;
    // The loop stops at the first failed blit. Example: an area 100 wide and a 40-pixel picture
    // give columns at 0, 40 and 80, with widths 40, 40 and 20.
    for (int y = area.top; y < area.bottom && ok; y += h)
        for (int x = area.left; x < area.right && ok; x += w)
            ok = BitBlt(dc, x, y, std::min(w, area.right - x), std::min(h, area.bottom - y), memory.get(), 0,
                        0, SRCCOPY);
    memory->SelectBitmap(previous);
    return ok;
}

bool CBmp::TileWindow(Surface& window) {
    // Draws through the window's DC into its client rectangle.
    DCPtr dc = CreateWindowDC(window);
    return TileOnto(*dc, window.ClientRect());
}

bool CBmp::CopyFrom(const CBmp& other) {
    Free();
    if (!other.m_bitmap) return false;
    DCPtr from = CreateCompatibleDC(nullptr);
    HBITMAP previousFrom = from->SelectBitmap(other.m_bitmap);
    // Made while the source is selected into from, so the new bitmap is compatible with that DC
    // and has the source's size.
    HBITMAP copy = CreateCompatibleBitmap(*from, other.m_bitmap->Width(), other.m_bitmap->Height());
    if (!copy) {
        // The source is taken back out of the DC before the early return.
        from->SelectBitmap(previousFrom);
        return false;
    }
    DCPtr to = CreateCompatibleDC(nullptr);
    HBITMAP previousTo = to->SelectBitmap(copy);
    BitBlt(*to, 0, 0, copy->Width(), copy->Height(), from.get(), 0, 0, SRCCOPY);
    to->SelectBitmap(previousTo);
    from->SelectBitmap(previousFrom);
    m_bitmap = std::move(copy);
    m_palette = CopyPalette(other.m_palette);
    return true;
}

bool CBmp::GrabWindowArea(const Surface& window, int x, int y, int width, int height) {
    Free();
    // A width of -1 ignores x, y and height and captures the window's Width and Height from (0,
    // 0).
    if (width == -1) {
        x = 0;
        y = 0;
        width = window.Width();
        height = window.Height();
    }
    // Client coordinates are turned into screen coordinates because the capture reads from the
    // screen.
    const POINT origin = window.ClientToScreen(POINT{x, y});
    m_bitmap = CopyScreenRect(RECT{origin.x, origin.y, origin.x + width, origin.y + height});
    if (!m_bitmap) return false;
    m_palette = GetSystemPaletteCopy();
    return true;
}

bool CBmp::SaveAs(const std::string& path) const {
    std::string extension = SplitPath(path, 3);
    // Upper-casing makes the match ignore case: "pic.bmp" and "PIC.BMP" both save as BMP.
    for (char& c : extension) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (!m_bitmap) return false;
    if (extension == "BMP") {
        auto dib = BitmapToDib(m_bitmap, m_palette);
        return dib && WriteDibFile(path, *dib);
    }
    if (extension == "PCX") {
        // SavePcx is given a fresh memory DC, and success means it returned pcx::kOk.
        auto dc = CreateCompatibleDC(nullptr);
        return SavePcx(*dc, path, m_bitmap, m_palette) == pcx::kOk;
    }
    return false;
}
