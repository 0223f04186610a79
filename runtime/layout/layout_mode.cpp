// Selection, trackers, dragging and resizing of layout edit mode.
#include "runtime/layout/layout_mode.h"

#include <algorithm>

#include "runtime/document/vistrel_doc.h"
#include "runtime/objects/vbutton.h"

namespace layout {

namespace {

constexpr int kHandleSize = 4;
constexpr int kFocusHandleSize = 6;

gdi::RECT Inflated(const gdi::RECT& r, int by) {
    return {r.left - by, r.top - by, r.right + by, r.bottom + by};
}

gdi::RECT Union(const gdi::RECT& a, const gdi::RECT& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

}  // namespace

CVButton* LayoutMode::AsButton(CVRect* entry) const {
    return entry && entry->IsButton() ? static_cast<CVButton*>(entry) : nullptr;
}

bool LayoutMode::ClearSelection() {
    bool any = false;
    // Every object, not only those on the display list: one removed while selected would
    // otherwise come back selected when it is shown again.
    for (int32_t i = 0; i < doc_.Objects().Count(); ++i) {
        CVRect* object = doc_.ObjectAt(i);
        any = any || object->selected_;
        object->selected_ = false;
    }
    focus_ = nullptr;
    return any;
}

int LayoutMode::CountSelected() const {
    int count = 0;
    for (CVRect* entry : SelectedEntries()) count += entry != nullptr;
    return count;
}

std::vector<CVRect*> LayoutMode::SelectedEntries() const {
    // From the last entry to the first; an object shown twice is still one object to move.
    std::vector<CVRect*> selected;
    for (auto it = list_.rbegin(); it != list_.rend(); ++it) {
        if ((*it)->selected_ && std::find(selected.begin(), selected.end(), *it) == selected.end())
            selected.push_back(*it);
    }
    return selected;
}

void LayoutMode::Toggle(CVButton& button) {
    button.selected_ = !button.selected_;
    if (button.selected_) {
        focus_ = &button;
        return;
    }
    if (focus_ != &button) return;
    // The focus passes to the selected entry nearest the end of the list; with none left there
    // is no focus, so no command aligns to an object that is not selected.
    focus_ = nullptr;
    for (auto it = list_.rbegin(); it != list_.rend(); ++it) {
        if (CVButton* other = AsButton(*it); other && other->selected_) {
            focus_ = other;
            return;
        }
    }
}

bool LayoutMode::OnCtrlClick(gdi::POINT point) {
    for (auto it = list_.rbegin(); it != list_.rend(); ++it) {
        CVButton* button = AsButton(*it);
        if (!button || !button->HitTest(point)) continue;
        Toggle(*button);
        return true;
    }
    return false;
}

bool LayoutMode::OnShiftClick(gdi::POINT point) {
    ClearSelection();
    return OnCtrlClick(point);
}

void LayoutMode::SelectAll() {
    for (CVRect* entry : list_) {
        if (CVButton* button = AsButton(entry)) {
            button->selected_ = true;
            focus_ = button;
        }
    }
}

void LayoutMode::DrawTracker(gdi::DC& dc, CVRect& entry) {
    if (!entry.selected_) return;
    if (&entry == focus_) {
        tracker_ = FocusTracker();
        tracker_.Draw(dc);
    } else {
        RectTracker(Inflated(entry.DisplayedRect().rect, 1), kHandleSize, false).Draw(dc);
    }
}

void LayoutMode::DrawSelection(gdi::DC& dc) {
    for (CVRect* entry : list_) DrawTracker(dc, *entry);
}

RectTracker LayoutMode::FocusTracker() const {
    return RectTracker(Inflated(focus_->DisplayedRect().rect, 1), kFocusHandleSize, true);
}

bool LayoutMode::BeginDrag(gdi::POINT point) {
    dragging_ = resizing_ = false;
    if (focus_ && focus_->selected_) {
        // The tracker is where the focus is now, even if nothing drew it since it moved.
        tracker_ = FocusTracker();
        const int hit = tracker_.HitTest(point);
        if (hit >= kHitTopLeft && hit <= kHitLeft) {
            resizing_ = tracker_.Begin(point);
            return resizing_;
        }
    }
    for (CVRect* entry : SelectedEntries()) {
        if (entry->HitTest(point)) {
            dragging_ = true;
            last_ = point;
            return true;
        }
    }
    return false;
}

void LayoutMode::Drag(gdi::POINT point) {
    if (resizing_) {
        tracker_.Move(point);
        return;
    }
    if (!dragging_) return;
    const int dx = point.x - last_.x;
    const int dy = point.y - last_.y;
    last_ = point;
    for (CVRect* entry : SelectedEntries()) {
        gdi::RECT& r = entry->rect_;
        r = {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
    }
}

std::optional<gdi::RECT> LayoutMode::EndDrag() {
    dragging_ = false;
    if (!resizing_) return std::nullopt;
    resizing_ = false;
    const std::optional<gdi::RECT> before = tracker_.End();
    if (!before || !focus_) return std::nullopt;
    const gdi::RECT& after = tracker_.Rect();
    gdi::RECT& r = focus_->rect_;
    const int width = r.Width(), height = r.Height();
    r.left += after.left - before->left;
    r.top += after.top - before->top;
    if (focus_->sizeGiven_) {
        r.right += after.right - before->right;
        r.bottom += after.bottom - before->bottom;
    } else {
        // Without an explicit size the object keeps its natural size and is only moved.
        r.right = r.left + width;
        r.bottom = r.top + height;
    }
    return Union(*before, after);
}

TrackerCursor LayoutMode::CursorAt(gdi::POINT point) const {
    if (resizing_) return CursorForHit(tracker_.TrackedHit());
    if (!focus_ || !focus_->selected_) return TrackerCursor::Arrow;
    const int hit = FocusTracker().HitTest(point);
    // Inside, the press drags the selection rather than the tracker.
    return hit == kHitMiddle ? TrackerCursor::Arrow : CursorForHit(hit);
}

CVButton* LayoutMode::TextButtonAt(gdi::POINT point) const {
    for (auto it = list_.rbegin(); it != list_.rend(); ++it) {
        CVButton* button = AsButton(*it);
        if (button && button->HitTest(point)) return button->text_.empty() ? nullptr : button;
    }
    return nullptr;
}

gdi::RECT LayoutMode::SetButtonText(CVButton& button, const std::string& text) {
    button.text_ = text;
    return button.DisplayedRect().rect;
}

}  // namespace layout
