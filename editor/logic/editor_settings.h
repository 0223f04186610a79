#pragma once

// The editor's settings in "TavrinEd.INI" in the program folder. Loaded at start-up and saved at
// exit; apart from WindowPos, a value is written back only when it differs from the one loaded,
// so settings that another copy of the editor changed meanwhile are not overwritten.

#include <array>
#include <filesystem>
#include <optional>
#include <string>

// The main window placement: flags, show command, minimised x, y, maximised x, y, normal left,
// top, right, bottom.
using WindowPlacement = std::array<int, 10>;

// "WindowPos" text; nullopt unless all ten numbers are there.
std::optional<WindowPlacement> ParseWindowPlacement(const std::string& text);
std::string FormatWindowPlacement(const WindowPlacement& placement);

// Flags 2: restore to maximised.
inline constexpr int kRestoreToMaximized = 2;
inline constexpr int kShowNormal = 1;
inline constexpr int kShowMaximized = 3;

struct FontSetting {
    int height = 0;  // 0: not set, the edit control's own font is used
    int weight = 0;
    bool italic = false;
    bool underline = false;
    int pitchAndFamily = 0;
    int charSet = 1;
    std::string faceName = "System";  // at most 31 characters

    bool IsSet() const { return height != 0; }
    bool operator==(const FontSetting&) const = default;
};

struct PageSetup {
    std::string header = "File: &f";
    std::string footer = "Page: &p";
    int headerTime = 0;  // 0 the file's time, 1 the system time
    int footerTime = 0;
    bool operator==(const PageSetup&) const = default;
};

struct EditorSettings {
    std::optional<WindowPlacement> windowPos;
    int showCmd = kShowMaximized;
    bool wordWrap = false;
    int tabStops = 32;  // dialog units, 4 per character
    FontSetting font;
    FontSetting printFont;
    PageSetup pageSetup;
    bool operator==(const EditorSettings&) const = default;
};

inline constexpr const char* kSettingsFileName = "TavrinEd.INI";

EditorSettings LoadEditorSettings(const std::filesystem::path& iniFile);

// Writes what differs from loaded, and WindowPos when there is one. False when the file could not
// be written.
bool SaveEditorSettings(const std::filesystem::path& iniFile, const EditorSettings& current,
                        const EditorSettings& loaded);

// The Set Tab Stops dialog's range: 1 to 16 characters. The distance in dialog units, or nullopt
// for a value out of range.
std::optional<int> TabStopUnits(int characters);
inline int TabStopCharacters(int units) { return units / 4; }
