/*
 * Each Add command runs the same three steps. First comes the context check of its kind at the
 * caret. Then an object dialog opens with a fresh default name, plus the script source for dialogs
 * that pick media files. On OK, the dialog's text is inserted at the start of the caret's line
 * with the kind's indent. Handlers return false when the context is refused or the dialog
 * cancelled, and true once text is inserted. RegisterObjectDialogs binds these handlers and Modify
 * Object to their editor commands.
 */
#include "editor/app/object_commands.h"

#include "editor/app/animation_dialog.h"
#include "editor/app/button_dialog.h"
#include "editor/app/editor_window.h"
#include "editor/app/frame_dialog.h"
#include "editor/app/modify_object.h"
#include "editor/app/page_dialog.h"
#include "editor/app/scene_dialog.h"
#include "editor/app/script_edit.h"
#include "editor/app/script_view.h"
#include "editor/app/sound_dialog.h"
#include "editor/app/text_style_dialog.h"
#include "editor/logic/default_names.h"
#include "editor/logic/script_context.h"

#include <QMessageBox>

namespace {

// Indents of the generated declarations: frames and text styles at the left edge, scenes inside
// their frame, objects inside their scene's frame.
constexpr int kFrameIndent = 0;
constexpr int kSceneIndent = 1;
constexpr int kObjectIndent = 2;
constexpr int kTextStyleIndent = 0;

// The view's text and file path, for dialogs whose file buttons work in the script's media folder.
ScriptSource SourceOf(const ScriptView& view) {
    return {view.toPlainText(), QString::fromStdString(view.Path().string())};
}

// The context test of the command; false (after its message) when the caret is in the wrong place.
bool MayAdd(ScriptView& view, AddKind kind) {
    // AddContextError gives the message to show, or nothing when this kind may be added at the
    // caret; the message is taken as UTF-8 bytes.
    const auto error = AddContextError(kind, view.toPlainText(), view.textCursor().selectionStart());
    if (!error) return true;
    QMessageBox::information(&view, QStringLiteral("TavrinEd"),
                             QString::fromUtf8(error->data(), error->size()));
    return false;
}

// Runs the dialog and writes its text at the start of the caret's line.
template <typename Dialog>
bool RunAndInsert(ScriptView& view, Dialog& dialog, int indent) {
    if (dialog.exec() != QDialog::Accepted) return false;
    // The text goes in at the start of the caret's line, not at the caret itself.
    InsertAtLineStart(view, dialog.Text(), indent);
    return true;
}

bool AddPage(ScriptView& view) {
    if (!MayAdd(view, AddKind::Page)) return false;
    // MayAdd runs first, so a refused command never takes a default name; a cancelled dialog has
    // already taken one.
    CPageDlg dialog(PageFields{TakeDefaultName(NameKind::Page)}, SourceOf(view), &view);
    return RunAndInsert(view, dialog, kObjectIndent);
}

bool AddSound(ScriptView& view) {
    if (!MayAdd(view, AddKind::Sound)) return false;
    CSoundDlg dialog(SoundFields{TakeDefaultName(NameKind::Sound)}, SourceOf(view), &view);
    return RunAndInsert(view, dialog, kObjectIndent);
}

bool AddAnimation(ScriptView& view) {
    if (!MayAdd(view, AddKind::Animation)) return false;
    CAnimationDlg dialog(AnimationFields{TakeDefaultName(NameKind::Animation)}, SourceOf(view), &view);
    return RunAndInsert(view, dialog, kObjectIndent);
}

bool AddButtonOfKind(ScriptView& view, ButtonKind kind) {
    // The table is indexed by the ButtonKind value, so its rows must stay in the order Button,
    // Image, Textbox of that enumeration's values 0, 1, 2.
    static constexpr struct {
        AddKind add;
        NameKind name;
    } kKinds[] = {{AddKind::Button, NameKind::Button},
                  {AddKind::Image, NameKind::Image},
                  {AddKind::Textbox, NameKind::Textbox}};
    const auto& k = kKinds[static_cast<int>(kind)];
    if (!MayAdd(view, k.add)) return false;
    ButtonFields fields = NewButtonFields(kind);
    fields.name = TakeDefaultName(k.name);
    CButtonDlg dialog(fields, SourceOf(view), &view);
    return RunAndInsert(view, dialog, kObjectIndent);
}

bool AddScene(ScriptView& view) {
    if (!MayAdd(view, AddKind::Scene)) return false;
    // Scene and text style dialogs pick no media and take no script source.
    CSceneDlg dialog(SceneFields{TakeDefaultName(NameKind::Scene)}, &view);
    return RunAndInsert(view, dialog, kSceneIndent);
}

bool AddFrame(ScriptView& view) {
    if (!MayAdd(view, AddKind::Frame)) return false;
    FrameFields fields;
    fields.name = TakeDefaultName(NameKind::Frame);
    // True marks the frame dialog as an Add; Modify Object passes false.
    CFrameDlg dialog(fields, true, SourceOf(view), &view);
    return RunAndInsert(view, dialog, kFrameIndent);
}

bool AddTextStyle(ScriptView& view) {
    if (!MayAdd(view, AddKind::Textstyle)) return false;
    CTextStyleDlg dialog(TextStyleFields{TakeDefaultName(NameKind::TextStyle)}, &view);
    return RunAndInsert(view, dialog, kTextStyleIndent);
}

}  // namespace

void RegisterObjectDialogs(EditorWindow& window) {
    window.SetCommandHandler(EditorCommand::AddPage, AddPage);
    window.SetCommandHandler(EditorCommand::AddSound, AddSound);
    window.SetCommandHandler(EditorCommand::AddAnimation, AddAnimation);
    // The lambdas bind the button kind so that the three commands fit the one-argument handler
    // form.
    window.SetCommandHandler(EditorCommand::AddButton,
                             [](ScriptView& v) { return AddButtonOfKind(v, ButtonKind::Button); });
    window.SetCommandHandler(EditorCommand::AddImage,
                             [](ScriptView& v) { return AddButtonOfKind(v, ButtonKind::Image); });
    window.SetCommandHandler(EditorCommand::AddTextbox,
                             [](ScriptView& v) { return AddButtonOfKind(v, ButtonKind::Textbox); });
    window.SetCommandHandler(EditorCommand::AddScene, AddScene);
    window.SetCommandHandler(EditorCommand::AddFrame, AddFrame);
    window.SetCommandHandler(EditorCommand::AddTextstyle, AddTextStyle);
    // ModifyObject already has the handler form and is registered as it is.
    window.SetCommandHandler(EditorCommand::ModifyObject, ModifyObject);
}
