// Draws the built-in artwork and writes it as resource files plus the .qrc that lists them:
//   tavrin_artgen OUTPUT_DIR [--sheet SHEET.png]
// The sheet shows every piece with its name, for checking the family by eye.
//   tavrin_artgen --icons THEME_DIR
// writes the programs' icons for the desktop's icon theme, drawn at each of its sizes:
// THEME_DIR/16x16/apps/tavrin-vistrel.png, ...

#include "resources/art/generator/catalogue.h"
#include "resources/art/generator/style.h"

#include "medialib/images/builtin_resources.h"
#include "medialib/images/dib_convert.h"
#include "medialib/images/dib_file.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

// Converts the piece to ARGB32 so that every pixel can carry its own alpha.
QImage WithTransparency(const art::Artwork& artwork) {
    QImage image = artwork.bitmap->Image().convertToFormat(QImage::Format_ARGB32);
    const QRgb key = gdi::ToPixel(artwork.transparent);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // The pixel is compared with full alpha forced on, so alpha left by the conversion
            // does not matter. Pixels of the key colour become 0, which is fully transparent.
            if ((row[x] | 0xFF000000u) == key) row[x] = 0;
        }
    }
    return image;
}

bool WritePiece(const art::Artwork& artwork, const std::string& path) {
    if (artwork.kind == ResourceKind::Bitmap) {
        // A plain bitmap is written as a DIB file with no transparency. Icons and cursors go
        // through the key-colour pass and are saved as PNG.
        const auto dib = BitmapToDib(artwork.bitmap, nullptr);
        return dib && WriteDibFile(path, *dib);
    }
    QImage image = WithTransparency(artwork);
    if (artwork.kind == ResourceKind::Cursor) {
        // A cursor's hotspot travels as PNG text entries named HotX and HotY.
        image.setText("HotX", QString::number(artwork.hotspot.x));
        image.setText("HotY", QString::number(artwork.hotspot.y));
    }
    return image.save(QString::fromStdString(path), "PNG");
}

// Escapes &, < and > so that a file name cannot break the XML of the .qrc.
QString XmlEscape(const std::string& text) { return QString::fromStdString(text).toHtmlEscaped(); }

bool WriteSheet(const art::Catalogue& catalogue, const QString& path) {
    constexpr int kCell = 92;
    constexpr int kColumns = 12;
    // Rounds up. For example, 25 pieces in rows of 12 need 3 rows.
    const int rows = (static_cast<int>(catalogue.size()) + kColumns - 1) / kColumns;
    // Each row gives a 92-pixel cell for the picture and a 16-pixel strip under it for the name.
    QImage sheet(kColumns * kCell, rows * (kCell + 16), QImage::Format_RGB32);
    sheet.fill(QColor(200, 204, 212));
    QPainter painter(&sheet);
    QFont font("Arial");
    font.setPixelSize(10);
    painter.setFont(font);
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        const art::Artwork& artwork = catalogue[i];
        const int x = static_cast<int>(i % kColumns) * kCell;
        const int y = static_cast<int>(i / kColumns) * (kCell + 16);
        QImage image =
            artwork.kind == ResourceKind::Bitmap ? artwork.bitmap->Image() : WithTransparency(artwork);
        // Small glyphs are shown three times their size so that their pixels can be judged.
        if (std::max(image.width(), image.height()) * 3 <= kCell - 4) {
            // A piece whose larger side, times three, fits in 88 pixels is tripled: 16×16 becomes
            // 48×48, while 30 pixels (90) stays as is. A piece over 88 pixels is shrunk to fit.
            // FastTransformation picks the nearest pixel, so edges are not blurred.
            image = image.scaled(image.width() * 3, image.height() * 3, Qt::KeepAspectRatio,
                                 Qt::FastTransformation);
        } else if (image.width() > kCell - 4 || image.height() > kCell - 4) {
            image = image.scaled(kCell - 4, kCell - 4, Qt::KeepAspectRatio, Qt::FastTransformation);
        }
        // The picture is centred in its cell. The label under it shows only the piece's first
        // name.
        painter.drawImage(x + (kCell - image.width()) / 2, y + (kCell - image.height()) / 2, image);
        painter.setPen(Qt::black);
        painter.drawText(QRect(x, y + kCell, kCell, 16), Qt::AlignCenter,
                         QString::fromStdString(artwork.names[0]));
    }
    painter.end();
    return sheet.save(path, "PNG");
}

bool WriteThemeIcons(const QString& theme) {
    // One folder per size, such as THEME_DIR/48x48/apps. Each icon is drawn anew at that size, not
    // scaled.
    for (const int size : {16, 32, 48, 64, 128}) {
        const QString folder = theme + QString("/%1x%1/apps").arg(size);
        if (!QDir().mkpath(folder)) return false;
        for (const auto& [name, sign] : art::ProgramIcons()) {
            if (sign == 'L') continue;  // the CD launchers have no menu entry
            art::Artwork icon;
            icon.kind = ResourceKind::Icon;
            icon.bitmap = art::ProgramIcon(sign, size);
            icon.transparent = art::kMagentaKey;
            // The name is lowercased and given the "tavrin-" prefix.
            const QString file = folder + "/tavrin-" + QString(name).toLower() + ".png";
            if (!WritePiece(icon, file.toStdString())) return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--icons") {
        // Chooses the offscreen platform unless the environment names one, so the tool runs
        // without a display. Painting text with QFont needs a QGuiApplication.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        if (WriteThemeIcons(QString::fromLocal8Bit(argv[2]))) return 0;
        std::fprintf(stderr, "tavrin_artgen: cannot write the icons into %s\n", argv[2]);
        return 1;
    }
    // Usage errors exit with 2, while failures to write exit with 1. Three arguments without
    // --icons reach this check too.
    if (argc != 2 && argc != 4) {
        std::fprintf(stderr, "usage: tavrin_artgen OUTPUT_DIR [--sheet SHEET.png] | --icons THEME_DIR\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString out = QString::fromLocal8Bit(argv[1]);
    const art::Catalogue catalogue = art::MakeCatalogue();

    QString qrc = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/tavrin\">\n";
    for (const art::Artwork& artwork : catalogue) {
        // Each kind of resource has its own folder under OUTPUT_DIR.
        const QString folder = QString::fromStdString(std::string(ResourceFolder(artwork.kind)));
        if (!QDir().mkpath(out + "/" + folder)) {
            std::fprintf(stderr, "tavrin_artgen: cannot create %s\n", qPrintable(out + "/" + folder));
            return 1;
        }
        // An artwork with several names is written once per name. Each copy gets its own .qrc
        // entry.
        for (const std::string& name : artwork.names) {
            const std::string relative = folder.toStdString() + "/" + ResourceFileName(artwork.kind, name);
            if (!WritePiece(artwork, out.toStdString() + "/" + relative)) {
                std::fprintf(stderr, "tavrin_artgen: cannot write %s\n", relative.c_str());
                return 1;
            }
            qrc += "  <file>" + XmlEscape(relative) + "</file>\n";
        }
    }
    qrc += "</qresource>\n</RCC>\n";
    // Only a changed list is rewritten, so that the resource compiler runs only when needed.
    QFile qrcFile(out + "/builtin_art.qrc");
    QByteArray previous;
    // A missing or unreadable list leaves "previous" empty, so the list is then written.
    if (qrcFile.open(QIODevice::ReadOnly)) previous = qrcFile.readAll();
    qrcFile.close();
    if (previous != qrc.toUtf8()) {
        if (!qrcFile.open(QIODevice::WriteOnly | QIODevice::Truncate) || qrcFile.write(qrc.toUtf8()) < 0) {
            std::fprintf(stderr, "tavrin_artgen: cannot write the resource list\n");
            return 1;
        }
    }
    // With four arguments, anything other than --sheet in the second place writes no sheet, and
    // the run still exits with 0.
    if (argc == 4 && std::string(argv[2]) == "--sheet" &&
        !WriteSheet(catalogue, QString::fromLocal8Bit(argv[3]))) {
        std::fprintf(stderr, "tavrin_artgen: cannot write the sheet\n");
        return 1;
    }
    return 0;
}
