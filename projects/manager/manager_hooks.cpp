/*
 * Supplies the desktop versions of the project manager's hooks. WithDefaults fills each empty
 * function with a Qt or platform call and leaves every function that was given as it is.
 */
#include "projects/manager/manager_hooks.h"

#include <QApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QStorageInfo>

#include "platform/shell/file_association.h"
#include "platform/shell/program_start.h"
#include "projects/make_setup.h"

namespace {

// Runs a modal file dialog over the active window, starting in question.folder with
// question.filter; a save question accepts any name, an open question only an existing file.
// Cancel or an empty selection gives an empty string, otherwise the first chosen file is returned.
std::string ChooseFile(const FileQuestion& question) {
    QFileDialog dialog(QApplication::activeWindow(), QString(), QString::fromStdString(question.folder),
                       QString::fromStdString(question.filter));
    dialog.setAcceptMode(question.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(question.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(QString::fromStdString(question.suffix));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().front().toStdString();
}

// Lists the root paths of the mounted volumes that are both valid and ready, in the order Qt
// reports them.
std::vector<std::filesystem::path> MountedMediaFolders() {
    std::vector<std::filesystem::path> folders;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && volume.isReady()) folders.emplace_back(volume.rootPath().toStdString());
    }
    return folders;
}

}  // namespace

ManagerHooks ManagerHooks::WithDefaults(ManagerHooks hooks) {
    if (!hooks.start) hooks.start = [](const std::string& line) { return StartProgram(line); };
    if (!hooks.confirm) {
        hooks.confirm = [](const std::string& text) {
            // Only the OK button counts as yes; any other answer gives false.
            return QMessageBox::question(QApplication::activeWindow(), kManagerTitle,
                                         QString::fromStdString(text),
                                         QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
        };
    }
    if (!hooks.chooseFile) hooks.chooseFile = ChooseFile;
    if (!hooks.findProgram) {
        hooks.findProgram = [](const std::string& target) { return FindAssociatedProgram(target); };
    }
    if (!hooks.mediaFolders) hooks.mediaFolders = MountedMediaFolders;
    if (!hooks.colourDepth) {
        hooks.colourDepth = [] {
            const QScreen* screen = QGuiApplication::primaryScreen();
            // Without a primary screen the depth is reported as 32, which stays above the 8-bit
            // level at which the manager warns.
            return screen != nullptr ? screen->depth() : 32;
        };
    }
    return hooks;
}
