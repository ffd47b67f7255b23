// The board as an assistive technology reads it, beside what Orca says in the end-to-end test:
// every sentence said after an action, the cells' actions, and silence while nobody listens.
#include "mainwindow/SUnit1.h"
#include "mainwindow/messagewindow.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Holds every announcement since the last heard(), in order. It is a function-local static so the
// capture-less hooks installed in SetUp can reach it.
std::vector<std::string>& said() {
    static std::vector<std::string> sentences;
    return sentences;
}

// Counts accessibility events reported since the last heard(); the last test requires it to stay
// at zero while no listener is active.
int& reports() {
    static int count = 0;
    return count;
}

// An assistive technology listens (as a bridge tells Qt) for the length of a test; the window
// starts on Easy.
class Accessibility : public ::testing::Test {
protected:
    // Activation and the hooks come before the window is built, so the window is created while a
    // listener is present. renew() then discards whatever building and Easy reported. The message
    // hook turns message-window text into a no-op for the length of the test.
    void SetUp() override {
        QAccessible::setActive(true);
        accessibility::setReportHook([](QObject*, QAccessible::Event) { ++reports(); });
        accessibility::setAnnouncementHook(
            [](const QString& text) { said().push_back(text.toStdString()); });
        setMessageHook([](const QString&) {});
        renew();
    }
    // Empty functions remove the hooks, so later tests in the same process no longer write into
    // these statics.
    void TearDown() override {
        accessibility::setReportHook({});
        accessibility::setAnnouncementHook({});
        setMessageHook({});
        QAccessible::setActive(false);
    }

    // emplace destroys any previous window before building a new one. Clicking Easy and then
    // calling heard() gives every case the same board and an empty record.
    void renew() {
        m_window.emplace();
        form().btnEasyClick();
        heard();
    }
    // Lets the running action end, and gives what was said after it.
    std::vector<std::string> heard() {
        // Pending events are processed first, because some sentences are only produced once queued
        // events run. Both the count and the sentences are reset, so the next call returns only
        // what follows.
        QCoreApplication::processEvents();
        reports() = 0;
        return std::exchange(said(), {});
    }
    TForm1& form() { return *m_window; }
    // Looks the cell up by widget name: "Panel" plus the number board::panelNumber gives for the
    // 1-based row and column.
    CellPanel* cellAt(int row, int column) {
        return static_cast<CellPanel*>(
            form().ControlByName("Panel" + std::to_string(board::panelNumber(row, column))));
    }
    // Each digit of each cell is its own button, named "SpeedButton" plus
    // board::buttonNumber(panel, digit).
    CandidateButton* candidate(int row, int column, int digit) {
        const int panel = board::panelNumber(row, column);
        return static_cast<CandidateButton*>(form().ControlByName(
            "SpeedButton" + std::to_string(board::buttonNumber(panel, digit))));
    }
    // A right-button press toggles the strike-out, so striking the same digit twice restores it,
    // as the "restore" case does.
    void strike(int row, int column, int digit) {
        form().SpeedButton1MouseDown(*candidate(row, column, digit), Qt::RightButton);
    }
    void enter(int row, int column, int digit) {
        form().SpeedButton1Click(*candidate(row, column, digit));
    }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(&form(), key, modifiers);
    }
    void alt(Qt::Key key) { QTest::keyClick(&form(), key, Qt::AltModifier); }
    // Ctrl+Shift with an arrow jumps to the next cell the active filter marks.
    void jump(Qt::Key key) {
        QTest::keyClick(&form(), key, Qt::ControlModifier | Qt::ShiftModifier);
    }
    // A solved grid with its first cell left empty.
    void nearlySolved() {
        // Cell i, counted from 0, gets 1 + (i/9*3 + i/27 + i%9) mod 9. Row one reads 1 to 9, row
        // two is shifted by 3 (4..9 1 2 3), and row four is shifted by 10 mod 9 = 1. Cell 0 would
        // hold 1, so it is the only empty cell and 1 its only possible digit; this is why the
        // filter cases expect one cell for 1, none for 2 and none with two candidates.
        QString text(u'.');
        for (int i = 1; i < 81; ++i)
            text += QChar(u'1' + (i / 9 * 3 + i / 27 + i % 9) % 9);
        form().layPuzzleText(text, Origin::clipboard());
    }

private:
    std::optional<TForm1> m_window;
};

// Row 1 of Easy is 5 . 6 8 . . . . . ; row 1, column 2 may hold 1 2 3 4 9.
TEST_F(Accessibility, everyActionIsAnsweredOnceInWords) {
    // Each case starts from a fresh Easy board. before() runs unheard, and only what act() causes
    // must equal said, in order. An empty list means the action must stay silent.
    struct Case {
        const char* what;
        std::function<void()> before; // after Easy, unheard
        std::function<void()> act;
        std::vector<std::string> said;
    };
    const auto nothing = [] {};
    // One given in the first cell and eighty empty cells, so the announcement counts exactly one
    // given.
    const QString oneGiven = "1" + QString(80, u'.');
    const Case cases[] = {
        {"Medium", nothing, [&] { form().btnMediumClick(); }, {"Medium puzzle, 26 givens"}},
        {"Hard", nothing, [&] { form().btnDifficultClick(); }, {"Hard puzzle, 28 givens"}},
        {"Blank", nothing, [&] { form().btnBlankClick(); }, {"Blank board, no givens"}},
        {"a pasted puzzle",
         nothing,
         [&] { form().layPuzzleText(oneGiven, Origin::clipboard()); },
         {"Puzzle from the clipboard, 1 given"}},
        {"a pasted candidate line",
         nothing,
         [&] {
             form().layPuzzleText("12......." + QString("123456789").repeated(80),
                                  Origin::clipboard());
         },
         {"Position from the clipboard, no digits, 7 candidates struck out"}},
        {"a pasted library line",
         nothing,
         [&] {
             form().layPuzzleText(":0000:x:1" + QString(80, u'.') + ":523:",
                                  Origin::file(QStringLiteral("a")));
         },
         {"Position from the file “a”, 1 digit, 1 candidate struck out"}},
        {"a position copied",
         nothing,
         [&] { key(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier); },
         {"Position copied with its candidates"}},
        {"a refused position is the message window's to say",
         nothing,
         [&] { form().layPuzzleText(":0000:x:1" + QString(79, u'.') + "::", Origin::clipboard()); },
         {}},
        {"a refused paste is the message window's to say",
         nothing,
         [&] { form().layPuzzleText("no puzzle", Origin::clipboard()); },
         {}},
        {"a plain digit", nothing, [&] { enter(1, 2, 4); }, {"Row 1, column 2: 4"}},
        {"an excluded digit: the first peer in reading order that holds it",
         nothing,
         [&] { enter(2, 2, 8); },
         {"Row 2, column 2: 8; 8 was excluded here by row 4, column 2"}},
        {"a struck digit",
         [&] { strike(1, 2, 3); },
         [&] { enter(1, 2, 3); },
         {"Row 1, column 2: 3; 3 was struck out here"}},
        {"an excluded candidate struck",
         nothing,
         [&] { strike(1, 2, 5); },
         {"Row 1, column 2: empty, candidates 1 2 3 4 9, struck out 5"}},
        {"the last plain candidate struck",
         [&] { strike(1, 2, 1), strike(1, 2, 2), strike(1, 2, 3), strike(1, 2, 4); },
         [&] { strike(1, 2, 9); },
         {"Row 1, column 2: empty, no candidates, struck out 1 2 3 4 9"}},
        {"restore",
         [&] { strike(1, 2, 3); },
         [&] { strike(1, 2, 3); },
         {"Row 1, column 2: empty, candidates 1 2 3 4 9"}},
        {"clear a given",
         nothing,
         [&] { form().Panel1Click(*cellAt(1, 1)); },
         {"Row 1, column 1: empty, candidates 1 3 4 5 9"}},
        {"undo an entry",
         [&] { enter(1, 2, 4); },
         [&] { form().btnUnDoClick(); },
         {"Row 1, column 2: empty, candidates 1 2 3 4 9"}},
        {"undo a clear",
         [&] { form().Panel1Click(*cellAt(1, 1)); },
         [&] { form().btnUnDoClick(); },
         {"Row 1, column 1: 5"}},
        {"undo a restore",
         [&] { strike(1, 2, 3), strike(1, 2, 3); },
         [&] { form().btnUnDoClick(); },
         {"Undone in the log only: 3 stays restored at row 1, column 2; Ctrl+3 strikes it out"}},
        {"nothing to undo", nothing, [&] { form().btnUnDoClick(); }, {"Nothing to undo"}},
        {"redo an excluded entry",
         [&] { enter(2, 2, 8), form().btnUnDoClick(); },
         [&] { form().redo(); },
         {"Row 2, column 2: 8; 8 was excluded here by row 4, column 2"}},
        {"redo a strike-out",
         [&] { strike(1, 2, 3), form().btnUnDoClick(); },
         [&] { form().redo(); },
         {"Redone in the log only: 3 stays struck out at row 1, column 2"}},
        {"nothing to redo once the board changed otherwise",
         [&] { enter(1, 2, 4), form().btnUnDoClick(), enter(1, 2, 9); },
         [&] { form().redo(); },
         {"Nothing to redo"}},
        {"stragglers pressed again while they show",
         [&] { form().btnSinglesClick(); },
         [&] { form().btnSinglesClick(); },
         {"Hints hidden"}},
        {"no straggler",
         [&] { form().btnBlankClick(); },
         [&] { form().btnSinglesClick(); },
         {"No cell is down to one candidate"}},
        {"no remaining candidate",
         [&] { form().btnBlankClick(); },
         [&] { form().btnRemainingClick(); },
         {"No digit is down to one place in a row, column or block"}},
        {"a digit at a filled cell",
         [&] { key(Qt::Key_Right); },
         [&] { key(Qt::Key_4); },
         {"Row 1, column 1: 5"}},
        {"an arrow at the board's edge",
         [&] { key(Qt::Key_Right); },
         [&] { key(Qt::Key_Up); },
         {"Row 1, column 1: 5"}},
        {"an arrow that moves is the focus's to say",
         [&] { key(Qt::Key_Right); },
         [&] { key(Qt::Key_Down); },
         {}},
        {"a filter on", nothing, [&] { alt(Qt::Key_5); }, {"Filter 5: 29 cells can take 5"}},
        {"the same filter again", [&] { alt(Qt::Key_5); }, [&] { alt(Qt::Key_5); }, {"Filter off"}},
        {"a filter on one cell",
         [&] { nearlySolved(); },
         [&] { alt(Qt::Key_1); },
         {"Filter 1: 1 cell can take 1"}},
        {"a filter on no cell",
         [&] { nearlySolved(); },
         [&] { alt(Qt::Key_2); },
         {"Filter 2: no cell can take 2"}},
        {"two candidates",
         nothing,
         [&] { alt(Qt::Key_0); },
         {"Filter: 7 cells have two candidates"}},
        {"two candidates in one cell",
         [&] {
             form().btnBlankClick();
             for (int d = 3; d <= 9; ++d)
                 strike(1, 1, d);
         },
         [&] { alt(Qt::Key_0); },
         {"Filter: 1 cell has two candidates"}},
        {"two candidates nowhere",
         [&] { nearlySolved(); },
         [&] { alt(Qt::Key_0); },
         {"Filter: no cell has two candidates"}},
        {"where a digit can go",
         [&] {
             alt(Qt::Key_5), key(Qt::Key_Right), key(Qt::Key_Down), key(Qt::Key_End),
                 jump(Qt::Key_Left), key(Qt::Key_Left), key(Qt::Key_Left), key(Qt::Key_Left);
         },
         [&] { alt(Qt::Key_W); },
         {"5 in row 2: columns 4, 5, 6, 7 and 8; in column 5: rows 2, 3, 5, 6, 7, 8 and 9; in "
          "block 2: row 2 column 4, row 2 column 5, row 2 column 6, row 3 column 5 and row 3 "
          "column 6"}},
        {"where a digit can go beside units that hold it",
         [&] {
             alt(Qt::Key_5), key(Qt::Key_Down), key(Qt::Key_Down), key(Qt::Key_Down),
                 key(Qt::Key_Down);
         },
         [&] { alt(Qt::Key_W); },
         {"5: row 4 holds 5; column 1 holds 5; in block 4: row 5 column 2, row 5 column 3 and "
          "row 6 column 2"}},
        {"where the cells with two candidates are",
         [&] {
             alt(Qt::Key_0), key(Qt::Key_Right), key(Qt::Key_End), key(Qt::Key_Left),
                 key(Qt::Key_Left);
         },
         [&] { alt(Qt::Key_W); },
         {"Cells with two candidates in row 1: column 7 only; in column 7: rows 1 and 6; in block "
          "3: row 1 column 7 only"}},
        {"where, with no filter",
         [&] { key(Qt::Key_Right); },
         [&] { alt(Qt::Key_W); },
         {"No filter is on; Alt+1 to Alt+9 show where a digit can go"}},
        {"where, with no cell",
         [&] { alt(Qt::Key_5); },
         [&] { alt(Qt::Key_W); },
         {"No cell chosen; the arrow keys choose one"}},
        {"a jump that finds no marked cell",
         [&] { alt(Qt::Key_5), key(Qt::Key_Right); },
         [&] { jump(Qt::Key_Right); },
         {"No marked cell to the right"}},
        {"a jump that moves is the focus's to say",
         [&] { alt(Qt::Key_5), key(Qt::Key_Right), key(Qt::Key_Down); },
         [&] { jump(Qt::Key_Right); },
         {}},
    };
    // A new window for every case, so no strike, entry or filter carries over into the next case.
    for (const Case& c : cases) {
        renew();
        c.before();
        heard();
        c.act();
        // heard() returns and clears everything said. Comparing the whole vector requires exactly
        // these sentences, with no repeats and no extras.
        EXPECT_EQ(heard(), c.said) << c.what;
    }
}

TEST_F(Accessibility, aCellIsALeafWhoseActionsAreItsCandidatesClicks) {
    // The board's accessible interface, whose children are queried one per cell in the loop below.
    QAccessibleInterface* board =
        QAccessible::queryAccessibleInterface(form().ControlByName("Panel82"));
    for (int i = 0; i < board::kCellCount; ++i)
        EXPECT_EQ(board->child(i)->childCount(), 0) << i;
    // Child 1 is row 1, column 2, the cell that strike(1, 2, 3) changes; its action list then
    // shows Restore 3.
    QAccessibleActionInterface* actions = board->child(1)->actionInterface();
    strike(1, 2, 3);
    // There are two actions per digit, Enter d and then Strike out d (or Restore d for a struck
    // digit), followed by Clear: 19 names in all.
    EXPECT_EQ(actions->actionNames(),
              (QStringList{"Enter 1", "Strike out 1", "Enter 2", "Strike out 2", "Enter 3",
                           "Restore 3", "Enter 4", "Strike out 4", "Enter 5", "Strike out 5",
                           "Enter 6", "Strike out 6", "Enter 7", "Strike out 7", "Enter 8",
                           "Strike out 8", "Enter 9", "Strike out 9", "Clear"}));
    for (const char* action : {"Restore 3", "Strike out 9", "Enter 4", "Enter 9", "Clear"})
        actions->doAction(QString::fromLatin1(action));
    // Once 4 is in, the candidates are hidden and only the click on the cell is left.
    EXPECT_EQ(form().moveLog().lines(),
              (std::vector<std::string>{"12,highlight", "12,dehighlight", "18,highlight",
                                        "13,clicked", "2,declicked,4"}));
}

TEST_F(Accessibility, nothingIsReportedOrSaidWhileNobodyListens) {
    strike(1, 2, 3);
    // While active, a single strike is said exactly once.
    EXPECT_EQ(heard().size(), 1u);
    // After deactivation, a strike, an undo and a new puzzle must neither report events nor
    // announce anything, even after pending events have run.
    QAccessible::setActive(false);
    strike(1, 2, 3);
    form().btnUnDoClick();
    form().btnEasyClick();
    QCoreApplication::processEvents();
    EXPECT_EQ(reports(), 0);
    EXPECT_TRUE(said().empty());
}

} // namespace
