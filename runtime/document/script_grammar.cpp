// The script's outer grammar: header, LEARN section, frames, the DO section's scene markers, the
// name table and the value forms of attributes. The declarations inside frames are in
// declarations.cpp.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <limits>

#include "platform/message/message_display.h"
#include "runtime/document/base_frame_placement.h"
#include "runtime/document/colour_words.h"
#include "runtime/document/grammar_stop.h"
#include "runtime/document/vistrel_doc.h"
#include "runtime/objects/vframe.h"
#include "script/token_kind.h"

// Runs the three grammar phases in order over the whole token list: the APP header, the LEARN
// section with its frames, then the DO section's scene markers. A failed Want ends the parse
// through GrammarStop, which is caught here, and the result is false.
bool CVistrelDoc::ParseScript() {
    // A lexical error that the report let pass leaves a token list the grammar must not read.
    if (reader_.HasError() || reader_.Tokens().Empty()) return false;
    // Expect moves to the next token before checking it, so a cursor of -1 makes the header's
    // first Want read token 0.
    reader_.Tokens().SetCursor(-1);
    try {
        ParseHeader();
        ParseLearn();
        ScanCommands();
    } catch (const GrammarStop&) {
        return false;
    }
    // An error the reader reported without a failed Want still makes the parse fail.
    return !reader_.HasError();
}

// When Expect reports a mismatch and the report lets it return, GrammarStop unwinds to
// ParseScript, because nothing after the first error can be read correctly.
void CVistrelDoc::Want(int32_t kind) {
    if (!reader_.Expect(kind)) throw GrammarStop{};
}

// Consumes an optional '>': reads one token and puts it back unless it is '>', so "<APP>" and
// "<APP NAME = ..." both reach the attribute loop.
void CVistrelDoc::SkipTagEnd() {
    reader_.Next();
    if (reader_.Current()->kind != Kind::Greater) reader_.Unread();
}

// Reads a closing tag "</keyword>" only when the current token is '<'; otherwise the cursor is
// left alone. A closingKeyword of 0 accepts any one token as the keyword.
void CVistrelDoc::EndDeclaration(int32_t closingKeyword) {
    if (reader_.Current()->kind != Kind::Less) return;
    Want(Kind::Slash);
    if (closingKeyword == 0) {
        reader_.Next();
    } else {
        Want(closingKeyword);
    }
    Want(Kind::Greater);
}

std::string CVistrelDoc::TextValue() {
    Want(Kind::Equal);
    Want(Kind::String);
    return std::string(reader_.Current()->text);
}

int32_t CVistrelDoc::NumberValue() {
    Want(Kind::Equal);
    Want(Kind::Integer);
    return reader_.Current()->value;
}

// Reads "= 640, 480" and returns {640, 480}.
std::pair<int32_t, int32_t> CVistrelDoc::PairValue() {
    Want(Kind::Equal);
    Want(Kind::Integer);
    const int32_t first = reader_.Current()->value;
    Want(Kind::Comma);
    Want(Kind::Integer);
    return {first, reader_.Current()->value};
}

// Any token after '=' other than ON reads as off, without an error, so "AUTO = OFF" and "AUTO = 5"
// both give false.
bool CVistrelDoc::SwitchValue() {
    Want(Kind::Equal);
    reader_.Next();
    return reader_.Current()->kind == Kind::On;
}

// The kind of whatever token follows '=' is returned unchecked; the caller decides whether it is
// valid.
int32_t CVistrelDoc::WordValue() {
    Want(Kind::Equal);
    reader_.Next();
    return reader_.Current()->kind;
}

// An identifier after '=' is a colour name, "= 255, 0, 0" is red by its three numbers, and any
// other token gives white without an error.
gdi::COLORREF CVistrelDoc::ParseColour() {
    Want(Kind::Equal);
    reader_.Next();
    const CToken& token = *reader_.Current();
    if (token.kind == Kind::Identifier) return ColourByName(token.text);
    if (token.kind != Kind::Integer) return gdi::RGB(255, 255, 255);
    const int32_t red = token.value;
    Want(Kind::Comma);
    Want(Kind::Integer);
    const int32_t green = reader_.Current()->value;
    Want(Kind::Comma);
    Want(Kind::Integer);
    return gdi::RGB(red, green, reader_.Current()->value);
}

// Reads "= KIND ( "text" )". NONE stops after the kind and leaves argument unchanged. With
// twoArguments a DoBrowserBrowse takes a second text joined by a comma: ("a", "b") gives "a,b".
void CVistrelDoc::CommandValue(int32_t& kind, std::string& argument, bool twoArguments) {
    Want(Kind::Equal);
    reader_.Next();
    kind = reader_.Current()->kind;
    if (kind == Kind::None) return;
    Want(Kind::LeftParen);
    Want(Kind::String);
    argument = reader_.Current()->text;
    if (twoArguments && kind == Kind::DoBrowserBrowse) {
        Want(Kind::Comma);
        Want(Kind::String);
        argument += ",";
        argument += reader_.Current()->text;
    }
    Want(Kind::RightParen);
}

// An index of -1 means the object appended last. A duplicate name shows a message instead of
// failing the parse, and the table then points at the newer object.
void CVistrelDoc::RegisterName(const std::string& name, int32_t index) {
    if (index == -1) index = objects_.Count() - 1;
    auto [it, inserted] = nameTable_.try_emplace(name, index);
    if (!inserted) {
        ShowMessage("Vistrel", "Error: name \"" + name + "\" is already used");
        it->second = index;
    }
}

const std::string& CVistrelDoc::NameObject(CVRect& object) {
    object.SetName(TextValue());
    RegisterName(object.Name());
    return object.Name();
}

// Reads "<APP", an optional '>', then attributes until '>', "/APP>" or an unknown token. The
// unknown token is put back, so "<APP>" ends here when the '<' of the next tag is read.
void CVistrelDoc::ParseHeader() {
    Want(Kind::Less);
    Want(Kind::App);
    SkipTagEnd();
    for (;;) {
        reader_.Next();
        switch (reader_.Current()->kind) {
        case Kind::Greater: return;
        case Kind::Slash:
            Want(Kind::App);
            Want(Kind::Greater);
            return;
        case Kind::Name: appName_ = TextValue(); break;
        case Kind::Author: author_ = TextValue(); break;
        case Kind::CommentWord: comment_ = TextValue(); break;
        // "VERSION = 3.1" is read as two integers around a dot and stored as the text "3.1".
        case Kind::Version: {
            Want(Kind::Equal);
            Want(Kind::Integer);
            const int32_t major = reader_.Current()->value;
            Want(Kind::Dot);
            Want(Kind::Integer);
            char buffer[32];
            std::snprintf(buffer, sizeof buffer, "%d.%d", major, reader_.Current()->value);
            version_ = buffer;
            break;
        }
        case Kind::Media: {
            std::string media = TextValue();
            // Compiled data always plays from "Media" beside TVData.bin.
            if (!compiledData_) mediaFolder_ = media;
            break;
        }
        case Kind::ClickSound: run_.clickSound = TextValue(); break;
        case Kind::Auto: run_.automatic = SwitchValue(); break;
        case Kind::Preload: run_.preload = SwitchValue(); break;
        case Kind::Blackout: blackout_ = SwitchValue(); break;
        case Kind::Pen: pen_ = SwitchValue(); break;
        case Kind::Timing: {
            // The product is formed in 64 bits and clamped to the int32 range, so a huge TIMING
            // cannot overflow; 250 gives 2500.
            const int64_t timing = int64_t{NumberValue()} * 10;
            timing_ = static_cast<int32_t>(std::clamp<int64_t>(timing, std::numeric_limits<int32_t>::min(),
                                                               std::numeric_limits<int32_t>::max()));
            break;
        }
        default: reader_.Unread(); return;
        }
    }
}

// After the LEARN tag, each '<' opens a FRAME or TEXTSTYLE declaration and "</" ends the section.
// Any other keyword after '<' is neither read nor rejected, so the next loop's Want('<') decides.
void CVistrelDoc::ParseLearn() {
    // Everything between the header and the LEARN tag is ignored; without the tag the Expect
    // below names EOF as the kind found.
    reader_.FindPair(Kind::Less, Kind::Learn);
    Want(Kind::Greater);
    for (;;) {
        Want(Kind::Less);
        reader_.Next();
        const int32_t kind = reader_.Current()->kind;
        if (kind == Kind::Slash) break;
        if (kind == Kind::Frame) ParseFrame();
        if (kind == Kind::TextStyle) ParseTextStyle();
    }
    Want(Kind::Learn);
    Want(Kind::Greater);
}

// Nothing happens without a placer. centring_ is false once the first frame gave a POSITION.
void CVistrelDoc::PlaceBase(CVRect& frame) {
    if (!placer_) return;
    BaseFramePlacement placement =
        PlaceBaseFrame(frame.rect_, centring_, blackout_, placer_->ScreenSize(), placer_->DesktopSize());
    placer_->Place(placement);
}

// The frame's index in objects_ goes into parseFrame_ for the declarations read inside it. The
// opening tag's attributes are read until '>', then the body is read until "</FRAME>".
void CVistrelDoc::ParseFrame() {
    CVFrame* frame = Append<CVFrame>();
    const int32_t index = objects_.Count() - 1;
    // A frame holds its own index and its scenes that index, whether it has a name or not.
    parseFrame_ = index;
    frame->frameIndex_ = index;
    bool firstFrame = false;
    bool open = true;
    while (open) {
        reader_.Next();
        switch (reader_.Current()->kind) {
        case Kind::Greater: open = false; break;
        case Kind::End:
            Want(Kind::Greater);  // fails: the tag was never closed
            break;
        case Kind::Name: {
            NameObject(*frame);
            // Only object 0 can turn off centring, and only when its NAME came before its
            // POSITION.
            firstFrame = index == 0;
            break;
        }
        case Kind::Size: {
            auto [width, height] = PairValue();
            frame->SetSize(width, height);
            break;
        }
        case Kind::Position: {
            auto [x, y] = PairValue();
            // POSITION keeps the size already set: SIZE = 200,100 then POSITION = 10,20 gives the
            // rect {10, 20, 210, 120}.
            const int32_t width = frame->rect_.Width();
            const int32_t height = frame->rect_.Height();
            frame->rect_ = {x, y, x + width, y + height};
            if (firstFrame) centring_ = false;
            break;
        }
        case Kind::Background: frame->background_ = TextValue(); break;
        case Kind::Colour:
            frame->colour_ = ParseColour();
            frame->hasColour_ = true;
            break;
        default: break;  // unknown tokens in a frame's opening tag are skipped
        }
    }
    // Placement runs after the whole opening tag, so it sees the final size and centring. It
    // applies only to a frame whose name is exactly "base".
    if (frame->name_ == "base") PlaceBase(*frame);

    for (;;) {
        Want(Kind::Less);
        reader_.Next();
        const int32_t kind = reader_.Current()->kind;
        switch (kind) {
        case Kind::Slash:
            Want(Kind::Frame);
            Want(Kind::Greater);
            return;
        case Kind::Scene: ParseScene(); break;
        case Kind::Button:
        case Kind::Image:
        case Kind::Textbox: ParseButton(kind); break;
        case Kind::Anim: ParseAnimation(); break;
        case Kind::Sound: ParseSound(); break;
        case Kind::Page: ParsePage(); break;
        case Kind::Program: ParseProgram(); break;
        case Kind::Browser: ParseBrowser(); break;
        case Kind::TextStyle: ParseTextStyle(); break;
        default: break;  // no declaration; the next token must be "<"
        }
    }
}

// Only scene markers are recorded here; every other token of the DO section is skipped. Each
// "SCENE ( name" stores the token index of the name, and a repeated name keeps the later marker.
void CVistrelDoc::ScanCommands() {
    reader_.FindPair(Kind::Less, Kind::Do);
    Want(Kind::Greater);
    // The end of the list without the closing tag ends the scan without error.
    while (reader_.Next()) {
        const int32_t kind = reader_.Current()->kind;
        // Any '<' in the DO section must begin "</DO>".
        if (kind == Kind::Less) {
            Want(Kind::Slash);
            Want(Kind::Do);
            Want(Kind::Greater);
            return;
        }
        if (kind != Kind::Scene) continue;
        Want(Kind::LeftParen);
        Want(Kind::Identifier);
        const int32_t index = reader_.CurrentIndex();
        sceneTable_[std::string(reader_.Current()->text)] = index;
        // The first marker in the DO section is the start scene.
        if (startToken_ < 0) startToken_ = index;
    }
}
