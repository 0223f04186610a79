#pragma once

#include <optional>
#include <string>

// The warning shown once after the script has loaded when the screen has 8 or fewer bits per
// pixel; none for a deeper screen.
std::optional<std::string> ColourDepthWarning(int bitsPerPixel);
