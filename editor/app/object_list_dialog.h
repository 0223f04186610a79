#pragma once

// The list of declared objects that the Goto list jumps offer: a sorted list under the kind word.
// Choosing an entry (a click or an arrow key) closes it with OK at once, as does Enter; Esc
// cancels.

#include <QDialog>

class QListWidget;

class ObjectListDialog : public QDialog {
    Q_OBJECT

public:
    ObjectListDialog(const QString& kindWord, const QStringList& names, QWidget* parent = nullptr);

    // The chosen name; empty when none was chosen.
    QString Chosen() const;
    QListWidget* List() const { return list_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QListWidget* list_;
};
