#include "puzzletext.h"

#include "textscan.h"
#include "units.h"

namespace board {

namespace {

constexpr std::string_view kSeparators = "|+-=:,";
constexpr std::string_view kEmptyCells = "0._*xX";
constexpr std::size_t kFieldsPerRow = 9;

bool isContinuationByte(char ch) {
    return (static_cast<unsigned char>(ch) & 0xC0) == 0x80;
}

// The digit of a cell character, 0 for an empty cell, -1 for any other character.
int cellDigit(char ch) {
    if (ch >= '1' && ch <= '9')
        return ch - '0';
    return kEmptyCells.find(ch) != std::string_view::npos ? 0 : -1;
}

constexpr const char* kContext = "PuzzleText";

// A web page's empty table cell often holds a no-break space; in a field it is a blank.
std::string_view trimmed(std::string_view field) {
    constexpr std::string_view kNoBreakSpace = "\xC2\xA0";
    for (;;) {
        if (!field.empty() && isBlank(field.front()))
            field.remove_prefix(1);
        else if (!field.empty() && isBlank(field.back()))
            field.remove_suffix(1);
        else if (field.starts_with(kNoBreakSpace))
            field.remove_prefix(kNoBreakSpace.size());
        else if (field.ends_with(kNoBreakSpace))
            field.remove_suffix(kNoBreakSpace.size());
        else
            return field;
    }
}

bool isCommentLine(std::string_view line) {
    const std::size_t first = line.find_first_not_of(kBlanks);
    return first != std::string_view::npos && line[first] == '#';
}

// The fields of a line split at separator: how many there are, and the first nine. A clipboard
// may hold megabytes of commas on one line, so the rest are counted, not kept.
struct Fields {
    std::array<std::string_view, kFieldsPerRow> first;
    std::size_t count = 0;
};

// One blank field after a last separator is a trailing separator that some programs write, not
// a field, unless it is the ninth.
Fields fieldsOf(std::string_view line, char separator) {
    Fields fields;
    std::string_view field;
    for (std::size_t start = 0;; start += field.size() + 1) {
        field = line.substr(start, line.find(separator, start) - start);
        if (fields.count < kFieldsPerRow)
            fields.first[fields.count] = field;
        ++fields.count;
        if (start + field.size() == line.size())
            break;
    }
    if (fields.count != kFieldsPerRow && fields.count > 1 && trimmed(field).empty())
        --fields.count;
    return fields;
}

// Comments and lines of nothing but blanks are skipped; a line that holds the separator is a
// row, even one of empty fields split at tabs.
bool isSkippedLine(std::string_view line, char separator) {
    return isCommentLine(line) ||
           (line.find(separator) == std::string_view::npos && trimmed(line).empty());
}

// A tab or a comma when the first line that is no comment splits at it into the nine fields
// of a row (tabs first), as a spreadsheet or a web page's table copies a grid; otherwise 0,
// for text of one character per cell.
char fieldSeparator(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const std::string_view line = nextLine(text, at);
        if (isCommentLine(line))
            continue;
        for (const char separator : {'\t', ','}) {
            if (fieldsOf(line, separator).count == kFieldsPerRow)
                return separator;
        }
        if (!trimmed(line).empty())
            return 0;
    }
    return 0;
}

// One character per cell; the first 81 cells make the puzzle.
PuzzleRead readCells(std::string_view text, const Sentence& subject) {
    PuzzleRead read;
    std::size_t at = 0;
    std::size_t lineStart = at;
    int line = 1;
    bool onlyBlanksSoFar = true; // on this line
    int cells = 0;
    while (at < text.size() && cells < kCellCount) {
        const char ch = text[at];
        if (ch == '\n' || ch == '\r') {
            at += ch == '\r' && at + 1 < text.size() && text[at + 1] == '\n' ? 2 : 1;
            lineStart = at;
            ++line;
            onlyBlanksSoFar = true;
            continue;
        }
        if (ch == '#' && onlyBlanksSoFar) {
            while (at < text.size() && text[at] != '\n' && text[at] != '\r')
                ++at;
            continue;
        }
        ++at;
        if (isBlank(ch))
            continue;
        onlyBlanksSoFar = false;
        if (kSeparators.find(ch) != std::string_view::npos)
            continue;
        if (const int digit = cellDigit(ch); digit >= 0) {
            read.digits[static_cast<std::size_t>(cells++)] = static_cast<std::int8_t>(digit);
        } else {
            int column = 1;
            for (std::size_t i = lineStart; i + 1 < at; ++i)
                column += isContinuationByte(text[i]) ? 0 : 1;
            //: %1 is where the text came from ("The clipboard", "The file …").
            read.why =
                phrase(kContext,
                       QT_TRANSLATE_NOOP("PuzzleText",
                                         "%1 holds %2 in line %3, column %4, which is neither "
                                         "a digit nor an empty cell."),
                       {subject, characterName(text, at - 1), number(line), number(column)});
            return read;
        }
    }
    if (cells < kCellCount) {
        //: %1 is where the text came from ("The clipboard", "The file …"), %2 is 81.
        read.why = countOf(kContext, std::size_t(cells),
                           QT_TRANSLATE_NOOP("PuzzleText", "%1 holds no cells, a puzzle has %2."),
                           QT_TRANSLATE_NOOP("PuzzleText", "%1 holds 1 cell, a puzzle has %2."),
                           QT_TRANSLATE_N_NOOP("PuzzleText", "%1 holds %n cells, a puzzle has %2."),
                           {subject, number(kCellCount)});
    }
    return read;
}

// Nine rows of nine fields each; rows after the ninth are ignored. A field is one cell
// character, or empty or blank for an empty cell.
PuzzleRead readFields(std::string_view text, char separator, const Sentence& subject) {
    PuzzleRead read;
    std::size_t row = 0;
    for (std::size_t at = 0; at < text.size() && row < kFieldsPerRow;) {
        const std::string_view line = nextLine(text, at);
        if (isSkippedLine(line, separator))
            continue;
        const Fields fields = fieldsOf(line, separator);
        ++row;
        if (fields.count != kFieldsPerRow) {
            //: %2 is 9, the fields of a row.
            read.why =
                countOf(kContext, fields.count,
                        QT_TRANSLATE_NOOP("PuzzleText", "Row %1 holds no fields, a row has %2."),
                        QT_TRANSLATE_NOOP("PuzzleText", "Row %1 holds 1 field, a row has %2."),
                        QT_TRANSLATE_N_NOOP("PuzzleText", "Row %1 holds %n fields, a row has %2."),
                        {number(long(row)), number(kFieldsPerRow)});
            return read;
        }
        for (std::size_t i = 0; i < kFieldsPerRow; ++i) {
            const std::string_view field = trimmed(fields.first[i]);
            const int digit = field.empty() ? 0 : field.size() == 1 ? cellDigit(field[0]) : -1;
            if (digit < 0) {
                read.why = phrase(kContext,
                                  QT_TRANSLATE_NOOP("PuzzleText",
                                                    "Row %1, field %2 holds %3, which is neither "
                                                    "a digit nor an empty cell."),
                                  {number(long(row)), number(long(i + 1)), fieldName(field)});
                return read;
            }
            read.digits[(row - 1) * kFieldsPerRow + i] = static_cast<std::int8_t>(digit);
        }
    }
    if (row < kFieldsPerRow) {
        //: %1 is where the text came from ("The clipboard", "The file …"), %2 is 9.
        read.why = countOf(kContext, row,
                           QT_TRANSLATE_NOOP("PuzzleText", "%1 holds no rows, a puzzle has %2."),
                           QT_TRANSLATE_NOOP("PuzzleText", "%1 holds 1 row, a puzzle has %2."),
                           QT_TRANSLATE_N_NOOP("PuzzleText", "%1 holds %n rows, a puzzle has %2."),
                           {subject, number(kFieldsPerRow)});
    }
    return read;
}

} // namespace

Sentence characterName(std::string_view text, std::size_t at) {
    const Sentence control =
        phrase(kContext, QT_TRANSLATE_NOOP("PuzzleText", "a control character"));
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead >= 0x21 && lead < 0x7F)
        return quoted(std::string(1, static_cast<char>(lead)));
    if (lead < 0x80)
        return control;
    // The second byte's range rules out overlong forms, surrogates and code points beyond
    // U+10FFFF, so that the name quoted in a message is text itself.
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    const unsigned low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    const unsigned high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    const unsigned second = at + 1 < text.size() ? static_cast<unsigned char>(text[at + 1]) : 0;
    bool valid = lead >= 0xC2 && lead <= 0xF4 && at + length <= text.size() && second >= low &&
                 second <= high;
    for (std::size_t i = 2; valid && i < length; ++i)
        valid = isContinuationByte(text[at + i]);
    if (!valid)
        return phrase(kContext, QT_TRANSLATE_NOOP("PuzzleText", "a byte that is not text"));
    // C1 controls, U+0080 to U+009F, and the no-break space would show as nothing.
    if (lead == 0xC2 && second <= 0xA0)
        return control;
    return quoted(std::string(text.substr(at, length)));
}

Sentence quoted(std::string text) {
    //: A character or a few quoted from the text, in the quotation marks of your language.
    return phrase(kContext, QT_TRANSLATE_NOOP("PuzzleText", "\u201C%1\u201D"),
                  {verbatim(std::move(text))});
}

Sentence fieldName(std::string_view field) {
    constexpr int kShownCharacters = 12;
    std::string shown;
    int characters = 0;
    for (std::size_t at = 0; at < field.size(); ++characters) {
        if (characters == kShownCharacters)
            return quoted(shown + "\u2026");
        const bool space = field[at] == ' ' || field[at] == '\t';
        Sentence name = space ? quoted(" ") : characterName(field, at);
        // A character that shows as nothing is named instead of quoted; the name stands alone.
        if (name.arguments.empty())
            return name;
        const std::string& character = name.arguments.front().source;
        shown += character;
        at += space ? 1 : character.size();
    }
    return quoted(shown);
}

Sentence repeatedDigitSentence(const PuzzleDigits& digits) {
    //: %1 is the digit, %2 the row, column or block; %n is how often, 2 to 9.
    static constexpr const char* kSentences[] = {
        QT_TRANSLATE_N_NOOP("PuzzleText", "The digit %1 stands %n times in row %2."),
        QT_TRANSLATE_N_NOOP("PuzzleText", "The digit %1 stands %n times in column %2."),
        QT_TRANSLATE_N_NOOP("PuzzleText", "The digit %1 stands %n times in block %2.")};
    for (const Unit& unit : kUnits) {
        std::array<int, 10> seen{};
        for (const std::uint8_t p : unit.cells)
            ++seen[static_cast<std::size_t>(digits[p - 1u])];
        for (int d = 1; d <= 9; ++d) {
            if (const int times = seen[static_cast<std::size_t>(d)]; times > 1) {
                return counted(kContext, kSentences[static_cast<std::size_t>(unit.kind)], times,
                               {number(d), number(unit.number)});
            }
        }
    }
    return {};
}

std::string repeatedDigit(const PuzzleDigits& digits) {
    return repeatedDigitSentence(digits).english();
}

PuzzleRead readPuzzleText(std::string_view text, std::string_view subject) {
    return readPuzzleText(text, verbatim(std::string(subject)));
}

PuzzleRead readPuzzleText(std::string_view text, const Sentence& subject) {
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());
    const char separator = fieldSeparator(text);
    PuzzleRead read =
        separator == 0 ? readCells(text, subject) : readFields(text, separator, subject);
    // Where the fields make no puzzle, a text that reads one character per cell was written
    // that way, like "1,2,3,4,5,6,7,8,9" above 72 more cells: it keeps the meaning it always had.
    if (!read.ok() && separator != 0) {
        PuzzleRead cells = readCells(text, subject);
        if (cells.ok() && repeatedDigit(cells.digits).empty())
            read = cells;
    }
    if (read.ok())
        read.why = repeatedDigitSentence(read.digits);
    if (!read.ok())
        read.digits = {};
    return read;
}

std::string puzzleLine(const PuzzleDigits& digits) {
    std::string line;
    line.reserve(digits.size());
    for (const std::int8_t d : digits)
        line += d == 0 ? '.' : static_cast<char>('0' + d);
    return line;
}

std::string commaPuzzleText(const PuzzleDigits& digits) {
    std::string text;
    text.reserve(2 * digits.size());
    for (const std::int8_t d : digits) {
        if (!text.empty())
            text += ',';
        text += static_cast<char>('0' + d);
    }
    return text;
}

} // namespace board
