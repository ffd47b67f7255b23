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
    // black digit reads on them at 5.1:1 or more, the yellow and white ones as on the face.
    static constexpr std::array<QRgb, 5> kColourFills{0, qRgb(64, 224, 144), qRgb(224, 64, 160),
                                                      qRgb(240, 176, 32), qRgb(144, 96, 240)};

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
