#include "platform/system/user_folder.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QString>

#include <system_error>

namespace fs = std::filesystem;

fs::path UserDataFolder() {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const fs::path folder = fs::path(data.toStdString()) / "tavrin";
    std::error_code ignored;  // a folder that cannot be made shows up when a file is written there
    fs::create_directories(folder, ignored);
    return folder;
}

fs::path WritableFolder(const fs::path& programFolder) {
    std::error_code error;
    const bool installed = fs::exists(programFolder / kInstalledMarkerName, error);
    // The check on the folder's permissions covers a read-only copy that was never installed.
    if (!installed && QFileInfo(QString::fromStdString(programFolder.string())).isWritable())
        return programFolder;
    return UserDataFolder();
}
