/*
 * Tests pencilMarkGrid, which writes a board position as a framed grid of digits and candidates.
 * Tests readPosition, which recognises a pencil-mark grid, a candidate line or a library line, and
 * returns the position, the form and a problem sentence, or no value for text that stays puzzle
 * text. laid builds the reference position by loading a puzzle line onto a fresh PuzzleBoard over
 * a FakeHost, so its candidates are the board's own. Other helpers reshape the Easy grid or derive
 * other forms from it. Each ReaderCase expects the laid puzzle edited by its CellChanges, or an
 * empty Position when refused, and that position is compared as grid text and as a value.
 */
#include "fakehost.h"

#include "board/positiontext.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

using namespace board;

namespace {

constexpr std::string_view kEasyLine = "5.68.............6...6..132.8.3..2.5...9.1...7.1..8.6."
                                       "679..3...2.............94.8";

// The Easy puzzle just after it is laid, as a forum post shows it.
constexpr std::string_view kEasyGrid =
    ".---------------------.----------------------.--------------------.\n"
    "| 5      12349  6     | 8      123479   247  | 79     479    479  |\n"
    "| 13489  12349  23478 | 12457  1234579  2457 | 5789   45789  6    |\n"
    "| 489    49     478   | 6      4579     457  | 1      3      2    |\n"
    ":---------------------+----------------------+--------------------:\n"
    "| 49     8      4     | 3      467      467  | 2      1479   5    |\n"
    "| 34     23456  2345  | 9      24567    1    | 378    478    347  |\n"
    "| 7      23459  1     | 245    245      8    | 39     6      349  |\n"
    ":---------------------+----------------------+--------------------:\n"
    "| 6      7      9     | 1245   12458    3    | 5      125    1    |\n"
    "| 2      1345   3458  | 1457   145678   4567 | 35679  1579   1379 |\n"
    "| 13     135    35    | 1257   12567    9    | 4      1257   8    |\n"
    "'---------------------'----------------------'--------------------'\n";

// The position of a board on which the puzzle line was just laid.
Position laid(std::string_view line) {
    // A "." becomes 0 and any other character becomes its digit value; the line needs at least 81
    // characters.
    PuzzleDigits digits{};
    for (std::size_t i = 0; i < digits.size(); ++i)
        digits[i] = static_cast<std::int8_t>(line[i] == '.' ? 0 : line[i] - '0');
    // A new board for each call, so nothing from an earlier laying carries over into the position.
    FakeHost host;
    PuzzleBoard board(host);
    board.loadPuzzle(digits);
    return board.position();
}

// Copies the text between matches and puts to in place of each match. Once find gives npos,
// substr(at, npos - at) copies the rest and ends the loop: replaced("a-b-c", "-", "=") gives
// "a=b=c".
std::string replaced(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    for (std::size_t at = 0;;) {
        const std::size_t found = text.find(from, at);
        result += text.substr(at, found - at);
        if (found == std::string_view::npos)
            return result;
        result += to;
        at = found + from.size();
    }
}

// The frame's corners and the bars in another style; no column width changes.
std::string restyled(std::string_view grid, char corner, char bar) {
    // In kEasyGrid a '.' stands only at frame corners, so turning each of . : + ' into corner
    // changes no cell.
    std::string text(grid);
    for (char& ch : text)
        ch = ch == '|'                                                     ? bar
             : std::string_view(".:+'").find(ch) != std::string_view::npos ? corner
                                                                           : ch;
    return text;
}

// Nine characters a cell: the digit k at the k-th place where k is a candidate, else ".".
std::string candidateLine(const Position& position) {
    // Candidate d is bit d of the set, so bit 0 is unused. A cell holding 5 gives "....5....", and
    // candidates 1, 2, 3, 4 and 9 give "1234....9"; 81 cells make 729 characters.
    std::string line;
    for (std::size_t cell = 0; cell < position.digits.size(); ++cell) {
        for (int d = 1; d <= 9; ++d) {
            const bool listed = position.digits[cell] == 0
                                    ? (position.candidates[cell] & (1u << d)) != 0
                                    : position.digits[cell] == d;
            line += listed ? static_cast<char>('0' + d) : '.';
        }
    }
    return line;
}

// A solved grid, a row a line, with between after a row's first and second three digits.
std::string solvedRows(std::string_view between) {
    // Cell i gets (3 * row + band + column) % 9 + 1, with row = i / 9 and band = i / 27. So row 1
    // reads 123456789, row 2 reads 456789123, and row 4 starts with 2. between follows columns 3
    // and 6; column 9 ends the line.
    std::string text;
    for (int i = 0; i < 81; ++i) {
        text += static_cast<char>('1' + (i / 9 * 3 + i / 27 + i % 9) % 9);
        text += i % 9 == 8 ? std::string_view("\n") : i % 3 == 2 ? between : std::string_view();
    }
    return text;
}

// A change to the position the case starts from: the cell's digit and candidates.
struct CellChange {
    int row;
    int column;
    // 0 leaves the cell empty with the listed candidates; a digit places it.
    int digit;
    // Digit characters, each setting bit d of the cell's candidate set.
    std::string_view candidates;
};

struct ReaderCase {
    std::string what;
    std::string text;
    std::optional<PositionForm> form; // none: the text stays puzzle text
    std::string problem;
    std::vector<CellChange> changes = {}; // to the Easy puzzle's position, or to puzzle's
    // The line the expected position is laid from, before the changes.
    std::string_view puzzle = kEasyLine;
};

} // namespace

TEST(PositionText, writesThePencilMarkGridOfTheBoard) {
    EXPECT_EQ(pencilMarkGrid(laid(kEasyLine)), kEasyGrid);
}

TEST(PositionText, readsEachFormAndRefusesInItsOwnWords) {
    using enum PositionForm;
    // The laid Easy position as a candidate line of 729 characters.
    const std::string easyLine = candidateLine(laid(kEasyLine));
    // Fields are split at ':', and the givens are the fourth field. Cases that drop the final ':'
    // and append text put it in the fifth field, where deletions stand.
    const std::string library = ":0000:x:" + std::string(kEasyLine) + "::";
    std::string tabFields;
    for (std::size_t i = 0; i < kEasyLine.size(); ++i) {
        if (kEasyLine[i] != '.')
            tabFields += kEasyLine[i];
        tabFields += i % 9 == 8 ? '\n' : '\t';
    }
    // Keeps every word of the grid without '-' or '|'. This drops the frame lines and bars and
    // leaves the 81 cell words, each followed by a blank.
    std::string oneLine;
    std::istringstream words{std::string(kEasyGrid)};
    for (std::string word; words >> word;)
        oneLine += word.find_first_of("-|") == std::string::npos ? word + " " : "";
    const std::string solvedLine = replaced(solvedRows(""), "\n", "");
    std::string placedFour(kEasyLine);
    // Index 29 is row 4, column 3, whose only candidate in kEasyGrid is 4. Placing it there keeps
    // the puzzle free of clashes.
    placedFour[27 + 2] = '4';
    // In the library case with a placed digit, row 2, column 3 goes from 23478 to 238. The placed
    // 4 in its column drops the 4, and the deletion "723" drops the 7. The deletions "467" and
    // "999" name candidates that are not there, and the second line is not read. In the "digit out
    // of place" case, the last of the 729 places belongs to the 9 of row 9, column 9, so a 1 there
    // is refused.
    const ReaderCase cases[] = {
        {"grid as written", std::string(kEasyGrid), PencilMarkGrid, ""},
        {"star corners, ! bars", restyled(kEasyGrid, '*', '!'), PencilMarkGrid, ""},
        {"+ corners, : bars", restyled(kEasyGrid, '+', ':'), PencilMarkGrid, ""},
        {"= frame", replaced(kEasyGrid, "-", "="), PencilMarkGrid, ""},
        {"post around it, CRLF, tabs",
         "\xEF\xBB\xBFStuck here. Any hint? 1 2 3\r\n\r\n" +
             replaced(replaced(kEasyGrid, "\n", "\r\n"), "  ", "\t") +
             "\r\nThanks, and 1234 more words\n",
         PencilMarkGrid, ""},
        {"solved board, framed",
         pencilMarkGrid(laid(solvedLine)),
         PencilMarkGrid,
         "",
         {},
         solvedLine},
        {"no frame, one line", oneLine, PencilMarkGrid, ""},
        // A single digit is a placed digit unless a peer listing more candidates lists it.
        {"peer lists a given",
         replaced(kEasyGrid, "5      12349", "5      123459"),
         PencilMarkGrid,
         "",
         {{1, 1, 0, "5"}, {1, 2, 0, "123459"}}},
        {"lone candidate under a digit", replaced(kEasyGrid, "5      12349", "5      5"),
         PencilMarkGrid, "Row 1, column 2 has no candidate left."},
        {"two lone 8s in row 1", replaced(kEasyGrid, " 247  |", " 8  |"), PencilMarkGrid,
         "The digit 8 stands 2 times in row 1."},
        {"no candidate", replaced(kEasyGrid, "| 1257", "| ."), PencilMarkGrid,
         "Row 9, column 4 has no candidate left."},
        {"80 cells", replaced(kEasyGrid, "1257   8 ", "1257   "), PencilMarkGrid,
         "The pencil-mark grid holds 80 cells; a grid has 81."},
        {"82 cells", replaced(kEasyGrid, "1257   8 ", "1257   8 9 "), PencilMarkGrid,
         "The pencil-mark grid holds 82 cells; a grid has 81."},

        {"candidate line", easyLine, CandidateLine, ""},
        {"0 for no candidate, blanks around", "\n  " + replaced(easyLine, ".", "0") + " \r\n",
         CandidateLine, ""},
        {"728 characters", easyLine.substr(1), CandidateLine,
         "The candidate line holds 728 characters; a candidate line has 729."},
        {"809 characters", easyLine + std::string(80, '.'), CandidateLine,
         "The candidate line holds 809 characters; a candidate line has 729."},
        {"digit out of place", std::string(easyLine).replace(728, 1, "1"), CandidateLine,
         "The candidate line holds a 1 where the 9 of row 9, column 9 belongs."},

        {"library line", library, LibraryLine, ""},
        {"placed digit, deletions, more fields, a second line",
         ":0403:1 2:" + replaced(placedFour, "4", "+4") + ":723  467\t999:x:y:\n:0000:x:55::",
         LibraryLine,
         "",
         {{2, 3, 0, "238"}},
         placedFour},
        {"empty technique fields", "  :::" + std::string(kEasyLine) + "::", LibraryLine, ""},
        {"givens 80", ":0000:x:" + std::string(kEasyLine.substr(1)) + "::", LibraryLine,
         "The library line\u2019s givens hold 80 cells; a grid has 81."},
        {"givens letter", replaced(library, "94.8", "94x8"), LibraryLine,
         "The library line\u2019s givens hold \u201Cx\u201D, which is neither a digit nor an "
         "empty cell."},
        {"+ before no digit", replaced(library, "94.8", "94+.8"), LibraryLine,
         "The library line\u2019s givens hold a \u201C+\u201D that marks no digit."},
        {"deleted 1a5", library.substr(0, library.size() - 1) + "123 1a5:", LibraryLine,
         "The library line deletes \u201C1a5\u201D, which is not a digit, row and column triple."},
        {"deleted in row 0", library.substr(0, library.size() - 1) + "105:", LibraryLine,
         "The library line deletes \u201C105\u201D, which is not a digit, row and column triple."},
        // 9 is a candidate of row 1, columns 2 and 5: either deletion laid would show.
        {"two deletions run together",
         library.substr(0, library.size() - 1) + "912915:", LibraryLine,
         "The library line deletes \u201C912915\u201D, which is not a digit, row and column "
         "triple."},
        {"givens clash", replaced(library, "5.68", "5568"), LibraryLine,
         "The digit 5 stands 2 times in row 1."},
        {"all deleted", library.substr(0, library.size() - 1) + "443:", LibraryLine,
         "Row 4, column 3 has no candidate left."},

        {"puzzle line", std::string(kEasyLine), std::nullopt, ""},
        {"comma puzzle", std::string(kEasyPuzzle), std::nullopt, ""},
        {": bars on line 1, then digits run together",
         ": 5 . 6 : 8 . . : . . . :\n" + replaced(kEasyLine.substr(9), ".", " . "), std::nullopt,
         ""},
        {"tab fields", tabFields, std::nullopt, ""},
        {"solved grid in rows", solvedRows(""), std::nullopt, ""},
        {"solved grid in threes", solvedRows(" | "), std::nullopt, ""},
        {"puzzle after a digit run", "12\n" + std::string(kEasyLine.substr(2)), std::nullopt, ""},
        {"a digit run alone", "1234", std::nullopt, ""},
        {"puzzle line and candidate line", std::string(kEasyLine) + easyLine, std::nullopt, ""},
        {"810 characters: no candidate line", easyLine + std::string(81, '.'), std::nullopt, ""},
    };
    // No value means the text stays puzzle text; form, problem and position are checked only when
    // both the read and the case have one.
    for (const ReaderCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<PositionRead> read = readPosition(c.text);
        EXPECT_EQ(read.has_value(), c.form.has_value());
        if (!read || !c.form)
            continue;
        EXPECT_EQ(read->form, *c.form);
        EXPECT_EQ(read->why.english(), c.problem);
        Position want = c.problem.empty() ? laid(c.puzzle) : Position{};
        for (const auto& [row, column, digit, candidates] : c.changes) {
            // gridIndex counts cells from 1, and the arrays from 0.
            const auto cell = static_cast<std::size_t>(gridIndex(row, column) - 1);
            want.digits[cell] = static_cast<std::int8_t>(digit);
            // The candidates are cleared first, so a change replaces the cell's candidates rather
            // than adding to them.
            want.candidates[cell] = 0;
            for (const char ch : candidates)
                want.candidates[cell] |= static_cast<CandidateSet>(1u << (ch - '0'));
        }
        // The grid texts give a readable difference on failure; the equality then compares the
        // positions themselves.
        EXPECT_EQ(pencilMarkGrid(read->position), pencilMarkGrid(want));
        EXPECT_TRUE(read->position == want);
    }
}
