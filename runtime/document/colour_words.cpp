/*
 * Looks a colour word up in a fixed table of sixteen names by exact, case-sensitive comparison.
 */
#include "runtime/document/colour_words.h"

#include <array>

namespace {

struct NamedColour {
    std::string_view name;
    gdi::COLORREF colour;
};

// The names are unique, so the order of the table does not change any result.
constexpr std::array<NamedColour, 16> kColours{{
    {"black", gdi::RGB(0, 0, 0)},
    {"darkred", gdi::RGB(128, 0, 0)},
    {"darkgreen", gdi::RGB(0, 128, 0)},
    {"darkblue", gdi::RGB(0, 0, 128)},
    {"darkpurple", gdi::RGB(128, 0, 128)},
    {"darkyellow", gdi::RGB(128, 128, 0)},
    {"darkcyan", gdi::RGB(0, 128, 128)},
    {"darkgrey", gdi::RGB(128, 128, 128)},
    {"white", gdi::RGB(255, 255, 255)},
    {"red", gdi::RGB(255, 0, 0)},
    {"green", gdi::RGB(0, 255, 0)},
    {"blue", gdi::RGB(0, 0, 255)},
    {"purple", gdi::RGB(255, 0, 255)},
    {"yellow", gdi::RGB(255, 255, 0)},
    {"cyan", gdi::RGB(0, 255, 255)},
    {"grey", gdi::RGB(192, 192, 192)},
}};

}  // namespace

gdi::COLORREF ColourByName(std::string_view name) {
    for (const NamedColour& entry : kColours) {
        if (entry.name == name) return entry.colour;
    }
    // White is also what an empty name, a misspelt word or "Red" in capitals gives.
    return gdi::RGB(255, 255, 255);
}
