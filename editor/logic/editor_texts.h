#pragma once

#include <cstdint>
#include <string>

// Texts the editor builds from numbers.

// The caret pane: line and column counted from 0, shown from 1.
std::string CaretPaneText(int line, int column);

// The About box: physical memory and free space, both in bytes; free space "Unavailable" when
// it could not be read (negative).
std::string MemoryText(std::uint64_t bytes);
std::string FreeSpaceText(std::int64_t bytes);

// The image preview's colour line for a bit depth; empty for a depth it does not name.
std::string PreviewColoursText(int bitsPerPixel);

// The change watch's question. A modified document says that its changes will be lost.
std::string ReloadQuestion(const std::string& path, bool modified);
