#pragma once

#include <ctime>
#include <string>
#include <string_view>

// The header or footer of one printed page: "&p" becomes the page number and "&f" the document's
// path, each once, and the result goes through strftime with the given time as local time. A
// result longer than 127 characters prints as nothing.
std::string ExpandPageText(std::string_view pageTemplate, int page, std::string_view path, std::time_t time);
