#pragma once

#include "board/chaincolours.h"
#include "digitfilter.h"

#include <QColor>

#include <memory>

class BoardGrid;

// The views beside the board, the digit filter and the chain colours, painted together: each
// candidate shows its colour as a fill, and the filter's mark as the fill where it has no
// colour, else as a ring, so that neither hides the other. Neither costs anything before it is
// first used.
class BoardViews {
public:
    // The colours of a, A, b and B. Told apart from each other, from the face and from the
    // filter's blues, also by players with red-green or blue-yellow colour blindness; the
    // plain digit reads on them at 5.1:1 or more, the excluded and struck ones as on the face.
    // Dark schemes take deep shades of the same hues, so that the light digit reads on them.
    static constexpr std::array<platform::SchemeColours, 5> kColourFills{{
        {},
        {qRgb(64, 224, 144), qRgb(22, 104, 62), qRgb(100, 230, 160), qRgb(0, 100, 46)},
        {qRgb(224, 64, 160), qRgb(150, 36, 104), qRgb(255, 130, 200), qRgb(140, 0, 90)},
        {qRgb(240, 176, 32), qRgb(116, 82, 8), qRgb(255, 195, 70), qRgb(116, 76, 0)},
        {qRgb(144, 96, 240), qRgb(108, 56, 168), qRgb(210, 150, 255), qRgb(100, 30, 160)},
    }};

    BoardViews(const board::PuzzleBoard& board, const BoardGrid& grid)
        : m_board(board), m_grid(grid) {}

    // The filter, or nullptr before it is first turned on.
    const DigitFilter* filter() const { return m_filter.get(); }
    DigitFilter& makeFilter();

    // The chain colours, or nullptr before the first is laid.
    const board::ChainColours* colours() const { return m_colours.get(); }
    board::ChainColours& makeColours();
    board::ChainColour colourOf(int button) const {
        return m_colours ? m_colours->at(button) : board::ChainColour::None;
    }
    // The pair that Shift and a click, and the colour keys, lay: a (and A) or b (and B); none
    // before the player first colours or chooses.
    board::ChainColour pair() const { return m_pair; }
    void setPair(board::ChainColour first) { m_pair = first; }

    // Brings every mark up to date with the board and the views; called after every action.
    void refresh();

private:
    const board::PuzzleBoard& m_board;
    const BoardGrid& m_grid;
    std::unique_ptr<DigitFilter> m_filter;
    std::unique_ptr<board::ChainColours> m_colours;
    board::ChainColour m_pair = board::ChainColour::None;
    bool m_marked = false; // whether any control holds a mark of a view
};
