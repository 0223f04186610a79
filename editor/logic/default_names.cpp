/*
 * Hands out numbered default names from one process-wide set of counters, created on first use as
 * a function-local static. TakeDefaultName advances the kind's counter and joins a prefix to the
 * number. ScopedDefaultNameCounters saves the whole set, zeroes it, and restores it when
 * destroyed.
 */
#include "editor/logic/default_names.h"

#include <cstdint>

namespace {

// The counters are 16 bits wide, the text style's 32; they wrap round as such counters do.
struct Counters {
    std::uint16_t page = 0;
    std::uint16_t animation = 0;
    std::uint16_t button = 0;
    std::uint16_t image = 0;
    std::uint16_t textbox = 0;
    std::uint16_t sound = 0;
    std::uint32_t textStyle = 0;
    std::uint16_t frame = 0;
    std::uint16_t scene = 0;
};

Counters& TheCounters() {
    static Counters counters;
    return counters;
}

template <typename T>
QString Advanced(const char* prefix, T& counter) {
    // Pre-increment, so the first Page is Page1. A 16-bit counter at 65535 wraps to 0 and gives
    // Page0.
    ++counter;
    return QString::fromLatin1(prefix) + QString::number(counter);
}

}  // namespace

QString TakeDefaultName(NameKind kind) {
    Counters& c = TheCounters();
    switch (kind) {
    case NameKind::Page: return Advanced("Page", c.page);
    case NameKind::Animation: return Advanced("Anim", c.animation);
    case NameKind::Button: return Advanced("Button", c.button);
    case NameKind::Image: return Advanced("Image", c.image);
    case NameKind::Textbox: return Advanced("TextBox", c.textbox);
    case NameKind::Sound: return Advanced("Sound", c.sound);
    case NameKind::TextStyle: return Advanced("TextStyle", c.textStyle);
    case NameKind::Frame: return Advanced("Frame", c.frame);
    // Post-increment, so the number shown is the value before advancing.
    case NameKind::Scene: return QStringLiteral("Scene") + QString::number(c.scene++);
    }
    return {};
}

struct ScopedDefaultNameCounters::Saved {
    Counters counters;
};

ScopedDefaultNameCounters::ScopedDefaultNameCounters()
    : saved_(std::make_unique<Saved>(Saved{TheCounters()})) {
    // Reset only after the copy is saved, so the destructor can restore the old counts.
    TheCounters() = {};
}

ScopedDefaultNameCounters::~ScopedDefaultNameCounters() { TheCounters() = saved_->counters; }
