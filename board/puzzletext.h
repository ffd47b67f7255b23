#pragma once

#include "numbering.h"
#include "sentence.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace board {

// 81 digits in reading order, row by row; 0 is an empty cell.
using PuzzleDigits = std::array<std::int8_t, kCellCount>;

// A puzzle read from text, or the reason why the text is not one.
struct PuzzleRead {
    PuzzleDigits digits{};
    Sentence why; // empty when the text is a puzzle

    bool ok() const { return why.empty(); }
};

// Reads the usual puzzle text formats: one character per cell in reading order, "1" to "9" a
// given digit and "0", ".", "_", "*", "x" or "X" an empty cell. Blanks, commas and the grid
// separators "|", "+", "-", "=", ":" are skipped, and so are lines that begin with "#". The
// first 81 cells make the puzzle; whatever follows them is ignored.
// A text whose first line splits at tabs, or else at commas, into nine fields is read as rows
// of fields instead, as a spreadsheet or a web page's table copies a grid: nine rows of nine
// fields, each field one cell character, or empty or blank for an empty cell, and whatever
// follows the ninth row ignored. Where the fields make no puzzle but the characters do, the
// characters are read.
// The text is UTF-8; subject names where it came from ("The clipboard") in the sentence that
// says why it is no puzzle. A text that is no puzzle leaves every digit 0.
PuzzleRead readPuzzleText(std::string_view text, std::string_view subject);
// The same, with the subject a sentence to translate ("The file %1").
PuzzleRead readPuzzleText(std::string_view text, const Sentence& subject);

// The puzzle as one line of 81 characters, "." for an empty cell.
std::string puzzleLine(const PuzzleDigits& digits);

// The puzzle as the comma-separated text that the built-in puzzles use.
std::string commaPuzzleText(const PuzzleDigits& digits);

// The pieces of the sentences above, for the other readers of pasted text, so that every
// reader names a character and a clash in the same words.

// The character that starts at text[at], quoted, or named where it would show as nothing:
// "a control character", "a byte that is not text".
Sentence characterName(std::string_view text, std::size_t at);

// Text quoted as the player's language quotes: "“x”" in English.
Sentence quoted(std::string text);

// A field quoted as the person sees it, a tab as a space, cut short after a few characters; a
// field holding a character that shows as nothing is named by that character.
Sentence fieldName(std::string_view field);

// "The digit 7 stands 2 times in row 3." for the first unit, in the order rows, columns,
// blocks, in which a given digit repeats; empty when none does.
Sentence repeatedDigitSentence(const PuzzleDigits& digits);
std::string repeatedDigit(const PuzzleDigits& digits);

} // namespace board
