/*
 * Checks the effective user id, which is zero for root.
 */
#include "platform/system/process_user.h"

#include <unistd.h>

bool RunsAsAdministrator() { return geteuid() == 0; }
