/*
 * Maps colours to the script's colour words and back, turns a palette caption character into its
 * colour, and formats a colour as a caption string. Name lookups walk the sixteen-entry word table
 * in order. Any colour with no word is written as decimal components.
 */
#include "editor/logic/colour_names.h"

#include <array>

namespace {

struct ColourWord {
    const char16_t* word;
    Rgb colour;
};

// Words are lowercase and compared exactly, so a capitalised word is not found.
constexpr std::array<ColourWord, 16> kColourWords{{
    {u"black", MakeRgb(0, 0, 0)},
    {u"darkred", MakeRgb(128, 0, 0)},
    {u"red", MakeRgb(255, 0, 0)},
    {u"darkgreen", MakeRgb(0, 128, 0)},
    {u"darkyellow", MakeRgb(128, 128, 0)},
    {u"green", MakeRgb(0, 255, 0)},
    {u"yellow", MakeRgb(255, 255, 0)},
    {u"darkblue", MakeRgb(0, 0, 128)},
    {u"darkpurple", MakeRgb(128, 0, 128)},
    {u"darkcyan", MakeRgb(0, 128, 128)},
    {u"darkgrey", MakeRgb(128, 128, 128)},
    {u"grey", MakeRgb(192, 192, 192)},
    {u"blue", MakeRgb(0, 0, 255)},
    {u"purple", MakeRgb(255, 0, 255)},
    {u"cyan", MakeRgb(0, 255, 255)},
    {u"white", MakeRgb(255, 255, 255)},
}};

// The palette dialog's order, by caption character 0 to F.
constexpr std::array<Rgb, 16> kPalette{
    MakeRgb(0, 0, 0),       MakeRgb(128, 0, 0),   MakeRgb(0, 128, 0),   MakeRgb(128, 128, 0),
    MakeRgb(0, 0, 128),     MakeRgb(128, 0, 128), MakeRgb(0, 128, 128), MakeRgb(192, 192, 192),
    MakeRgb(128, 128, 128), MakeRgb(255, 0, 0),   MakeRgb(0, 255, 0),   MakeRgb(255, 255, 0),
    MakeRgb(0, 0, 255),     MakeRgb(255, 0, 255), MakeRgb(0, 255, 255), MakeRgb(255, 255, 255),
};

}  // namespace

QString ColourToName(Rgb colour) {
    for (const ColourWord& entry : kColourWords) {
        if (entry.colour == colour) return QString::fromUtf16(entry.word);
    }
    // An unnamed colour becomes its components, for example (10, 20, 30) gives "10,20,30".
    return QStringLiteral("%1,%2,%3").arg(RedOf(colour)).arg(GreenOf(colour)).arg(BlueOf(colour));
}

Rgb NameToColour(QStringView word) {
    for (const ColourWord& entry : kColourWords) {
        if (word == QStringView(entry.word)) return entry.colour;
    }
    // An unknown word gives white, the same result as "white".
    return kWhite;
}

// Digits index 0 to 9 and upper-case A to F index 10 to 15, for example 'C' gives (0, 0, 255).
// Lower case or any other character gives white.
Rgb PaletteColour(char code) {
    if (code >= '0' && code <= '9') return kPalette[static_cast<size_t>(code - '0')];
    if (code >= 'A' && code <= 'F') return kPalette[static_cast<size_t>(code - 'A' + 10)];
    return kWhite;
}

QString ColourCaption(Rgb colour) {
    // For example, (255, 0, 0) gives "W:R255G0B0~".
    return QStringLiteral("W:R%1G%2B%3~").arg(RedOf(colour)).arg(GreenOf(colour)).arg(BlueOf(colour));
}
