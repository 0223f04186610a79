#pragma once

// What each object dialog holds: the values of its controls, with the defaults a new object gets.
// Edit fields are kept as typed text (numbers are read from them only where a rule needs it);
// file buttons keep their caption, "None" (or "Default" for a button's sound) when nothing is
// chosen.

#include "editor/logic/colour_names.h"

#include <QString>
#include <QStringList>

#include <cstdint>

inline const QString kNoFile = QStringLiteral("None");
inline const QString kDefaultSound = QStringLiteral("Default");
inline const QString kNoChoice = QStringLiteral("None");

struct PageFields {
    QString name;
    QString source = kNoFile;
};

struct SoundFields {
    QString name;
    QString source = kNoFile;
    bool loop = false;
    bool sync = true;
    bool clickEnds = true;  // "Mouse click": End sound, else Ignore
};

struct AnimationFields {
    QString name;
    QString source = kNoFile;
    bool loop = false;
    bool sync = true;
    bool stay = true;
    bool clickEnds = true;
    QString x = QStringLiteral("0");
    QString y = QStringLiteral("0");
    QString width = QStringLiteral("-1");
    QString height = QStringLiteral("-1");
};

enum class ButtonKind { Button, Image, Textbox };

// A button colour of exactly this value counts as no colour chosen.
inline constexpr Rgb kNoButtonColour = MakeRgb(0, 0, 1);

struct ButtonFields {
    ButtonKind kind = ButtonKind::Button;
    QString name;
    QString source = kNoFile;
    QString roll = kNoFile;
    QString active = kNoFile;
    QString sound = kDefaultSound;
    QString x = QStringLiteral("0");
    QString y = QStringLiteral("0");
    QString width = QStringLiteral("0");
    QString height = QStringLiteral("0");
    bool state = false;  // Type: State, else Command
    QString group = QStringLiteral("-1");
    bool autoHeight = false;
    bool scale = true;
    bool transparent = false;
    Rgb transparency = kBlack;
    QString effect = kNoChoice;
    QString set = kNoChoice;
    QString style = kNoChoice;
    Rgb colour = kNoButtonColour;
    QString textStyle = kNoChoice;
    QString text;
};

// The fields of a new object of the kind: a text box starts 100 by 30.
ButtonFields NewButtonFields(ButtonKind kind);

struct SceneFields {
    QString name;
    QString effect = kNoChoice;
};

struct FrameFields {
    QString name;
    QString background = kNoFile;
    QString x = QStringLiteral("0");
    QString y = QStringLiteral("0");
    QString width = QStringLiteral("640");
    QString height = QStringLiteral("480");
    Rgb colour = kWhite;
    bool centreEnabled = false;  // only the frame named "base" may be centred
    bool centre = false;         // "Centre on screen": no POS is written
};

enum class HorizontalAlign { Left, Centre, Right };
enum class VerticalAlign { Top, Centre, Bottom };

inline const QString kDefaultFace = QStringLiteral("Times New Roman");
inline constexpr int kDefaultTextHeight = 20;
inline constexpr int kBoldWeight = 700;
inline constexpr int kNormalWeight = 400;
inline constexpr int kMaxFaceLength = 31;
inline constexpr Rgb kDefaultRollColour = MakeRgb(180, 0, 0);
inline constexpr Rgb kDefaultActiveColour = MakeRgb(130, 0, 0);

struct TextStyleFields {
    QString name;
    // The font description: the height is the font chooser's character height (negative for a
    // character height, as the chooser gives it).
    int height = kDefaultTextHeight;
    int weight = kNormalWeight;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    std::uint8_t charSet = 0;
    QString face = kDefaultFace;  // at most kMaxFaceLength characters
    Rgb colour = kBlack;
    Rgb roll = kDefaultRollColour;
    Rgb active = kDefaultActiveColour;
    HorizontalAlign align = HorizontalAlign::Centre;
    VerticalAlign valign = VerticalAlign::Centre;
};

// The choices of the Scene and Button dialogs' Effect combo, "None" first.
const QStringList& EffectNames();
// The Button dialog's Set combo.
const QStringList& SetNames();
// The Button dialog's Button Style combo.
const QStringList& ButtonStyleNames();

// A number typed into an edit field as the dialogs read it: leading blanks and a sign, then the
// digits up to the first other character; 0 when there are none.
int ReadInteger(QStringView text);

// The Button dialog's rules that change other fields.
// The Text radio makes a text box, and a zero width or height becomes 100 by 30; Button and Image
// change only the kind.
void ChooseButtonKind(ButtonFields& fields, ButtonKind kind);
// A style other than "None" on a zero width or height sets 100 by 30 and, when no button colour
// was chosen, black.
void ChooseButtonStyle(ButtonFields& fields, const QString& style);
