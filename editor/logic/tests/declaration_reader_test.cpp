/*
 * Tests that reading a declaration into a dialog's fields and writing it back with the object text
 * functions reproduces it, what that round trip changes or drops, where reading stops, which
 * keywords open a dialog, and which span DeclarationAround finds around a caret. Modified follows
 * the Modify Object path: it starts each kind from its dialog's defaults, reads the tokens over
 * them and writes the text.
 */
#include "editor/logic/declaration_reader.h"
#include "editor/logic/object_texts.h"

#include <gtest/gtest.h>

namespace {

// What Modify Object and OK without changes write for a declaration: read into the dialog's
// defaults, then written again. "fits" receives whether every token fitted.
QString Modified(const QString& declaration, bool* fits = nullptr) {
    DeclarationTokens tokens(declaration);
    bool ok = false;
    QString text;
    // value() needs a recognised keyword, which every declaration given here has.
    switch (tokens.Keyword().value()) {
    case ObjectKeyword::Page: {
        // Starting names such as Page9 show through when the NAME token does not fit, as with
        // Sound9 below.
        PageFields f{"Page9"};
        ok = tokens.Read(f);
        text = PageText(f);
        break;
    }
    case ObjectKeyword::Sound: {
        SoundFields f{"Sound9"};
        ok = tokens.Read(f);
        text = SoundText(f);
        break;
    }
    case ObjectKeyword::Anim: {
        AnimationFields f{"Anim9"};
        ok = tokens.Read(f);
        text = AnimationText(f);
        break;
    }
    case ObjectKeyword::Button:
    case ObjectKeyword::Image:
    case ObjectKeyword::Textbox: {
        // All three keywords start from ButtonKind::Button, yet IMAGE and TEXTBOX are written back
        // as themselves, so reading sets the kind.
        ButtonFields f = NewButtonFields(ButtonKind::Button);
        ok = tokens.Read(f);
        text = ButtonText(f);
        break;
    }
    case ObjectKeyword::Scene: {
        SceneFields f;
        ok = tokens.Read(f);
        text = SceneText(f);
        break;
    }
    case ObjectKeyword::Frame: {
        FrameFields f;
        ok = tokens.Read(f);
        // Without add, no closing tag or Setup scene is appended, so the text compares with the
        // bare tag.
        text = FrameText(f, false);
        break;
    }
    case ObjectKeyword::TextStyle: {
        TextStyleFields f{"TextStyle9"};
        ok = tokens.Read(f);
        text = TextStyleText(f);
        break;
    }
    }
    if (fits != nullptr) *fits = ok;
    return text;
}

TEST(DeclarationReaderTest, EveryWrittenDeclarationReadsBackToTheSameText) {
    const QString texts[] = {
        "<PAGE NAME = \"P\" SRC = \"pics\\\\a b.bmp\">",
        "<SOUND NAME = \"S\" SRC = \"a.wav\" LOOP = on SYNC = off CLICK = ignore>",
        "<SOUND NAME = \"S\">",
        "<ANIM NAME = \"A\" SRC = \"x.avi\" LOOP = on STAY = off SYNC = off POS = -5,6 SIZE = 320,200 CLICK "
        "= ignore>",
        "<IMAGE NAME = \"I\" SRC = \"s.bmp\" ROLL = \"r.bmp\" ACTIVE = \"a.bmp\" SOUND = \"c.wav\" POS = 0,0 "
        "SIZE = 0,0 TYPE = state AUTOHEIGHT = on SCALE = off TRANSPARENT = purple SET = OvalNext "
        "EFFECT = FastDissolve STYLE = Oval COLOUR = 1,2,3 TEXTSTYLE = \"Big\" TEXT = \"two\r\nlines "
        "\\\"q\\\"\">",
        "<BUTTON NAME = \"B\" SOUND = None POS = 1,2 SIZE = 3,4 GROUP = 3 STYLE = Frame COLOUR = black>",
        "<TEXTBOX NAME = \"T\" POS = 0,0 SIZE = 100,30 STYLE = Simple>",
        "<SCENE NAME = \"Intro\" EFFECT = SlowIrisOpen>",
        "<FRAME name = \"Main\" POS = 10,20 SIZE = 320,240 COLOUR = 12,34,56>",
        "<FRAME name = \"base\" SIZE = 640,480 BACKGROUND = \"bg.bmp\">",
        "\r\n<TEXTSTYLE>\r\n\tNAME = \"Big\"\r\n\tFONT = \"times new roman\"\r\n\tTEXTSIZE = -24\r\n\tITALIC "
        "= on"
        "\r\n\tUNDERLINE = on\r\n\tSTRIKETHROUGH = on\r\n\tBOLD = on\r\n\tALIGN = right\r\n\tVALIGN = top"
        "\r\n\tCOLOR = red\r\n\tROLL = 1,1,1\r\n\tACTIVE = white\r\n\tSET = 238\r\n</TEXTSTYLE>",
    };
    for (const QString& text : texts) {
        // A written text style begins with CR LF, which the reader is not given; it is stripped
        // for reading but kept for comparison.
        const QString declaration = text.startsWith("\r\n") ? text.mid(2) : text;
        bool fits = false;
        EXPECT_EQ(Modified(declaration, &fits).toStdString(), text.toStdString());
        EXPECT_TRUE(fits) << text.toStdString();
    }
}

// Each case reads a declaration and expects the shortened form it is written back as, while still
// counting as fitting.
TEST(DeclarationReaderTest, WhatModifyChangesOrDrops) {
    const struct {
        const char* declaration;
        const char* written;
    } cases[] = {
        // An attribute the dialog does not know ends the reading: it and all after it are dropped.
        {"<IMAGE NAME = \"I\" FILE = \"x.bmp\" SRC = \"a.bmp\">",
         "<IMAGE NAME = \"I\" POS = 0,0 SIZE = 0,0>"},
        // No CLICK stays no CLICK, a missing POS becomes 0,0 and a missing SIZE stays missing.
        {"<ANIMATION NAME = \"A\" SRC = \"x.avi\">", "<ANIM NAME = \"A\" SRC = \"x.avi\" POS = 0,0>"},
        {"<BUTTON NAME = \"B\" COLOUR = 0,0,1 SIZE = 5,5>", "<BUTTON NAME = \"B\" POS = 0,0 SIZE = 5,5>"},
        {"<BUTTON NAME = \"B\" GROUP = -1>", "<BUTTON NAME = \"B\" POS = 0,0 SIZE = 0,0 TYPE = state>"},
        {"<BUTTON NAME = \"B\" COLOUR = pink SET = SquareBullet>",
         "<BUTTON NAME = \"B\" POS = 0,0 SIZE = 0,0 COLOUR = white>"},
        {"<SOUND NAME = \"S\" LOOP = yes SYNC = no CLICK = end>",
         "<SOUND NAME = \"S\" LOOP = on SYNC = off>"},
        {"<SCENE NAME = \"S\" EFFECT = none>", "<SCENE NAME = \"S\">"},
        // The base frame without a position is centred; with one it keeps it.
        {"<FRAME NAME = \"base\" SIZE = 640,480>", "<FRAME name = \"base\" SIZE = 640,480>"},
        {"<FRAME NAME = \"Main\" SIZE = 640,480>", "<FRAME name = \"Main\" POS = 0,0 SIZE = 640,480>"},
        {"<SCENE // a comment\r\n NAME = \"S\">", "<SCENE NAME = \"S\">"},
    };
    // Here ANIMATION comes back as ANIM, LOOP = yes as on, pink as white, and COLOUR = 0,0,1,
    // CLICK = end, EFFECT = none and SET = SquareBullet vanish.
    for (const auto& c : cases) {
        bool fits = false;
        EXPECT_EQ(Modified(c.declaration, &fits).toStdString(), c.written) << c.declaration;
        EXPECT_TRUE(fits) << c.declaration;
    }
}

TEST(DeclarationReaderTest, TokensThatDoNotFitStopTheReading) {
    bool fits = true;
    // Reading stops at the unquoted name, so LOOP, read before it, survives, the default Sound9
    // stays and SRC is lost.
    EXPECT_EQ(Modified("<SOUND LOOP = on NAME = Ding SRC = \"a.wav\">", &fits),
              "<SOUND NAME = \"Sound9\" LOOP = on>");
    EXPECT_FALSE(fits);
    // A POS with one number stops the reading and the position falls back to 0,0.
    EXPECT_EQ(Modified("<ANIM NAME = \"A\" POS = 1>", &fits), "<ANIM NAME = \"A\" POS = 0,0>");
    EXPECT_FALSE(fits);
    // NAME without "=" leaves an empty name, so the field is cleared before the failure.
    EXPECT_EQ(Modified("<BUTTON NAME \"B\">", &fits), "<BUTTON NAME = \"\" POS = 0,0 SIZE = 0,0>");
    EXPECT_FALSE(fits);
    // In block form the long face name and SET = 300 still fit.
    Modified(
        "\r\n<TEXTSTYLE>\r\n\tFONT = \"A very long face name that goes on and on\"\r\n\tSET = "
        "300\r\n</TEXTSTYLE>",
        &fits);
    EXPECT_TRUE(fits);
    // In one-line form the face is cut to its first 31 characters and SET = 300 comes back as 44;
    // no fits pointer is passed, so only the text is checked.
    EXPECT_EQ(
        Modified("<TEXTSTYLE> FONT = \"A very long face name that goes on and on\" SET = 300 </TEXTSTYLE>"),
        "\r\n<TEXTSTYLE>\r\n\tNAME = \"TextStyle9\"\r\n\tFONT = \"A very long face name that goes\"\r\n\tSET "
        "= 44"
        "\r\n</TEXTSTYLE>");
}

TEST(DeclarationReaderTest, OnlyObjectKeywordsOpenADialog) {
    // Only object keywords count, in any letter case: APP, a closing tag and text without "<" give
    // no keyword.
    EXPECT_EQ(DeclarationTokens(u"<APP NAME = \"x\">").Keyword(), std::nullopt);
    EXPECT_EQ(DeclarationTokens(u"</FRAME>").Keyword(), std::nullopt);
    EXPECT_EQ(DeclarationTokens(u"NAME = \"x\">").Keyword(), std::nullopt);
    EXPECT_EQ(DeclarationTokens(u"<anim NAME = \"x\">").Keyword(), ObjectKeyword::Anim);
    EXPECT_EQ(DeclarationTokens(u"<TextBox>").Keyword(), ObjectKeyword::Textbox);
}

TEST(DeclarationReaderTest, DeclarationAroundTheCaret) {
    const QString text = "<LEARN>\n<SCENE NAME = \"A\">\n<TEXTSTYLE>\nNAME = \"T\"\n</TEXTSTYLE>\n</LEARN>";
    const int scene = static_cast<int>(text.indexOf("<SCENE"));
    const int style = static_cast<int>(text.indexOf("<TEXTSTYLE"));
    // The + 11 lands on the ">" of the twelve-character closing tag, the end expected for the
    // block.
    const int styleEnd = static_cast<int>(text.indexOf("</TEXTSTYLE>")) + 11;
    const struct {
        int caret;
        std::optional<int> start;
        int end;
    } cases[] = {
        {scene, scene, scene + 17},       // on the "<" itself
        {scene + 17, scene, scene + 17},  // on the ">"
        {scene + 18, std::nullopt, 0},    // after it: the declaration ends before the caret
        {style + 14, style, styleEnd},    // a block runs to the ">" of its closing tag
        {3, std::nullopt, 0},             // too near the start
        {static_cast<int>(text.size()) - 1, std::nullopt, 0},  // too near the end
    };
    for (const auto& c : cases) {
        const auto span = DeclarationAround(text, c.caret);
        EXPECT_EQ(span.has_value(), c.start.has_value()) << c.caret;
        if (span && c.start) {
            EXPECT_EQ(std::make_pair(span->start, span->end), std::make_pair(*c.start, c.end));
        }
    }
    // A "<" at index 0 is never taken as a start, and a tag without ">" gives no span.
    EXPECT_EQ(DeclarationAround(u"<SCENE NAME = \"A\">", 5), std::nullopt);   // the "<" at 0 does not count
    EXPECT_EQ(DeclarationAround(u"\n<SCENE NAME = \"A\"", 5), std::nullopt);  // no ">"
}

}  // namespace
