#pragma once

#include "numbering.h"

#include <array>
#include <cstdint>
#include <vector>

namespace board {

// The two pairs of colours a player lays on candidates to follow a chain: a and its partner A,
// b and its partner B. A colour is a view, not a move: it belongs to a candidate (a button
// number) until the player takes it off or a new puzzle comes, whatever the board does.
enum class ChainColour : std::uint8_t { None, A, APartner, B, BPartner };

constexpr ChainColour partnerOf(ChainColour colour) {
    switch (colour) {
    case ChainColour::A:
        return ChainColour::APartner;
    case ChainColour::APartner:
        return ChainColour::A;
    case ChainColour::B:
        return ChainColour::BPartner;
    case ChainColour::BPartner:
        return ChainColour::B;
    case ChainColour::None:
        break;
    }
    return ChainColour::None;
}

class ChainColours {
public:
    ChainColour at(int button) const { return m_colours[static_cast<std::size_t>(button)]; }
    bool empty() const { return m_count == 0; }

    // Lays the colour on the candidate, or takes it off when the candidate has it already; a
    // candidate has one colour at most. Returns the candidate's colour afterwards.
    ChainColour toggle(int button, ChainColour colour);
    void clear();

    // The candidates of that colour, in reading order of their cells, then by digit.
    std::vector<int> where(ChainColour colour) const;

private:
    std::array<ChainColour, kButtonCount + 1> m_colours{};
    int m_count = 0;
};

} // namespace board
