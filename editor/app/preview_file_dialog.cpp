/*
 * Adds a preview column to Qt's own file dialog and refreshes it on every currentChanged.
 * ShowPreview clears the panel, loads the file with LoadImageFile, paints it scaled and centred on
 * a window-coloured canvas and fills the first three info lines. PictureFileDepth works out the
 * depth separately, running the reader that matches the extension. The Show Preview state lives in
 * a file-level flag, so each new dialog starts as the last one was left.
 */
#include "editor/app/preview_file_dialog.h"

#include "base/file_read.h"
#include "editor/logic/editor_texts.h"
#include "medialib/images/bmp_reader.h"
#include "medialib/images/gif_reader.h"
#include "medialib/images/image_file.h"
#include "medialib/images/pcx_reader.h"
#include "medialib/images/tga_reader.h"
#include "medialib/images/tiff_reader.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

constexpr int kPreviewSize = 160;

// "Show Preview" is remembered for the rest of the process.
bool g_showPreview = true;

// The bit count from the decoded DIB header; 0 when the reader produced no DIB.
int DepthOf(const std::optional<PackedDib>& dib) { return dib ? dib->Header().biBitCount : 0; }

}  // namespace

int PictureFileDepth(const std::string& path) {
    const std::string extension = ImageExtension(path);
    if (extension == "BMP" || extension == "DIB") return DepthOf(ReadDibFile(path));
    // JPEG files are reported as 24 bits without being read.
    if (extension == "JPG" || extension == "JPEG") return 24;
    std::optional<PackedDib> dib;
    if (extension == "GIF") {
        ReadGifFile(path, dib);
        return DepthOf(dib);
    }
    if (extension == "TGA") {
        ReadTgaFile(path, dib);
        return DepthOf(dib);
    }
    std::vector<std::uint8_t> bytes;
    // The PCX and TIFF decoders work on bytes in memory, read up to kMaxDibBytes; any result but
    // Ok gives 0.
    if (ReadWholeFile(path, bytes, kMaxDibBytes) != FileReadResult::Ok) return 0;
    if (extension == "PCX") DecodePcx(bytes, dib);
    if (extension == "TIF" || extension == "TIFF") DecodeTiff(bytes, dib);
    // An extension that none of the readers handle reads the file but decodes nothing, so the
    // result is 0.
    return DepthOf(dib);
}

PreviewFileDialog::PreviewFileDialog(QWidget* parent, const QString& caption, const QString& directory,
                                     const QString& filter)
    : QFileDialog(parent, caption, directory, filter),
      preview_(new QLabel),
      showBox_(new QCheckBox(tr("Show Preview"))) {
    // The side panel needs Qt's own dialog; the desktop's cannot take extra widgets.
    setOption(QFileDialog::DontUseNativeDialog);
    auto* panel = new QWidget;
    auto* column = new QVBoxLayout(panel);
    preview_->setFixedSize(kPreviewSize, kPreviewSize);
    preview_->setFrameShape(QFrame::Panel);
    preview_->setFrameShadow(QFrame::Raised);
    preview_->setAlignment(Qt::AlignCenter);
    column->addWidget(preview_);
    // Four info lines are made, but ShowPreview fills only the first three; the fourth stays
    // empty.
    for (QLabel*& line : lines_) {
        line = new QLabel;
        column->addWidget(line);
    }
    showBox_->setChecked(g_showPreview);
    column->addWidget(showBox_);
    column->addStretch();
    // The panel goes into a new last column spanning every row; if the dialog's layout is not a
    // grid, no panel is added.
    if (auto* grid = qobject_cast<QGridLayout*>(layout()))
        grid->addWidget(panel, 0, grid->columnCount(), grid->rowCount(), 1);
    connect(this, &QFileDialog::currentChanged, this, &PreviewFileDialog::ShowPreview);
    connect(showBox_, &QCheckBox::toggled, this, [this](bool on) {
        g_showPreview = on;
        if (on) {
            // When the box is ticked again, the first selected file is previewed at once, without
            // waiting for the selection to change.
            const QStringList selected = selectedFiles();
            if (!selected.isEmpty()) ShowPreview(selected.first());
        } else {
            Clear();
        }
    });
}

void PreviewFileDialog::Clear() {
    picture_ = QImage();
    preview_->clear();
    for (QLabel* line : lines_) line->clear();
}

void PreviewFileDialog::ShowPreview(const QString& path) {
    Clear();
    // ImageExtension returns empty for names that are no picture file, so those leave the panel
    // cleared.
    if (!showBox_->isChecked() || ImageExtension(path.toStdString()).empty()) return;
    gdi::HBITMAP bitmap;
    gdi::HPALETTE colours;
    if (!LoadImageFile(path.toStdString(), bitmap, colours) || !bitmap) return;
    picture_ = bitmap->Image();
    // The canvas matches the label's contents rectangle, inside its frame.
    QPixmap canvas(preview_->contentsRect().size());
    canvas.fill(palette().color(QPalette::Window));
    {
        QPainter painter(&canvas);
        // The picture is scaled to fit and then centred: a 320 by 240 picture on a 160 by 160
        // canvas becomes 160 by 120 at offset (0, 20).
        const QSize fitted = picture_.size().scaled(canvas.size(), Qt::KeepAspectRatio);
        const QRect target(
            QPoint((canvas.width() - fitted.width()) / 2, (canvas.height() - fitted.height()) / 2), fitted);
        painter.drawImage(target, picture_);
    }
    preview_->setPixmap(canvas);
    lines_[0]->setText(tr("Width: %1 pixels").arg(picture_.width()));
    lines_[1]->setText(tr("Height: %1 pixels").arg(picture_.height()));
    // The depth comes from reading the file again with its own reader, not from the loaded bitmap.
    lines_[2]->setText(QString::fromStdString(PreviewColoursText(PictureFileDepth(path.toStdString()))));
}

QStringList PreviewFileDialog::Lines() const {
    QStringList lines;
    for (QLabel* line : lines_) lines.append(line->text());
    return lines;
}
