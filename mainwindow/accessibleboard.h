#pragma once

#include "boardgrid.h"

#include <QAccessible>
#include <QString>

#include <functional>

class TForm1;

namespace announcements {
struct Cell;
}

// How the main window presents itself to assistive technology: the grid frame is a table of
// 9 x 9 cells in reading order, each cell a leaf that names what it shows and offers the clicks
// of its candidates as its own actions; after each action one sentence says what it changed.
// The command buttons and the other controls are described by widgets/accessiblewidgets.h.
namespace accessibility {

// Installs the one factory behind every accessible object of the program's own controls and
// starts following whether an assistive technology listens. Called once, at start-up.
void install();

// What the cell shows, as the painting shows it: its digit, or its plain and struck candidates.
announcements::Cell cellState(const CellPanel& cell);

// Lets tests see the changes that would be reported and the sentences that would be said; an
// empty hook reports them to the assistive technology again.
void setReportHook(std::function<void(QObject*, QAccessible::Event)> hook);
void setAnnouncementHook(std::function<void(const QString&)> hook);

// What the player is about to do, for the sentence said once it has been done.
enum class Deed {
    Enter,  // target: the candidate clicked
    Strike, // target: the candidate right-clicked
    Clear,  // target: the cell
    Look,   // target: the cell, which the action left as it was
    Undo,
    Redo,
    Easy,
    Medium,
    Hard,
    Blank,
    Laid, // source: where the puzzle came from
    Stragglers,
    Remaining,
    Say, // source: the whole sentence, for a view that changes nothing on the board
};

// The control an action acts on: a cell, or a candidate and its cell.
struct Target {
    Target() = default;
    Target(std::nullptr_t) {}
    Target(CellPanel* cell) : cell(cell) {}
    Target(CandidateButton* candidate)
        : cell(candidate != nullptr ? &candidate->cell() : nullptr), candidate(candidate) {}

    CellPanel* cell = nullptr;
    CandidateButton* candidate = nullptr;
};

namespace detail {
// Follows Qt's own switch, which is one for the whole program.
inline bool listening = false;
void remember(CellPanel& cell);
void note(TForm1& form, Deed deed, Target target, const QString& source);
} // namespace detail

// Whether an assistive technology listens, for a sentence that costs something to build.
inline bool isListening() {
    return detail::listening;
}

// Called before a cell or one of its candidates changes; costs one test while nobody listens.
// The cell's name is kept, and once the running action has ended it is reported if it differs.
inline void aboutToChange(CellPanel& cell) {
    if (detail::listening)
        detail::remember(cell);
}

// Called as an action starts; costs one test while nobody listens. Once the action has ended,
// one sentence says what it changed; a later call in the same action replaces an earlier one.
inline void willDo(TForm1& form, Deed deed, Target target = {}, const QString& source = {}) {
    if (detail::listening)
        detail::note(form, deed, target, source);
}

} // namespace accessibility
