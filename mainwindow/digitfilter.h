#pragma once

#include <QColor>
#include <QString>

#include "board/numbering.h"

#include <array>
#include <bitset>
#include <optional>

class CandidateButton;
class CellPanel;
class QWidget;
class TForm1;

// A view beside the board that marks where one digit can still go, or the cells down to two
// candidates. It holds only which of those is on and reads the board's tables to decide what to
// mark; it writes no log line and Undo never touches it. The controls paint its marks themselves,
// asking it as they paint, so a board change repaints them like any other change of look.
class DigitFilter {
public:
    // The setting that marks the cells with exactly two viable candidates.
    static constexpr int kTwoCandidates = 0;

    // Light blue fills: a player who tells red from green poorly still tells them from the grey
    // button face, and the black digits on them read at 10.9:1 and 8.4:1.
    static constexpr QRgb kCandidateFill = qRgb(128, 192, 255);
    static constexpr QRgb kCellFill = qRgb(96, 168, 240);

    explicit DigitFilter(TForm1& form) : m_form(form) {}
    ~DigitFilter();
    DigitFilter(const DigitFilter&) = delete;
    DigitFilter& operator=(const DigitFilter&) = delete;

    // The digit filtered, kTwoCandidates, or nothing while the filter is off.
    std::optional<int> which() const { return m_which; }
    // Turns the filter on `which` on, or off when it is on already; another setting replaces it.
    void toggle(int which);

    // The filter of the control's window while it is on, or nullptr. One test of a counter while
    // no window has a filter on, so the painting of a player who never filters pays nothing.
    static const DigitFilter* of(const QWidget& control) { return find(control); }
    // Called after a candidate has changed; the marks it may move are brought up to date once
    // the running action has ended.
    static void candidateChanged(CandidateButton& candidate);

    QRgb fillOf(const CandidateButton& candidate) const;
    QRgb fillOf(const CellPanel& cell) const;

    // Whether the cell at (row, column) is marked: it holds the digit or can take it, or it has
    // two viable candidates.
    bool marks(int row, int column) const;
    // How many cells can take the digit (its viable candidates), or have two candidates.
    int count() const;

    // Where the digit can go in the row, column and block of the cell at (row, column).
    QString whereSentence(int row, int column) const;
    // What a change of filter is answered with.
    QString stateSentence() const;

private:
    static DigitFilter* find(const QWidget& control);
    // Keeps the count of filters that are on, and which one it is while it is the only one.
    void countOn(int change);
    int viableCount(int panel) const;
    bool viable(int panel, int digit) const;
    // Repaints the marks of the cells given, each with its candidates, where they changed; all
    // of them after the filter itself changed, else only the cells whose two-candidate mark did.
    void refresh(const std::bitset<board::kCellCount + 1>& panels, bool all);

    TForm1& m_form;
    std::optional<int> m_which;
    std::array<CellPanel*, board::kCellCount + 1> m_cells{};
    std::array<CandidateButton*, board::kButtonCount + 1> m_candidates{};
    std::bitset<board::kCellCount + 1> m_twoMarked; // as last painted
    // Cells whose candidates changed since the marks were last brought up to date.
    std::bitset<board::kCellCount + 1> m_changed;
};
