/*
 * Fills a single-selection list with the names sorted without regard to case, and accepts as soon
 * as any item becomes selected, after the selecting event has finished. Chosen then reads the
 * selected item.
 */
#include "editor/app/object_list_dialog.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QVBoxLayout>

ObjectListDialog::ObjectListDialog(const QString& kindWord, const QStringList& names, QWidget* parent)
    : QDialog(parent), list_(new QListWidget) {
    setWindowTitle(kindWord);
    QStringList sorted = names;
    // Case is ignored, so "apple" sorts before "Banana".
    sorted.sort(Qt::CaseInsensitive);
    list_->addItems(sorted);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
    // Queued, so that the click or key that chose finishes before the dialog's loop ends.
    connect(
        list_, &QListWidget::itemSelectionChanged, this,
        [this] {
            if (!list_->selectedItems().isEmpty()) accept();
        },
        Qt::QueuedConnection);
}

QString ObjectListDialog::Chosen() const {
    const auto items = list_->selectedItems();
    return items.isEmpty() ? QString() : items.first()->text();
}

void ObjectListDialog::keyPressEvent(QKeyEvent* event) {
    // Enter accepts even when nothing is selected; Chosen then returns an empty name.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
