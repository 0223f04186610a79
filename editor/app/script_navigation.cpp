/*
 * Registers the Goto and Insert Command handlers on the editor window. Section jumps look up a
 * keyword's target in the text. List jumps gather the declarations of one kind, let the user pick
 * a name in ObjectListDialog and jump to it. Object Definition records the caret as the view's Go
 * Back position before it jumps. The bookmark and the Go Back position are kept per view in a
 * MarksByView owned by the window.
 */
#include "editor/app/script_navigation.h"

#include "editor/app/editor_window.h"
#include "editor/app/insert_command_dialog.h"
#include "editor/app/object_list_dialog.h"
#include "editor/app/script_edit.h"
#include "editor/app/script_view.h"
#include "editor/logic/declaration_search.h"
#include "editor/logic/definition_search.h"

#include <map>

namespace {

// Each view's bookmark and Go Back position: plain character positions, left alone by edits.
struct ViewMarks {
    // Both start at 0, so Go Back or Go to Bookmark before anything was set jumps to the top of
    // the text.
    int bookmark = 0;
    int back = 0;
};

// Kept by the window; a closed view's entry goes with it.
class MarksByView : public QObject {
public:
    explicit MarksByView(QObject* parent) : QObject(parent) {}

    // try_emplace adds a zeroed entry only for a view not seen before, and only then connects
    // destroyed, so each view gets one connection that erases its entry. The key is only compared,
    // never dereferenced.
    ViewMarks& For(ScriptView& view) {
        auto [entry, added] = marks_.try_emplace(&view);
        if (added) connect(&view, &QObject::destroyed, this, [this, key = &view] { marks_.erase(key); });
        return entry->second;
    }

private:
    std::map<const QObject*, ViewMarks> marks_;
};

int SelectionStart(const ScriptView& view) { return view.textCursor().selectionStart(); }

// False when the text has no such section, and the caret stays where it was.
bool JumpToSection(ScriptView& view, const char16_t* keyword) {
    const auto target = SectionTarget(view.toPlainText(), keyword);
    if (!target) return false;
    JumpTo(view, *target);
    return true;
}

// The kind word captions the list; upper-cased it is the declaration keyword searched for.
bool JumpFromList(EditorWindow& window, ScriptView& view, const QString& kindWord) {
    // kDoSceneKeyword is used as is; other kind words are upper-cased, so "Textbox" searches for
    // TEXTBOX.
    const QString keyword = kindWord == QStringView(kDoSceneKeyword) ? kindWord : kindWord.toUpper();
    const auto declarations = FindDeclaration(view.toPlainText(), keyword);
    QStringList names;
    for (const NamedDeclaration& declaration : declarations) names << declaration.name;
    ObjectListDialog dialog(kindWord, names, &window);
    // A cancelled dialog, or a chosen name with no position, returns false without moving the
    // caret.
    if (dialog.exec() != QDialog::Accepted) return false;
    const auto position = DeclarationPosition(declarations, dialog.Chosen());
    if (!position) return false;
    JumpTo(view, *position);
    return true;
}

}  // namespace

void RegisterNavigation(EditorWindow& window) {
    // Parented to the window, so the marks live as long as the window does; owned captures only
    // this pointer.
    auto* marks = new MarksByView(&window);
    const auto owned = [marks](ScriptView& view) -> ViewMarks& { return marks->For(view); };

    window.SetCommandHandler(EditorCommand::AddCommand,
                             [&window](ScriptView& view) { return RunInsertCommand(&window, view); });

    window.SetCommandHandler(EditorCommand::GotoLearn,
                             [](ScriptView& view) { return JumpToSection(view, u"LEARN"); });
    window.SetCommandHandler(EditorCommand::GotoDo,
                             [](ScriptView& view) { return JumpToSection(view, u"DO"); });
    window.SetCommandHandler(EditorCommand::GotoBaseFrame,
                             [](ScriptView& view) { return JumpToSection(view, u"FRAME"); });

    // Each caption titles the list and, through JumpFromList, also gives the declaration keyword
    // searched for.
    const std::pair<EditorCommand, QString> lists[] = {
        {EditorCommand::GotoFrame, QStringLiteral("Frame")},
        {EditorCommand::GotoScene, QStringLiteral("Scene")},
        {EditorCommand::GotoAnimation, QStringLiteral("Anim")},
        {EditorCommand::GotoButton, QStringLiteral("Button")},
        {EditorCommand::GotoImage, QStringLiteral("Image")},
        {EditorCommand::GotoTextbox, QStringLiteral("Textbox")},
        {EditorCommand::GotoTextstyle, QStringLiteral("Textstyle")},
        {EditorCommand::GotoSound, QStringLiteral("Sound")},
        {EditorCommand::GotoPage, QStringLiteral("Page")},
        {EditorCommand::GotoDoScene, QString::fromUtf16(kDoSceneKeyword)},
    };
    for (const auto& entry : lists) {
        window.SetCommandHandler(entry.first, [&window, kindWord = entry.second](ScriptView& view) {
            return JumpFromList(window, view, kindWord);
        });
    }

    // The Go Back position is recorded only when a definition is found, so a failed lookup keeps
    // the previous one.
    window.SetCommandHandler(EditorCommand::ObjectDefinition, [owned](ScriptView& view) {
        const auto target = DefinitionTarget(view.toPlainText(), SelectionStart(view));
        if (!target) return false;
        owned(view).back = SelectionStart(view);
        JumpTo(view, *target);
        return true;
    });
    window.SetCommandHandler(EditorCommand::GoBack, [owned](ScriptView& view) {
        // Go Back and the bookmark always report success, even when the position was never set.
        // JumpTo clamps positions that edits have left beyond the end.
        JumpTo(view, owned(view).back);
        return true;
    });
    window.SetCommandHandler(EditorCommand::SetBookmark, [owned](ScriptView& view) {
        owned(view).bookmark = SelectionStart(view);
        return true;
    });
    window.SetCommandHandler(EditorCommand::GotoBookmark, [owned](ScriptView& view) {
        JumpTo(view, owned(view).bookmark);
        return true;
    });
}
