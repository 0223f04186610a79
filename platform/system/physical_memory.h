#pragma once

#include <cstdint>
#include <optional>

// The machine's physical memory in bytes; nullopt where it cannot be read.
std::optional<std::uint64_t> PhysicalMemoryBytes();
