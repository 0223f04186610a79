// The Layout palette's commands, and writing the layout into the script or taking it back.
#include <algorithm>

#include "runtime/document/vistrel_doc.h"
#include "runtime/layout/layout_mode.h"
#include "runtime/objects/vbutton.h"

namespace layout {

namespace {

// Shifts all four sides by the same amount, so the size is kept.
void MoveBy(gdi::RECT& r, int dx, int dy) { r = {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy}; }

// Extending or shrinking by one pixel on both sides; a shrink stops before the side would vanish.
void Grow(gdi::RECT& r, int by, bool horizontal) {
    int& low = horizontal ? r.left : r.top;
    int& high = horizontal ? r.right : r.bottom;
    // A shrink of a side 2 wide or less does nothing, so the smallest size it leaves is 1 or 2.
    // For example, 5 shrinks to 3 and then to 1; 4 shrinks to 2 and stops there.
    if (by < 0 && high - low <= 2) return;
    low -= by;
    high += by;
}

}  // namespace

void LayoutMode::CentreInFrame(CVRect& entry, bool horizontal) {
    // An unframed entry is given frame index 0 and stays so, even when no frame is found below.
    if (entry.frameIndex_ == -1) entry.frameIndex_ = 0;
    const CVRect* frame = doc_.ObjectAt(entry.frameIndex_);
    if (!frame) return;
    // An object's rectangle counts from its frame's corner, so the frame's middle is taken from
    // the origin for every frame, not only the first.
    gdi::RECT& r = entry.rect_;
    if (horizontal) {
        // The middle is taken in the frame's own coordinates: a frame 40 wide and an entry 10 wide
        // give left = 20 - 5 = 15.
        const int left = frame->rect_.Width() / 2 - r.Width() / 2;
        MoveBy(r, left - r.left, 0);
    } else {
        const int top = frame->rect_.Height() / 2 - r.Height() / 2;
        MoveBy(r, 0, top - r.top);
    }
}

void LayoutMode::Command(LayoutKind kind) {
    const CVButton* f = focus_;
    const bool needsFocus = kind == LayoutKind::AlignLeft || kind == LayoutKind::AlignRight ||
                            kind == LayoutKind::AlignTop || kind == LayoutKind::AlignBottom ||
                            kind == LayoutKind::EqualWidth || kind == LayoutKind::EqualHeight ||
                            kind == LayoutKind::EqualSize;
    // Align and equal-size commands measure from the focus button and do nothing without one;
    // moves, grows and centring need no focus.
    if (needsFocus && !f) return;
    // The focus's measures are taken before any entry changes: the focus is among the entries.
    const gdi::RECT focus = f ? f->rect_ : gdi::RECT{};
    for (CVRect* entry : SelectedEntries()) {
        gdi::RECT& r = entry->rect_;
        // Only entries with a given size have their size changed; moves apply to every entry.
        const bool sized = entry->sizeGiven_;
        switch (kind) {
        case LayoutKind::AlignLeft: MoveBy(r, focus.left - r.left, 0); break;
        case LayoutKind::AlignRight: MoveBy(r, focus.right - r.right, 0); break;
        case LayoutKind::AlignTop: MoveBy(r, 0, focus.top - r.top); break;
        case LayoutKind::AlignBottom: MoveBy(r, 0, focus.bottom - r.bottom); break;
        case LayoutKind::EqualWidth:
            if (sized) r.right = r.left + focus.Width();
            break;
        case LayoutKind::EqualHeight:
            if (sized) r.bottom = r.top + focus.Height();
            break;
        case LayoutKind::EqualSize:
            if (sized) r = {r.left, r.top, r.left + focus.Width(), r.top + focus.Height()};
            break;
        case LayoutKind::ExtendVertically:
            if (sized) Grow(r, 1, false);
            break;
        case LayoutKind::ShrinkVertically:
            if (sized) Grow(r, -1, false);
            break;
        case LayoutKind::ExtendHorizontally:
            if (sized) Grow(r, 1, true);
            break;
        case LayoutKind::ShrinkHorizontally:
            if (sized) Grow(r, -1, true);
            break;
        case LayoutKind::MoveUp: MoveBy(r, 0, -1); break;
        case LayoutKind::MoveDown: MoveBy(r, 0, 1); break;
        case LayoutKind::MoveLeft: MoveBy(r, -1, 0); break;
        case LayoutKind::MoveRight: MoveBy(r, 1, 0); break;
        case LayoutKind::CentreHorizontally: CentreInFrame(*entry, true); break;
        case LayoutKind::CentreVertically: CentreInFrame(*entry, false); break;
        }
    }
}

void LayoutMode::Distribute(bool horizontal) {
    std::vector<CVRect*> entries = SelectedEntries();
    // With fewer than three entries there is no inner gap to even out.
    if (entries.size() < 3) return;
    auto low = [horizontal](const CVRect* e) { return horizontal ? e->rect_.left : e->rect_.top; };
    auto high = [horizontal](const CVRect* e) { return horizontal ? e->rect_.right : e->rect_.bottom; };
    long long sum = 0;
    for (const CVRect* e : entries) sum += high(e) - low(e);
    std::stable_sort(entries.begin(), entries.end(),
                     [&](const CVRect* a, const CVRect* b) { return low(a) < low(b); });
    // The span runs from the lowest start to the end of the entry that starts last. For example,
    // starts 0, 10 and 50 with widths of 10 give span 60, sum 30 and gap (60 - 30) / 2 = 15.
    const long long span = static_cast<long long>(high(entries.back())) - low(entries.front());
    const long long gap = (span - sum) / static_cast<long long>(entries.size() - 1);
    // The division rounds down; when the sizes leave less than one pixel per gap, for example when
    // the entries overlap, nothing moves.
    if (gap < 1) return;
    for (size_t i = 1; i < entries.size(); ++i) {
        // Each entry is placed against the already moved one before it, so in the example the
        // second goes to 25 and the third to 50.
        const int to = high(entries[i - 1]) + static_cast<int>(gap);
        const int by = to - low(entries[i]);
        MoveBy(entries[i]->rect_, horizontal ? by : 0, horizontal ? 0 : by);
    }
}

PermanentResult LayoutMode::MakePermanent() {
    CScriptReader& reader = doc_.Reader();
    // Only a presentation read from a named script file can be written back.
    if (reader.IsCompiledData() || reader.FileName().empty()) {
        return {false, "The layout cannot be written: the presentation was not loaded from a script file."};
    }
    // Every entry writes its layout into the reader, from the back of the list to the front,
    // before the script is rewritten once.
    for (auto it = list_.rbegin(); it != list_.rend(); ++it) (*it)->SyncLayout(reader, true);
    // When the rewrite fails, the entries keep their new rectangles and the result is false with
    // the message.
    if (!reader.RewriteScript()) {
        return {false, "The script " + reader.FileName() +
                           " could not be written; it is unchanged. The new layout is kept in the running "
                           "presentation."};
    }
    return {true, {}};
}

void LayoutMode::Revert() {
    // Takes each entry's layout back from the reader, from the back of the list to the front as in
    // MakePermanent.
    for (auto it = list_.rbegin(); it != list_.rend(); ++it) (*it)->SyncLayout(doc_.Reader(), false);
}

}  // namespace layout
