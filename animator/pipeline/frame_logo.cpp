/*
 * Loads images by name and draws a prepared logo onto pictures, either opaque or through a mask
 * built from a key colour.
 */
#include "animator/pipeline/frame_logo.h"

#include "medialib/images/blit.h"
#include "medialib/images/builtin_resources.h"
#include "medialib/images/image_file.h"

gdi::HBITMAP LoadPicture(const std::string& name) {
    if (!name.empty() && name[0] == '<') return LoadBitmapResource(name);
    gdi::HBITMAP bitmap;
    gdi::HPALETTE palette;
    // The palette the reader returns is not kept.
    if (!LoadImageFile(name, bitmap, palette)) return nullptr;
    return bitmap;
}

void FrameLogo::Prepare(const LogoOptions& options) {
    options_ = options;
    // The old mask is freed first, so turning transparency off or loading another logo leaves no
    // stale mask.
    masked_.Free();
    plain_ = options.useLogo ? LoadPicture(options.file) : nullptr;
    if (!plain_ || !options.useTransparent) return;
    gdi::COLORREF key = options.colorFromLogo ? plain_->GetPixel(0, 0) : options.transparent;
    masked_.Build(plain_, nullptr, key);
}

bool FrameLogo::DrawOn(const gdi::HBITMAP& picture) const {
    if (!options_.useLogo || !plain_ || !picture) return false;
    if (options_.useTransparent && !masked_.IsEmpty()) {
        return masked_.DrawOnBitmap(picture, 0, 0, -1, -1, options_.x, options_.y);
    }
    return BlitBitmapToBitmap(picture, plain_, 0, 0, -1, -1, options_.x, options_.y);
}
