#pragma once

// The docked panel at the left of the main window (dialog 130): the frame grid (a fixed name
// column headed "Image" and twelve blanks, an editable "Frames" column, light yellow), the row
// buttons, the frames-per-second edit with its spin control (1..500), the colour depth radios and
// the "Attach sound file" box, visible only while a sound is attached.
//
// The panel shows the document and writes only the count cells back into it; the frame window
// carries out the buttons' commands and refreshes the panel.

#include "animator/project/reelcraft_doc.h"

#include <QWidget>

class CBmpBtn;
class QCheckBox;
class QRadioButton;
class QSpinBox;
class QTableWidget;

class CReelcraftPanel : public QWidget {
    Q_OBJECT

public:
    static constexpr int kDialogId = 130;
    static constexpr int kWidth = 200;
    static constexpr char kImageHeader[] = "Image            ";
    static constexpr char kFramesHeader[] = "Frames";

    explicit CReelcraftPanel(CReelcraftDoc& doc, QWidget* parent = nullptr);

    // Rebuilds the grid from the document and shows its rate, depth and sound; selects row
    // (none when out of range).
    void ShowDocument(int row);
    int SelectedRow() const;
    void SelectRow(int row);
    // The frames-per-second edit read as an integer.
    int FrameRateText() const;

    QTableWidget* Grid() const { return grid_; }
    QCheckBox* SoundBox() const { return sound_; }
    QRadioButton* DepthRadio(int index) const { return depths_[index]; }
    CBmpBtn* Button(int index) const { return buttons_[index]; }
    QSpinBox* FrameRateEdit() const { return rate_; }

signals:
    void RowSelected(int row);
    // 0 Up, 1 Down, 2 First, 3 Last, 4 Delete.
    void RowCommand(int command);
    void SoundDetached();

private:
    CReelcraftDoc& doc_;
    QTableWidget* grid_ = nullptr;
    CBmpBtn* buttons_[5] = {};
    QSpinBox* rate_ = nullptr;
    QRadioButton* depths_[3] = {};
    QCheckBox* sound_ = nullptr;
    bool filling_ = false;
};
