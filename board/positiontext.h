#pragma once

#include "numbering.h"
#include "puzzletext.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace board {

// Candidates of one cell: bit d stands for the digit d, 1 to 9.
using CandidateSet = std::uint16_t;
inline constexpr CandidateSet kAllCandidates = 0x3FE;

// What a text says of a board: its digits, and for each empty cell the candidates the player
// still considers, in reading order. A digit's cell lists none.
struct Position {
    PuzzleDigits digits{};
    std::array<CandidateSet, kCellCount> candidates{};

    bool operator==(const Position&) const = default;
};

enum class PositionForm {
    PencilMarkGrid, // what forums post: a frame and each cell's candidates run together
    CandidateLine,  // 729 characters, nine for each cell
    LibraryLine,    // a solver's library line: givens and the candidates it deleted
};

// A position read from text, or the one sentence that says why the text is none.
struct PositionRead {
    PositionForm form = PositionForm::PencilMarkGrid;
    Position position; // all empty when the text is refused
    Sentence why;

    bool ok() const { return why.empty(); }
};

// Decides which of the position forms the text is and reads it; nullopt when it is none of them,
// and then the text is read as puzzle text. A form only a little damaged is still refused in
// its own words, unless the puzzle-text reader reads the text as it is: a text that reads as a
// puzzle today keeps doing so.
// In a pencil-mark grid and a candidate line, a cell listing a single digit d holds the digit d
// unless a peer listing two or more candidates lists d; then it is a cell with one candidate.
// Every form is refused when its digits clash or an empty cell is left without a candidate.
// Time and memory are linear in the text's length, for any bytes.
std::optional<PositionRead> readPosition(std::string_view text);

// The pencil-mark grid of the position in plain ASCII, columns lined up for a monospaced post;
// an empty cell without a candidate is written ".". A candidate whose digit a peer holds is left
// out: a candidate struck out and restored by hand shows plain on the board until the next
// recomputation, but in a grid it would turn the peer's digit into a lone candidate.
std::string pencilMarkGrid(const Position& position);

} // namespace board
