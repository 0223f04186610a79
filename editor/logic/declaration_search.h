#pragma once

#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

// Declarations found in the script text as the editor's dialogs, lists and jumps see them.
// Positions are indexes into the text given (the script view's characters).

// A tag keyword whose preceding non-blank character is "<".
struct TagHit {
    int afterOpen = 0;  // just after the "<"
    int keyword = 0;    // where the keyword starts
    int end = -1;       // the ">" that ends the declaration, -1 when there is none
};

// The first tag of `keyword` (upper case; matched in any case, also as the start of a longer word)
// at or after `start`. A block-form declaration (only blanks between the keyword and its ">") ends
// at the next ">", except for DO and FRAME.
std::optional<TagHit> FindTag(QStringView text, QStringView keyword, int start = 0);

struct NamedDeclaration {
    QString name;      // as typed, between the quotes after NAME (blanks trimmed for DO scenes)
    int position = 0;  // just after the "<"; for a DO scene the position of its "("
};

// Every declaration of `keyword` with its name, in order of appearance. The search ends at the
// first declaration without NAME or whose name's quotes lie beyond its end. The keyword
// "<DO> SCENE" lists the scene blocks of the DO section instead: from the first DO tag, the
// names in the parentheses after each SCENE that is not preceded by an O (DoScene is skipped).
std::vector<NamedDeclaration> FindDeclaration(QStringView text, QStringView keyword);

// The position of `name` in a list from FindDeclaration: its last occurrence, as a list that
// shows a name twice leads both entries there.
std::optional<int> DeclarationPosition(const std::vector<NamedDeclaration>& list, const QString& name);

inline constexpr char16_t kDoSceneKeyword[] = u"<DO> SCENE";
