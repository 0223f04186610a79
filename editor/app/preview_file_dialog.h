#pragma once

// The Open dialog with an image preview beside the file list: when the selection changes and
// "Show Preview" is ticked, a picture file is loaded with the suite's image readers and drawn
// stretched into the preview, keeping its aspect ratio, with its width, height and colours below.

#include <QFileDialog>
#include <QImage>

class QCheckBox;
class QLabel;

class PreviewFileDialog : public QFileDialog {
    Q_OBJECT

public:
    PreviewFileDialog(QWidget* parent, const QString& caption, const QString& directory,
                      const QString& filter);

    // Shows the file in the preview (or clears it when it is no picture or the box is unticked).
    void ShowPreview(const QString& path);

    QCheckBox* ShowBox() const { return showBox_; }
    const QImage& Picture() const { return picture_; }
    QStringList Lines() const;

private:
    void Clear();

    QLabel* preview_;
    QLabel* lines_[4];
    QCheckBox* showBox_;
    QImage picture_;
};

// The bits per pixel of a picture file as its reader decodes it; 0 when unknown.
int PictureFileDepth(const std::string& path);
