#pragma once

#include "board/filterrules.h"
#include "platform/colorscheme.h"

#include <QColor>
#include <QString>

#include <optional>

// A view beside the board that marks where one digit can still go, or the cells down to two
// candidates. It holds only which of those is on; what to mark comes from the board's rules
// (board/filterrules.h), and the views paint them (boardviews.h). It writes no log line and
// Undo never touches it.
class DigitFilter {
public:
    // The setting that marks the cells with exactly two viable candidates.
    static constexpr int kTwoCandidates = board::filter::kTwoCandidates;

    // Blue fills, light on a light face and dark on a dark one: a player who tells red from green
    // poorly still tells them from the face, and the plain digits on them read at 6.7:1 or more
    // (10.9:1 and 8.4:1 in the classic scheme).
    static constexpr platform::SchemeColours kCandidateFill{qRgb(128, 192, 255), qRgb(34, 80, 132),
                                                            qRgb(160, 206, 255), qRgb(0, 62, 140)};
    static constexpr platform::SchemeColours kCellFill{qRgb(96, 168, 240), qRgb(28, 66, 116),
                                                       qRgb(128, 186, 250), qRgb(0, 50, 118)};

    explicit DigitFilter(const board::PuzzleBoard& board) : m_board(board) {}

    // The digit filtered, kTwoCandidates, or nothing while the filter is off.
    std::optional<int> which() const { return m_which; }
    // Turns the filter on `which` on, or off when it is on already; another setting replaces it.
    void toggle(int which) {
        if (m_which == which)
            m_which.reset();
        else
            m_which = which;
    }

    // Whether the cell at (row, column) is marked: it holds the digit or can take it, or it has
    // two viable candidates.
    bool marks(int row, int column) const;
    // How many cells can take the digit (its viable candidates), or have two candidates.
    int count() const;

    // Where the digit can go in the row, column and block of the cell at (row, column).
    QString whereSentence(int row, int column) const;
    // What a change of filter is answered with.
    QString stateSentence() const;

private:
    const board::PuzzleBoard& m_board;
    std::optional<int> m_which;
};
