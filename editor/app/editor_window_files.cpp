// The editor window's document commands: new, open, save, reload, close, find, and the commands
// that start other programs.

#include "editor/app/editor_window.h"

#include "editor/app/find_dialog.h"
#include "editor/app/new_app_wizard.h"
#include "editor/app/preview_file_dialog.h"
#include "editor/app/script_frame.h"
#include "editor/app/script_view.h"
#include "editor/app/view_font.h"
#include "editor/logic/editor_texts.h"
#include "editor/logic/new_application.h"
#include "editor/logic/runtime_start.h"
#include "platform/ipc/window_title.h"
#include "platform/shell/command_line.h"
#include "platform/shell/file_association.h"
#include "platform/shell/manual_files.h"
#include "platform/shell/program_start.h"
#include "platform/system/physical_memory.h"

#include <QApplication>
#include <QFileDialog>
#include <QMdiArea>
#include <QMessageBox>
#include <QStatusBar>

namespace {

// The one filter used by every open and save dialog in this file, so only .tvs scripts are listed.
const QString kFilter = QStringLiteral("Tavrin Files (*.tvs)");

// Turns a filesystem path into a QString through its native narrow string, for dialog folders and
// message text.
QString Native(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

}  // namespace

// Settings are applied before the frame is shown, so the view first appears with the current font,
// tab stops and word wrap. The frame is handed MaybeSave as a callback that takes its view.
ScriptFrame* EditorWindow::AddFrame(ScriptView* view) {
    ApplyViewSettings(*view);
    auto* frame = new ScriptFrame(view, [this](ScriptView& v) { return MaybeSave(v); });
    // A child frame shows its own icon when maximized; without one it would show the toolkit's.
    frame->setWindowIcon(windowIcon());
    area_->addSubWindow(frame);
    // The last maximize or restore of any frame is stored in settings_.showCmd, and the check
    // further down opens every later frame in that same state.
    connect(frame, &ScriptFrame::ShowStateChanged, this,
            [this](bool maximized) { settings_.showCmd = maximized ? kShowMaximized : kShowNormal; });
    // UpdateMenus is queued rather than called here, so it runs from the event loop once the
    // frame's destruction has finished, not while the frame is being torn down.
    connect(frame, &QObject::destroyed, this,
            [this] { QMetaObject::invokeMethod(this, &EditorWindow::UpdateMenus, Qt::QueuedConnection); });
    // The captured view pointer lives no longer than the connection, because Qt drops a connection
    // when its sender is destroyed.
    connect(view, &ScriptView::RightClicked, this, [this, view] { RunRightButtonRule(*view); });
    connect(view, &ScriptView::TextLimitReached, this,
            [this] { QMessageBox::warning(this, windowTitle(), tr("Editor running out of memory :(")); });
    if (settings_.showCmd == kShowMaximized) {
        frame->showMaximized();
    } else {
        frame->show();
    }
    view->setFocus();
    UpdateMenus();
    return frame;
}

void EditorWindow::ApplyViewSettings(ScriptView& view) const {
    if (settings_.font.IsSet()) view.setFont(FontFromSetting(settings_.font));
    view.SetTabStopCharacters(TabStopCharacters(settings_.tabStops));
    view.SetWordWrap(settings_.wordWrap);
}

void EditorWindow::ApplyToAllViews() {
    for (QMdiSubWindow* window : area_->subWindowList()) {
        if (auto* view = qobject_cast<ScriptView*>(window->widget())) ApplyViewSettings(*view);
    }
    UpdateMenus();
}

// True when the script ends up shown, either found already open or newly loaded. False only when
// loading fails. Untitled views are skipped because they have no path to compare.
// std::filesystem::equivalent compares the files themselves, so two spellings of one path still
// match.
bool EditorWindow::OpenScript(const std::filesystem::path& path) {
    // A script already open is brought forward rather than opened twice.
    for (QMdiSubWindow* window : area_->subWindowList()) {
        auto* view = qobject_cast<ScriptView*>(window->widget());
        if (view != nullptr && !view->IsUntitled() && std::filesystem::equivalent(view->Path(), path)) {
            area_->setActiveSubWindow(window);
            return true;
        }
    }
    // No frame owns the view yet, so a failed load must delete it here.
    auto* view = new ScriptView;
    if (!view->Load(path)) {
        delete view;
        QMessageBox::warning(this, windowTitle(), tr("Cannot open %1.").arg(Native(path)));
        return false;
    }
    AddFrame(view);
    // Only a script that really loaded enters the recent list.
    AddRecent(path);
    return true;
}

// True means the caller may go on: the text is unmodified, the user answered No, or the save
// succeeded. False on Cancel, or when the save is cancelled or fails.
bool EditorWindow::MaybeSave(ScriptView& view) {
    if (!view.document()->isModified()) return true;
    const auto answer =
        QMessageBox::question(this, windowTitle(), tr("Save changes to %1?").arg(view.Title()),
                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer == QMessageBox::Cancel) return false;
    if (answer == QMessageBox::No) return true;
    return SaveScript(view, false);
}

// A name is asked for on Save As and for an untitled view, whose path is empty. The dialog's
// default suffix turns a typed "intro" into "intro.tvs". For Save As, the current path is
// preselected in the dialog.
bool EditorWindow::SaveScript(ScriptView& view, bool askForName) {
    std::filesystem::path path = view.Path();
    if (askForName || path.empty()) {
        QFileDialog dialog(this, tr("Save Tavrin Script"), Native(dataFolder_ / "Scripts"), kFilter);
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QStringLiteral("tvs"));
        if (!path.empty()) dialog.selectFile(Native(path));
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
        path = dialog.selectedFiles().first().toStdString();
    }
    // Recents and menus change only after a successful save; a failed one leaves both as they
    // were.
    if (!view.Save(path)) {
        QMessageBox::warning(this, windowTitle(), tr("Cannot save %1.").arg(Native(path)));
        return false;
    }
    AddRecent(path);
    UpdateMenus();
    return true;
}

// ReloadQuestion builds its question from whether the text is modified. Any answer but Ok leaves
// the view untouched.
bool EditorWindow::ReloadScript(ScriptView& view) {
    const auto answer = QMessageBox::question(
        this, windowTitle(),
        QString::fromStdString(ReloadQuestion(view.Path().string(), view.document()->isModified())),
        QMessageBox::Ok | QMessageBox::Cancel);
    if (answer != QMessageBox::Ok) return false;
    if (!view.Reload()) {
        QMessageBox::warning(this, windowTitle(), tr("Cannot open %1.").arg(Native(view.Path())));
        return false;
    }
    return true;
}

// In ExistingFile mode at most one file is returned. Each selected file still goes through
// OpenScript, which brings forward a script that is already open.
void EditorWindow::OnOpen() {
    PreviewFileDialog dialog(this, tr("Open Tavrin Script"), Native(dataFolder_ / "Scripts"), kFilter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted) return;
    for (const QString& file : dialog.selectedFiles()) OpenScript(file.toStdString());
}

// Only a view whose file exists on disk is reloaded; other views are ignored.
void EditorWindow::OnReload() {
    if (ScriptView* view = ActiveView(); view != nullptr && view->FileExists()) ReloadScript(*view);
}

// Answering Yes to the save question and then failing to save stops here. Answering No starts the
// runtime on the file as it is on disk, without the unsaved edits. Example: a modified script and
// the answer No means the edits are not in what the runtime loads.
void EditorWindow::OnInteractiveDesign() {
    ScriptView* view = ActiveView();
    if (view == nullptr || !view->FileExists()) return;
    if (view->document()->isModified() &&
        QMessageBox::question(this, windowTitle(), tr(kSaveScriptFirst),
                              QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes &&
        !SaveScript(*view, false))
        return;
    // The runtime takes everything after its name as the script's path. Handing the path over as
    // one argument keeps it exactly as it is, blanks and all, with no quoting to undo; made absolute
    // so that it neither depends on the runtime's folder nor reads as one of its options.
    const std::string runtime = (programFolder_ / "Vistrel.dll").string();
    const int result = StartProgram(runtime, {std::filesystem::absolute(view->Path()).string()});
    // StartSucceeded decides from StartProgram's result whether the start worked;
    // RuntimeStartError gives the text for a failure.
    if (!StartSucceeded(result))
        QMessageBox::warning(this, windowTitle(), QString::fromStdString(RuntimeStartError(result)));
}

// The manual is located under programFolder_ and opened in the browser.
void EditorWindow::OnHelpContents() { OpenInBrowser(ManualFile(programFolder_)); }

// Physical memory is optional and shows as Unavailable when absent. Disk space is measured for the
// current working directory with the error_code overloads, so a failure passes -1 to FreeSpaceText
// instead of throwing.
void EditorWindow::OnAbout() {
    const auto memory = PhysicalMemoryBytes();
    std::error_code error;
    const auto space = std::filesystem::space(std::filesystem::current_path(error), error);
    const std::string freeText = FreeSpaceText(error ? -1 : static_cast<std::int64_t>(space.available));
    QMessageBox::about(this, tr("About TavrinEd"),
                       tr("TavrinEd, the script editor of Tavrin\n\nPhysical memory: %1\nDisk space: %2")
                           .arg(memory ? QString::fromStdString(MemoryText(*memory)) : tr("Unavailable"),
                                QString::fromStdString(freeText)));
}

// The dialog starts with the remembered text. Whatever is left in its box when the dialog closes,
// even after Close, becomes the text for Find Next.
void EditorWindow::OnFind(bool replace) {
    ScriptView* view = ActiveView();
    if (view == nullptr) return;
    FindDialog dialog(*view, findText_, replace, this);
    dialog.exec();
    findText_ = dialog.FindText();
}

// With no remembered text, Find Next opens the Find dialog instead. Otherwise it calls find with
// no flags, which searches forward from the caret and ignores case. A miss is shown in the status
// bar for 3000 ms.
void EditorWindow::OnFindNext() {
    ScriptView* view = ActiveView();
    if (view == nullptr) return;
    if (findText_.isEmpty()) {
        OnFind(false);
        return;
    }
    if (!view->find(findText_)) statusBar()->showMessage(tr("Cannot find \"%1\".").arg(findText_), 3000);
}

// Two steps, and a cancel at either returns false: the wizard, then the save location. The Scripts
// folder is created first so the dialog can open in it; the error_code result is not checked, and
// the dialog opens either way.
bool EditorWindow::NewScript() {
    NewAppWizard wizard(this);
    if (wizard.exec() != QDialog::Accepted) return false;

    const std::filesystem::path scripts = dataFolder_ / "Scripts";
    std::error_code error;
    std::filesystem::create_directories(scripts, error);
    QFileDialog dialog(this, tr("Save Tavrin Script"), Native(scripts), kFilter);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("tvs"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    return CreateApplication(wizard.TemplateName(), wizard.Values(),
                             dialog.selectedFiles().first().toStdString());
}

// The local date is read once and copied at once, since std::localtime returns shared static
// storage. The wait cursor covers only the writing. The project manager hears of the script only
// after it opens, and only when its window is found and the handover file is written. The path is
// made absolute and lexically normal, so "/d/Scripts/./a.tvs" is handed over as
// "/d/Scripts/a.tvs".
bool EditorWindow::CreateApplication(const std::string& templateName, const WizardValues& values,
                                     const std::filesystem::path& scriptPath) {
    const std::time_t now = std::time(nullptr);
    const std::tm date = *std::localtime(&now);
    NewApplicationResult result;
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        result = WriteNewApplication(programFolder_, templateName, values, scriptPath, date);
        QApplication::restoreOverrideCursor();
    }
    if (!result.ok) {
        QMessageBox::warning(this, windowTitle(), QString::fromStdString(result.error));
        return false;
    }
    // If the written script cannot be opened, the files stay written and the project manager is
    // not told.
    if (!OpenScript(scriptPath)) return false;
    // A running project manager adds the new script to its list.
    const std::string path = std::filesystem::absolute(scriptPath).lexically_normal().string();
    if (FindWindow(kProjectManagerTitle) && WriteScriptHandOver(dataFolder_, path))
        SendCommand(kProjectManagerTitle, kAddProjectCommand);
    return true;
}
