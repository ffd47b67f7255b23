#pragma once

#include "puzzleboard.h"
#include "units.h"

#include <array>
#include <bitset>
#include <vector>

// What the digit filter marks, decided from the board's tables alone. A filter is on one digit
// (1..9), or on the cells down to two candidates (kTwoCandidates). The window paints these marks
// and a screen reader says them, so both read the same answer.
namespace board::filter {

inline constexpr int kTwoCandidates = 0;

// An empty cell's candidate the player may still enter without a beep: neither excluded by a
// peer nor struck out. Cells are grid indices.
bool viable(const PuzzleBoard& board, int cell, int digit);
int viableCount(const PuzzleBoard& board, int cell);

enum class CellMark : std::uint8_t {
    None,
    Holds, // the cell holds the filtered digit
    Two,   // the cell has exactly two viable candidates
};

struct Marks {
    std::array<CellMark, kCellCount + 1> cells{}; // by grid index; entry 0 unused
    // By grid index and digit: bit (cell - 1) * 9 + digit - 1. In a two-candidate cell only the
    // two are marked: a yellow or white candidate on the fill would be harder to read.
    std::bitset<kButtonCount> candidates;

    bool candidate(int cell, int digit) const {
        return candidates.test(static_cast<std::size_t>((cell - 1) * 9 + digit - 1));
    }
};

Marks marks(const PuzzleBoard& board, int which);

// Whether the filter counts the cell as a place: it can take the digit, or has two candidates.
bool isPlace(const PuzzleBoard& board, int which, int cell);
// Whether the filter marks the cell at all: a place, or a cell holding the digit.
bool marksCell(const PuzzleBoard& board, int which, int cell);
// How many cells are places.
int count(const PuzzleBoard& board, int which);

struct UnitPlaces {
    std::vector<int> cells; // the places, grid indices in the unit's order
    bool holds = false;     // a cell of the unit holds the digit (never for kTwoCandidates)
};
UnitPlaces placesIn(const PuzzleBoard& board, int which, const Unit& unit);

} // namespace board::filter
