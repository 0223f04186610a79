/*
 * Supplies the object dialogs' defaults, combo lists and field rules: the name lists are built
 * once and returned by reference, ReadInteger reads typed numbers, and the ChooseButton functions
 * apply the Button dialog's linked-field rules to a ButtonFields in place.
 */
#include "editor/logic/object_fields.h"

#include <limits>

ButtonFields NewButtonFields(ButtonKind kind) {
    ButtonFields fields;
    fields.kind = kind;
    // Only a text box gets a starting size; Button and Image keep width and height 0.
    if (kind == ButtonKind::Textbox) {
        fields.width = QStringLiteral("100");
        fields.height = QStringLiteral("30");
    }
    return fields;
}

const QStringList& EffectNames() {
    static const QStringList names{
        "None",
        "FastSlideLeft",
        "FastSlideRight",
        "FastSlideUp",
        "FastSlideDown",
        "FastDissolve",
        "FastBlindVertical",
        "FastBlindHorizontal",
        "FastWipeLeft",
        "FastWipeRight",
        "FastWipeUp",
        "FastWipeDown",
        "FastIrisClose",
        "FastIrisOpen",
        "SlowSlideLeft",
        "SlowSlideRight",
        "SlowSlideUp",
        "SlowSlideDown",
        "SlowDissolve",
        "SlowBlindVertical",
        "SlowBlindHorizontal",
        "SlowWipeLeft",
        "SlowWipeRight",
        "SlowWipeUp",
        "SlowWipeDown",
        "SlowIrisClose",
        "SlowIrisOpen",
    };
    return names;
}

const QStringList& SetNames() {
    static const QStringList names{
        "None",         "SquareExit",  "SquareQuit",   "SquareAgain", "SquareNext",
        "SquareBullet", "SquareBlank", "SquareReturn", "SquareBack",  "OvalExit",
        "OvalQuit",     "OvalAgain",   "OvalNext",     "OvalBullet",  "OvalBlank",
        "OvalReturn",   "OvalBack",    "RoundExit",    "RoundQuit",   "RoundNext",
        "RoundAgain",   "RoundBullet", "RoundBlank",   "RoundReturn", "RoundBack",
    };
    return names;
}

const QStringList& ButtonStyleNames() {
    static const QStringList names{"None", "Button", "Frame", "Simple", "Plain", "Oval"};
    return names;
}

int ReadInteger(QStringView text) {
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t')) ++i;
    bool negative = false;
    // A sign with no digits after it still yields 0.
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) negative = text[i++] == u'-';
    long long value = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        // Clamping each step to INT_MAX keeps the long long from overflowing; e.g. "99999999999"
        // reads 2147483647 and "-99999999999" reads -2147483647.
        value = std::min<long long>(value * 10 + (text[i].unicode() - u'0'), std::numeric_limits<int>::max());
    }
    return static_cast<int>(negative ? -value : value);
}

namespace {

// Compares the text exactly, so " 0" or "00" does not count as zero.
bool ZeroSize(const ButtonFields& fields) { return fields.width == u"0" || fields.height == u"0"; }

void SetTextboxSize(ButtonFields& fields) {
    fields.width = QStringLiteral("100");
    fields.height = QStringLiteral("30");
}

}  // namespace

void ChooseButtonKind(ButtonFields& fields, ButtonKind kind) {
    fields.kind = kind;
    if (kind == ButtonKind::Textbox && ZeroSize(fields)) SetTextboxSize(fields);
}

void ChooseButtonStyle(ButtonFields& fields, const QString& style) {
    fields.style = style;
    // The style is stored even when no other field changes; "None" is the first entry of
    // ButtonStyleNames.
    if (style == ButtonStyleNames().front() || !ZeroSize(fields)) return;
    SetTextboxSize(fields);
    // A colour other than kNoButtonColour is kept.
    if (fields.colour == kNoButtonColour) fields.colour = kBlack;
}
