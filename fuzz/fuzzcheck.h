#pragma once
// What the fuzz targets of the text readers check of every answer.

#include <cstddef>
#include <string_view>

namespace fuzzcheck {

// Ends the run as a crash, which libFuzzer reports with the input, when a property fails.
inline void check(bool holds) {
    if (!holds)
        __builtin_trap();
}

// Whether a message is text, however odd the input that it quotes.
inline bool isUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        if ((lead >= 0x80 && lead < 0xC2) || lead > 0xF4 || at + length > text.size())
            return false;
        for (std::size_t i = 1; i < length; ++i) {
            if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80)
                return false;
        }
        at += length;
    }
    return true;
}

} // namespace fuzzcheck
