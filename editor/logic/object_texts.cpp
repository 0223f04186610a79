/*
 * Builds the declaration text each object dialog writes from its field structure. Every function
 * writes the tag keyword and quoted name first, then adds each attribute only when its field
 * differs from a constant or flag the code compares against, so a dialog left at its defaults
 * writes a short tag. Quoted and AppendSource share the quoting of names and file captions; only a
 * button's TEXT is escaped first. FrameText can also close the frame around a first scene, and
 * TextStyleText writes a block with one tab-indented attribute per CR LF line.
 */
#include "editor/logic/object_texts.h"

namespace {

// Adds the surrounding quotes only and escapes nothing inside, so a quote in the value would end
// the string; only the button's TEXT goes through EscapedText first.
QString Quoted(const QString& text) { return QStringLiteral("\"") + text + QStringLiteral("\""); }

// A typed text goes between quotes with its backslashes and quotes escaped, so that the scanner
// reads back what was typed and a quote in it cannot end the string early.
QString EscapedText(QString text) {
    text.replace(QStringLiteral("\\"), QStringLiteral("\\\\"));
    text.replace(QStringLiteral("\""), QStringLiteral("\\\""));
    return text;
}

// A caption equal to kNoFile leaves the whole attribute out of the tag; any other caption is
// quoted as it stands.
void AppendSource(QString& out, const QString& attribute, const QString& caption) {
    if (caption != kNoFile) out += QStringLiteral(" %1 = ").arg(attribute) + Quoted(caption);
}

// Button breaks out of the switch to the final return, so Button, and any value no case names,
// writes "BUTTON".
const char* ButtonKeyword(ButtonKind kind) {
    switch (kind) {
    case ButtonKind::Image: return "IMAGE";
    case ButtonKind::Textbox: return "TEXTBOX";
    case ButtonKind::Button: break;
    }
    return "BUTTON";
}

}  // namespace

QString PageText(const PageFields& f) {
    QString out = QStringLiteral("<PAGE NAME = ") + Quoted(f.name);
    AppendSource(out, QStringLiteral("SRC"), f.source);
    return out + QStringLiteral(">");
}

// LOOP appears only when set, SYNC and CLICK only when cleared: a sound with loop off, sync on and
// clickEnds on writes just its name and source.
QString SoundText(const SoundFields& f) {
    QString out = QStringLiteral("<SOUND NAME = ") + Quoted(f.name);
    AppendSource(out, QStringLiteral("SRC"), f.source);
    if (f.loop) out += QStringLiteral(" LOOP = on");
    if (!f.sync) out += QStringLiteral(" SYNC = off");
    if (!f.clickEnds) out += QStringLiteral(" CLICK = ignore");
    return out + QStringLiteral(">");
}

QString AnimationText(const AnimationFields& f) {
    QString out = QStringLiteral("<ANIM NAME = ") + Quoted(f.name);
    AppendSource(out, QStringLiteral("SRC"), f.source);
    if (f.loop) out += QStringLiteral(" LOOP = on");
    if (!f.stay) out += QStringLiteral(" STAY = off");
    if (!f.sync) out += QStringLiteral(" SYNC = off");
    // POS is written even at 0,0; the tests read a missing POS back as 0,0.
    out += QStringLiteral(" POS = %1,%2").arg(f.x, f.y);
    // SIZE depends on the width alone: it is written only when ReadInteger of the width is not -1,
    // and then with the height as it stands.
    if (ReadInteger(f.width) != -1) out += QStringLiteral(" SIZE = %1,%2").arg(f.width, f.height);
    if (!f.clickEnds) out += QStringLiteral(" CLICK = ignore");
    return out + QStringLiteral(">");
}

QString ButtonText(const ButtonFields& f) {
    // The keyword comes from the kind, so IMAGE and TEXTBOX tags carry the same attributes as
    // BUTTON.
    QString out = QStringLiteral("<%1 NAME = ").arg(QLatin1String(ButtonKeyword(f.kind))) + Quoted(f.name);
    AppendSource(out, QStringLiteral("SRC"), f.source);
    AppendSource(out, QStringLiteral("ROLL"), f.roll);
    AppendSource(out, QStringLiteral("ACTIVE"), f.active);
    // Sound has three cases: kNoFile writes the bare word None, kDefaultSound writes nothing, and
    // any other file is quoted.
    if (f.sound == kNoFile) {
        out += QStringLiteral(" SOUND = None");
    } else if (f.sound != kDefaultSound) {
        out += QStringLiteral(" SOUND = ") + Quoted(f.sound);
    }
    // Buttons always write POS and SIZE, 0,0 included.
    out += QStringLiteral(" POS = %1,%2 SIZE = %3,%4").arg(f.x, f.y, f.width, f.height);
    // GROUP takes precedence over the state flag: a group that reads as an integer other than -1
    // is written unquoted and TYPE is then left out; GROUP = -1 instead lets a set state flag
    // write TYPE = state.
    if (ReadInteger(f.group) != -1) {
        out += QStringLiteral(" GROUP = ") + f.group;
    } else if (f.state) {
        out += QStringLiteral(" TYPE = state");
    }
    if (f.autoHeight) out += QStringLiteral(" AUTOHEIGHT = on");
    if (!f.scale) out += QStringLiteral(" SCALE = off");
    // The transparency colour is written only while the transparent flag is on.
    if (f.transparent) out += QStringLiteral(" TRANSPARENT = ") + ColourToName(f.transparency);
    // A bullet is what a button without SET shows, so it is not written.
    if (f.set != kNoChoice && f.set != u"SquareBullet") out += QStringLiteral(" SET = ") + f.set;
    // EFFECT, STYLE and SET are written bare, while TEXTSTYLE below is quoted.
    if (f.effect != kNoChoice) out += QStringLiteral(" EFFECT = ") + f.effect;
    if (f.style != kNoChoice) out += QStringLiteral(" STYLE = ") + f.style;
    // The colour is left out when it equals kNoButtonColour; any other colour is written by name
    // through ColourToName.
    if (f.colour != kNoButtonColour) out += QStringLiteral(" COLOUR = ") + ColourToName(f.colour);
    if (f.textStyle != kNoChoice) out += QStringLiteral(" TEXTSTYLE = ") + Quoted(f.textStyle);
    // An empty text writes no TEXT at all; otherwise line breaks go in as typed and only
    // backslashes and quotes gain a backslash.
    if (!f.text.isEmpty()) out += QStringLiteral(" TEXT = ") + Quoted(EscapedText(f.text));
    return out + QStringLiteral(">");
}

QString SceneText(const SceneFields& f) {
    QString out = QStringLiteral("<SCENE NAME = ") + Quoted(f.name);
    if (f.effect != kNoChoice) out += QStringLiteral(" EFFECT = ") + f.effect;
    return out + QStringLiteral(">");
}

QString FrameText(const FrameFields& f, bool add) {
    QString out = QStringLiteral("<FRAME name = ") + Quoted(f.name);
    // A centred frame writes no POS; an uncentred one writes it even at 0,0.
    if (!f.centre) out += QStringLiteral(" POS = %1,%2").arg(f.x, f.y);
    out += QStringLiteral(" SIZE = %1,%2").arg(f.width, f.height);
    // A background file takes precedence, so the colour is dropped even when it is not white;
    // COLOUR appears only without a background and with a colour other than kWhite.
    if (f.background != kNoFile) {
        out += QStringLiteral(" BACKGROUND = ") + Quoted(f.background);
    } else if (f.colour != kWhite) {
        out += QStringLiteral(" COLOUR = ") + ColourToName(f.colour);
    }
    out += QStringLiteral(">");
    // For a frame named Main this appends a CR LF, a tab, <SCENE NAME = "SetupMain">, a CR LF and
    // </FRAME>.
    if (add) out += QStringLiteral("\r\n\t<SCENE NAME = \"Setup%1\">\r\n</FRAME>").arg(f.name);
    return out;
}

QString TextStyleText(const TextStyleFields& f) {
    // The block starts with CR LF, so it opens on a fresh line wherever it is inserted.
    QString out = QStringLiteral("\r\n<TEXTSTYLE>\r\n\tNAME = ") + Quoted(f.name);
    if (f.face != kDefaultFace) out += QStringLiteral("\r\n\tFONT = ") + Quoted(f.face);
    // The height is written as a plain number and may be negative, as in TEXTSIZE = -24.
    if (f.height != kDefaultTextHeight) out += QStringLiteral("\r\n\tTEXTSIZE = %1").arg(f.height);
    if (f.italic) out += QStringLiteral("\r\n\tITALIC = on");
    if (f.underline) out += QStringLiteral("\r\n\tUNDERLINE = on");
    if (f.strikeOut) out += QStringLiteral("\r\n\tSTRIKETHROUGH = on");
    // Only a weight exactly equal to kBoldWeight writes BOLD; any other weight writes nothing.
    if (f.weight == kBoldWeight) out += QStringLiteral("\r\n\tBOLD = on");
    // Alignments other than Left and Right write no ALIGN line, and vertical ones other than Top
    // and Bottom write no VALIGN.
    if (f.align == HorizontalAlign::Left) out += QStringLiteral("\r\n\tALIGN = left");
    if (f.align == HorizontalAlign::Right) out += QStringLiteral("\r\n\tALIGN = right");
    if (f.valign == VerticalAlign::Top) out += QStringLiteral("\r\n\tVALIGN = top");
    if (f.valign == VerticalAlign::Bottom) out += QStringLiteral("\r\n\tVALIGN = bottom");
    // This block spells the key COLOR, while button and frame tags write COLOUR.
    if (f.colour != kBlack) out += QStringLiteral("\r\n\tCOLOR = ") + ColourToName(f.colour);
    if (f.roll != kDefaultRollColour) out += QStringLiteral("\r\n\tROLL = ") + ColourToName(f.roll);
    if (f.active != kDefaultActiveColour) out += QStringLiteral("\r\n\tACTIVE = ") + ColourToName(f.active);
    // A character set of 0 is left out; any other value is written as a number.
    if (f.charSet != 0) out += QStringLiteral("\r\n\tSET = %1").arg(f.charSet);
    return out + QStringLiteral("\r\n</TEXTSTYLE>");
}
