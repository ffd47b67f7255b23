// Chain colours as the player lays them: Shift with a click on a candidate, or a colour key on
// the cell in question. A colour is a view beside the board: no log line, and Undo and Redo
// leave it where it is.
#include "SUnit1.h"
#include "announcements.h"

namespace {

using board::ChainColour;

int colourNumber(ChainColour colour) {
    return static_cast<int>(colour);
}

} // namespace

void TForm1::chooseColourPair(ChainColour first) {
    m_views.setPair(first);
    showTitle();
    if (accessibility::isListening())
        accessibility::willDo(*this, accessibility::Deed::Say, nullptr,
                              announcements::say(first == ChainColour::A
                                                     ? announcements::Phrase::PairGreenPink
                                                     : announcements::Phrase::PairOrangePurple));
}

void TForm1::toggleColour(CandidateButton& candidate, bool partner) {
    // The first colouring, with no pair chosen yet, lays the first pair.
    if (m_views.pair() == ChainColour::None) {
        m_views.setPair(ChainColour::A);
        showTitle();
    }
    const ChainColour colour = partner ? board::partnerOf(m_views.pair()) : m_views.pair();
    const ChainColour now = m_views.makeColours().toggle(candidate.number(), colour);
    m_views.refresh();
    if (!accessibility::isListening())
        return;
    const QString sentence =
        now == ChainColour::None
            ? announcements::say(announcements::Phrase::ColourRemoved)
            : announcements::coloured(colourNumber(now), candidate.digit(), candidate.cell().row(),
                                      candidate.cell().column());
    accessibility::willDo(*this, accessibility::Deed::Say, nullptr, sentence);
}

void TForm1::colourByKey(int digit, bool partner) {
    CellPanel* cell = cellInQuestion();
    if (cell == nullptr)
        return;
    CandidateButton& candidate = m_grid.candidate(cell->panel(), digit);
    // A filled cell's candidates are hidden: nothing a player sees could take the colour.
    if (candidate.isHidden()) {
        accessibility::willDo(*this, accessibility::Deed::Look, cell);
        return;
    }
    toggleColour(candidate, partner);
}

void TForm1::clearColours(bool say) {
    if (m_views.colours() != nullptr)
        m_views.makeColours().clear();
    if (!say)
        return;
    m_views.refresh();
    if (accessibility::isListening())
        accessibility::willDo(*this, accessibility::Deed::Say, nullptr,
                              announcements::say(announcements::Phrase::ColoursCleared));
}

void TForm1::sayColours() {
    if (!accessibility::isListening())
        return;
    if (m_views.pair() == ChainColour::None) {
        accessibility::willDo(*this, accessibility::Deed::Say, nullptr,
                              announcements::say(announcements::Phrase::NoColourPair));
        return;
    }
    const auto placesOf = [this](ChainColour colour) {
        announcements::ColourPlaces places{colourNumber(colour), {}};
        if (m_views.colours() != nullptr) {
            for (const int k : m_views.colours()->where(colour)) {
                const CandidateButton& c = m_grid.candidate(k);
                places.places.push_back({c.cell().row(), c.cell().column(), c.digit()});
            }
        }
        return places;
    };
    accessibility::willDo(*this, accessibility::Deed::Say, nullptr,
                          announcements::colourWhere(placesOf(m_views.pair()),
                                                     placesOf(board::partnerOf(m_views.pair()))));
}
