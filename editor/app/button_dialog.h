#pragma once

// "Button", "Image" or "Text": one dialog for buttons, images and text boxes, with their pictures,
// click sound, place, type, group, look and text.

#include "editor/app/media_file_chooser.h"
#include "editor/logic/object_fields.h"

#include <QDialog>

class ColourButton;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

class CButtonDlg : public QDialog {
    Q_OBJECT

public:
    // The Text Style list offers the text styles declared in the script.
    CButtonDlg(const ButtonFields& fields, const ScriptSource& script, QWidget* parent = nullptr);

    ButtonFields Fields() const;
    QString Text() const;

    QLineEdit* NameEdit() const { return name_; }
    MediaFileButton* SoundButton() const { return sound_; }
    QLineEdit* WidthEdit() const { return width_; }
    QLineEdit* HeightEdit() const { return height_; }
    QRadioButton* KindRadio(ButtonKind kind) const;
    QRadioButton* StateRadio() const { return state_; }
    QLineEdit* GroupEdit() const { return group_; }
    QComboBox* SetCombo() const { return set_; }
    QComboBox* StyleCombo() const { return style_; }
    QComboBox* TextStyleCombo() const { return textStyle_; }
    ColourButton* ButtonColour() const { return colour_; }
    QPlainTextEdit* TextEdit() const { return text_; }

    // An empty name keeps the dialog open.
    void accept() override;

private:
    void ChooseKind(ButtonKind kind);
    void ChooseStyle(const QString& style);
    // Shows the size and colour of fields, after a rule changed them.
    void ShowSizeAndColour(const ButtonFields& fields);

    QLineEdit* name_;
    MediaFileButton* source_;
    MediaFileButton* roll_;
    MediaFileButton* active_;
    MediaFileButton* sound_;
    QLineEdit* x_ = nullptr;
    QLineEdit* y_ = nullptr;
    QLineEdit* width_ = nullptr;
    QLineEdit* height_ = nullptr;
    QRadioButton* button_;
    QRadioButton* image_;
    QRadioButton* textbox_;
    QRadioButton* command_;
    QRadioButton* state_;
    QLineEdit* group_;
    QCheckBox* autoHeight_;
    QCheckBox* scale_;
    QCheckBox* transparent_;
    ColourButton* transparency_;
    QComboBox* effect_;
    QComboBox* set_;
    QComboBox* style_;
    ColourButton* colour_;
    QComboBox* textStyle_;
    QPlainTextEdit* text_;
};
