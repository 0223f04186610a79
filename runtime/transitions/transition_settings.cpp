#include "runtime/transitions/transition_settings.h"

#include <algorithm>
#include <cstdint>

namespace transitions {

namespace {
// The whole program runs its transitions on the user-interface thread; no lock is needed.
std::chrono::nanoseconds g_copyCost = kNominalBlockCopyCost;
}  // namespace

std::chrono::nanoseconds TransitionCopyCost() { return g_copyCost; }

std::chrono::nanoseconds CopyCostForRegion(std::chrono::nanoseconds cost, int width, int height) {
    constexpr std::int64_t kPacedSide = 640;
    cost = std::max(cost, std::chrono::nanoseconds::zero());
    const std::int64_t side = std::max({width, height, 1});
    if (side <= kPacedSide) return cost;
    const std::int64_t num = kPacedSide * kPacedSide, den = side * side;
    // Split so that no product can overflow, whatever the cost.
    const std::int64_t ns = cost.count();
    return std::chrono::nanoseconds(ns / den * num + ns % den * num / den);
}

ScopedTransitionCopyCost::ScopedTransitionCopyCost(std::chrono::nanoseconds cost) : previous_(g_copyCost) {
    g_copyCost = std::max(cost, std::chrono::nanoseconds::zero());
}

ScopedTransitionCopyCost::~ScopedTransitionCopyCost() { g_copyCost = previous_; }

}  // namespace transitions
