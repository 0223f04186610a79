/*
 * Shows the header and footer templates of a PageSetup, each beside a File Time and System Time
 * pair. It reads them back with each pair's checked button id as its time value.
 */
#include "editor/app/page_setup_dialog.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// A template field with its "File Time" (0) and "System Time" (1) choice on one row.
QButtonGroup* AddRow(QGridLayout* grid, int row, const QString& label, QLineEdit* field, int time) {
    grid->addWidget(new QLabel(label), row, 0);
    grid->addWidget(field, row, 1);
    // The group's parent is the grid layout, which owns it; QButtonGroup is no widget and so is
    // not placed in the grid.
    auto* group = new QButtonGroup(grid);
    auto* file = new QRadioButton(QObject::tr("File Time"));
    auto* system = new QRadioButton(QObject::tr("System Time"));
    group->addButton(file, 0);
    group->addButton(system, 1);
    (time == 1 ? system : file)->setChecked(true);
    grid->addWidget(file, row, 2);
    grid->addWidget(system, row, 3);
    return group;
}

}  // namespace

PageSetupDialog::PageSetupDialog(const PageSetup& setup, QWidget* parent)
    : QDialog(parent),
      header_(new QLineEdit(QString::fromStdString(setup.header))),
      footer_(new QLineEdit(QString::fromStdString(setup.footer))) {
    setWindowTitle(tr("Page Setup"));
    auto* grid = new QGridLayout(this);
    headerTime_ = AddRow(grid, 0, tr("&Header:"), header_, setup.headerTime);
    footerTime_ = AddRow(grid, 1, tr("&Footer:"), footer_, setup.footerTime);
    // A single & in a label marks a shortcut, so && is needed to show a literal &.
    grid->addWidget(new QLabel(tr("&&p page number, &&f file name, %d %m %Y %H:%M time codes")), 2, 0, 1, 4);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    grid->addWidget(buttons, 3, 0, 1, 4);
}

PageSetup PageSetupDialog::Result() const {
    // toStdString converts the templates to UTF-8.
    return {header_->text().toStdString(), footer_->text().toStdString(), headerTime_->checkedId(),
            footerTime_->checkedId()};
}
