/*
 * Lays out a print job on a paged device. PageTime picks the time that headers and footers show.
 * PrintScript paints the header, the footer and their rule lines on each page, then draws one
 * QTextDocument in page-high bands between them. It returns the expanded header and footer texts
 * of every page.
 */
#include "editor/app/script_printing.h"

#include "editor/logic/file_watch.h"
#include "editor/logic/page_text.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextDocument>
#include <QTextOption>

#include <chrono>

std::time_t PageTime(int setting, const std::filesystem::path& path) {
    const std::time_t now = std::time(nullptr);
    // A file name without an extension, such as "Untitled", uses the current time; so does a file
    // whose time cannot be read.
    if (setting == 1 || !path.filename().has_extension()) return now;
    const auto fileTime = FileTime(path);
    if (!fileTime) return now;
    // The file clock's time goes through the system clock, because only the system clock converts
    // to time_t.
    const auto system = std::chrono::file_clock::to_sys(*fileTime);
    return std::chrono::system_clock::to_time_t(system);
}

std::vector<PrintedPage> PrintScript(QPagedPaintDevice& device, const PrintJob& job) {
    QPainter painter;
    // When the painter cannot start on the device, nothing is printed and the list is empty.
    if (!painter.begin(&device)) return {};
    const QRectF area(QPointF(0, 0), QSizeF(device.width(), device.height()));
    painter.setFont(QFont(job.font, &device));
    const QFontMetricsF metrics(painter.font(), &device);
    const qreal lineHeight = metrics.height();
    const qreal gap = lineHeight / 4;
    // The header band is one line high, followed by a gap, the rule and another gap. With a
    // lineHeight of 40 the gap is 10, the rule lies at 50 and the text starts at 60. The footer is
    // the mirror of this, so the text ends 60 above the bottom.
    const qreal textTop = lineHeight + 2 * gap;
    const qreal textBottom = area.bottom() - lineHeight - 2 * gap;
    // At least one line high, even when the page is too short for the header and the footer.
    const qreal textHeight = std::max<qreal>(lineHeight, textBottom - textTop);

    QTextDocument document;
    // Laid out at the device's resolution, so the page count and the line breaks match what is
    // painted.
    document.documentLayout()->setPaintDevice(&device);
    document.setDefaultFont(painter.font());
    document.setDocumentMargin(0);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTabStopDistance(job.tabCharacters * metrics.horizontalAdvance(QLatin1Char(' ')));
    document.setDefaultTextOption(option);
    document.setPlainText(job.text);
    document.setPageSize(QSizeF(area.width(), textHeight));

    std::vector<PrintedPage> pages;
    // An empty document still prints one page with its header and footer.
    const int pageCount = std::max(1, document.pageCount());
    for (int page = 0; page < pageCount; ++page) {
        if (page > 0) device.newPage();
        PrintedPage printed{ExpandPageText(job.header, page + 1, job.path, job.headerTime),
                            ExpandPageText(job.footer, page + 1, job.path, job.footerTime)};
        painter.drawText(QRectF(area.left(), area.top(), area.width(), lineHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, QString::fromLocal8Bit(printed.header));
        painter.drawLine(QPointF(area.left(), lineHeight + gap), QPointF(area.right(), lineHeight + gap));
        painter.drawText(QRectF(area.left(), area.bottom() - lineHeight, area.width(), lineHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, QString::fromLocal8Bit(printed.footer));
        painter.drawLine(QPointF(area.left(), area.bottom() - lineHeight - gap),
                         QPointF(area.right(), area.bottom() - lineHeight - gap));

        painter.save();
        // Page n shows the document band that starts at n times textHeight. Translating by textTop
        // minus that offset moves the band under the header, and the clip keeps lines of the
        // neighbouring bands out.
        painter.translate(0, textTop - page * textHeight);
        const QRectF clip(0, page * textHeight, area.width(), textHeight);
        painter.setClipRect(clip);
        document.drawContents(&painter, clip);
        painter.restore();
        pages.push_back(std::move(printed));
    }
    painter.end();
    return pages;
}
