/*
 * Converts between the editor's stored FontSetting values and QFont, for the view font.
 */
#include "editor/app/view_font.h"

#include <QFontInfo>

#include <cmath>
#include <cstdlib>

QFont FontFromSetting(const FontSetting& setting) {
    QFont font(QString::fromStdString(setting.faceName));
    // Only the magnitude of the height is used, at least one pixel.
    font.setPixelSize(std::max(1, std::abs(setting.height)));
    // A weight of 0 keeps Qt's default weight.
    if (setting.weight > 0) font.setWeight(static_cast<QFont::Weight>(std::clamp(setting.weight, 1, 1000)));
    font.setItalic(setting.italic);
    font.setUnderline(setting.underline);
    // Fixed pitch is the low bits' value 1.
    font.setFixedPitch((setting.pitchAndFamily & 3) == 1);
    return font;
}

FontSetting SettingFromFont(const QFont& font) {
    FontSetting setting;
    const QFontInfo info(font);
    setting.height = -std::max(1, info.pixelSize());
    setting.weight = font.weight();
    setting.italic = font.italic();
    setting.underline = font.underline();
    // Pitch is written back as 1 for fixed and 2 otherwise; the character set becomes 0.
    setting.pitchAndFamily = info.fixedPitch() ? 1 : 2;
    setting.charSet = 0;
    // The face is cut to 31 bytes of UTF-8.
    setting.faceName = font.family().toStdString().substr(0, 31);
    return setting;
}
