/*
 * Builds the status bar, About box, image preview and reload prompt strings from raw numbers; each
 * function stands alone and keeps no state.
 */
#include "editor/logic/editor_texts.h"

std::string CaretPaneText(int line, int column) {
    return "Ln " + std::to_string(line + 1) + ", Col " + std::to_string(column + 1);
}

// Whole kilobytes by integer division, so 1,500 bytes reads "1 KB" and anything under 1,024 reads
// "0 KB".
std::string MemoryText(std::uint64_t bytes) { return std::to_string(bytes / 1024) + " KB"; }

std::string FreeSpaceText(std::int64_t bytes) {
    if (bytes < 0) return "Unavailable";
    return std::to_string(bytes / 1024) + " KB Free";
}

std::string PreviewColoursText(int bitsPerPixel) {
    switch (bitsPerPixel) {
    case 1: return "Colours: 2 (monocromatic)";
    case 4: return "Colours: 16";
    case 8: return "Colours: 256";
    case 16: return "Colours: 65,536";
    case 24: return "Colours: 16 millions";
    default: return {};
    }
}

std::string ReloadQuestion(const std::string& path, bool modified) {
    std::string text = "Reload " + path + "?";
    if (modified) text += "\nThe changes you have made to it will be lost.";
    return text;
}
