/*
 * Answers the questions asked of a filter setting. While the setting is empty the filter counts as
 * off: nothing is marked, the count is zero, and each sentence says so. Otherwise the rules in
 * board::filter decide what is marked and counted.
 */
#include "digitfilter.h"

#include "announcements.h"

namespace filter = board::filter;

bool DigitFilter::marks(int row, int column) const {
    return m_which && filter::marksCell(m_board, *m_which, board::gridIndex(row, column));
}

int DigitFilter::count() const {
    return m_which ? filter::count(m_board, *m_which) : 0;
}

QString DigitFilter::stateSentence() const {
    using announcements::Phrase;
    if (!m_which)
        return announcements::say(Phrase::FilterOff);
    // The two-candidates setting is checked first so that it is not announced as though it were a
    // digit.
    if (*m_which == kTwoCandidates)
        return announcements::filterTwo(count());
    return announcements::filterDigit(*m_which, count());
}

QString DigitFilter::whereSentence(int row, int column) const {
    if (!m_which)
        return announcements::say(announcements::Phrase::NoFilter);
    const int block = board::blockOf(row, column);
    const filter::UnitPlaces inRow = filter::placesIn(m_board, *m_which, board::rowUnit(row));
    const filter::UnitPlaces inColumn =
        filter::placesIn(m_board, *m_which, board::columnUnit(column));
    const filter::UnitPlaces inBlock = filter::placesIn(m_board, *m_which, board::blockUnit(block));
    announcements::Where w;
    w.digit = *m_which;
    w.row = row;
    w.column = column;
    w.block = block;
    w.rowHolds = inRow.holds;
    w.columnHolds = inColumn.holds;
    w.blockHolds = inBlock.holds;
    // A row's places differ only by column, and a column's only by row, so each list keeps just
    // that coordinate. A block's places need both.
    for (const int cell : inRow.cells)
        w.inRow.push_back(board::gridColumn(cell));
    for (const int cell : inColumn.cells)
        w.inColumn.push_back(board::gridRow(cell));
    for (const int cell : inBlock.cells)
        w.inBlock.emplace_back(board::gridRow(cell), board::gridColumn(cell));
    return announcements::where(w);
}
