#include "sentence.h"

namespace board {

std::string Sentence::english() const {
    if (context == nullptr)
        return source;
    std::string text;
    for (std::size_t at = 0; at < source.size(); ++at) {
        const char next = at + 1 < source.size() ? source[at + 1] : '\0';
        if (source[at] == '%' && next == 'n' && count >= 0) {
            text += std::to_string(count);
            ++at;
        } else if (source[at] == '%' && next >= '1' && next <= '9' &&
                   std::size_t(next - '1') < arguments.size()) {
            text += arguments[std::size_t(next - '1')].english();
            ++at;
        } else {
            text += source[at];
        }
    }
    return text;
}

Sentence phrase(const char* context, const char* source, std::vector<Sentence> arguments) {
    return {context, source, std::move(arguments), -1};
}

Sentence counted(const char* context, const char* source, int count,
                 std::vector<Sentence> arguments) {
    return {context, source, std::move(arguments), count};
}

Sentence verbatim(std::string text) {
    return {nullptr, std::move(text), {}, -1};
}

Sentence number(long long value) {
    return verbatim(std::to_string(value));
}

} // namespace board
