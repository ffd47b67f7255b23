// Keys, the clipboard and drops on the real main window: each must leave exactly the state that
// the click it stands for leaves, logs and beeps included.
#include "mainwindow/SUnit1.h"
#include "mainwindow/messagewindow.h"
#include "platform/bell.h"
#include "platform/colorscheme.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

// Easy's 81 cells in reading order, with '.' for an empty cell; copies, pastes and drops are
// checked against it.
constexpr std::string_view kEasyLine =
    "5.68.............6...6..132.8.3..2.5...9.1...7.1..8.6.679..3...2.............94.8";

// The whole visible and logged state that two windows are compared on: every cell caption; for
// every candidate button its visibility, colour code, font size and board mark; both logs; whether
// the font timer runs; and the beep count. The defaulted == compares every field, so one
// difference fails a comparison.
struct Observed {
    std::vector<std::string> captions;
    std::vector<int> shown, colours, sizes, marks;
    std::vector<std::string> moves, redo;
    bool timer = false;
    int beeps = 0;
    bool operator==(const Observed&) const = default;
};

class Window {
public:
    // The window is shown and made active so that key clicks and pointer moves reach it as a
    // user's would; every Window starts on Easy.
    Window() {
        form.show();
        QApplication::setActiveWindow(&form);
        form.btnEasyClick();
    }

    // k runs from 1 to board::kButtonCount across the candidate buttons of all cells.
    CandidateButton& candidate(int k) {
        return *static_cast<CandidateButton*>(
            form.ControlByName("SpeedButton" + std::to_string(k)));
    }
    CellPanel& cell(int n) {
        return *static_cast<CellPanel*>(form.ControlByName("Panel" + std::to_string(n)));
    }
    // Keys go to the focused widget, as real key events would; with nothing focused they go to the
    // form itself.
    QWidget* focused() { return form.focusWidget() ? form.focusWidget() : &form; }

    // The offscreen platform follows a window's first move with an enter at another place, as
    // no real windowing system does; the second move puts the pointer where it belongs.
    void pointAt(QWidget* widget) {
        QTest::mouseMove(form.windowHandle(), widget->mapTo(&form, QPoint(1, 1)));
        QTest::mouseMove(form.windowHandle(), widget->mapTo(&form, QPoint(2, 2)));
    }
    // Takes an int so digitKey() results and Qt::Key values both pass in.
    void key(int key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(focused(), static_cast<Qt::Key>(key), modifiers);
    }

    // The beep count is passed in because the fixture counts beeps, not the window. Colours are
    // coded 1 for yellow, 2 for white and 0 for anything else, so only these two colours are told
    // apart.
    Observed observe(int beeps) {
        Observed o;
        for (int n = 1; n <= board::kCellCount; ++n)
            o.captions.push_back(cell(n).TPanel::caption().toStdString());
        for (int k = 1; k <= board::kButtonCount; ++k) {
            const CandidateButton& b = candidate(k);
            o.shown.push_back(!b.isHidden());
            o.colours.push_back(b.fontColor() == platform::kYellow  ? 1
                                : b.fontColor() == platform::kWhite ? 2
                                                                    : 0);
            o.sizes.push_back(b.fontPointSize());
            o.marks.push_back(form.board().mark(k));
        }
        o.moves = form.moveLog().lines();
        o.redo = form.redoLog().lines();
        // The font timer is part of the state, so a key may not leave it running when the matching
        // click stops it, or the reverse.
        o.timer = form.TimerRegFonts.isActive();
        o.beeps = beeps;
        return o;
    }

    TForm1 form;
};

// Counts beeps and messages for the length of a test.
class InputTest : public ::testing::Test {
protected:
    // Both hooks capture this, so every beep and message during the test lands in the fixture,
    // whichever window caused it.
    void SetUp() override {
        platform::setBeepHook([this](unsigned) { ++beeps; });
        setMessageHook([this](const QString& text) { messages.push_back(text.toStdString()); });
    }
    void TearDown() override {
        platform::setBeepHook({});
        setMessageHook({});
    }
    int beeps = 0;
    std::vector<std::string> messages;
};

// Qt's digit keys are consecutive codes, so digitKey(4) is Qt::Key_4.
int digitKey(int d) {
    return Qt::Key_0 + d;
}

} // namespace

// Each case drives one fresh Easy window by keys and another by the clicks the keys stand for; the
// two Observed states, beeps included, must be equal.
TEST_F(InputTest, eachKeyLeavesWhatItsClickLeaves) {
    struct Case {
        const char* what;
        std::function<void(Window&)> byKey;
        std::function<void(Window&)> byClick;
    };
    // Panel 2 is row 1, column 2, where 4 is a plain candidate and 5 a yellow one after Easy.
    const int plain = board::buttonNumber(2, 4); // row 1, column 2: 4 is plain after Easy
    const int yellow = board::buttonNumber(2, 5);
    const Case cases[] = {
        {"digit on a plain candidate",
         [](Window& w) {
             // The pointer rests on candidate 9, yet the digit key enters 4: a digit acts on the
             // hovered cell, not on the candidate under the pointer.
             w.pointAt(&w.candidate(board::buttonNumber(2, 9)));
             w.key(digitKey(4));
         },
         [plain](Window& w) { QTest::mouseClick(&w.candidate(plain), Qt::LeftButton); }},
        {"keypad digit on a yellow candidate, over the cell's border",
         [](Window& w) {
             // Over the cell panel itself rather than a candidate, the keypad digit still finds
             // the cell.
             w.pointAt(&w.cell(2));
             w.key(digitKey(5), Qt::KeypadModifier);
         },
         [yellow](Window& w) { QTest::mouseClick(&w.candidate(yellow), Qt::LeftButton); }},
        {"Ctrl+digit twice",
         [](Window& w) {
             w.pointAt(&w.candidate(board::buttonNumber(2, 1)));
             // Ctrl+5 strikes 5; Ctrl+4 twice strikes 4 and restores it. The click side does the
             // same with three right clicks.
             w.key(digitKey(5), Qt::ControlModifier);
             w.key(digitKey(4), Qt::ControlModifier);
             w.key(digitKey(4), Qt::ControlModifier);
         },
         [plain, yellow](Window& w) {
             QTest::mouseClick(&w.candidate(yellow), Qt::RightButton);
             QTest::mouseClick(&w.candidate(plain), Qt::RightButton);
             QTest::mouseClick(&w.candidate(plain), Qt::RightButton);
         }},
        {"Delete over a given, Backspace and 0 over an empty cell, then Ctrl+Z",
         [](Window& w) {
             // Delete over the given in cell 1 clears it, like a click on its panel.
             w.pointAt(&w.cell(1));
             w.key(Qt::Key_Delete);
             w.pointAt(&w.candidate(board::buttonNumber(2, 3)));
             // Over the now-empty cell 2, Backspace and keypad 0 each stand for one click on the
             // cell's face, and Ctrl+Z stands for the Undo button.
             w.key(Qt::Key_Backspace);
             w.key(Qt::Key_0, Qt::KeypadModifier);
             w.key(Qt::Key_Z, Qt::ControlModifier);
         },
         [](Window& w) {
             QTest::mouseClick(&w.cell(1), Qt::LeftButton, {}, QPoint(1, 1));
             QTest::mouseClick(&w.cell(2), Qt::LeftButton, {}, QPoint(1, 1));
             QTest::mouseClick(&w.cell(2), Qt::LeftButton, {}, QPoint(1, 1));
             QTest::mouseClick(w.form.ControlByName("btnUnDo"), Qt::LeftButton);
         }},
        {"arrows, then a digit, Ctrl+digit and Delete at the cursor, the pointer beside the board",
         [](Window& w) {
             w.pointAt(w.form.ControlByName("btnEasy"));
             // With the pointer off the board, the first arrow only shows the cursor; the second
             // moves it to row 1, column 2.
             w.key(Qt::Key_Right); // shows the cursor at row 1, column 1
             w.key(Qt::Key_Right);
             w.key(digitKey(4));
             // Keypad Down moves the cursor like plain Down, so Ctrl+4 strikes 4 one row lower,
             // matching the right click on panel 5's 4. Up and then Delete clear the 4 entered
             // earlier.
             w.key(Qt::Key_Down, Qt::KeypadModifier);
             w.key(digitKey(4), Qt::ControlModifier);
             w.key(Qt::Key_Up);
             w.key(Qt::Key_Delete);
         },
         [plain](Window& w) {
             QTest::mouseClick(&w.candidate(plain), Qt::LeftButton);
             QTest::mouseClick(&w.candidate(board::buttonNumber(5, 4)), Qt::RightButton);
             QTest::mouseClick(&w.cell(2), Qt::LeftButton, {}, QPoint(1, 1));
         }},
        {"digits over a filled cell and away from the board do nothing",
         [](Window& w) {
             // Cell 1 holds a given, so neither 3 nor Ctrl+3 changes it. Away from the board, 4
             // and Delete do nothing either, so the keyed window must equal an untouched Easy
             // window.
             w.pointAt(&w.cell(1));
             w.key(digitKey(3));
             w.key(digitKey(3), Qt::ControlModifier);
             w.pointAt(w.form.ControlByName("btnEasy"));
             w.key(digitKey(4));
             w.key(Qt::Key_Delete);
         },
         nullptr},
    };
    // Two fresh windows per case, with beeps reset before each side so each Observed carries only
    // its own side's beeps.
    for (const Case& c : cases) {
        Window byKey;
        Window byClick;
        beeps = 0;
        c.byKey(byKey);
        const Observed keyed = byKey.observe(beeps);
        beeps = 0;
        // A null byClick leaves the second window as laid, the state a key that does nothing must
        // match.
        if (c.byClick)
            c.byClick(byClick);
        EXPECT_TRUE(keyed == byClick.observe(beeps)) << c.what;
        // A key that did nothing on a board the click also left alone proves nothing.
        EXPECT_EQ(keyed.moves.empty(), c.byClick == nullptr) << c.what;
    }
}

// Keys typed while the Easy button has the focus must still act on the hovered cell.
TEST_F(InputTest, keysReachTheBoardWhateverButtonHoldsTheFocus) {
    Window w;
    QWidget* easy = w.form.ControlByName("btnEasy");
    easy->setFocus();
    ASSERT_EQ(w.form.focusWidget(), easy);
    w.pointAt(&w.cell(2));
    QTest::keyClick(easy, Qt::Key_4);
    EXPECT_EQ(w.cell(2).TPanel::caption(), "4");
    QTest::keyClick(easy, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(w.cell(2).TPanel::caption(), "");
    QTest::keyClick(easy, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(w.cell(2).TPanel::caption(), "4");
    QTest::keyClick(easy, Qt::Key_Z, Qt::ControlModifier);
    // Ctrl+Shift+Z redoes like Ctrl+Y: after entry, undo, redo and undo, the log again holds the
    // single entry.
    QTest::keyClick(easy, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(w.form.moveLog().lines(), std::vector<std::string>{"13,clicked"});
    // Space keeps its meaning on the focused button: Easy lays its puzzle again.
    QTest::keyClick(easy, Qt::Key_Space);
    EXPECT_TRUE(w.form.moveLog().empty());
    EXPECT_EQ(w.cell(2).TPanel::caption(), "");
}

TEST_F(InputTest, copyThenPasteGivesTheSameBoardAsANewPuzzle) {
    Window w;
    w.pointAt(&w.cell(2));
    w.key(digitKey(4));
    w.pointAt(&w.cell(1));
    w.key(Qt::Key_Delete);
    // Ctrl+C copies digits only. Easy starts with "5.68"; clearing the given and entering 4 turns
    // that into ".468", and the remaining 77 cells are unchanged.
    w.key(Qt::Key_C, Qt::ControlModifier);
    const QString copied = QGuiApplication::clipboard()->text();
    EXPECT_EQ(copied.toStdString(), ".468" + std::string(kEasyLine.substr(4)));

    Window other;
    QGuiApplication::clipboard()->setText(copied);
    // Pasted digits become givens of a new puzzle: both logs are empty, Ctrl+Z changes nothing,
    // and no message is shown.
    other.key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(other.form.board().digits(), w.form.board().digits());
    EXPECT_TRUE(other.form.moveLog().empty());
    EXPECT_TRUE(other.form.redoLog().empty());
    other.key(Qt::Key_Z, Qt::ControlModifier); // a given cannot be undone
    EXPECT_EQ(other.form.board().digits(), w.form.board().digits());
    EXPECT_TRUE(messages.empty());

    // Laid exactly as a built-in puzzle is.
    Window easy;
    // Shift+Insert pastes as well. Laying Easy's text on a blank board must give the same Observed
    // as a window that clicked Easy, with fonts, colours, marks and timer included.
    easy.form.btnBlankClick();
    QGuiApplication::clipboard()->setText(QString::fromUtf8(kEasyLine.data(), kEasyLine.size()));
    easy.key(Qt::Key_Insert, Qt::ShiftModifier);
    Window builtIn;
    EXPECT_TRUE(easy.observe(0) == builtIn.observe(0));
}

TEST_F(InputTest, aTextThatIsNoPuzzleChangesNothingAndSaysWhy) {
    Window w;
    w.pointAt(&w.cell(2));
    w.key(digitKey(4));
    w.key(Qt::Key_Z, Qt::ControlModifier);
    w.form.btnSinglesClick();
    // Taken after an entry has been undone and the Singles hints shown, so the redo log is not
    // empty; every refused paste must keep all of it.
    const Observed before = w.observe(beeps);
    QGuiApplication::clipboard()->setText(QStringLiteral("1234"));
    w.key(Qt::Key_V, Qt::ControlModifier);
    std::string row = std::string(kEasyLine);
    // Putting a 5 in the second cell gives row 1 a second 5, so the text is refused with the
    // second message.
    row[1] = '5';
    QGuiApplication::clipboard()->setText(QString::fromStdString(row));
    w.key(Qt::Key_V, Qt::ControlModifier);
    // A position one byte longer than a puzzle file may be is not laid as one.
    Window medium;
    medium.form.btnMediumClick();
    std::string position = board::pencilMarkGrid(medium.form.board().position());
    // Medium's position text is padded with newlines to one byte over 64 KiB; the expected third
    // message shows the text is then refused on other grounds.
    position.resize(64 * 1024 + 1, '\n');
    QGuiApplication::clipboard()->setText(QString::fromStdString(position));
    w.key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(messages, (std::vector<std::string>{"The clipboard holds 4 cells, a puzzle has 81.",
                                                  "The digit 5 stands 2 times in row 1.",
                                                  "The digit 1 stands 2 times in row 1."}));
    EXPECT_TRUE(w.observe(beeps) == before);
    // The refused pastes left the redo log intact, so Ctrl+Y brings the undone 4 back into cell 2.
    w.key(Qt::Key_Y, Qt::ControlModifier); // the failed pastes did not end Redo
    EXPECT_EQ(w.cell(2).TPanel::caption(), "4");
}

TEST_F(InputTest, droppedTextAndFilesAreReadAsPuzzles) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Returns the full path. A failed open is recorded as a test failure, but the test goes on.
    const auto write = [&dir](const QString& name, const QByteArray& bytes) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return dir.filePath(name);
    };
    const QByteArray easy(kEasyLine.data(), qsizetype(kEasyLine.size()));
    // After FF FE, each ASCII byte of Easy is followed by a zero byte.
    QByteArray utf16("\xFF\xFE", 2); // a byte-order mark, then little-endian UTF-16
    for (const char ch : easy)
        utf16.append(ch).append('\0');
    // A comment line before the puzzle line, which the reader must skip.
    const QString good = write("easy.sdk", "#A some author\n" + easy);
    const QString wide = write("wide.txt", utf16);
    // Easy plus 64 KiB of spaces: over the limit by exactly Easy's 81 bytes.
    const QString big = write("big.txt", easy + QByteArray(64 * 1024, ' '));
    const QString binary = write("notes.bin", QByteArray("\x01\x02\0\x03", 4));

    // Sends drag-enter and drop straight to the form. Events are processed afterwards because
    // laying happens only after the drop has ended; only then is the data freed.
    const auto drop = [](Window& w, QMimeData* data) {
        QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, data, Qt::LeftButton, {});
        QApplication::sendEvent(&w.form, &enter);
        QDropEvent drop(QPointF(100, 100), Qt::CopyAction, data, Qt::LeftButton, {});
        QApplication::sendEvent(&w.form, &drop);
        QApplication::processEvents(); // laid after the drop has ended
        delete data;
    };
    // Carries both the file's URL and its path as text; the path alone is no puzzle, so the
    // expected results show the URL is what gets read.
    const auto files = [](const QString& path) {
        auto* data = new QMimeData;
        data->setUrls({QUrl::fromLocalFile(path)});
        data->setText(path);
        return data;
    };
    Window builtIn;
    const Observed wanted = builtIn.observe(0);
    // Both the plain file and the UTF-16 file must lay exactly what the built-in Easy lays.
    for (const QString& path : {good, wide}) {
        Window w;
        w.form.btnBlankClick();
        drop(w, files(path));
        EXPECT_TRUE(w.observe(0) == wanted) << path.toStdString();
    }
    Window w;
    // Five drops refused on Medium must leave it untouched, each giving one message, in the order
    // dropped.
    w.form.btnMediumClick();
    const Observed medium = w.observe(0);
    auto* text = new QMimeData;
    text->setText(QStringLiteral("5.6"));
    drop(w, text);
    drop(w, files(big));
    drop(w, files(binary));
    // A file that does not exist, followed by the temporary folder itself.
    drop(w, files(dir.filePath("gone.txt")));
    drop(w, files(dir.path()));
    EXPECT_TRUE(w.observe(0) == medium);
    const QString dirName = QFileInfo(dir.path()).fileName();
    EXPECT_EQ(messages,
              (std::vector<std::string>{
                  "The dropped text holds 3 cells, a puzzle has 81.",
                  "The file \u201Cbig.txt\u201D is larger than 64 KiB, too large for a puzzle.",
                  "The file \u201Cnotes.bin\u201D is not a text file.",
                  "The file \u201Cgone.txt\u201D cannot be read.",
                  "\u201C" + dirName.toStdString() + "\u201D is a folder, not a puzzle file."}));
}

TEST_F(InputTest, theCursorMovesByTheKeysAndGivesWayToThePointer) {
    struct Case {
        const char* what;
        std::function<void(Window&)> steps;
        std::optional<int> row, column; // where the cursor stands after the steps
    };
    // Builds a step that presses the keys with the pointer wherever it already is.
    const auto keys = [](std::vector<int> keys) {
        return [keys](Window& w) {
            for (int key : keys)
                w.key(key);
        };
    };
    // Builds a step that first puts the pointer on the cell, so a first arrow or Home starts from
    // the hovered cell.
    const auto over = [](int row, int column, std::vector<int> keys) {
        return [=](Window& w) {
            w.pointAt(&w.cell(board::panelNumber(row, column)));
            for (int key : keys)
                w.key(key);
        };
    };
    using K = Qt::Key;
    const Case cases[] = {
        {"a first arrow off the board shows it at the first cell", keys({K::Key_Right}), 1, 1},
        {"then it moves", keys({K::Key_Right, K::Key_Right, K::Key_Down}), 2, 2},
        {"it stays at the top left edges", keys({K::Key_Left, K::Key_Up, K::Key_Left}), 1, 1},
        {"and at the bottom right ones",
         keys({K::Key_Down, K::Key_Down, K::Key_Down, K::Key_Down, K::Key_Down, K::Key_Down,
               K::Key_Down, K::Key_Down, K::Key_Down, K::Key_Down, K::Key_End, K::Key_Right}),
         9, 9},
        {"End from hidden goes to the row's end", keys({K::Key_End}), 1, 9},
        {"a first arrow shows it at the hovered cell", over(5, 6, {K::Key_Down}), 5, 6},
        {"Home goes to the hovered row's start", over(5, 6, {K::Key_Home}), 5, 1},
        {"Escape hides it", keys({K::Key_Right, K::Key_Escape}), std::nullopt, std::nullopt},
        {"Tab leaves the board for the buttons", keys({K::Key_Right, K::Key_Tab}), std::nullopt,
         std::nullopt},
        {"the pointer moving over the board hides it",
         [](Window& w) {
             w.key(K::Key_Right);
             w.pointAt(&w.cell(board::panelNumber(3, 3)));
         },
         std::nullopt, std::nullopt},
        {"the pointer moving over the side panel does not",
         [](Window& w) {
             w.pointAt(w.form.ControlByName("btnEasy"));
             w.key(K::Key_Right);
             w.pointAt(w.form.ControlByName("btnHelp"));
         },
         1, 1},
    };
    for (const Case& c : cases) {
        Window w;
        c.steps(w);
        // A null row means the cursor must be hidden: no grid index and no cursor cell.
        const std::optional<int> want =
            c.row ? std::optional(board::gridIndex(*c.row, *c.column)) : std::nullopt;
        EXPECT_EQ(w.form.cursor().gridIndex(), want) << c.what;
        const CellPanel* cell = w.form.cursorCell();
        // cursorCell() must be the very panel standing at the cursor's place.
        EXPECT_EQ(cell, want ? &w.cell(board::panelNumber(*c.row, *c.column)) : nullptr) << c.what;
    }
}

TEST_F(InputTest, theCursorFrameStandsInsideItsCellAndLeavesNoTrace) {
    Window w;
    // The pointer is moved off the board, since hovering over a cell moves or hides the cursor.
    w.pointAt(w.form.ControlByName("btnEasy"));
    const QImage before = w.form.grab().toImage();
    // Row 1, column 2 is empty: its candidates cover most of the cell, and the frame lies over
    // their edges.
    w.key(Qt::Key_Right);
    w.key(Qt::Key_Right);
    const QImage framed = w.form.grab().toImage();
    const QRect cell(w.cell(2).mapTo(&w.form, QPoint(0, 0)), w.cell(2).size());
    // outer is the cell shrunk by kInset on every side, and inner shrinks it by kWidth more, so
    // the frame is a ring kWidth pixels wide lying wholly inside the cell.
    const QRect outer = cell.adjusted(CellCursor::kInset, CellCursor::kInset, -CellCursor::kInset,
                                      -CellCursor::kInset);
    const QRect inner = outer.adjusted(CellCursor::kWidth, CellCursor::kWidth, -CellCursor::kWidth,
                                       -CellCursor::kWidth);
    int wrong = 0;
    for (int y = 0; y < framed.height(); ++y) {
        for (int x = 0; x < framed.width(); ++x) {
            const bool onFrame = outer.contains(x, y) && !inner.contains(x, y);
            const QRgb want = onFrame ? CellCursor::kColor[0] : before.pixel(x, y);
            // Only the low 24 bits are compared, so alpha is ignored. Any pixel outside the ring
            // that changed, or any ring pixel not in the frame colour, counts as one wrong pixel.
            wrong += (framed.pixel(x, y) & 0xFFFFFF) != (want & 0xFFFFFF);
        }
    }
    EXPECT_EQ(wrong, 0) << "pixels other than the frame's own changed, or the frame is missing";
    w.key(Qt::Key_Escape);
    // After Escape the window must be pixel for pixel what it was before the cursor appeared.
    EXPECT_EQ(w.form.grab().toImage(), before);

    // Against the cells' face the frame must stand out by 3:1 at least.
    const auto luminance = [](QColor c) {
        // Linearises an sRGB channel: values up to 0.03928 are divided by 12.92, larger ones are
        // raised to the power 2.4.
        const auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    const double face = luminance(platform::systemColor(platform::SystemColor::ButtonFace));
    const double frame = luminance(QColor::fromRgb(CellCursor::kColor[0]));
    // The face is in the numerator, so this holds only if the frame is the darker colour: the
    // face's luminance plus 0.05 must be at least three times the frame's.
    EXPECT_GE((face + 0.05) / (frame + 0.05), 3.0);
}

TEST_F(InputTest, picturesAreReadByTheHelperAndWhatItReadIsLaid) {
    // A stand-in for the reader: it keeps the bytes it is given and answers as told.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fake = dir.filePath("reader");
    const auto write = [&dir](const QString& name, const QByteArray& bytes) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return dir.filePath(name);
    };
    // The script stores its standard input next to itself as reader.in, kills itself with SIGSEGV
    // when reader.mode says crash, and otherwise prints reader.answer.
    write("reader", "#!/bin/sh\ncat >\"$0.in\"\n"
                    "[ \"$(cat \"$0.mode\")\" = crash ] && kill -SEGV $$\ncat \"$0.answer\"\n");
    QFile::setPermissions(fake, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The environment variable points the game at this script.
    qputenv("ZARVICK_PICTURE_READER", fake.toUtf8());

    std::string unsure(kEasyLine);
    // A '?' marks the second cell as unread. Easy leaves that cell empty anyway, so the laid board
    // equals Easy while the warning message names that cell.
    unsure[1] = '?';
    std::string confidence;
    // One score of 99 per cell, 81 in all, separated by spaces.
    for (int i = 0; i < 81; ++i)
        confidence += i == 0 ? "99" : " 99";
    const QByteArray easyAnswer =
        QByteArray::fromStdString("cells " + unsure + "\nconfidence " + confidence + "\n");
    // A file of exactly 40 MiB must reach the reader; one byte more must be refused without
    // starting it.
    constexpr qint64 kLimit = 40 * 1024 * 1024;
    const QString photo = write("photo.jpg", "\xFF\xD8\xFF\xE0 photo");
    // A phone's photo keeps no suffix on its way off the phone; its box size comes first.
    const QByteArray heicHead("\0\0\0\x18"
                              "ftypheic",
                              12);
    // The file has no suffix, so only its leading bytes show that it is a HEIC picture.
    const QString phonePhoto = write("IMG_0042", heicHead + "\0\0\0\0mif1heic");
    const QString atLimit = write("limit.png", QByteArray(kLimit, 'p'));
    const QString overLimit = write("over.png", QByteArray(kLimit + 1, 'p'));

    const auto withPicture = [](const QByteArray& bytes) {
        auto* data = new QMimeData;
        data->setData(QStringLiteral("image/png"), bytes);
        return data;
    };
    const auto withUrl = [](const QUrl& url) {
        auto* data = new QMimeData;
        data->setUrls({url});
        return data;
    };
    // Puts the data on the clipboard and pastes with Ctrl+V, as a user would.
    const auto paste = [](Window& w, QMimeData* data) {
        QGuiApplication::clipboard()->setMimeData(data);
        w.key(Qt::Key_V, Qt::ControlModifier);
    };
    const auto drop = [](Window& w, QMimeData* data) {
        QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, data, Qt::LeftButton, {});
        QApplication::sendEvent(&w.form, &enter);
        QDropEvent event(QPointF(100, 100), Qt::CopyAction, data, Qt::LeftButton, {});
        QApplication::sendEvent(&w.form, &event);
        QApplication::processEvents();
        delete data;
    };
    struct Case {
        const char* what;
        std::function<void(Window&)> bringIn;
        const char* mode;
        QByteArray sent; // what the reader must be given; empty: it must not be started
        bool laid;       // Easy is laid, else the board stays as it was
        std::string message;
    };
    const std::string unreadMessage = "Row 1, column 2 could not be read and is left empty.";
    const std::string faultMessage = "The picture could not be read.";
    const Case cases[] = {
        {"an image on the clipboard", [&](Window& w) { paste(w, withPicture("PNG bytes")); },
         "answer", "PNG bytes", true, unreadMessage},
        {"a copied picture file", [&](Window& w) { paste(w, withUrl(QUrl::fromLocalFile(photo))); },
         "answer", "\xFF\xD8\xFF\xE0 photo", true, unreadMessage},
        {"a dropped picture file", [&](Window& w) { drop(w, withUrl(QUrl::fromLocalFile(photo))); },
         "answer", "\xFF\xD8\xFF\xE0 photo", true, unreadMessage},
        {"dropped image data", [&](Window& w) { drop(w, withPicture("dragged")); }, "answer",
         "dragged", true, unreadMessage},
        {"a HEIC photo dropped without a suffix",
         [&](Window& w) { drop(w, withUrl(QUrl::fromLocalFile(phonePhoto))); }, "answer",
         heicHead + "\0\0\0\0mif1heic", true, unreadMessage},
        {"a HEIC offered after a drawing the reader cannot read",
         [&](Window& w) {
             // The SVG is offered first, but the reader is given the HEIC data, as sent requires.
             auto* data = new QMimeData;
             data->setData(QStringLiteral("image/svg+xml"), "<svg/>");
             data->setData(QStringLiteral("image/heic"), heicHead);
             paste(w, data);
         },
         "answer", heicHead, true, unreadMessage},
        {"a picture of exactly the size limit",
         [&](Window& w) { paste(w, withUrl(QUrl::fromLocalFile(atLimit))); }, "answer",
         QByteArray(kLimit, 'p'), true, unreadMessage},
        {"a picture one byte over it",
         [&](Window& w) { paste(w, withUrl(QUrl::fromLocalFile(overLimit))); },
         "answer",
         {},
         false,
         "The file \u201Cover.png\u201D is larger than 40 MiB, too large for a picture."},
        {"a reader that crashes", [&](Window& w) { paste(w, withPicture("boom")); }, "crash",
         "boom", false, faultMessage},
        {"a web address alone",
         [&](Window& w) { drop(w, withUrl(QUrl(QStringLiteral("https://example.org/s.png")))); },
         "answer",
         {},
         false,
         "The dropped picture is a web address. Save the picture first, then drop the saved "
         "file."},
        {"a puzzle text beside a picture is read as text",
         [&](Window& w) {
             // Text is preferred over the picture beside it: Easy is laid from the text and the
             // reader is never started.
             QMimeData* data = withPicture("cells as a picture");
             data->setText(QString::fromUtf8(kEasyLine.data(), qsizetype(kEasyLine.size())));
             paste(w, data);
         },
         "answer",
         {},
         true,
         ""},
    };
    // A temporary Window, observed right after laying Easy.
    const Observed easy = Window().observe(0);
    for (const Case& c : cases) {
        // reader.in is removed before each case, so its absence afterwards proves the reader was
        // never started.
        QFile::remove(fake + ".in");
        write("reader.mode", c.mode);
        write("reader.answer", easyAnswer);
        messages.clear();
        Window w;
        w.form.btnMediumClick();
        const Observed medium = w.observe(0);
        c.bringIn(w);
        // The reader runs as a separate process and answers later, so this waits up to ten seconds
        // for either a message or the Easy board.
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return !messages.empty() || w.observe(0) == easy; }, 10000));
        EXPECT_TRUE(w.observe(0) == (c.laid ? easy : medium)) << c.what;
        EXPECT_EQ(messages, c.message.empty() ? std::vector<std::string>{}
                                              : std::vector<std::string>{c.message})
            << c.what;
        QFile in(fake + ".in");
        EXPECT_EQ(in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray(), c.sent) << c.what;
    }
    // With the variable unset, the test expects the default reader to be absent and the game to
    // say so by name.
    qunsetenv("ZARVICK_PICTURE_READER");
    messages.clear();
    Window w;
    paste(w, withPicture("PNG bytes"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !messages.empty(); }, 10000));
    const std::string missing =
        "The picture cannot be read: its reader, zarvick-read-picture, is missing.";
    EXPECT_EQ(messages, std::vector<std::string>{missing});
}

// A reader that is there but cannot be started, for want of a file descriptor for its pipes, is
// not taken for a missing one; the game says so, and goes on as before.
TEST_F(InputTest, aReaderThatCannotStartIsNotCalledMissing) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString reader = dir.filePath("reader");
    QFile file(reader);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\ncat >/dev/null\necho nogrid\n");
    file.close();
    QFile::setPermissions(reader, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("ZARVICK_PICTURE_READER", reader.toUtf8());
    Window w;
    w.form.btnMediumClick();
    const Observed medium = w.observe(0);
    auto* data = new QMimeData;
    data->setData(QStringLiteral("image/png"), "PNG bytes");
    QGuiApplication::clipboard()->setMimeData(data);

    // Every descriptor below the lowest free one is taken, so a limit four above leaves four: too
    // few for the reader's pipes, enough for the sanitizers, which open files to check a type.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &saved), 0);
    // open() returns the lowest free descriptor, which is closed again at once; only its number is
    // needed.
    const int lowestFree = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(lowestFree, 0);
    ::close(lowestFree);
    rlimit none = saved;
    none.rlim_cur = rlim_t(lowestFree + 4);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &none), 0);
    w.key(Qt::Key_V, Qt::ControlModifier);
    // The limit is restored right after Ctrl+V, so the starved part is only the attempt to start
    // the reader.
    setrlimit(RLIMIT_NOFILE, &saved);

    EXPECT_TRUE(QTest::qWaitFor([&] { return !messages.empty(); }, 10000));
    EXPECT_EQ(messages, std::vector<std::string>{"The picture reader could not be started."});
    EXPECT_TRUE(w.observe(0) == medium);
    // With descriptors again, the same reader starts and answers.
    messages.clear();
    w.key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !messages.empty(); }, 10000));
    // The same paste with descriptors available runs the script, whose "nogrid" answer gives the
    // no-grid message.
    EXPECT_EQ(messages, std::vector<std::string>{"No Sudoku grid was found in the picture."});
    qunsetenv("ZARVICK_PICTURE_READER");
}

// Chain colours are a view: they must touch no log, mark or digit, must survive entries and
// strike-outs in the coloured cell, and must go only when a new puzzle or position is laid.
TEST_F(InputTest, chainColoursAreAViewThatOnlyANewPuzzleTakesAway) {
    using board::ChainColour;
    // Row 1, column 2 of Easy (panel 2) can take 4 and 9. Undo and Redo are the end-to-end
    // test's, which sees every pixel.
    const int four = board::buttonNumber(2, 4);
    const int nine = board::buttonNumber(2, 9);
    struct Case {
        const char* what;
        std::function<void(Window&)> act;
        bool kept;
    };
    const Case cases[] = {
        {"an entry in the coloured cell",
         [](Window& w) { w.form.SpeedButton1Click(w.candidate(four)); }, true},
        {"a strike-out of the coloured candidate",
         [](Window& w) { w.form.SpeedButton1MouseDown(w.candidate(four), Qt::RightButton); }, true},
        {"Blank", [](Window& w) { w.form.btnBlankClick(); }, false},
        {"Medium", [](Window& w) { w.form.btnMediumClick(); }, false},
        {"a pasted position",
         [](Window& w) {
             QGuiApplication::clipboard()->setText(
                 QString::fromStdString(board::pencilMarkGrid(w.form.board().position())));
             w.key(Qt::Key_V, Qt::ControlModifier);
         },
         false},
    };
    for (const Case& c : cases) {
        Window w;
        // Shift with a click lays the first colour, with a right click its partner; a colour key
        // on the hovered cell lays the same colours.
        QTest::mouseClick(&w.candidate(four), Qt::LeftButton, Qt::ShiftModifier, QPoint(3, 3));
        w.pointAt(&w.cell(2));
        // With the pointer on cell 2, Ctrl+Alt+Shift+9 gives 9 the partner colour of the 4
        // coloured by the Shift click.
        w.key(Qt::Key_9, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
        ASSERT_EQ(w.form.views().colourOf(four), ChainColour::A) << c.what;
        ASSERT_EQ(w.form.views().colourOf(nine), ChainColour::APartner) << c.what;
        // Neither reached the board: no log line, no mark, no digit.
        const Observed uncoloured = [] {
            Window fresh;
            return fresh.observe(0);
        }();
        ASSERT_TRUE(w.observe(0) == uncoloured) << c.what;
        c.act(w);
        // Entering or striking the coloured 4 keeps colour A on it; Blank, Medium and a pasted
        // position all clear it to None.
        const auto want = c.kept ? ChainColour::A : ChainColour::None;
        EXPECT_EQ(w.form.views().colourOf(four), want) << c.what;
    }
    // Across every case, neither colouring nor the actions may beep.
    EXPECT_EQ(beeps, 0);
}
