/*
 * A dialog that edits compression options: compressor, quality and key-frame spacing. The
 * constructor loads the widgets from the given options. Options builds the result from a copy of
 * them, so fields without a widget pass through unchanged.
 */
#include "animator/window/avi_settings_dlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QSpinBox>

CAviSettingsDlg::CAviSettingsDlg(const avi::CompressOptions& options, QWidget* parent)
    : QDialog(parent), options_(options) {
    setWindowTitle(QStringLiteral("Video Compression"));
    auto* form = new QFormLayout(this);
    compressor_ = new QComboBox(this);
    for (const auto& c : avi::AvailableCompressors()) {
        compressor_->addItem(QString::fromStdString(c.name), QVariant::fromValue<quint32>(c.fourcc));
        // Selects the entry whose fourcc matches the current handler. With no match, the combo
        // keeps its own default selection.
        if (c.fourcc == options.handler) compressor_->setCurrentIndex(compressor_->count() - 1);
    }
    form->addRow(QStringLiteral("Compressor:"), compressor_);
    quality_ = new QSlider(Qt::Horizontal, this);
    quality_->setRange(0, 100);
    // The options hold quality scaled by 100, so 7500 shows as 75, and a negative value also shows
    // 75.
    quality_->setValue(options.quality < 0 ? 75 : options.quality / 100);
    auto* qualityLabel = new QLabel(this);
    auto* qualityRow = new QHBoxLayout;
    qualityRow->addWidget(quality_);
    qualityRow->addWidget(qualityLabel);
    connect(quality_, &QSlider::valueChanged, qualityLabel,
            [qualityLabel](int v) { qualityLabel->setNum(v); });
    qualityLabel->setNum(quality_->value());
    form->addRow(QStringLiteral("Compression Quality:"), qualityRow);
    keyFrames_ = new QCheckBox(QStringLiteral("Key Frame Every"), this);
    keyFrames_->setChecked(options.keyFrameEvery > 0);
    keyEvery_ = new QSpinBox(this);
    keyEvery_->setRange(1, 10000);
    // When key frames are off, the spin box still offers 20 frames, used once the box is ticked.
    keyEvery_->setValue(options.keyFrameEvery > 0 ? options.keyFrameEvery : 20);
    keyEvery_->setSuffix(QStringLiteral(" frames"));
    form->addRow(keyFrames_, keyEvery_);
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    form->addRow(box);
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

avi::CompressOptions CAviSettingsDlg::Options() const {
    avi::CompressOptions options = options_;
    // With an empty compressor list, the handler stays as given.
    if (compressor_->currentIndex() >= 0) options.handler = compressor_->currentData().value<quint32>();
    options.quality = quality_->value() * 100;
    // An unticked box writes 0, so the constructor shows it unticked next time.
    options.keyFrameEvery = keyFrames_->isChecked() ? keyEvery_->value() : 0;
    return options;
}
