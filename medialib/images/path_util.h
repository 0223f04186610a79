#pragma once

// Small path helpers used across the library and by its callers.

#include <string>
#include <string_view>

// The folder of the running executable with a trailing separator ("/" here).
std::string ModuleFolder();

// One part of a path: 0 the drive ("C:" or empty), 1 the directory with its trailing separator,
// 2 the file name without extension, 3 the extension without the dot (empty when there is none).
// "\" and "/" both separate; another part number gives an empty text.
std::string SplitPath(std::string_view path, int part);

// True when something exists at the path (a file-status query).
bool FileExists(std::string_view path);

// A file named by a caption or a program setting: an absolute name (a leading separator or a
// drive) as it is, any other name inside the program folder. Pictures and sounds alike.
std::string ProgramFilePath(const std::string& name);

// The path of a file to read: the name as written when something exists there, otherwise with
// "\" turned into "/" where that is the separator, so that names written for the original
// platform reach the same file and a file whose name holds a backslash can still be read.
std::string NativePath(std::string_view path);

// The path of a file to write: "\" counts as a separator only when the folder it then names
// exists; otherwise the name is kept as written.
std::string NativeSavePath(std::string_view path);
