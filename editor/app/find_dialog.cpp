/*
 * Lets the user find and replace text in one ScriptView, working directly on that view's document
 * and cursor. The constructor builds either a Find or a Replace layout. Find Next, Replace and
 * Replace All are connected to its buttons. The caller reads FindText after exec to remember the
 * last search text.
 */
#include "editor/app/find_dialog.h"

#include "editor/app/script_view.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTextDocument>

FindDialog::FindDialog(ScriptView& view, const QString& text, bool replace, QWidget* parent)
    : QDialog(parent),
      view_(view),
      find_(new QLineEdit(text)),
      replace_(new QLineEdit),
      matchCase_(new QCheckBox) {
    // The replace row and its two buttons exist only in Replace mode. replace_ is always created,
    // and is hidden when it is not in the layout.
    setWindowTitle(replace ? tr("Replace") : tr("Find"));
    auto* form = new QFormLayout(this);
    form->addRow(tr("Fi&nd what:"), find_);
    if (replace) form->addRow(tr("Re&place with:"), replace_);
    matchCase_->setText(tr("Match &case"));
    form->addRow(matchCase_);
    auto* buttons = new QHBoxLayout;
    auto* next = new QPushButton(tr("&Find Next"));
    next->setDefault(true);
    connect(next, &QPushButton::clicked, this, &FindDialog::FindNext);
    buttons->addWidget(next);
    if (replace) {
        auto* one = new QPushButton(tr("&Replace"));
        connect(one, &QPushButton::clicked, this, &FindDialog::ReplaceOne);
        auto* all = new QPushButton(tr("Replace &All"));
        connect(all, &QPushButton::clicked, this, &FindDialog::ReplaceAll);
        buttons->addWidget(one);
        buttons->addWidget(all);
    }
    auto* close = new QPushButton(tr("Close"));
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(close);
    form->addRow(buttons);
    replace_->setVisible(replace);
}

QString FindDialog::FindText() const { return find_->text(); }

// The search runs from the view's cursor and honours Match case. It returns false for an empty
// search text, and when nothing more is found.
bool FindDialog::FindNext() {
    if (find_->text().isEmpty()) return false;
    const auto flags =
        matchCase_->isChecked() ? QTextDocument::FindCaseSensitively : QTextDocument::FindFlags();
    return view_.find(find_->text(), flags);
}

// Text is replaced only when the current selection equals the search text under the same case
// rule. So the first click just finds, and the next click replaces and moves on. Example: find
// "Tag" without Match case, with "tag" selected: the selection is replaced.
void FindDialog::ReplaceOne() {
    const Qt::CaseSensitivity sensitivity = matchCase_->isChecked() ? Qt::CaseSensitive : Qt::CaseInsensitive;
    QTextCursor cursor = view_.textCursor();
    if (cursor.hasSelection() && cursor.selectedText().compare(find_->text(), sensitivity) == 0)
        cursor.insertText(replace_->text());
    FindNext();
}

// The search starts at the top of the document. Each next search starts from the cursor left after
// the inserted replacement, so that text is never searched again: replacing "a" with "aa" ends
// rather than looping. The edit block makes the whole run one undo step. An empty search text
// replaces nothing and returns 0.
int FindDialog::ReplaceAll() {
    if (find_->text().isEmpty()) return 0;
    const auto flags =
        matchCase_->isChecked() ? QTextDocument::FindCaseSensitively : QTextDocument::FindFlags();
    QTextCursor edit(view_.document());
    edit.beginEditBlock();
    int count = 0;
    QTextCursor found = view_.document()->find(find_->text(), 0, flags);
    while (!found.isNull()) {
        found.insertText(replace_->text());
        ++count;
        found = view_.document()->find(find_->text(), found, flags);
    }
    edit.endEditBlock();
    return count;
}
