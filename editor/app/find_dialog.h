#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class ScriptView;

// Find and Replace on one script: Find Next searches from the caret; Replace replaces the found
// text and finds the next; Replace All replaces every occurrence as one undo step.
class FindDialog : public QDialog {
    Q_OBJECT

public:
    FindDialog(ScriptView& view, const QString& text, bool replace, QWidget* parent = nullptr);
    QString FindText() const;

    bool FindNext();
    void ReplaceOne();
    int ReplaceAll();

private:
    ScriptView& view_;
    QLineEdit* find_;
    QLineEdit* replace_;
    QCheckBox* matchCase_;
};
