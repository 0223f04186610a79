#pragma once

// The dialog "Merge AVI with AVI / MIDI / WAV": three steps whose buttons show the chosen paths;
// "&Do it!" is enabled once both inputs exist and an output name is given. The merge itself is
// the caller's, after the dialog is accepted.

#include <QDialog>

#include <functional>
#include <string>

class QPushButton;

class CMergeDlg : public QDialog {
    Q_OBJECT

public:
    explicit CMergeDlg(QWidget* parent = nullptr);

    std::string First() const { return paths_[0]; }
    std::string Second() const { return paths_[1]; }
    std::string Output() const { return paths_[2]; }
    // Sets a step's path as its file dialog would.
    void SetPath(int step, const std::string& path);

    // The file dialog of step 0, 1 or 2; tests replace it. Empty: no change.
    std::function<std::string(int step)> choosePath;

    QPushButton* StepButton(int step) const { return steps_[step]; }
    QPushButton* DoItButton() const { return doIt_; }

private:
    void UpdateDoIt();

    std::string paths_[3];
    QPushButton* steps_[3] = {};
    QPushButton* doIt_ = nullptr;
};
