#pragma once

// The main window of Reelcraft ("Tavrin Animator"): the panel at the left, the view, the menus and
// the status bar (message, image count "%4d", image size "%4dx%-4d"). One project at a time.
//
// Call order: the constructor builds the window; the caller opens a command-line file (a project,
// or a settings file with extension "ini") and shows the window. When the view is first drawn the
// settings file is read, its images appended, and with Auto = 1 a one-shot 100 ms timer creates
// the AVI to Output and closes the window on success.
//
// The commands that ask for files take the answer from a file dialog; each has a form that takes
// the path, which the dialogs call and the tests use.

#include "animator/pipeline/frame_logo.h"
#include "animator/project/reelcraft_doc.h"
#include "animator/project/reelcraft_settings.h"
#include "platform/avi/avi_codecs.h"

#include <QMainWindow>
#include <QStringList>

#include <filesystem>
#include <memory>

class CPlayerWindow;
class CReelcraftPanel;
class CReelcraftView;
class QAction;
class QLabel;
class WindowFeedback;

class CReelcraftFrame : public QMainWindow {
    Q_OBJECT

public:
    static constexpr int kAutoTimerMs = 100;
    static constexpr int kRecentFiles = 4;

    // programFolder holds Reelcraft.ini, nvtemp.avi, Images/, Samples/ and AnimHelp/.
    explicit CReelcraftFrame(std::filesystem::path programFolder);
    // AnimHelp/ from programFolder; Reelcraft.ini, nvtemp.avi, Images/ and Samples/ in dataFolder.
    CReelcraftFrame(std::filesystem::path programFolder, std::filesystem::path dataFolder);
    ~CReelcraftFrame() override;

    // A command-line file: a settings file (extension "ini", any case) becomes the settings path;
    // anything else is opened as a project.
    void OpenCommandLineFile(const std::string& path);
    // Reads the settings into the project, once.
    void ReadSettingsOnce();

    bool OpenProject(const std::string& path);
    bool SaveProject(const std::string& path);
    void NewProject();
    void ImportImages(const QStringList& paths);
    void AttachSound(const std::string& path);
    bool CreateAviTo(const std::string& path);
    bool ExtractFrom(const std::string& path);
    bool MergeFiles(const std::string& first, const std::string& second, const std::string& output);
    void Paste();
    void Copy();
    void Cut();
    void RowCommand(int command);
    void SetScreenColor(gdi::COLORREF colour);
    void ToggleFrameImages();
    void ApplyLogo(const LogoOptions& logo);
    void ViewAnimation(const std::string& path);

    CReelcraftDoc& Doc() { return doc_; }
    CReelcraftPanel* Panel() const { return panel_; }
    CReelcraftView* View() const { return view_; }
    CPlayerWindow* Player() const { return player_.get(); }
    const CReelcraftSettings& Settings() const { return settings_; }
    const avi::CompressOptions& CompressOptions() const { return compress_; }
    void SetCompressOptions(const avi::CompressOptions& options) { compress_ = options; }
    QAction* Action(const QString& objectName) const;
    QString ImageCountText() const;
    QString ImageSizeText() const;
    const std::string& CurrentPath() const { return path_; }
    QStringList RecentFiles() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    // A dropped file is opened as from the command line.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void BuildMenus();
    void BuildStatusBar();
    void RefreshAll(int selectRow);
    void ShowRow(int row);
    void UpdateCommands();
    void UpdateTitle();
    void AddRecent(const std::string& path);
    std::filesystem::path SettingsFile() const;
    void RunUnattended();

    // The file-dialog commands.
    void OnOpen();
    void OnSave();
    void OnSaveAs();
    void OnImport();
    void OnAttachSound();
    void OnCreateAvi();
    void OnExtract();
    void OnMerge();
    void OnAviSettings();
    void OnLogo();
    void OnScreenColor();
    void OnViewAnimation();
    void OnManual();

    std::filesystem::path programFolder_;
    std::filesystem::path dataFolder_;
    CReelcraftDoc doc_;
    CReelcraftSettings settings_;
    FrameLogo logo_;
    avi::CompressOptions compress_;
    std::string path_;  // the project's file; empty while "Untitled"
    bool settingsRead_ = false;
    CReelcraftPanel* panel_ = nullptr;
    CReelcraftView* view_ = nullptr;
    QLabel* countPane_ = nullptr;
    QLabel* sizePane_ = nullptr;
    std::unique_ptr<WindowFeedback> feedback_;
    std::unique_ptr<CPlayerWindow> player_;
};
