#pragma once

// Colours as the object dialogs hold and write them: 24-bit RGB with red in the low byte.

#include <QString>
#include <QStringView>

#include <cstdint>

using Rgb = std::uint32_t;

constexpr Rgb MakeRgb(int red, int green, int blue) {
    return static_cast<Rgb>(red & 0xFF) | (static_cast<Rgb>(green & 0xFF) << 8) |
           (static_cast<Rgb>(blue & 0xFF) << 16);
}
constexpr int RedOf(Rgb colour) { return static_cast<int>(colour & 0xFF); }
constexpr int GreenOf(Rgb colour) { return static_cast<int>((colour >> 8) & 0xFF); }
constexpr int BlueOf(Rgb colour) { return static_cast<int>((colour >> 16) & 0xFF); }

inline constexpr Rgb kBlack = MakeRgb(0, 0, 0);
inline constexpr Rgb kWhite = MakeRgb(255, 255, 255);

// One of the sixteen script colour words, or "red,green,blue".
QString ColourToName(Rgb colour);
// The colour of one of the sixteen words (as scripts spell them, exactly); white for any other.
Rgb NameToColour(QStringView word);

// The colour of a palette button's caption character "0".."F" (black, darkred, ... white); white
// for any other character.
Rgb PaletteColour(char code);

// The bitmap-button caption that shows a colour: "W:R%dG%dB%d~".
QString ColourCaption(Rgb colour);
