#pragma once

#include <string>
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
    // The English text: %n and %1 to %9 filled in one pass, so an argument holding "%2" stays.
    std::string english() const;
};

Sentence phrase(const char* context, const char* source, std::vector<Sentence> arguments = {});
Sentence counted(const char* context, const char* source, int count,
                 std::vector<Sentence> arguments = {});
Sentence verbatim(std::string text);
Sentence number(long long value);

} // namespace board
