#pragma once

// "Scene": a scene's name and its transition effect (chosen or typed).

#include "editor/logic/object_fields.h"

#include <QDialog>

class QComboBox;
class QLineEdit;

class CSceneDlg : public QDialog {
    Q_OBJECT

public:
    explicit CSceneDlg(const SceneFields& fields, QWidget* parent = nullptr);

    SceneFields Fields() const;
    QString Text() const;
    QLineEdit* NameEdit() const { return name_; }
    QComboBox* EffectCombo() const { return effect_; }

    // An empty name keeps the dialog open.
    void accept() override;

private:
    QLineEdit* name_;
    QComboBox* effect_;
};
