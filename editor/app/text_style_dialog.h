#pragma once

// "Text style": a text style's name, font, three colours and alignment, with a sample of the text
// as it will look.

#include "editor/logic/object_fields.h"

#include <QDialog>
#include <QWidget>

class ColourButton;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "Aa Bb Cc Dd" on grey, two pixels inside the border, aligned and coloured as the style says.
class TextStyleSample : public QWidget {
    Q_OBJECT

public:
    explicit TextStyleSample(QWidget* parent = nullptr);
    void Show(const TextStyleFields& style, Rgb colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TextStyleFields style_;
    Rgb colour_ = kBlack;
};

// The font a style describes, and the description of a chosen font (character set kept).
QFont FontOfStyle(const TextStyleFields& style);
void SetStyleFont(TextStyleFields& style, const QFont& font);

class CTextStyleDlg : public QDialog {
    Q_OBJECT

public:
    CTextStyleDlg(const TextStyleFields& fields, QWidget* parent = nullptr);

    TextStyleFields Fields() const;
    QString Text() const;
    QLineEdit* NameEdit() const { return name_; }
    QPushButton* FontButton() const { return font_; }
    ColourButton* ColourControl() const { return colour_; }
    ColourButton* RollControl() const { return roll_; }
    ColourButton* ActiveControl() const { return active_; }
    TextStyleSample* Sample() const { return sample_; }

private:
    void ChooseFont();
    void Redraw(Rgb colour);

    TextStyleFields fontDescription_;  // the font part of the fields, as last chosen
    QLineEdit* name_;
    QPushButton* font_;
    ColourButton* colour_;
    ColourButton* roll_;
    ColourButton* active_;
    QRadioButton* left_;
    QRadioButton* centre_;
    QRadioButton* right_;
    QRadioButton* top_;
    QRadioButton* middle_;
    QRadioButton* bottom_;
    TextStyleSample* sample_;
    Rgb sampleColour_;
};
