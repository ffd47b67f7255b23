#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// board/ knows no Qt, yet its texts go into the game's catalogues: these are Qt's own markers,
// which only tell the catalogue tool where a text stands and leave the text as it is.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
#ifndef QT_TRANSLATE_N_NOOP
#define QT_TRANSLATE_N_NOOP(scope, x) x
#endif

namespace board {

// A sentence for the player, kept as its English template and the arguments that fill it, so
// that the game can say it in the player's language; board/ itself speaks English only.
// An argument is a sentence itself: a phrase to translate ("a control character") or a
// verbatim text (a number, a quoted character), so a sentence is never glued from pieces.
struct Sentence {
    const char* context = nullptr; // the catalogue's context; nullptr for a verbatim text
    std::string source;            // the template with %1 to %9 and %n, or the verbatim text
    std::vector<Sentence> arguments;
    int count = -1; // what %n stands for; -1 when the text counts nothing

    bool empty() const { return source.empty(); }
    // The English text, filled in as filledIn does.
    std::string english() const;
};

// The template with each %1 to %9 that has an argument replaced by argument(i), i counting the
// arguments from 0, and %n by count where count >= 0. One pass: what an argument brings in is
// never filled again, so an argument holding "%2" stays.
template <typename Text, typename Char, typename Argument>
Text filledIn(std::basic_string_view<Char> source, std::size_t arguments, int count,
              Argument argument) {
    Text text;
    text.reserve(source.size());
    for (std::size_t at = 0; at < source.size(); ++at) {
        const Char next = at + 1 < source.size() ? source[at + 1] : Char();
        if (source[at] == '%' && next == 'n' && count >= 0) {
            for (const char digit : std::to_string(count))
                text += Char(digit);
            ++at;
        } else if (source[at] == '%' && next >= '1' && next <= '9' &&
                   std::size_t(next - '1') < arguments) {
            text += argument(std::size_t(next - '1'));
            ++at;
        } else {
            text += source[at];
        }
    }
    return text;
}

Sentence phrase(const char* context, const char* source, std::vector<Sentence> arguments = {});
Sentence counted(const char* context, const char* source, int count,
                 std::vector<Sentence> arguments = {});
// "holds no cells", "holds 1 cell", "holds 32 cells": a whole sentence for each, since languages
// count in more than two ways and a count's noun takes its case, counter or negation from the
// sentence around it; where none is null, zero is counted as many are ("0 cells").
Sentence countOf(const char* context, std::size_t count, const char* none, const char* one,
                 const char* many, std::vector<Sentence> arguments = {});
Sentence verbatim(std::string text);
Sentence number(long long value);

} // namespace board
