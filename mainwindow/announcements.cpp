#include "announcements.h"

#include <array>
#include <utility>

namespace announcements {

namespace {

// Sentences are short and start with what changed, since a screen reader user hears them while
// moving on; "Ctrl+4" names the key the player presses.
constexpr std::array kTexts{
    std::pair{Phrase::Cell, u"Row %1, column %2: %3"},
    std::pair{Phrase::Candidates, u"empty, candidates %1"},
    std::pair{Phrase::NoCandidates, u"empty, no candidates"},
    std::pair{Phrase::StruckOut, u", struck out %1"},
    std::pair{Phrase::Excluded, u"; %1 was excluded here by row %2, column %3"},
    std::pair{Phrase::WasStruck, u"; %1 was struck out here"},
    std::pair{Phrase::UndoneStrike,
              u"Undone in the log only: %1 stays struck out at row %2, column %3; "
              u"Ctrl+%1 restores it"},
    std::pair{Phrase::UndoneRestore,
              u"Undone in the log only: %1 stays restored at row %2, column %3; "
              u"Ctrl+%1 strikes it out"},
    std::pair{Phrase::RedoneStrike, u"Redone in the log only: %1 stays struck out at row %2, "
                                    u"column %3"},
    std::pair{Phrase::RedoneRestore, u"Redone in the log only: %1 stays restored at row %2, "
                                     u"column %3"},
    std::pair{Phrase::NothingToUndo, u"Nothing to undo"},
    std::pair{Phrase::NothingToRedo, u"Nothing to redo"},
    std::pair{Phrase::BuiltIn, u"%1 puzzle, %2"},
    std::pair{Phrase::BlankBoard, u"Blank board, %1"},
    std::pair{Phrase::Laid, u"Puzzle from %1, %2"},
    std::pair{Phrase::Givens, u"%1 givens"},
    std::pair{Phrase::OneGiven, u"1 given"},
    std::pair{Phrase::NoGivens, u"no givens"},
    std::pair{Phrase::Hint, u"Row %1, column %2: %3"},
    std::pair{Phrase::NoStraggler, u"No cell is down to one candidate"},
    std::pair{Phrase::NoRemaining, u"No digit is down to one place in a row, column or block"},
    std::pair{Phrase::HintsGone, u"Hints hidden"},
    std::pair{Phrase::FilterDigit, u"Filter %1: %2 can take %1"},
    std::pair{Phrase::FilterTwo, u"Filter: %1 cells have two candidates"},
    std::pair{Phrase::FilterTwoOne, u"Filter: 1 cell has two candidates"},
    std::pair{Phrase::FilterTwoNone, u"Filter: no cell has two candidates"},
    std::pair{Phrase::FilterOff, u"Filter off"},
    std::pair{Phrase::Cells, u"%1 cells"},
    std::pair{Phrase::OneCell, u"1 cell"},
    std::pair{Phrase::NoCell, u"no cell"},
    std::pair{Phrase::WhereRow, u"%1 in row %2: %3"},
    std::pair{Phrase::RowHolds, u"%1: row %2 holds %1"},
    std::pair{Phrase::WhereColumn, u"in column %1: %2"},
    std::pair{Phrase::ColumnHolds, u"column %1 holds %2"},
    std::pair{Phrase::WhereBlock, u"in block %1: %2"},
    std::pair{Phrase::BlockHolds, u"block %1 holds %2"},
    std::pair{Phrase::TwoWhereRow, u"Cells with two candidates in row %1: %2"},
    std::pair{Phrase::ColumnsList, u"columns %1 and %2"},
    std::pair{Phrase::ColumnOnly, u"column %1 only"},
    std::pair{Phrase::RowsList, u"rows %1 and %2"},
    std::pair{Phrase::RowOnly, u"row %1 only"},
    std::pair{Phrase::PlacesList, u"%1 and %2"},
    std::pair{Phrase::PlaceOnly, u"%1 only"},
    std::pair{Phrase::BlockPlace, u"row %1 column %2"},
    std::pair{Phrase::Nowhere, u"nowhere"},
    std::pair{Phrase::WhereJoin, u"%1; %2; %3"},
    std::pair{Phrase::NoFilter, u"No filter is on; Alt+1 to Alt+9 show where a digit can go"},
    std::pair{Phrase::NoCellChosen, u"No cell chosen; the arrow keys choose one"},
    std::pair{Phrase::NoMarkedLeft, u"No marked cell to the left"},
    std::pair{Phrase::NoMarkedRight, u"No marked cell to the right"},
    std::pair{Phrase::NoMarkedUp, u"No marked cell above"},
    std::pair{Phrase::NoMarkedDown, u"No marked cell below"},
    std::pair{Phrase::PositionCopied, u"Position copied with its candidates"},
    std::pair{Phrase::PositionLaid, u"Position from %1, %2, %3"},
    std::pair{Phrase::Digits, u"%1 digits"},
    std::pair{Phrase::OneDigit, u"1 digit"},
    std::pair{Phrase::NoDigits, u"no digits"},
    std::pair{Phrase::StruckCandidates, u"%1 candidates struck out"},
    std::pair{Phrase::OneStruckCandidate, u"1 candidate struck out"},
    std::pair{Phrase::NoStruckCandidates, u"no candidates struck out"},
};

QString digits(const std::vector<int>& list) {
    QString text;
    for (int d : list) {
        if (!text.isEmpty())
            text += u' ';
        text += QString::number(d);
    }
    return text;
}

// "columns 2, 5 and 7", "column 2 only", "nowhere": a list of places in words.
QString places(const QStringList& each, Phrase list, Phrase only) {
    if (each.isEmpty())
        return say(Phrase::Nowhere);
    if (each.size() == 1)
        return say(only, {each.front()});
    return say(list, {each.mid(0, each.size() - 1).join(QStringLiteral(", ")), each.back()});
}

QStringList numbers(const std::vector<int>& list) {
    QStringList each;
    for (int n : list)
        each.append(QString::number(n));
    return each;
}

QString givens(int count) {
    if (count == 0)
        return say(Phrase::NoGivens);
    if (count == 1)
        return say(Phrase::OneGiven);
    return say(Phrase::Givens, {QString::number(count)});
}

} // namespace

QString say(Phrase phrase, const QStringList& a) {
    for (const auto& [key, text] : kTexts) {
        if (key != phrase)
            continue;
        // One pass over the text, so that an argument holding "%2" is left as it is.
        const QString t = QString::fromUtf16(text);
        switch (a.size()) {
        case 0:
            return t;
        case 1:
            return t.arg(a[0]);
        case 2:
            return t.arg(a[0], a[1]);
        default:
            return t.arg(a[0], a[1], a[2]);
        }
    }
    return {};
}

QString reading(const Cell& cell) {
    QString shows;
    if (cell.digit != 0) {
        shows = QString::number(cell.digit);
    } else {
        shows = cell.candidates.empty() ? say(Phrase::NoCandidates)
                                        : say(Phrase::Candidates, {digits(cell.candidates)});
        if (!cell.struck.empty())
            shows += say(Phrase::StruckOut, {digits(cell.struck)});
    }
    return say(Phrase::Cell, {QString::number(cell.row), QString::number(cell.column), shows});
}

QString enteredExcluded(const Cell& cell, int peerRow, int peerColumn) {
    return reading(cell) +
           say(Phrase::Excluded, {QString::number(cell.digit), QString::number(peerRow),
                                  QString::number(peerColumn)});
}

QString enteredStruck(const Cell& cell) {
    return reading(cell) + say(Phrase::WasStruck, {QString::number(cell.digit)});
}

QString builtInPuzzle(const QString& name, int count) {
    return say(Phrase::BuiltIn, {name, givens(count)});
}

QString blankBoard() {
    return say(Phrase::BlankBoard, {givens(0)});
}

QString laidPuzzle(const QString& source, int count) {
    return say(Phrase::Laid, {source, givens(count)});
}

QString laidPosition(const QString& source, int digits, int struck) {
    const QString d = digits == 0   ? say(Phrase::NoDigits)
                      : digits == 1 ? say(Phrase::OneDigit)
                                    : say(Phrase::Digits, {QString::number(digits)});
    const QString s = struck == 0   ? say(Phrase::NoStruckCandidates)
                      : struck == 1 ? say(Phrase::OneStruckCandidate)
                                    : say(Phrase::StruckCandidates, {QString::number(struck)});
    return say(Phrase::PositionLaid, {source, d, s});
}

QString hints(const std::vector<HintedCandidate>& shown, Phrase noneFound) {
    if (shown.empty())
        return say(noneFound);
    QStringList each;
    for (const HintedCandidate& c : shown)
        each.append(say(Phrase::Hint, {QString::number(c.row), QString::number(c.column),
                                       QString::number(c.digit)}));
    return each.join(QStringLiteral("; "));
}

QString filterDigit(int digit, int cells) {
    const QString count = cells == 0   ? say(Phrase::NoCell)
                          : cells == 1 ? say(Phrase::OneCell)
                                       : say(Phrase::Cells, {QString::number(cells)});
    return say(Phrase::FilterDigit, {QString::number(digit), count});
}

QString filterTwo(int cells) {
    if (cells == 0)
        return say(Phrase::FilterTwoNone);
    if (cells == 1)
        return say(Phrase::FilterTwoOne);
    return say(Phrase::FilterTwo, {QString::number(cells)});
}

QString where(const Where& w) {
    const QString digit = QString::number(w.digit);
    const QString row = QString::number(w.row);
    const QString column = QString::number(w.column);
    const QString block = QString::number(w.block);
    QString inRow = places(numbers(w.inRow), Phrase::ColumnsList, Phrase::ColumnOnly);
    if (w.digit == 0)
        inRow = say(Phrase::TwoWhereRow, {row, inRow});
    else
        inRow = w.rowHolds ? say(Phrase::RowHolds, {digit, row})
                           : say(Phrase::WhereRow, {digit, row, inRow});
    const QString inColumn =
        w.columnHolds
            ? say(Phrase::ColumnHolds, {column, digit})
            : say(Phrase::WhereColumn,
                  {column, places(numbers(w.inColumn), Phrase::RowsList, Phrase::RowOnly)});
    QStringList cells;
    for (const auto& [r, c] : w.inBlock)
        cells.append(say(Phrase::BlockPlace, {QString::number(r), QString::number(c)}));
    const QString inBlock =
        w.blockHolds ? say(Phrase::BlockHolds, {block, digit})
                     : say(Phrase::WhereBlock,
                           {block, places(cells, Phrase::PlacesList, Phrase::PlaceOnly)});
    return say(Phrase::WhereJoin, {inRow, inColumn, inBlock});
}

} // namespace announcements
