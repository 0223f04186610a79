#pragma once

// AVI Settings: the compression options for every later creation: the compressor (the choice
// list of the compressors this system can write), a key frame every so many frames, and the
// quality (0..100 % shown, 0..10000 kept).

#include "platform/avi/avi_codecs.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QSlider;
class QSpinBox;

class CAviSettingsDlg : public QDialog {
    Q_OBJECT

public:
    explicit CAviSettingsDlg(const avi::CompressOptions& options, QWidget* parent = nullptr);
    avi::CompressOptions Options() const;

    QComboBox* CompressorList() const { return compressor_; }

private:
    avi::CompressOptions options_;
    QComboBox* compressor_ = nullptr;
    QCheckBox* keyFrames_ = nullptr;
    QSpinBox* keyEvery_ = nullptr;
    QSlider* quality_ = nullptr;
};
