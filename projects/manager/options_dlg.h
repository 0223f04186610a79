#pragma once

#include <QDialog>

#include <array>
#include <string>

#include "projects/manager/manager_hooks.h"
#include "projects/manager_settings.h"

class CBmpBtn;

// The options dialog (template 129): four buttons whose captions show the editor, paint,
// animation and sound programs (pressing one chooses another), and the check boxes "Confirm
// &Deletions" and "'Make' generates Internet version". OK hands back all six values.
class COptionsDlg : public QDialog {
    Q_OBJECT

public:
    static constexpr int kDialogId = 129;
    static constexpr int kEditorId = 1000;
    static constexpr int kPaintId = 1001;
    static constexpr int kAviId = 1002;
    static constexpr int kSoundId = 1003;
    static constexpr int kConfirmId = 1004;
    static constexpr int kInternetId = 1005;

    COptionsDlg(const ManagerSettings& settings, ManagerHooks hooks, QWidget* parent = nullptr);

    // Runs the dialog on settings; true, with settings changed, when OK was pressed.
    static bool Edit(ManagerSettings& settings, const ManagerHooks& hooks, QWidget* parent);

    // The values as the dialog shows them now.
    ManagerSettings Values() const;
    CBmpBtn* Button(int id) const;

private:
    void ChooseProgram(int index);

    ManagerHooks hooks_;
    std::array<std::string, 4> values_;  // editor, paint, animation and sound programs
    std::array<CBmpBtn*, 4> programs_{};
    CBmpBtn* confirm_ = nullptr;
    CBmpBtn* internet_ = nullptr;
};
