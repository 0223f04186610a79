/*
 * Guards an installed folder for the length of a test run in two ways. The constructor records a
 * listing of every entry into before_: its kind, size, modification time and MD5 digest, or a
 * link's target. It then clears every write bit on each entry that is not a link and on the folder
 * itself, keeping the old permissions in permissions_. The destructor gives them back through
 * Restore. Unchanged lists the folder again and reports each path that was removed, changed or
 * added since the start.
 */
#include "tests/e2e/protected_folder.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include "tests/e2e/report.h"

namespace {

// All four write bits are cleared together, so no owner, user, group or other class keeps write
// access.
constexpr QFileDevice::Permissions kWrite =
    QFileDevice::WriteOwner | QFileDevice::WriteUser | QFileDevice::WriteGroup | QFileDevice::WriteOther;
// Unchanged notes only this many changes one by one, but its failure message counts all of them.
constexpr int kReportedChanges = 10;

QString Describe(const QFileInfo& info) {
    if (info.isSymLink()) return QStringLiteral("link to ") + info.symLinkTarget();
    if (info.isDir()) return QStringLiteral("folder");
    // The modification time in milliseconds is part of the description, so a file rewritten with
    // the same bytes still shows as changed.
    QString description =
        QStringLiteral("file of %1 bytes, %2").arg(info.size()).arg(info.lastModified().toMSecsSinceEpoch());
    QFile file(info.filePath());
    QCryptographicHash digest(QCryptographicHash::Md5);
    // A file that cannot be opened or read gets the "unreadable" description instead of failing,
    // and compares equal for as long as it stays unreadable.
    if (!file.open(QIODevice::ReadOnly) || !digest.addData(&file))
        return description + QStringLiteral(", unreadable");
    return description + QStringLiteral(", ") + QString::fromLatin1(digest.result().toHex());
}

}  // namespace

ProtectedFolder::ProtectedFolder(const QString& folder) : folder_(folder) {
    // The listing is taken before write permission is removed. List records times and digests, not
    // permissions, so the stripping itself never shows as a change.
    before_ = List();
    for (QDirIterator it(folder_, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                         QDirIterator::Subdirectories);
         it.hasNext();) {
        const QFileInfo info(it.next());
        if (info.isSymLink()) continue;  // a link's own permissions mean nothing
        permissions_.insert(info.filePath(), info.permissions());
    }
    // The iterator yields only the folder's contents, so the folder is added by hand; otherwise
    // new entries could still be made at its top level.
    permissions_.insert(folder_, QFileInfo(folder_).permissions());
    for (auto it = permissions_.cbegin(); it != permissions_.cend(); ++it)
        QFile::setPermissions(it.key(), it.value() & ~kWrite);
}

ProtectedFolder::~ProtectedFolder() { Restore(); }

void ProtectedFolder::Restore() {
    for (auto it = permissions_.cbegin(); it != permissions_.cend(); ++it)
        QFile::setPermissions(it.key(), it.value());
}

ProtectedFolder::Listing ProtectedFolder::List() const {
    Listing listing;
    for (QDirIterator it(folder_, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                         QDirIterator::Subdirectories);
         it.hasNext();) {
        const QFileInfo info(it.next());
        // Keys are relative to folder_, and the +1 skips the separator after it: with folder_
        // "/opt/app", "/opt/app/lib/x.so" becomes "lib/x.so".
        listing.insert(info.filePath().mid(folder_.size() + 1), Describe(info));
    }
    return listing;
}

bool ProtectedFolder::Unchanged() const {
    const Listing after = List();
    QStringList changes;
    for (auto it = before_.cbegin(); it != before_.cend(); ++it) {
        const auto now = after.constFind(it.key());
        if (now == after.cend())
            changes << QStringLiteral("removed ") + it.key();
        else if (*now != it.value())
            changes << QStringLiteral("changed %1 (was %2, is %3)").arg(it.key(), it.value(), *now);
    }
    for (auto it = after.cbegin(); it != after.cend(); ++it)
        if (!before_.contains(it.key())) changes << QStringLiteral("added ") + it.key();
    if (changes.isEmpty()) return true;
    for (const QString& change : changes.mid(0, kReportedChanges)) Note(change);
    return Fail(
        QStringLiteral("%1 things changed in the installed folder %2").arg(changes.size()).arg(folder_));
}
