/*
 * Keeps one chain colour per candidate, indexed by button number, with a running count of coloured
 * candidates so that empty() needs no scan; toggle and clear keep that count in step with the
 * table.
 */
#include "chaincolours.h"

namespace board {

ChainColour ChainColours::toggle(int button, ChainColour colour) {
    ChainColour& slot = m_colours[static_cast<std::size_t>(button)];
    const ChainColour now = slot == colour ? ChainColour::None : colour;
    // Changes the count by the difference alone: colouring a bare candidate adds 1, taking a
    // colour off subtracts 1, and a change from A to B leaves it as it was.
    m_count += (now != ChainColour::None) - (slot != ChainColour::None);
    slot = now;
    return now;
}

void ChainColours::clear() {
    m_colours.fill(ChainColour::None);
    m_count = 0;
}

std::vector<int> ChainColours::where(ChainColour colour) const {
    std::vector<int> found;
    for (int grid = 1; grid <= kCellCount; ++grid) {
        // Buttons are numbered by panel, so each grid index in reading order is turned into its
        // panel through the self-inverse table.
        const int panel = kPanelToGrid[static_cast<std::size_t>(grid)];
        for (int d = 1; d <= 9; ++d) {
            if (at(buttonNumber(panel, d)) == colour)
                found.push_back(buttonNumber(panel, d));
        }
    }
    return found;
}

} // namespace board
