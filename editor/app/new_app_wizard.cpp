#include "editor/app/new_app_wizard.h"

#include "editor/logic/new_application.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QToolButton>

namespace {

// A small picture for each kind's button: the kind's initial letters on a coloured card, so the
// nine buttons tell apart at a glance.
QIcon KindIcon(int index, const QString& caption) {
    static const QColor kColours[] = {QColor(40, 80, 160), QColor(20, 130, 150), QColor(150, 60, 40),
                                      QColor(60, 130, 60), QColor(120, 80, 150), QColor(170, 120, 20),
                                      QColor(90, 90, 90),  QColor(190, 70, 110), QColor(40, 110, 90)};
    QPixmap pixmap(48, 48);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(kColours[index % 9]);
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(QRectF(2, 2, 44, 44), 8, 8);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(18);
    painter.setFont(font);
    QString letters;
    for (const QString& word : caption.split(QRegularExpression("[ -]"), Qt::SkipEmptyParts))
        letters += word.at(0);
    painter.drawText(QRectF(0, 0, 48, 48), Qt::AlignCenter, letters.left(2));
    return QIcon(pixmap);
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
    kinds_->setExclusive(true);
    for (std::size_t i = 0; i < kApplicationKinds.size(); ++i) {
        const QString caption = QString::fromUtf8(kApplicationKinds[i].caption);
        auto* button = new QToolButton;
        button->setObjectName(QString::fromUtf8(kApplicationKinds[i].bitmap));
        button->setText(caption);
        button->setIcon(KindIcon(static_cast<int>(i), caption));
        button->setIconSize(QSize(48, 48));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setCheckable(true);
        button->setAutoRaise(true);
        button->setMinimumSize(140, 84);
        kinds_->addButton(button, static_cast<int>(i));
        grid->addWidget(button, static_cast<int>(i) / 3, static_cast<int>(i) % 3);
    }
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
    if (id < 0 || id >= static_cast<int>(kApplicationKinds.size())) return "Template";
    return kApplicationKinds[static_cast<std::size_t>(id)].templateName;
}

WizardValues NewAppWizard::Values() const {
    WizardValues values;
    values.appName = appName_->text().toLatin1().toStdString();
    values.media = media_->text().toLatin1().toStdString();
    values.author = author_->text().toLatin1().toStdString();
    // Scripts use CR LF line ends; a comment of several lines keeps them.
    values.comment =
        comment_->toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n")).toLatin1().toStdString();
    values.centre = centre_->isChecked();
    values.x = x_->text().toLatin1().toStdString();
    values.y = y_->text().toLatin1().toStdString();
    values.width = width_->value();
    values.height = height_->value();
    values.blackout = blackout_->isChecked();
    return values;
}
