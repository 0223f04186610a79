#pragma once

// The editor's main window "TavrinEd": scripts in MDI children, the menus with and without a
// document, the toolbar, the status bar with the caret position (timer 222) and the change watch
// (timer 223).

#include "editor/app/editor_commands.h"
#include "editor/logic/editor_settings.h"
#include "editor/logic/template_fill.h"

#include <QMainWindow>

#include <filesystem>
#include <map>
#include <memory>

class QAction;
class QLabel;
class QListWidget;
class QMdiArea;
class QMenu;
class QPrinter;
class QTimer;
class ScriptFrame;
class ScriptView;

inline constexpr int kCaretTimerId = 222;
inline constexpr int kCaretTimerMs = 200;
inline constexpr int kWatchTimerId = 223;
inline constexpr int kWatchTimerMs = 500;
inline constexpr int kRecentFileCount = 4;

class EditorWindow : public QMainWindow {
    Q_OBJECT

public:
    // programFolder holds TavrinEd.INI, Vistrel.dll, Templates/, Scripts/ and Manual/.
    explicit EditorWindow(std::filesystem::path programFolder, QWidget* parent = nullptr);
    // Reads the programs, Templates/ and Manual/ from programFolder; keeps TavrinEd.INI, Scripts/
    // and the Msg.ini hand-over in dataFolder.
    EditorWindow(std::filesystem::path programFolder, std::filesystem::path dataFolder,
                 QWidget* parent = nullptr);
    ~EditorWindow() override;

    // Shows the window as "WindowPos" left it (maximised or normal, in its place).
    void ShowAsStored();

    // Opens a script in a new child; false (with the message shown) when it cannot be read.
    bool OpenScript(const std::filesystem::path& path);
    // A new document: the new-application wizard; false when it was cancelled or failed.
    bool NewScript();
    // The wizard's work after its pages and the Save dialog: write the script and its media, open
    // it and tell a running project manager. False (with the message shown) on failure.
    bool CreateApplication(const std::string& templateName, const WizardValues& values,
                           const std::filesystem::path& scriptPath);

    void SetCommandHandler(EditorCommand command, EditorCommandHandler handler);

    ScriptView* ActiveView() const;
    QMdiArea* Area() const { return area_; }
    QLabel* CaretPane() const { return caretPane_; }
    QAction* Action(const QString& name) const;
    const EditorSettings& Settings() const { return settings_; }
    QStringList RecentFiles() const { return recent_; }

    // The ticks of the two timers, for the window's own timers and for tests.
    void UpdateCaretPane();
    void WatchFiles();

    // Reload with its question; true when the script was read again.
    bool ReloadScript(ScriptView& view);
    // Asks "Save changes to %1?" for a modified script; false when the author cancelled.
    bool MaybeSave(ScriptView& view);
    bool SaveScript(ScriptView& view, bool askForName);

    // Prints the active script onto printer without a dialog; the number of pages.
    int PrintActive(QPrinter& printer);

    // Check Script: marks and lists the findings of the runtime's check on the active script.
    void CheckScript();
    QListWidget* Findings() const { return findings_; }

    // The right-button rule on a view whose caret already moved: Modify Object, else Object
    // Definition.
    void RunRightButtonRule(ScriptView& view);

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void CreateActions();
    void CreateMenus();
    void CreateToolBar();
    void CreateStatusBar();
    void CreateFindingsPanel();
    void UpdateMenus();
    void UpdateRecentMenu();
    void AddRecent(const std::filesystem::path& path);
    ScriptFrame* AddFrame(ScriptView* view);
    void ApplyViewSettings(ScriptView& view) const;
    void ApplyToAllViews();

    void OnOpen();
    void OnReload();
    void OnPrint();
    void OnPrintPreview();
    void OnPrintSetup();
    void OnPageSetup();
    void OnTabStops();
    void OnFont();
    void OnPrinterFont();
    void OnMirrorDisplayFont();
    void OnWordWrap();
    void OnInteractiveDesign();
    void OnHelpContents();
    void OnAbout();
    void OnFind(bool replace);
    void OnFindNext();
    void RunCommand(EditorCommand command);

    std::filesystem::path programFolder_;
    std::filesystem::path dataFolder_;
    std::filesystem::path iniFile_;
    EditorSettings loaded_;
    EditorSettings settings_;
    QStringList recent_;
    QMdiArea* area_ = nullptr;
    QLabel* caretPane_ = nullptr;
    QListWidget* findings_ = nullptr;
    QTimer* caretTimer_ = nullptr;
    QTimer* watchTimer_ = nullptr;
    std::pair<int, int> shownCaret_{-1, -1};
    std::unique_ptr<QPrinter> printer_;
    QString findText_;
    std::map<QString, QAction*> actions_;
    std::map<EditorCommand, QAction*> commandActions_;
    std::map<EditorCommand, EditorCommandHandler> handlers_;
    std::vector<QAction*> recentActions_;
    QAction* recentSeparator_ = nullptr;
    std::vector<QMenu*> documentMenus_;
    std::vector<QAction*> documentActions_;
};
