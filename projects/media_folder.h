#pragma once

#include <string>

class CScriptReader;

// The folder name of a project's media, from its token list: "Media" unless the script holds a
// MEDIA keyword; then, at the first one at index i, the text of the token at i + 2, or at i + 3
// when the token at i + 1 is the NAME keyword. A script that ends before that token
// keeps "Media". Indices count every token, comments included.
std::string MediaFolderName(const CScriptReader& reader);
