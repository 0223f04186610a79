/*
 * Builds the scene dialog from given fields: a name edit and an effect combo filled from
 * EffectNames, laid out in a grid with OK and Cancel. Fields reads the current values back, and
 * Text renders them through SceneText.
 */
#include "editor/app/scene_dialog.h"

#include "editor/app/object_dialog_parts.h"
#include "editor/logic/object_texts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>

CSceneDlg::CSceneDlg(const SceneFields& fields, QWidget* parent)
    : QDialog(parent),
      name_(new QLineEdit(fields.name)),
      effect_(MakeChoiceCombo(EffectNames(), fields.effect)) {
    setWindowTitle(tr("Scene"));
    auto* grid = new QGridLayout(this);
    AddRow(*grid, tr("&Name:"), name_);
    AddRow(*grid, tr("&Effect:"), effect_);
    AddOkCancel(*this, *grid);
    setMinimumWidth(320);
}

SceneFields CSceneDlg::Fields() const { return {name_->text(), effect_->currentText()}; }

QString CSceneDlg::Text() const { return SceneText(Fields()); }

void CSceneDlg::accept() {
    // OK returns here without closing until a name is typed; the effect is not checked.
    if (name_->text().isEmpty()) return;
    QDialog::accept();
}
