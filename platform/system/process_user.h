#pragma once

// True when the process runs with the administrator's (root's) rights.
bool RunsAsAdministrator();
