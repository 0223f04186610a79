#pragma once

// Writing an AVI file with one compressed video stream. The file is written beside the target
// and renamed over it by Commit, so a failed or abandoned write never leaves a broken file at the
// target path (an earlier file there stays as it was).
//
// Call order: Open, AddVideoStream, WriteFrame as often as needed, Commit. Each returns 0 or an
// error code of avi_errors.h; after an error only Discard (or destruction) is useful.

#include "platform/avi/avi_codecs.h"
#include "platform/avi/avi_dib.h"

#include <cstdint>
#include <filesystem>
#include <memory>

namespace avi {

class AviWriter {
public:
    AviWriter();
    // Discards an uncommitted write.
    ~AviWriter();
    AviWriter(const AviWriter&) = delete;
    AviWriter& operator=(const AviWriter&) = delete;

    std::int32_t Open(const std::filesystem::path& path);
    // A video stream of width × height at rate frames per second, compressed as the options say.
    // bits (8, 16 or 24) is the depth of the frames to come; uncompressed streams store 16-bit
    // frames as 5-5-5 and the others as 24 bits.
    std::int32_t AddVideoStream(int width, int height, int bits, int rate, const CompressOptions& options);
    // Writes the DIB (uncompressed, 8, 16, 24 or 32 bits, the stream's size) as count frames at
    // the next frame positions. The picture is converted once however many frames it lasts.
    std::int32_t WriteFrame(const DibBytes& dib, int count);
    // Writes the picture of the last WriteFrame again as count more frames.
    std::int32_t RepeatFrame(int count);
    // Frames written so far.
    std::int64_t FrameCount() const;
    // Finishes the file and puts it at the target path.
    std::int32_t Commit();
    // Drops the write: the temporary goes, the target stays as it was.
    void Discard();

private:
    struct State;
    std::unique_ptr<State> s_;
};

}  // namespace avi
