/*
 * Hosts one media channel that plays a file into an embedded video widget, with buttons and a
 * slider that send commands addressed by the channel's alias. Play opens the file on the
 * registered video widget, sizes the slider from the reported length, starts playback and starts a
 * 250 ms timer. Each Poll then refreshes the caption, moves the slider unless the user is dragging
 * it, and refits the video to the widget. The destructor closes the channel.
 */
#include "animator/window/player_window.h"

#include "medialib/channel/mci_channel.h"
#include "platform/mci/mci_interpreter.h"
#include "platform/mci/window_registry.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

CPlayerWindow::CPlayerWindow() : channel_(std::make_unique<MciChannel>()) {
    // Closing only hides the window; the unique_ptr that holds it decides when it is deleted.
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    video_ = new QWidget(this);
    video_->setMinimumSize(160, 120);
    layout->addWidget(video_, 1);
    auto* bar = new QHBoxLayout;
    auto* play = new QPushButton(QStringLiteral("Play"), this);
    auto* pause = new QPushButton(QStringLiteral("Pause"), this);
    auto* stop = new QPushButton(QStringLiteral("Stop"), this);
    position_ = new QSlider(Qt::Horizontal, this);
    for (QWidget* w : std::initializer_list<QWidget*>{play, pause, stop, position_}) bar->addWidget(w);
    layout->addLayout(bar);
    connect(play, &QPushButton::clicked, this, [this] { channel_->Play(0, false, false); });
    connect(pause, &QPushButton::clicked, this, [this] {
        std::string answer;
        CurrentMciInterpreter().SendString("pause " + channel_->Alias(), answer, 0);
    });
    connect(stop, &QPushButton::clicked, this, [this] { channel_->Stop(); });
    // sliderMoved fires only while the user drags, not on Poll's setValue calls, so polling never
    // sends a seek back.
    connect(position_, &QSlider::sliderMoved, this, [this](int ms) {
        std::string answer;
        CurrentMciInterpreter().SendString("seek " + channel_->Alias() + " to " + std::to_string(ms), answer,
                                           0);
    });
    poll_ = new QTimer(this);
    poll_->setInterval(250);
    connect(poll_, &QTimer::timeout, this, &CPlayerWindow::Poll);
}

CPlayerWindow::~CPlayerWindow() { channel_->Close(); }

bool CPlayerWindow::Play(const std::string& path) {
    path_ = path;
    resize(360, 320);
    // Returns false before starting the timer, so a window that failed to open never polls.
    if (!channel_->Open(path, RegisterWindow(video_))) return false;
    channel_->PlaceVideo(0, 0, video_->width(), video_->height());
    // atoi turns a non-numeric or empty reply into 0, which leaves the slider with a 0..0 range.
    position_->setRange(0, std::atoi(Status("length").c_str()));
    channel_->Play(0, true, false);
    poll_->start();
    Poll();
    return true;
}

std::string CPlayerWindow::Status(const std::string& item) {
    std::string answer;
    // An empty alias means nothing is open, so an empty answer comes back without sending any
    // command.
    if (channel_->Alias().empty()) return answer;
    CurrentMciInterpreter().SendString("status " + channel_->Alias() + " " + item, answer, 0);
    return answer;
}

QString CPlayerWindow::CaptionText() {
    auto slash = path_.find_last_of("/\\");
    // Keeps only the part after the last slash or backslash; for example, "clips\a.avi" gives
    // "a.avi".
    std::string name = slash == std::string::npos ? path_ : path_.substr(slash + 1);
    return QString::fromStdString(name + " - " + Status("position") + " - " + Status("mode"));
}

void CPlayerWindow::Poll() {
    setWindowTitle(CaptionText());
    // The slider is left alone while the user holds it, so the thumb does not jump back under the
    // mouse.
    if (!position_->isSliderDown()) position_->setValue(std::atoi(Status("position").c_str()));
    channel_->PlaceVideo(0, 0, video_->width(), video_->height());
}
