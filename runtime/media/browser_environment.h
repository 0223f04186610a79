#pragma once

// Lets the embedded browser start when the program runs as root, where its sandbox refuses to:
// sets QTWEBENGINE_DISABLE_SANDBOX=1 then, and only then. Also asks for the shared drawing
// contexts the browser needs. Call before the application object is made.
void PrepareBrowserEnvironment();
