/*
 * Checks the record MakeTransitionRecord builds for every effect kind under the timings 20, 100
 * and 0. It also covers the slow dissolve's own rules, the SLOWEFFECT keyword, and the empty
 * result for NONE with the dissolve fallback for other kinds. It ends with the transition
 * settings' defaults and the clamping of the copy cost. Each expectation is a literal field value,
 * so a change to the effect table has to be mirrored row by row in kEffects.
 */
#include "runtime/transitions/effect_table.h"

#include <gtest/gtest.h>

#include "runtime/transitions/transition_settings.h"
#include "script/keyword_table.h"
#include "script/token_kind.h"

namespace transitions {
namespace {

// One expected row: type, direction and a single cell size are fixed per effect, and the same cell
// is checked as both width and height, while the delay is listed once for each timing tested.
struct EffectCase {
    std::int32_t effect;
    std::int16_t type, direction, cell;
    std::int32_t delayT20, delayT100,
        delayT0;  // delay under TIMING absent, TIMING = 10, TIMING = 0
};

// The whole effect table under the default timing (20), TIMING = 10 (100) and TIMING = 0.
const EffectCase kEffects[] = {
    {Kind::FastIrisOpen, kTypeIris, 1, 2, 0, 0, 0},
    {Kind::FastIrisClose, kTypeIris, 2, 2, 0, 0, 0},
    {Kind::FastWipeDown, kTypeWipe, 8, 2, 0, 0, 0},
    {Kind::FastWipeUp, kTypeWipe, 4, 2, 0, 0, 0},
    {Kind::FastWipeRight, kTypeWipe, 2, 2, 0, 0, 0},
    {Kind::FastWipeLeft, kTypeWipe, 1, 2, 0, 0, 0},
    {Kind::FastBlindHorizontal, kTypeBlinds, 1, 20, 0, 0, 0},
    {Kind::FastBlindVertical, kTypeBlinds, 2, 10, 0, 0, 0},
    {Kind::FastDissolve, kTypeDissolve, 0, 2, 0, 0, 0},
    {Kind::FastSlideDown, kTypeSlide, 8, 4, 0, 0, 0},
    {Kind::FastSlideUp, kTypeSlide, 4, 2, 0, 0, 0},
    {Kind::FastSlideRight, kTypeSlide, 2, 2, 0, 0, 0},
    {Kind::FastSlideLeft, kTypeSlide, 1, 2, 0, 0, 0},
    {Kind::SlowIrisOpen, kTypeIris, 1, 2, 20, 100, 0},
    {Kind::SlowIrisClose, kTypeIris, 2, 2, 20, 100, 0},
    {Kind::SlowWipeDown, kTypeWipe, 8, 2, 20, 100, 0},
    {Kind::SlowWipeUp, kTypeWipe, 4, 2, 20, 100, 0},
    {Kind::SlowWipeRight, kTypeWipe, 2, 2, 20, 100, 0},
    {Kind::SlowWipeLeft, kTypeWipe, 1, 2, 10, 50, 0},
    {Kind::SlowBlindHorizontal, kTypeBlinds, 1, 20, 3, 16, 0},
    {Kind::SlowBlindVertical, kTypeBlinds, 2, 20, 3, 16, 0},
    {Kind::SlowSlideDown, kTypeSlide, 8, 2, 10, 50, 0},
    {Kind::SlowSlideUp, kTypeSlide, 4, 2, 10, 50, 0},
    {Kind::SlowSlideRight, kTypeSlide, 2, 2, 10, 50, 0},
    {Kind::SlowSlideLeft, kTypeSlide, 1, 2, 10, 50, 0},
};

TEST(EffectTable, EveryEffectUnderThreeTimings) {
    for (const EffectCase& c : kEffects) {
        SCOPED_TRACE(c.effect);
        const std::int32_t timings[] = {20, 100, 0};
        // delays[t] pairs with timings[t]. Fast rows expect 0 under every timing, while slow rows
        // scale with T. Iris and wipes down, up and right take T (20, 100). Wipe left and slides
        // take T / 2 (10, 50). Blinds take T / 6 rounded down (20 / 6 = 3, 100 / 6 = 16).
        const std::int32_t delays[] = {c.delayT20, c.delayT100, c.delayT0};
        for (int t = 0; t < 3; ++t) {
            const auto record = MakeTransitionRecord(c.effect, timings[t]);
            ASSERT_TRUE(record);
            EXPECT_EQ(record->type, c.type);
            EXPECT_EQ(record->direction, c.direction);
            EXPECT_EQ(record->cellWidth, c.cell);
            EXPECT_EQ(record->cellHeight, c.cell);
            // Step, wholeWindow and abortFilter are the same for every table effect; only type,
            // direction, cell and delay vary between rows.
            EXPECT_EQ(record->step, 1);
            EXPECT_EQ(record->wholeWindow, 0);
            EXPECT_EQ(record->abortFilter, kAbortOnPress);
            EXPECT_EQ(record->delay, delays[t]);
        }
    }
}

// Slow dissolve is kept out of kEffects because it changes its cell with the timing. At 0 it uses
// 1-pixel cells and no delay. Otherwise it uses 2-pixel cells with a delay of T / 25 rounded down,
// so 100 gives 4.
TEST(EffectTable, SlowDissolveUsesSinglePixelsWithoutTiming) {
    const auto t20 = MakeTransitionRecord(Kind::SlowDissolve, 20);
    const auto t100 = MakeTransitionRecord(Kind::SlowDissolve, 100);
    const auto t0 = MakeTransitionRecord(Kind::SlowDissolve, 0);
    ASSERT_TRUE(t20 && t100 && t0);
    EXPECT_EQ(t20->type, kTypeDissolve);
    EXPECT_EQ(t20->cellWidth, 2);
    EXPECT_EQ(t20->delay, 0);  // 20 / 25
    EXPECT_EQ(t100->cellWidth, 2);
    EXPECT_EQ(t100->delay, 4);
    EXPECT_EQ(t0->cellWidth, 1);
    EXPECT_EQ(t0->cellHeight, 1);
    EXPECT_EQ(t0->delay, 0);
}

TEST(EffectTable, SlowEffectIsTheSlowSlideDown) {
    const auto kind = KeywordTable::Instance().Find("SLOWEFFECT");
    ASSERT_TRUE(kind);
    EXPECT_EQ(*kind, Kind::SlowSlideDown);
    // The two optional records are compared whole, so the alias must match SlowSlideDown's record
    // in every field.
    EXPECT_EQ(MakeTransitionRecord(*kind, 20), MakeTransitionRecord(Kind::SlowSlideDown, 20));
}

TEST(EffectTable, NoneHasNoRecordAndOtherKeywordsDissolve) {
    // NONE yields no record, which StartTransition treats as a plain copy. Any other kind outside
    // the table, even an arbitrary number such as 99999, falls back to a dissolve with 2-pixel
    // cells and no delay.
    EXPECT_FALSE(MakeTransitionRecord(Kind::None, 20));
    for (std::int32_t other : {Kind::Effect, Kind::Timing, Kind::Identifier, std::int32_t{99999}}) {
        const auto record = MakeTransitionRecord(other, 100);
        ASSERT_TRUE(record);
        EXPECT_EQ(record->type, kTypeDissolve);
        EXPECT_EQ(record->direction, 0);
        EXPECT_EQ(record->cellWidth, 2);
        EXPECT_EQ(record->delay, 0);
    }
}

TEST(TransitionSettings, TimingAndCopyCostDefaultsAndLimits) {
    EXPECT_EQ(kDefaultTransitionTiming, 20);
    EXPECT_EQ(kNominalBlockCopyCost, std::chrono::microseconds(10));
    const auto oldCost = TransitionCopyCost();
    {
        // A negative cost is clamped to zero for as long as the scoped setter lives.
        ScopedTransitionCopyCost negative(std::chrono::nanoseconds(-5));
        EXPECT_EQ(TransitionCopyCost(), std::chrono::nanoseconds::zero());
    }
    // Leaving the scope restores the cost that was in force before, so one test's setting does not
    // reach the next.
    EXPECT_EQ(TransitionCopyCost(), oldCost);
}

}  // namespace
}  // namespace transitions
