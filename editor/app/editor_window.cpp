/*
 * Builds and runs the editor's main window with its scripts in MDI children. The constructor reads
 * the settings and the recent-file list from the INI file in the data folder, then creates the
 * actions, menus, toolbar, status bar and findings panel. Actions are kept in a map by name, and
 * the menus and toolbar look them up there. Actions and menus that need a document are shown only
 * while a script child is active. Two timers drive the caret pane and the file-change watch, and
 * closeEvent asks about saving every script before writing the settings and recent files back.
 */
#include "editor/app/editor_window.h"

#include "editor/app/script_frame.h"
#include "editor/app/script_view.h"
#include "editor/logic/editor_texts.h"
#include "editor/logic/file_watch.h"
#include "medialib/images/builtin_resources.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPrinter>
#include <QSettings>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

namespace {

constexpr const char* kTitle = "TavrinEd";
// INI section whose keys File1 to File4 hold the recent files, most recent first.
constexpr const char* kRecentSection = "Recent File List";

// One row of the command table: the command, the action's object name (its key in actions_), the
// menu text before translation, and its shortcuts, which may be none.
struct CommandEntry {
    EditorCommand command;
    const char* name;
    const char* text;
    std::vector<QKeySequence> keys;
};

// Built once, on the first call; CreateActions makes one document action per row, and the menus
// and toolbar later pick these up by name.
const std::vector<CommandEntry>& CommandEntries() {
    static const std::vector<CommandEntry> entries = {
        {EditorCommand::AddCommand, "AddCommand", "Co&mmand...", {}},
        {EditorCommand::AddFrame, "AddFrame", "&Frame...", {}},
        {EditorCommand::AddScene, "AddScene", "Sce&ne...", {}},
        {EditorCommand::AddAnimation, "AddAnimation", "&Animation...", {QKeySequence(Qt::Key_F4)}},
        {EditorCommand::AddButton, "AddButton", "&Button...", {QKeySequence(Qt::Key_F7)}},
        {EditorCommand::AddImage, "AddImage", "&Image...", {QKeySequence(Qt::Key_F8)}},
        {EditorCommand::AddPage, "AddPage", "&Page...", {QKeySequence(Qt::Key_F9)}},
        {EditorCommand::AddSound, "AddSound", "&Sound...", {QKeySequence(Qt::Key_F10)}},
        {EditorCommand::AddTextbox, "AddTextbox", "&Textbox...", {QKeySequence(Qt::Key_F11)}},
        {EditorCommand::AddTextstyle, "AddTextstyle", "T&extstyle...", {QKeySequence(Qt::Key_F12)}},
        {EditorCommand::ModifyObject,
         "ModifyObject",
         "&Modify Object...",
         {QKeySequence(Qt::Key_F2), QKeySequence(Qt::CTRL | Qt::Key_E)}},
        {EditorCommand::ObjectDefinition,
         "ObjectDefinition",
         "Object &Definition",
         {QKeySequence(Qt::ALT | Qt::Key_D)}},
        {EditorCommand::GoBack, "GoBack", "&Go Back", {QKeySequence(Qt::CTRL | Qt::Key_D)}},
        {EditorCommand::GotoBaseFrame, "GotoBaseFrame", "Base Fram&e", {}},
        {EditorCommand::GotoDoScene, "GotoDoScene", "<DO> Scene...", {}},
        {EditorCommand::GotoFrame, "GotoFrame", "&Frame...", {}},
        {EditorCommand::GotoScene, "GotoScene", "&Scene...", {}},
        {EditorCommand::GotoAnimation, "GotoAnimation", "&Animation...", {QKeySequence(Qt::ALT | Qt::Key_A)}},
        {EditorCommand::GotoButton, "GotoButton", "&Button...", {QKeySequence(Qt::ALT | Qt::Key_B)}},
        {EditorCommand::GotoImage, "GotoImage", "&Image...", {QKeySequence(Qt::ALT | Qt::Key_I)}},
        {EditorCommand::GotoTextbox, "GotoTextbox", "&Textbox...", {QKeySequence(Qt::ALT | Qt::Key_T)}},
        {EditorCommand::GotoTextstyle, "GotoTextstyle", "Textst&yle...", {}},
        {EditorCommand::GotoSound, "GotoSound", "Sound...", {}},
        {EditorCommand::GotoPage, "GotoPage", "&Page...", {}},
        {EditorCommand::GotoLearn, "GotoLearn", "<&LEARN>", {}},
        {EditorCommand::GotoDo, "GotoDo", "<D&O>", {}},
        {EditorCommand::GotoBookmark, "GotoBookmark", "Goto Bookmark", {QKeySequence(Qt::CTRL | Qt::Key_1)}},
        {EditorCommand::SetBookmark, "SetBookmark", "Set Bookmark", {QKeySequence(Qt::ALT | Qt::Key_1)}},
    };
    return entries;
}

}  // namespace

// Uses the program folder as the data folder too, so the INI file and Scripts/ sit beside the
// programs.
EditorWindow::EditorWindow(std::filesystem::path programFolder, QWidget* parent)
    : EditorWindow(programFolder, programFolder, parent) {}

// Members are initialised in declaration order, and iniFile_ needs dataFolder_ to be ready first.
// loaded_ keeps the settings as read, and settings_ starts as a copy of them; closeEvent passes
// both to SaveEditorSettings.
EditorWindow::EditorWindow(std::filesystem::path programFolder, std::filesystem::path dataFolder,
                           QWidget* parent)
    : QMainWindow(parent),
      programFolder_(std::move(programFolder)),
      dataFolder_(std::move(dataFolder)),
      iniFile_(dataFolder_ / kSettingsFileName),
      loaded_(LoadEditorSettings(iniFile_)),
      settings_(loaded_),
      area_(new QMdiArea(this)) {
    setWindowTitle(kTitle);
    setWindowIcon(QIcon(QPixmap::fromImage(LoadIconResource("TavrinEd"))));
    setAcceptDrops(true);
    setCentralWidget(area_);
    // Switching between children refreshes the document menus and the command entries.
    connect(area_, &QMdiArea::subWindowActivated, this, &EditorWindow::UpdateMenus);

    QSettings ini(QString::fromStdString(iniFile_.string()), QSettings::IniFormat);
    // Keys run from "Recent File List/File1" upward. Empty or missing entries are skipped, so gaps
    // close up: if only File1 and File3 are set, the list has two entries.
    for (int i = 1; i <= kRecentFileCount; ++i) {
        const QString file = ini.value(QStringLiteral("%1/File%2").arg(kRecentSection).arg(i)).toString();
        if (!file.isEmpty()) recent_.append(file);
    }

    // The order matters. The menus and toolbar fetch actions by name, and the toolbar and status
    // bar reach the View menu through the "ViewMenu" entry that CreateMenus stores.
    CreateActions();
    CreateMenus();
    CreateToolBar();
    CreateStatusBar();
    CreateFindingsPanel();
    // Runs with no child open, so every document action and document menu starts out hidden.
    UpdateMenus();

    // Each timer's object name carries its id, so the caret timer is "timer222" and the watch
    // timer is "timer223".
    caretTimer_ = new QTimer(this);
    caretTimer_->setObjectName(QStringLiteral("timer%1").arg(kCaretTimerId));
    connect(caretTimer_, &QTimer::timeout, this, &EditorWindow::UpdateCaretPane);
    caretTimer_->start(kCaretTimerMs);
    watchTimer_ = new QTimer(this);
    watchTimer_->setObjectName(QStringLiteral("timer%1").arg(kWatchTimerId));
    connect(watchTimer_, &QTimer::timeout, this, &EditorWindow::WatchFiles);
    watchTimer_->start(kWatchTimerMs);
}

EditorWindow::~EditorWindow() {
    // The script frames go first, while the menus they update on closing still exist.
    area_->disconnect(this);
    delete area_;
}

// Returns the action registered under this object name, or null for a name that was never added.
QAction* EditorWindow::Action(const QString& name) const {
    const auto found = actions_.find(name);
    return found == actions_.end() ? nullptr : found->second;
}

// Each action gets a window-wide shortcut context and is filed in actions_ under its name. With
// needsDocument, it also goes into documentActions_, whose members UpdateMenus hides and disables
// while no script is active.
void EditorWindow::CreateActions() {
    // slot is generic, so it accepts either a member function of the window or a lambda; the
    // window is the receiver in both cases.
    const auto add = [this](const QString& name, const QString& text, std::vector<QKeySequence> keys,
                            auto slot, bool needsDocument) {
        auto* action = new QAction(text, this);
        action->setObjectName(name);
        action->setShortcuts(QList<QKeySequence>(keys.begin(), keys.end()));
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, slot);
        actions_[name] = action;
        if (needsDocument) documentActions_.push_back(action);
        return action;
    };
    // Wraps a QPlainTextEdit member such as undo into a slot that applies it to whichever view is
    // active when the action is triggered; it does nothing when no view is active.
    const auto onView = [this](void (QPlainTextEdit::*method)()) {
        return [this, method] {
            if (ScriptView* view = ActiveView()) (view->*method)();
        };
    };
    add(
        "New", tr("&New"), {QKeySequence(Qt::CTRL | Qt::Key_N)}, [this] { NewScript(); }, false);
    add("Open", tr("&Open..."), {QKeySequence(Qt::CTRL | Qt::Key_O)}, &EditorWindow::OnOpen, false);
    add("Reload", tr("&Reload"), {}, &EditorWindow::OnReload, true);
    add(
        "Close", tr("&Close"), {}, [this] { area_->closeActiveSubWindow(); }, true);
    add(
        "Save", tr("&Save"), {QKeySequence(Qt::CTRL | Qt::Key_S)},
        [this] {
            if (ScriptView* view = ActiveView()) SaveScript(*view, false);
        },
        true);
    add(
        "SaveAs", tr("Save &As..."), {},
        [this] {
            if (ScriptView* view = ActiveView()) SaveScript(*view, true);
        },
        true);
    add("Print", tr("&Print..."), {QKeySequence(Qt::CTRL | Qt::Key_P)}, &EditorWindow::OnPrint, true);
    add("PrintPreview", tr("Print Pre&view"), {}, &EditorWindow::OnPrintPreview, true);
    add("PageSetup", tr("Page Se&tup..."), {}, &EditorWindow::OnPageSetup, false);
    add("PrintSetup", tr("P&rint Setup..."), {}, &EditorWindow::OnPrintSetup, false);
    // Exit goes through QWidget::close, so closeEvent still asks its save questions and writes the
    // settings.
    add("Exit", tr("E&xit"), {}, &QWidget::close, false);

    add("Undo", tr("&Undo"), {QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence(Qt::ALT | Qt::Key_Backspace)},
        onView(&QPlainTextEdit::undo), true);
    add("Cut", tr("Cu&t"), {QKeySequence(Qt::CTRL | Qt::Key_X), QKeySequence(Qt::SHIFT | Qt::Key_Delete)},
        onView(&QPlainTextEdit::cut), true);
    add("Copy", tr("&Copy"), {QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert)},
        onView(&QPlainTextEdit::copy), true);
    add("Paste", tr("&Paste"), {QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert)},
        onView(&QPlainTextEdit::paste), true);
    add(
        "Delete", tr("&Delete"), {},
        [this] {
            // Removes only the selected text; with no selection the document is left as it is.
            if (ScriptView* view = ActiveView()) view->textCursor().removeSelectedText();
        },
        true);
    add(
        "Find", tr("&Find..."), {QKeySequence(Qt::CTRL | Qt::Key_F)}, [this] { OnFind(false); }, true);
    add("FindNext", tr("Find &Next"), {QKeySequence(Qt::Key_F3)}, &EditorWindow::OnFindNext, true);
    add(
        "Replace", tr("R&eplace..."), {}, [this] { OnFind(true); }, true);
    add("SelectAll", tr("Select &All"), {QKeySequence(Qt::CTRL | Qt::Key_A)},
        onView(&QPlainTextEdit::selectAll), true);

    add("TabStops", tr("Set Ta&b Stops..."), {}, &EditorWindow::OnTabStops, true);
    add("Font", tr("Set &Font..."), {}, &EditorWindow::OnFont, true);
    // Printer Font and Mirror Display Font are checkable, and UpdateMenus checks exactly one of
    // them based on settings_.printFont.
    add("PrinterFont", tr("Set &Printer Font..."), {}, &EditorWindow::OnPrinterFont, true)
        ->setCheckable(true);
    add("MirrorDisplayFont", tr("&Mirror Display Font"), {}, &EditorWindow::OnMirrorDisplayFont, true)
        ->setCheckable(true);
    add("WordWrap", tr("&Word Wrap"), {}, &EditorWindow::OnWordWrap, true)->setCheckable(true);

    add("InteractiveDesign", tr("&Interactive Design"), {}, &EditorWindow::OnInteractiveDesign, true);
    add("CheckScript", tr("&Check Script"), {QKeySequence(Qt::Key_F5)}, &EditorWindow::CheckScript, true);
    add(
        "NextPane", tr("Ne&xt Pane"), {QKeySequence(Qt::Key_F6)}, [this] { area_->activateNextSubWindow(); },
        true);
    add(
        "PreviousPane", tr("Pre&vious Pane"), {QKeySequence(Qt::SHIFT | Qt::Key_F6)},
        [this] { area_->activatePreviousSubWindow(); }, true);
    add(
        "Cascade", tr("&Cascade"), {}, [this] { area_->cascadeSubWindows(); }, true);
    add(
        "Tile", tr("&Tile"), {}, [this] { area_->tileSubWindows(); }, true);
    add("HelpContents", tr("&Contents"), {QKeySequence(Qt::Key_F1)}, &EditorWindow::OnHelpContents, false);
    add("About", tr("&About TavrinEd..."), {}, &EditorWindow::OnAbout, false);

    // Every table row becomes a document action that forwards its command to RunCommand.
    // commandActions_ lets UpdateMenus enable the entry only once a handler is registered.
    for (const CommandEntry& entry : CommandEntries()) {
        QAction* action = add(
            entry.name, tr(entry.text), entry.keys, [this, c = entry.command] { RunCommand(c); }, true);
        commandActions_[entry.command] = action;
    }
}

void EditorWindow::CreateMenus() {
    // An empty name stands for a separator; any other name is looked up with Action among the
    // actions made by CreateActions.
    const auto fill = [this](QMenu* menu, std::initializer_list<const char*> names) {
        for (const char* name : names) {
            if (*name == '\0') {
                menu->addSeparator();
            } else {
                menu->addAction(Action(name));
            }
        }
    };
    QMenu* file = menuBar()->addMenu(tr("&File"));
    fill(file, {"New", "Open", "Reload", "Close", "Save", "SaveAs", "", "Print", "PrintPreview", "PageSetup",
                "PrintSetup"});
    // The recent-file entries sit between this separator and the next one. There are always
    // kRecentFileCount of them, and UpdateRecentMenu hides the ones not in use.
    recentSeparator_ = file->addSeparator();
    for (int i = 0; i < kRecentFileCount; ++i) {
        auto* action = file->addAction(QString());
        // The slot captures the index, not the path, so a click opens whatever recent_ holds at
        // that position at the time. The size check covers a list shorter than the number of
        // slots.
        connect(action, &QAction::triggered, this, [this, i] {
            if (i < recent_.size()) OpenScript(recent_[i].toStdString());
        });
        recentActions_.push_back(action);
    }
    file->addSeparator();
    fill(file, {"Exit"});

    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    fill(edit,
         {"Undo", "", "Cut", "Copy", "Paste", "Delete", "", "Find", "FindNext", "Replace", "", "SelectAll"});
    QMenu* options = menuBar()->addMenu(tr("&Options"));
    fill(options, {"TabStops", "Font", "PrinterFont", "MirrorDisplayFont", "", "WordWrap"});
    QMenu* view = menuBar()->addMenu(tr("&View"));
    QMenu* go = menuBar()->addMenu(tr("&Goto"));
    fill(go, {"ObjectDefinition", "GoBack",     "",          "GotoBaseFrame",
              "GotoDoScene",      "",           "GotoFrame", "GotoScene",
              "GotoAnimation",    "GotoButton", "GotoImage", "GotoTextbox",
              "GotoTextstyle",    "GotoSound",  "GotoPage",  "",
              "GotoLearn",        "GotoDo",     "",          "GotoBookmark",
              "SetBookmark"});
    // No mnemonic: Alt+A is Goto Animation, Alt+D Object Definition.
    QMenu* addMenu = menuBar()->addMenu(tr("Add"));
    fill(addMenu, {"AddCommand", "", "AddFrame", "AddScene", "AddAnimation", "AddButton", "AddImage",
                   "AddPage", "AddSound", "AddTextbox", "AddTextstyle", "", "ModifyObject"});
    QMenu* start = menuBar()->addMenu(tr("&Start"));
    fill(start, {"InteractiveDesign", "CheckScript"});
    QMenu* window = menuBar()->addMenu(tr("&Window"));
    fill(window, {"Cascade", "Tile", "", "NextPane", "PreviousPane"});
    QMenu* help = menuBar()->addMenu(tr("&Help"));
    fill(help, {"HelpContents", "", "About"});
    // These menus disappear entirely while no script is active; File, View and Help always stay.
    documentMenus_ = {edit, options, go, addMenu, start, window};
    // View holds the bar toggles, made with the bars.
    actions_["ViewMenu"] = view->menuAction();
}

void EditorWindow::CreateToolBar() {
    QToolBar* bar = addToolBar(tr("Toolbar"));
    bar->setObjectName("Toolbar");
    bar->setIconSize(QSize(16, 16));
    // Empty names become separators. Each other name is an action from CreateActions and gets its
    // icon here before joining the bar.
    for (const char* name : {"New",
                             "Open",
                             "Save",
                             "",
                             "Cut",
                             "Copy",
                             "Paste",
                             "",
                             "Undo",
                             "",
                             "AddAnimation",
                             "AddButton",
                             "AddImage",
                             "AddPage",
                             "AddSound",
                             "AddTextbox",
                             "AddTextstyle",
                             "",
                             "AddCommand",
                             "",
                             "ModifyObject",
                             "",
                             "ObjectDefinition",
                             "GoBack",
                             "",
                             "InteractiveDesign",
                             "",
                             "Print",
                             "HelpContents"}) {
        if (*name == '\0') {
            bar->addSeparator();
        } else {
            // The built-in art has an icon for each entry, "Tool" + the action's name.
            QAction* action = Action(name);
            action->setIcon(QIcon(QPixmap::fromImage(LoadIconResource(std::string("Tool") + name))));
            bar->addAction(action);
        }
    }
    // The View menu was stored as an action in CreateMenus; menu() gives the menu back so the
    // toolbar's show/hide toggle can be added to it.
    QMenu* view = static_cast<QMenu*>(Action("ViewMenu")->menu());
    view->addAction(bar->toggleViewAction());
}

void EditorWindow::CreateStatusBar() {
    caretPane_ = new QLabel(this);
    caretPane_->setObjectName("CaretPane");
    // Wide enough for four-digit line and column numbers plus a small margin, so the pane keeps
    // its width as the caret moves.
    caretPane_->setMinimumWidth(
        caretPane_->fontMetrics().horizontalAdvance(QStringLiteral("Ln 0000, Col 0000")) + 8);
    statusBar()->addPermanentWidget(caretPane_);
    statusBar()->showMessage(tr("Ready"));
    auto* toggle = new QAction(tr("&Status Bar"), this);
    toggle->setCheckable(true);
    toggle->setChecked(true);
    connect(toggle, &QAction::toggled, statusBar(), &QWidget::setVisible);
    static_cast<QMenu*>(Action("ViewMenu")->menu())->addAction(toggle);
}

// Falls back to the current child when none is active, for example while the main window itself is
// inactive. Returns null when there are no children or the child's widget is not a ScriptView.
ScriptView* EditorWindow::ActiveView() const {
    QMdiSubWindow* window = area_->activeSubWindow();
    if (window == nullptr && !area_->subWindowList().isEmpty()) window = area_->currentSubWindow();
    return window == nullptr ? nullptr : qobject_cast<ScriptView*>(window->widget());
}

// Document actions follow whether a script is active. Reload and Interactive Design also need the
// script's file to exist on disk. Command entries additionally need a handler from
// SetCommandHandler.
void EditorWindow::UpdateMenus() {
    ScriptView* view = ActiveView();
    const bool document = view != nullptr;
    for (QMenu* menu : documentMenus_) menu->menuAction()->setVisible(document);
    for (QAction* action : documentActions_) {
        action->setVisible(document);
        action->setEnabled(document);
    }
    if (document) {
        const bool exists = view->FileExists();
        Action("Reload")->setEnabled(exists);
        Action("InteractiveDesign")->setEnabled(exists);
        Action("WordWrap")->setChecked(settings_.wordWrap);
        // Exactly one of the two font entries is checked: Printer Font when a print font is set,
        // Mirror Display Font otherwise.
        Action("PrinterFont")->setChecked(settings_.printFont.IsSet());
        Action("MirrorDisplayFont")->setChecked(!settings_.printFont.IsSet());
    }
    for (const auto& [command, action] : commandActions_)
        action->setEnabled(document && handlers_.count(command));
    UpdateRecentMenu();
}

void EditorWindow::UpdateRecentMenu() {
    for (int i = 0; i < kRecentFileCount; ++i) {
        QAction* action = recentActions_[static_cast<std::size_t>(i)];
        action->setVisible(i < recent_.size());
        // Entries read "&1 path" to "&4 path", so the keys 1 to 4 pick them while the File menu is
        // open.
        if (i < recent_.size()) action->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(recent_[i]));
    }
    // With an empty list, the separator before the slots is hidden along with the slots.
    recentSeparator_->setVisible(!recent_.isEmpty());
}

void EditorWindow::AddRecent(const std::filesystem::path& path) {
    // Paths are made absolute and normalised before comparing, so "a/../b.txt" and "b.txt" in the
    // same folder give one entry.
    const QString file = QString::fromStdString(std::filesystem::absolute(path).lexically_normal().string());
    // Removing and then prepending moves an existing entry to the top instead of duplicating it.
    // The loop trims the list to kRecentFileCount, so a fifth distinct file drops the oldest one.
    recent_.removeAll(file);
    recent_.prepend(file);
    while (recent_.size() > kRecentFileCount) recent_.removeLast();
    UpdateRecentMenu();
}

// Replaces any handler set earlier for the same command. Refreshing the menus enables the
// command's entry at once if a script is active.
void EditorWindow::SetCommandHandler(EditorCommand command, EditorCommandHandler handler) {
    handlers_[command] = std::move(handler);
    UpdateMenus();
}

// Does nothing without an active script or a registered handler. The handler's boolean result is
// ignored here; only the right-button rule uses it.
void EditorWindow::RunCommand(EditorCommand command) {
    ScriptView* view = ActiveView();
    const auto handler = handlers_.find(command);
    if (view != nullptr && handler != handlers_.end()) handler->second(*view);
}

// Activates the view's child window first, so the handlers and the menus treat it as the active
// script. Object Definition runs only when Modify Object has no handler or its handler returned
// false.
void EditorWindow::RunRightButtonRule(ScriptView& view) {
    if (QMdiSubWindow* frame = qobject_cast<QMdiSubWindow*>(view.parentWidget()))
        area_->setActiveSubWindow(frame);
    const auto modify = handlers_.find(EditorCommand::ModifyObject);
    if (modify != handlers_.end() && modify->second(view)) return;
    const auto definition = handlers_.find(EditorCommand::ObjectDefinition);
    if (definition != handlers_.end()) definition->second(view);
}

// The first tick always writes the label, because shownCaret_ starts at (-1, -1). Later ticks
// rewrite it only when the line or column changed. With no active view, the last text stays.
void EditorWindow::UpdateCaretPane() {
    ScriptView* view = ActiveView();
    if (view == nullptr) return;
    const std::pair<int, int> caret = view->CaretLineColumn();
    if (caret == shownCaret_) return;
    shownCaret_ = caret;
    caretPane_->setText(QString::fromStdString(CaretPaneText(caret.first, caret.second)));
}

void EditorWindow::WatchFiles() {
    // The timer stays stopped while the question may be up, so it is never asked twice.
    watchTimer_->stop();
    ScriptView* view = ActiveView();
    if (view != nullptr) {
        FileWatchState state;
        state.focusInScriptView = QApplication::focusWidget() == view;
        state.timeValid = view->TimeValid();
        state.stored = view->StoredTime();
        // The file's time on disk is read only while the view has focus and its stored time is
        // valid. Otherwise onDisk stays empty when FileChangedOnDisk judges the state.
        if (state.focusInScriptView && state.timeValid) state.onDisk = FileTime(view->Path());
        if (FileChangedOnDisk(state)) {
            // The stored time is updated before ReloadScript asks its question, whatever the
            // author answers there.
            view->SetStoredTime(*state.onDisk);
            ReloadScript(*view);
        }
    }
    // Reload and Interactive Design follow the file's existence, which can change at any time.
    UpdateMenus();
    // Restarting only after the work is done keeps 500 ms between the end of one check and the
    // start of the next.
    watchTimer_->start(kWatchTimerMs);
}

// Index 6 to 9 hold left, top, right and bottom, with right and bottom exclusive, which is why one
// is subtracted for QRect's inclusive corner; 0, 0, 800, 600 gives an 800 by 600 rectangle. The
// window is maximised when index 1 is kShowMaximized or index 0 is kRestoreToMaximized. Without a
// stored placement, it opens at 800 by 600.
void EditorWindow::ShowAsStored() {
    if (settings_.windowPos) {
        const WindowPlacement& p = *settings_.windowPos;
        setGeometry(QRect(QPoint(p[6], p[7]), QPoint(p[8] - 1, p[9] - 1)));
        if (p[1] == kShowMaximized || p[0] == kRestoreToMaximized) {
            showMaximized();
            return;
        }
    } else {
        resize(800, 600);
    }
    show();
}

void EditorWindow::closeEvent(QCloseEvent* event) {
    // A single cancelled save question stops the close before any timer is stopped or anything is
    // written.
    for (QMdiSubWindow* window : area_->subWindowList()) {
        auto* view = qobject_cast<ScriptView*>(window->widget());
        if (view != nullptr && !MaybeSave(*view)) {
            event->ignore();
            return;
        }
    }
    caretTimer_->stop();
    watchTimer_->stop();
    // normalGeometry keeps the restored rectangle even while the window is maximised. The
    // placement written mirrors ShowAsStored: right and bottom are stored exclusive by adding one,
    // and index 2 to 5 are stored as -1.
    const QRect normal = normalGeometry();
    const bool maximized = isMaximized();
    settings_.windowPos = WindowPlacement{maximized ? kRestoreToMaximized : 0,
                                          maximized ? kShowMaximized : kShowNormal,
                                          -1,
                                          -1,
                                          -1,
                                          -1,
                                          normal.left(),
                                          normal.top(),
                                          normal.right() + 1,
                                          normal.bottom() + 1};
    // The settings as loaded are passed alongside the current ones. A failed write only shows a
    // status message, and closing continues.
    if (!SaveEditorSettings(iniFile_, settings_, loaded_))
        statusBar()->showMessage(tr("The settings could not be saved."));
    QSettings ini(QString::fromStdString(iniFile_.string()), QSettings::IniFormat);
    // Slots beyond the list's length are removed, so a shorter list leaves no old FileN keys
    // behind.
    for (int i = 0; i < kRecentFileCount; ++i) {
        const QString key = QStringLiteral("%1/File%2").arg(kRecentSection).arg(i + 1);
        if (i < recent_.size()) {
            ini.setValue(key, recent_[i]);
        } else {
            ini.remove(key);
        }
    }
    // Closing the children now, after every question was answered, asks nothing more.
    for (QMdiSubWindow* window : area_->subWindowList()) {
        if (auto* view = qobject_cast<ScriptView*>(window->widget())) view->document()->setModified(false);
    }
    area_->closeAllSubWindows();
    event->accept();
}

void EditorWindow::dragEnterEvent(QDragEnterEvent* event) {
    // Any drag that carries URLs is accepted here; non-local URLs are skipped on drop.
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void EditorWindow::dropEvent(QDropEvent* event) {
    for (const QUrl& url : event->mimeData()->urls()) {
        // Each local file is opened in turn. A file that fails is reported by OpenScript, and the
        // later files are still opened.
        if (url.isLocalFile()) OpenScript(url.toLocalFile().toStdString());
    }
    event->acceptProposedAction();
}
