#pragma once

// The frame-count cells hold text; they are read as integers the way the C library's atoi does:
// leading blanks, an optional sign, then digits up to the first other character; no digits give 0.

#include <string_view>

int ReadIntLikeAtoi(std::string_view text);
