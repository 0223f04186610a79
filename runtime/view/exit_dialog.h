#pragma once

#include "runtime/view/runtime_dialog.h"

// Dialog 136, "Exit the program?": OK confirms (accept), Cancel or Escape returns to the
// presentation (reject).
class ExitDialog : public RuntimeDialog {
    Q_OBJECT
public:
    static constexpr int kDialogId = 136;
    static constexpr int kPictureId = 1010;

    explicit ExitDialog(QWidget* parent = nullptr);

    CBmpBtn* OkButton() const { return ok_; }
    CBmpBtn* CancelButton() const { return cancel_; }

private:
    CBmpBtn* ok_;
    CBmpBtn* cancel_;
};
