/*
 * Turns the AVI error codes into their message texts and maps FFmpeg's negative AVERROR values
 * onto those codes. FromFfmpeg first matches the errors that have a fixed meaning, some of them
 * depending on the Stage, and otherwise falls back to a code chosen by the stage alone.
 */
#include "platform/avi/avi_errors.h"

#include <cerrno>

extern "C" {
#include <libavutil/error.h>
}

namespace avi {

std::string AviErrorText(std::int32_t code) {
    switch (code) {
    case kNoBitmaps: return "No bitmaps specified";
    case kOldVideoForWindows: return "Old Video for Windows version: you must install version 1.1 or better";
    // This class-not-registered code is the one FromFfmpeg gives when FFmpeg has no demuxer, muxer
    // or protocol for the file.
    case REGDB_E_CLASSNOTREG:
        return "According to the registry, the type of file specified in AVIFileOpen does not have a handler "
               "to process it";
    case AVIERR_UNSUPPORTED: return "Unsupported command";
    case AVIERR_BADFORMAT:
        return "The file couldn't be read, indicating a corrupt file or an unrecognized format";
    case AVIERR_MEMORY: return "The file could not be opened because of insufficient memory";
    case AVIERR_INTERNAL: return "Internal AVI error";
    case AVIERR_BADFLAGS: return "Bad flags passed";
    case AVIERR_BADPARAM: return "Bad parameter passed";
    case AVIERR_BADSIZE: return "Bad AVI size reported";
    case AVIERR_BADHANDLE: return "Bad AVI handle";
    case AVIERR_FILEREAD: return "A disk error occurred while reading the file";
    case AVIERR_FILEWRITE: return "A disk error occured while writing the file";
    case AVIERR_FILEOPEN: return "A disk error occurred while opening the file";
    case AVIERR_COMPRESSOR: return "AVI compressor is corrupted";
    case AVIERR_NOCOMPRESSOR: return "AVI compressor not found";
    case AVIERR_READONLY: return "AVI file is read-only";
    case AVIERR_NODATA: return "Data expected, but not received";
    case AVIERR_BUFFERTOOSMALL: return "AVI buffer is too small";
    case AVIERR_CANTCOMPRESS: return "Failed to compress the data";
    case AVIERR_USERABORT: return "User abort";
    default: return "Generic AVI error";
    }
}

std::int32_t FromFfmpeg(int averror, Stage stage) {
    // Any value of 0 or more counts as success, not only 0.
    if (averror >= 0) return kOk;
    switch (averror) {
    case AVERROR(ENOMEM): return AVIERR_MEMORY;
    case AVERROR(EINVAL): return AVIERR_BADPARAM;
    case AVERROR(EACCES):
    case AVERROR(EPERM):
    // Permission failures are a read error while reading and AVIERR_READONLY at every other stage,
    // opening included.
    case AVERROR(EROFS): return stage == Stage::Read ? AVIERR_FILEREAD : AVIERR_READONLY;
    case AVERROR(ENOSPC):
    case AVERROR(EFBIG): return AVIERR_FILEWRITE;
    case AVERROR(ENOSYS):
    case AVERROR_PATCHWELCOME: return AVIERR_UNSUPPORTED;
    case AVERROR_DEMUXER_NOT_FOUND:
    case AVERROR_MUXER_NOT_FOUND:
    case AVERROR_PROTOCOL_NOT_FOUND: return REGDB_E_CLASSNOTREG;
    case AVERROR_ENCODER_NOT_FOUND:
    case AVERROR_DECODER_NOT_FOUND: return AVIERR_NOCOMPRESSOR;
    // AVERROR_INVALIDDATA counts as a compression failure only at Stage::Compress and as a bad
    // format at every other stage.
    case AVERROR_INVALIDDATA: return stage == Stage::Compress ? AVIERR_CANTCOMPRESS : AVIERR_BADFORMAT;
    case AVERROR_EXIT: return AVIERR_USERABORT;
    case AVERROR_BUG:
    case AVERROR_BUG2: return AVIERR_INTERNAL;
    // End of file met where data was wanted becomes AVIERR_NODATA.
    case AVERROR_EOF: return AVIERR_NODATA;
    default: break;
    }
    // Any other error takes its code from the stage; e.g. AVERROR(EIO) while writing becomes
    // AVIERR_FILEWRITE.
    switch (stage) {
    case Stage::Open: return AVIERR_FILEOPEN;
    case Stage::Read: return AVIERR_FILEREAD;
    case Stage::Write: return AVIERR_FILEWRITE;
    case Stage::Compress: return AVIERR_CANTCOMPRESS;
    }
    // Reached only by a Stage value outside the four named ones.
    return AVIERR_ERROR;
}

}  // namespace avi
