/*
 * Builds the information dialog from a PresentationInfo. It shows captioned labels for project,
 * version and author, and the comment in a read-only text box. An OK button accepts the dialog,
 * and a Manual button appears only when a manual path is given.
 */
#include "runtime/view/information_box.h"

#include <QLabel>
#include <QPlainTextEdit>

#include "medialib/buttons/bmp_btn.h"
#include "platform/gdi/text.h"
#include "platform/shell/manual_files.h"

namespace {

constexpr char kOkCaption[] = "U:<OKN~D:<OKA~L:/~";

// Fixed captions are taken as Latin-1, unlike the decoded script values.
QLabel* Caption(QWidget* parent, const char* text, const QRect& where) {
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->setGeometry(where);
    return label;
}

// Script texts are in the script's 8-bit code page.
QLabel* Value(QWidget* parent, const std::string& text, const QRect& where) {
    auto* label = new QLabel(gdi::DecodeText(text), parent);
    // Plain text format keeps markup-like characters in a script value from being rendered as rich
    // text.
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(where);
    return label;
}

}  // namespace

InformationBox::InformationBox(const PresentationInfo& info, QWidget* parent)
    : RuntimeDialog(parent, kDialogId, 250, 150, kPictureId) {
    Caption(this, "Project:", PixelRect(110, 6, 130, 9));
    project_ = Value(this, info.project, PixelRect(116, 16, 128, 9));
    Caption(this, "Version:", PixelRect(110, 28, 130, 9));
    version_ = Value(this, info.version, PixelRect(116, 38, 128, 9));
    Caption(this, "Author:", PixelRect(110, 50, 130, 9));
    author_ = Value(this, info.author, PixelRect(116, 60, 128, 9));

    comment_ = new QPlainTextEdit(gdi::DecodeText(info.comment), this);
    comment_->setReadOnly(true);
    comment_->setGeometry(PixelRect(110, 74, 134, 48));

    ok_ = new CBmpBtn(this, 1, kOkCaption);
    ok_->setGeometry(PixelRect(197, 130, 47, 14));
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);

    // With an empty manual path no button is made. The lambda holds its own copy of the path, so a
    // click does not depend on info outliving the dialog.
    if (!info.manual.empty()) {
        manual_ = new CBmpBtn(this, kManualId, "C:&Manual...~");
        manual_->setGeometry(PixelRect(144, 130, 47, 14));
        connect(manual_, &QPushButton::clicked, this, [path = info.manual] { OpenInBrowser(path); });
    }
}
