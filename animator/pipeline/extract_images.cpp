/*
 * Saves the frames of an AVI's video streams as BMP files in a samples folder. ExtractImages opens
 * the reader, and for each video stream it empties and recreates the folder and then decodes frame
 * by frame. BmpFileBytes wraps each non-empty decoded DIB in a 14-byte BMP file header, and the
 * result is written atomically under SampleFileName. Progress is asked before every frame, and a
 * cancel stops decoding and skips the closing message.
 */
#include "animator/pipeline/extract_images.h"

#include "base/atomic_write.h"
#include "base/little_endian.h"
#include "platform/avi/avi_errors.h"
#include "platform/avi/avi_reader.h"

#include <cstdio>
#include <system_error>
#include <vector>

std::string SampleFileName(int stream, int frame) {
    char name[64];
    std::snprintf(name, sizeof name, "Sample%02d_%03d.bmp", stream, frame);
    return name;
}

void EmptySamplesFolder(const std::filesystem::path& folder, PipelineFeedback& feedback) {
    namespace fs = std::filesystem;
    std::error_code error;
    // A missing folder needs nothing; symlink_status looks at a link itself, not at what it points
    // to.
    if (!fs::exists(fs::symlink_status(folder, error))) return;
    if (fs::is_symlink(fs::symlink_status(folder, error)) || !fs::is_directory(folder, error)) {
        if (!fs::remove(folder, error)) feedback.Message(folder.string() + " cannot be removed");
        return;
    }
    std::vector<fs::path> folders;
    for (auto it = fs::recursive_directory_iterator(folder, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        std::error_code statusError;
        if (it->is_directory(statusError) && !it->is_symlink(statusError)) {
            folders.push_back(it->path());
        } else if (!fs::remove(it->path(), statusError)) {
            feedback.Message(it->path().string() + " cannot be removed");
        }
    }
    // The walk yields a directory before its contents, so going through the list backwards removes
    // the deepest ones first.
    for (auto it = folders.rbegin(); it != folders.rend(); ++it) fs::remove(*it, error);
    fs::remove(folder, error);
}

namespace {

// "BM", file size, two reserved words, pixel offset, then the DIB block as it is.
std::string BmpFileBytes(const avi::DibBytes& dib) {
    auto view = avi::ViewDib(dib);
    // For a 24-bit DIB with no colour table this is 54, the value the tests read back.
    std::size_t offset = 14 + avi::kDibHeaderSize + static_cast<std::size_t>(view->colours) * 4;
    std::string bytes(14, '\0');
    auto* p = reinterpret_cast<std::uint8_t*>(bytes.data());
    p[0] = 'B';
    p[1] = 'M';
    WriteLe32(p + 2, static_cast<std::uint32_t>(14 + dib.size()));
    WriteLe32(p + 10, static_cast<std::uint32_t>(offset));
    bytes.append(reinterpret_cast<const char*>(dib.data()), dib.size());
    return bytes;
}

}  // namespace

bool ExtractImages(const std::string& aviPath, const std::filesystem::path& samplesFolder,
                   PipelineFeedback& feedback) {
    avi::AviReader reader;
    if (reader.Open(aviPath) != avi::kOk) return false;
    int videoNumber = 0;
    for (int index = 0; index < static_cast<int>(reader.Streams().size()); ++index) {
        const avi::StreamInfo& stream = reader.Streams()[static_cast<std::size_t>(index)];
        if (stream.type != avi::StreamType::Video) continue;
        // videoNumber counts only video streams, from 1, so other stream types do not shift the
        // numbers in the file names.
        ++videoNumber;
        EmptySamplesFolder(samplesFolder, feedback);
        std::error_code error;
        std::filesystem::create_directories(samplesFolder, error);
        const int total = static_cast<int>(stream.frames);
        bool cancelled = false;
        reader.DecodeVideo(index, [&](int frame, const avi::DibBytes& dib) {
            std::string name = SampleFileName(videoNumber, frame);
            if (!feedback.Progress(frame - 1, total, std::to_string(frame), name)) {
                cancelled = true;
                return false;
            }
            WriteFileAtomically(samplesFolder / name, dib.empty() ? std::string() : BmpFileBytes(dib));
            return true;
        });
        if (cancelled) return false;
    }
    feedback.Message(kSamplesSavedMessage);
    return true;
}
