/*
 * Finds the declaration around the caret and reads its attributes into the field structs of the
 * object dialogs. DeclarationAround works on raw characters. DeclarationTokens feeds the text to
 * the script scanner, reads the opening "<" and keyword, and leaves the scanner just before the
 * first attribute. Each Read then builds an AttributeWalk over that same scanner, with a table
 * from attribute kinds to value readers. Because the scanner is shared, a second Read on one
 * object would continue from where the first stopped.
 */
#include "editor/logic/declaration_reader.h"

#include "editor/logic/media_files.h"
#include "script/keyword_table.h"
#include "script/script_reader.h"
#include "script/token_kind.h"

#include <functional>
#include <map>

namespace {

// DeclarationAround compares these, ignoring case, with the whole trimmed text between "<" and
// ">". So "< Frame >" matches, but "<FRAME NAME=...>" does not.
const QStringList kBlockTags{"BUTTON",    "IMAGE", "TEXTBOX", "PAGE", "TEXTSTYLE",
                             "ANIMATION", "SOUND", "SCENE",   "FRAME"};

// Only these nine token kinds name a dialog. Any other kind leaves the keyword empty.
std::optional<ObjectKeyword> KeywordOf(int32_t kind) {
    switch (kind) {
    case Kind::Frame: return ObjectKeyword::Frame;
    case Kind::Scene: return ObjectKeyword::Scene;
    case Kind::Button: return ObjectKeyword::Button;
    case Kind::Image: return ObjectKeyword::Image;
    case Kind::Textbox: return ObjectKeyword::Textbox;
    case Kind::Anim: return ObjectKeyword::Anim;
    case Kind::Sound: return ObjectKeyword::Sound;
    case Kind::Page: return ObjectKeyword::Page;
    case Kind::TextStyle: return ObjectKeyword::TextStyle;
    default: return std::nullopt;
    }
}

// Token bytes are taken as Latin-1, the same mapping the constructor uses to make the bytes, so
// each character comes back unchanged.
QString TextOf(const CToken& token) {
    return QString::fromLatin1(token.text.data(), static_cast<qsizetype>(token.text.size()));
}

// Walks the attribute list "KEYWORD = value ..." of one declaration.
class AttributeWalk {
public:
    // The walk only borrows the scanner, so it must not outlive the DeclarationTokens that owns
    // it.
    explicit AttributeWalk(CScriptReader& reader) : reader_(reader) {}

    // One attribute's reader: consumes its value after the "=", false when it does not fit.
    using ValueReader = std::function<bool()>;

    // Reads attributes while their keyword is in `known`. False when a token did not fit.
    bool Run(const std::map<int32_t, ValueReader>& known) {
        // Each pass advances onto an attribute keyword, checks for "=", and lets the value reader
        // consume the rest. For `NAME = "a" LOOP = on >` the kinds are Name, Equal, String, Loop,
        // Equal, On, Greater, and the walk returns true.
        for (;;) {
            reader_.Next();
            const CToken& token = Current();
            if (token.kind == Kind::Greater || token.kind == Kind::End) return true;
            if (token.kind == Kind::Less) return true;  // "</" of a block, or the next tag
            const auto value = known.find(token.kind);
            // An unknown keyword ends the walk successfully and leaves the scanner on it.
            if (value == known.end()) return true;
            reader_.Next();
            // Short-circuit: the value reader is not called when "=" is missing. The value reader
            // takes its own tokens, starting from the one after "=".
            if (Current().kind != Kind::Equal || !value->second()) return false;
        }
    }

    const CToken& Current() const { return *reader_.Current(); }
    // Every value reader starts with Take, so its first token is the one after "=".
    const CToken& Take() {
        reader_.Next();
        return Current();
    }

    bool String(QString& out) {
        const CToken& token = Take();
        if (token.kind != Kind::String) return false;
        out = TextOf(token);
        return true;
    }
    // File names carry their backslashes doubled, as the dialogs' file buttons do.
    bool FileName(QString& out) {
        if (!String(out)) return false;
        out = DoubledBackslashes(out);
        return true;
    }
    // Like String, this leaves `out` untouched when the token does not fit.
    bool Integer(int& out) {
        const CToken& token = Take();
        if (token.kind != Kind::Integer) return false;
        out = token.value;
        return true;
    }
    // Three tokens, "a , b". The fields get the decimal text of the scanned values, not the
    // characters as typed. Both fields stay untouched on failure.
    bool Pair(QString& first, QString& second) {
        int a = 0;
        int b = 0;
        if (!Integer(a) || Take().kind != Kind::Comma || !Integer(b)) return false;
        first = QString::number(a);
        second = QString::number(b);
        return true;
    }
    // Any one token: on for the ON group (on, yes, ok, true), off for anything else.
    bool Boolean(bool& out) {
        // Takes exactly one token and never fails.
        out = Take().kind == Kind::On;
        return true;
    }
    // A colour word, or red, green and blue numbers; anything else reads as white.
    bool Colour(Rgb& out) {
        // An identifier goes through NameToColour, so an unknown word still succeeds, as white.
        const CToken& token = Take();
        if (token.kind == Kind::Identifier) {
            out = NameToColour(TextOf(token));
            return true;
        }
        // Set to white before the triple is read. A triple that breaks off after its first number
        // therefore returns false with `out` already white.
        out = kWhite;
        if (token.kind != Kind::Integer) return true;
        const int red = token.value;
        int green = 0;
        int blue = 0;
        if (Take().kind != Kind::Comma || !Integer(green) || Take().kind != Kind::Comma || !Integer(blue))
            return false;
        // MakeRgb keeps the low byte of each number. `12, 34, 56` gives 0x38220C, and 300 would
        // count as 44.
        out = MakeRgb(red, green, blue);
        return true;
    }
    // A keyword written as the dialogs' lists spell it; an identifier as written.
    bool Word(QString& out) {
        const CToken& token = Take();
        if (token.kind == Kind::Identifier) {
            out = TextOf(token);
        } else if (token.kind == Kind::None) {
            out = kNoChoice;
        } else if (token.kind > Kind::Equal && token.kind != Kind::Comment) {
            out = QString::fromStdString(TokenKindName(token.kind));
        } else {
            return false;
        }
        return true;
    }
    // Takes one token: true only for EndWord, false for any other, and never fails.
    bool ClickEnds(bool& out) {
        out = Take().kind == Kind::EndWord;
        return true;
    }

private:
    CScriptReader& reader_;
};

}  // namespace

std::optional<DeclarationSpan> DeclarationAround(QStringView text, int caret) {
    const int length = static_cast<int>(text.size());
    // A caret in the first four characters or on the last one finds nothing.
    if (caret <= 3 || caret > length - 2) return std::nullopt;
    // The search includes the caret's own character. A "<" at index 0 gives start 0 and is
    // rejected below.
    const int start = static_cast<int>(text.first(caret + 1).lastIndexOf(u'<'));
    if (start <= 0) return std::nullopt;
    const int close = static_cast<int>(text.indexOf(u'>', start));
    if (close < 0) return std::nullopt;
    // In "ab <SOUND NAME="s"> cd" with the caret at 10, start is 3 and close is 18, so the span is
    // {3, 18}. With the caret at 20, end 18 lies before the caret, so there is nothing.
    int end = close;
    if (kBlockTags.contains(text.mid(start + 1, close - start - 1).trimmed().toString(),
                            Qt::CaseInsensitive)) {
        // A block-form opening tag runs on to the following ">". Without one it ends at its own
        // ">".
        const int next = static_cast<int>(text.indexOf(u'>', close + 1));
        if (next >= 0) end = next;
    }
    if (end < caret) return std::nullopt;
    return DeclarationSpan{start, end};
}

DeclarationTokens::DeclarationTokens(QStringView text) : reader_(std::make_unique<CScriptReader>()) {
    // Scripts are 8-bit (see REQUIRES), so toLatin1 keeps one byte per character.
    const QByteArray bytes = text.toLatin1();
    reader_->OpenScriptText(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
    reader_->Next();
    // Without a leading "<", keyword_ stays empty. The scanner then stays on the first token, and
    // Reads start after it.
    if (reader_->Current()->kind != Kind::Less) return;
    reader_->Next();
    keyword_ = KeywordOf(reader_->Current()->kind);
    // A block form's attributes follow its ">".
    reader_->Next();
    // For "<FRAME>" the scanner stays on ">", so Run's first Next reaches the first attribute.
    // Otherwise Unread steps back, so Run's first Next returns this same token as the first
    // attribute keyword.
    if (reader_->Current()->kind != Kind::Greater) reader_->Unread();
}

DeclarationTokens::~DeclarationTokens() = default;

bool DeclarationTokens::Read(PageFields& f) {
    AttributeWalk w(*reader_);
    // Pages know only NAME and SOURCE. Anything else ends the walk.
    return w.Run({{Kind::Name, [&] { return w.String(f.name); }},
                  {Kind::Source, [&] { return w.FileName(f.source); }}});
}

bool DeclarationTokens::Read(SoundFields& f) {
    AttributeWalk w(*reader_);
    return w.Run({
        {Kind::Name, [&] { return w.String(f.name); }},
        {Kind::Source, [&] { return w.FileName(f.source); }},
        {Kind::Loop, [&] { return w.Boolean(f.loop); }},
        {Kind::Sync, [&] { return w.Boolean(f.sync); }},
        {Kind::Click, [&] { return w.ClickEnds(f.clickEnds); }},
    });
}

bool DeclarationTokens::Read(AnimationFields& f) {
    AttributeWalk w(*reader_);
    return w.Run({
        {Kind::Name, [&] { return w.String(f.name); }},
        {Kind::Source, [&] { return w.FileName(f.source); }},
        {Kind::Position, [&] { return w.Pair(f.x, f.y); }},
        {Kind::Size, [&] { return w.Pair(f.width, f.height); }},
        {Kind::Loop, [&] { return w.Boolean(f.loop); }},
        {Kind::Sync, [&] { return w.Boolean(f.sync); }},
        {Kind::Stay, [&] { return w.Boolean(f.stay); }},
        {Kind::Click, [&] { return w.ClickEnds(f.clickEnds); }},
    });
}

// One struct serves BUTTON, IMAGE and TEXTBOX. For any other keyword, f.kind keeps the value
// given.
bool DeclarationTokens::Read(ButtonFields& f) {
    if (keyword_ == ObjectKeyword::Image) f.kind = ButtonKind::Image;
    if (keyword_ == ObjectKeyword::Textbox) f.kind = ButtonKind::Textbox;
    AttributeWalk w(*reader_);
    // NONE stores kNoFile. A string is stored with its backslashes doubled, and any other token
    // fails.
    const auto sound = [&] {
        const CToken& token = w.Take();
        if (token.kind == Kind::None) {
            f.sound = kNoFile;
            return true;
        }
        if (token.kind != Kind::String) return false;
        f.sound = DoubledBackslashes(TextOf(token));
        return true;
    };
    const auto group = [&] {
        int number = 0;
        if (!w.Integer(number)) return false;
        f.group = QString::number(number);
        // Group -1 also turns state on. A later TYPE whose value is anything but STATE turns it
        // off again, because TYPE assigns state in either case.
        if (number == -1) f.state = true;
        return true;
    };
    const auto style = [&] {
        // Built once. Each word maps to the spelling in the dialog's list, and any other token
        // fails.
        static const std::map<int32_t, QString> styles{{Kind::Frame, "Frame"},
                                                       {Kind::Button, "Button"},
                                                       {Kind::Oval, "Oval"},
                                                       {Kind::Plain, "Plain"},
                                                       {Kind::Simple, "Simple"}};
        const auto found = styles.find(w.Take().kind);
        if (found == styles.end()) return false;
        f.style = found->second;
        return true;
    };
    return w.Run({
        {Kind::Name, [&] { return w.String(f.name); }},
        {Kind::Source, [&] { return w.FileName(f.source); }},
        {Kind::Roll, [&] { return w.FileName(f.roll); }},
        {Kind::Active, [&] { return w.FileName(f.active); }},
        {Kind::Sound, sound},
        {Kind::Position, [&] { return w.Pair(f.x, f.y); }},
        {Kind::Size, [&] { return w.Pair(f.width, f.height); }},
        {Kind::Type, [&] { return (f.state = w.Take().kind == Kind::State), true; }},
        {Kind::Group, group},
        {Kind::Colour, [&] { return w.Colour(f.colour); }},
        {Kind::Transparent, [&] { return (f.transparent = true), w.Colour(f.transparency); }},
        {Kind::Scale, [&] { return w.Boolean(f.scale); }},
        {Kind::AutoHeight, [&] { return w.Boolean(f.autoHeight); }},
        {Kind::Set, [&] { return w.Word(f.set); }},
        {Kind::Effect, [&] { return w.Word(f.effect); }},
        {Kind::Style, style},
        {Kind::TextStyle, [&] { return w.String(f.textStyle); }},
        {Kind::Text, [&] { return w.String(f.text); }},
    });
}

bool DeclarationTokens::Read(SceneFields& f) {
    AttributeWalk w(*reader_);
    return w.Run(
        {{Kind::Name, [&] { return w.String(f.name); }}, {Kind::Effect, [&] { return w.Word(f.effect); }}});
}

bool DeclarationTokens::Read(FrameFields& f) {
    AttributeWalk w(*reader_);
    bool positioned = false;
    // `positioned` records that POSITION appeared, even if its pair then failed.
    const bool fits = w.Run({
        {Kind::Name, [&] { return w.String(f.name); }},
        {Kind::Position, [&] { return (positioned = true), w.Pair(f.x, f.y); }},
        {Kind::Size, [&] { return w.Pair(f.width, f.height); }},
        {Kind::Background, [&] { return w.FileName(f.background); }},
        {Kind::Colour, [&] { return w.Colour(f.colour); }},
    });
    // The name is compared with case and after the walk, whether or not it fitted.
    f.centreEnabled = f.name == u"base";
    // A frame named "base" without POSITION is centred. With POSITION it is not, and frames with
    // other names never are.
    f.centre = f.centreEnabled && !positioned;
    return fits;
}

bool DeclarationTokens::Read(TextStyleFields& f) {
    AttributeWalk w(*reader_);
    // Makes a reader bound to one field. The references stay valid because w and f outlive the Run
    // call.
    const auto flag = [&w](bool& out) { return [&w, &out] { return w.Boolean(out); }; };
    // Takes one token, never fails. Only the ON group gives kBoldWeight.
    const auto bold = [&] {
        bool on = false;
        w.Boolean(on);
        f.weight = on ? kBoldWeight : kNormalWeight;
        return true;
    };
    // LEFT and RIGHT are recognised. Any other token, even a missing value, gives centre.
    const auto align = [&] {
        const int32_t kind = w.Take().kind;
        f.align = kind == Kind::Left    ? HorizontalAlign::Left
                  : kind == Kind::Right ? HorizontalAlign::Right
                                        : HorizontalAlign::Centre;
        return true;
    };
    const auto valign = [&] {
        const int32_t kind = w.Take().kind;
        f.valign = kind == Kind::Top      ? VerticalAlign::Top
                   : kind == Kind::Bottom ? VerticalAlign::Bottom
                                          : VerticalAlign::Centre;
        return true;
    };
    // Here SET is a number, unlike a button's SET word. Only its low byte is kept, so 300 gives
    // 44.
    const auto charSet = [&] {
        int number = 0;
        if (!w.Integer(number)) return false;
        f.charSet = static_cast<std::uint8_t>(number & 0xFF);
        return true;
    };
    const auto face = [&] {
        if (!w.String(f.face)) return false;
        // The face name is cut to kMaxFaceLength characters after reading.
        f.face.truncate(kMaxFaceLength);
        return true;
    };
    // In this table ROLL and ACTIVE read colours, whereas buttons read them as file names.
    return w.Run({
        {Kind::Name, [&] { return w.String(f.name); }},
        {Kind::Font, face},
        {Kind::TextSize, [&] { return w.Integer(f.height); }},
        {Kind::Bold, bold},
        {Kind::Italic, flag(f.italic)},
        {Kind::Underline, flag(f.underline)},
        {Kind::Strikethrough, flag(f.strikeOut)},
        {Kind::Colour, [&] { return w.Colour(f.colour); }},
        {Kind::Roll, [&] { return w.Colour(f.roll); }},
        {Kind::Active, [&] { return w.Colour(f.active); }},
        {Kind::Set, charSet},
        {Kind::Align, align},
        {Kind::VAlign, valign},
    });
}
