#pragma once

// The player window of View Animation and of a finished Create or Merge: a window of its own
// with the video and a play bar (play, pause, stop and a position slider), its caption showing
// the file name, the position and the mode. The media layer plays the file.

#include <QWidget>

#include <memory>
#include <string>

class MciChannel;
class QLabel;
class QSlider;
class QTimer;

class CPlayerWindow : public QWidget {
    Q_OBJECT

public:
    CPlayerWindow();
    ~CPlayerWindow() override;

    // Opens the file and plays it from the start; false when the media layer cannot open it.
    bool Play(const std::string& path);
    const std::string& Path() const { return path_; }
    // "name - position - mode", as the caption shows it.
    QString CaptionText();

private:
    void Poll();
    std::string Status(const std::string& item);

    std::unique_ptr<MciChannel> channel_;
    std::string path_;
    QWidget* video_ = nullptr;
    QSlider* position_ = nullptr;
    QTimer* poll_ = nullptr;
};
