#pragma once

// The project manager's window "Tavrin Projects": the author's projects in a list box and
// thirteen picture buttons that start everything else.
//
// Call order: the constructor reads Tavrin.ini, sizes the buttons, applies a saved layout, selects
// the first project and arms the one-shot timer 333 (the colour-depth check); the caller then
// shows the dialog and may call ListenForCommands so that the editor can add projects.

#include <QDialog>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "projects/make_setup.h"
#include "projects/manager/manager_hooks.h"
#include "projects/manager_settings.h"
#include "projects/project_list.h"

class CBmpBtn;
class QListWidget;
class WindowTitleListener;

class CTavrinDlg : public QDialog {
    Q_OBJECT

public:
    static constexpr int kDialogId = 102;
    static constexpr int kListId = 1000;
    static constexpr int kNewId = 1001;
    static constexpr int kStartId = 1002;
    static constexpr int kDeleteId = 1003;
    static constexpr int kEditId = 1004;
    static constexpr int kOptionsId = 1005;
    static constexpr int kMakeId = 1010;
    static constexpr int kImageId = 1013;
    static constexpr int kAviId = 1014;
    static constexpr int kSoundId = 1015;
    static constexpr int kToolsId = 1016;
    static constexpr int kAddId = 1017;
    static constexpr int kHelpId = 1018;
    static constexpr int kExitId = 1;
    static constexpr int kCopyingCommand = 1425;
    static constexpr int kPackageCommand = 1225;
    static constexpr int kStartTimerId = 333;
    static constexpr int kButtonWidth = 71;
    static constexpr int kButtonHeight = 21;

    // programFolder holds Tavrin.ini, the programs and the Setup folder.
    explicit CTavrinDlg(std::filesystem::path programFolder, ManagerHooks hooks = {},
                        QWidget* parent = nullptr);
    // The programs and shipped files in programFolder; what the manager writes (Tavrin.ini,
    // Msg.ini, Scripts/, Setup/, Internet/) in dataFolder.
    CTavrinDlg(std::filesystem::path programFolder, std::filesystem::path dataFolder, ManagerHooks hooks = {},
               QWidget* parent = nullptr);
    ~CTavrinDlg() override;

    // Takes the window title for other programs (platform/ipc); false when another project
    // manager holds it. Tests pass a title of their own.
    bool ListenForCommands(const std::string& title = kManagerTitle);

    // A command as WM_COMMAND would bring it: the buttons' identifiers and 3026.
    void OnCommand(int id);

    const ProjectList& Projects() const { return projects_; }
    const ManagerSettings& Settings() const { return settings_; }
    bool IsDirty() const { return dirty_; }
    QListWidget* List() const { return list_; }
    CBmpBtn* Button(int id) const;
    // The captions a Make showed, in order, for tests and for the curious.
    const std::vector<std::string>& MakeCaptions() const { return makeCaptions_; }

    // Replaces how Options edits the settings (the options dialog 129 by default): true when
    // the user pressed OK.
    using OptionsEditor = std::function<bool(ManagerSettings& settings, QWidget* parent)>;
    void SetOptionsEditor(OptionsEditor editor) { optionsEditor_ = std::move(editor); }

    // Adds a script to the list, selects it and marks the settings dirty.
    void AddProject(const std::string& scriptPath);

protected:
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    class CaptionProgress;

    void CreateControls();
    void ApplyLayout();
    void FillList();
    void EnableButtons();
    int Selected() const;
    std::string SelectedPath() const;
    std::string ScriptFolder();

    void OnNew();
    void OnAdd();
    void OnStart();
    void OnEdit();
    void OnDelete();
    void OnOptions();
    void OnMake();
    void OnTools();
    void OnHelp();
    void OnExit();
    void OnAbout();
    void SaveWhenDirty();
    void ShowCaption(const std::string& caption);

    std::filesystem::path programFolder_;
    std::filesystem::path dataFolder_;
    ManagerHooks hooks_;
    ManagerSettingsFile file_;
    ProjectList projects_;
    ManagerSettings settings_;
    bool dirty_ = false;
    std::string scriptFolder_;
    QListWidget* list_ = nullptr;
    std::map<int, CBmpBtn*> buttons_;
    OptionsEditor optionsEditor_;
    std::unique_ptr<WindowTitleListener> listener_;
    std::vector<std::string> makeCaptions_;
    int startTimer_ = 0;
};
