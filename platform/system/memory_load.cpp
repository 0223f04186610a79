#include "platform/system/memory_load.h"

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::optional<int>& Override() {
    static std::optional<int> percent;
    return percent;
}

// MemAvailable against MemTotal from /proc/meminfo; 0 (nothing is full) where that cannot be read,
// so a system without the file never stops preloading or flushes the cache for nothing.
int ReadMemoryLoad() {
    std::ifstream in("/proc/meminfo");
    std::string line;
    std::uint64_t total = 0, available = 0;
    bool haveAvailable = false;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string key;
        std::uint64_t value = 0;
        if (!(fields >> key >> value)) continue;
        if (key == "MemTotal:") total = value;
        if (key == "MemAvailable:") {
            available = value;
            haveAvailable = true;
        }
    }
    if (total == 0 || !haveAvailable || available > total) return 0;
    return static_cast<int>((total - available) * 100 / total);
}

}  // namespace

int SystemMemoryLoadPercent() {
    if (Override()) return *Override();
    return ReadMemoryLoad();
}

ScopedMemoryLoad::ScopedMemoryLoad(int percent) : previous_(Override()) { Override() = percent; }

ScopedMemoryLoad::~ScopedMemoryLoad() { Override() = previous_; }
