#pragma once

#include <string_view>

// True when the bytes start with the TVData.bin magic number: a file is compiled data when its
// first four bytes say so, whatever its name.
bool StartsWithCompiledDataMagic(std::string_view bytes);
