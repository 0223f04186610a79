#pragma once

#include <optional>

// How full the system's memory is, in percent (0 to 100): the share of the total that is not
// available to new allocations. Pictures are preloaded and cached only while it stays low.
int SystemMemoryLoadPercent();

// Makes SystemMemoryLoadPercent answer percent while it lives, and puts back what it answered
// before. REQUIRES: scopes end in the reverse order of their start.
class ScopedMemoryLoad {
public:
    explicit ScopedMemoryLoad(int percent);
    ~ScopedMemoryLoad();
    ScopedMemoryLoad(const ScopedMemoryLoad&) = delete;
    ScopedMemoryLoad& operator=(const ScopedMemoryLoad&) = delete;

private:
    std::optional<int> previous_;
};
