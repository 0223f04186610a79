/*
 * Keeps one replaceable image loader and one replaceable PCX writer, each in a function-local
 * static. Callers are routed to the installed function, or to LoadImageFile and SavePcx when that
 * function is empty.
 */
#include "medialib/image_file_hooks.h"

#include "medialib/image_file.h"
#include "medialib/pcx_format.h"
#include "medialib/pcx_writer.h"

namespace {

// The static is built on the first call, so the hooks exist before any code that runs early
// installs one.
ImageFileLoader& Loader() {
    static ImageFileLoader loader;
    return loader;
}

PcxFileWriter& Writer() {
    static PcxFileWriter writer;
    return writer;
}

}  // namespace

ImageFileLoader SetImageFileLoader(ImageFileLoader loader) {
    // The old function is moved out before the new one is assigned, and it is returned even when
    // empty.
    ImageFileLoader previous = std::move(Loader());
    Loader() = std::move(loader);
    return previous;
}

PcxFileWriter SetPcxFileWriter(PcxFileWriter writer) {
    PcxFileWriter previous = std::move(Writer());
    Writer() = std::move(writer);
    return previous;
}

bool LoadImageThroughHook(const std::string& name, gdi::HBITMAP& bitmap, gdi::HPALETTE& palette) {
    // Both outputs are nulled before either path runs, so a failing hook that leaves them
    // untouched still gives the documented null outputs.
    bitmap = nullptr;
    palette = nullptr;
    if (Loader()) return Loader()(name, bitmap, palette);
    return LoadImageFile(name, bitmap, palette);
}

bool WritePcxThroughHook(const std::string& path, const gdi::HBITMAP& bitmap, const gdi::HPALETTE& palette) {
    if (Writer()) return Writer()(path, bitmap, palette);
    auto dc = gdi::CreateCompatibleDC(nullptr);
    return SavePcx(*dc, path, bitmap, palette) == pcx::kOk;
}
