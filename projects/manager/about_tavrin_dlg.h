#pragma once

#include <QDialog>

// The About box (template 100), shown from the window menu entry "&About Tavrin...".
class CAboutTavrinDlg : public QDialog {
    Q_OBJECT

public:
    static constexpr int kDialogId = 100;
    explicit CAboutTavrinDlg(QWidget* parent = nullptr);
};
