/*
 * Finds the declaration around the caret, reads its tokens straight from the script text and opens
 * the dialog of its keyword. EditDeclaration picks the dialog and its starting fields. Edit reads
 * the tokens into those fields, warns on a misfit and runs the dialog. ModifyObject supplies the
 * span and the script source, and on OK puts the dialog's text in place of the declaration's
 * characters.
 */
#include "editor/app/modify_object.h"

#include "editor/app/animation_dialog.h"
#include "editor/app/button_dialog.h"
#include "editor/app/frame_dialog.h"
#include "editor/app/page_dialog.h"
#include "editor/app/scene_dialog.h"
#include "editor/app/script_edit.h"
#include "editor/app/script_view.h"
#include "editor/app/sound_dialog.h"
#include "editor/app/text_style_dialog.h"
#include "editor/logic/declaration_reader.h"
#include "editor/logic/default_names.h"

#include <QMessageBox>

namespace {

// Reads the declaration into fields (telling the author when a token did not fit; the dialog
// opens all the same with what was read) and runs the dialog; its text on OK.
template <typename Dialog, typename Fields, typename... Args>
std::optional<QString> Edit(DeclarationTokens& tokens, Fields fields, ScriptView& view, Args&&... args) {
    // Read writes into fields that already hold the starting values, so a false result only warns
    // and the dialog still opens with whatever the fields hold by then.
    if (!tokens.Read(fields)) {
        QMessageBox::warning(&view, QStringLiteral("TavrinEd"), QObject::tr("Object definition error"));
    }
    // Extra arguments sit between the fields and the parent to match each dialog's constructor:
    // the script source for media dialogs, and for frames a flag before it.
    Dialog dialog(fields, std::forward<Args>(args)..., &view);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.Text();
}

// Buttons, images and textboxes share ButtonFields; the button kind picks the starting values and
// the name kind picks which default name is taken.
ButtonFields NewButton(ButtonKind kind, NameKind name) {
    ButtonFields fields = NewButtonFields(kind);
    fields.name = TakeDefaultName(name);
    return fields;
}

std::optional<QString> EditDeclaration(DeclarationTokens& tokens, ObjectKeyword keyword, ScriptView& view,
                                       const ScriptSource& script) {
    switch (keyword) {
    case ObjectKeyword::Page:
        // The default name is taken before the read, so it is the name the dialog shows unless the
        // declaration supplies one.
        return Edit<CPageDlg>(tokens, PageFields{TakeDefaultName(NameKind::Page)}, view, script);
    case ObjectKeyword::Sound:
        return Edit<CSoundDlg>(tokens, SoundFields{TakeDefaultName(NameKind::Sound)}, view, script);
    case ObjectKeyword::Anim:
        return Edit<CAnimationDlg>(tokens, AnimationFields{TakeDefaultName(NameKind::Animation)}, view,
                                   script);
    case ObjectKeyword::Button:
        return Edit<CButtonDlg>(tokens, NewButton(ButtonKind::Button, NameKind::Button), view, script);
    case ObjectKeyword::Image:
        return Edit<CButtonDlg>(tokens, NewButton(ButtonKind::Image, NameKind::Image), view, script);
    case ObjectKeyword::Textbox:
        return Edit<CButtonDlg>(tokens, NewButton(ButtonKind::Textbox, NameKind::Textbox), view, script);
    // The frame and scene counters advance only for Add.
    case ObjectKeyword::Scene: return Edit<CSceneDlg>(tokens, SceneFields{}, view);
    // False marks this frame dialog as a modification; the Add command passes true.
    case ObjectKeyword::Frame: return Edit<CFrameDlg>(tokens, FrameFields{}, view, false, script);
    case ObjectKeyword::TextStyle:
        // Scenes and text styles pick no media files, so they get no script source.
        return Edit<CTextStyleDlg>(tokens, TextStyleFields{TakeDefaultName(NameKind::TextStyle)}, view);
    }
    // Reached only for a keyword value outside the cases above; no dialog opens and nothing is
    // written.
    return std::nullopt;
}

}  // namespace

bool ModifyObject(ScriptView& view) {
    const QString text = view.toPlainText();
    // The span's end is inclusive, hence the +1 here and in the replaced range: start 10 and end
    // 19 cover 10 characters.
    const auto span = DeclarationAround(text, view.textCursor().selectionStart());
    // The caret lies in no declaration.
    if (!span) return false;
    // The scanner reads the declaration straight from memory; no file is written for it.
    DeclarationTokens tokens(QStringView(text).mid(span->start, span->end - span->start + 1));
    // A declaration whose keyword is not recognised is treated like no declaration at all.
    if (!tokens.Keyword()) return false;
    const ScriptSource script{text, QString::fromStdString(view.Path().string())};
    // A cancelled dialog writes nothing, yet the command still counts as handled.
    if (const auto written = EditDeclaration(tokens, *tokens.Keyword(), view, script)) {
        ReplaceRange(view, span->start, span->end + 1, *written);
    }
    return true;
}
