// The main window's keys: each looks its action up in the shortcut table and ends in the handler
// that the click it stands for runs, so the log, the beep and the recomputation are the click's.
#include "SUnit1.h"
#include "announcements.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>

namespace {

// The digit of the number row that a colour key stands on. With Shift, or on a layout that needs
// Shift for digits, the row's keys give other symbols ("#" for Shift+3, "&" for 1), which name
// no binding; the row sits at the same scan codes (10 to 19, X's numbering, which Wayland
// shares) on every layout.
int digitRowKey(const QKeyEvent& event) {
    constexpr quint32 kFirst = 10;
    constexpr quint32 kZero = 19;
    const quint32 code = event.nativeScanCode();
    const Qt::KeyboardModifiers chord = Qt::ControlModifier | Qt::AltModifier;
    if ((event.modifiers() & chord) != chord || shortcuts::isDigitKey(event.key()) ||
        code < kFirst || code > kZero)
        return event.key();
    return code == kZero ? Qt::Key_0 : Qt::Key_1 + int(code - kFirst);
}

} // namespace

void TForm1::keyPressEvent(QKeyEvent* event) {
    using shortcuts::Action;
    const std::optional<shortcuts::Hit> hit =
        shortcuts::match(digitRowKey(*event), event->modifiers());
    if (!hit || (hit->action == Action::HideCursor && !m_cursor.isShown())) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    if (event->isAutoRepeat() && hit->held == shortcuts::Held::Once)
        return;
    runShortcut(*hit);
}

void TForm1::runShortcut(shortcuts::Hit hit) {
    using shortcuts::Action;
    switch (hit.action) {
    case Action::EnterDigit:
    case Action::StrikeDigit: {
        CellPanel* cell = cellInQuestion();
        if (cell == nullptr)
            return;
        CandidateButton& candidate = m_grid.candidate(cell->panel(), hit.digit);
        // A filled cell's candidates are hidden and take no clicks, so they take no keys either.
        if (candidate.isHidden()) {
            accessibility::willDo(*this, accessibility::Deed::Look, cell);
            return;
        }
        if (hit.action == Action::EnterDigit)
            SpeedButton1Click(candidate);
        else
            SpeedButton1MouseDown(candidate, Qt::RightButton);
        return;
    }
    case Action::ClearCell:
        if (CellPanel* cell = cellInQuestion())
            Panel1Click(*cell);
        return;
    case Action::Paste:
        return pastePuzzle();
    case Action::Copy:
        return copyPuzzle();
    case Action::CopyPosition:
        return copyPosition();
    case Action::Undo:
        return btnUnDoClick();
    case Action::Redo:
        return redo();
    case Action::MoveCursor:
        return m_cursor.move(hit.step, cellUnderPointer());
    case Action::HideCursor:
        return m_cursor.hide();
    case Action::Filter:
        return toggleFilter(hit.digit);
    case Action::FilterWhere:
        return sayWhere();
    case Action::JumpToMarked:
        return jumpToMarked(hit.step);
    case Action::ColourPairA:
        return chooseColourPair(board::ChainColour::A);
    case Action::ColourPairB:
        return chooseColourPair(board::ChainColour::B);
    case Action::ColourDigit:
    case Action::PartnerDigit:
        return colourByKey(hit.digit, hit.action == Action::PartnerDigit);
    case Action::ColourWhere:
        return sayColours();
    case Action::ClearColours:
        return clearColours(true);
    }
}

bool TForm1::focusNextPrevChild(bool next) {
    // Tab leaves the board for the buttons: the cursor goes, and the button that Qt focuses
    // next is announced as the focus.
    m_cursor.hide(CellCursor::Announce::No);
    return QWidget::focusNextPrevChild(next);
}

void TForm1::copyPuzzle() const {
    QGuiApplication::clipboard()->setText(
        QString::fromStdString(board::puzzleLine(m_board.digits())));
}

void TForm1::copyPosition() {
    QGuiApplication::clipboard()->setText(
        QString::fromStdString(board::pencilMarkGrid(m_board.position())));
    if (accessibility::isListening())
        accessibility::willDo(*this, accessibility::Deed::Say, nullptr,
                              announcements::say(announcements::Phrase::PositionCopied));
}
