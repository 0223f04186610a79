#include "runtime/transitions/transition_settings.h"

#include <algorithm>

namespace transitions {

namespace {
// The whole program runs its transitions on the user-interface thread; no lock is needed.
std::chrono::nanoseconds g_copyCost = kNominalBlockCopyCost;
}  // namespace

std::chrono::nanoseconds TransitionCopyCost() { return g_copyCost; }

ScopedTransitionCopyCost::ScopedTransitionCopyCost(std::chrono::nanoseconds cost) : previous_(g_copyCost) {
    g_copyCost = std::max(cost, std::chrono::nanoseconds::zero());
}

ScopedTransitionCopyCost::~ScopedTransitionCopyCost() { g_copyCost = previous_; }

}  // namespace transitions
