#pragma once

#include <QWidget>
#include <cstdint>
#include <string>

#include "medialib/channel/mci_channel.h"

class QLabel;
class QSlider;
class QTimer;
class QToolButton;

// The window of a video (DoVideo): the picture above a play bar with play/pause, a position slider
// and the time. It plays the file given at Open from the start and has no command to open another.
class VideoPlayerWindow : public QWidget {
    Q_OBJECT
public:
    // Media commands go to interpreter, or to the process's current one when null.
    VideoPlayerWindow(MciInterpreter* interpreter, QWidget* parent);
    ~VideoPlayerWindow() override;

    // Opens file and plays it; false (with the error recorded by the channel) when it cannot open.
    bool Open(const std::string& file);
    bool IsPlaying() { return channel_.IsPlaying(); }
    // Play when paused or ended, pause when playing: the play button.
    void TogglePlay();
    // Moves to ms from the start: the slider.
    void SeekTo(int64_t ms);

    QToolButton* PlayButton() const { return play_; }
    QSlider* PositionSlider() const { return slider_; }
    QLabel* TimeLabel() const { return time_; }
    const MciChannel& Channel() const { return channel_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // A number the device answers for "status ALIAS item"; -1 when it cannot.
    int64_t StatusNumber(const std::string& item);
    bool Send(const std::string& command);
    // Puts the position, length and play state into the bar.
    void UpdateBar();
    void PlaceVideo();

    MciInterpreter* interpreter_;
    MciChannel channel_;
    QWidget* picture_;
    QToolButton* play_;
    QSlider* slider_;
    QLabel* time_;
    QTimer* timer_;
    bool paused_ = false;
};
