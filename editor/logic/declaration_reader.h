#pragma once

// Modify Object's side of the object dialogs: where the declaration around the caret lies, and its
// attributes read with the script scanner into the fields of the dialog of its keyword.

#include "editor/logic/object_fields.h"

#include <QStringView>

#include <memory>
#include <optional>

// The declaration's first character (its "<") and last (its ">"), both included.
struct DeclarationSpan {
    int start = 0;
    int end = 0;
};

// The declaration that the caret stands in: from the nearest "<" at or before the caret to the
// first ">" after it, or, for a block-form opening tag (<TEXTSTYLE>, <FRAME>, ...), to the ">"
// after that. Nothing near either end of the text, without a "<" (or with one only at the very
// start), without a ">", or when the declaration ends before the caret.
std::optional<DeclarationSpan> DeclarationAround(QStringView text, int caret);

enum class ObjectKeyword { Frame, Scene, Button, Image, Textbox, Anim, Sound, Page, TextStyle };

class CScriptReader;

// The tokens of one declaration. Each Read starts from the fields given (a dialog's defaults with
// its default name) and takes over the attributes that the dialog knows, in order, until the end
// of the tag, the "</" of a block or the first attribute it does not know; that attribute and all
// after it are left out. Read returns false when a token does not fit (the fields then hold what was
// read before it).
class DeclarationTokens {
public:
    // REQUIRES: text is 8-bit, as scripts are.
    explicit DeclarationTokens(QStringView text);
    ~DeclarationTokens();
    DeclarationTokens(const DeclarationTokens&) = delete;
    DeclarationTokens& operator=(const DeclarationTokens&) = delete;

    // The keyword after the opening "<"; nothing when the text does not start with "<" or the
    // keyword names no object dialog.
    std::optional<ObjectKeyword> Keyword() const { return keyword_; }

    bool Read(PageFields& fields);
    bool Read(SoundFields& fields);
    bool Read(AnimationFields& fields);
    bool Read(ButtonFields& fields);
    bool Read(SceneFields& fields);
    // A frame named "base" may be centred; it is, when it has no position.
    bool Read(FrameFields& fields);
    bool Read(TextStyleFields& fields);

private:
    std::unique_ptr<CScriptReader> reader_;
    std::optional<ObjectKeyword> keyword_;
};
