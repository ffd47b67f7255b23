#pragma once
// The whole reading of a decoded picture: grid, warp, normalisation, cells, verdicts.

#include "digitnet.h"
#include "gridfinder.h"

#include <opencv2/core.hpp>

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace picture {

struct Reading {
    std::string cells; // 81 of '1'-'9', '.' empty, '?' not read surely
    std::array<int, 81> confidence{};
};

// Below this probability a verdict is not trusted and the cell becomes '?'.
inline constexpr float kSureProbability = 0.80f;
// How much less sure an empty cell's verdict may be.
inline constexpr float kEmptyLeniency = 0.20f;

// One cell's verdict from its class probabilities.
std::pair<char, int> verdict(const ClassProbabilities& p, float sure = kSureProbability);

// How sure the network is of the inked cells of a grid: the log of the chance that every verdict
// is right. Turned digits read as some digit often enough, but rarely all of them surely.
struct Likeness {
    double log = 0;
    int digits = 0; // inked cells surely read as a digit
};

// A reading at least this sure is taken as it came, no turn tried: screenshots come upright.
inline constexpr double kUprightLog = -0.02;
// What a turn must gain over the grid as it came with as many digits, and with a fifth fewer.
inline constexpr double kTurnMargin = 0.02;
inline constexpr double kFarSurer = 3.0;

// Whether the grid read turned is to be believed over the grid as it came.
bool turnIsSurer(const Likeness& asItCame, const Likeness& turn);
// The quarter turns clockwise (0 to 3) to read the grid at, from how sure the network is of it
// as it came and turned by one, two and three quarters.
int chosenTurn(const Likeness& asItCame, const std::array<Likeness, 3>& turns);

// Whether 81 verdicts read like a Sudoku puzzle: a lattice that is none (a crossword's piece, a
// block of candidate buttons, a table) reads as many cells unsure or as digits that clash.
bool likeAPuzzle(std::string_view cells);

// The normalised grid (kGridPixels square), or nothing when the picture holds no grid; with
// `misaligned`, the cells whose place in the picture is not sure, and with `cutOff`, the side
// that cuts off the grid where that is why there is none.
std::optional<cv::Mat> normalisedGrid(const cv::Mat& grey,
                                      std::array<bool, 81>* misaligned = nullptr,
                                      Side* cutOff = nullptr);

// Cells with enough ink in their middle to hold a digit (or pencil marks).
std::array<bool, 81> inkedCells(const cv::Mat& grid);

// The grid turned clockwise by a quarter turns.
cv::Mat turned(const cv::Mat& grid, int quarters);

class PictureReader {
public:
    explicit PictureReader(std::span<const std::uint8_t> onnx) : m_net(onnx) {}
    std::optional<Reading> read(const cv::Mat& grey, float sure = kSureProbability,
                                Side* cutOff = nullptr);
    // The verdicts on a normalised grid, or nothing when they read like no puzzle. Misaligned
    // cells (as the grid came, before any turn) are left unread.
    std::optional<Reading> readGrid(const cv::Mat& normalised, float sure = kSureProbability,
                                    const std::array<bool, 81>* misaligned = nullptr);
    // The probabilities of the 81 cells, the grid first turned upright: phones often store
    // photos sideways without saying so.
    // `quarters` tells the clockwise quarter turns the grid was read at.
    std::vector<ClassProbabilities> classifyGrid(const cv::Mat& normalised, bool turn = true,
                                                 int* quarters = nullptr);

private:
    std::vector<ClassProbabilities>
    shiftedReadings(const cv::Mat& grid, std::vector<ClassProbabilities> probabilities, float sure);

    DigitNet m_net;
};

} // namespace picture
