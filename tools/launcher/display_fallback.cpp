#include "tools/launcher/display_fallback.h"

#include <QByteArray>
#include <QtGlobal>

void AllowStartWithoutDisplay() {
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) return;
    // Qt tries the platforms of the list in order and takes the first that starts.
    QByteArray platforms;
    if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY")) platforms += "wayland;";
    if (qEnvironmentVariableIsSet("DISPLAY")) platforms += "xcb;";
    platforms += "offscreen";
    qputenv("QT_QPA_PLATFORM", platforms);
}
