#pragma once

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

// Every sentence the program says to a screen reader, built from one table of texts so that the
// same thing is always said in the same words. Plain data in, text out.
namespace announcements {

enum class Phrase {
    Cell,          // a cell's reading: "Row 3, column 2: " and what it shows
    Candidates,    // what an empty cell shows
    NoCandidates,  // an empty cell whose every candidate is excluded or struck
    StruckOut,     // added to an empty cell's reading
    Excluded,      // added when an entry beeps because a peer holds the digit
    WasStruck,     // added when an entry beeps because the digit was struck out
    UndoneStrike,  // Undo took back a strike-out's log line only
    UndoneRestore, // the same for a restore
    RedoneStrike,  // Redo put a strike-out's line back only
    RedoneRestore,
    NothingToUndo,
    NothingToRedo,
    EasyPuzzle, // Easy, Medium or Hard laid, with its givens
    MediumPuzzle,
    HardPuzzle,
    BlankBoard, // Blank
    Laid,       // a puzzle from the clipboard, a file or a drop, with its givens
    LaidOne,
    LaidNone,
    Hint, // one candidate a hint shows in large type
    NoStraggler,
    NoRemaining,
    HintsGone, // Check for Stragglers pressed again while its hints showed
    // The digit filter: turned on, off, and where its digit can go around a cell.
    FilterDigit,
    FilterDigitOne,
    FilterDigitNone,
    FilterTwo,
    FilterTwoOne,
    FilterTwoNone,
    FilterOff,
    WhereRow,
    RowHolds,
    WhereColumn,
    ColumnHolds,
    WhereBlock,
    BlockHolds,
    TwoWhereRow, // the same for the cells with two candidates
    ColumnsList,
    ColumnOnly,
    RowsList,
    RowOnly,
    PlacesList,
    PlaceOnly,
    BlockPlace,
    Nowhere,
    WhereJoin,
    NoFilter,
    NoCellChosen,
    NoMarkedLeft,
    NoMarkedRight,
    NoMarkedUp,
    NoMarkedDown,
    // Positions: copied, and laid with how many digits and struck candidates.
    PositionCopied,
    PositionLaid,
    PositionLaidOne,
    PositionLaidNone,
    StruckCandidates,
    OneStruckCandidate,
    NoStruckCandidates,
    // Chain colours, each colour with sentences of its own: laid, in a cell's reading, and
    // where it stands.
    ColouredGreen,
    ColouredPink,
    ColouredOrange,
    ColouredPurple,
    ColourRemoved,
    ColoursCleared,
    CellGreen,
    CellPink,
    CellOrange,
    CellPurple,
    CellColours,
    WhereGreen,
    WherePink,
    WhereOrange,
    WherePurple,
    NoGreen,
    NoPink,
    NoOrange,
    NoPurple,
    ColourPlace,
    PairGreenPink,
    PairOrangePurple,
    NoColourPair,
    ListSeparator,
    HintSeparator,
    TwoSentences,
};

// The phrase in the player's language with its %1, %2 ... filled in; sayCounted fills %n with
// count as well, in the plural form the language uses for it.
QString say(Phrase phrase, const QStringList& arguments = {});
QString sayCounted(Phrase phrase, int count, const QStringList& arguments = {});

// A cell as a sighted player sees it: its digit, or its candidates that are neither excluded
// nor struck out, and those struck out. Digit lists are ascending, without repeats.
struct Cell {
    int row = 0;
    int column = 0;
    int digit = 0; // 0 while empty
    std::vector<int> candidates;
    std::vector<int> struck;
    // The chain colours on its shown candidates, as (digit, colour 1 to 4: green, pink, orange,
    // purple), by digit.
    std::vector<std::pair<int, int>> colours;
};

// "Row 3, column 2: 7", "Row 3, column 2: empty, candidates 4 9, struck out 2", and "; 5 green"
// for its colours.
QString reading(const Cell& cell);

// A digit entered where a peer at (peerRow, peerColumn) holds it already.
QString enteredExcluded(const Cell& cell, int peerRow, int peerColumn);
QString enteredStruck(const Cell& cell);

// A puzzle laid from where it came from ("the clipboard"), and how many digits it gives. Easy,
// Medium, Hard and Blank have sentences of their own.
QString laidPuzzle(const QString& source, int givens);
// A position laid: where it came from, how many digits it gives and how many candidates it
// struck out.
QString laidPosition(const QString& source, int digits, int struck);

// The candidates a hint shows in large type, each as (row, column, digit), in reading order.
struct HintedCandidate {
    int row;
    int column;
    int digit;
};
QString hints(const std::vector<HintedCandidate>& shown, Phrase noneFound);

// The digit filter turned on a digit, with how many cells can take it, or on the cells with two
// candidates, with how many there are; or turned off.
QString filterDigit(int digit, int cells);
QString filterTwo(int cells);

// Where the filter's digit (0 for the cells with two candidates) can go in the row, the column
// and the block of one cell; a unit that holds the digit says so instead.
// A chain colour (1 to 4: green, pink, orange, purple) laid on digit at (row, column).
QString coloured(int colour, int digit, int row, int column);

// Where the candidates of a pair's two colours stand, each as (row, column, digit) in reading
// order: "Green: 5 at row 3 column 2. Pink: none."
struct ColourPlaces {
    int colour; // 1 to 4
    std::vector<HintedCandidate> places;
};
QString colourWhere(const ColourPlaces& first, const ColourPlaces& partner);

struct Where {
    int digit = 0;
    int row = 0;
    int column = 0;
    int block = 0;
    bool rowHolds = false;
    bool columnHolds = false;
    bool blockHolds = false;
    std::vector<int> inRow;                   // columns, ascending
    std::vector<int> inColumn;                // rows, ascending
    std::vector<std::pair<int, int>> inBlock; // (row, column), in reading order
};
QString where(const Where& places);

} // namespace announcements
