#pragma once

// Settings of the transitions.
//
// The transition timing T is the application's step delay base in milliseconds: the script
// header's TIMING n makes it n × 10; without a TIMING it is 20. The document keeps it and hands it
// to StartTransition for every SLOW effect.
//
// The block copy cost is the pacing that keeps a transition visible on fast machines: every block
// copy is charged this much time in the engine's schedule (see transition_engine.h). It is the
// same for the whole process; tests and the headless export set it to 0 for a while, which leaves
// only the records' own delays.

#include <chrono>
#include <cstdint>

namespace transitions {

inline constexpr std::int32_t kDefaultTransitionTiming = 20;
inline constexpr std::chrono::nanoseconds kNominalBlockCopyCost = std::chrono::microseconds(10);
// The engine presents the partly revealed picture once per display frame of its schedule.
inline constexpr std::chrono::nanoseconds kTransitionFrameInterval = std::chrono::microseconds(16667);

std::chrono::nanoseconds TransitionCopyCost();

// The copy cost a transition over a width × height region is paced with: cost as it is while the
// longer side is at most 640 pixels (a 640 × 480 frame and anything smaller), and scaled by
// (640 / longer side)² beyond. The pattern with the most copies, the closing iris, makes about
// (longer side)² / 4 of them, so a fast effect over a large frame lasts no longer than over a
// 640 × 480 one (about a second) instead of growing with its cells. A negative cost counts as 0.
std::chrono::nanoseconds CopyCostForRegion(std::chrono::nanoseconds cost, int width, int height);

// Sets the process-wide copy cost for its own lifetime and puts the previous one back when it
// ends. A negative cost counts as 0. Overrides end in the reverse order of their start.
class ScopedTransitionCopyCost {
public:
    explicit ScopedTransitionCopyCost(std::chrono::nanoseconds cost);
    ~ScopedTransitionCopyCost();
    ScopedTransitionCopyCost(const ScopedTransitionCopyCost&) = delete;
    ScopedTransitionCopyCost& operator=(const ScopedTransitionCopyCost&) = delete;

private:
    std::chrono::nanoseconds previous_;
};

}  // namespace transitions
