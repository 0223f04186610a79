/*
 * Lays out the exit confirmation dialog: a centred question and two bitmap buttons whose clicks
 * end the dialog with accept or reject.
 */
#include "runtime/view/exit_dialog.h"

#include <QLabel>

#include "medialib/buttons/bmp_btn.h"

namespace {

constexpr char kOkCaption[] = "U:<OKN~D:<OKA~L:/~";
constexpr char kCancelCaption[] = "U:<SEN~D:<SEA~L:/~";

}  // namespace

ExitDialog::ExitDialog(QWidget* parent) : RuntimeDialog(parent, kDialogId, 190, 118, kPictureId) {
    auto* text = new QLabel(QStringLiteral("Exit the program?"), this);
    text->setAlignment(Qt::AlignCenter);
    text->setGeometry(PixelRect(108, 24, 78, 20));

    ok_ = new CBmpBtn(this, 1, kOkCaption);
    ok_->setGeometry(PixelRect(124, 60, 47, 14));
    // As the default button, OK also accepts when Enter is pressed.
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);

    cancel_ = new CBmpBtn(this, 2, kCancelCaption);
    cancel_->setGeometry(PixelRect(124, 84, 47, 14));
    // Cancel is not the default button, so Enter never rejects.
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}
