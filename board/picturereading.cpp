#include "picturereading.h"

#include "limits.h"
#include "pictureanswer.h"
#include "units.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>
#include <utility>

namespace board {
namespace {

constexpr const char* kContext = "PictureReading";
constexpr const char* kFaultMessage =
    QT_TRANSLATE_NOOP("PictureReading", "The picture could not be read.");

// The picture reader's refusals, worded for the player by their codes; a sentence that names the
// picture's limit names it as %1.
constexpr std::pair<std::string_view, const char*> kRefusals[] = {
    {refusal::kInputFailed,
     QT_TRANSLATE_NOOP("PictureReader", "The picture could not be read from the game.")},
    //: %1 is the size in MiB of the largest picture the game reads.
    {refusal::kTooLarge, QT_TRANSLATE_NOOP("PictureReader", "The picture is larger than %1 MiB.")},
    {refusal::kTooManyPixels,
     QT_TRANSLATE_NOOP("PictureReader", "The picture is larger than 50 megapixels.")},
    {refusal::kNotAPicture,
     QT_TRANSLATE_NOOP("PictureReader", "The data is not a picture in a format that can be read.")},
    {refusal::kOutOfMemory,
     QT_TRANSLATE_NOOP("PictureReader", "The picture needs more memory than the reader may use.")},
    {refusal::kCutOffTop,
     QT_TRANSLATE_NOOP("PictureReader", "The grid is cut off at the top of the picture.")},
    {refusal::kCutOffRight,
     QT_TRANSLATE_NOOP("PictureReader", "The grid is cut off at the right of the picture.")},
    {refusal::kCutOffBottom,
     QT_TRANSLATE_NOOP("PictureReader", "The grid is cut off at the bottom of the picture.")},
    {refusal::kCutOffLeft,
     QT_TRANSLATE_NOOP("PictureReader", "The grid is cut off at the left of the picture.")},
};
constexpr std::size_t kMaxNamedCells = 6;

// The next line of text, without its end; the text is left after it.
std::string_view takeLine(std::string_view& text) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    return line;
}

std::optional<std::array<int, kCellCount>> readConfidences(std::string_view text) {
    std::array<int, kCellCount> values{};
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) {
            if (text.empty() || text.front() != ' ')
                return std::nullopt;
            text.remove_prefix(1);
        }
        const auto [end, error] =
            std::from_chars(text.data(), text.data() + text.size(), values[i]);
        if (error != std::errc() || values[i] < 0 || values[i] > 100)
            return std::nullopt;
        text.remove_prefix(std::size_t(end - text.data()));
    }
    if (!text.empty())
        return std::nullopt;
    return values;
}

// Whether the digit at grid index p stands again in a peer.
bool clashes(const PuzzleDigits& digits, int p) {
    const std::int8_t digit = digits[std::size_t(p - 1)];
    return digit != 0 && std::any_of(kPeers[std::size_t(p)].begin(), kPeers[std::size_t(p)].end(),
                                     [&](std::uint8_t q) { return digits[q - 1u] == digit; });
}

// Empties the least certain digit that clashes with another, one at a time: dropping one digit
// may settle several clashes, so the more certain digits are kept wherever they can be.
void dropClashes(PictureRead& read, const std::array<int, kCellCount>& confidence) {
    for (;;) {
        int weakest = 0;
        for (int p = 1; p <= kCellCount; ++p) {
            // Of equally certain digits, the later cell's is emptied.
            if (clashes(read.digits, p) &&
                (weakest == 0 ||
                 confidence[std::size_t(p - 1)] <= confidence[std::size_t(weakest - 1)]))
                weakest = p;
        }
        if (weakest == 0)
            return;
        read.digits[std::size_t(weakest - 1)] = 0;
        read.unread.push_back(weakest);
    }
}

PictureRead failed(Sentence why) {
    return {{}, {}, std::move(why)};
}

} // namespace

PictureRead readPictureAnswer(std::string_view answer) {
    std::string_view first = takeLine(answer);
    if (first == "nogrid" && answer.empty())
        return failed(
            phrase(kContext, QT_TRANSLATE_NOOP("PictureReading",
                                               "No Sudoku grid was found in the picture.")));
    if (first.starts_with("refused ") && answer.empty()) {
        for (const auto& [code, sentence] : kRefusals) {
            if (first.substr(8) == code)
                return failed(
                    phrase("PictureReader", sentence, {number(kMaxPictureBytes / (1024 * 1024))}));
        }
        return failed(phrase(kContext, kFaultMessage));
    }
    const std::string_view second = takeLine(answer);
    if (!first.starts_with("cells ") || !second.starts_with("confidence ") || !answer.empty())
        return failed(phrase(kContext, kFaultMessage));
    const std::string_view cells = first.substr(6);
    const auto confidence = readConfidences(second.substr(11));
    if (cells.size() != std::size_t(kCellCount) || !confidence)
        return failed(phrase(kContext, kFaultMessage));

    PictureRead read;
    for (int i = 0; i < kCellCount; ++i) {
        const char c = cells[std::size_t(i)];
        if (c >= '1' && c <= '9')
            read.digits[std::size_t(i)] = std::int8_t(c - '0');
        else if (c == '?')
            read.unread.push_back(i + 1);
        else if (c != '.')
            return failed(phrase(kContext, kFaultMessage));
    }
    dropClashes(read, *confidence);
    if (std::all_of(read.digits.begin(), read.digits.end(), [](auto d) { return d == 0; }))
        return failed(phrase(kContext, QT_TRANSLATE_NOOP("PictureReading",
                                                         "No digit in the picture's grid could be "
                                                         "read.")));
    std::sort(read.unread.begin(), read.unread.end());
    return read;
}

Sentence unreadCells(const std::vector<int>& unread) {
    if (unread.empty())
        return {};
    // A long list is not read by anyone; past a handful the rest are counted.
    const std::size_t named = unread.size() > kMaxNamedCells ? kMaxNamedCells - 1 : unread.size();
    Sentence cells;
    for (std::size_t i = 0; i < named; ++i) {
        const std::vector<Sentence> place{number(gridRow(unread[i])),
                                          number(gridColumn(unread[i]))};
        if (i == 0) {
            cells =
                phrase(kContext, QT_TRANSLATE_NOOP("PictureReading", "Row %1, column %2"), place);
            continue;
        }
        Sentence cell =
            phrase(kContext, QT_TRANSLATE_NOOP("PictureReading", "row %1, column %2"), place);
        //: Joins the cells of a list: "%1 and %2" before the last, "%1, %2" before the others.
        cells = phrase(kContext,
                       i + 1 == unread.size() ? QT_TRANSLATE_NOOP("PictureReading", "%1 and %2")
                                              : QT_TRANSLATE_NOOP("PictureReading", "%1, %2"),
                       {std::move(cells), std::move(cell)});
    }
    if (named < unread.size()) {
        cells = counted(kContext, QT_TRANSLATE_N_NOOP("PictureReading", "%1 and %n other cells"),
                        static_cast<int>(unread.size() - named), {std::move(cells)});
    }
    //: %1 lists the cells ("Row 2, column 5, row 3, column 1 and 4 other cells").
    return phrase(
        kContext,
        unread.size() == 1
            ? QT_TRANSLATE_NOOP("PictureReading", "%1 could not be read and is left empty.")
            : QT_TRANSLATE_NOOP("PictureReading", "%1 could not be read and are left empty."),
        {std::move(cells)});
}

std::string unreadCellsMessage(const std::vector<int>& unread) {
    return unreadCells(unread).english();
}

} // namespace board
