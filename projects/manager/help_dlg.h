#pragma once

#include <QDialog>

#include <filesystem>

#include "projects/manager/manager_hooks.h"

// The help dialog (template 169): "&Run the tutorial...", "&Open the help file...", "&Web
// support..." and "&Cancel". Each of the first three does its work and closes the dialog.
class CHelpDlg : public QDialog {
    Q_OBJECT

public:
    static constexpr int kDialogId = 169;
    static constexpr int kTutorialId = 1000;
    static constexpr int kHelpFileId = 1001;
    static constexpr int kWebId = 1002;

    CHelpDlg(std::filesystem::path programFolder, ManagerHooks hooks, QWidget* parent = nullptr);

    void OnTutorial();
    void OnHelpFile();
    void OnWebSupport();

private:
    // Opens the file or address with the desktop's program for it, or says there is none.
    void OpenWithBrowser(const std::string& target);

    std::filesystem::path programFolder_;
    ManagerHooks hooks_;
};
