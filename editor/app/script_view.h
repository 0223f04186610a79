#pragma once

// One open script: the plain text editor of an MDI child, with the file it came from. Scripts are
// 8-bit text; each byte is one character, so a load and a save give back the same bytes.

#include "script/error_report.h"

#include <QPlainTextEdit>

#include <filesystem>
#include <optional>
#include <vector>

class ScriptView : public QPlainTextEdit {
    Q_OBJECT

public:
    // The edit control holds at most this many characters.
    static constexpr int kTextLimit = 1048575;

    explicit ScriptView(QWidget* parent = nullptr);

    // Reads the file into the view, replacing its text, and remembers the path and the file's time.
    // False (view unchanged) when the file cannot be read or is beyond the text limit.
    bool Load(const std::filesystem::path& path);
    // Saves by writing beside the file and renaming over it, so a failed save leaves the old file.
    bool Save(const std::filesystem::path& path);
    // Reads the file again into the same view, keeping the caret where it can.
    bool Reload();

    const std::filesystem::path& Path() const { return path_; }
    bool IsUntitled() const { return path_.empty(); }
    bool FileExists() const;
    // The title: the file name, "Untitled" before the first save.
    QString Title() const;

    // The change watch's memory of the file's time; valid after a load or a save.
    bool TimeValid() const { return fileTime_.has_value(); }
    const std::optional<std::filesystem::file_time_type>& StoredTime() const { return fileTime_; }
    void SetStoredTime(std::filesystem::file_time_type time) { fileTime_ = time; }

    // Tab stop distance in characters of the current font.
    void SetTabStopCharacters(int characters);
    int TabStopCharacters() const { return tabCharacters_; }
    // Word wrap keeps text, caret, scroll position and the undo history.
    void SetWordWrap(bool wrap);
    bool WordWrap() const { return lineWrapMode() != NoWrap; }

    // Marks each finding of Check Script with a wavy underline at its line and column (both from
    // 1) and its message as the tooltip there; an empty list clears the marks. Editing clears them.
    void SetFindings(const std::vector<ScriptDiagnostic>& findings);
    const std::vector<ScriptDiagnostic>& Findings() const { return findings_; }
    // Puts the caret on a finding.
    void GoToFinding(const ScriptDiagnostic& finding);

    // Caret line and column, both from 0.
    std::pair<int, int> CaretLineColumn() const;

signals:
    // The right-button rule: the caret has moved to the clicked point; the frame runs Modify
    // Object and, when that does nothing, Object Definition.
    void RightClicked();
    // Typed, pasted or dropped text met the limit; what did not fit was not inserted.
    void TextLimitReached();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    // How many characters may still be inserted over the current selection.
    int RoomForText() const;
    void ApplyTabStops();
    QTextCursor FindingCursor(const ScriptDiagnostic& finding) const;

    std::filesystem::path path_;
    std::optional<std::filesystem::file_time_type> fileTime_;
    int tabCharacters_ = 8;
    std::vector<ScriptDiagnostic> findings_;
    bool crlf_ = true;  // line ends of the file; new scripts use CR LF like all generated text
};
