#pragma once

#include "accessibleboard.h"
#include "board/picturereading.h"
#include "board/positiontext.h"
#include "board/puzzleboard.h"
#include "boardgrid.h"
#include "boardviews.h"
#include "cellcursor.h"
#include "layout.h"
#include "picturereader.h"
#include "platform/nameindex.h"
#include "platform/timer.h"
#include "puzzleintake.h"
#include "shortcuts.h"

#include <QCoreApplication>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>
#include <string>

class QDialog;

namespace widgets {
class TJvPanel;
class TJvXPButton;
} // namespace widgets

// A hidden multi-line text control that holds one log, one line per action. It is never shown,
// so it keeps its lines in a plain list rather than a text document.
class LineLogControl final : public QWidget {
public:
    explicit LineLogControl(QWidget* parent) : QWidget(parent) {}
    board::LineList& lines() { return m_lines; }
    const board::LineList& lines() const { return m_lines; }

private:
    board::LineList m_lines;
};

// The main window. It owns the controls and the board, and wires every handler.
class TForm1 final : public QWidget, public board::BoardHost {
    Q_DECLARE_TR_FUNCTIONS(TForm1)

public:
    TForm1();
    ~TForm1() override;

    // The window's control of that name, without regard to letter case, or nullptr.
    QWidget* ControlByName(std::string_view name) const;

    // board::BoardHost
    board::BoardControl* controlByName(std::string_view name) override;
    board::LineList& moveLog() override { return m_reMoves->lines(); }
    board::LineList& redoLog() override { return m_reRedo->lines(); }
    const board::LineList& moveLog() const { return m_reMoves->lines(); }
    const board::LineList& redoLog() const { return m_reRedo->lines(); }
    void beep() override;
    void startHintTimer() override { TimerRegFonts.start(); }
    void stopHintTimer() override { TimerRegFonts.stop(); }

    void setInfoWindows(QDialog* aboutBox, QDialog* helpBox);

    // Handlers, named as in the window description. Each first tells a listening screen reader
    // what is about to be done, so that it hears what changed (accessibleboard.h), and after
    // the board has changed tells the views beside it.
    void SpeedButton1Click(CandidateButton& sender) {
        accessibility::willDo(*this, accessibility::Deed::Enter, &sender);
        m_board.SpeedButton1Click(sender);
        boardChanged();
    }
    void SpeedButton1MouseDown(CandidateButton& sender, Qt::MouseButton button);
    void Panel1Click(CellPanel& sender) {
        accessibility::willDo(*this, accessibility::Deed::Clear, &sender);
        m_board.Panel1Click(sender);
        boardChanged();
    }
    void btnCleanClick() {
        m_board.btnCleanClick();
        boardChanged();
    }
    void btnUnDoClick() {
        accessibility::willDo(*this, accessibility::Deed::Undo);
        m_board.btnUnDoClick();
        boardChanged();
    }
    void btnSinglesClick() {
        accessibility::willDo(*this, accessibility::Deed::Stragglers);
        m_board.btnSinglesClick();
    }
    void btnRemainingClick() {
        accessibility::willDo(*this, accessibility::Deed::Remaining);
        m_board.btnRemainingClick();
    }
    void btnBlankClick() {
        accessibility::willDo(*this, accessibility::Deed::Blank);
        m_board.btnBlankClick();
        puzzleLaid();
    }
    void btnEasyClick() {
        accessibility::willDo(*this, accessibility::Deed::Easy);
        m_board.btnEasyClick();
        puzzleLaid();
    }
    void btnMediumClick() {
        accessibility::willDo(*this, accessibility::Deed::Medium);
        m_board.btnMediumClick();
        puzzleLaid();
    }
    void btnDifficultClick() {
        accessibility::willDo(*this, accessibility::Deed::Hard);
        m_board.btnDifficultClick();
        puzzleLaid();
    }
    void btnAboutClick();
    void btnHelpClick();
    void btnUpgradeClick();
    void TimerRegFontsTimer() { m_board.TimerRegFontsTimer(); }

    // Ways in beside the clicks, each ending in the handler its click runs: the keys
    // (keyinput.cpp), the pointer (pointertracking.cpp), the clipboard, files and drops
    // (puzzleintake.cpp), the filter's commands (filtercommands.cpp) and the chain colours'
    // (colourcommands.cpp).
    void runShortcut(shortcuts::Hit hit);
    void pastePuzzle();
    void copyPuzzle() const;
    // The board with its candidates as a pencil-mark grid (Ctrl+Shift+C).
    void copyPosition();
    void redo() {
        accessibility::willDo(*this, accessibility::Deed::Redo);
        m_board.redo();
        boardChanged();
    }
    // Lays the puzzle or position that the text holds, or tells the user why the text is none.
    void layPuzzleText(const QString& text, const Origin& origin);
    // A file of a puzzle's text or a picture of one, told apart by what it holds.
    void layPuzzleFile(const QString& path);
    // Reads the picture's bytes in the picture reader and lays what it read when it is done.
    void layPicture(const QByteArray& bytes);
    // The cell panel under the pointer, as the window's own pointer events tell.
    CellPanel* cellUnderPointer() const;
    // The cell the keys act on: the keyboard cursor's while it is shown, else the hovered one.
    CellPanel* cellInQuestion() const;
    const CellCursor& cursor() const { return m_cursor; }
    // The keyboard cursor's cell, or nullptr while the cursor is hidden.
    CellPanel* cursorCell() const { return m_cursor.cell(); }

    // The views beside the board: the digit filter and the chain colours (boardviews.h).
    const BoardViews& views() const { return m_views; }
    const DigitFilter* digitFilter() const { return m_views.filter(); }
    // Turns the filter on a digit, or on the cells with two candidates (0), on or off.
    void toggleFilter(int which);
    // Says where the filtered digit can go around the cell in question (Alt+W).
    void sayWhere();
    // Moves the cursor to the nearest cell the filter marks, one step at a time that way.
    void jumpToMarked(shortcuts::Step step);
    // A middle click filters the digit of the candidate or filled cell clicked.
    void filterByMiddleClick(int digit);

    // Chain colours (colourcommands.cpp). Shift with a left or right click, or a colour key,
    // lays the current pair's colour or its partner on a candidate, or takes it off.
    void toggleColour(CandidateButton& candidate, bool partner);
    // The same for candidate `digit` of the cell in question.
    void colourByKey(int digit, bool partner);
    // Makes a (and A) or b (and B) the pair that Shift and the colour keys lay.
    void chooseColourPair(board::ChainColour first);
    // Takes every colour off, saying so when the player asked.
    void clearColours(bool say);
    // Says where each colour of the current pair stands.
    void sayColours();

    void reSize(int sizeFactor);

    const board::PuzzleBoard& board() const { return m_board; }
    board::PuzzleBoard& board() { return m_board; }
    const BoardGrid& grid() const { return m_grid; }
    const QString& programVersion() const { return m_programVersion; }
    std::optional<int> sizeFactor() const { return m_sizeFactor; }

    // Centres the window on the primary screen (on Wayland the compositor places it); called
    // before it is first shown.
    void placeCentred();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

public:
    platform::Timer TimerRegFonts{layout::kHintInterval};

private:
    struct Entry {
        QWidget* widget = nullptr;
        board::BoardControl* boardControl = nullptr;
    };

    void FormCreate();
    void buildGrid();
    void buildHiddenControls();
    void buildSidePanel();
    void addControl(std::string_view name, QWidget* widget, board::BoardControl* boardControl);
    void runCommand(layout::Command command);
    void applyOuterSize();
    // Tells the views beside the board that an action has changed it.
    void boardChanged() { m_views.refresh(); }
    // A new puzzle takes the chain colours of the last one away.
    void puzzleLaid() {
        clearColours(false);
        boardChanged();
    }
    // The window's title, with the colour pair in use once the player has coloured.
    void showTitle();
    // Lays a read text's puzzle, or says why the text is none.
    void layPuzzleRead(const board::PuzzleRead& read, const Origin& origin);
    // Lays a text that is a position, digits and candidates; false when it is none, and is to be
    // read as puzzle text.
    bool layPositionText(const QString& text, const Origin& origin);
    // Lays a puzzle from outside; source says where from ("the clipboard") to a screen reader.
    void layDigits(const board::PuzzleDigits& digits, const QString& source);
    void layPictureRead(const board::PictureRead& read);

    board::PuzzleBoard m_board{*this};
    platform::NameIndex<Entry> m_controls;
    BoardGrid m_grid;
    LineLogControl* m_reMoves = nullptr;
    LineLogControl* m_reRedo = nullptr;
    QDialog* m_aboutBox = nullptr;
    QDialog* m_helpBox = nullptr;
    QString m_programVersion;
    std::optional<int> m_sizeFactor;
    QSize m_outerSize; // the compact layout's outer window size, title bar and frame included
    std::optional<QPoint> m_pointer; // in the window's coordinates, while it is inside
    QPointF m_lastGlobalPointer;     // where the window last saw it, inside or not
    CellCursor m_cursor{*this};
    std::unique_ptr<PictureReader> m_pictureReader; // made for the first picture
    BoardViews m_views{m_board, m_grid};
};
