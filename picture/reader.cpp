#include "reader.h"

#include "gridfinder.h"
#include "normalise.h"
#include "straighten.h"

#include "board/units.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

namespace picture {

namespace {
// The straightened grid has twice the final resolution so that normalising has strokes to see.
constexpr int kStraightCell = 2 * kCellPixels;
constexpr int kMostUnsure = 9;
// A player's slips make a few clashes; a lattice of candidate buttons reads the same digits in
// every row.
constexpr int kMostClashes = 9;
} // namespace

std::pair<char, int> verdict(const ClassProbabilities& p, float sure) {
    const auto top = std::max_element(p.begin(), p.end());
    const int k = int(top - p.begin());
    const int percent = int(std::lround(*top * 100));
    // An empty verdict lays nothing, so it may be less sure than a digit; a digit read wrong is
    // the one error a player cannot see.
    if (*top < (k == 0 ? sure - kEmptyLeniency : sure))
        return {'?', 100 - percent};
    return {k == 0 ? '.' : char('0' + k), percent};
}

std::optional<cv::Mat> normalisedGrid(const cv::Mat& grey, std::array<bool, 81>* misaligned,
                                      Side* cutOff) {
    auto quad = findGrid(grey, cutOff);
    if (!quad)
        return std::nullopt;
    // OpenCV's warps take pictures under 32767 pixels a side. A grid in a picture of at most
    // 50 megapixels is far smaller, so a longer picture is cut down to the grid and its margin.
    cv::Mat region = grey;
    if (std::max(grey.cols, grey.rows) >= SHRT_MAX) {
        const cv::Rect box =
            cv::boundingRect(std::vector<cv::Point2f>(quad->corners.begin(), quad->corners.end()));
        const int margin = std::max(box.width, box.height) / 4 + 2;
        const cv::Rect cut = cv::Rect(box.x - margin, box.y - margin, box.width + 2 * margin,
                                      box.height + 2 * margin) &
                             cv::Rect(0, 0, grey.cols, grey.rows);
        region = grey(cut);
        for (cv::Point2f& corner : quad->corners)
            corner -= cv::Point2f(cut.tl());
    }
    const GridPoints points = locateLines(region, *quad, misaligned);
    return normalise(straighten(region, points, kStraightCell));
}

std::array<bool, 81> inkedCells(const cv::Mat& grid) {
    std::array<bool, 81> inked{};
    const int inset = kCellPixels / 4;
    const int side = kCellPixels - 2 * inset;
    for (int i = 0; i < 81; ++i) {
        const cv::Mat middle = grid(
            cv::Rect((i % 9) * kCellPixels + inset, (i / 9) * kCellPixels + inset, side, side));
        inked[std::size_t(i)] = cv::countNonZero(middle < 128) >= side * side / 20;
    }
    return inked;
}

cv::Mat turned(const cv::Mat& grid, int quarters) {
    static constexpr cv::RotateFlags kTurns[] = {cv::ROTATE_90_CLOCKWISE, cv::ROTATE_180,
                                                 cv::ROTATE_90_COUNTERCLOCKWISE};
    if (quarters % 4 == 0)
        return grid;
    cv::Mat out;
    cv::rotate(grid, out, kTurns[quarters % 4 - 1]);
    return out;
}

namespace {

Likeness digitLikeness(const cv::Mat& grid, const ClassProbabilities* p) {
    const auto inked = inkedCells(grid);
    Likeness l;
    for (std::size_t i = 0; i < 81; ++i)
        if (inked[i]) {
            const auto top = std::max_element(p[i].begin(), p[i].end());
            l.log += std::log(std::max(1e-6f, *top));
            l.digits += top != p[i].begin() && *top >= kSureProbability;
        }
    return l;
}

} // namespace

std::vector<ClassProbabilities>
PictureReader::shiftedReadings(const cv::Mat& grid, std::vector<ClassProbabilities> probabilities,
                               float sure) {
    // A cell read unsure is read again from its crop moved by a few pixels each way, and the
    // mean decides: a digit near the cell's edge, or a speck across it, moves in or out of view.
    std::vector<std::size_t> unsure;
    for (std::size_t i = 0; i < 81; ++i)
        if (*std::max_element(probabilities[i].begin(), probabilities[i].end()) < sure)
            unsure.push_back(i);
    if (unsure.empty())
        return probabilities;
    constexpr int kShift = 3;
    static const cv::Point kShifts[] = {{-kShift, -kShift}, {0, -kShift},    {kShift, -kShift},
                                        {-kShift, 0},       {kShift, 0},     {-kShift, kShift},
                                        {0, kShift},        {kShift, kShift}};
    cv::Mat padded;
    cv::copyMakeBorder(grid, padded, kShift, kShift, kShift, kShift, cv::BORDER_REPLICATE);
    const int dims[] = {int(unsure.size() * std::size(kShifts)), 1, kCellPixels, kCellPixels};
    cv::Mat batch(4, dims, CV_32F);
    auto* out = batch.ptr<float>();
    for (const std::size_t i : unsure)
        for (const cv::Point shift : kShifts) {
            const cv::Mat crop = padded(cv::Rect(int(i % 9) * kCellPixels + kShift + shift.x,
                                                 int(i / 9) * kCellPixels + kShift + shift.y,
                                                 kCellPixels, kCellPixels));
            for (int y = 0; y < kCellPixels; ++y)
                for (int x = 0; x < kCellPixels; ++x)
                    *out++ = float(255 - crop.at<std::uint8_t>(y, x)) / 255.0f;
        }
    const auto shifted = m_net.classify(batch);
    for (std::size_t u = 0; u < unsure.size(); ++u) {
        ClassProbabilities& p = probabilities[unsure[u]];
        for (std::size_t s = 0; s < std::size(kShifts); ++s)
            for (std::size_t k = 0; k < 10; ++k)
                p[k] += shifted[u * std::size(kShifts) + s][k];
        for (float& v : p)
            v /= 1 + std::size(kShifts);
    }
    return probabilities;
}

bool turnIsSurer(const Likeness& asItCame, const Likeness& turn) {
    // More digits read surely, and surer: sideways digits are seldom read surely at all.
    if (turn.digits > asItCame.digits && turn.log > asItCame.log)
        return true;
    // Upside down, 1, 8 and a 6 taken for a 9 read surely too, as many as upright: the turn must
    // halve the doubt, by more than a hair.
    if (turn.digits >= asItCame.digits && turn.log > asItCame.log / 2 &&
        turn.log > asItCame.log + kTurnMargin)
        return true;
    // Far surer with nearly as many digits: marks sideways can pass for a few surely read digits.
    return 5 * turn.digits >= 4 * asItCame.digits && turn.log > asItCame.log + kFarSurer;
}

int chosenTurn(const Likeness& asItCame, const std::array<Likeness, 3>& turns) {
    if (asItCame.log >= kUprightLog)
        return 0;
    int best = 0;
    double bestLog = asItCame.log;
    for (int q = 1; q <= 3; ++q) {
        const Likeness& l = turns[std::size_t(q - 1)];
        if (turnIsSurer(asItCame, l) && l.log > bestLog) {
            bestLog = l.log;
            best = q;
        }
    }
    return best;
}

std::vector<ClassProbabilities> PictureReader::classifyGrid(const cv::Mat& normalised, bool turn,
                                                            int* quarters) {
    if (quarters)
        *quarters = 0;
    auto upright = m_net.classify(cellBatch(normalised));
    const Likeness asItCame = digitLikeness(normalised, upright.data());
    // Screenshots come upright; only a doubtful reading pays for trying the other three turns.
    if (!turn || asItCame.log >= kUprightLog)
        return upright;
    std::vector<cv::Mat> grids;
    std::vector<cv::Mat> rows;
    for (int q = 1; q < 4; ++q) {
        grids.push_back(turned(normalised, q));
        rows.push_back(cellBatch(grids.back()).reshape(1, 81));
    }
    cv::Mat all;
    cv::vconcat(rows, all);
    const int dims[] = {3 * 81, 1, kCellPixels, kCellPixels};
    const auto others = m_net.classify(all.reshape(1, 4, dims));
    std::array<Likeness, 3> turns;
    for (std::size_t q = 0; q < 3; ++q)
        turns[q] = digitLikeness(grids[q], &others[q * 81]);
    const int best = chosenTurn(asItCame, turns);
    if (quarters)
        *quarters = best;
    if (best == 0)
        return upright;
    return {others.begin() + (best - 1) * 81, others.begin() + best * 81};
}

bool likeAPuzzle(std::string_view cells) {
    int unsure = 0;
    for (const char c : cells)
        unsure += c == '?';
    // Each row, column and block counts the digits it holds more than once.
    int clashes = 0;
    for (const board::Unit& unit : board::kUnits) {
        std::array<int, 10> seen{};
        for (const std::uint8_t p : unit.cells) {
            const char c = cells[p - 1u];
            if (c >= '1' && c <= '9' && ++seen[std::size_t(c - '0')] == 2)
                ++clashes;
        }
    }
    return unsure <= kMostUnsure && clashes <= kMostClashes;
}

std::optional<Reading> PictureReader::readGrid(const cv::Mat& normalised, float sure,
                                               const std::array<bool, 81>* misaligned) {
    int quarters = 0;
    const auto probabilities = classifyGrid(normalised, true, &quarters);
    // The misaligned cells turned as the grid was read.
    cv::Mat unsure(9, 9, CV_8UC1, cv::Scalar(0));
    for (std::size_t i = 0; i < 81 && misaligned; ++i)
        unsure.at<std::uint8_t>(int(i / 9), int(i % 9)) = (*misaligned)[i];
    unsure = turned(unsure, quarters);
    const auto again = shiftedReadings(turned(normalised, quarters), probabilities, sure);
    Reading reading;
    reading.cells.resize(81);
    for (std::size_t i = 0; i < 81; ++i) {
        const auto [c, confidence] = verdict(again[i], sure);
        const bool placed = !unsure.at<std::uint8_t>(int(i / 9), int(i % 9));
        reading.cells[i] = placed ? c : '?';
        reading.confidence[i] = placed ? confidence : 0;
    }
    if (!likeAPuzzle(reading.cells))
        return std::nullopt;
    return reading;
}

std::optional<Reading> PictureReader::read(const cv::Mat& grey, float sure, Side* cutOff) {
    std::array<bool, 81> misaligned{};
    const auto grid = normalisedGrid(grey, &misaligned, cutOff);
    if (!grid)
        return std::nullopt;
    return readGrid(*grid, sure, &misaligned);
}

} // namespace picture
