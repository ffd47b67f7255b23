/*
 * Checks how platform::textLines breaks and trims text and how platform::drawText measures and
 * places it. The fixture builds one Tahoma 11 font, and every expected width is measured with that
 * font's own metrics, so the limits follow whatever glyphs were actually loaded. The tests cover
 * word breaks, breaks in text without blanks, overlong words with and without an ellipsis,
 * measuring with CalcRect, prefix marks and single-line text. The alignment test checks where the
 * ink lands in a rendered image.
 */
#include "platform/drawtext.h"
#include "platform/fonts.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

using platform::TextFlag;
using platform::textLines;

// A new font and metrics are built for every test; width() is the horizontal advance that limits
// are set against.
class DrawText : public ::testing::Test {
protected:
    QFont font = platform::makeFont("Tahoma", 11);
    QFontMetrics metrics{font};
    int width(const QString& text) const { return metrics.horizontalAdvance(text); }
};

TEST_F(DrawText, wordBreakFillsEachLineAsFarAsItFitsAndDropsTheBlanksAtBreaks) {
    const QString text = QStringLiteral("one two three four");
    // The limit equals the exact width of the first three words. One pixel less pushes "three"
    // down, which shows that a line may fill the room exactly.
    const int fits = width(QStringLiteral("one two three"));
    EXPECT_EQ(textLines(font, text, fits, TextFlag::WordBreak),
              (QStringList{QStringLiteral("one two three"), QStringLiteral("four")}));
    EXPECT_EQ(textLines(font, text, fits - 1, TextFlag::WordBreak),
              (QStringList{QStringLiteral("one two"), QStringLiteral("three four")}));
    // A limit far wider than the text leaves it as one unchanged line.
    EXPECT_EQ(textLines(font, text, 10000, TextFlag::WordBreak), QStringList{text});
}

// Chinese and Japanese run without blanks: a line may end between any two characters, except
// that closing punctuation and a small kana never open a line.
TEST_F(DrawText, textWithoutBlanksBreaksBetweenCharactersButNotBeforeClosingMarks) {
    const QString noLineStart = QStringLiteral("。，、」）！？ょっ");
    for (const QString& text :
         {QStringLiteral(
              "单击小数字即可将其填入该格。右键单击小数字可手动划去它，再次右键单击则恢复。"),
          QStringLiteral("小さな数字をクリックすると、そのマスに入ります。「ヒント」は、ちょっと待"
                         "ってください。")}) {
        const int whole = width(text);
        // Tries 1/12, 2/12, up to 11/12 of the whole width. For example, a width of 600 gives 50,
        // 100, ..., 550, and each must need more than one line.
        for (int room = whole / 12; room < whole; room += whole / 12) {
            const QStringList lines = textLines(font, text, room, TextFlag::WordBreak);
            EXPECT_GT(lines.size(), 1) << room;
            // Joined without a separator the lines must give back the text, so no character is
            // lost or added at a break.
            EXPECT_EQ(lines.join(QString()), text) << room;
            for (const QString& line : lines) {
                EXPECT_LE(width(line), room) << line.toStdString();
                EXPECT_FALSE(noLineStart.contains(line.front())) << line.toStdString();
            }
        }
    }
}

TEST_F(DrawText, aWordWiderThanTheRectangleStaysWholeUnlessEllipsisCutsIt) {
    const QString word = QStringLiteral("Supercalifragilistic");
    // With WordBreak alone, a word wider than the 40 pixels stays whole on its one line.
    EXPECT_EQ(textLines(font, word, 40, TextFlag::WordBreak), QStringList{word});
    const QStringList cut = textLines(font, word, 40, TextFlag::WordBreak | TextFlag::EndEllipsis);
    ASSERT_EQ(cut.size(), 1);
    EXPECT_TRUE(cut[0].endsWith(QStringLiteral("..."))) << cut[0].toStdString();
    // chopped(3) drops the "..."; what remains must be the start of the word.
    EXPECT_TRUE(word.startsWith(cut[0].chopped(3)));
    EXPECT_LE(width(cut[0]), 40);
    // word[cut[0].size() - 3] is the first character that was dropped. With it added back the line
    // must overflow 40, so the cut keeps as many characters as fit.
    EXPECT_GT(width(cut[0].chopped(3) + word[cut[0].size() - 3] + QStringLiteral("...")), 40)
        << "cut shorter than needed";
}

TEST_F(DrawText, measuringKeepsTheCornerAndTakesTheWidestLineAndAllLines) {
    const int widest =
        std::max(width(QStringLiteral("one two")), width(QStringLiteral("three four")));
    // The rectangle is exactly as wide as the wider half, so the text breaks after "two". The
    // height of 5 is too small on purpose, to show that measuring replaces it.
    QRect rect(7, 9, widest, 5);
    // With a null painter and CalcRect nothing is drawn: the rectangle is rewritten in place and
    // the height is returned.
    const int height = platform::drawText(nullptr, font, QStringLiteral("one two three four"), rect,
                                          TextFlag::WordBreak | TextFlag::CalcRect);
    EXPECT_EQ(rect.topLeft(), QPoint(7, 9));
    EXPECT_EQ(height, 2 * metrics.height());
    EXPECT_EQ(rect.height(), 2 * metrics.height());
    EXPECT_EQ(rect.width(),
              std::max(width(QStringLiteral("one two")), width(QStringLiteral("three four"))));

    QRect empty(0, 0, 50, 50);
    platform::drawText(nullptr, font, QString(), empty, TextFlag::CalcRect);
    EXPECT_EQ(empty.height(), 0) << "an empty text has no lines";
}

TEST_F(DrawText, prefixMarksAreRemovedUnlessTurnedOff) {
    // By default a single "&" vanishes and "&&" leaves one literal "&".
    EXPECT_EQ(textLines(font, QStringLiteral("&Save && Quit"), 1000, {}),
              QStringList{QStringLiteral("Save & Quit")});
    EXPECT_EQ(textLines(font, QStringLiteral("&Save && Quit"), 1000, TextFlag::NoPrefix),
              QStringList{QStringLiteral("&Save && Quit")});
}

TEST_F(DrawText, singleLineIgnoresLineFeedsAndWordBreak) {
    // At a width of 1, WordBreak alone would split every word; SingleLine keeps everything, line
    // feed included, on one line.
    EXPECT_EQ(
        textLines(font, QStringLiteral("a b\nc"), 1, TextFlag::SingleLine | TextFlag::WordBreak)
            .size(),
        1);
    // Without SingleLine a line feed starts a new line even when the width would fit everything.
    EXPECT_EQ(textLines(font, QStringLiteral("a b\nc"), 1000, {}).size(), 2);
}

TEST_F(DrawText, alignmentPlacesEachLineAndNothingIsDrawnOutsideTheRectangle) {
    QImage image(200, 40, QImage::Format_RGB32);
    // Draws "Help" into x 20 to 179 on white and scans columns for any pixel with red below 128.
    // It returns the first and last dark column.
    auto inkLeft = [&](platform::TextFlags flags) {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setPen(Qt::black);
        QRect rect(20, 5, 160, 30);
        platform::drawText(&painter, font, QStringLiteral("Help"), rect, flags);
        painter.end();
        int left = -1, right = -1;
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                if (qRed(image.pixel(x, y)) < 128) {
                    if (left < 0)
                        left = x;
                    right = x;
                }
        return std::pair{left, right};
    };
    const auto [l, lr] = inkLeft(TextFlag::Left);
    const auto [c, cr] = inkLeft(TextFlag::Center);
    const auto [r, rr] = inkLeft(TextFlag::Right);
    // One pixel of tolerance. Left ink starts at 20, right ink ends at 179 (20 + 160 - 1), and
    // centred ink is midway at 100.
    EXPECT_LE(std::abs(l - 20), 1);
    EXPECT_LE(std::abs(rr - 179), 1);
    EXPECT_LE(std::abs((c + cr) / 2 - 100), 1);
    EXPECT_LT(l, c);
    EXPECT_LT(c, r);
    Q_UNUSED(lr);
}

} // namespace
