#include "boardfixture.h"

#include "board/positiontext.h"
#include "board/units.h"

#include <bit>
#include <iostream>
#include <optional>
#include <random>

using namespace board;

namespace {

enum class Outcome { Same, Changed, LoneCandidatePlaced, Clash, NoCandidate };

struct Expected {
    Outcome outcome;
    Position position; // empty when refused
    std::string problem;
};

// Candidates whose digit a peer holds are dropped.
void dropTaken(Position& position) {
    for (int p = 1; p <= kCellCount; ++p) {
        for (const std::uint8_t q : kPeers[std::size_t(p)])
            position.candidates[std::size_t(p - 1)] &= ~(1u << position.digits[q - 1u]);
    }
}

// What a board's pencil-mark grid must read back as. The grid leaves out a candidate whose digit
// a peer holds (restored by hand, it shows plain until the next recomputation), and writes a
// digit and a lone candidate alike: a lone candidate that no peer with more candidates lists
// comes back as a digit, taking its digit from its peers' candidates. Digits that clash, or a
// cell with no candidate left, are refused.
Expected expectedReading(const Position& board) {
    Position read = board;
    dropTaken(read);
    const Position listed = read;
    for (int p = 1; p <= kCellCount; ++p) {
        const CandidateSet lone = listed.candidates[std::size_t(p - 1)];
        bool placed = std::popcount(lone) == 1;
        for (const std::uint8_t q : kPeers[std::size_t(p)]) {
            const CandidateSet set = listed.candidates[q - 1u];
            placed = placed && !(std::popcount(set) > 1 && (set & lone) != 0);
        }
        if (placed) {
            read.digits[std::size_t(p - 1)] = static_cast<std::int8_t>(std::countr_zero(lone));
            read.candidates[std::size_t(p - 1)] = 0;
        }
    }
    if (std::string clash = repeatedDigit(read.digits); !clash.empty())
        return {Outcome::Clash, {}, clash};
    dropTaken(read); // a placed lone candidate takes a peer's lone candidate that stays one
    for (int p = 1; p <= kCellCount; ++p) {
        if (read.digits[std::size_t(p - 1)] == 0 && read.candidates[std::size_t(p - 1)] == 0)
            return {Outcome::NoCandidate,
                    {},
                    "Row " + std::to_string(gridRow(p)) + ", column " +
                        std::to_string(gridColumn(p)) + " has no candidate left."};
    }
    const Outcome outcome = read == board                 ? Outcome::Same
                            : read.digits == board.digits ? Outcome::Changed
                                                          : Outcome::LoneCandidatePlaced;
    return {outcome, read, ""};
}

// The digits and the plain candidates of the board, read off its tables.
Position shown(const PuzzleBoard& board) {
    Position position{board.digits(), {}};
    for (int n = 1; n <= kCellCount; ++n) {
        const auto cell = static_cast<std::size_t>(board.panelToGrid(n) - 1);
        for (int d = 1; d <= 9 && position.digits[cell] == 0; ++d) {
            if (board.mark(buttonNumber(n, d)) == MarkPlain)
                position.candidates[cell] |= static_cast<CandidateSet>(1u << d);
        }
    }
    return position;
}

} // namespace

// The fixture's board takes the positions that a second board, played at random, reaches.
class PositionTest : public BoardTest {
protected:
    FakeHost walkHost;
    PuzzleBoard walker{walkHost};
    std::mt19937 random{20240611};

    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }

    // A random cell of the walker's board, empty or filled as asked, in the block if one is
    // given; 0 when there is none.
    int panelOf(bool filled, int block = 0) {
        const PuzzleDigits digits = walker.digits();
        std::vector<int> panels;
        for (int n = 1; n <= kCellCount; ++n) {
            const bool inBlock = block == 0 || (n - 1) / 9 + 1 == block;
            if (inBlock && (digits[std::size_t(PanelGridIndex(n) - 1)] != 0) == filled)
                panels.push_back(n);
        }
        return panels.empty() ? 0 : panels[static_cast<std::size_t>(pick(int(panels.size())))];
    }

    // Mostly what a player does: enter a plain candidate, strike out or restore candidates of
    // one block, clear a cell, Undo; now and then an excluded digit entered, or a new puzzle.
    void playAtRandom() {
        const int action = pick(100);
        const int empty = panelOf(false);
        if (action < 2) {
            walker.loadPuzzle(std::array{kEasyPuzzle, kMediumPuzzle, kHardPuzzle}[pick(3)]);
            m_block = 1 + pick(9);
        } else if (action < 35 && empty != 0) {
            int digit = 1 + pick(9);
            for (int tries = 0; tries < 9 && action > 2; ++tries, digit = digit % 9 + 1) {
                if (walker.mark(buttonNumber(empty, digit)) == MarkPlain)
                    break;
            }
            walker.SpeedButton1Click(walkHost.button(buttonNumber(empty, digit)));
        } else if (const int inBlock = panelOf(false, pick(4) == 0 ? 0 : m_block);
                   action < 72 && inBlock != 0) {
            walker.SpeedButton1MouseDown(walkHost.button(buttonNumber(inBlock, 1 + pick(9))),
                                         MouseButton::Right);
        } else if (const int filled = panelOf(true); action < 85 && filled != 0) {
            walker.Panel1Click(walkHost.panel(filled));
        } else {
            walker.btnUnDoClick();
        }
    }

    int m_block = 5;
};

TEST_F(PositionTest, everyBoardOfARandomWalkComesBackFromItsPencilMarkGrid) {
    constexpr int kSteps = 2000;
    std::array<int, 5> outcomes{};
    walker.btnEasyClick();
    for (int step = 0; step < kSteps; ++step) {
        playAtRandom();
        const Expected want = expectedReading(shown(walker));
        const std::string grid = pencilMarkGrid(walker.position());
        SCOPED_TRACE("step " + std::to_string(step) + "\n" + grid);
        ++outcomes[std::size_t(want.outcome)];

        const std::optional<PositionRead> read = readPosition(grid);
        ASSERT_TRUE(read.has_value());
        ASSERT_EQ(read->why.english(), want.problem);
        ASSERT_TRUE(read->position == want.position);
        if (!read->ok())
            continue;

        // The board had a move of its own, which the position replaces for good.
        strike(1 + pick(kCellCount), 1 + pick(9));
        const int struck = puzzle.loadPosition(read->position);
        ASSERT_TRUE(shown(puzzle) == want.position) << pencilMarkGrid(shown(puzzle));
        ASSERT_TRUE(host.moves.empty());
        // Struck out are the candidates left out that no digit excludes: those stay yellow.
        int white = 0;
        for (int k = 1; k <= kButtonCount; ++k) {
            if (puzzle.mark(k) != MarkStruck)
                continue;
            ++white;
            for (const int peer : peersOf(panelOfButton(k)))
                ASSERT_NE(cellOfPanel(peer), digitOfButton(k)) << "button " << k;
        }
        ASSERT_EQ(struck, white);
        expectConsistent();
        expectExclusionsUpToDate();
        puzzle.btnUnDoClick();
        ASSERT_TRUE(shown(puzzle) == want.position);
    }

    constexpr std::string_view kOutcomes[] = {
        "the same", "with a restored candidate excluded again", "with a lone candidate placed",
        "refused for a clash", "refused for a cell without candidates"};
    std::cout << "positions " << kSteps << ":";
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        std::cout << " " << outcomes[i] << " " << kOutcomes[i] << (i + 1 < 5 ? "," : "\n");
        EXPECT_GT(outcomes[i], 0) << kOutcomes[i] << ": never came up";
    }
}
