#pragma once

// The AVI file services' error codes, with the numbers and texts that the video services report,
// and the mapping from FFmpeg's errors to them. 0 is success.

#include <cstdint>
#include <string>

namespace avi {

constexpr std::int32_t MakeAviError(std::uint32_t n) { return static_cast<std::int32_t>(0x80044000u + n); }

constexpr std::int32_t kOk = 0;
// The creator's own codes, below the file service's.
constexpr std::int32_t kNoBitmaps = 1;
constexpr std::int32_t kOldVideoForWindows = 2;

constexpr std::int32_t REGDB_E_CLASSNOTREG = static_cast<std::int32_t>(0x80040154u);
constexpr std::int32_t AVIERR_UNSUPPORTED = MakeAviError(101);
constexpr std::int32_t AVIERR_BADFORMAT = MakeAviError(102);
constexpr std::int32_t AVIERR_MEMORY = MakeAviError(103);
constexpr std::int32_t AVIERR_INTERNAL = MakeAviError(104);
constexpr std::int32_t AVIERR_BADFLAGS = MakeAviError(105);
constexpr std::int32_t AVIERR_BADPARAM = MakeAviError(106);
constexpr std::int32_t AVIERR_BADSIZE = MakeAviError(107);
constexpr std::int32_t AVIERR_BADHANDLE = MakeAviError(108);
constexpr std::int32_t AVIERR_FILEREAD = MakeAviError(109);
constexpr std::int32_t AVIERR_FILEWRITE = MakeAviError(110);
constexpr std::int32_t AVIERR_FILEOPEN = MakeAviError(111);
constexpr std::int32_t AVIERR_COMPRESSOR = MakeAviError(112);
constexpr std::int32_t AVIERR_NOCOMPRESSOR = MakeAviError(113);
constexpr std::int32_t AVIERR_READONLY = MakeAviError(114);
constexpr std::int32_t AVIERR_NODATA = MakeAviError(115);
constexpr std::int32_t AVIERR_BUFFERTOOSMALL = MakeAviError(116);
constexpr std::int32_t AVIERR_CANTCOMPRESS = MakeAviError(117);
constexpr std::int32_t AVIERR_USERABORT = MakeAviError(198);
constexpr std::int32_t AVIERR_ERROR = MakeAviError(199);

// The text shown for a code; "Generic AVI error" for any code without one of its own.
std::string AviErrorText(std::int32_t code);

// What was being done when FFmpeg failed: the same FFmpeg error means a different thing when
// opening, reading, writing or compressing.
enum class Stage { Open, Read, Write, Compress };

// The code for an FFmpeg error number (a negative AVERROR value) met at that stage.
std::int32_t FromFfmpeg(int averror, Stage stage);

}  // namespace avi
