#pragma once

// "Frame": a frame's name, background picture, position, size and colour. Only the frame named
// "base" may be centred on the screen, which leaves its position out.

#include "editor/app/media_file_chooser.h"
#include "editor/logic/object_fields.h"

#include <QDialog>

class ColourButton;
class QCheckBox;
class QLineEdit;

class CFrameDlg : public QDialog {
    Q_OBJECT

public:
    // add: a new frame, whose text comes with its first scene and closing tag.
    CFrameDlg(const FrameFields& fields, bool add, const ScriptSource& script, QWidget* parent = nullptr);

    FrameFields Fields() const;
    QString Text() const;
    QLineEdit* NameEdit() const { return name_; }
    QLineEdit* XEdit() const { return x_; }
    QCheckBox* CentreBox() const { return centre_; }
    ColourButton* ColourControl() const { return colour_; }

    // An empty name keeps the dialog open.
    void accept() override;

private:
    bool add_;
    QLineEdit* name_;
    MediaFileButton* background_;
    QLineEdit* x_ = nullptr;
    QLineEdit* y_ = nullptr;
    QLineEdit* width_ = nullptr;
    QLineEdit* height_ = nullptr;
    ColourButton* colour_;
    QCheckBox* centre_;
};
