/*
 * Supports the object dialogs' media pickers: file filters per media kind, locating the script's
 * media folder from its MEDIA line, turning a chosen file into the script's relative name, and
 * copying a file into that folder. Path comparisons go through ComparablePath, which unifies
 * separators and letter case.
 */
#include "editor/logic/media_files.h"

#include "base/atomic_write.h"
#include "base/file_read.h"

#include <QFileInfo>

namespace {

// Media files are read whole to be copied; a file beyond this is refused rather than allocated.
constexpr std::uint64_t kMaxCopiedFileBytes = std::uint64_t{1} << 30;

QString ComparablePath(const QString& path) { return QString(path).replace(u'\\', u'/').toLower(); }

}  // namespace

const MediaFileKind& MediaFileKindOf(MediaKind kind) {
    static const MediaFileKind image{
        QStringLiteral("Image Files (*.bmp *.dib *.gif *.jpeg *.jpg *.pcx *.rle *.tga *.tif *.tiff)"),
        QStringLiteral("bmp")};
    static const MediaFileKind sound{QStringLiteral("Sound Files (*.wav *.mid *.rmi)"),
                                     QStringLiteral("wav")};
    static const MediaFileKind animation{QStringLiteral("Animation Files (*.avi *.mov *.mpg *.mpeg)"),
                                         QStringLiteral("avi")};
    switch (kind) {
    case MediaKind::Sound: return sound;
    case MediaKind::Animation: return animation;
    // Image is also the result for any value outside the three named ones.
    case MediaKind::Image: break;
    }
    return image;
}

bool IsImageExtension(QStringView extension) {
    static const QStringList images{"bmp", "pcx", "tga", "jpg", "jpeg", "tif", "tiff", "dib", "rle", "gif"};
    // Matches the bare extension exactly, so a leading dot as in ".bmp" does not match.
    return images.contains(extension.toString().toLower());
}

std::optional<QString> GetMediaFolder(QStringView scriptText, const QString& scriptPath) {
    if (scriptPath.isEmpty()) return std::nullopt;
    const qsizetype media = scriptText.indexOf(u"MEDIA", 0, Qt::CaseInsensitive);
    if (media < 0) return std::nullopt;
    const qsizetype open = scriptText.indexOf(u'"', media);
    if (open < 0) return std::nullopt;
    const qsizetype close = scriptText.indexOf(u'"', open + 1);
    if (close < 0) return std::nullopt;
    // Empty quotes give the script's folder itself with a trailing slash.
    QString value = scriptText.mid(open + 1, close - open - 1).toString().replace(u'\\', u'/');
    return QFileInfo(scriptPath).absolutePath() + u'/' + value;
}

std::optional<QString> MediaRelativePath(const QString& chosenPath, const QString& mediaFolder) {
    QString folder = ComparablePath(mediaFolder);
    if (!folder.endsWith(u'/')) folder += u'/';
    const QString path = ComparablePath(chosenPath);
    // E.g. folder "C:\App\Media" and file "C:\App\Media\Pics\A.bmp" both become lower case with
    // slashes, the folder is found at 0, and the result is "pics\a.bmp".
    const qsizetype at = path.indexOf(folder);
    if (at < 0) return std::nullopt;
    return path.mid(at + folder.size()).replace(u'/', u'\\');
}

QString DoubledBackslashes(QString text) {
    return text.replace(QStringLiteral("\\"), QStringLiteral("\\\\"));
}

bool CopyMediaFile(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::string bytes;
    // A read failure, including a file over the 1 GiB cap, returns before anything is written to
    // the target.
    if (ReadWholeFile(from, bytes, kMaxCopiedFileBytes) != FileReadResult::Ok) return false;
    return WriteFileAtomically(to, bytes);
}
