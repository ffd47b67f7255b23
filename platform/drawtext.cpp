/*
 * Lays out and paints text under drawText's flag rules. layOut turns the string into Line records:
 * accelerator marks stripped, split at line feeds, greedily broken, then elided. drawText and
 * textLines both use that one layout, so measured and painted lines match. Measure holds the font
 * metrics and the tab stop, and width and drawLine advance tabs by the same rule. Each Line keeps
 * its accelerator's index into its own text; the index is moved when a paragraph is broken and
 * dropped when elision cuts it off.
 */
#include "drawtext.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <vector>

namespace platform {

namespace {

const QString kEllipsis = QStringLiteral("...");
constexpr int kTabStopChars = 8;

struct Line {
    QString text;
    int underline = -1; // index into text of the accelerator character, or -1
};

// Strips the accelerator marks; the first marked character is remembered.
Line stripPrefix(const QString& text) {
    // Traced on "Save &As && Exit&": "&A" keeps A and marks index 5, "&&" keeps one "&", and the
    // trailing "&" vanishes, giving "Save As & Exit" with underline 5.
    Line line;
    line.text.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size()) {
            ++i;
            if (text[i] != u'&' && line.underline < 0)
                line.underline = static_cast<int>(line.text.size());
        } else if (text[i] == u'&') {
            continue; // a trailing "&" marks nothing and is not shown
        }
        line.text.append(text[i]);
    }
    return line;
}

class Measure {
public:
    Measure(const QFont& font, bool expandTabs)
        : m_metrics(font),
          m_tabStop(expandTabs ? kTabStopChars * m_metrics.averageCharWidth() : 0) {}

    int width(const QString& text) const {
        if (m_tabStop <= 0 || !text.contains(u'\t'))
            return m_metrics.horizontalAdvance(text);
        const QStringList parts = text.split(u'\t');
        int x = 0;
        for (qsizetype i = 0; i < parts.size(); ++i) {
            if (i > 0)
                x = (x / m_tabStop + 1) * m_tabStop;
            x += m_metrics.horizontalAdvance(parts[i]);
        }
        return x;
    }
    const QFontMetrics& metrics() const { return m_metrics; }
    int tabStop() const { return m_tabStop; }

private:
    QFontMetrics m_metrics;
    int m_tabStop;
};

// Where a line may end inside text, by the Unicode line-breaking rules: after the blanks that
// follow a word, and between two Chinese or Japanese characters, but never before closing
// punctuation or a small kana. Each position is where the next line would start.
std::vector<qsizetype> breakOpportunities(const QString& text) {
    std::vector<qsizetype> found;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    for (qsizetype pos = finder.toNextBoundary(); pos > 0; pos = finder.toNextBoundary())
        found.push_back(pos);
    return found;
}

qsizetype withoutTrailingBlanks(const QString& text, qsizetype start, qsizetype end) {
    while (end > start && text[end - 1] == u' ')
        --end;
    return end;
}

// Greedy breaking: as many pieces between break opportunities as fit, blanks at a break
// dropped. Blanks that open the paragraph stay with its first word.
void breakLines(const Line& paragraph, int width, const Measure& measure, std::vector<Line>& out) {
    const QString& text = paragraph.text;
    const std::vector<qsizetype> breaks = breakOpportunities(text);
    // Shared across lines: a break that did not fit stays current and is tried first, against the
    // new start, for the next line.
    auto next = breaks.begin();
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start; // where the last fitting piece ends, its blanks included
        for (; next != breaks.end(); ++next) {
            const qsizetype inked = withoutTrailingBlanks(text, start, *next);
            // A piece made only of blanks is skipped rather than ended, which is how leading
            // blanks stay with the first word.
            if (inked == start)
                continue;
            // The first piece is taken without measuring, so a word wider than width still becomes
            // a line of its own instead of stalling. On "ab cd", where only "ab" fits, break 3
            // gives end 3. Break 5 measures "ab cd" as too wide, so the line is "ab" and the next
            // line starts at 3.
            if (end > start && measure.width(text.mid(start, inked - start)) > width)
                break;
            end = *next;
        }
        if (end == start) { // nothing but blanks left, as in a paragraph of blanks
            out.push_back(Line{text.mid(start), -1});
            return;
        }
        const qsizetype inked = withoutTrailingBlanks(text, start, end);
        Line line{text.mid(start, inked - start), -1};
        if (paragraph.underline >= start && paragraph.underline < inked)
            line.underline = static_cast<int>(paragraph.underline - start);
        out.push_back(line);
        start = end;
    }
}

void elide(Line& line, int width, const Measure& measure) {
    if (measure.width(line.text) <= width)
        return;
    // Drops one character at a time, measuring each time, until the prefix plus the ellipsis fits.
    // At keep 0 the line is the ellipsis alone, even if that is wider than width.
    qsizetype keep = line.text.size();
    while (keep > 0 && measure.width(line.text.left(keep) + kEllipsis) > width)
        --keep;
    line.text = line.text.left(keep) + kEllipsis;
    if (line.underline >= keep)
        line.underline = -1;
}

void drawLine(QPainter& painter, const Measure& measure, const Line& line, int x, int baseline) {
    // Same tab rule as Measure::width, so these offsets match the widths used for alignment and
    // for the underline's left edge.
    if (measure.tabStop() > 0 && line.text.contains(u'\t')) {
        const QStringList parts = line.text.split(u'\t');
        int offset = 0;
        for (qsizetype i = 0; i < parts.size(); ++i) {
            if (i > 0)
                offset = (offset / measure.tabStop() + 1) * measure.tabStop();
            painter.drawText(QPoint(x + offset, baseline), parts[i]);
            offset += measure.metrics().horizontalAdvance(parts[i]);
        }
    } else {
        painter.drawText(QPoint(x, baseline), line.text);
    }
    if (line.underline >= 0 && line.underline < line.text.size()) {
        const QFontMetrics& fm = measure.metrics();
        const int left = x + measure.width(line.text.left(line.underline));
        const int w = fm.horizontalAdvance(line.text[line.underline]);
        const int y = baseline + std::max(1, fm.underlinePos());
        painter.fillRect(QRect(left, y, w, std::max(1, fm.lineWidth())), painter.pen().color());
    }
}

std::vector<Line> layOut(const Measure& measure, const QString& text, int width, TextFlags flags) {
    const bool singleLine = flags.testFlag(TextFlag::SingleLine);
    std::vector<Line> lines;
    // Nothing to draw measures as nothing, not as one empty line.
    if (text.isEmpty())
        return lines;
    std::vector<Line> paragraphs;
    if (singleLine) {
        paragraphs.push_back(flags.testFlag(TextFlag::NoPrefix) ? Line{text, -1}
                                                                : stripPrefix(text));
    } else {
        QString plain = text;
        // Removing carriage returns makes "\r\n" a single break. Empty parts stay as empty lines,
        // so "a\n\nb" lays out three lines.
        plain.remove(u'\r');
        for (const QString& part : plain.split(u'\n'))
            paragraphs.push_back(flags.testFlag(TextFlag::NoPrefix) ? Line{part, -1}
                                                                    : stripPrefix(part));
    }
    for (const Line& paragraph : paragraphs) {
        // Empty paragraphs skip breakLines, which would push nothing for them and lose the blank
        // line.
        if (!singleLine && flags.testFlag(TextFlag::WordBreak) && !paragraph.text.isEmpty())
            breakLines(paragraph, width, measure, lines);
        else
            lines.push_back(paragraph);
    }
    // Elision runs after breaking, so with both flags only lines still too wide, such as an
    // overlong word, are cut.
    if (flags.testFlag(TextFlag::EndEllipsis)) {
        for (Line& line : lines)
            elide(line, width, measure);
    }
    return lines;
}

} // namespace

QStringList textLines(const QFont& font, const QString& text, int width, TextFlags flags) {
    QStringList result;
    for (const Line& line :
         layOut(Measure(font, flags.testFlag(TextFlag::ExpandTabs)), text, width, flags))
        result.append(line.text);
    return result;
}

int drawText(QPainter* painter, const QFont& font, const QString& text, QRect& rect,
             TextFlags flags) {
    const Measure measure(font, flags.testFlag(TextFlag::ExpandTabs));
    const bool singleLine = flags.testFlag(TextFlag::SingleLine);
    const std::vector<Line> lines = layOut(measure, text, rect.width(), flags);

    const int lineHeight = measure.metrics().height();
    const int textHeight = lineHeight * static_cast<int>(lines.size());
    // CalcRect is handled before the null check, so a null painter can be used to measure.
    // setWidth and setHeight keep rect's left and top.
    if (flags.testFlag(TextFlag::CalcRect)) {
        int widest = 0;
        for (const Line& line : lines)
            widest = std::max(widest, measure.width(line.text));
        rect.setWidth(widest);
        rect.setHeight(textHeight);
        return textHeight;
    }
    if (painter == nullptr)
        return textHeight;

    int top = rect.top();
    if (singleLine && flags.testFlag(TextFlag::VCenter))
        top = rect.top() + (rect.height() - lineHeight) / 2;
    else if (singleLine && flags.testFlag(TextFlag::Bottom))
        top = rect.top() + rect.height() - lineHeight;

    painter->save();
    painter->setClipRect(rect, Qt::IntersectClip);
    painter->setFont(font);
    for (const Line& line : lines) {
        int x = rect.left();
        if (flags.testFlag(TextFlag::Center))
            x = rect.left() + (rect.width() - measure.width(line.text)) / 2;
        else if (flags.testFlag(TextFlag::Right))
            x = rect.left() + rect.width() - measure.width(line.text);
        drawLine(*painter, measure, line, x, top + measure.metrics().ascent());
        top += lineHeight;
    }
    painter->restore();
    return textHeight;
}

} // namespace platform
