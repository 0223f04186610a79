#pragma once

// Pieces that the object dialogs share: the OK and Cancel row and the "x , y" pairs of position
// and size fields.

#include <QString>
#include <QStringList>

class QComboBox;
class QDialog;
class QGridLayout;
class QLineEdit;
class QWidget;

// OK and Cancel wired to the dialog's accept and reject, in the grid's next row.
void AddOkCancel(QDialog& dialog, QGridLayout& grid);

// A label and two short edits in the grid's next row; the edits are returned through first and
// second.
void AddPairRow(QGridLayout& grid, const QString& label, const QString& a, const QString& b,
                QLineEdit*& first, QLineEdit*& second);

// A label and a widget spanning the rest of the grid's next row.
void AddRow(QGridLayout& grid, const QString& label, QWidget* widget);

// An editable combo box with the entries in the given order, showing text (typed in when it is
// none of them); its text is written as it stands.
QComboBox* MakeChoiceCombo(const QStringList& entries, const QString& text);
