/*
 * Builds the Insert Command dialog. The user picks a DO command and its object, and, for commands
 * that take them, an ACTION and a ROLLACTION with their objects. Choosing an entry refills the
 * object list beside it from the names declared in the script text. A new command resets both
 * action choices. Every change rebuilds the preview from Choice. RunInsertCommand checks where the
 * caret is, runs the dialog, and writes the chosen text at the start of the caret's line.
 */
#include "editor/app/insert_command_dialog.h"

#include "editor/app/script_edit.h"
#include "editor/app/script_view.h"
#include "editor/logic/script_context.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QVBoxLayout>

namespace {

QListWidget* MakeList(const QStringList& entries) {
    auto* list = new QListWidget;
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->addItems(entries);
    return list;
}

// An empty string when nothing is selected, which Choice passes on for every list without a
// choice.
QString Chosen(const QListWidget* list) {
    const auto items = list->selectedItems();
    return items.isEmpty() ? QString() : items.first()->text();
}

// The chosen entry and the objects it listed go, without signals, so that clearing runs no
// handler of a choice.
void DropChoice(QListWidget* entries, QListWidget* objects) {
    const QSignalBlocker blockEntries(entries);
    entries->clearSelection();
    entries->setCurrentRow(-1);
    const QSignalBlocker blockObjects(objects);
    objects->clear();
}

}  // namespace

// Both boxes start checked, but they and their lists stay disabled until a command that takes
// actions is chosen.
InsertCommandDialog::InsertCommandDialog(const QString& scriptText, bool insideSceneBlock, QWidget* parent)
    : QDialog(parent),
      scriptText_(scriptText),
      preview_(new QLineEdit),
      commands_(MakeList(InsertCommandEntries(insideSceneBlock))),
      commandObjects_(MakeList({})),
      actionBox_(new QCheckBox(QStringLiteral("ACTION"))),
      actions_(MakeList(InsertActionEntries())),
      actionObjects_(MakeList({})),
      rollactionBox_(new QCheckBox(QStringLiteral("ROLLACTION"))),
      rollactions_(MakeList(InsertRollactionEntries())),
      rollactionObjects_(MakeList({})) {
    setWindowTitle(tr("Insert Command:"));
    preview_->setReadOnly(true);
    for (QCheckBox* box : {actionBox_, rollactionBox_}) box->setChecked(true);
    for (QWidget* widget : std::initializer_list<QWidget*>{actionBox_, actions_, actionObjects_,
                                                           rollactionBox_, rollactions_, rollactionObjects_})
        widget->setEnabled(false);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(tr("Command")), 0, 0);
    grid->addWidget(new QLabel(tr("Object")), 0, 1);
    grid->addWidget(commands_, 1, 0);
    grid->addWidget(commandObjects_, 1, 1);
    grid->addWidget(actionBox_, 2, 0);
    grid->addWidget(actions_, 3, 0);
    grid->addWidget(actionObjects_, 3, 1);
    grid->addWidget(rollactionBox_, 4, 0);
    grid->addWidget(rollactions_, 5, 0);
    grid->addWidget(rollactionObjects_, 5, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(preview_);
    layout->addLayout(grid);
    layout->addWidget(buttons);

    // A change to one of the three entry lists refills its objects. A change to an object list
    // only refreshes the preview.
    connect(commands_, &QListWidget::itemSelectionChanged, this, &InsertCommandDialog::OnCommandChosen);
    connect(actions_, &QListWidget::itemSelectionChanged, this, &InsertCommandDialog::OnActionChosen);
    connect(rollactions_, &QListWidget::itemSelectionChanged, this, &InsertCommandDialog::OnRollactionChosen);
    for (QListWidget* objects : {commandObjects_, actionObjects_, rollactionObjects_})
        connect(objects, &QListWidget::itemSelectionChanged, this, &InsertCommandDialog::UpdatePreview);
    connect(actionBox_, &QCheckBox::toggled, this,
            [this] { EnableActionLists(actionBox_, actions_, actionObjects_); });
    connect(rollactionBox_, &QCheckBox::toggled, this,
            [this] { EnableActionLists(rollactionBox_, rollactions_, rollactionObjects_); });
    commands_->setFocus();
}

InsertCommandChoice InsertCommandDialog::Choice() const {
    return {Chosen(commands_),    Chosen(commandObjects_),   actionBox_->isChecked(),
            Chosen(actions_),     Chosen(actionObjects_),    rollactionBox_->isChecked(),
            Chosen(rollactions_), Chosen(rollactionObjects_)};
}

// Signals are blocked while the list is cleared and filled, so no object selection handler runs
// partway. The names are sorted ignoring case.
void InsertCommandDialog::FillObjects(QListWidget* objects, const QString& entry) {
    const QSignalBlocker block(objects);
    objects->clear();
    QStringList names = ObjectNamesFor(scriptText_, entry);
    names.sort(Qt::CaseInsensitive);
    objects->addItems(names);
}

// Action and rollaction choices are dropped on every command change. EnableActionLists then sets
// the lists' state and refreshes the preview, so no separate preview update is needed.
void InsertCommandDialog::OnCommandChosen() {
    FillObjects(commandObjects_, Chosen(commands_));
    takesActions_ = TakesActions(Chosen(commands_));
    DropChoice(actions_, actionObjects_);
    DropChoice(rollactions_, rollactionObjects_);
    actionBox_->setEnabled(takesActions_);
    rollactionBox_->setEnabled(takesActions_);
    EnableActionLists(actionBox_, actions_, actionObjects_);
    EnableActionLists(rollactionBox_, rollactions_, rollactionObjects_);
}

void InsertCommandDialog::OnActionChosen() {
    FillObjects(actionObjects_, Chosen(actions_));
    UpdatePreview();
}

void InsertCommandDialog::OnRollactionChosen() {
    FillObjects(rollactionObjects_, Chosen(rollactions_));
    UpdatePreview();
}

// An unchecked ACTION or ROLLACTION keeps no choice, so the text shows none.
void InsertCommandDialog::EnableActionLists(const QCheckBox* box, QListWidget* entries,
                                            QListWidget* objects) {
    // Example: for a command that takes no actions, takesActions_ is false, so both lists are
    // cleared and disabled whatever the box shows.
    const bool on = takesActions_ && box->isChecked();
    if (!on) DropChoice(entries, objects);
    entries->setEnabled(on);
    objects->setEnabled(on);
    UpdatePreview();
}

void InsertCommandDialog::UpdatePreview() { preview_->setText(CommandPreview(Choice())); }

// The caret position is the start of the selection. An error from AddContextError, given as UTF-8
// bytes, stops before the dialog opens. Whether the caret is inside a scene block chooses which
// command entries are listed.
bool RunInsertCommand(QWidget* parent, ScriptView& view) {
    const QString text = view.toPlainText();
    const int caret = view.textCursor().selectionStart();
    if (const auto error = AddContextError(AddKind::Command, text, caret)) {
        QMessageBox::warning(parent, parent->windowTitle(),
                             QString::fromUtf8(error->data(), static_cast<qsizetype>(error->size())));
        return false;
    }
    InsertCommandDialog dialog(text, IsInsideSceneBlock(text, caret), parent);
    if (dialog.exec() != QDialog::Accepted) return false;
    const InsertCommandChoice choice = dialog.Choice();
    const QString inserted = InsertedCommandText(choice);
    // OK with nothing chosen would only add an empty indented line.
    if (inserted.isEmpty()) return false;
    // InsertedCommandIndent derives the indent from the same choice as the text.
    InsertAtLineStart(view, inserted, InsertedCommandIndent(choice));
    return true;
}
