#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace board {

// What the readers of pasted text share in scanning it.

// Some editors begin a UTF-8 file with it; it is no part of the text.
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The blanks within a line; a line end is none.
inline constexpr std::string_view kBlanks = " \t\v\f";

constexpr bool isBlank(char ch) {
    return kBlanks.find(ch) != std::string_view::npos;
}

// The line that starts at text[at], without its end ("\n", "\r\n" or "\r"); at moves past it.
inline std::string_view nextLine(std::string_view text, std::size_t& at) {
    const std::size_t start = at;
    const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
    at = end;
    if (at < text.size())
        at += text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n' ? 2 : 1;
    return text.substr(start, end - start);
}

} // namespace board
