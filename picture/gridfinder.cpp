#include "gridfinder.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

namespace picture {

namespace {

// Detection needs no more resolution than this; the warp later reads the full picture.
constexpr int kFindLongSide = 1600;
// The smallest grid looked for: 16 px cells, less a little for the scale-down above.
constexpr double kMinGridSide = 9 * 12;
constexpr double kMinScore = 0.15;
constexpr double kGoodScore = 0.4;
constexpr double kMostBeyond = 0.3;
constexpr double kMostOther = 0.4;
constexpr double kBoardLineCoverage = 0.8;
// A board of candidate buttons splits each cell in three: lines at a 27th of it, clear between.
constexpr double kLeastCandidateLattice = 0.2;

cv::Matx33d unitSquareTo(const std::array<cv::Point2f, 4>& c) {
    const std::array<cv::Point2f, 4> unit{cv::Point2f(0, 0), cv::Point2f(1, 0), cv::Point2f(1, 1),
                                          cv::Point2f(0, 1)};
    return cv::getPerspectiveTransform(unit.data(), c.data());
}

cv::Point2d apply(const cv::Matx33d& h, double u, double v) {
    const cv::Vec3d p = h * cv::Vec3d(u, v, 1);
    return {p[0] / p[2], p[1] / p[2]};
}

bool inkNear(const cv::Mat& ink, const cv::Matx33d& h, double u, double v, bool horizontal,
             double tolerance, int steps) {
    for (int i = -steps; i <= steps; ++i) {
        const double d = tolerance * i / steps;
        const cv::Point2d p = horizontal ? apply(h, u, v + d) : apply(h, u + d, v);
        const int x = int(std::lround(p.x));
        const int y = int(std::lround(p.y));
        if (x >= 0 && y >= 0 && x < ink.cols && y < ink.rows && ink.at<std::uint8_t>(y, x))
            return true;
    }
    return false;
}

// The share of a line with ink near it, the horizontal and the vertical one at the same place.
// Steps of a pixel across the tolerance, so that no one-pixel line slips between them.
std::pair<double, double> coverage(const cv::Mat& ink, const cv::Matx33d& h, double at,
                                   double tolerance, int steps) {
    constexpr int kSamples = 72;
    int across = 0;
    int down = 0;
    for (int i = 0; i < kSamples; ++i) {
        const double t = (i + 0.5) / kSamples;
        across += inkNear(ink, h, t, at, true, tolerance, steps);
        down += inkNear(ink, h, at, t, false, tolerance, steps);
    }
    return {double(across) / kSamples, double(down) / kSamples};
}

std::array<cv::Point2f, 4> cornersOf(const std::vector<cv::Point>& contour) {
    std::vector<cv::Point> hull;
    cv::convexHull(contour, hull);
    std::vector<cv::Point> poly;
    cv::approxPolyDP(hull, poly, 0.02 * cv::arcLength(hull, true), true);
    const std::vector<cv::Point>& pts = poly.size() == 4 ? poly : hull;
    // Extremes along the diagonals order the corners for any tilt well below 45 degrees.
    std::array<cv::Point2f, 4> c;
    auto pick = [&](auto key) {
        return cv::Point2f(*std::max_element(pts.begin(), pts.end(),
                                             [&](auto& a, auto& b) { return key(a) < key(b); }));
    };
    c[0] = pick([](const cv::Point& p) { return -(p.x + p.y); });
    c[1] = pick([](const cv::Point& p) { return p.x - p.y; });
    c[2] = pick([](const cv::Point& p) { return p.x + p.y; });
    c[3] = pick([](const cv::Point& p) { return p.y - p.x; });
    return c;
}

// The hull, not the contour: where a faint outer line breaks, the contour runs into the cells.
bool plausible(const std::array<cv::Point2f, 4>& c, double hullArea) {
    std::vector<cv::Point2f> poly(c.begin(), c.end());
    if (!cv::isContourConvex(poly))
        return false;
    const double area = cv::contourArea(poly);
    if (area <= 0 || hullArea < 0.8 * area || hullArea > 1.25 * area)
        return false;
    double shortest = 1e18;
    double longest = 0;
    for (int i = 0; i < 4; ++i) {
        const double side = cv::norm(c[i] - c[(i + 1) % 4]);
        shortest = std::min(shortest, side);
        longest = std::max(longest, side);
    }
    return shortest >= kMinGridSide && shortest > 0.5 * longest;
}

// Whether the ink in a region is lighter than its paper, from how far the brightest and the
// darkest few pixels stray from the median.
bool lightInkIn(const cv::Mat& grey, cv::Rect region) {
    region &= cv::Rect(0, 0, grey.cols, grey.rows);
    std::vector<std::uint8_t> v;
    const int step = std::max(1, std::min(region.width, region.height) / 200);
    for (int y = region.y; y < region.y + region.height; y += step)
        for (int x = region.x; x < region.x + region.width; x += step)
            v.push_back(grey.at<std::uint8_t>(y, x));
    return inkIsLighter(std::move(v));
}

} // namespace

bool inkIsLighter(std::vector<std::uint8_t> samples) {
    if (samples.empty())
        return false;
    const auto at = [&](double q) {
        auto it = samples.begin() + long(q * double(samples.size() - 1));
        std::nth_element(samples.begin(), it, samples.end());
        return int(*it);
    };
    const int median = at(0.5);
    return at(0.97) - median > median - at(0.03);
}

namespace {

struct Fit {
    double score = -1;
    double weakest = 0; // the share of the least covered inner line
};

Fit gridFit(const cv::Mat& ink, const std::array<cv::Point2f, 4>& corners) {
    const cv::Matx33d h = unitSquareTo(corners);
    // Perspective and curved paper move the inner lines off the straight prediction; a fifth of
    // a cell still keeps clear of the digits in the middle of the cells.
    const double tolerance = 0.2 / 9;
    const double side =
        std::max(cv::norm(corners[0] - corners[2]), cv::norm(corners[1] - corners[3]));
    const int steps = std::max(2, int(tolerance * side / 1.5));
    int present = 0;
    double lines = 0;
    double weakest = 1;
    for (int k = 1; k <= 8; ++k) {
        const auto [across, down] = coverage(ink, h, k / 9.0, tolerance, steps);
        present += (across >= 0.3) + (down >= 0.3);
        lines += across + down;
        weakest = std::min({weakest, across, down});
    }
    // A grid of another size, or a grid found in part, meets only some of our lines.
    if (present < 12)
        return {};
    // Against lines through the middle of the cells, where only digits are: texture has ink
    // everywhere.
    double between = 0;
    for (int k = 0; k < 9; ++k) {
        const auto [across, down] = coverage(ink, h, (k + 0.5) / 9.0, tolerance, steps);
        between += across + down;
    }
    // Each line missing counts against: those grids read wrong digits. Every line drawn from
    // end to end makes a grid however busy its cells, as a board that shows every candidate
    // in a small box of its own.
    return {lines / 16 - between / 18 - 0.025 * (16 - present) + (weakest >= 0.9 ? 0.1 : 0),
            weakest};
}

} // namespace

double gridScore(const cv::Mat& ink, const std::array<cv::Point2f, 4>& corners) {
    return gridFit(ink, corners).score;
}

double latticeBeyond(const cv::Mat& ink, const std::array<cv::Point2f, 4>& corners) {
    const cv::Matx33d h = unitSquareTo(corners);
    const double tolerance = 0.2 / 9;
    const double side =
        std::max(cv::norm(corners[0] - corners[2]), cv::norm(corners[1] - corners[3]));
    const int steps = std::max(2, int(tolerance * side / 1.5));
    // Where a side's band beyond the outline leaves the picture, nothing shows either way.
    const auto inside = [&](double u, double v) {
        const cv::Point2d p = apply(h, u, v);
        return p.x >= 0 && p.y >= 0 && p.x < ink.cols && p.y < ink.rows;
    };
    constexpr int kSamples = 36;
    double most = 0;
    // Each side in turn: (u, v) of a point at `along` on the side and `out` cells beyond it.
    for (int s = 0; s < 4; ++s) {
        const auto at = [s](double along, double out) {
            const double beyond = -out / 9;
            switch (s) {
            case 0:
                return std::pair{along, beyond};
            case 1:
                return std::pair{1 - beyond, along};
            case 2:
                return std::pair{along, 1 - beyond};
            default:
                return std::pair{beyond, along};
            }
        };
        const bool sideways = s % 2 == 0; // the line beyond a top or bottom side runs across
        // A line one cell out against one half a cell out, where a lattice has only its cells'
        // contents: text and crossing lines show in both.
        int seen = 0;
        int line = 0;
        int middle = 0;
        for (int i = 0; i < kSamples; ++i) {
            const double along = (i + 0.5) / kSamples;
            const auto [u, v] = at(along, 1);
            seen += inside(u, v);
            line += inkNear(ink, h, u, v, sideways, tolerance, steps);
            const auto [mu, mv] = at(along, 0.5);
            middle += inkNear(ink, h, mu, mv, sideways, tolerance, steps);
        }
        // The inner lines running on across that band, against the middles of the cells there.
        int continued = 0;
        int between = 0;
        int looked = 0;
        for (int k = 1; k <= 8; ++k)
            for (int i = 0; i < 6; ++i) {
                const double out = (i + 0.5) / 6;
                const auto [u, v] = at(k / 9.0, out);
                looked += inside(u, v);
                continued += inkNear(ink, h, u, v, !sideways, tolerance, steps);
                const auto [mu, mv] = at((k + 0.5) / 9.0, out);
                between += inkNear(ink, h, mu, mv, !sideways, tolerance, steps);
            }
        if (seen < kSamples / 2 || looked < 24)
            continue;
        const double across = double(line - middle) / kSamples;
        const double on = double(continued - between) / 48;
        most = std::max(most, std::min(across, on));
    }
    return most;
}

namespace {

// Whether there is ink at each place across a quadrilateral (a step a pixel or less) on each of
// a number of samples along, in both directions: lattices of any pitch are read off it.
class LatticeProfile {
public:
    LatticeProfile(const cv::Mat& ink, const std::array<cv::Point2f, 4>& corners) {
        const cv::Matx33d h = unitSquareTo(corners);
        const double side =
            std::max(cv::norm(corners[0] - corners[2]), cv::norm(corners[1] - corners[3]));
        m_places = std::max(480, int(side) + 1);
        m_across.resize(std::size_t(m_places) * kSamples);
        m_down.resize(m_across.size());
        const auto inkAt = [&](double u, double v) {
            const cv::Point2d p = apply(h, u, v);
            const int x = int(std::lround(p.x));
            const int y = int(std::lround(p.y));
            return std::uint8_t(x >= 0 && y >= 0 && x < ink.cols && y < ink.rows &&
                                ink.at<std::uint8_t>(y, x));
        };
        for (int i = 0; i < m_places; ++i)
            for (int j = 0; j < kSamples; ++j) {
                const double at = double(i) / (m_places - 1);
                const double along = (j + 0.5) / kSamples;
                m_across[std::size_t(i) * kSamples + std::size_t(j)] = inkAt(along, at);
                m_down[std::size_t(i) * kSamples + std::size_t(j)] = inkAt(at, along);
            }
    }

    // Lines at the places of a lattice of n cells a side against lines half a cell further on.
    double contrast(int n) const {
        const double tolerance = 0.15 / n;
        double sum = 0;
        for (int k = 1; k < n; ++k)
            for (const auto* bits : {&m_across, &m_down})
                sum += covered(*bits, double(k) / n, tolerance) -
                       covered(*bits, (k + 0.5) / n, tolerance);
        return sum / (2 * (n - 1));
    }

private:
    static constexpr int kSamples = 72;

    double covered(const std::vector<std::uint8_t>& bits, double at, double tolerance) const {
        const int from = std::max(0, int(std::floor((at - tolerance) * (m_places - 1))));
        const int to = std::min(m_places - 1, int(std::ceil((at + tolerance) * (m_places - 1))));
        int hits = 0;
        for (int j = 0; j < kSamples; ++j) {
            bool hit = false;
            for (int i = from; i <= to && !hit; ++i)
                hit = bits[std::size_t(i) * kSamples + std::size_t(j)];
            hits += hit;
        }
        return double(hits) / kSamples;
    }

    int m_places = 0;
    std::vector<std::uint8_t> m_across;
    std::vector<std::uint8_t> m_down;
};

// How much a quadrilateral holds a lattice of another number of cells a side, 10 to 24. A
// crossword, a larger Sudoku or a table taken whole for nine cells a side meets some of a grid's
// lines; only this tells it apart. Multiples of nine are left out: a board whose cells split into
// three is still a grid.
double otherLattice(const cv::Mat& ink, const std::array<cv::Point2f, 4>& corners) {
    const LatticeProfile profile(ink, corners);
    double most = 0;
    for (int n = 10; n <= 24; ++n)
        if (n % 9 != 0)
            most = std::max(most, profile.contrast(n));
    return most;
}

// Whether each inner line of a quadrilateral has ink along most of it: a quick test, given up at
// the first line that has not, before the full score.
bool everyLineCovered(const cv::Mat& ink, const std::array<cv::Point2f, 4>& corners) {
    const cv::Matx33d h = unitSquareTo(corners);
    const double tolerance = 0.2 / 9;
    const double side =
        std::max(cv::norm(corners[0] - corners[2]), cv::norm(corners[1] - corners[3]));
    const int steps = std::max(2, int(tolerance * side / 1.5));
    constexpr int kSamples = 20;
    for (int k = 1; k <= 8; ++k)
        for (const bool horizontal : {true, false}) {
            int hits = 0;
            for (int i = 0; i < kSamples; ++i) {
                const double t = (i + 0.5) / kSamples;
                hits += horizontal ? inkNear(ink, h, t, k / 9.0, true, tolerance, steps)
                                   : inkNear(ink, h, k / 9.0, t, false, tolerance, steps);
            }
            if (hits < kBoardLineCoverage * kSamples)
                return false;
        }
    return true;
}

// The grid whose block a found grid is, if the picture holds one: a board that shows every
// candidate as a small button holds, in each block, a cleaner 9x9 lattice of buttons than the
// board itself, and in a whole-screen shot the board's outline may run into the window's.
// Every inner line of such a board runs end to end; a Sudoku amid text has no lines out there.
std::optional<std::array<cv::Point2f, 4>>
gridAroundBlock(const cv::Mat& ink, const std::array<cv::Point2f, 4>& corners) {
    const cv::Matx33d h = unitSquareTo(corners);
    std::optional<std::array<cv::Point2f, 4>> found;
    double bestScore = 0;
    // The blocks of a board may stand apart by a frame of their own, a few hundredths of their
    // side: the larger grid is looked for a little larger than three blocks too.
    for (const double pitch : {1.0, 1.02, 1.04, 1.06})
        for (int block = 0; block < 9; ++block) {
            const double left = -(block % 3) * pitch - (pitch - 1) / 2;
            const double top = -(block / 3) * pitch - (pitch - 1) / 2;
            const double side = 3 * pitch;
            std::array<cv::Point2f, 4> outer;
            bool inside = true;
            for (int k = 0; k < 4; ++k) {
                const cv::Point2d p =
                    apply(h, left + side * (k == 1 || k == 2), top + side * (k >= 2));
                outer[std::size_t(k)] = cv::Point2f(p);
                inside =
                    inside && p.x >= -2 && p.y >= -2 && p.x <= ink.cols + 1 && p.y <= ink.rows + 1;
            }
            if (!inside || !everyLineCovered(ink, outer) ||
                LatticeProfile(ink, outer).contrast(27) < kLeastCandidateLattice)
                continue;
            const Fit fit = gridFit(ink, outer);
            if (fit.score > bestScore) {
                bestScore = fit.score;
                found = outer;
            }
        }
    return found;
}

// The lines of one direction along a quadrilateral warped square, in its pixels.
struct Lines {
    double first = 0;
    double last = 0;
    int pitches = 0;
    double pitch = 0;
    int found = 0; // lines seen of the pitches + 1
};

constexpr int kFitCell = 24;
constexpr int kFitMargin = 2 * kFitCell;
constexpr int kFitSide = 9 * kFitCell + 2 * kFitMargin;

// The centres of the runs of a coverage profile above a line's share.
std::vector<double> lineCentres(const std::vector<double>& coverage) {
    std::vector<double> centres;
    for (std::size_t i = 0; i < coverage.size();) {
        double sum = 0;
        double weight = 0;
        for (; i < coverage.size() && coverage[i] >= 0.25; ++i) {
            sum += double(i) * coverage[i];
            weight += coverage[i];
        }
        if (weight > 0)
            centres.push_back(sum / weight);
        else
            ++i;
    }
    return centres;
}

// The longest run of lines at one pitch, inner lines missed here and there (faint thin lines
// leave only the thick ones of the blocks); text between them is passed over.
std::optional<Lines> latticeOf(const std::vector<double>& at) {
    std::vector<double> gaps;
    for (std::size_t i = 0; i + 1 < at.size(); ++i) {
        const double d = at[i + 1] - at[i];
        if (const long cells = std::lround(d / kFitCell);
            cells >= 1 && cells <= 3 && std::abs(d / kFitCell - cells) < 0.4)
            gaps.push_back(d / double(cells));
    }
    if (gaps.size() < 2)
        return std::nullopt;
    std::nth_element(gaps.begin(), gaps.begin() + long(gaps.size() / 2), gaps.end());
    const double pitch = gaps[gaps.size() / 2];
    Lines best;
    for (std::size_t start = 0; start < at.size(); ++start) {
        std::size_t last = start;
        int pitches = 0;
        int seen = 1;
        for (std::size_t j = start + 1; j < at.size(); ++j) {
            const double k = (at[j] - at[last]) / pitch;
            const long steps = std::lround(k);
            if (steps > 3)
                break;
            if (steps >= 1 && std::abs(k - double(steps)) < 0.15 + 0.1 * double(steps)) {
                pitches += int(steps);
                ++seen;
                last = j;
            }
        }
        if (pitches > best.pitches)
            best = {at[start], at[last], pitches, (at[last] - at[start]) / pitches, seen};
    }
    return best;
}

std::optional<std::array<cv::Point2f, 4>>
fitInBands(const cv::Mat& ink, const std::array<cv::Point2f, 4>& corners, int bands, Side* cutOff) {
    // A row with this much of a pitch inside the picture holds its digits whole.
    constexpr double kWholeRow = 0.7;
    constexpr int kBands = 3;
    const std::array<cv::Point2f, 4> square{
        cv::Point2f(kFitMargin, kFitMargin), cv::Point2f(kFitSide - kFitMargin, kFitMargin),
        cv::Point2f(kFitSide - kFitMargin, kFitSide - kFitMargin),
        cv::Point2f(kFitMargin, kFitSide - kFitMargin)};
    const cv::Mat h = cv::getPerspectiveTransform(corners.data(), square.data());
    const double reach = 3 + 0.005 * cv::norm(corners[0] - corners[2]);
    const auto x = [&](std::size_t k) { return corners[k].x; };
    const auto y = [&](std::size_t k) { return corners[k].y; };
    const float right = float(ink.cols - 1 - reach);
    const float bottom = float(ink.rows - 1 - reach);
    // Top, right, bottom, left.
    const std::array<bool, 4> onEdge{std::min(y(0), y(1)) < reach, std::max(x(1), x(2)) > right,
                                     std::max(y(2), y(3)) > bottom, std::min(x(0), x(3)) < reach};
    // Thin lines of a large grid would slip between the warp's samples: thickened first.
    const int thicken =
        int(std::max(cv::norm(corners[0] - corners[2]), cv::norm(corners[1] - corners[3])) /
            (9 * std::sqrt(2.0) * kFitCell)) +
        1;
    // Only the grid and a margin wider than the warp's are thickened.
    const cv::Rect box = cv::boundingRect(std::vector<cv::Point2f>(corners.begin(), corners.end()));
    const int margin = std::max(box.width, box.height) / 2;
    const cv::Rect around =
        cv::Rect(box.x - margin, box.y - margin, box.width + 2 * margin, box.height + 2 * margin) &
        cv::Rect(0, 0, ink.cols, ink.rows);
    cv::Mat thick;
    cv::dilate(ink(around), thick, cv::getStructuringElement(cv::MORPH_RECT, {thicken, thicken}));
    const cv::Mat shift = (cv::Mat_<double>(3, 3) << 1, 0, around.x, 0, 1, around.y, 0, 0, 1);
    cv::Mat warped;
    cv::Mat inside;
    cv::warpPerspective(thick, warped, h * shift, cv::Size(kFitSide, kFitSide), cv::INTER_NEAREST);
    cv::warpPerspective(cv::Mat(ink.size(), CV_8UC1, cv::Scalar(255)), inside, h,
                        cv::Size(kFitSide, kFitSide), cv::INTER_NEAREST);
    // The outer lines' places in each band: [across or down][band] = {first, last}.
    std::array<std::array<std::pair<double, double>, kBands>, 2> outer{};
    for (const bool across : {true, false}) {
        cv::Mat lines;
        cv::morphologyEx(
            warped, lines, cv::MORPH_OPEN,
            cv::getStructuringElement(cv::MORPH_RECT, across ? cv::Size(kFitCell * 2 / 3, 1)
                                                             : cv::Size(1, kFitCell * 2 / 3)));
        const cv::Mat seenHere = across ? inside : cv::Mat(inside.t());
        if (!across)
            lines = lines.t();
        std::array<Lines, kBands> found;
        std::array<std::vector<double>, kBands> coverages;
        double roomLow = 1e9;
        double roomHigh = 1e9;
        for (int band = 0; band < bands; ++band) {
            const int width = 9 * kFitCell / bands;
            const cv::Range span(kFitMargin + band * width, kFitMargin + (band + 1) * width);
            // The share of the picture that is line at each place across; and where the picture
            // ends, at the worst place along the band.
            std::vector<double> coverage(std::size_t(kFitSide), 0);
            double edgeLow = -1;
            double edgeHigh = 0;
            for (int y = 0; y < kFitSide; ++y) {
                const int seen = cv::countNonZero(seenHere.row(y).colRange(span));
                if (seen == span.size()) {
                    edgeLow = edgeLow < 0 ? y : edgeLow;
                    edgeHigh = y;
                }
                if (seen > span.size() / 4)
                    coverage[std::size_t(y)] =
                        double(cv::countNonZero(lines.row(y).colRange(span))) / seen;
            }
            auto lattice = latticeOf(lineCentres(coverage));
            coverages[std::size_t(band)] = coverage;
            // Four lines a block apart are as much the lines of a block of the grid, taken whole:
            // at least half the lines must be seen, and five.
            if (lattice && (lattice->found < 5 || 2 * lattice->found < lattice->pitches + 1))
                lattice.reset();
            // A line at the pitch beyond the outline (a frame, a ruled caption) leaves an outline
            // that is nine of its pitches as it was found, for the checks that follow.
            if (lattice && lattice->pitches > 9) {
                const auto onLine = [&](double at) {
                    const double k = (at - lattice->first) / lattice->pitch;
                    return std::abs(k - std::round(k)) < 0.25;
                };
                if (std::abs(lattice->pitch / kFitCell - 1) < 0.1 && onLine(kFitMargin) &&
                    onLine(kFitSide - kFitMargin))
                    return corners;
                return std::nullopt;
            }
            if (!lattice || lattice->pitches < 6 ||
                (band > 0 && lattice->pitches != found[0].pitches))
                return std::nullopt;
            found[std::size_t(band)] = *lattice;
            roomLow = std::min(roomLow, (lattice->first - edgeLow) / lattice->pitch);
            roomHigh = std::min(roomHigh, (edgeHigh - lattice->last) / lattice->pitch);
        }
        // The rows between the last line found and the picture's edge, where the missing outer
        // line would lie on the edge or near it; -1 where the edge cuts a row.
        const auto rows = [](double room) {
            const long whole = std::lround(room);
            return std::abs(room - double(whole)) <= 1 - kWholeRow ? int(whole) : -1;
        };
        // Only a side on the picture's edge can have lost its line or a row to it.
        const int holdLow = onEdge[across ? 0 : 3] ? rows(roomLow) : 0;
        const int holdHigh = onEdge[across ? 2 : 1] ? rows(roomHigh) : 0;
        // Each side takes all the rows it holds or none; only one way to make up nine is believed.
        const int missing = 9 - found[0].pitches;
        int ways = 0;
        int low = 0;
        int high = 0;
        for (const int a : {0, holdLow})
            for (const int b : {0, holdHigh})
                if (a >= 0 && b >= 0 && a + b == missing && (ways == 0 || a != low || b != high)) {
                    ++ways;
                    low = a;
                    high = b;
                }
        if (ways != 1) {
            if (ways > 1 || (holdLow >= 0 && holdHigh >= 0))
                return std::nullopt;
            if (cutOff) {
                // A row cut off leaves less than a pitch; a margin beyond an outer line, any.
                const bool atLow = holdLow < 0 && (holdHigh >= 0 || roomLow < roomHigh);
                *cutOff = across ? (atLow ? Side::Top : Side::Bottom)
                                 : (atLow ? Side::Left : Side::Right);
            }
            return std::nullopt;
        }
        // A line put inside the picture, short of the outermost, must show a trace: where there
        // is none, the lattice ends there.
        for (std::size_t band = 0; band < std::size_t(bands); ++band) {
            const Lines& l = found[band];
            const auto trace = [&](double at) {
                const long from = std::max(0L, std::lround(at - 0.2 * l.pitch));
                const long to = std::min(long(kFitSide) - 1, std::lround(at + 0.2 * l.pitch));
                double most = 0;
                for (long y = from; y <= to; ++y)
                    most = std::max(most, coverages[band][std::size_t(y)]);
                return most >= 0.08;
            };
            for (int k = 1; k < low; ++k)
                if (!trace(l.first - k * l.pitch))
                    return std::nullopt;
            for (int k = 1; k < high; ++k)
                if (!trace(l.last + k * l.pitch))
                    return std::nullopt;
            outer[across ? 0 : 1][band] = {l.first - low * l.pitch, l.last + high * l.pitch};
        }
    }
    // Each outer line through its places in the first and the last band; the corners where they
    // cross, back through the warp into the picture.
    const double firstMiddle = kFitMargin + 4.5 * kFitCell / bands;
    const double lastMiddle = kFitSide - firstMiddle;
    const auto at = [&](std::size_t direction, bool last, double along) {
        const auto pick = [&](std::size_t band) {
            return last ? outer[direction][band].second : outer[direction][band].first;
        };
        const double a = pick(0);
        const double b = pick(std::size_t(bands - 1));
        return bands == 1 ? a : a + (b - a) * (along - firstMiddle) / (lastMiddle - firstMiddle);
    };
    std::vector<cv::Point2f> fitted;
    for (const auto& [right, bottom] :
         {std::pair{false, false}, {true, false}, {true, true}, {false, true}}) {
        // A few rounds settle where two nearly perpendicular lines cross.
        double x = right ? kFitSide - kFitMargin : kFitMargin;
        double y = 0;
        for (int round = 0; round < 3; ++round) {
            y = at(0, bottom, x);
            x = at(1, right, y);
        }
        fitted.emplace_back(float(x), float(y));
    }
    cv::perspectiveTransform(fitted, fitted, h.inv());
    return std::array<cv::Point2f, 4>{fitted[0], fitted[1], fitted[2], fitted[3]};
}

} // namespace

std::optional<std::array<cv::Point2f, 4>>
fitToEdges(const cv::Mat& ink, const std::array<cv::Point2f, 4>& corners, Side* cutOff) {
    // OpenCV's warps take pictures under 32767 pixels a side; in a longer one the outline stays
    // as found.
    if (std::max(ink.cols, ink.rows) >= SHRT_MAX)
        return std::nullopt;
    // Each side is fitted in three bands along it, so that a few degrees of tilt left by rough
    // corners blur no line; where a band finds too little, along its whole length.
    for (const int bands : {3, 1}) {
        Side cut = Side::None;
        if (const auto fitted = fitInBands(ink, corners, bands, &cut))
            return fitted;
        if (cut != Side::None) {
            if (cutOff)
                *cutOff = cut;
            return std::nullopt;
        }
    }
    return std::nullopt;
}

namespace {

// How many corners of a quadrilateral come within a few pixels of the picture's edge.
int cornersOnEdge(const std::array<cv::Point2f, 4>& corners, cv::Size size) {
    const double reach = 3 + 0.005 * cv::norm(corners[0] - corners[2]);
    return int(std::count_if(corners.begin(), corners.end(), [&](const cv::Point2f& c) {
        return c.x < reach || c.y < reach || c.x > size.width - 1 - reach ||
               c.y > size.height - 1 - reach;
    }));
}

// Whether the four outer lines of a quadrilateral are drawn nearly end to end. Such an outline is
// the grid's own wherever it meets the picture's edge: no row of it can be beyond the edge.
bool outlineDrawn(const cv::Mat& ink, const std::array<cv::Point2f, 4>& corners) {
    const cv::Matx33d h = unitSquareTo(corners);
    const double tolerance = 0.2 / 9;
    const double side =
        std::max(cv::norm(corners[0] - corners[2]), cv::norm(corners[1] - corners[3]));
    const int steps = std::max(2, int(tolerance * side / 1.5));
    return std::ranges::all_of(std::array{0.0, 1.0}, [&](double at) {
        const auto [across, down] = coverage(ink, h, at, tolerance, steps);
        return std::min(across, down) >= 0.9;
    });
}

} // namespace

std::optional<GridQuad> findGrid(const cv::Mat& grey, Side* cutOff) {
    if (grey.empty() || std::min(grey.cols, grey.rows) < kMinGridSide)
        return std::nullopt;
    cv::Mat work = grey;
    double scale = 1;
    if (const int longSide = std::max(grey.cols, grey.rows); longSide > kFindLongSide) {
        scale = double(kFindLongSide) / longSide;
        cv::resize(grey, work, cv::Size(), scale, scale, cv::INTER_AREA);
    }
    const auto blockFor = [](const cv::Mat& m) {
        return std::max(11, std::min(m.cols, m.rows) / 40) | 1;
    };
    struct Pass {
        const cv::Mat* image;
        double scale;
        int block;
        int join;
        bool lastResort = false; // tried only where no other pass found a grid
    };
    // Blurred photos break faint outer lines into pieces; a wider joining, tried only when the
    // narrow one finds no convincing grid, mends them without gluing text to sharper grids.
    // In a large page the window grows to a cell, where bright digits outshine faint lines
    // beside them, as dark themes draw them: a small window sees those lines. And a grid of
    // small cells in a large screenshot vanishes when scaled down: the picture as it came. Last,
    // where nothing else was found, no joining at all: blocks a hair apart, as the program's
    // compact board draws them, are otherwise one with the frame and a window edge around them.
    const int block = blockFor(work);
    std::vector<Pass> passes{{&work, scale, block, 3}, {&work, scale, block, 7}};
    if (block > 11)
        passes.push_back({&work, scale, 11, 3});
    if (scale < 1) {
        passes.push_back({&grey, 1, blockFor(grey), 3});
        if (blockFor(grey) > 11)
            passes.push_back({&grey, 1, 11, 3, true});
    }
    passes.push_back({&work, scale, block, 1, true});

    std::optional<GridQuad> best;
    double bestScore = kMinScore;
    // Every grid seen, for the containment rule below.
    std::vector<GridQuad> seen;
    // The largest grid seen cut off by the picture's edge (its hull in the picture's pixels), named
    // where no whole one is found.
    std::vector<cv::Point2f> cutHull;
    double cutArea = 0;
    Side cutSide = Side::None;
    cv::Mat blurred;
    const cv::Mat* blurredOf = nullptr;
    for (const Pass& pass : passes)
        for (const bool light : {false, true}) {
            if (bestScore >= kGoodScore || (pass.lastResort && best))
                break;
            if (blurredOf != pass.image) {
                cv::GaussianBlur(*pass.image, blurred, cv::Size(3, 3), 0);
                blurredOf = pass.image;
            }
            cv::Mat ink;
            cv::adaptiveThreshold(blurred, ink, 255, cv::ADAPTIVE_THRESH_MEAN_C,
                                  light ? cv::THRESH_BINARY : cv::THRESH_BINARY_INV, pass.block,
                                  light ? -7 : 7);
            cv::Mat joined;
            cv::dilate(ink, joined,
                       cv::getStructuringElement(cv::MORPH_RECT, cv::Size(pass.join, pass.join)));
            std::vector<std::vector<cv::Point>> contours;
            cv::findContours(joined, contours, cv::RETR_LIST, cv::CHAIN_APPROX_SIMPLE);
            std::vector<std::pair<double, std::size_t>> byArea;
            std::vector<cv::Point> hull;
            for (std::size_t i = 0; i < contours.size(); ++i) {
                cv::convexHull(contours[i], hull);
                const double area = cv::contourArea(hull);
                if (area >= kMinGridSide * kMinGridSide)
                    byArea.emplace_back(area, i);
            }
            std::sort(byArea.begin(), byArea.end(), std::greater<>());
            if (byArea.size() > 16)
                byArea.resize(16);
            for (const auto& [area, i] : byArea) {
                auto corners = cornersOf(contours[i]);
                // A local threshold of the wrong polarity outlines every line on both sides.
                if (!plausible(corners, area) ||
                    lightInkIn(*pass.image, cv::boundingRect(contours[i])) != light)
                    continue;
                if (cornersOnEdge(corners, ink.size()) > 0) {
                    // The picture's edge clips the outline, whose corners then come out wherever
                    // the clipped hull bends; its box is a second guess, a crop being upright.
                    Side cut = Side::None;
                    auto fitted = fitToEdges(ink, corners, &cut);
                    if (!fitted) {
                        const cv::Rect box = cv::boundingRect(contours[i]);
                        fitted = fitToEdges(ink,
                                            {cv::Point2f(box.tl()), cv::Point2f(box.br().x, box.y),
                                             cv::Point2f(box.br()), cv::Point2f(box.x, box.br().y)},
                                            &cut);
                    }
                    // A grid touching the edge at a corner alone, as a tilted photo's does, or
                    // one whose outline is drawn whole along the edge, as a window's board that
                    // fills the window, is read as found where its lattice is not clear enough to
                    // fit: candidates drawn in every cell hide it.
                    if (!fitted && cut == Side::None &&
                        (cornersOnEdge(corners, ink.size()) <= 1 || outlineDrawn(ink, corners)))
                        fitted = corners;
                    if (!fitted) {
                        if (area / (pass.scale * pass.scale) > cutArea) {
                            cutArea = area / (pass.scale * pass.scale);
                            cutSide = cut;
                            cv::convexHull(contours[i], hull);
                            cutHull.assign(hull.begin(), hull.end());
                            for (cv::Point2f& p : cutHull)
                                p *= float(1 / pass.scale);
                        }
                        continue;
                    }
                    corners = *fitted;
                }
                double score = gridScore(ink, corners);
                // What cannot beat the best so far is worth none of the checks below: neither a
                // block, whose board scores lower, nor anything the checks would refuse.
                if (score <= bestScore)
                    continue;
                std::array<cv::Point2f, 4> grid = corners;
                if (const auto outer = gridAroundBlock(ink, corners)) {
                    grid = *outer;
                    score = gridScore(ink, grid);
                }
                // Only a whole Sudoku is a grid: no piece of a larger lattice, no other lattice.
                if (latticeBeyond(ink, grid) > kMostBeyond || otherLattice(ink, grid) > kMostOther)
                    continue;
                GridQuad quad;
                for (int k = 0; k < 4; ++k)
                    quad.corners[k] = grid[k] * float(1 / pass.scale);
                seen.push_back(quad);
                if (score > bestScore) {
                    bestScore = score;
                    best = quad;
                }
            }
        }
    // A board whose every cell shows its candidates as a 3x3 of small boxes holds, in each
    // block, a 9x9 grid of candidates that is cleaner than the board itself: a grid found
    // inside a larger one about three times its side is one of that grid's blocks.
    for (bool grew = best.has_value(); grew;) {
        grew = false;
        const std::vector<cv::Point2f> inner(best->corners.begin(), best->corners.end());
        const double innerArea = cv::contourArea(inner);
        const cv::Point2f centre = (inner[0] + inner[1] + inner[2] + inner[3]) * 0.25f;
        for (const GridQuad& quad : seen) {
            const std::vector<cv::Point2f> outer(quad.corners.begin(), quad.corners.end());
            const double ratio = cv::contourArea(outer) / innerArea;
            if (ratio > 6 && ratio < 13 && cv::pointPolygonTest(outer, centre, false) > 0) {
                best = quad;
                grew = true;
                break;
            }
        }
    }
    // A picture cropped to its grid may have lost the outline's lines to its edges, and with them
    // any contour around the grid: the picture itself is then the outline to fit.
    if (!best && cutSide == Side::None) {
        const bool light = lightInkIn(work, cv::Rect(0, 0, work.cols, work.rows));
        cv::GaussianBlur(work, blurred, cv::Size(3, 3), 0);
        cv::Mat ink;
        cv::adaptiveThreshold(blurred, ink, 255, cv::ADAPTIVE_THRESH_MEAN_C,
                              light ? cv::THRESH_BINARY : cv::THRESH_BINARY_INV, block,
                              light ? -7 : 7);
        const auto w = float(work.cols - 1);
        const auto h = float(work.rows - 1);
        // Faint thin lines come out of the threshold in dashes, too short to count as lines:
        // joined along their own direction, across a gap of a quarter of a cell.
        const int gap = std::max(3, std::min(ink.cols, ink.rows) / 36);
        cv::Mat across;
        cv::Mat down;
        cv::morphologyEx(ink, across, cv::MORPH_CLOSE,
                         cv::getStructuringElement(cv::MORPH_RECT, {gap, 1}));
        cv::morphologyEx(ink, down, cv::MORPH_CLOSE,
                         cv::getStructuringElement(cv::MORPH_RECT, {1, gap}));
        const cv::Mat mended = cv::max(across, down);
        Side cut = Side::None;
        const auto fitted = fitToEdges(
            mended, {cv::Point2f(0, 0), cv::Point2f(w, 0), cv::Point2f(w, h), cv::Point2f(0, h)},
            &cut);
        // With no outline to hold it, only a convincing fit is believed: a lattice fitted a pitch
        // too long drifts off the lines drawn and would read its cells shifted.
        if (fitted && gridScore(mended, *fitted) >= kGoodScore &&
            latticeBeyond(mended, *fitted) <= kMostBeyond &&
            otherLattice(mended, *fitted) <= kMostOther) {
            best.emplace();
            for (int k = 0; k < 4; ++k)
                best->corners[std::size_t(k)] = (*fitted)[std::size_t(k)] * float(1 / scale);
        }
    }
    // Less than half of a grid cut off, inside it, is a piece of it: a block of that grid.
    if (best && cutSide != Side::None) {
        const std::vector<cv::Point2f> found(best->corners.begin(), best->corners.end());
        const cv::Point2f centre = (found[0] + found[1] + found[2] + found[3]) * 0.25f;
        if (cv::contourArea(found) < cutArea / 2 &&
            cv::pointPolygonTest(cutHull, centre, false) > 0)
            best.reset();
    }
    if (!best && cutOff)
        *cutOff = cutSide;
    return best;
}

} // namespace picture
