#pragma once
// Finding a 9x9 grid anywhere in a picture: its four outer corners, roughly.

#include <opencv2/core.hpp>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace picture {

// A side of the picture, as it came.
enum class Side { None, Top, Right, Bottom, Left };

struct GridQuad {
    // Top-left, top-right, bottom-right, bottom-left, in the picture's pixels.
    std::array<cv::Point2f, 4> corners;
};

// With `cutOff`, the side of the picture that cuts a row or column off the grid where none was
// found but one cut off; such a grid is never returned, as its rows would be read shifted.
std::optional<GridQuad> findGrid(const cv::Mat& grey, Side* cutOff = nullptr);

// A quadrilateral that reaches the picture's edge, its sides moved onto the outer lines of the
// lattice inside it: an outer line missing at the edge is put a pitch beyond its neighbour when a
// whole row or column fits there. Nothing, with `cutOff` set, when a row or column is cut off.
std::optional<std::array<cv::Point2f, 4>>
fitToEdges(const cv::Mat& ink, const std::array<cv::Point2f, 4>& corners, Side* cutOff);

// Whether the ink among these grey samples is lighter than their paper, from how far the
// brightest and the darkest few stray from the median: the paper is most of any region.
bool inkIsLighter(std::vector<std::uint8_t> samples);

// How much a quadrilateral of a binary picture (ink 255) looks like a 9x9 grid: ink along the
// eight inner lines of each direction against ink half a cell away. Near 0 for no grid, near 1
// for a clean one.
double gridScore(const cv::Mat& ink, const std::array<cv::Point2f, 4>& corners);

// How far the lattice of a quadrilateral goes on past its outline at the same pitch: the share of
// the line one cell beyond a side, and of the inner lines running on to it, at the side where
// both are most. Near 0 for a grid with paper around it, near 1 for a piece of a larger lattice.
double latticeBeyond(const cv::Mat& ink, const std::array<cv::Point2f, 4>& corners);

} // namespace picture
