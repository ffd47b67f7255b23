/*
 * Keeps a 9×9 board of digits in step with the host's controls: a panel for each cell that shows a
 * placed digit, and nine candidate buttons per cell. A button's font colour shows whether it is
 * plain, excluded (yellow) or struck (white), and a per-button mark mirrors that state. Placing or
 * removing a digit updates the stored cell, its panel and its buttons, then btnCleanClick rebuilds
 * the exclusions from all placed digits. Each click that places, removes or toggles a strike
 * appends a comma-separated line to the host's move log. Undo moves the newest line to the redo
 * log, and m_redoable counts how many of those lines Redo may replay; any new move sets it to 0.
 */
#include "puzzleboard.h"

#include <string>

namespace board {

using platform::ColorSetting;
using platform::kWhite;
using platform::kWindowText;
using platform::kYellow;

namespace {
// Builds a control name from a prefix and a number, e.g. ("Panel", 5) gives "Panel5".
std::string numbered(std::string_view prefix, int number) {
    std::string name(prefix);
    name += std::to_string(number);
    return name;
}

std::string digitText(std::int32_t digit) {
    return std::to_string(digit);
}
} // namespace

// m_host is held by reference, so the host must outlive the board. initialise runs first because
// panelCell reads the panel-to-grid table it builds.
PuzzleBoard::PuzzleBoard(BoardHost& host) : m_host(host) {
    initialise();
}

// Empties every cell and sets every button mark to plain; no control is touched.
void PuzzleBoard::initialise() {
    for (auto& column : m_board)
        column.fill(0);
    m_marks.fill(MarkPlain);
    m_panelToGrid = makePanelToGrid();
}

// Returns a reference to the stored digit of a cell panel. The panel number goes to a grid index,
// then to a column and row, because cellRef takes the column first.
std::int32_t& PuzzleBoard::panelCell(int panel) {
    const int p = panelToGrid(panel);
    return cellRef(gridColumn(p), gridRow(p));
}

BoardControl* PuzzleBoard::button(std::string_view prefix, int number) {
    return m_host.controlByName(numbered(prefix, number));
}

// Shows or hides a cell's nine candidate buttons. The loop runs from the number of digit 1's
// button to digit 9's, so the nine buttons are taken as consecutive numbers.
void PuzzleBoard::showCandidates(int panel, bool shown) {
    for (int k = buttonNumber(panel, 1); k <= buttonNumber(panel, 9); ++k) {
        if (BoardControl* candidate = button("speedbutton", k))
            candidate->setShown(shown);
    }
}

// Excludes digit from the cell at row and column by turning its button yellow and marking it
// excluded, but only while the button has the plain colour. A struck (white) or already yellow
// candidate keeps its colour and mark.
void PuzzleBoard::excludeIn(int row, int column, std::int32_t digit) {
    const int panel = panelToGrid(gridIndex(row, column));
    const int k = buttonNumber(panel, digit);
    BoardControl* candidate = button("speedbutton", k);
    if (candidate != nullptr && candidate->fontColor() == kWindowText) {
        candidate->setFontColor(kYellow);
        markRef(k) = MarkExcluded;
    }
}

// For each placed digit, calls excludeIn on the empty cells of the same row, column and block.
// This only ever adds exclusions, so a caller that frees candidates must reset the yellow ones
// first.
void PuzzleBoard::btnCleanClick() {
    for (int r = 1; r <= 9; ++r) {
        for (int c = 1; c <= 9; ++c) {
            const std::int32_t d = cell(c, r);
            // A digit outside 1..9 has no candidate button to mark.
            if (d < 1 || d > 9)
                continue;
            for (int j = 1; j <= 9; ++j) {
                if (cell(j, r) == 0)
                    excludeIn(r, j, d);
            }
            for (int k = 1; k <= 9; ++k) {
                if (cell(c, k) == 0)
                    excludeIn(k, c, d);
            }
            // Finds the top-left cell of the block: c = 5 gives ((5-1)/3)*3+1 = 4, so the block
            // spans columns 4 to 6.
            const int firstColumn = ((c - 1) / 3) * 3 + 1;
            const int firstRow = ((r - 1) / 3) * 3 + 1;
            for (int j = firstColumn; j < firstColumn + 3; ++j) {
                for (int k = firstRow; k < firstRow + 3; ++k) {
                    if (cell(j, k) == 0)
                        excludeIn(k, j, d);
                }
            }
        }
    }
}

// Places the button's caption as the digit of its cell. A candidate that is not plain is still
// placed, with a beep.
void PuzzleBoard::SpeedButton1Click(BoardControl& sender) {
    const int d = decimalValue(sender.caption());
    const int k = ButtonNumberFromName(sender.controlName());
    if (k < 1 || k > kButtonCount)
        return;
    // A new move ends what Redo could replay.
    m_redoable = 0;
    if (mark(k) != MarkPlain)
        m_host.beep();
    const int panel = panelOfButton(k);
    if (BoardControl* cellPanel = button("panel", panel))
        cellPanel->setCaption(digitText(d));
    showCandidates(panel, false);
    panelCell(panelOfButton(ButtonNumberFromName(sender.controlName()))) = d;
    btnCleanClick();
    // Logged as "<k>,clicked"; Undo and Redo read field 1 as the button number.
    std::string line(ButtonNumberText(sender.controlName()));
    line += ",clicked";
    m_host.moveLog().append(line);
}

// Removes a cell's digit. The line "<panel>,declicked,<caption>" is logged before the range check.
// Field 3 keeps the removed digit so Undo can put it back; an empty panel logs an empty field 3.
void PuzzleBoard::Panel1Click(BoardControl& sender) {
    m_redoable = 0;
    std::string line(PanelNumberText(sender.controlName()));
    line += ",declicked,";
    line += sender.caption();
    m_host.moveLog().append(line);

    const int panel = PanelNumberFromName(sender.controlName());
    if (panel < 1 || panel > kCellCount)
        return;
    showCandidates(panel, true);
    sender.setCaption({});
    panelCell(PanelNumberFromName(sender.controlName())) = 0;
    // Removing a digit can free candidates in its peers. So every exclusion is cleared, and
    // btnCleanClick rebuilds them from the digits that remain.
    resetExclusions(true);
    btnCleanClick();
}

// Turns every yellow button back to the plain colour. With testMarkApart set, the marks reset are
// those marked excluded; without it, they are those whose button was yellow.
void PuzzleBoard::resetExclusions(bool testMarkApart) {
    for (int k = 1; k <= kButtonCount; ++k) {
        BoardControl* candidate = button("SpeedButton", k);
        const bool yellow = candidate != nullptr && candidate->fontColor() == kYellow;
        if (yellow)
            candidate->setFontColor(kWindowText);
        if (testMarkApart ? mark(k) == MarkExcluded : yellow)
            markRef(k) = MarkPlain;
    }
}

// A right click toggles a candidate's strike: either a white font with MarkStruck, or back to
// plain with MarkPlain. A yellow, excluded button is not white, so it becomes struck.
void PuzzleBoard::SpeedButton1MouseDown(BoardControl& sender, MouseButton mouseButton) {
    if (mouseButton != MouseButton::Right)
        return;
    const int k = ButtonNumberFromName(sender.controlName());
    if (k < 1 || k > kButtonCount)
        return;
    m_redoable = 0;
    std::string line(ButtonNumberText(sender.controlName()));
    if (sender.fontColor() == kWhite) {
        sender.setFontColor(kWindowText);
        line += ",dehighlight";
        m_host.moveLog().append(line);
        markRef(k) = MarkPlain;
    } else {
        sender.setFontColor(kWhite);
        line += ",highlight";
        m_host.moveLog().append(line);
        markRef(k) = MarkStruck;
    }
}

// Moves the newest move line to the redo log and counts it as redoable. The move log must not be
// empty.
void PuzzleBoard::retireNewestMove() {
    LineList& moves = m_host.moveLog();
    m_host.redoLog().append(moves.last());
    moves.removeLast();
    ++m_redoable;
}

// Reverses the newest logged move according to the word in its field 2. A line with an unknown
// word, or with a number out of range, returns without being retired.
void PuzzleBoard::btnUnDoClick() {
    const LineList& moves = m_host.moveLog();
    if (moves.empty())
        return;
    const std::string line = moves.last();
    const std::string_view word = CommaField(line, 2);
    if (word == "clicked") {
        const int k = decimalValue(CommaField(line, 1));
        if (k < 1 || k > kButtonCount)
            return;
        const int panel = panelOfButton(k);
        if (BoardControl* cellPanel = button("Panel", panel))
            cellPanel->setCaption({});
        showCandidates(panel, true);
        cellRef(PanelColumn(panel), PanelRow(panel)) = 0;
        // The removed digit's exclusions must be cleared before btnCleanClick rebuilds the rest.
        resetExclusions(false);
        btnCleanClick();
        retireNewestMove();
    } else if (word == "declicked") {
        const int panel = decimalValue(CommaField(line, 1));
        if (panel < 1 || panel > kCellCount)
            return;
        const std::string_view digit = CommaField(line, 3);
        // An empty field 3 means the panel held no digit, so only the line is retired.
        if (!digit.empty()) {
            cellRef(PanelColumn(panel), PanelRow(panel)) = decimalValue(digit);
            if (BoardControl* cellPanel = button("Panel", panel))
                cellPanel->setCaption(digit);
            showCandidates(panel, false);
            btnCleanClick();
        }
        retireNewestMove();
    } else if (word == "highlight" || word == "dehighlight") {
        retireNewestMove();
    }
}

// Replays the newest undone line through the same click handler that first made it, and that
// handler logs the line again.
void PuzzleBoard::redo() {
    LineList& undone = m_host.redoLog();
    if (m_redoable <= 0 || undone.empty())
        return;
    const std::string line = undone.last();
    // The handlers set m_redoable to 0, as for a new move, so the count less this line is kept
    // here and restored afterwards. E.g. with 3 redoable lines, 2 remain after the replay.
    const int stillRedoable = m_redoable - 1;
    undone.removeLast();
    // The click handlers put the line back themselves, word for word: nothing has changed the
    // board since the Undo, so the cell holds what it held when the line was first written.
    const std::string_view word = CommaField(line, 2);
    BoardControl* sender = nullptr;
    if (word == "clicked")
        sender = button("SpeedButton", decimalValue(CommaField(line, 1)));
    else if (word == "declicked")
        sender = button("Panel", decimalValue(CommaField(line, 1)));
    // A line with no control to click, such as a strike toggle, goes back to the move log
    // unchanged.
    if (sender == nullptr)
        m_host.moveLog().append(line);
    else if (word == "clicked")
        SpeedButton1Click(*sender);
    else
        Panel1Click(*sender);
    m_redoable = stillRedoable;
}

// Returns the digits in reading order, grid index 1 to 81, with each cell's value narrowed to
// int8.
PuzzleDigits PuzzleBoard::digits() const {
    PuzzleDigits result{};
    for (int p = 1; p <= kCellCount; ++p)
        result[static_cast<std::size_t>(p - 1)] =
            static_cast<std::int8_t>(cell(gridColumn(p), gridRow(p)));
    return result;
}

// Clears both logs, every cell, caption, mark and candidate colour, and shows every candidate.
// Since the logs go too, no move made before this can be undone.
void PuzzleBoard::btnBlankClick() {
    m_redoable = 0;
    m_host.moveLog().clear();
    m_host.redoLog().clear();
    for (int c = 1; c <= 9; ++c) {
        for (int r = 1; r <= 9; ++r)
            cellRef(c, r) = 0;
    }
    for (int n = 1; n <= kCellCount; ++n) {
        if (BoardControl* cellPanel = button("Panel", n))
            cellPanel->setCaption({});
    }
    for (int k = 1; k <= kButtonCount; ++k) {
        markRef(k) = MarkPlain;
        if (BoardControl* candidate = button("SpeedButton", k)) {
            candidate->setFontColor(kWindowText);
            candidate->setShown(true);
        }
    }
    btnCleanClick();
}

// Lays comma-separated digits, where field k is the cell at grid index k. A value above 0 is
// placed without being logged. Blanking first also clears both logs.
void PuzzleBoard::loadPuzzle(std::string_view puzzleText) {
    btnBlankClick();
    for (int r = 1; r <= 9; ++r) {
        for (int c = 1; c <= 9; ++c) {
            const int k = gridIndex(r, c);
            const int v = decimalValue(CommaField(puzzleText, k));
            cellRef(c, r) = v;
            if (v > 0) {
                const int panel = PanelGridIndex(k);
                if (BoardControl* cellPanel = button("Panel", panel))
                    cellPanel->setCaption(digitText(v));
                showCandidates(panel, false);
            }
        }
    }
    btnCleanClick();
}

// Lays the position's digits, then strikes each candidate the position leaves out of an empty
// cell, unless btnCleanClick already excluded it, and returns how many were struck. E.g. an empty
// cell listing 1 and 5, whose peers hold 2, 3 and 4, gets 6 to 9 struck, so 4 is counted.
int PuzzleBoard::loadPosition(const Position& position) {
    loadPuzzle(position.digits);
    int struck = 0;
    for (int p = 1; p <= kCellCount; ++p) {
        const auto cell = static_cast<std::size_t>(p - 1);
        if (position.digits[cell] != 0)
            continue;
        for (int d = 1; d <= 9; ++d) {
            const int k = buttonNumber(PanelGridIndex(p), d);
            if ((position.candidates[cell] & (1u << d)) != 0 || mark(k) != MarkPlain)
                continue;
            if (BoardControl* candidate = button("SpeedButton", k))
                candidate->setFontColor(kWhite);
            markRef(k) = MarkStruck;
            ++struck;
        }
    }
    return struck;
}

// Works as the inverse of loadPosition. An empty cell's candidates are the digits whose button
// mark is plain, so excluded and struck candidates are both left out; a placed cell lists none.
Position PuzzleBoard::position() const {
    Position result;
    result.digits = digits();
    for (int p = 1; p <= kCellCount; ++p) {
        const auto cell = static_cast<std::size_t>(p - 1);
        for (int d = 1; d <= 9 && result.digits[cell] == 0; ++d) {
            if (mark(buttonNumber(PanelGridIndex(p), d)) == MarkPlain)
                result.candidates[cell] |= static_cast<CandidateSet>(1u << d);
        }
    }
    return result;
}

// In each cell with exactly one plain-coloured candidate button, toggles that button's font size
// between hint and normal, then starts the hint timer.
void PuzzleBoard::btnSinglesClick() {
    for (int n = 1; n <= kCellCount; ++n) {
        BoardControl* single = nullptr;
        int plain = 0;
        for (int d = 1; d <= 9; ++d) {
            BoardControl* candidate = button("SpeedButton", buttonNumber(n, d));
            if (candidate != nullptr && candidate->fontColor() == kWindowText) {
                ++plain;
                single = candidate;
            }
        }
        if (plain == 1) {
            single->setFontPointSize(single->fontPointSize() == kHintFontSize ? kNormalFontSize
                                                                              : kHintFontSize);
        }
    }
    m_host.startHintTimer();
}

// Counts the empty cells of a unit whose button for digit is still marked plain. When exactly one
// is, every plain-marked button for that digit in the unit is enlarged, and the hint timer is
// started.
void PuzzleBoard::enlargeIfOnlyPlace(const std::array<int, 9>& panels, int digit) {
    int places = 0;
    for (const int n : panels) {
        if (cellRef(PanelColumn(n), PanelRow(n)) == 0 && mark(buttonNumber(n, digit)) == MarkPlain)
            ++places;
    }
    if (places != 1)
        return;
    for (const int n : panels) {
        const int k = buttonNumber(n, digit);
        if (mark(k) != MarkPlain)
            continue;
        if (BoardControl* candidate = button("SpeedButton", k))
            candidate->setFontPointSize(kHintFontSize);
        m_host.startHintTimer();
    }
}

// Runs enlargeIfOnlyPlace over each row, column and block. Rows and columns map grid indices to
// panels, while blocks take panel numbers nine at a time: b = 2 gives panels 10 to 18.
void PuzzleBoard::btnRemainingClick() {
    std::array<int, 9> panels{};
    for (int r = 1; r <= 9; ++r) {
        for (int c = 1; c <= 9; ++c)
            panels[static_cast<std::size_t>(c - 1)] = PanelGridIndex(gridIndex(r, c));
        for (int d = 1; d <= 9; ++d)
            enlargeIfOnlyPlace(panels, d);
    }
    for (int c = 1; c <= 9; ++c) {
        for (int r = 1; r <= 9; ++r)
            panels[static_cast<std::size_t>(r - 1)] = PanelGridIndex(gridIndex(r, c));
        for (int d = 1; d <= 9; ++d)
            enlargeIfOnlyPlace(panels, d);
    }
    for (int b = 1; b <= 9; ++b) {
        for (int i = 0; i < 9; ++i)
            panels[static_cast<std::size_t>(i)] = (b - 1) * 9 + i + 1;
        for (int d = 1; d <= 9; ++d)
            enlargeIfOnlyPlace(panels, d);
    }
}

// Ends a hint: every candidate font goes back to normal size and the timer stops.
void PuzzleBoard::TimerRegFontsTimer() {
    for (int k = 1; k <= kButtonCount; ++k) {
        BoardControl* candidate = button("SpeedButton", k);
        if (candidate != nullptr && candidate->fontPointSize() != kNormalFontSize)
            candidate->setFontPointSize(kNormalFontSize);
    }
    m_host.stopHintTimer();
}

} // namespace board
