#pragma once

#include "editor/logic/editor_settings.h"

#include <QFont>

// The remembered fonts are LOGFONT values: a negative height is the character height in pixels,
// a positive one the cell height.
QFont FontFromSetting(const FontSetting& setting);
FontSetting SettingFromFont(const QFont& font);
