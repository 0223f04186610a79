// The engine's checks, results, pacing and the pictures it leaves, with StartTransition's final
// copy.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <tuple>
#include <vector>

#include "platform/gdi/surface.h"
#include "runtime/transitions/dc_transition_target.h"
#include "runtime/transitions/effect_table.h"
#include "runtime/transitions/start_transition.h"
#include "runtime/transitions/tests/pattern_fixture.h"
#include "script/token_kind.h"

namespace transitions::testing {
namespace {

using namespace std::chrono_literals;

// Relies on the effect kinds being numbered contiguously from SlowDissolve to FastWipeLeft; a kind
// outside that range is not covered by the tests that loop over this list.
std::vector<std::int32_t> AllEffects() {
    std::vector<std::int32_t> effects;
    for (std::int32_t kind = Kind::SlowDissolve; kind <= Kind::FastWipeLeft; ++kind) effects.push_back(kind);
    return effects;
}

// The region of source at (sx, sy) sits at (dx, dy) of target, and the rest of target is black.
void ExpectRegionCopied(const gdi::Bitmap& source, const gdi::Bitmap& target, int sx, int sy, int dx, int dy,
                        int width, int height) {
    // Every pixel of the target is checked, so both a missing pixel inside the region and any
    // stray copy outside it fail. For example, with dx = 7 and sx = 3, target column 7 must hold
    // source column 3.
    for (int y = 0; y < target.Height(); ++y)
        for (int x = 0; x < target.Width(); ++x) {
            const bool inside = x >= dx && x < dx + width && y >= dy && y < dy + height;
            const gdi::COLORREF want = inside ? source.GetPixel(x - dx + sx, y - dy + sy) : gdi::RGB(0, 0, 0);
            ASSERT_EQ(target.GetPixel(x, y), want) << x << "," << y;
        }
}

// A 32-bit bitmap selected into a memory DC, so a target can draw into it and the test can read
// the pixels back. The bitmap is declared before the DC, so it exists when the constructor selects
// it.
struct Canvas {
    gdi::HBITMAP bitmap;
    gdi::DCPtr dc;
    Canvas(int width, int height)
        : bitmap(gdi::CreateBitmap(width, height, 32)), dc(gdi::CreateCompatibleDC(nullptr)) {
        dc->SelectBitmap(bitmap);
    }
};

TEST(TransitionEngine, EveryEffectAloneRevealsTheWholeRegion) {
    // Odd sizes and offsets: partial cells on both edges, nothing copied outside the region.
    const gdi::HBITMAP picture = MakeNumberedPicture(50, 40);
    struct Region {
        int sx, sy, dx, dy, width, height;
    };
    // Odd widths and heights such as 37 × 23 leave cut cells at the right and bottom with 2-pixel
    // cells. A 1 × 1 region at (10, 9) and a 2 × 2 region at an offset cover grids of a single
    // cell.
    const Region regions[] = {
        {0, 0, 0, 0, 50, 40}, {3, 5, 7, 2, 37, 23}, {10, 9, 0, 0, 1, 1}, {1, 1, 4, 4, 2, 2}};
    for (std::int32_t effect : AllEffects()) {
        for (std::int32_t timing : {20, 0}) {
            for (const Region& r : regions) {
                SCOPED_TRACE(::testing::Message() << "effect " << effect << " timing " << timing << " region "
                                                  << r.width << "x" << r.height);
                FakeClock clock;
                Canvas canvas(60, 50);
                RecordingTarget target(canvas.dc.get());
                TransitionRecord record = *MakeTransitionRecord(effect, timing);
                // The delay is zeroed so slow effects run without waiting on the fake clock; only
                // the final picture is checked here.
                record.delay = 0;
                ASSERT_EQ(RunTransitionEngine(picture, r.sx, r.sy, r.width, r.height, target, r.dx, r.dy,
                                              record, UnpacedOn(clock)),
                          kTransitionOk);
                ExpectRegionCopied(*picture, *canvas.bitmap, r.sx, r.sy, r.dx, r.dy, r.width, r.height);
                // The engine presents at least once, at its end, whatever the effect.
                EXPECT_GE(target.presents, 1);
            }
        }
    }
}

TEST(TransitionEngine, UnwatchedTargetGetsEveryBlockUpToTheRegionsEdges) {
    // Without a filter, cost or delay the view's target takes a whole effect at once, as marked
    // units copied by rows: units cut at the region's edges, blind steps that do not divide a band
    // and cells wider than the region must all arrive, and nothing outside the region.
    const gdi::HBITMAP picture = MakeNumberedPicture(50, 40);
    struct Region {
        int sx, sy, dx, dy, width, height;
    };
    const Region regions[] = {{0, 0, 0, 0, 50, 40}, {3, 5, 7, 2, 37, 23}, {1, 1, 4, 4, 2, 2}};
    // Beyond the table's records, blinds, iris, dissolve and every wipe direction are built by
    // hand with cells of 1, 7 and 64. A 64-pixel cell is wider than every region, and a blinds
    // step of 3 does not divide the 7- or 64-pixel bands.
    std::vector<TransitionRecord> records;
    for (std::int32_t effect : AllEffects()) records.push_back(*MakeTransitionRecord(effect, 20));
    for (std::int16_t cell : {1, 7, 64}) {
        for (std::int16_t direction : {1, 2}) {
            TransitionRecord blinds = Record(kTypeBlinds, direction, cell);
            blinds.step = 3;
            records.push_back(blinds);
            records.push_back(Record(kTypeIris, direction, cell));
        }
        records.push_back(Record(kTypeDissolve, 0, cell));
        for (std::int16_t direction : {1, 2, 4, 8}) records.push_back(Record(kTypeWipe, direction, cell));
    }
    for (TransitionRecord record : records) {
        record.delay = 0;
        for (const Region& r : regions) {
            SCOPED_TRACE(::testing::Message()
                         << "type " << record.type << "/" << record.direction << " cell " << record.cellWidth
                         << " step " << record.step << " region " << r.width << "x" << r.height);
            gdi::Surface surface(60, 50);
            int repaints = 0;
            surface.SetRepaintHandler([&](const gdi::RECT&) { ++repaints; });
            gdi::DCPtr dc = gdi::CreateWindowDC(surface);
            DCTransitionTarget target(*dc);
            FakeClock clock;
            ASSERT_EQ(RunTransitionEngine(picture, r.sx, r.sy, r.width, r.height, target, r.dx, r.dy, record,
                                          UnpacedOn(clock)),
                      kTransitionOk);
            ExpectRegionCopied(*picture, *surface.FrontBuffer(), r.sx, r.sy, r.dx, r.dy, r.width, r.height);
            // Exactly one repaint: with no filter, cost or delay, the DC target receives the whole
            // effect and is presented once at the end.
            EXPECT_EQ(repaints, 1);
        }
    }
}

TEST(TransitionEngine, UnwatchedRowsOfUnitsCrossWordsOfTheirGrid) {
    // Rows of marked units longer than one word of the batch's grid: a dissolve marks the whole
    // region, a wipe one column at a time; runs that end on, just past and well past a word's end.
    const gdi::HBITMAP picture = MakeNumberedPicture(140, 6);
    for (const TransitionRecord& record :
         {Record(kTypeDissolve, 0, 1), Record(kTypeDissolve, 0, 2), Record(kTypeWipe, kDirectionLeft, 1)}) {
        for (int width : {64, 65, 129}) {
            SCOPED_TRACE(::testing::Message()
                         << "type " << record.type << " cell " << record.cellWidth << " width " << width);
            gdi::Surface surface(140, 8);
            gdi::DCPtr dc = gdi::CreateWindowDC(surface);
            DCTransitionTarget target(*dc);
            FakeClock clock;
            // The region comes from source (3, 1) and goes to (5, 2), so source and destination
            // columns differ by 2 throughout the long runs.
            ASSERT_EQ(RunTransitionEngine(picture, 3, 1, width, 5, target, 5, 2, record, UnpacedOn(clock)),
                      kTransitionOk);
            ExpectRegionCopied(*picture, *surface.FrontBuffer(), 3, 1, 5, 2, width, 5);
        }
    }
}

TEST(TransitionEngine, CopiesWithinOneBitmapKeepThePatternsOrder) {
    // A picture revealed onto itself, shifted: overlapping blocks must come in the pattern's order,
    // as a target that records them one by one makes them.
    for (const TransitionRecord& record : {Record(kTypeWipe, kDirectionLeft, 2), Record(kTypeDissolve, 0, 2),
                                           Record(kTypeBlinds, kBlindsVertical, 4)}) {
        SCOPED_TRACE(::testing::Message() << "type " << record.type << "/" << record.direction);
        Canvas direct(20, 16), recorded(20, 16);
        for (Canvas* canvas : {&direct, &recorded}) {
            const gdi::HBITMAP numbers = MakeNumberedPicture(20, 16);
            // Both canvases start from the same numbered image, copied into their own bitmaps. The
            // picture is then also the destination, so later blocks read pixels that earlier
            // blocks may already have overwritten.
            canvas->bitmap->Image() = numbers->Image().copy();
        }
        FakeClock clock;
        DCTransitionTarget target(*direct.dc);
        // The 15 × 12 region moves by (3, 2) and overlaps itself. The DC target must end with the
        // same image as the recording target, which copies each block in turn.
        ASSERT_EQ(RunTransitionEngine(direct.bitmap, 0, 0, 15, 12, target, 3, 2, record, UnpacedOn(clock)),
                  kTransitionOk);
        RecordingTarget oneByOne(recorded.dc.get());
        ASSERT_EQ(
            RunTransitionEngine(recorded.bitmap, 0, 0, 15, 12, oneByOne, 3, 2, record, UnpacedOn(clock)),
            kTransitionOk);
        EXPECT_EQ(direct.bitmap->Image(), recorded.bitmap->Image());
    }
}

// A 2 × 2 picture with 2-pixel cells is one cell, and -1 sizes take the picture's own, so every
// type and direction runs on a 1 × 1 grid.
TEST(TransitionEngine, SingleCellRegionShowsItsCellWithEveryPattern) {
    const TransitionRecord records[] = {
        Record(kTypeBlinds, 1, 2), Record(kTypeBlinds, 2, 2),   Record(kTypeIris, 1, 2),
        Record(kTypeIris, 2, 2),   Record(kTypeDissolve, 0, 2), Record(kTypeSlide, 1, 2),
        Record(kTypeSlide, 2, 2),  Record(kTypeSlide, 4, 2),    Record(kTypeSlide, 8, 2),
        Record(kTypeWipe, 1, 2),   Record(kTypeWipe, 2, 2),     Record(kTypeWipe, 4, 2),
        Record(kTypeWipe, 8, 2)};
    for (const TransitionRecord& record : records) {
        SCOPED_TRACE(::testing::Message() << record.type << "/" << record.direction);
        FakeClock clock;
        const gdi::HBITMAP picture = MakeNumberedPicture(2, 2);
        Canvas canvas(2, 2);
        RecordingTarget target(canvas.dc.get());
        ASSERT_EQ(RunTransitionEngine(picture, 0, 0, -1, -1, target, 0, 0, record, UnpacedOn(clock)),
                  kTransitionOk);
        ExpectRegionCopied(*picture, *canvas.bitmap, 0, 0, 0, 0, 2, 2);
    }
}

TEST(TransitionEngine, RejectsBadRecordsBeforeCopying) {
    struct Case {
        TransitionRecord record;
        int result;
    };
    // Takes the record by value, applies the change to that copy and returns it, so each case
    // starts from a valid record and alters one thing.
    auto with = [](TransitionRecord r, auto change) {
        change(r);
        return r;
    };
    // Zero or negative cell sizes and a zero step give kErrBadCellSize. Types 0 and 7 give
    // kErrBadType. A direction the type does not accept gives kErrBadDirection. The first case
    // zeroes everything at once and still expects the cell-size error.
    const Case cases[] = {
        {with(Record(kTypeWipe, 2, 2), [](auto& r) { r.cellWidth = r.cellHeight = r.step = 0; }),
         kErrBadCellSize},
        {with(Record(kTypeWipe, 2, 2), [](auto& r) { r.cellWidth = 0; }), kErrBadCellSize},
        {with(Record(kTypeDissolve, 0, 2), [](auto& r) { r.cellHeight = -3; }), kErrBadCellSize},
        {with(Record(kTypeBlinds, 1, 20), [](auto& r) { r.step = 0; }), kErrBadCellSize},
        {Record(7, 1, 2), kErrBadType},
        {Record(0, 1, 2), kErrBadType},
        {Record(kTypeWipe, 3, 2), kErrBadDirection},
        {Record(kTypeSlide, 0, 2), kErrBadDirection},
        {Record(kTypeIris, 4, 2), kErrBadDirection},
        {Record(kTypeBlinds, 8, 2), kErrBadDirection},
    };
    for (const Case& c : cases) {
        int result = 0;
        const RecordingTarget t = RunRecorded(c.record, 8, 8, &result);
        EXPECT_EQ(result, c.result);
        // Every rejection happens before the first copy reaches the target.
        EXPECT_TRUE(t.copies.empty());
    }
    // Pins kErrAborted's low 16 bits, so renumbering the error codes fails here.
    EXPECT_EQ(static_cast<std::uint16_t>(kErrAborted), 0xF827);
}

// A null picture fails with kErrCopyFailed.
TEST(TransitionEngine, NullPictureAndRefusedCopiesFail) {
    FakeClock clock;
    RecordingTarget target;
    EXPECT_EQ(
        RunTransitionEngine(nullptr, 0, 0, -1, -1, target, 0, 0, Record(kTypeWipe, 2, 2), UnpacedOn(clock)),
        kErrCopyFailed);
    target.refuseCopies = true;
    EXPECT_EQ(RunTransitionEngine(MakeNumberedPicture(8, 8), 0, 0, -1, -1, target, 0, 0,
                                  Record(kTypeWipe, 2, 2), UnpacedOn(clock)),
              kErrCopyFailed);
    // The first refused copy ends the run before the engine ever polls for a press.
    EXPECT_EQ(target.copies.size(), 1u);  // the first refusal ends the transition
    EXPECT_EQ(target.polls, 0);
}

TEST(TransitionEngine, WindowGoneEndsTheTransition) {
    FakeClock clock;
    auto surface = std::make_unique<gdi::Surface>(8, 8);
    gdi::DCPtr dc = gdi::CreateWindowDC(*surface);
    // The surface is destroyed before the target is built, so the DC outlives its window, and the
    // engine must report kErrCopyFailed.
    surface.reset();
    DCTransitionTarget target(*dc);
    EXPECT_EQ(RunTransitionEngine(MakeNumberedPicture(8, 8), 0, 0, -1, -1, target, 0, 0,
                                  Record(kTypeIris, 1, 2), UnpacedOn(clock)),
              kErrCopyFailed);
}

TEST(TransitionEngine, EmptyOrFarRegionsCopyNothing) {
    FakeClock clock;
    const gdi::HBITMAP picture = MakeNumberedPicture(8, 8);
    // Zero width, negative height, and a source x far to the right or at the int minimum all give
    // an empty region: success with no copies.
    for (auto [w, h, sx] :
         {std::tuple{0, 8, 0}, {8, -5, 0}, {8, 8, 2'000'000'000}, {8, 8, std::numeric_limits<int>::min()}}) {
        RecordingTarget target;
        EXPECT_EQ(RunTransitionEngine(picture, sx, 0, w, h, target, 0, 0, Record(kTypeDissolve, 0, 1),
                                      UnpacedOn(clock)),
                  kTransitionOk);
        EXPECT_TRUE(target.copies.empty());
    }
}

TEST(TransitionEngine, HugeRegionIsBoundedByThePicture) {
    // A frame far larger than its picture must neither overrun the dissolve table nor take forever.
    int result = -1;
    FakeClock clock;
    RecordingTarget target;
    // A 10⁹ × 10⁹ region on a 4 × 4 picture is bounded by the picture, so with 1-pixel cells the
    // dissolve makes exactly 4 × 4 = 16 copies.
    result = RunTransitionEngine(MakeNumberedPicture(4, 4), 0, 0, 1'000'000'000, 1'000'000'000, target, 0, 0,
                                 Record(kTypeDissolve, 0, 1), UnpacedOn(clock));
    EXPECT_EQ(result, kTransitionOk);
    EXPECT_EQ(target.copies.size(), 16u);
}

TEST(TransitionEngine, AbortFilterOffIgnoresPresses) {
    TransitionRecord record = Record(kTypeWipe, 2, 2);
    // With abortFilter 0 the engine never polls, so the press set for the first poll never
    // arrives. All 16 copies of the 8 × 8 wipe with 2-pixel cells (4 × 4 cells) are made.
    record.abortFilter = 0;
    FakeClock clock;
    RecordingTarget target;
    target.abortAtPoll = 1;
    EXPECT_EQ(
        RunTransitionEngine(MakeNumberedPicture(8, 8), 0, 0, -1, -1, target, 0, 0, record, UnpacedOn(clock)),
        kTransitionOk);
    EXPECT_EQ(target.polls, 0);
    EXPECT_EQ(target.copies.size(), 16u);
}

TEST(StartTransition, PressDuringAnyEffectShowsTheCompletePicture) {
    const gdi::HBITMAP picture = MakeNumberedPicture(40, 30);
    for (std::int32_t effect : AllEffects()) {
        SCOPED_TRACE(effect);
        FakeClock clock;
        Canvas canvas(48, 36);
        RecordingTarget target(canvas.dc.get());
        // The press comes at the third poll. Each effect must return kErrAborted, yet the canvas
        // still ends with the full 40 × 30 picture at (4, 3) because StartTransition's final copy
        // follows.
        target.abortAtPoll = 3;
        EXPECT_EQ(StartTransition(target, picture, effect, 4, 3, 0, 0, -1, -1, 20, UnpacedOn(clock)),
                  kErrAborted);
        // Nothing after the press but the one full copy.
        ASSERT_GE(target.copies.size(), 1u);
        // The last field of a recorded copy counts the steps taken when it was made; the plain
        // NONE copy below is tagged 0. Here the final copy comes after step 3, and every engine
        // copy before it is from an earlier step.
        EXPECT_EQ(target.copies.back(), (RecordedCopy{0, 0, 4, 3, 40, 30, 3}));
        for (size_t i = 0; i + 1 < target.copies.size(); ++i) EXPECT_LT(target.copies[i].step, 3);
        ExpectRegionCopied(*picture, *canvas.bitmap, 0, 0, 4, 3, 40, 30);
        EXPECT_GE(target.presents, 1);
    }
}

TEST(StartTransition, NoneCopiesPlainlyAndFinishedEffectsCopyOnceMore) {
    const gdi::HBITMAP picture = MakeNumberedPicture(20, 10);
    FakeClock clock;
    {
        Canvas canvas(30, 20);
        RecordingTarget target(canvas.dc.get());
        EXPECT_EQ(StartTransition(target, picture, Kind::None, 5, 6, 2, 1, 10, 8, 20, UnpacedOn(clock)),
                  kTransitionOk);
        ASSERT_EQ(target.copies.size(), 1u);
        // NONE copies just the requested 10 × 8 region from (2, 1) to (5, 6) in one copy, and
        // presents once.
        EXPECT_EQ(target.copies[0], (RecordedCopy{2, 1, 5, 6, 10, 8, 0}));
        EXPECT_EQ(target.presents, 1);
        ExpectRegionCopied(*picture, *canvas.bitmap, 2, 1, 5, 6, 10, 8);
    }
    {
        RecordingTarget target;
        EXPECT_EQ(StartTransition(target, picture, Kind::FastWipeDown, -1, -1, -1, -1, -1, -1, 20,
                                  UnpacedOn(clock)),
                  kTransitionOk);
        // All -1 arguments take the whole 20 × 10 picture at (0, 0). Its 2-pixel cells form 10 × 5
        // = 50 cell copies, and the final full copy comes after the 5 rows' steps.
        EXPECT_EQ(target.copies.size(), 10u * 5u + 1u);
        EXPECT_EQ(target.copies.back(), (RecordedCopy{0, 0, 0, 0, 20, 10, 5}));
    }
    RecordingTarget target;
    EXPECT_EQ(StartTransition(target, nullptr, Kind::FastWipeDown, 0, 0, 0, 0, -1, -1, 20, UnpacedOn(clock)),
              kErrCopyFailed);
    // A null picture returns before either the engine or the final copy touches the target.
    EXPECT_TRUE(target.copies.empty());
}

TEST(Pacing, FullScreenFastWipeTakesItsNominalTime) {
    FakeClock clock;
    const auto start = clock.now;
    RecordingTarget target;
    TransitionPacing pacing = UnpacedOn(clock);
    // Setting copyCost makes each copied block advance the fake clock. 640 × 480 with 2-pixel
    // cells is 320 × 240 blocks, and at this size the cost is not scaled.
    pacing.copyCost = kNominalBlockCopyCost;
    ASSERT_EQ(RunTransitionEngine(MakeNumberedPicture(640, 480), 0, 0, -1, -1, target, 0, 0,
                                  *MakeTransitionRecord(Kind::FastWipeRight, 20), pacing),
              kTransitionOk);
    // 76 800 copies of 10 µs; a present for every display frame crossed and one at the end.
    EXPECT_EQ(clock.now - start, 768ms);
    EXPECT_GE(target.presents, 46);
    EXPECT_LE(target.presents, 47);
}

std::vector<std::int32_t> FastEffects() {
    std::vector<std::int32_t> effects;
    for (std::int32_t kind = Kind::FastWipeRight; kind <= Kind::FastWipeLeft; ++kind) effects.push_back(kind);
    return effects;
}

TEST(Pacing, EveryBlockOfARunIsChargedOnlyInsideTheRegion) {
    // Odd regions: runs of cells end in a cut cell at the right and bottom edges, and each block
    // the run holds costs one copy, as the blocks copied one by one would.
    for (std::int32_t effect : FastEffects()) {
        for (const auto& [width, height] : {std::pair{41, 31}, {7, 3}, {1, 1}}) {
            SCOPED_TRACE(::testing::Message() << effect << " " << width << "x" << height);
            FakeClock clock;
            const auto start = clock.now;
            RecordingTarget target;
            TransitionPacing pacing = UnpacedOn(clock);
            pacing.copyCost = kNominalBlockCopyCost;
            ASSERT_EQ(RunTransitionEngine(MakeNumberedPicture(width, height), 0, 0, -1, -1, target, 0, 0,
                                          *MakeTransitionRecord(effect, 20), pacing),
                      kTransitionOk);
            // Each recorded copy is non-empty and lies inside the picture on both its source and
            // destination side, so cut cells at the edges are shrunk rather than copied whole.
            for (const RecordedCopy& c : target.copies) {
                EXPECT_GT(c.width, 0);
                EXPECT_GT(c.height, 0);
                EXPECT_LE(std::max(c.srcX, c.dstX) + c.width, width);
                EXPECT_LE(std::max(c.srcY, c.dstY) + c.height, height);
            }
            // Elapsed time equals the copy count times 10 µs: no block is charged twice, and none
            // is charged for parts beyond the edge.
            EXPECT_EQ(clock.now - start,
                      static_cast<std::int64_t>(target.copies.size()) * kNominalBlockCopyCost);
        }
    }
}

TEST(Pacing, CopyCostShrinksWithTheSquareOfALongSideBeyond640) {
    struct Case {
        int width, height;
        std::chrono::nanoseconds cost;
    };
    // Up to 640 on the longer side the cost stays 10 µs. Beyond that it scales by (640 / side)²,
    // rounded down to whole nanoseconds. For example, 641 gives 9968 ns, 1280 gives a quarter
    // (2500 ns), 1920 a ninth (1111 ns) and 32767 gives 3 ns. Swapping width and height changes
    // nothing.
    const Case cases[] = {
        {1, 1, 10us},         {320, 200, 10us},     {640, 480, 10us},
        {480, 640, 10us},     {641, 1, 9968ns},     {1280, 960, 2500ns},
        {1920, 1080, 1111ns}, {1080, 1920, 1111ns}, {32767, 32767, 3ns},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height);
        EXPECT_EQ(CopyCostForRegion(kNominalBlockCopyCost, c.width, c.height), c.cost);
    }
    // A negative base cost gives zero even after scaling.
    EXPECT_EQ(CopyCostForRegion(-5ns, 1920, 1080), 0ns);
    // No overflow on the largest cost: a quarter of it at twice the side.
    EXPECT_EQ(CopyCostForRegion(std::chrono::nanoseconds::max(), 1280, 1),
              std::chrono::nanoseconds::max() / 4);
}

TEST(Pacing, FastEffectsOnLargeFramesLastAboutASecondAtMost) {
    // 640 × 480 is the pace kept; the closing iris, the longest effect, takes 1.02 s there.
    for (const auto& [width, height] : {std::pair{640, 480}, {1920, 1080}, {1080, 1920}}) {
        // A blank picture is enough, since only the elapsed fake time is measured. The larger
        // frames rely on the scaled copy cost to stay near the 640 × 480 duration.
        const gdi::HBITMAP picture = gdi::CreateBitmap(width, height, 32);
        for (std::int32_t effect : FastEffects()) {
            SCOPED_TRACE(::testing::Message() << effect << " " << width << "x" << height);
            FakeClock clock;
            const auto start = clock.now;
            RecordingTarget target;
            TransitionPacing pacing = UnpacedOn(clock);
            pacing.copyCost = kNominalBlockCopyCost;
            ASSERT_EQ(RunTransitionEngine(picture, 0, 0, -1, -1, target, 0, 0,
                                          *MakeTransitionRecord(effect, 20), pacing),
                      kTransitionOk);
            // The 1030 ms bound leaves a little room above the closing iris's 1.02 s.
            EXPECT_LE(clock.now - start, 1030ms);
        }
    }
}

TEST(Pacing, SlowEffectsWaitTheirDelayAfterEveryStep) {
    struct Case {
        std::int32_t effect, timing;
        int width, height;
        std::chrono::milliseconds total;
    };
    const Case cases[] = {
        {Kind::SlowIrisOpen, 20, 8, 8, 3 * 20ms},           // 3 steps of T
        {Kind::SlowBlindHorizontal, 20, 20, 40, 40 * 3ms},  // 20 lines × 2 bands of T / 6
        {Kind::SlowWipeDown, 100, 4, 480, 240 * 100ms},     // 240 rows of T
        {Kind::SlowWipeLeft, 100, 8, 4, 4 * 50ms},          // 4 columns of T / 2
        {Kind::SlowDissolve, 0, 4, 4, 0ms},                 // no delay, 1-pixel cells
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.effect);
        FakeClock clock;
        const auto start = clock.now;
        RecordingTarget target;
        // No copy cost is set, so the clock advances only by the per-step delays. The final plain
        // copy adds no time.
        ASSERT_EQ(StartTransition(target, MakeNumberedPicture(c.width, c.height), c.effect, 0, 0, 0, 0, -1,
                                  -1, c.timing, UnpacedOn(clock)),
                  kTransitionOk);
        EXPECT_EQ(clock.now - start, c.total);
    }
}

TEST(Pacing, WithoutCostOrDelayNothingWaitsAndOnePresentEnds) {
    FakeClock clock;
    RecordingTarget target;
    ASSERT_EQ(RunTransitionEngine(MakeNumberedPicture(64, 48), 0, 0, -1, -1, target, 0, 0,
                                  Record(kTypeDissolve, 0, 2), UnpacedOn(clock)),
              kTransitionOk);
    // With zero cost and delay the fake clock is never asked to wait, and the only present is the
    // engine's closing one.
    EXPECT_EQ(clock.waits, 0);
    EXPECT_EQ(target.presents, 1);
}

TEST(Pacing, PressEndsALongDelayEarly) {
    // TIMING = 100 000 would wait 1000 s per step; the press in the third millisecond ends it.
    FakeClock clock;
    const auto start = clock.now;
    RecordingTarget target;
    // The press is reported at the fourth poll. The clock then reads 3 ms, so the first step's
    // long wait was broken off rather than run to its end.
    target.abortAtPoll = 4;
    EXPECT_EQ(StartTransition(target, MakeNumberedPicture(8, 8), Kind::SlowIrisOpen, 0, 0, 0, 0, -1, -1,
                              1'000'000, UnpacedOn(clock)),
              kErrAborted);
    EXPECT_EQ(clock.now - start, 3ms);
}

}  // namespace
}  // namespace transitions::testing
