/*
 * Implements the gdi text calls on top of Qt: a LOGFONT becomes a cached QFont, bytes are decoded,
 * and the text is laid out into lines and painted into the DC's target bitmap. DrawText builds a
 * Layout with MakeLayout, which strips prefixes, splits paragraphs and optionally wraps words. It
 * then either reports the measured rectangle for DT_CALCRECT, or paints each line with DrawLine
 * and reports the touched area to the DC. Advance, LineWidth and DrawLine share the Layout's tab
 * width, so measured and drawn positions agree.
 */
#include "platform/gdi/text.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QStringDecoder>

#include <algorithm>
#include <mutex>
#include <optional>
#include <vector>

namespace gdi {

namespace {

// Cell height used when lfHeight is 0.
constexpr int kDefaultCellHeight = 16;

struct Line {
    QString text;
    int underline = -1;  // index of the character marked with "&", or -1
};

struct Layout {
    std::vector<Line> lines;
    // Distance between line tops; it includes the font's leading only with DT_EXTERNALLEADING.
    int lineHeight = 0;
    // At least 1, so the tab-stop division never divides by zero.
    int tabWidth = 0;
    bool expandTabs = false;
};

std::uint32_t TextPixel(const DC& dc, const Bitmap& target, COLORREF colour) {
    COLORREF c = dc.Resolve(colour);
    return ToPixel(target.IsMonochrome() ? NearestMonochrome(c) : c);
}

// Returns the x offset of character upTo, clamped to the length, and moves each expanded tab to
// the next multiple of tabWidth. With tabWidth 56, a tab reached at x = 20 goes to 56, and one
// reached at exactly 56 goes to 112. Without DT_EXPANDTABS a tab is measured as an ordinary
// character.
int Advance(const QFontMetrics& fm, const Layout& layout, const QString& text, int upTo) {
    int x = 0;
    qsizetype start = 0;
    const qsizetype end = std::min<qsizetype>(upTo, text.size());
    while (start < end) {
        qsizetype tab = layout.expandTabs ? text.indexOf(QChar('\t'), start) : -1;
        if (tab < 0 || tab >= end) {
            x += fm.horizontalAdvance(text.mid(start, end - start));
            break;
        }
        x += fm.horizontalAdvance(text.mid(start, tab - start));
        x = (x / layout.tabWidth + 1) * layout.tabWidth;
        start = tab + 1;
    }
    return x;
}

int LineWidth(const QFontMetrics& fm, const Layout& layout, const QString& text) {
    return Advance(fm, layout, text, static_cast<int>(text.size()));
}

// Removes "&" markers; returns the index of the underlined character or -1.
int StripPrefixes(QString& text) {
    QString out;
    out.reserve(text.size());
    int underline = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // "&&" keeps one "&" and leaves underline alone; any other pair keeps the next character
        // and records its output index, so with several markers the last one wins.
        if (text[i] == QChar('&') && i + 1 < text.size()) {
            ++i;
            if (text[i] != QChar('&')) underline = static_cast<int>(out.size());
        } else if (text[i] == QChar('&')) {
            continue;  // a lone "&" at the end marks nothing
        }
        out.append(text[i]);
    }
    text = out;
    return underline;
}

// A CR LF pair counts as one break; text ending in a break yields a trailing empty paragraph, and
// empty input yields one empty paragraph.
std::vector<QString> SplitParagraphs(const QString& text) {
    std::vector<QString> paragraphs;
    QString current;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QChar('\r') || c == QChar('\n')) {
            paragraphs.push_back(current);
            current.clear();
            if (c == QChar('\r') && i + 1 < text.size() && text[i + 1] == QChar('\n')) ++i;
        } else {
            current.append(c);
        }
    }
    paragraphs.push_back(current);
    return paragraphs;
}

QString TrimRight(QString text) {
    while (!text.isEmpty() && text.back() == QChar(' ')) text.chop(1);
    return text;
}

// Greedy breaking between words: a word and the spaces after it form one piece; a line takes
// pieces while its text without trailing spaces fits.
void WrapParagraph(const QFontMetrics& fm, Layout& layout, const QString& paragraph, int offset,
                   int underline, int width) {
    std::vector<std::pair<qsizetype, qsizetype>> pieces;  // start, length
    qsizetype i = 0;
    while (i < paragraph.size()) {
        const qsizetype start = i;
        while (i < paragraph.size() && paragraph[i] != QChar(' ')) ++i;
        while (i < paragraph.size() && paragraph[i] == QChar(' ')) ++i;
        pieces.emplace_back(start, i - start);
    }
    // A paragraph with no characters still takes one blank line, so the line count follows the
    // breaks.
    if (pieces.empty()) {
        layout.lines.push_back(Line{QString(), -1});
        return;
    }
    size_t p = 0;
    while (p < pieces.size()) {
        const qsizetype start = pieces[p].first;
        qsizetype end = start + pieces[p].second;
        // Each line takes its first piece unconditionally, so a word wider than the width still
        // gets a line of its own.
        ++p;
        while (p < pieces.size()) {
            const qsizetype candidateEnd = pieces[p].first + pieces[p].second;
            const QString candidate = paragraph.mid(start, candidateEnd - start);
            if (LineWidth(fm, layout, TrimRight(candidate)) > width) break;
            end = candidateEnd;
            ++p;
        }
        QString text = paragraph.mid(start, end - start);
        // Only lines followed by another line are trimmed; the paragraph's last line keeps its
        // trailing spaces.
        if (p < pieces.size()) text = TrimRight(text);  // the break consumes the spaces
        Line line{text, -1};
        // underline indexes the whole stripped text, so the paragraph offset and the line start
        // are subtracted; the mark is dropped when it lies in trimmed spaces or another line.
        const int local = underline - offset - static_cast<int>(start);
        if (underline >= 0 && local >= 0 && local < text.size()) line.underline = local;
        layout.lines.push_back(line);
    }
}

Layout MakeLayout(const QFontMetrics& fm, const QString& input, const RECT& rect, unsigned format) {
    Layout layout;
    layout.lineHeight = fm.height() + ((format & DT_EXTERNALLEADING) ? fm.leading() : 0);
    layout.expandTabs = (format & DT_EXPANDTABS) != 0;
    // DT_TABSTOP takes the stop in characters from bits 8 to 15 of the format; a 0 there falls
    // back to 8.
    int tabChars = (format & DT_TABSTOP) ? static_cast<int>((format >> 8) & 0xFF) : 8;
    if (tabChars <= 0) tabChars = 8;
    layout.tabWidth = std::max(1, tabChars * std::max(1, fm.averageCharWidth()));

    QString text = input;
    int underline = -1;
    // Stripping comes before splitting, so underline and every later offset index the stripped
    // text.
    if (!(format & DT_NOPREFIX)) underline = StripPrefixes(text);

    if (format & DT_SINGLELINE) {
        QString flat;
        int flatUnderline = -1;
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] == QChar('\r') || text[i] == QChar('\n')) continue;
            // underline counts CR and LF characters, so it is remapped as the flattened text is
            // built.
            if (i == underline) flatUnderline = static_cast<int>(flat.size());
            flat.append(text[i]);
        }
        layout.lines.push_back(Line{flat, flatUnderline});
        return layout;
    }
    int offset = 0;
    // Lets offset follow each paragraph's start: for "a\r\nb", "a" starts at 0, the CR LF moves
    // scan on by 2, and "b" starts at 3.
    const QString separators = text;
    qsizetype scan = 0;
    for (const QString& paragraph : SplitParagraphs(text)) {
        offset = static_cast<int>(scan);
        if (format & DT_WORDBREAK) {
            WrapParagraph(fm, layout, paragraph, offset, underline, rect.right - rect.left);
        } else {
            const int local = underline - offset;
            layout.lines.push_back(
                Line{paragraph, (underline >= 0 && local >= 0 && local < paragraph.size()) ? local : -1});
        }
        scan += paragraph.size();
        if (scan < separators.size() && separators[scan] == QChar('\r') && scan + 1 < separators.size() &&
            separators[scan + 1] == QChar('\n'))
            scan += 2;
        else
            scan += 1;
    }
    return layout;
}

void DrawLine(QPainter& painter, const QFontMetrics& fm, const Layout& layout, const Line& line, int x,
              int y) {
    // Glyphs are drawn on the baseline, so the line's top is moved down by the ascent.
    const int baseline = y + fm.ascent();
    qsizetype start = 0;
    int pen = 0;
    const QString& text = line.text;
    // The <= lets a tab at the very end still move the pen, keeping the pen arithmetic identical
    // to Advance.
    while (start <= text.size()) {
        qsizetype tab = layout.expandTabs ? text.indexOf(QChar('\t'), start) : -1;
        const QString segment = text.mid(start, (tab < 0 ? text.size() : tab) - start);
        if (!segment.isEmpty()) painter.drawText(QPoint(x + pen, baseline), segment);
        pen += fm.horizontalAdvance(segment);
        if (tab < 0) break;
        pen = (pen / layout.tabWidth + 1) * layout.tabWidth;
        start = tab + 1;
    }
    if (line.underline >= 0) {
        const int ux = x + Advance(fm, layout, text, line.underline);
        const int uw = fm.horizontalAdvance(text[line.underline]);
        // The bar sits at least 1 pixel below the baseline, is at least 1 pixel wide and thick,
        // and takes the text colour.
        const int uy = baseline + std::max(1, fm.underlinePos());
        painter.fillRect(QRect(ux, uy, std::max(1, uw), std::max(1, fm.lineWidth())), painter.pen().color());
    }
}

}  // namespace

// qobject_cast gives null both with no application and with a plain QCoreApplication.
bool TextAvailable() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr; }

namespace {

// Finding the pixel size of a cell height takes several metric queries, and every paint asks
// for the same few fonts again.
class FontCache {
public:
    std::optional<QFont> Find(const LOGFONT& key) {
        std::lock_guard lock(mutex_);
        for (const auto& [font, qfont] : entries_)
            if (font == key) return qfont;
        return std::nullopt;
    }
    void Insert(const LOGFONT& key, const QFont& font) {
        std::lock_guard lock(mutex_);
        // Past 64 entries the whole cache is dropped, which keeps Find a short linear scan.
        if (entries_.size() >= 64) entries_.clear();
        entries_.emplace_back(key, font);
    }

private:
    std::mutex mutex_;
    std::vector<std::pair<LOGFONT, QFont>> entries_;
};

FontCache& Fonts() {
    // A function-local static, built on first use; C++ makes that initialisation thread-safe.
    static FontCache cache;
    return cache;
}

QFont MakeFont(const LOGFONT& logFont) {
    QFont font(QString::fromUtf8(logFont.lfFaceName.substr(0, 31)));
    font.setStyleStrategy(QFont::NoAntialias);
    // Weight 0 or below means normal; other values are clamped to 1..1000 and passed through as a
    // QFont weight, so 700 is bold.
    font.setWeight(logFont.lfWeight <= 0 ? QFont::Normal
                                         : static_cast<QFont::Weight>(std::clamp(logFont.lfWeight, 1, 1000)));
    font.setItalic(logFont.lfItalic != 0);
    font.setUnderline(logFont.lfUnderline != 0);
    font.setStrikeOut(logFont.lfStrikeOut != 0);
    const int height = logFont.lfHeight == 0 ? kDefaultCellHeight : logFont.lfHeight;
    if (height < 0) {
        font.setPixelSize(std::clamp(-height, 1, 4096));
        return font;
    }
    // A cell height: find the largest pixel size whose ascent + descent does not exceed it.
    const int cell = std::clamp(height, 1, 4096);
    font.setPixelSize(100);
    const int reference = std::max(1, QFontMetrics(font).height());
    // Scales from the cell height at pixel size 100, rounding to nearest: with a reference of 115,
    // a cell of 20 gives (2000 + 57) / 115 = 17. The loops then step down while the font is too
    // tall and up while the next size still fits, giving the largest size that fits.
    int size = std::max(1, (cell * 100 + reference / 2) / reference);
    font.setPixelSize(size);
    while (size > 1 && QFontMetrics(font).height() > cell) font.setPixelSize(--size);
    while (true) {
        QFont larger = font;
        larger.setPixelSize(size + 1);
        if (QFontMetrics(larger).height() > cell) break;
        font = larger;
        ++size;
    }
    return font;
}

}  // namespace

QFont FontFromLogFont(const LOGFONT& logFont) {
    // Keyed on the whole LOGFONT, so any differing field makes a separate entry.
    if (auto cached = Fonts().Find(logFont)) return *cached;
    QFont font = MakeFont(logFont);
    Fonts().Insert(logFont, font);
    return font;
}

QString DecodeText(std::string_view text) {
    // Stateless, so hasError covers only these bytes; any invalid sequence discards the whole
    // UTF-8 result.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString decoded = decoder.decode(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
    if (!decoder.hasError()) return decoded;
    // Scripts written on Windows: Windows-1252, which is Latin-1 except for 0x80 to 0x9F (euro,
    // curly quotes, dashes, ...). The five unassigned bytes keep their Latin-1 code.
    static constexpr char16_t kHigh[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                           0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                           0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                           0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    QString windows;
    windows.reserve(static_cast<qsizetype>(text.size()));
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes 0x80 to 0x9F are looked up in kHigh at byte - 0x80; every other byte keeps its
        // value as a Latin-1 code point.
        windows.append(byte >= 0x80 && byte < 0xA0 ? QChar(kHigh[byte - 0x80]) : QChar(byte));
    }
    return windows;
}

int DrawText(DC& dc, std::string_view text, RECT& rect, unsigned format) {
    return DrawText(dc, DecodeText(text), rect, format);
}

int DrawText(DC& dc, const QString& text, RECT& rect, unsigned format) {
    if (!TextAvailable()) return 0;
    const QFont font = FontFromLogFont(dc.GetFont());
    const QFontMetrics fm(font);
    if (text.isEmpty()) {
        if (format & DT_CALCRECT) {
            rect.right = rect.left;
            rect.bottom = rect.top;
        }
        return 0;
    }
    const Layout layout = MakeLayout(fm, text, rect, format);
    // Lines times lineHeight, whatever the vertical alignment.
    const int total = layout.lineHeight * static_cast<int>(layout.lines.size());
    if (format & DT_CALCRECT) {
        int widest = 0;
        // Measures the widest line with tabs expanded, keeps left and top, and needs no target
        // bitmap.
        for (const Line& line : layout.lines) widest = std::max(widest, LineWidth(fm, layout, line.text));
        rect.right = rect.left + widest;
        rect.bottom = rect.top + total;
        return total;
    }
    HBITMAP target = dc.Target();
    if (!target) return 0;

    int y = rect.top;
    const bool single = (format & DT_SINGLELINE) != 0;
    // Applies only to single-line text: a 100-pixel rectangle and an 18-pixel line put the top at
    // 41 with DT_VCENTER.
    if (single && (format & DT_VCENTER))
        y = rect.top + (rect.bottom - rect.top - layout.lineHeight) / 2;
    else if (single && (format & DT_BOTTOM))
        y = rect.bottom - layout.lineHeight;
    const int firstY = y;

    QRect changed;
    {
        // Scoped, so the painter has finished with the image before the change is reported.
        QPainter painter(&target->Image());
        painter.setFont(font);
        painter.setPen(QColor::fromRgb(TextPixel(dc, *target, dc.GetTextColor())));
        const QRect clip(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
        if (!(format & DT_NOCLIP)) painter.setClipRect(clip);
        const QColor background = QColor::fromRgb(TextPixel(dc, *target, dc.GetBkColor()));
        for (const Line& line : layout.lines) {
            const int width = LineWidth(fm, layout, line.text);
            int x = rect.left;
            // Each line is aligned by its own width, so wrapped lines are centred independently.
            if (format & DT_CENTER)
                x = rect.left + (rect.right - rect.left - width) / 2;
            else if (format & DT_RIGHT)
                x = rect.right - width;
            const QRect extent(x, y, width, layout.lineHeight);
            if (dc.GetBkMode() == OPAQUE) painter.fillRect(extent, background);
            DrawLine(painter, fm, layout, line, x, y);
            // Widened by the widest glyph on both sides, since ink can reach past the advance box.
            changed |= extent.adjusted(-fm.maxWidth(), 0, fm.maxWidth(), 0);
            y += layout.lineHeight;
        }
        if (!(format & DT_NOCLIP)) changed &= clip;
    }
    if (!changed.isEmpty())
        dc.Changed(RECT{changed.left(), changed.top(), changed.right() + 1, changed.bottom() + 1});
    if (single && (format & (DT_VCENTER | DT_BOTTOM))) return firstY - rect.top + layout.lineHeight;
    return total;
}

bool TextOut(DC& dc, int x, int y, std::string_view text) {
    if (!TextAvailable()) return false;
    SIZE size;
    if (!GetTextExtentPoint(dc, text, size)) return false;
    // Sized from the measured extent and passed with DT_NOCLIP, so the rectangle only positions
    // the line.
    RECT rect{x, y, x + size.cx, y + size.cy};
    DrawText(dc, DecodeText(text), rect, DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
    return true;
}

bool GetTextExtentPoint(DC& dc, std::string_view text, SIZE& size) {
    if (!TextAvailable()) return false;
    const QFontMetrics fm(FontFromLogFont(dc.GetFont()));
    // Plain advance, with no tab expansion or prefix stripping; the height is the cell height.
    size.cx = fm.horizontalAdvance(DecodeText(text));
    size.cy = fm.height();
    return true;
}

bool GetTextMetrics(DC& dc, TEXTMETRIC& metrics) {
    if (!TextAvailable()) return false;
    const QFontMetrics fm(FontFromLogFont(dc.GetFont()));
    metrics.tmAscent = fm.ascent();
    metrics.tmDescent = fm.descent();
    metrics.tmHeight = fm.height();
    metrics.tmExternalLeading = fm.leading();
    metrics.tmInternalLeading =
        std::max(0, fm.height() - QFontInfo(FontFromLogFont(dc.GetFont())).pixelSize());
    metrics.tmAveCharWidth = fm.averageCharWidth();
    metrics.tmMaxCharWidth = fm.maxWidth();
    return true;
}

}  // namespace gdi
