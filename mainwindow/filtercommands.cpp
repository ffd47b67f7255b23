// The digit filter's commands: its keys and the middle click turn it, ask where a digit can go,
// and move the cursor between the cells it marks. None of them changes the board.
#include "SUnit1.h"
#include "announcements.h"

void TForm1::toggleFilter(int which) {
    DigitFilter& filter = m_views.makeFilter();
    filter.toggle(which);
    m_views.refresh();
    if (accessibility::isListening())
        accessibility::willDo(*this, accessibility::Deed::Say, nullptr, filter.stateSentence());
}

void TForm1::filterByMiddleClick(int digit) {
    // An empty cell's face carries no digit to filter.
    if (digit >= 1 && digit <= 9)
        toggleFilter(digit);
}

void TForm1::sayWhere() {
    if (!accessibility::isListening())
        return;
    using announcements::Phrase;
    QString sentence;
    if (digitFilter() == nullptr || !digitFilter()->which())
        sentence = announcements::say(Phrase::NoFilter);
    else if (const CellPanel* cell = cellInQuestion())
        sentence = digitFilter()->whereSentence(cell->row(), cell->column());
    else
        sentence = announcements::say(Phrase::NoCellChosen);
    accessibility::willDo(*this, accessibility::Deed::Say, nullptr, sentence);
}

void TForm1::jumpToMarked(shortcuts::Step step) {
    using announcements::Phrase;
    using shortcuts::Step;
    if (digitFilter() == nullptr || !digitFilter()->which()) {
        if (accessibility::isListening())
            accessibility::willDo(*this, accessibility::Deed::Say, nullptr,
                                  announcements::say(Phrase::NoFilter));
        return;
    }
    const int rowStep = step == Step::Up ? -1 : step == Step::Down ? 1 : 0;
    const int columnStep = step == Step::Left ? -1 : step == Step::Right ? 1 : 0;
    const CellPanel* from = m_cursor.cell() != nullptr ? m_cursor.cell() : cellUnderPointer();
    const int start = from != nullptr ? from->grid() : board::gridIndex(1, 1);
    int row = board::gridRow(start) + rowStep;
    int column = board::gridColumn(start) + columnStep;
    for (; (rowStep != 0 || columnStep != 0) && row >= 1 && row <= 9 && column >= 1 && column <= 9;
         row += rowStep, column += columnStep) {
        if (digitFilter()->marks(row, column))
            return m_cursor.moveTo(board::gridIndex(row, column));
    }
    // None that way: the cursor stays (showing where it is, if it was hidden), and says so.
    if (!m_cursor.isShown())
        m_cursor.moveTo(start);
    if (accessibility::isListening()) {
        const Phrase none = rowStep < 0      ? Phrase::NoMarkedUp
                            : rowStep > 0    ? Phrase::NoMarkedDown
                            : columnStep < 0 ? Phrase::NoMarkedLeft
                                             : Phrase::NoMarkedRight;
        accessibility::willDo(*this, accessibility::Deed::Say, nullptr, announcements::say(none));
    }
}
