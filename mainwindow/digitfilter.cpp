#include "digitfilter.h"

#include "announcements.h"
#include "boardgrid.h"

namespace filter = board::filter;

void DigitFilter::toggle(int which) {
    if (m_which == which)
        m_which.reset();
    else
        m_which = which;
    refresh();
}

void DigitFilter::refresh() {
    // A filter that is off and has cleared its marks costs an action nothing.
    if (!m_which && !m_marked)
        return;
    const filter::Marks marks = m_which ? filter::marks(m_board, *m_which) : filter::Marks{};
    const QColor candidateFill = QColor::fromRgb(kCandidateFill);
    const QColor cellFill = QColor::fromRgb(kCellFill);
    for (int grid = 1; grid <= board::kCellCount; ++grid) {
        CellPanel& cell = m_grid.cellOfGrid(grid);
        const filter::CellMark mark = marks.cells[static_cast<std::size_t>(grid)];
        cell.setFill(mark == filter::CellMark::Holds ? std::optional(cellFill)
                     : mark == filter::CellMark::Two ? std::optional(candidateFill)
                                                     : std::nullopt);
        for (int d = 1; d <= 9; ++d) {
            m_grid.candidate(cell.panel(), d)
                .setFill(marks.candidate(grid, d) ? std::optional(candidateFill) : std::nullopt);
        }
    }
    m_marked = m_which.has_value();
}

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
    for (const int cell : inRow.cells)
        w.inRow.push_back(board::gridColumn(cell));
    for (const int cell : inColumn.cells)
        w.inColumn.push_back(board::gridRow(cell));
    for (const int cell : inBlock.cells)
        w.inBlock.emplace_back(board::gridRow(cell), board::gridColumn(cell));
    return announcements::where(w);
}
