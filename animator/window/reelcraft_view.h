#pragma once

// CReelcraftView: the image of the selected row, centred on the screen colour (a negative margin
// becomes 0), with the logo drawn onto it and, when Frame Images is on, a rectangle from 2 pixels
// left of and above the image to 1 pixel right of and below it. The picture is loaded again only
// when the shown name changes.

#include "animator/pipeline/frame_logo.h"
#include "animator/project/reelcraft_doc.h"

#include <QImage>
#include <QWidget>

#include <functional>

class CReelcraftView : public QWidget {
    Q_OBJECT

public:
    CReelcraftView(const CReelcraftDoc& doc, const FrameLogo& logo, QWidget* parent = nullptr);

    // Shows the image of path under name (empty name: nothing).
    void ShowImage(const std::string& name, const std::string& path);
    // Draws the logo again (after the Logo dialog).
    void Refresh();
    // The picture as shown (with the logo); null when nothing is shown.
    const gdi::HBITMAP& Picture() const { return picture_; }
    const std::string& ShownName() const { return name_; }

    // Called once, before the first paint.
    std::function<void()> onFirstPaint;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const CReelcraftDoc& doc_;
    const FrameLogo& logo_;
    std::string name_;
    std::string path_;
    gdi::HBITMAP picture_;
    bool painted_ = false;
};
