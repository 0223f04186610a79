#pragma once

// "Insert Command:": a command of the DO section with its object, an optional ACTION and
// ROLLACTION, and a preview line that always shows what OK inserts.

#include "editor/logic/insert_command.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QListWidget;
class ScriptView;

class InsertCommandDialog : public QDialog {
    Q_OBJECT

public:
    // scriptText supplies the declared objects; inside a scene block the full command list shows,
    // elsewhere only "Scene / End".
    InsertCommandDialog(const QString& scriptText, bool insideSceneBlock, QWidget* parent = nullptr);

    InsertCommandChoice Choice() const;

    QLineEdit* Preview() const { return preview_; }
    QListWidget* Commands() const { return commands_; }
    QListWidget* CommandObjects() const { return commandObjects_; }
    QCheckBox* ActionBox() const { return actionBox_; }
    QListWidget* Actions() const { return actions_; }
    QListWidget* ActionObjects() const { return actionObjects_; }
    QCheckBox* RollactionBox() const { return rollactionBox_; }
    QListWidget* Rollactions() const { return rollactions_; }
    QListWidget* RollactionObjects() const { return rollactionObjects_; }

private:
    void OnCommandChosen();
    void OnActionChosen();
    void OnRollactionChosen();
    // The lists behind a checkbox are usable while the command takes actions and it is checked.
    void EnableActionLists(const QCheckBox* box, QListWidget* entries, QListWidget* objects);
    void FillObjects(QListWidget* objects, const QString& entry);
    void UpdatePreview();

    QString scriptText_;
    QLineEdit* preview_;
    QListWidget* commands_;
    QListWidget* commandObjects_;
    QCheckBox* actionBox_;
    QListWidget* actions_;
    QListWidget* actionObjects_;
    QCheckBox* rollactionBox_;
    QListWidget* rollactions_;
    QListWidget* rollactionObjects_;
    bool takesActions_ = false;
};

// Add Command on a view: refused with its message outside the DO section; otherwise the dialog,
// and on OK its text at the start of the caret's line. True when text was inserted.
bool RunInsertCommand(QWidget* parent, ScriptView& view);
