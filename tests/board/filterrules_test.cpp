// What the digit filter marks, on a position built by the player's own moves, against marks read
// off that position by hand: entries exclude their peers, strikes leave two candidates.
#include "board/filterrules.h"
#include "boardfixture.h"

#include <set>

using namespace board;
namespace f = board::filter;

namespace {

int at(int row, int column) {
    return gridIndex(row, column);
}

class FilterRules : public BoardTest {
protected:
    void SetUp() override {
        enter(panelNumber(1, 1), 5);
        enter(panelNumber(5, 1), 4);
        // Row 9, column 9 keeps 8 and 9; row 5, column 5 keeps 3 and 9 beside its yellow 4.
        for (int d : {1, 2, 3, 4, 5, 6, 7})
            strike(panelNumber(9, 9), d);
        for (int d : {1, 2, 5, 6, 7, 8})
            strike(panelNumber(5, 5), d);
    }
};

TEST_F(FilterRules, marksWhatThePlayerCanStillEnter) {
    struct Case {
        int which;
        int cell;
        f::CellMark mark;
        bool place;
        std::set<int> candidates;
    };
    using M = f::CellMark;
    const Case cases[] = {
        {5, at(1, 1), M::Holds, false, {}},  // holds the digit
        {5, at(1, 2), M::None, false, {}},   // a peer: 5 is yellow there
        {5, at(2, 4), M::None, true, {5}},   // no peer holds 5
        {1, at(9, 9), M::None, false, {}},   // struck by hand
        {9, at(9, 9), M::None, true, {9}},   // kept
        {4, at(5, 5), M::None, false, {}},   // yellow
        {3, at(5, 5), M::None, true, {3}},   // the only digit kept besides 9
        {0, at(9, 9), M::Two, true, {8, 9}}, // two left by strikes
        {0, at(5, 5), M::Two, true, {3, 9}}, // the yellow 4 is no candidate
        {0, at(1, 1), M::None, false, {}},   // a digit is no candidate
        {0, at(1, 2), M::None, false, {}},   // eight left
    };
    for (const Case& c : cases) {
        const f::Marks marks = f::marks(puzzle, c.which);
        const std::string where = "filter " + std::to_string(c.which) + ", row " +
                                  std::to_string(gridRow(c.cell)) + ", column " +
                                  std::to_string(gridColumn(c.cell));
        EXPECT_EQ(marks.cells[std::size_t(c.cell)], c.mark) << where;
        EXPECT_EQ(f::isPlace(puzzle, c.which, c.cell), c.place) << where;
        EXPECT_EQ(f::marksCell(puzzle, c.which, c.cell), c.place || c.mark == M::Holds) << where;
        for (int d = 1; d <= 9; ++d)
            EXPECT_EQ(marks.candidate(c.cell, d), c.candidates.count(d) == 1) << where << ", " << d;
    }
}

TEST_F(FilterRules, countsAndUnitsAgreeWithTheBoard) {
    // 5: every cell but its own and its 20 peers, less the two cells where it is struck.
    EXPECT_EQ(f::count(puzzle, 5), 58);
    EXPECT_EQ(f::count(puzzle, 0), 2);
    EXPECT_EQ(f::count(puzzle, 1), 77); // 81 less two filled cells, less two strikes of 1
    const f::UnitPlaces row1 = f::placesIn(puzzle, 5, rowUnit(1));
    EXPECT_TRUE(row1.cells.empty());
    EXPECT_TRUE(row1.holds);
    const f::UnitPlaces column4 = f::placesIn(puzzle, 5, columnUnit(4));
    EXPECT_EQ(column4.cells, (std::vector<int>{at(2, 4), at(3, 4), at(4, 4), at(5, 4), at(6, 4),
                                               at(7, 4), at(8, 4), at(9, 4)}));
    EXPECT_FALSE(column4.holds);
    const f::UnitPlaces block5 = f::placesIn(puzzle, 0, blockUnit(5));
    EXPECT_EQ(block5.cells, std::vector<int>{at(5, 5)});
    EXPECT_FALSE(block5.holds);
}

} // namespace
