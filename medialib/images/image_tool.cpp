/*
 * Runs the tvimage command, with an info form and a convert form. DecodeImage picks a reader by
 * extension in the same way as LoadImageFile, but it keeps the packed DIB and turns each reader's
 * own code into a sentence through the Reason functions. ProbeImage describes that DIB from its
 * CheckDib layout. The convert form instead passes it to MakeBitmap, attaches the result to a CBmp
 * and writes it with SaveAs. The target extension is checked before anything is decoded.
 */
#include "medialib/images/image_tool.h"

#include "base/file_read.h"
#include "medialib/images/bmp_reader.h"
#include "medialib/images/builtin_resources.h"
#include "medialib/images/cbmp.h"
#include "medialib/images/dib_convert.h"
#include "medialib/images/dib_file.h"
#include "medialib/images/gif_reader.h"
#include "medialib/images/image_file.h"
#include "medialib/images/image_limits.h"
#include "medialib/images/jpeg_reader.h"
#include "medialib/images/last_error.h"
#include "medialib/images/path_util.h"
#include "medialib/images/pcx_format.h"
#include "medialib/images/pcx_reader.h"
#include "medialib/images/tga_reader.h"
#include "medialib/images/tiff_reader.h"

#include <filesystem>
#include <system_error>

namespace {

std::string PcxReason(int code) {
    switch (code) {
    case pcx::kCannotOpen: return "the file could not be opened";
    case pcx::kReadFailure: return "the PCX data ends before the picture does";
    case pcx::kOutOfMemory: return "the picture is too large";
    case pcx::kBadHeader: return "not a PCX picture this reader supports (header rejected)";
    // An unknown code is reported with its number so that it is not lost.
    default: return "PCX error " + std::to_string(code);
    }
}

std::string GifReason(int code) {
    switch (code) {
    case gif::kCannotOpen: return "the file could not be opened";
    case gif::kOutOfMemory: return "the picture is too large";
    case gif::kNotGif: return "not a GIF file, or it holds no image";
    // Every other code, kBadData included, gets the damaged or cut-short wording.
    default: return "the GIF data is damaged or cut short";
    }
}

std::string TgaReason(int code) {
    switch (code) {
    case tga::kCannotOpen: return "the file could not be opened";
    case tga::kOutOfMemory: return "the picture is too large";
    case tga::kUnsupported: return "a TGA header this reader does not support";
    default: return "the TGA data ends before the picture does";
    }
}

std::string TiffReason(int code) {
    switch (code) {
    case tiffcode::kCannotOpen: return "the file could not be opened or is not a TIFF file";
    case tiffcode::kNoBitsPerSample: return "the TIFF file gives 0 bits per sample";
    case tiffcode::kDeflateUnsupported: return "TIFF compression 32946 (deflate) is not supported";
    case tiffcode::kOldJpegUnsupported: return "TIFF compression 6 (old-style JPEG) is not supported";
    case tiffcode::kOutOfMemory: return "the picture is too large";
    case tiffcode::kShallowCmyk: return "CMYK TIFF pictures need 8 bits per sample";
    default: return "the TIFF data could not be read";
    }
}

// Reads the last media error that ReadDibFile left, so DecodeImage clears it first and a stale
// code cannot pick the wording.
std::string DibReason() {
    switch (GetLastMediaError()) {
    case media_error::kNotABitmap: return "not a BMP file, or its header does not fit its data";
    case media_error::kOutOfMemory: return "the picture is too large";
    default: return "the file could not be opened or read";
    }
}

bool IsNotRegularFile(const std::string& name) {
    std::error_code error;
    const auto type = std::filesystem::status(NativePath(name), error).type();
    // A missing path, or one whose status cannot be read (none), does not count here, so the
    // reader reports its own open failure. Only an existing entry that is not a regular file, such
    // as a folder, returns true.
    return type != std::filesystem::file_type::not_found && type != std::filesystem::file_type::none &&
           type != std::filesystem::file_type::regular;
}

std::optional<ImageInfo> Describe(const std::optional<PackedDib>& dib) {
    if (!dib) return std::nullopt;
    const auto layout = CheckDib(*dib);
    if (!layout) return std::nullopt;
    // The colour count is narrowed to int for ImageInfo::paletteSize.
    return ImageInfo{layout->width, layout->height, layout->bitCount, static_cast<int>(layout->colours)};
}

// The picture as its reader produces it, decoded once, or nothing with the reason in error.
std::optional<PackedDib> DecodeImage(const std::string& name, std::string& error) {
    const std::string extension = ImageExtension(name);
    std::optional<PackedDib> dib;
    error.clear();
    // The readers refuse a pipe or folder themselves; this only words the reason.
    if (extension != "P" && extension != "B4" && extension != "B8" && IsNotRegularFile(name)) {
        // P, B4 and B8 names refer to built-in resources, not files, so they are excluded from the
        // file-type check.
        error = std::string(FileReadMessage(FileReadResult::NotRegularFile));
        return std::nullopt;
    }
    if (extension == "BMP" || extension == "DIB") {
        SetLastMediaError(0);
        dib = ReadDibFile(name);
        if (!dib) error = DibReason();
    } else if (extension == "PCX" || extension == "P") {
        std::vector<std::uint8_t> bytes;
        // kCannotOpen is the starting code, so a P name with no matching resource is reported as
        // "could not be opened".
        int code = pcx::kCannotOpen;
        if (extension == "P") {
            if (auto found = FindResource(ResourceKind::Pcx, name)) {
                bytes = std::move(*found);
                code = DecodePcx(bytes, dib);
            }
        } else {
            const FileReadResult read = ReadWholeFile(NativePath(name), bytes, kMaxImageFileBytes);
            // Each read result is mapped to the PCX code with the same meaning. A file over
            // kMaxImageFileBytes, for example, becomes kOutOfMemory and is reported as "too
            // large".
            code = read == FileReadResult::Ok            ? DecodePcx(bytes, dib)
                   : read == FileReadResult::TooLarge    ? pcx::kOutOfMemory
                   : read == FileReadResult::ReadFailure ? pcx::kReadFailure
                                                         : pcx::kCannotOpen;
        }
        if (!dib) error = PcxReason(code);
    } else if (extension == "B4" || extension == "B8") {
        const auto bytes = FindResource(ResourceKind::Bitmap, name);
        // B4 and B8 are decoded the same way here, without the 8-bit, 256-colour check that
        // LoadB8Resource makes.
        if (bytes) dib = ReadDibFromBytes(*bytes);
        if (!dib) error = "no built-in bitmap of that name";
    } else if (extension == "TIF" || extension == "TIFF") {
        const int code = ReadTiffFile(name, dib);
        if (!dib) error = TiffReason(code);
    } else if (extension == "TGA") {
        const int code = ReadTgaFile(name, dib);
        if (!dib) error = TgaReason(code);
    } else if (extension == "GIF") {
        const int code = ReadGifFile(name, dib);
        if (!dib) error = GifReason(code);
    } else if (extension == "JPG" || extension == "JPEG") {
        dib = ReadJpegFile(name);
        if (!dib) error = "the JPEG file could not be read";
    } else {
        error = "not a picture type that can be read (by its extension)";
        return std::nullopt;
    }
    // A final CheckDib means that info and convert only ever see a layout the DIB helpers accept.
    // Any earlier reason is replaced.
    if (dib && !CheckDib(*dib)) {
        dib.reset();
        error = "the picture's layout is not supported";
    }
    return dib;
}

// The device bitmap of a decoded picture, with a palette where LoadImageFile gives one.
bool MakeBitmap(const std::string& name, const PackedDib& dib, CBmp& picture) {
    const std::string extension = ImageExtension(name);
    // This matches LoadImageFile: B4 and JPEG pictures get no palette, and every other kind gets
    // one from its colour table.
    const bool withPalette = extension != "B4" && extension != "JPG" && extension != "JPEG";
    gdi::HPALETTE palette = withPalette ? CreateDibPalette(dib) : nullptr;
    gdi::HBITMAP bitmap = DibToBitmap(dib, palette);
    if (!bitmap) return false;
    // The CBmp takes ownership of both handles only after the bitmap was made.
    picture.Attach(std::move(bitmap), std::move(palette));
    return true;
}

}  // namespace

std::optional<ImageInfo> ProbeImage(const std::string& name, std::string& error) {
    // The error is cleared even though DecodeImage clears it again, so the caller never sees an
    // earlier message.
    error.clear();
    const auto dib = DecodeImage(name, error);
    if (!dib) return std::nullopt;
    // DecodeImage has already passed the same CheckDib, so Describe gets a valid layout here.
    return Describe(dib);
}

int RunImageTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() == 2 && args[0] == "info") {
        std::string error;
        const auto info = ProbeImage(args[1], error);
        if (!info) {
            err << "tvimage: cannot read " << args[1] << ": " << error << "\n";
            return 1;
        }
        out << "width: " << info->width << "\nheight: " << info->height << "\nbits: " << info->bitCount
            << "\npalette: " << info->paletteSize << "\n";
        return 0;
    }
    if (args.size() == 3 && args[0] == "convert") {
        // The output type is checked before IN is decoded, so a wrong OUT name fails at once with
        // exit 1.
        const std::string target = ImageExtension(args[2]);
        if (target != "BMP" && target != "PCX") {
            err << "tvimage: cannot write " << args[2] << ": only .bmp and .pcx files are written\n";
            return 1;
        }
        CBmp picture;
        std::string error;
        const auto dib = DecodeImage(args[1], error);
        if (!dib || !MakeBitmap(args[1], *dib, picture)) {
            // The error can be empty here only when decoding worked but MakeBitmap failed.
            if (error.empty()) error = "the picture could not be made into a bitmap";
            err << "tvimage: cannot read " << args[1] << ": " << error << "\n";
            return 1;
        }
        if (!picture.SaveAs(args[2])) {
            err << "tvimage: cannot write " << args[2] << "\n";
            return 1;
        }
        return 0;
    }
    // Any other argument count or command word prints the usage text and exits with 2.
    err << "usage: tvimage info FILE\n       tvimage convert IN OUT   (OUT: .bmp or .pcx)\n";
    return 2;
}
