/*
 * Builds rows of a QGridLayout for the object dialogs. Each helper appends at grid.rowCount(), so
 * rows come out in the order of the calls, and AddOkCancel must come last to sit at the bottom.
 * Each label is a buddy of its field, so the label's & shortcut moves focus there.
 */
#include "editor/app/object_dialog_parts.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

// Fixed width in pixels of each number edit of a pair.
constexpr int kNumberWidth = 56;

QLineEdit* NumberEdit(const QString& text) {
    auto* edit = new QLineEdit(text);
    edit->setFixedWidth(kNumberWidth);
    return edit;
}

}  // namespace

void AddOkCancel(QDialog& dialog, QGridLayout& grid) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // A column span of -1 stretches the buttons to the grid's last column.
    grid.addWidget(buttons, grid.rowCount(), 0, 1, -1);
}

void AddPairRow(QGridLayout& grid, const QString& label, const QString& a, const QString& b,
                QLineEdit*& first, QLineEdit*& second) {
    first = NumberEdit(a);
    second = NumberEdit(b);
    auto* pair = new QHBoxLayout;
    pair->addWidget(first);
    pair->addWidget(new QLabel(QStringLiteral(",")));
    pair->addWidget(second);
    pair->addStretch();
    const int row = grid.rowCount();
    auto* text = new QLabel(label);
    // The buddy is the first edit, so the label's shortcut lands on the x or width value.
    text->setBuddy(first);
    grid.addWidget(text, row, 0);
    grid.addLayout(pair, row, 1, 1, -1);
}

void AddRow(QGridLayout& grid, const QString& label, QWidget* widget) {
    const int row = grid.rowCount();
    auto* text = new QLabel(label);
    text->setBuddy(widget);
    grid.addWidget(text, row, 0);
    grid.addWidget(widget, row, 1, 1, -1);
}

QComboBox* MakeChoiceCombo(const QStringList& entries, const QString& text) {
    auto* combo = new QComboBox;
    combo->setEditable(true);
    // With NoInsert, typed text never becomes a list entry, but currentText still returns it.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->addItems(entries);
    combo->setCurrentText(text);
    return combo;
}
