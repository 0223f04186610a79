#pragma once

#include <QDialog>
#include <functional>

#include "platform/gdi/gdi_types.h"

class CVButton;
class QPlainTextEdit;

namespace layout {

class LayoutMode;

// The "EDIT BUTTON TEXT" dialog (261): one multi-line edit whose every change becomes the
// button's TEXT at once, so the scene shows it while the author types. The view runs it modally
// on a right click on a button with TEXT.
class ButtonTextEditor : public QDialog {
    Q_OBJECT

public:
    // invalidate receives the button's displayed rectangle after each change.
    // REQUIRES: mode and button outlive the dialog.
    ButtonTextEditor(LayoutMode& mode, CVButton& button, std::function<void(const gdi::RECT&)> invalidate,
                     QWidget* parent = nullptr);

    QPlainTextEdit* Edit() const { return edit_; }

private:
    QPlainTextEdit* edit_ = nullptr;
};

// The edit's text as the button keeps it: line breaks as CR LF, as the script writes them.
std::string ButtonTextFromEdit(const std::string& edited);
// The button's text for the edit, with plain line feeds.
std::string EditTextFromButton(const std::string& text);

}  // namespace layout
