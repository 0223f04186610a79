// The layout write-back shared by every object: the numbers of POSITION and SIZE, and a button's
// TEXT, in the object's declaration are read into the object or written from it.
#include "runtime/objects/vbutton.h"
#include "runtime/objects/vrect.h"
#include "script/script_reader.h"
#include "script/token_kind.h"

namespace {

// The y or height of a pair whose x or width is at index: two tokens on, after the comma. A pair
// written otherwise (a comment between, a missing second number) is left alone.
CToken* SecondOfPair(CScriptReader& reader, int32_t index) {
    CToken* comma = reader.Tokens().At(index + 1);
    CToken* second = reader.Tokens().At(index + 2);
    if (!comma || comma->kind != Kind::Comma || !second || second->kind != Kind::Integer) return nullptr;
    return second;
}

// The index just after the string of the object's NAME = in its declaration, or -1. Only that
// string counts: the same text as another button's TEXT, a comment or the application's name is
// another thing. Text styles have names of their own.
int32_t AfterDeclaredName(const CScriptReader& reader, const std::string& name) {
    const auto& tokens = reader.Tokens();
    for (int32_t i = 0; i + 2 < tokens.Count(); ++i) {
        if (tokens[i].kind != Kind::Name || tokens[i + 1].kind != Kind::Equal ||
            tokens[i + 2].kind != Kind::String || tokens[i + 2].text != name)
            continue;
        int32_t open = i - 1;
        while (open >= 0 && tokens[open].kind != Kind::Less) --open;
        const int32_t declaration = open >= 0 && open + 1 < tokens.Count() ? tokens[open + 1].kind : 0;
        if (declaration == Kind::App || declaration == Kind::TextStyle) continue;
        return i + 3;
    }
    return -1;
}

}  // namespace

void CVRect::SyncLayout(CScriptReader& reader, bool writeBack) {
    // An unnamed object has no declaration to find (keyword tokens have empty texts).
    if (name_.empty()) return;
    const int32_t start = AfterDeclaredName(reader, name_);
    if (start < 0) return;
    int32_t at = 0;

    if (CToken* x = reader.FindPattern(start, {Kind::Position, Kind::Equal, Kind::Integer}, &at)) {
        if (CToken* y = SecondOfPair(reader, at)) {
            if (writeBack) {
                x->value = rect_.left;
                y->value = rect_.top;
            } else {
                // Keeps the size, or the natural size (right -1) of an animation.
                MoveTo(x->value, y->value);
            }
        }
    }
    if (CToken* w = reader.FindPattern(start, {Kind::Size, Kind::Equal, Kind::Integer}, &at)) {
        if (CToken* h = SecondOfPair(reader, at)) {
            if (writeBack) {
                w->value = rect_.Width();
                h->value = rect_.Height();
            } else {
                rect_.right = rect_.left + w->value;
                rect_.bottom = rect_.top + h->value;
            }
        }
    }
    if (!IsButton()) return;
    auto& button = static_cast<CVButton&>(*this);
    if (CToken* text = reader.FindPattern(start, {Kind::Text, Kind::Equal, Kind::String})) {
        if (writeBack) {
            text->text = reader.KeepText(button.text_);
        } else {
            button.text_ = text->text;
        }
    }
}
