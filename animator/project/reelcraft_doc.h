#pragma once

// CReelcraftDoc: the animation project. An ordered list of frame rows (an image name and the
// number of video frames it lasts, kept as the text typed into the grid), a name table from each
// name to its full path, the frame rate, the colour depth, the attached sound, and the tool
// options that the settings file and the dialogs change.

#include "platform/gdi/gdi_types.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct FrameRow {
    std::string name;   // file name with extension, the key of the name table
    std::string count;  // decimal text as typed
};

struct LogoOptions {
    bool useLogo = true;
    bool useTransparent = false;
    int x = 0;
    int y = 0;
    bool colorFromLogo = false;
    gdi::COLORREF transparent = gdi::RGB(0, 0, 0);
    // "<LOGO" is the program's built-in logo bitmap.
    std::string file = "<LOGO";
};

class CReelcraftDoc {
public:
    static constexpr std::int16_t kDefaultFrameRate = 10;
    static constexpr std::int16_t kDefaultDepth = 24;

    const std::vector<FrameRow>& Rows() const { return rows_; }
    int RowCount() const { return static_cast<int>(rows_.size()); }
    // The full path of a name; empty when the name has no entry.
    std::string PathOf(const std::string& name) const;
    const std::map<std::string, std::string>& NameTable() const { return names_; }

    // Adds a row at the end for the file (name = its file name) with count "1"; the name's entry
    // becomes this path, so equal names from different folders all use the path added last.
    void AddImage(const std::string& path);
    // Inserts a row for name at index (clamped to the list) and records its path.
    void InsertRow(int index, const std::string& name, const std::string& path,
                   const std::string& count = "1");
    void SetCount(int row, const std::string& count);
    // The count a row lasts in the video: the text read as an integer, 0 (or less) becoming 1.
    int FramesOf(int row) const;

    // The panel buttons; each returns the selected row afterwards, or -1 when nothing changed.
    int MoveUp(int row);
    int MoveDown(int row);
    int MoveFirst(int row);
    int MoveLast(int row);
    // Removes the row; returns the row to select afterwards (-1 when the list is empty).
    int Delete(int row);

    // New: no rows, no names, no sound.
    void Clear();

    std::int16_t frameRate = kDefaultFrameRate;
    std::int16_t depth = kDefaultDepth;
    std::string soundPath;
    int pastedImages = 0;      // numbers the images pasted from the clipboard; never saved
    std::string settingsPath;  // empty: Reelcraft.ini in the program folder
    std::string importFolder;
    std::string saveFolder;
    std::string outputPath;
    LogoOptions logo;
    gdi::COLORREF screenColor = gdi::RGB(192, 192, 192);
    bool frameImages = true;
    bool autoRun = false;

private:
    bool ValidRow(int row) const { return row >= 0 && row < RowCount(); }

    std::vector<FrameRow> rows_;
    std::map<std::string, std::string> names_;
};

// The file name with its extension, after the last "/" or "\".
std::string FileNameOf(const std::string& path);
// The folder part up to the last separator (without it); empty when there is none.
std::string FolderOf(const std::string& path);
