/*
 * A widget that plays one file through a media channel: the picture area on top shows the video,
 * and the bar below holds a play/pause button, a position slider and the time. Open must come
 * first. Until a file is open the channel's alias is empty, so each command method returns without
 * sending anything. Commands go out as text such as "pause ALIAS" to the given interpreter, or to
 * the current one. A 200 ms timer asks for length and position to refresh the bar. paused_ tells a
 * paused video from an ended one, because the channel reports not playing for both.
 */
#include "runtime/media/video_player_window.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <cstdio>

namespace {

// Polls of the position for the slider and the time, in milliseconds.
constexpr int kBarUpdateMs = 200;

// A failed status (-1) shows as 0:00. For example, 125000 ms is 125 s and is shown as 2:05.
std::string MinutesAndSeconds(int64_t ms) {
    const int64_t seconds = ms < 0 ? 0 : ms / 1000;
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld", static_cast<long long>(seconds / 60),
                  static_cast<long long>(seconds % 60));
    return text;
}

}  // namespace

VideoPlayerWindow::VideoPlayerWindow(MciInterpreter* interpreter, QWidget* parent)
    : QWidget(parent),
      interpreter_(interpreter),
      channel_(interpreter),
      picture_(new QWidget(this)),
      play_(new QToolButton(this)),
      slider_(new QSlider(Qt::Horizontal, this)),
      time_(new QLabel(this)),
      timer_(new QTimer(this)) {
    // Closing only hides the window; Qt does not delete it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    picture_->setAttribute(Qt::WA_OpaquePaintEvent);
    // Keeps the layout from shrinking the picture area to nothing, so PlaceVideo never gets a zero
    // size.
    picture_->setMinimumSize(1, 1);
    play_->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    slider_->setRange(0, 0);
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(2, 2, 2, 2);
    bar->addWidget(play_);
    bar->addWidget(slider_, 1);
    bar->addWidget(time_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(picture_, 1);
    layout->addLayout(bar);

    connect(play_, &QToolButton::clicked, this, [this] { TogglePlay(); });
    // Seeks once, when the handle is let go. UpdateBar leaves the slider alone while it is held,
    // so the timer does not pull it back.
    connect(slider_, &QSlider::sliderReleased, this, [this] { SeekTo(slider_->value()); });
    connect(timer_, &QTimer::timeout, this, [this] { UpdateBar(); });
    // The timer runs even before Open. StatusNumber then answers -1, and the bar shows 0:00 /
    // 0:00.
    timer_->start(kBarUpdateMs);
}

VideoPlayerWindow::~VideoPlayerWindow() { channel_.Close(); }

bool VideoPlayerWindow::Open(const std::string& file) {
    if (!channel_.Open(file, RegisterWindow(picture_))) return false;
    PlaceVideo();
    channel_.Play(0, true, false);
    paused_ = false;
    UpdateBar();
    return true;
}

void VideoPlayerWindow::TogglePlay() {
    if (channel_.Alias().empty()) return;
    // paused_ becomes true only if the pause succeeded, and it stays true after a failed resume.
    if (channel_.IsPlaying()) {
        paused_ = Send("pause " + channel_.Alias());
    } else if (paused_) {
        paused_ = !Send("resume " + channel_.Alias());
    } else {
        // Ended (or stopped): from the start again when at the end.
        const int64_t length = StatusNumber("length");
        // Example: a length of 60000 with a position of 60000 asks for a start from the beginning.
        // An unknown length (-1) never does.
        channel_.Play(0, length > 0 && StatusNumber("position") >= length, false);
    }
    UpdateBar();
}

void VideoPlayerWindow::SeekTo(int64_t ms) {
    if (channel_.Alias().empty()) return;
    // Playing restarts after the seek only if it was playing before. paused_ is cleared either
    // way, so the next TogglePlay plays rather than resumes.
    const bool wasPlaying = channel_.IsPlaying();
    Send("seek " + channel_.Alias() + " to " + std::to_string(ms));
    paused_ = false;
    if (wasPlaying) channel_.Play(0, false, false);
    UpdateBar();
}

void VideoPlayerWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    PlaceVideo();
}

int64_t VideoPlayerWindow::StatusNumber(const std::string& item) {
    std::string answer;
    MciInterpreter& mci = interpreter_ ? *interpreter_ : CurrentMciInterpreter();
    // Answers -1 when nothing is open, when the command fails, or when the answer is not a number
    // (std::stoll throws). An answer with leading digits, such as "123x", gives 123.
    if (channel_.Alias().empty() || mci.SendString("status " + channel_.Alias() + " " + item, answer, 0) != 0)
        return -1;
    try {
        return std::stoll(answer);
    } catch (const std::exception&) {
        return -1;
    }
}

bool VideoPlayerWindow::Send(const std::string& command) {
    std::string answer;
    MciInterpreter& mci = interpreter_ ? *interpreter_ : CurrentMciInterpreter();
    return mci.SendString(command, answer, 0) == 0;
}

void VideoPlayerWindow::UpdateBar() {
    const int64_t length = StatusNumber("length");
    const int64_t position = StatusNumber("position");
    if (!slider_->isSliderDown()) {
        // Negative status answers become 0, so the range and the value stay valid.
        slider_->setRange(0, static_cast<int>(std::max<int64_t>(length, 0)));
        slider_->setValue(static_cast<int>(std::max<int64_t>(position, 0)));
    }
    time_->setText(QString::fromStdString(MinutesAndSeconds(position) + " / " + MinutesAndSeconds(length)));
    play_->setIcon(
        style()->standardIcon(channel_.IsPlaying() ? QStyle::SP_MediaPause : QStyle::SP_MediaPlay));
}

void VideoPlayerWindow::PlaceVideo() {
    // The video fills the whole picture area from its top-left corner.
    if (!channel_.Alias().empty()) channel_.PlaceVideo(0, 0, picture_->width(), picture_->height());
}
