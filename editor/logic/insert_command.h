#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// The model of the Insert Command dialog: its three lists, which declared objects each entry
// offers, and the text that OK writes into the DO section.

// The command list: the commands of a scene block, or only "Scene / End" elsewhere in the DO
// section.
QStringList InsertCommandEntries(bool insideSceneBlock);
// The action list, "none" first, and the rollaction list, in their fixed orders.
QStringList InsertActionEntries();
QStringList InsertRollactionEntries();

inline constexpr char16_t kSceneEndEntry[] = u"Scene / End";

// The declaration keywords whose names an entry's object list shows (matched without regard to
// case; an unknown entry shows none) and whether a command takes ACTION and ROLLACTION.
QStringList ObjectKindsFor(QStringView entry);
bool TakesActions(QStringView entry);

// The names declared in `text` for an entry, kind by kind in order of appearance; the dialog's
// list sorts them.
QStringList ObjectNamesFor(QStringView text, QStringView entry);

// What is chosen in the dialog; an empty word means nothing is chosen in that list.
struct InsertCommandChoice {
    QString command;
    QString commandObject;
    bool actionChecked = true;
    QString action;
    QString actionObject;
    bool rollactionChecked = true;
    QString rollaction;
    QString rollactionObject;
};

// The one-line preview, e.g. `Button(Next) ACTION = DoScene(Intro) ROLLACTION = DoSound(Click)`.
QString CommandPreview(const InsertCommandChoice& choice);
// What OK inserts: the preview, or for "Scene / End" the whole scene block with its End line.
QString InsertedCommandText(const InsertCommandChoice& choice);
// TABs before the inserted text: none for a scene block, one for a command inside one.
int InsertedCommandIndent(const InsertCommandChoice& choice);
