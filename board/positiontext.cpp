#include "positiontext.h"

#include "textscan.h"
#include "units.h"

#include <algorithm>
#include <bit>

namespace board {

namespace {

constexpr std::size_t kCells = kCellCount;
constexpr std::size_t kCandidateLineLength = 9 * kCells;

using CellSets = std::array<CandidateSet, kCellCount>;

bool isDigit(char ch) {
    return ch >= '1' && ch <= '9';
}

constexpr CandidateSet bitOf(int digit) {
    return static_cast<CandidateSet>(1u << digit);
}

constexpr const char* kContext = "PositionText";

// "Row 4, column 6" (or "row 4, column 6", as name says) for the cell from 0 in reading order.
Sentence cellName(std::size_t cell, const char* name) {
    const int p = static_cast<int>(cell) + 1;
    return phrase(kContext, name, {number(gridRow(p)), number(gridColumn(p))});
}

PositionRead refused(PositionForm form, Sentence why) {
    return {form, {}, std::move(why)};
}

std::string_view withoutBlanks(std::string_view text, std::string_view blanks) {
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// A cell listing one digit is that digit, placed, unless a peer that lists more than one
// candidate lists it too: forums write a placed digit and a lone candidate alike.
Position withSingleDigitsPlaced(const CellSets& listed) {
    Position position;
    for (std::size_t cell = 0; cell < kCells; ++cell) {
        const CandidateSet set = listed[cell];
        bool placed = std::popcount(set) == 1;
        for (const std::uint8_t peer : kPeers[cell + 1]) {
            if (placed && std::popcount(listed[peer - 1u]) > 1 && (listed[peer - 1u] & set) != 0)
                placed = false;
        }
        if (placed)
            position.digits[cell] = static_cast<std::int8_t>(std::countr_zero(set));
        else
            position.candidates[cell] = set;
    }
    return position;
}

// What every form checks last: digits that clash, then an empty cell whose candidates the
// digits of its peers take all. Candidates a peer's digit takes are dropped, as the board
// shows them excluded whatever the text says.
PositionRead finished(PositionForm form, Position position) {
    if (Sentence clash = repeatedDigitSentence(position.digits); !clash.empty())
        return refused(form, std::move(clash));
    for (std::size_t cell = 0; cell < kCells; ++cell) {
        if (position.digits[cell] != 0) {
            position.candidates[cell] = 0;
            continue;
        }
        CandidateSet taken = 0;
        for (const std::uint8_t peer : kPeers[cell + 1])
            taken |= bitOf(position.digits[peer - 1u]);
        position.candidates[cell] &= kAllCandidates & ~taken;
        if (position.candidates[cell] == 0)
            return refused(
                form,
                phrase(kContext, QT_TRANSLATE_NOOP("PositionText", "%1 has no candidate left."),
                       {cellName(cell, QT_TRANSLATE_NOOP("PositionText", "Row %1, column %2"))}));
    }
    return {form, position, {}};
}

// Pencil-mark grid, in any frame style and column widths:
//   .-----------------.------------------.------------------.
//   | 5    1234  6    | 8    1234  12347 | 2347  2479  3479 |
//   :-----------------+------------------+------------------:
//   '-----------------'------------------'------------------'
// A line splits into words at blanks and at the column bars "|", "!" and ":". A word of the
// characters "-=.:'*+" holding a "-" or "=" is frame; a lone "." is a cell with no candidate; a
// word of the digits 1 to 9 is a cell listing them. A line of nothing else is a grid line. The
// grid runs from the first grid line that holds a cell up to the next line that is not one, such
// as the words of a post around it; blank lines and frames do not end it.
enum class WordKind { Frame, Cell, Other };

constexpr std::string_view kColumnBars = "|!:";
constexpr std::string_view kFrameCharacters = "-=.:'*+";

WordKind kindOf(std::string_view word) {
    if (word == ".")
        return WordKind::Cell;
    if (std::all_of(word.begin(), word.end(), isDigit))
        return WordKind::Cell;
    const bool frame =
        word.find_first_not_of(kFrameCharacters) == std::string_view::npos &&
        (word.find('-') != std::string_view::npos || word.find('=') != std::string_view::npos);
    return frame ? WordKind::Frame : WordKind::Other;
}

bool isBlankOrBar(char ch) {
    return isBlank(ch) || kColumnBars.find(ch) != std::string_view::npos;
}

// Calls take(word) for each word of the line, split where splits(ch), until it returns false;
// false when one did.
template <typename Take> bool eachWord(std::string_view line, bool (*splits)(char), Take take) {
    for (std::size_t at = 0; at < line.size();) {
        if (splits(line[at])) {
            ++at;
            continue;
        }
        const std::size_t start = at;
        while (at < line.size() && !splits(line[at]))
            ++at;
        if (!take(line.substr(start, at - start)))
            return false;
    }
    return true;
}

struct GridCells {
    CellSets listed{}; // the first 81 cells
    std::size_t count = 0;
    bool someListMore = false;    // a cell lists two or more digits
    bool cornersNoPuzzle = false; // a frame has corners that puzzle text would read as cells
    bool framed = false;          // a frame line stands above the grid or inside it
};

GridCells gridCells(std::string_view text) {
    GridCells grid;
    for (std::size_t at = 0; at < text.size();) {
        const std::string_view line = nextLine(text, at);
        std::size_t cells = 0;
        bool corners = false;
        bool frame = false;
        const bool gridLine = eachWord(line, isBlankOrBar, [&](std::string_view word) {
            const WordKind kind = kindOf(word);
            cells += kind == WordKind::Cell ? 1 : 0;
            frame = frame || kind == WordKind::Frame;
            corners =
                corners || (kind == WordKind::Frame && word.find_first_of(".*'") != word.npos);
            return kind != WordKind::Other;
        });
        if (!gridLine && grid.count > 0)
            break;
        // Only the frame right above the grid is the grid's.
        grid.cornersNoPuzzle = gridLine && (grid.cornersNoPuzzle || corners);
        grid.framed = gridLine && (grid.framed || frame);
        if (!gridLine || cells == 0)
            continue;
        eachWord(line, isBlankOrBar, [&](std::string_view word) {
            if (kindOf(word) != WordKind::Cell)
                return true;
            CandidateSet set = 0;
            for (const char ch : word)
                set |= ch == '.' ? 0 : bitOf(ch - '0');
            if (grid.count < kCells)
                grid.listed[grid.count] = set;
            ++grid.count;
            grid.someListMore = grid.someListMore || std::popcount(set) > 1;
            return true;
        });
    }
    return grid;
}

// Candidate line: 729 characters, nine for each cell in reading order; the k-th of a cell's
// nine is the digit k where k is a candidate, and "." or "0" where it is not. Blanks and line
// ends may surround it. A line of these characters less than a row of cells away from 729 is
// taken for one that lost or gained characters.
bool fitsPlace(char ch, std::size_t at) {
    return ch == '.' || ch == '0' || ch == static_cast<char>('1' + at % 9);
}

bool looksLikeCandidateLine(std::string_view line) {
    const std::size_t off =
        std::max(line.size(), kCandidateLineLength) - std::min(line.size(), kCandidateLineLength);
    return off < kCells && line.find_first_not_of("0123456789.") == std::string_view::npos;
}

// Where the first character stands that is no candidate of its place; the size when none.
std::size_t firstMisplaced(std::string_view line) {
    std::size_t at = 0;
    while (at < line.size() && fitsPlace(line[at], at))
        ++at;
    return at;
}

PositionRead readCandidateLine(std::string_view line) {
    constexpr PositionForm kForm = PositionForm::CandidateLine;
    if (line.size() != kCandidateLineLength)
        return refused(
            kForm,
            countOf(kContext, line.size(), nullptr,
                    QT_TRANSLATE_NOOP("PositionText", "The candidate line holds 1 "
                                                      "character; a candidate line has 729."),
                    QT_TRANSLATE_N_NOOP("PositionText", "The candidate line holds %n characters; a "
                                                        "candidate line has 729.")));
    if (const std::size_t at = firstMisplaced(line); at != line.size()) {
        //: %1 is the character found, %2 the candidate that belongs there, %3 the cell
        //: ("row 4, column 6").
        return refused(
            kForm,
            phrase(kContext,
                   QT_TRANSLATE_NOOP("PositionText",
                                     "The candidate line holds a %1 where the %2 of %3 belongs."),
                   {verbatim(std::string(1, line[at])), number(long(at % 9 + 1)),
                    cellName(at / 9, QT_TRANSLATE_NOOP("PositionText", "row %1, column %2"))}));
    }
    CellSets listed{};
    for (std::size_t at = 0; at < line.size(); ++at)
        listed[at / 9] |= isDigit(line[at]) ? bitOf(line[at] - '0') : 0;
    return finished(kForm, withSingleDigitsPlaced(listed));
}

// Solver library line: ":<technique>:<candidates>:<givens>:<deleted>:", perhaps more fields:
//   :0000:x:5.68.........6...6..132.8.3..2.5...9.1...7.1..8.6.679..3...2.............94.8::123 145:
// <givens> holds the 81 cells in reading order: "1" to "9" a digit, "." or "0" an empty cell, and
// a "+" before a digit that the solver placed rather than was given. <deleted> holds
// blank-separated triples <digit><row><column>, candidates the solver struck out. The technique
// and candidates fields tell how the line was made, not what the board holds. Only the first
// line that is not blank is read: a library file holds a puzzle a line.
constexpr std::size_t kLibraryColons = 5;

// A frame drawn with ":" corners is no library line, however many it has.
bool isLibraryLine(std::string_view line) {
    return line.starts_with(':') &&
           static_cast<std::size_t>(std::count(line.begin(), line.end(), ':')) >= kLibraryColons &&
           line.find_first_not_of("-=.:'*+|! \t") != std::string_view::npos;
}

PositionRead readLibraryLine(std::string_view line) {
    constexpr PositionForm kForm = PositionForm::LibraryLine;
    std::array<std::string_view, 4> fields; // technique, candidates, givens, deleted
    std::size_t at = 1;
    for (std::string_view& field : fields) {
        const std::size_t end = line.find(':', at);
        field = line.substr(at, end - at);
        at = end + 1;
    }
    const std::string_view givens = withoutBlanks(fields[2], kBlanks);
    Position position;
    std::size_t cells = 0;
    for (std::size_t i = 0; i < givens.size(); ++i) {
        const char ch = givens[i];
        const bool placed = ch == '+';
        if (placed && (i + 1 == givens.size() || !isDigit(givens[i + 1])))
            return refused(kForm,
                           phrase(kContext, QT_TRANSLATE_NOOP("PositionText",
                                                              "The library line\u2019s givens "
                                                              "hold a \u201C+\u201D that marks "
                                                              "no digit.")));
        if (placed)
            continue;
        if (!isDigit(ch) && ch != '.' && ch != '0') {
            Sentence name = ch == ' ' ? quoted(" ") : characterName(givens, i);
            return refused(
                kForm,
                phrase(kContext,
                       QT_TRANSLATE_NOOP("PositionText", "The library line\u2019s givens hold %1, "
                                                         "which is neither a digit nor an empty "
                                                         "cell."),
                       {std::move(name)}));
        }
        if (cells < kCells) {
            position.digits[cells] = static_cast<std::int8_t>(isDigit(ch) ? ch - '0' : 0);
            position.candidates[cells] = isDigit(ch) ? 0 : kAllCandidates;
        }
        ++cells;
    }
    if (cells != kCells)
        return refused(
            kForm, countOf(kContext, cells, nullptr,
                           QT_TRANSLATE_NOOP("PositionText", "The library line\u2019s givens hold "
                                                             "1 cell; a grid has 81."),
                           QT_TRANSLATE_N_NOOP("PositionText", "The library line\u2019s givens "
                                                               "hold %n cells; a grid has 81.")));
    std::string_view malformed;
    eachWord(fields[3], isBlank, [&](std::string_view triple) {
        if (triple.size() != 3 || !std::all_of(triple.begin(), triple.end(), isDigit)) {
            malformed = triple;
            return false;
        }
        const std::size_t cell =
            static_cast<std::size_t>(gridIndex(triple[1] - '0', triple[2] - '0') - 1);
        position.candidates[cell] &= static_cast<CandidateSet>(~bitOf(triple[0] - '0'));
        return true;
    });
    if (!malformed.empty())
        return refused(
            kForm,
            phrase(kContext,
                   QT_TRANSLATE_NOOP("PositionText", "The library line deletes %1, which is not a "
                                                     "digit, row and column triple."),
                   {fieldName(malformed)}));
    return finished(kForm, position);
}

} // namespace

std::optional<PositionRead> readPosition(std::string_view text) {
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());

    std::string_view firstLine;
    for (std::size_t at = 0; at < text.size() && firstLine.empty();)
        firstLine = withoutBlanks(nextLine(text, at), kBlanks);
    if (isLibraryLine(firstLine))
        return readLibraryLine(firstLine);

    // A form damaged in its length is refused only where puzzle text cannot be read either.
    const auto refusedUnlessPuzzle = [text](PositionRead read) -> std::optional<PositionRead> {
        if (readPuzzleText(text, std::string_view()).ok())
            return std::nullopt;
        return read;
    };

    const std::string_view line = withoutBlanks(text, " \t\v\f\r\n");
    if (looksLikeCandidateLine(line)) {
        PositionRead read = readCandidateLine(line);
        if (line.size() != kCandidateLineLength || firstMisplaced(line) != line.size())
            return refusedUnlessPuzzle(std::move(read));
        return read;
    }

    // A grid of single digits is puzzle text, unless its frame is one that puzzle text would
    // misread, such as the one the writer draws for a board without two candidates in a cell.
    const GridCells grid = gridCells(text);
    if (!grid.someListMore && !grid.cornersNoPuzzle)
        return std::nullopt;
    // Digits without a frame that make no grid ("1234") are puzzle text gone wrong, and its
    // reader says best what is wrong with them.
    if (grid.count != kCells && !grid.framed)
        return std::nullopt;
    if (grid.count != kCells) {
        return refusedUnlessPuzzle(
            refused(PositionForm::PencilMarkGrid,
                    countOf(kContext, grid.count, nullptr,
                            QT_TRANSLATE_NOOP("PositionText",
                                              "The pencil-mark grid holds 1 cell; a grid has 81."),
                            QT_TRANSLATE_N_NOOP("PositionText", "The pencil-mark grid holds %n "
                                                                "cells; a grid has 81."))));
    }
    return finished(PositionForm::PencilMarkGrid, withSingleDigitsPlaced(grid.listed));
}

std::string pencilMarkGrid(const Position& position) {
    std::array<std::string, kCellCount> cells;
    std::array<std::size_t, 9> widths{};
    for (std::size_t cell = 0; cell < kCells; ++cell) {
        std::string& text = cells[cell];
        const int digit = position.digits[cell];
        CandidateSet listed = digit != 0 ? bitOf(digit) : position.candidates[cell];
        for (const std::uint8_t peer : kPeers[cell + 1]) {
            if (digit == 0)
                listed &= static_cast<CandidateSet>(~bitOf(position.digits[peer - 1u]));
        }
        for (int d = 1; d <= 9; ++d) {
            if ((listed & bitOf(d)) != 0)
                text.push_back(static_cast<char>('0' + d));
        }
        if (text.empty())
            text.push_back('.');
        widths[cell % 9] = std::max(widths[cell % 9], text.size());
    }

    // Each block is a blank, its three columns two blanks apart, and a blank before the bar.
    const auto frame = [&widths](char left, char middle, char right) {
        std::string line(1, left);
        for (std::size_t block = 0; block < 3; ++block) {
            const std::size_t* w = &widths[3 * block];
            line += std::string(w[0] + w[1] + w[2] + 6, '-');
            line += block < 2 ? middle : right;
        }
        return line + "\n";
    };
    std::string grid = frame('.', '.', '.');
    for (std::size_t row = 0; row < 9; ++row) {
        std::string line = "|";
        for (std::size_t column = 0; column < 9; ++column) {
            const std::string& text = cells[row * 9 + column];
            line += column % 3 == 0 ? " " : "  ";
            line += text + std::string(widths[column] - text.size(), ' ');
            line += column % 3 == 2 ? " |" : "";
        }
        grid += line + "\n";
        if (row == 2 || row == 5)
            grid += frame(':', '+', ':');
    }
    return grid + frame('\'', '\'', '\'');
}

} // namespace board
