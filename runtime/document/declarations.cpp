// The declarations inside a frame or the LEARN section: each creates its object with its defaults,
// appends it, then reads attributes until the first token that is not one of them.
#include <cctype>

#include "runtime/document/grammar_stop.h"
#include "runtime/document/vistrel_doc.h"
#include "runtime/objects/vanimation.h"
#include "runtime/objects/vbrowser.h"
#include "runtime/objects/vbutton.h"
#include "runtime/objects/vpage.h"
#include "runtime/objects/vprogram.h"
#include "runtime/objects/vscene.h"
#include "runtime/objects/vsound.h"
#include "script/token_kind.h"

namespace {

// Only a is lowered, so b must be written in lower case: "EXIT" matches "exit", but nothing
// matches "Exit". The sizes are compared first, so an empty name matches only an empty b.
bool EqualsIgnoringCase(const std::string& a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
    }
    return true;
}

}  // namespace

// Each pass reads one token: an attribute takes its value through the value helpers and the loop
// goes on, and the first token that is not a button attribute ends the declaration with closing
// kind 0. Later attributes overwrite earlier ones, and some (source, colour) also reset values set
// before them.
void CVistrelDoc::ParseButton(int32_t keyword) {
    CVButton* button = Append<CVButton>();
    // Only the Button keyword starts with the square bullet shape; any other keyword that leads
    // here starts with no shape.
    button->shape_ = keyword == Kind::Button ? Kind::SquareBullet : 0;
    SkipTagEnd();
    for (;;) {
        reader_.Next();
        switch (reader_.Current()->kind) {
        case Kind::Name: {
            const std::string& name = NameObject(*button);
            // The three checks are separate, so a name that matches none leaves the action as it
            // was, and a button named "Quit" gets QuitAction.
            if (EqualsIgnoringCase(name, "exit")) button->action_ = Kind::ExitAction;
            if (EqualsIgnoringCase(name, "quit")) button->action_ = Kind::QuitAction;
            if (EqualsIgnoringCase(name, "automatic")) button->action_ = Kind::Auto;
            break;
        }
        case Kind::Type: button->type_ = WordValue(); break;
        case Kind::Group:
            // A group makes the button a State button whatever type was read before it, and the
            // group number is cut to 16 bits.
            button->type_ = Kind::State;
            button->group_ = static_cast<int16_t>(NumberValue());
            break;
        case Kind::Size: {
            auto [width, height] = PairValue();
            button->SetSize(width, height);
            button->sizeGiven_ = true;
            break;
        }
        case Kind::Position: {
            auto [x, y] = PairValue();
            button->MoveTo(x, y);
            break;
        }
        // A picture replaces the drawn shape: the shape is cleared, though a later set attribute
        // can bring one back.
        case Kind::Source:
            button->SetSource(TextValue());
            button->state_ = kStateNormal;
            button->shape_ = 0;
            break;
        case Kind::Roll:
            button->rollImage_ = TextValue();
            // A roll image lifts an Ignore action to None; any other action stays.
            if (button->action_ == Kind::Ignore) button->action_ = Kind::None;
            break;
        case Kind::Active: button->activeImage_ = TextValue(); break;
        case Kind::Action: CommandValue(button->action_, button->actionArgument_, true); break;
        // Both read a command into an action and its argument; only the last flag differs between
        // the click action and the roll action.
        case Kind::RollAction: CommandValue(button->rollAction_, button->rollActionArgument_, false); break;
        case Kind::Set: button->shape_ = WordValue(); break;
        case Kind::Style: {
            const int32_t style = WordValue();
            // The Frame and Button words become their style constants; any other word is stored as
            // its own kind.
            button->style_ = style == Kind::Frame    ? kStyleFrame
                             : style == Kind::Button ? kStyleButton
                                                     : style;
            break;
        }
        // A colour clears the shape, as a source does.
        case Kind::Colour:
            button->colour_ = ParseColour();
            button->shape_ = 0;
            break;
        case Kind::Transparent:
            button->transparentColour_ = ParseColour();
            button->transparent_ = true;
            break;
        // The none word gives "!" as the click sound; any other token is taken by its text.
        case Kind::Sound:
            Want(Kind::Equal);
            reader_.Next();
            button->clickSound_ = reader_.Current()->kind == Kind::None ? "!" : reader_.Current()->text;
            break;
        case Kind::Scale: button->scale_ = SwitchValue(); break;
        case Kind::AutoHeight: button->autoHeight_ = SwitchValue(); break;
        case Kind::Effect: button->effect_ = WordValue(); break;
        case Kind::Text: {
            button->text_ = TextValue();
            // A text box with nothing else to size it gets room for a line of text.
            gdi::RECT& r = button->rect_;
            // Checked when the text is read, so only a source or shape given before it counts:
            // with left 10, top 20 and right still 0, the box becomes 10,20 to 310,70, and a size
            // read later replaces it.
            if (button->source_.empty() && button->shape_ == 0 && r.right == 0) {
                r.right = r.left + 300;
                r.bottom = r.top + 50;
            }
            break;
        }
        case Kind::TextStyle: button->textStyleName_ = TextValue(); break;
        default: EndDeclaration(0); return;
        }
    }
}

// Uses the same loop as the button, ending at the first token that is not an animation attribute,
// with the Anim closing kind; the loop attribute sets repeat_.
void CVistrelDoc::ParseAnimation() {
    CVAnimation* animation = Append<CVAnimation>();
    SkipTagEnd();
    for (;;) {
        reader_.Next();
        switch (reader_.Current()->kind) {
        case Kind::Name: NameObject(*animation); break;
        case Kind::Size: {
            auto [width, height] = PairValue();
            animation->SetSize(width, height);
            break;
        }
        case Kind::Position: {
            auto [x, y] = PairValue();
            animation->MoveTo(x, y);
            break;
        }
        case Kind::Source: animation->SetSource(TextValue()); break;
        case Kind::Sync: animation->sync_ = SwitchValue(); break;
        case Kind::Click: animation->click_ = WordValue(); break;
        case Kind::Stay: animation->stay_ = SwitchValue(); break;
        case Kind::Loop: animation->repeat_ = SwitchValue(); break;
        default: EndDeclaration(Kind::Anim); return;
        }
    }
}

// Reads sound attributes until the first other token, which ends the declaration with the Sound
// closing kind.
void CVistrelDoc::ParseSound() {
    CVSound* sound = Append<CVSound>();
    SkipTagEnd();
    for (;;) {
        reader_.Next();
        switch (reader_.Current()->kind) {
        case Kind::Name: NameObject(*sound); break;
        case Kind::Source: sound->SetSource(TextValue()); break;
        case Kind::Sync: sound->sync_ = SwitchValue(); break;
        case Kind::Click: sound->click_ = WordValue(); break;
        case Kind::Loop:
            sound->loop_ = SwitchValue();
            // A looping sound is not synchronous at this point, but a sync attribute read after
            // loop turns sync on again.
            if (sound->loop_) sound->sync_ = false;
            break;
        default: EndDeclaration(Kind::Sound); return;
        }
    }
}

// A page takes only a name and a source; anything else ends it with closing kind 0.
void CVistrelDoc::ParsePage() {
    CVPage* page = Append<CVPage>();
    SkipTagEnd();
    for (;;) {
        reader_.Next();
        switch (reader_.Current()->kind) {
        case Kind::Name: NameObject(*page); break;
        case Kind::Source: page->SetSource(TextValue()); break;
        default: EndDeclaration(0); return;
        }
    }
}

// A program takes a name, a source and a parameter text, and ends with the Program closing kind.
void CVistrelDoc::ParseProgram() {
    CVProgram* program = Append<CVProgram>();
    SkipTagEnd();
    for (;;) {
        reader_.Next();
        switch (reader_.Current()->kind) {
        case Kind::Name: NameObject(*program); break;
        case Kind::Source: program->SetSource(TextValue()); break;
        case Kind::Parameter: program->parameter_ = TextValue(); break;
        default: EndDeclaration(Kind::Program); return;
        }
    }
}

// Unlike the other declarations, this one does not call EndDeclaration and never stops at an
// unknown token.
void CVistrelDoc::ParseBrowser() {
    CVBrowser* browser = Append<CVBrowser>();
    SkipTagEnd();
    // A browser has no closing tag: it ends at its ">", and other tokens before it are skipped.
    for (;;) {
        reader_.Next();
        switch (reader_.Current()->kind) {
        case Kind::Greater: return;
        case Kind::End: Want(Kind::Greater); return;  // fails: the tag was never closed
        case Kind::Name: NameObject(*browser); break;
        case Kind::Size: {
            auto [width, height] = PairValue();
            browser->SetSize(width, height);
            break;
        }
        case Kind::Position: {
            auto [x, y] = PairValue();
            browser->MoveTo(x, y);
            break;
        }
        case Kind::Source: browser->SetSource(TextValue()); break;
        case Kind::Scroll: browser->scroll_ = SwitchValue(); break;
        default: break;
        }
    }
}

void CVistrelDoc::ParseScene() {
    CVScene* scene = Append<CVScene>();
    // The scene records the index of the frame being parsed when its declaration is read.
    scene->frameIndex_ = parseFrame_;
    SkipTagEnd();
    for (;;) {
        reader_.Next();
        switch (reader_.Current()->kind) {
        case Kind::Name: NameObject(*scene); break;
        case Kind::Effect: scene->effect_ = WordValue(); break;
        default: EndDeclaration(Kind::Scene); return;
        }
    }
}

// A text style is owned by textStyles_, not by the object list; the raw pointer stays valid after
// the move because the unique_ptr hands over the same object.
void CVistrelDoc::ParseTextStyle() {
    auto owned = std::make_unique<CVTextStyle>();
    CVTextStyle* style = owned.get();
    textStyles_.Add(std::move(owned));
    SkipTagEnd();
    for (;;) {
        reader_.Next();
        switch (reader_.Current()->kind) {
        case Kind::Name: style->name = TextValue(); break;
        case Kind::Colour: style->colour = ParseColour(); break;
        case Kind::Active: style->activeColour = ParseColour(); break;
        case Kind::Roll: style->rollColour = ParseColour(); break;
        // Only the low byte is kept: 300 becomes 44.
        case Kind::Set: style->font.lfCharSet = static_cast<uint8_t>(NumberValue() & 0xFF); break;
        case Kind::TextSize: style->font.lfHeight = NumberValue(); break;
        // Bold on gives weight 700; off gives weight 0.
        case Kind::Bold: style->font.lfWeight = SwitchValue() ? 700 : 0; break;
        case Kind::Italic: style->font.lfItalic = SwitchValue() ? 1 : 0; break;
        case Kind::Underline: style->font.lfUnderline = SwitchValue() ? 1 : 0; break;
        case Kind::Strikethrough: style->font.lfStrikeOut = SwitchValue() ? 1 : 0; break;
        case Kind::Font: {
            std::string face = TextValue();
            // Face names longer than kMaxFaceName characters are cut to that length.
            if (face.size() > kMaxFaceName) face.resize(kMaxFaceName);
            style->font.lfFaceName = face;
            break;
        }
        case Kind::Align: {
            const int32_t align = WordValue();
            // Right and Center map to their formats; every other word, Left included, gives left
            // alignment.
            style->format = align == Kind::Right    ? kFormatRight
                            : align == Kind::Center ? kFormatCentre
                                                    : kFormatLeft;
            break;
        }
        case Kind::VAlign: style->verticalAlignment = WordValue(); break;
        default: EndDeclaration(Kind::TextStyle); return;
        }
    }
}
