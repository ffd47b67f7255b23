/*
 * Turns plain data about cells, hints, filters, laid puzzles and chain colours into the sentences
 * a screen reader speaks, all drawn from one constant table of translatable texts keyed by Phrase.
 * say and sayCounted find a phrase in that table, translate it in the "Announcements" context and
 * fill its %1 to %3 in a single pass; sayCounted also hands translate a count, so the language's
 * plural form is chosen and %n filled. The public builders compose these phrases, often passing
 * one finished phrase as an argument of another, as reading does with a cell's candidates. The
 * helpers in the anonymous namespace turn number lists into words and choose the none, one or many
 * wording of a count. Nothing is shared between calls except the constant table.
 */
#include "announcements.h"

#include <QCoreApplication>

#include <array>
#include <utility>

namespace announcements {

namespace {

// Sentences are short and start with what changed, since a screen reader user hears them while
// moving on; "Ctrl+4" names the key the player presses. Each is a source text of the context
// "Announcements": Orca speaks them, none is shown. A count that can be any number is a %n
// text; 0 and 1 have texts of their own, as English says "no cell" and "1 cell".
constexpr std::array kTexts{
    std::pair{Phrase::Cell, QT_TRANSLATE_NOOP("Announcements", "Row %1, column %2: %3")},
    std::pair{Phrase::Candidates, QT_TRANSLATE_NOOP("Announcements", "empty, candidates %1")},
    std::pair{Phrase::NoCandidates, QT_TRANSLATE_NOOP("Announcements", "empty, no candidates")},
    //: Added to a cell's reading after its candidates.
    std::pair{Phrase::StruckOut, QT_TRANSLATE_NOOP("Announcements", ", struck out %1")},
    //: Added to a cell's reading when a digit entered there is excluded by a peer.
    std::pair{Phrase::Excluded,
              QT_TRANSLATE_NOOP("Announcements", "; %1 was excluded here by row %2, column %3")},
    //: Added to a cell's reading when a digit entered there was struck out.
    std::pair{Phrase::WasStruck, QT_TRANSLATE_NOOP("Announcements", "; %1 was struck out here")},
    std::pair{Phrase::UndoneStrike,
              QT_TRANSLATE_NOOP("Announcements", "Undone in the log only: %1 stays struck out at "
                                                 "row %2, column %3; Ctrl+%1 restores it")},
    std::pair{Phrase::UndoneRestore,
              QT_TRANSLATE_NOOP("Announcements", "Undone in the log only: %1 stays restored at row "
                                                 "%2, column %3; Ctrl+%1 strikes it out")},
    std::pair{
        Phrase::RedoneStrike,
        QT_TRANSLATE_NOOP("Announcements",
                          "Redone in the log only: %1 stays struck out at row %2, column %3")},
    std::pair{Phrase::RedoneRestore,
              QT_TRANSLATE_NOOP("Announcements",
                                "Redone in the log only: %1 stays restored at row %2, column %3")},
    std::pair{Phrase::NothingToUndo, QT_TRANSLATE_NOOP("Announcements", "Nothing to undo")},
    std::pair{Phrase::NothingToRedo, QT_TRANSLATE_NOOP("Announcements", "Nothing to redo")},
    //: The puzzles of the New buttons Easy, Medium and Hard, named as the buttons are.
    std::pair{Phrase::EasyPuzzle, QT_TRANSLATE_N_NOOP("Announcements", "Easy puzzle, %n givens")},
    std::pair{Phrase::MediumPuzzle,
              QT_TRANSLATE_N_NOOP("Announcements", "Medium puzzle, %n givens")},
    std::pair{Phrase::HardPuzzle, QT_TRANSLATE_N_NOOP("Announcements", "Hard puzzle, %n givens")},
    std::pair{Phrase::BlankBoard, QT_TRANSLATE_NOOP("Announcements", "Blank board, no givens")},
    //: %1 is where it came from ("the clipboard", "the file “…”").
    std::pair{Phrase::Laid, QT_TRANSLATE_N_NOOP("Announcements", "Puzzle from %1, %n givens")},
    std::pair{Phrase::LaidOne, QT_TRANSLATE_NOOP("Announcements", "Puzzle from %1, 1 given")},
    std::pair{Phrase::LaidNone, QT_TRANSLATE_NOOP("Announcements", "Puzzle from %1, no givens")},
    std::pair{Phrase::Hint, QT_TRANSLATE_NOOP("Announcements", "Row %1, column %2: %3")},
    std::pair{Phrase::NoStraggler,
              QT_TRANSLATE_NOOP("Announcements", "No cell is down to one candidate")},
    std::pair{Phrase::NoRemaining,
              QT_TRANSLATE_NOOP("Announcements",
                                "No digit is down to one place in a row, column or block")},
    std::pair{Phrase::HintsGone, QT_TRANSLATE_NOOP("Announcements", "Hints hidden")},
    //: %1 is the digit; the count says how many cells can take it.
    std::pair{Phrase::FilterDigit,
              QT_TRANSLATE_N_NOOP("Announcements", "Filter %1: %n cells can take %1")},
    std::pair{Phrase::FilterDigitOne,
              QT_TRANSLATE_NOOP("Announcements", "Filter %1: 1 cell can take %1")},
    std::pair{Phrase::FilterDigitNone,
              QT_TRANSLATE_NOOP("Announcements", "Filter %1: no cell can take %1")},
    std::pair{Phrase::FilterTwo,
              QT_TRANSLATE_N_NOOP("Announcements", "Filter: %n cells have two candidates")},
    std::pair{Phrase::FilterTwoOne,
              QT_TRANSLATE_NOOP("Announcements", "Filter: 1 cell has two candidates")},
    std::pair{Phrase::FilterTwoNone,
              QT_TRANSLATE_NOOP("Announcements", "Filter: no cell has two candidates")},
    std::pair{Phrase::FilterOff, QT_TRANSLATE_NOOP("Announcements", "Filter off")},
    //: The filter's places of digit %1 around a cell: row, then column, then block.
    std::pair{Phrase::WhereRow, QT_TRANSLATE_NOOP("Announcements", "%1 in row %2: %3")},
    std::pair{Phrase::RowHolds, QT_TRANSLATE_NOOP("Announcements", "%1: row %2 holds %1")},
    std::pair{Phrase::WhereColumn, QT_TRANSLATE_NOOP("Announcements", "in column %1: %2")},
    std::pair{Phrase::ColumnHolds, QT_TRANSLATE_NOOP("Announcements", "column %1 holds %2")},
    std::pair{Phrase::WhereBlock, QT_TRANSLATE_NOOP("Announcements", "in block %1: %2")},
    std::pair{Phrase::BlockHolds, QT_TRANSLATE_NOOP("Announcements", "block %1 holds %2")},
    std::pair{Phrase::TwoWhereRow,
              QT_TRANSLATE_NOOP("Announcements", "Cells with two candidates in row %1: %2")},
    std::pair{Phrase::ColumnsList, QT_TRANSLATE_NOOP("Announcements", "columns %1 and %2")},
    std::pair{Phrase::ColumnOnly, QT_TRANSLATE_NOOP("Announcements", "column %1 only")},
    std::pair{Phrase::RowsList, QT_TRANSLATE_NOOP("Announcements", "rows %1 and %2")},
    std::pair{Phrase::RowOnly, QT_TRANSLATE_NOOP("Announcements", "row %1 only")},
    std::pair{Phrase::PlacesList, QT_TRANSLATE_NOOP("Announcements", "%1 and %2")},
    std::pair{Phrase::PlaceOnly, QT_TRANSLATE_NOOP("Announcements", "%1 only")},
    std::pair{Phrase::BlockPlace, QT_TRANSLATE_NOOP("Announcements", "row %1 column %2")},
    std::pair{Phrase::Nowhere, QT_TRANSLATE_NOOP("Announcements", "nowhere")},
    std::pair{Phrase::WhereJoin, QT_TRANSLATE_NOOP("Announcements", "%1; %2; %3")},
    std::pair{Phrase::NoFilter,
              QT_TRANSLATE_NOOP("Announcements",
                                "No filter is on; Alt+1 to Alt+9 show where a digit can go")},
    std::pair{Phrase::NoCellChosen,
              QT_TRANSLATE_NOOP("Announcements", "No cell chosen; the arrow keys choose one")},
    std::pair{Phrase::NoMarkedLeft,
              QT_TRANSLATE_NOOP("Announcements", "No marked cell to the left")},
    std::pair{Phrase::NoMarkedRight,
              QT_TRANSLATE_NOOP("Announcements", "No marked cell to the right")},
    std::pair{Phrase::NoMarkedUp, QT_TRANSLATE_NOOP("Announcements", "No marked cell above")},
    std::pair{Phrase::NoMarkedDown, QT_TRANSLATE_NOOP("Announcements", "No marked cell below")},
    std::pair{Phrase::PositionCopied,
              QT_TRANSLATE_NOOP("Announcements", "Position copied with its candidates")},
    //: %1 is where it came from ("the clipboard"), %2 how many candidates it struck out ("5
    //: candidates struck out").
    std::pair{Phrase::PositionLaid,
              QT_TRANSLATE_N_NOOP("Announcements", "Position from %1, %n digits, %2")},
    std::pair{Phrase::PositionLaidOne,
              QT_TRANSLATE_NOOP("Announcements", "Position from %1, 1 digit, %2")},
    std::pair{Phrase::PositionLaidNone,
              QT_TRANSLATE_NOOP("Announcements", "Position from %1, no digits, %2")},
    std::pair{Phrase::StruckCandidates,
              QT_TRANSLATE_N_NOOP("Announcements", "%n candidates struck out")},
    std::pair{Phrase::OneStruckCandidate,
              QT_TRANSLATE_NOOP("Announcements", "1 candidate struck out")},
    std::pair{Phrase::NoStruckCandidates,
              QT_TRANSLATE_NOOP("Announcements", "no candidates struck out")},
    //: %1 is the digit a chain colour was laid on; it stands at row %2, column %3.
    std::pair{Phrase::ColouredGreen,
              QT_TRANSLATE_NOOP("Announcements", "%1 coloured green in row %2, column %3.")},
    std::pair{Phrase::ColouredPink,
              QT_TRANSLATE_NOOP("Announcements", "%1 coloured pink in row %2, column %3.")},
    std::pair{Phrase::ColouredOrange,
              QT_TRANSLATE_NOOP("Announcements", "%1 coloured orange in row %2, column %3.")},
    std::pair{Phrase::ColouredPurple,
              QT_TRANSLATE_NOOP("Announcements", "%1 coloured purple in row %2, column %3.")},
    std::pair{Phrase::ColourRemoved, QT_TRANSLATE_NOOP("Announcements", "Colour removed.")},
    std::pair{Phrase::ColoursCleared, QT_TRANSLATE_NOOP("Announcements", "Colours cleared.")},
    //: A candidate's colour in a cell's reading: %1 is the digit.
    std::pair{Phrase::CellGreen, QT_TRANSLATE_NOOP("Announcements", "%1 green")},
    std::pair{Phrase::CellPink, QT_TRANSLATE_NOOP("Announcements", "%1 pink")},
    std::pair{Phrase::CellOrange, QT_TRANSLATE_NOOP("Announcements", "%1 orange")},
    std::pair{Phrase::CellPurple, QT_TRANSLATE_NOOP("Announcements", "%1 purple")},
    //: A cell's reading (%1) followed by the colours of its candidates (%2).
    std::pair{Phrase::CellColours, QT_TRANSLATE_NOOP("Announcements", "%1; %2")},
    //: %1 lists where the colour stands ("5 at row 3 column 2, 5 at row 7 column 2").
    std::pair{Phrase::WhereGreen, QT_TRANSLATE_NOOP("Announcements", "Green: %1.")},
    std::pair{Phrase::WherePink, QT_TRANSLATE_NOOP("Announcements", "Pink: %1.")},
    std::pair{Phrase::WhereOrange, QT_TRANSLATE_NOOP("Announcements", "Orange: %1.")},
    std::pair{Phrase::WherePurple, QT_TRANSLATE_NOOP("Announcements", "Purple: %1.")},
    std::pair{Phrase::NoGreen, QT_TRANSLATE_NOOP("Announcements", "No candidate is green.")},
    std::pair{Phrase::NoPink, QT_TRANSLATE_NOOP("Announcements", "No candidate is pink.")},
    std::pair{Phrase::NoOrange, QT_TRANSLATE_NOOP("Announcements", "No candidate is orange.")},
    std::pair{Phrase::NoPurple, QT_TRANSLATE_NOOP("Announcements", "No candidate is purple.")},
    //: One candidate of a colour: digit %1 at row %2, column %3.
    std::pair{Phrase::ColourPlace, QT_TRANSLATE_NOOP("Announcements", "%1 at row %2 column %3")},
    std::pair{Phrase::PairGreenPink,
              QT_TRANSLATE_NOOP("Announcements", "Colours green and pink; Shift and a click lays "
                                                 "green, Shift and a right click pink")},
    std::pair{Phrase::PairOrangePurple,
              QT_TRANSLATE_NOOP("Announcements", "Colours orange and purple; Shift and a click "
                                                 "lays orange, Shift and a right click purple")},
    std::pair{
        Phrase::NoColourPair,
        QT_TRANSLATE_NOOP("Announcements",
                          "No colours chosen; A chooses green and pink, B orange and purple")},
    //: Between the items of a list said by Orca.
    std::pair{Phrase::ListSeparator, QT_TRANSLATE_NOOP("Announcements", ", ")},
    //: Between two hints: "Row 1, column 2: 5; Row 4, column 7: 3".
    std::pair{Phrase::HintSeparator, QT_TRANSLATE_NOOP("Announcements", "; ")},
    //: Two sentences said one after the other.
    std::pair{Phrase::TwoSentences, QT_TRANSLATE_NOOP("Announcements", "%1 %2")},
};

// Joins the digits with one space between them and none at either end: {4, 9} gives "4 9". An
// empty list gives an empty string, which reading never passes because it tests for emptiness
// first.
QString digits(const std::vector<int>& list) {
    QString text;
    for (int d : list) {
        if (!text.isEmpty())
            text += u' ';
        text += QString::number(d);
    }
    return text;
}

// "columns 2, 5 and 7", "column 2 only", "nowhere": a list of places in words.
QString places(const QStringList& each, Phrase list, Phrase only) {
    // No items say Nowhere, one item fills the "only" phrase, and more fill the list phrase with
    // all but the last joined by the list separator as %1 and the last as %2: {"2", "5", "7"} with
    // ColumnsList gives "columns 2, 5 and 7", and {"2", "5"} gives "columns 2 and 5".
    if (each.isEmpty())
        return say(Phrase::Nowhere);
    if (each.size() == 1)
        return say(only, {each.front()});
    return say(list, {each.mid(0, each.size() - 1).join(say(Phrase::ListSeparator)), each.back()});
}

// Each number becomes its own string, so that places can join them with the language's separator
// and its "and".
QStringList numbers(const std::vector<int>& list) {
    QStringList each;
    for (int n : list)
        each.append(QString::number(n));
    return each;
}

// A sentence for none, one, or a counted many.
QString countOf(int count, Phrase none, Phrase one, Phrase many, const QStringList& arguments) {
    // 0 and 1 take fixed texts of their own, and only from 2 up does sayCounted fill %n:
    // laidPuzzle("the clipboard", 30) gives "Puzzle from the clipboard, 30 givens", while 1 gives
    // "Puzzle from the clipboard, 1 given".
    if (count == 0)
        return say(none, arguments);
    if (count == 1)
        return say(one, arguments);
    return sayCounted(many, count, arguments);
}

} // namespace

// A count of -1 tells QCoreApplication::translate that no count is given, so no plural form is
// chosen; a phrase that holds %n has to go through sayCounted instead.
QString say(Phrase phrase, const QStringList& arguments) {
    return sayCounted(phrase, -1, arguments);
}

// The table is searched front to back and the first entry whose key matches is used; a phrase with
// no entry gives an empty QString.
QString sayCounted(Phrase phrase, int count, const QStringList& a) {
    for (const auto& [key, text] : kTexts) {
        if (key != phrase)
            continue;
        // One pass over the text, so that an argument holding "%2" is left as it is.
        const QString t = QCoreApplication::translate("Announcements", text, nullptr, count);
        // The multi-argument QString::arg fills the lowest-numbered markers, and a marker used
        // twice is filled at every place: "Filter %1: %n cells can take %1" with {"5"} and a count
        // of 12 gives "Filter 5: 12 cells can take 5". With no arguments the translated text is
        // returned as it is; any argument after the third is not used.
        switch (a.size()) {
        case 0:
            return t;
        case 1:
            return t.arg(a[0]);
        case 2:
            return t.arg(a[0], a[1]);
        default:
            return t.arg(a[0], a[1], a[2]);
        }
    }
    return {};
}

// A cell with a digit shows only that digit; an empty cell shows its candidates, or NoCandidates,
// followed by what was struck out. Row 3, column 2, empty, candidates {4, 9}, struck {2}, colours
// {(4, 1)} gives "Row 3, column 2: empty, candidates 4 9, struck out 2; 4 green".
QString reading(const Cell& cell) {
    // Indexed by colour minus 1, so colours 1 to 4 map to green, pink, orange and purple; a colour
    // must stay within 1 to 4.
    static constexpr std::array kCellColours{Phrase::CellGreen, Phrase::CellPink,
                                             Phrase::CellOrange, Phrase::CellPurple};
    QString shows;
    if (cell.digit != 0) {
        shows = QString::number(cell.digit);
    } else {
        shows = cell.candidates.empty() ? say(Phrase::NoCandidates)
                                        : say(Phrase::Candidates, {digits(cell.candidates)});
        // The struck-out part is added only to an empty cell's reading, so a cell with a digit
        // names neither list.
        if (!cell.struck.empty())
            shows += say(Phrase::StruckOut, {digits(cell.struck)});
    }
    const QString text =
        say(Phrase::Cell, {QString::number(cell.row), QString::number(cell.column), shows});
    if (cell.colours.empty())
        return text;
    QStringList each;
    // The colours are said in the order of the vector, which Cell keeps by digit, and are joined
    // with the list separator.
    for (const auto& [digit, colour] : cell.colours)
        each.append(say(kCellColours[std::size_t(colour - 1)], {QString::number(digit)}));
    return say(Phrase::CellColours, {text, each.join(say(Phrase::ListSeparator))});
}

// Colour 2 laid on digit 5 at row 3, column 2 gives "5 coloured pink in row 3, column 2."; the
// colour must be 1 to 4, as it indexes kColoured.
QString coloured(int colour, int digit, int row, int column) {
    static constexpr std::array kColoured{Phrase::ColouredGreen, Phrase::ColouredPink,
                                          Phrase::ColouredOrange, Phrase::ColouredPurple};
    return say(kColoured[std::size_t(colour - 1)],
               {QString::number(digit), QString::number(row), QString::number(column)});
}

// Always yields two sentences, the first colour's and then its partner's, joined by TwoSentences:
// green at (3, 2, 5) and no pink gives "Green: 5 at row 3 column 2. No candidate is pink.".
QString colourWhere(const ColourPlaces& first, const ColourPlaces& partner) {
    static constexpr std::array kWhere{Phrase::WhereGreen, Phrase::WherePink, Phrase::WhereOrange,
                                       Phrase::WherePurple};
    static constexpr std::array kNone{Phrase::NoGreen, Phrase::NoPink, Phrase::NoOrange,
                                      Phrase::NoPurple};
    QStringList sentences;
    for (const ColourPlaces* colour : {&first, &partner}) {
        // Both arrays are indexed by colour minus 1, so each ColourPlaces must hold a colour of 1
        // to 4.
        const auto index = std::size_t(colour->colour - 1);
        if (colour->places.empty()) {
            sentences.append(say(kNone[index]));
            continue;
        }
        QStringList each;
        // Each candidate is said as "digit at row r column c", in the order the caller gave, which
        // is reading order.
        for (const HintedCandidate& c : colour->places)
            each.append(say(Phrase::ColourPlace, {QString::number(c.digit), QString::number(c.row),
                                                  QString::number(c.column)}));
        sentences.append(say(kWhere[index], {each.join(say(Phrase::ListSeparator))}));
    }
    return say(Phrase::TwoSentences, {sentences[0], sentences[1]});
}

QString enteredExcluded(const Cell& cell, int peerRow, int peerColumn) {
    return reading(cell) +
           say(Phrase::Excluded, {QString::number(cell.digit), QString::number(peerRow),
                                  QString::number(peerColumn)});
}

// Built like enteredExcluded, with the struck-out clause in place of the peer: "Row 3, column 2:
// 5; 5 was struck out here".
QString enteredStruck(const Cell& cell) {
    return reading(cell) + say(Phrase::WasStruck, {QString::number(cell.digit)});
}

// The source fills %1 in each of the three forms, and the count picks the form, as in countOf.
QString laidPuzzle(const QString& source, int count) {
    return countOf(count, Phrase::LaidNone, Phrase::LaidOne, Phrase::Laid, {source});
}

// The struck count is put into words first and then nested as %2 of the digits sentence; the two
// counts choose their wording on their own: 30 digits and 0 struck from "the clipboard" give
// "Position from the clipboard, 30 digits, no candidates struck out".
QString laidPosition(const QString& source, int digits, int struck) {
    const QString s = countOf(struck, Phrase::NoStruckCandidates, Phrase::OneStruckCandidate,
                              Phrase::StruckCandidates, {});
    return countOf(digits, Phrase::PositionLaidNone, Phrase::PositionLaidOne, Phrase::PositionLaid,
                   {source, s});
}

// With no candidates shown the caller's own phrase is said, such as NoStraggler or NoRemaining;
// otherwise each hint becomes "Row r, column c: d", and the hints are joined by "; ".
QString hints(const std::vector<HintedCandidate>& shown, Phrase noneFound) {
    if (shown.empty())
        return say(noneFound);
    QStringList each;
    for (const HintedCandidate& c : shown)
        each.append(say(Phrase::Hint, {QString::number(c.row), QString::number(c.column),
                                       QString::number(c.digit)}));
    return each.join(say(Phrase::HintSeparator));
}

// Digit 5 with 0 cells gives "Filter 5: no cell can take 5", with 1 cell "Filter 5: 1 cell can
// take 5", and with 12 cells the counted form.
QString filterDigit(int digit, int cells) {
    return countOf(cells, Phrase::FilterDigitNone, Phrase::FilterDigitOne, Phrase::FilterDigit,
                   {QString::number(digit)});
}

// The same three-way choice as filterDigit, with no digit to fill in.
QString filterTwo(int cells) {
    return countOf(cells, Phrase::FilterTwoNone, Phrase::FilterTwoOne, Phrase::FilterTwo, {});
}

// Builds three clauses, for the row, the column and the block, and joins them with "; ". Digit 5
// at row 3, column 2, block 1, with inRow {4, 7}, an empty inColumn and blockHolds set, gives "5
// in row 3: columns 4 and 7; in column 2: nowhere; block 1 holds 5".
QString where(const Where& w) {
    const QString digit = QString::number(w.digit);
    const QString row = QString::number(w.row);
    const QString column = QString::number(w.column);
    const QString block = QString::number(w.block);
    // The list of columns is built first because both row forms may need it; it is not used when
    // rowHolds is set for a digit other than 0.
    QString inRow = places(numbers(w.inRow), Phrase::ColumnsList, Phrase::ColumnOnly);
    // Digit 0 stands for the cells with two candidates, so the row clause names no digit and
    // rowHolds is not consulted.
    if (w.digit == 0)
        inRow = say(Phrase::TwoWhereRow, {row, inRow});
    else
        inRow = w.rowHolds ? say(Phrase::RowHolds, {digit, row})
                           : say(Phrase::WhereRow, {digit, row, inRow});
    const QString inColumn =
        w.columnHolds
            ? say(Phrase::ColumnHolds, {column, digit})
            : say(Phrase::WhereColumn,
                  {column, places(numbers(w.inColumn), Phrase::RowsList, Phrase::RowOnly)});
    QStringList cells;
    // Each block place is said as "row r column c", and places then joins them: two places give
    // "row 1 column 2 and row 3 column 3".
    for (const auto& [r, c] : w.inBlock)
        cells.append(say(Phrase::BlockPlace, {QString::number(r), QString::number(c)}));
    const QString inBlock =
        w.blockHolds ? say(Phrase::BlockHolds, {block, digit})
                     : say(Phrase::WhereBlock,
                           {block, places(cells, Phrase::PlacesList, Phrase::PlaceOnly)});
    return say(Phrase::WhereJoin, {inRow, inColumn, inBlock});
}

} // namespace announcements
