#pragma once

#include <QImage>
#include <chrono>
#include <string>

// The largest width or height of a video whose last frame is decoded; a file that claims more is
// refused before its frames are allocated.
inline constexpr int kLastFrameMaxSide = 4096;

// The last frame of the first video stream of the media file at path, at the video's own size.
// A null image when path names no plain file, the file cannot be read or decoded, holds no video, is larger
// than kLastFrameMaxSide either way, or is not decoded within limit: a broken or hostile file gives nothing,
// never a hang. Long files are not decoded from the start: the decoder seeks near their end first. Safe on
// any thread; waits for the decoder's threads, so it blocks up to about limit.
QImage DecodeLastVideoFrame(const std::string& path,
                            std::chrono::milliseconds limit = std::chrono::seconds(10));
