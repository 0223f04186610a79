/*
 * Edits a text style: its name, its font, three colours and horizontal and vertical alignment,
 * with a live sample. fontDescription_ holds the font part as last chosen. Fields() copies it,
 * then overlays the name, colours and alignment read from the widgets. Every change goes through
 * Redraw, which stores the colour to show and repaints the sample from Fields(). FontOfStyle and
 * SetStyleFont convert between the style's font members and a QFont, and Text() renders the fields
 * through TextStyleText.
 */
#include "editor/app/text_style_dialog.h"

#include "editor/app/colour_button.h"
#include "editor/app/object_dialog_parts.h"
#include "editor/logic/object_texts.h"

#include <QButtonGroup>
#include <QFontDialog>
#include <QFontInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include <cstdlib>

namespace {

constexpr int kSampleInset = 2;

QColor ToQColor(Rgb colour) { return QColor(RedOf(colour), GreenOf(colour), BlueOf(colour)); }

// The button group makes the three radios exclusive within the row. The box owns the layout and
// the group, and the layout reparents each radio into the box.
QGroupBox* RadioRow(const QString& title, std::initializer_list<QRadioButton*> radios) {
    auto* box = new QGroupBox(title);
    auto* row = new QHBoxLayout(box);
    auto* group = new QButtonGroup(box);
    for (QRadioButton* radio : radios) {
        row->addWidget(radio);
        group->addButton(radio);
    }
    return box;
}

}  // namespace

// The sign of the height is dropped and at least one pixel is kept: -12 and 12 both give 12
// pixels, and 0 gives 1. The weight is clamped to 1..1000.
QFont FontOfStyle(const TextStyleFields& style) {
    QFont font(style.face);
    font.setPixelSize(std::max(1, std::abs(style.height)));
    font.setWeight(static_cast<QFont::Weight>(std::clamp(style.weight, 1, 1000)));
    font.setItalic(style.italic);
    font.setUnderline(style.underline);
    font.setStrikeOut(style.strikeOut);
    return font;
}

// Only the font members are written; the name, colours, alignment and any other member keep their
// values.
void SetStyleFont(TextStyleFields& style, const QFont& font) {
    // The chooser's character height, given as a negative height the way a font description holds it.
    style.height = -std::max(1, QFontInfo(font).pixelSize());
    style.weight = font.weight();
    style.italic = font.italic();
    style.underline = font.underline();
    style.strikeOut = font.strikeOut();
    // The family name is cut to kMaxFaceLength characters.
    style.face = font.family().left(kMaxFaceLength);
}

TextStyleSample::TextStyleSample(QWidget* parent) : QWidget(parent) { setMinimumSize(240, 72); }

void TextStyleSample::Show(const TextStyleFields& style, Rgb colour) {
    style_ = style;
    colour_ = colour;
    update();
}

// Fills the whole widget grey, then draws one line clipped to the inset area, so text wider than
// the area is cut off rather than spilling over the border.
void TextStyleSample::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(192, 192, 192));
    Qt::Alignment align = style_.align == HorizontalAlign::Left    ? Qt::AlignLeft
                          : style_.align == HorizontalAlign::Right ? Qt::AlignRight
                                                                   : Qt::AlignHCenter;
    align |= style_.valign == VerticalAlign::Top      ? Qt::AlignTop
             : style_.valign == VerticalAlign::Bottom ? Qt::AlignBottom
                                                      : Qt::AlignVCenter;
    painter.setFont(FontOfStyle(style_));
    painter.setPen(ToQColor(colour_));
    const QRect area = rect().adjusted(kSampleInset, kSampleInset, -kSampleInset, -kSampleInset);
    painter.setClipRect(area);
    painter.drawText(area, static_cast<int>(align | Qt::TextSingleLine), QStringLiteral("Aa Bb Cc Dd"));
}

// The sample starts in the text colour. Any alignment value other than Left or Right checks the
// centre button, which Fields reads back as Centre.
CTextStyleDlg::CTextStyleDlg(const TextStyleFields& fields, QWidget* parent)
    : QDialog(parent),
      fontDescription_(fields),
      name_(new QLineEdit(fields.name)),
      font_(new QPushButton(tr("&Font"))),
      colour_(new ColourButton(fields.colour, ColourButton::Chooser::System)),
      roll_(new ColourButton(fields.roll, ColourButton::Chooser::System)),
      active_(new ColourButton(fields.active, ColourButton::Chooser::System)),
      left_(new QRadioButton(tr("&Left"))),
      centre_(new QRadioButton(tr("&Centre"))),
      right_(new QRadioButton(tr("&Right"))),
      top_(new QRadioButton(tr("&Top"))),
      middle_(new QRadioButton(tr("C&entre"))),
      bottom_(new QRadioButton(tr("&Bottom"))),
      sample_(new TextStyleSample),
      sampleColour_(fields.colour) {
    setWindowTitle(tr("Text style"));
    (fields.align == HorizontalAlign::Left    ? left_
     : fields.align == HorizontalAlign::Right ? right_
                                              : centre_)
        ->setChecked(true);
    (fields.valign == VerticalAlign::Top      ? top_
     : fields.valign == VerticalAlign::Bottom ? bottom_
                                              : middle_)
        ->setChecked(true);

    auto* grid = new QGridLayout(this);
    AddRow(*grid, tr("&Name:"), name_);
    auto* colours = new QHBoxLayout;
    colours->addWidget(font_);
    colours->addSpacing(12);
    for (auto [label, button] :
         {std::pair{tr("Colour"), colour_}, {tr("Roll"), roll_}, {tr("Active"), active_}}) {
        colours->addWidget(new QLabel(label));
        colours->addWidget(button);
    }
    colours->addStretch();
    // rowCount grows with each addition, so every row below goes on a new grid row spanning all
    // columns.
    grid->addLayout(colours, grid->rowCount(), 0, 1, -1);
    grid->addWidget(RadioRow(tr("Align"), {left_, centre_, right_}), grid->rowCount(), 0, 1, -1);
    grid->addWidget(RadioRow(tr("VAlign"), {top_, middle_, bottom_}), grid->rowCount(), 0, 1, -1);
    grid->addWidget(sample_, grid->rowCount(), 0, 1, -1);
    AddOkCancel(*this, *grid);

    connect(font_, &QPushButton::clicked, this, &CTextStyleDlg::ChooseFont);
    // The sample shows whichever of the three colours was clicked last. Font and alignment changes
    // keep that colour through sampleColour_.
    connect(colour_, &QPushButton::clicked, this, [this] { Redraw(colour_->Colour()); });
    connect(roll_, &QPushButton::clicked, this, [this] { Redraw(roll_->Colour()); });
    connect(active_, &QPushButton::clicked, this, [this] { Redraw(active_->Colour()); });
    for (QRadioButton* radio : {left_, centre_, right_, top_, middle_, bottom_}) {
        // toggled fires for the radio switched off as well as the one switched on, so one change
        // can redraw twice.
        connect(radio, &QRadioButton::toggled, this, [this] { Redraw(sampleColour_); });
    }
    Redraw(sampleColour_);
}

// The copy of fontDescription_ also carries any member that no widget shows.
TextStyleFields CTextStyleDlg::Fields() const {
    TextStyleFields f = fontDescription_;
    f.name = name_->text();
    f.colour = colour_->Colour();
    f.roll = roll_->Colour();
    f.active = active_->Colour();
    f.align = left_->isChecked()    ? HorizontalAlign::Left
              : right_->isChecked() ? HorizontalAlign::Right
                                    : HorizontalAlign::Centre;
    f.valign = top_->isChecked()      ? VerticalAlign::Top
               : bottom_->isChecked() ? VerticalAlign::Bottom
                                      : VerticalAlign::Centre;
    return f;
}

QString CTextStyleDlg::Text() const { return TextStyleText(Fields()); }

// The Qt font dialog is used rather than the native one. Cancelling leaves the description and the
// sample unchanged.
void CTextStyleDlg::ChooseFont() {
    QFontDialog dialog(FontOfStyle(fontDescription_), this);
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted) return;
    SetStyleFont(fontDescription_, dialog.selectedFont());
    Redraw(sampleColour_);
}

void CTextStyleDlg::Redraw(Rgb colour) {
    sampleColour_ = colour;
    sample_->Show(Fields(), colour);
}
