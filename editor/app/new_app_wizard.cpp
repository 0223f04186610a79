/*
 * Builds the two wizard pages and turns their widgets back into a template name and the header
 * values that the template fill takes. The kind page lays out one checkable tool button per entry
 * of kApplicationKinds, and the button group's id for each button is that entry's index.
 * TemplateName relies on this to map the checked id back to its entry. The values page holds the
 * text fields, the position choice, the frame size and the blackout box, and Values reads them all
 * at once.
 */
#include "editor/app/new_app_wizard.h"

#include "editor/logic/new_application.h"
#include "medialib/images/builtin_resources.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

namespace {

// The size at which the kind pictures are shown; each button's minimum size leaves room for the
// caption under it.
constexpr QSize kPictureSize(64, 48);

// Each kind's picture comes from the built-in art as "<WIZ" + the kind's bitmap name.
QIcon KindIcon(const ApplicationKind& kind) {
    // When the resource cannot be loaded the bitmap is null and the button shows only its caption.
    const gdi::HBITMAP bitmap = LoadBitmapResource(std::string("<WIZ") + kind.bitmap);
    return bitmap ? QIcon(QPixmap::fromImage(bitmap->Image())) : QIcon();
}

}  // namespace

NewAppWizard::NewAppWizard(QWidget* parent) : QWizard(parent) {
    setWindowTitle(tr("Tavrin Wizard"));
    setWizardStyle(QWizard::ClassicStyle);
    setOption(QWizard::NoCancelButton);
    addPage(MakeKindPage());
    addPage(MakeValuesPage());
}

QWizardPage* NewAppWizard::MakeKindPage() {
    auto* page = new QWizardPage;
    page->setTitle(tr("Tavrin Wizard: What would you like to design?"));
    auto* grid = new QGridLayout(page);
    kinds_ = new QButtonGroup(page);
    // With an exclusive group at most one kind is checked, and checkedId reports that one.
    kinds_->setExclusive(true);
    for (std::size_t i = 0; i < kApplicationKinds.size(); ++i) {
        const QString caption = QString::fromUtf8(kApplicationKinds[i].caption);
        auto* button = new QToolButton;
        // The bitmap name doubles as the button's object name, so each kind's button can be found
        // by name.
        button->setObjectName(QString::fromUtf8(kApplicationKinds[i].bitmap));
        button->setText(caption);
        button->setIcon(KindIcon(kApplicationKinds[i]));
        button->setIconSize(kPictureSize);
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setCheckable(true);
        button->setAutoRaise(true);
        button->setMinimumSize(140, 84);
        kinds_->addButton(button, static_cast<int>(i));
        // Three buttons per row: index 4 goes to row 1, column 1, and nine kinds fill a
        // three-by-three grid.
        grid->addWidget(button, static_cast<int>(i) / 3, static_cast<int>(i) % 3);
    }
    // Checking the first kind up front gives TemplateName a valid id even when the author picks
    // nothing.
    kinds_->button(0)->setChecked(true);
    return page;
}

QWizardPage* NewAppWizard::MakeValuesPage() {
    auto* page = new QWizardPage;
    page->setTitle(tr("Tavrin Wizard: New Application"));
    auto* form = new QFormLayout(page);
    appName_ = new QLineEdit(tr("New application"));
    media_ = new QLineEdit(tr("Media"));
    author_ = new QLineEdit(tr("New author"));
    comment_ = new QPlainTextEdit(tr("No comment"));
    // Tab moves to the next field instead of typing a tab into the comment.
    comment_->setTabChangesFocus(true);
    comment_->setFixedHeight(64);
    form->addRow(tr("Program &name:"), appName_);
    form->addRow(tr("&Media folder:"), media_);
    form->addRow(tr("&Author:"), author_);
    form->addRow(tr("&Comment:"), comment_);

    auto* position = new QGroupBox(tr("Base frame position"));
    auto* positionRow = new QHBoxLayout(position);
    centre_ = new QRadioButton(tr("Centre on screen"));
    specify_ = new QRadioButton(tr("Specify:"));
    x_ = new QLineEdit(QStringLiteral("0"));
    y_ = new QLineEdit(QStringLiteral("0"));
    centre_->setChecked(true);
    x_->setEnabled(false);
    y_->setEnabled(false);
    // toggled carries the new checked state, so x and y become editable when Specify is chosen and
    // are disabled again when Centre unticks it.
    connect(specify_, &QRadioButton::toggled, x_, &QWidget::setEnabled);
    connect(specify_, &QRadioButton::toggled, y_, &QWidget::setEnabled);
    positionRow->addWidget(centre_);
    positionRow->addWidget(specify_);
    positionRow->addWidget(x_);
    positionRow->addWidget(y_);
    form->addRow(position);

    auto* size = new QGroupBox(tr("Base frame size"));
    auto* sizeRow = new QHBoxLayout(size);
    width_ = new QSpinBox;
    height_ = new QSpinBox;
    // Sizes stay positive and within a signed 16-bit value.
    width_->setRange(1, 32767);
    height_->setRange(1, 32767);
    width_->setValue(640);
    height_->setValue(480);
    sizeRow->addWidget(width_);
    sizeRow->addWidget(height_);
    form->addRow(size);

    blackout_ = new QCheckBox(tr("At start, paint screen in black"));
    form->addRow(blackout_);
    return page;
}

std::string NewAppWizard::TemplateName() const {
    const int id = kinds_->checkedId();
    // A missing or out-of-range id falls back to the plain template.
    if (id < 0 || id >= static_cast<int>(kApplicationKinds.size())) return "Template";
    return kApplicationKinds[static_cast<std::size_t>(id)].templateName;
}

WizardValues NewAppWizard::Values() const {
    WizardValues values;
    // toLatin1 turns any character outside Latin-1 into a question mark.
    values.appName = appName_->text().toLatin1().toStdString();
    values.media = media_->text().toLatin1().toStdString();
    values.author = author_->text().toLatin1().toStdString();
    // Scripts use CR LF line ends; a comment of several lines keeps them.
    values.comment =
        comment_->toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n")).toLatin1().toStdString();
    values.centre = centre_->isChecked();
    // The position goes out as typed text, unchecked as a number, and is passed even when Centre
    // is chosen.
    values.x = x_->text().toLatin1().toStdString();
    values.y = y_->text().toLatin1().toStdString();
    values.width = width_->value();
    values.height = height_->value();
    values.blackout = blackout_->isChecked();
    return values;
}
