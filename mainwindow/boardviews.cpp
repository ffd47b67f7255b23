/*
 * Creates the digit filter and the chain colours on first use and repaints every cell and
 * candidate from both. refresh computes the filter's marks once, then sets each cell's fill and
 * each candidate's fill and ring. m_marked records whether the last refresh left any mark, so one
 * further pass clears them after both views go quiet.
 */
#include "boardviews.h"

#include "boardgrid.h"

namespace filter = board::filter;

DigitFilter& BoardViews::makeFilter() {
    if (!m_filter)
        m_filter = std::make_unique<DigitFilter>(m_board);
    return *m_filter;
}

board::ChainColours& BoardViews::makeColours() {
    if (!m_colours)
        m_colours = std::make_unique<board::ChainColours>();
    return *m_colours;
}

void BoardViews::refresh() {
    // A filter that exists but has no digit chosen counts as off.
    const bool filtering = m_filter && m_filter->which();
    const bool colouring = m_colours && !m_colours->empty();
    // Views that are off and have cleared their marks cost an action nothing.
    if (!filtering && !colouring && !m_marked)
        return;
    const filter::Marks marks =
        filtering ? filter::marks(m_board, *m_filter->which()) : filter::Marks{};
    // Resolved once per refresh for the current scheme rather than once per control.
    const QColor candidateFill = platform::inScheme(DigitFilter::kCandidateFill);
    const QColor cellFill = platform::inScheme(DigitFilter::kCellFill);
    for (int grid = 1; grid <= board::kCellCount; ++grid) {
        CellPanel& cell = m_grid.cellOfGrid(grid);
        const filter::CellMark mark = marks.cells[static_cast<std::size_t>(grid)];
        // A cell holding the digit takes the cell fill, a Two mark takes the candidate fill, and
        // anything else has no fill.
        cell.setFill(mark == filter::CellMark::Holds ? std::optional(cellFill)
                     : mark == filter::CellMark::Two ? std::optional(candidateFill)
                                                     : std::nullopt);
        for (int d = 1; d <= 9; ++d) {
            // Looked up by panel number, since buttons are numbered by panel while this loop walks
            // grid order.
            CandidateButton& candidate = m_grid.candidate(cell.panel(), d);
            const bool filtered = marks.candidate(grid, d);
            const board::ChainColour colour = colourOf(candidate.number());
            // Without a colour the filter mark is the fill; with one the colour is the fill and
            // the filter mark moves to the ring.
            if (colour == board::ChainColour::None) {
                candidate.setFill(filtered ? std::optional(candidateFill) : std::nullopt);
                candidate.setRing(std::nullopt);
            } else {
                candidate.setFill(
                    platform::inScheme(kColourFills[static_cast<std::size_t>(colour)]));
                candidate.setRing(filtered ? std::optional(candidateFill) : std::nullopt);
            }
        }
    }
    // For example, turning the filter off with no colours still runs one full pass, because
    // m_marked is true; it clears the marks and sets m_marked false, so later calls return early.
    m_marked = filtering || colouring;
}
