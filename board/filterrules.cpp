/*
 * Decides the filter's marks from the board's digit and mark tables. viable and viableCount test
 * one empty cell; isPlace and marksCell apply the chosen filter to one cell; count, marks and
 * placesIn sweep every cell, or one unit, with those tests.
 */
#include "filterrules.h"

namespace board::filter {

namespace {

std::int32_t digitIn(const PuzzleBoard& board, int cell) {
    // A result of 0 is the empty cell that viable requires.
    return board.cell(gridColumn(cell), gridRow(cell));
}

} // namespace

bool viable(const PuzzleBoard& board, int cell, int digit) {
    // PanelToGrid is its own inverse: the grid index maps to the cell's panel number too.
    return digitIn(board, cell) == 0 &&
           board.mark(buttonNumber(board.panelToGrid(cell), digit)) == MarkPlain;
}

int viableCount(const PuzzleBoard& board, int cell) {
    int count = 0;
    for (int d = 1; d <= 9; ++d)
        count += viable(board, cell, d);
    return count;
}

bool isPlace(const PuzzleBoard& board, int which, int cell) {
    // A cell with only 3 and 7 viable is a place for filter 0; a digit filter asks about its own
    // digit alone.
    return which == kTwoCandidates ? viableCount(board, cell) == 2 : viable(board, cell, which);
}

bool marksCell(const PuzzleBoard& board, int which, int cell) {
    // which is 0 for the two-candidate filter, so without this guard every empty cell, whose digit
    // is 0, would count as holding it.
    return isPlace(board, which, cell) ||
           (which != kTwoCandidates && digitIn(board, cell) == which);
}

int count(const PuzzleBoard& board, int which) {
    int places = 0;
    for (int cell = 1; cell <= kCellCount; ++cell)
        places += isPlace(board, which, cell);
    return places;
}

Marks marks(const PuzzleBoard& board, int which) {
    Marks m;
    for (int cell = 1; cell <= kCellCount; ++cell) {
        // Cell 2, digit 5 gives bit (2 - 1) * 9 + 5 - 1 = 13.
        const auto bit = [cell](int d) { return static_cast<std::size_t>((cell - 1) * 9 + d - 1); };
        if (which == kTwoCandidates) {
            if (viableCount(board, cell) != 2)
                continue;
            m.cells[static_cast<std::size_t>(cell)] = CellMark::Two;
            for (int d = 1; d <= 9; ++d)
                m.candidates.set(bit(d), viable(board, cell, d));
        } else if (digitIn(board, cell) == which) {
            m.cells[static_cast<std::size_t>(cell)] = CellMark::Holds;
        } else {
            // A cell holding another digit fails viable, so its bit stays clear.
            m.candidates.set(bit(which), viable(board, cell, which));
        }
    }
    return m;
}

UnitPlaces placesIn(const PuzzleBoard& board, int which, const Unit& unit) {
    UnitPlaces places;
    for (const std::uint8_t cell : unit.cells) {
        if (isPlace(board, which, cell))
            places.cells.push_back(cell);
        // Guarded for kTwoCandidates for the same reason as in marksCell.
        places.holds = places.holds || (which != kTwoCandidates && digitIn(board, cell) == which);
    }
    return places;
}

} // namespace board::filter
