#pragma once

#include <string_view>

#include "platform/gdi/gdi_types.h"

// One of the sixteen colour words of scripts (exact, case-sensitive); white for any other name.
gdi::COLORREF ColourByName(std::string_view name);
