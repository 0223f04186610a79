#pragma once

// "Sound": a sound's name, source, Loop and Sync, and what a mouse click does while it plays.

#include "editor/app/media_file_chooser.h"
#include "editor/logic/object_fields.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QRadioButton;

class CSoundDlg : public QDialog {
    Q_OBJECT

public:
    CSoundDlg(const SoundFields& fields, const ScriptSource& script, QWidget* parent = nullptr);

    SoundFields Fields() const;
    QString Text() const;
    QLineEdit* NameEdit() const { return name_; }
    MediaFileButton* SourceButton() const { return source_; }
    QCheckBox* LoopBox() const { return loop_; }
    QCheckBox* SyncBox() const { return sync_; }
    QRadioButton* IgnoreRadio() const { return ignore_; }

    // An empty name keeps the dialog open.
    void accept() override;

private:
    QLineEdit* name_;
    MediaFileButton* source_;
    QCheckBox* loop_;
    QCheckBox* sync_;
    QRadioButton* end_;
    QRadioButton* ignore_;
};
