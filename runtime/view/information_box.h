#pragma once

#include <string>

#include "runtime/view/runtime_dialog.h"

class QLabel;
class QPlainTextEdit;

// What the information box shows: the header's NAME, VERSION, AUTHOR and COMMENT.
struct PresentationInfo {
    std::string project;
    std::string version;
    std::string author;
    std::string comment;
    // The suite's manual, offered by a Manual button; empty (no button) where the program folder
    // has none, as in a built setup.
    std::string manual;
};

// Dialog 137, opened by a right click that is not over a text button.
class InformationBox : public RuntimeDialog {
    Q_OBJECT
public:
    static constexpr int kDialogId = 137;
    static constexpr int kPictureId = 1004;
    static constexpr int kManualId = 1005;

    explicit InformationBox(const PresentationInfo& info, QWidget* parent = nullptr);

    QLabel* Project() const { return project_; }
    QLabel* Version() const { return version_; }
    QLabel* Author() const { return author_; }
    QPlainTextEdit* Comment() const { return comment_; }
    CBmpBtn* OkButton() const { return ok_; }
    CBmpBtn* ManualButton() const { return manual_; }

private:
    QLabel* project_;
    QLabel* version_;
    QLabel* author_;
    QPlainTextEdit* comment_;
    CBmpBtn* ok_;
    CBmpBtn* manual_ = nullptr;
};
