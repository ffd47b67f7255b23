// What an action changed, said once after it: each handler notes its deed as it starts, each
// cell notes what it said before the action first touched it, and once the action has ended the
// cells that now say something else are reported and the deed's sentence is chosen.
#include "SUnit1.h"
#include "accessibleboard.h"
#include "announcements.h"
#include "board/units.h"
#include "spokensentences.h"

#include <QCoreApplication>
#include <QPointer>

#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace accessibility {

namespace {

// What the running action is, with what the sentence after it needs from before it.
struct Pending {
    QPointer<TForm1> form;
    Deed deed;
    QPointer<CellPanel> cell;
    QString source;
    platform::ColorSetting colorBefore; // of the candidate an entry clicks
    std::string line;                   // the log line that Undo or Redo takes
    bool canRedo = false;               // before Redo
    bool hintsShown = false;            // before a hint
};

// What a cell said before the running action first touched it.
struct Before {
    QPointer<CellPanel> cell;
    QString name;
};

// One for the program, as Qt's accessibility is: an action of any window is followed by one
// turn of the event loop that says it.
struct Report {
    std::vector<Before> before;
    std::unordered_set<const CellPanel*> seen;
    std::optional<Pending> pending;
    bool queued = false;
};

Report& report() {
    static Report r;
    return r;
}

// The candidate buttons in large type, by number, in reading order of their cells.
std::vector<int> hintedButtons(const TForm1& form) {
    std::vector<int> hinted;
    for (int grid = 1; grid <= board::kCellCount; ++grid) {
        const CellPanel& cell = form.grid().cellOfGrid(grid);
        for (int d = 1; d <= 9; ++d) {
            const CandidateButton& c = form.grid().candidate(cell.panel(), d);
            if (c.fontPointSize() != board::kNormalFontSize)
                hinted.push_back(c.number());
        }
    }
    return hinted;
}

// An entry's reading, with why it beeped if it did: the colour its candidate had before.
QString entered(const TForm1& form, const CellPanel& cell, platform::ColorSetting before) {
    const announcements::Cell state = cellState(cell);
    if (state.digit != 0 && before == platform::kWhite)
        return announcements::enteredStruck(state);
    if (state.digit == 0 || before != platform::kYellow)
        return announcements::reading(state);
    // The first peer in reading order that holds the digit.
    for (const int peer : board::kPeers[static_cast<std::size_t>(cell.grid())]) {
        const int row = board::gridRow(peer);
        const int column = board::gridColumn(peer);
        if (form.board().cell(column, row) == state.digit)
            return announcements::enteredExcluded(state, row, column);
    }
    return announcements::reading(state);
}

// Undo and Redo of a strike-out or restore only move its log line.
QString logOnly(const CandidateButton& candidate, bool undo, bool strike) {
    using announcements::Phrase;
    const Phrase phrase = undo ? (strike ? Phrase::UndoneStrike : Phrase::UndoneRestore)
                               : (strike ? Phrase::RedoneStrike : Phrase::RedoneRestore);
    return announcements::say(phrase, {QString::number(candidate.digit()),
                                       QString::number(candidate.cell().row()),
                                       QString::number(candidate.cell().column())});
}

// What Undo or Redo did with the line it took.
QString replayed(const TForm1& form, const Pending& p, bool undo) {
    const std::string_view word = board::CommaField(p.line, 2);
    const int number = board::decimalValue(board::CommaField(p.line, 1));
    const bool byButton = word == "clicked" || word == "highlight" || word == "dehighlight";
    if (number < 1 || number > (byButton ? board::kButtonCount : board::kCellCount))
        return {};
    if (word == "highlight" || word == "dehighlight")
        return logOnly(form.grid().candidate(number), undo, word == "highlight");
    const CellPanel& cell =
        word == "clicked" ? form.grid().candidate(number).cell() : form.grid().cell(number);
    if (!undo && word == "clicked")
        return entered(form, cell, p.colorBefore);
    return announcements::reading(cellState(cell));
}

int givens(const TForm1& form) {
    int count = 0;
    for (const std::int8_t d : form.board().digits())
        count += d != 0;
    return count;
}

QString sentence(const Pending& p) {
    using announcements::Phrase;
    const TForm1& form = *p.form;
    const CellPanel* cell = p.cell;
    switch (p.deed) {
    case Deed::Enter:
        return cell == nullptr ? QString() : entered(form, *cell, p.colorBefore);
    case Deed::Strike:
    case Deed::Clear:
    case Deed::Look:
        return cell == nullptr ? QString() : announcements::reading(cellState(*cell));
    case Deed::Undo:
        return p.line.empty() ? announcements::say(Phrase::NothingToUndo) : replayed(form, p, true);
    case Deed::Redo:
        return p.canRedo ? replayed(form, p, false) : announcements::say(Phrase::NothingToRedo);
    case Deed::Easy:
        return announcements::sayCounted(Phrase::EasyPuzzle, givens(form));
    case Deed::Medium:
        return announcements::sayCounted(Phrase::MediumPuzzle, givens(form));
    case Deed::Hard:
        return announcements::sayCounted(Phrase::HardPuzzle, givens(form));
    case Deed::Blank:
        return announcements::say(Phrase::BlankBoard);
    case Deed::Laid:
        return announcements::laidPuzzle(p.source, givens(form));
    case Deed::Say:
        return p.source;
    case Deed::Stragglers:
    case Deed::Remaining: {
        std::vector<announcements::HintedCandidate> shown;
        for (const int k : hintedButtons(form)) {
            const CandidateButton& c = form.grid().candidate(k);
            shown.push_back({c.cell().row(), c.cell().column(), c.digit()});
        }
        if (shown.empty() && p.hintsShown)
            return announcements::say(Phrase::HintsGone);
        return announcements::hints(shown, p.deed == Deed::Stragglers ? Phrase::NoStraggler
                                                                      : Phrase::NoRemaining);
    }
    }
    return {};
}

// Runs from the event loop, so after the whole action, whatever way it came in (a click, a
// key, a paste, the hint timer, an accessible action): an action never yields to the loop.
void flush() {
    Report& r = report();
    const std::vector<Before> before = std::move(r.before);
    std::optional<Pending> pending = std::move(r.pending);
    r.before.clear();
    r.seen.clear();
    r.pending.reset();
    r.queued = false;
    for (const Before& b : before) {
        if (b.cell == nullptr)
            continue;
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(b.cell);
        if (iface != nullptr && iface->text(QAccessible::Name) != b.name)
            post(b.cell, QAccessible::NameChanged);
    }
    if (pending && pending->form != nullptr)
        announce(*pending->form, sentence(*pending));
}

void queueFlush() {
    Report& r = report();
    if (!r.queued) {
        r.queued = true;
        QMetaObject::invokeMethod(QCoreApplication::instance(), flush, Qt::QueuedConnection);
    }
}

} // namespace

void detail::remember(CellPanel& cell) {
    Report& r = report();
    if (r.seen.insert(&cell).second) {
        if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&cell))
            r.before.push_back({&cell, iface->text(QAccessible::Name)});
    }
    queueFlush();
}

void detail::note(TForm1& form, Deed deed, Target target, const QString& source) {
    Pending p{&form, deed, target.cell, source, platform::kWindowText, {}, false, false};
    if (target.candidate != nullptr)
        p.colorBefore = target.candidate->fontColor();
    if (deed == Deed::Undo && !form.moveLog().empty())
        p.line = form.moveLog().last();
    if (deed == Deed::Redo && form.board().canRedo() && !form.redoLog().empty()) {
        p.canRedo = true;
        p.line = form.redoLog().last();
        if (board::CommaField(p.line, 2) == "clicked") {
            const int k = board::decimalValue(board::CommaField(p.line, 1));
            if (k >= 1 && k <= board::kButtonCount)
                p.colorBefore = form.grid().candidate(k).fontColor();
        }
    }
    if (deed == Deed::Stragglers || deed == Deed::Remaining)
        p.hintsShown = !hintedButtons(form).empty();
    report().pending = std::move(p);
    queueFlush();
}

} // namespace accessibility
