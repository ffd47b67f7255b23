// The digit filter as the player sees it: what the window has really painted (the offscreen
// backing store, so a mark that is not repainted after a change shows as wrong) against what the
// board's tables say can go where, after every kind of change, in both layouts.
#include "mainwindow/SUnit1.h"
#include "mainwindow/messagewindow.h"
#include "platform/colorscheme.h"
#include "platform/screen.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

class Window {
public:
    Window() {
        form.show();
        QApplication::setActiveWindow(&form);
        form.btnEasyClick();
        settle();
    }

    CandidateButton& candidate(int row, int column, int digit) {
        return *static_cast<CandidateButton*>(form.ControlByName(
            "SpeedButton" +
            std::to_string(board::buttonNumber(board::panelNumber(row, column), digit))));
    }
    CellPanel& cell(int row, int column) {
        return *static_cast<CellPanel*>(
            form.ControlByName("Panel" + std::to_string(board::panelNumber(row, column))));
    }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QTest::keyClick(&form, key, modifiers);
        settle();
    }
    static void settle() {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }
    // What the window shows now, as painted bit by bit since it was first shown.
    QImage painted() {
        return form.screen()
            ->grabWindow(form.winId())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    TForm1 form;
};

// What the board's rules (tested on their own in board/) say a player can still enter.
bool viable(const board::PuzzleBoard& b, int row, int column, int digit) {
    return board::filter::viable(b, board::gridIndex(row, column), digit);
}

int viableCount(const board::PuzzleBoard& b, int row, int column) {
    return board::filter::viableCount(b, board::gridIndex(row, column));
}

// Compares every candidate's face and every cell's face on the painted window with what the
// filter `which` (nothing: off) must mark; returns the first difference, or an empty text.
std::string differences(Window& w, std::optional<int> which) {
    const QImage shot = w.painted();
    const board::PuzzleBoard& b = w.form.board();
    const QRgb face = platform::systemColor(platform::SystemColor::ButtonFace).rgb();
    auto at = [&](const QWidget& widget, QPoint inside) {
        return shot.pixel(widget.mapTo(&w.form, inside)) & 0xFFFFFFu;
    };
    auto name = [](int r, int c) {
        return "row " + std::to_string(r) + ", column " + std::to_string(c);
    };
    for (int r = 1; r <= 9; ++r) {
        for (int c = 1; c <= 9; ++c) {
            const bool two = which == 0 && viableCount(b, r, c) == 2;
            if (b.cell(c, r) != 0) {
                // A filled cell's face just inside its bevel.
                const QRgb want = which == b.cell(c, r) ? DigitFilter::kCellFill[0] : face;
                if (at(w.cell(r, c), QPoint(6, 6)) != (want & 0xFFFFFFu))
                    return name(r, c) + ": its face";
                continue;
            }
            for (int d = 1; d <= 9; ++d) {
                const bool marked = viable(b, r, c, d) && (which == d || two);
                const QRgb want = marked ? DigitFilter::kCandidateFill[0] : face;
                // The corner inside the button's double bevel, away from its digit.
                if (at(w.candidate(r, c, d), QPoint(2, 2)) != (want & 0xFFFFFFu))
                    return name(r, c) + ", candidate " + std::to_string(d);
            }
            // The face shows between the first two candidates of an empty cell.
            const QRect first = w.candidate(r, c, 1).geometry();
            const QPoint gap(first.right() + 1, first.center().y());
            if (!w.candidate(r, c, 2).geometry().contains(gap) &&
                at(w.cell(r, c), gap) !=
                    ((two ? DigitFilter::kCandidateFill[0] : face) & 0xFFFFFFu))
                return name(r, c) + ": the face between its candidates";
        }
    }
    return {};
}

class Filter : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        platform::setScreenHeightOverride(GetParam());
        setMessageHook([](const QString&) {});
    }
    void TearDown() override {
        platform::setScreenHeightOverride(1024);
        setMessageHook({});
    }
};

} // namespace

TEST_P(Filter, marksFollowEveryChangeAndLeaveNoTrace) {
    struct Step {
        const char* what;
        std::function<void(Window&)> act;
        std::optional<int> which; // the filter the step leaves on
    };
    const Step steps[] = {
        {"Alt+5", [](Window& w) { w.key(Qt::Key_5, Qt::AltModifier); }, 5},
        {"an entry of 4 at row 1, column 2",
         [](Window& w) { QTest::mouseClick(&w.candidate(1, 2, 4), Qt::LeftButton); }, 5},
        {"a 5 struck out at row 3, column 3",
         [](Window& w) { QTest::mouseClick(&w.candidate(3, 3, 5), Qt::RightButton); }, 5},
        {"a given 5 cleared", [](Window& w) { w.form.Panel1Click(w.cell(1, 1)); }, 5},
        {"three Undos",
         [](Window& w) {
             for (int i = 0; i < 3; ++i)
                 QTest::mouseClick(w.form.ControlByName("btnUnDo"), Qt::LeftButton);
         },
         5},
        {"Redo", [](Window& w) { w.key(Qt::Key_Y, Qt::ControlModifier); }, 5},
        {"keypad Alt+Shift+3 replaces the digit",
         [](Window& w) {
             w.key(Qt::Key_3, Qt::AltModifier | Qt::ShiftModifier | Qt::KeypadModifier);
         },
         3},
        {"a middle click on a candidate 1",
         [](Window& w) { QTest::mouseClick(&w.candidate(1, 2, 1), Qt::MiddleButton); }, 1},
        {"a middle click on a cell holding 8",
         [](Window& w) { QTest::mouseClick(&w.cell(1, 4), Qt::MiddleButton); }, 8},
        {"a middle click on an empty cell's face changes nothing",
         [](Window& w) { QTest::mouseClick(&w.cell(1, 5), Qt::MiddleButton, {}, QPoint(1, 1)); },
         8},
        {"Alt+0", [](Window& w) { w.key(Qt::Key_0, Qt::AltModifier); }, 0},
        {"a strike that leaves row 4, column 5 with two candidates",
         [](Window& w) { QTest::mouseClick(&w.candidate(4, 5, 4), Qt::RightButton); }, 0},
        {"the hint enlargement",
         [](Window& w) { QTest::mouseClick(w.form.ControlByName("btnSingles"), Qt::LeftButton); },
         0},
        {"Medium keeps the filter",
         [](Window& w) {
             w.form.TimerRegFontsTimer();
             w.form.btnMediumClick();
         },
         0},
        {"Alt+0 again turns it off", [](Window& w) { w.key(Qt::Key_0, Qt::AltModifier); }, {}},
    };
    Window w;
    for (const Step& step : steps) {
        const std::vector<std::string> moves = w.form.moveLog().lines();
        step.act(w);
        Window::settle();
        ASSERT_TRUE(w.form.digitFilter() != nullptr) << step.what;
        EXPECT_EQ(w.form.digitFilter()->which(), step.which) << step.what;
        EXPECT_EQ(differences(w, step.which), "") << step.what;
        // A view, not a move: turning it on or off writes no log line.
        if (std::string(step.what).starts_with("Alt+") ||
            std::string(step.what).starts_with("a middle")) {
            EXPECT_EQ(w.form.moveLog().lines(), moves) << step.what;
        }
    }
    // Off again, the board is exactly the board of a window that never had a filter.
    Window never;
    never.form.btnMediumClick();
    Window::settle();
    const QRect grid = w.form.ControlByName("Panel82")->geometry();
    EXPECT_EQ(w.painted().copy(grid), never.painted().copy(grid));
}

INSTANTIATE_TEST_SUITE_P(Layouts, Filter, ::testing::Values(1024, 800), [](const auto& info) {
    return info.param == 1024 ? std::string("designed") : std::string("compact");
});

TEST(FilterKeys, shiftCtrlArrowsJumpToTheNearestMarkedCellOnly) {
    setMessageHook([](const QString&) {});
    Window w;
    w.key(Qt::Key_5, Qt::AltModifier);
    const Qt::KeyboardModifiers jump = Qt::ControlModifier | Qt::ShiftModifier;
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int row, column; // where the cursor stands after the key
    };
    // Easy's 5s: givens at row 1, column 1 and row 4, column 9; row 2 can take 5 at columns 4 to
    // 8, row 7 at columns 4, 5, 7 and 8, column 8 at rows 2, 7, 8 and 9.
    const Case cases[] = {
        {Qt::Key_Right, jump, 1, 1}, // a hidden cursor shows at row 1, column 1; none to the right
        {Qt::Key_Down, jump, 1, 1},  // nor below
        {Qt::Key_Down, {}, 2, 1},    {Qt::Key_Right, jump, 2, 4}, {Qt::Key_Right, jump, 2, 5},
        {Qt::Key_End, {}, 2, 9},     {Qt::Key_Left, jump, 2, 8},  {Qt::Key_Down, jump, 7, 8},
        {Qt::Key_Left, jump, 7, 7},  {Qt::Key_Left, jump, 7, 5},  {Qt::Key_Up, jump, 6, 5},
        {Qt::Key_Right, jump, 6, 5}, // row 6 has no 5 to the right of column 5
    };
    for (const Case& c : cases) {
        w.key(c.key, c.modifiers);
        ASSERT_TRUE(w.form.cursor().gridIndex().has_value());
        EXPECT_EQ(*w.form.cursor().gridIndex(), board::gridIndex(c.row, c.column))
            << "after key " << c.key << " to row " << c.row << ", column " << c.column;
    }
    // Without a filter the keys move nothing.
    w.key(Qt::Key_5, Qt::AltModifier);
    w.key(Qt::Key_Up, jump);
    EXPECT_EQ(*w.form.cursor().gridIndex(), board::gridIndex(6, 5));
    setMessageHook({});
}
