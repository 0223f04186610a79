#pragma once

// "Page": a picture page with its name and source.

#include "editor/app/media_file_chooser.h"
#include "editor/logic/object_fields.h"

#include <QDialog>

class QLineEdit;

class CPageDlg : public QDialog {
    Q_OBJECT

public:
    CPageDlg(const PageFields& fields, const ScriptSource& script, QWidget* parent = nullptr);

    PageFields Fields() const;
    QString Text() const;
    QLineEdit* NameEdit() const { return name_; }
    MediaFileButton* SourceButton() const { return source_; }

    // An empty name keeps the dialog open.
    void accept() override;

private:
    QLineEdit* name_;
    MediaFileButton* source_;
};
