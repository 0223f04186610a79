// The editor window's "Check Script": the runtime's check on the text being edited, its findings
// marked in the script and listed in a panel that jumps to each.

#include "editor/app/editor_window.h"

#include "editor/app/script_view.h"
#include "editor/logic/script_findings.h"

#include <QDockWidget>
#include <QListWidget>
#include <QStatusBar>

void EditorWindow::CreateFindingsPanel() {
    // The list is created without a parent; setWidget makes the dock its parent, which CheckScript
    // relies on when it casts parentWidget to a QDockWidget.
    findings_ = new QListWidget;
    findings_->setObjectName("Findings");
    auto* dock = new QDockWidget(tr("Findings"), this);
    dock->setObjectName("FindingsPanel");
    dock->setWidget(findings_);
    addDockWidget(Qt::BottomDockWidgetArea, dock);
    // The panel stays hidden until a check finds something.
    dock->hide();
    // Row numbers match the view's findings by index, because CheckScript adds one item per
    // finding in order. The bounds check covers a different view or fewer findings than the list
    // shows.
    connect(findings_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        ScriptView* view = ActiveView();
        const int row = findings_->row(item);
        if (view != nullptr && row >= 0 && row < static_cast<int>(view->Findings().size()))
            view->GoToFinding(view->Findings()[static_cast<std::size_t>(row)]);
    });
}

void EditorWindow::CheckScript() {
    ScriptView* view = ActiveView();
    if (view == nullptr) return;
    // toLatin1 turns characters outside Latin-1 into '?', keeping one byte per character.
    const QByteArray text = view->toPlainText().toLatin1();
    view->SetFindings(
        CheckScriptText(std::string_view(text.constData(), static_cast<std::size_t>(text.size()))));
    findings_->clear();
    for (const ScriptDiagnostic& finding : view->Findings())
        findings_->addItem(tr("Ln %1, Col %2: %3")
                               .arg(finding.line)
                               .arg(finding.column)
                               .arg(QString::fromStdString(finding.message)));
    auto* dock = static_cast<QDockWidget*>(findings_->parentWidget());
    // With nothing found, the panel closes and the status bar says so for 5 seconds; otherwise the
    // caret jumps to the first finding.
    if (view->Findings().empty()) {
        dock->hide();
        statusBar()->showMessage(tr("No errors found."), 5000);
        return;
    }
    dock->show();
    view->GoToFinding(view->Findings().front());
}
