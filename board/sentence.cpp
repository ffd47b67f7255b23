/*
 * Builds Sentence values and renders them in English. phrase, counted and countOf make templates;
 * verbatim and number make texts that are never translated; english fills a template from its
 * arguments, each rendered the same way.
 */
#include "sentence.h"

namespace board {

std::string Sentence::english() const {
    // A null context marks a verbatim text, returned as it stands even if it holds %1 or %n.
    if (context == nullptr)
        return source;
    return filledIn<std::string>(std::string_view(source), arguments.size(), count,
                                 [this](std::size_t i) { return arguments[i].english(); });
}

Sentence phrase(const char* context, const char* source, std::vector<Sentence> arguments) {
    return {context, source, std::move(arguments), -1};
}

Sentence counted(const char* context, const char* source, int count,
                 std::vector<Sentence> arguments) {
    return {context, source, std::move(arguments), count};
}

Sentence countOf(const char* context, std::size_t count, const char* none, const char* one,
                 const char* many, std::vector<Sentence> arguments) {
    // A count of 2 or more, or 0 with none null, reaches counted below, so %n in many shows the
    // number.
    if (count == 0 && none != nullptr)
        return phrase(context, none, std::move(arguments));
    if (count == 1)
        return phrase(context, one, std::move(arguments));
    return counted(context, many, static_cast<int>(count), std::move(arguments));
}

Sentence verbatim(std::string text) {
    return {nullptr, std::move(text), {}, -1};
}

Sentence number(long long value) {
    return verbatim(std::to_string(value));
}

} // namespace board
