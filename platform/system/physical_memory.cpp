/*
 * Finds the MemTotal line in /proc/meminfo and multiplies its kilobyte count by 1024; nullopt when
 * the file or line is missing.
 */
#include "platform/system/physical_memory.h"

#include <fstream>
#include <sstream>
#include <string>

std::optional<std::uint64_t> PhysicalMemoryBytes() {
    std::ifstream in("/proc/meminfo");
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string key;
        std::uint64_t kilobytes = 0;
        if (fields >> key >> kilobytes && key == "MemTotal:") return kilobytes * 1024;
    }
    return std::nullopt;
}
