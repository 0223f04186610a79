/*
 * Builds a three-step dialog in which each step button asks the replaceable choosePath for a path.
 * A non-empty answer goes to SetPath, which stores the path, shows it as the button text and
 * re-evaluates "Do it!". UpdateDoIt also runs at the end of construction, so the button starts
 * disabled. Accepting hands the three paths to the caller through First, Second and Output.
 */
#include "animator/window/merge_dlg.h"

#include <QFileDialog>
#include <QPushButton>
#include <QVBoxLayout>

#include <filesystem>

namespace {
const char* const kStepTexts[] = {"Step 1: Select input file (AVI)",
                                  "Step 2: Select file to mege it with (AVI, MIDI or WAV)",
                                  "Step 3: Specify the name of the output file (AVI)"};
}  // namespace

CMergeDlg::CMergeDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Merge AVI with AVI / MIDI / WAV"));
    auto* layout = new QVBoxLayout(this);
    for (int i = 0; i < 3; ++i) {
        steps_[i] = new QPushButton(QString::fromLatin1(kStepTexts[i]), this);
        layout->addWidget(steps_[i]);
        // The step is captured by value, so each button keeps its own index after the loop ends.
        connect(steps_[i], &QPushButton::clicked, this, [this, i] {
            std::string chosen = choosePath(i);
            if (!chosen.empty()) SetPath(i, chosen);
        });
    }
    doIt_ = new QPushButton(QStringLiteral("&Do it!"), this);
    layout->addWidget(doIt_);
    connect(doIt_, &QPushButton::clicked, this, &QDialog::accept);
    // Steps 0 and 1 require an existing file; step 2 opens in save mode with a default suffix, so
    // a name typed without an extension gets ".avi".
    choosePath = [this](int step) {
        if (step == 0) {
            return QFileDialog::getOpenFileName(this, {}, {}, QStringLiteral("Animation Files (*.avi)"))
                .toStdString();
        }
        if (step == 1) {
            return QFileDialog::getOpenFileName(this, {}, {},
                                                QStringLiteral("Multimedia Files (*.wav *.avi *.mid)"))
                .toStdString();
        }
        QFileDialog dialog(this, {}, {}, QStringLiteral("Animation Files (*.avi)"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QStringLiteral("avi"));
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0).toStdString()
                                                  : std::string();
    };
    UpdateDoIt();
}

void CMergeDlg::SetPath(int step, const std::string& path) {
    paths_[step] = path;
    steps_[step]->setText(QString::fromStdString(path));
    UpdateDoIt();
}

void CMergeDlg::UpdateDoIt() {
    std::error_code error;
    // The error_code overload makes an unreadable or empty path count as missing instead of
    // throwing; the output path only has to be non-empty.
    doIt_->setEnabled(std::filesystem::exists(paths_[0], error) &&
                      std::filesystem::exists(paths_[1], error) && !paths_[2].empty());
}
