#pragma once

#include "editor/logic/editor_settings.h"

#include <QDialog>

class QButtonGroup;
class QLineEdit;

// "Page Setup": the header and footer templates and, for each, the time it shows.
class PageSetupDialog : public QDialog {
    Q_OBJECT

public:
    explicit PageSetupDialog(const PageSetup& setup, QWidget* parent = nullptr);
    PageSetup Result() const;

private:
    QLineEdit* header_;
    QLineEdit* footer_;
    QButtonGroup* headerTime_;
    QButtonGroup* footerTime_;
};
