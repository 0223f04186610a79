#include "runtime/media/browser_environment.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QtGlobal>

#include "platform/system/process_user.h"

void PrepareBrowserEnvironment() {
    if (RunsAsAdministrator()) qputenv("QTWEBENGINE_DISABLE_SANDBOX", QByteArray("1"));
    // The browser shares its drawing contexts with the application's windows.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}
