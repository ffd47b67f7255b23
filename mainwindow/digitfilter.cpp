#include "digitfilter.h"

#include "SUnit1.h"
#include "announcements.h"

#include <QPointer>

namespace {

// How many windows have a filter on: while none has, a control asks nothing more as it paints.
int filtersOn = 0;

int panelAt(int row, int column) {
    return board::panelNumber(row, column);
}

} // namespace

DigitFilter::~DigitFilter() {
    if (m_which)
        --filtersOn;
}

const DigitFilter* DigitFilter::of(const QWidget& control) {
    if (filtersOn == 0)
        return nullptr;
    const auto* form = dynamic_cast<const TForm1*>(control.window());
    const DigitFilter* filter = form != nullptr ? form->digitFilter() : nullptr;
    return filter != nullptr && filter->m_which ? filter : nullptr;
}

void DigitFilter::controlChanged(QWidget& control) {
    if (filtersOn == 0)
        return;
    auto* form = dynamic_cast<TForm1*>(control.window());
    DigitFilter* filter = form != nullptr ? form->digitFilter() : nullptr;
    if (filter == nullptr || !filter->m_which || filter->m_refreshQueued)
        return;
    // Once per action: an entry changes dozens of candidates, and a cell's two-candidate mark
    // depends on all nine of them.
    filter->m_refreshQueued = true;
    QPointer<TForm1> alive(form);
    QMetaObject::invokeMethod(
        form,
        [alive, filter] {
            if (alive && alive->digitFilter() == filter) {
                filter->m_refreshQueued = false;
                filter->refresh();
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
    filtersOn += int(m_which.has_value()) - int(wasOn);
    refresh();
}

void DigitFilter::refresh() {
    for (int panel = 1; panel <= board::kCellCount; ++panel) {
        auto* cell = static_cast<CellPanel*>(m_form.ControlByName("Panel" + std::to_string(panel)));
        cell->refreshFill();
        for (int d = 1; d <= 9; ++d) {
            static_cast<CandidateButton*>(
                m_form.ControlByName("SpeedButton" + std::to_string(board::buttonNumber(panel, d))))
                ->refreshLook();
        }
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
