/*
 * Models the Insert Command dialog as data: a table built once maps each entry word to the
 * declaration kinds its object list offers and to whether it takes ACTION and ROLLACTION.
 * ObjectNamesFor combines that table with the declaration search, and CommandPreview,
 * InsertedCommandText and InsertedCommandIndent turn the dialog's choices into the text OK writes.
 */
#include "editor/logic/insert_command.h"

#include "editor/logic/declaration_search.h"

namespace {

// Shared by the command and action lists, appended after their own entries, and given BROWSER
// objects in the rule table.
const QStringList kBrowserEntries = {QStringLiteral("DoBrowser"),       QStringLiteral("DoBrowserHome"),
                                     QStringLiteral("DoBrowserBack"),   QStringLiteral("DoBrowserForward"),
                                     QStringLiteral("DoBrowserBrowse"), QStringLiteral("DoBrowserRefresh"),
                                     QStringLiteral("DoBrowserStop")};

// One row: the entry word, the declaration keywords its object list draws from, and whether the
// command takes ACTION and ROLLACTION.
struct EntryRule {
    QString entry;
    QStringList kinds;
    bool takesActions;
};

// Entry words are compared without regard to case, so "DoTextBox" of the rollaction list and
// "DoTextbox" of the command list share a row.
const std::vector<EntryRule>& Rules() {
    static const std::vector<EntryRule> rules = [] {
        // The button, image and text box kinds, shared by Click, DoDrag and Remove.
        const QStringList visible = {QStringLiteral("BUTTON"), QStringLiteral("IMAGE"),
                                     QStringLiteral("TEXTBOX")};
        std::vector<EntryRule> list = {
            {QString::fromUtf16(kSceneEndEntry), {QStringLiteral("SCENE")}, false},
            {QStringLiteral("DoScene"), {QStringLiteral("SCENE")}, false},
            {QStringLiteral("DoImage"), {QStringLiteral("IMAGE")}, true},
            {QStringLiteral("DoRandomImage"), {QStringLiteral("IMAGE")}, false},
            {QStringLiteral("DoTextbox"), {QStringLiteral("TEXTBOX")}, true},
            {QStringLiteral("Button"), {QStringLiteral("BUTTON")}, true},
            {QStringLiteral("Click"), visible, true},
            {QStringLiteral("DoDrag"), visible, true},
            {QStringLiteral("Pause"), {}, false},
            {QStringLiteral("DoProgram"), {QStringLiteral("PROGRAM")}, false},
            {QStringLiteral("DoPage"), {QStringLiteral("PAGE")}, false},
            {QStringLiteral("Remove"),
             visible + QStringList{QStringLiteral("SOUND"), QStringLiteral("ANIM"), QStringLiteral("BROWSER"),
                                   QStringLiteral("SCENE")},
             false},
            {QStringLiteral("DoAnim"), {QStringLiteral("ANIM")}, false},
            {QStringLiteral("DoVideo"), {QStringLiteral("ANIM")}, false},
            {QStringLiteral("DoSound"), {QStringLiteral("SOUND")}, false},
        };
        for (const QString& browser : kBrowserEntries)
            list.push_back({browser, {QStringLiteral("BROWSER")}, false});
        return list;
    }();
    return rules;
}

// Linear search returning the first row whose word matches ignoring case, or null for an unknown
// entry; the pointer stays valid because the table is a function-local static.
const EntryRule* RuleFor(QStringView entry) {
    for (const EntryRule& rule : Rules()) {
        if (entry.compare(rule.entry, Qt::CaseInsensitive) == 0) return &rule;
    }
    return nullptr;
}

}  // namespace

QStringList InsertCommandEntries(bool insideSceneBlock) {
    if (!insideSceneBlock) return {QString::fromUtf16(kSceneEndEntry)};
    return QStringList{
               QStringLiteral("Button"),        QStringLiteral("DoImage"), QStringLiteral("DoTextbox"),
               QStringLiteral("DoSound"),       QStringLiteral("DoAnim"),  QStringLiteral("DoVideo"),
               QStringLiteral("DoPage"),        QStringLiteral("DoScene"), QStringLiteral("DoProgram"),
               QStringLiteral("DoRandomImage"), QStringLiteral("Pause"),   QStringLiteral("Click"),
               QStringLiteral("Remove")} +
           kBrowserEntries;
}

QStringList InsertActionEntries() {
    return QStringList{
               QStringLiteral("none"),      QStringLiteral("DoImage"),       QStringLiteral("DoTextbox"),
               QStringLiteral("DoSound"),   QStringLiteral("DoAnim"),        QStringLiteral("DoVideo"),
               QStringLiteral("DoPage"),    QStringLiteral("DoScene"),       QStringLiteral("DoDrag"),
               QStringLiteral("DoProgram"), QStringLiteral("DoRandomImage"), QStringLiteral("Pause"),
               QStringLiteral("Click"),     QStringLiteral("Remove")} +
           kBrowserEntries;
}

QStringList InsertRollactionEntries() {
    return {QStringLiteral("DoSound"), QStringLiteral("DoImage"), QStringLiteral("DoTextBox")};
}

QStringList ObjectKindsFor(QStringView entry) {
    const EntryRule* rule = RuleFor(entry);
    // Unknown entries and Pause both give an empty list, so the dialog shows no objects for them.
    return rule != nullptr ? rule->kinds : QStringList{};
}

bool TakesActions(QStringView entry) {
    const EntryRule* rule = RuleFor(entry);
    return rule != nullptr && rule->takesActions;
}

QStringList ObjectNamesFor(QStringView text, QStringView entry) {
    QStringList names;
    for (const QString& kind : ObjectKindsFor(entry)) {
        // Names are appended kind by kind without removing duplicates, so a name found under two
        // of an entry's kinds is listed twice.
        for (const NamedDeclaration& declaration : FindDeclaration(text, kind)) names << declaration.name;
    }
    return names;
}

QString CommandPreview(const InsertCommandChoice& choice) {
    QString line;
    if (!choice.command.isEmpty()) {
        // Pause takes a fixed 0 instead of the chosen object, so its object list plays no part.
        if (choice.command == u"Pause") {
            line = QStringLiteral("Pause(0)");
        } else {
            // The Scene / End entry is written as the word Scene, e.g. Scene(Intro); every other
            // command is written under its own entry word.
            const QString word =
                choice.command == QStringView(kSceneEndEntry) ? QStringLiteral("Scene") : choice.command;
            line = word + u'(' + choice.commandObject + u')';
        }
    }
    if (choice.actionChecked && !choice.action.isEmpty()) {
        line += QStringLiteral(" ACTION = ") + choice.action;
        // The action none is written bare, as " ACTION = none", since it has no object.
        if (choice.action != u"none") line += u'(' + choice.actionObject + u')';
    }
    // Each clause is added only when its box is checked and a word is chosen; an unchecked box
    // drops the clause even if a word is still selected.
    if (choice.rollactionChecked && !choice.rollaction.isEmpty())
        line += QStringLiteral(" ROLLACTION = ") + choice.rollaction + u'(' + choice.rollactionObject + u')';
    return line;
}

QString InsertedCommandText(const InsertCommandChoice& choice) {
    QString text = CommandPreview(choice);
    // For Scene / End the preview line is followed by a CRLF, a tabbed placeholder comment, a
    // blank line and End with the same object, e.g. Scene(Intro) ... End(Intro).
    if (choice.command == QStringView(kSceneEndEntry))
        text += QStringLiteral("\r\n\t// Insert your code here\r\n\r\nEnd(") + choice.commandObject + u')';
    return text;
}

int InsertedCommandIndent(const InsertCommandChoice& choice) {
    return choice.command == QStringView(kSceneEndEntry) ? 0 : 1;
}
