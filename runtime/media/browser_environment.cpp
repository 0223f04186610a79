#include "runtime/media/browser_environment.h"

#include <QByteArray>
#include <QtGlobal>

#include "platform/system/process_user.h"

void PrepareBrowserEnvironment() {
    if (RunsAsAdministrator()) qputenv("QTWEBENGINE_DISABLE_SANDBOX", QByteArray("1"));
}
