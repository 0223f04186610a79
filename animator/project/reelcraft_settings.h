#pragma once

// Reelcraft.ini through the suite's INI store. Read once (when the view is first drawn) into the
// project; the dialogs record their values in memory at once; the file is saved when the program
// ends and when the Logo dialog is confirmed.
//
//   [General] ImportPath, SavePath, FPS (10), BPP (24), ScreenColor (192,192,192), FrameImages (1),
//             Sound, Auto (0), Output
//   [Logo]    bUseLogo (1), bUseTransparent (0), nXPos, nYPos (0), bColorFromLogo (0),
//             crTrans (0,0,0), sLogoFile ("<LOGO")
//   [Images]  "0", "1", ...: image paths, read up to the first missing key, at most 25000

#include "animator/project/reelcraft_doc.h"
#include "medialib/streams/profile_store.h"

#include <filesystem>
#include <string>
#include <vector>

class CReelcraftSettings {
public:
    static constexpr int kMaxImages = 25000;

    // Reads the file; a missing file leaves every default in place (and can still be saved).
    void Open(const std::filesystem::path& path);

    // Puts the values into the project (options, frame rate, depth, sound, auto run and output)
    // and returns the image paths of section "Images".
    std::vector<std::string> ReadInto(CReelcraftDoc& doc) const;

    void RecordImportPath(const std::string& folder);
    void RecordSavePath(const std::string& folder);
    void RecordScreenColor(gdi::COLORREF colour);
    void RecordFrameImages(bool on);
    void RecordLogo(const LogoOptions& logo);
    bool Save();

    const ProfileStore& Store() const { return store_; }

private:
    std::string Text(const std::string& section, const std::string& key, const std::string& fallback) const;
    int Int(const std::string& section, const std::string& key, int fallback) const;
    gdi::COLORREF Colour(const std::string& section, const std::string& key, gdi::COLORREF fallback) const;

    ProfileStore store_;
};

// "r,g,b" of a colour, and back; a text without three numbers gives nothing.
std::string ColourText(gdi::COLORREF colour);
bool ParseColourText(const std::string& text, gdi::COLORREF& colour);
