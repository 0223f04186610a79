/*
 * Parses the two flags, then reads the plan from the folder holding this program and from the
 * user's data folder. It then installs or uninstalls. Without --yes, the user chooses in a dialog
 * and each outcome is also shown in a message box; stderr gets the outcome either way.
 */
#include "projects/installer/installer_app.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>

#include <iostream>

#include "projects/installer/install_plan.h"

namespace {

enum class Choice { Install, Uninstall, Cancel };

Choice Ask(const InstallPlan& plan) {
    QMessageBox box(QMessageBox::Question, QString::fromStdString("Setup: " + plan.title),
                    QString::fromStdString(plan.Describe()));
    QPushButton* install = box.addButton(QStringLiteral("&Install"), QMessageBox::AcceptRole);
    QPushButton* uninstall = nullptr;
    // The Uninstall button appears only when the destination or the menu entry already exists.
    if (IsInstalled(plan))
        uninstall = box.addButton(QStringLiteral("&Uninstall"), QMessageBox::DestructiveRole);
    box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(install);
    box.exec();
    if (box.clickedButton() == install) return Choice::Install;
    if (uninstall != nullptr && box.clickedButton() == uninstall) return Choice::Uninstall;
    // Any other way out of the box counts as Cancel.
    return Choice::Cancel;
}

void Tell(bool interactive, const std::string& title, const std::string& text) {
    std::cerr << text << "\n";
    if (interactive)
        QMessageBox::information(nullptr, QString::fromStdString(title), QString::fromStdString(text));
}

}  // namespace

int RunInstaller(int argc, char** argv) {
    QApplication app(argc, argv);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    bool yes = false, uninstall = false;
    for (const std::string& argument : arguments) {
        if (argument == "--yes") {
            yes = true;
        } else if (argument == "--uninstall") {
            uninstall = true;
        } else {
            // Any argument other than the two flags ends the program before the plan is read.
            std::cerr << "usage: Setup.exe [--uninstall] [--yes]\n";
            return 1;
        }
    }
    const std::string dataHome =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString();
    std::string error;
    const std::optional<InstallPlan> plan =
        ReadInstallPlan(QCoreApplication::applicationDirPath().toStdString(), dataHome, error);
    if (!plan) {
        Tell(!yes, "Setup", "This Setup folder cannot be installed: " + error);
        return 1;
    }
    Choice choice = uninstall ? Choice::Uninstall : Choice::Install;
    // Asking overrides --uninstall: without --yes the flag has no effect and the dialog decides.
    if (!yes) choice = Ask(*plan);
    // Declining exits with 1, the same code as a failure.
    if (choice == Choice::Cancel) return 1;
    if (choice == Choice::Uninstall) {
        if (!Uninstall(*plan, error)) {
            Tell(!yes, "Setup", plan->title + " could not be removed completely: " + error);
            return 1;
        }
        Tell(!yes, "Setup", plan->title + " has been removed.");
        return 0;
    }
    if (!Install(*plan, error)) {
        Tell(!yes, "Setup", plan->title + " could not be installed: " + error);
        return 1;
    }
    Tell(!yes, "Setup",
         plan->title + " has been installed. Start it from the menu group \"" + plan->group + "\".");
    return 0;
}
