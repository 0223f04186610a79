/*
 * Loads and saves editor preferences in an INI file through QSettings, in the groups Settings,
 * Font, PrintFont and PageSetup. Loading falls back to defaults for keys that are missing or do
 * not parse. Saving is given both the current and the loaded settings and writes only the keys
 * whose values changed, except the window placement. It then syncs and reports QSettings' status.
 */
#include "editor/logic/editor_settings.h"

#include <QSettings>
#include <QString>
#include <QStringList>

#include <charconv>
#include <cstdio>

namespace {

// Face names are capped at 31 characters both on reading and on writing.
constexpr std::size_t kMaxFaceName = 31;

QString Path(const std::filesystem::path& file) { return QString::fromStdString(file.string()); }

// QSettings hands a value with commas back as a list; the editor's values are plain text.
std::string ReadText(const QSettings& ini, const char* key, const std::string& fallback) {
    const QVariant value = ini.value(key);
    if (!value.isValid()) return fallback;
    // The list's parts are joined again with commas.
    if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(',').toStdString();
    return value.toString().toStdString();
}

int ReadInt(const QSettings& ini, const char* key, int fallback) {
    const QVariant value = ini.value(key);
    if (!value.isValid()) return fallback;
    bool ok = false;
    // Surrounding blanks are trimmed. Text that is not an integer falls back.
    const int number = value.toString().trimmed().toInt(&ok);
    return ok ? number : fallback;
}

FontSetting ReadFont(QSettings& ini, const char* section) {
    FontSetting font;
    ini.beginGroup(section);
    font.height = ReadInt(ini, "Height", 0);
    // Height 0 means an unset font. Its other keys are not read, and the fields keep FontSetting's
    // defaults.
    if (font.height != 0) {
        font.weight = ReadInt(ini, "Weight", 0);
        font.italic = ReadInt(ini, "Italic", 0) != 0;
        font.underline = ReadInt(ini, "Underline", 0) != 0;
        font.pitchAndFamily = ReadInt(ini, "PitchAndFamily", 0);
        font.charSet = ReadInt(ini, "CharSet", 1);
        font.faceName = ReadText(ini, "FaceName", "System").substr(0, kMaxFaceName);
    }
    ini.endGroup();
    return font;
}

template <typename T>
void WriteIfChanged(QSettings& ini, const char* key, const T& now, const T& then) {
    // An unchanged value is not written, so a key edited by hand in the file survives a save.
    if (now == then) return;
    if constexpr (std::is_same_v<T, std::string>) {
        ini.setValue(key, QString::fromStdString(now));
    } else {
        // Bools and ints are stored as int, so true becomes 1.
        ini.setValue(key, static_cast<int>(now));
    }
}

void WriteFont(QSettings& ini, const char* section, const FontSetting& now, const FontSetting& then) {
    // An unchanged font writes nothing. A changed one rewrites every key of its group.
    if (now == then) return;
    ini.beginGroup(section);
    // An unset font is written as height 0 alone: no other key is read then.
    ini.setValue("Height", now.height);
    if (now.IsSet()) {
        ini.setValue("Weight", now.weight);
        ini.setValue("Italic", now.italic ? 1 : 0);
        ini.setValue("Underline", now.underline ? 1 : 0);
        ini.setValue("PitchAndFamily", now.pitchAndFamily);
        ini.setValue("CharSet", now.charSet);
        ini.setValue("FaceName", QString::fromStdString(now.faceName.substr(0, kMaxFaceName)));
    }
    ini.endGroup();
}

}  // namespace

std::optional<WindowPlacement> ParseWindowPlacement(const std::string& text) {
    WindowPlacement placement{};
    const char* at = text.data();
    const char* end = text.data() + text.size();
    // Each number may have spaces around it, and numbers must be separated by commas. Any text
    // after the last number is not checked.
    for (std::size_t i = 0; i < placement.size(); ++i) {
        while (at < end && *at == ' ') ++at;
        const auto [next, error] = std::from_chars(at, end, placement[i]);
        if (error != std::errc()) return std::nullopt;
        at = next;
        while (at < end && *at == ' ') ++at;
        if (i + 1 < placement.size()) {
            if (at == end || *at != ',') return std::nullopt;
            ++at;
        }
    }
    return placement;
}

std::string FormatWindowPlacement(const WindowPlacement& p) {
    char buffer[160];
    // The first two values are written unsigned and the rest signed.
    std::snprintf(buffer, sizeof buffer, "%u,%u,%d,%d,%d,%d,%d,%d,%d,%d", static_cast<unsigned>(p[0]),
                  static_cast<unsigned>(p[1]), p[2], p[3], p[4], p[5], p[6], p[7], p[8], p[9]);
    return buffer;
}

EditorSettings LoadEditorSettings(const std::filesystem::path& iniFile) {
    EditorSettings settings;
    QSettings ini(Path(iniFile), QSettings::IniFormat);
    ini.beginGroup("Settings");
    settings.windowPos = ParseWindowPlacement(ReadText(ini, "WindowPos", ""));
    // Any value other than kShowNormal, including one that does not parse, becomes maximized.
    settings.showCmd = ReadInt(ini, "ShowCmd", kShowMaximized) == kShowNormal ? kShowNormal : kShowMaximized;
    settings.wordWrap = ReadInt(ini, "WordWrap", 0) != 0;
    settings.tabStops = ReadInt(ini, "TabStops", 32);
    // A stored distance the dialog could not have produced falls back to the default.
    if (!TabStopUnits(TabStopCharacters(settings.tabStops))) settings.tabStops = 32;
    ini.endGroup();
    settings.font = ReadFont(ini, "Font");
    settings.printFont = ReadFont(ini, "PrintFont");
    ini.beginGroup("PageSetup");
    settings.pageSetup.header = ReadText(ini, "Header", settings.pageSetup.header);
    settings.pageSetup.footer = ReadText(ini, "Footer", settings.pageSetup.footer);
    // Only 1 counts as on, so 2 reads as 0.
    settings.pageSetup.headerTime = ReadInt(ini, "HeaderTime", 0) == 1 ? 1 : 0;
    settings.pageSetup.footerTime = ReadInt(ini, "FooterTime", 0) == 1 ? 1 : 0;
    ini.endGroup();
    return settings;
}

bool SaveEditorSettings(const std::filesystem::path& iniFile, const EditorSettings& current,
                        const EditorSettings& loaded) {
    QSettings ini(Path(iniFile), QSettings::IniFormat);
    ini.beginGroup("Settings");
    // Unlike the other keys, the placement is written on every save when present.
    if (current.windowPos)
        ini.setValue("WindowPos", QString::fromStdString(FormatWindowPlacement(*current.windowPos)));
    WriteIfChanged(ini, "ShowCmd", current.showCmd, loaded.showCmd);
    WriteIfChanged(ini, "WordWrap", current.wordWrap, loaded.wordWrap);
    WriteIfChanged(ini, "TabStops", current.tabStops, loaded.tabStops);
    ini.endGroup();
    WriteFont(ini, "Font", current.font, loaded.font);
    WriteFont(ini, "PrintFont", current.printFont, loaded.printFont);
    ini.beginGroup("PageSetup");
    WriteIfChanged(ini, "Header", current.pageSetup.header, loaded.pageSetup.header);
    WriteIfChanged(ini, "Footer", current.pageSetup.footer, loaded.pageSetup.footer);
    WriteIfChanged(ini, "HeaderTime", current.pageSetup.headerTime, loaded.pageSetup.headerTime);
    WriteIfChanged(ini, "FooterTime", current.pageSetup.footerTime, loaded.pageSetup.footerTime);
    ini.endGroup();
    // sync flushes to disk, so the status also reflects write errors.
    ini.sync();
    return ini.status() == QSettings::NoError;
}

std::optional<int> TabStopUnits(int characters) {
    // Four units per character: 8 gives 32, while 0 or 17 gives nothing.
    if (characters < 1 || characters > 16) return std::nullopt;
    return characters * 4;
}
