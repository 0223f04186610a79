/*
 * Tests the builders that turn dialog fields into declaration text, and their helpers: per-kind
 * default name counters, colour names and palette entries, and integer reading as the dialogs do
 * it. Each writer emits the mandatory attributes and adds optional ones only when they differ from
 * a default, so most tests set fields and check which attributes appear or vanish.
 * ChooseButtonKind and ChooseButtonStyle change other fields of a ButtonFields in place, so their
 * effect depends on what is already there.
 */
#include "editor/logic/object_texts.h"
#include "editor/logic/default_names.h"

#include <gtest/gtest.h>

namespace {

TEST(DefaultNamesTest, SceneCountsFromZeroOthersFromOne) {
    ScopedDefaultNameCounters fresh;
    EXPECT_EQ(TakeDefaultName(NameKind::Scene), "Scene0");
    EXPECT_EQ(TakeDefaultName(NameKind::Scene), "Scene1");
    EXPECT_EQ(TakeDefaultName(NameKind::Sound), "Sound1");
    EXPECT_EQ(TakeDefaultName(NameKind::Button), "Button1");
    // A cancelled dialog has taken its name all the same; kinds count apart.
    EXPECT_EQ(TakeDefaultName(NameKind::Button), "Button2");
    EXPECT_EQ(TakeDefaultName(NameKind::Image), "Image1");
    EXPECT_EQ(TakeDefaultName(NameKind::Textbox), "TextBox1");
    EXPECT_EQ(TakeDefaultName(NameKind::TextStyle), "TextStyle1");
    EXPECT_EQ(TakeDefaultName(NameKind::Animation), "Anim1");
    EXPECT_EQ(TakeDefaultName(NameKind::Frame), "Frame1");
    EXPECT_EQ(TakeDefaultName(NameKind::Page), "Page1");
}

// After 65535 more Page names the Page counter wraps to zero, while the TextStyle counter goes on
// past 65535.
TEST(DefaultNamesTest, SixteenBitCountersWrapTheTextStyleDoesNot) {
    ScopedDefaultNameCounters fresh;
    for (int i = 0; i < 65535; ++i) TakeDefaultName(NameKind::Page);
    for (int i = 0; i < 65535; ++i) TakeDefaultName(NameKind::TextStyle);
    EXPECT_EQ(TakeDefaultName(NameKind::Page), "Page0");
    EXPECT_EQ(TakeDefaultName(NameKind::TextStyle), "TextStyle65536");
}

TEST(ColourNamesTest, WordsNumbersAndPalette) {
    // A colour with a name is written as that word, any other as R,G,B; an unknown word reads back
    // as white.
    EXPECT_EQ(ColourToName(MakeRgb(128, 0, 128)), "darkpurple");
    EXPECT_EQ(ColourToName(MakeRgb(192, 192, 192)), "grey");
    EXPECT_EQ(ColourToName(MakeRgb(180, 0, 0)), "180,0,0");
    EXPECT_EQ(ColourToName(MakeRgb(0, 0, 1)), "0,0,1");
    EXPECT_EQ(NameToColour(u"darkcyan"), MakeRgb(0, 128, 128));
    EXPECT_EQ(NameToColour(u"pink"), kWhite);
    EXPECT_EQ(PaletteColour('7'), MakeRgb(192, 192, 192));
    EXPECT_EQ(PaletteColour('8'), MakeRgb(128, 128, 128));
    EXPECT_EQ(PaletteColour('C'), MakeRgb(0, 0, 255));
    EXPECT_EQ(ColourCaption(MakeRgb(1, 2, 3)), "W:R1G2B3~");
}

TEST(ObjectTextsTest, DefaultsOfEveryDialog) {
    // With only a name filled in, each writer emits its mandatory attributes: ANIM always adds
    // POS, and buttons add POS and SIZE.
    EXPECT_EQ(PageText({"Page1"}), "<PAGE NAME = \"Page1\">");
    EXPECT_EQ(SoundText({"Sound1"}), "<SOUND NAME = \"Sound1\">");
    EXPECT_EQ(AnimationText({"Anim1"}), "<ANIM NAME = \"Anim1\" POS = 0,0>");
    EXPECT_EQ(ButtonText(NewButtonFields(ButtonKind::Button)), "<BUTTON NAME = \"\" POS = 0,0 SIZE = 0,0>");
    // A new text box starts at 100 by 30, a plain button at 0 by 0.
    ButtonFields box = NewButtonFields(ButtonKind::Textbox);
    box.name = "TextBox1";
    EXPECT_EQ(ButtonText(box), "<TEXTBOX NAME = \"TextBox1\" POS = 0,0 SIZE = 100,30>");
    EXPECT_EQ(SceneText({"Scene0"}), "<SCENE NAME = \"Scene0\">");
    FrameFields frame;
    frame.name = "Frame1";
    // With true the frame is followed by a setup scene named after it and a closing tag; false
    // gives the opening tag alone.
    EXPECT_EQ(
        FrameText(frame, true),
        "<FRAME name = \"Frame1\" POS = 0,0 SIZE = 640,480>\r\n\t<SCENE NAME = \"SetupFrame1\">\r\n</FRAME>");
    EXPECT_EQ(FrameText(frame, false), "<FRAME name = \"Frame1\" POS = 0,0 SIZE = 640,480>");
    EXPECT_EQ(TextStyleText({"T"}), "\r\n<TEXTSTYLE>\r\n\tNAME = \"T\"\r\n</TEXTSTYLE>");
}

TEST(ObjectTextsTest, EveryOptionalAttribute) {
    // The three flags give LOOP = on, SYNC = off and CLICK = ignore; the source is written exactly
    // as given.
    SoundFields sound{"S", "a\\\\b.wav", true, false, false};
    EXPECT_EQ(SoundText(sound),
              "<SOUND NAME = \"S\" SRC = \"a\\\\b.wav\" LOOP = on SYNC = off CLICK = ignore>");

    AnimationFields anim{"A", "x.avi", true, false, false, false, "5", "6", "320", "200"};
    EXPECT_EQ(AnimationText(anim),
              "<ANIM NAME = \"A\" SRC = \"x.avi\" LOOP = on STAY = off SYNC = off POS = 5,6 SIZE = 320,200 "
              "CLICK = ignore>");
    // A width that reads as a negative number drops SIZE altogether.
    anim.width = " -1";  // read as a number, not compared as text
    EXPECT_FALSE(AnimationText(anim).contains("SIZE"));

    ButtonFields b = NewButtonFields(ButtonKind::Image);
    b.name = "I";
    b.source = "s.bmp";
    b.roll = "r.bmp";
    b.active = "a.bmp";
    b.sound = "c.wav";
    b.state = true;
    b.autoHeight = true;
    b.scale = false;
    b.transparent = true;
    b.transparency = MakeRgb(255, 0, 255);
    b.set = "OvalNext";
    b.effect = "FastDissolve";
    b.style = "Oval";
    b.colour = MakeRgb(1, 2, 3);
    b.textStyle = "Big";
    b.text = "two\nlines";
    EXPECT_EQ(
        ButtonText(b),
        "<IMAGE NAME = \"I\" SRC = \"s.bmp\" ROLL = \"r.bmp\" ACTIVE = \"a.bmp\" SOUND = \"c.wav\" POS = 0,0 "
        "SIZE = 0,0 TYPE = state AUTOHEIGHT = on SCALE = off TRANSPARENT = purple SET = OvalNext "
        "EFFECT = FastDissolve STYLE = Oval COLOUR = 1,2,3 TEXTSTYLE = \"Big\" TEXT = \"two\nlines\">");
    b.group = "3";  // a group wins over the State type
    EXPECT_TRUE(ButtonText(b).contains(" GROUP = 3 AUTOHEIGHT"));
    EXPECT_FALSE(ButtonText(b).contains("TYPE"));
}

TEST(ObjectTextsTest, ButtonValuesThatWriteNothingOrSomethingElse) {
    ButtonFields b = NewButtonFields(ButtonKind::Button);
    b.name = "B";
    b.set = "SquareBullet";
    b.colour = MakeRgb(0, 0, 1);  // the value that stands for no colour
    // Neither the SquareBullet set nor the no-colour value writes anything.
    EXPECT_EQ(ButtonText(b), "<BUTTON NAME = \"B\" POS = 0,0 SIZE = 0,0>");
    // The None sound is written without quotes.
    b.sound = "None";
    EXPECT_EQ(ButtonText(b), "<BUTTON NAME = \"B\" SOUND = None POS = 0,0 SIZE = 0,0>");
    // Typed text comes back from the scanner as typed: backslashes and quotes are escaped.
    b.sound = "Default";
    b.text = "say \"C:\\x\"";
    EXPECT_TRUE(ButtonText(b).endsWith(" TEXT = \"say \\\"C:\\\\x\\\"\">"));
}

TEST(ObjectTextsTest, ButtonRulesThatChangeOtherFields) {
    ButtonFields b = NewButtonFields(ButtonKind::Button);
    // Switching to Image keeps the zero width; switching to Textbox brings in the text box size.
    ChooseButtonKind(b, ButtonKind::Image);
    EXPECT_EQ(b.width, "0");
    ChooseButtonKind(b, ButtonKind::Textbox);
    EXPECT_EQ(b.kind, ButtonKind::Textbox);
    EXPECT_EQ(b.width + "," + b.height, "100,30");

    b = NewButtonFields(ButtonKind::Button);
    b.width = "50";  // only the height is zero
    // Frame style sets a 100 by 30 size when a dimension is zero, replacing the 50 too, and makes
    // the colour black.
    ChooseButtonStyle(b, "Frame");
    EXPECT_EQ(b.width + "," + b.height + " " + ColourToName(b.colour), "100,30 black");
    b = NewButtonFields(ButtonKind::Button);
    b.colour = MakeRgb(255, 0, 0);
    // Plain keeps the chosen colour; None leaves the width at zero and sets the no-button colour.
    ChooseButtonStyle(b, "Plain");
    EXPECT_EQ(b.colour, MakeRgb(255, 0, 0));
    b = NewButtonFields(ButtonKind::Button);
    ChooseButtonStyle(b, "None");
    EXPECT_EQ(b.width, "0");
    EXPECT_EQ(b.colour, kNoButtonColour);
}

TEST(ObjectTextsTest, FrameCentreBackgroundAndColour) {
    FrameFields f;
    f.name = "base";
    f.centre = true;
    f.colour = MakeRgb(0, 0, 128);
    // Centring drops POS, and a colour with a name is written as that word.
    EXPECT_EQ(FrameText(f, false), "<FRAME name = \"base\" SIZE = 640,480 COLOUR = darkblue>");
    f.background = "bg.bmp";  // a background replaces the colour
    EXPECT_EQ(FrameText(f, false), "<FRAME name = \"base\" SIZE = 640,480 BACKGROUND = \"bg.bmp\">");
}

TEST(ObjectTextsTest, TextStyleWritesOnlyWhatDiffers) {
    TextStyleFields t;
    t.name = "Big";
    t.face = "times new roman";  // differs in case only: still a different face
    t.height = -24;
    t.weight = 700;
    t.italic = t.underline = t.strikeOut = true;
    t.align = HorizontalAlign::Right;
    t.valign = VerticalAlign::Top;
    t.colour = MakeRgb(255, 0, 0);
    t.roll = MakeRgb(1, 1, 1);
    t.active = kWhite;
    t.charSet = 238;
    // Face, size, styles, colours and character set are written only when they differ from the
    // defaults; weight 700 becomes BOLD and alignment is written as words.
    EXPECT_EQ(
        TextStyleText(t),
        "\r\n<TEXTSTYLE>\r\n\tNAME = \"Big\"\r\n\tFONT = \"times new roman\"\r\n\tTEXTSIZE = -24"
        "\r\n\tITALIC = on\r\n\tUNDERLINE = on\r\n\tSTRIKETHROUGH = on\r\n\tBOLD = on\r\n\tALIGN = right"
        "\r\n\tVALIGN = top\r\n\tCOLOR = red\r\n\tROLL = 1,1,1\r\n\tACTIVE = white\r\n\tSET = 238"
        "\r\n</TEXTSTYLE>");
    t = {};
    t.weight = 600;  // only exactly 700 is bold
    t.align = HorizontalAlign::Left;
    t.valign = VerticalAlign::Bottom;
    // Left and bottom are still written, so neither is the default; an empty name still gets its
    // empty quotes.
    EXPECT_EQ(TextStyleText(t),
              "\r\n<TEXTSTYLE>\r\n\tNAME = \"\"\r\n\tALIGN = left\r\n\tVALIGN = bottom\r\n</TEXTSTYLE>");
}

TEST(ObjectTextsTest, ReadIntegerAsTheDialogsDo) {
    // Leading blanks and a sign are accepted, reading stops at the first non-digit, text without
    // digits gives 0, and values past the int range are clamped to its maximum.
    EXPECT_EQ(ReadInteger(u"-1"), -1);
    EXPECT_EQ(ReadInteger(u"  12px"), 12);
    EXPECT_EQ(ReadInteger(u"abc"), 0);
    EXPECT_EQ(ReadInteger(u""), 0);
    EXPECT_EQ(ReadInteger(u"+7"), 7);
    EXPECT_EQ(ReadInteger(u"99999999999"), 2147483647);
}

}  // namespace
