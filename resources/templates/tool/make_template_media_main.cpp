// Writes the wizard templates' media into the folder given (the program folder's Templates/):
// pictures drawn here, the chime of the sample presentation and the browser's start page.
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>
#include <fstream>
#include <string>

#include "resources/samples/demo_media.h"

namespace {

const QColor kKey(255, 0, 255);  // the templates' transparent colour

// A landscape: sky, sun, hills; hue and sun height vary so that pages and slides differ.
QImage Landscape(int width, int height, int variant) {
    QImage image(width, height, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, height);
    // The hue moves with the variant: variant 0 gives a sky from hue 200 at the top to 30 at the
    // bottom, variant 2 gives 340 and 110.
    sky.setColorAt(0, QColor::fromHsv((200 + variant * 70) % 360, 140, 230));
    sky.setColorAt(1, QColor::fromHsv((30 + variant * 40) % 360, 90, 250));
    painter.fillRect(image.rect(), sky);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 220, 60));
    const int sun = height / 5;
    // The sun moves right and down with the variant, with radius height/10: for 400×300 and
    // variant 1 the centre is (200, 125) and the radius 30.
    painter.drawEllipse(QPoint(width * (2 + variant) / 6, height / 3 + variant * height / 12), sun / 2,
                        sun / 2);
    for (int hill = 0; hill < 3; ++hill) {
        QPainterPath path;
        path.moveTo(0, height);
        // The hills start at 60%, 70% and 80% of the height, each drawn over the one before and
        // darker (value 150, 120, 90).
        const int base = height * (6 + hill) / 10;
        path.lineTo(0, base);
        path.cubicTo(width / 3, base - height / 5 + hill * 10, width * 2 / 3, base + height / 8, width,
                     base - hill * 12);
        path.lineTo(width, height);
        painter.setBrush(QColor::fromHsv((100 + variant * 25 + hill * 10) % 360, 150, 150 - hill * 30));
        painter.drawPath(path);
    }
    return image;
}

// A round badge on the transparent colour, with a letter.
QImage Badge(int size, const QColor& colour, const QString& letter) {
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(kKey);
    QPainter painter(&image);
    painter.setBrush(colour);
    painter.setPen(QPen(Qt::white, size / 16));
    // The circle is inset by size/16, so half of the white pen of that width still falls inside
    // the image: for size 160 the rectangle is (10, 10, 140, 140) with a 10-pixel pen.
    painter.drawEllipse(QRect(size / 16, size / 16, size - size / 8, size - size / 8));
    // The font is asked for by name; where it is missing, Qt substitutes another and the letter
    // looks different.
    QFont font("Liberation Sans");
    font.setPixelSize(size / 2);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(image.rect(), Qt::AlignCenter, letter);
    return image;
}

QImage Portrait(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(200, 210, 225));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(70, 90, 130));
    // The body starts at three fifths of the height and is half the height tall, so its lower part
    // lies beyond the image and is cut off; the head drawn next overlaps it.
    painter.drawEllipse(QRect(width / 8, height * 3 / 5, width * 3 / 4, height / 2));
    painter.setBrush(QColor(235, 200, 170));
    painter.drawEllipse(QRect(width / 4, height / 6, width / 2, height / 2));
    return image;
}

// A comic panel: a landscape with a black border; the last panel rains.
QImage Panel(int variant) {
    QImage image = Landscape(200, 260, variant);
    QPainter painter(&image);
    if (variant == 2) {
        painter.setPen(QPen(QColor(60, 80, 200), 2));
        for (int i = 0; i < 60; ++i) {
            // Multiplying by 37 and 53 scatters the 60 streaks without randomness, so every run
            // draws the same rain: i = 1 gives (37, 53), i = 2 gives (74, 106).
            const int x = (i * 37) % 200, y = (i * 53) % 240;
            painter.drawLine(x, y, x - 4, y + 12);
        }
    }
    painter.setPen(QPen(Qt::black, 6));
    painter.setBrush(Qt::NoBrush);
    // The pen of width 6 is centred on the outline, so moving it in by 3 keeps the whole border
    // inside the image.
    painter.drawRect(image.rect().adjusted(3, 3, -3, -3));
    return image;
}

// A file that cannot be opened makes the write fail, so false covers both cases.
bool WriteText(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    return static_cast<bool>(out << bytes);
}

}  // namespace

int main(int argc, char** argv) {
    // The application exists before any drawing, since Badge draws text with a font; it is made
    // even before the usage check.
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_template_media FOLDER\n");
        return 2;
    }
    // The trailing '/' lets each file name be appended directly.
    const QString folder = QString::fromLocal8Bit(argv[1]) + '/';
    const std::pair<const char*, QImage> pictures[] = {
        {"banner.bmp", Landscape(600, 110, 0)},
        {"logo.bmp", Badge(160, QColor(40, 90, 170), "T")},
        {"page1.bmp", Landscape(300, 290, 0)},
        {"page2.bmp", Landscape(300, 290, 1)},
        {"page3.bmp", Landscape(300, 290, 2)},
        {"helpicon.bmp", Badge(64, QColor(30, 120, 200), "?")},
        {"slide1.bmp", Landscape(400, 300, 0)},
        {"slide2.bmp", Landscape(400, 300, 1)},
        {"slide3.bmp", Landscape(400, 300, 2)},
        {"portrait.bmp", Portrait(150, 190)},
        {"panel1.bmp", Panel(0)},
        {"panel2.bmp", Panel(1)},
        {"panel3.bmp", Panel(2)},
        {"puzzle.bmp", Landscape(200, 150, 1)},
    };
    for (const auto& [name, image] : pictures) {
        // Each picture is converted from the 32-bit drawing format to 24-bit RGB888 before it is
        // saved as BMP.
        if (!image.convertToFormat(QImage::Format_RGB888).save(folder + name, "BMP")) {
            std::fprintf(stderr, "make_template_media: cannot write %s\n", name);
            return 1;
        }
    }
    const std::string base = folder.toStdString();
    // With &&, the page is not written when the chime fails; either failure gives the same message
    // and exit code 1.
    const bool ok =
        WriteText(base + "chime.wav", MakeChimeWav()) &&
        WriteText(base + "welcome.htm",
                  "<html><head><title>Welcome</title></head>\r\n<body style=\"font-family: sans-serif\">\r\n"
                  "<h1>Welcome</h1>\r\n<p>This page lies in the media folder of your application. Put "
                  "your own pages beside it, or give the browser an Internet address.</p>\r\n"
                  "</body></html>\r\n");
    if (!ok) {
        std::fprintf(stderr, "make_template_media: cannot write the sound or the page\n");
        return 1;
    }
    return 0;
}
