#include "digitfilter.h"

#include "SUnit1.h"
#include "announcements.h"

#include <QPointer>

#include <utility>

namespace {

// How many windows have a filter on, and the filter while it is the only one: while none is on a
// control asks nothing more as it paints, and with one it finds it without a cast.
int filtersOn = 0;
DigitFilter* onlyFilter = nullptr;

int panelAt(int row, int column) {
    return board::panelNumber(row, column);
}

} // namespace

DigitFilter::~DigitFilter() {
    if (m_which)
        countOn(-1);
}

void DigitFilter::countOn(int change) {
    filtersOn += change;
    if (change > 0)
        onlyFilter = filtersOn == 1 ? this : nullptr;
    else if (onlyFilter == this || filtersOn != 1)
        onlyFilter = nullptr;
}

DigitFilter* DigitFilter::find(const QWidget& control) {
    if (filtersOn == 0)
        return nullptr;
    const QWidget* window = control.window();
    if (onlyFilter != nullptr)
        return window == &onlyFilter->m_form ? onlyFilter : nullptr;
    const auto* form = dynamic_cast<const TForm1*>(window);
    DigitFilter* filter = form != nullptr ? const_cast<TForm1*>(form)->digitFilter() : nullptr;
    return filter != nullptr && filter->m_which ? filter : nullptr;
}

void DigitFilter::candidateChanged(CandidateButton& candidate) {
    DigitFilter* filter = find(candidate);
    // A digit's marks follow their own control's changes of colour, visibility and caption; only
    // a cell's two-candidate mark depends on all nine of its candidates.
    if (filter == nullptr || filter->m_which != kTwoCandidates)
        return;
    const int panel = board::panelOfButton(board::ButtonNumberFromName(candidate.controlName()));
    if (panel < 1 || panel > board::kCellCount)
        return;
    const bool queued = filter->m_changed.any();
    filter->m_changed.set(std::size_t(panel));
    if (queued)
        return;
    // Once the action has ended: an entry changes dozens of candidates.
    QPointer<TForm1> alive(&filter->m_form);
    QMetaObject::invokeMethod(
        &filter->m_form,
        [alive, filter] {
            if (alive && alive->digitFilter() == filter) {
                const auto changed = std::exchange(filter->m_changed, {});
                filter->refresh(changed, false);
            }
        },
        Qt::QueuedConnection);
}

void DigitFilter::toggle(int which) {
    const bool wasOn = m_which.has_value();
    if (m_which == which)
        m_which.reset();
    else
        m_which = which;
    if (m_which.has_value() != wasOn)
        countOn(wasOn ? -1 : 1);
    m_changed.reset();
    refresh(std::bitset<board::kCellCount + 1>().set(), true);
}

void DigitFilter::refresh(const std::bitset<board::kCellCount + 1>& panels, bool all) {
    for (int panel = 1; panel <= board::kCellCount; ++panel) {
        if (!panels.test(std::size_t(panel)))
            continue;
        // A candidate whose own colour or visibility changed checks its look itself; the others
        // of its cell change only when the cell's two-candidate mark does.
        const bool two = m_which == kTwoCandidates && viableCount(panel) == 2;
        if (!all && two == m_twoMarked.test(std::size_t(panel)))
            continue;
        m_twoMarked.set(std::size_t(panel), two);
        const auto index = std::size_t(panel);
        if (m_cells[index] == nullptr) {
            m_cells[index] =
                static_cast<CellPanel*>(m_form.ControlByName("Panel" + std::to_string(panel)));
            for (int d = 1; d <= 9; ++d)
                m_candidates[std::size_t(board::buttonNumber(panel, d))] =
                    static_cast<CandidateButton*>(m_form.ControlByName(
                        "SpeedButton" + std::to_string(board::buttonNumber(panel, d))));
        }
        m_cells[index]->refreshFill();
        for (int d = 1; d <= 9; ++d)
            m_candidates[std::size_t(board::buttonNumber(panel, d))]->refreshLook();
    }
}

bool DigitFilter::viable(int panel, int digit) const {
    const board::PuzzleBoard& b = m_form.board();
    const int grid = b.panelToGrid(panel);
    return b.cell(board::gridColumn(grid), board::gridRow(grid)) == 0 &&
           b.mark(board::buttonNumber(panel, digit)) == board::MarkPlain;
}

int DigitFilter::viableCount(int panel) const {
    int count = 0;
    for (int d = 1; d <= 9; ++d)
        count += viable(panel, d);
    return count;
}

QRgb DigitFilter::fillOf(const CandidateButton& candidate) const {
    const int k = board::ButtonNumberFromName(candidate.controlName());
    if (!m_which || k < 1 || k > board::kButtonCount)
        return 0;
    const int panel = board::panelOfButton(k);
    const int digit = board::digitOfButton(k);
    // In a cell with two candidates only those two are filled: a yellow or white candidate on
    // the fill would be harder to read than on the face.
    if (*m_which == kTwoCandidates)
        return viable(panel, digit) && viableCount(panel) == 2 ? kCandidateFill : 0;
    return digit == *m_which && viable(panel, digit) ? kCandidateFill : 0;
}

QRgb DigitFilter::fillOf(const CellPanel& cell) const {
    const int panel = board::PanelNumberFromName(cell.controlName());
    if (!m_which || panel < 1 || panel > board::kCellCount)
        return 0;
    if (*m_which == kTwoCandidates)
        return viableCount(panel) == 2 ? kCandidateFill : 0;
    const board::PuzzleBoard& b = m_form.board();
    const int grid = b.panelToGrid(panel);
    return b.cell(board::gridColumn(grid), board::gridRow(grid)) == *m_which ? kCellFill : 0;
}

bool DigitFilter::marks(int row, int column) const {
    if (!m_which)
        return false;
    const int panel = panelAt(row, column);
    if (*m_which == kTwoCandidates)
        return viableCount(panel) == 2;
    return m_form.board().cell(column, row) == *m_which || viable(panel, *m_which);
}

int DigitFilter::count() const {
    if (!m_which)
        return 0;
    int cells = 0;
    for (int panel = 1; panel <= board::kCellCount; ++panel)
        cells += *m_which == kTwoCandidates ? viableCount(panel) == 2 : viable(panel, *m_which);
    return cells;
}

QString DigitFilter::stateSentence() const {
    using announcements::Phrase;
    if (!m_which)
        return announcements::say(Phrase::FilterOff);
    if (*m_which == kTwoCandidates)
        return announcements::filterTwo(count());
    return announcements::filterDigit(*m_which, count());
}

QString DigitFilter::whereSentence(int row, int column) const {
    if (!m_which)
        return announcements::say(announcements::Phrase::NoFilter);
    const board::PuzzleBoard& b = m_form.board();
    const int d = *m_which;
    // A cell counts as a place when the filter marks it for being able to take the digit (or for
    // its two candidates); a cell holding the digit makes its units "hold" it instead.
    auto place = [&](int r, int c) {
        const int panel = panelAt(r, c);
        return d == kTwoCandidates ? viableCount(panel) == 2 : viable(panel, d);
    };
    announcements::Where w;
    w.digit = d;
    w.row = row;
    w.column = column;
    w.block = board::blockOf(row, column);
    for (int i = 1; i <= 9; ++i) {
        if (place(row, i))
            w.inRow.push_back(i);
        if (place(i, column))
            w.inColumn.push_back(i);
        w.rowHolds = w.rowHolds || (d != kTwoCandidates && b.cell(i, row) == d);
        w.columnHolds = w.columnHolds || (d != kTwoCandidates && b.cell(column, i) == d);
    }
    const int top = (row - 1) / 3 * 3 + 1;
    const int left = (column - 1) / 3 * 3 + 1;
    for (int r = top; r < top + 3; ++r) {
        for (int c = left; c < left + 3; ++c) {
            if (place(r, c))
                w.inBlock.emplace_back(r, c);
            w.blockHolds = w.blockHolds || (d != kTwoCandidates && b.cell(c, r) == d);
        }
    }
    return announcements::where(w);
}
