/*
 * Maps the Reelcraft.ini keys onto the project through the profile store. Reads go through three
 * typed lookups that fall back to a default when a key is absent. The Record methods change only
 * the in-memory store, and nothing reaches the file until Save. Open must come first, since it
 * replaces the store.
 */
#include "animator/project/reelcraft_settings.h"

#include "animator/project/count_text.h"

#include <cstdio>

namespace {
constexpr char kGeneral[] = "General";
constexpr char kLogo[] = "Logo";
constexpr char kImages[] = "Images";
}  // namespace

std::string ColourText(gdi::COLORREF colour) {
    return std::to_string(gdi::GetRValue(colour)) + "," + std::to_string(gdi::GetGValue(colour)) + "," +
           std::to_string(gdi::GetBValue(colour));
}

bool ParseColourText(const std::string& text, gdi::COLORREF& colour) {
    int r = 0, g = 0, b = 0;
    // Needs all three numbers. On failure the colour is left untouched, which is how Colour keeps
    // its fallback. The values are passed to RGB as read.
    if (std::sscanf(text.c_str(), "%d,%d,%d", &r, &g, &b) != 3) return false;
    colour = gdi::RGB(r, g, b);
    return true;
}

void CReelcraftSettings::Open(const std::filesystem::path& path) {
    // Replacing the store discards whatever an earlier Open or the Record calls left in memory.
    store_ = ProfileStore();
    store_.Open(path, true);
}

std::string CReelcraftSettings::Text(const std::string& section, const std::string& key,
                                     const std::string& fallback) const {
    return store_.ReadString(section, key).value_or(fallback);
}

int CReelcraftSettings::Int(const std::string& section, const std::string& key, int fallback) const {
    auto text = store_.ReadString(section, key);
    // A present but non-numeric value reads as 0, not as the fallback: "FPS=abc" gives a frame
    // rate of 0.
    return text ? ReadIntLikeAtoi(*text) : fallback;
}

gdi::COLORREF CReelcraftSettings::Colour(const std::string& section, const std::string& key,
                                         gdi::COLORREF fallback) const {
    gdi::COLORREF colour = fallback;
    auto text = store_.ReadString(section, key);
    if (text) ParseColourText(*text, colour);
    return colour;
}

std::vector<std::string> CReelcraftSettings::ReadInto(CReelcraftDoc& doc) const {
    doc.importFolder = Text(kGeneral, "ImportPath", "");
    doc.saveFolder = Text(kGeneral, "SavePath", "");
    // Every field is overwritten, with its default when the key is missing, so earlier values in
    // the document do not survive.
    doc.frameRate = static_cast<std::int16_t>(Int(kGeneral, "FPS", CReelcraftDoc::kDefaultFrameRate));
    doc.depth = static_cast<std::int16_t>(Int(kGeneral, "BPP", CReelcraftDoc::kDefaultDepth));
    doc.screenColor = Colour(kGeneral, "ScreenColor", gdi::RGB(192, 192, 192));
    // FrameImages is on for any nonzero value, while Auto needs exactly 1, so "Auto=2" leaves auto
    // run off.
    doc.frameImages = Int(kGeneral, "FrameImages", 1) != 0;
    doc.soundPath = Text(kGeneral, "Sound", "");
    doc.autoRun = Int(kGeneral, "Auto", 0) == 1;
    doc.outputPath = Text(kGeneral, "Output", "");
    LogoOptions& logo = doc.logo;
    logo.useLogo = Int(kLogo, "bUseLogo", 1) != 0;
    logo.useTransparent = Int(kLogo, "bUseTransparent", 0) != 0;
    logo.x = Int(kLogo, "nXPos", 0);
    logo.y = Int(kLogo, "nYPos", 0);
    logo.colorFromLogo = Int(kLogo, "bColorFromLogo", 0) != 0;
    logo.transparent = Colour(kLogo, "crTrans", gdi::RGB(0, 0, 0));
    logo.file = Text(kLogo, "sLogoFile", "<LOGO");
    std::vector<std::string> images;
    // Keys 0, 1 and 3 give two paths, because the read stops at the first missing number. It never
    // reads more than kMaxImages entries.
    for (int i = 0; i < kMaxImages; ++i) {
        auto path = store_.ReadNumbered(kImages, i);
        if (!path) break;
        images.push_back(*path);
    }
    return images;
}

void CReelcraftSettings::RecordImportPath(const std::string& folder) {
    store_.WriteString(kGeneral, "ImportPath", folder);
}

void CReelcraftSettings::RecordSavePath(const std::string& folder) {
    store_.WriteString(kGeneral, "SavePath", folder);
}

void CReelcraftSettings::RecordScreenColor(gdi::COLORREF colour) {
    store_.WriteString(kGeneral, "ScreenColor", ColourText(colour));
}

void CReelcraftSettings::RecordFrameImages(bool on) {
    store_.WriteString(kGeneral, "FrameImages", on ? "1" : "0");
}

void CReelcraftSettings::RecordLogo(const LogoOptions& logo) {
    // Booleans are written as 1 or 0, matching how ReadInto reads them back.
    store_.WriteString(kLogo, "bUseLogo", logo.useLogo ? "1" : "0");
    store_.WriteString(kLogo, "bUseTransparent", logo.useTransparent ? "1" : "0");
    store_.WriteString(kLogo, "nXPos", std::to_string(logo.x));
    store_.WriteString(kLogo, "nYPos", std::to_string(logo.y));
    store_.WriteString(kLogo, "bColorFromLogo", logo.colorFromLogo ? "1" : "0");
    store_.WriteString(kLogo, "crTrans", ColourText(logo.transparent));
    store_.WriteString(kLogo, "sLogoFile", logo.file);
}

bool CReelcraftSettings::Save() { return store_.Save(); }
