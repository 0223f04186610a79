#include "runtime/app/export_media.h"

#include <cstring>
#include <optional>

#include "medialib/images/dib.h"
#include "medialib/images/dib_convert.h"
#include "platform/avi/avi_reader.h"
#include "platform/gdi/bitmap.h"
#include "runtime/objects/object_host.h"
#include "runtime/objects/vbrowser.h"
#include "runtime/objects/vpage.h"
#include "runtime/objects/vprogram.h"
#include "runtime/objects/vsound.h"

namespace {

// The last frame of the file's first video stream that could be decoded; nothing when the file
// cannot be read or holds no video.
std::optional<PackedDib> LastFrame(const std::string& file) {
    avi::AviReader reader;
    if (file.empty() || reader.Open(file) != 0) return std::nullopt;
    int video = -1;
    for (size_t i = 0; i < reader.Streams().size() && video < 0; ++i)
        if (reader.Streams()[i].type == avi::StreamType::Video) video = static_cast<int>(i);
    if (video < 0) return std::nullopt;
    avi::DibBytes last;
    const std::int32_t error = reader.DecodeVideo(video, [&last](int, const avi::DibBytes& dib) {
        if (!dib.empty()) last = dib;
        return true;
    });
    if (error != 0 || last.empty()) return std::nullopt;
    std::optional<PackedDib> packed = PackedDib::Allocate(last.size());
    if (!packed) return std::nullopt;
    std::memcpy(packed->Data(), last.data(), last.size());
    return packed;
}

}  // namespace

void ExportAnimation::Show() {
    // A video plays in a player window of its own, and an animation that is not waited for or
    // does not stay leaves nothing behind on the screen.
    if (captured_ || click_ == Kind::Anim || !sync_ || !stay_) return;
    const std::optional<PackedDib> frame = LastFrame(host_->ResolveMediaFile(source_));
    if (!frame) return;
    const gdi::HPALETTE palette = CreateDibPalette(*frame);
    gdi::HBITMAP bitmap = DibToBitmap(*frame, palette);
    if (bitmap == nullptr) return;
    // The player shows the frame at the animation's size when it has one, at its own otherwise.
    const gdi::RECT place = DisplayedRect().rect;
    if (rect_.right == -1) {
        SetSize(bitmap->Image().width(), bitmap->Image().height());
    } else if (place.Width() != bitmap->Image().width() || place.Height() != bitmap->Image().height()) {
        bitmap = gdi::CreateBitmapFromImage(bitmap->Image().scaled(
            place.Width(), place.Height(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    lastFrame_.Attach(bitmap, palette);
    captured_ = true;
}

std::unique_ptr<CVAnimation> ExportMediaMaker::MakeAnimation() { return std::make_unique<ExportAnimation>(); }
std::unique_ptr<CVSound> ExportMediaMaker::MakeSound() { return nullptr; }
std::unique_ptr<CVBrowser> ExportMediaMaker::MakeBrowser() { return nullptr; }
std::unique_ptr<CVPage> ExportMediaMaker::MakePage() { return nullptr; }
std::unique_ptr<CVProgram> ExportMediaMaker::MakeProgram() { return nullptr; }
