/*
 * Converts a button's TEXT between the stored form with CR LF line breaks and the edit's plain
 * line feeds, and builds the "EDIT BUTTON TEXT" dialog, sized in dialog units. Each change in its
 * edit goes straight to LayoutMode::SetButtonText, and the rectangle that call returns is passed
 * to the caller's invalidate callback.
 */
#include "runtime/layout/button_text_editor.h"

#include <QPlainTextEdit>

#include "medialib/controls/control_id.h"
#include "medialib/controls/dialog_units.h"
#include "platform/gdi/text.h"
#include "runtime/layout/layout_mode.h"
#include "runtime/layout/palette_controls.h"
#include "runtime/objects/vbutton.h"

namespace layout {

namespace {

QRect ToQRect(const gdi::RECT& r) { return QRect(r.left, r.top, r.Width(), r.Height()); }

}  // namespace

// Puts a CR before every LF, so "a\nb" becomes "a\r\nb"; a CR already standing before an LF is
// kept, so "a\r\nb" would become "a\r\r\nb".
std::string ButtonTextFromEdit(const std::string& edited) {
    std::string text;
    text.reserve(edited.size());
    for (char c : edited) {
        if (c == '\n') text.push_back('\r');
        text.push_back(c);
    }
    return text;
}

// Drops every CR, lone ones too, so "a\r\nb" becomes "a\nb", and ButtonTextFromEdit turns that
// back into "a\r\nb".
std::string EditTextFromButton(const std::string& text) {
    std::string edited;
    edited.reserve(text.size());
    for (char c : text) {
        if (c != '\r') edited.push_back(c);
    }
    return edited;
}

ButtonTextEditor::ButtonTextEditor(LayoutMode& mode, CVButton& button,
                                   std::function<void(const gdi::RECT&)> invalidate, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle("EDIT BUTTON TEXT");
    SetControlId(this, kButtonTextDialog);
    setFixedSize(ToQRect(DialogUnitsToPixels(0, 0, 187, 34)).size());
    edit_ = new QPlainTextEdit(this);
    SetControlId(edit_, kIdButtonTextEdit);
    edit_->setGeometry(ToQRect(DialogUnitsToPixels(4, 4, 179, 26)));
    edit_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // A script's text may be Windows-1252; the edit gives it back as UTF-8, which draws the same.
    edit_->setPlainText(gdi::DecodeText(EditTextFromButton(button.text_)));
    // Connected after the text is set: opening the editor changes nothing.
    connect(edit_, &QPlainTextEdit::textChanged, this,
            [this, &mode, &button, invalidate = std::move(invalidate)] {
                // Every keystroke rewrites the whole TEXT from the edit, converted back to CR LF;
                // an empty invalidate callback means nothing is repainted.
                const gdi::RECT area =
                    mode.SetButtonText(button, ButtonTextFromEdit(edit_->toPlainText().toStdString()));
                if (invalidate) invalidate(area);
            });
}

}  // namespace layout
