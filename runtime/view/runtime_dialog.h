#pragma once

#include <QDialog>
#include <memory>

#include "platform/gdi/surface.h"

class CBmpBtn;

// The maker's web page, which the picture button of the runtime's dialogs opens.
inline constexpr char kMakerAddress[] = "https://tavrin.example/";

// What the runtime's own dialogs share: no caption, the "BGD.B4" picture tiled over the client
// area, and the "made with" picture button on the left that opens the maker's web page.
class RuntimeDialog : public QDialog {
    Q_OBJECT
public:
    // The dialog resource id and size in dialog units; the picture button gets the control id pictureId.
    RuntimeDialog(QWidget* parent, int dialogId, int width, int height, int pictureId);
    ~RuntimeDialog() override;

    CBmpBtn* PictureButton() const { return picture_; }

protected:
    // A rectangle in dialog units, in pixels.
    static QRect PixelRect(int x, int y, int width, int height);
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<gdi::Surface> surface_;
    CBmpBtn* picture_;
};
