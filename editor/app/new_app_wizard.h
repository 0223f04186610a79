#pragma once

// The new-application wizard: page one picks the kind of application (one of nine, the first
// selected), page two the header values. Anything but Finish ends the request.

#include "editor/logic/template_fill.h"

#include <QWizard>

#include <string>

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QSpinBox;

class NewAppWizard : public QWizard {
    Q_OBJECT

public:
    explicit NewAppWizard(QWidget* parent = nullptr);

    // The template of the selected kind; "Template" when none reports itself selected.
    std::string TemplateName() const;
    WizardValues Values() const;

    // The widgets, for tests that fill the pages.
    QButtonGroup* Kinds() const { return kinds_; }
    QLineEdit* AppName() const { return appName_; }
    QLineEdit* Media() const { return media_; }
    QRadioButton* Specify() const { return specify_; }
    QLineEdit* X() const { return x_; }
    QLineEdit* Y() const { return y_; }
    QCheckBox* Blackout() const { return blackout_; }

private:
    QWizardPage* MakeKindPage();
    QWizardPage* MakeValuesPage();

    QButtonGroup* kinds_ = nullptr;
    QLineEdit* appName_ = nullptr;
    QLineEdit* media_ = nullptr;
    QLineEdit* author_ = nullptr;
    QPlainTextEdit* comment_ = nullptr;
    QRadioButton* centre_ = nullptr;
    QRadioButton* specify_ = nullptr;
    QLineEdit* x_ = nullptr;
    QLineEdit* y_ = nullptr;
    QSpinBox* width_ = nullptr;
    QSpinBox* height_ = nullptr;
    QCheckBox* blackout_ = nullptr;
};
