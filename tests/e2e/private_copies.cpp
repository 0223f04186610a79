/*
 * Makes the private copies the test runs on: a recursive copy of a folder, and the overwriting of
 * each numbered member of a series with that series' first member.
 */
#include "tests/e2e/private_copies.h"

#include <QRegularExpression>
#include <filesystem>
#include <system_error>

#include "tests/e2e/report.h"

namespace fs = std::filesystem;

bool CopyFolder(const QString& from, const QString& to) {
    std::error_code ec;
    // copy_symlinks copies links as links rather than the files they point to.
    fs::copy(from.toStdString(), to.toStdString(),
             fs::copy_options::recursive | fs::copy_options::copy_symlinks, ec);
    if (ec)
        return Fail(
            QStringLiteral("cannot copy %1 to %2: %3").arg(from, to, QString::fromStdString(ec.message())));
    return true;
}

bool MakeSeriesAlike(const QString& folder) {
    // The number may be followed by the rolled (r) or active (a) variant's letter.
    static const QRegularExpression member(QStringLiteral("^(.+?)([0-9]+)([ra]?)(\\.[^.]+)$"),
                                           QRegularExpression::CaseInsensitiveOption);
    std::error_code ec;
    for (fs::recursive_directory_iterator it(folder.toStdString(), ec), end; !ec && it != end;
         it.increment(ec)) {
        if (!it->is_regular_file()) continue;
        const QRegularExpressionMatch match =
            member.match(QString::fromStdString(it->path().filename().string()));
        // For example, btn3r.png splits into btn, 3, r and .png, and is overwritten by btn1r.png.
        // Members numbered 0 or 1 are left as they are.
        if (!match.hasMatch() || match.captured(2).toInt() < 2) continue;
        const fs::path first =
            it->path().parent_path() /
            (match.captured(1) + u'1' + match.captured(3) + match.captured(4)).toStdString();
        // A series whose first member is missing is left unchanged.
        if (!fs::is_regular_file(first)) continue;
        std::error_code copyError;
        fs::copy_file(first, it->path(), fs::copy_options::overwrite_existing, copyError);
        if (copyError) return Fail(QStringLiteral("cannot copy ") + QString::fromStdString(first.string()));
    }
    // A listing error ends the loop through its !ec test and fails the whole call.
    if (ec) return Fail(QStringLiteral("cannot list ") + folder);
    return true;
}
