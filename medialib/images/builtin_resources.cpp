/*
 * Looks up built-in resource files under a replaceable root, by a folder for each kind and an
 * escaped upper-case file name, and decodes them. BMP bytes become device bitmaps, and PNG bytes
 * become cursor images with hot spots or icon images. The root is one process-wide string.
 * ScopedResourceRoot swaps a new root in when constructed and puts the earlier one back when
 * destroyed, so nested scopes must end in reverse order.
 */
#include "medialib/images/builtin_resources.h"

#include "medialib/images/bmp_reader.h"
#include "medialib/images/dib_convert.h"

#include <QFile>
#include <QString>

#include <span>
#include <utility>

namespace {

const std::string kDefaultRoot = ":/tavrin";

// A function-local static, so the root is set up on first use.
std::string& Root() {
    static std::string root = kDefaultRoot;
    return root;
}

// Lower-case letters are not in the set; names are upper-cased before this test.
bool IsPlain(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
}

std::string_view Extension(ResourceKind kind) {
    switch (kind) {
    case ResourceKind::Bitmap: return ".bmp";
    case ResourceKind::Pcx: return ".pcx";
    case ResourceKind::Cursor:
    // Cursors and icons are both stored as PNG.
    case ResourceKind::Icon: return ".png";
    }
    // Reached only for a value outside the enumeration.
    return "";
}

}  // namespace

std::string_view ResourceFolder(ResourceKind kind) {
    switch (kind) {
    case ResourceKind::Bitmap: return "bitmap";
    case ResourceKind::Pcx: return "pcx";
    case ResourceKind::Cursor: return "cursor";
    case ResourceKind::Icon: return "icon";
    }
    return "";
}

std::string ResourceFileName(ResourceKind kind, std::string_view name) {
    // Upper-casing goes through QString, so letters outside ASCII change case too, and the result
    // is escaped byte by byte in UTF-8. Example: the bitmap "a b" becomes "A%20B.bmp".
    const QByteArray upper =
        QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())).toUpper().toUtf8();
    static const char kHex[] = "0123456789ABCDEF";
    std::string file;
    for (char ch : upper) {
        const auto c = static_cast<unsigned char>(ch);
        if (IsPlain(c)) {
            file += static_cast<char>(c);
        } else {
            file += '%';
            file += kHex[c >> 4];
            file += kHex[c & 15];
        }
    }
    file += Extension(kind);
    return file;
}

ScopedResourceRoot::ScopedResourceRoot(std::string root)
    : m_previous(std::exchange(Root(), root.empty() ? kDefaultRoot : std::move(root))) {}

ScopedResourceRoot::~ScopedResourceRoot() { Root() = std::move(m_previous); }

const std::string& ResourceRoot() { return Root(); }

std::optional<std::vector<std::uint8_t>> FindResource(ResourceKind kind, std::string_view name) {
    if (name.empty()) return std::nullopt;
    const std::string path =
        Root() + "/" + std::string(ResourceFolder(kind)) + "/" + ResourceFileName(kind, name);
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    // The size is checked before reading, so an oversized file is never loaded.
    if (file.size() < 0 || static_cast<std::uint64_t>(file.size()) > kMaxResourceBytes) return std::nullopt;
    const QByteArray bytes = file.readAll();
    // A short read counts as no resource.
    if (bytes.size() != file.size()) return std::nullopt;
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

gdi::HBITMAP LoadBitmapResource(std::string_view name) {
    const auto bytes = FindResource(ResourceKind::Bitmap, name);
    if (!bytes) return nullptr;
    const auto dib = ReadDibFromBytes(std::span<const std::uint8_t>(*bytes));
    if (!dib) return nullptr;
    // The display's own format: the colour table only serves the conversion.
    return DibToBitmap(*dib, nullptr);
}

std::optional<CursorResource> LoadCursorResource(std::string_view name) {
    const auto bytes = FindResource(ResourceKind::Cursor, name);
    if (!bytes) return std::nullopt;
    QImage image;
    // The size fits an int because FindResource refuses anything above kMaxResourceBytes (64 MiB).
    if (!image.loadFromData(bytes->data(), static_cast<int>(bytes->size()), "PNG")) return std::nullopt;
    CursorResource cursor;
    // A missing or non-numeric key gives 0, which is what QString::toInt returns on failure.
    cursor.hotspot = {image.text("HotX").toInt(), image.text("HotY").toInt()};
    cursor.image = image.convertToFormat(QImage::Format_ARGB32);
    return cursor;
}

QImage LoadIconResource(std::string_view name) {
    const auto bytes = FindResource(ResourceKind::Icon, name);
    if (!bytes) return {};
    QImage image;
    if (!image.loadFromData(bytes->data(), static_cast<int>(bytes->size()), "PNG")) return {};
    return image;
}
