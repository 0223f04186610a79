#include "runtime/app/export_media.h"

#include "platform/gdi/bitmap.h"
#include "platform/mci/last_video_frame.h"
#include "runtime/objects/object_host.h"
#include "runtime/objects/vbrowser.h"
#include "runtime/objects/vpage.h"
#include "runtime/objects/vprogram.h"
#include "runtime/objects/vsound.h"

bool ExportAnimation::FinishWait() {
    // A video is never waited for, and a halted animation has nothing left to end.
    if (!sync_ || captured_) return false;
    captured_ = true;
    if (!stay_) return true;
    QImage frame = DecodeLastVideoFrame(host_->ResolveMediaFile(source_));
    // A file that cannot be decoded leaves an empty window behind, as it would on the screen.
    if (frame.isNull()) return true;
    // The video window has the animation's size when it has one and the video's own otherwise,
    // and stretches the frame to it as a painter does by default, pixel by pixel.
    if (rect_.right == -1) {
        SetSize(frame.width(), frame.height());
    } else {
        const gdi::RECT place = DisplayedRect().rect;
        if (place.Width() <= 0 || place.Height() <= 0) return true;
        if (frame.size() != QSize(place.Width(), place.Height()))
            frame =
                frame.scaled(place.Width(), place.Height(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }
    lastFrame_.Attach(gdi::CreateBitmapFromImage(frame), nullptr);
    return true;
}

std::unique_ptr<CVAnimation> ExportMediaMaker::MakeAnimation() { return std::make_unique<ExportAnimation>(); }
std::unique_ptr<CVSound> ExportMediaMaker::MakeSound() { return nullptr; }
std::unique_ptr<CVBrowser> ExportMediaMaker::MakeBrowser() { return nullptr; }
std::unique_ptr<CVPage> ExportMediaMaker::MakePage() { return nullptr; }
std::unique_ptr<CVProgram> ExportMediaMaker::MakeProgram() { return nullptr; }
