/*
 * Builds the logo options dialog from a LogoOptions value and hands back an edited copy through
 * Options(). The logo file and the transparent colour live in members, and they change only
 * through the two replaceable choosers, chooseLogoFile and chooseColour. The constructor assigns
 * both choosers once every widget exists, and the button handlers call them through the members at
 * click time, so a test can swap them after construction. UpdateEnabling runs on each toggle of
 * the two governing checkboxes and once at the end of construction. ShowColour repaints the colour
 * button after every accepted colour.
 */
#include "animator/window/logo_dlg.h"

#include "medialib/buttons/bmp_btn.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// The sixteen colours of the suite's colour palette, offered first in the chooser.
const gdi::COLORREF kSixteen[] = {
    gdi::RGB(0, 0, 0),       gdi::RGB(128, 0, 0),   gdi::RGB(0, 128, 0),   gdi::RGB(128, 128, 0),
    gdi::RGB(0, 0, 128),     gdi::RGB(128, 0, 128), gdi::RGB(0, 128, 128), gdi::RGB(192, 192, 192),
    gdi::RGB(128, 128, 128), gdi::RGB(255, 0, 0),   gdi::RGB(0, 255, 0),   gdi::RGB(255, 255, 0),
    gdi::RGB(0, 0, 255),     gdi::RGB(255, 0, 255), gdi::RGB(0, 255, 255), gdi::RGB(255, 255, 255)};

// Builds the colour from its three packed components; the result keeps QColor's default opaque
// alpha.
QColor ToQColor(gdi::COLORREF c) { return QColor(gdi::GetRValue(c), gdi::GetGValue(c), gdi::GetBValue(c)); }

}  // namespace

CLogoDlg::CLogoDlg(const LogoOptions& options, QWidget* parent)
    : QDialog(parent), file_(options.file), transparentColour_(options.transparent) {
    setWindowTitle(QStringLiteral("Company Logo"));
    auto* layout = new QVBoxLayout(this);
    useLogo_ = new QCheckBox(QStringLiteral("Add logo to all the frames"), this);
    useLogo_->setChecked(options.useLogo);
    layout->addWidget(useLogo_);
    logoButton_ = new CBmpBtn(this, 1001, "U:" + file_ + "~");
    logoButton_->setMinimumSize(96, 64);
    layout->addWidget(logoButton_);
    auto* form = new QFormLayout;
    x_ = new QSpinBox(this);
    y_ = new QSpinBox(this);
    // Both spin boxes take the signed 16-bit range, so setValue clamps a stored position outside
    // it; for example, 40000 shows as 32767.
    for (QSpinBox* edit : {x_, y_}) edit->setRange(-32768, 32767);
    x_->setValue(options.x);
    y_->setValue(options.y);
    form->addRow(QStringLiteral("Position x:"), x_);
    form->addRow(QStringLiteral("Position y:"), y_);
    layout->addLayout(form);
    transparent_ = new QCheckBox(QStringLiteral("Draw transparently"), this);
    transparent_->setChecked(options.useTransparent);
    layout->addWidget(transparent_);
    colour_ = new QPushButton(QStringLiteral("Transparent colour"), this);
    layout->addWidget(colour_);
    fromLogo_ = new QCheckBox(QStringLiteral("Get from logo (0, 0)"), this);
    fromLogo_->setChecked(options.colorFromLogo);
    layout->addWidget(fromLogo_);
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(box);
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // A cancelled file dialog returns an empty string, which the logo button handler treats as
    // "keep the current file".
    chooseLogoFile = [this] {
        return QFileDialog::getOpenFileName(
                   this, QString(), QString(),
                   QStringLiteral("Image Files (*.bmp *.dib *.gif *.jpg *.jpeg *.pcx *.rle "
                                  "*.tif *.tiff *.tga)"))
            .toStdString();
    };
    chooseColour = [this](gdi::COLORREF& colour) {
        // The sixteen palette colours are written into the chooser's custom slots each time it
        // opens, replacing whatever was stored there before.
        for (int i = 0; i < 16; ++i) QColorDialog::setCustomColor(i, ToQColor(kSixteen[i]));
        QColor chosen = QColorDialog::getColor(ToQColor(colour), this, QStringLiteral("Colour"));
        // A cancel yields an invalid colour, so the reference is left untouched and false tells
        // the caller not to repaint.
        if (!chosen.isValid()) return false;
        colour = gdi::RGB(chosen.red(), chosen.green(), chosen.blue());
        return true;
    };
    connect(logoButton_, &QPushButton::clicked, this, [this] {
        std::string chosen = chooseLogoFile();
        if (chosen.empty()) return;
        file_ = chosen;
        // The caption is rebuilt in the same form the constructor uses, and update() forces the
        // button to repaint with the new file.
        logoButton_->SetCaption("U:" + file_ + "~");
        logoButton_->update();
    });
    connect(colour_, &QPushButton::clicked, this, [this] {
        // The chooser writes straight into the member, so Options() returns the new colour without
        // any further step.
        if (chooseColour(transparentColour_)) ShowColour();
    });
    connect(useLogo_, &QCheckBox::toggled, this, &CLogoDlg::UpdateEnabling);
    connect(transparent_, &QCheckBox::toggled, this, &CLogoDlg::UpdateEnabling);
    ShowColour();
    // The initial checkbox states were set before the toggled connections existed, so enabling
    // must be applied once here by hand.
    UpdateEnabling();
}

// Reads the widgets at call time, so it is meant for after exec() returns; disabled widgets still
// report their values as they stand.
LogoOptions CLogoDlg::Options() const {
    LogoOptions options;
    options.useLogo = useLogo_->isChecked();
    options.useTransparent = transparent_->isChecked();
    options.x = x_->value();
    options.y = y_->value();
    options.colorFromLogo = fromLogo_->isChecked();
    options.transparent = transparentColour_;
    options.file = file_;
    return options;
}

void CLogoDlg::UpdateEnabling() {
    const bool on = useLogo_->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{logoButton_, x_, y_, transparent_}) w->setEnabled(on);
    // For example, with the logo ticked and "Draw transparently" unticked, the position and
    // transparency controls stay enabled while the colour button and "Get from logo" are disabled.
    const bool keyed = on && transparent_->isChecked();
    colour_->setEnabled(keyed);
    fromLogo_->setEnabled(keyed);
}

void CLogoDlg::ShowColour() {
    // name() gives the "#rrggbb" form that the style sheet expects.
    colour_->setStyleSheet(QStringLiteral("background-color: %1").arg(ToQColor(transparentColour_).name()));
}
