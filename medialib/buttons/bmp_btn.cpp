/*
 * Implements the caption-driven bitmap button, which parses its stored caption string again at
 * each paint, press and hover, so the type letter, sound, cursor and repeat speed in it decide how
 * the button behaves. Mouse handling keeps two flags: m_held for a left press that began on the
 * button, and m_selected for that press held with the cursor inside. A press calls Pressed;
 * dragging out or releasing calls Unselected, which toggles a check box or checks a radio button
 * before clicked() is emitted. Radio groups are found by walking neighbouring control identifiers
 * under the same parent. Auto-repeat polls a replaceable clock from a 10 ms timer, and each look
 * is drawn twice to recover its transparent pixels.
 */
#include "medialib/buttons/bmp_btn.h"

#include "medialib/buttons/button_look.h"
#include "medialib/buttons/caption_entries.h"
#include "medialib/buttons/click_sound.h"
#include "medialib/buttons/program_strings.h"
#include "medialib/controls/control_id.h"
#include "medialib/controls/dialog_units.h"
#include "medialib/images/builtin_resources.h"
#include "medialib/images/path_util.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/shapes.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <chrono>
#include <utility>

namespace {

// Milliseconds from an arbitrary steady epoch; only the differences between readings are used.
std::int64_t SteadyMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// A function-local static, so the clock is created on first use; ScopedRepeatClock swaps it, and
// every repeat reading goes through it.
CBmpBtn::Clock& RepeatClock() {
    static CBmpBtn::Clock clock = SteadyMilliseconds;
    return clock;
}

// The cursor resource that the u key names; the system's hand stands in for "hand" when the
// program has no resources linked.
std::optional<QCursor> CaptionCursor(const std::string& name) {
    // A linked cursor resource comes first, with its hotspot taken from the resource.
    if (const std::optional<CursorResource> cursor = LoadCursorResource(name))
        return QCursor(QPixmap::fromImage(cursor->image), cursor->hotspot.x, cursor->hotspot.y);
    if (QString::fromStdString(name).compare("hand", Qt::CaseInsensitive) == 0)
        return QCursor(Qt::PointingHandCursor);
    return std::nullopt;
}

// The look drawn onto a bitmap filled with colour.
QImage DrawOn(gdi::COLORREF colour, int width, int height, const ParsedCaption& caption, ButtonLook look,
              bool pressFrame) {
    // The bitmap is filled with the colour first, so any pixel the look leaves alone keeps that
    // colour.
    gdi::HBITMAP bitmap = gdi::CreateBitmap(width, height, 32);
    if (!bitmap) return {};
    bitmap->Image().fill(gdi::ToPixel(colour));
    gdi::DCPtr dc = gdi::CreateCompatibleDC(nullptr);
    dc->SelectBitmap(bitmap);
    dc->SelectFont(DialogFont());
    DrawButtonLook(*dc, width, height, caption, look);
    if (pressFrame) DrawPressFrame(*dc, width, height, caption);
    return bitmap->Image();
}

// Like the owner-drawn original, the button never erases its background: where a look draws
// nothing (a picture-only button without picture, the corners of a group box), the parent shows
// through. Drawing over black and over white tells those pixels apart.
QImage TransparentLook(int width, int height, const ParsedCaption& caption, ButtonLook look,
                       bool pressFrame) {
    // The same look is drawn once over black and once over white.
    const QImage black = DrawOn(0x000000, width, height, caption, look, pressFrame);
    const QImage white = DrawOn(0xFFFFFF, width, height, caption, look, pressFrame);
    if (black.isNull() || white.isNull()) return {};
    QImage result(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        const auto* b = reinterpret_cast<const QRgb*>(black.constScanLine(y));
        const auto* w = reinterpret_cast<const QRgb*>(white.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(result.scanLine(y));
        // A pixel that is the same on both backgrounds was drawn by the look and becomes opaque. A
        // pixel that differs showed the fill and becomes 0, fully transparent; for example, an
        // undrawn group-box corner reads the black fill in one image and the white fill in the
        // other.
        for (int x = 0; x < width; ++x) out[x] = b[x] == w[x] ? (b[x] | 0xFF000000u) : 0u;
    }
    return result;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// Mouse tracking lets moves without a held button reach mouseMoveEvent and CursorOver. With
// autoDefault off, the button does not become the dialog default when it takes focus. The repeat
// timer keeps firing until it is stopped.
CBmpBtn::CBmpBtn(QWidget* parent, int id, const std::string& caption) : QPushButton(parent) {
    SetControlId(this, id);
    SetCaption(caption);
    setMouseTracking(true);
    setAutoDefault(false);
    m_repeatTimer.setSingleShot(false);
    connect(&m_repeatTimer, &QTimer::timeout, this, &CBmpBtn::RepeatTick);
}

std::string CBmpBtn::Caption() const { return m_caption; }

void CBmpBtn::SetCaption(const std::string& caption) {
    m_caption = caption;
    // The caption is parsed here without the program-strings lookup that Parse uses.
    setText(QString::fromStdString(ParseCaption(caption).text));
    update();
}

bool CBmpBtn::event(QEvent* event) {
    // A shortcut is always consumed, but it clicks only while the button is enabled.
    if (event->type() != QEvent::Shortcut) return QPushButton::event(event);
    if (isEnabled()) Click();
    return true;
}

std::string CBmpBtn::GetCaptionValue(char key) const { return ::GetCaptionValue(Caption(), key); }

void CBmpBtn::SetCaptionEntry(const std::string& entry) { SetCaption(::SetCaptionEntry(Caption(), entry)); }

// The text is wrapped as a C entry ending in "~", which SetCaptionEntry sets in the caption.
void CBmpBtn::SetCaptionText(const std::string& text) { SetCaptionEntry("C:" + text + "~"); }

ParsedCaption CBmpBtn::Parse() const { return ParseCaption(Caption(), ProgramStrings()); }

char CBmpBtn::Type() const { return Parse().type; }

int CBmpBtn::Id() const { return ControlId(this); }

// When the state already matches, the method returns early, so there is no repaint and, when
// checking, no clearing of the group.
void CBmpBtn::SetCheck(bool checked) {
    if (checked) {
        if (m_state == 'C') return;
        m_state = 'C';
        ClearGroup();
    } else {
        if (m_state == 'U') return;
        m_state = 'U';
    }
    update();
}

void CBmpBtn::Click() {
    // The point (1, 1) lies inside any button of at least 2×2 pixels, so the release counts as
    // inside.
    const QPointF point(1, 1);
    QMouseEvent press(QEvent::MouseButtonPress, point, mapToGlobal(point), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(this, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, point, mapToGlobal(point), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(this, &release);
}

void CBmpBtn::ClickChecked() {
    const QPointF point(1, 1);
    QMouseEvent press(QEvent::MouseButtonPress, point, mapToGlobal(point), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(this, &press);
    // SetCheck runs while the press is held, before Unselected handles the release.
    SetCheck(true);
    QMouseEvent release(QEvent::MouseButtonRelease, point, mapToGlobal(point), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(this, &release);
}

std::vector<CBmpBtn*> CBmpBtn::RadioGroup() const {
    std::vector<CBmpBtn*> group;
    const QWidget* parent = parentWidget();
    const int id = Id();
    // Without a parent or with a negative identifier, the group is empty.
    if (!parent || id < 0) return group;
    // A group-start button looks only upward. Any other button first walks down, skipping missing
    // identifiers, and stops at a control that is not a bitmap button or after taking the group's
    // start.
    if (!IsGroupStart(this)) {
        // The walk reaches at most kGroupReach identifiers each way; for example, id 30 looks at
        // 29 down to 13.
        for (int other = id - 1; other >= id - kGroupReach; --other) {
            QWidget* control = FindControl(parent, other);
            if (!control) continue;
            auto* button = qobject_cast<CBmpBtn*>(control);
            if (!button) break;
            group.push_back(button);
            if (IsGroupStart(button)) break;
        }
    }
    for (int other = id + 1; other <= id + kGroupReach; ++other) {
        QWidget* control = FindControl(parent, other);
        if (!control) continue;
        auto* button = qobject_cast<CBmpBtn*>(control);
        // Upward, the next group start is left out because it begins another group.
        if (!button || IsGroupStart(button)) break;
        group.push_back(button);
    }
    return group;
}

void CBmpBtn::ClearGroup() {
    for (CBmpBtn* button : RadioGroup()) {
        if (button->m_state != 'C') continue;
        button->m_state = 'U';
        button->update();
    }
}

int CBmpBtn::GetCheckedInGroup() const {
    if (IsChecked()) return Id();
    for (const CBmpBtn* button : RadioGroup())
        if (button->IsChecked()) return ControlId(button);
    return -1;
}

CBmpBtn::ScopedRepeatClock::ScopedRepeatClock(Clock clock)
    : m_previous(std::exchange(RepeatClock(), clock ? std::move(clock) : SteadyMilliseconds)) {}

CBmpBtn::ScopedRepeatClock::~ScopedRepeatClock() { RepeatClock() = std::move(m_previous); }

ButtonLook CBmpBtn::CurrentLook() const {
    // A checked check box shows its up look while pressed: the release will uncheck it.
    if (m_selected) return (Type() == 'C' && m_state == 'C') ? ButtonLook::Up : ButtonLook::Down;
    if (!isEnabled()) return ButtonLook::Disabled;
    return m_state == 'C' ? ButtonLook::Down : ButtonLook::Up;
}

QImage CBmpBtn::RenderCurrentLook() const {
    return TransparentLook(width(), height(), Parse(), CurrentLook(), m_selected);
}

void CBmpBtn::paintEvent(QPaintEvent*) {
    const ParsedCaption caption = Parse();
    // The speed digit is copied into m_state, so for this type the state character doubles as the
    // repeat speed.
    if (caption.type == 'S' && caption.repeatSpeed) m_state = caption.repeatSpeed;
    const QImage look = RenderCurrentLook();
    if (look.isNull()) return;
    QPainter painter(this);
    painter.drawImage(0, 0, look);
}

void CBmpBtn::Pressed() {
    const ParsedCaption caption = Parse();
    if (caption.type == 'S') {
        if (caption.repeatSpeed) m_state = caption.repeatSpeed;
        // The first repeat command goes out at once, and m_lastRepeat starts the interval from
        // this moment.
        emit command(Id(), kHoverCode);
        m_lastRepeat = RepeatClock()();
        // Speed 0 repeats on every pass of the event loop; otherwise the clock is polled often
        // enough to keep the interval within a few milliseconds.
        m_repeatTimer.start(IsDigit(m_state) && m_state == '0' ? 0 : 10);
        return;
    }
    // The same rule as for the caption's pictures.
    if (!caption.sound.empty()) PlayClickSound(ProgramFilePath(caption.sound));
}

void CBmpBtn::RepeatTick() {
    // Dragging out clears m_selected, so the timer stops at its next tick rather than at once.
    if (!m_held || !m_selected) {
        m_repeatTimer.stop();
        return;
    }
    // A button whose caption gives no speed digit repeats every 100 ms.
    const int interval = (IsDigit(m_state) ? m_state - '0' : 1) * 100;
    const std::int64_t now = RepeatClock()();
    if (now - m_lastRepeat < interval) return;
    m_lastRepeat = now;
    emit command(Id(), kHoverCode);
}

void CBmpBtn::Unselected(bool inside, bool held) {
    const char type = Type();
    // Only dragging out while held leaves the state alone; a release, inside or outside, toggles a
    // check box and checks a radio button.
    if (inside || !held) {
        if (type == 'C') {
            m_state = m_state == 'C' ? 'U' : 'C';
        } else if (type == 'R') {
            m_state = 'C';
            ClearGroup();
        }
    }
    update();
}

void CBmpBtn::mousePressEvent(QMouseEvent* event) {
    // Buttons other than the left one go to QPushButton.
    if (event->button() != Qt::LeftButton) return QPushButton::mousePressEvent(event);
    m_held = true;
    m_selected = true;
    Pressed();
    update();
}

void CBmpBtn::mouseMoveEvent(QMouseEvent* event) {
    if (!m_held) {
        CursorOver();
        return;
    }
    const bool inside = rect().contains(event->position().toPoint());
    // Only crossing the button's edge changes anything; moves that stay on the same side are
    // ignored.
    if (inside == m_selected) return;
    m_selected = inside;
    if (inside) {
        // Coming back inside while held counts as a new press, so the sound plays again or
        // repeating starts again.
        Pressed();
        update();
    } else {
        Unselected(false, true);
    }
}

void CBmpBtn::mouseReleaseEvent(QMouseEvent* event) {
    // A release with no press on this button goes to QPushButton.
    if (event->button() != Qt::LeftButton || !m_held) return QPushButton::mouseReleaseEvent(event);
    const bool inside = rect().contains(event->position().toPoint());
    m_held = false;
    m_repeatTimer.stop();
    if (m_selected) {
        m_selected = false;
        Unselected(inside, false);
    }
    // A release outside emits nothing.
    if (inside) emit clicked(false);
}

void CBmpBtn::keyPressEvent(QKeyEvent* event) {
    // A non-repeat Space press is swallowed, so QPushButton's own Space handling never starts;
    // auto-repeat presses pass through.
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) return;
    QPushButton::keyPressEvent(event);
}

void CBmpBtn::keyReleaseEvent(QKeyEvent* event) {
    // The space bar clicks like the mouse, so that check boxes and radio buttons change too.
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) return Click();
    QPushButton::keyReleaseEvent(event);
}

void CBmpBtn::enterEvent(QEnterEvent* event) {
    QPushButton::enterEvent(event);
    if (!m_held) CursorOver();
}

void CBmpBtn::CursorOver() {
    const ParsedCaption caption = Parse();
    // The cursor is looked up only once per button; after a failed lookup it is not tried again,
    // since m_cursorLoaded stays true.
    if (!m_cursorLoaded && !caption.cursor.empty()) {
        m_cursorLoaded = true;
        m_cursor = CaptionCursor(caption.cursor);
        if (m_cursor) setCursor(*m_cursor);
    }
    if (m_cursor) {
        // With a custom cursor, the offset command takes the place of the hover command, even on a
        // push button; for example, id 12 sends (1036, 0).
        emit command(Id() + kCursorCommandOffset, 0);
    } else if (caption.type == 'P') {
        emit command(Id(), kHoverCode);
    }
}
