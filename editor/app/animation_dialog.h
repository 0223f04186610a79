#pragma once

// "Animation": an animation's name, source, Loop, Sync, Stay, click behaviour, position and size.

#include "editor/app/media_file_chooser.h"
#include "editor/logic/object_fields.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QRadioButton;

class CAnimationDlg : public QDialog {
    Q_OBJECT

public:
    CAnimationDlg(const AnimationFields& fields, const ScriptSource& script, QWidget* parent = nullptr);

    AnimationFields Fields() const;
    QString Text() const;
    QLineEdit* NameEdit() const { return name_; }
    MediaFileButton* SourceButton() const { return source_; }
    QCheckBox* StayBox() const { return stay_; }
    QLineEdit* WidthEdit() const { return width_; }

    // An empty name keeps the dialog open.
    void accept() override;

private:
    QLineEdit* name_;
    MediaFileButton* source_;
    QCheckBox* loop_;
    QCheckBox* sync_;
    QCheckBox* stay_;
    QRadioButton* end_;
    QRadioButton* ignore_;
    QLineEdit* x_ = nullptr;
    QLineEdit* y_ = nullptr;
    QLineEdit* width_ = nullptr;
    QLineEdit* height_ = nullptr;
};
