/*
 * Edits a button, image or text box object in one dialog. The constructor fills a left column of
 * name, media, place and text and a right column of kind, type and look from a ButtonFields value.
 * Fields reads every widget back, and Text formats the result through ButtonText. Picking a kind
 * radio or a button style by hand reruns ChooseButtonKind or ChooseButtonStyle on the current
 * fields and shows the width, height and colour they leave. accept turns down nothing but an empty
 * name.
 */
#include "editor/app/button_dialog.h"

#include "editor/app/colour_button.h"
#include "editor/app/object_dialog_parts.h"
#include "editor/logic/declaration_search.h"
#include "editor/logic/object_texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Any kind other than Image or Textbox titles the dialog Button, and so does a value outside the
// enum.
QString Title(ButtonKind kind) {
    switch (kind) {
    case ButtonKind::Image: return QObject::tr("Image");
    case ButtonKind::Textbox: return QObject::tr("Text");
    case ButtonKind::Button: break;
    }
    return QObject::tr("Button");
}

// "None" and then the declared text styles in order of their names.
QStringList TextStyleChoices(const QString& script) {
    // The names are sorted in QStringList's default case-sensitive order, and duplicates are kept.
    // kNoChoice is prepended after the sort, so it is always first.
    QStringList names;
    for (const NamedDeclaration& style : FindDeclaration(script, u"TEXTSTYLE")) names.append(style.name);
    names.sort();
    names.prepend(kNoChoice);
    return names;
}

// Radios placed in one group box are exclusive only among themselves, which keeps the Object and
// Type choices independent of each other.
QGroupBox* RadioGroup(const QString& title, std::initializer_list<QRadioButton*> radios) {
    auto* box = new QGroupBox(title);
    auto* row = new QHBoxLayout(box);
    for (QRadioButton* radio : radios) row->addWidget(radio);
    row->addStretch();
    return box;
}

}  // namespace

// Every combo comes from MakeChoiceCombo with the field's current value. The Text Style list is
// rebuilt from the script text each time a dialog is constructed.
CButtonDlg::CButtonDlg(const ButtonFields& fields, const ScriptSource& script, QWidget* parent)
    : QDialog(parent),
      name_(new QLineEdit(fields.name)),
      source_(new MediaFileButton(script, MediaKind::Image, fields.source)),
      roll_(new MediaFileButton(script, MediaKind::Image, fields.roll)),
      active_(new MediaFileButton(script, MediaKind::Image, fields.active)),
      sound_(new MediaFileButton(script, MediaKind::Sound, fields.sound)),
      button_(new QRadioButton(tr("&Button"))),
      image_(new QRadioButton(tr("&Image"))),
      textbox_(new QRadioButton(tr("Te&xt"))),
      command_(new QRadioButton(tr("&Command"))),
      state_(new QRadioButton(tr("S&tate"))),
      group_(new QLineEdit(fields.group)),
      autoHeight_(new QCheckBox(tr("&AutoHeight"))),
      scale_(new QCheckBox(tr("Sca&le"))),
      transparent_(new QCheckBox(tr("T&ransparent"))),
      transparency_(new ColourButton(fields.transparency, ColourButton::Chooser::Palette)),
      effect_(MakeChoiceCombo(EffectNames(), fields.effect)),
      set_(MakeChoiceCombo(SetNames(), fields.set)),
      style_(MakeChoiceCombo(ButtonStyleNames(), fields.style)),
      colour_(new ColourButton(fields.colour, ColourButton::Chooser::System)),
      textStyle_(MakeChoiceCombo(TextStyleChoices(script.text), fields.textStyle)),
      text_(new QPlainTextEdit(fields.text)) {
    setWindowTitle(Title(fields.kind));
    // setChecked does not emit clicked, so these starting choices do not run ChooseKind and leave
    // the given size and colour untouched.
    KindRadio(fields.kind)->setChecked(true);
    (fields.state ? state_ : command_)->setChecked(true);
    autoHeight_->setChecked(fields.autoHeight);
    scale_->setChecked(fields.scale);
    transparent_->setChecked(fields.transparent);
    group_->setFixedWidth(56);
    // Tab moves on to the next widget instead of typing a tab character, so the tab order set
    // below still works through the text box.
    text_->setTabChangesFocus(true);
    text_->setFixedHeight(64);

    auto* left = new QGridLayout;
    AddRow(*left, tr("&Name:"), name_);
    AddRow(*left, tr("&Source:"), source_);
    AddRow(*left, tr("R&oll:"), roll_);
    AddRow(*left, tr("Acti&ve:"), active_);
    AddRow(*left, tr("So&und:"), sound_);
    // x_, y_, width_ and height_ start null and are passed to AddPairRow. The tab-order loop,
    // ShowSizeAndColour and Fields all read them, so those must follow these calls.
    AddPairRow(*left, tr("&Position:"), fields.x, fields.y, x_, y_);
    AddPairRow(*left, tr("Si&ze:"), fields.width, fields.height, width_, height_);
    AddRow(*left, tr("Text St&yle:"), textStyle_);
    AddRow(*left, tr("Text:"), text_);

    auto* right = new QGridLayout;
    right->addWidget(RadioGroup(tr("Object"), {button_, image_, textbox_}), 0, 0, 1, -1);
    right->addWidget(RadioGroup(tr("Type"), {command_, state_}), 1, 0, 1, -1);
    AddRow(*right, tr("&Group:"), group_);
    auto* transparentRow = new QHBoxLayout;
    transparentRow->addWidget(transparent_);
    transparentRow->addWidget(transparency_);
    transparentRow->addStretch();
    auto* checks = new QVBoxLayout;
    checks->addWidget(autoHeight_);
    checks->addWidget(scale_);
    checks->addLayout(transparentRow);
    right->addLayout(checks, right->rowCount(), 0, 1, -1);
    AddRow(*right, tr("&Effect:"), effect_);
    AddRow(*right, tr("Se&t:"), set_);
    AddRow(*right, tr("Button Style:"), style_);
    AddRow(*right, tr("Button &Colour:"), colour_);
    // A stretching empty last row keeps the right column's rows packed at the top.
    right->setRowStretch(right->rowCount(), 1);

    auto* grid = new QGridLayout(this);
    grid->addLayout(left, 0, 0);
    grid->addLayout(right, 0, 1);
    // When the dialog widens, only the left column takes the extra width.
    grid->setColumnStretch(0, 1);
    AddOkCancel(*this, *grid);
    setMinimumWidth(640);

    // Down the left column, then the right one.
    QWidget* previous = name_;
    for (QWidget* next : std::initializer_list<QWidget*>{
             source_,     roll_,  active_,      sound_,        x_,       y_,       width_, height_,
             textStyle_,  text_,  button_,      image_,        textbox_, command_, state_, group_,
             autoHeight_, scale_, transparent_, transparency_, effect_,  set_,     style_, colour_}) {
        setTabOrder(previous, next);
        previous = next;
    }

    connect(button_, &QRadioButton::clicked, this, [this] { ChooseKind(ButtonKind::Button); });
    connect(image_, &QRadioButton::clicked, this, [this] { ChooseKind(ButtonKind::Image); });
    connect(textbox_, &QRadioButton::clicked, this, [this] { ChooseKind(ButtonKind::Textbox); });
    // textActivated fires only when the user makes a choice, not for the combo's starting value,
    // so opening the dialog never rewrites the size or colour.
    connect(style_, &QComboBox::textActivated, this, &CButtonDlg::ChooseStyle);
}

QRadioButton* CButtonDlg::KindRadio(ButtonKind kind) const {
    switch (kind) {
    case ButtonKind::Image: return image_;
    case ButtonKind::Textbox: return textbox_;
    case ButtonKind::Button: break;
    }
    return button_;
}

ButtonFields CButtonDlg::Fields() const {
    ButtonFields f;
    // If neither Image nor Textbox is checked, the kind falls back to Button.
    f.kind = image_->isChecked()     ? ButtonKind::Image
             : textbox_->isChecked() ? ButtonKind::Textbox
                                     : ButtonKind::Button;
    f.name = name_->text();
    f.source = source_->Caption();
    f.roll = roll_->Caption();
    f.active = active_->Caption();
    f.sound = sound_->Caption();
    f.x = x_->text();
    f.y = y_->text();
    f.width = width_->text();
    f.height = height_->text();
    f.state = state_->isChecked();
    f.group = group_->text();
    f.autoHeight = autoHeight_->isChecked();
    f.scale = scale_->isChecked();
    f.transparent = transparent_->isChecked();
    f.transparency = transparency_->Colour();
    f.effect = effect_->currentText();
    f.set = set_->currentText();
    f.style = style_->currentText();
    f.colour = colour_->Colour();
    f.textStyle = textStyle_->currentText();
    f.text = text_->toPlainText();
    return f;
}

QString CButtonDlg::Text() const { return ButtonText(Fields()); }

// Fields is read whole so the rule sees every other choice, but only width, height and colour are
// written back to the widgets. Any other change the rule makes to f ends with this local copy.
void CButtonDlg::ChooseKind(ButtonKind kind) {
    ButtonFields f = Fields();
    ChooseButtonKind(f, kind);
    ShowSizeAndColour(f);
}

void CButtonDlg::ChooseStyle(const QString& style) {
    ButtonFields f = Fields();
    ChooseButtonStyle(f, style);
    ShowSizeAndColour(f);
}

void CButtonDlg::ShowSizeAndColour(const ButtonFields& fields) {
    width_->setText(fields.width);
    height_->setText(fields.height);
    colour_->SetColour(fields.colour);
}

void CButtonDlg::accept() {
    // A name made only of spaces is not empty, so it is accepted.
    if (name_->text().isEmpty()) return;
    QDialog::accept();
}
