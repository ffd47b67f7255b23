#pragma once

#include "numbering.h"

#include <array>
#include <cstdint>

namespace board {

// The 27 units of the board, the row, column and block a digit may stand in once each, and the
// 20 peers of every cell. Every walk over a unit or a cell's peers reads these tables, so the
// block arithmetic is written here once. Cells are grid indices (1..81, reading order).

enum class UnitKind { Row, Column, Block };

inline constexpr int kUnitCount = 27;
inline constexpr int kPeerCount = 20;

struct Unit {
    UnitKind kind;
    int number;                        // 1..9 among the units of its kind
    std::array<std::uint8_t, 9> cells; // in reading order
};

constexpr Unit makeUnit(UnitKind kind, int number) {
    Unit unit{kind, number, {}};
    for (int i = 1; i <= 9; ++i) {
        int row = number;
        int column = i;
        if (kind == UnitKind::Column) {
            row = i;
            column = number;
        } else if (kind == UnitKind::Block) {
            row = (number - 1) / 3 * 3 + (i - 1) / 3 + 1;
            column = (number - 1) % 3 * 3 + (i - 1) % 3 + 1;
        }
        unit.cells[static_cast<std::size_t>(i - 1)] =
            static_cast<std::uint8_t>(gridIndex(row, column));
    }
    return unit;
}

// Rows 1..9, then columns 1..9, then blocks 1..9.
inline constexpr std::array<Unit, kUnitCount> kUnits = [] {
    std::array<Unit, kUnitCount> units{};
    for (int n = 1; n <= 9; ++n) {
        units[static_cast<std::size_t>(n - 1)] = makeUnit(UnitKind::Row, n);
        units[static_cast<std::size_t>(n + 8)] = makeUnit(UnitKind::Column, n);
        units[static_cast<std::size_t>(n + 17)] = makeUnit(UnitKind::Block, n);
    }
    return units;
}();

constexpr const Unit& rowUnit(int row) {
    return kUnits[static_cast<std::size_t>(row - 1)];
}
constexpr const Unit& columnUnit(int column) {
    return kUnits[static_cast<std::size_t>(column + 8)];
}
constexpr const Unit& blockUnit(int block) {
    return kUnits[static_cast<std::size_t>(block + 17)];
}

// The row, column and block of the cell at grid index p, in that order.
constexpr std::array<const Unit*, 3> unitsOf(int p) {
    const int row = gridRow(p);
    const int column = gridColumn(p);
    return {&rowUnit(row), &columnUnit(column), &blockUnit(blockOf(row, column))};
}

// kPeers[p] lists the 20 other cells that share a unit with cell p, ascending; entry 0 is unused
// so that the table counts from 1 like every other table of the board.
inline constexpr std::array<std::array<std::uint8_t, kPeerCount>, kCellCount + 1> kPeers = [] {
    std::array<std::array<std::uint8_t, kPeerCount>, kCellCount + 1> peers{};
    for (int p = 1; p <= kCellCount; ++p) {
        std::size_t count = 0;
        for (int q = 1; q <= kCellCount; ++q) {
            if (q != p &&
                (gridRow(q) == gridRow(p) || gridColumn(q) == gridColumn(p) ||
                 blockOf(gridRow(q), gridColumn(q)) == blockOf(gridRow(p), gridColumn(p))))
                peers[static_cast<std::size_t>(p)][count++] = static_cast<std::uint8_t>(q);
        }
    }
    return peers;
}();

} // namespace board
