// libFuzzer entry: read any bytes as a pasted position. Beyond crashes it checks what the reader
// promises. A refusal is one short sentence of valid UTF-8 and leaves the position empty. A
// position's digits do not clash, an empty cell lists at least one candidate and none that a
// peer's digit takes, a digit's cell lists none; and its pencil-mark grid reads back as the same
// position. A library line may tell a lone candidate from a digit, which a grid cannot: there the
// grid may read a lone candidate as its digit, and may then be refused, and what it reads must
// read back again unchanged. A byte-order mark in front, or CRLF for every line end, changes
// nothing.

#include "board/positiontext.h"
#include "fuzzcheck.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace {

// Far above the longest message: a quoted field of 12 characters and a few numbers.
constexpr std::size_t kMaxProblemBytes = 200;

using fuzzcheck::check;
using fuzzcheck::isUtf8;

bool arePeers(int a, int b) {
    const int r = a / 9, c = a % 9, s = b / 9, d = b % 9;
    return a != b && (r == s || c == d || (r / 3 == s / 3 && c / 3 == d / 3));
}

void checkPosition(const board::Position& position) {
    check(board::repeatedDigit(position.digits).empty());
    for (int cell = 0; cell < board::kCellCount; ++cell) {
        const int digit = position.digits[static_cast<std::size_t>(cell)];
        const board::CandidateSet set = position.candidates[static_cast<std::size_t>(cell)];
        check(digit >= 0 && digit <= 9);
        check(digit != 0 ? set == 0 : set != 0 && (set & ~board::kAllCandidates) == 0);
        for (int peer = 0; peer < board::kCellCount; ++peer) {
            if (arePeers(cell, peer))
                check((set & (1u << position.digits[static_cast<std::size_t>(peer)])) == 0);
        }
    }
}

bool sameReading(const std::optional<board::PositionRead>& a,
                 const std::optional<board::PositionRead>& b) {
    if (!a || !b)
        return !a && !b;
    return a->form == b->form && a->why.english() == b->why.english() && a->position == b->position;
}

// The grid tells a lone candidate no peer lists from a digit no longer: each cell is as before,
// or held such a lone candidate and now holds its digit.
bool sameButLoneCandidatesPlaced(const board::Position& before, const board::Position& after) {
    for (std::size_t cell = 0; cell < before.digits.size(); ++cell) {
        const bool same = after.digits[cell] == before.digits[cell] &&
                          after.candidates[cell] == before.candidates[cell];
        const board::CandidateSet lone = before.candidates[cell];
        const bool placed = std::popcount(lone) == 1 && after.candidates[cell] == 0 &&
                            after.digits[cell] == std::countr_zero(lone);
        if (!same && !placed)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<board::PositionRead> read = board::readPosition(text);

    if (!text.starts_with("\xEF\xBB\xBF"))
        check(sameReading(board::readPosition("\xEF\xBB\xBF" + std::string(text)), read));
    if (text.find('\r') == std::string_view::npos) {
        std::string crlf;
        for (const char ch : text)
            crlf += ch == '\n' ? std::string_view("\r\n") : std::string_view(&ch, 1);
        check(sameReading(board::readPosition(crlf), read));
    }

    if (!read)
        return 0;
    if (!read->ok()) {
        check(read->position == board::Position{});
        const std::string problem = read->why.english();
        check(problem.size() <= kMaxProblemBytes && problem.back() == '.');
        check(isUtf8(problem));
        return 0;
    }
    checkPosition(read->position);

    const std::optional<board::PositionRead> again =
        board::readPosition(board::pencilMarkGrid(read->position));
    check(again.has_value() && again->form == board::PositionForm::PencilMarkGrid);
    if (read->form != board::PositionForm::LibraryLine) {
        check(again->ok() && again->position == read->position);
        return 0;
    }
    if (!again->ok())
        return 0;
    check(sameButLoneCandidatesPlaced(read->position, again->position));
    const std::optional<board::PositionRead> third =
        board::readPosition(board::pencilMarkGrid(again->position));
    check(third.has_value() && third->ok() && third->position == again->position);
    return 0;
}
